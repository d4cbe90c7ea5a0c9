#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// One recipient of a mail: the name shown and the address.
struct KVZMailRecipient
{
    QString name;
    QString address;
};

// One row of an address list as the hand-over reads it.
struct KVZMailAddressRow
{
    bool active = false;
    bool bcc = false;
    QString type;
    QString lastname;
    QString company;
    QString email;
};

// A mail ready for the hand-over: the attachments start with the report PDF;
// documentNames are listed in the body only where the documents travel along.
struct KVZMailMessage
{
    QString subject;
    QString body;
    QList<KVZMailRecipient> to;
    QList<KVZMailRecipient> bcc;
    QStringList attachments;
    QStringList documentNames;
    // A mail whose recipients the user adds in the mail program: "mailto:?subject=...".
    bool recipientsOptional = false;
    // The files go with the mail whenever the mail program takes it: the note on adding
    // them by hand is shown on the "mailto:" road only.
    bool attachedByProgram = false;
};

// The texts of a mail: listed document names, placeholders, recipients, the
// "mailto:" URL and the arguments of xdg-email. No side effects.
class KVZMailComposer
{
    Q_DECLARE_TR_FUNCTIONS(KVZMailDialog)

public:
    // The name under which a document file is listed: the base name without its
    // "_index" part, numbered ("Plan.1.pdf") when already listed; a null string
    // for an empty path.
    static QString removeIndexFromDocumentFileName(const QString& path, const QStringList& listed);

    // Replaces "$Projektname", "$Nummer" and "$Datum" (case-sensitive, in that order).
    static QString replacePlaceholders(QString text, const QString& projectName, const QString& number,
                                       const QString& date);

    // Last name, else company, else type, else "Unbekannt".
    static QString displayName(const KVZMailAddressRow& row);
    // To and Bcc recipients of the rows with an address; a row may be both.
    static void collectRecipients(const QList<KVZMailAddressRow>& rows, QList<KVZMailRecipient>& to,
                                  QList<KVZMailRecipient>& bcc);

    // The body with the list of attached documents appended.
    static QString bodyWithDocumentList(const QString& body, const QStringList& names);

    // The file of an attached document in the diary's "_files" folder: only the last
    // name component counts, and the file must exist inside that folder. Empty otherwise.
    static QString documentFile(const QString& diaryPath, const QString& document);

    // The "mailto:" URL: every name, address, subject and body percent-encoded, so
    // that no text adds recipients or header fields. Invalid without a To recipient
    // unless the recipients are optional.
    static QUrl mailtoUrl(const KVZMailMessage& message);
    // Whether xdg-email can carry the mail: no name, address or attachment path
    // holds a single quote.
    static bool fitsMailProgram(const KVZMailMessage& message);
    // "--utf8", one "--attach" per attachment, then the "mailto:" URL.
    static QStringList mailProgramArguments(const KVZMailMessage& message);

    // The note that asks for the attachments to be added by hand.
    static QString manualAttachmentNote(const QStringList& files);
};
