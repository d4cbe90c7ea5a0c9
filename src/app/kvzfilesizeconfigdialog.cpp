/*
 * Sets up the shared size dialog for the diary size limit: the base class gets the settings key,
 * default and range, and the constructor adds title, icon and texts.
 */
#include "kvzfilesizeconfigdialog.h"

#include <QIcon>
#include <QSpinBox>

const QString KVZFileSizeConfigDialog::FileSizeSettingsKey = QStringLiteral("file/FileSize");

KVZFileSizeConfigDialog::KVZFileSizeConfigDialog(QWidget* parent)
    : KVZSizeConfigDialog(parent, FileSizeSettingsKey, DefaultFileSize, MinimumFileSize, MaximumFileSize)
{
    setWindowTitle(tr("Einstellungen Stammdaten Export"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/10-einstellungen-stammdaten.ico")));

    // Ten times the width of an X in the dialog's font, so the field grows with the font.
    spinBox()->setFixedWidth(10 * fontMetrics().horizontalAdvance(QLatin1Char('X')));

    buildLayout(
        nullptr,
        tr("Hier stellen Sie die Dateigröße ein, ab der beim Laden eine\nAufforderung zum Anlegen einer "
           "Folgedatei "
           "angezeigt wird.\nHiermit wird das übermäßige Anwachsen der Datei vermieden.\n"),
        tr("Dateigröße (in MB):"));
}
