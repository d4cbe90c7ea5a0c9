#pragma once

#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>

class KVZDocument;
class QToolButton;

// The cell editor of a row's attached document: shows the document's name and
// attaches, opens or removes the file kept in the attached-documents database.
class KVZFileLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum PendingChange
    {
        NoChange = 0,
        DocumentAttached = 1,
        DocumentRemoved = 2
    };

    // Files of this size or more are not attached (50 "MB" of 1,024,000 bytes, plus slack).
    static constexpr qint64 MaxDocumentBytes = 52224000;
    static constexpr qint64 BytesPerMB = 1024000;

    KVZFileLineEdit(QWidget* parent, bool readOnly);

    void setCompleterData(KVZDocument* document, const int& entryId, const QString& tableName,
                          const int& recordId);

    // The first of name, base_1.suffix, base_2.suffix, ... that no live document of
    // this table in this report carries. ok is false when the names could not be read.
    static QString uniqueDocumentName(QSqlDatabase db, const QString& name, const QString& tableName,
                                      int entryId, bool* ok = nullptr);
    // Where a document named name is written for viewing: inside folder, under the
    // last component of the name, numbered " (n)" while that name is taken.
    static QString viewingCopyPath(const QString& folder, const QString& name);

    QToolButton* completerButton = nullptr;
    QToolButton* openerButton = nullptr;
    QToolButton* removerButton = nullptr;
    KVZDocument* document = nullptr;
    int entryId = 0;
    QString tableName;
    int recordId = -1;
    int pendingChange = NoChange;
    bool busy = false;

public slots:
    void completer_clicked();
    void opener_clicked();
    void remover_clicked();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* makeButton(const QString& toolTip, const QString& icon);
    void showButtonsForText();
    bool confirmMissingDocumentsDb(const QString& sidePath);
    QString chooseDocumentFile();
    bool storeDocument(const QString& file, const QByteArray& content);
    QString viewingFolder() const;
    static QString fallbackFolder();
    static QString missingDocumentsDbMessage();
    bool writeViewingCopy(QFile& copy);
    void takeFocus();
};
