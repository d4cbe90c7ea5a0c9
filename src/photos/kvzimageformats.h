#pragma once

#include <QString>
#include <QStringList>

// The picture formats of the photo exports by their codes: 1 PNG, 2 JPEG, 3 TIFF, 4 BMP.
namespace KVZImageFormats {
// "Portable Network Graphics (*.png)" ...; empty for another code.
QString filter(int code);
// "png", "jpg", "tif", "bmp"; empty for another code.
QString suffix(int code);
// The four filters in code order, joined by ";;" for a save dialog.
QString filterList();
// The code whose filter is exactly the text; 0 for none.
int codeOfFilter(const QString& filterText);
} // namespace KVZImageFormats
