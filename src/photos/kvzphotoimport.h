#pragma once

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of adding picture files to a report: which files of a folder, in which
// order, dated by what, and which stored pictures count as portrait.
namespace KVZPhotoImport {
// "*.png", "*.jpg", ... : the picture files a folder import takes.
QStringList namePatterns();

// Whether a photo's title is a picture file's name (by its ending, letter case aside), as a
// photo added from a file is titled until the user writes its title.
bool isFileName(const QString& title);

// The names of the folder's picture files (no hidden entries, no folders, patterns
// matched without regard to case), sorted by their character codes.
QStringList pictureFiles(const QString& folder);

// The day the photo was taken by its EXIF data, else the day the file was last
// modified (local time).
QDate photoDate(const QString& path);

// Taller than wide by more than 1.34 (a 3:4 photo is not, a 9:16 one is).
bool isPortrait(const QSize& size);
} // namespace KVZPhotoImport
