/*
 * Fills a photo from the record's columns by name and leaves its caption list empty, since no
 * column supplies it.
 */
#include "cphoto.h"

#include "ckzsqlrow.h"

CPhoto CPhoto::fromRecord(const CKzSqlRow& record)
{
    CPhoto photo;
    photo.id = record.integer(QStringLiteral("id"));
    photo.type = record.integer(QStringLiteral("type"));
    photo.width = record.integer(QStringLiteral("image_width"));
    photo.height = record.integer(QStringLiteral("image_height"));
    return photo;
}
