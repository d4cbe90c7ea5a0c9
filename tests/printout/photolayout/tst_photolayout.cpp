/*
 * Checks how photos are spread over album pages and where each photo and its caption land on a
 * page. chooseLayout takes a run of photos and returns one layout code per page; photoPage turns
 * such a code, the photo sizes and a caption measuring callback into rectangles, which the tests
 * compare with exact numbers or with the page bounds. The page tests share the area from area()
 * and the constants L, T and B, so a change there shifts the expected numbers throughout. Caption
 * sizes come from the callback, so no result depends on a font.
 */
#include "ckzphotolayout.h"
#include "kvztestsupport.h"

using namespace CKzPhotoLayout;
using Sizes = QVector<QSize>;
using Rects = QVector<QRect>;
// addColumn and QFETCH carry values through QVariant, which needs the enum declared as a metatype.
// The macro has to stand at global scope, ahead of its first use in a _data function.
Q_DECLARE_METATYPE(AlbumUse)

namespace {

constexpr int L = 100;
constexpr int T = 200;
// Last row of the area, not the first one below it: 1145 rows from 200 end at 1344. This matches
// QRect::bottom(), which is top + height - 1, so a photo of height h that ends on row B has its
// top at B - h + 1.
constexpr int B = T + 1144;

// W = 1064, H = 1145, lh = 19, hlh = 9, tw = 20, hw = 10, caption line 16.
PhotoArea area(int height = 1145)
{
    PhotoArea a;
    a.left = L;
    a.top = T;
    a.width = 1064;
    a.height = height;
    // Text line (19) and caption line (16) differ, so an expected number shows which of them a
    // distance is made of: a step of 388 is a photo of 369 plus one text line.
    a.lineHeight = 19;
    a.halfLineHeight = 9;
    a.testTextWidth = 20;
    a.halfTestTextWidth = 10;
    a.captionLineHeight = 16;
    return a;
}

const QSize Land(4000, 3000);
const QSize Port(3000, 4000);

// Captions of the given heights, as wide as they are measured; remembers the widths asked.
struct Captions
{
    // Indexed by photo slot; value() gives 0 for a slot past the end, so a shorter list means
    // captions without height there.
    QVector<int> heights;
    // One entry per call in the order of the calls, so comparing this list also checks how often
    // the layout measured.
    QVector<int> asked;
    // The callback keeps the address of this object, so the Captions must stay alive and in place
    // until photoPage has returned.
    CaptionMeasure measure()
    {
        return [this](int slot, int width) {
            asked << width;
            return QSize(width, heights.value(slot));
        };
    }
};

// Builds photos from a comma separated list: P is 300x400, a token such as 500x500 gives the size
// itself, and anything else counts as a 400x300 landscape. An empty string still yields one
// landscape, because split() keeps the empty part.
QList<CPhoto> album(const QString& orientations)
{
    QList<CPhoto> photos;
    for (const QString& o : orientations.split(',')) {
        CPhoto p;
        const QStringList wh = o.split('x');
        if (wh.size() == 2) {
            p.width = wh.at(0).toInt();
            p.height = wh.at(1).toInt();
        } else {
            p.width = o == "P" ? 300 : 400;
            p.height = o == "P" ? 400 : 300;
        }
        photos << p;
    }
    return photos;
}

} // namespace

class TestPhotoLayout : public QObject
{
    Q_OBJECT

private slots:
    void chooser_data()
    {
        QTest::addColumn<QString>("orientations");
        QTest::addColumn<QVector<int>>("codes");
        QTest::newRow("L") << "L" << QVector<int>{1};
        QTest::newRow("P") << "P" << QVector<int>{10};
        // The codes belong to successive pages, so a row also shows how many photos a page took:
        // L,P,L gives 3 for the first two and 1 for the landscape left over.
        QTest::newRow("L,P,L") << "L,P,L" << QVector<int>{3, 1};
        QTest::newRow("L,L,P") << "L,L,P" << QVector<int>{2, 10};
        QTest::newRow("L,L,L,L") << "L,L,L,L" << QVector<int>{4, 1};
        QTest::newRow("L,P,P,P") << "L,P,P,P" << QVector<int>{5, 10};
        QTest::newRow("P,L,P") << "P,L,P" << QVector<int>{12, 10};
        QTest::newRow("P,P,L,P") << "P,P,L,P" << QVector<int>{14, 10};
        QTest::newRow("P,P,P,L") << "P,P,P,L" << QVector<int>{13, 1};
        QTest::newRow("P x5") << "P,P,P,P,P" << QVector<int>{15, 10};
        // From here on the border between the shapes: equal sides count as landscape, even 0x0,
        // while one pixel more in height (100x101) makes a portrait.
        QTest::newRow("square is landscape") << "500x500" << QVector<int>{1};
        QTest::newRow("portrait then square") << "P,500x500" << QVector<int>{12};
        QTest::newRow("100x101 is portrait") << "100x101" << QVector<int>{10};
        QTest::newRow("0x0 is landscape") << "0x0,P" << QVector<int>{3};
    }
    void chooser()
    {
        QFETCH(QString, orientations);
        QFETCH(QVector<int>, codes);
        const QList<CPhoto> photos = album(orientations);
        QVector<int> got;
        int next = 0;
        while (next < photos.size()) {
            // chooseLayout moves next behind the photos it took, so the start is kept to see the
            // progress. Without the check below, a call that takes no photo would keep this loop
            // running forever.
            const int from = next;
            got << chooseLayout(photos, from, next);
            QVERIFY(next > from);
        }
        QCOMPARE(got, codes);
        QCOMPARE(chooseLayout(photos, photos.size(), next), 0);
    }

    void landscapeWidths_data()
    {
        QTest::addColumn<AlbumUse>("use");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("width");
        // Seventy percent of 1054 is 737.8, and both uses cut it to 737. At 90 the share is
        // exactly 63, and here the uses part: the table printout arrives at 62, so the two results
        // cannot be exchanged.
        QTest::newRow("report 1054") << AlbumUse::ReportPrintout << 1054 << 737;
        QTest::newRow("table 1054") << AlbumUse::TablePrintout << 1054 << 737;
        QTest::newRow("report 90") << AlbumUse::ReportPrintout << 90 << 63;
        QTest::newRow("table 90") << AlbumUse::TablePrintout << 90 << 62;
    }
    void landscapeWidths()
    {
        QFETCH(AlbumUse, use);
        QFETCH(int, available);
        QFETCH(int, width);
        QCOMPARE(landscapeWidth(use, available), width);
    }

    // Image rectangles of the worked pages, with empty captions.
    void images_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<Rects>("rects");
        QTest::newRow("1") << 1 << Sizes{Land} << Rects{{L, T, 737, 552}};
        QTest::newRow("3") << 3 << Sizes{Land, Port} << Rects{{L, T, 725, 544}, {L, T + 563, 408, 544}};
        // An invalid QSize leaves a 0x0 rectangle at the corner. The other photo gets 1088 rows, a
        // fifth of that (217.6) cut to 217 as its width, and its last row lies two text lines
        // above B.
        QTest::newRow("3 unreadable landscape")
            << 3 << Sizes{QSize(), {1000, 5000}} << Rects{{L, T, 0, 0}, {L, B - 38 - 1088 + 1, 217, 1088}};
        // Three photos and two text lines fill the height exactly: 3 * 369 + 2 * 19 = 1145.
        QTest::newRow("4") << 4 << Sizes{Land, Land, Land}
                           << Rects{{L, T, 492, 369}, {L, T + 388, 492, 369}, {L, T + 776, 492, 369}};
        // Here 632 + 432 = 1064 ends on the last column. The right photo of code 14 ends one
        // column earlier (631), and code 15 has both, 638 in the upper row and 639 in the lower.
        QTest::newRow("5") << 5 << Sizes{Land, Port, Port}
                           << Rects{{L, T, 737, 552}, {L, T + 564, 432, 576}, {L + 632, T + 564, 432, 576}};
        QTest::newRow("10") << 10 << Sizes{Port} << Rects{{L, T, 349, 466}};
        QTest::newRow("10 ratio 5:3") << 10 << Sizes{{3000, 5000}} << Rects{{L, T, 347, 579}};
        QTest::newRow("10 ratio 1.34") << 10 << Sizes{{1000, 1340}} << Rects{{L, T, 347, 466}};
        QTest::newRow("10 ratio 2.68") << 10 << Sizes{{1000, 2680}} << Rects{{L, T, 347, 932}};
        QTest::newRow("11") << 11 << Sizes{Port, {1000, 1000}}
                            << Rects{{L, T, 349, 466}, {L + 1064 - 1 - 466, T, 466, 466}};
        QTest::newRow("12") << 12 << Sizes{Port, Land} << Rects{{L, T, 402, 536}, {L, T + 555, 737, 552}};
        QTest::newRow("14") << 14 << Sizes{Port, Port, Land}
                            << Rects{{L, T, 432, 576}, {L + 631, T, 432, 576}, {L, T + 592, 737, 552}};
        QTest::newRow("13") << 13 << Sizes{Port, Port, Port}
                            << Rects{{L, T, 425, 567}, {L + 638, T, 425, 567}, {L, T + 575, 425, 567}};
        QTest::newRow("15") << 15 << Sizes{Port, Port, Port, Port}
                            << Rects{{L, T, 425, 567},
                                     {L + 638, T, 425, 567},
                                     {L, T + 575, 425, 567},
                                     {L + 639, T + 575, 425, 567}};
        // In the grid of four a 3:5 photo gets the same 425x567 frame as the 3:4 ones. Code 13
        // keeps the photo's own ratio instead, as the next row shows: 567 / 1.34 = 423.
        QTest::newRow("15 crops 3000x5000 to 3:4") << 15 << Sizes{{3000, 5000}, Port, Port, Port}
                                                   << Rects{{L, T, 425, 567},
                                                            {L + 638, T, 425, 567},
                                                            {L, T + 575, 425, 567},
                                                            {L + 639, T + 575, 425, 567}};
        QTest::newRow("13 keeps ratio 1.34")
            << 13 << Sizes{{1000, 1340}, Port, Port}
            << Rects{{L, T, 423, 567}, {L + 638, T, 425, 567}, {L, T + 575, 425, 567}};
    }
    void images()
    {
        QFETCH(int, code);
        QFETCH(Sizes, sizes);
        QFETCH(Rects, rects);
        // These pages are the same in both printouts, so each row runs for both uses. Code 2 has
        // no row here because its second photo depends on the use; twoLandscapes covers it.
        for (AlbumUse use : {AlbumUse::TablePrintout, AlbumUse::ReportPrintout}) {
            const PhotoPage page = photoPage(use, code, sizes, area(), CaptionMeasure());
            QCOMPARE(page.images, rects);
        }
    }

    // The second of two landscapes: one line below the first in the report; two
    // lines above the bottom in the table printout, yet never on the first.
    void twoLandscapes_data()
    {
        QTest::addColumn<AlbumUse>("use");
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<Rects>("rects");
        const Sizes squares{{1000, 990}, {1000, 990}};
        QTest::newRow("report near squares")
            << AlbumUse::ReportPrintout << squares << Rects{{L, T, 568, 563}, {L, T + 582, 568, 563}};
        QTest::newRow("table 4:3") << AlbumUse::TablePrintout << Sizes{Land, Land}
                                   << Rects{{L, T, 737, 552}, {L, B - 2 * 19 - 552 + 1, 737, 552}};
        // Two lines above the bottom would put the second top at 1144 - 38 - 562 = 544 below T,
        // inside the first photo, which reaches down to 562. So it starts at 563 and touches the
        // first without a gap.
        QTest::newRow("table near squares do not overlap")
            << AlbumUse::TablePrintout << squares << Rects{{L, T, 568, 563}, {L, T + 563, 568, 563}};
    }
    void twoLandscapes()
    {
        QFETCH(AlbumUse, use);
        QFETCH(Sizes, sizes);
        QFETCH(Rects, rects);
        QCOMPARE(photoPage(use, 2, sizes, area(), CaptionMeasure()).images, rects);
    }

    // Side captions: measured at the width beside their own photo, cut to its height.
    void sideCaptions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Sizes>("sizes");
        QTest::addColumn<QVector<int>>("heights");
        QTest::addColumn<QVector<int>>("asked");
        QTest::addColumn<Rects>("cells");
        // Beside the photo of 737 and a gap of 10, 317 of the 1064 columns remain.
        QTest::newRow("1 cut to the photo")
            << 1 << Sizes{Land} << QVector<int>{2000} << QVector<int>{317} << Rects{{L + 747, T, 317, 552}};
        QTest::newRow("2 beside each photo")
            << 2 << Sizes{{3000, 3000}, Land} << QVector<int>{40, 40} << QVector<int>{491, 317}
            << Rects{{L + 573, T + 563 - 40, 491, 40}, {L + 747, T + 563 + 19 + 552 - 40, 317, 40}};
        // Code 3 has a gap of 9 instead of 10, stops one column before the right edge (734 + 329 =
        // 1063) and ends one row above the last row of the photo. Code 12 below is flush with
        // both.
        QTest::newRow("3 inset") << 3 << Sizes{Land, Port} << QVector<int>{40, 40} << QVector<int>{329, 646}
                                 << Rects{{L + 734, T + 543 - 40, 329, 40},
                                          {L + 417, T + 1106 - 40, 646, 40}};
        QTest::newRow("12 flush") << 12 << Sizes{Port, Land} << QVector<int>{40, 40} << QVector<int>{652, 317}
                                  << Rects{{L + 412, T + 536 - 40, 652, 40}, {L + 747, B - 38 - 39, 317, 40}};
    }
    void sideCaptions()
    {
        QFETCH(int, code);
        QFETCH(Sizes, sizes);
        QFETCH(QVector<int>, heights);
        QFETCH(QVector<int>, asked);
        QFETCH(Rects, cells);
        Captions captions{heights, {}};
        const PhotoPage page = photoPage(AlbumUse::ReportPrintout, code, sizes, area(), captions.measure());
        QCOMPARE(captions.asked, asked);
        QCOMPARE(page.captions, cells);
    }

    // The table printout's stacked landscapes share one caption column beside
    // the widest photo, measured at the width left there.
    void tableCaptionColumn()
    {
        Captions captions{{40, 2000, 40}, {}};
        const PhotoPage page =
            photoPage(AlbumUse::TablePrintout, 4, {{3000, 3000}, Land, Land}, area(), captions.measure());
        // The first photo is 369 wide, the others 492.
        QCOMPARE(captions.asked, (QVector<int>{562, 562, 562}));
        // All three start at 502, the widest photo's 492 plus 10, even beside the narrower first
        // one. The middle caption is cut from 2000 to the 369 rows of its photo.
        QCOMPARE(page.captions, (Rects{{L + 502, T + 369 - 40, 562, 40},
                                       {L + 502, T + 388, 562, 369},
                                       {L + 502, B - 39, 562, 40}}));
    }

    void portraitCaptionsUnderALandscape()
    {
        Captions captions{{0, 48, 48}, {}};
        const PhotoPage page =
            photoPage(AlbumUse::TablePrintout, 5, {Land, Port, Port}, area(), captions.measure());
        // Without captions these portraits are 432x576, as in the rows of images. The 48 caption
        // rows come off the height, 576 - 48 = 528, and 3:4 gives the width 396. Two rows stay
        // free above the caption: 564 + 528 + 2 = 1094.
        QCOMPARE(page.images.at(1), QRect(L, T + 564, 396, 528));
        QCOMPARE(page.images.at(2), QRect(L + 668, T + 564, 396, 528));
        QCOMPARE(page.captions.at(1), QRect(L, T + 1094, 396, 48));
        QCOMPARE(page.captions.at(2), QRect(L + 668, T + 1094, 396, 48));
        QCOMPARE(page.captions.at(2).bottom(), B - 3);
    }

    void landscapeUnderTwoPortraits()
    {
        Captions captions{{32, 32, 600}, {}};
        const PhotoPage page =
            photoPage(AlbumUse::ReportPrintout, 14, {Port, Port, Land}, area(), captions.measure());
        QCOMPARE(page.captions.at(0).top(), page.images.at(0).bottom() + 2);
        QCOMPARE(page.captions.at(1).left(), L + 1064 - 1 - page.images.at(1).width());
        QCOMPARE(page.images.at(2).bottom(), B - 1);
        // Cut from 600 to the 552 rows of the photo, but one row higher: the photo starts at B -
        // 552, the caption at B - 553.
        QCOMPARE(page.captions.at(2), QRect(L + 737 + 10, B - 1 - 552, 317, 552));
    }

    void portraitRowCaptions()
    {
        Captions captions{{5000, 40}, {}};
        const PhotoPage page =
            photoPage(AlbumUse::ReportPrintout, 11, {Port, {3000, 5000}}, area(), captions.measure());
        QCOMPARE(captions.asked, (QVector<int>{349, 347}));
        // The larger height (capped), neither wider than its own photo; below the
        // taller photo only the rows down to the last one are left.
        QCOMPARE(page.captions.at(0), QRect(L, T + 465 + 9, 349, 642));
        // This caption asked for 40 rows but shares the height 642 of its neighbour. From its top
        // at 587 only 558 rows are left down to 1144, so it is shortened to those.
        QCOMPARE(page.captions.at(1), QRect(L + 1063 - 347, T + 578 + 9, 347, 558));
        QCOMPARE(page.captions.at(1).bottom(), B);
        QCOMPARE(page.captions.at(1).left(), page.images.at(1).left());
        QCOMPARE(page.images.at(1).right(), L + 1064 - 2);
    }

    void tallPortraitEndsOnThePage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<AlbumUse>("use");
        QTest::newRow("10 table") << 10 << AlbumUse::TablePrintout;
        QTest::newRow("11 table") << 11 << AlbumUse::TablePrintout;
        QTest::newRow("10 report") << 10 << AlbumUse::ReportPrintout;
        QTest::newRow("11 report") << 11 << AlbumUse::ReportPrintout;
    }
    void tallPortraitEndsOnThePage()
    {
        QFETCH(int, code);
        QFETCH(AlbumUse, use);
        const Sizes sizes = code == 10 ? Sizes{{1000, 3500}} : Sizes{{1000, 3500}, {1000, 3500}};
        Captions captions{{16, 400}, {}};
        const PhotoPage page = photoPage(use, code, sizes, area(), captions.measure());
        // Two caption lines of 16 rows share one row: 1145 - 9 - 32 + 2.
        for (int k = 0; k < page.images.size(); ++k) {
            // The photo ends at T + 1105 and the caption starts at T + 1114, which leaves 31 rows:
            // two lines of 16 that overlap in one row.
            QCOMPARE(page.images.at(k).height(), 1106);
            QCOMPARE(page.captions.at(k).top(), T + 1105 + 9);
            QVERIFY(page.captions.at(k).height() >= 16);
            QVERIFY(page.captions.at(k).bottom() <= B);
            QVERIFY(page.captions.at(k).top() + 2 * 16 - 2 <= B);
        }
    }

    void gridFitting_data()
    {
        QTest::addColumn<int>("captionWidth");
        QTest::addColumn<int>("passes");
        QTest::newRow("one-line captions") << 100 << 1;
        // A caption that never gets narrower than 480 cannot fit under photos 425 wide, however
        // often it is measured. The fitting has to end after a fixed 3 passes, and the caption
        // rectangle is then limited to the photo width.
        QTest::newRow("words wider than the photos") << 480 << 3;
    }
    void gridFitting()
    {
        QFETCH(int, captionWidth);
        QFETCH(int, passes);
        // An unbreakable caption: never narrower than captionWidth.
        const CaptionMeasure measure = [captionWidth](int, int) { return QSize(captionWidth, 16); };
        const PhotoPage page =
            photoPage(AlbumUse::ReportPrintout, 15, {Port, Port, Port, Port}, area(), measure);
        QCOMPARE(page.fittingPasses, passes);
        for (int k = 0; k < 4; ++k)
            QVERIFY(page.captions.at(k).width() <= page.images.at(k).width());
        QCOMPARE(page.captions.at(3).bottom(), B - 1);
    }

    void gridCaptionGrowsBackIntoFreeHeight()
    {
        // H = 2000: the bound is 914 after a five-line caption; the photo takes 696.
        Captions captions{{128, 16, 16, 16}, {}};
        const PhotoPage page =
            photoPage(AlbumUse::TablePrintout, 15, {Port, Port, Port, Port}, area(2000), captions.measure());
        // Two 3:4 photos of 696 rows are 522 wide each and leave just 20 of the 1064 columns, so
        // the width bounds them and not the taller page. The spare rows go to the first caption,
        // while its neighbour keeps the five lines, 80 rows.
        QCOMPARE(page.images.at(0).height(), 696);
        QCOMPARE(page.captions.at(0).height(), 128);
        QCOMPARE(page.captions.at(1).height(), 80);
        QCOMPARE(page.captions.at(2).height(), 16);
    }

    // Every rectangle stays on the photo area and no two photos overlap.
    void staysOnThePage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Sizes>("sizes");
        const Sizes shapes{{1000, 990}, {1000, 3500}, {4000, 1000}, {1000, 1000}};
        for (int code : {1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15}) {
            // Four sizes are passed for each code, more than a code such as 1 places, so the test
            // runs over the rectangles returned and not over the sizes.
            for (const QSize& s : shapes) {
                QTest::addRow("%d %dx%d", code, s.width(), s.height()) << code << Sizes(4, s);
            }
        }
    }
    void staysOnThePage()
    {
        QFETCH(int, code);
        QFETCH(Sizes, sizes);
        const QRect page(L, T, 1064, 1145);
        // 3000 rows are more than the page has, so a caption stays inside only if the layout cuts
        // it. It may also come back empty, which the test accepts.
        const CaptionMeasure longCaption = [](int, int width) { return QSize(width, 3000); };
        for (AlbumUse use : {AlbumUse::TablePrintout, AlbumUse::ReportPrintout}) {
            const PhotoPage p = photoPage(use, code, sizes, area(), longCaption);
            for (int k = 0; k < p.images.size(); ++k) {
                QVERIFY2(page.contains(p.images.at(k)), qPrintable(QString("image %1").arg(k)));
                QVERIFY2(p.captions.at(k).isEmpty() || page.contains(p.captions.at(k)),
                         qPrintable(QString("caption %1").arg(k)));
                // Starting behind k compares each pair once. Photos may touch, since intersects()
                // needs a common pixel.
                for (int j = k + 1; j < p.images.size(); ++j)
                    QVERIFY(!p.images.at(k).intersects(p.images.at(j)));
            }
        }
    }
};

KVZ_TEST_MAIN(TestPhotoLayout)
#include "tst_photolayout.moc"
