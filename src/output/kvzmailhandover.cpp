#include "kvzmailhandover.h"

#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzmessagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

std::function<QString()>& KVZMailHandOver::mailProgramProbe()
{
    static std::function<QString()> probe = [] {
        return QStandardPaths::findExecutable(QLatin1String(MailProgram));
    };
    return probe;
}

namespace {
QStringList nativePaths(const QStringList& paths)
{
    QStringList native;
    for (const QString& path : paths)
        native << QDir::toNativeSeparators(path);
    return native;
}
} // namespace

bool KVZMailHandOver::send(QWidget* parent, const KVZMailMessage& message)
{
    if (message.to.isEmpty() && !message.recipientsOptional)
        return false;
    const QString program = mailProgramProbe() ? mailProgramProbe()() : QString();
    const bool throughProgram = !program.isEmpty() && KVZMailComposer::fitsMailProgram(message);

    // The "mailto:" road carries no file, so its note names the documents as well.
    if (!throughProgram || !message.attachedByProgram)
        KVZMessageBox::warning(parent, tr("Hinweis"),
                               KVZMailComposer::manualAttachmentNote(message.attachments));
    // xdg-email ends with a non-zero status when it finds no mail program to take the mail.
    CKzShared::set_busy_cursor();
    const bool handedOver =
        throughProgram ? KVZDesktop::runProgram(program, KVZMailComposer::mailProgramArguments(message),
                                                KVZDesktop::AnswerWaitMs) == 0
                       : KVZDesktop::openUrl(KVZMailComposer::mailtoUrl(message));
    CKzShared::restore_cursor();
    if (!handedOver) {
        QString failure = tr("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                             "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                             "eingerichtet haben!");
        if (!message.attachments.isEmpty())
            failure += QStringLiteral("\n\n") + tr("Die Anhänge der E-Mail liegen hier:\n%1")
                                                  .arg(nativePaths(message.attachments).join(QLatin1Char('\n')));
        KVZMessageBox::critical(parent, tr("Fehler"), failure);
    }
    return handedOver;
}
