#include "kvzmailhandover.h"

#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzmessagebox.h"

#include <QCoreApplication>
#include <QStandardPaths>

std::function<QString()>& KVZMailHandOver::mailProgramProbe()
{
    static std::function<QString()> probe = [] {
        return QStandardPaths::findExecutable(QLatin1String(MailProgram));
    };
    return probe;
}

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
    if (!throughProgram)
        return KVZDesktop::openUrl(KVZMailComposer::mailtoUrl(message));

    // xdg-email ends with a non-zero status when it finds no mail program to take the mail.
    CKzShared::set_busy_cursor();
    const int status = KVZDesktop::runProgram(program, KVZMailComposer::mailProgramArguments(message),
                                              KVZDesktop::AnswerWaitMs);
    CKzShared::restore_cursor();
    if (status != 0) {
        KVZMessageBox::critical(parent, tr("Fehler"),
                                tr("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                                   "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                                   "eingerichtet haben!"));
        return false;
    }
    return true;
}
