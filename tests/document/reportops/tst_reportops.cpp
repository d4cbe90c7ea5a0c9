/*
 * Copies, locks and removes whole reports in a small diary database and checks rows, report
 * numbers, flags and the transaction level afterwards. DiaryFixture supplies a diary with one
 * report, id 1 at row 0. The helpers add firms, section rows and images through the document, and
 * much is read back with plain SQL, so that the stored data is checked and not only what a model
 * holds. Refusals are provoked by triggers that abort a statement or by a preset answer "No", and
 * the tests then look for leftovers.
 */
#include "kvzclock.h"
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsidedbfixture.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QPixmap>
#include <QSettings>
#include <QSqlQuery>

// Copying, locking and removing whole daily reports with their rows.
class TestReportOps : public QObject
{
    Q_OBJECT

    // A firm of company list 2; returns its id.
    static int addFirm(KVZDocument* doc, const QString& name)
    {
        KVZSqlTableModel* list = doc->modelCompany2();
        const int row = doc->appendCompany2();
        list->setData(row, "company", name);
        list->setData(row, "type", "Elektro");
        // The new row already has its id before saving. Reading it first keeps the result
        // independent of where the row stands after submitAll().
        const int id = list->data(row, "id", Qt::EditRole).toInt();
        list->submitAll();
        return id;
    }

    static int personId(KVZDocument* doc, int row = 0)
    {
        // Loads the rows the model may not have read yet, so that the row asked for is there.
        doc->modelCompany1()->fetch_all();
        return doc->modelCompany1()->data(row, "id", Qt::EditRole).toInt();
    }

    // Appends a row of a section and sets the given columns; returns the new row's id.
    static int addRow(KVZDocument* doc, KVZDocument::EntrySection section, int entryId,
                      const QHash<QString, QVariant>& values = {}, int imageId = 0)
    {
        KVZSqlTableModel* model = doc->modelEntrySection(section, entryId);
        const int row = KvzTest::appendSectionRow(doc, section, entryId, imageId);
        // The columns are set in the order of a hash, so a caller cannot count on one being set
        // before another.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            model->setData(row, it.key(), it.value());
        const int id = model->data(row, "id", Qt::EditRole).toInt();
        model->submitAll();
        return id;
    }

    // Each call stores an image of its own although the pixels are equal; the removal test relies
    // on getting two different ids.
    static int imageId(KVZDocument* doc)
    {
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::darkGreen);
        return doc->createImage(pixmap);
    }

    // Row numbers can shift when reports are added or removed, so tests keep ids and ask for the
    // row right before use.
    static int rowOf(KVZDocument* doc, int entryId) { return doc->modelEntryAll()->rowById(entryId); }

    // Gives the first column as text; NULL comes back as empty text and a failed query as an empty
    // list.
    static QStringList column(const QString& sql)
    {
        QStringList values;
        QSqlQuery query(*KVZDocument::database());
        query.exec(sql);
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

    // The testers are children of owner, so they keep watching until the caller's local object
    // goes out of scope. In QtTest mode a model that breaks the rules of its interface fails the
    // running test.
    static void watch(KVZDocument* doc, QObject* owner)
    {
        for (QAbstractItemModel* model : {static_cast<QAbstractItemModel*>(doc->modelEntryAll()),
                                          static_cast<QAbstractItemModel*>(doc->modelCompany1()),
                                          static_cast<QAbstractItemModel*>(doc->modelCompany2())})
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest,
                                         owner);
    }

    // Section models belong to one report, so a report made later, such as a copy, needs a call of
    // its own.
    static void watchSections(KVZDocument* doc, int entryId, QObject* owner)
    {
        for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
            new QAbstractItemModelTester(doc->modelEntrySection(KVZDocument::EntrySection(section), entryId),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest, owner);
    }

private slots:
    // Every "today" and "now" of the run is this moment, so no comparison can cross midnight.
    void initTestCase() { KVZClock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }

    void copyTakesRowsButNoPhotos()
    {
        // The copy must carry this user id. The source report is given "XY" below, so a user id
        // that was merely copied along would be noticed.
        QSettings().setValue("entry/UID", "BL");
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZDocument* doc = diary.doc();
        QObject testers;
        watch(doc, &testers);
        watchSections(doc, 1, &testers);
        const QDate threeDaysAgo = KVZClock::today().addDays(-3);
        doc->modelEntryAll()->setData(0, "inspection_date", threeDaysAgo);
        doc->modelEntryAll()->setData(0, "progress", "<p>Rohbau</p>");
        doc->modelEntryAll()->setData(0, "user_id", "XY");
        doc->modelEntryAll()->submitAll();
        // The lock comes before the rows are added, because locking swaps company ids for those of
        // snapshot copies. This way the rows still hold the firm's own id, and the same id can be
        // expected in the copy.
        doc->lockEntry(0, true);

        const int firm = addFirm(doc, "Muster GmbH");
        addRow(doc, KVZDocument::SectionAttendee, 1, {{"company_id", personId(doc)}, {"comment", "da"}});
        const int a = addRow(doc, KVZDocument::SectionWorkforce, 1, {{"comment", "A"}, {"person_count", 3}});
        const int b = addRow(doc, KVZDocument::SectionWorkforce, 1, {{"comment", "B"}});
        // Two records for A and one for B, so binding the copied records to the wrong workforce
        // row changes the expected A, A, B.
        for (int workforce : {a, a, b})
            doc->appendEntryTimeRecording(1, workforce);
        doc->modelEntryTimeRecording(1)->submitAll();
        const int deficiency = addRow(doc, KVZDocument::SectionDfcy, 1,
                                      {{"description", "Riss"}, {"image_cnt", 3}, {"company_id", firm}});
        addRow(doc, KVZDocument::SectionConstructionmaterial, 1,
               {{"material", "Beton"}, {"document", "plan.pdf"}});
        addRow(doc, KVZDocument::SectionPhoto2, 1, {{"relation_id", deficiency}}, imageId(doc));

        const int reportsBefore = diary.scalar("SELECT COUNT(*) FROM entry").toInt();
        const int newRow = doc->copyEntryAll(0);
        QVERIFY(newRow >= 0);
        QCOMPARE(doc->transactionLevel(), 0);
        KVZSqlTableModel* reports = doc->modelEntryAll();
        const int newId = reports->data(newRow, "id", Qt::EditRole).toInt();
        watchSections(doc, newId, &testers);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), reportsBefore + 1);
        // The number follows 001 and carries the draft suffix, because the copy is unlocked
        // although its source is locked.
        QCOMPARE(reports->data(newRow, "number").toString(), QString("002 (Entwurf)"));
        QCOMPARE(reports->data(newRow, "locked").toInt(), 0);
        QCOMPARE(reports->data(newRow, "user_id").toString(), QString("BL"));
        QCOMPARE(reports->data(newRow, "inspection_date").toDate(), threeDaysAgo);
        QCOMPARE(reports->data(newRow, "progress").toString(), QString("<p>Rohbau</p>"));
        QCOMPARE(reports->data(newRow, "progress_audio_id").toInt(), 0);

        // rows of every kind, time records bound to the copied workforce rows
        QCOMPARE(column(QString("SELECT comment FROM entry_attendee WHERE entry_id = %1").arg(newId)),
                 QStringList("da"));
        // The join asks for the new report on both sides. A copied record still pointing at the
        // source's workforce row would meet w.entry_id = 1 and drop out of the result.
        const QStringList timeOwners =
            column(QString("SELECT w.comment FROM entry_time_recording t JOIN "
                           "entry_workforce w ON w.id = t.workforce_id WHERE "
                           "t.entry_id = %1 AND w.entry_id = %1 ORDER BY w.comment")
                       .arg(newId));
        QCOMPARE(timeOwners, QStringList({"A", "A", "B"}));
        QCOMPARE(column(QString("SELECT person_count FROM entry_workforce WHERE entry_id = %1 ORDER BY pos")
                            .arg(newId)),
                 QStringList({"3", "0"}));
        // image_cnt falls from 3 to 0 because the photos are not copied, while the company stays.
        // With || a single NULL makes the whole text NULL, so the 0 must be a stored value.
        QCOMPARE(
            column(QString("SELECT description || '/' || image_cnt || '/' || company_id FROM entry_progress "
                           "WHERE entry_id = %1")
                       .arg(newId)),
            QStringList(QString("Riss/0/%1").arg(firm)));
        // The attached plan.pdf is not carried over. "Beton/" also shows that document is empty
        // text, as a NULL would have swallowed the material too.
        QCOMPARE(column(QString("SELECT material || '/' || document FROM entry_constructionmaterial WHERE "
                                "entry_id = %1")
                            .arg(newId)),
                 QStringList("Beton/"));
        QCOMPARE(
            diary.scalar(QString("SELECT COUNT(*) FROM entry_photo WHERE entry_id = %1").arg(newId)).toInt(),
            0);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry_photo").toInt(), 1);

        // a report without rows gives a report row only, with the next number each time
        const int emptyId = diary.addReport();
        // The added report has taken 003, so its copy becomes 004 and the copy of that copy 005.
        const int copyRow = doc->copyEntryAll(rowOf(doc, emptyId));
        const int copyId = reports->data(copyRow, "id", Qt::EditRole).toInt();
        QCOMPARE(reports->data(copyRow, "number").toString(), QString("004 (Entwurf)"));
        for (const char* table : {"entry_attendee", "entry_workforce", "entry_time_recording",
                                  "entry_progress", "entry_photo", "entry_constructionmaterial"})
            QCOMPARE(
                diary.scalar(QString("SELECT COUNT(*) FROM %1 WHERE entry_id = %2").arg(table).arg(copyId))
                    .toInt(),
                0);
        QCOMPARE(reports->data(doc->copyEntryAll(copyRow), "number").toString(), QString("005 (Entwurf)"));
    }

    // The copy of 001 would get number 002, which the list of external reports already holds, so
    // copying asks first. The answer "No" gives -1 and must leave neither a new report nor an open
    // transaction.
    void copyRefusedByThePredecessorClash()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* external = doc->modelExternalEntryNumber();
        external->appendRow({{"number", "002"}, {"filepath", "/alt/Projekt.kz2"}});
        QVERIFY(external->submitAll());
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QCOMPARE(doc->copyEntryAll(0), -1);
        QCOMPARE(doc->transactionLevel(), 0);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 1);
    }

    // Locking copies the companies that the report's rows name and points the rows at the copies.
    // A copy carries the negated category, so the person of list 1 gets -1 and the firm of list 2
    // gets -2, while the originals keep 1 and 2.
    void lockTakesCompanySnapshot()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QObject testers;
        watch(doc, &testers);
        const int person = personId(doc);
        const int firm = addFirm(doc, "Muster GmbH");
        // The firm is named in two sections but gets one shared copy; together with the person
        // that makes two new companies. Id 999 belongs to no company and has to stay as it is.
        addRow(doc, KVZDocument::SectionAttendee, 1, {{"company_id", person}});
        addRow(doc, KVZDocument::SectionWorkforce, 1, {{"company_id", firm}});
        addRow(doc, KVZDocument::SectionPhoto1, 1, {{"company_id", firm}});
        addRow(doc, KVZDocument::SectionConcern, 1, {{"company_id", 999}});
        const int companiesBefore = diary.scalar("SELECT COUNT(*) FROM company").toInt();
        // Filling the report may have raised flags already; clearing them ties the one checked
        // below to the lock.
        doc->resetMasterDataModifiedFlags();

        doc->lockEntry(0, true);
        QCOMPARE(doc->modelEntryAll()->data(0, "number").toString(), QString("001"));
        QCOMPARE(diary.scalar("SELECT locked FROM entry WHERE id = 1").toInt(), 1);
        QVERIFY(doc->companySnapshotModified);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM company").toInt(), companiesBefore + 2);
        watchSections(doc, 1, &testers);
        const int personCopy = diary.scalar("SELECT company_id FROM entry_attendee").toInt();
        const int firmCopy = diary.scalar("SELECT company_id FROM entry_workforce").toInt();
        QCOMPARE(diary.scalar(QString("SELECT category FROM company WHERE id = %1").arg(personCopy)).toInt(),
                 -1);
        QCOMPARE(diary.scalar(QString("SELECT category || company FROM company WHERE id = %1").arg(firmCopy))
                     .toString(),
                 QString("-2Muster GmbH"));
        QCOMPARE(diary.scalar("SELECT company_id FROM entry_photo").toInt(), firmCopy);
        QCOMPARE(diary.scalar("SELECT company_id FROM entry_concern").toInt(), 999);
        QCOMPARE(diary.scalar(QString("SELECT category FROM company WHERE id = %1").arg(firm)).toInt(), 2);
        QCOMPARE(diary.scalar(QString("SELECT category FROM company WHERE id = %1").arg(person)).toInt(), 1);

        // locking again or unlocking makes no further copies but raises the flag again
        doc->resetMasterDataModifiedFlags();
        doc->lockEntry(0, false);
        QCOMPARE(doc->modelEntryAll()->data(0, "number").toString(), QString("001 (Entwurf)"));
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM company").toInt(), companiesBefore + 2);
        QVERIFY(doc->companySnapshotModified);
        // Unlocking does not lead the rows back to the company list: the attendee still names the
        // copy.
        QCOMPARE(diary.scalar("SELECT company_id FROM entry_attendee").toInt(), personCopy);

        // a second report naming the same firm gets a copy of its own; one naming none makes none
        const int second = diary.addReport();
        addRow(doc, KVZDocument::SectionConcern, second, {{"company_id", firm}});
        doc->lockEntry(rowOf(doc, second), true);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM company").toInt(), companiesBefore + 3);
        QVERIFY(diary.scalar(QString("SELECT company_id FROM entry_concern WHERE entry_id = %1").arg(second))
                    .toInt() != firmCopy);
        const int third = diary.addReport();
        // Locking the second report raised the flag, so it is cleared before the report without
        // companies is locked.
        doc->resetMasterDataModifiedFlags();
        doc->lockEntry(rowOf(doc, third), true);
        QVERIFY(!doc->companySnapshotModified);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM company").toInt(), companiesBefore + 3);
    }

    void removalTakesEverything()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QObject testers;
        watch(doc, &testers);
        const int second = diary.addReport();
        const int third = diary.addReport();
        diary.fillSections(second, 2);
        diary.fillSections(third, 1);
        watchSections(doc, second, &testers);
        // Use decides the fate of an image: "twice" appears only in two photos of the removed
        // report and goes with them, while "shared" is also used by the third report and has to
        // stay.
        const int twice = imageId(doc);
        const int shared = imageId(doc);
        addRow(doc, KVZDocument::SectionPhoto1, second, {}, twice);
        addRow(doc, KVZDocument::SectionPhoto3, second, {}, twice);
        addRow(doc, KVZDocument::SectionPhoto2, second, {}, shared);
        addRow(doc, KVZDocument::SectionPhoto2, third, {}, shared);
        // The recording is written with SQL and then tied to the report through progress_audio_id.
        // Removing the report has to delete this row as well.
        QSqlQuery(*KVZDocument::database())
            .exec("INSERT INTO audio VALUES (7, x'00', '2024-01-01', '10:00', 0)");
        doc->modelEntryAll()->setData(rowOf(doc, second), "progress_audio_id", 7);
        doc->modelEntryAll()->submitAll();
        // One arg() fills both places of %1. The sum is taken before the removal, so that the rows
        // of the third report can be compared afterwards.
        const int thirdRows =
            diary
                .scalar(QString("SELECT (SELECT COUNT(*) FROM entry_attendee WHERE entry_id = %1) + "
                                "(SELECT COUNT(*) FROM entry_photo WHERE entry_id = %1)")
                            .arg(third))
                .toInt();

        QVERIFY(doc->removeEntryAll(rowOf(doc, second)));
        QCOMPARE(doc->transactionLevel(), 0);
        for (const char* table :
             {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo",
              "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
              "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment"})
            QCOMPARE(
                diary.scalar(QString("SELECT COUNT(*) FROM %1 WHERE entry_id = %2").arg(table).arg(second))
                    .toInt(),
                0);
        QCOMPARE(diary.scalar(QString("SELECT COUNT(*) FROM entry WHERE id = %1").arg(second)).toInt(), 0);
        QCOMPARE(diary.scalar(QString("SELECT COUNT(*) FROM image WHERE id = %1").arg(twice)).toInt(), 0);
        QCOMPARE(diary.scalar(QString("SELECT COUNT(*) FROM image WHERE id = %1").arg(shared)).toInt(), 1);
        QCOMPARE(diary.scalar("SELECT COUNT(*) FROM audio").toInt(), 0);
        QCOMPARE(diary
                     .scalar(QString("SELECT (SELECT COUNT(*) FROM entry_attendee WHERE entry_id = %1) + "
                                     "(SELECT COUNT(*) FROM entry_photo WHERE entry_id = %1)")
                                 .arg(third))
                     .toInt(),
                 thirdRows);

        // the other numbers stay, the next report takes the next number
        QCOMPARE(column("SELECT number FROM entry ORDER BY id"),
                 QStringList({"001 (Entwurf)", "003 (Entwurf)"}));
        // The freed 002 is not given out again: the next number follows the highest one, 003, and
        // neither the gap nor the count of reports.
        const int next = diary.addReport();
        QCOMPARE(doc->modelEntryAll()->data(rowOf(doc, next), "number").toString(), QString("004 (Entwurf)"));
    }

    void refusedRemovalKeepsTheReport_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("last section") << "entry_equipment";
        QTest::newRow("photos") << "entry_photo";
        QTest::newRow("the report row") << "entry";
    }

    // A section that refuses the delete takes back what was removed before it.
    void refusedRemovalKeepsTheReport()
    {
        QFETCH(QString, table);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        const int report = diary.addReport();
        diary.fillSections(report, 2);
        addRow(doc, KVZDocument::SectionPhoto1, report, {}, imageId(doc));
        // Joins the counts of attendees, photos, the report itself and images into one text, so
        // that a single comparison before and after covers them.
        const QString count =
            QString("SELECT (SELECT COUNT(*) FROM entry_attendee WHERE entry_id = %1) || ',' || "
                    "(SELECT COUNT(*) FROM entry_photo WHERE entry_id = %1) || ',' || "
                    "(SELECT COUNT(*) FROM entry WHERE id = %1) || ',' || "
                    "(SELECT COUNT(*) FROM image)")
                .arg(report);
        const QString before = diary.scalar(count).toString();
        // RAISE(ABORT) undoes only the statement that hit the trigger. Deletes done earlier in the
        // removal come back only if the removal itself rolls them back.
        QVERIFY(
            QSqlQuery(*KVZDocument::database())
                .exec(QString(
                          "CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'nein'); END")
                          .arg(table)));

        QVERIFY(!doc->removeEntryAll(rowOf(doc, report)));
        QCOMPARE(doc->transactionLevel(), 0);
        QCOMPARE(diary.scalar(count).toString(), before);
        // The model has to show the two attendees again as well, not just the table behind it.
        QCOMPARE(doc->modelEntrySection(KVZDocument::SectionAttendee, report)->rowCount(), 2);
        QVERIFY(rowOf(doc, report) >= 0);
    }

    void refusedCommandLeavesTheMarks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("rowBefore"); // a row written in the same transaction before it
        QTest::newRow("lock") << "lock" << false;
        QTest::newRow("removal") << "removal" << false;
        QTest::newRow("lock after a row written") << "lock" << true;
        QTest::newRow("removal after a row written") << "removal" << true;
    }

    // A lock or a removal the file refuses changed nothing: the rows it wrote before the refusal
    // go with the savepoint, and the diary's marks are as they were; a row written before it in
    // the same transaction still marks.
    void refusedCommandLeavesTheMarks()
    {
        QFETCH(QString, command);
        QFETCH(bool, rowBefore);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        const int report = diary.addReport();
        // The firm gives the lock something to copy before the change of the report row is
        // refused.
        addRow(doc, KVZDocument::SectionWorkforce, report, {{"company_id", addFirm(doc, "Muster GmbH")}});
        // "UPDATE OF locked" fires only for updates that set this column, so other writes to the
        // report still go through.
        QVERIFY(QSqlQuery(*KVZDocument::database())
                    .exec(QString("CREATE TRIGGER refuse BEFORE %1 ON entry BEGIN SELECT RAISE(ABORT, 'nein'); END")
                              .arg(command == "lock" ? "UPDATE OF locked" : "DELETE")));
        // The setup wrote rows and may have set both marks; they are cleared so that only what
        // follows can set them.
        doc->resetMasterDataModifiedFlags();
        KVZDocument::setModified(false);

        // The outer transaction makes the lock or removal run nested. Its refusal may undo only
        // its own part and must leave the row written before it for endTransaction() to keep.
        doc->beginTransaction();
        if (rowBefore)
            addRow(doc, KVZDocument::SectionConcern, report);
        if (command == "lock")
            QVERIFY(!doc->lockEntry(rowOf(doc, report), true));
        else
            QVERIFY(!doc->removeEntryAll(rowOf(doc, report)));
        doc->endTransaction();
        QCOMPARE(doc->transactionLevel(), 0);
        QCOMPARE(KVZDocument::isModified(), rowBefore);
        QVERIFY(!doc->companySnapshotModified);
    }

    void removalMarksAttachedDocuments()
    {
        KvzTest::SideDbFixture fx;
        // The report is inserted with SQL before initModels(), so the models find it when they
        // first load.
        QVERIFY(fx.diary.exec(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
            "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
            "env_temperature, env_humidity, progress, deficiencies, construction_material_sample, "
            "print_notice, print_telephone_notice) VALUES (4, 0, '004', '2024-01-01', '07:00', "
            "'16:00', '12:00', '', '', '', '', '', '', '', 0, 0, 0)"));
        fx.doc.initModels();
        QObject testers;
        watch(&fx.doc, &testers);
        QVERIFY(fx.create());
        // Two documents belong to report 4 and one to report 5. attach() leaves status 1, which
        // the untouched document still shows at the end; "stored" is set to 0 by hand to get the
        // other starting state.
        const int stored = fx.attach("entry_constructionmaterial", 4, 11);
        const int added = fx.attach("entry_scheduleddelivery", 4, 12);
        const int elsewhere = fx.attach("entry_scheduleddelivery", 5, 13);
        QVERIFY(fx.sideExec("UPDATE documents SET status = 0 WHERE id = ?", {stored}));
        QVERIFY(fx.doc.removeEntryAll(fx.doc.modelEntryAll()->rowById(4)));
        // Removing the report turns status 0 into 2 and 1 into 3, so the documents stay listed in
        // the side database instead of being deleted there. The document of report 5 keeps its 1.
        QCOMPARE(fx.status(stored), 2);
        QCOMPARE(fx.status(added), 3);
        QCOMPARE(fx.status(elsewhere), 1);
        QCOMPARE(fx.diary.scalar("SELECT COUNT(*) FROM entry").toInt(), 0);
        fx.doc.destroyModels();
    }
};

KVZ_TEST_MAIN(TestReportOps)
#include "tst_reportops.moc"
