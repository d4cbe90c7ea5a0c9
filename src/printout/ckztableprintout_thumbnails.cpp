/*
 * Loads, measures and draws the thumbnails that belong to a table row. The two
 * checkThumbnails4Page overloads tell in advance whether the row and its first thumbnail line fit
 * on the page, and printThumbnails does the placing. The pending list links the pages: it is
 * filled from the database when empty, placed images are removed from its front, and whatever
 * remains is for the next page. Checks and drawing use the same box, gap and line breaking, so
 * they reach the same heights.
 */
#include "ckzshared.h"
#include "ckztablegeometry.h"
#include "ckztableprintout.h"
#include "kvzdocument.h"
#include "kvzimagereader.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
QVector<QSize> scaledSizes(const QVector<QImage>& images, const QSize& box)
{
    QVector<QSize> sizes;
    sizes.reserve(images.size());
    for (const QImage& image : images)
        sizes << CKzTableGeometry::scaledInto(image.size(), box);
    return sizes;
}
} // namespace

QSize CKzTablePrintout::thumbnailBox() const
{
    // Without a printer the box is sized with FileResolution, so its pixel size still follows from
    // the inch values.
    return CKzTableGeometry::thumbnailBox(thumbWidthInch_, thumbHeightInch_,
                                          printer ? printer->resolution() : FileResolution);
}

bool CKzTablePrintout::thumbnailsApply(const QVector<QString>& row) const
{
    // Both column indexes must be above 0, so column 0 does not count as an id or image count
    // column.
    return showThumbnails_ && idIdx_ > 0 && imageCntIdx_ > 0 && row.value(idIdx_).toInt() > 0 &&
           row.value(imageCntIdx_).toInt() > 0;
}

QVector<QImage> CKzTablePrintout::getThumbnailsOfRecord(int recordId) const
{
    static const QString statement = QStringLiteral(
        "SELECT image.thumbnail FROM entry_photo, image ON image.id=entry_photo.photo_image_id WHERE "
        "entry_photo.relation_id=:id ORDER BY entry_photo.pos ASC");
    QVector<QImage> images;
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), recordId);
    if (query.exec()) {
        const int column = query.record().indexOf(QStringLiteral("thumbnail"));
        while (query.next()) {
            const QImage image = KVZImageReader::fromData(query.value(column).toByteArray()).image;
            // Unreadable images are skipped, so the list can be shorter than the record's image
            // count; later code goes by the list's size.
            if (!image.isNull())
                images << image;
        }
    }
    // Checked after the loop, so an error while fetching rows is reported as well as a failed
    // exec.
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzTablePrintout"),
                               QStringLiteral("getThumbnailsOfRecord"), __LINE__);
    return images;
}

bool CKzTablePrintout::checkThumbnails4Page(QVector<QString> row, int recordId, int imageCount,
                                            int usedHeight, QVector<QImage> thumbnails) const
{
    Q_UNUSED(row)
    if (recordId < 1 || imageCount < 1)
        return true;
    if (thumbnails.isEmpty())
        thumbnails = getThumbnailsOfRecord(recordId);
    if (thumbnails.isEmpty())
        return true;
    // Only the line starting at index 0 is tested, as further lines may move to the next page.
    // With printHeight 1000 and usedHeight 900 a line of 80 fits, one of 120 does not.
    const CKzTableGeometry::ThumbnailLine line = CKzTableGeometry::thumbnailLine(
        scaledSizes(thumbnails, thumbnailBox()), 0, printWidth, testTextWidth_);
    return line.height + usedHeight <= printHeight;
}

bool CKzTablePrintout::checkThumbnails4Page(QPainter& painter, QVector<QString> row, int columnCount,
                                            int rowTop, int usedHeight, int paragraph1, int paragraph2,
                                            int paragraph3, int paragraph4,
                                            QVector<QImage>& pendingThumbnails) const
{
    Q_UNUSED(rowTop)
    const int next[4] = {paragraph1, paragraph2, paragraph3, paragraph4};
    const int columns = std::min(std::max(columnCount, 2), 4);
    QVector<QStringList> pieces(columns);
    for (int c = 0; c < columns; ++c) {
        pieces[c] = cellPieces(painter, row.value(c), columnWidths_[c]);
        if (usedHeight + textHeight(painter, pieces.at(c).first(), columnWidths_[c]) > printHeight)
            return false;
    }
    // Repeats the placing of print_page without drawing: each column starts at usedHeight with its
    // next unprinted piece, and end becomes the bottom of the longest one. The lineHeight_ added
    // at the end matches the gap of closeRow.
    int end = usedHeight;
    for (int c = 0; c < columns; ++c) {
        int y = usedHeight;
        for (int p = next[c]; p < pieces.at(c).size(); ++p) {
            const int h = textHeight(painter, pieces.at(c).at(p), columnWidths_[c]);
            if (y >= printHeight || y + h > printHeight)
                return false;
            y += h;
        }
        end = std::max(end, y);
    }
    if (!thumbnailsApply(row))
        return true;
    return checkThumbnails4Page(row, row.value(idIdx_).toInt(), row.value(imageCntIdx_).toInt(),
                                end + lineHeight_, pendingThumbnails);
}

// Places as many thumbnail lines as fit below usedHeight; on an empty page at
// least one, so that a line taller than the page still ends.
void CKzTablePrintout::printThumbnails(QPainter& painter, QVector<QString> row, int recordId, int imageCount,
                                       int& usedHeight, bool countOnly,
                                       QVector<QImage>& pendingThumbnails) const
{
    Q_UNUSED(row)
    if (recordId < 1 || imageCount < 1)
        return;
    if (pendingThumbnails.isEmpty())
        pendingThumbnails = getThumbnailsOfRecord(recordId);
    const int n = pendingThumbnails.size();
    if (n == 0)
        return;
    const QSize box = thumbnailBox();
    const QVector<QSize> sizes = scaledSizes(pendingThumbnails, box);
    const bool emptyPage = usedHeight == 0;
    int placed = 0;
    int y = contentTop + usedHeight;
    while (placed < n) {
        const CKzTableGeometry::ThumbnailLine line =
            CKzTableGeometry::thumbnailLine(sizes, placed, printWidth, testTextWidth_);
        // The exception applies only when the page was empty on entry. After row text usedHeight
        // is above 0, so possibly nothing is placed and the full list waits for the next page.
        // With printHeight 1000, usedHeight 700, lines of 120 and lineHeight_ 20, two lines end at
        // 820 and 960, and a third would need 1100.
        if (usedHeight + line.height > printHeight && !(emptyPage && placed == 0))
            break;
        if (!countOnly) {
            int x = marginLeft;
            for (int k = placed; k < placed + line.count; ++k) {
                const QSize& size = sizes.at(k);
                painter.setClipRect(QRect(QPoint(0, 0), page_size()));
                painter.drawImage(
                    QRect(QPoint(x, y + line.height - size.height()), size),
                    pendingThumbnails.at(k).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                x += size.width() + testTextWidth_;
            }
        }
        usedHeight += line.height + lineHeight_;
        y += line.height + lineHeight_;
        placed += line.count;
    }
    // An empty list afterwards tells the caller that the record is finished.
    pendingThumbnails.remove(0, placed);
}
