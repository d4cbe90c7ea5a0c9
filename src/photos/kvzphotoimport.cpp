/*
 * Selects picture files for import and derives a photo's date and orientation. The folder listing
 * and the title test share one pattern list, so both accept the same endings.
 */
#include "kvzphotoimport.h"

#include "kvzexifreader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace KVZPhotoImport {
QStringList namePatterns()
{
    return {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
            QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.tif"),
            QStringLiteral("*.tiff")};
}

bool isFileName(const QString& title)
{
    // suffix() is the part after the last dot, so "a.b.JPG" is looked up as "*.jpg".
    const QString suffix = QFileInfo(title).suffix();
    return !suffix.isEmpty() && namePatterns().contains(QStringLiteral("*.") + suffix.toLower());
}

QStringList pictureFiles(const QString& folder)
{
    QStringList names = QDir(folder).entryList(namePatterns(), QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

QDate photoDate(const QString& path)
{
    const QDateTime taken = KVZExifReader::dateTimeOriginal(path);
    if (taken.isValid())
        return taken.date();
    return QFileInfo(path).lastModified().date();
}

bool isPortrait(const QSize& size)
{
    const double width = size.width();
    const double height = size.height();
    // An invalid size of -1 x -1 fails the first test, before the division.
    return height > width && height / width > 1.34;
}
} // namespace KVZPhotoImport
