/*
 * Keeps the filter text and file suffix of each picture format in one table and answers the
 * lookups from it. filterList and codeOfFilter both build on filter, so a text picked in a save
 * dialog leads back to its code as long as the language is the same.
 */
#include "kvzimageformats.h"

#include <QCoreApplication>

namespace {
struct Format
{
    const char* filter;
    const char* suffix;
};

// A code is the row number plus one: code 3 reads Formats[2], the TIFF row. Inserting a row in the
// middle would shift the codes after it.
const Format Formats[] = {
    {QT_TRANSLATE_NOOP("KVZImageFormats", "Portable Network Graphics (*.png)"), "png"},
    {QT_TRANSLATE_NOOP("KVZImageFormats", "Joint Photographic Experts Group (*.jpg)"), "jpg"},
    {QT_TRANSLATE_NOOP("KVZImageFormats", "Tagged Image File (*.tif)"), "tif"},
    {QT_TRANSLATE_NOOP("KVZImageFormats", "Windows Bitmap (*.bmp)"), "bmp"},
};
constexpr int FormatCount = int(sizeof Formats / sizeof Formats[0]);
} // namespace

namespace KVZImageFormats {
QString filter(int code)
{
    if (code < 1 || code > FormatCount)
        return QString();
    return QCoreApplication::translate("KVZImageFormats", Formats[code - 1].filter);
}

QString suffix(int code)
{
    if (code < 1 || code > FormatCount)
        return QString();
    return QLatin1String(Formats[code - 1].suffix);
}

QString filterList()
{
    QStringList filters;
    for (int code = 1; code <= FormatCount; ++code)
        filters << filter(code);
    return filters.join(QStringLiteral(";;"));
}

int codeOfFilter(const QString& filterText)
{
    for (int code = 1; code <= FormatCount; ++code) {
        if (filter(code) == filterText)
            return code;
    }
    return 0;
}
} // namespace KVZImageFormats
