/*
 * Lets the user pick Dropbox or Google Drive as the one cloud for automatic synchronisation and
 * carries out the switch. The constructor ticks the cloud that is active now, accept() lets the
 * dialog close only once a cloud is ticked, and QDialog's accepted signal then starts
 * slot_accepted(). That slot finds the new cloud's folder, asks before it replaces an earlier
 * cloud, has the files moved and only then stores the choice. A return before that store leaves
 * the former cloud active.
 */
#include "kvzcloudselectdialog.h"

#include "kvzcloudfilemove.h"
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzmessagebox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Every number but 1 reads as Google Drive, even 0 for no cloud; slot_accepted() shows the old
// name only after it has dealt with 0.
QString cloudName(int cloud)
{
    return cloud == 1 ? QStringLiteral("Dropbox") : QStringLiteral("Google Drive");
}
} // namespace

KVZCloudSelectDialog::KVZCloudSelectDialog(KVZCloudSync* cloudSync, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), sync(cloudSync)
{
    label =
        new QLabel(tr("Wählen Sie die Cloud für die automatische Synchronisation.\nDiese Einstellung gilt "
                      "für ALLE Dateien, die automatisch synchronisiert werden.\n"));
    rbDropbox = new QRadioButton(QStringLiteral("Dropbox"));
    rbGoogleDrive = new QRadioButton(QStringLiteral("Google Drive"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    setWindowIcon(QIcon(QLatin1String(KVZCloudSync::AutoSyncIcon)));
    setMinimumWidth(200);
    setWindowTitle(tr("Cloud wählen"));
    buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    buttonBox->button(QDialogButtonBox::Ok)
        ->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    // The label and the radio buttons were made without a parent; the layout set on the dialog
    // hands them over to it, so the dialog deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(rbDropbox);
    layout->addWidget(rbGoogleDrive);
    layout->addStretch();
    layout->addWidget(buttonBox);

    // Without a synchronisation or its hook this is 0: neither button is ticked then, and accept()
    // refuses until the user picks one.
    const int active = sync && sync->hooks().activeCloud ? sync->hooks().activeCloud() : 0;
    rbGoogleDrive->setChecked(active == 2);
    rbDropbox->setChecked(active == 1);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &KVZCloudSelectDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &KVZCloudSelectDialog::reject);
    // QDialog emits accepted after it has hidden itself, so the switch and its boxes run when the
    // dialog is already off the screen.
    connect(this, &QDialog::accepted, this, &KVZCloudSelectDialog::slot_accepted);
}

void KVZCloudSelectDialog::warn(const QString& title, const QString& text)
{
    KVZMessageBox::plain(this, QMessageBox::Warning, title, text,
                         QIcon(QLatin1String(KVZCloudSync::AutoSyncIcon)));
}

void KVZCloudSelectDialog::accept()
{
    if (!rbDropbox->isChecked() && !rbGoogleDrive->isChecked()) {
        warn(tr("Cloud wählen"), tr("Sie haben keine Cloud ausgewählt.\n"));
        return;
    }
    // The base class closes the dialog and emits accepted, which runs slot_accepted(); without
    // this call no switch begins.
    QDialog::accept();
}

void KVZCloudSelectDialog::slot_accepted()
{
    if (!sync)
        return;
    KVZCloudSync::Hooks& hooks = sync->hooks();
    const int oldCloud = hooks.activeCloud ? hooks.activeCloud() : 0;
    QString newFolder;
    int newCloud = 0;
    if (rbDropbox->isChecked()) {
        newCloud = 1;
        // Looked up before the comparison with the old cloud, so confirming Dropbox again still
        // checks its folder. The look-up is not silent and tells a failure itself, hence the bare
        // return.
        if (sync->getCloudFolder(1, newFolder, false) != 0)
            return;
    } else if (rbGoogleDrive->isChecked()) {
        newCloud = 2;
    }
    if (newCloud == oldCloud)
        return;
    // The software hint belongs to the first set-up only; whoever comes from Dropbox goes straight
    // to the folder choice.
    if (oldCloud == 0 && newCloud == 2 && showGDriveSoftwareMessage() == 0)
        return;
    if (newCloud == 2) {
        // The folder picked here stays stored even when the switch is cancelled below.
        QString root;
        // The choice goes through the settings: the first call stores the root, the second reads
        // it back and answers 0 only if that folder exists.
        if (sync->changeGDriveFolder() != 0 || KVZCloudFolders::getGoogleDriveFolder(root) != 0)
            return;
        newFolder = QDir::fromNativeSeparators(KVZCloudFolders::getGoogleDriveSubfolder(root));
        if (newFolder.isEmpty())
            return;
    }
    const QString oldName = cloudName(oldCloud);
    const QString newName = cloudName(newCloud);
    if (newFolder.isEmpty()) {
        warn(tr("Cloud ändern"),
             tr("%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden "
                "werden konnte.\nInstallieren Sie die %1 Software auf Ihrem PC.\n")
                 .arg(newName));
        return;
    }
    newFolder = QDir::fromNativeSeparators(newFolder);
    if (!QFileInfo(newFolder).isDir()) {
        warn(tr("Cloud ändern"),
             tr("%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht "
                "gefunden werden konnte.\nInstallieren Sie die %1 Software auf Ihrem PC.\n")
                 .arg(newName, QDir::toNativeSeparators(newFolder)));
        return;
    }
    // Writes the setting and tells the window through its hook, so that the stored and the running
    // state agree. Both ways to a finished switch use it.
    const auto store = [&hooks, newCloud] {
        QSettings().setValue(QStringLiteral("syncCloud/activeCloud"), newCloud);
        if (hooks.setActiveCloud)
            hooks.setActiveCloud(newCloud);
    };
    // With no earlier cloud there is no old folder to empty, so the choice is stored without a
    // question.
    if (oldCloud == 0) {
        store();
        return;
    }
    // Only index 0, the first button, goes on. A cancelled switch from Dropbox to Google Drive has
    // changed no active cloud and moved no file.
    if (KVZMessageBox::choose(
            this, QMessageBox::Question, tr("Cloud ändern"),
            tr("Sie haben die Cloud für die automatische Synchronisation geändert.\nDiese "
               "Änderung gilt für ALLE Dateien, die automatisch synchronisiert werden.\nDie "
               "Dateien werden in die gewählte Cloud verschoben und stehen anschließend zur "
               "Synchronisation über %1 zur Verfügung.\n\nWichtig:\nSie müssen alle an der "
               "automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!\n")
                .arg(newName),
            {tr("Cloud wechseln"), tr("Abbrechen")}, 0, 1) != 0)
        return;
    QString oldFolder;
    // Silent, because the else branch has its own message. The test for an empty folder is needed
    // too: getCloudFolder() also answers 0, with an empty folder, for an unknown cloud number.
    if (sync->getCloudFolder(oldCloud, oldFolder, true) == 0 && !oldFolder.isEmpty())
        moveSyncedFilesToNewCloud(oldFolder, newFolder);
    else
        warn(tr("Cloud ändern"),
             tr("Der %1 Ordner wurde nicht gefunden.\nDie %1 Dateien können daher nicht in "
                "den %2 Ordner verschoben werden.\n")
                 .arg(oldName, newName));
    // Reached even when files could not be moved or the old folder is gone: the user has been
    // told, and the switch still takes effect.
    store();
    // An invalid QVariant clears the Google Drive root once Dropbox has taken over. It must follow
    // the move, as finding the old Google Drive folder needs this setting.
    if (newCloud == 1)
        QSettings().setValue(QLatin1String(KVZCloudFolders::GDriveFolderKey), QVariant());
    warn(tr("Cloud ändern"),
         tr("%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.").arg(newName));
}

int KVZCloudSelectDialog::showGDriveSoftwareMessage()
{
    const QString page =
        QSettings()
            .value(QLatin1String(GoogleDriveDownloadKey), QLatin1String(GoogleDriveDownloadDefault))
            .toString();
    // The download button comes first only when a page is set, so positions shift: "Weiter" is
    // index 1 with a page and 0 without. The answer is therefore compared by text, and the last
    // index is "Abbrechen" either way.
    QStringList buttons{tr("Weiter"), tr("Abbrechen")};
    if (!page.isEmpty())
        buttons.prepend(tr("Google Drive Software herunterladen"));
    const int choice =
        KVZMessageBox::choose(this, QMessageBox::Warning, tr("Google Drive"),
                              tr("Um über Google Drive synchronisieren zu können, benötigen Sie ein Google "
                                 "Drive Konto und ein Programm, das einen Ordner auf diesem Computer mit "
                                 "Ihrem Google Drive abgleicht.\nWenn dieser Ordner eingerichtet ist, "
                                 "klicken Sie auf 'Weiter' und wählen Sie ihn aus."),
                              buttons, 0, buttons.size() - 1);
    // A negative answer names no button and must not reach at(), which needs a valid index.
    if (choice < 0)
        return 0;
    const QString chosen = buttons.at(choice);
    if (chosen == tr("Google Drive Software herunterladen")) {
        KVZDesktop::showUrl(this, tr("Google Drive"), QUrl(page));
        // Opening the page counts as not going on: slot_accepted() stops, and the user starts the
        // switch again once the folder is set up.
        return 0;
    }
    return chosen == tr("Weiter") ? 1 : 0;
}

void KVZCloudSelectDialog::moveSyncedFilesToNewCloud(const QString& oldFolder, const QString& newFolder)
{
    // When called from slot_accepted() the dialog is already hidden, so the notices of the move
    // belong to the window behind it, if there is one.
    QWidget* noticeParent = parentWidget() ? parentWidget() : this;
    const QStringList bases =
        sync ? KVZCloudFileMove::baseNamesOf(sync->getFilenamesFromSyncFiles()) : QStringList();
    if (KVZCloudFileMove(noticeParent, bases).move(oldFolder, newFolder) == 0)
        return;
    warn(tr("Cloud ändern"),
         tr("Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 verschoben "
            "werden.\nVerschieben Sie "
            "diese Dateien manuell.")
             .arg(QDir::toNativeSeparators(oldFolder), QDir::toNativeSeparators(newFolder)));
}
