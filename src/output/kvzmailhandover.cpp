/*
 * Passes a finished message to xdg-email or to the handler of "mailto:" URLs. send picks the way,
 * shows the note on attaching by hand before anything starts, and leaves the launch to KVZDesktop.
 * The result may be known only later, so it comes back through callbacks that hold their own
 * copies of what they need.
 */
#include "kvzmailhandover.h"

#include "kvzdesktop.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

// Returns a reference to the one shared function, so an assignment replaces it for all later
// calls. The default searches on each call and notices a program installed meanwhile.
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

bool KVZMailHandOver::send(QWidget* parent, const KVZMailMessage& message, std::function<void()> whenTaken)
{
    if (message.to.isEmpty() && !message.recipientsOptional)
        return false;
    // Calling an empty std::function would throw, so an emptied probe counts as no program.
    const QString program = mailProgramProbe() ? mailProgramProbe()() : QString();
    const bool throughProgram = !program.isEmpty() && KVZMailComposer::fitsMailProgram(message);

    // The "mailto:" road carries no file, so its note names the documents as well.
    if (!throughProgram || !message.attachedByProgram)
        KVZMessageBox::warning(parent, tr("Hinweis"),
                               KVZMailComposer::manualAttachmentNote(message.attachments));
    // xdg-email ends with a non-zero status when it finds no mail program to take the mail; the
    // failure box then comes when it ends.
    const auto failed = [sender = QPointer<QWidget>(parent), attachments = message.attachments] {
        QString failure = tr("Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein "
                             "Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account "
                             "eingerichtet haben!");
        if (!attachments.isEmpty())
            failure += QStringLiteral("\n\n") + tr("Die Anhänge der E-Mail liegen hier:\n%1")
                                                  .arg(nativePaths(attachments).join(QLatin1Char('\n')));
        KVZMessageBox::critical(KVZDocumentHooks::parentWhileShown(sender), tr("Fehler"), failure);
    };
    // Only one branch is evaluated, so whenTaken is moved from once.
    return throughProgram
               ? KVZDesktop::runProgram(program, KVZMailComposer::mailProgramArguments(message), failed,
                                        std::move(whenTaken))
               : KVZDesktop::openUrl(KVZMailComposer::mailtoUrl(message), failed, std::move(whenTaken));
}
