/*
 * Tests the printed construction report at two levels: helpers of CKzPrintoutReport and
 * CKzRichText called directly with tabulated input, and whole print runs whose PDFs are read back
 * with the pdfinfo and pdftotext tools. One diary fixture and one report are created at the start
 * and shared; tests write the columns they need into that report, and those values stay there for
 * the tests after it. Tests that need several reports or special rows add their own. Message
 * boxes, dialogs and desktop calls are recorded rather than watched by a person, and the records
 * are emptied before each test, so their counts belong to that test alone.
 */
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "ckzrichtextlayout.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzprogramlanguage.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using KvzTest::insertRow;
using KvzTest::setEntry;

namespace {
using Rows = QList<QList<CText>>;
using CKzRichText::Block;
using CKzRichText::Slice;

// Reads the output only after the wait, so the text is complete if the program ended within the
// watchdog time. A program that cannot start gives an empty string; exit code and error output are
// not looked at.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(KvzTest::WatchdogMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Gives -1 when pdfinfo prints no page line, for instance for a missing file, so a comparison with
// a real page count fails instead of passing by chance.
int pdfPages(const QString& file)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& file)
{
    // The "-" sends the text to standard output, where run() collects it; without it pdftotext
    // would write a text file beside the PDF.
    return run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
}

// Rich text as the report editor writes it: one paragraph per piece.
QString editorHtml(const QStringList& paragraphs)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"><html><head><meta name=\"qrichtext\" "
        "content=\"1\" /><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
        "<body style=\" font-family:'Sans'; font-size:13pt; font-weight:400; font-style:normal;\">");
    // Each piece goes in unescaped, so callers must pass plain words or ready markup. Font and
    // size are set in the body tag alone, not in the paragraphs.
    for (const QString& paragraph : paragraphs)
        html += QStringLiteral("<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
                               "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">%1</p>")
                    .arg(paragraph);
    return html + QStringLiteral("</body></html>");
}

// Numbers the words from 1, so ("Lang", 3) gives Lang1, Lang2, Lang3. Each word is then unique,
// and a test can tell exactly which one is missing from a PDF.
QStringList words(const QString& prefix, int count)
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << prefix + QString::number(i);
    return list;
}

// The printout texts' defaults in the installed language, as a program started in it
// reads them (the catalogue reads them once, in German here).
class TranslatedPrintTexts
{
public:
    // Looks the translations up at once, so the translator must be installed before this object is
    // made. The catalogue gets a plain pointer while the model stays owned here.
    TranslatedPrintTexts() : previous(CKzTexts::self()->textModel)
    {
        QStringList texts;
        // Empty defaults stay in the list as empty strings, so each text keeps the position it has
        // in TextList.
        for (const QString& german : CKzTexts::TextList)
            texts << (german.isEmpty() ? QString()
                                       : QCoreApplication::translate("QObject", german.toUtf8().constData()));
        model = std::make_unique<KVZPrintTextModel>(texts, nullptr);
        CKzTexts::self()->textModel = model.get();
    }
    // The body runs before the members are destroyed, so the catalogue is back on the earlier
    // model by the time this one is freed.
    ~TranslatedPrintTexts() { CKzTexts::self()->textModel = previous; }
    TranslatedPrintTexts(const TranslatedPrintTexts&) = delete;
    TranslatedPrintTexts& operator=(const TranslatedPrintTexts&) = delete;

private:
    KVZPrintTextModel* previous;
    std::unique_ptr<KVZPrintTextModel> model;
};

// The distinct spellings of a word in a text, whatever their case, in order.
QStringList spellings(const QString& text, const QString& word)
{
    // The set drops repeats and the sort makes the result comparable: "Persons, persons, persons"
    // gives the two entries "Persons" and "persons". A test that expects one entry thus notices a
    // stray capital.
    QSet<QString> found;
    // The word is escaped because it is put into a pattern. The Unicode option makes word
    // boundaries and case matching work for letters beyond ASCII as well.
    const QRegularExpression pattern(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(word)),
                                     QRegularExpression::CaseInsensitiveOption |
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    QStringList sorted(found.cbegin(), found.cend());
    sorted.sort();
    return sorted;
}

// Lays a printout's page geometry out on an image, without a print run.
struct ImageRun
{
    // Must be declared before the painter: members are destroyed in reverse order, so the painter
    // ends while the image it paints on still exists.
    QImage image{1240, 1754, QImage::Format_RGB32};
    QPainter painter;
    // Sets by hand the page geometry the printout measures and draws with. The printout is only
    // written to here and not kept, but the painter must stay alive for as long as the caller
    // draws with it.
    ImageRun(CKzPrintoutReport& printout)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        printout.marginLeft = 100;
        printout.printWidth = 1000;
        printout.contentTop = 200;
        printout.contentBottom = 1500;
        // The font has to be set before the sample text is measured, because line height and gap
        // are taken from the size of that text.
        painter.setFont(printout.contentsFont);
        const CKzPrintoutReport::RunMetrics m =
            CKzPrintoutReport::runMetrics(printout.text_area_sl(painter, CKzPrintout::TestText).size(), 1000);
        printout.gapWidth = m.gapWidth;
        printout.lineHeight = m.lineHeight;
        printout.halfLineHeight = m.halfLineHeight;
        printout.headingWidth = m.headingWidth;
    }
};
} // namespace

// Lets QVector<Block> and QVector<Slice> be used as test data columns; Qt derives the vector's
// meta type from that of its element. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(CKzRichText::Block)
Q_DECLARE_METATYPE(CKzRichText::Slice)

class TestReportPrintout : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Holds the images and PDFs whose paths the tests choose, and is deleted with the test object.
    // The printer route writes elsewhere, under KVZDocument::tempRoot().
    QTemporaryDir dir;
    // Id of the shared report, -1 until initTestCase() has added it. Tests use entry + 1000 as an
    // id for which no report exists.
    int entry = -1;

private slots:
    void initTestCase();
    void init();

    void runMetrics_data();
    void runMetrics();
    void reportNumber_data();
    void reportNumber();
    void infoPlacement_data();
    void infoPlacement();
    void inspectionText_data();
    void inspectionText();
    void htmlRewrite_data();
    void htmlRewrite();
    void pageSlices_data();
    void pageSlices();
    void cellFitsAtContentBottom_data();
    void cellFitsAtContentBottom();
    void weatherLine_data();
    void weatherLine();
    void textReaders_data();
    void textReaders();
    void sampleAndNoticeFlags_data();
    void sampleAndNoticeFlags();
    void localImageIsNotLoaded();

    void threeReportsInOnePdf();
    void draftMarkPrintedInTheUsersLanguage_data();
    void draftMarkPrintedInTheUsersLanguage();
    void workforceTermsInOneForm_data();
    void workforceTermsInOneForm();
    void tallParagraphsPrintEveryWord();
    void outputRoutes();
    void printerRoute();
    void unwritableFileEndsTheRun();
};

void TestReportPrintout::initTestCase()
{
    // The expected strings are German, such as "Montag, 01.02.2016", so the locale is set before
    // the fixture and the text catalogue are created.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
    CKzTexts::self(); // the catalogue's defaults in German
    entry = diary->addReport();
    QVERIFY(entry > 0);
    // Without a delay, a single pass of the event loop is enough for printerRoute() to see the PDF
    // opened, and for outputRoutes() to be sure that none was.
    CKzPrintoutReport::pdfOpenDelay = 0;
}

// QtTest calls this before each test function and again before each of its data rows. It resets
// settings, configuration and the recorded calls, but not the database.
void TestReportPrintout::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig* config = CKzConfig::self();
    config->set_default_values();
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
    KVZDialogs::clearShown();
}

void TestReportPrintout::runMetrics_data()
{
    QTest::addColumn<int>("printWidth");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QList<int>>("expected"); // heading, gap, half gap, line, half line
    // The heading takes a fifth of the print width, gap and line height are the width and height
    // of the measured box, and halves round down: 1234 / 5 = 246, 37 / 2 = 18, 29 / 2 = 14.
    QTest::newRow("odd box") << 1234 << QSize(37, 29) << QList<int>{246, 37, 18, 29, 14};
    QTest::newRow("even box") << 1000 << QSize(20, 16) << QList<int>{200, 20, 10, 16, 8};
}

void TestReportPrintout::runMetrics()
{
    QFETCH(int, printWidth);
    QFETCH(QSize, box);
    QFETCH(QList<int>, expected);
    const CKzPrintoutReport::RunMetrics m = CKzPrintoutReport::runMetrics(box, printWidth);
    QCOMPARE((QList<int>{m.headingWidth, m.gapWidth, m.halfGapWidth, m.lineHeight, m.halfLineHeight}),
             expected);
}

void TestReportPrintout::reportNumber_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    const QString standard = QStringLiteral("Baubericht-Nr.: %1 %2");
    // The user goes between the number and its bracket: "007 (Nachtrag)" with "MK" splits into
    // "007-MK" for %1 and "(Nachtrag)" for %2.
    QTest::newRow("bracket and user") << standard << "007 (Nachtrag)"
                                      << "MK"
                                      << "Baubericht-Nr.: 007-MK (Nachtrag)";
    // Without a user there is no hyphen, and the blank in front of the empty %2 stays, hence the
    // trailing space in the expected line.
    QTest::newRow("no user") << standard << "007"
                             << ""
                             << "Baubericht-Nr.: 007 ";
    QTest::newRow("split at first bracket") << standard << "007 (A) (B)"
                                            << ""
                                            << "Baubericht-Nr.: 007 (A) (B)";
    // A pattern that has no place for the bracket loses it; the user is still joined to the
    // number.
    QTest::newRow("own text without %2") << "Bericht %1"
                                         << "007 (Nachtrag)"
                                         << "MK"
                                         << "Bericht 007-MK";
    // Both parts are empty, so the two blanks of the pattern are left standing after the colon.
    QTest::newRow("no report") << standard << ""
                               << ""
                               << "Baubericht-Nr.:  ";
}

void TestReportPrintout::reportNumber()
{
    QFETCH(QString, pattern);
    QFETCH(QString, number);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    const QPair<QString, QString> parts = CKzPrintoutReport::splitReportNumber(number, user);
    QCOMPARE(CKzPrintoutReport::reportNumberLine(pattern, parts.first, parts.second), expected);
}

void TestReportPrintout::infoPlacement_data()
{
    QTest::addColumn<QSize>("number");
    QTest::addColumn<QSize>("date");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("expected"); // date x, date y, page x, page y
    // left 100, gap 10, top 50, page text 80 x 20
    QTest::newRow("fits, odd pixel right of the date")
        << QSize(300, 40) << QSize(200, 20) << 1001 << QList<int>{100 + 310 + 200, 70, 1021, 70};
    // In 500 pixels the three texts cannot keep their places, so each follows the one before it
    // with a gap: the date at 100 + 300 + 10 = 410, the page text at 410 + 200 + 10 = 620, beyond
    // the right edge.
    QTest::newRow("too wide: one after the other")
        << QSize(300, 40) << QSize(200, 20) << 500 << QList<int>{410, 70, 620, 70};
    // Bottom alignment still holds when the number is the lowest text: 50 + 10 - 20 = 40, which
    // puts date and page text above the given top.
    QTest::newRow("title smaller than the date")
        << QSize(300, 10) << QSize(200, 20) << 1000 << QList<int>{610, 40, 1020, 40};
}

void TestReportPrintout::infoPlacement()
{
    QFETCH(QSize, number);
    QFETCH(QSize, date);
    QFETCH(int, width);
    QFETCH(QList<int>, expected);
    const CKzPrintoutReport::InfoPlacement p =
        CKzPrintoutReport::placeInfo(number, date, QSize(80, 20), 100, width, 10, 50);
    // The number is the anchor: it stays at the left and top it was given, with its own size,
    // however little width there is.
    QCOMPARE(p.number, QRect(QPoint(100, 50), number));
    QCOMPARE((QList<int>{p.date.x(), p.date.y(), p.page.x(), p.page.y()}), expected);
    QCOMPARE(p.date.size(), date);
}

void TestReportPrintout::inspectionText_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both") << "08:00:00"
                          << "16:30:00"
                          << "Montag, 01.02.2016 08:00-16:30 Uhr";
    // A stored 00:00:00 stands for no time, so neither it nor the dash is printed.
    QTest::newRow("no end") << "08:00:00"
                            << "00:00:00"
                            << "Montag, 01.02.2016 08:00 Uhr";
    // "Uhr" depends on the start time: with an end time alone, the time is printed without it.
    QTest::newRow("end alone") << "00:00:00"
                               << "16:30:00"
                               << "Montag, 01.02.2016 16:30";
    QTest::newRow("no times") << "00:00:00"
                              << "00:00:00"
                              << "Montag, 01.02.2016";
}

void TestReportPrintout::inspectionText()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    // The columns are written before the printout is created and read, so each data row replaces
    // what the one before it stored in the shared report.
    setEntry(entry, QStringLiteral("inspection_date"), QStringLiteral("2016-02-01"));
    setEntry(entry, QStringLiteral("inspection_time_from"), from);
    setEntry(entry, QStringLiteral("inspection_time_to"), to);
    CKzPrintoutReport printout(nullptr, {entry});
    // get_inspection_datime() takes no id and reads the current report, which has to be set by
    // hand here because no print run does it.
    printout.currentEntryId = entry;
    QCOMPARE(printout.get_inspection_datime(), expected);
}

void TestReportPrintout::htmlRewrite_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The whole body tag is rebuilt from the given font, so the colour and the dir attribute go as
    // well, not just the font declarations.
    QTest::newRow("body style replaced whole")
        << "<body style=\" font-family:'Sans'; font-size:13pt; color:#ff0000;\" dir=\"ltr\">x</body>"
        << "<body style=\"font-family:'Arial'; font-size:9pt; font-weight:50; font-style:normal;\">x</body>";
    // Outside the body tag only family and size are exchanged. The weight stays, so bold passages
    // remain bold in the report.
    QTest::newRow("span family and size, weight kept")
        << "<span style=\" font-family:'Times New Roman','Serif'; font-size:20pt; font-weight:600;\">a</span>"
        << "<span style=\" font-family:'Arial'; font-size:9pt; font-weight:600;\">a</span>";
    // Only the declaration with its semicolon is taken out; the blanks on both sides of it remain,
    // which is why two stand in the expected text.
    QTest::newRow("line height between margins")
        << "<p style=\"margin-top:0px; line-height:150%; margin-bottom:0px;\">a</p>"
        << "<p style=\"margin-top:0px;  margin-bottom:0px;\">a</p>";
    QTest::newRow("two line heights") << "<p style=\"line-height:2;\">a</p><p style=\"line-height:3;\">b</p>"
                                      << "<p style=\"\">a</p><p style=\"\">b</p>";
    // Text between the tags is what the user typed and must come through unchanged, even where it
    // looks like a style declaration.
    QTest::newRow("typed declarations stay")
        << "<p>font-size: 30pt; font-family:Courier; line-height:4; body style</p>"
        << "<p>font-size: 30pt; font-family:Courier; line-height:4; body style</p>";
    // The content of a style element is rewritten like an attribute. The last declaration has no
    // semicolon, so its value runs up to the closing brace and takes the blank with it.
    QTest::newRow("style element") << "<style type=\"text/css\">p { font-size:14pt; line-height:2 }</style>"
                                   << "<style type=\"text/css\">p { font-size:9pt; }</style>";
    // The closing quote ends the value here; a search for the next semicolon would run on into the
    // text and eat "a".
    QTest::newRow("declaration without semicolon") << "<span style=\"font-size:20pt\">a; b</span>"
                                                   << "<span style=\"font-size:9pt\">a; b</span>";
    // A > inside quotes does not end the tag. If it did, the style attribute behind it would count
    // as text and keep its 2pt, while the typed "font-size:1;" must stay as it is.
    QTest::newRow("quoted > in a tag") << "<a title=\"x>y\" style=\"font-size:2pt;\">font-size:1;</a>"
                                       << "<a title=\"x>y\" style=\"font-size:9pt;\">font-size:1;</a>";
}

void TestReportPrintout::htmlRewrite()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    // The values are family, point size, weight and style, in the order in which they appear in
    // the rewritten body tag.
    const CKzRichText::FontFacts arial{QStringLiteral("Arial"), 9, 50, QStringLiteral("normal")};
    QCOMPARE(CKzRichText::rewriteFonts(html, arial), expected);
}

void TestReportPrintout::pageSlices_data()
{
    QTest::addColumn<QVector<Block>>("blocks");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("firstRoom");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QVector<Slice>>("expected");
    // Each block has a top, a bottom and the heights between them at which a line ends, where it
    // may be cut. The test passes 120 as the height of a full page.
    const QVector<Block> three{{0, 40, {20}}, {40, 80, {60}}, {80, 120, {100}}};
    QTest::newRow("all fit") << three << 120 << 200 << false << QVector<Slice>{{0, 120, false}};
    // With room for 90, the blocks ending at 40 and 80 fit and the one ending at 120 does not, so
    // it moves as a whole to the next page.
    QTest::newRow("whole blocks move")
        << three << 120 << 90 << false << QVector<Slice>{{0, 80, false}, {80, 120, true}};
    // The first block needs 40 and only 30 are left. It would have a line boundary at 20, but a
    // block that fits on a page is not split, so all 120 go to the new page and just fill it.
    QTest::newRow("first block to a continuation page")
        << three << 120 << 30 << false << QVector<Slice>{{0, 120, true}};
    const QVector<Block> tall{{0, 250, {50, 100, 150, 200}}};
    // 250 is more than any page holds, so the block is cut at the last line boundary that fits:
    // 100 within 120, then 200 within 100 + 120 = 220, then the remaining 50.
    QTest::newRow("tall block at line boundaries")
        << tall << 250 << 120 << false << QVector<Slice>{{0, 100, false}, {100, 200, true}, {200, 250, true}};
    // The first line ends at 50 and only 40 are left, so the block starts on a new page and is
    // then cut just as in the row above.
    QTest::newRow("tall block, no line fits here")
        << tall << 250 << 40 << false << QVector<Slice>{{0, 100, true}, {100, 200, true}, {200, 250, true}};
    // With no line boundary to use, the cut falls at the page height itself, at 120 and 240.
    // Otherwise no slice would fit and the text could not get any further.
    QTest::newRow("line taller than a page is cut at the page")
        << QVector<Block>{{0, 300, {}}} << 300 << 120 << true
        << QVector<Slice>{{0, 120, false}, {120, 240, true}, {240, 300, true}};
}

void TestReportPrintout::pageSlices()
{
    QFETCH(QVector<Block>, blocks);
    QFETCH(int, height);
    QFETCH(int, firstRoom);
    QFETCH(bool, fresh);
    QFETCH(QVector<Slice>, expected);
    const QVector<Slice> slices = CKzRichText::pageSlices(blocks, height, firstRoom, fresh, 120);
    // The sizes are compared first: a failed QCOMPARE leaves the function, so the loop cannot
    // index past the end of the expected list.
    QCOMPARE(slices.size(), expected.size());
    for (int i = 0; i < slices.size(); ++i) {
        QCOMPARE(slices.at(i).top, expected.at(i).top);
        QCOMPARE(slices.at(i).bottom, expected.at(i).bottom);
        QCOMPARE(slices.at(i).newPageBefore, expected.at(i).newPageBefore);
        // Whatever the exact cuts are, no slice may be taller than its space: the room left on the
        // first page if the first slice stays there, a full page of 120 otherwise.
        QVERIFY(slices.at(i).bottom - slices.at(i).top <=
                (i == 0 && !expected.at(0).newPageBefore ? firstRoom : 120));
    }
}

void TestReportPrintout::cellFitsAtContentBottom_data()
{
    QTest::addColumn<int>("below");
    QTest::addColumn<int>("pages");
    // contentBottom is the last row that may be used, so a cell ending exactly on it stays on the
    // page.
    QTest::newRow("ends on contentBottom") << 0 << 1;
    QTest::newRow("one pixel below") << 1 << 2;
}

void TestReportPrintout::cellFitsAtContentBottom()
{
    QFETCH(int, below);
    QFETCH(int, pages);
    CKzPrintoutReport printout(nullptr, {entry});
    ImageRun image(printout);
    const QList<CText> cell{CText(QStringLiteral("Eine Zeile"))};
    // Measured with the same font, width and text that draw_cell() gets below, so that the start
    // position can be computed to the pixel.
    const int height = printout.cell_rect(image.painter, printout.contentsFont, 500, cell).height();
    // The measuring pass and the drawing pass must break at the same place, as page totals come
    // from the first and the paper from the second.
    for (bool drawing : {false, true}) {
        printout.drawingPass = drawing;
        printout.page = 1;
        // Puts the cell's last row at contentBottom + below. With a height of 30 and contentBottom
        // 1500, the top is 1471 and the last row 1500; one pixel lower it would be 1501 and the
        // cell must move.
        const int top = printout.contentBottom - height + 1 + below;
        const int y = printout.draw_cell(image.painter, printout.contentsFont, QPoint(100, top), 500, cell,
                                         -1, CKzPrintout::MultiLineFlags, false);
        QCOMPARE(printout.page, pages);
        // draw_cell() returns the first free row below the cell: directly under contentBottom if
        // it stayed, or one cell height below the start of the next page's content.
        QCOMPARE(y, pages == 1 ? printout.contentBottom + 1 : printout.firstContentY() + height);
    }
}

void TestReportPrintout::weatherLine_data()
{
    QTest::addColumn<QStringList>("values"); // time, weather 1-3, temperature, humidity
    QTest::addColumn<QString>("expected");
    // Empty values are skipped without leaving a comma, the blanks around "windig" are trimmed,
    // and the time follows after two blanks.
    QTest::newRow("all, two blanks before um")
        << QStringList{"08:30:00", "sonnig", "", " windig ", "18", "60"}
        << "sonnig, windig, Temperatur: 18°C, Luftfeuchtigkeit: 60%  um 08:30 Uhr";
    // A time without any weather value says nothing, so the line stays empty.
    QTest::newRow("time alone dropped") << QStringList{"08:00:00", "", "", "", "", ""} << "";
    // Half past midnight is a real time; only exactly 00:00:00 counts as not entered, as the next
    // row shows.
    QTest::newRow("second weather alone")
        << QStringList{"00:30:00", "", "Regen", "", "", ""} << "Regen  um 00:30 Uhr";
    QTest::newRow("midnight is no time") << QStringList{"00:00:00", "", "", "", "5", ""} << "Temperatur: 5°C";
    QTest::newRow("invalid time") << QStringList{"spät", "Nebel", "", "", "", ""} << "Nebel";
}

void TestReportPrintout::weatherLine()
{
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    const char* columns[] = {"env_time",     "env_weather1",    "env_weather2",
                             "env_weather3", "env_temperature", "env_humidity"};
    // The values in a data row stand in the same order as the column names above; both must be
    // changed together.
    for (int i = 0; i < 6; ++i)
        setEntry(entry, QLatin1String(columns[i]), values.at(i));
    CKzPrintoutReport printout(nullptr, {entry});
    Rows rows;
    printout.get_weather(entry, rows);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().size(), 1);
    QCOMPARE(rows.first().first().text, expected);
    QVERIFY(!rows.first().first().ownFont);
    Rows none;
    // For an unknown id the list stays empty, whereas a report without weather still gives one row
    // with an empty text.
    printout.get_weather(entry + 1000, none);
    QVERIFY(none.isEmpty());
}

void TestReportPrintout::textReaders_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    const QString html = QStringLiteral("<html><body>\n <p>a  b</p>\n</body></html>");
    for (const char* column : {"progress", "special_incidents", "interventions", "tests", "notice"}) {
        const QString name = QLatin1String(column);
        if (name != QLatin1String("progress"))
            QTest::addRow("%s NULL", column) << name << QVariant(QVariant::String) << QString();
        QTest::addRow("%s blank", column) << name << QVariant(QStringLiteral(" \n\t ")) << QString();
        // Only the blanks around the whole text go. The line breaks and the double blank inside
        // the markup must survive, since they belong to what the user wrote.
        QTest::addRow("%s html trimmed at its ends", column)
            << name << QVariant(QStringLiteral("\n  ") + html + QStringLiteral("  \n")) << html;
    }
}

void TestReportPrintout::textReaders()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    setEntry(entry, column, stored);
    CKzPrintoutReport printout(nullptr, {entry});
    using Reader = void (CKzPrintoutReport::*)(int, Rows&) const;
    // The readers share one signature, so a map from column to member function lets a single test
    // body cover them. A new column in the data needs an entry here, or a null pointer would be
    // called.
    const QMap<QString, Reader> readers{{"progress", &CKzPrintoutReport::get_progress},
                                        {"special_incidents", &CKzPrintoutReport::get_incidents},
                                        {"interventions", &CKzPrintoutReport::get_interventions},
                                        {"tests", &CKzPrintoutReport::get_tests},
                                        {"notice", &CKzPrintoutReport::get_notice}};
    const Reader reader = readers.value(column);
    Rows rows;
    (printout.*reader)(entry, rows);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().size(), 1);
    QCOMPARE(rows.first().first().text, expected);
    (printout.*reader)(entry + 1000, rows);
    // Reading an unknown id into the same list must add nothing and leave the earlier row in
    // place; it is not reported to the user either.
    QCOMPARE(rows.size(), 1);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportPrintout::sampleAndNoticeFlags_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("other non-zero") << 7 << true;
}

void TestReportPrintout::sampleAndNoticeFlags()
{
    QFETCH(int, value);
    QFETCH(bool, on);
    setEntry(entry, QStringLiteral("construction_material_sample"), value);
    setEntry(entry, QStringLiteral("print_notice"), value);
    CKzPrintoutReport printout(nullptr, {entry});
    Rows rows;
    printout.get_sample(entry, rows);
    // The row is there whether or not the flag is set; only its text differs, empty when no sample
    // was taken.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().first().text, on ? CKzTexts::self()->text(31) : QString());
    QCOMPARE(printout.get_printStatus4Notice(entry), on);
    QCOMPARE(printout.get_printStatus4Notice(entry + 1000), false);
    Rows none;
    printout.get_sample(entry + 1000, none);
    QVERIFY(none.isEmpty());
}

void TestReportPrintout::localImageIsNotLoaded()
{
    const QString file = dir.filePath(QStringLiteral("rot.png"));
    QImage red(200, 200, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The picture must really exist on disk; otherwise the missing red would only show that there
    // was nothing to load.
    QVERIFY(red.save(file));
    QImage page(600, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        const auto document = CKzRichText::layoutDocument(
            QStringLiteral("<p>Bild <img src=\"%1\"></p>").arg(file), QFont(), &page, 500, 500);
        document->drawContents(&painter);
    }
    // Looking at every third pixel is enough to hit a red square of 200 pixels many times, and
    // keeps the number of checks down.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            QVERIFY(page.pixel(x, y) != qRgb(255, 0, 0));
}

void TestReportPrintout::threeReportsInOnePdf()
{
    const QList<int> counts{120, 20, 150}; // paragraphs giving 2, 1 and 3 pages
    QList<int> ids;
    QStringList all;
    for (int i = 0; i < counts.size(); ++i) {
        const int id = diary->addReport();
        ids << id;
        // The report's index is part of each word, as in B0Wort1 and B2Wort1, so text lost from
        // one report cannot be hidden by the same word in another.
        const QStringList text = words(QStringLiteral("B%1Wort").arg(i), counts.at(i));
        all += text;
        setEntry(id, QStringLiteral("progress"), editorHtml(text));
        setEntry(id, QStringLiteral("number"),
                 i == 0 ? QStringLiteral("007 (Nachtrag)") : QStringLiteral("8"));
        setEntry(id, QStringLiteral("user_id"), QStringLiteral("MK"));
    }
    const QString file = dir.filePath(QStringLiteral("drei.pdf"));
    {
        // The printout lives in its own block, so that it is destroyed and the run is over before
        // the file is read.
        CKzPrintoutReport printout(nullptr, ids);
        printout.print(CKzPrintout::Pdf, file, false, QString());
    }
    const QString text = pdfText(file);
    // Each report starts on a page of its own: 2 + 1 + 3 = 6.
    QCOMPARE(pdfPages(file), 6);
    int at = 0;
    for (const char* page : {"Seite 1/2", "Seite 2/2", "Seite 1/1", "Seite 1/3", "Seite 2/3", "Seite 3/3"}) {
        // Each search starts behind the previous hit, so the page texts must appear in this order.
        // A missing one gives -1, which is below the start position and fails the check.
        const int found = text.indexOf(QLatin1String(page), at);
        QVERIFY2(found >= at, page);
        at = found + 1;
    }
    QVERIFY(text.contains(QStringLiteral("Baubericht-Nr.: 007-MK (Nachtrag)")));
    QVERIFY(text.contains(QStringLiteral("Leistungsstand:")));
    // The word boundaries matter: without them B0Wort1 would also be found inside B0Wort12.
    for (const QString& word : all)
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))), qPrintable(word));
    QVERIFY(KVZDesktop::calls().isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportPrintout::draftMarkPrintedInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language"); // translation file, empty for German
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("foreign"); // a mark that must not appear
    // In each row the stored bracket carries the draft word of another language. It must be
    // exchanged for that of the language in use while the user's "CL" is added to the number.
    QTest::newRow("English") << "kvz_en"
                             << "6999 (Entwurf)"
                             << "6999-CL (draft)"
                             << "Entwurf";
    QTest::newRow("English USA") << "kvz_usa"
                                 << "6999 (borrador)"
                                 << "6999-CL (draft)"
                                 << "borrador";
    QTest::newRow("Spanish") << "kvz_es"
                             << "6999 (Entwurf)"
                             << "6999-CL (borrador)"
                             << "Entwurf";
    QTest::newRow("German") << ""
                            << "6999 (draft)"
                            << "6999-CL (Entwurf)"
                            << "draft";
}

// The heading's number of a draft made or imported under another language.
void TestReportPrintout::draftMarkPrintedInTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    QFETCH(QString, foreign);
    // Declared before the printout and alive to the end of the test, so that the language is in
    // force while the heading is built.
    const KvzTest::ProgramLanguage translation(language);
    QVERIFY(translation.ready());
    const int id = diary->addReport();
    setEntry(id, QStringLiteral("number"), stored);
    setEntry(id, QStringLiteral("user_id"), QStringLiteral("CL"));
    const QString file = dir.filePath(QStringLiteral("entwurf.pdf"));
    {
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, file, false, QString());
    }
    // Runs of blanks and line breaks are reduced to single blanks, so the number is found however
    // pdftotext lays the heading out.
    const QString text = pdfText(file).simplified();
    QVERIFY2(text.contains(printed), qPrintable(text.left(300)));
    QVERIFY2(!text.contains(foreign), qPrintable(text.left(300)));
    // The exchange is for the paper only: the number in the database must be the same as before
    // the print.
    QSqlQuery query(*KVZDocument::database());
    QVERIFY(query.exec(QStringLiteral("SELECT number FROM entry WHERE id=%1").arg(id)));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), stored);
}

void TestReportPrintout::workforceTermsInOneForm_data()
{
    QTest::addColumn<QString>("language"); // translation file, empty for German
    QTest::addColumn<QString>("manHours");
    QTest::addColumn<QString>("persons");
    QTest::addColumn<QString>("person");
    QTest::newRow("English") << "kvz_en"
                             << "man-hours"
                             << "persons"
                             << "person";
    QTest::newRow("English USA") << "kvz_usa"
                                 << "man-hours"
                                 << "persons"
                                 << "person";
    QTest::newRow("Spanish") << "kvz_es"
                             << "horas-hombre"
                             << "personas"
                             << "persona";
    QTest::newRow("German") << ""
                            << "Mannstunden"
                            << "Personen"
                            << "Person";
}

// The heading's counts and the rows' sums name persons and man-hours alike.
void TestReportPrintout::workforceTermsInOneForm()
{
    QFETCH(QString, language);
    QFETCH(QString, manHours);
    QFETCH(QString, persons);
    QFETCH(QString, person);
    const KvzTest::ProgramLanguage translation(language);
    QVERIFY(translation.ready());
    // Must follow the translation, because it looks the texts up when it is created. It is also
    // destroyed first, which puts the German catalogue back.
    const TranslatedPrintTexts texts;
    const int id = diary->addReport();
    const QString workforce = QStringLiteral("entry_workforce");
    const QString times = QStringLiteral("entry_time_recording");
    // The ids are derived from the new report's id, such as 5001 and 5002 for report 5, so that
    // the data rows do not collide in the shared database.
    const int wall = 1000 * id + 1;
    const int roof = 1000 * id + 2;
    insertRow(workforce, id, 1, {{"id", wall}, {"comment", "Decke"}});
    // 07:00 to 15:30 less a break of 30 minutes is 8 hours, times 3 persons gives the stored 24.
    // With the second line the wall has 3 + 1 = 4 persons and 32 hours.
    insertRow(times, id, 1,
              {{"workforce_id", wall},
               {"person_count", 3},
               {"person_type", "Maurer"},
               {"time_from", "07:00"},
               {"time_to", "15:30"},
               {"breaks", 30},
               {"hours", 24.0}});
    insertRow(times, id, 2,
              {{"workforce_id", wall},
               {"person_count", 1},
               {"person_type", "Helfer"},
               {"time_from", "07:00"},
               {"time_to", "15:00"},
               {"hours", 8.0}});
    insertRow(workforce, id, 2, {{"id", roof}, {"comment", "Dach"}});
    // One person alone brings the singular into play next to the plurals. The whole report then
    // has 5 persons and 39.5 hours.
    insertRow(times, id, 1,
              {{"workforce_id", roof}, {"person_count", 1}, {"person_type", "Polier"}, {"hours", 7.5}});
    const QString file = dir.filePath(QStringLiteral("besetzung.pdf"));
    {
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, file, false, QString());
    }
    const QString text = pdfText(file);
    // Comparing with a list of one entry fails both when the word is missing and when it also
    // appears in another spelling, such as with a capital in the heading.
    QCOMPARE(spellings(text, manHours), QStringList{manHours});
    QCOMPARE(spellings(text, persons), QStringList{persons});
    QCOMPARE(spellings(text, person), QStringList{person});
    // The heading's count, a row's sum and each line's hours.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(persons))), 2);
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(manHours))), 6);
}

void TestReportPrintout::tallParagraphsPrintEveryWord()
{
    // A formatted text of one paragraph longer than a page.
    const int id = diary->addReport();
    const QStringList rich = words(QStringLiteral("Lang"), 1500);
    setEntry(id, QStringLiteral("tests"), editorHtml({rich.join(QLatin1Char(' '))}));
    const QString richFile = dir.filePath(QStringLiteral("lang.pdf"));
    {
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, richFile, false, QString());
    }
    const int richPages = pdfPages(richFile);
    QVERIFY(richPages >= 2);
    QString text = pdfText(richFile);
    // The last page must name the real number of pages as its total, which ties the count made
    // while measuring to the pages written.
    QVERIFY(text.contains(QStringLiteral("Seite %1/%1").arg(richPages)));
    for (const QString& word : rich)
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))), qPrintable(word));

    // A table cell whose paragraph is longer than a page, in both passes.
    const QStringList plain = words(QStringLiteral("Zelle"), 1500);
    const QString cellFile = dir.filePath(QStringLiteral("zelle.pdf"));
    QList<int> ends;
    QList<int> pages;
    {
        CKzPrintoutReport printout(nullptr, {id});
        // init() has to come first, since it provides the printer on which the painter begins;
        // before_print() then needs that painter.
        QVERIFY(printout.init(CKzPrintout::Pdf, QString(), cellFile, false, 3));
        QPainter painter(printout.printer);
        QVERIFY(printout.before_print(painter));
        painter.setFont(printout.contentsFont);
        // Takes the metrics from the painter's current font and the real print width, so the font
        // must be set before this line.
        const CKzPrintoutReport::RunMetrics m = CKzPrintoutReport::runMetrics(
            printout.text_area_sl(painter, CKzPrintout::TestText).size(), printout.printWidth);
        printout.lineHeight = m.lineHeight;
        printout.gapWidth = m.gapWidth;
        printout.currentEntryId = id;
        // The first round only measures, the second draws, and both start again from first_page().
        for (bool drawing : {false, true}) {
            printout.drawingPass = drawing;
            printout.first_page(painter);
            // Starting 400 below the top leaves less room on the first page than on the following
            // ones, so both kinds of break are met.
            ends << printout.draw_cell(
                painter, printout.contentsFont, QPoint(printout.marginLeft, printout.curY + 400), 600,
                {CText(plain.join(QLatin1Char(' ')))}, -1, CKzPrintout::MultiLineFlags, false);
            pages << printout.page;
            if (drawing)
                printout.after_print_page(painter);
            else
                printout.pages = printout.page;
            QVERIFY(ends.last() <= printout.contentBottom + 1);
        }
        // Ending the painter completes the PDF, which is counted and read after this block.
        painter.end();
    }
    // Both passes must end at the same height on the same page; if they drifted apart, the printed
    // totals would be wrong.
    QCOMPARE(ends.first(), ends.last());
    QCOMPARE(pages.first(), pages.last());
    QCOMPARE(pdfPages(cellFile), pages.last());
    text = pdfText(cellFile);
    for (const QString& word : plain)
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))), qPrintable(word));
}

void TestReportPrintout::outputRoutes()
{
    setEntry(entry, QStringLiteral("progress"), editorHtml({QStringLiteral("Vorschau")}));
    // No ids: no file, no dialog.
    const QString none = dir.filePath(QStringLiteral("keine.pdf"));
    {
        CKzPrintoutReport printout(nullptr, {});
        printout.print(CKzPrintout::Pdf, none, true, QString());
        printout.print(CKzPrintout::Printer, QString(), true, QString());
    }
    // Opening a file is left to the event loop, so it has to run once before the empty list of
    // desktop calls proves anything.
    QCoreApplication::processEvents();
    QVERIFY(!QFileInfo::exists(none));
    QVERIFY(KVZDialogs::shown().isEmpty());
    QVERIFY(KVZDesktop::calls().isEmpty());

    // PDF without asking: exactly the given path, nothing opened.
    const QString file = dir.filePath(QStringLiteral("genau"));
    {
        CKzPrintoutReport printout(nullptr, {entry});
        printout.print(CKzPrintout::Pdf, file + QStringLiteral(".pdf"), false, QString());
    }
    QCOMPARE(pdfPages(file + QStringLiteral(".pdf")), 1);
    // The wildcard would also show a file with a doubled ending or a copy beside the wanted one,
    // so only the exact name passes.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("genau*")}),
             QStringList{QStringLiteral("genau.pdf")});
    QCoreApplication::processEvents();
    QVERIFY(KVZDesktop::calls().isEmpty());

    // Preview: the pages go to the preview dialog.
    int previewed = 0;
    // Answers the next dialog in place of a user. The variable stays 0 if no dialog appears and
    // becomes -1 if it is not the preview, so each failure can be told from the other.
    KVZDialogs::setNextHandler([&](QDialog* dialog) {
        previewed = dialog->inherits("CKzPrintPreview") ? 1 : -1;
        return QDialog::Accepted;
    });
    {
        CKzPrintoutReport printout(nullptr, {entry});
        printout.print(CKzPrintout::Picture, QString(), true, QString());
    }
    QCOMPARE(previewed, 1);
}

void TestReportPrintout::printerRoute()
{
    const QString stored = QStringLiteral("/gespeicherter/Ordner");
    // The printer route writes to the temporary folder and must not replace the folder the user
    // has chosen for PDFs, which is compared again at the end.
    CKzConfig::self()->pdfDir = stored;
    const QString file = KVZDocument::tempRoot() + QStringLiteral("/Kelvodex.pdf");
    // Removes what an earlier run may have left, so that the page count below belongs to this one.
    QFile::remove(file);
    {
        CKzPrintoutReport printout(nullptr, {entry});
        printout.print(CKzPrintout::Printer, QString(), true, QString());
    }
    QVERIFY(KVZDesktop::calls().isEmpty()); // not before the event loop runs
    QCoreApplication::processEvents();
    // processEvents() does not reliably carry out a deleteLater() made outside an event loop, so
    // those are sent explicitly. The PDF must still be there afterwards for the program that opens
    // it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(KVZDesktop::calls().size(), 1);
    QCOMPARE(KVZDesktop::calls().first().url, QUrl::fromLocalFile(file));
    QCOMPARE(pdfPages(file), 1);
    // The mask covers the rights of group and others; none may be set, as the reports in this
    // folder are for their owner alone.
    QCOMPARE(QFileInfo(KVZDocument::tempRoot()).permissions() & 0x0077, QFileDevice::Permissions());
    QCOMPARE(CKzConfig::self()->pdfDir, stored);
    QVERIFY(KVZDialogs::shown().isEmpty());
}

void TestReportPrintout::unwritableFileEndsTheRun()
{
    // The printer route cannot write its file: an error, and nothing opened.
    const QString file = KVZDocument::tempRoot() + QStringLiteral("/Kelvodex.pdf");
    QFile::remove(file);
    // A folder in the file's place blocks writing, and since it is not empty it cannot be removed
    // like a file either.
    QVERIFY(QDir().mkpath(file + QStringLiteral("/blockiert")));
    {
        CKzPrintoutReport printout(nullptr, {entry});
        printout.print(CKzPrintout::Printer, QString(), true, QString());
    }
    QCoreApplication::processEvents();
    QVERIFY(KVZDesktop::calls().isEmpty());
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    // Clears the way again, because the printer route uses this same path in each run.
    QVERIFY(QDir(file).removeRecursively());

    // A PDF whose folder does not exist: the painter cannot begin.
    KVZMessageBox::clearShown();
    const QString missing = dir.filePath(QStringLiteral("fehlt/bericht.pdf"));
    {
        CKzPrintoutReport printout(nullptr, {entry});
        printout.print(CKzPrintout::Pdf, missing, false, QString());
    }
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QVERIFY(KVZMessageBox::shown().first().title.contains(QStringLiteral("Dateifehler")));
    // The missing folder is not created on the way, so no file may turn up there.
    QVERIFY(!QFileInfo::exists(missing));
}

KVZ_TEST_MAIN(TestReportPrintout)
#include "tst_reportprintout.moc"
