#pragma once

#include <QList>
#include <QString>

// The photo table's columns and their widths: which columns a photo window shows and
// how the stored widths are fitted to the table's width.
namespace KVZPhotoTableLayout {
struct Column
{
    QString name;
    // 0 fixed pixels, 2 per cent of the width left after the fixed columns,
    // -1 no rule (the header's minimum section size).
    int widthType;
    int width;
};

// The shown columns of a category, in the model's order, with their width rules.
QList<Column> columns(int category, bool hasCompanyColumn);
} // namespace KVZPhotoTableLayout
