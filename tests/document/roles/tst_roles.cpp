/*
 * Checks what a table model returns for a cell under the display, edit, check state, tooltip,
 * background, decoration and alignment roles, what it writes back, and which item flags it gives.
 * Most tests fill a fresh schema database by SQL, build a document and a model on top, declare
 * column types, and then read through data() or write through setData() and submitAll(). Two photo
 * tests use a ready diary document instead. Slots ending in _data feed rows to the slot of the
 * same name, which runs once per row. Types must be declared before the read or write they are
 * meant to affect.
 */
#include "ckzshared.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmodelfixture.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QDateTime>
#include <QIcon>
#include <QImage>

// Cells as every view sees them: declared types, display kinds, colours and flags.
class TestRoles : public QObject
{
    Q_OBJECT

    // A time-recording model with the declared types of the report editor.
    static KVZSqlTableModel* timeRecords(KVZDocument* doc)
    {
        KVZSqlTableModel* model =
            KvzTest::makeModel(doc, "entry_time_recording", KVZSqlTableModel::TableTimeRecording);
        // The column pos is deliberately absent from these declarations: readConversions reads it
        // to see what a column without a declared type returns.
        model->setType("person_count", QVariant::Int);
        model->setType("person_type", QVariant::String);
        model->setType("time_from", QVariant::Time);
        model->setType("time_to", QVariant::Time);
        model->setType("breaks", QVariant::Int);
        model->setType("hours", QVariant::Double);
        // The column type and the display kind work side by side. With 30 stored, the Int type
        // makes the edit role return the number 30, while the minutes kind makes the display role
        // return "30 min".
        model->setDisplayroleType("breaks", KVZSqlTableModel::DisplayMinutes);
        return model;
    }

    // A report model with a date, a date-time and a flag declared.
    static KVZSqlTableModel* reports(KVZDocument* doc)
    {
        KVZSqlTableModel* model = KvzTest::makeModel(doc, "entry", KVZSqlTableModel::TableEntryAll);
        model->setType("inspection_date", QVariant::Date);
        model->setType("inspection_time_from", QVariant::Time);
        model->setType("creation_date", QVariant::DateTime);
        // The Bool type belongs to the check state tests: print_notice can be read and written as
        // a check box, whereas number has no type here and refuses such a write.
        model->setType("print_notice", QVariant::Bool);
        return model;
    }

    // Both date and created are pasted into the statement as SQL literals, so the caller brings
    // the quotes, as in "'2024-03-05'", or passes NULL bare. The row is stored with print_notice =
    // 1, which dateTimeReads expects to find as a checked box. A failing QVERIFY leaves only this
    // helper; the calling test is marked as failed but runs on.
    static void insertReport(const KvzTest::SchemaDatabase& sdb, int id, const QString& date,
                             const QString& created)
    {
        QVERIFY(
            sdb.exec(QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                             "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                             "env_temperature, env_humidity, progress, deficiencies, "
                             "construction_material_sample, print_notice, print_telephone_notice, "
                             "creation_date) VALUES (%1, 0, '001', %2, '07:00', '16:00', '12:00', '', '', "
                             "'', '', '', '', '', 0, 1, 0, %3)")
                         .arg(id)
                         .arg(date, created)));
    }

    // Unlike insertReport, this puts the quotes around the texts itself, so pass them plain and
    // without a single quote inside. The id fills two places, the first and the last column,
    // because arg() replaces each occurrence of %1. The three texts go in with one arg() call, so
    // a percent sign in one of them is not taken for a placeholder.
    static void insertCompany(const KvzTest::SchemaDatabase& sdb, int id, int category, const QString& type,
                              const QString& lastname, const QString& company)
    {
        QVERIFY(
            sdb.exec(QString("INSERT INTO company VALUES (%1, %2, '%3', '', '%4', '%5', '', '', '', '', '', "
                             "'', '', %1)")
                         .arg(id)
                         .arg(category)
                         .arg(type, lastname, company)));
    }

    // The expected company texts are spelled in the default formats, and these are set through
    // static calls rather than on a document. Setting them first keeps the expectations
    // independent of whatever formats were active before.
    static void useDefaultCompanyFormats()
    {
        CKzShared::setCompanyOutputFormat1Defaults();
        CKzShared::setCompanyOutputFormat2Defaults();
    }

private slots:
    // The ids pick the case: 7 is a person, 12 a firm, 13 a firm with the negative category, 0
    // stands for no company and 99 matches no row. For firm 12 the formats differ by the last
    // name: format 1 gives "Muster GmbH (Elektro)", format 2 gives "Beispiel Muster GmbH
    // (Elektro)". Kinds 1 and 2 stay empty for an id of the other group, while kind 5 finds both.
    void companyDisplayKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("companyId");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1: person in format 2") << 1 << 7 << "Kern Kern Bau (Bauleiter)";
        QTest::newRow("1: firm is no person") << 1 << 12 << "";
        QTest::newRow("2: firm in format 1") << 2 << 12 << "Muster GmbH (Elektro)";
        QTest::newRow("2: frozen copy of a firm") << 2 << 13 << "Muster GmbH (Elektro alt)";
        QTest::newRow("2: person is no firm") << 2 << 7 << "";
        QTest::newRow("2: no company") << 2 << 0 << "";
        QTest::newRow("2: deleted company") << 2 << 99 << "";
        QTest::newRow("3: firm in format 2") << 3 << 12 << "Beispiel Muster GmbH (Elektro)";
        QTest::newRow("5: person") << 5 << 7 << "Kern Kern Bau (Bauleiter)";
        QTest::newRow("5: firm") << 5 << 12 << "Beispiel Muster GmbH (Elektro)";
        QTest::newRow("5: neither") << 5 << 99 << "";
        QTest::newRow("10: deficiency photo company") << 10 << 12 << "Muster GmbH (Elektro)";
        QTest::newRow("11: deficiency company") << 11 << 12 << "Muster GmbH (Elektro)";
    }

    void companyDisplayKinds()
    {
        QFETCH(int, kind);
        QFETCH(int, companyId);
        QFETCH(QString, expected);
        useDefaultCompanyFormats();
        // The database is declared before the document, here and in the other tests that use both.
        // Locals are destroyed in reverse order, so the document is gone before the database it
        // works on.
        KvzTest::SchemaDatabase sdb;
        insertCompany(sdb, 7, 1, "Bauleiter", "Kern", "Kern Bau");
        insertCompany(sdb, 12, 2, "Elektro", "Beispiel", "Muster GmbH");
        insertCompany(sdb, 13, -2, "Elektro alt", "Beispiel", "Muster GmbH");
        QVERIFY(sdb.exec(QString("INSERT INTO entry_concern VALUES (1, 1, 'x', %1, 1)").arg(companyId)));
        KVZDocument doc;
        // The filters split one company table into two models, each taking a category together
        // with its negative. Thus company 13 with category -2 lands beside firm 12 in the second
        // model and still gets a text. Both are set on the document before the read, as the
        // concern model is connected to them only through doc.
        doc.m_modelCompany1 = KvzTest::makeModel(&doc, "company", KVZSqlTableModel::TableCompany1,
                                                 "category = '1' OR category = '-1'");
        doc.m_modelCompany2 = KvzTest::makeModel(&doc, "company", KVZSqlTableModel::TableCompany2,
                                                 "category = '2' OR category = '-2'");
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        model->setType("company_id", QVariant::Int);
        // The kind arrives as a plain int because test data columns hold it that way; the cast
        // turns it back into the enum.
        model->setDisplayroleType("company_id", KVZSqlTableModel::DISPLAYROLE_TYPE(kind));
        QCOMPARE(model->data(0, "company_id", Qt::DisplayRole).toString(), expected);
        // The edit role has to return the stored id even when the display text is empty: with id
        // 99 the view shows nothing, but an editor still gets 99.
        QCOMPARE(model->data(0, "company_id", Qt::EditRole), QVariant(companyId));
    }

    // The stored column holds SQL literals, so time texts carry their own quotes and NULL has
    // none. Null handling depends on the declared type: a null double becomes an invalid QVariant,
    // whereas a null int or time stays a null value of its type.
    void readConversions_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        const int display = Qt::DisplayRole;
        const int edit = Qt::EditRole;
        QTest::newRow("null double shows nothing") << "hours"
                                                   << "NULL" << display << QVariant();
        QTest::newRow("null double edits as nothing") << "hours"
                                                      << "NULL" << edit << QVariant();
        QTest::newRow("double") << "hours"
                                << "7.5" << edit << QVariant(7.5);
        QTest::newRow("null int stays a null int") << "breaks"
                                                   << "NULL" << edit << QVariant(QVariant::Int);
        QTest::newRow("int") << "person_count"
                             << "3" << edit << QVariant(3);
        QTest::newRow("time text") << "time_from"
                                   << "'07:30'" << edit << QVariant(QTime(7, 30));
        QTest::newRow("null time") << "time_to"
                                   << "NULL" << edit << QVariant(QVariant::Time);
        QTest::newRow("minutes are numbers when edited") << "breaks"
                                                         << "30" << edit << QVariant(30);
        QTest::newRow("minutes shown with unit") << "breaks"
                                                 << "30" << display << QVariant("30 min");
        // A zero break is hidden only for display, where it yields an invalid variant instead of
        // "0 min".
        QTest::newRow("no break shows nothing") << "breaks"
                                                << "0" << display << QVariant();
        // Without a declared type the value passes through as the SQLite driver delivers it, and
        // that is a 64-bit integer.
        QTest::newRow("untyped column untouched") << "pos"
                                                  << "4" << edit << QVariant(qlonglong(4));
    }

    void readConversions()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        KvzTest::SchemaDatabase sdb;
        QVERIFY(
            sdb.exec(QString("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                             "person_type, pos) VALUES (1, 1, 1, 0, '', 4)")));
        // No WHERE clause is needed, since the row inserted above is the only one in the table.
        QVERIFY(sdb.exec(QString("UPDATE entry_time_recording SET %1 = %2").arg(column, stored)));
        KVZDocument doc;
        KVZSqlTableModel* model = timeRecords(&doc);
        const QVariant value = model->data(0, column, role);
        // Type and null state are compared separately because QVariant equality converts between
        // number types: an int 4 would equal a qlonglong 4, and a wrong type would slip through
        // the last comparison.
        QCOMPARE(value.type(), expected.type());
        QCOMPARE(value.isNull(), expected.isNull());
        QCOMPARE(value, expected);
    }

    // A photo's relation_id is shown as the description of the deficiency it points to, but only
    // if that deficiency belongs to the same report as the photo. The test stores one deficiency
    // in report 1 and one in a second report, then links photos of report 1 to both and to -1.
    void deficiencyOfTheRowsOwnReport()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZDocument* doc = diary.doc();
        const int second = diary.addReport();
        KVZSqlTableModel* ownDeficiencies = doc->modelEntryDfcy(1);
        const int own = doc->appendEntryDfcy(1);
        ownDeficiencies->setData(own, "description", "Riss in der Wand");
        // The id is read before submitAll(), so appending must already have given the row its
        // final id; the photo rows below refer to it.
        const int ownId = ownDeficiencies->data(own, "id", Qt::EditRole).toInt();
        ownDeficiencies->submitAll();
        KVZSqlTableModel* otherDeficiencies = doc->modelEntryDfcy(second);
        const int other = doc->appendEntryDfcy(second);
        otherDeficiencies->setData(other, "description", "Fremder Mangel");
        const int otherId = otherDeficiencies->data(other, "id", Qt::EditRole).toInt();
        // The foreign deficiency is really saved, so the empty text expected for it comes from the
        // report it belongs to and not from a missing record.
        otherDeficiencies->submitAll();

        KVZSqlTableModel* photos = doc->modelEntryPhoto2(1);
        // The tester listens to the model while rows are added and changed, and turns a broken
        // model contract into a test failure. Being declared after the fixture, it is destroyed
        // before the document.
        QAbstractItemModelTester tester(photos, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The photos are appended in this order, so rows 0, 1 and 2 stand for the own deficiency,
        // the foreign one and no deficiency.
        for (int relation : {ownId, otherId, -1}) {
            const int row = doc->appendEntryPhoto2(1, QDate(2024, 1, 1), "Bild", 0);
            photos->setData(row, "relation_id", relation);
        }
        QVERIFY(photos->submitAll());
        QCOMPARE(photos->data(0, "relation_id").toString(), QString("Riss in der Wand"));
        QCOMPARE(photos->data(1, "relation_id").toString(), QString());
        QCOMPARE(photos->data(2, "relation_id").toString(), QString());
        // The display text replaces nothing in the data: the edit role still returns the id.
        QCOMPARE(photos->data(0, "relation_id", Qt::EditRole).toInt(), ownId);
    }

    // The tooltip of a photo row is an HTML img element with the thumbnail embedded as base64 JPEG
    // data. The test takes that text apart again and decodes the picture; a row with image id 0
    // must give an empty text.
    void photoTooltips()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZDocument* doc = diary.doc();
        const int imageId = doc->createImage(KvzTest::dataDir() + "/exif/Landscape_1.jpg");
        QVERIFY(imageId > 0);
        doc->appendEntryPhoto1(1, QDate(2024, 1, 1), "mit Bild", imageId);
        doc->appendEntryPhoto1(1, QDate(2024, 1, 1), "ohne Bild", 0);
        KVZSqlTableModel* photos = doc->modelEntryPhoto1(1);
        QAbstractItemModelTester tester(photos, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(photos->submitAll());
        const QByteArray html = photos->data(photos->index(0, 0), Qt::ToolTipRole).toByteArray();
        const QByteArray prefix = "<img src=\"data:image/jpg;base64,";
        QVERIFY(html.startsWith(prefix));
        QVERIFY(html.endsWith("\"/>"));
        // The 3 is the length of the closing characters checked just above. The prefix has 32
        // characters, so a tooltip of 100 bytes would leave 65 bytes of base64 text.
        const QByteArray jpeg =
            QByteArray::fromBase64(html.mid(prefix.size(), html.size() - prefix.size() - 3));
        const QImage thumbnail = QImage::fromData(jpeg, "JPG");
        QVERIFY(!thumbnail.isNull());
        // Only the size is compared, since JPEG encoding does not preserve pixels exactly.
        QCOMPARE(thumbnail.size(), doc->getImageThumbnailPixmap(imageId).size());
        QCOMPARE(photos->data(photos->index(1, 3), Qt::ToolTipRole), QVariant(QString()));
    }

    void dateTimeReads()
    {
        KvzTest::SchemaDatabase sdb;
        insertReport(sdb, 1, "'2024-03-05'", "'2024-03-05T10:11:12'");
        // These texts are no dates, yet SQLite stores them in the date columns without complaint,
        // so the model has to cope with them when reading.
        insertReport(sdb, 2, "'kein Datum'", "'irgendwann'");
        KVZDocument doc;
        KVZSqlTableModel* model = reports(&doc);
        QCOMPARE(model->data(0, "inspection_date", Qt::EditRole), QVariant(QDate(2024, 3, 5)));
        QCOMPARE(model->data(0, "creation_date", Qt::DisplayRole),
                 QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12))));
        const QVariant badDateTime = model->data(1, "creation_date", Qt::EditRole);
        // An unreadable date-time keeps its declared type and is merely null, so callers can still
        // rely on the type of the variant.
        QCOMPARE(badDateTime.type(), QVariant::DateTime);
        QVERIFY(badDateTime.isNull());
        QVERIFY(!model->data(1, "inspection_date", Qt::EditRole).toDate().isValid());
        QCOMPARE(model->data(model->index(0, "print_notice"), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    }

    // The last column is the text found in the database afterwards, with the word NULL standing
    // for a null. Date texts are accepted in ISO form only, and an impossible day such as
    // 2024-02-31 becomes null rather than moving into March. Times are written with milliseconds,
    // hence 10:11:12.000.
    void writeConversions_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("storedSql");
        const QDateTime moment(QDate(2024, 3, 5), QTime(10, 11, 12));
        QTest::newRow("date-time into date keeps the date")
            << "inspection_date" << QVariant(moment) << "2024-03-05";
        QTest::newRow("iso date text") << "inspection_date" << QVariant("2024-03-05") << "2024-03-05";
        QTest::newRow("german date text is null") << "inspection_date" << QVariant("05.03.2024") << "NULL";
        QTest::newRow("31st of February is null") << "inspection_date" << QVariant("2024-02-31") << "NULL";
        QTest::newRow("date-time into time keeps the time")
            << "inspection_time_from" << QVariant(moment) << "10:11:12.000";
        QTest::newRow("empty time text is null") << "inspection_time_from" << QVariant("") << "NULL";
        QTest::newRow("invalid value is null") << "inspection_time_from" << QVariant() << "NULL";
        QTest::newRow("date-time text")
            << "creation_date" << QVariant("2024-03-05T10:11:12") << "2024-03-05T10:11:12.000";
        QTest::newRow("no date-time text") << "creation_date" << QVariant("gestern") << "NULL";
    }

    void writeConversions()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, storedSql);
        KvzTest::SchemaDatabase sdb;
        // The value columns of this table are declared without NOT NULL, so the rows that expect a
        // null can be saved.
        QVERIFY(sdb.exec("CREATE TABLE probe (id INTEGER PRIMARY KEY, inspection_date DATE, "
                         "inspection_time_from TIME, creation_date DATETIME)"));
        QVERIFY(sdb.exec("INSERT INTO probe (id) VALUES (1)"));
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "probe", KVZSqlTableModel::TableEntryAll);
        model->setType("inspection_date", QVariant::Date);
        model->setType("inspection_time_from", QVariant::Time);
        model->setType("creation_date", QVariant::DateTime);
        // setData() must succeed even for a value that cannot be converted: "gestern" is not
        // refused but written as null.
        QVERIFY(model->setData(0, column, value));
        QVERIFY(model->submitAll());
        // The result is read by SQL and not through the model, whose own conversion on reading
        // would hide the stored form.
        const QVariant stored = sdb.scalar(QString("SELECT %1 FROM probe").arg(column));
        QCOMPARE(stored.isNull() ? QString("NULL") : stored.toString(), storedSql);
    }

    // The states are the values of Qt::CheckState: 2 is checked, 1 partially checked, 0 unchecked.
    // Only 2 is stored as 1.
    void checkStateWrites_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("stored");
        QTest::newRow("checked") << 2 << 1;
        QTest::newRow("partially is not checked") << 1 << 0;
        QTest::newRow("unchecked") << 0 << 0;
    }

    void checkStateWrites()
    {
        QFETCH(int, state);
        QFETCH(int, stored);
        KvzTest::SchemaDatabase sdb;
        insertReport(sdb, 1, "'2024-03-05'", "NULL");
        // The flag starts at the opposite of the expected result, for example 0 when 1 is
        // expected, so a write that did nothing would be noticed.
        QVERIFY(sdb.exec("UPDATE entry SET print_notice = 1 - " + QString::number(stored)));
        KVZDocument doc;
        KVZSqlTableModel* model = reports(&doc);
        QVERIFY(model->setData(model->index(0, "print_notice"), state, Qt::CheckStateRole));
        QVERIFY(model->submitAll());
        QCOMPARE(sdb.scalar("SELECT print_notice FROM entry").toInt(), stored);
        // a check state on a column that is not a flag is refused
        QVERIFY(!model->setData(model->index(0, "number"), 2, Qt::CheckStateRole));
    }

    // Changes not yet submitted show in the background: an appended row is green, a removed one
    // red, and an unchanged row has no colour at all. The colour must cover each column of the
    // row, hence the loops.
    void pendingRowsAreColoured()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO entry_concern VALUES (100, 1, 'Statik', NULL, 1)");
        KVZDocument doc;
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, "entry_concern", KVZSqlTableModel::TableConcerns);
        QVERIFY(!model->data(model->index(0, 0), Qt::BackgroundRole).isValid());
        QCOMPARE(model->appendRow({{"entry_id", 1}, {"description", "neu"}, {"pos", 2}}), 1);
        for (int c = 0; c < model->columnCount(); ++c)
            QCOMPARE(model->data(model->index(1, c), Qt::BackgroundRole).value<QColor>(),
                     QColor(120, 255, 120));
        // Submitting ends the pending state of the new row, which is why row 1 has no background
        // in the last check.
        QVERIFY(model->submitAll());
        QVERIFY(model->removeRows(0, 1));
        // A removed row stays in the model until the next submit, so the count is still 2 and the
        // row can be shown in red.
        QCOMPARE(model->rowCount(), 2);
        for (int c = 0; c < model->columnCount(); ++c)
            QCOMPARE(model->data(model->index(0, c), Qt::BackgroundRole).value<QColor>(),
                     QColor(255, 120, 120));
        QVERIFY(!model->data(model->index(1, 0), Qt::BackgroundRole).isValid());
    }

    void checkBoxOnlyAndAlignment()
    {
        KvzTest::SchemaDatabase sdb;
        sdb.exec("INSERT INTO addresslist_item VALUES (1, 1, 1, 0, 'Bauherr', 'Kern', 'Firma', 'a@b.c')");
        sdb.exec("INSERT INTO entry_workforce VALUES (1, 1, NULL, '', 2, 'Maurer', 12.5, 1)");
        KVZDocument doc;
        KVZSqlTableModel* items =
            KvzTest::makeModel(&doc, "addresslist_item", KVZSqlTableModel::TableAddresslistItem);
        items->setType("active", QVariant::Bool);
        items->setDisplayroleType("active", KVZSqlTableModel::DisplayCheckBoxOnly);
        // The check box alone carries the value in this display kind: the text is empty while the
        // check state still reports the stored 1.
        QCOMPARE(items->data(0, "active", Qt::DisplayRole), QVariant(QString()));
        QCOMPARE(items->data(items->index(0, "active"), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(items->data(items->index(0, "bcc"), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        KVZSqlTableModel* workforce =
            KvzTest::makeModel(&doc, "entry_workforce", KVZSqlTableModel::TableWorkforce);
        // This check runs before any type is declared for the column, so it covers the undeclared
        // case; the same role is read again below on a column declared as Int.
        QVERIFY(!workforce->data(workforce->index(0, "man_hours"), Qt::CheckStateRole).isValid());
        workforce->setType("man_hours", QVariant::Double);
        workforce->setType("person_count", QVariant::Int);
        // The 2 is Qt::AlignRight. Double columns are aligned to the right, Int columns get no
        // alignment of their own.
        QCOMPARE(workforce->data(workforce->index(0, "man_hours"), Qt::TextAlignmentRole), QVariant(2));
        QVERIFY(!workforce->data(workforce->index(0, "person_count"), Qt::TextAlignmentRole).isValid());
        QVERIFY(!workforce->data(workforce->index(0, "person_count"), Qt::CheckStateRole).isValid());
    }

    // The entry type alone decides about the icon: type 4 has it with three photos, with none and
    // with a null count, while types 1 to 3 lack it even with three photos. The count is passed as
    // text so that NULL can be put into the SQL.
    void cameraOnDeficienciesOnly_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("imageCount");
        QTest::addColumn<bool>("icon");
        QTest::newRow("deficiency with photos") << 4 << "3" << true;
        QTest::newRow("deficiency without photos") << 4 << "0" << true;
        QTest::newRow("deficiency, count empty") << 4 << "NULL" << true;
        QTest::newRow("delay") << 1 << "3" << false;
        QTest::newRow("obstruction") << 2 << "3" << false;
        QTest::newRow("acceptance") << 3 << "3" << false;
    }

    void cameraOnDeficienciesOnly()
    {
        QFETCH(int, type);
        QFETCH(QString, imageCount);
        QFETCH(bool, icon);
        KvzTest::SchemaDatabase sdb;
        QVERIFY(
            sdb.exec(QString("INSERT INTO entry_progress VALUES (1, 1, %1, 'x', NULL, NULL, '', '', 1, %2)")
                         .arg(type)
                         .arg(imageCount)));
        KVZDocument doc;
        KVZSqlTableModel* model =
            KvzTest::makeModel(&doc, "entry_progress", KVZSqlTableModel::TableDeficiencies);
        const QVariant decoration = model->data(model->index(0, "image_cnt"), Qt::DecorationRole);
        QCOMPARE(decoration.isValid(), icon);
        // A valid variant may still hold an empty QIcon, so a pixmap is requested to prove that
        // there is something to draw.
        if (icon)
            QVERIFY(!decoration.value<QIcon>().pixmap(16, 16).isNull());
        // The icon belongs to the image_cnt column; other cells of a deficiency stay without one.
        QVERIFY(!model->data(model->index(0, "description"), Qt::DecorationRole).isValid());
    }

    // Tables in the first list accept drops, those in the second do not. Each table name also
    // serves as the name of its data row.
    void flags_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("dropEnabled");
        const QStringList dropTables = {"entry_photo",
                                        "entry_attendee",
                                        "entry_workforce",
                                        "entry_progress",
                                        "entry_task",
                                        "entry_constructionmeasure",
                                        "entry_constructionmaterial",
                                        "entry_scheduleddelivery",
                                        "entry_telephone_notice",
                                        "entry_concern",
                                        "entry_time_recording",
                                        "entry_equipment",
                                        "company"};
        for (const QString& table : dropTables)
            QTest::newRow(qPrintable(table)) << table << true;
        for (const char* table :
             {"entry", "kvz", "meta", "addresslist", "addresslist_item", "external_entry_number"})
            QTest::newRow(qPrintable(table)) << QString(table) << false;
    }

    void flags()
    {
        QFETCH(QString, table);
        QFETCH(bool, dropEnabled);
        KvzTest::SchemaDatabase sdb;
        KVZDocument doc;
        // The same table constant is passed for each table, so the drop flag expected here can
        // only follow from the table name.
        KVZSqlTableModel* model = KvzTest::makeModel(&doc, table, KVZSqlTableModel::TableMeta);
        // The inserted row makes index(0, 0) valid even if the table is empty.
        QVERIFY(model->insertRows(0, 1));
        const Qt::ItemFlags valid = model->flags(model->index(0, 0));
        QVERIFY(valid & Qt::ItemIsDragEnabled);
        QCOMPARE(bool(valid & Qt::ItemIsDropEnabled), dropEnabled);
        QVERIFY(!(valid & Qt::ItemIsUserCheckable));
        // An invalid index stands for the area outside the rows, where neither dragging nor
        // dropping is allowed, even for tables that accept drops on a row.
        QVERIFY(!(model->flags(QModelIndex()) & (Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled)));
        // The inserted row was only needed for its index and is discarded unsaved.
        model->revertAll();
    }
};

// The moc output included below is needed because the Q_OBJECT class is defined in a source file,
// and it has to follow the class definition.
KVZ_TEST_MAIN(TestRoles)
#include "tst_roles.moc"
