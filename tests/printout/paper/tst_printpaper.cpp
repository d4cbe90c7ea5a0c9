// Every word of a report and of a list reaches the paper: whole printouts of random
// site texts written to PDF and read back with the poppler tools.
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "ckztableprintout.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvzsectionrun.h"
#include "kvzsitetext.h"
#include "kvztestsupport.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace KvzTest;

namespace {
using Column = QList<QList<CText>>;
// Ids by position: someCompany picks from this list, and initTestCase names the companies in the
// same order. Position 2 has to stay the company with the short name and no contact, because the
// row beside a tall paragraph relies on it.
const QList<int> Companies{31, 32, 33};
const QStringList Trades{"Maurer",    "Polier",        "Zimmerer",  "Elektriker",
                         "Bauhelfer", "Eisenflechter", "Kranführer"};

// Splits at runs of white space and drops empty parts, so line breaks and double blanks in a site
// text do not count as words. An empty text gives an empty list.
QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// Flattens a column from top to bottom, item by item within a cell. That order matters, since
// checkPaper looks for the words in exactly this sequence.
QStringList wordsOf(const Column& column)
{
    QStringList words;
    for (const QList<CText>& cell : column) {
        for (const CText& item : cell)
            words << wordsOf(item.text);
    }
    return words;
}

// What a printout must show of its columns, checked against the PDF.
struct Paper
{
    // Full path of the PDF that checkPaper reads back.
    QString file;
    // The page count the printout itself arrived at, to be compared with the pages really in the
    // file.
    int countedPages = 0;
    // Expected texts, one entry per printed column. printReport leaves this empty, so the caller
    // fills it before checkPaper; with no columns the word checks pass without testing anything.
    QList<Column> columns;
    bool everyPageFilled = true; // false where a page of one line may hold a blank line alone
};

// The texts a site manager types, in the cells of a section: some with a word no
// column holds, the first one (when asked) a paragraph taller than a page.
class Cells
{
public:
    Cells(quint32 seed, bool wide, bool tall, bool brief = false)
        : text(seed), wide(wide), tall(tall), brief(brief)
    {
    }
    // The tall paragraph takes precedence over brief, and brief over the ordinary paragraphs. A
    // brief sentence gets a length argument from 3 to 8.
    QString next()
    {
        QString cell = tall && first ? text.longParagraph(2500)
                       : brief       ? text.sentence(3 + text.below(6))
                                     : text.paragraphs();
        // Cleared after the first cell whether or not a tall one was asked for, so at most one
        // tall paragraph comes from each Cells object.
        first = false;
        // About one cell in six gets an overlong word. It is put in front of an existing word,
        // never at the end; split() returns at least one part, so the range for the position is
        // not empty.
        if (wide && text.below(6) == 0) {
            QStringList words = cell.split(QLatin1Char(' '));
            words.insert(text.below(words.size()), text.wideWord(40 + text.below(60)));
            cell = words.join(QLatin1Char(' '));
        }
        return cell;
    }
    // The next cell is the paragraph taller than a page.
    bool tallNext() const { return tall && first; }
    // Public because someCompany and fillSection make their own picks from it: companies, counts,
    // times and dates share one generator with the cell texts. An extra pick anywhere can
    // therefore change the texts that follow.
    SiteText text;

private:
    bool wide;
    bool tall;
    bool brief;
    // True until next() has been called once; tallNext() reads it to look ahead without using up
    // the cell.
    bool first = true;
};

// A company or none; beside a paragraph taller than a page the one of one line,
// so that the row's other columns leave a single line on the page.
QVariant someCompany(Cells& cells)
{
    if (cells.tallNext())
        return Companies.at(2);
    // One pick more than there are companies: 0 to 2 choose an id, 3 gives a null QVariant, so
    // some rows have no company.
    const int pick = cells.text.below(Companies.size() + 1);
    return pick < Companies.size() ? QVariant(Companies.at(pick)) : QVariant();
}

// Minutes since midnight as hh:mm with leading zeros: 365 gives 6 and 5, hence "06:05".
QString time(int minutes)
{
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Writes `rows` rows of one section kind into the report; answers the columns as
// the printout reads them.
QList<Column> fillSection(const QString& kind, int id, int rows, Cells& cells)
{
    SiteText& text = cells.text;
    // A second report object, used just for reading; printReport builds its own for the printing.
    CKzPrintoutReport reader(nullptr, {id});
    Column a, b, c, d, e, f;
    if (kind == QLatin1String("one")) {
        for (int i = 1; i <= rows; ++i)
            insertRow(QStringLiteral("entry_constructionmaterial"), id, i,
                      {{"material", text.sentence(1 + text.below(4))}, {"note", cells.next()}});
        reader.get_materials(id, a);
        return {a};
    }
    // Both kinds give two columns and differ in the table they come from: "two" writes tasks of
    // type 1, "two fitted" writes concerns.
    if (kind == QLatin1String("two") || kind == QLatin1String("two fitted")) {
        const bool tasks = kind == QLatin1String("two");
        // Values in a braced list are evaluated from left to right, so someCompany() still sees
        // the tall cell ahead before next() hands it out. Keep company_id in front of description;
        // the same holds for the company and the comment or description in the kinds below.
        for (int i = 1; i <= rows; ++i) {
            if (tasks)
                insertRow(QStringLiteral("entry_task"), id, i,
                          {{"type", 1}, {"company_id", someCompany(cells)}, {"description", cells.next()}});
            else
                insertRow(QStringLiteral("entry_concern"), id, i,
                          {{"company_id", someCompany(cells)}, {"description", cells.next()}});
        }
        if (tasks)
            reader.get_tasks(id, 1, a, b);
        else
            reader.get_concerns(id, a, b);
        return {a, b};
    }
    if (kind == QLatin1String("three")) {
        // Type 4 is what get_defects() reads back below. The day runs from 10 to 28, so it has two
        // digits and exists in March; about half of the rows have no date.
        for (int i = 1; i <= rows; ++i)
            insertRow(
                QStringLiteral("entry_progress"), id, i,
                {{"type", 4},
                 {"company_id", someCompany(cells)},
                 {"description", cells.next()},
                 {"date", text.below(2) ? QVariant(QStringLiteral("2021-03-%1").arg(10 + text.below(19)))
                                        : QVariant()}});
        reader.get_defects(id, a, b, c);
        return {a, b, c};
    }
    if (kind == QLatin1String("workforce")) {
        for (int i = 1; i <= rows; ++i) {
            // The time recordings refer to this id, so it has to differ between reports as well as
            // rows: report 2, row 3 gives 5000 + 2000 + 3 = 7003. That works for fewer than 1000
            // rows per report.
            const int workforce = 5000 + id * 1000 + i;
            insert(QStringLiteral("entry_workforce"), {{"id", workforce},
                                                       {"entry_id", id},
                                                       {"company_id", someCompany(cells)},
                                                       {"comment", cells.next()},
                                                       {"person_count", 0},
                                                       {"person_type", ""},
                                                       {"pos", i}});
            // The limit is picked anew before each round. The first recording always comes, a
            // second needs a pick of 1 or 2, a third a pick of 2, and k = 4 can no longer pass:
            // one to three recordings per row.
            for (int k = 1; k <= 1 + text.below(3); ++k) {
                // Starts lie on quarter hours from 360 (06:00) to 360 + 15 * 11 = 525 (08:45).
                // With 480 minutes added the latest end is 1005, or 16:45, so a shift never
                // crosses midnight.
                const int from = 360 + 15 * text.below(12);
                insertRow(QStringLiteral("entry_time_recording"), id, k,
                          {{"workforce_id", workforce},
                           {"person_count", 1 + text.below(9)},
                           {"person_type", Trades.at(text.below(Trades.size()))},
                           {"time_from", time(from)},
                           {"time_to", time(from + 480)},
                           {"breaks", 30},
                           {"hours", 7.5}});
            }
        }
        // get_workforce() asks for a place for the hours as well; the paper check works on the six
        // text columns and leaves the number unused.
        double hours = 0;
        reader.get_workforce(id, a, b, c, d, e, f, hours);
        return {a, b, c, d, e, f};
    }
    // equipment
    for (int i = 1; i <= rows; ++i)
        insertRow(QStringLiteral("entry_equipment"), id, i,
                  {{"equipment", text.sentence(1 + text.below(3))},
                   {"operating_zone", text.word()},
                   {"company_id", someCompany(cells)},
                   {"entry_time", "07:00"},
                   {"exit_time", "16:30"},
                   {"operating_time", 480},
                   {"downtime", 30},
                   {"downtime_reasons", text.sentence(2 + text.below(6))},
                   {"comment", cells.next()}});
    // Needed as arguments to get_equipment(), not looked at afterwards. Any kind not matched above
    // ends up in this branch.
    int operating = 0, down = 0;
    reader.get_equipment(id, a, b, c, operating, down);
    return {a, b, c};
}

} // namespace

// Each test writes known texts, prints them to a PDF in a temporary directory and hands file, page
// count and expected columns to checkPaper(). The settings are global: tests change font size and
// margins through CKzConfig, and cleanup() puts the defaults back after each data row.
class TestPrintPaper : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // Removed with its files when the test object goes. The data rows of a test reuse the same
    // file name in it.
    QTemporaryDir dir;
    // The default contents font, kept by initTestCase() as the base from which setContentsFont()
    // derives its sizes.
    QFont configuredFont;

    // Every word of every column in order, no glyph off the page or on another, no
    // page without content, and the page count of the counting pass on the paper.
    void checkPaper(const Paper& paper)
    {
        // The check macros return from checkPaper() alone, not from the test that called it. Call
        // it last, or the test goes on after a failure.
        QCOMPARE(pdfPages(paper.file), paper.countedPages);
        // arg() replaces both %1 at once, so with 7 pages the last page must show "Seite 7/7".
        QVERIFY(pdfPageText(paper.file, paper.countedPages)
                    .contains(QStringLiteral("Seite %1/%1").arg(paper.countedPages)));
        const QStringList stream = pdfWords(paper.file);
        // How often each word occurs in the whole file, as the counterpart to the expected counts
        // below.
        QHash<QString, int> onPaper;
        for (const QString& word : stream)
            ++onPaper[word];
        // Summed over all columns. The order check takes one column at a time, so a single printed
        // word could satisfy two columns; the totals rule that out. A word twice in column 1 and
        // once in column 3 must be on the paper three times.
        QHash<QString, int> expected;
        for (int c = 0; c < paper.columns.size(); ++c) {
            const QStringList words = wordsOf(paper.columns.at(c));
            // Columns stand side by side and their words mix in the text stream, so each column is
            // searched for as a sequence that may have other words in between.
            const QString missing = firstMissingInOrder(stream, words);
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("column %1: %2").arg(c + 1).arg(missing)));
            for (const QString& word : words) {
                // Counted are words of at most eight characters that consist of letters alone,
                // umlauts included. Longer words and those with digits or punctuation rest on the
                // order check.
                if (word.size() <= 8 &&
                    QRegularExpression(QStringLiteral("^\\p{L}+$")).match(word).hasMatch())
                    ++expected[word];
            }
        }
        // At least, not exactly: headings, head and foot may print the same word again.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(onPaper.value(it.key()) >= it.value(), qPrintable(QStringLiteral("%1: %2 of %3")
                                                                           .arg(it.key())
                                                                           .arg(onPaper.value(it.key()))
                                                                           .arg(it.value())));

        QList<QSizeF> sizes;
        const QList<PdfWord> boxes = pdfWordBoxes(paper.file, &sizes);
        // A page holds content when it holds a word that not every page holds at the
        // same height (the head, the info line and the foot), other than a page number.
        const QRegularExpression pageNumber(QStringLiteral("^\\d+/\\d+$"));
        // Page numbers start at 1, so there is one entry more than pages and entry 0 stays empty.
        QVector<QSet<QString>> pageWords(sizes.size() + 1);
        for (const PdfWord& word : boxes) {
            // The key joins the word and the rounded top of its box, such as "Huber@212". The same
            // word at another height is a different key and counts as content.
            if (!pageNumber.match(word.text).hasMatch())
                pageWords[word.page].insert(word.text + QLatin1Char('@') +
                                            QString::number(qRound(word.box.top())));
        }
        // Starts with the words of page 1 and keeps those that each further page has too.
        QSet<QString> everyPage = pageWords.value(1);
        for (int page = 2; page <= sizes.size(); ++page)
            everyPage.intersect(pageWords.at(page));
        // A file of one page is left out: there the common set equals the page's own words, and
        // the difference would be empty however much is printed.
        for (int page = 1; page <= sizes.size() && sizes.size() > 1 && paper.everyPageFilled; ++page)
            QVERIFY2(!(pageWords.at(page) - everyPage).isEmpty(),
                     qPrintable(QStringLiteral("page %1 without content").arg(page)));
        // The sizes list starts at 0 while word.page starts at 1, hence the subtraction.
        for (const PdfWord& word : boxes) {
            const QRectF page(QPointF(0, 0), sizes.value(word.page - 1));
            QVERIFY2(page.contains(word.box),
                     qPrintable(QStringLiteral("%1 off page %2").arg(word.text).arg(word.page)));
        }
        const QString overlap = firstOverlap(boxes);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
    }

    // Always starts from the kept default, so family and style stay the same and sizes from
    // earlier calls do not add up. Call it before the printout is built.
    void setContentsFont(int pointSize)
    {
        QFont font = configuredFont;
        font.setPointSize(pointSize);
        CKzConfig::self()->printout_contents_font(font);
    }

    // A report without inspection times, so that its info line fits narrow pages.
    int newReport()
    {
        const int id = diary->addReport();
        exec(QStringLiteral("UPDATE entry SET inspection_time_from='00:00:00', inspection_time_to='00:00:00' "
                            "WHERE id=%1")
                 .arg(id));
        return id;
    }

    // Prints one report to a PDF in the temporary directory. An existing file of that name is not
    // removed here.
    Paper printReport(int id, const QString& name)
    {
        Paper paper;
        paper.file = dir.filePath(name);
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, paper.file, false, QString());
        // Read after print(), when the count belongs to the finished run.
        paper.countedPages = printout.pages;
        return paper;
    }

private slots:
    void initTestCase();
    void cleanup();
    void reportTables_data();
    void reportTables();
    void fourColumns_data();
    void fourColumns();
    void listColumns_data();
    void listColumns();
    void formattedTextAfterFallback();
    void printHeightGuard_data();
    void printHeightGuard();
};

void TestPrintPaper::initTestCase()
{
    // Set before anything else, so that default-constructed locales in fixture and printouts are
    // German whatever the machine uses.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    CKzPrintoutReport::pdfOpenDelay = 0;
    // The defaults have to be in place before the font is copied on the next line; otherwise the
    // tests would build on a font from earlier settings.
    CKzConfig::self()->set_default_values();
    configuredFont = CKzConfig::self()->contentsFont;
    // Three names of different length: a plain one, a long one and a single word with an empty
    // contact, which someCompany() puts beside the tall paragraph.
    insertCompany(Companies.at(0), QStringLiteral("Bau GmbH"), QStringLiteral("Huber"));
    insertCompany(Companies.at(1), QStringLiteral("Elektro Brandt GmbH & Co. KG Niederlassung Hamburg-Süd"),
                  QStringLiteral("Brandt"));
    insertCompany(Companies.at(2), QStringLiteral("Zimmerei"), QStringLiteral(""));
}

// Qt Test runs this after each data row, also after a failed one. Without it font and margins
// would carry over to the next row, and old message boxes would spoil the tests that count them.
void TestPrintPaper::cleanup()
{
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
}

void TestPrintPaper::reportTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("margin"); // left and right, mm
    QTest::addColumn<bool>("wide");  // some cells hold a word wider than their column
    QTest::addColumn<bool>("tall");  // the first cell is a paragraph taller than a page

    // Five layouts for each of the six kinds, 30 data rows in all. The seeds are fixed numbers,
    // and three rows are enough for the tall case because its first cell fills more than a page by
    // itself.
    for (const char* kind : {"one", "two", "two fitted", "three", "workforce", "equipment"}) {
        const QByteArray name(kind);
        // The tag is built from a temporary, which is fine because Qt Test copies it; the const
        // char* kind is stored as the QString that its column was declared with.
        QTest::newRow(name + ", 9 pt") << kind << 70 << 1 << 9 << 15 << false << false;
        QTest::newRow(name + ", 11 pt") << kind << 40 << 2 << 11 << 15 << false << false;
        QTest::newRow(name + ", 12 pt") << kind << 40 << 5 << 12 << 15 << false << false;
        QTest::newRow(name + ", 8 pt, wide margins, wide words")
            << kind << 40 << 3 << 8 << 25 << true << false;
        QTest::newRow(name + ", paragraph taller than a page") << kind << 3 << 4 << 9 << 15 << false << true;
    }
}

void TestPrintPaper::reportTables()
{
    QFETCH(QString, kind);
    QFETCH(int, rows);
    QFETCH(int, seed);
    QFETCH(int, pointSize);
    QFETCH(int, margin);
    QFETCH(bool, wide);
    QFETCH(bool, tall);
    // Font and margins are set before fillSection() and printReport() build their report objects,
    // so reading and printing happen under the same settings.
    setContentsFont(pointSize);
    CKzConfig::self()->leftMargin = CKzConfig::self()->rightMargin = margin;
    const int id = newReport();
    Cells cells(quint32(seed), wide, tall);
    const QList<Column> columns = fillSection(kind, id, rows, cells);
    Paper paper = printReport(id, QStringLiteral("bericht.pdf"));
    paper.columns = columns;
    checkPaper(paper);
}

// The alignment is the number that fourColumns() casts to CKzPrintoutReport::Alignment; the row
// names tell the layouts 0 to 3 apart. Renumbering the enum changes what these rows test.
void TestPrintPaper::fourColumns_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("tall");
    QTest::newRow("fitted from the left") << 1 << 9 << false;
    QTest::newRow("fitted from the right") << 2 << 10 << false;
    QTest::newRow("wide first column") << 3 << 8 << false;
    QTest::newRow("equal quarters, paragraph taller than a page") << 0 << 9 << true;
}

void TestPrintPaper::fourColumns()
{
    QFETCH(int, alignment);
    QFETCH(int, pointSize);
    QFETCH(bool, tall);
    setContentsFont(pointSize);
    Cells cells(quint32(10 + alignment), false, tall);
    // Four empty columns, filled row by row below. The first cell handed out, the tall one if
    // asked for, therefore lands at the top of the first column.
    QList<Column> columns{{}, {}, {}, {}};
    for (int row = 0; row < 40; ++row) {
        for (Column& column : columns)
            column << QList<CText>{CText(cells.next())};
    }
    // Goes through draw_table() directly with texts made here, so no section of the report needs
    // to supply four columns.
    SectionRun run(newReport(), dir.filePath(QStringLiteral("vier.pdf")));
    QVERIFY(run.ok);
    const QList<SectionRun::Pass> passes = run.run([&](CKzPrintoutReport& p, QPainter& painter) {
        return int(p.draw_table(painter, {CText(QStringLiteral("Vierspaltig:"))}, columns.at(0),
                                columns.at(1), columns.at(2), columns.at(3),
                                CKzPrintoutReport::Alignment(alignment)));
    });
    // The first and the last pass must arrive at the same number of pages; a table that breaks
    // differently between them fails here, before the file is read.
    QCOMPARE(passes.first().pages, passes.last().pages);
    Paper paper;
    paper.file = run.file;
    paper.countedPages = passes.last().pages;
    paper.columns = columns;
    checkPaper(paper);
}

namespace {
// A list of two to four columns of site texts.
class SiteList : public CKzTablePrintout
{
public:
    // cellCount_ is 4 for every list, also for one printed with fewer columns, so each record in
    // rows carries four strings.
    SiteList() : CKzTablePrintout(nullptr, 0, QStringLiteral("Liste")) { cellCount_ = 4; }
    void printPdf(const QString& file, int columns)
    {
        KvzTest::replaceWith(file);
        // The numbers are the column widths as shares of the whole and add up to 1 in each branch,
        // such as 0.28 + 0.28 + 0.2 + 0.24. Any count other than 2 or 3 takes the four-column
        // layout.
        if (columns == 2)
            print(true, QBitArray(), {}, file, 0.3, 0.7, QString());
        else if (columns == 3)
            print(true, QBitArray(), {}, file, 0.2, 0.3, 0.5, QString());
        else
            print(true, QBitArray(), {}, file, 0.28, 0.28, 0.2, 0.24, QString());
    }
};
} // namespace

void TestPrintPaper::listColumns_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("tall");
    QTest::newRow("two") << 2 << 9 << false;
    QTest::newRow("three") << 3 << 10 << false;
    QTest::newRow("four") << 4 << 9 << false;
    QTest::newRow("four, 12 pt") << 4 << 12 << false;
    QTest::newRow("three, paragraph taller than a page") << 3 << 9 << true;
}

void TestPrintPaper::listColumns()
{
    QFETCH(int, columns);
    QFETCH(int, pointSize);
    QFETCH(bool, tall);
    setContentsFont(pointSize);
    // The seed depends on the data row: two columns at 9 pt give 20 + 2 + 9 = 31.
    Cells cells(quint32(20 + columns + pointSize), false, tall);
    SiteList list;
    Paper paper;
    // As many empty columns as the list prints, so that paper.columns[c] exists before the first
    // cell is added.
    paper.columns = QVector<Column>(columns).toList();
    for (int row = 0; row < 80; ++row) {
        // Always four strings, matching cellCount_; those beyond the printed columns stay empty
        // and are not expected on the paper.
        QVector<QString> record(4);
        for (int c = 0; c < columns; ++c) {
            record[c] = cells.next();
            paper.columns[c] << QList<CText>{CText(record.at(c))};
        }
        list.rows << record;
    }
    paper.file = dir.filePath(QStringLiteral("liste.pdf"));
    list.printPdf(paper.file, columns);
    paper.countedPages = list.pages;
    checkPaper(paper);
}

namespace {
// A report text as the editor's rich-text field stores it.
QString editorHtml(const QString& text)
{
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
               "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta name=\"qrichtext\" "
               "content=\"1\" /><style type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head>"
               "<body style=\" font-family:'Sans Serif'; font-size:9pt; font-weight:400; "
               "font-style:normal;\">\n<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; "
               "margin-right:0px; -qt-block-indent:0; text-indent:0px;\">%1</p></body></html>")
        .arg(text);
}

// The height of the box of the first word with this text, in points; 0 when absent.
double wordHeight(const QList<PdfWord>& words, const QString& text)
{
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word.box.height();
    }
    return 0;
}
} // namespace

// A deficiency that needs the 6 pt fallback between two formatted texts: both print
// at the contents font's size, and so does a formatted text of the next printout.
void TestPrintPaper::formattedTextAfterFallback()
{
    const int id = newReport();
    // The two formatted texts stand on either side of the deficiency, and the plain task text
    // provides the height to compare with.
    setEntry(id, QStringLiteral("progress"), editorHtml(QStringLiteral("Vorher formatiert")));
    insertRow(QStringLiteral("entry_task"), id, 1, {{"type", 1}, {"description", "Weisung schlicht"}});
    // An address followed by 90 times x, without a blank to break at: this is what the column
    // cannot hold and what brings on the fallback.
    insertRow(
        QStringLiteral("entry_progress"), id, 1,
        {{"type", 4},
         {"company_id", Companies.at(0)},
         {"date", "2021-03-12"},
         {"description", QStringLiteral("Siehe https://www.example.com/bauakte/%1").arg(QString(90, 'x'))}});
    setEntry(id, QStringLiteral("interventions"), editorHtml(QStringLiteral("Nachher formatiert")));
    // The screen has shown the contents font (the font dialog's sample) before.
    QVERIFY(QFontInfo(CKzConfig::self()->contentsFont).pixelSize() > 0);
    const Paper first = printReport(id, QStringLiteral("rueckfall.pdf"));
    QCOMPARE(pdfPages(first.file), first.countedPages);
    QVERIFY(pdfPageText(first.file, first.countedPages)
                .contains(QStringLiteral("Seite %1/%1").arg(first.countedPages)));
    const QList<PdfWord> words = pdfWordBoxes(first.file);
    const double plain = wordHeight(words, QStringLiteral("Weisung"));
    // wordHeight() answers 0 for a missing word. Without this check three missing words would
    // compare as equal and the test would pass.
    QVERIFY(plain > 0);
    QVERIFY(!KVZMessageBox::shown().isEmpty()); // the fallback's box
    QCOMPARE(wordHeight(words, QStringLiteral("Vorher")), plain);
    QCOMPARE(wordHeight(words, QStringLiteral("Nachher")), plain);

    // A second printout in the same process, with its own report and no overlong word, shows
    // whether a size from the first run lingers.
    const int next = newReport();
    setEntry(next, QStringLiteral("tests"), editorHtml(QStringLiteral("Zweiter Druck")));
    const Paper second = printReport(next, QStringLiteral("zweiter.pdf"));
    QCOMPARE(wordHeight(pdfWordBoxes(second.file), QStringLiteral("Zweiter")), plain);
}

namespace {
// Header lines that leave a report page `room` rows for its content and the
// contents line height; guardPasses: the printout's frame accepts the margins.
struct PageRoom
{
    // Height left for content on the first page, in the same unit as line; room >= line means that
    // at least one line fits.
    int room = 0;
    int line = 0;
    // Taken from SectionRun::ok, separately from room: the frame can accept a header that leaves
    // no line for content.
    bool framed = false;
};

// Measures the first page for a given header without printing a report. The long header stays in
// the database afterwards, so the caller must reset headline_left.
PageRoom roomWithHeader(int entryId, int headerLines, const QString& file)
{
    QStringList lines;
    for (int i = 1; i <= headerLines; ++i)
        lines << QStringLiteral("Kopfzeile%1").arg(i);
    exec(QStringLiteral("UPDATE kvz SET headline_left='%1'").arg(lines.join(QLatin1Char('\n'))));
    SectionRun run(entryId, file);
    PageRoom room;
    room.framed = run.ok;
    room.line = run.printout.lineHeight;
    // Set before first_page(), so that the page is laid out for measuring and not drawn.
    run.printout.drawingPass = false;
    run.printout.first_page(run.painter);
    // Both ends belong to the usable area, hence the + 1: from 100 to 149 there are 50 units.
    room.room = run.printout.contentBottom - run.printout.firstContentY() + 1;
    run.printout.abandon_output();
    // Clears boxes raised while probing. The probing happens in a data function, where cleanup()
    // has not run in between.
    KVZMessageBox::clearShown();
    return room;
}
} // namespace

void TestPrintPaper::printHeightGuard_data()
{
    QTest::addColumn<int>("headerLines");
    QTest::addColumn<bool>("printed");
    // The most header lines that leave a page room for one line below the info
    // line, and the most that the page frame alone accepts.
    const int id = newReport();
    int roomy = 0;
    int framed = 0;
    // Tries one header line more each time. roomy keeps the last count with room for a line,
    // framed the last one the frame accepts, and the first refusal ends the search.
    for (int lines = 20; lines < 150; ++lines) {
        const PageRoom room = roomWithHeader(id, lines, dir.filePath(QStringLiteral("probe.pdf")));
        if (room.room >= room.line)
            roomy = lines;
        if (!room.framed)
            break;
        framed = lines;
    }
    exec(QStringLiteral("UPDATE kvz SET headline_left=''"));
    // The first part makes sure that the search began below the limit, the second that some header
    // passes the frame yet leaves no line free, the case the guard exists for.
    QVERIFY(roomy > 20 && framed > roomy);
    // If the search gave 60 and 63, the rows would use 58, 60, 61, 63 and 64 header lines, the
    // first two printing and the others refusing. The limits are measured with the default font
    // and margins, so printHeightGuard() must not change these.
    QTest::newRow("two lines fewer") << roomy - 2 << true;
    QTest::newRow("room for one line") << roomy << true;
    QTest::newRow("one more") << roomy + 1 << false;
    QTest::newRow("the frame's limit") << framed << false;
    QTest::newRow("beyond the frame") << framed + 1 << false;
}

// Whatever the header leaves, a run ends soon: with the report on pages that each
// hold content, or with the error box and no file.
void TestPrintPaper::printHeightGuard()
{
    QFETCH(int, headerLines);
    QFETCH(bool, printed);
    const int id = newReport();
    setEntry(id, QStringLiteral("progress"), editorHtml(QStringLiteral("Formatierter Leistungsstand")));
    Paper paper;
    // Brief texts, two rows per kind: with room for a single line on a page, long paragraphs would
    // need a great many pages.
    Cells cells(7, false, false, true);
    // Appends each kind's columns to the same list: 2 + 3 + 6 + 3 = 14 columns in one report. The
    // formatted progress text is not among them, so its words are not checked.
    for (const char* kind : {"two", "three", "workforce", "equipment"})
        paper.columns << fillSection(QString::fromLatin1(kind), id, 2, cells);
    QStringList lines;
    for (int i = 1; i <= headerLines; ++i)
        lines << QStringLiteral("Kopfzeile%1").arg(i);
    exec(QStringLiteral("UPDATE kvz SET headline_left='%1'").arg(lines.join(QLatin1Char('\n'))));
    QElapsedTimer timer;
    timer.start();
    const Paper run = printReport(id, QStringLiteral("kopf.pdf"));
    const qint64 took = timer.elapsed();
    // Reset before the first check, because a failing check returns at once and would leave the
    // long header to the tests that follow.
    exec(QStringLiteral("UPDATE kvz SET headline_left=''"));
    // Only a run that pages on without end reaches the watchdog.
    QVERIFY2(took < KvzTest::WatchdogMs, qPrintable(QStringLiteral("%1 ms").arg(took)));
    const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
    if (!printed) {
        // Earlier data rows have written a file of this name into the same directory, so a refused
        // run must not leave an older one behind either.
        QVERIFY(!QFile::exists(run.file));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("Fehler"));
        return;
    }
    QVERIFY(shown.isEmpty());
    // The expected columns were collected before printing; file and page count come from the run,
    // and checkPaper() needs both halves in one Paper.
    paper.file = run.file;
    paper.countedPages = run.countedPages;
    paper.everyPageFilled = false;
    checkPaper(paper);
}

KVZ_TEST_MAIN(TestPrintPaper)
#include "tst_printpaper.moc"
