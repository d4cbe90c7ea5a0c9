/*
 * Checks the printed company list at three levels: the geometry rules on bare numbers, the record
 * reading on a prepared diary, and whole PDFs read back word by word. The company rows are
 * inserted once and shared, so a test that changes them works in a transaction and rolls it back.
 * Sort settings, configuration and recorded dialog and desktop calls are set back before each
 * test, because the tests change them freely. The PDF tests print through the list class, then
 * compare the words found, and partly their places, with the records and with the page counts and
 * widths the list object keeps after printing.
 */
#include "ckzconfig.h"
#include "ckzfirmlistgeometry.h"
#include "ckzprintfirmlist.h"
#include "kvzcompanysort.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzlistpaper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvzsitetext.h"
#include "kvztestsupport.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
using Geometry = CKzFirmListGeometry::Columns;

Q_DECLARE_METATYPE(Geometry)

namespace {
// Holds no blank, so a PDF reader returns it as a single word as long as the printout does not
// break it. Tests compare whole words with this text, which fails as soon as the address is split
// over two lines.
const QString LongMail =
    QStringLiteral("bauleitung.nordabschnitt.tiefgarage@ingenieurbuero-sonnleitner-und-partner.example.com");

// Persons P01..P16 (category 1) and firms F01..F14 (category 2); the last names
// descend where the list position ascends, so a sort by last name reverses them.
void addCompany(int id, int category, int pos, const QString& tag, const QString& email = {})
{
    // The gaps depend on the position: every third company has no first name, every fourth no
    // postcode, every fifth no telephone. Position 12 therefore lacks both first name and postcode
    // and is printed as "Name87" and "OrtP12". The firm name carries stray blanks and a line break
    // so that reading has something to tidy up.
    insert(
        QStringLiteral("company"),
        {{"id", id},
         {"category", category},
         {"type", QStringLiteral("Typ%1").arg(tag)},
         {"firstname", pos % 3 == 0 ? QStringLiteral("") : QStringLiteral("Vorname%1").arg(tag)},
         {"lastname", QStringLiteral("Name%1").arg(99 - pos, 2, 10, QLatin1Char('0'))},
         {"company", QStringLiteral("  Firma%1\nGmbH  und   Co ").arg(tag)},
         {"street", QStringLiteral("Hauptstraße %1").arg(pos)},
         {"plz", pos % 4 == 0 ? QStringLiteral("") : QStringLiteral("8%1").arg(pos, 4, 10, QLatin1Char('0'))},
         {"city", QStringLiteral("Ort%1").arg(tag)},
         {"telephone", pos % 5 == 0 ? QStringLiteral("") : QStringLiteral("089-%1").arg(pos)},
         {"telefax", QStringLiteral("089-9%1").arg(pos)},
         {"mobile", QStringLiteral("0170-%1").arg(pos)},
         {"email", email.isEmpty() ? QStringLiteral("mail%1@bau.example").arg(tag) : email},
         {"pos", pos}});
}

// Companies with long and varied texts: the firm name that once cut every type, names
// and types that fill their column, compounds wider than any column, an address
// taller than a page at a large font, long e-mail addresses; then firms of random
// site texts. Cells in the order of the printout's record.
QList<QVector<QString>> longRecords()
{
    SiteText text(87);
    // Each record must hold its cells in the order type, first name, last name, firm, street,
    // postcode, city, telephone, telefax, mobile, e-mail. The test that inserts them pairs cell k
    // with the k-th column name, so a cell left out here would shift all the following ones.
    QList<QVector<QString>> records{
        {"Bauherr", "Grete", "Müller-Lüdenscheid", "Wohnungsbaugesellschaft Oberschwaben eG",
         "Ölbergstraße 17", "88212", "Ravensburg", "0751 123456-0", "0751 123456-99", "0170 9876543",
         "grete.mueller-luedenscheid@wohnungsbau-oberschwaben.example"},
        {"Prüfingenieur für Baustatik", "Hans-Joachim", "Freiherr von Hohenzollern-Sigmaringen",
         text.wideWord(80), "Am Schlossberg 1", "72488", "Sigmaringen", "07571 1234", "", "", LongMail},
        {"Dachdecker", "Jürgen", "Bäuerle",
         "ARGE Wohnanlage Am Ölberg: Bäuerle & Söhne Hoch- und Tiefbau GmbH / Straßburger Tief- und Kanalbau",
         "Industriestraße 4", "79108", "Freiburg im Breisgau", "0761 55555", "0761 55556", "0171 1111111",
         "info@baeuerle-soehne.example"},
        {"Trockenbau", "", "Özdemir", "Innenausbau Özdemir GmbH", "Gewerbering 9", "", "Weingarten",
         "0751 4444", "", "0160 2222222", ""},
        {"Gerüstbau", "Anna-Lena", "Schäfer", "Gerüstbau Schäfer & Partner", "", "88250", "Weingarten", "",
         "", "", "geruestbau@schaefer.example"},
        {text.wideWord(80), "Karl", "Überall", text.sentence(8), text.longParagraph(450), "88214",
         "Ravensburg", "0751 7777", "0751 7778", "0172 3333333",
         "karl.ueberall@" + text.wideWord(40) + ".example"},
    };
    // Together with the six records above this makes 30. Postcodes, telephone numbers, mobile
    // numbers and e-mail addresses carry the loop counter, so a word found in the wrong place can
    // be traced to its record. The telefax stays empty throughout.
    for (int i = 0; i < 24; ++i)
        records.append({text.sentence(1 + text.below(4)).chopped(1), text.word(), text.sentence(2).chopped(1),
                        text.sentence(2 + text.below(12)).chopped(1), text.sentence(3).chopped(1),
                        QString::number(80000 + i), text.word(), QStringLiteral("0751 %1").arg(1000 + i), "",
                        QStringLiteral("0170 %1").arg(20000 + i),
                        QStringLiteral("firma%1@bau.example").arg(i)});
    return records;
}

// Splits at blanks only and drops empty pieces, so an empty cell adds nothing and double blanks do
// no harm. Comparing single words makes the expectation independent of where the printout wraps a
// line.
QStringList wordsOf(const QStringList& texts)
{
    QStringList words;
    for (const QString& text : texts)
        words << text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return words;
}

// Cuts the three letters "Typ" off the type cell, so "TypP01" gives "P01" again. This turns the
// rows into a short list whose order can be compared with tagRange().
QStringList tagsOf(const QList<QVector<QString>>& rows)
{
    QStringList tags;
    for (const QVector<QString>& row : rows)
        tags << row.at(CKzPrintFirmList::Type).mid(3);
    return tags;
}

// Both ends belong to the range, and the direction follows from the arguments: ('P', 1, 3) gives
// P01, P02, P03, while ('F', 3, 1) gives F03, F02, F01. Equal ends give one tag. Numbers are
// padded to two digits to match the tags used when the companies were inserted.
QStringList tagRange(QChar letter, int from, int to)
{
    QStringList tags;
    // The direction is worked out again in both the condition and the step; the two must agree, or
    // the loop would run away from its end.
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        tags << QStringLiteral("%1%2").arg(letter).arg(i, 2, 10, QLatin1Char('0'));
    return tags;
}

// The words the blocks of the tags print, block by block.
QStringList blockWords(const QStringList& tags)
{
    // Holds only words that stand in each block whatever its gaps: the labels are expected even
    // where the number behind them is empty. Names, streets and numbers are left out and checked
    // separately where needed.
    QStringList words;
    for (const QString& tag : tags)
        words << QStringLiteral("Typ%1").arg(tag) << QStringLiteral("Firma%1").arg(tag)
              << QStringLiteral("Telefon:") << QStringLiteral("Telefax:") << QStringLiteral("Handy:")
              << QStringLiteral("E-mail:");
    return words;
}
} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data supplies
// the rows for the slot of the same name without that ending. Helpers must stay outside the slots
// section, or they would be run as tests.
class TestFirmList : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // Removed with all its files when the test object is destroyed. The tests share it, so each
    // printout uses a file name of its own; otherwise an older PDF could pass for a new one.
    QTemporaryDir dir;

    // Returns the path whether or not a file was written, so a caller expecting no output has to
    // check for it. Pass a list to inspect its page counts and column widths after printing;
    // without one a temporary list is used and gone on return.
    QString printToPdf(bool both, const QString& name, CKzPrintFirmList* list = nullptr)
    {
        const QString file = dir.filePath(name);
        KvzTest::replaceWith(file);
        if (list) {
            list->print(both, true, name, dir.path());
        } else {
            CKzPrintFirmList own(nullptr);
            own.print(both, true, name, dir.path());
        }
        return file;
    }

private slots:
    // Runs once before the other tests. Persons get the ids 1 to 16, firms 101 to 114 and the
    // frozen copies 200 and 201, so the ranges cannot collide. Later page counts rely on exactly
    // 30 printable companies, and F07 is the one with the long e-mail address.
    void initTestCase()
    {
        diary = std::make_unique<DiaryFixture>();
        QVERIFY(diary->created());
        // Clears whatever companies the new diary brings along, as the tests compare complete
        // lists of tags and count pages.
        exec(QStringLiteral("DELETE FROM company"));
        for (int i = 1; i <= 16; ++i)
            addCompany(i, 1, i, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
        for (int i = 1; i <= 14; ++i)
            addCompany(100 + i, 2, i, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                       i == 7 ? LongMail : QString());
        // Frozen copies of locked reports never print.
        addCompany(200, -1, 1, QStringLiteral("X01"));
        // The frozen copies have negative categories. Their tags start with X, so a single search
        // for "TypX01" shows whether such a row has slipped into a printout.
        addCompany(201, -2, 2, QStringLiteral("X02"));
    }

    void cleanupTestCase() { diary.reset(); }

    // Qt Test calls this before each test function and again before each data row. Tests leave
    // their changes behind on purpose, such as the sort columns, the 150 pt font or the stored PDF
    // folder, and a failed check leaves a test early, so the resetting is done here and not at the
    // end of a test.
    void init()
    {
        KVZCompanySort::reset();
        CKzConfig::self()->set_default_values();
        // Removing the group also removes the keys below it, among them the folder that
        // printsOneList() stores.
        QSettings().remove(QStringLiteral("PDFExport"));
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
    }

    // The two gaps take 60 of the width, so 1000 leaves 940 for the three columns. The start gives
    // a fifth of the full width to the type and halves what remains: (940 - 200) / 2 = 370. At
    // 1001 the halves of 741 are 370 and 371, so the odd pixel goes to the last column.
    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QVector<int>>("natural");
        QTest::addColumn<QVector<int>>("expected");
        // 1000: start widths 200, 370, 370.
        QTest::newRow("start widths hold")
            << 1000 << QVector<int>{200, 370, 370} << QVector<int>{200, 370, 370};
        QTest::newRow("narrow texts keep the start")
            << 1000 << QVector<int>{10, 10, 10} << QVector<int>{200, 370, 370};
        // In the next rows at least one text exceeds its start width, but all of them fit
        // together. 300 + 300 + 300 leaves 40 of 940, and each column gets 40 / 3 = 13 on top, so
        // one pixel stays unused. With 100, 100 and 400 the rest is 340 and the share 113.
        QTest::newRow("odd width") << 1001 << QVector<int>{0, 0, 0} << QVector<int>{200, 370, 371};
        // 940 for the columns: the rest 40 shared by thirds.
        QTest::newRow("wide type shares the rest")
            << 1000 << QVector<int>{300, 300, 300} << QVector<int>{313, 313, 313};
        QTest::newRow("one over, the rest shared")
            << 1000 << QVector<int>{100, 100, 400} << QVector<int>{213, 213, 513};
        QTest::newRow("natural widths fill")
            << 1000 << QVector<int>{300, 300, 500} << QVector<int>{300, 300, 340};
        // From here on the sums reach or exceed 940. The expected values match giving widths from
        // the narrowest text to the widest, each at most an even share of what is left. For 320,
        // 2000 and 2000 the first share is 940 / 3 = 313, then 627 / 2 = 313, and the last takes
        // 314. For 150, 2000 and 300 the two short ones fit and leave 490.
        QTest::newRow("all of it exactly")
            << 1000 << QVector<int>{300, 300, 340} << QVector<int>{300, 300, 340};
        // Columns whose text fits keep their natural width; only the widest narrows.
        QTest::newRow("a long firm name narrows alone")
            << 1000 << QVector<int>{150, 2000, 300} << QVector<int>{150, 490, 300};
        QTest::newRow("a long type narrows alone")
            << 1000 << QVector<int>{600, 200, 300} << QVector<int>{440, 200, 300};
        QTest::newRow("two long ones share")
            << 1000 << QVector<int>{2000, 2000, 50} << QVector<int>{445, 445, 50};
        QTest::newRow("all three too wide")
            << 1000 << QVector<int>{900, 800, 700} << QVector<int>{314, 313, 313};
        QTest::newRow("the narrowest fits an even share only")
            << 1000 << QVector<int>{320, 2000, 2000} << QVector<int>{313, 313, 314};
    }

    // Besides the exact widths this checks two rules that must hold for any input: columns and
    // gaps never exceed the print width, and no column is negative. The sum may fall short of the
    // width, as 3 * 313 + 60 = 999 of 1000 shows.
    void columns()
    {
        QFETCH(int, width);
        QFETCH(QVector<int>, natural);
        QFETCH(QVector<int>, expected);
        const Geometry c = CKzFirmListGeometry::columns(width, natural.at(0), natural.at(1), natural.at(2));
        QCOMPARE((QVector<int>{c.type, c.address, c.contact}), expected);
        QVERIFY(c.type + c.address + c.contact + 2 * CKzPrintout::ColSpacing <= width);
        for (int k = 0; k < 3; ++k)
            QVERIFY((QVector<int>{c.type, c.address, c.contact}).at(k) >= 0);
    }

    void pagination_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QVector<int>>("lines"); // of each block, 20 high each, and one empty line
        QTest::addColumn<QString>("pages");      // block.first-end@top, pages split by "|"
        const auto blocks = [](int count, int lines) { return QVector<int>(count, lines); };
        QTest::newRow("exact multiple") << 200 << blocks(4, 4) << "0.0-4@0 1.0-4@100|2.0-4@0 3.0-4@100";
        QTest::newRow("one over") << 200 << blocks(3, 4) << "0.0-4@0 1.0-4@100|2.0-4@0";
        QTest::newRow("rounded down") << 299 << blocks(3, 4) << "0.0-4@0 1.0-4@100|2.0-4@0";
        // Without blocks there must be no page at all, not one empty page.
        QTest::newRow("none") << 200 << blocks(0, 4) << "";
        // The second block is 11 * 20 = 220 high and only 200 are left under the first, so it goes
        // to the next page undivided.
        QTest::newRow("a taller block moves whole") << 300 << QVector<int>{4, 10} << "0.0-4@0|1.0-10@0";
        // Only a block taller than a page breaks, between its lines, from a fresh page.
        QTest::newRow("block taller than the page")
            << 200 << QVector<int>{4, 14, 4} << "0.0-4@0|1.0-10@0|1.10-14@0 2.0-4@100";
        // The ten lines fill the 200 exactly and only the empty line sticks out. It may be cut off
        // by the page end: it neither forces a break within the block nor opens a page of its own.
        QTest::newRow("its empty line ends the page") << 200 << QVector<int>{10, 4} << "0.0-10@0|1.0-4@0";
        // A line of 20 cannot fit a page of 10, yet each page takes one. Paging must advance by at
        // least a line here, or it would never come to an end.
        QTest::newRow("lines taller than the page") << 10 << QVector<int>{2} << "0.0-1@0|0.1-2@0";
    }

    // Builds blocks from line counts alone, since paging depends on heights and not on texts.
    // Lines must touch without gaps, and the block height must include the empty line that
    // separates it from the next block.
    void pagination()
    {
        QFETCH(int, pageHeight);
        QFETCH(QVector<int>, lines);
        QFETCH(QString, pages);
        QVector<CKzFirmListGeometry::Block> blocks;
        for (const int count : lines) {
            CKzFirmListGeometry::Block block;
            for (int i = 0; i < count; ++i)
                block.lines << CKzFirmListGeometry::Line{i * 20, 20, false, {}, false};
            block.height = (count + 1) * 20;
            blocks << block;
        }
        // Writes the result in the notation of the data rows, so a failure shows the whole page
        // layout as one readable text.
        QStringList printed;
        for (const CKzFirmListGeometry::Page& page : CKzFirmListGeometry::pages(blocks, pageHeight)) {
            QStringList slices;
            for (const CKzFirmListGeometry::Slice& slice : page)
                slices << QStringLiteral("%1.%2-%3@%4")
                              .arg(slice.block)
                              .arg(slice.firstLine)
                              .arg(slice.endLine)
                              .arg(slice.top);
            printed << slices.join(' ');
        }
        QCOMPARE(printed.join('|'), pages);
    }

    // Texts measured 10 pixels a character; a title line 30 high, a contact line 20.
    void blockLines_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("street");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QStringList>("lines"); // band lines with "=", the texts "|"-joined, "->" across
        QTest::addColumn<int>("height");
        // The columns take 6, 12 and 12 characters. The title line is followed by four contact
        // lines, with the two address lines beside the first two. The height adds the empty line
        // at the end: 30 + (4 + 1) * 20 = 130.
        QTest::newRow("everything fits") << "Bau GmbH"
                                         << "Weg 1"
                                         << "E-mail: a@b"
                                         << QStringList{"=Typ|Bau GmbH|Eva Ott", "|Weg 1|Telefon: 1",
                                                        "|80 Ort|Telefax: 2", "||Handy: 3", "||E-mail: a@b"}
                                         << 30 + 5 * 20;
        // Only the firm name wraps, yet the band grows over the full width: its further lines keep
        // the title height of 30 and leave the other two titles empty. The address begins below
        // the band, so wrapping a title moves everything beneath it.
        QTest::newRow("a long name wraps in the band")
            << "Hoch- und Tiefbau GmbH Straßburger"
            << "Weg 1"
            << "E-mail: a@b"
            << QStringList{"=Typ|Hoch- und|Eva Ott", "=|Tiefbau GmbH|", "=|Straßburger|", "|Weg 1|Telefon: 1",
                           "|80 Ort|Telefax: 2",     "||Handy: 3",      "||E-mail: a@b"}
            << 3 * 30 + 5 * 20;
        // A word of 21 characters finds no blank to wrap at and is cut after 12, leaving 9 for the
        // second line.
        QTest::newRow("a word wider than its column is broken")
            << "Donaudampfschifffahrt"
            << "Weg 1"
            << "E-mail: a@b" << QStringList{"=Typ|Donaudampfsc|Eva Ott", "=|hifffahrt|", "|Weg 1|Telefon: 1",
                                            "|80 Ort|Telefax: 2",        "||Handy: 3",   "||E-mail: a@b"}
            << 2 * 30 + 5 * 20;
        // The mail line measures 300, more than its column of 120 but less than the print width of
        // 420. It stands in the fourth line, where the address column is already empty, so it may
        // reach to the left across that column.
        QTest::newRow("a long mail right-aligned beside no address line")
            << "Bau GmbH"
            << "Weg 1"
            << "E-mail: bauleitung@example.com"
            << QStringList{"=Typ|Bau GmbH|Eva Ott", "|Weg 1|Telefon: 1", "|80 Ort|Telefax: 2", "||Handy: 3",
                           "||->E-mail: bauleitung@example.com"}
            << 30 + 5 * 20;
        // The address takes four lines here, so the last one stands beside the mail line. Reaching
        // to the left would print over "80 Ort"; the mail wraps within its column instead, first
        // at the blank and then after 12 characters.
        QTest::newRow("a long mail wraps beside address lines")
            << "Bau GmbH"
            << "Lange Straße am Bahnhof 12"
            << "E-mail: bauleitung@example.com"
            << QStringList{"=Typ|Bau GmbH|Eva Ott", "|Lange Straße|Telefon: 1", "|am Bahnhof|Telefax: 2",
                           "|12|Handy: 3",          "|80 Ort|E-mail:",          "||bauleitung@e",
                           "||xample.com"}
            << 30 + 7 * 20;
        // With 48 characters the line needs 480, more than the 420 of the whole print width. Even
        // with nothing beside it there is no room, so it wraps in its column: the label, three
        // pieces of 12 and the last 4.
        QTest::newRow("a mail wider than the print width wraps")
            << "Bau GmbH"
            << "Weg 1"
            << "E-mail: " + QString(40, 'x') << QStringList{"=Typ|Bau GmbH|Eva Ott",
                                                            "|Weg 1|Telefon: 1",
                                                            "|80 Ort|Telefax: 2",
                                                            "||Handy: 3",
                                                            "||E-mail:",
                                                            "||" + QString(12, 'x'),
                                                            "||" + QString(12, 'x'),
                                                            "||" + QString(12, 'x'),
                                                            "||" + QString(4, 'x')}
            << 30 + 9 * 20;
    }

    void blockLines()
    {
        QFETCH(QString, company);
        QFETCH(QString, street);
        QFETCH(QString, mail);
        QFETCH(QStringList, lines);
        QFETCH(int, height);
        CKzFirmListGeometry::Metrics metrics;
        // Widths come from the character count and not from a font, so the results are the same on
        // each machine. Bold and normal text are equally wide here, and only the line heights tell
        // title and contact lines apart.
        metrics.boldWidth = metrics.normalWidth = [](const QString& text) { return 10 * int(text.size()); };
        metrics.titleHeight = 30;
        metrics.lineHeight = 20;
        // Print width 420: columns 60, 120 and 120 between gaps of 30.
        const CKzFirmListGeometry::Block block = CKzFirmListGeometry::block(
            {"Typ", company, "Eva Ott", street, "80 Ort", {"Telefon: 1", "Telefax: 2", "Handy: 3", mail}},
            {60, 120, 120}, 420, metrics);
        QStringList printed;
        // The lines must follow one another without gap or overlap, so each top has to equal the
        // sum of the heights before it.
        int top = 0;
        for (const CKzFirmListGeometry::Line& line : block.lines) {
            QCOMPARE(line.top, top);
            top += line.height;
            QCOMPARE(line.height, line.band ? 30 : 20);
            printed << QString(line.band ? "=" : "") + line.texts[0] + '|' + line.texts[1] + '|' +
                           (line.across ? "->" : "") + line.texts[2];
        }
        QCOMPARE(printed, lines);
        QCOMPARE(block.height, height);
        // The band height must cover all wrapped title lines, for example 90 for a firm name of
        // three lines, as the coloured ground would otherwise end within the title.
        QCOMPARE(block.bandHeight,
                 int(std::count_if(block.lines.cbegin(), block.lines.cend(),
                                   [](const CKzFirmListGeometry::Line& l) { return l.band; })) *
                     30);
    }

    // The right edge stays at 1000 while the rectangle grows to the left: a text of 450 starts at
    // 1000 - 450 = 550. One of 5000 stops at the left print edge, 100, and gets the full 900. A
    // text exactly as wide as the cell leaves it unchanged.
    void mailRect()
    {
        const QRect cell(700, 10, 300, 40);
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 300, 100, 900), cell);
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 450, 100, 900), QRect(550, 10, 450, 40));
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 5000, 100, 900), QRect(100, 10, 900, 40));
        QCOMPARE(CKzPrintFirmList::FillColor, QColor(235, 235, 235, 255));
    }

    // Section 0 reads persons and firms together, 1 the persons, 2 the firms. Rows are added to
    // those already there, so the list has to be cleared between the readings, and reading 1 and
    // then 2 gives the complete list as well.
    void reads()
    {
        CKzPrintFirmList list(nullptr);
        QVERIFY(list.read_data(0));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 1, 16) + tagRange('F', 1, 14));
        const QVector<QString>& first = list.rows.first();
        QCOMPARE(first.size(), int(CKzPrintFirmList::CellCount));
        QCOMPARE(first.at(CKzPrintFirmList::Company), QStringLiteral("FirmaP01 GmbH und Co"));
        // No first name, no postcode: no leading blank.
        const QVector<QString>& twelfth = list.rows.at(11);
        QCOMPARE(CKzPrintFirmList::nameText(twelfth), QStringLiteral("Name87"));
        QCOMPARE(CKzPrintFirmList::plzCityText(twelfth), QStringLiteral("OrtP12"));
        QCOMPARE(list.contactLines(list.rows.at(4)).first(), QStringLiteral("Telefon: "));

        // Last names run from Name98 for P01 down to Name83 for P16, so sorting them in descending
        // order gives P01 first. The firms are sorted by city, where descending order puts F14
        // first; each section thus has to follow its own sort setting.
        list.rows.clear();
        sortColumnCompany1 = QStringLiteral("lastname");
        sortOrderCompany1 = Qt::DescendingOrder;
        sortColumnCompany2 = QStringLiteral("city");
        sortOrderCompany2 = Qt::DescendingOrder;
        QVERIFY(list.read_data(1));
        QVERIFY(list.read_data(2));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 1, 16) + tagRange('F', 14, 1));
        list.rows.clear();
        sortOrderCompany1 = Qt::AscendingOrder;
        // A column that is no company field sorts by the list position.
        sortColumnCompany2 = QStringLiteral("pos; DROP TABLE company");
        // The descending order set for the firms above is still in force, so falling back to the
        // list position gives F14 to F01. The result also shows that the text with the DROP
        // statement never reached the database as a command.
        QVERIFY(list.read_data(0));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 16, 1) + tagRange('F', 14, 1));
        list.rows.clear();
        // An unknown section is no error: reading succeeds, adds no rows and shows no message.
        QVERIFY(list.read_data(3));
        QVERIFY(list.rows.isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Only the persons' sort column is missing, so their statement fails while that of the firms
    // works. Reading both together must then return false and leave no rows, rather than hand over
    // the firms as if they were the complete list. Printing in two sections still delivers the
    // firms.
    void failedPersonsStatement()
    {
        // A diary whose company table lacks a column the persons were sorted by.
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("ALTER TABLE company RENAME TO company_all"));
        exec(
            QStringLiteral("CREATE TABLE company AS SELECT id, category, type, firstname, lastname, company, "
                           "street, plz, city, telephone, telefax, email, pos FROM company_all"));
        sortColumnCompany1 = QStringLiteral("mobile");
        CKzPrintFirmList list(nullptr);
        QVERIFY(!list.read_data(0));
        QVERIFY(list.rows.isEmpty());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::shown().first().text.contains(QStringLiteral("read_data")));

        // The message from the direct reading above has to go first, as the next check counts the
        // messages of the printing alone.
        KVZMessageBox::clearShown();
        const QString file = printToPdf(true, QStringLiteral("teil.pdf"));
        QCOMPARE(KVZMessageBox::shown().size(), 2); // the counting and the printing read
        QVERIFY(firstMissingInOrder(pdfWords(file), QStringList{"Gewerke", "TypF01", "TypF14"}).isEmpty());
        QVERIFY(!pdfPageText(file, 0).contains(QStringLiteral("TypP01")));
        QVERIFY(db->rollback());
    }

    // Prints both categories as one list without section titles. The stored folder must win over
    // the folder passed to print(): the dialog has to start at the stored one with the suggested
    // name attached.
    void printsOneList()
    {
        sortColumnCompany1 = QStringLiteral("lastname");
        sortOrderCompany1 = Qt::DescendingOrder;
        const QString folder = dir.filePath(QStringLiteral("listen"));
        QVERIFY(QDir().mkpath(folder));
        QSettings().setValue(QStringLiteral("PDFExport/stdCompanyListPDFDir"), folder);
        const QString file = folder + QStringLiteral("/Neubau -  Firmenliste.pdf");
        KvzTest::replaceWith(file);
        CKzPrintFirmList list(nullptr);
        list.print(false, true, QStringLiteral("Neubau -  Firmenliste.pdf"), dir.path());
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, file);
        QCOMPARE(KVZDesktop::calls().size(), 1);

        // Every block fits on its lines here: as many per page as their height allows.
        const int perPage = list.printHeight / list.blockHeight;
        // With 30 companies on one page the page count below would prove nothing about breaks, so
        // the list must need at least two. The count is rounded up: with 7 blocks a page, (30 + 6)
        // / 7 gives 5 pages.
        QVERIFY(perPage < 30);
        QCOMPARE(pdfPages(file), (30 + perPage - 1) / perPage);
        QCOMPARE(list.pages, pdfPages(file));
        const QStringList stream = pdfWords(file);
        const QString missing = firstMissingInOrder(
            stream, QStringList{"Firmenliste"} + blockWords(tagRange('P', 1, 16) + tagRange('F', 1, 14)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Samples for the columns that blockWords() leaves out. "Name84" belongs to P15 and
        // "0170-16" to P16, both near the end of the persons; the long address must come back as
        // one unbroken word.
        for (const QString& word : QStringList{"Name84", "VornameP01", "Hauptstraße", "80001", "0170-16",
                                               "mailP01@bau.example", LongMail})
            QVERIFY2(stream.contains(word), qPrintable(word));
        QVERIFY(!stream.contains(QStringLiteral("TypX01")));
        QVERIFY(!stream.contains(QStringLiteral("Gewerke")));
        QVERIFY(
            pdfPageText(file, pdfPages(file)).contains(QStringLiteral("Seite %1/%1").arg(pdfPages(file))));

        // Every word lies inside the print area, the long address too.
        QList<QSizeF> sizes;
        const QList<PdfWord> words = pdfWordBoxes(file, &sizes);
        const CKzConfig* config = CKzConfig::self();
        // The margins are in millimetres and the PDF boxes in points, 72 to the inch of 25.4 mm.
        // Half a point of tolerance on both sides allows for rounding.
        const double left = config->leftMargin * 72 / 25.4 - 0.5;
        const double right = sizes.first().width() - config->rightMargin * 72 / 25.4 + 0.5;
        // Without this flag the loop would pass even if the long address were missing from the
        // page altogether.
        bool mailSeen = false;
        for (const PdfWord& word : words) {
            mailSeen = mailSeen || word.text == LongMail;
            QVERIFY2(word.box.left() >= left && word.box.right() <= right,
                     qPrintable(QStringLiteral("%1 at %2..%3 outside %4..%5")
                                    .arg(word.text)
                                    .arg(word.box.left())
                                    .arg(word.box.right())
                                    .arg(left)
                                    .arg(right)));
        }
        QVERIFY(mailSeen);
    }

    void printsTwoSections()
    {
        const QString file = printToPdf(true, QStringLiteral("zwei.pdf"));
        const int pages = pdfPages(file);
        // Pages count from 1, so 0 means the title was not found. The search stops at the first
        // hit, because the title may be repeated on the following pages.
        int firmsPage = 0;
        for (int page = 1; page <= pages && firmsPage == 0; ++page) {
            if (pdfPageText(file, page).contains(QStringLiteral("Gewerke / Baufirmen")))
                firmsPage = page;
        }
        // The persons have to fill at least one page before the firms, and the firms must begin on
        // a fresh page: no person may stand on theirs. The page numbers run through both sections,
        // so the last page shows the total.
        QVERIFY(firmsPage > 1);
        QVERIFY(pdfPageText(file, firmsPage - 1).contains(QStringLiteral("Am Bau beteiligte Personen")));
        QVERIFY(pdfPageText(file, firmsPage).contains(QStringLiteral("TypF01")));
        QVERIFY(!pdfPageText(file, firmsPage).contains(QStringLiteral("TypP")));
        QVERIFY(pdfPageText(file, pages).contains(QStringLiteral("Seite %1/%1").arg(pages)));

        // Without persons the firms start on page 1; without either no file is left.
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("DELETE FROM company WHERE category = 1"));
        const QString firms = printToPdf(true, QStringLiteral("firmen.pdf"));
        // The firms alone must need as many pages as they took in the complete printout. If they
        // started on page 3 of 5, 5 - 3 + 1 = 3 pages remain.
        QCOMPARE(pdfPages(firms), pages - firmsPage + 1);
        QVERIFY(pdfPageText(firms, 1).contains(QStringLiteral("Gewerke / Baufirmen")));
        exec(QStringLiteral("DELETE FROM company"));
        // The two printouts before have left their own desktop calls; they are cleared so that the
        // check below sees only the empty one.
        KVZDesktop::clearCalls();
        const QString none = printToPdf(true, QStringLiteral("leer.pdf"));
        QVERIFY(!QFileInfo::exists(none));
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(db->rollback());
    }

    // At 150 pt every text wraps and a block is taller than a page: it breaks between
    // its lines, and both counts agree.
    void blockTallerThanThePage()
    {
        CKzConfig::self()->contentsFont.setPointSize(150);
        CKzPrintFirmList list(nullptr);
        const QString file = dir.filePath(QStringLiteral("gross.pdf"));
        KvzTest::replaceWith(file);
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        // Leaves P01, P02, F01 and F02 to print, enough for both sections at this size. Four
        // blocks on more than four pages means that at least one was divided.
        exec(QStringLiteral("DELETE FROM company WHERE pos > 2"));
        list.print(true, true, QStringLiteral("gross.pdf"), dir.path());
        // Rolled back right after printing, as the checks below need only the list object and the
        // file. If one of them fails, the shared companies are already back.
        QVERIFY(db->rollback());
        QVERIFY(list.blockHeight > list.printHeight);
        QVERIFY(list.page > 4);
        QCOMPARE(pdfPages(file), list.page);
        // One number comes from counting in advance, which supplies the total in the page line,
        // the other from the printing itself. If they differed, the pages would carry a wrong
        // total.
        QCOMPARE(list.pages, list.page);
        // No page without a slice of a block on it.
        const PdfPlace place = pdfPlace();
        // Collects the pages with a word whose middle lies between the top and bottom of the
        // content area, so page titles and page numbers do not count. A page holding nothing but
        // those would be missing from the set.
        QSet<int> filled;
        for (const PdfWord& word : pdfWordBoxes(file))
            if (word.box.center().y() > place.y(list.contentTop) &&
                word.box.center().y() < place.y(list.contentTop + list.printHeight))
                filled.insert(word.page);
        QCOMPARE(filled.size(), list.page);
    }

    // Read back: every word of every block in its column in order, none beyond its
    // column or over another; an e-mail line too wide for its column stands
    // right-aligned in the print area.
    void longTextsStayInTheirColumns_data() { addListSetups(); }

    void longTextsStayInTheirColumns()
    {
        QFETCH(int, pointSize);
        QFETCH(int, margin);
        applyListSetup(pointSize, margin);
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("DELETE FROM company"));
        const QList<QVector<QString>> records = longRecords();
        // Must keep the order of the cells in the records, as the loop below pairs them by index.
        static const char* const fields[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                             "city", "telephone", "telefax",  "mobile",  "email"};
        for (int i = 0; i < records.size(); ++i) {
            // The first two records become persons and the others firms, and the positions ascend.
            // Persons are read before firms, so the printout keeps the order of the records and
            // the expected words can be gathered by simply walking through them.
            QVariantMap values{{"id", 500 + i}, {"category", i < 2 ? 1 : 2}, {"pos", i}};
            for (int k = 0; k < CKzPrintFirmList::CellCount; ++k)
                values.insert(fields[k], records.at(i).at(k));
            insert(QStringLiteral("company"), values);
        }
        CKzPrintFirmList list(nullptr);
        // The list is passed in because its column widths, margins and heights are needed below to
        // find the columns in the PDF.
        const QString file = printToPdf(false, QStringLiteral("lang.pdf"), &list);
        QVERIFY(db->rollback());
        QList<PdfWord> words;
        const QString fault = readBack(file, list, words);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // Collects the expected words by column rather than by record, since words of neighbouring
        // columns mix when a page is read line by line. The name belongs to the contact column, as
        // it is the title above the telephone numbers.
        QStringList types, addresses, contacts;
        for (const QVector<QString>& record : records) {
            types << wordsOf({record.at(CKzPrintFirmList::Type)});
            addresses << wordsOf({record.at(CKzPrintFirmList::Company), record.at(CKzPrintFirmList::Street),
                                  CKzPrintFirmList::plzCityText(record)});
            const QStringList lines = list.contactLines(record);
            contacts << wordsOf(QStringList{CKzPrintFirmList::nameText(record)} + lines);
        }
        QList<PdfWord> content;
        const PdfPlace place = pdfPlace();
        const double top = place.y(list.contentTop);
        const double bottom = place.y(list.contentTop + list.printHeight);
        for (const PdfWord& word : words)
            if (word.box.center().y() > top && word.box.center().y() < bottom)
                content << word;
        // Repeats the layout in the list's own units: each column starts one gap behind the end of
        // the one before. PdfPlace then turns these places into PDF points.
        const int x1 = list.marginLeft;
        const int x2 = x1 + list.typeColWidth + CKzPrintout::ColSpacing;
        const int x3 = x2 + list.addressColWidth + CKzPrintout::ColSpacing;
        const QList<PdfColumn> columns{{place.x(x1), place.x(x1 + list.typeColWidth)},
                                       {place.x(x2), place.x(x2 + list.addressColWidth)},
                                       {place.x(x3), place.x(x3 + list.contactColWidth)}};
        // Outside the columns only e-mail lines, right-aligned within the print area and
        // alone on their line; they count to the contact column.
        QSet<QPair<int, int>> acrossLines;
        // First pass: a single word outside all columns marks its whole line, identified by page
        // and rounded top. The second pass needs this, because the label or another part of such a
        // line may happen to lie within a column and would not be noticed on its own.
        for (const PdfWord& word : content)
            if (!firstOutside({word}, columns).isEmpty())
                acrossLines.insert({word.page, qRound(word.box.top())});
        QList<PdfWord> across, contact;
        for (const PdfWord& word : content) {
            const bool acrossLine = acrossLines.contains({word.page, qRound(word.box.top())});
            if (acrossLine)
                across << word;
            if (acrossLine || firstOutside({word}, {columns.at(2)}).isEmpty())
                contact << word;
        }
        const QString outside = firstOutside(across, {{place.x(x1), place.x(x1 + list.printWidth)}});
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        // The records hold addresses too long for the contact column, so at least one line must
        // have been set across. An empty list would mean that this case was not tested at all.
        QVERIFY(!across.isEmpty());
        QCOMPARE(across.first().text, QStringLiteral("E-mail:"));
        const QList<QStringList> streams{wordsWithin(content, columns.at(0)),
                                         wordsWithin(content, columns.at(1)), readingOrder(contact)};
        const QList<QStringList> expected{types, addresses, contacts};
        for (int k = 0; k < 3; ++k) {
            const QString missing = firstMissingInOrder(streams.at(k), expected.at(k));
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("column %1: %2").arg(k + 1).arg(missing)));
        }
    }

    // The records are blank, so no text gives the band a height; it must still be as high as a
    // line in the bold font. The widths start at -1 to tell a measured 0 from a value that was
    // never written.
    void emptyTitlesKeepTheirBand()
    {
        CKzPrintFirmList list(nullptr);
        QImage image(1000, 1000, QImage::Format_RGB32);
        QPainter painter(&image);
        QVector<QString> blank(CKzPrintFirmList::CellCount);
        int typeWidth = -1, addressWidth = -1, title = 0, line = 0;
        list.compute_block_metrics(painter, {blank, blank}, typeWidth, addressWidth, title, line);
        QCOMPARE(title, list.lineHeight(painter, list.boldFont));
        QVERIFY(title > 0);
        QVERIFY(line > 0);
        QCOMPARE(typeWidth, 0);
    }
};

// The class with Q_OBJECT is declared in a source file and not in a header, so the code moc
// generates for it has to be included below, after the class is complete.
KVZ_TEST_MAIN(TestFirmList)
#include "tst_firmlist.moc"
