/*
 * Checks how a photo caption is split into the lines drawn in its cell, using invented font
 * metrics so that every expected position can be worked out by hand. metrics() supplies the
 * measuring functions, cell() the rectangle, and described() turns the resulting lines into the
 * short strings that the data tables list. One table covers captions that are cut at their end.
 * The other covers captions whose lines from a '$' on are kept while the lines before them give
 * way.
 */
#include "ckzphotocaption.h"
#include "ckzprintgeometry.h"
#include "kvztestsupport.h"

using namespace CKzPhotoCaption;

namespace {

constexpr int CharWidth = 10;
constexpr int LineHeight = 20;
constexpr int TallLineHeight = 30;
constexpr int CellWidth = 200; // 20 characters
const QString Marker = QStringLiteral("usw...");

// A fixed-pitch font whose '|' is a tall glyph; multi-line boxes wrap at blanks.
int heightOf(const QString& text)
{
    return text.contains(QLatin1Char('|')) ? TallLineHeight : LineHeight;
}

Metrics metrics()
{
    Metrics m;
    m.singleLine = [](const QString& text) { return QSize(CharWidth * text.size(), heightOf(text)); };
    m.multiLine = [](const QString& text, int width) {
        const QStringList lines = CKzPrintGeometry::breakLine(
            width, text, [](const QString& part) { return CharWidth * part.size(); });
        int widest = 0;
        int height = 0;
        for (const QString& line : lines) {
            widest = std::max(widest, CharWidth * line.size());
            height += heightOf(line);
        }
        // Without any line the box is still one line high. The heights add up in full here, so the
        // row shared by stacked lines comes from the code under test and not from these metrics.
        return QSize(widest, std::max(height, LineHeight));
    };
    return m;
}

// "text@top", with "s" appended for a line drawn as a single line.
QStringList described(const QVector<Line>& lines)
{
    QStringList out;
    for (const Line& line : lines) {
        // The arg() calls are chained, so a text containing %2 or %3 would be filled in by the
        // later ones; test captions must not contain them.
        out << QStringLiteral("%1@%2%3").arg(line.text).arg(line.box.top()).arg(line.singleLine ? "s" : "");
        // A left edge other than 0 adds an entry of its own, which makes the comparison fail
        // without every expected string having to name the 0.
        if (line.box.left() != 0)
            out << QStringLiteral("left %1").arg(line.box.left());
    }
    return out;
}

// A cell of `height` rows; stacked lines start every 19 rows (shared row), so
// 19 × n + 1 rows hold n lines of a cut caption.
QRect cell(int height)
{
    return QRect(0, 0, CellWidth, height);
}

} // namespace

class TestPhotoCaption : public QObject
{
    Q_OBJECT

private slots:
    void cellLines_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // 250 pixels against a cell of 200, and without a blank there is nowhere to wrap it.
        const QString wide(25, QLatin1Char('x'));
        QTest::newRow("empty") << 100 << "" << QStringList();
        QTest::newRow("blank paragraphs") << 100 << "\n  \n" << QStringList();
        // Exactly enough rows: 19 × 3 + 1 = 58. The empty paragraph takes no step of 19, so bbb
        // starts at 19.
        QTest::newRow("all fit, empty parts leave no line")
            << 58 << "aaa\n\nbbb\nccc" << QStringList{"aaa@0", "bbb@19", "ccc@38"};
        QTest::newRow("paragraph wrapped at the cell width")
            << 100 << "aaaa bbbb cccc dddd eeee" << QStringList{"aaaa bbbb cccc dddd@0", "eeee@19"};
        QTest::newRow("first line always drawn") << 5 << wide << QStringList{wide + "@0"};
        // 20 rows hold one line, yet a last line no taller than the marker is still drawn from row
        // 19 on, past the lower edge.
        QTest::newRow("last line not taller than the marker replaces it")
            << 20 << "aaa\nbbb" << QStringList{"aaa@0", "bbb@19s"};
        QTest::newRow("tall last line gets the marker")
            << 20 << "aaa\nb|b" << QStringList{"aaa@0", "usw...@19s"};
        QTest::newRow("third line out: second carries the marker")
            << 39 << "aaa\nbbb\nccc" << QStringList{"aaa@0", "bbb usw...@19s"};
        QTest::newRow("second line cut to carry the marker")
            << 39 << "aaa\nbbbbbbbbbbbbbbbbbb\nccc" << QStringList{"aaa@0", "bbbbbbbbbbb usw...@19s"};
        // Height is no limit here. The 250 pixel word ends the caption, and ccc is dropped with
        // it.
        QTest::newRow("wide word next: cut to carry the marker")
            << 400 << "aaa\n" + wide + "\nccc" << QStringList{"aaa@0", "xxxxxxxxxxxxxxxxxx usw...@19s"};
        QTest::newRow("wide word next, no room: marker alone")
            << 39 << "aaa\n" + wide + "\nccc" << QStringList{"aaa@0", "usw...@19s"};
        QTest::newRow("one-line cell, three lines: marker alone below")
            << 20 << "aaa\nbbb\nccc" << QStringList{"aaa@0", "usw...@19s"};
        QTest::newRow("four-line cell, eight lines")
            << 77 << "l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8"
            << QStringList{"l1@0", "l2@19", "l3@38", "l4 usw...@57s"};
    }

    void cellLines()
    {
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(described(CKzPhotoCaption::cellLines(cell(height), text, Marker, metrics())), expected);
    }

    // Boxes are offset by the cell's corner and are as wide as their text, not as the cell: aaa
    // takes 3 × 10 pixels, the marker 6 × 10, and its top is 50 + 19 = 69.
    void cellLinesStartAtTheCell()
    {
        const QVector<Line> lines =
            CKzPhotoCaption::cellLines(QRect(30, 50, CellWidth, 20), "aaa\nbbb\nccc", Marker, metrics());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).box, QRect(30, 50, 30, 20));
        QCOMPARE(lines.at(1).box, QRect(30, 69, 60, 20));
    }

    // The '$' marks the first line of the kept block and is not drawn itself. Kept lines come out
    // even where they overrun the cell; the head lines before them get only the room that is left.
    void portraitCellLines_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty") << 100 << "" << QStringList();
        QTest::newRow("kept from the first line, nothing cut")
            << 5 << "$Fototitel\nDatum" << QStringList{"Fototitel@0", "Datum@19"};
        QTest::newRow("kept block taller than the cell drops the head")
            << 39 << "Bild 1\nMangel\n$Titel\nDatum\nFirma" << QStringList{"Titel@0", "Datum@19", "Firma@38"};
        QTest::newRow("single head line without room is dropped")
            << 19 << "Bild 1\n$Titel" << QStringList{"Titel@0"};
        QTest::newRow("last head line taken carries the marker")
            << 77 << "erste Zeile\nzweite Zeile\ndritte Zeile\n$Titel\nDatum"
            << QStringList{"erste Zeile@0", "zweite Zeile usw...@19", "Titel@38", "Datum@57"};
        // Four lines need 19 × 4 + 1 = 77 rows. With 76 the lines keep their tops, and only the
        // text before the marker gets shorter.
        QTest::newRow("marker line one row short is cut to fit")
            << 76 << "erste Zeile\nzweite Zeile\ndritte Zeile\n$Titel\nDatum"
            << QStringList{"erste Zeile@0", "zweit usw...@19", "Titel@38", "Datum@57"};
        QTest::newRow("without kept block: cut like any caption")
            << 39 << "h1\nh2\nh3" << QStringList{"h1@0", "h2 usw...@19"};
        QTest::newRow("all fit") << 200 << "Bild 1 Mangel\n$Titel\nDatum, Firma"
                                 << QStringList{"Bild 1 Mangel@0", "Titel@19", "Datum, Firma@38"};
    }

    void portraitCellLines()
    {
        QFETCH(int, height);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(described(CKzPhotoCaption::portraitCellLines(cell(height), text, Marker, metrics())),
                 expected);
    }
};

KVZ_TEST_MAIN(TestPhotoCaption)
#include "tst_photocaption.moc"
