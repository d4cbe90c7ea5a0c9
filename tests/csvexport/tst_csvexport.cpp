#include "ckzshared.h"
#include "kvzcdataexport4acceptances.h"
#include "kvzcdataexport4attendees.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTextCodec>

#include <memory>

using namespace KvzTest;
using Record = KVZCDataExport::Record;

Q_DECLARE_METATYPE(QList<int>)

namespace {
const int Alpha = 10, Beta = 11, Gone = 99;

QBitArray bits(const QString& text)
{
    QBitArray result(text.size());
    for (int i = 0; i < text.size(); ++i)
        result.setBit(i, text.at(i) == QLatin1Char('1'));
    return result;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file as Python's csv module reads it: a list of rows of fields.
QList<QStringList> csvRows(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c",
                             "import csv,json,sys\n"
                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                             "    print(json.dumps(list(csv.reader(f))))",
                             path});
    python.waitForFinished();
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

QString shortDate(int y, int m, int d)
{
    return QLocale().toString(QDate(y, m, d), QLocale::ShortFormat);
}
} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;
    QList<int> reports; // 2014-06-02, -03, -04

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void safeFields_data();
    void safeFields();
    void companyCmd();
    void comparators_data();
    void comparators();
    void acceptancesBytes();
    void acceptanceOptions_data();
    void acceptanceOptions();
    void attendeesAndDeficiencies();
    void emptySelectionAndCancel();
    void failedStatements_data();
    void failedStatements();
    void unwritableTarget();
    void utf8UnderCLocale();
};

void TestCsvExport::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    CKzShared::setCompanyOutputFormat2Defaults();
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    for (const char* date : {"2014-06-02", "2014-06-03", "2014-06-04"}) {
        reports << diary->addReport();
        setEntry(reports.last(), "inspection_date", date);
    }
    setEntry(reports[0], "number", " 001 ");
    setEntry(reports[1], "number", "002");
    setEntry(reports[2], "number", " 003");
    insertCompany(Alpha, "Alpha Bau", "");
    insertCompany(Beta, "Beta, \"Bau\"", "");
    int pos = 0;
    const auto progress = [&](int report, int type, const QVariant& company, const QVariantMap& values) {
        QVariantMap row = values;
        row.insert("type", type);
        row.insert("company_id", company);
        insertRow("entry_progress", reports[report], ++pos, row);
    };
    const QVariant none(QVariant::Int);
    progress(0, 3, Alpha, {{"description", "  Dach abgenommen  "}});
    progress(1, 3, Beta, {{"description", "Fenster\nOst, Süd"}});
    progress(2, 3, none, {{"description", "ohne Firma"}});
    progress(2, 3, Gone, {{"description", "Firma gelöscht"}});
    progress(0, 4, Beta,
             {{"description", "Riss"}, {"date", "2014-07-01"}, {"image_cnt", 2}, {"roomname", " EG "}});
    progress(1, 4, Alpha,
             {{"description", "Fuge"}, {"date", QVariant(QVariant::String)}, {"image_cnt", none}});
    progress(2, 4, Alpha, {{"description", "Tür"}, {"date", ""}});
    progress(2, 4, none, {{"description", "Putz"}, {"date", "kein Datum"}, {"roombook_number", "R 7"}});
    progress(1, 4, Alpha, {{"description", "Boden"}, {"date", "2014-06-20"}});
    insertRow("entry_attendee", reports[0], 1, {{"company_id", Alpha}, {"comment", "Bauleiter"}});
    insertRow("entry_attendee", reports[1], 2, {{"company_id", none}, {"comment", ""}});
}

void TestCsvExport::cleanupTestCase()
{
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

void TestCsvExport::init()
{
    KVZMessageBox::clearShown();
}

void TestCsvExport::safeFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("safe");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain") << "abc"
                           << "abc";
    QTest::newRow("blank") << " "
                           << " ";
    QTest::newRow("separator") << "a,b"
                               << "\"a,b\"";
    QTest::newRow("quote") << "a\"b"
                           << "\"a\"\"b\"";
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("line feed") << "a\nb"
                               << "\"a|b\"";
    QTest::newRow("only a line feed") << "\n"
                                      << "\"|\"";
    QTest::newRow("carriage return and line feed") << "a\r\nb"
                                                   << "\"a\r|b\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "a\rb";
    QTest::newRow("semicolon and bar") << "a;b|c"
                                       << "a;b|c";
    QTest::newRow("all at once") << "\"x\", y\nz"
                                 << "\"\"\"x\"\", y|z\"";
}

void TestCsvExport::safeFields()
{
    QFETCH(QString, field);
    QFETCH(QString, safe);
    KVZCDataExport4Acceptances writer(nullptr, 0);
    QCOMPARE(writer.makeStringCSVCompatible(field, ","), safe);
}

void TestCsvExport::companyCmd()
{
    KVZCDataExport4Acceptances writer(nullptr, 0);
    QCOMPARE(writer.companyCmd("entry_task", {}), QString());
    QCOMPARE(writer.companyCmd("entry_telephone_notice", {5}),
             QString(" AND entry_telephone_notice.company_id IN (5)"));
    QCOMPARE(writer.companyCmd("entry_task", {12, 7, 12, -3}),
             QString(" AND entry_task.company_id IN (12,7,12,-3)"));
}

void TestCsvExport::comparators_data()
{
    QTest::addColumn<int>("criterion");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QStringList>("rows"); // "name|date|company|remedy"
    QTest::addColumn<QStringList>("order");

    const QString d1 = shortDate(2014, 6, 2), d2 = shortDate(2014, 6, 3);
    const QStringList dated{"a|" + d2 + "|x|", "b||x|", "c|" + d1 + "|x|"};
    QTest::newRow("no date first ascending") << 0 << "01" << dated << QStringList{"b", "c", "a"};
    QTest::newRow("no date last descending, bit 0 not read")
        << 0 << "10" << dated << QStringList{"a", "c", "b"};
    const QStringList sameDay{"z|" + d1 + "|Zimmerei Holz|", "b|" + d1 + "|bau gmbh|"};
    QTest::newRow("one day by company, descending") << 0 << "00" << sameDay << QStringList{"b", "z"};
    const QStringList cases{"u|" + d2 + "|ABC|", "l|" + d1 + "|abc|"};
    QTest::newRow("case-only companies by date, ascending") << 2 << "01" << cases << QStringList{"l", "u"};
    QTest::newRow("case-only companies by date, descending") << 2 << "00" << cases << QStringList{"l", "u"};
    const QStringList umlaut{"ae|" + d1 + "|Ärzte GmbH|", "z|" + d1 + "|Zement AG|", "e|" + d1 + "||"};
    QTest::newRow("Ä after Z, no company first") << 2 << "01" << umlaut << QStringList{"e", "z", "ae"};
    QTest::newRow("no company last descending") << 2 << "00" << umlaut << QStringList{"ae", "z", "e"};
    const QStringList remedies{"n|" + d1 + "|x|", "r2|" + d1 + "|x|" + d2, "r1|" + d2 + "|x|" + d1};
    QTest::newRow("no remedy date last ascending") << 1 << "01" << remedies << QStringList{"r1", "r2", "n"};
    QTest::newRow("no remedy date last descending") << 1 << "00" << remedies << QStringList{"r2", "r1", "n"};
    QTest::newRow("criterion 3 keeps the order") << 3 << "01" << dated << QStringList{"a", "b", "c"};
    QTest::newRow("criterion -1 keeps the order") << -1 << "00" << dated << QStringList{"a", "b", "c"};
}

void TestCsvExport::comparators()
{
    QFETCH(int, criterion);
    QFETCH(QString, flags);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, order);
    KVZCDataExport4Deficiencies writer(nullptr, 0); // date 5, remedy 6, company 3
    for (const QString& row : rows) {
        const QStringList parts = row.split('|');
        Record record(8);
        record[0] = parts[0];
        record[5] = parts[1];
        record[3] = parts[2];
        record[6] = parts[3];
        writer.records_ << record;
    }
    writer.sort(criterion, bits(flags));
    // The class's comparator of the criterion agrees with the order.
    using Less = bool (*)(const Record&, const Record&);
    const Less less[3][2] = {{KVZCDataExport::sortByDateDesc, KVZCDataExport::sortByDateAsc},
                             {KVZCDataExport::sortByRemedyDateDesc, KVZCDataExport::sortByRemedyDateAsc},
                             {KVZCDataExport::sortByCompanyDesc, KVZCDataExport::sortByCompanyAsc}};
    if (criterion >= 0 && criterion <= 2)
        for (int i = 1; i < writer.records_.size(); ++i)
            QVERIFY(!less[criterion][flags.at(1) == '1'](writer.records_[i], writer.records_[i - 1]));
    QStringList names;
    for (const Record& record : writer.records_)
        names << record[0];
    QCOMPARE(names, order);
}

void TestCsvExport::acceptancesBytes()
{
    const QString file = dir.filePath("abnahmen.csv");
    KVZFileDialogHelper::setNextFileName(file);
    KVZCDataExport4Acceptances writer(nullptr, reports[0]);
    QVERIFY(writer.writeData2File(bits("000"), true, QDate(2014, 6, 2), QDate(2014, 6, 3), {}, 0, bits("01"),
                                  "Neubau - Abnahmen.csv"));
    const QByteArray expected = "Baubericht,Erfassungsdatum,Beschreibung,Firma,\n"
                                " 001 ,02.06.14,Dach abgenommen,Alpha Bau (Rohbau),\n"
                                "002,03.06.14,\"Fenster|Ost, Süd\",\"Beta, \"\"Bau\"\" (Rohbau)\",\n";
    QCOMPARE(fileBytes(file), expected);
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath.section('/', -1),
             QString("Neubau - Abnahmen.csv"));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenexport der Tabelle 'Abnahmen'"));
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden 2 Datensätze exportiert."));
    const QList<QStringList> rows = csvRows(file);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[2], (QStringList{"002", "03.06.14", "Fenster|Ost, Süd", "Beta, \"Bau\" (Rohbau)", ""}));
}

void TestCsvExport::acceptanceOptions_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("dateFilter");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("descriptions");

    const QDate first(2014, 6, 2), last(2014, 6, 4);
    QTest::newRow("bit 0 with the current report")
        << "100" << QList<int>{} << true << last << first << QStringList{"Dach abgenommen"};
    QTest::newRow("bit 1 alone") << "010" << QList<int>{} << false << QDate() << QDate()
                                 << QStringList{"Dach abgenommen", "Fenster|Ost, Süd", "Firma gelöscht",
                                                "ohne Firma"};
    QTest::newRow("reversed range equals the ordered one")
        << "000" << QList<int>{} << true << last << QDate(2014, 6, 3) << QStringList{"Fenster|Ost, Süd"};
    QTest::newRow("bits 1 and 2") << "011" << QList<int>{Beta} << false << QDate() << QDate()
                                  << QStringList{"Fenster|Ost, Süd", "Firma gelöscht", "ohne Firma"};
    QTest::newRow("bit 2 with an empty list") << "001" << QList<int>{} << false << QDate() << QDate()
                                              << QStringList{"Dach abgenommen", "Fenster|Ost, Süd"};
}

void TestCsvExport::acceptanceOptions()
{
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(bool, dateFilter);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, descriptions);
    const QString file = dir.filePath("optionen.csv");
    KVZFileDialogHelper::setNextFileName(file);
    KVZCDataExport4Acceptances writer(nullptr, reports[0]);
    // By company descending, then by description for the rows of one company.
    QVERIFY(writer.writeData2File(bits(options), dateFilter, from, to, ids, 0, bits("01"), "a.csv"));
    const QList<QStringList> rows = csvRows(file);
    QCOMPARE(rows.size(), descriptions.size() + 1);
    QStringList read;
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row.size(), 5);
        QCOMPARE(row.last(), QString());
        read << row[2];
    }
    read.sort();
    QCOMPARE(read, descriptions);
}

void TestCsvExport::attendeesAndDeficiencies()
{
    const QString people = dir.filePath("personen.csv");
    KVZFileDialogHelper::setNextFileName(people);
    KVZCDataExport4Attendees attendees(nullptr, 0);
    QVERIFY(attendees.writeData2File(bits("010"), false, QDate(), QDate(), {}, 2, bits("01"), "p.csv"));
    QCOMPARE(csvRows(people),
             (QList<QStringList>{
                 {"Baubericht", "Erfassungsdatum", "Anwesende Person", "Kommentar", ""},
                 {"002", "03.06.14", "", "", ""},
                 {" 001 ", "02.06.14",
                  CKzShared::getCompany4ReportFormat2({{"company", "Alpha Bau"}, {"type", "Rohbau"}}, false),
                  "Bauleiter", ""}}));

    const QString defects = dir.filePath("maengel.csv");
    KVZFileDialogHelper::setNextFileName(defects);
    KVZCDataExport4Deficiencies deficiencies(nullptr, 0);
    QVERIFY(deficiencies.writeData2File(bits("010"), false, QDate(), QDate(), {}, 1, bits("01"), "m.csv"));
    const QList<QStringList> rows = csvRows(defects);
    QCOMPARE(rows.first(), (QStringList{"Baubericht", "Erfassungsdatum", "Beschreibung", "Raumname",
                                        "Raumbuch-Nr.", "Firma", "Beseitigung", "Bilderanzahl", ""}));
    QStringList order;
    for (const QStringList& row : rows.mid(1)) {
        QCOMPARE(row.size(), 9);
        order << row[2] + "|" + row[6] + "|" + row[7];
    }
    // Remedy dates first, ascending; then the rows without one by report date.
    QCOMPARE(order, (QStringList{"Boden|20.06.14|0", "Riss|01.07.14|2", "Fuge||0", "Putz||0", "Tür||0"}));
    QCOMPARE(rows[2][3], QString("EG"));
}

void TestCsvExport::emptySelectionAndCancel()
{
    const int requests = KVZFileDialogHelper::requests().size();
    KVZCDataExport4Deficiencies writer(nullptr, 0);
    QVERIFY(writer.writeData2File(bits("000"), true, QDate(2000, 1, 1), QDate(2000, 1, 2), {}, 0, bits("01"),
                                  "m.csv"));
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Die Auswahl enthält keine Datensätze."));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenexport der Tabelle 'Mängel'"));
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests);

    KVZMessageBox::clearShown();
    KVZFileDialogHelper::setNextFileName(QString()); // cancelled
    KVZCDataExport4Acceptances cancelled(nullptr, 0);
    QVERIFY(cancelled.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "a.csv"));
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests + 1);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

void TestCsvExport::failedStatements_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("line");
    QTest::newRow("acceptances A") << 0 << false << 1838;
    QTest::newRow("acceptances B") << 0 << true << 1903;
    QTest::newRow("attendees A") << 1 << false << 2092;
    QTest::newRow("attendees B") << 1 << true << 2155;
    QTest::newRow("deficiencies A") << 2 << false << 2363;
    QTest::newRow("deficiencies B") << 2 << true << 2445;
}

namespace {
// A writer whose second statement reads a table that does not exist.
template <class Writer> struct SecondFails : Writer
{
    using Writer::Writer;
    bool write()
    {
        KVZCDataExport::Description description = Writer::description();
        description.statementB = QStringLiteral("SELECT description FROM no_such_table");
        KVZCDataExport::Request request;
        request.options = bits("010");
        request.sortFlags = bits("01");
        return this->run(description, request);
    }
};

template <class Writer> bool failing(bool second)
{
    if (second)
        return SecondFails<Writer>(nullptr, 0).write();
    return Writer(nullptr, 0)
        .writeData2File(bits("010"), false, QDate(), QDate(), {}, 0, bits("01"), "x.csv");
}
} // namespace

void TestCsvExport::failedStatements()
{
    QFETCH(int, writer);
    QFETCH(bool, second);
    QFETCH(int, line);
    QSqlDatabase db = *KVZDocument::database();
    QVERIFY(db.transaction());
    if (!second)
        exec("ALTER TABLE company RENAME TO gone_table");
    const int requests = KVZFileDialogHelper::requests().size();
    const char* const names[] = {"KVZCDataExport4Acceptances", "KVZCDataExport4Attendees",
                                 "KVZCDataExport4Deficiencies"};
    const bool result = writer == 0   ? failing<KVZCDataExport4Acceptances>(second)
                        : writer == 1 ? failing<KVZCDataExport4Attendees>(second)
                                      : failing<KVZCDataExport4Deficiencies>(second);
    QVERIFY(db.rollback());
    QVERIFY(!result);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    const QString text = KVZMessageBox::lastShown().text;
    QVERIFY2(text.contains(names[writer]) && text.contains("writeData2File") &&
                 text.contains(QString::number(line)),
             qPrintable(text));
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests);
}

void TestCsvExport::unwritableTarget()
{
    const QString file = dir.filePath("bestehend.csv");
    {
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("alt\n");
    }
    for (const QString& target : {dir.filePath("fehlt/neu.csv"), dir.path()}) {
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setNextFileName(target);
        KVZCDataExport4Acceptances writer(nullptr, 0);
        QVERIFY(!writer.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "a.csv"));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
    }
    QCOMPARE(fileBytes(file), QByteArray("alt\n"));
}

void TestCsvExport::utf8UnderCLocale()
{
    QTextCodec* system = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const QString file = dir.filePath("utf8.csv");
    KVZFileDialogHelper::setNextFileName(file);
    KVZCDataExport4Deficiencies writer(nullptr, 0);
    QVERIFY(writer.writeData2File(bits("000"), false, QDate(), QDate(), {}, 0, bits("01"), "m.csv"));
    QTextCodec::setCodecForLocale(system);
    const QByteArray bytes = fileBytes(file);
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
    QVERIFY(bytes.contains("T\xc3\xbcr"));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenexport der Tabelle 'Mängel'"));
}

KVZ_TEST_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
