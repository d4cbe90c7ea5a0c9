/*
 * Drives a small list subclass through table printing and checks the results in the finished PDF
 * files. Pure calculations (column widths, thumbnail lines and boxes, times, company filter) are
 * tested directly with tables of values. The printing tests fill a TestList with rows, answer the
 * save dialog in advance, print, and then read page count, text and images back with PDF tools.
 * Photos come from a diary database that is filled once before the first test. Message boxes and
 * desktop calls are recorded in shared lists, which are emptied before each test so that their
 * sizes can be compared exactly.
 */
#include "ckzconfig.h"
#include "ckztablegeometry.h"
#include "ckztableprintout.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvztestsupport.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// A list of its own: four printed columns, the record id in cell 6 and the
// image count in cell 7, as the deficiency list keeps them.
class TestList : public CKzTablePrintout
{
public:
    // The base constructor runs first, so the positions set here are the ones that count. idIdx_
    // and imageCntIdx_ are static members of the base and shared by its printouts, which is why
    // each TestList sets them again.
    TestList() : CKzTablePrintout(nullptr, 0, QStringLiteral("Testliste"))
    {
        cellCount_ = 8;
        idIdx_ = 6;
        imageCntIdx_ = 7;
    }

    // Cells 0 to 3 hold the printed texts, 4 and 5 stay empty, and 6 and 7 take the record id and
    // the image count as text.
    void add(const QStringList& cells, int recordId = 0, int imageCount = 0)
    {
        QVector<QString> row = cells.toVector();
        // Must come before the two assignments below: a row of four cells has no index 6 or 7
        // until it is grown to eight.
        row.resize(cellCount_);
        row[6] = QString::number(recordId);
        row[7] = QString::number(imageCount);
        rows << row;
    }

    // Prints to the given file without user input. The four weights add up to 1 and are the same
    // as in most rows of columnWidths_data.
    void printPdf(const QString& file)
    {
        // The name has to be queued before print() asks for it; an empty one stands for a
        // cancelled dialog, as cancelledSaveDrawsNothing uses it.
        KVZFileDialogHelper::setNextFileName(file);
        print(true, QBitArray(), {}, file, 0.28, 0.28, 0.2, 0.24, QString());
    }
};

using KvzTest::pdfPages;

// Pages count from 1. The default 0 reads the whole document, which passesAgree needs when it
// looks for the row labels across page breaks.
QString pdfText(const QString& file, int page = 0)
{
    return KvzTest::pdfPageText(file, page);
}

int pdfImageCount(const QString& file)
{
    const QStringList lines = KvzTest::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file})
                                  .split('\n', Qt::SkipEmptyParts);
    // The tool lists one image per line, so 32 lines mean 30 images. Empty output would give -2
    // and is raised to 0.
    return std::max(0, lines.size() - 2); // two header lines
}

// Encodes a single-colour image in memory. Only its pixel size matters to the tests; the colours
// just tell the two shapes apart.
QByteArray png(const QSize& size, Qt::GlobalColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

// Stores the same bytes as image and as thumbnail and returns the new row's id for storePhoto. The
// size columns are always 1 by 1, so the 240 by 180 that thumbnailQuery expects can only come from
// decoding the bytes.
int storeImage(const QByteArray& thumbnail)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (:t, 'image/png', 1, 1, :t, 'image/png', 1, 1)"));
    query.bindValue(QStringLiteral(":t"), thumbnail);
    if (!query.exec())
        qWarning() << query.lastError().text();
    return query.lastInsertId().toInt();
}

// Links an image to a record: relation_id carries the record id that getThumbnailsOfRecord is
// later asked for, while the diary entry is always 1. A failed insert is only logged and shows up
// later as a wrong photo count.
void storePhoto(int recordId, int pos, int imageId, int type = 2)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("INSERT INTO entry_photo (entry_id, pos, type, photo_image_id, caption, "
                                 "comment, date, relation_id) VALUES (1, :pos, :type, :img, '', '', "
                                 "'2021-03-15', :rel)"));
    query.bindValue(QStringLiteral(":pos"), pos);
    query.bindValue(QStringLiteral(":type"), type);
    query.bindValue(QStringLiteral(":img"), imageId);
    query.bindValue(QStringLiteral(":rel"), recordId);
    if (!query.exec())
        qWarning() << query.lastError().text();
}

// Builds count numbered lines with no trailing line break, for example "Text Absatz 1" and "Text
// Absatz 2" for a count of 2. Cells of a chosen height are made this way.
QString paragraphs(const QString& stem, int count)
{
    QStringList parts;
    for (int i = 1; i <= count; ++i)
        parts << QStringLiteral("%1 Absatz %2").arg(stem).arg(i);
    return parts.join('\n');
}

// Widths measured the way a PDF run measures them.
int pdfTextWidth(const QString& text, int pointSize)
{
    // Declared before printer and painter so that it is destroyed after them; the probe file is
    // closed before its directory is removed.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("probe.pdf")));
    // The resolution has to be set before the painter starts on the printer, because later changes
    // have no effect. Text widths in device pixels depend on it.
    printer.setResolution(CKzPrintout::FileResolution);
    QPainter painter(&printer);
    QFont font = CKzConfig::self()->contentsFont;
    font.setPointSize(pointSize);
    painter.setFont(font);
    // The rectangle passed in is only a starting point; the returned one grows to the space the
    // text needs, so a width of 1 does not limit the result.
    return painter.boundingRect(QRect(0, 0, 1, 0), CKzPrintout::MultiLineFlags, text).width();
}

// Records that take photos in the diary: id -> number of linked photos.
const int ManyPhotos = 101;
// Three links are stored, but one points to an image id without a row, so two thumbnails remain.
const int TwoPhotos = 102;
// Its one photo has an image row whose bytes are not an image, so no thumbnail comes out.
const int NoDecodable = 103;

using Photos = QList<QPair<int, int>>; // per row: record id, image count
} // namespace

// Qt Test calls the private slots itself: initTestCase once, init before every test and every data
// row, and each _data slot before the test of the same name. The diary lives as long as this
// object, so all tests read the same photos and must not change them.
class TestTablePrintout : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Shared by all tests, so file names must differ between them; a leftover file would break the
    // checks that nothing was written.
    QTemporaryDir dir;

private slots:
    void initTestCase();
    void init();

    void columnWidths_data();
    void columnWidths();
    void thumbnailLines_data();
    void thumbnailLines();
    void thumbnailBoxes_data();
    void thumbnailBoxes();
    void timeTexts_data();
    void timeTexts();
    void companyFilter_data();
    void companyFilter();
    void minimumWidthIsTheWidestWord();
    void thumbnailQuery();

    void passesAgree_data();
    void passesAgree();
    void shrinkWarnsOnce();
    void tooWideLeavesNothing_data();
    void tooWideLeavesNothing();
    void cancelledSaveDrawsNothing();
    void noRowsLeaveNoFile();
    void positionsResetPerPrintout();
};

void TestTablePrintout::initTestCase()
{
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
    const QByteArray landscape = png(QSize(240, 180), Qt::darkGreen);
    const QByteArray portrait = png(QSize(180, 240), Qt::darkBlue);
    // Every third photo is portrait, which mixes line heights: positions 3, 6, 9 and 12 make 4
    // portraits beside 10 landscapes. Odd positions get type 2 and even ones type 1, so a query
    // limited to one type would find 7 instead of 14.
    for (int pos = 1; pos <= 14; ++pos)
        storePhoto(ManyPhotos, pos, storeImage(pos % 3 ? landscape : portrait), pos % 2 ? 2 : 1);
    // Stored out of order; one photo without an image row is left out.
    storePhoto(TwoPhotos, 2, storeImage(portrait));
    storePhoto(TwoPhotos, 1, storeImage(landscape));
    storePhoto(TwoPhotos, 3, 999999);
    storePhoto(NoDecodable, 1, storeImage(QByteArray("kein Bild")));
}

// Undoes what the previous test or data row left behind. passesAgree changes the margins in the
// shared configuration, and shrinkWarnsOnce counts on the default font size of 9.
void TestTablePrintout::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig* config = CKzConfig::self();
    config->set_default_values();
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
}

void TestTablePrintout::columnWidths_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<QVector<int>>("minimums");
    QTest::addColumn<QVector<double>>("weights");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QVector<int>>("widths");
    const QVector<double> list{0.28, 0.28, 0.2, 0.24};
    // The first share would be 280, below its minimum of 310, so the column gets 310. The other
    // 690 are divided by the remaining weights, which add up to 0.72: 690 * 0.28 / 0.72 = 268,
    // then 191 and 230. Fractions are cut off, so the sum is 999.
    QTest::newRow("one short column")
        << 1000 << QVector<int>{310, 50, 90, 60} << list << true << QVector<int>{310, 268, 191, 230};
    QTest::newRow("none short") << 1000 << QVector<int>{100, 100, 100, 100} << list << true
                                << QVector<int>{280, 280, 200, 240};
    // The minimums use up all 1000, so each column gets exactly its minimum whatever the weights
    // say.
    QTest::newRow("sum equal to the width")
        << 1000 << QVector<int>{400, 300, 200, 100} << list << true << QVector<int>{400, 300, 200, 100};
    // The minimums add up to 1001, one more than available. The zeros are never compared, because
    // widths are only checked on success.
    QTest::newRow("one more fails") << 1000 << QVector<int>{400, 300, 200, 101} << list << false
                                    << QVector<int>{0, 0, 0, 0};
    QTest::newRow("two columns, second short")
        << 1000 << QVector<int>{100, 600} << QVector<double>{0.5, 0.5} << true << QVector<int>{400, 600};
    // Equal weights of 0.4 give 360 each, short of 400, so both are held at 400 and the last
    // column gets the remaining 100 instead of its share of 180.
    QTest::newRow("three columns, all but one short")
        << 900 << QVector<int>{400, 400, 10} << QVector<double>{0.4, 0.4, 0.2} << true
        << QVector<int>{400, 400, 100};
}

void TestTablePrintout::columnWidths()
{
    QFETCH(int, available);
    QFETCH(QVector<int>, minimums);
    QFETCH(QVector<double>, weights);
    QFETCH(bool, ok);
    QFETCH(QVector<int>, widths);
    QVector<int> result;
    QCOMPARE(CKzTableGeometry::columnWidths(available, minimums, weights, result), ok);
    if (ok)
        QCOMPARE(result, widths);
    // The printout's own four-column method must give the same answer as the general function, so
    // rows with four columns run through both.
    if (minimums.size() == 4) {
        TestList list;
        int w[4];
        QCOMPARE(list.calcColumnWidths(available, minimums[0], minimums[1], minimums[2], minimums[3],
                                       weights[0], weights[1], weights[2], weights[3], w[0], w[1], w[2],
                                       w[3]),
                 ok);
        if (ok)
            QCOMPARE(QVector<int>(std::begin(w), std::end(w)), widths);
    }
}

// The gap between thumbnails is 40 in every row. Three of 240 with two gaps need 3 * 240 + 2 * 40
// = 800, which still fits a width of 800 but not 799.
void TestTablePrintout::thumbnailLines_data()
{
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("height");
    const QVector<QSize> four(4, QSize(240, 180));
    QTest::newRow("third ends on the edge") << four << 800 << 3 << 180;
    QTest::newRow("one pixel less") << four << 799 << 2 << 180;
    QTest::newRow("tallest sets the height") << QVector<QSize>{{480, 360}, {360, 480}} << 2000 << 2 << 480;
    // A line takes at least one thumbnail even if that is too wide; with a count of 0 a caller
    // stepping through the list by count would never get on.
    QTest::newRow("wider than the content") << QVector<QSize>{{900, 100}, {10, 10}} << 800 << 1 << 100;
}

void TestTablePrintout::thumbnailLines()
{
    QFETCH(QVector<QSize>, sizes);
    QFETCH(int, width);
    QFETCH(int, count);
    QFETCH(int, height);
    const CKzTableGeometry::ThumbnailLine line = CKzTableGeometry::thumbnailLine(sizes, 0, width, 40);
    QCOMPARE(line.count, count);
    QCOMPARE(line.height, height);
}

// The box is 1.6 inches square, so 480 pixels at 300 dpi and 240 at 150 dpi. The longer side fills
// it and the ratio is kept: 240 by 180 becomes 480 by 360 at 300 dpi, so images are enlarged as
// well.
void TestTablePrintout::thumbnailBoxes_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("printed");
    QTest::newRow("landscape at 300 dpi") << QSize(240, 180) << 300 << QSize(480, 360);
    QTest::newRow("landscape at 150 dpi") << QSize(240, 180) << 150 << QSize(240, 180);
    QTest::newRow("portrait at 300 dpi") << QSize(180, 240) << 300 << QSize(360, 480);
    QTest::newRow("portrait at 150 dpi") << QSize(180, 240) << 150 << QSize(180, 240);
}

void TestTablePrintout::thumbnailBoxes()
{
    QFETCH(QSize, image);
    QFETCH(int, dpi);
    QFETCH(QSize, printed);
    QCOMPARE(CKzTableGeometry::scaledInto(image, CKzTableGeometry::thumbnailBox(1.6, 1.6, dpi)), printed);
}

// Exactly midnight counts as no time given and prints nothing, but 00:30 is kept. Seconds are
// dropped, and text that is not a time gives an empty string.
void TestTablePrintout::timeTexts_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight with seconds") << "00:00:00"
                                           << "";
    QTest::newRow("midnight") << "00:00"
                              << "";
    QTest::newRow("morning") << "07:05:00"
                             << "07:05";
    QTest::newRow("half past midnight") << "00:30"
                                        << "00:30";
    QTest::newRow("no time") << "Mittag"
                             << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTablePrintout::timeTexts()
{
    QFETCH(QString, time);
    QFETCH(QString, text);
    TestList list;
    QCOMPARE(list.reformat_time(time), text);
}

// The result is meant to be appended to a condition, hence the leading " AND". An empty id list
// adds nothing and so does not restrict the query.
void TestTablePrintout::companyFilter_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("filter");
    QTest::newRow("none") << "entry_task" << QList<int>{} << "";
    QTest::newRow("one") << "entry_task" << QList<int>{5} << " AND entry_task.company_id IN (5)";
    QTest::newRow("three") << "entry_progress" << QList<int>{3, 17, 20}
                           << " AND entry_progress.company_id IN (3,17,20)";
}

void TestTablePrintout::companyFilter()
{
    QFETCH(QString, table);
    QFETCH(QList<int>, ids);
    QFETCH(QString, filter);
    TestList list;
    QCOMPARE(list.firms_cmd(table, ids), filter);
}

void TestTablePrintout::minimumWidthIsTheWidestWord()
{
    QImage device(100, 100, QImage::Format_RGB32);
    QPainter painter(&device);
    TestList list;
    // Without rows, and also with an empty cell, the minimum is 1 and not 0.
    QCOMPARE(list.calcMinColumnWidth(painter, 0), 1);
    list.add({"", "", "", ""});
    QCOMPARE(list.calcMinColumnWidth(painter, 0), 1);
    // As a whole this text is long, but it can break at every blank, so the single long word in
    // the next row decides the width.
    list.add({"a b c d e f g h i j k l m n o p q r s t u v w x y z", "", "", ""});
    list.add({"Mängelbeseitigungsfrist", "", "", ""});
    const int word =
        painter.boundingRect(QRect(), CKzPrintout::SingleLineFlags, "Mängelbeseitigungsfrist").width();
    QCOMPARE(list.calcMinColumnWidth(painter, 0), word);
}

void TestTablePrintout::thumbnailQuery()
{
    TestList list;
    const QVector<QImage> two = list.getThumbnailsOfRecord(TwoPhotos);
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.at(0).size(), QSize(240, 180)); // position 1 first
    QCOMPARE(two.at(1).size(), QSize(180, 240));
    // The 14 photos are split between types 1 and 2, and both are returned.
    QCOMPARE(list.getThumbnailsOfRecord(ManyPhotos).size(), 14); // every photo type
    QVERIFY(list.getThumbnailsOfRecord(NoDecodable).isEmpty());
    QVERIFY(list.getThumbnailsOfRecord(4711).isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

// Each row aims at a different way of breaking pages. The last column is the number of images
// expected in the PDF, which may differ from the image counts stored in the rows.
void TestTablePrintout::passesAgree_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<Photos>("photos");
    QTest::addColumn<int>("topMargin");
    QTest::addColumn<int>("images");

    QList<QStringList> whole;
    for (int i = 1; i <= 60; ++i)
        whole << QStringList{QStringLiteral("Zeile %1").arg(i, 3, 10, QChar('0')), "Firma Lenz", "2021-03-15",
                             "offen"};
    QTest::newRow("whole rows") << whole << Photos{} << 10 << 0;

    QList<QStringList> split;
    // The three long cells have different lengths (71, 20 and 90 lines), so on later pages some
    // columns are already finished while others run on.
    for (int i = 1; i <= 4; ++i)
        split << QStringList{QStringLiteral("Zeile %1\n").arg(i, 3, 10, QChar('0')) + paragraphs("Text", 70),
                             paragraphs("Firma", 20), "2021-03-15", paragraphs("Ende", 90)};
    QTest::newRow("split rows") << split << Photos{} << 10 << 0;

    // One paragraph of 2500 words without a line break, so it can only be divided between wrapped
    // lines.
    const QString longParagraph = QStringLiteral("Wort ").repeated(2500).trimmed();
    QTest::newRow("over-tall paragraph")
        << QList<QStringList>{{"Zeile 001", "a", "b", "c"},
                              {"Zeile 002 " + longParagraph, "Firma", "2021-03-15", "offen"},
                              {"Zeile 003", "a", "b", "c"}}
        << Photos{} << 10 << 0;

    QList<QStringList> photoRows;
    Photos photoIds;
    for (int i = 1; i <= 6; ++i) {
        photoRows << QStringList{QStringLiteral("Zeile %1").arg(i, 3, 10, QChar('0')), "Firma", "x", "y"};
        // Row 2 has 14 photos, row 4 claims 14 but has 2, and row 5 has the id -1 with a count of
        // 0. The others claim 14 under id 0, which has none. With the 14 of row 7 that makes 14 +
        // 2 + 14 = 30 images.
        photoIds << qMakePair(i == 2 ? ManyPhotos : (i == 4 ? TwoPhotos : (i == 5 ? -1 : 0)),
                              i == 5 ? 0 : 14);
    }
    photoRows << QStringList{"Zeile 007", "Firma", "x", "y"};
    photoIds << qMakePair(ManyPhotos, 14); // the last row's thumbnails run on
    QTest::newRow("pending thumbnails") << photoRows << photoIds << 10 << 30;

    QTest::newRow("thumbnail row taller than a page")
        << QList<QStringList>{{"Zeile 001\n" + paragraphs("Text", 150), "Firma", "x", "y"},
                              {"Zeile 002", "Firma", "x", "y"}}
        << Photos{{TwoPhotos, 2}, {0, 0}} << 10 << 2;

    // Margins of 120 instead of 10 leave little height for content. Both images must still appear,
    // and the run must come to an end.
    QTest::newRow("thumbnail line taller than the content")
        << QList<QStringList>{{"Zeile 001", "Firma", "x", "y"}, {"Zeile 002", "Firma", "x", "y"}}
        << Photos{{TwoPhotos, 2}, {0, 0}} << 120 << 2;
}

void TestTablePrintout::passesAgree()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(Photos, photos);
    QFETCH(int, topMargin);
    QFETCH(int, images);
    CKzConfig::self()->topMargin = topMargin;
    CKzConfig::self()->bottomMargin = topMargin;
    // The data row's name becomes the file name, for example whole_rows.pdf, which keeps the files
    // of the rows apart.
    const QString file =
        dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()).replace(' ', '_'));
    int counted = 0;
    {
        TestList list;
        list.showThumbnails_ = !photos.isEmpty();
        // value(i) returns a pair of zeros past the end of the list, so data rows with an empty
        // photo list give every record id 0 and no images.
        for (int i = 0; i < rows.size(); ++i)
            list.add(rows.at(i), photos.value(i).first, photos.value(i).second);
        list.printPdf(file);
        counted = list.pages;
        // pages is the total known to the printout and page the last one it reached; they differ
        // if counting and drawing break the rows differently.
        QCOMPARE(list.page, counted);
    }
    // A single page would prove nothing about page breaks.
    QVERIFY(counted > 1);
    QCOMPARE(pdfPages(file), counted);
    QCOMPARE(pdfImageCount(file), images);
    QVERIFY(pdfText(file, 1).contains(QStringLiteral("Testliste")));
    // Page 1 already names the total, so it must have been worked out before drawing began.
    // Checking every page also shows that none was skipped or left without its label.
    for (int page = 1; page <= counted; ++page)
        QVERIFY2(pdfText(file, page).contains(QStringLiteral("Seite %1/%2").arg(page).arg(counted)),
                 qPrintable(QString::number(page)));
    const QString text = pdfText(file);
    int at = -1;
    // Each label must be found after the one before it. A missing label gives -1, which is never
    // greater than at, so lost rows fail as well as swapped ones. Padding to three digits keeps a
    // label from matching the start of a longer number.
    for (int i = 1; i <= rows.size(); ++i) {
        const int next = text.indexOf(QStringLiteral("Zeile %1").arg(i, 3, 10, QChar('0')));
        QVERIFY2(next > at, qPrintable(QString::number(i)));
        at = next;
    }
    QCOMPARE(KVZDesktop::calls().size(), 1);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

// Finds a word so wide that four of them fit side by side at 6 pt but not at 7 pt, then prints it
// from 9 pt. The text must be made smaller, with one warning for the whole run instead of one per
// row.
void TestTablePrintout::shrinkWarnsOnce()
{
    const QString probe = dir.filePath(QStringLiteral("probe.pdf"));
    int available = 0;
    {
        TestList list;
        list.add({"a", "b", "c", "d"});
        list.printPdf(probe);
        // Four columns have three gaps between them. The probe run is needed because the print
        // width is taken from a printout that has already run.
        available = list.printWidth - 3 * CKzPrintout::ColSpacing;
    }
    QVERIFY(available > 0);
    QString word;
    // Lengthens the word one letter at a time and keeps the last one that still fits at 6 pt.
    for (int k = 1; k < 200; ++k) {
        const QString candidate = QStringLiteral("W").repeated(k);
        if (4 * pdfTextWidth(candidate, 6) > available)
            break;
        word = candidate;
    }
    QVERIFY2(4 * pdfTextWidth(word, 7) > available, "no word fits at 6 pt only");

    KVZMessageBox::clearShown();
    const QString file = dir.filePath(QStringLiteral("shrunk.pdf"));
    {
        TestList list;
        QCOMPARE(list.contentsFont.pointSize(), 9);
        for (int i = 1; i <= 3; ++i)
            list.add({QStringLiteral("Zeile %1 ").arg(i, 3, 10, QChar('0')) + word, word, word, word});
        list.printPdf(file);
        // The smaller size applies to the run only; the list's own font is back at 9 afterwards.
        QCOMPARE(list.contentsFont.pointSize(), 9);
        QCOMPARE(pdfPages(file), list.pages);
    }
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Warnung"));
    QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
    QVERIFY(pdfText(file).contains(word));
}

void TestTablePrintout::tooWideLeavesNothing_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("configured at 6 pt") << 6;
    QTest::newRow("shrunk from 9 pt") << 9;
}

// The word has no blank to break at and is too wide for four columns even at 6 pt. Whether the run
// starts there or has to shrink first, the outcome is one error box, without an extra warning
// about shrinking, and no file.
void TestTablePrintout::tooWideLeavesNothing()
{
    QFETCH(int, pointSize);
    const QString file = dir.filePath(QStringLiteral("too-wide-%1.pdf").arg(pointSize));
    {
        TestList list;
        // Set on the list itself after construction, since the configuration has just been reset
        // to its defaults.
        list.contentsFont.setPointSize(pointSize);
        const QString word = QStringLiteral("Mängelbeseitigung").repeated(8);
        list.add({word, word, word, word});
        list.printPdf(file);
    }
    QVERIFY(!QFile::exists(file));
    QVERIFY(KVZDesktop::calls().isEmpty());
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler"));
    // The list was created with a null parent, and the message box must cope with that.
    QVERIFY(!KVZMessageBox::lastShown().hadParent);
}

// A run without rows, whoever starts it, leaves no blank page behind.
void TestTablePrintout::noRowsLeaveNoFile()
{
    const QString file = dir.filePath(QStringLiteral("leer.pdf"));
    {
        TestList list;
        QVERIFY(list.nothingToPrint());
        list.printPdf(file);
    }
    QVERIFY(!QFile::exists(file));
    QVERIFY(KVZDesktop::calls().isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestTablePrintout::cancelledSaveDrawsNothing()
{
    {
        TestList list;
        list.add({"Zeile 001", "a", "b", "c"});
        KVZFileDialogHelper::setNextFileName(QString());
        list.print(true, QBitArray(), {}, QStringLiteral("liste.pdf"), 0.28, 0.28, 0.2, 0.24, dir.path());
        // Still 0 although there is a row to print, so the cancelled dialog ends the run before
        // any page is counted.
        QCOMPARE(list.pages, 0);
    }
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QVERIFY(KVZDesktop::calls().isEmpty());
}

// The column positions are static, so values set for one list could leak into the next. Here 4 and
// 1 are set by hand and 6 and 7 by TestList; a new printout must start with all of them at 0.
void TestTablePrintout::positionsResetPerPrintout()
{
    {
        TestList first;
        CKzTablePrintout::dateIdx_ = 4;
        CKzTablePrintout::companyIdx_ = 1;
    }
    CKzTablePrintout other(nullptr, 7, QStringLiteral("Weisungen:"));
    QCOMPARE(other.entryId_, 7);
    for (int position :
         {CKzTablePrintout::dateIdx_, CKzTablePrintout::remedyDateIdx_, CKzTablePrintout::companyIdx_,
          CKzTablePrintout::idIdx_, CKzTablePrintout::imageCntIdx_})
        QCOMPARE(position, 0);
}

// The test class with Q_OBJECT is declared in this .cpp, so the moc output has to be included
// below, after the class.
KVZ_TEST_MAIN(TestTablePrintout)
#include "tst_tableprintout.moc"
