#include "ckzphotorowreader.h"

#include "ckzprintout.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "kvzdocument.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Runs one statement for the photo and decodes its image; the company block is
// made only where the statement reads the company.
CKzPhotoRowReader::Row readOne(QSqlQuery& query, const QString& sql, int photoId, bool withCompany,
                               QImage& image)
{
    CKzPhotoRowReader::Row photo;
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), photoId);
    if (!query.exec() || !query.next())
        return photo;
    const CKzSqlRow row(query);
    photo.pos = row.integer(QStringLiteral("pos"));
    photo.type = row.integer(QStringLiteral("type"));
    photo.relationId = row.integer(QStringLiteral("relation_id"));
    photo.imageCount = row.integer(QStringLiteral("image_cnt"));
    photo.caption = row.text(QStringLiteral("caption"));
    photo.date = CKzPrintout::reformat_date(row.text(QStringLiteral("date")));
    photo.comment = row.text(QStringLiteral("comment"));
    photo.description = row.text(QStringLiteral("description"));
    if (withCompany)
        photo.company = CKzShared::getCompany4ReportFormat1(row.companyFields(QStringLiteral("ftype")), true);
    QImage decoded;
    if (decoded.loadFromData(row.value(QStringLiteral("image")).toByteArray())) {
        image = decoded;
        photo.decoded = true;
    }
    return photo;
}
} // namespace

CKzPhotoRowReader::CKzPhotoRowReader(const QString& className, const QString& functionName)
    : className(className), functionName(functionName)
{
}

CKzPhotoRowReader::Row CKzPhotoRowReader::read(const QString& withCompany, const QString& withoutCompany,
                                               int photoId, QImage& image) const
{
    QSqlQuery query(*KVZDocument::database());
    Row photo = readOne(query, withCompany, photoId, true, image);
    CKzShared::check_sql_error(query.lastError(), className, functionName, __LINE__);
    if (photo.decoded)
        return photo;
    photo = readOne(query, withoutCompany, photoId, false, image);
    CKzShared::check_sql_error(query.lastError(), className, functionName, __LINE__);
    return photo;
}
