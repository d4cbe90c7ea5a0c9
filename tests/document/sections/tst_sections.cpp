/*
 * Checks what a freshly appended row holds for report sections, companies and address lists, both
 * in the model and in the database. A test builds its own DiaryFixture, appends through the
 * document and compares row index, position and column values with fixed expectations. Appended
 * rows stay pending in their model, so tests that look at stored values call submitAll() first and
 * then read with plain SQL. The clock is set once before the first test, which makes date and time
 * defaults predictable.
 */
#include "kvzclock.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QSqlQuery>
#include <QSqlRecord>

using Section = KVZDocument::EntrySection;
// Lets the enum travel in a QVariant, which addColumn<Section>() and QFETCH need. The alias
// Section names the same type, so one declaration serves both spellings.
Q_DECLARE_METATYPE(KVZDocument::EntrySection)

// Expected values: "<null>" NULL, "<today>" today's date, "<now>" the current
// time, anything else the stored text.
class TestSections : public QObject
{
    Q_OBJECT

    static void addModelTester(KVZSqlTableModel* model)
    {
        // The model is also the tester's parent, so the tester lives exactly as long as the model
        // it watches. In QtTest mode a broken model signal or index counts as a failure of the
        // running test.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }

    // Reads one row by SQL instead of through a model, so changes that are still pending do not
    // show up. The result is an empty record when no row has the id, and also when the query
    // fails.
    static QSqlRecord storedRow(const QString& table, int id)
    {
        QSqlQuery q(*KVZDocument::database());
        // A placeholder can stand for a value but not for a table name, so the name goes into the
        // text and only the id is bound.
        q.prepare(QString("SELECT * FROM %1 WHERE id = ?").arg(table));
        q.addBindValue(id);
        if (q.exec() && q.next())
            return q.record();
        return QSqlRecord();
    }

private slots:
    // Every "today" and "now" of the run is this moment, so no comparison can cross midnight.
    void initTestCase() { KVZClock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }

    // Each row gives a section, the table it must be stored in and the expected content of the
    // columns besides id and entry_id. A column added to one of these tables needs an entry here
    // as well, because defaults() also compares the number of columns.
    void defaults_data()
    {
        QTest::addColumn<Section>("section");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("expected");
        // Delay, obstruction, acceptance and deficiency share the table entry_progress and differ
        // only in type, with the values 1, 2, 3 and 4 in that order.
        const QVariantMap progress{{"type", "1"},       {"roomname", ""},         {"roombook_number", ""},
                                   {"description", ""}, {"company_id", "<null>"}, {"date", "<null>"},
                                   {"pos", "1"},        {"image_cnt", "0"}};
        const QVariantMap photo{{"pos", "1"},        {"type", "1"},        {"photo_image_id", "<null>"},
                                {"caption", "Bild"}, {"comment", ""},      {"company_id", "<null>"},
                                {"date", "<today>"}, {"relation_id", "-1"}};
        const QVariantMap task{{"type", "1"}, {"description", ""}, {"company_id", "<null>"}, {"pos", "1"}};
        // Takes the map by value, so the shared base stays unchanged for the following rows.
        // insert() replaces an existing key: with(progress, "type", "2") still has eight entries,
        // and only type differs.
        auto with = [](QVariantMap map, const QString& key, const QVariant& value) {
            map.insert(key, value);
            return map;
        };
        QTest::newRow("attendee") << Section::SectionAttendee << "entry_attendee"
                                  << QVariantMap{{"company_id", "<null>"}, {"comment", ""}, {"pos", "1"}};
        QTest::newRow("workforce") << Section::SectionWorkforce << "entry_workforce"
                                   << QVariantMap{{"company_id", "<null>"}, {"comment", ""},
                                                  {"person_count", "0"},    {"person_type", ""},
                                                  {"man_hours", "<null>"},  {"pos", "1"}};
        QTest::newRow("time recording")
            << Section::SectionTimeRecording << "entry_time_recording"
            << QVariantMap{{"workforce_id", "0"},   {"person_count", "0"}, {"person_type", ""},
                           {"time_from", "<null>"}, {"time_to", "<null>"}, {"breaks", "<null>"},
                           {"hours", "<null>"},     {"pos", "1"}};
        QTest::newRow("delay") << Section::SectionDelay << "entry_progress" << progress;
        QTest::newRow("obstruction") << Section::SectionObstruction << "entry_progress"
                                     << with(progress, "type", "2");
        // The type numbers do not follow the order of these rows: deficiency is 4 and acceptance
        // is 3.
        QTest::newRow("deficiency") << Section::SectionDfcy << "entry_progress"
                                    << with(progress, "type", "4");
        QTest::newRow("acceptance") << Section::SectionAcceptance << "entry_progress"
                                    << with(progress, "type", "3");
        QTest::newRow("photo 1") << Section::SectionPhoto1 << "entry_photo" << photo;
        QTest::newRow("photo 2") << Section::SectionPhoto2 << "entry_photo" << with(photo, "type", "2");
        QTest::newRow("photo 3") << Section::SectionPhoto3 << "entry_photo" << with(photo, "type", "3");
        QTest::newRow("photo 4") << Section::SectionPhoto4 << "entry_photo" << with(photo, "type", "4");
        QTest::newRow("photo 5") << Section::SectionPhoto5 << "entry_photo" << with(photo, "type", "5");
        QTest::newRow("directive") << Section::SectionDirective << "entry_task" << task;
        QTest::newRow("auxiliary service")
            << Section::SectionAuxiliaryservice << "entry_task" << with(task, "type", "2");
        // Within one table some unset columns are NULL and others hold text, here location against
        // description. The marker "<null>" keeps the two cases apart, so they must not be swapped
        // when editing.
        QTest::newRow("construction measure")
            << Section::SectionConstructionmeasure << "entry_constructionmeasure"
            << QVariantMap{
                   {"description", ""}, {"timefrom", "<now>"},    {"timeto", "<now>"}, {"location", "<null>"},
                   {"kks", "<null>"},   {"company_id", "<null>"}, {"pos", "1"}};
        QTest::newRow("construction material")
            << Section::SectionConstructionmaterial << "entry_constructionmaterial"
            << QVariantMap{{"company_id", "<null>"},
                           {"material", ""},
                           {"quantity", "<null>"},
                           {"unit", ""},
                           {"process", ""},
                           {"note", ""},
                           {"material_temperature", "0"},
                           {"conditions", ""},
                           {"workflow", ""},
                           {"document", ""},
                           {"pos", "1"}};
        QTest::newRow("scheduled delivery") << Section::SectionScheduleddelivery << "entry_scheduleddelivery"
                                            << QVariantMap{{"deliverynumber", ""},
                                                           {"deliveryindex", ""},
                                                           {"deliverydate", "<today>"},
                                                           {"company_id", "<null>"},
                                                           {"comment", ""},
                                                           {"document", ""},
                                                           {"pos", "1"}};
        QTest::newRow("telephone notice")
            << Section::SectionTelephoneNotice << "entry_telephone_notice"
            << QVariantMap{{"description", ""}, {"company_id", "<null>"}, {"time", "<now>"}, {"pos", "1"}};
        QTest::newRow("concern") << Section::SectionConcern << "entry_concern"
                                 << QVariantMap{{"description", ""}, {"company_id", "<null>"}, {"pos", "1"}};
        QTest::newRow("equipment") << Section::SectionEquipment << "entry_equipment"
                                   << QVariantMap{{"equipment", ""},        {"operating_zone", ""},
                                                  {"company_id", "<null>"}, {"entry_time", "<null>"},
                                                  {"exit_time", "<null>"},  {"operating_time", "<null>"},
                                                  {"downtime", "<null>"},   {"downtime_reasons", ""},
                                                  {"comment", ""},          {"pos", "1"}};
    }
    // Runs once per data row: append to report 1, check that nothing is stored yet, submit, then
    // compare the stored row column by column with the map.
    void defaults()
    {
        QFETCH(Section, section);
        QFETCH(QString, table);
        QFETCH(QVariantMap, expected);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* model = doc->modelEntrySection(section, 1);
        // Attached before the append, so that the tester also sees the row being inserted and
        // submitted.
        addModelTester(model);
        QCOMPARE(model->tableName(), table);
        const int row = KvzTest::appendSectionRow(doc, section, 1);
        // The fixture has no row of this section in report 1, so the first one lands at index 0.
        QCOMPARE(row, 0);
        const int id = model->data(row, "id", Qt::EditRole).toInt();
        QCOMPARE(id, 1);
        QVERIFY(storedRow(table, id).isEmpty()); // pending until the caller submits
        QVERIFY(model->submitAll());
        const QSqlRecord stored = storedRow(table, id);
        QCOMPARE(stored.value("entry_id").toInt(), 1);
        // The loop below visits only the columns named in the map, so without this count a new
        // column would go unnoticed. For an attendee it is 3 expected columns plus 2, hence 5.
        QCOMPARE(stored.count(), expected.size() + 2); // id and entry_id besides
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant value = stored.value(it.key());
            const QString want = it.value().toString();
            // Names the column in the failure message, for example "entry_photo.caption", since
            // the loop would otherwise not tell which one was wrong.
            const QByteArray what = (table + "." + it.key()).toUtf8();
            if (want == "<null>") {
                QVERIFY2(value.isNull(), what);
            } else if (want == "<today>") {
                QVERIFY2(value.toDate() == KVZClock::today(), what);
            } else if (want == "<now>") {
                // The time is stored as ISO text. Text that cannot be parsed gives an invalid
                // QTime, which differs from the fixed 09:30:15 and so fails the check.
                const QTime time = QTime::fromString(value.toString(), Qt::ISODateWithMs);
                QVERIFY2(time == KVZClock::now().time(), what);
            } else {
                // A NULL also converts to an empty QString, so the comparison after this line
                // could not tell it from stored empty text.
                QVERIFY2(!value.isNull(), what);
                QCOMPARE(value.toString(), want);
            }
        }
        // the row belongs to the report's model of its kind only
        model->select();
        // select() reads the table again with the model's filter, so the row must be found by its
        // stored values and not just remembered from the append.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(doc->modelEntrySection(section, 2)->rowCount(), 0);
    }

    // Concerns are numbered from the highest position, not from the number of rows. With 1, 2 and
    // 7 present the next two get 8 and 9, where counting rows would give 4 and 5.
    void positionsKeepGaps()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        for (int pos : {1, 2, 7})
            diary.scalar(
                QString("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES (%1, 1, '', %1)")
                    .arg(pos));
        KVZSqlTableModel* concerns = doc->modelEntryConcern(1);
        addModelTester(concerns);
        // The return value is the row index in the model, 3 after three existing rows, and is
        // unrelated to pos.
        QCOMPARE(doc->appendEntryConcern(1), 3);
        QCOMPARE(doc->appendEntryConcern(1), 4); // the pending row counts
        QCOMPARE(concerns->data(3, "pos").toInt(), 8);
        QCOMPARE(concerns->data(4, "pos").toInt(), 9);
    }

    // Photos are numbered by the count of rows in their category, unlike concerns. Two rows of
    // type 2 at positions 1 and 3 make the new one 2 + 1 = 3, although 3 is already taken; the
    // highest position would have led to 4.
    void photosCountRows()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        for (int pos : {1, 3})
            diary.scalar(QString("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, date) "
                                 "VALUES (%1, 1, %1, 2, '', '', '2026-01-01')")
                             .arg(pos));
        QCOMPARE(doc->appendEntryPhoto2(1, QDate(2026, 2, 3), "Riss", 0), 2);
        QCOMPARE(doc->modelEntryPhoto2(1)->data(2, "pos").toInt(), 3);
        // other categories count their own rows
        QCOMPARE(doc->appendEntryPhoto1(1, QDate(2026, 2, 3), "a", 0), 0);
        // The two photos of type 2 and the pending third do not count here, so type 1 starts at 1.
        QCOMPARE(doc->modelEntryPhoto1(1)->data(0, "pos").toInt(), 1);
    }

    // An image id of 0 means no image and is stored as NULL. Other numbers are stored as given,
    // including negative ones.
    void photoImageIds_data()
    {
        QTest::addColumn<int>("imageId");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("none") << 0 << QVariant();
        QTest::newRow("image") << 9 << QVariant(9);
        QTest::newRow("negative kept") << -5 << QVariant(-5);
    }
    void photoImageIds()
    {
        QFETCH(int, imageId);
        QFETCH(QVariant, stored);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        doc->appendEntryPhoto3(1, QDate(2026, 2, 3), "Titel", imageId);
        QVERIFY(doc->modelEntryPhoto3(1)->submitAll());
        const QVariant value = diary.scalar("SELECT photo_image_id FROM entry_photo");
        // NULL is compared first because toInt() turns it into 0, which would hide a 0 that was
        // really stored.
        QCOMPARE(value.isNull(), stored.isNull());
        if (!stored.isNull())
            QCOMPARE(value.toInt(), stored.toInt());
        QCOMPARE(diary.scalar("SELECT date FROM entry_photo").toDate(), QDate(2026, 2, 3));
        QCOMPARE(diary.scalar("SELECT caption FROM entry_photo").toString(), QString("Titel"));
    }

    // Positions run through the whole report and do not restart for each workforce id: the record
    // for 4 gets position 1 and the one for 5 gets position 2. Both are still pending and are read
    // from the model.
    void timeRecordsCountOverTheReport()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QCOMPARE(doc->appendEntryTimeRecording(1, 4), 0);
        QCOMPARE(doc->appendEntryTimeRecording(1, 5), 1);
        QCOMPARE(doc->modelEntryTimeRecording(1)->data(1, "pos").toInt(), 2);
        QCOMPARE(doc->modelEntryTimeRecording(1)->data(1, "workforce_id").toInt(), 5);
    }

    // The report id is stored as passed in, and neither the append nor the submit refuses it. A
    // caller that needs an existing report has to make sure of that itself.
    void unknownReportIdIsAccepted()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QCOMPARE(doc->appendEntryDirective(77), 0);
        QVERIFY(doc->modelEntryDirective(77)->submitAll());
        QCOMPARE(diary.scalar("SELECT entry_id FROM entry_task").toInt(), 77);
    }

    // ---- companies and address lists ----

    void companiesTakeNextPos()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        addModelTester(doc->modelCompany1());
        addModelTester(doc->modelCompany2());
        // a frozen copy of list 1 counts for the position
        diary.scalar(
            "INSERT INTO company VALUES (50, -1, 'Bauherr', '', '', '', '', '', '', '', '', '', '', 5)");
        // A row inserted by plain SQL does not reach a model that has already loaded its data, so
        // the list is read again before the append.
        doc->modelCompany1()->select();
        QCOMPARE(doc->appendCompany1(QString()), 4);
        QVERIFY(doc->modelCompany1()->submitAll());
        // The position follows the highest one present, 5 + 1 = 6. The id is 4 although id 50
        // exists, so ids are not derived from the largest id in the table.
        QCOMPARE(diary.scalar("SELECT pos FROM company WHERE id = 4").toInt(), 6);
        QCOMPARE(diary.scalar("SELECT type FROM company WHERE id = 4").toString(), QString(""));
        // Needed beside the text comparison, because toString() gives an empty string for NULL
        // too.
        QVERIFY(!diary.scalar("SELECT type FROM company WHERE id = 4").isNull());
        QCOMPARE(diary.scalar("SELECT category FROM company WHERE id = 4").toInt(), 1);

        // The second list starts empty and has its own row indexes and positions, 1 and 2,
        // whatever the first list has reached.
        QCOMPARE(doc->appendCompany2(), 0);
        QCOMPARE(doc->appendCompany2(), 1);
        QVERIFY(doc->modelCompany2()->submitAll());
        QSqlQuery q(*KVZDocument::database());
        QVERIFY(q.exec("SELECT id, category, pos, street FROM company WHERE category = 2 ORDER BY pos"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 5); // one id counter for both lists
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toString(), QString(""));
        QVERIFY(q.next());
        QCOMPARE(q.value(2).toInt(), 2);
        // Four rows plus the one appended; the two rows of list 2 must not appear here.
        QCOMPARE(doc->modelCompany1()->rowCount(), 5);
    }

    void addressLists()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        addModelTester(doc->modelAddresslist());
        QCOMPARE(doc->appendAddresslist(), 0);
        QCOMPARE(doc->appendAddresslist(), 1);
        QVERIFY(doc->modelAddresslist()->submitAll());
        // Both lists carry the same default name, so a name does not identify a list.
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM addresslist WHERE name = 'Neue Adressliste'").toInt(), 2);

        KVZSqlTableModel* list3 = doc->modelAddresslistItem(3);
        addModelTester(list3);
        // Asking twice for the same list must return the same model. The append puts its pending
        // row into that shared model, and submitting list3 stores it only because both are one
        // object.
        QCOMPARE(doc->modelAddresslistItem(3), list3);
        // The flags are active and bcc in this order, read back below as 1 and 0.
        QCOMPARE(doc->appendAddresslistItem(3, true, false), 0);
        QVERIFY(list3->submitAll());
        QSqlQuery q(*KVZDocument::database());
        QVERIFY(q.exec(
            "SELECT addresslist_id, active, bcc, type, lastname, company, email FROM addresslist_item"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toInt(), 1);
        QCOMPARE(q.value(2).toInt(), 0);
        // Columns 3 to 6 of the query are type, lastname, company and email, which must be empty
        // text and not NULL.
        for (int c = 3; c < 7; ++c)
            QVERIFY(!q.value(c).isNull() && q.value(c).toString().isEmpty());
        QCOMPARE(doc->modelAddresslistItem(4)->rowCount(), 0);
        // Pins the filter text literally, including the quotes around the number, so a different
        // but equivalent condition fails too.
        QCOMPARE(list3->filter(), QString("addresslist_id = '3'"));
    }
};

// Q_OBJECT is used in a .cpp here, so the moc output has to be included at the end, after the
// class is complete.
KVZ_TEST_MAIN(TestSections)
#include "tst_sections.moc"
