#pragma once

#include "kvzeditingdialog.h"

#include <QString>
#include <QStringList>

#include <functional>

class KVZDocument;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The e-mail that hands a diary copy (mode 1) or its master-data file (any other mode)
// to the site managers on other devices: recipients kept in the diary, subject and
// text kept as templates in the settings, the mail handed to the desktop's mail program.
// Accepted once the hand-over started; whenSent runs once the mail program took the mail, which
// may be after the dialog has gone. Escape, the close button and Cancel ask before they
// drop edited recipients, subject or text.
class KVZSynchronisationMailDialog : public KVZEditingDialog
{
    Q_OBJECT
public:
    static constexpr const char* RecipientsKey = "synchronisationMailRecipients";
    static constexpr const char* SubjectKeyDatabase = "mailSubject4DatabaseExport";
    static constexpr const char* ContentKeyDatabase = "mailContent4DatabaseExport";
    static constexpr const char* SubjectKeyMasterData = "mailSubject4MasterDataExport";
    static constexpr const char* ContentKeyMasterData = "mailContent4MasterDataExport";
    static constexpr const char* Icon = ":/KVZMainWindow/Resources/3 Synch/11-synchronisieren-email.ico";

    KVZSynchronisationMailDialog(KVZDocument* document, const QString& attachmentPath, int mode,
                                 QWidget* parent);
    ~KVZSynchronisationMailDialog() override;

    QString getMailRecipients() const;
    bool saveMailRecipients();
    bool checkRecipientFormat();
    // False when the mail program could not be started (already reported).
    bool sendSynchMail();
    std::function<void()> whenSent;
    void resetMailText();
    void setSubject(const QString& subject);
    void setContent(const QString& content);

    // The pieces of a recipients text split at "," and ";", empty ones dropped.
    static QStringList recipientPieces(const QString& text);
    static bool isValidAddress(const QString& trimmedPiece);

    QString fileName() const { return attachmentName; }
    QString dateText() const { return date; }

public slots:
    void slotCancelButton();
    void slotSendButton();
    void slot_pbResetTextButton();

protected:
    // The fields differ from what the dialog opened with.
    bool hasChanges() const override;

private:
    QStringList fields() const;
    QString subjectKey() const;
    QString contentKey() const;
    QString defaultSubject() const;
    QString defaultContent() const;
    // The template with the file name and the date text filled in.
    QString filled(const QString& text) const;
    // Stores the edited text as the template when it still holds the file name and the date.
    void storeTemplate(const QString& key, const QString& text, const QString& initial) const;
    void buildWidgets();

    KVZDocument* document;
    QString attachmentPath;
    int mode;
    QString attachmentName;
    QString date;
    QString initialSubject;
    QString initialContent;
    QString recipients;
    QStringList openedWith; // the recipients, the subject and the text as first shown

    QLineEdit* recipientsEdit = nullptr;
    QLineEdit* subjectEdit = nullptr;
    QTextEdit* contentEdit = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* sendButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
