/*
 * Checks how a document builds, configures, caches and releases its table models, and what opening
 * a stored diary changes in its rows. StoredDiary writes raw rows and then starts the models on
 * them, for cases that a freshly created document cannot show; DiaryFixture serves the tests that
 * need a regular document. The per-report models are made on first use and kept by section and
 * report id, so several tests compare pointers to tell a cached model from a new one. The last
 * tests follow the report dates, which are announced by a signal from the event loop.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextDocument>

// The enum travels through the test table as a QVariant, and addColumn and QFETCH need it declared
// as a metatype for that.
Q_DECLARE_METATYPE(KVZDocument::EntrySection)

// A diary file as it comes from an older save: rows written directly.
class StoredDiary
{
public:
    StoredDiary() : sdb("diary.kz2", false)
    {
        // The transaction begun here stays open while a test adds its rows and is committed by
        // open(). A test therefore writes its starting rows first, calls open() once, and uses the
        // models only after that.
        sdb.exec("BEGIN");
        for (const QString& statement : KVZDocument::schemaStatements())
            sdb.exec(statement);
    }
    void addEntry(int id, const QString& number, int locked, const QVariant& date, const QVariant& tests = "")
    {
        // The fixed texts cover three cases at once: progress is already HTML, deficiencies is
        // plain text with a line break, and notice is null. An empty QVariant for the date or the
        // tests is stored as null.
        QSqlQuery q(sdb.db());
        q.prepare(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
            "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
            "env_humidity, progress, deficiencies, tests, notice, construction_material_sample, "
            "print_notice, "
            "print_telephone_notice) VALUES (?, ?, ?, ?, '08:00', '09:00', '08:00', '', '', '', '', '', "
            "'<p>schon HTML</p>', 'Mangel\nzwei', ?, NULL, 0, 1, 1)");
        // Values are bound by position in the order of the question marks, with locked before
        // number, which is not the order of the parameters.
        q.addBindValue(id);
        q.addBindValue(locked);
        q.addBindValue(number);
        q.addBindValue(date);
        q.addBindValue(tests);
        q.exec();
    }
    void open()
    {
        // The commit comes before initModels, which reads the rows and may rewrite them.
        sdb.exec("COMMIT");
        doc.initModels();
    }
    // Members are destroyed in reverse order, so the document goes first, while the database is
    // still there. Swapping the two would turn that round.
    KvzTest::SchemaDatabase sdb;
    KVZDocument doc;
};

class TestDocumentModels : public QObject
{
    Q_OBJECT

    static void addModelTester(QAbstractItemModel* model)
    {
        // From here on the tester checks the model whenever it signals a change, so it covers the
        // rest of the test and goes away with its parent.
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::QtTest, model);
    }

    static QString header(KVZSqlTableModel* model, const QString& column)
    {
        // A column without a title of its own yields its field name. The tests use that to show
        // that no title was set.
        return model->headerData(model->fieldIndex(column), Qt::Horizontal).toString();
    }

private slots:
    void openBringsReportsIntoCurrentForm()
    {
        StoredDiary diary;
        // The three reports are chosen by number and lock: an open one without the suffix gains
        // "(Entwurf)", while locked ones lose it, also after a number with a letter such as 008a.
        diary.addEntry(1, "007", 0, "2026-05-04", "Zeile 1\nZeile 2");
        diary.addEntry(2, "008 (Entwurf)", 1, "2026-05-05", QVariant());
        diary.addEntry(3, "008a (Entwurf)", 1, "2026-05-06", "<b>fett</b>");
        // Cleared beforehand so that the check after opening shows that converting old rows does
        // not count as a change by the user.
        KVZDocument::setModified(false);
        diary.open();
        addModelTester(diary.doc.modelEntryAll());
        QVERIFY(!KVZDocument::isModified());
        QSqlQuery q(diary.sdb.db());
        QVERIFY(q.exec("SELECT number, tests, progress, deficiencies, notice FROM entry ORDER BY id"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("007 (Entwurf)"));
        const QString tests = q.value(1).toString();
        QVERIFY(Qt::mightBeRichText(tests));
        // Plain text becomes HTML with its line breaks kept, so the line feed between the two
        // lines turns into a br tag.
        QVERIFY(tests.contains("Zeile 1<br />Zeile 2"));
        QCOMPARE(q.value(2).toString(), QString("<p>schon HTML</p>"));
        QCOMPARE(q.value(3).toString(), QString("Mangel\nzwei")); // deficiencies stay plain
        QVERIFY(Qt::mightBeRichText(q.value(4).toString()));      // NULL notice becomes an empty paragraph
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("008"));
        QVERIFY(Qt::mightBeRichText(q.value(1).toString()));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("008a"));
        // Text that is already rich is left as it was, so opening a diary again does not wrap it a
        // second time.
        QCOMPARE(q.value(1).toString(), QString("<b>fett</b>"));
        // The conversion has been written to the table and is not left pending in the model.
        QCOMPARE(diary.doc.modelEntryAll()->isDirty(), false);
    }

    void documentWideModels()
    {
        StoredDiary diary;
        // The second value is the category and the last one the position. Categories 1 and -1 go
        // to the first list, 2 and -2 to the second, each sorted by position: C (1), E (2), A (3)
        // and B (1), D (2).
        for (const char* row : {"(1, 1, 'A', '', '', '', '', '', '', '', '', '', '', 3)",
                                "(2, 2, 'B', '', '', '', '', '', '', '', '', '', '', 1)",
                                "(3, -1, 'C', '', '', '', '', '', '', '', '', '', '', 1)",
                                "(4, -2, 'D', '', '', '', '', '', '', '', '', '', '', 2)",
                                "(5, 1, 'E', '', '', '', '', '', '', '', '', '', '', 2)"})
            diary.sdb.exec(QString("INSERT INTO company VALUES %1").arg(row));
        // The rows were inserted past the id generator, so its counter is set by hand to the
        // highest id in use.
        diary.sdb.exec("INSERT INTO id_generator VALUES ('company', 5)");
        diary.open();
        KVZDocument& doc = diary.doc;
        for (QAbstractItemModel* m : QList<QAbstractItemModel*>{
                 doc.modelMeta(), doc.modelKvz(), doc.modelAddresslist(), doc.modelCompany1(),
                 doc.modelCompany2(), doc.modelEntryAll(), doc.modelExternalEntryNumber()})
            addModelTester(m);

        QStringList list1, list2;
        for (int r = 0; r < doc.modelCompany1()->rowCount(); ++r)
            list1 << doc.modelCompany1()->data(r, "type", Qt::EditRole).toString();
        for (int r = 0; r < doc.modelCompany2()->rowCount(); ++r)
            list2 << doc.modelCompany2()->data(r, "type", Qt::EditRole).toString();
        QCOMPARE(list1, (QStringList{"C", "E", "A"}));
        QCOMPARE(list2, (QStringList{"B", "D"}));
        QCOMPARE(header(doc.modelCompany1(), "type"), QString("Typ"));
        QCOMPARE(header(doc.modelCompany2(), "type"), QString("Gewerk"));
        QCOMPARE(header(doc.modelCompany2(), "street"), QString("Straße"));
        QCOMPARE(header(doc.modelEntryAll(), "number"), QString("Baubericht"));
        QCOMPARE(header(doc.modelEntryAll(), "user_id"), QString("Autor"));
        QCOMPARE(header(doc.modelAddresslist(), "name"), QString("Adressenliste"));
        QCOMPARE(doc.modelEntryAll()->type(doc.modelEntryAll()->fieldIndex("locked")), QVariant::Int);
        // Not every column gets a declared type; one without it reports Invalid.
        QCOMPARE(doc.modelEntryAll()->type(doc.modelEntryAll()->fieldIndex("progress_audio_id")),
                 QVariant::Invalid);
        QCOMPARE(doc.modelKvz()->type(doc.modelKvz()->fieldIndex("createdate")), QVariant::DateTime);
        QCOMPARE(doc.modelCompany1()->editStrategy(), QSqlTableModel::OnManualSubmit);
        QCOMPARE(doc.modelExternalEntryNumber()->tableName(), QString("external_entry_number"));
        QCOMPARE(doc.modelCompany1()->objectName(), QString("Firma1"));
        QCOMPARE(doc.modelEntryAll()->tableId, int(KVZSqlTableModel::TableEntryAll));

        KVZSqlTableModel* items = doc.modelAddresslistItem(2);
        QCOMPARE(header(items, "active"), QString("AN"));
        QCOMPARE(items->displayroleType(items->fieldIndex("bcc")),
                 int(KVZSqlTableModel::DisplayCheckBoxOnly));

        // one counter for both lists
        doc.appendCompany2();
        // Row 2 is the new third row of the second list. Its id is 6, one above the counter of 5,
        // although the list itself only held the ids 2 and 4.
        QCOMPARE(doc.modelCompany2()->data(2, "id").toInt(), 6);

        // meta rows have no id and leave the counters alone
        doc.modelMeta()->appendRow({{"key", "x"}, {"value", "y"}});
        QVERIFY(doc.modelMeta()->submitAll());
        QCOMPARE(diary.sdb.scalar("SELECT COUNT(*) FROM id_generator WHERE id_table = 'meta'").toInt(), 0);
    }

    void destroyAndRebuild()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        KVZSqlTableModel* concerns = doc->modelEntryConcern(1);
        KVZSqlTableModel* items = doc->modelAddresslistItem(1);
        // A second request gives the same model, which shows that it was kept in the registry
        // before everything is torn down.
        QCOMPARE(doc->modelEntryConcern(1), concerns);
        QVERIFY(items);
        doc->destroyModels();
        QVERIFY(!doc->modelKvz());
        QVERIFY(!doc->modelEntryAll());
        QVERIFY(!doc->modelMeta());
        for (const auto& registry : doc->m_modelEntrySections)
            QVERIFY(registry.isEmpty());
        QVERIFY(doc->m_modelAddresslistItems.isEmpty());
        // Destroying twice in a row has to be possible, with nothing left to delete the second
        // time.
        doc->destroyModels();
        doc->initModels();
        QCOMPARE(doc->modelCompany1()->rowCount(), 3);
        // The model is requested anew, as pointers from before destroyModels are no longer to be
        // used.
        KVZSqlTableModel* again = doc->modelEntryConcern(1);
        QVERIFY(again);
        QCOMPARE(again->rowCount(), 0);
    }

    // The models of the reports not kept go, and are read again on use; a report whose
    // models hold a change not yet written keeps them with the change until it is written.
    void releasingKeepsTheKeptReportAndPendingChanges()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        const QList<int> ids = diary.buildDiary(3);
        const int kept = ids.at(0), clean = ids.at(1), pending = ids.at(2);
        KVZSqlTableModel* keptConcerns = doc->modelEntryConcern(kept);
        // A QPointer becomes null when its object is deleted, so the test can ask whether the
        // model is gone without touching freed memory.
        const QPointer<KVZSqlTableModel> cleanConcerns = doc->modelEntryConcern(clean);
        KVZSqlTableModel* pendingDelays = doc->modelEntryDelay(pending);
        // The edit stays in the model, as nothing submits it yet. That is what must protect this
        // report from the release below.
        QVERIFY(pendingDelays->setData(0, "description", "Regen seit 7 Uhr"));

        // Three outcomes in one call: the kept report stays, the clean one is deleted at once, and
        // the pending one survives with the very same model, not a copy read again.
        doc->releaseEntryModelsBut(kept);
        QVERIFY(cleanConcerns.isNull());
        QVERIFY(!doc->hasEntryModels(clean));
        QCOMPARE(doc->modelEntryConcern(kept), keptConcerns);
        QVERIFY(doc->hasEntryModels(pending));
        QCOMPARE(doc->modelEntryDelay(pending), pendingDelays);
        QCOMPARE(pendingDelays->data(0, "description").toString(), QString("Regen seit 7 Uhr"));

        QVERIFY(pendingDelays->submitAll());
        // No report has the id -1, so nothing is spared by the argument, and after submitAll
        // nothing is spared for a pending change either.
        doc->releaseEntryModelsBut(-1); // no report kept
        for (int id : ids)
            QVERIFY(!doc->hasEntryModels(id));
        // The old model is gone, so this text is read from the table and proves that the change
        // was written.
        QCOMPARE(doc->modelEntryDelay(pending)->data(0, "description").toString(),
                 QString("Regen seit 7 Uhr"));
        QCOMPARE(doc->modelEntryConcern(clean)->rowCount(), 1);
    }

    void perReportModels_data()
    {
        QTest::addColumn<KVZDocument::EntrySection>("section");
        QTest::addColumn<QString>("table");
        // The tail begins with the quote that closes the report id. For delay and report 12 the
        // whole filter is entry_id = '12' AND type = '1'.
        QTest::addColumn<QString>("filterTail");
        // kind is compared with tableId, which names the model, and sectionKind with the separate
        // member of that name. Several rows share the section kind 0, so it cannot stand in for
        // kind.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("sectionKind");
        // The display type expected for company_id, or -1 where the table has no such column.
        QTest::addColumn<int>("companyDisplay");
        QTest::newRow("attendee") << KVZDocument::SectionAttendee << "entry_attendee"
                                  << "'" << 19 << 7 << 1;
        QTest::newRow("workforce") << KVZDocument::SectionWorkforce << "entry_workforce"
                                   << "'" << 0 << 8 << 2;
        // This is the only row with -1, as time recordings have no company column.
        QTest::newRow("time recording") << KVZDocument::SectionTimeRecording << "entry_time_recording"
                                        << "'" << 23 << 0 << -1;
        // Four sections share the table entry_progress and are kept apart by type alone. Without
        // that part of the filter each would also show the rows of the other three.
        QTest::newRow("delay") << KVZDocument::SectionDelay << "entry_progress"
                               << "' AND type = '1'" << 1 << 3 << 2;
        QTest::newRow("obstruction") << KVZDocument::SectionObstruction << "entry_progress"
                                     << "' AND type = '2'" << 2 << 1 << 2;
        QTest::newRow("deficiency") << KVZDocument::SectionDfcy << "entry_progress"
                                    << "' AND type = '4'" << 3 << 2 << 11;
        // Type and kind run differently here: acceptance has type 3 and kind 4, deficiency type 4
        // and kind 3.
        QTest::newRow("acceptance") << KVZDocument::SectionAcceptance << "entry_progress"
                                    << "' AND type = '3'" << 4 << 4 << 2;
        QTest::newRow("photo 1") << KVZDocument::SectionPhoto1 << "entry_photo"
                                 << "' AND type = '1'" << 5 << 0 << 2;
        QTest::newRow("photo 2") << KVZDocument::SectionPhoto2 << "entry_photo"
                                 << "' AND type = '2'" << 6 << 0 << 10;
        QTest::newRow("photo 3") << KVZDocument::SectionPhoto3 << "entry_photo"
                                 << "' AND type = '3'" << 7 << 0 << 2;
        // The first three photo kinds are 5, 6 and 7, but this one is 25 and the next 26. The kind
        // cannot be worked out by adding to the photo type.
        QTest::newRow("photo 4") << KVZDocument::SectionPhoto4 << "entry_photo"
                                 << "' AND type = '4'" << 25 << 0 << 2;
        QTest::newRow("photo 5") << KVZDocument::SectionPhoto5 << "entry_photo"
                                 << "' AND type = '5'" << 26 << 0 << 2;
        QTest::newRow("directive") << KVZDocument::SectionDirective << "entry_task"
                                   << "' AND type = '1'" << 8 << 6 << 3;
        QTest::newRow("auxiliary service") << KVZDocument::SectionAuxiliaryservice << "entry_task"
                                           << "' AND type = '2'" << 9 << 5 << 3;
        QTest::newRow("telephone notice") << KVZDocument::SectionTelephoneNotice << "entry_telephone_notice"
                                          << "'" << 20 << 9 << 5;
        QTest::newRow("concern") << KVZDocument::SectionConcern << "entry_concern"
                                 << "'" << 21 << 10 << 2;
        QTest::newRow("construction measure")
            << KVZDocument::SectionConstructionmeasure << "entry_constructionmeasure"
            << "'" << 10 << 0 << 2;
        QTest::newRow("construction material")
            << KVZDocument::SectionConstructionmaterial << "entry_constructionmaterial"
            << "'" << 11 << 0 << 2;
        QTest::newRow("scheduled delivery")
            << KVZDocument::SectionScheduleddelivery << "entry_scheduleddelivery"
            << "'" << 12 << 0 << 5;
        QTest::newRow("equipment") << KVZDocument::SectionEquipment << "entry_equipment"
                                   << "'" << 24 << 0 << 2;
    }
    void perReportModels()
    {
        QFETCH(KVZDocument::EntrySection, section);
        QFETCH(QString, table);
        QFETCH(QString, filterTail);
        QFETCH(int, kind);
        QFETCH(int, sectionKind);
        QFETCH(int, companyDisplay);
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        // A new document only holds report 1, so the models for these ids are empty. 0 and -1 are
        // accepted like other ids and get models of their own.
        for (int id : {12, 0, -1}) {
            KVZSqlTableModel* model = doc->modelEntrySection(section, id);
            addModelTester(model);
            QCOMPARE(model->tableName(), table);
            QCOMPARE(model->filter(), QString("entry_id = '%1").arg(id) + filterTail);
            QCOMPARE(model->tableId, kind);
            QCOMPARE(model->sectionKind, sectionKind);
            QCOMPARE(model->objectName(), KVZSqlTableModel::resolveTableName(kind));
            QCOMPARE(model->editStrategy(), QSqlTableModel::OnManualSubmit);
            const int company = model->fieldIndex("company_id");
            // The missing column is checked too: fieldIndex gives -1, and asking for its type
            // would say nothing.
            if (companyDisplay < 0) {
                QCOMPARE(company, -1);
            } else {
                QCOMPARE(model->type(company), QVariant::Int);
                QCOMPARE(model->displayroleType(company), companyDisplay);
            }
            QCOMPARE(model->rowCount(), 0);
            // Asking again for the same section and report must give the model already made, not a
            // second one on the same rows.
            QCOMPARE(doc->modelEntrySection(section, id), model);
        }
        // all twenty kinds of the report came with the first call
        for (const auto& registry : doc->m_modelEntrySections)
            QVERIFY(registry.contains(12) && registry.contains(0) && registry.contains(-1));
    }

    void columnDetails()
    {
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        QCOMPARE(header(doc->modelEntryWorkforce(1), "person_count"), QString::fromUtf8("Σ"));
        QCOMPARE(header(doc->modelEntryTimeRecording(1), "person_count"), QString::fromUtf8("Σ"));
        QCOMPARE(doc->modelEntryTimeRecording(1)->displayroleType(
                     doc->modelEntryTimeRecording(1)->fieldIndex("breaks")),
                 int(KVZSqlTableModel::DisplayMinutes));
        KVZSqlTableModel* acceptance = doc->modelEntryAcceptance(1);
        // Acceptances share their table with delays and deficiencies and so have the columns date
        // and roomname, but neither gets a title here, and date gets no type.
        QCOMPARE(header(acceptance, "date"), QString("date"));
        QCOMPARE(acceptance->type(acceptance->fieldIndex("date")), QVariant::Invalid);
        QCOMPARE(header(acceptance, "roomname"), QString("roomname"));
        QCOMPARE(header(doc->modelEntryDfcy(1), "roomname"), QString("Raumname"));
        QCOMPARE(header(doc->modelEntryDfcy(1), "image_cnt"), QString("Bilder"));
        // The same column is titled by section: date is "Aufarbeitung" for a delay and
        // "Beseitigung" for an obstruction.
        QCOMPARE(header(doc->modelEntryDelay(1), "date"), QString("Aufarbeitung"));
        QCOMPARE(header(doc->modelEntryObstruction(1), "date"), QString("Beseitigung"));
        KVZSqlTableModel* photo2 = doc->modelEntryPhoto2(1);
        // Only the second photo section ties a photo to a deficiency, so relation_id gets a title
        // and a display type here and keeps its bare name in the first one.
        QCOMPARE(header(photo2, "relation_id"), QString("Mängelbeschreibung"));
        QCOMPARE(photo2->displayroleType(photo2->fieldIndex("relation_id")),
                 int(KVZSqlTableModel::DisplayDeficiencyDescription));
        KVZSqlTableModel* photo1 = doc->modelEntryPhoto1(1);
        QCOMPARE(header(photo1, "relation_id"), QString("relation_id"));
        QCOMPARE(header(photo1, "pos"), QString("Position"));
        KVZSqlTableModel* measures = doc->modelEntryConstructionmeasure(1);
        QCOMPARE(measures->displayroleType(measures->fieldIndex("location")),
                 int(KVZSqlTableModel::DisplayMeasureLocation));
        QCOMPARE(header(doc->modelEntryConstructionmaterial(1), "material_temperature"), QString("°C"));
        QCOMPARE(header(doc->modelEntryScheduleddelivery(1), "company_id"), QString("Eingegangen bei"));
    }

    void sectionModelsSortByPos()
    {
        KvzTest::DiaryFixture diary;
        // The number fills id, text and position alike, so 3 gives the row (3, 4, 'c3', 3). The
        // rows are written before the first request for report 4, as that is when they are read.
        for (int pos : {3, 1, 2})
            diary.scalar(
                QString(
                    "INSERT INTO entry_concern (id, entry_id, description, pos) VALUES (%1, 4, 'c%1', %1)")
                    .arg(pos));
        KVZSqlTableModel* model = diary.doc()->modelEntryConcern(4);
        QCOMPARE(model->data(0, "description").toString(), QString("c1"));
        QCOMPARE(model->data(2, "description").toString(), QString("c3"));
        // an accessor call neither selects nor fetches again
        diary.scalar("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES (9, 4, 'c9', 9)");
        // The table now has four rows, but the cached model still shows three. Whoever writes past
        // the model has to call select() to see the new row.
        QCOMPARE(diary.doc()->modelEntryConcern(4)->rowCount(), 3);
    }

    // ---- file version ----

    void fileVersion()
    {
        StoredDiary diary;
        diary.sdb.exec("INSERT INTO meta VALUES ('fileversion', '0.1')");
        diary.open();
        KVZDocument& doc = diary.doc;
        // Opening does not read the version; it stays null until getFileVersion is called.
        QCOMPARE(doc.fileVersion(), QString());
        doc.getFileVersion();
        QCOMPARE(doc.fileVersion(), QString("0.1"));
        doc.setFileVersion("0.4");
        QCOMPARE(doc.fileVersion(), QString("0.1")); // until read again
        QCOMPARE(diary.sdb.scalar("SELECT value FROM meta WHERE key = 'fileversion'").toString(),
                 QString("0.4"));
        doc.getFileVersion();
        QCOMPARE(doc.fileVersion(), QString("0.4"));

        // without the row the version is unknown and no row is added
        diary.sdb.exec("DELETE FROM meta");
        // The row was deleted past the model, which would still hold it without this select().
        doc.modelMeta()->select();
        doc.getFileVersion();
        QCOMPARE(doc.fileVersion(), QString());
        // setFileVersion changes an existing row only, so the table stays empty.
        doc.setFileVersion("0.4");
        QCOMPARE(diary.sdb.scalar("SELECT COUNT(*) FROM meta").toInt(), 0);
    }

    // ---- all-reports model: report dates ----

    void reportDates_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QStringList>("expected");
        // The dates keep the order of the rows and are not sorted; a repeated one counts at its
        // first place.
        QTest::newRow("row order, once each") << QStringList{"2026-05-06", "2026-05-04", "2026-05-06"}
                                              << QStringList{"2026-05-06", "2026-05-04"};
        QTest::newRow("no date or unreadable")
            << QStringList{"", "gestern", "2026-05-04"} << QStringList{"2026-05-04"};
        // An empty list is announced as well, so a listener can clear what it showed before.
        QTest::newRow("no reports") << QStringList{} << QStringList{};
    }
    void reportDates()
    {
        QFETCH(QStringList, dates);
        QFETCH(QStringList, expected);
        StoredDiary diary;
        int id = 0;
        // An empty string in the test data stands for no date and is stored as null, whereas
        // "gestern" is stored as the text it is.
        for (const QString& date : dates)
            diary.addEntry(++id, "001", 1, date.isEmpty() ? QVariant() : QVariant(date));
        diary.open();
        KVZAllEntryTableModel* model = diary.doc.modelEntryAll();
        addModelTester(model);
        QSignalSpy spy(model, &KVZAllEntryTableModel::reportDatesChanged);
        // Called directly, updateDates emits at once and the event loop is not needed.
        model->updateDates();
        QCOMPARE(spy.count(), 1);
        QList<QDate> want;
        for (const QString& d : expected)
            want << QDate::fromString(d, Qt::ISODate);
        // The outer index picks the emission, the inner one its argument, which is the list of
        // dates.
        QCOMPARE(spy.at(0).at(0).value<QList<QDate>>(), want);
    }

    void reportDatesFollowChanges()
    {
        StoredDiary diary;
        diary.addEntry(1, "001", 1, "2026-05-04");
        diary.addEntry(2, "002", 1, "2026-05-05");
        diary.open();
        KVZAllEntryTableModel* model = diary.doc.modelEntryAll();
        addModelTester(model);
        QSignalSpy spy(model, &KVZAllEntryTableModel::reportDatesChanged);
        // Reads the newest emission, so it may only be called once the signal has come at least
        // once.
        auto lastDates = [&spy]() { return spy.last().at(0).value<QList<QDate>>(); };

        // a change beside the date column schedules nothing
        model->setData(0, "number", "001a", Qt::EditRole);
        // An update would be queued, so the events have to be processed before a count of 0 proves
        // anything.
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        model->select();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);

        // a date edit is seen from the event loop, pending as it is
        model->setData(0, "inspection_date", QDate(2026, 6, 1), Qt::EditRole);
        // Still 0 straight after the edit, because the signal waits for the event loop. The edited
        // date then appears in the place of its row, ahead of the unchanged one.
        QCOMPARE(spy.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(lastDates(), (QList<QDate>{QDate(2026, 6, 1), QDate(2026, 5, 5)}));

        // a pending removal still counts, a new report with a date does too
        model->removeRows(1, 1);
        // With manual submit a removed row stays in the model until submitAll, so its date is
        // still listed.
        QCoreApplication::processEvents();
        QCOMPARE(lastDates(), (QList<QDate>{QDate(2026, 6, 1), QDate(2026, 5, 5)}));
        model->appendRow({{"inspection_date", QDate(2026, 7, 1)}});
        QCoreApplication::processEvents();
        // The new report is the last row, so its date comes third, although it has not been
        // submitted either.
        QCOMPARE(lastDates(), (QList<QDate>{QDate(2026, 6, 1), QDate(2026, 5, 5), QDate(2026, 7, 1)}));
    }
};

KVZ_TEST_MAIN(TestDocumentModels)
#include "tst_documentmodels.moc"
