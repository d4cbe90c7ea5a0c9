/*
 * Prints reports from a test database to PDF files and checks the text read back from them.
 * initTestCase prepares locale, database, defaults and a company once; the tests then add a
 * report, fill its sections with setEntry and insertRow, print it and search the text, mostly
 * through missingInOrder. Database and temporary directory are shared, so each test works on a
 * report of its own, and emptySections puts back the setting it changes. The page total that the
 * printout holds after printing must also equal the number of pages in the file.
 */
#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

using namespace KvzTest;

namespace {
// Id under which initTestCase inserts the company. Rows that carry it in company_id rely on that
// insert having run.
const int Company = 10;
// Listed in the order in which the sections are printed, because missingInOrder searches forward.
// The weather heading has to stay first: emptySections leaves it out with mid(1).
const QStringList TableHeadings{
    "Wetter:",           "Anwesende:",           "Abnahmen:",  "Baumaßnahmen:", "Weisungen:",
    "Zusatzleistungen:", "Bedenkenanmeldungen:", "Baustoffe:", "Probekörper:"};

// Finds the texts one after the other; the first one missing, or empty.
QString missingInOrder(const QString& text, const QStringList& parts)
{
    int at = 0;
    for (const QString& part : parts) {
        const int found = text.indexOf(part, at);
        if (found < 0)
            return part;
        // The next search starts behind this match. A text listed twice therefore needs two
        // occurrences, and one that stands only before its predecessor counts as missing.
        at = found + part.size();
    }
    return QString();
}

QString number(int i)
{
    // Pads to two digits, so 7 becomes "07". Without the zero a search for "Weisung 1" would
    // already succeed on "Weisung 10".
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}
} // namespace

class TestReportTables : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;

    // Prints the reports to a PDF; its text, and the page count of the counting pass.
    QString print(const QList<int>& ids, const QString& name, int& countedPages)
    {
        const QString file = dir.filePath(name);
        CKzPrintoutReport printout(nullptr, ids);
        printout.print(CKzPrintout::Pdf, file, false, QString());
        countedPages = printout.pages;
        // QCOMPARE leaves the enclosing function with a plain return, which does not compile in a
        // function that returns a QString. The lambda takes that return; a mismatch is still
        // recorded as a failure, and print goes on to return the text.
        [&] { QCOMPARE(pdfPages(file), countedPages); }();
        return pdfPageText(file, 0);
    }

private slots:
    void initTestCase();
    void sectionsOnPaper();
    void emptySections();
    void wordsWiderThanTheColumn_data();
    void wordsWiderThanTheColumn();
};

void TestReportTables::initTestCase()
{
    // The expected quantities are written the German way, such as "1.234,50", so the default
    // locale is fixed before anything is printed instead of being taken from the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    CKzPrintoutReport::pdfOpenDelay = 0;
    CKzConfig::self()->set_default_values();
    insertCompany(Company, QStringLiteral("Bau GmbH"), QStringLiteral("Huber"));
}

void TestReportTables::sectionsOnPaper()
{
    const int id = diary->addReport();
    setEntry(id, QStringLiteral("env_weather1"), QStringLiteral("sonnig"));
    setEntry(id, QStringLiteral("construction_material_sample"), 1);
    // Two attendees share position 1; the one with a company comes first.
    insertRow(QStringLiteral("entry_attendee"), id, 2, {{"comment", "Anwesend zweiter"}});
    // The rows go in against their expected order: position 2 first, then the attendee without a
    // company before the one with it. A printout that merely followed the order of insertion would
    // fail.
    insertRow(QStringLiteral("entry_attendee"), id, 1, {{"comment", "Anwesend ohne Firma"}});
    insertRow(QStringLiteral("entry_attendee"), id, 1,
              {{"comment", "Anwesend Bauleiter"}, {"company_id", Company}});
    insertRow(QStringLiteral("entry_progress"), id, 1, {{"type", 3}, {"description", "Abnahme Keller"}});
    insertRow(QStringLiteral("entry_constructionmeasure"), id, 1,
              {{"description", "Decke betonieren"},
               {"timefrom", "07:00:00"},
               {"timeto", "16:30:00"},
               {"company_id", Company}});
    // Enough directives, of several lines each, to run over pages.
    QStringList directives;
    // Inserted from 40 down to 1 but expected from 1 to 40, so the position has to decide the
    // order. Odd numbers get the company and even ones a null, which mixes rows with and without a
    // second column.
    for (int i = 40; i >= 1; --i) {
        insertRow(QStringLiteral("entry_task"), id, i,
                  {{"type", 1},
                   {"description", QStringLiteral("Weisung %1\nzweite Zeile\ndritte Zeile").arg(number(i))},
                   {"company_id", i % 2 ? QVariant(Company) : QVariant()}});
    }
    for (int i = 1; i <= 40; ++i)
        directives << QStringLiteral("Weisung %1").arg(number(i));
    insertRow(QStringLiteral("entry_task"), id, 1, {{"type", 2}, {"description", "Zusatz Gerüst"}});
    insertRow(QStringLiteral("entry_concern"), id, 1,
              {{"description", "Bedenken Statik"}, {"company_id", Company}});
    // The two materials cover both temperature cases: -5 is printed as a sentence part, while 0
    // leaves it out. The quantities check rounding to two decimals, 2.5 as "2,50", and the
    // thousands separator.
    insertRow(QStringLiteral("entry_constructionmaterial"), id, 1,
              {{"material", "Beton"}, {"quantity", "2.5"}, {"unit", "m3"}, {"material_temperature", -5}});
    insertRow(QStringLiteral("entry_constructionmaterial"), id, 2,
              {{"material", "Stahl"}, {"quantity", "1234.5"}, {"unit", "kg"}, {"material_temperature", 0}});

    int pages = 0;
    const QString text = print({id}, QStringLiteral("abschnitte.pdf"), pages);
    QVERIFY(pages > 1);
    QVERIFY2(missingInOrder(text, TableHeadings).isEmpty(), qPrintable(missingInOrder(text, TableHeadings)));
    // The directives are missing from this list because they are searched separately below, again
    // from the start of the text.
    const QStringList expected{"sonnig",
                               "Anwesend Bauleiter",
                               "Anwesend ohne Firma",
                               "Anwesend zweiter",
                               "Abnahme Keller",
                               "Decke betonieren",
                               "Zusatz Gerüst",
                               "Bedenken Statik",
                               "Beton, 2,50 m3, Baustofftemperatur: -5°C.",
                               "Stahl, 1.234,50 kg.",
                               "Es wurden Probekörper hergestellt."};
    QVERIFY2(missingInOrder(text, expected).isEmpty(), qPrintable(missingInOrder(text, expected)));
    QVERIFY2(missingInOrder(text, directives).isEmpty(), qPrintable(missingInOrder(text, directives)));
    // The order check would not notice a repeated row. Exactly 40 last lines show that no
    // directive was lost or printed twice where the pages break.
    QCOMPARE(text.count(QStringLiteral("dritte Zeile")), 40);
    QVERIFY(text.contains(QStringLiteral("07:00 - 16:30 Uhr")));
    // Both %1 take the same number, so with 4 pages this looks for "Seite 4/4", the footer of the
    // last page.
    QVERIFY(text.contains(QStringLiteral("Seite %1/%1").arg(pages)));
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportTables::emptySections()
{
    const int id = diary->addReport();
    setEntry(id, QStringLiteral("env_weather1"), QStringLiteral("Regen"));
    // A comment of blanks must count as no content, otherwise the heading of the attendees would
    // show up below.
    insertRow(QStringLiteral("entry_attendee"), id, 1, {{"comment", "   "}});
    int pages = 0;
    QString text = print({id}, QStringLiteral("leer.pdf"), pages);
    QCOMPARE(pages, 1);
    QVERIFY(text.contains(QStringLiteral("Wetter:")));
    for (const QString& heading : TableHeadings.mid(1))
        QVERIFY2(!text.contains(heading), qPrintable(heading));

    exec(QStringLiteral("UPDATE kvz SET display_empty_categories=1"));
    text = print({id}, QStringLiteral("gezeigt.pdf"), pages);
    // Reset before the check, because a failing QVERIFY2 returns at once and would leave the
    // setting switched on for the tests that follow.
    exec(QStringLiteral("UPDATE kvz SET display_empty_categories=0"));
    QVERIFY2(missingInOrder(text, TableHeadings).isEmpty(), qPrintable(missingInOrder(text, TableHeadings)));
}

void TestReportTables::wordsWiderThanTheColumn_data()
{
    // Each row names a table, the values for its one record and the page count it must at least
    // reach. The key "word" is no database column; the test replaces it before the insert.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QVariantMap>("values"); // "word": the column that gets the wide word
    QTest::addColumn<int>("length");         // of the word's run of Q
    QTest::addColumn<int>("minimumPages");
    // A deficiency without company and without date falls back to one column, with a
    // date to two.
    QTest::newRow("deficiency, one column")
        << "entry_progress" << QVariantMap{{"type", 4}, {"word", "description"}} << 250 << 1;
    QTest::newRow("deficiency, two columns")
        << "entry_progress" << QVariantMap{{"type", 4}, {"date", "2015-03-05"}, {"word", "description"}}
        << 250 << 1;
    // The same record as above with a run of 12000 letters, so that the broken word itself has to
    // continue over at least three pages.
    QTest::newRow("deficiency over pages")
        << "entry_progress" << QVariantMap{{"type", 4}, {"date", "2015-03-05"}, {"word", "description"}}
        << 12000 << 3;
    QTest::newRow("directive beside its company")
        << "entry_task" << QVariantMap{{"type", 1}, {"company_id", Company}, {"word", "description"}} << 250
        << 1;
    QTest::newRow("concern, company column fitted")
        << "entry_concern" << QVariantMap{{"company_id", Company}, {"word", "description"}} << 250 << 1;
    QTest::newRow("material") << "entry_constructionmaterial"
                              << QVariantMap{{"quantity", "1"}, {"unit", "t"}, {"word", "material"}} << 250
                              << 1;
}

void TestReportTables::wordsWiderThanTheColumn()
{
    QFETCH(QString, table);
    QFETCH(QVariantMap, values);
    QFETCH(int, length);
    QFETCH(int, minimumPages);
    const int id = diary->addReport();
    const QString word =
        QStringLiteral("Anfang") + QString(length, QLatin1Char('Q')) + QStringLiteral("Ende");
    // take removes the "word" key and yields the column name it held, so insertRow gets real
    // columns only. For a description the value becomes "Vorne AnfangQQ...QQEnde Hinten".
    values.insert(values.take(QStringLiteral("word")).toString(),
                  QStringLiteral("Vorne %1 Hinten").arg(word));
    insertRow(table, id, 1, values);
    // Forgets boxes recorded by earlier rows, so that the check at the end speaks for this print
    // alone.
    KVZMessageBox::clearShown();

    const QString file = dir.filePath(QStringLiteral("breit.pdf"));
    CKzPrintoutReport printout(nullptr, {id});
    printout.print(CKzPrintout::Pdf, file, false, QString());
    QCOMPARE(pdfPages(file), printout.pages);
    QVERIFY(printout.pages >= minimumPages);
    // In drawing order, so that the pieces of the word follow each other (page
    // headers and footers come between pieces on different pages).
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")})
            .simplified();
    // The breaks inside the word come out as white space, which simplified turns into single
    // blanks. Removing those joins the pieces again, and also joins "Ende" to "Hinten".
    const QString joined = QString(text).remove(QLatin1Char(' '));
    QVERIFY(text.contains(QStringLiteral("Vorne")));
    QVERIFY(joined.contains(QStringLiteral("AnfangQ")));
    QVERIFY(joined.contains(QStringLiteral("QEndeHinten")));
    // Counting works even where a page header stands between two pieces. It finds letters lost or
    // doubled at a break, provided that no other text on the page contains a capital Q.
    QCOMPARE(text.count(QLatin1Char('Q')), length);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

KVZ_TEST_MAIN(TestReportTables)
#include "tst_reporttables.moc"
