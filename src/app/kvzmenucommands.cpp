/*
 * Stateless helpers: what must outlast a call goes to QSettings or back to the caller as a return
 * value or through entryText. The dialogs are run here to their end, while the two file choosers
 * only return the chosen name and leave reading the file to the caller.
 */
#include "kvzmenucommands.h"

#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilesizeconfigdialog.h"
#include "kvzfotoconfigdialog.h"
#include "kvzmessagebox.h"

#include <QSettings>
#include <QWidget>

bool KVZMenuCommands::toggleVisibility(QWidget* widget)
{
    if (!widget)
        return false;
    // Asks isHidden rather than isVisible: a widget that is shown inside a hidden parent is not
    // visible but also not hidden, and has to count as shown here.
    widget->setVisible(widget->isHidden());
    return !widget->isHidden();
}

bool KVZMenuCommands::toggleVisibility(QWidget* widget, const QString& settingsKey)
{
    // A null widget answers false, and that is then stored as the state.
    const bool shown = toggleVisibility(widget);
    QSettings().setValue(settingsKey, shown);
    return shown;
}

bool KVZMenuCommands::switchSpellChecking(QWidget* parent, bool active,
                                          const std::function<void(bool)>& setActive, QString& entryText)
{
    // This way out leaves the stored setting as it was; only the entry's text is set.
    if (!setActive) {
        KVZMessageBox::critical(parent, tr("Fehler"), tr("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        entryText = tr("Rechtschreibprüfung ein");
        return false;
    }
    const bool on = !active;
    setActive(on);
    // The text names what the next click does: once checking is on, the entry offers to switch it
    // off.
    entryText = on ? tr("Rechtschreibprüfung aus") : tr("Rechtschreibprüfung ein");
    QSettings().setValue(QLatin1String(SpellCheckerActiveKey), on);
    return true;
}

void KVZMenuCommands::reportNoSpellCheckingForField(QWidget* parent)
{
    KVZMessageBox::information(parent, tr("Rechtschreibprüfung"),
                               tr("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
}

void KVZMenuCommands::showPhotoSizeDialog(QWidget* parent)
{
    KVZFotoConfigDialog dialog(parent);
    KVZDialogs::exec(&dialog);
}

void KVZMenuCommands::showFileSizeDialog(QWidget* parent)
{
    KVZFileSizeConfigDialog dialog(parent);
    KVZDialogs::exec(&dialog);
}

QString KVZMenuCommands::chooseOtherDiary(QWidget* parent)
{
    return KVZFileDialogHelper::getOpenFileName(parent, tr("Kelvodex-Datei auswählen"), QString(),
                                                tr("Kelvodex (*.kz2)"), nullptr, QFileDialog::Options(),
                                                KVZFileDialogHelper::FileDialogDBOpen);
}

QString KVZMenuCommands::chooseExternalAddressFile(QWidget* parent)
{
    return KVZFileDialogHelper::getOpenFileName(
        parent, tr("Zu importierende Adressdatei auswählen"), KVZFileDialogHelper::documentsOrHome(),
        tr("Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)"), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault);
}
