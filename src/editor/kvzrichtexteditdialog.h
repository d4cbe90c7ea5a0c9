#pragma once

#include <QDialog>
#include <QModelIndex>

class KVZRichTextEdit;
class KVZSqlTableModel;
class QDataWidgetMapper;
class QDialogButtonBox;

// One formatted text of a report in a large window with a larger font; OK writes
// it back into the model.
class KVZRichTextEditDialog : public QDialog
{
    Q_OBJECT

public:
    KVZRichTextEditDialog(KVZSqlTableModel* model, QString column, QModelIndex index, int kind,
                          QWidget* parent = nullptr);

    KVZRichTextEdit* editor() const { return m_editor; }

    // "font-size:13pt;" in the stored text, "font-size:16pt;" in the dialog.
    static QString toLargeFont(QString html);
    static QString toStoredFont(QString html);

public slots:
    void slotAccepted();
    void slotRejected();

private:
    KVZRichTextEdit* m_editor;
    QDialogButtonBox* buttonBox;
    QDataWidgetMapper* mapper;
};
