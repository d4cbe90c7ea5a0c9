// Report texts from someone else's diary print as the user's own would: within the
// page, in the contents font, in the pages their text needs, and a text too long
// to print says where it was cut.
#include "ckzconfig.h"
#include "ckzprintabletext.h"
#include "ckzprintoutreport.h"
#include "ckzrichtextlayout.h"
#include "kvzdiaryfixture.h"
#include "kvzhtmlnesting.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzrichtextdocument.h"
#include "kvzsectionrows.h"

#include <QBuffer>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextList>

using namespace KvzTest;

namespace {
// Wraps a fragment in the header that marks Qt's own rich text, with a body style of Sans 9 pt, so
// that each test body reaches the printout as a complete document and only the fragment differs
// between rows.
QString page(const QString& body)
{
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /></head><body style=\" "
                          "font-family:'Sans'; font-size:9pt; font-weight:400; font-style:normal;\">%1"
                          "</body></html>")
        .arg(body);
}

// Joins the same piece the given number of times; zero gives an empty text. The full length is
// reserved first because the callers ask for tens of thousands of pieces.
QString repeated(const QString& piece, int times)
{
    QString text;
    text.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The picture travels inside the src attribute itself, so an img tag in a test body needs no file
// on disk. Its natural size is 40 x 20 pixels, which makes the heights and widths of a million in
// the image rows come from the markup alone.
QString pngDataUrl()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// A text as the editor's formatting bar leaves it: bold, italic, underline, strike
// out, colours, the three list kinds and indent steps.
QString editorMadeHtml()
{
    QTextDocument document;
    document.setIndentWidth(20);
    QTextCursor cursor(&document);
    // Each call starts from a fresh format, so the styles do not add up: "kursiv" is italic but
    // not bold as well.
    const auto insert = [&](const QString& text, const std::function<void(QTextCharFormat&)>& style) {
        QTextCharFormat format;
        style(format);
        cursor.insertText(text, format);
    };
    insert(QStringLiteral("Fett "), [](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); });
    insert(QStringLiteral("kursiv "), [](QTextCharFormat& f) { f.setFontItalic(true); });
    insert(QStringLiteral("unterstrichen "), [](QTextCharFormat& f) { f.setFontUnderline(true); });
    insert(QStringLiteral("durchgestrichen "), [](QTextCharFormat& f) { f.setFontStrikeOut(true); });
    insert(QStringLiteral("rot "), [](QTextCharFormat& f) { f.setForeground(Qt::red); });
    insert(QStringLiteral("markiert"), [](QTextCharFormat& f) { f.setBackground(Qt::yellow); });
    // createList() makes the current paragraph the first item of a new list, and the plain
    // insertBlock() after it inherits the list for the second item. In the next round the
    // inherited paragraph moves to its own list, so three separate lists of two items result.
    for (QTextListFormat::Style style :
         {QTextListFormat::ListDisc, QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha}) {
        cursor.insertBlock();
        QTextListFormat list;
        list.setStyle(style);
        cursor.createList(list);
        cursor.insertText(QStringLiteral("Punkt"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Punkt zwei"));
    }
    // A default block format carries no list, so this paragraph leaves the last list. Without it
    // the indented text would become a third item there.
    cursor.insertBlock(QTextBlockFormat());
    QTextBlockFormat indented;
    indented.setIndent(3);
    cursor.setBlockFormat(indented);
    cursor.insertText(QStringLiteral("Eingerückt um drei Stufen"));
    return document.toHtml();
}
} // namespace

// One diary is created for the whole run and never emptied. Tests stay apart because each print
// adds a report of its own and names only that id, so nothing may rely on the number of reports in
// the diary.
class TestForeignPrint : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;

    // Stores the markup as the progress text of a new report, prints just that report and returns
    // the path of the PDF. The name becomes the file name, so it must be unique within the run and
    // valid in a path. The printout object is gone by the time the caller reads the file.
    QString printProgress(const QString& html, const QString& name)
    {
        const int id = diary->addReport();
        setEntry(id, QStringLiteral("progress"), html);
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, file, false, QString());
        return file;
    }

private slots:
    void initTestCase();
    void init();
    void foreignMarkupStaysOnThePage_data();
    void foreignMarkupStaysOnThePage();
    void editorMadeTextUnchanged();
    void nestingFlattened_data();
    void nestingFlattened();
    void cutOutsideATag_data();
    void cutOutsideATag();
    void tooLongTextSaysItWasCut();
};

void TestForeignPrint::initTestCase()
{
    // Only QLocale objects made later take up a new default, so this comes before the fixture and
    // the printouts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    // A static member: set once here, it holds for the printouts of all tests.
    CKzPrintoutReport::pdfOpenDelay = 0;
}

// Runs before each test function and also before each data row, so settings, configuration or
// messages left by one row cannot change the next.
void TestForeignPrint::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig::self()->set_default_values();
    KVZMessageBox::clearShown();
}

// Each row surrounds one marker word with markup that, taken literally, would blow it up, push it
// off the paper or spread it over many pages. The second column is the highest page count allowed:
// 1 for text, 2 for the image rows.
void TestForeignPrint::foreignMarkupStaysOnThePage_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("maxPages");
    // The test looks for this exact word in the PDF, so the two literals must stay equal.
    const QString word = QStringLiteral("Riesenwort");
    const auto span = [&](const QString& style) {
        return QStringLiteral("<p>Vorher <span style=\"%1\">%2</span> nachher</p>").arg(style, word);
    };
    // The first four rows write the same huge size in different ways: a blank before the colon,
    // capitals, the font shorthand and a character reference for the colon. A plain search for
    // "font-size:" would find none of them.
    QTest::newRow("spaced size") << span(QStringLiteral("font-size : 10000pt")) << 1;
    QTest::newRow("upper case") << span(QStringLiteral("FONT-SIZE:10000PT")) << 1;
    QTest::newRow("shorthand") << span(QStringLiteral("font: bold 10000pt serif")) << 1;
    QTest::newRow("entity colon") << span(QStringLiteral("font-size&#58;10000pt")) << 1;
    QTest::newRow("style element")
        << QStringLiteral("<style>P { Font-Size : 10000pt }</style><p>Vorher %1 nachher</p>").arg(word) << 1;
    QTest::newRow("letter spacing") << span(QStringLiteral("letter-spacing:1000px")) << 1;
    QTest::newRow("text indent")
        << QStringLiteral("<p style=\"text-indent:100000px\">%1 nachher</p>").arg(word) << 1;
    QTest::newRow("negative indent")
        << QStringLiteral("<p style=\"text-indent:-100000px\">%1 nachher</p>").arg(word) << 1;
    QTest::newRow("left margin")
        << QStringLiteral("<p style=\"margin-left:100000px\">%1 nachher</p>").arg(word) << 1;
    // This value counts steps, not pixels. With Qt's default indent width of 40 pixels, 5000 steps
    // would be 200,000 pixels.
    QTest::newRow("indent steps")
        << QStringLiteral("<p style=\"-qt-block-indent:5000\">%1 nachher</p>").arg(word) << 1;
    // The distance here is vertical, so the word would move to a far later page; the page limit is
    // what catches it.
    QTest::newRow("top margin")
        << QStringLiteral("<p>Vorher</p><p style=\"margin-top:1000000px\">%1</p>").arg(word) << 1;
    QTest::newRow("line height") << QStringLiteral("<p style=\"LINE-HEIGHT:100000%\">%1 zwei</p>").arg(word)
                                 << 1;
    QTest::newRow("tall image")
        << QStringLiteral("<p><img height=\"1000000\" src=\"%1\">%2</p>").arg(pngDataUrl(), word) << 2;
    QTest::newRow("wide image")
        << QStringLiteral("<p><img width=\"1000000\" src=\"%1\">%2</p>").arg(pngDataUrl(), word) << 2;
    QTest::newRow("table padding")
        << QStringLiteral("<table cellpadding=\"100000\" border=\"50000\" width=\"100000\"><tr>"
                          "<td style=\"padding-top:1000000px\">%1</td></tr></table>")
               .arg(word)
        << 1;
    QTest::newRow("nested divs") << repeated(QStringLiteral("<div>"), 50000) + word +
                                        repeated(QStringLiteral("</div>"), 50000)
                                 << 1;
    // Each repetition opens three elements, so the word sits 150,000 levels deep, against 50,000
    // in the row of divs.
    QTest::newRow("nested tables") << repeated(QStringLiteral("<table><tr><td>"), 50000) + word +
                                          repeated(QStringLiteral("</td></tr></table>"), 50000)
                                   << 1;
}

// Prints one row and reads the PDF back. The page limit covers vertical growth, the word boxes
// cover sideways overflow, and the search for the marker word makes sure that the text was not
// simply dropped.
void TestForeignPrint::foreignMarkupStaysOnThePage()
{
    QFETCH(QString, body);
    QFETCH(int, maxPages);
    const QString file = printProgress(page(body), QString::fromLatin1(QTest::currentDataTag()));
    QList<QSizeF> sizes;
    const QList<PdfWord> words = pdfWordBoxes(file, &sizes);
    QVERIFY2(pdfPages(file) <= maxPages, qPrintable(QString::number(pdfPages(file))));
    bool found = false;
    for (const PdfWord& word : words) {
        found = found || word.text == QLatin1String("Riesenwort");
        // Pages count from 1 and the sizes from 0, so page 1 uses entry 0. With value() a missing
        // entry gives an invalid size instead of an access out of range.
        const QRectF paper(QPointF(0, 0), sizes.value(word.page - 1));
        QVERIFY2(paper.contains(word.box), qPrintable(word.text));
    }
    // Without this check a PDF with no words at all would pass, as the loop would have nothing to
    // reject.
    QVERIFY(found);
}

// The reference document gets only the font rewriting, while layoutDocument() runs its full
// preparation. Equal HTML means that the limits on foreign markup leave formatting from the editor
// alone. Both need the same default font, since toHtml() writes it into the body style.
void TestForeignPrint::editorMadeTextUnchanged()
{
    const QString html = editorMadeHtml();
    const QFont font(QStringLiteral("Sans"), 9);
    QImage device(1240, 1754, QImage::Format_RGB32);
    const auto document = CKzRichText::layoutDocument(html, font, &device, 800, 1400);
    KVZRichTextDocument plain;
    plain.setDefaultFont(font);
    plain.setHtml(CKzRichText::rewriteFonts(html, CKzRichText::fontFacts(font)));
    QCOMPARE(document->toHtml(), plain.toHtml());
}

void TestForeignPrint::nestingFlattened_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("expected");
    QTest::newRow("within") << "<div><p>a<br/>b</p></div>" << 2 << "<div><p>a<br/>b</p></div>";
    // The third div exceeds depth 2: its start and end tag both go, but its text stays, which
    // joins x and y.
    QTest::newRow("beyond") << "<div><div><div>x</div>y</div></div>" << 2 << "<div><div>xy</div></div>";
    // A new p ends the one before it, so three unclosed paragraphs never get deeper than 1.
    QTest::newRow("siblings") << "<p>a<p>b<p>c" << 1 << "<p>a<p>b<p>c";
    // The end tag of b also closes the i still open inside it, and u was dropped as the third
    // level.
    QTest::newRow("unclosed") << "<b><i><u>x</b>y" << 2 << "<b><i>x</b>y";
    QTest::newRow("stray end tag") << "</td>x" << 1 << "</td>x";
    // The table, tr and td tags go together, leaving no loose row or cell, and the text moves up
    // into the div.
    QTest::newRow("table kept whole")
        << "<div><table><tr><td>x</td></tr></table></div>" << 4 << "<div>x</div>";
    // Neither the div inside the comment nor the img, which has no end tag, counts as a level;
    // only the second real div is removed.
    QTest::newRow("comment and img") << "<div><div><!-- <div> --><img src=a>x" << 1
                                     << "<div><!-- <div> --><img src=a>x";
}

void TestForeignPrint::nestingFlattened()
{
    QFETCH(QString, html);
    QFETCH(int, depth);
    QFETCH(QString, expected);
    QCOMPARE(KVZHtmlNesting::flatten(html, depth), expected);
}

// The tail starts three characters before the limit. Plain text is cut exactly at the limit, after
// "abc". In the second row the limit falls inside the span tag, so the cut moves back to before
// its "<", to limit - 3.
void TestForeignPrint::cutOutsideATag_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<int>("kept");
    const int cap = CKzPrintableText::MaxCharacters;
    QTest::newRow("in text") << QStringLiteral("abcdef") << cap;
    QTest::newRow("in a tag") << QStringLiteral("<span style=\"x\">y</span>") << cap - 3;
}

void TestForeignPrint::cutOutsideATag()
{
    QFETCH(QString, tail);
    QFETCH(int, kept);
    const QString text = QString(CKzPrintableText::MaxCharacters - 3, QLatin1Char('a')) + tail;
    const QString html = CKzPrintableText::html(text);
    QCOMPARE(html.left(kept), text.left(kept));
    // What follows the kept part must be the note and nothing else. It names the kept and the full
    // length; for the tail "abcdef" the latter is limit + 3.
    QCOMPARE(html.mid(kept),
             QStringLiteral("<p>%1</p>").arg(CKzPrintableText::cutNote(kept, text.size()).toHtmlEscaped()));
    QCOMPARE(CKzPrintableText::plain(QStringLiteral("kurz")), QStringLiteral("kurz"));
}

// The repeated piece has 37 characters. The division loses at most 36, and the 100 extra pieces
// add 3700, so the text exceeds the limit by at least 3664 characters whatever the limit is.
void TestForeignPrint::tooLongTextSaysItWasCut()
{
    // One paragraph just beyond what is printed, as formatted text and as a table cell.
    const QString paragraph = repeated(QStringLiteral("Betonage Decke über EG abgeschlossen "),
                                       CKzPrintableText::MaxCharacters / 37 + 100);
    const int id = diary->addReport();
    setEntry(id, QStringLiteral("progress"), page(QStringLiteral("<p>%1</p>").arg(paragraph)));
    insertRow(QStringLiteral("entry_progress"), id, 1, {{"type", 4}, {"description", paragraph}});
    const QString file = dir.filePath(QStringLiteral("lang.pdf"));
    {
        // The inner block destroys the printout before the PDF is read.
        CKzPrintoutReport printout(nullptr, {id});
        printout.print(CKzPrintout::Pdf, file, false, QString());
    }
    const int pages = pdfPages(file);
    QVERIFY(pages > 100);
    const QString last = pdfPageText(file, pages);
    // Both places are filled by the same number: the last page must give its own number as the
    // total.
    QVERIFY(last.contains(QStringLiteral("Seite %1/%1").arg(pages)));
    const QString text = pdfPageText(file, 0);
    // One note belongs to the formatted text and one to the table cell, as each is cut by itself.
    // The searched words end before the numbers, so their format does not matter here.
    QCOMPARE(text.count(QStringLiteral("[Text gekürzt: gedruckt sind die ersten")), 2);
}

QTEST_MAIN(TestForeignPrint)
#include "tst_foreignprint.moc"
