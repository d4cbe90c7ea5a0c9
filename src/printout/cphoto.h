#pragma once

#include "ctext.h"

#include <QList>

class CKzSqlRow;

// A photo of a printout album: its record id, its category (1 progress,
// 2 deficiencies, 3 obstructions, 4 construction measures, 5 materials), the
// pixel size of the stored image and the caption parts.
class CPhoto
{
public:
    int id = 0;
    int type = 0;
    int width = 0;
    int height = 0;
    QList<CText> caption;

    bool isPortrait() const { return width < height; }
    // The photo of a record with the columns id, type, image_width and image_height.
    static CPhoto fromRecord(const CKzSqlRow& record);
};
