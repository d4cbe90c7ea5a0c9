#pragma once

#include "cphoto.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>

// Paging and page geometry of the photo albums, free of painters and images.
namespace CKzPhotoLayout {

// Which printout draws the album; the two round a few factors differently.
enum class AlbumUse
{
    TablePrintout,
    ReportPrintout
};

// The layout code of the page that starts at album[from] (1 to 5, 10 to 15);
// next is set past the photos the page takes. 0 when nothing is left.
int chooseLayout(const QList<CPhoto>& album, int from, int& next);

struct PhotoArea
{
    int left = 0;
    int top = 0;    // first row below the info block and the album title
    int width = 0;  // W
    int height = 0; // H, rows top to bottom()
    int lineHeight = 0;
    int halfLineHeight = 0;
    int testTextWidth = 0;
    int halfTestTextWidth = 0;
    int captionLineHeight = 0; // "Xy" in the caption font

    int bottom() const { return top + height - 1; }
};

// The box of caption `slot` word-wrapped at `width`, at the origin.
using CaptionMeasure = std::function<QSize(int slot, int width)>;

struct PhotoPage
{
    QVector<QRect> images;   // where each scaled photo is drawn
    QVector<QRect> captions; // where each caption is drawn
    int fittingPasses = 0;   // codes 13 and 15 only
};

// Rectangles of the page of `code` for the loaded image sizes, one per photo
// (a null size stands for an unreadable photo); codes 13 and 15 crop tall portraits.
PhotoPage photoPage(AlbumUse use, int code, const QVector<QSize>& images, const PhotoArea& area,
                    const CaptionMeasure& measure);

// Whether the caption of `slot` on a page of `code` is the short portrait form
// (the portraits of codes 5, 13, 14 and 15).
bool portraitCaption(int code, int slot);

// The landscape box width of 0.7 × available width.
int landscapeWidth(AlbumUse use, int available);
// The portrait height of codes 10 and 11 (0.85 × the row less half a line).
int portraitHeight(AlbumUse use, int row);
// The size fitted into w × h keeping its aspect ratio; 0 × 0 for an empty box or image.
QSize fitted(const QSize& image, int w, int h);

} // namespace CKzPhotoLayout
