/*
 * Builds the texts of a mail and hands them back as values, without sending anything. Address rows
 * become recipients through collectRecipients, and mailtoUrl packs these with subject and body
 * into one percent-encoded URL. mailProgramArguments wraps that URL for xdg-email, adding the
 * attachments and the list of document names. fitsMailProgram is a separate question that
 * mailProgramArguments does not ask itself.
 */
#include "kvzmailcomposer.h"

#include "kvzexternaldocumentimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {
QString encoded(const QString& text)
{
    // Everything but A-Z, a-z, 0-9 and "-._~" is escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A name with a comma, a bracket or another sign that separates or ends mail
// addresses is quoted, so that it stays one name of one recipient.
QString phrase(const QString& name)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const bool plain = std::none_of(name.cbegin(), name.cend(), [](QChar c) { return specials.contains(c); });
    if (plain)
        return name;
    QString quoted = name;
    // Backslashes go first; otherwise those added in front of the quotes would be doubled again.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + quoted + QStringLiteral("\" ");
}

// name<address>, both parts and the brackets escaped.
QString recipientField(const KVZMailRecipient& recipient)
{
    return encoded(phrase(recipient.name)) + QStringLiteral("%3C") + encoded(recipient.address) +
           QStringLiteral("%3E");
}
} // namespace

// Only the part after the last underscore is dropped: "Plan_A_3.pdf" becomes "Plan_A.pdf", or
// "Plan_A.1.pdf" if that is already listed. The number rises until the name is free.
QString KVZMailComposer::removeIndexFromDocumentFileName(const QString& path, const QStringList& listed)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    // A name without "_" has no index to drop and keeps its base name.
    const QString stem = underscore < 0 ? base : base.left(underscore);
    const auto join = [&suffix](const QString& name) {
        return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
    };
    QString candidate = join(stem);
    for (int n = 1; listed.contains(candidate); ++n)
        candidate = join(stem + QLatin1Char('.') + QString::number(n));
    return candidate;
}

QString KVZMailComposer::replacePlaceholders(QString text, const QString& projectName, const QString& number,
                                             const QString& date)
{
    // Each replacement also searches the text inserted before it, so a project name that contains
    // "$Nummer" is changed by the next line.
    text.replace(tr("$Projektname"), projectName, Qt::CaseSensitive);
    text.replace(tr("$Nummer"), number, Qt::CaseSensitive);
    text.replace(tr("$Datum"), date, Qt::CaseSensitive);
    return text;
}

QString KVZMailComposer::displayName(const KVZMailAddressRow& row)
{
    for (const QString* name : {&row.lastname, &row.company, &row.type}) {
        if (!name->isEmpty())
            return *name;
    }
    return tr("Unbekannt");
}

// Appends to both lists without clearing them. A row with an address but neither flag set is left
// out.
void KVZMailComposer::collectRecipients(const QList<KVZMailAddressRow>& rows, QList<KVZMailRecipient>& to,
                                        QList<KVZMailRecipient>& bcc)
{
    for (const KVZMailAddressRow& row : rows) {
        if (row.email.isEmpty())
            continue;
        const KVZMailRecipient recipient{displayName(row), row.email};
        if (row.active)
            to << recipient;
        if (row.bcc)
            bcc << recipient;
    }
}

QString KVZMailComposer::bodyWithDocumentList(const QString& body, const QStringList& names)
{
    if (names.isEmpty())
        return body;
    QString text = body + tr("\n\nDokumente im Anhang:");
    for (const QString& name : names)
        text += QLatin1Char('\n') + name;
    return text + QLatin1Char('\n');
}

QString KVZMailComposer::documentFile(const QString& diaryPath, const QString& document)
{
    if (diaryPath.isEmpty())
        return QString();
    // Drops any folder part, so "a/b/Plan.pdf" counts as "Plan.pdf". The names "." and ".."
    // survive this step and are refused separately.
    const QString name = QFileInfo(document).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString path = KVZExternalDocumentImport::filesFolder(diaryPath) + QDir::separator() + name;
    // isFile rules out missing entries and folders before the position inside the files folder is
    // checked.
    if (!QFileInfo(path).isFile() || !KVZExternalDocumentImport::isInsideFilesFolder(diaryPath, path))
        return QString();
    return path;
}

// The first To recipient stands before the question mark and the others follow as fields: A and B
// give "mailto:A?to=B&subject=...&body=...".
QUrl KVZMailComposer::mailtoUrl(const KVZMailMessage& message)
{
    if (message.to.isEmpty() && !message.recipientsOptional)
        return QUrl();
    QStringList fields;
    for (int i = 1; i < message.to.size(); ++i)
        fields << QStringLiteral("to=") + recipientField(message.to.at(i));
    for (const KVZMailRecipient& recipient : message.bcc)
        fields << QStringLiteral("bcc=") + recipientField(recipient);
    // Added even when the subject is empty, so there is at least one field in front of "&body=".
    fields << QStringLiteral("subject=") + encoded(message.subject);
    const QString first = message.to.isEmpty() ? QString() : recipientField(message.to.first());
    const QString text = QStringLiteral("mailto:") + first + QLatin1Char('?') +
                         fields.join(QLatin1Char('&')) + QStringLiteral("&body=") + encoded(message.body);
    // The parts are already encoded, so strict parsing takes the text as it is instead of
    // repairing it.
    return QUrl(text, QUrl::StrictMode);
}

bool KVZMailComposer::fitsMailProgram(const KVZMailMessage& message)
{
    const QChar quote = QLatin1Char('\'');
    for (const QList<KVZMailRecipient>* list : {&message.to, &message.bcc}) {
        for (const KVZMailRecipient& recipient : *list) {
            if (recipient.name.contains(quote) || recipient.address.contains(quote))
                return false;
        }
    }
    // Attachment paths are handed over as plain arguments, outside the encoded URL, so they are
    // checked as well.
    for (const QString& path : message.attachments) {
        if (path.contains(quote))
            return false;
    }
    return true;
}

QStringList KVZMailComposer::mailProgramArguments(const KVZMailMessage& message)
{
    QStringList arguments{QStringLiteral("--utf8")};
    for (const QString& path : message.attachments)
        arguments << QStringLiteral("--attach") << path;
    // Works on a copy because the document list belongs only to this hand-over, where the files
    // travel along; mailtoUrl alone does not add it.
    KVZMailMessage withList = message;
    withList.body = bodyWithDocumentList(message.body, message.documentNames);
    // Full encoding keeps the escapes in the argument. The message needs a To recipient or
    // recipientsOptional, as otherwise the URL, and with it this argument, is empty.
    arguments << mailtoUrl(withList).toString(QUrl::FullyEncoded);
    return arguments;
}

QString KVZMailComposer::manualAttachmentNote(const QStringList& files)
{
    return tr("Sie müssen den Anhang \n%1\n der Email manuell hinzufügen!")
        .arg(files.join(QLatin1Char('\n')));
}
