#pragma once

#include "kvzeditingdialog.h"

#include <QPersistentModelIndex>
#include <QPointer>

class KVZCompleter;
class KVZRichTextEdit;
class KVZSqlTableModel;
class QDialogButtonBox;

// One formatted text of a report in a large window with a larger font; OK writes
// it back into the model, every other way out asks before a changed text is dropped.
class KVZRichTextEditDialog : public KVZEditingDialog
{
    Q_OBJECT

public:
    KVZRichTextEditDialog(KVZSqlTableModel* model, QString column, QModelIndex index, int kind,
                          QWidget* parent = nullptr);

    KVZRichTextEdit* editor() const { return m_editor; }
    // The text's auto-text list. The dialog's text is learned with OK only: one let go stays
    // out of the list, though the focus left the text for the question or another window.
    void setCompleter(KVZCompleter* completer);

    // "font-size:13pt;" in the stored text, "font-size:16pt;" in the dialog.
    static QString toLargeFont(QString html);
    static QString toStoredFont(QString html);

public slots:
    void slotAccepted();

protected:
    bool hasChanges() const override;

private:
    KVZRichTextEdit* m_editor;
    QDialogButtonBox* buttonBox;
    KVZSqlTableModel* model;
    QPersistentModelIndex stored; // the text's cell
    QString shownText;            // as the dialog showed it first
    QPointer<KVZCompleter> learning;
};
