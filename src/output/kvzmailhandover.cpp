#include "kvzmailhandover.h"

#include "kvzdesktop.h"
#include "kvzmessagebox.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("KVZMailDialog", text);
}
} // namespace

std::function<QString()>& KVZMailHandOver::mailProgramProbe()
{
    static std::function<QString()> probe = [] {
        return QStandardPaths::findExecutable(QLatin1String(MailProgram));
    };
    return probe;
}

bool KVZMailHandOver::send(QWidget* parent, const KVZMailMessage& message)
{
    if (message.to.isEmpty())
        return false;
    const QString program = mailProgramProbe() ? mailProgramProbe()() : QString();
    const bool throughProgram = !program.isEmpty() && KVZMailComposer::fitsMailProgram(message);

    // The "mailto:" road carries no file, so its note names the documents as well.
    KVZMessageBox::warning(parent, tr("Hinweis"), KVZMailComposer::manualAttachmentNote(message.attachments));
    if (!throughProgram)
        return KVZDesktop::openUrl(KVZMailComposer::mailtoUrl(message));

    if (!KVZDesktop::startProgram(program, KVZMailComposer::mailProgramArguments(message))) {
        KVZMessageBox::critical(parent, tr("Fehler"),
                                tr("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                                   "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                                   "eingerichtet haben!"));
        return false;
    }
    return true;
}
