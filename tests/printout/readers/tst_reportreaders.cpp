/*
 * Runs the readers of CKzPrintoutReport against a small diary database and compares the table
 * cells they append. A typical test writes rows, calls a reader and looks at its columns: a column
 * holds one cell per table row, a cell holds a list of CText pieces. init builds a new diary with
 * two reports and one company for each test and data row, so a test may rename tables without
 * restoring them. The expected texts are German and rely on the locale and company formats set
 * once in initTestCase. A failed statement shows up as a message box, which the tests count.
 */
#include "ckzmaterialtext.h"
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzsectionrows.h"
#include "kvzsections.h"
#include "kvztestsupport.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSqlQuery>

#include <functional>
#include <memory>

using Column = QList<QList<CText>>;
using Columns = QList<Column>;

using namespace KvzTest;

namespace {
const int Company = 10;
// init adds company 10 for each test, but 99 is never inserted, so a row that refers to it has an
// id with no company behind it.
const int DeletedCompany = 99;

// Reduces a cell to its texts. The fonts are lost here, so tests that care about them look at
// ownFont and font of the pieces themselves.
QStringList texts(const QList<CText>& cell)
{
    QStringList out;
    for (const CText& t : cell)
        out << t.text;
    return out;
}

// All texts of row i across the columns.
QString rowText(const Columns& columns, int i)
{
    // value(i) gives an empty cell when a column has no row i, so columns that a reader leaves
    // alone add nothing. The bar keeps neighbouring cells apart, so a blank beside a text comes
    // from within its own cell.
    QStringList out;
    for (const Column& column : columns)
        out << texts(column.value(i));
    return out.join(QLatin1Char('|'));
}

// A plain 40x30 picture encoded in memory; undecodablePhoto expects this size back from the one
// image that does decode.
QByteArray jpeg(const QColor& color)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Runs a company-split reader by its function name on fresh copies of the columns.
Columns runReader(const CKzPrintoutReport& report, const QString& reader, int entryId, Columns columns)
{
    // The readers take their columns by reference and some need three, so the list is filled up
    // first. Columns that a reader does not use come back as they were passed.
    while (columns.size() < 3)
        columns << Column();
    // For get_tasks the name carries the type as a suffix. A name that matches no branch reads
    // nothing and returns the columns unchanged, which the row counts in the tests then reveal.
    if (reader == "get_acceptance")
        report.get_acceptance(entryId, columns[0], columns[1]);
    else if (reader == "get_attendee")
        report.get_attendee(entryId, columns[0], columns[1]);
    else if (reader == "get_tasks 1")
        report.get_tasks(entryId, 1, columns[0], columns[1]);
    else if (reader == "get_tasks 2")
        report.get_tasks(entryId, 2, columns[0], columns[1]);
    else if (reader == "get_concerns")
        report.get_concerns(entryId, columns[0], columns[1]);
    else if (reader == "get_measures")
        report.get_measures(entryId, columns[0], columns[1]);
    else if (reader == "get_defects")
        report.get_defects(entryId, columns[0], columns[1], columns[2]);
    else if (reader == "get_advantage")
        report.get_advantage(entryId, columns[0], columns[1], columns[2]);
    else if (reader == "get_invalidities")
        report.get_invalidities(entryId, columns[0], columns[1], columns[2]);
    else if (reader == "get_telephone_notice")
        report.get_telephone_notice(entryId, columns[0], columns[1], columns[2]);
    else if (reader == "get_documents")
        report.get_documents(entryId, columns[0], columns[1], columns[2]);
    else if (reader == "get_materials")
        report.get_materials(entryId, columns[0]);
    else if (reader == "get_equipment") {
        // The sums are needed for the call but dropped here; equipmentTimes and equipmentCells
        // check them.
        int operating = 0, down = 0;
        report.get_equipment(entryId, columns[0], columns[1], columns[2], operating, down);
    }
    return columns;
}
} // namespace

class TestReportReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void companySplit_data();
    void companySplit();
    void failingCompanyStatement_data();
    void failingCompanyStatement();

    void defectDescription_data();
    void defectDescription();
    void progressDates_data();
    void progressDates();
    void measuresCell_data();
    void measuresCell();
    void telephoneTimeAndFlag();
    void documentsLines();
    void materialText_data();
    void materialText();
    void materialQuantityFromDocument_data();
    void materialQuantityFromDocument();

    void workforceBlocks();
    void workforceSharedPosition();
    void workforceEmpty();

    void equipmentTimes_data();
    void equipmentTimes();
    void equipmentCells();

    void photoCaption();
    void photoWithoutCompany_data();
    void photoWithoutCompany();
    void photoPlaces();
    void deficiencyPhotoCaption();
    void undecodablePhoto();
    void anonymousDefects();

private:
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Created after the diary and released before it, see init and cleanup.
    std::unique_ptr<CKzPrintoutReport> report;
    int entryId = -1;
    // A second report in the same diary, whose rows must not turn up when entryId is read.
    int otherEntryId = -1;
};

// Locale and company formats are global settings, so they are made once before the first test. The
// German locale gives the decimal comma, the dot for thousands and the day names in the expected
// texts.
void TestReportReaders::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Format 1 puts the company on the first line and its type on the second: "Bau GmbH", then
    // "Rohbau".
    CKzShared::setCompanyOutputFormat1FieldIdx1(4); // company
    CKzShared::setCompanyOutputFormat1FieldIdx2(0);
    CKzShared::setCompanyOutputFormat1FieldIdx3(1); // type, on its own line
    CKzShared::setCompanyOutputFormat1Field2InBrackets(false);
    CKzShared::setCompanyOutputFormat1Field3InBrackets(false);
    // Format 2 gives last name and company on one line, "Huber, Bau GmbH"; the two fields set to 0
    // add nothing.
    CKzShared::setCompanyOutputFormat2FieldIdx1(3); // lastname
    CKzShared::setCompanyOutputFormat2FieldIdx2(4); // company
    CKzShared::setCompanyOutputFormat2FieldIdx3(0);
    CKzShared::setCompanyOutputFormat2FieldIdx4(0);
}

void TestReportReaders::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Runs before each test function and again for each of its data rows. If a QVERIFY fails here, Qt
// Test does not run the test body, so the tests can rely on both ids being valid.
void TestReportReaders::init()
{
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
    entryId = diary->addReport();
    otherEntryId = diary->addReport();
    QVERIFY(entryId > 0 && otherEntryId > 0);
    insertCompany(Company, QStringLiteral("Bau GmbH"), QStringLiteral("Huber"));
    report = std::make_unique<CKzPrintoutReport>(nullptr, QList<int>{entryId});
    // The shown boxes are kept in a static list; without clearing it, boxes of an earlier test
    // would be counted in the next one.
    KVZMessageBox::clearShown();
}

void TestReportReaders::cleanup()
{
    report.reset();
    diary.reset();
    // telephoneTimeAndFlag replaces the word Uhr in the shared text model. Without this reset,
    // later tests such as workforceBlocks would read h where they expect Uhr.
    CKzTexts::self()->resetModel();
}

// Rows with, without and with a deleted company, two of them sharing a position
// with a row of each kind; rows of another type or report never come.
void TestReportReaders::companySplit_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("textColumn");
    QTest::addColumn<int>("type"); // 0: a table of one section
    QTest::addColumn<int>("otherType");
    QTest::addColumn<QString>("companyText");
    QTest::addColumn<int>("used"); // columns the reader fills

    // Readers that use format 1 give this two-line block, those that use format 2 the single line
    // with the last name; companyText holds the form each reader has to produce.
    const QString block1 = QStringLiteral("Bau GmbH\nRohbau");
    // Several readers share entry_progress and tell their rows apart by type. Here 3 is read, and
    // a row of type 4 is added that has to stay out.
    QTest::newRow("acceptances") << "get_acceptance"
                                 << "entry_progress"
                                 << "description" << 3 << 4 << block1 << 2;
    QTest::newRow("attendees") << "get_attendee"
                               << "entry_attendee"
                               << "comment" << 0 << 0 << "Huber, Bau GmbH" << 2;
    QTest::newRow("directives") << "get_tasks 1"
                                << "entry_task"
                                << "description" << 1 << 2 << "Huber, Bau GmbH" << 2;
    QTest::newRow("auxiliary services") << "get_tasks 2"
                                        << "entry_task"
                                        << "description" << 2 << 1 << "Huber, Bau GmbH" << 2;
    QTest::newRow("concerns") << "get_concerns"
                              << "entry_concern"
                              << "description" << 0 << 0 << block1 << 2;
    QTest::newRow("measures") << "get_measures"
                              << "entry_constructionmeasure"
                              << "description" << 0 << 0 << block1 << 2;
    QTest::newRow("deficiencies") << "get_defects"
                                  << "entry_progress"
                                  << "description" << 4 << 1 << block1 << 3;
    QTest::newRow("delays") << "get_advantage"
                            << "entry_progress"
                            << "description" << 1 << 2 << block1 << 3;
    QTest::newRow("obstructions") << "get_invalidities"
                                  << "entry_progress"
                                  << "description" << 2 << 1 << block1 << 3;
    QTest::newRow("telephone notices") << "get_telephone_notice"
                                       << "entry_telephone_notice"
                                       << "description" << 0 << 0 << "Huber, Bau GmbH" << 3;
    QTest::newRow("plans and documents") << "get_documents"
                                         << "entry_scheduleddelivery"
                                         << "comment" << 0 << 0 << "Übergeben an: Huber, Bau GmbH" << 3;
    // The material cell is one running text, so the line break inside format 1 becomes a blank
    // here.
    QTest::newRow("materials") << "get_materials"
                               << "entry_constructionmaterial"
                               << "material" << 0 << 0 << "von Firma: Bau GmbH Rohbau" << 1;
    QTest::newRow("equipment") << "get_equipment"
                               << "entry_equipment"
                               << "equipment" << 0 << 0 << block1 << 3;
}

void TestReportReaders::companySplit()
{
    QFETCH(QString, reader);
    QFETCH(QString, table);
    QFETCH(QString, textColumn);
    QFETCH(int, type);
    QFETCH(int, otherType);
    QFETCH(QString, companyText);
    QFETCH(int, used);

    // Adds one row whose text has a blank on each side, which the reader has to trim. The type is
    // written only for tables with several sections; a type of 0 leaves that field out.
    const auto add = [&](int id, int pos, const QVariant& company, const QString& text, int rowType,
                         int entry) {
        QVariantMap values{
            {"id", id}, {"company_id", company}, {textColumn, QStringLiteral(" %1 ").arg(text)}};
        if (type)
            values.insert(QStringLiteral("type"), rowType);
        insertRow(table, entry, pos, values);
    };
    // The rows are not inserted in the order expected. At position 2 the rows with a company come
    // first, by id (1 and 6), and then the one without, although its id 3 is smaller than 6.
    add(1, 2, Company, "zwei-a", type, entryId);
    add(2, 1, QVariant(QVariant::Int), "eins", type, entryId);
    add(3, 2, QVariant(QVariant::Int), "zwei-c", type, entryId);
    // A company that cannot be found does not cost the row: it comes at its position 3 like a row
    // without a company.
    add(4, 3, DeletedCompany, "drei", type, entryId);
    add(6, 2, Company, "zwei-b", type, entryId);
    // Same company and position, but in the other report. Neither this text nor that of the other
    // type below may be among the five rows expected.
    add(7, 1, Company, "fremd", type, otherEntryId);
    if (type)
        add(8, 1, QVariant(QVariant::Int), "anderer Typ", otherType, entryId);

    // Each column already holds one row. The readers have to append behind it, so the new rows are
    // at index 1 to 5 and the size is 6.
    const QList<CText> earlier{CText(QStringLiteral("vorher"))};
    const Columns columns = runReader(*report, reader, entryId, {{earlier}, {earlier}, {earlier}});
    const QStringList order{"eins", "zwei-a", "zwei-b", "zwei-c", "drei"};
    for (int c = 0; c < used; ++c) {
        QCOMPARE(columns[c].size(), 1 + order.size());
        QCOMPARE(texts(columns[c].first()), QStringList{"vorher"});
    }
    for (int i = 0; i < order.size(); ++i) {
        const QString text = rowText(columns, i + 1);
        QVERIFY2(text.contains(order[i]), qPrintable(text));
        // The texts were stored with blanks around them, so a blank directly before or after one
        // means it was not trimmed.
        QVERIFY2(!text.contains(" " + order[i]) && !text.contains(order[i] + " "), qPrintable(text));
        // Both sides are compared as booleans: the company text must be in the rows zwei-a and
        // zwei-b and must be absent from the other three, including the one with the deleted
        // company.
        QCOMPARE(text.contains(companyText), order[i].startsWith("zwei-a") || order[i].startsWith("zwei-b"));
    }
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

// A company table without the company columns fails the first statement: one box
// names the reader, and the rows without company still come.
void TestReportReaders::failingCompanyStatement_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("function");
    // A positive number must stand at the very end of the box text; -1 skips that check.
    QTest::addColumn<int>("line");

    QTest::newRow("deficiencies") << "get_defects"
                                  << "entry_progress" << 4 << "get_defects.1" << -1;
    QTest::newRow("delays") << "get_advantage"
                            << "entry_progress" << 1 << "get_advantage" << -1;
    QTest::newRow("attendees") << "get_attendee"
                               << "entry_attendee" << 0 << "get_attendee" << -1;
    QTest::newRow("plans") << "get_documents"
                           << "entry_scheduleddelivery" << 0 << "get_documents" << -1;
    QTest::newRow("equipment") << "get_equipment"
                               << "entry_equipment" << 0 << "get_equipment" << 7444;
}

void TestReportReaders::failingCompanyStatement()
{
    QFETCH(QString, reader);
    QFETCH(QString, table);
    QFETCH(int, type);
    QFETCH(QString, function);
    QFETCH(int, line);

    // The null int is stored as NULL, so the first row has no company. The second one, added below
    // from the same map, refers to company 10.
    QVariantMap values{{"company_id", QVariant(QVariant::Int)}};
    if (type)
        values.insert(QStringLiteral("type"), type);
    insertRow(table, entryId, 1, values);
    values.insert(QStringLiteral("company_id"), Company);
    insertRow(table, entryId, 2, values);
    // The new table has id and category but no name columns, so the statement that reads the
    // company fails while the one for rows without a company still works. The old table is not put
    // back, since the next data row gets a new diary.
    exec(QStringLiteral("ALTER TABLE company RENAME TO company_full"));
    exec(QStringLiteral("CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER)"));
    exec(QStringLiteral("INSERT INTO company (id, category) VALUES (10, 2)"));

    const Columns columns = runReader(*report, reader, entryId, {});
    // The row left is the one without a company; the row of company 10 is lost with its statement.
    // The failure is reported once.
    QCOMPARE(columns[0].size(), 1);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    const QString text = KVZMessageBox::shown().first().text;
    QVERIFY2(text.contains("Function name: " + function + "\n"), qPrintable(text));
    QVERIFY(text.contains("Class name: CKzPrintoutReport"));
    if (line > 0)
        QVERIFY(text.endsWith(QStringLiteral("Line: %1").arg(line)));
}

void TestReportReaders::defectDescription_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QVariant>("photos");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");

    const QVariant none(QVariant::Int);
    // The first line joins the room, the number in brackets and the photo count; the description
    // follows on its own line. A part that is empty takes its brackets, dash or line break with
    // it: a number without a room stands bare, and a description alone has no empty line above it.
    QTest::newRow("all") << "Küche"
                         << "0.12" << QVariant(2) << "Riss im Putz"
                         << "Küche (0.12) - 2 Bilder im Anhang\nRiss im Putz";
    QTest::newRow("one photo") << " Küche "
                               << "" << QVariant(1) << "Riss im Putz"
                               << "Küche - 1 Bild im Anhang\nRiss im Putz";
    QTest::newRow("number alone") << ""
                                  << "0.12" << QVariant(0) << "Riss im Putz"
                                  << "0.12\nRiss im Putz";
    QTest::newRow("photos alone") << ""
                                  << "" << QVariant(3) << "Riss im Putz"
                                  << "3 Bilder im Anhang\nRiss im Putz";
    QTest::newRow("description alone") << ""
                                       << "" << none << " Riss im Putz "
                                       << "Riss im Putz";
    // A count below zero is treated like no photos: no text about them and no dash behind the
    // room.
    QTest::newRow("negative count") << "Küche"
                                    << "" << QVariant(-2) << ""
                                    << "Küche";
    QTest::newRow("no description") << "Küche"
                                    << "0.12" << QVariant(0) << ""
                                    << "Küche (0.12)";
    // With nothing to show the cell still holds one text, an empty one.
    QTest::newRow("nothing") << ""
                             << "" << none << ""
                             << "";
}

void TestReportReaders::defectDescription()
{
    QFETCH(QString, room);
    QFETCH(QString, number);
    QFETCH(QVariant, photos);
    QFETCH(QString, description);
    QFETCH(QString, expected);

    // Type 4 makes the row one that get_defects reads. Its whole description comes as a single
    // piece with the line break inside it.
    insertRow("entry_progress", entryId, 1,
              {{"type", 4},
               {"roomname", room},
               {"roombook_number", number},
               {"image_cnt", photos},
               {"description", description}});
    Column companies, descriptions, remedies;
    report->get_defects(entryId, companies, descriptions, remedies);
    QCOMPARE(descriptions.size(), 1);
    QCOMPARE(texts(descriptions[0]), QStringList{expected});
    QVERIFY(!descriptions[0][0].ownFont);
}

void TestReportReaders::progressDates_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<QString>("expected");

    // The label depends on the reader: get_advantage writes Aufarbeitung, the other two
    // Beseitigung. Blanks around the ISO date do no harm.
    QTest::newRow("delay") << "get_advantage" << 1 << QVariant(" 2015-03-12 ")
                           << "Aufarbeitung bis: 12.03.2015";
    QTest::newRow("obstruction") << "get_invalidities" << 2 << QVariant("2012-03-05")
                                 << "Beseitigung bis: 05.03.2012";
    QTest::newRow("deficiency") << "get_defects" << 4 << QVariant("2012-03-05")
                                << "Beseitigung bis: 05.03.2012";
    // Without a readable date the label goes too, and an empty text remains. A date in German
    // notation, as in the next row, counts as unreadable.
    QTest::newRow("no date") << "get_advantage" << 1 << QVariant(QVariant::String) << "";
    QTest::newRow("not ISO") << "get_invalidities" << 2 << QVariant("05.03.2012") << "";
}

void TestReportReaders::progressDates()
{
    QFETCH(QString, reader);
    QFETCH(int, type);
    QFETCH(QVariant, date);
    QFETCH(QString, expected);

    insertRow("entry_progress", entryId, 1, {{"type", type}, {"date", date}, {"description", "x"}});
    const Columns columns = runReader(*report, reader, entryId, {});
    QCOMPARE(columns[2].size(), 1);
    QCOMPARE(texts(columns[2][0]), QStringList{expected});
}

void TestReportReaders::measuresCell_data()
{
    QTest::addColumn<QVariant>("location");
    QTest::addColumn<QVariant>("note");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("right");

    const QVariant null(QVariant::String);
    // The left cell starts with the company text, then place, note and description. The company
    // text stays as an empty piece when there is no company, while an empty place or a note of
    // blanks is left out.
    QTest::newRow("two items") << null << QVariant("  ") << "07:00"
                               << "16:30" << QStringList{"", "Decke"} << "07:00 - 16:30 Uhr";
    // 00:00 counts as no time entered, so only the start is printed, without a dash.
    QTest::newRow("place") << QVariant("Achse 3") << null << "07:00"
                           << "00:00" << QStringList{"", "Achse 3", "Decke"} << "07:00 Uhr";
    // The seconds are dropped first, so 00:00:10 becomes 00:00 and counts as not entered. Only the
    // end remains.
    QTest::newRow("four items") << QVariant(" Achse 3 ") << QVariant("N-1") << "00:00:10"
                                << " 16:30 " << QStringList{"", "Achse 3", "N-1", "Decke"} << "16:30 Uhr";
    QTest::newRow("no times") << null << null << "00:00"
                              << "" << QStringList{"", "Decke"} << "";
    // Seconds are cut, not rounded: 07:15:59 gives 07:15. The x cannot be read as a time and is
    // treated like none.
    QTest::newRow("seconds dropped") << null << null << "07:15:59"
                                     << "x" << QStringList{"", "Decke"} << "07:15 Uhr";
}

void TestReportReaders::measuresCell()
{
    QFETCH(QVariant, location);
    QFETCH(QVariant, note);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, left);
    QFETCH(QString, right);

    insertRow("entry_constructionmeasure", entryId, 1,
              {{"location", location},
               {"kks", note},
               {"timefrom", from},
               {"timeto", to},
               {"description", "Decke"}});
    Column l, r;
    report->get_measures(entryId, l, r);
    QCOMPARE(l.size(), 1);
    QCOMPARE(texts(l[0]), left);
    // The cell has two to four pieces depending on the row, so the description, the only piece
    // with its own font, is found by counting from the end.
    for (int i = 0; i < l[0].size(); ++i)
        QCOMPARE(l[0][i].ownFont, i == l[0].size() - 1);
    QCOMPARE(l[0].last().font, report->smallFont);
    QCOMPARE(texts(r[0]), QStringList{right});
}

void TestReportReaders::telephoneTimeAndFlag()
{
    KVZPrintTextModel* model = CKzTexts::self()->textModel;
    // Column 0 of the model holds the standard word, column 1 the one to print. The reader has to
    // take the word behind the time from the model; a fixed Uhr would fail the check for "14:05 h"
    // below.
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == "Uhr")
            QVERIFY(model->setData(model->index(row, 1), "h"));
    insertRow("entry_telephone_notice", entryId, 1, {{"time", " 14:05:00 "}, {"description", "Anruf"}});
    // 45 seconds past midnight are cut to 00:00 and print as an empty text, but the notice still
    // gets its row.
    insertRow("entry_telephone_notice", entryId, 2, {{"time", "00:00:45"}});
    Column companies, descriptions, times;
    report->get_telephone_notice(entryId, companies, descriptions, times);
    QCOMPARE(times.size(), 2);
    QCOMPARE(texts(times[0]), QStringList{"14:05 h"});
    QCOMPARE(texts(times[1]), QStringList{""});

    exec(QStringLiteral("UPDATE entry SET print_telephone_notice=0 WHERE id=%1").arg(entryId));
    // The flag is not limited to 1: 5 reads as true, as checked below.
    exec(QStringLiteral("UPDATE entry SET print_telephone_notice=5 WHERE id=%1").arg(otherEntryId));
    QCOMPARE(report->get_printStatus4TelephoneNotice(entryId), false);
    QCOMPARE(report->get_printStatus4TelephoneNotice(otherEntryId), true);
    // An id without an entry reads as false and raises no message box.
    QCOMPARE(report->get_printStatus4TelephoneNotice(4711), false);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportReaders::documentsLines()
{
    // Number and index are joined with a blank to one text, "P-7 b"; the document name is a second
    // text.
    insertRow("entry_scheduleddelivery", entryId, 1,
              {{"deliverynumber", " P-7 "},
               {"deliveryindex", "b"},
               {"document", "Plan.pdf"},
               {"deliverydate", "2015-03-02"},
               {"company_id", Company},
               {"comment", ""}});
    insertRow("entry_scheduleddelivery", entryId, 2,
              {{"deliverynumber", "P-8"},
               {"document", QVariant(QVariant::String)},
               {"deliverydate", "2.3.2015"},
               {"comment", "Vorabzug"}});
    // With the index alone there is no blank in front of it, and the absent document name still
    // gives an empty second text.
    insertRow("entry_scheduleddelivery", entryId, 3, {{"deliveryindex", "c"}});
    Column numbers, dates, recipients;
    report->get_documents(entryId, numbers, dates, recipients);
    QCOMPARE(numbers.size(), 3);
    QCOMPARE(texts(numbers[0]), (QStringList{"P-7 b", "Plan.pdf"}));
    QCOMPARE(texts(numbers[1]), (QStringList{"P-8", ""}));
    QCOMPARE(texts(numbers[2]), (QStringList{"c", ""}));
    // 2 March 2015 was a Monday, day 1 for dayName(). The date of the next row, 2.3.2015, is not
    // in ISO form and gives an empty text.
    QCOMPARE(texts(dates[0]), QStringList{QLocale().dayName(1) + ", 02.03.2015"});
    QCOMPARE(texts(dates[1]), QStringList{""});
    // With a company the cell has two pieces, and the comment keeps its place even when empty.
    // Without a company the comment is the only piece.
    QCOMPARE(texts(recipients[0]), (QStringList{"Übergeben an: Huber, Bau GmbH", ""}));
    QCOMPARE(texts(recipients[1]), QStringList{"Vorabzug"});
}

void TestReportReaders::materialText_data()
{
    // The text tells whether an amount was entered at all, which the number cannot: a value of 0.0
    // goes with the text "0" as well as with an empty one.
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("expected");

    // Whole amounts print without decimals, others with two: 3 stays 3, while 2.5 in the next row
    // becomes 2,50.
    QTest::newRow("whole quantity") << "3" << 3.0 << "m³"
                                    << ""
                                    << ""
                                    << ""
                                    << "Beton, 3 m³, gepumpt.";
    QTest::newRow("decimals") << "2.5" << 2.5 << "t"
                              << ""
                              << ""
                              << ""
                              << "Beton, 2,50 t, gepumpt.";
    QTest::newRow("grouping") << "1234.5" << 1234.5 << "kg"
                              << ""
                              << ""
                              << ""
                              << "Beton, 1.234,50 kg, gepumpt.";
    QTest::newRow("zero quantity") << "0" << 0.0 << "kg"
                                   << ""
                                   << ""
                                   << ""
                                   << "Beton, 0 kg, gepumpt.";
    // The blank between amount and unit stays when one of them is empty. That makes two blanks
    // before kg here, and one behind the 3 in the next row.
    QTest::newRow("unit alone") << "" << 0.0 << "kg"
                                << ""
                                << ""
                                << ""
                                << "Beton,  kg, gepumpt.";
    QTest::newRow("no unit") << "3" << 3.0 << ""
                             << ""
                             << ""
                             << ""
                             << "Beton, 3 , gepumpt.";
    QTest::newRow("frost") << "" << 0.0 << ""
                           << "Bau GmbH"
                           << "-5"
                           << ""
                           << "Beton, gepumpt, von Firma: Bau GmbH, Baustofftemperatur: -5°C.";
    QTest::newRow("warm") << "" << 0.0 << ""
                          << ""
                          << "12"
                          << ""
                          << "Beton, gepumpt, Baustofftemperatur: 12°C.";
    // A temperature of 0 counts as not entered and adds nothing. The next rows, 5.5 and abc, are
    // dropped as well, since only whole numbers other than 0 are printed.
    QTest::newRow("zero not entered") << "" << 0.0 << ""
                                      << ""
                                      << "0"
                                      << ""
                                      << "Beton, gepumpt.";
    QTest::newRow("no whole number") << "" << 0.0 << ""
                                     << ""
                                     << "5.5"
                                     << ""
                                     << "Beton, gepumpt.";
    QTest::newRow("no number") << "" << 0.0 << ""
                               << ""
                               << "abc"
                               << ""
                               << "Beton, gepumpt.";
    QTest::newRow("note with stop") << "" << 0.0 << ""
                                    << ""
                                    << ""
                                    << "fertig."
                                    << "Beton, gepumpt, fertig..";
}

void TestReportReaders::materialText()
{
    QFETCH(QString, quantity);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, company);
    QFETCH(QString, temperature);
    QFETCH(QString, note);
    QFETCH(QString, expected);

    CKzMaterialText line;
    line.material = QStringLiteral("Beton");
    line.quantity = quantity;
    line.quantityValue = value;
    line.unit = unit;
    line.process = QStringLiteral("gepumpt");
    line.companyBlock = company;
    line.temperature = temperature;
    line.note = note;
    QCOMPARE(line.compose(), expected);
    // The list cell: the same pieces without the stop, the document below them.
    QCOMPARE(line.listCell(), expected.chopped(1));
    // The document name belongs to the list cell alone; it goes on a line of its own below the
    // joined pieces.
    line.document = QStringLiteral("LS 17");
    QCOMPARE(line.listCell(), expected.chopped(1) + "\nDokument: LS 17");

    // With no fields set, compose() is just the stop while the list cell is empty. A document name
    // then comes without a line break in front of it.
    CKzMaterialText empty;
    QCOMPARE(empty.compose(), QString("."));
    QCOMPARE(empty.listCell(), QString());
    empty.document = QStringLiteral("LS 17");
    QCOMPARE(empty.listCell(), QString("Dokument: LS 17"));
    empty.unit = QStringLiteral("m");
    empty.note = QStringLiteral("n");
    // The document set above does not appear here, and the unit keeps its leading blank although
    // there is no amount.
    QCOMPARE(empty.compose(), QString(" m, n."));
}

// The quantity as the document stores it, and the document name as a second text.
void TestReportReaders::materialQuantityFromDocument_data()
{
    QTest::addColumn<QVariant>("quantity");
    QTest::addColumn<QVariant>("document");
    QTest::addColumn<QStringList>("expected");

    // The quantity is stored as a number here, so 0.0 is an amount that was entered and prints as
    // 0. A document that is null or all blanks adds no second text.
    QTest::newRow("whole") << QVariant(3.0) << QVariant(QVariant::String) << QStringList{"Sand, 3 t."};
    QTest::newRow("zero") << QVariant(0.0) << QVariant("  ") << QStringList{"Sand, 0 t."};
    QTest::newRow("decimals") << QVariant(2.5) << QVariant("LS 17")
                              << QStringList{"Sand, 2,50 t.", "Dokument: LS 17"};
    QTest::newRow("grouping") << QVariant(1234.5) << QVariant() << QStringList{"Sand, 1.234,50 t."};
}

void TestReportReaders::materialQuantityFromDocument()
{
    QFETCH(QVariant, quantity);
    QFETCH(QVariant, document);
    QFETCH(QStringList, expected);

    // The temperature is stored as 0 and must not show in the text, just as in materialText.
    insertRow("entry_constructionmaterial", entryId, 1,
              {{"material", "Sand"},
               {"quantity", quantity},
               {"unit", "t"},
               {"document", document},
               {"material_temperature", 0}});
    Column rows;
    report->get_materials(entryId, rows);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(texts(rows[0]), expected);
}

// Persons 3, empty, 3; the type cut to 22 characters and "..."; the break only
// with a working time; a row without lines; "Person" for one.
void TestReportReaders::workforceBlocks()
{
    const QString longType = QStringLiteral("Betonbauer-Vorarbeiter-Nord"); // 27 characters
    // The id is given explicitly because the time recordings refer to it through workforce_id.
    insertRow("entry_workforce", entryId, 1, {{"id", 1}, {"company_id", Company}, {"comment", " Decke "}});
    // Three persons from 07:00 to 15:30 less 30 minutes make 3 * 8 = 24 hours. The reader does not
    // work this out: workforceSharedPosition stores no times at all and still gets its hours from
    // the hours field.
    insertRow("entry_time_recording", entryId, 1,
              {{"workforce_id", 1},
               {"person_count", 3},
               {"person_type", "Maurer"},
               {"time_from", "07:00"},
               {"time_to", "15:30"},
               {"breaks", 30},
               {"hours", 24.0}});
    // A row without any time recording, placed between two that have one.
    insertRow("entry_workforce", entryId, 2, {{"id", 2}});
    insertRow("entry_workforce", entryId, 3, {{"id", 3}, {"company_id", DeletedCompany}});
    // A start of 00:00 counts as not entered. That blanks the working time, and with it the break,
    // although an end and 30 minutes are stored. The persons and hours still count.
    insertRow("entry_time_recording", entryId, 1,
              {{"workforce_id", 3},
               {"person_count", 1},
               {"person_type", longType},
               {"time_from", "00:00"},
               {"time_to", "08:00"},
               {"breaks", 30},
               {"hours", 7.5}});

    // In order: company and comment, persons, type of person, working time, break and hours. Each
    // column gets one cell per workforce row, so the six stay level with each other.
    Columns c{Column(), Column(), Column(), Column(), Column(), Column()};
    // Starting at -1 shows that the reader sets the sum instead of adding to it: 24 + 7.5 = 31.5.
    double manHours = -1;
    const int persons = report->get_workforce(entryId, c[0], c[1], c[2], c[3], c[4], c[5], manHours);
    QCOMPARE(persons, 4);
    QCOMPARE(manHours, 31.5);
    for (const Column& column : c)
        QCOMPARE(column.size(), 3);
    QCOMPARE(texts(c[0][0]), (QStringList{"Bau GmbH\nRohbau", "Decke"}));
    QVERIFY(!c[0][0][0].ownFont && c[0][0][1].ownFont);
    // First the lines, then an empty text, then the sum, which for a single line repeats it. The
    // columns for working time and break have no sum and end with their lines.
    QCOMPARE(texts(c[1][0]), (QStringList{"3", "", "3"}));
    QCOMPARE(texts(c[2][0]), (QStringList{"Maurer", "", "Personen"}));
    QCOMPARE(texts(c[3][0]), QStringList{"07:00-15:30 Uhr"});
    QCOMPARE(texts(c[4][0]), QStringList{"(- 30 min)"});
    QVERIFY(c[3][0][0].ownFont && c[4][0][0].ownFont && !c[5][0][0].ownFont);
    QCOMPARE(texts(c[5][0]), (QStringList{"24,00 Mannstunden", "", "24,00 Mannstunden"}));

    // With neither company nor comment the first cell keeps two empty texts, the other five one
    // each, so the row does not vanish from the table.
    QCOMPARE(texts(c[0][1]), (QStringList{"", ""}));
    for (int col = 1; col < 6; ++col)
        QCOMPARE(texts(c[col][1]), QStringList{""});

    QCOMPARE(texts(c[0][2]), (QStringList{"", ""}));
    QCOMPARE(texts(c[2][2]), (QStringList{longType.left(22) + "...", "", "Person"}));
    QCOMPARE(texts(c[3][2]), QStringList{""});
    QCOMPARE(texts(c[4][2]), QStringList{""});
    QCOMPARE(texts(c[5][2]), (QStringList{"7,50 Mannstunden", "", "7,50 Mannstunden"}));
}

// Two workforce rows at one position keep their own lines and sums.
void TestReportReaders::workforceSharedPosition()
{
    // Both rows are at position 1 and the larger id is inserted first. The result begins with B,
    // so equal positions are ordered by id.
    insertRow("entry_workforce", entryId, 1, {{"id", 5}, {"comment", "A"}});
    insertRow("entry_workforce", entryId, 1, {{"id", 4}, {"comment", "B"}});
    // The recordings of the two rows alternate by position; only workforce_id tells which line
    // belongs to which row.
    insertRow("entry_time_recording", entryId, 1, {{"workforce_id", 5}, {"person_count", 1}, {"hours", 8.0}});
    insertRow("entry_time_recording", entryId, 2,
              {{"workforce_id", 4}, {"person_count", 2}, {"hours", 16.0}});
    insertRow("entry_time_recording", entryId, 3, {{"workforce_id", 5}, {"person_count", 2}, {"hours", 0.0}});
    insertRow("entry_time_recording", entryId, 4, {{"workforce_id", 4}, {"person_count", 0}, {"hours", 2.0}});

    Columns c{Column(), Column(), Column(), Column(), Column(), Column()};
    double manHours = 0;
    // 2 + 0 persons in one row and 1 + 2 in the other make 5.
    QCOMPARE(report->get_workforce(entryId, c[0], c[1], c[2], c[3], c[4], c[5], manHours), 5);
    QCOMPARE(c[0].size(), 2);
    QCOMPARE(texts(c[0][0]).last(), QString("B"));
    // The recording with 0 persons keeps its line as an empty text. Without it the lines would no
    // longer match the hours column, where the same recording shows 2 hours: 16 + 2 = 18.
    QCOMPARE(texts(c[1][0]), (QStringList{"2", "", "", "2"}));
    QCOMPARE(texts(c[5][0]), (QStringList{"16,00 Mannstunden", "2,00 Mannstunden", "", "18,00 Mannstunden"}));
    QCOMPARE(texts(c[0][1]).last(), QString("A"));
    QCOMPARE(texts(c[1][1]), (QStringList{"1", "2", "", "3"}));
    QCOMPARE(texts(c[2][1]), (QStringList{"", "", "", "Personen"}));
}

void TestReportReaders::workforceEmpty()
{
    Columns c{Column(), Column(), Column(), Column(), Column(), Column()};
    // The 3 must not survive: the sum is set to 0 even when there is no workforce row.
    double manHours = 3;
    QCOMPARE(report->get_workforce(entryId, c[0], c[1], c[2], c[3], c[4], c[5], manHours), 0);
    QCOMPARE(manHours, 0.0);
    // With no rows the columns are not equally long: the first gets no cell, the other five one
    // cell without any text. Code that counts the rows has to go by the first column.
    QVERIFY(c[0].isEmpty());
    for (int col = 1; col < 6; ++col) {
        QCOMPARE(c[col].size(), 1);
        QVERIFY(c[col][0].isEmpty());
    }
}

void TestReportReaders::equipmentTimes_data()
{
    QTest::addColumn<QVariant>("entry");
    QTest::addColumn<QVariant>("exit");
    QTest::addColumn<QVariant>("operating");
    QTest::addColumn<QVariant>("down");
    QTest::addColumn<QStringList>("expected");

    const QVariant null(QVariant::Int);
    const QVariant noTime(QVariant::String);
    // Both times share one text. The two blanks between them belong to the entry time and remain
    // when no exit time follows, as in the next row.
    QTest::newRow("both times") << QVariant("07:00") << QVariant("16:30") << null << null
                                << QStringList{"Zugang: 07:00 Uhr  Abgang: 16:30 Uhr"};
    QTest::newRow("entry only") << QVariant("07:00") << QVariant("00:00:30") << null << null
                                << QStringList{"Zugang: 07:00 Uhr  "};
    QTest::newRow("exit only") << noTime << QVariant("16:30") << null << null
                               << QStringList{"Abgang: 16:30 Uhr"};
    // Durations are in minutes and print as hours and minutes without stopping at 24: 1500 becomes
    // 25:00. The third line is the difference, 1500 - 90 = 1410, which is 23:30.
    QTest::newRow("durations") << noTime << noTime << QVariant(1500) << QVariant(90)
                               << QStringList{"Stillstand: 1:30 Stunden", "Einsatzzeit: 25:00 Stunden",
                                              "Leistungszeit: 23:30 Stunden"};
    QTest::newRow("performance 7:00") << noTime << noTime << QVariant(480) << QVariant(60)
                                      << QStringList{"Stillstand: 1:00 Stunden", "Einsatzzeit: 8:00 Stunden",
                                                     "Leistungszeit: 7:00 Stunden"};
    // 60 - 90 = -30 has to print as -0:30. The hour part is 0 and cannot carry the sign, so the
    // sign must be written separately.
    QTest::newRow("negative performance")
        << noTime << noTime << QVariant(60) << QVariant(90)
        << QStringList{"Stillstand: 1:30 Stunden", "Einsatzzeit: 1:00 Stunden",
                       "Leistungszeit: -0:30 Stunden"};
    // A difference of 0 gets no third line.
    QTest::newRow("equal") << noTime << noTime << QVariant(5) << QVariant(5)
                           << QStringList{"Stillstand: 0:05 Stunden", "Einsatzzeit: 0:05 Stunden"};
    // An operating time of 0 drops its own line and the difference too, which would otherwise be
    // -90.
    QTest::newRow("down only") << noTime << noTime << QVariant(0) << QVariant(90)
                               << QStringList{"Stillstand: 1:30 Stunden"};
    // Midnight as entry time and a downtime of 0 both count as not entered, so the cell is there
    // but holds no text.
    QTest::newRow("nothing") << QVariant("00:00") << noTime << null << QVariant(0) << QStringList{};
}

void TestReportReaders::equipmentTimes()
{
    QFETCH(QVariant, entry);
    QFETCH(QVariant, exit);
    QFETCH(QVariant, operating);
    QFETCH(QVariant, down);
    QFETCH(QStringList, expected);

    insertRow(
        "entry_equipment", entryId, 1,
        {{"entry_time", entry}, {"exit_time", exit}, {"operating_time", operating}, {"downtime", down}});
    Column equipment, times, remarks;
    // Starting values other than 0 show that the reader adds to the sums and does not reset them,
    // unlike the hours in get_workforce. A null duration adds 0.
    int operatingSum = 10, downSum = 20;
    report->get_equipment(entryId, equipment, times, remarks, operatingSum, downSum);
    QCOMPARE(times.size(), 1);
    QCOMPARE(texts(times[0]), expected);
    QCOMPARE(operatingSum, 10 + operating.toInt());
    QCOMPARE(downSum, 20 + down.toInt());
}

void TestReportReaders::equipmentCells()
{
    insertRow("entry_equipment", entryId, 1,
              {{"equipment", "Kran"},
               {"company_id", Company},
               {"operating_zone", " Achse 3 "},
               {"downtime_reasons", "Wind"},
               {"comment", "ok"},
               {"operating_time", 60}});
    // Same position as the first row, and it has to come behind it. The two operating times add up
    // to 90.
    insertRow("entry_equipment", entryId, 1,
              {{"equipment", "Bagger"}, {"operating_time", 30}, {"downtime", 15}});
    Column equipment, times, remarks;
    int operating = 0, down = 0;
    report->get_equipment(entryId, equipment, times, remarks, operating, down);
    QCOMPARE(equipment.size(), 2);
    QCOMPARE(texts(equipment[0]), (QStringList{"Kran", "Bau GmbH\nRohbau", "Achse 3"}));
    // The pieces of this cell differ in font: the name uses the heading font, the zone the small
    // one, and the company block has none of its own.
    QCOMPARE(equipment[0][0].font, report->headingFont);
    QCOMPARE(equipment[0][2].font, report->smallFont);
    QVERIFY(!equipment[0][1].ownFont);
    QCOMPARE(texts(remarks[0]), (QStringList{"Stillstandsgründe: Wind", "Notiz: ok"}));
    // Empty parts leave no piece behind here, unlike the company text in the measures: the second
    // row has just its name, and its remarks cell has no text at all.
    QCOMPARE(texts(equipment[1]), QStringList{"Bagger"});
    QVERIFY(remarks[1].isEmpty());
    QCOMPARE(operating, 90);
    QCOMPARE(down, 15);
}

namespace {
// Inserts a photo with the usual caption, date and comment. The blanks around the texts have to be
// gone in the result. The map extra can replace one of these values or add a field such as
// relation_id.
int addPhoto(int entryId, int id, int pos, int type, const QVariant& company, int imageId,
             const QVariantMap& extra = {})
{
    QVariantMap values{{"id", id},
                       {"type", type},
                       {"company_id", company},
                       {"photo_image_id", imageId},
                       {"caption", " Decke "},
                       {"date", "2012-03-05"},
                       {"comment", " nass "}};
    // insert() overwrites the value of an existing key, so extra has to be applied after the
    // defaults.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        values.insert(it.key(), it.value());
    insertRow("entry_photo", entryId, pos, values);
    return id;
}
} // namespace

void TestReportReaders::photoCaption()
{
    const int image = diary->doc()->createImage(QPixmap::fromImage(QImage(64, 48, QImage::Format_RGB32)));
    QVERIFY(image > 0);
    addPhoto(entryId, 1, 2, 1, Company, image);
    // The total comes from this list and not from the database: it names five ids, but only photo
    // 1 has a row. The first argument is the photo type, here 1.
    report->setAlbumPhotos(1, {7, 1, 8, 9, 10});

    QImage decoded;
    // The reader appends its five pieces, so the text already in the list stays in front.
    QList<CText> caption{CText(QStringLiteral("vorher"))};
    QVERIFY(report->get_photo(1, decoded, caption));
    QCOMPARE(decoded.size(), QSize(64, 48));
    // 5 March 2012 was a Monday, day 1 for dayName().
    const QString date = QStringLiteral("Datum: %1, 05.03.2012").arg(QLocale().dayName(1));
    QCOMPARE(texts(caption), (QStringList{"vorher", "Bild 2 von 5 von Leistungsstand", "Fototitel: Decke",
                                          date, "Firma: Bau GmbH\nRohbau", "nass"}));
    for (const CText& part : caption)
        QVERIFY(!part.ownFont);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportReaders::photoWithoutCompany_data()
{
    QTest::addColumn<QVariant>("company");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("expected");

    // No album list is set in this test, hence the total of 0. The absent company leaves an empty
    // text, so the comment is still the fifth piece. The day name is fetched while the rows are
    // built, which works because initTestCase, and with it the German locale, comes before the
    // data functions.
    QTest::newRow("no company") << QVariant(QVariant::Int) << "Decke"
                                << "2012-03-05"
                                << QStringList{"Bild 3 von 0 von Behinderungen", "Fototitel: Decke",
                                               "Datum: " + QLocale().dayName(1) + ", 05.03.2012", "", "nass"};
    // A caption of blanks loses its label as well, but the label of the date stays even when there
    // is no date.
    QTest::newRow("deleted company, blank caption, no date")
        << QVariant(DeletedCompany) << "   "
        << "" << QStringList{"Bild 3 von 0 von Behinderungen", "", "Datum: ", "", "nass"};
}

void TestReportReaders::photoWithoutCompany()
{
    QFETCH(QVariant, company);
    QFETCH(QString, caption);
    QFETCH(QString, date);
    QFETCH(QStringList, expected);

    const int image = diary->doc()->createImage(QPixmap::fromImage(QImage(20, 40, QImage::Format_RGB32)));
    addPhoto(entryId, 3, 3, 3, company, image, {{"caption", caption}, {"date", date}});
    QImage decoded;
    QList<CText> parts;
    QVERIFY(report->get_photo(3, decoded, parts));
    QCOMPARE(texts(parts), expected);
}

// Positions 1, 3 and 3 count as places 1, 2 and 3 of three.
void TestReportReaders::photoPlaces()
{
    const int image = diary->doc()->createImage(QPixmap::fromImage(QImage(20, 20, QImage::Format_RGB32)));
    addPhoto(entryId, 21, 1, 4, QVariant(QVariant::Int), image);
    addPhoto(entryId, 22, 3, 4, QVariant(QVariant::Int), image);
    addPhoto(entryId, 23, 3, 4, QVariant(QVariant::Int), image);
    QSqlQuery query(*KVZDocument::database());
    // The id settles the order of the two photos at position 3. The list given to setAlbumPhotos
    // has to be in album order, since a photo's place is its index there plus 1 and not its
    // position.
    QVERIFY(query.exec(QStringLiteral("SELECT id FROM entry_photo WHERE type=4 ORDER BY pos, id")));
    QList<int> ids;
    while (query.next())
        ids << query.value(0).toInt();
    report->setAlbumPhotos(4, ids);

    QStringList lines;
    for (int id : ids) {
        QImage decoded;
        QList<CText> parts;
        QVERIFY(report->get_photo(id, decoded, parts));
        // The first piece is the line with place, total and category.
        lines << parts.first().text;
    }
    QCOMPARE(lines,
             (QStringList{"Bild 1 von 3 von Wichtige Baumaßnahmen", "Bild 2 von 3 von Wichtige Baumaßnahmen",
                          "Bild 3 von 3 von Wichtige Baumaßnahmen"}));
}

void TestReportReaders::deficiencyPhotoCaption()
{
    const int image = diary->doc()->createImage(QPixmap::fromImage(QImage(30, 20, QImage::Format_RGB32)));
    // The first photo points to this row through relation_id, and the description becomes the
    // second piece of its caption. The second photo refers to 41, which does not exist, and gets
    // an empty piece there.
    insertRow("entry_progress", entryId, 1, {{"id", 40}, {"type", 4}, {"description", " Riss "}});
    addPhoto(entryId, 31, 1, 2, Company, image, {{"relation_id", 40}});
    addPhoto(entryId, 32, 2, 2, QVariant(QVariant::Int), image, {{"relation_id", 41}, {"caption", ""}});
    report->setAlbumPhotos(2, {31, 32});

    QImage decoded;
    QList<CText> first, second;
    QVERIFY(report->getDfcyImage(31, decoded, first));
    const QString date = "Datum: " + QLocale().dayName(1) + ", 05.03.2012";
    // The comment "nass" that addPhoto stores does not show: this caption ends with the company,
    // unlike the one from get_photo.
    QCOMPARE(texts(first), (QStringList{"Bild 1 von 2 von Mängel", "Riss", "Fototitel: Decke", date,
                                        "Firma: Bau GmbH\nRohbau"}));
    QVERIFY(report->getDfcyImage(32, decoded, second));
    QCOMPARE(texts(second), (QStringList{"Bild 2 von 2 von Mängel", "", "", date, ""}));
}

// An image that does not decode gives false, keeps the image and adds nothing.
void TestReportReaders::undecodablePhoto()
{
    // Written straight into the table, because createImage takes a pixmap and so cannot be given
    // bytes that are no picture.
    insert("image", {{"id", 77},
                     {"image", QByteArray("kein Bild")},
                     {"image_ct", "image/jpeg"},
                     {"image_width", 10},
                     {"image_height", 10},
                     {"thumbnail", QByteArray("t")},
                     {"thumbnail_ct", "image/jpeg"},
                     {"thumbnail_width", 1},
                     {"thumbnail_height", 1}});
    insert("image", {{"id", 78},
                     {"image", jpeg(Qt::red)},
                     {"image_ct", "image/jpeg"},
                     {"image_width", 40},
                     {"image_height", 30},
                     {"thumbnail", QByteArray("t")},
                     {"thumbnail_ct", "image/jpeg"},
                     {"thumbnail_width", 1},
                     {"thumbnail_height", 1}});
    addPhoto(entryId, 51, 1, 1, Company, 77);
    addPhoto(entryId, 52, 1, 2, QVariant(QVariant::Int), 77);
    addPhoto(entryId, 53, 1, 9, QVariant(QVariant::Int), 78);

    // None of the stored images is 5x5, so an image replaced by a failed call would be noticed.
    QImage kept(5, 5, QImage::Format_RGB32);
    QList<CText> parts;
    QVERIFY(!report->get_photo(51, kept, parts));
    QVERIFY(!report->getDfcyImage(52, kept, parts));
    // An id without a photo row gives the same result as an image that does not decode: false,
    // with no box.
    QVERIFY(!report->get_photo(4711, kept, parts));
    QCOMPARE(kept.size(), QSize(5, 5));
    QVERIFY(parts.isEmpty());
    QVERIFY(report->get_photo(53, kept, parts)); // decoded, but of no category
    // True speaks for the image alone: it has been replaced while the caption list is still empty.
    // A caller must not count on a first piece after a successful call.
    QCOMPARE(kept.size(), QSize(40, 30));
    QVERIFY(parts.isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestReportReaders::anonymousDefects()
{
    QSqlQuery query(*KVZDocument::database());
    QVERIFY(query.prepare(QStringLiteral("UPDATE entry SET deficiencies=:text WHERE id=:id")));
    // Blanks, tabs and line breaks go at both ends, but the empty line inside the text has to
    // stay.
    query.bindValue(":text", QStringLiteral(" \n Riss\n\nim Putz \t"));
    query.bindValue(":id", entryId);
    QVERIFY(query.exec());

    Column rows{{CText(QStringLiteral("vorher"))}};
    report->get_anonymous_defects(entryId, rows);
    // An id without an entry adds no cell and shows no box, so the size stays at 2 with the row
    // that was there before.
    report->get_anonymous_defects(4711, rows);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(texts(rows[1]), QStringList{"Riss\n\nim Putz"});
    QVERIFY(!rows[1][0].ownFont);
    QVERIFY(KVZMessageBox::shown().isEmpty());

    // The new entry table has no deficiencies column, so the statement fails. The rows stay as
    // they are and one box names the function and line. Nothing is renamed back, as cleanup drops
    // the diary.
    exec(QStringLiteral("ALTER TABLE entry RENAME TO entry_full"));
    exec(QStringLiteral("CREATE TABLE entry (id INTEGER PRIMARY KEY)"));
    report->get_anonymous_defects(entryId, rows);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QVERIFY(KVZMessageBox::shown().first().text.endsWith("Function name: get_anonymous_defects\nLine: 6267"));
}

KVZ_TEST_MAIN(TestReportReaders)
#include "tst_reportreaders.moc"
