/*
 * Builds SQLite databases in older or incomplete table layouts, runs the schema upgrade on them
 * and checks the tables, rows, flags and messages it leaves behind. Typically a test creates a
 * fixture without tables, fills it with execAll(), hands it to upgrade() and compares rows() with
 * S(), which both turn values into text. Run carries what the upgrade object knew after its run,
 * while the mark for an older version is read from the document itself. Message boxes are recorded
 * in shared state, so init() empties that record before each test function.
 */
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"
#include "kvzschemainfo.h"
#include "kvzschemaupgrade.h"
#include "kvztestsupport.h"

#include <QSqlQuery>
#include <QSqlRecord>

using KvzTest::SchemaDatabase;

namespace {
// Both sides of a comparison go through this conversion, so the integer 5 and the text "5" count
// as equal, while NULL and empty text stay apart. A stored text "NULL" would look like a null
// value.
QString text(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

// Rows as texts, NULL written as "NULL", so that storage classes do not matter.
QList<QStringList> rows(QSqlDatabase db, const QString& sql)
{
    QList<QStringList> result;
    QSqlQuery query(db);
    // A failing query gives an empty list and no error, so a mistyped one only shows up where the
    // expected list has rows.
    if (!query.exec(sql))
        return result;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << text(query.value(i));
        result << row;
    }
    return result;
}

QList<QStringList> S(const QList<QVariantList>& expected)
{
    QList<QStringList> result;
    for (const QVariantList& row : expected) {
        QStringList texts;
        for (const QVariant& v : row)
            texts << text(v);
        result << texts;
    }
    return result;
}

bool execAll(const SchemaDatabase& fixture, const QStringList& statements)
{
    for (const QString& statement : statements) {
        if (!fixture.exec(statement))
            return false;
    }
    return true;
}
} // namespace

// Old layouts of the diary are brought up to the current schema while opening.
class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

    struct Run
    {
        bool result;
        QStringList executed;
        bool structureChanged;
        bool photoLinksAdded;
    };

    // The table description is read from the database at this point, so a fixture must be complete
    // before the call. The upgrade object dies on return, hence its results are copied into Run; a
    // failed run delivers its statements and flags too.
    Run upgrade(KVZDocument& doc, const SchemaDatabase& fixture)
    {
        KVZSchemaUpgrade upgrade(doc, fixture.db(), KVZSchemaInfo::readTables(fixture.db()));
        const bool result = upgrade.run();
        return {result, upgrade.executed(), upgrade.structureChanged(), upgrade.photoLinksAdded()};
    }

private slots:
    void init() { KVZMessageBox::clearShown(); }

    void currentLayoutRunsNoStatement()
    {
        SchemaDatabase fixture;
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        QCOMPARE(run.executed, QStringList());
        QVERIFY(!doc.upgradedFromOlderVersion);
        QVERIFY(!run.structureChanged);
        QVERIFY(!run.photoLinksAdded);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void oldestLayoutReachesCurrentSchema()
    {
        SchemaDatabase fixture(QStringLiteral("old.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        // Ids are out of insertion order and have gaps (5 before 3, 11 before 4), so a position
        // taken from the id can be told from one counted up. Row 4 of entry_progress has a NULL
        // company, which must still be NULL afterwards.
        QVERIFY(execAll(fixture,
                        {"INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, "
                         "headline_right, footer_left, "
                         "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
                         "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', '', "
                         "'2010-01-01', 0, '', '', 0)",
                         "INSERT INTO company VALUES (5, 1, '', '', '', 'B', '', '', '', '', '', '', '')",
                         "INSERT INTO company VALUES (3, 1, '', '', '', 'A', '', '', '', '', '', '', '')",
                         "INSERT INTO entry_progress VALUES (11, 1, 1, 'Mauerwerk', 5, '2010-02-03')",
                         "INSERT INTO entry_progress VALUES (4, 1, 4, 'Riss', NULL, '2010-02-04')",
                         "INSERT INTO entry_photo VALUES (1, 1, 1, 2, NULL, 'c', 'Riss', '2010-02-04')"}));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        QVERIFY(doc.upgradedFromOlderVersion);
        QVERIFY(run.structureChanged);
        QVERIFY(run.photoLinksAdded);
        QCOMPARE(doc.transactionLevel(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        // Same tables with the same columns as a diary made by this version.
        const QHash<QString, QStringList> upgraded = KvzTest::columnsOf(fixture.db());
        const QHash<QString, QStringList> current = KvzTest::currentColumns();
        // Table names are compared as sets because the order of a hash means nothing. The columns
        // below are compared as lists, so a column added in the wrong place fails as well.
        QCOMPARE(QSet<QString>(upgraded.keyBegin(), upgraded.keyEnd()),
                 QSet<QString>(current.keyBegin(), current.keyEnd()));
        for (auto it = current.cbegin(); it != current.cend(); ++it)
            QCOMPARE(upgraded.value(it.key()), it.value());

        // Defaults of the added project columns, positions from ids, relaxed dates.
        QCOMPARE(rows(fixture.db(), "SELECT address1, address2, address3, show_address1, show_address3, "
                                    "logo2_image_id FROM kvz"),
                 S(QList<QVariantList>{{-1, -1, -1, 0, 0, 0}}));
        QCOMPARE(rows(fixture.db(), "SELECT id, pos FROM company ORDER BY id"),
                 S(QList<QVariantList>{{3, 3}, {5, 5}}));
        QCOMPARE(rows(fixture.db(),
                      "SELECT id, entry_id, type, description, company_id, date, roomname, pos FROM "
                      "entry_progress ORDER BY id"),
                 S(QList<QVariantList>{{4, 1, 4, "Riss", QVariant(), "2010-02-04", "", 4},
                                       {11, 1, 1, "Mauerwerk", 5, "2010-02-03", "", 11}}));
        QCOMPARE(
            KVZSchemaInfo::declaredType(KVZSchemaInfo::readTables(fixture.db()), "entry_progress", "date"),
            QString("DATE"));
        // The insert names no date, so it only goes through if the column is no longer NOT NULL.
        QVERIFY(fixture.exec("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                             "roombook_number, pos) VALUES (12, 1, 1, 'x', '', '', 12)"));
        // No workforce rows were stored, so no time-recording ids are handed out, yet the counter
        // row is written with 0.
        QCOMPARE(
            fixture.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'entry_time_recording'"),
            QVariant(0));
    }

    // A layout where one added column is enough: the two statements are the entire upgrade, and
    // the document is marked as older although structureChanged stays false.
    void onlyWorkforcePositionMissing()
    {
        SchemaDatabase fixture(QStringLiteral("pos.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::layoutWithoutWorkforcePos()));
        QVERIFY(fixture.exec("INSERT INTO entry_workforce VALUES (7, 1, 2, '', 3, 'Maurer', NULL)"));
        QVERIFY(fixture.exec("INSERT INTO entry_workforce VALUES (9, 1, 2, '', 1, 'Polier', NULL)"));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        // SQLite refuses to add a NOT NULL column without a non-null default, so the column first
        // arrives with 0 in every row. The UPDATE then gives each row its own position, here 7 and
        // 9.
        QCOMPARE(run.executed,
                 (QStringList{"ALTER TABLE entry_workforce ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;",
                              "UPDATE entry_workforce SET pos=id;"}));
        QVERIFY(doc.upgradedFromOlderVersion);
        QVERIFY(!run.structureChanged);
        QVERIFY(!run.photoLinksAdded);
        QCOMPARE(rows(fixture.db(), "SELECT id, pos FROM entry_workforce ORDER BY id"),
                 S(QList<QVariantList>{{7, 7}, {9, 9}}));
    }

    // The removed text begins with the comma in front of the column, so cutting it out leaves a
    // valid column list. "marked" is the expected older-version mark of the document and also the
    // expected photoLinksAdded; "changed" is the expected structureChanged. The two part for
    // roomname, which changes the structure without marking the diary as older.
    void silentSteps_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("changed");
        QTest::newRow("entry.import_version") << "entry"
                                              << ",\n    import_version DATETIME\n"
                                              << false << false;
        QTest::newRow("entry.progress_audio_id") << "entry"
                                                 << ",\n    progress_audio_id INTEGER" << false << false;
        QTest::newRow("photo.relation_id") << "entry_photo"
                                           << ",\n    relation_id INTEGER\n"
                                           << true << true;
        QTest::newRow("progress.image_cnt") << "entry_progress"
                                            << ",\n    image_cnt INTEGER\n"
                                            << true << true;
        QTest::newRow("progress.roomname") << "entry_progress"
                                           << ",\n    roomname TEXT NOT NULL" << false << true;
    }

    // Which marks a single missing column sets.
    void silentSteps()
    {
        QFETCH(QString, table);
        QFETCH(QString, removed);
        QFETCH(bool, marked);
        QFETCH(bool, changed);
        QStringList statements = KVZDocument::schemaStatements();
        for (QString& s : statements) {
            // The blank after the table name keeps "entry" from matching entry_photo and other
            // tables with that prefix.
            if (s.startsWith("CREATE TABLE " + table + " ")) {
                // If the wording of the schema changes, the replacement would do nothing and the
                // table would keep its column. This check turns that into a clear failure.
                QVERIFY(s.contains(removed));
                s.replace(removed, removed.endsWith('\n') ? "\n" : "");
            }
        }
        SchemaDatabase fixture(QStringLiteral("one.kz2"), false);
        QVERIFY(execAll(fixture, statements));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        QCOMPARE(run.executed.size(), 1);
        QCOMPARE(doc.upgradedFromOlderVersion, marked);
        QCOMPARE(run.structureChanged, changed);
        QCOMPARE(run.photoLinksAdded, marked);
    }

    // An old row holds three pairs of count and type. A pair becomes a time recording when its
    // type is not empty or its count is above 0. The person_count of the rebuilt row is the sum of
    // the three counts, with NULL as 0, and includes pairs that give no recording.
    void workforceConversion_data()
    {
        QTest::addColumn<QString>("row");                    // count1, type1, count2, type2, count3, type3
        QTest::addColumn<QList<QVariantList>>("recordings"); // id, entry, workforce, count, type
        QTest::addColumn<QVariantList>("rebuilt");           // company, comment, person_count, person_type
        // The middle pair gives nothing, so B gets recording id 2 and not 3; the sum is 2 + 0 + 1
        // = 3.
        QTest::newRow("two pairs") << "2, 'A', 0, '', 1, 'B'"
                                   << QList<QVariantList>{{1, 3, 7, 2, "A"}, {2, 3, 7, 1, "B"}}
                                   << QVariantList{4, "c", 3, "A, B"};
        QTest::newRow("count 0 with type")
            << "0, 'A', NULL, NULL, NULL, NULL" << QList<QVariantList>{{1, 3, 7, 0, "A"}}
            << QVariantList{4, "c", 0, "A"};
        // -2 with an empty type makes no recording but still enters the sum: -2 + 1 = -1.
        QTest::newRow("negative, empty type")
            << "-2, '', 1, 'B', 0, NULL" << QList<QVariantList>{{1, 3, 7, 1, "B"}}
            << QVariantList{4, "c", -1, "B"};
        QTest::newRow("negative with type")
            << "-2, 'A', 0, '', 0, ''" << QList<QVariantList>{{1, 3, 7, -2, "A"}}
            << QVariantList{4, "c", -2, "A"};
        // Equal types keep a recording each but appear once in the joined text, so A, A and B give
        // three recordings and "A, B".
        QTest::newRow("A, A, B") << "1, 'A', 1, 'A', 1, 'B'"
                                 << QList<QVariantList>{{1, 3, 7, 1, "A"},
                                                        {2, 3, 7, 1, "A"},
                                                        {3, 3, 7, 1, "B"}}
                                 << QVariantList{4, "c", 3, "A, B"};
        QTest::newRow("empty, B, B") << "0, '', 1, 'B', 1, 'B'"
                                     << QList<QVariantList>{{1, 3, 7, 1, "B"}, {2, 3, 7, 1, "B"}}
                                     << QVariantList{4, "c", 2, "B"};
        QTest::newRow("letter case kept")
            << "1, 'a', 1, 'A', 0, ''" << QList<QVariantList>{{1, 3, 7, 1, "a"}, {2, 3, 7, 1, "A"}}
            << QVariantList{4, "c", 2, "a, A"};
        QTest::newRow("NULL type counted")
            << "2, NULL, 0, NULL, 0, NULL" << QList<QVariantList>{{1, 3, 7, 2, ""}}
            << QVariantList{4, "c", 2, ""};
        QTest::newRow("nothing") << "0, NULL, NULL, '', -1, ''" << QList<QVariantList>{}
                                 << QVariantList{4, "c", -1, ""};
    }

    void workforceConversion()
    {
        QFETCH(QString, row);
        QFETCH(QList<QVariantList>, recordings);
        QFETCH(QVariantList, rebuilt);
        SchemaDatabase fixture(QStringLiteral("wf.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        QVERIFY(fixture.exec("INSERT INTO entry_workforce VALUES (7, 3, 4, 'c', " + row + ")"));
        KVZDocument doc;
        QVERIFY(upgrade(doc, fixture).result);
        QCOMPARE(rows(fixture.db(), "SELECT id, entry_id, workforce_id, person_count, person_type FROM "
                                    "entry_time_recording ORDER BY id"),
                 S(recordings));
        QCOMPARE(
            rows(fixture.db(), "SELECT company_id, comment, person_count, person_type FROM entry_workforce"),
            S(QList<QVariantList>{rebuilt}));
        // The counter ends at the number of recordings, which is also the highest id given, as ids
        // run from 1 without gaps.
        QCOMPARE(
            fixture.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'entry_time_recording'"),
            QVariant(recordings.size()));
    }

    void workforceIdsFollowRowsAndNullsBecomeEmpty()
    {
        SchemaDatabase fixture(QStringLiteral("wf2.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        // Row 9 is stored before row 4, but recordings are numbered by workforce id: Z of row 4
        // gets 1, then X and Y of row 9 get 2 and 3.
        QVERIFY(
            execAll(fixture, {"INSERT INTO entry_workforce VALUES (9, 2, NULL, NULL, 1, 'X', 1, 'Y', 0, '')",
                              "INSERT INTO entry_workforce VALUES (4, 1, 6, 'k', 2, 'Z', 0, '', 0, '')"}));
        KVZDocument doc;
        QVERIFY(upgrade(doc, fixture).result);
        QCOMPARE(
            rows(fixture.db(), "SELECT id, workforce_id, person_type FROM entry_time_recording ORDER BY id"),
            S(QList<QVariantList>{{1, 4, "Z"}, {2, 9, "X"}, {3, 9, "Y"}}));
        // The NULL company of row 9 becomes 0 and its NULL comment empty text, while pos is again
        // the row's id.
        QCOMPARE(rows(fixture.db(), "SELECT id, company_id, comment, pos FROM entry_workforce ORDER BY id"),
                 S(QList<QVariantList>{{4, 6, "k", 4}, {9, 0, "", 9}}));
    }

    // Once the time-recording table exists, the workforce layout is left as it is.
    void existingTimeRecordingSkipsConversion()
    {
        SchemaDatabase fixture(QStringLiteral("tr.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        // The table is created empty, so its mere presence decides. Otherwise the workforce row
        // with 2 and 'A' would give one recording.
        QVERIFY(execAll(fixture,
                        {"CREATE TABLE entry_time_recording(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER "
                         "NOT NULL,workforce_id INTEGER NOT NULL,person_count INTEGER,person_type TEXT NOT "
                         "NULL,time_from TIME,time_to TIME,breaks INTEGER,hours REAL)",
                         "INSERT INTO entry_workforce VALUES (1, 1, 1, 'c', 2, 'A', 0, '', 0, '')"}));
        KVZDocument doc;
        QVERIFY(upgrade(doc, fixture).result);
        const KVZTablesInfo after = KVZSchemaInfo::readTables(fixture.db());
        // A surviving count1 proves that the table was not rebuilt; pos is added all the same
        // because that step does not depend on the conversion.
        QVERIFY(KVZSchemaInfo::hasColumn(after, "entry_workforce", "count1"));
        QVERIFY(KVZSchemaInfo::hasColumn(after, "entry_workforce", "pos"));
        QCOMPARE(fixture.scalar("SELECT count(*) FROM id_generator"), QVariant(0));
        QCOMPARE(fixture.scalar("SELECT count(*) FROM entry_time_recording"), QVariant(0));
    }

    // The old process and temperature have no counterpart among the expected columns. The two ok
    // flags are folded into their texts: a flag of 1 puts "OK, " in front, otherwise the text
    // stays as it is. The old rows have no quantity, unit or document, so these stay NULL.
    void materialRebuild_data()
    {
        QTest::addColumn<QString>(
            "values"); // material, process, company, temperature, cond, cond_ok, wf, wf_ok, note
        QTest::addColumn<QVariantList>(
            "expected"); // material, company, conditions, workflow, note, qty, unit, doc
        // conditions_ok is 1, so 'trocken' turns into "OK, trocken"; the workflow flag is 0 and
        // 'zügig' is taken over unchanged.
        QTest::newRow("conditions ok")
            << "'Beton', 'p', 2, 5, 'trocken', 1, 'zügig', 0, 'n'"
            << QVariantList{"Beton", 2, "OK, trocken", "zügig", "n", QVariant(), QVariant(), QVariant()};
        // The prefix goes in front of empty text and of NULL alike, and keeps its comma and blank.
        QTest::newRow("empty text ok")
            << "'Beton', 'p', 2, 5, '', 1, NULL, 1, 'n'"
            << QVariantList{"Beton", 2, "OK, ", "OK, ", "n", QVariant(), QVariant(), QVariant()};
        QTest::newRow("NULLs") << "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"
                               << QVariantList{"", 0, "", "", "", QVariant(), QVariant(), QVariant()};
    }

    void materialRebuild()
    {
        QFETCH(QString, values);
        QFETCH(QVariantList, expected);
        SchemaDatabase fixture(QStringLiteral("mat.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        QVERIFY(fixture.exec("INSERT INTO entry_constructionmaterial VALUES (8, 1, " + values + ")"));
        KVZDocument doc;
        QVERIFY(upgrade(doc, fixture).result);
        QCOMPARE(rows(fixture.db(),
                      "SELECT material, company_id, conditions, workflow, note, quantity, unit, "
                      "document FROM entry_constructionmaterial"),
                 S(QList<QVariantList>{expected}));
        QCOMPARE(fixture.scalar("SELECT pos FROM entry_constructionmaterial"), QVariant(8));
    }

    // The rebuild of a mandatory progress date keeps every column the table has.
    void progressRebuildKeepsEveryColumn()
    {
        QStringList statements = KVZDocument::schemaStatements();
        // The extra blanks in the new declaration check that a mandatory date is recognised
        // whatever the spacing. Should the replacement miss, the older-version check below fails,
        // since the current layout needs no upgrade.
        for (QString& s : statements) {
            if (s.startsWith("CREATE TABLE entry_progress "))
                s.replace("date DATE,", "date   DATE  NOT NULL,");
        }
        // SQLite drops the indexes of a table together with it, so a rebuild has to create this
        // one again. The count in sqlite_master at the end checks that.
        statements << "CREATE INDEX progress_entry ON entry_progress (entry_id)";
        SchemaDatabase fixture(QStringLiteral("prog.kz2"), false);
        QVERIFY(execAll(fixture, statements));
        QVERIFY(fixture.exec(
            "INSERT INTO entry_progress VALUES (3, 1, 4, 'd', 2, '2020-01-01', 'R1', 'B7', 5, 2)"));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        QVERIFY(doc.upgradedFromOlderVersion);
        QCOMPARE(doc.transactionLevel(), 0);
        QCOMPARE(rows(fixture.db(), "SELECT * FROM entry_progress"),
                 S(QList<QVariantList>{{3, 1, 4, "d", 2, "2020-01-01", "R1", "B7", 5, 2}}));
        QCOMPARE(KvzTest::columnsOf(fixture.db()), KvzTest::currentColumns());
        QCOMPARE(
            KVZSchemaInfo::declaredType(KVZSchemaInfo::readTables(fixture.db()), "entry_progress", "date"),
            QString("DATE"));
        QCOMPARE(fixture.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'progress_entry'"),
                 QVariant(1));
    }

    void progressWithOptionalDateIsLeftAlone()
    {
        SchemaDatabase fixture;
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(run.result);
        QVERIFY(!doc.upgradedFromOlderVersion);
    }

    // A failing conversion takes back all of it: no table, no rows, old workforce layout.
    void failedWorkforceConversionIsRolledBack()
    {
        SchemaDatabase fixture(QStringLiteral("fail.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        // The workforce row alone would convert; the conversion fails on the counter row that is
        // already present, because it writes one of its own.
        QVERIFY(execAll(fixture, {"INSERT INTO entry_workforce VALUES (1, 1, 1, 'c', 2, 'A', 0, '', 0, '')",
                                  "INSERT INTO id_generator VALUES ('entry_time_recording', 5)"}));
        KVZDocument doc;
        // A failed upgrade must take the override cursor down, as the error message would
        // otherwise be shown under a wait cursor.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const Run run = upgrade(doc, fixture);
        QVERIFY(!run.result);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(doc.transactionLevel(), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        const KVZTablesInfo after = KVZSchemaInfo::readTables(fixture.db());
        QVERIFY(!KVZSchemaInfo::hasTable(after, "entry_time_recording"));
        QVERIFY(KVZSchemaInfo::hasColumn(after, "entry_workforce", "count1"));
        // Steps before the conversion stay applied.
        QVERIFY(KVZSchemaInfo::hasTable(after, "entry_concern"));
        // SQLite refuses BEGIN inside an open transaction, so this succeeds only if the upgrade
        // has ended its transaction in the database too, and not just in the document's level
        // counter.
        QVERIFY(fixture.exec("BEGIN"));
        QVERIFY(fixture.exec("ROLLBACK"));
    }

    void failedMaterialRebuildIsRolledBack()
    {
        SchemaDatabase fixture(QStringLiteral("failmat.kz2"), false);
        QVERIFY(execAll(fixture, KvzTest::oldestLayout()));
        QVERIFY(fixture.exec(
            "INSERT INTO entry_constructionmaterial VALUES (8, 1, 'B', '', 1, 1, '', 1, '', 0, '')"));
        // The rebuild needs this table name for itself. Temporary tables belong to one connection,
        // so the obstacle has to be made on the fixture's own.
        QVERIFY(fixture.exec("CREATE TEMPORARY TABLE entry_constructionmaterial_backup (x)"));
        KVZDocument doc;
        QVERIFY(!upgrade(doc, fixture).result);
        QCOMPARE(doc.transactionLevel(), 0);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(KVZSchemaInfo::hasColumn(KVZSchemaInfo::readTables(fixture.db()),
                                         "entry_constructionmaterial", "conditions_ok"));
        // conditions_ok is 1 in this row, so a finished conversion would read "OK, "; the empty
        // text shows that the old row is back.
        QCOMPARE(fixture.scalar("SELECT conditions FROM entry_constructionmaterial"), QVariant(""));
    }

    // The upgrade looks columns up by their exact spelling, while SQLite takes Notice and notice
    // for the same name. The column therefore seems to be missing, and adding it is refused as a
    // duplicate.
    void columnNamedInOtherCaseFails()
    {
        QStringList statements = KvzTest::oldestLayout();
        for (QString& s : statements) {
            if (s.startsWith("CREATE TABLE entry "))
                s.replace("construction_material_sample INTEGER NOT NULL)",
                          "construction_material_sample INTEGER NOT NULL, Notice TEXT)");
        }
        SchemaDatabase fixture(QStringLiteral("case.kz2"), false);
        QVERIFY(execAll(fixture, statements));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(!run.result);
        // executed() also lists the statement that failed, here as the last one, since nothing
        // runs after it.
        QCOMPARE(run.executed.last(), QString("ALTER TABLE entry ADD notice TEXT"));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("duplicate column"));
        QVERIFY(KVZSchemaInfo::hasTable(KVZSchemaInfo::readTables(fixture.db()), "external_entry_number"));
    }

    void missingMaterialTableIsNamed()
    {
        QStringList statements = KvzTest::oldestLayout();
        statements.erase(std::remove_if(statements.begin(), statements.end(),
                                        [](const QString& s) {
                                            return s.startsWith("CREATE TABLE entry_constructionmaterial ");
                                        }),
                         statements.end());
        SchemaDatabase fixture(QStringLiteral("guard.kz2"), false);
        QVERIFY(execAll(fixture, statements));
        KVZDocument doc;
        const Run run = upgrade(doc, fixture);
        QVERIFY(!run.result);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Tabelle entry_constructionmaterial fehlt"));
        // Pins how many statements come before the material step, so adding or dropping an earlier
        // step for the oldest layout changes this number.
        QCOMPARE(run.executed.size(), 23);
        // The mark set on the way stays set even though the run as a whole fails.
        QVERIFY(doc.upgradedFromOlderVersion);
    }
};

KVZ_TEST_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
