/*
 * Keeps a rotating set of settings files: it makes sure the application's data folder exists,
 * moves each stored generation one number up and writes the current settings as generation 1. If
 * the folder can't be had, a message is shown and nothing is rotated.
 */
#include "kvzsettingsbackup.h"

#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
const QString SettingsBackupBaseName = QStringLiteral("KDX-Settings");
const QString SettingsBackupSuffix = QLatin1Char('.') + QLatin1String(KVZSettingsFile::Suffix);
const int SettingsBackupGenerations = 12;

// Generation 1 is the newest: "<base>.01.sxf" ... "<base>.12.sxf".
QString settingsBackupName(const QString& base, int generation)
{
    // Both values go in with one arg() call, so a "%1" inside the folder path is not replaced a
    // second time. Generation 9 gives ".09", generation 10 gives ".10".
    const QString pattern = generation < 10 ? QStringLiteral("%1.0%2") : QStringLiteral("%1.%2");
    return pattern.arg(base, QString::number(generation)) + SettingsBackupSuffix;
}

bool ensureFolder(const QString& folder)
{
    // An empty path would make QDir stand for the working directory, which exists.
    if (folder.isEmpty())
        return false;
    return QDir(folder).exists() || QDir().mkpath(folder);
}
} // namespace

bool KVZSettingsBackup::save()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!ensureFolder(folder)) {
        KVZMessageBox::critical(
            nullptr, QCoreApplication::translate("KVZDocument", "Fehler"),
            QCoreApplication::translate(
                "KVZDocument", "Ordner %1 \nzum Speichern der Einstellungen konnte nicht angelegt werden!")
                .arg(folder));
        return false;
    }

    // From the oldest down, so every target name is free before anything moves onto
    // it; a missing generation is simply skipped.
    const QString base = QDir(folder).filePath(SettingsBackupBaseName);
    // QFile::rename does not overwrite, so the oldest file has to go before generation 11 can take
    // its name.
    QFile::remove(settingsBackupName(base, SettingsBackupGenerations));
    for (int generation = SettingsBackupGenerations; generation >= 2; --generation)
        QFile::rename(settingsBackupName(base, generation - 1), settingsBackupName(base, generation));

    return KVZSettingsFile::write(settingsBackupName(base, 1));
}
