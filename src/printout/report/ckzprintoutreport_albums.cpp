/*
 * Reads a report's photos by category and prints them as albums. get_photos_info fills one map per
 * category and the photo-id sets; drawAlbums hands the maps to drawAlbum, which splits the photos
 * into pages with CKzPhotoLayout::chooseLayout and starts a new sheet for each. Only the drawing
 * pass goes on to drawPhotoPage, which decodes the images, measures the captions and paints both,
 * so counting pages needs no image data.
 */
#include "ckzphotolayout.h"
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

const int CKzPrintoutReport::MaxTextRows4Portrait = 5;
const int CKzPrintoutReport::MaxTextRows4DfcyPortrait = 5;

namespace {
constexpr int Categories = 5;
constexpr int DeficiencyCategory = 2;
// Text numbers indexed by category - 1: category 2 takes entry 1, text 78.
constexpr int AlbumTitleTexts[Categories] = {77, 78, 79, 80, 81};
constexpr int OnePhotoText = 87;
constexpr int PhotosText = 88;
} // namespace

void CKzPrintoutReport::get_photos_info(int entryId, PhotoMap& map1, PhotoMap& map2, PhotoMap& map3,
                                        PhotoMap& map4, PhotoMap& map5)
{
    // The inner join leaves out photos without an image row; the id as last sort key keeps photos
    // of equal pos in a fixed order.
    static const QString sql = QStringLiteral(
        "SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height "
        "FROM entry_photo,image ON image.id=entry_photo.photo_image_id "
        "WHERE entry_photo.entry_id=:entry_id ORDER BY entry_photo.type, entry_photo.pos, entry_photo.id");

    QList<CPhoto> lists[Categories];
    QList<int> ids[Categories];
    QSqlQuery query(*KVZDocument::database());
    query.prepare(sql);
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec()) {
        const CKzSqlRow row(query);
        while (query.next()) {
            const CPhoto photo = CPhoto::fromRecord(row);
            // The type indexes the arrays below, so a value outside 1 to 5 must not get past here.
            if (photo.type < 1 || photo.type > Categories)
                continue;
            ids[photo.type - 1] << photo.id;
            lists[photo.type - 1] << photo;
        }
    }
    // Runs for all five categories, empty ones included, and before the error check, so that even
    // after a failed query no ids of the previous report remain.
    for (int type = 1; type <= Categories; ++type)
        setAlbumPhotos(type, ids[type - 1]);
    const QSqlError error = query.lastError();
    CKzShared::check_sql_error(error, QStringLiteral("CKzPrintoutReport"), QStringLiteral("get_photo_idents"),
                               __LINE__);
    if (error.type() != QSqlError::NoError)
        return;
    PhotoMap* maps[Categories] = {&map1, &map2, &map3, &map4, &map5};
    // The category is also the key inside its map, which getImagesCountText looks up; an empty
    // category gets no key.
    for (int type = 1; type <= Categories; ++type) {
        if (!lists[type - 1].isEmpty())
            maps[type - 1]->insert(type, lists[type - 1]);
    }
}

void CKzPrintoutReport::drawAlbums(QPainter& painter, const PhotoMap (&maps)[5])
{
    for (int type = 1; type <= Categories; ++type)
        drawAlbum(painter, maps[type - 1], CKzTexts::self()->text(AlbumTitleTexts[type - 1]));
}

void CKzPrintoutReport::drawAlbum(QPainter& painter, PhotoMap photos, QString title)
{
    QList<CPhoto> album;
    for (auto it = photos.cbegin(); it != photos.cend(); ++it)
        album << it.value();
    bool firstPage = true;
    int from = 0;
    while (from < album.size()) {
        int next = from;
        const int code = CKzPhotoLayout::chooseLayout(album, from, next);
        // Without a layout or without progress in next the loop would never end, so the rest of
        // the album is dropped.
        if (code == 0 || next <= from)
            break;
        const QList<CPhoto> page = album.mid(from, next - from);
        from = next;
        // The page turns in both passes, so the counted pages match the drawn ones, and before the
        // title, which is placed at curY.
        next_page(painter);
        if (drawingPass) {
            const int titleHeight = firstPage ? drawAlbumTitle(painter, title) : 0;
            const int type = page.last().type;
            if (code < 10)
                draw_photo_page1(painter, code, page, type, titleHeight);
            else
                draw_photo_page10(painter, code, page, type, titleHeight);
        }
        firstPage = false;
    }
}

int CKzPrintoutReport::drawAlbumTitle(QPainter& painter, QString title)
{
    QFont font = contentsFont;
    font.setWeight(75);
    font.setPointSize(contentsFont.pointSize() + 4);
    painter.setFont(font);
    QRect box = text_area_sl(painter, title);
    box.moveTopLeft(QPoint(marginLeft, curY));
    if (drawingPass)
        draw_text_sl(painter, box, title);
    // The height includes two blank lines below the title: a box of 60 with a lineHeight of 40
    // gives 140, by which drawPhotoPage lowers the top of the photo area and reduces its height.
    return box.height() + 2 * lineHeight;
}

QString CKzPrintoutReport::getImagesCountText(PhotoMap photos, int type) const
{
    // value() yields an empty list for a missing category, which ends in an empty text.
    const int count = photos.value(type).size();
    if (count == 0)
        return QString();
    if (count == 1)
        return CKzTexts::self()->text(OnePhotoText);
    return CKzTexts::self()->text(PhotosText).arg(count);
}

void CKzPrintoutReport::draw_photo_page1(QPainter& painter, int layoutCode, const QList<CPhoto>& photos,
                                         int photoType, int titleHeight)
{
    drawPhotoPage(painter, layoutCode, photos, photoType, titleHeight);
}

void CKzPrintoutReport::draw_photo_page10(QPainter& painter, int layoutCode, const QList<CPhoto>& photos,
                                          int photoType, int titleHeight)
{
    drawPhotoPage(painter, layoutCode, photos, photoType, titleHeight);
}

void CKzPrintoutReport::drawPhotoPage(QPainter& painter, int layoutCode, const QList<CPhoto>& photos,
                                      int photoType, int titleHeight)
{
    // Must precede the measuring below, which uses the painter's font; drawAlbumTitle leaves its
    // larger bold font set.
    painter.setFont(smallFont);
    const bool deficiencies = photoType == DeficiencyCategory;
    const bool crops = layoutCode == 13 || layoutCode == 15;
    // A page has at most four slots; index k links image, caption and size of one photo
    // throughout.
    const int count = std::min<int>(photos.size(), 4);

    // Every photo of the page is read before any is scaled.
    QVector<QImage> images(count);
    QVector<QString> captions(count);
    QVector<QSize> sizes(count);
    // The readers' results are not checked: a photo that cannot be decoded keeps its slot with a
    // null image, so the others stay aligned.
    for (int k = 0; k < count; ++k) {
        QList<CText> parts;
        if (deficiencies)
            getDfcyImage(photos.at(k).id, images[k], parts);
        else
            get_photo(photos.at(k).id, images[k], parts);
        if (!CKzPhotoLayout::portraitCaption(layoutCode, k))
            captions[k] = cell2str(parts);
        else if (deficiencies)
            captions[k] = cell2str4DfcyPortrait(parts, 1);
        else
            captions[k] = cell2str4Portrait(parts);
        // Taken before cropping, so photoPage receives the uncropped dimensions.
        sizes[k] = images[k].size();
        if (crops)
            images[k] = cropImage(images[k]);
    }

    CKzPhotoLayout::PhotoArea area;
    area.left = marginLeft;
    area.top = contentTop + albumInfoHeight + titleHeight;
    area.width = printWidth;
    area.height = printHeight - albumInfoHeight - titleHeight;
    area.lineHeight = lineHeight;
    area.halfLineHeight = halfLineHeight;
    area.testTextWidth = gapWidth;
    area.halfTestTextWidth = halfGapWidth;
    area.captionLineHeight = text_area_sl(painter, TestText).height();
    // Called back by photoPage for the caption height at a width it tries; value() answers an
    // empty caption for a slot without a photo, which takes no room.
    const CKzPhotoLayout::CaptionMeasure measure = [&](int slot, int width) {
        const QString& caption = captions.value(slot);
        if (caption.isEmpty())
            return QSize(0, 0);
        return text_area_ml(painter, QRect(0, 0, width, 0), caption, MultiLineFlags).size();
    };
    const CKzPhotoLayout::PhotoPage page =
        CKzPhotoLayout::photoPage(CKzPhotoLayout::AlbumUse::ReportPrintout, layoutCode, sizes, area, measure);

    for (int k = 0; k < count && k < page.images.size(); ++k) {
        // Repeated for each photo so that clipping left from the caption before cannot cut the
        // image.
        reset_clipping(painter);
        const QRect target = page.images.at(k);
        const QImage scaled = scale_image(target.width(), target.height(), images[k]);
        // A null image is skipped, but its caption is still drawn.
        if (!scaled.isNull())
            painter.drawImage(QRectF(target), scaled, QRectF(scaled.rect()), Qt::AutoColor);
        if (deficiencies && CKzPhotoLayout::portraitCaption(layoutCode, k))
            drawCell4DfcyPortrait(painter, page.captions.at(k), captions.at(k));
        else
            draw_cell(painter, page.captions.at(k), captions.at(k));
    }
}
