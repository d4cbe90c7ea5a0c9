/*
 * Splits a photo album into pages and computes the rectangles of the photos and captions on each.
 * chooseLayout turns the orientations of the next photos into a layout code, and photoPage passes
 * that code to an arranging function, which fills the rectangles of a shared Slots object. Slot
 * numbers follow album order, so the image sizes and the caption callback must use the same
 * numbering. Captions take room from photos and photos limit captions; the portrait grid settles
 * this in repeated passes, the other layouts in one go.
 */
#include "ckzphotolayout.h"

#include "ckzprintgeometry.h"
#include "ckztablegeometry.h"

#include <algorithm>

namespace CKzPhotoLayout {

namespace {

constexpr double SpacingFactor = 0.3;
constexpr double TallPortraitRatio = 1.34;
constexpr int MaxCaptionRows = 5;
constexpr int MaxFittingPasses = 3;

bool portrait(const CPhoto& photo)
{
    return photo.isPortrait();
}

int spacing(int line)
{
    // Truncates: a line height of 24 gives 7, and one of 3 gives no spacing at all.
    return int(SpacingFactor * line);
}

QSize slotSize(const QVector<QSize>& images, int slot)
{
    // Slots beyond the supplied sizes count as unreadable photos.
    return slot < images.size() ? images.at(slot) : QSize(0, 0);
}

// Working slots of one page.
struct Slots
{
    // Both lists start with one null rectangle per slot, so an arranging function has to assign
    // each slot itself.
    explicit Slots(int count) : image(count), caption(count) {}
    QVector<QRect> image;
    QVector<QRect> caption;
    int count() const { return image.size(); }
};

QSize measured(const CaptionMeasure& measure, int slot, int width)
{
    // Calling an empty std::function would throw; without a callback the captions have no size and
    // the photos are laid out alone.
    return measure ? measure(slot, width) : QSize(0, 0);
}

// Where a side caption stands against the flush place (left column past the
// image plus the gap, bottom row level with the image's).
struct Shift
{
    int columns;
    int rows;
};
constexpr Shift Flush{0, 0};
constexpr Shift Inset{-1, -1};
constexpr Shift Raised{0, -1};

// A caption to the right of its image, cut to the image's height.
void sideCaption(Slots& s, int slot, const PhotoArea& a, const CaptionMeasure& measure, Shift shift)
{
    // Example: an image 300 wide and 200 high at (0, 100), a gap of 10 and a caption 50 high.
    // Flush puts the cell at (310, 250), ending on the image's last row 299; Inset moves it to
    // (309, 249). The measuring width already leaves out image and gap, so text beside an image at
    // the left margin wraps within the area.
    const QRect& img = s.image.at(slot);
    QSize box = measured(measure, slot, a.width - img.width() - a.halfTestTextWidth);
    box.setHeight(std::min(box.height(), img.height()));
    QRect cell(QPoint(img.left() + img.width() + a.halfTestTextWidth + shift.columns,
                      img.top() + img.height() - box.height() + shift.rows),
               box);
    // A raised caption as tall as the top photo would start above the area.
    if (cell.top() < a.top)
        cell.setTop(a.top);
    // setTop keeps the bottom edge, so a clamped cell gets shorter instead of moving down.
    s.caption[slot] = cell;
}

// Two portraits side by side under a landscape (code 5) or at the top (code 14):
// captions measured at the column width, cut to five lines, given equal boxes,
// then grown back into the height the photo leaves free.
struct PortraitPair
{
    QSize box[2];
    QSize image[2];
};

PortraitPair portraitPair(const QVector<QSize>& images, int first, int usedHeight, const PhotoArea& a,
                          const CaptionMeasure& measure)
{
    const int column = (a.width - a.testTextWidth) >> 1;
    const int limit = MaxCaptionRows * a.captionLineHeight;
    PortraitPair p;
    int need[2];
    QSize joined;
    for (int k = 0; k < 2; ++k) {
        const QSize box = measured(measure, first + k, column);
        need[k] = box.height();
        joined = joined.expandedTo(QSize(box.width(), std::min(box.height(), limit)));
    }
    // Both photos get the height left by the taller of the two capped captions, so they share one
    // limit even if one caption is short.
    const int bound = usedHeight - joined.height();
    for (int k = 0; k < 2; ++k) {
        p.image[k] = fitted(slotSize(images, first + k), column, bound);
        p.box[k] = joined;
        // Example with usedHeight 300 and a limit of 60: captions needing 84 and 24 both get 60,
        // and the photos may be 240 high. If the first photo is only 220 high, its box grows to
        // min(84, 240 - 220 + 60) = 80, so photo and caption together still take 300.
        if (p.image[k].height() < bound && need[k] > limit)
            p.box[k].setHeight(std::min(need[k], bound - p.image[k].height() + joined.height()));
        p.box[k].setWidth(std::min(p.box[k].width(), p.image[k].width()));
    }
    return p;
}

// Codes 1, 2 and 4: n landscape photos stacked at the left margin.
void stackedLandscapes(Slots& s, AlbumUse use, const QVector<QSize>& images, const PhotoArea& a,
                       const CaptionMeasure& measure)
{
    const int n = s.count();
    const int lw = landscapeWidth(use, a.width - a.halfTestTextWidth);
    // Leaves one text line between neighbouring boxes: 1000 rows with lines of 20 give each of two
    // photos up to 490.
    const int boxHeight = (a.height - (n - 1) * a.lineHeight) / n;
    QSize widest;
    for (int k = 0; k < n; ++k) {
        s.image[k] = QRect(QPoint(a.left, a.top), fitted(slotSize(images, k), lw, boxHeight));
        // expandedTo takes the larger width and the larger height separately, so the result may
        // combine two different photos.
        widest = widest.expandedTo(s.image[k].size());
    }
    const int tallest = widest.height();
    if (n == 2) {
        // One line below the first photo; two boxes and the line fit into H.
        const int below = a.top + s.image[0].height() + a.lineHeight;
        // The table printout ends the second photo two lines above the bottom,
        // but never on the first one (two near squares would overlap).
        s.image[1].moveTop(
            use == AlbumUse::TablePrintout
                ? std::max(a.bottom() - tallest + 1 - 2 * a.lineHeight, a.top + s.image[0].height())
                : below);
    } else if (n == 3) {
        // Centres the second photo between the others if all are equally high: with top 0, 1000
        // rows, lines of 20 and photos 200 high, the three tops are 0, 400 and 800.
        s.image[1].moveTop(a.top + tallest + a.lineHeight + (a.height - 2 * a.lineHeight - 3 * tallest) / 2);
        s.image[2].moveTop(a.bottom() - tallest + 1);
    }
    // Captions follow the moves above because they are placed from the final image rectangles.
    if (use == AlbumUse::ReportPrintout) {
        for (int k = 0; k < n; ++k)
            sideCaption(s, k, a, measure, Flush);
        return;
    }
    // The table printout puts every caption in one column beside the widest photo.
    const int left = a.left + widest.width() + a.halfTestTextWidth;
    // Only the left edge is shared; each caption is still cut to its own photo's height and ends
    // on that photo's last row.
    for (int k = 0; k < n; ++k) {
        const QRect& img = s.image.at(k);
        QSize box = measured(measure, k, a.left + a.width - left);
        box.setHeight(std::min(box.height(), img.height()));
        s.caption[k] = QRect(QPoint(left, img.top() + img.height() - box.height()), box);
    }
}

void landscapeLed(Slots& s, AlbumUse use, int code, const QVector<QSize>& images, const PhotoArea& a,
                  const CaptionMeasure& measure)
{
    const int lw = landscapeWidth(use, a.width - a.halfTestTextWidth);
    const int lh = a.lineHeight;
    // The portrait gets what the landscape leaves after three lines, at least one between the
    // photos and two below. With top 0, 1000 rows, lines of 20 and a landscape 400 high, it may be
    // 540 high and then starts at row 420.
    if (code == 3) {
        s.image[0] = QRect(QPoint(a.left, a.top), fitted(slotSize(images, 0), lw, (a.height - 3 * lh) >> 1));
        const QSize p = fitted(slotSize(images, 1), (a.width - a.halfTestTextWidth) >> 1,
                               a.height - s.image[0].height() - 3 * lh);
        s.image[1] = QRect(QPoint(a.left, a.bottom() - 2 * lh - p.height() + 1), p);
        sideCaption(s, 0, a, measure, Inset);
        sideCaption(s, 1, a, measure, Inset);
        return;
    }
    if (code == 5) {
        const int g = spacing(lh);
        const int c = spacing(a.halfLineHeight);
        s.image[0] = QRect(QPoint(a.left, a.top), fitted(slotSize(images, 0), lw, (a.height - g) >> 1));
        sideCaption(s, 0, a, measure, Inset);
        const PortraitPair p =
            portraitPair(images, 1, a.height - s.image[0].height() - 3 * g - c, a, measure);
        // The second portrait is set back from the right edge by its own width, so the pair stands
        // at the outer margins however narrow the photos are.
        const int lefts[2] = {a.left, a.left + a.width - p.image[1].width()};
        for (int k = 0; k < 2; ++k) {
            // Built from the bottom up: the caption first, then c free rows, then the photo. The 3
            // * g + c taken off the pair's height above pays for these gaps and for the distance
            // to the landscape.
            const QRect cell(QPoint(lefts[k], a.bottom() - c - p.box[k].height()), p.box[k]);
            s.caption[k + 1] = cell;
            s.image[k + 1] = QRect(QPoint(lefts[k], cell.top() - c - p.image[k].height()), p.image[k]);
        }
        return;
    }
    stackedLandscapes(s, use, images, a, measure);
}

// Codes 10 and 11: portraits at the top, captions below.
void portraitRow(Slots& s, AlbumUse use, const QVector<QSize>& images, const PhotoArea& a,
                 const CaptionMeasure& measure)
{
    const int column = (a.width - a.testTextWidth) >> 1;
    const int hlh = a.halfLineHeight;
    const int row = (a.height - a.lineHeight - hlh) >> 1;
    const int k85 = portraitHeight(use, row - hlh);
    // Image and two caption lines (sharing a row) end on the last row of the
    // area: a cut caption always draws its second line, if only "usw...".
    const int tallest = a.height - hlh - 2 * a.captionLineHeight + 2;
    const int captionLimit = a.height - a.lineHeight - 2 * hlh - k85;
    QSize joined;
    for (int k = 0; k < s.count(); ++k) {
        const QSize src = slotSize(images, k);
        int bound = k85;
        // A portrait steeper than the ratio may be higher in proportion: with k85 at 400, a photo
        // of 1000 by 2000 gets int(400 * (2 / 1.34)) = 597 rows, unless tallest is less. At the
        // ratio itself the factor would be 1, so the limit rises without a jump. The width test
        // keeps unreadable photos out of the division.
        if (src.height() > src.width() && src.width() > 0 &&
            double(src.height()) / double(src.width()) > TallPortraitRatio)
            bound = std::min(int(k85 * ((double(src.height()) / src.width()) / TallPortraitRatio)), tallest);
        const QSize img = fitted(src, column, bound);
        s.image[k] = QRect(QPoint(k == 0 ? a.left : a.left + a.width - 1 - img.width(), a.top), img);
        QSize box = measured(measure, k, img.width());
        box.setHeight(std::min(box.height(), captionLimit));
        joined = joined.expandedTo(box);
    }
    // A second loop, because the captions share the larger size, known only once all are measured.
    // The height is cut again to the rows left below the photo, since a tall portrait pushes its
    // caption down.
    for (int k = 0; k < s.count(); ++k) {
        const QRect& img = s.image.at(k);
        const int top = img.top() + img.height() - 1 + hlh;
        const int room = std::max(0, a.bottom() - top + 1);
        const QSize box(std::min(joined.width(), img.width()), std::min(joined.height(), room));
        s.caption[k] = QRect(QPoint(img.left(), top), box);
    }
}

// Codes 13 and 15: a two-column grid of portraits fitted in up to three passes.
int portraitGrid(Slots& s, const QVector<QSize>& loaded, const PhotoArea& a, const CaptionMeasure& measure)
{
    const int n = s.count();
    const int column = (a.width - a.testTextWidth) >> 1;
    const int g = spacing(a.lineHeight);
    const int c = spacing(a.halfLineHeight);
    const int limit = MaxCaptionRows * a.captionLineHeight;
    const int row = ((a.height - g - c) >> 1) - c - 1;
    QVector<QSize> source(n), image(n), box(n);
    QVector<int> widths(n, column);
    for (int k = 0; k < n; ++k) {
        const QSize size = slotSize(loaded, k);
        // From here on the proportions are those of the cropped photo, so the same crop has to be
        // applied when drawing into the rectangle, or the photo is distorted.
        source[k] = CKzPrintGeometry::cropRect(size).size();
    }
    int pass = 0;
    bool fits = false;
    // Caption height depends on the photo's width, and the photo's size on the caption's height.
    // Each pass therefore measures the captions at the photo widths of the pass before, the first
    // one at the full column. It ends once no caption is wider than its photo, or when the passes
    // are used up.
    while (!fits && pass < MaxFittingPasses) {
        ++pass;
        QVector<int> need(n);
        for (int k = 0; k < n; ++k) {
            box[k] = measured(measure, k, widths[k]);
            need[k] = box[k].height();
            box[k].setHeight(std::min(need[k], limit));
        }
        // Captions side by side share the larger height, so their photos get the same limit. With
        // three photos the last one forms a row alone.
        for (int first = 0; first < n; first += 2) {
            const int rowHeight =
                first + 1 < n ? std::max(box[first].height(), box[first + 1].height()) : box[first].height();
            for (int k = first; k < std::min(first + 2, n); ++k)
                box[k].setHeight(rowHeight);
        }
        fits = true;
        for (int k = 0; k < n; ++k) {
            const int bound = row + 1 - box[k].height();
            image[k] = fitted(source[k], column, bound);
            // Photo and caption share row + 1 rows: with row 440 and a caption of 60 the photo may
            // take 381. If it is only 300 high and the text needs 100, the box grows to min(100,
            // 381 - 300 + 60) = 100.
            if (image[k].height() < bound && need[k] > limit)
                box[k].setHeight(std::min(need[k], bound - image[k].height() + box[k].height()));
            fits = fits && box[k].width() <= image[k].width();
            widths[k] = image[k].width();
        }
    }
    for (int k = 0; k < n; ++k) {
        // Cuts captions that are still too wide after the last pass.
        box[k].setWidth(std::min(box[k].width(), image[k].width()));
        // The upper photos hang from the top and the lower captions stand at the bottom, so spare
        // height collects between the two rows.
        if (k < 2) {
            const int left = k == 0 ? a.left : a.left + a.width - 1 - image[k].width();
            s.image[k] = QRect(QPoint(left, a.top), image[k]);
            s.caption[k] = QRect(QPoint(left, a.top + image[k].height() - 1 + c), box[k]);
        } else {
            const int left = k == 2 ? a.left : a.left + a.width - image[k].width();
            s.caption[k] = QRect(QPoint(left, a.bottom() - box[k].height()), box[k]);
            s.image[k] = QRect(QPoint(left, s.caption[k].top() - c - image[k].height()), image[k]);
        }
    }
    return pass;
}

void portraitLed(Slots& s, AlbumUse use, int code, const QVector<QSize>& images, const PhotoArea& a,
                 const CaptionMeasure& measure)
{
    const int lh = a.lineHeight;
    const int lw = landscapeWidth(use, a.width - a.halfTestTextWidth);
    // The reverse of code 3: the landscape in slot 1 is sized first and the portrait in slot 0
    // gets the height that remains.
    if (code == 12) {
        const QSize land = fitted(slotSize(images, 1), lw, (a.height - lh) >> 1);
        s.image[1] = QRect(QPoint(a.left, a.bottom() - 2 * lh - land.height() + 1), land);
        s.image[0] =
            QRect(QPoint(a.left, a.top), fitted(slotSize(images, 0), (a.width - a.halfTestTextWidth) >> 1,
                                                a.height - land.height() - 3 * lh));
        sideCaption(s, 0, a, measure, Flush);
        sideCaption(s, 1, a, measure, Flush);
        return;
    }
    if (code == 14) {
        const int g = spacing(lh);
        const int c = spacing(a.halfLineHeight);
        // Fitted before the pair although it is the last slot, because the pair's height limit
        // depends on it. The pair hangs from the top, so spare height falls between its captions
        // and the landscape.
        const QSize land = fitted(slotSize(images, 2), lw, (a.height - g) >> 1);
        const PortraitPair p = portraitPair(images, 0, a.height - 3 * g - c - land.height(), a, measure);
        const int lefts[2] = {a.left, a.left + a.width - 1 - p.image[1].width()};
        for (int k = 0; k < 2; ++k) {
            s.image[k] = QRect(QPoint(lefts[k], a.top), p.image[k]);
            s.caption[k] = QRect(QPoint(lefts[k], a.top + p.image[k].height() - 1 + c), p.box[k]);
        }
        s.image[2] = QRect(QPoint(a.left, a.bottom() - land.height()), land);
        sideCaption(s, 2, a, measure, Raised);
        return;
    }
    if (code == 13 || code == 15)
        return;
    portraitRow(s, use, images, a, measure);
}

int photoCount(int code)
{
    // Has to agree with the number of photos chooseLayout takes for each code; a code not listed
    // gets no slots.
    switch (code) {
    case 1:
    case 10:
        return 1;
    case 2:
    case 3:
    case 11:
    case 12:
        return 2;
    case 4:
    case 5:
    case 13:
    case 14:
        return 3;
    case 15:
        return 4;
    default:
        return 0;
    }
}

} // namespace

int chooseLayout(const QList<CPhoto>& album, int from, int& next)
{
    // Set even when nothing is left. It does not advance in that case, so a loop over the pages
    // has to stop on code 0.
    next = from;
    if (from < 0 || from >= album.size())
        return 0;
    // Transitions by the code reached so far and the next photo's orientation;
    // a negative entry leaves the photo and ends the page with the code reached.
    struct Step
    {
        int code;
        int landscape;
        int portrait;
        bool complete; // after taking the photo
    };
    // Codes 4, 5, 12, 14 and 15 have no row because no photo can follow them. Landscape, portrait,
    // portrait runs 1, 3, 5 and takes three photos. Two landscapes and a portrait run 1, 2 and
    // stop at -2, so the portrait opens the next page.
    static const Step steps[] = {
        {1, 2, 3, false},    {2, 4, -2, true},    {3, -3, 5, true},
        {10, 12, 11, false}, {11, 14, 13, false}, {13, -13, 15, true},
    };
    int code = portrait(album.at(next++)) ? 10 : 1;
    while (next < album.size()) {
        const Step* step = std::find_if(std::begin(steps), std::end(steps),
                                        [code](const Step& s) { return s.code == code; });
        if (step == std::end(steps))
            break;
        const int to = portrait(album.at(next)) ? step->portrait : step->landscape;
        // Only the sign matters; next still points at the refused photo.
        if (to < 0)
            break;
        code = to;
        ++next;
        // Codes 12 and 14 are reached from rows that stay open for another portrait, so they are
        // tested by code and not by the flag.
        if (step->complete || code == 12 || code == 14)
            break;
    }
    return code;
}

PhotoPage photoPage(AlbumUse use, int code, const QVector<QSize>& images, const PhotoArea& area,
                    const CaptionMeasure& measure)
{
    Slots s(photoCount(code));
    PhotoPage page;
    // Tested before the range check below, which these two codes would also pass. Code 0 matches
    // no branch and gives an empty page.
    if (code == 13 || code == 15)
        page.fittingPasses = portraitGrid(s, images, area, measure);
    else if (code >= 10)
        portraitLed(s, use, code, images, area, measure);
    else if (code >= 1)
        landscapeLed(s, use, code, images, area, measure);
    page.images = s.image;
    page.captions = s.caption;
    return page;
}

bool portraitCaption(int code, int slot)
{
    // Portraits of codes 3, 10, 11 and 12 also give false; their captions have the ordinary form.
    switch (code) {
    case 5:
        return slot == 1 || slot == 2;
    case 13:
    case 15:
        return true;
    case 14:
        return slot < 2;
    default:
        return false;
    }
}

int landscapeWidth(AlbumUse use, int available)
{
    // The two formulas can differ by one: for 180 the integer form gives 126, while the double
    // product falls just short of 126 and truncates to 125. Merging them would shift one of the
    // printouts.
    return use == AlbumUse::ReportPrintout ? 7 * available / 10 : int(0.7 * available);
}

int portraitHeight(AlbumUse use, int row)
{
    return use == AlbumUse::ReportPrintout ? 17 * row / 20 : int(0.85 * row);
}

QSize fitted(const QSize& image, int w, int h)
{
    // Bounds reach zero or below when captions use up the height. The photo then vanishes, and
    // captions cut to its width vanish with it.
    if (w <= 0 || h <= 0 || image.isEmpty())
        return QSize(0, 0);
    return CKzTableGeometry::scaledInto(image, QSize(w, h));
}

} // namespace CKzPhotoLayout
