/*
 * Remembers one export folder in the settings and offers it again as the start of the next choice.
 * A choice runs from the diary's path to its folder, which read uses only when nothing is
 * remembered; the folder picked in the dialog is then saved and returned.
 */
#include "kvzimageexportfolder.h"

#include "ckzsettings.h"
#include "kvzfiledialoghelper.h"
#include "kvzimagemanagerwidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace KVZImageExportFolder {
QString read(const QString& defaultPath)
{
    const CKzSettings settings;
    QString fallback = defaultPath;
    // The current directory and the home folder count only when the caller has no default.
    if (fallback.isEmpty()) {
        const QString current = QLatin1String(KVZFileDialogHelper::CurrentDirectoryKey);
        fallback = settings.contains(current) ? settings.value(current).toString() : QDir::homePath();
    }
    return QDir::toNativeSeparators(
        settings.value(KVZImageManagerWidget::ImageExportPathKey, fallback).toString());
}

void save(const QString& path)
{
    if (!path.isEmpty())
        CKzSettings().setValue(KVZImageManagerWidget::ImageExportPathKey, path);
}

QString documentFolder(const QString& documentPath)
{
    return documentPath.isEmpty() ? QString() : QFileInfo(documentPath).absolutePath();
}

QString startFolder(const QString& documentPath)
{
    return read(documentFolder(documentPath));
}

QString choose(QWidget* parent, const QString& documentPath)
{
    const QString chosen = KVZFileDialogHelper::getExistingDirectory(
        parent, QCoreApplication::translate("KVZImageExportFolder", "Export-Ordner wählen"),
        startFolder(documentPath), QFileDialog::ShowDirsOnly, KVZFileDialogHelper::FileDialogDefault);
    // Cancelling leaves before save, so the remembered folder stays as it was.
    if (chosen.isNull())
        return chosen;
    const QString folder = QDir::fromNativeSeparators(chosen);
    save(folder);
    return folder;
}
} // namespace KVZImageExportFolder
