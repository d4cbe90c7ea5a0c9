#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvzmaildialog.h"

#include <QStringList>

class KVZDocument;
class KVZSqlTableModel;

// "E-Mail senden": the address lists of the diary with their recipients, the
// subject and body templates, and the hand-over of one report as PDF to the
// desktop's mail program. Accepting stores every edit; Escape, the close button and
// Cancel ask before they drop them.
class KVZMailDialog : public KVZEditingDialog
{
    Q_OBJECT
public:
    static constexpr const char* AttachDocumentsSettingsKey = "MailDialog/AttachDocuments";
    static constexpr const char* ListDocumentNamesSettingsKey = "MailDialog/ListDocumentNames";
    static constexpr const char* MailAttachmentPdfDirKey = "stdMailAttachmentPDFDir";

    explicit KVZMailDialog(QWidget* parent);

    Ui_KVZMailDialogClass ui;

    void setSendEntryId(int id) { sendEntryId_ = id; }
    int sendEntryId() const { return sendEntryId_; }
    int currentAddresslistId() const { return currentAddresslistId_; }
    QStringList documentFiles() const { return documentFiles_; }

    // Prepares the document check boxes, then runs the dialog.
    int exec() override;

    void getDocumentFiles();
    static QString removeIndexFromDocumentFileName(const QString& path, const QStringList& listed);
    // Writes the report PDF and hands the mail to the desktop; true when handed over.
    bool sendEmail(int addresslistId);

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void actionRevert();
    // False (after the error box) when a model could not be stored.
    bool actionSubmit();
    void revertMailContent();

    void on_tableViewAddresslist_clicked(const QModelIndex& index);
    void on_tableViewAddresslist_signalButtonAddClicked();
    void on_tableViewAddresslist_signalButtonDeleteClicked();
    void on_tableViewAddresslistItem_signalButtonAddClicked();
    void on_pushButtonImportCompanies_clicked();
    void on_cbAttachDocuments_stateChanged(int state);
    void on_pushButtonRevertMailContent_clicked();
    void on_pushButtonSend_clicked();
    void on_pushButtonClose_clicked();
    void on_pushButtonCancel_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The subject or the text differs from the one shown, or an address list or its
    // recipients hold an edit not yet stored.
    bool hasChanges() const override;
    // The recipients' columns share the width the dialog gives them.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The recipients of every address list.
    QList<KVZSqlTableModel*> recipientLists() const;
    // Shows the subject and the text as stored, the default ones where none are.
    void showStoredMail();
    QStringList mailTexts() const;
    void chooseList(int listId);
    void unchooseList();
    // Before it shows, the recipients table is as wide as every list needs: choosing one
    // keeps the dialog's size.
    void sizeToEveryList();
    // Whether the new address list is to be filled from the companies.
    bool askToFill();
    int recipientCount() const;
    void storeCheckBoxStates();
    bool storeModel(KVZSqlTableModel* model, int line);
    // The chosen save path, the PDF written there by this run; empty when not.
    QString writePdf(const QString& numberText, const QString& projectName);

    KVZDocument* document_ = nullptr;
    int sendEntryId_ = -1;
    int currentAddresslistId_ = -1;
    QStringList documentFiles_;
    bool lastStoreOk_ = true;
    QStringList shownMail_; // the subject and the text as last shown or stored
    bool running_ = false;
};
