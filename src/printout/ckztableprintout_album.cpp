/*
 * Prints a photo album as full pages and returns how many it took, or only counts them. The photo
 * lists of one map are joined and cut into page groups by CKzPhotoLayout::chooseLayout.
 * drawPhotoPage then loads the images and captions of a group, has the layout computed from their
 * sizes, and draws both. getDfcyImage numbers the photos while loading them, so pages and slots
 * have to be visited in album order. The caption font is set on the painter before captions are
 * measured, so that measuring and drawing agree.
 */
#include "ckzphotocaption.h"
#include "ckzphotocaptiondrawing.h"
#include "ckzphotolayout.h"
#include "ckztableprintout.h"

#include <QPainter>

namespace {
// The kind is passed on to getDfcyImage, which compares it with its own constant of this value, so
// the two must stay equal.
constexpr int LinkedAlbum = 1;
constexpr int UnlinkedAlbum = 2;
constexpr int DeficiencyPhotos = 2;
constexpr int FirstPortraitCode = 10;
constexpr int TitleSizeIncrease = 4;
constexpr int CaptionSizeDecrease = 2;
constexpr int CompactPortraitCaption = 2; // cell2str4DfcyPortrait without the colon

bool croppedPage(int code)
{
    return code == 13 || code == 15;
}
} // namespace

int CKzTablePrintout::printAlbum(QPainter& painter, QString title, int kind, bool countOnly)
{
    // An unknown kind leaves the pointer null and gives 0 pages, the same result as an empty map.
    const QMap<int, QList<CPhoto>>* source = kind == LinkedAlbum     ? &relatedImages_
                                             : kind == UnlinkedAlbum ? &unrelatedImages_
                                                                     : nullptr;
    if (!source || source->isEmpty())
        return 0;
    // getDfcyImage raises this counter before using it, so the first unlinked photo counts as 1 on
    // top of relatedImageCount_.
    if (kind == UnlinkedAlbum)
        dfcyPhotoNo_ = 0;
    QList<CPhoto> album;
    for (const QList<CPhoto>& photos : *source)
        album << photos;

    int albumPages = 0;
    int i = 0;
    while (i < album.size()) {
        // chooseLayout has to move next beyond i, or the loop would not end. With i = 4 and next =
        // 6 the page takes photos 4 and 5.
        int next = i;
        const int code = CKzPhotoLayout::chooseLayout(album, i, next);
        if (!countOnly) {
            // An album that is the first content starts on the first sheet.
            if (page > 0)
                new_page(painter);
            before_print_page(painter);
            ++page;
            const int titleHeight = albumPages == 0 ? printAlbumTitle(painter, title, false) : 0;
            const QList<CPhoto> photos = album.mid(i, next - i);
            // The last photo's type decides for the whole group; drawPhotoPage draws no photos for
            // a type other than DeficiencyPhotos.
            const int photoType = photos.last().type;
            if (code < FirstPortraitCode)
                draw_photo_page1(painter, code, photos, photoType, titleHeight, kind);
            else
                draw_photo_page10(painter, code, photos, photoType, titleHeight, kind);
            after_print_page(painter);
        }
        i = next;
        ++albumPages;
    }
    return albumPages;
}

int CKzTablePrintout::printAlbumTitle(QPainter& painter, QString title, bool countOnly)
{
    measureLines(painter);
    QFont font = contentsFont;
    font.setWeight(QFont::Bold);
    font.setPointSize(contentsFont.pointSize() + TitleSizeIncrease);
    painter.setFont(font);
    QRect rect = text_area_sl(painter, title);
    rect.moveTopLeft(QPoint(marginLeft, contentTop));
    if (!countOnly)
        draw_text_sl(painter, rect, title);
    // Two blank lines are kept below the title: a title 40 high with lineHeight_ 20 takes 80 from
    // the photo area of the first page.
    return rect.height() + 2 * lineHeight_;
}

void CKzTablePrintout::draw_photo_page1(QPainter& painter, int code, const QList<CPhoto>& photos,
                                        int photoType, int titleHeight, int kind)
{
    drawPhotoPage(painter, code, photos, photoType, titleHeight, kind);
}

void CKzTablePrintout::draw_photo_page10(QPainter& painter, int code, const QList<CPhoto>& photos,
                                         int photoType, int titleHeight, int kind)
{
    drawPhotoPage(painter, code, photos, photoType, titleHeight, kind);
}

// Loads the page's photos and captions, lays them out by the code and draws them.
void CKzTablePrintout::drawPhotoPage(QPainter& painter, int code, const QList<CPhoto>& photos, int photoType,
                                     int titleHeight, int kind)
{
    QFont captionFont = contentsFont;
    captionFont.setPointSize(std::max(1, contentsFont.pointSize() - CaptionSizeDecrease));
    painter.setFont(captionFont);
    if (photoType != DeficiencyPhotos)
        return;

    const int count = photos.size();
    QVector<QImage> images(count);
    QStringList captions;
    QVector<QSize> sizes;
    for (int k = 0; k < count; ++k) {
        // Declared inside the loop because getDfcyImage appends its lines; a shared list would
        // carry earlier captions into later slots.
        QList<CText> parts;
        getDfcyImage(photos.at(k).id, images[k], parts, kind);
        captions << (CKzPhotoLayout::portraitCaption(code, k)
                         ? cell2str4DfcyPortrait(parts, CompactPortraitCaption)
                         : cell2str(parts));
        sizes << images.at(k).size();
    }

    CKzPhotoLayout::PhotoArea area;
    area.left = marginLeft;
    area.top = contentTop + titleHeight;
    area.width = printWidth;
    area.height = printHeight - titleHeight;
    area.lineHeight = lineHeight_;
    area.halfLineHeight = halfLineHeight_;
    area.testTextWidth = testTextWidth_;
    area.halfTestTextWidth = halfTestTextWidth_;
    area.captionLineHeight = text_area_sl(painter, TestText).height();
    // The callback wraps a slot's caption to the width the layout asks about and returns the space
    // it needs. A slot without a caption is measured as an empty string.
    const CKzPhotoLayout::PhotoPage layout = CKzPhotoLayout::photoPage(
        CKzPhotoLayout::AlbumUse::TablePrintout, code, sizes, area, [&](int slot, int width) {
            return text_area_ml(painter, QRect(0, 0, width, 0), captions.value(slot), MultiLineFlags).size();
        });

    for (int k = 0; k < count && k < layout.images.size(); ++k) {
        reset_clipping(painter);
        const QRect& target = layout.images.at(k);
        if (!images.at(k).isNull() && !target.isEmpty()) {
            // Cropping has to come before scaling, because the scaled image takes exactly the
            // target's size and ignores its own proportions.
            const QImage source = croppedPage(code) ? cropImage(images.at(k)) : images.at(k);
            const QImage scaled =
                source.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            painter.drawImage(QRectF(target), scaled, QRectF(scaled.rect()));
        }
        // Releases the full-size image as soon as it is drawn, so memory use falls slot by slot.
        images[k] = QImage();
        if (CKzPhotoLayout::portraitCaption(code, k))
            drawCell4Portrait(painter, layout.captions.at(k), captions.at(k));
        else
            draw_cell(painter, layout.captions.at(k), captions.at(k));
    }
}

void CKzTablePrintout::draw_cell(QPainter& painter, const QRect& rect, const QString& text) const
{
    CKzPhotoCaption::draw(*this, painter,
                          CKzPhotoCaption::cellLines(rect, text, tr("usw..."),
                                                     CKzPhotoCaption::painterMetrics(*this, painter)));
}

void CKzTablePrintout::drawCell4Portrait(QPainter& painter, const QRect& rect, const QString& text) const
{
    CKzPhotoCaption::draw(*this, painter,
                          CKzPhotoCaption::portraitCellLines(
                              rect, text, tr("usw..."), CKzPhotoCaption::painterMetrics(*this, painter)));
}
