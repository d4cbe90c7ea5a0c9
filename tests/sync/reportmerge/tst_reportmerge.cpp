/*
 * Merges report exchange files into a diary and compares what arrives with what the file held. A
 * test typically prepares the diary through MergeFixture, writes a file with ExchangeFileBuilder
 * inside an inner block, calls merge() and then reads the result codes, the tables and the models.
 * Direct SQL and the document's models work on the same diary database, so rows changed by SQL are
 * followed by a select() on the model before the merge relies on them. The recorded message boxes
 * and busy notices are static state shared between tests, and are cleared before each one.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangefile.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzschemadb.h"
#include "kvzsidedbfixture.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

using KvzTest::ExchangeFileBuilder;
using Values = QHash<QString, QVariant>;

namespace {
const QDateTime Created(QDate(2015, 2, 26), QTime(7, 6));
// Together with the user id "MK" this text forms the identity by which a file's report finds its
// copy in the diary. Tests write the same text into both places to get a replacement, and another
// date to get a new report.
const QString CreatedText = "2015-02-26T07:06:00";
// The two table names serve as test data, as SQL text and as the choice of section in
// addDocumentRow(), so they must stay the exact names of the tables.
const QString Material = "entry_constructionmaterial";
const QString Delivery = "entry_scheduleddelivery";

// Called without arguments it gives the identity that addReport("MK", CreatedText, ...) stores in
// the diary, so the merge replaces that report. A different user or creation date makes the report
// a new one. The progress text is plain on purpose: the first test expects it to arrive as HTML.
Values report(const QString& userId = "MK", const QString& created = CreatedText)
{
    return {{"user_id", userId}, {"creation_date", created}, {"progress", "Bodenplatte betoniert."}};
}

// A diary and an import worker on it; files are merged straight into it.
struct MergeFixture
{
    // The order of these members matters: sync is constructed from the document of diary, so diary
    // has to be declared before it. Destruction runs backwards, which ends the worker before the
    // diary and the diary before the folder that may hold its files.
    QTemporaryDir dir;
    KvzTest::DiaryFixture diary;
    KVZReportSynchronisation sync;

    // The members are built before this body runs, so boxes and notices shown while the diary was
    // set up are dropped as well. A test that builds a second fixture loses the records of the
    // first one here.
    MergeFixture() : sync(diary.doc())
    {
        KVZMessageBox::clearShown();
        KVZBusyNotice::clearShownTexts();
    }
    KVZDocument* doc() { return diary.doc(); }
    // Builder and merge() meet through this name. A test that merges several files gives each its
    // own name, as the rounds of the re-import test do with r1.kze to r3.kze.
    QString path(const QString& name = "m.kze") const { return dir.filePath(name); }

    // The return value speaks for the file as a whole: 0 even when single reports were refused, 1
    // when the reports could not be read. What became of a single report is in codes(). total and
    // offset only matter for the progress text.
    int merge(const QString& file, const QDateTime& version = ExchangeFileBuilder::defaultCreationTime(),
              int total = 0, int offset = 0)
    {
        // The exchange file is a local object, so its database stays available for the whole
        // import and is given up when the call returns.
        const KVZExchangeFile exchange(file);
        // The counter starts at zero for each file; reports of earlier files come in through
        // offset instead.
        int counter = 0;
        return sync.importReports(exchange.database(), file, total, offset, counter, version);
    }
    // One code per recorded report, in file order: 1 for taken, -1 for a locked copy in the diary,
    // -2 for a failed report, -4 for a newer version in the diary, -5 for a report deleted there.
    // The worker's list grows over several merges, so a second merge appends to the codes of the
    // first.
    QList<int> codes() const
    {
        QList<int> list;
        for (const KVZReportSynchronisationResult* record : sync.resultList)
            list << record->resultCode;
        return list;
    }
    QVariant scalar(const QString& sql) const { return diary.scalar(sql); }
    // toInt() turns a NULL into 0, so max(id) over an empty table reads as 0.
    int count(const QString& sql) const { return diary.scalar(sql).toInt(); }
    // Runs beside the models, which do not learn of the change: after touching entry, callers
    // select modelEntryAll() again. The result tells whether the statement went through, which
    // matters for the triggers that later make a write fail.
    bool exec(const QString& sql)
    {
        QSqlQuery query(*KVZDocument::database());
        return query.exec(sql);
    }
    // The diary's only report, with the number and inspection date given; its id.
    int onlyReport(const QString& number, const QString& date = "2015-02-01")
    {
        // first() is valid here because one number in the list gives exactly one id back.
        return reportsNumbered({number}, date).first();
    }
    // The diary's reports with these numbers, dated as given, in id order; their ids.
    QList<int> reportsNumbered(const QStringList& numbers, const QString& date = "2015-02-01")
    {
        // The fixture's own reports go first, since a number left over from them could be the
        // highest and decide renaming and width.
        exec("DELETE FROM entry");
        QList<int> ids;
        // numbered once all are in, so that adding one widens nothing
        for (int i = 0; i < numbers.size(); ++i)
            ids << diary.addReport();
        // The numbers are written by SQL in a second pass and so arrive exactly as given, such as
        // "0002b (Entwurf)" or "2147483647", without the numbering rules for a new report.
        for (int i = 0; i < numbers.size(); ++i) {
            QSqlQuery query(*KVZDocument::database());
            query.prepare("UPDATE entry SET number = ?, inspection_date = ? WHERE id = ?");
            query.addBindValue(numbers.at(i));
            query.addBindValue(date);
            query.addBindValue(ids.at(i));
            query.exec();
        }
        // The updates went past the model, so it has to read the rows again before a merge or
        // shownNumbers() uses them.
        doc()->modelEntryAll()->select();
        return ids;
    }
    // The file of reports with these numbers, a day apart from 26 February 2015, each its own.
    void writeReports(const QStringList& numbers)
    {
        ExchangeFileBuilder file(path());
        // The index supplies the last digit of the creation date, so report 0 is from 2015-02-20
        // and report 2 from 2015-02-22. That keeps the identities apart and different from
        // CreatedText. February 2015 ends on the 28th, so the pattern gives real dates for at most
        // nine numbers.
        for (int i = 0; i < numbers.size(); ++i)
            file.addReport(numbers.at(i), QDate(2015, 2, 26).addDays(i),
                           report("MK", QString("2015-02-2%1T07:00:00").arg(i)));
    }
    // The stored numbers in id order, and the numbers the reports model shows for them.
    QStringList numbers() const
    {
        QStringList list;
        QSqlQuery query(*KVZDocument::database());
        // New reports get higher ids than the ones present, so they follow the diary's own reports
        // in this list, in the order in which they were merged.
        query.exec("SELECT number FROM entry ORDER BY id");
        while (query.next())
            list << query.value(0).toString();
        return list;
    }
    // Only the ids come from SQL; the texts come from the reports model without a select() here. A
    // merge that changed the table but left the model with old numbers would show up as a
    // difference to numbers().
    QStringList shownNumbers()
    {
        QStringList list;
        QSqlQuery query(*KVZDocument::database());
        query.exec("SELECT id FROM entry ORDER BY id");
        while (query.next())
            list << doc()
                        ->modelEntryAll()
                        ->dataById(query.value(0).toInt(), "number", Qt::EditRole)
                        .toString();
        return list;
    }
    // A stored diary report with an identity and an import version.
    int addReport(const QString& userId, const QString& created, const QString& version, bool locked = false)
    {
        // The report is created the diary's way first and then overwritten by SQL, because
        // identity, version and lock are the values the merge decides by and the tests need them
        // exact.
        const int id = diary.addReport();
        QSqlQuery query(*KVZDocument::database());
        query.prepare(
            "UPDATE entry SET user_id = ?, creation_date = ?, import_version = ?, locked = ? WHERE id = ?");
        // A null QString is stored as NULL, an empty one as an empty text. Passing QString() for
        // user and date is therefore how a test gets a diary report without identity.
        query.addBindValue(userId.isNull() ? QVariant(QVariant::String) : userId);
        query.addBindValue(created.isNull() ? QVariant(QVariant::String) : created);
        query.addBindValue(version.isNull() ? QVariant(QVariant::String) : version);
        query.addBindValue(locked ? 1 : 0);
        query.addBindValue(id);
        query.exec();
        // Without this select() the model would still hold the report as it was before identity,
        // version and lock were set.
        doc()->modelEntryAll()->select();
        return id;
    }
    // The diary as the file Baustelle.kz2, with an empty attached-documents file beside it
    // when asked; the side file's path.
    QString nameDiary(bool withSideFile = true)
    {
        // The path has to be set first, as the side file's path is derived from it on the next
        // line.
        diary.setFilepath(dir.filePath("Baustelle.kz2"));
        const QString side = KVZDocumentsDbConnection::pathFor(doc()->getFilepath());
        // A side file that could not be created gives an empty path, which the caller can check.
        // With withSideFile false the path is returned although no file is there, so a test can
        // later see that the merge created none.
        if (withSideFile && doc()->createDocumentsDb(side) != 0)
            return QString();
        return side;
    }
    // A stored row of the report naming a document; its id.
    int addDocumentRow(const QString& table, int entryId, const QString& document)
    {
        // Anything other than the material table is treated as a delivery, so the function suits
        // just these two tables.
        const KVZDocument::EntrySection section = table == Material ? KVZDocument::SectionConstructionmaterial
                                                                    : KVZDocument::SectionScheduleddelivery;
        const int row = KvzTest::appendSectionRow(doc(), section, entryId);
        KVZSqlTableModel* model = doc()->modelEntrySection(section, entryId);
        // The row goes through the section's model and not through SQL, so the model and the table
        // agree afterwards. The id is read after submitAll(), when the row is stored.
        model->setData(row, "document", document, Qt::EditRole);
        model->submitAll();
        return model->data(row, "id", Qt::EditRole).toInt();
    }
    // One record of the side file.
    bool addSideRecord(const QString& side, int id, int entryId, const QString& table, int recordId,
                       int status, const QString& name = "Lieferschein.pdf")
    {
        // The content is a single byte, since only the link and the status are of interest. Status
        // 0 is a stored document, 1 one added since the last save, 2 a removed one, 3 one added
        // and removed since. The orig_ columns are not given and keep the table's defaults, which
        // lets a test see whether the merge wrote them.
        return KvzTest::sideExecAll(side,
                                    {"INSERT INTO documents (id, entry_id, tablename, documentname, "
                                     "document_content, record_id, status) VALUES (?, ?, ?, ?, x'25', ?, ?)"},
                                    {id, entryId, table, name, recordId, status});
    }
    QByteArray content() const
    {
        // The two tables that count ids are left out, so a comparison before and after a merge is
        // about stored rows and not about which id comes next.
        return KvzTest::tableContent(*KVZDocument::database(), {"id_generator", "sqlite_sequence"});
    }
};
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the rows for the
// slot of the same name without that ending, and QFETCH and QTEST find the columns by name, so a
// renamed column must be changed in both.
class TestReportMerge : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so counts of
    // shown boxes and notices start from zero in every row.
    void init()
    {
        KVZMessageBox::clearShown();
        KVZBusyNotice::clearShownTexts();
    }

    // Builds one report with rows in twelve child tables and checks that each reference inside the
    // file (time record to workforce row, photo to picture, photo to deficiency, report to
    // dictation) points to the new rows afterwards. The ids in the file mean nothing in the diary,
    // so a reference copied as it stands would hit a wrong row or none.
    void newReportWithEveryChildTable()
    {
        MergeFixture f;
        // Taken before the merge so that the report found later by max(id) is known to be new and
        // not one of the fixture's own.
        const int before = f.count("SELECT max(id) FROM entry");
        {
            // The inner block ends the builder before merge() opens the same file.
            ExchangeFileBuilder file(f.path());
            const int audio = file.addAudio(QByteArray(3000, 'a'));
            Values values = report();
            // Set in the file so that the later check for 0 shows that the merge resets the mark
            // and does not copy it.
            values.insert("exported_by_app", 1);
            values.insert("progress_audio_id", audio);
            // One image refers to a path, the other carries its data in the text. Only the second
            // may arrive, and the formatting around them has to stay.
            values.insert("notice",
                          "<b>Achtung</b><img src=\"/etc/passwd\"><img src=\"data:image/png;base64,AA\">");
            const int entry = file.addReport("017", QDate(2015, 2, 26), values);
            file.addChild("entry_attendee", entry, {{"company_id", 3}, {"comment", "Bauherr"}});
            file.addChild("entry_task", entry, {{"type", 1}, {"description", "Gerüst sichern"}});
            file.addChild("entry_task", entry, {{"type", 2}, {"description", "Kranstunden"}});
            file.addChild("entry_constructionmeasure", entry, {{"description", "Betonage"}});
            file.addChild("entry_telephone_notice", entry, {{"description", "Statiker angerufen"}});
            file.addChild("entry_concern", entry, {{"description", "Bedenken Abdichtung"}});
            const int w1 = file.addChild("entry_workforce", entry, {{"person_count", 4}, {"pos", 1}});
            const int w2 = file.addChild("entry_workforce", entry, {{"person_count", 2}, {"pos", 2}});
            // The time records are written in the opposite order of the workforce rows, w2 before
            // w1. Linking them by position would join 2 persons with 4, and the join over id and
            // person_count below would find no pair instead of two.
            file.addChild("entry_time_recording", entry, {{"workforce_id", w2}, {"person_count", 2}});
            file.addChild("entry_time_recording", entry, {{"workforce_id", w1}, {"person_count", 4}});
            // Three items here and the deficiency after them make the four progress rows expected
            // below.
            for (int type = 1; type <= 3; ++type)
                file.addChild("entry_progress", entry, {{"type", type}, {"description", "Punkt"}});
            const int deficiency =
                file.addChild("entry_progress", entry, {{"type", 4}, {"description", "Riss in der Wand"}});
            const int image = file.addImage();
            // Both photos use the same picture, yet only one relation can be followed: the
            // deficiency exists in the file, while 999 names no progress row there and is expected
            // as 0 in the diary.
            file.addChild("entry_photo", entry,
                          {{"type", 2}, {"photo_image_id", image}, {"relation_id", deficiency}});
            file.addChild("entry_photo", entry,
                          {{"type", 1}, {"photo_image_id", image}, {"relation_id", 999}});
            file.addChild("entry_constructionmaterial", entry,
                          {{"material", "C25/30"}, {"document", "LS.pdf"}});
            file.addChild("entry_scheduleddelivery", entry, {{"deliverynumber", "P-12"}});
            file.addChild("entry_equipment", entry,
                          {{"equipment", "Kran"}, {"operating_time", 90}, {"downtime", 15}});
            file.addImage(); // shown by no photo: not taken
        }
        // The picture count is taken before the merge. Two photos with one picture and a second
        // picture without a photo must add exactly one.
        const int images = f.count("SELECT count(*) FROM image");
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        const int id = f.count("SELECT max(id) FROM entry");
        QVERIFY(id > before);
        QCOMPARE(f.sync.resultList.first()->diaryNumber, QString("017"));
        QCOMPARE(f.count(QString("SELECT exported_by_app FROM entry WHERE id = %1").arg(id)), 0);
        // The version stored is the one handed to merge(), which defaults to the builder's
        // creation time. A later import compares its own version with this value.
        QCOMPARE(f.scalar(QString("SELECT import_version FROM entry WHERE id = %1").arg(id)).toDateTime(),
                 ExchangeFileBuilder::defaultCreationTime());
        // The diary's entry counter follows the new report, so it equals the highest id after the
        // merge.
        QCOMPARE(f.count("SELECT entrycounter FROM kvz"), id);
        const QString notice = f.scalar(QString("SELECT notice FROM entry WHERE id = %1").arg(id)).toString();
        QVERIFY(notice.contains("<b>Achtung</b>") && notice.contains("data:image/png") &&
                !notice.contains("passwd"));
        QVERIFY(f.scalar(QString("SELECT progress FROM entry WHERE id = %1").arg(id))
                    .toString()
                    .contains("<html>"));
        // every child row hangs on the new report
        const QStringList tables = {"entry_attendee",
                                    "entry_task",
                                    "entry_constructionmeasure",
                                    "entry_telephone_notice",
                                    "entry_concern",
                                    "entry_workforce",
                                    "entry_time_recording",
                                    "entry_progress",
                                    "entry_photo",
                                    "entry_constructionmaterial",
                                    "entry_scheduleddelivery",
                                    "entry_equipment"};
        // Position for position the expected row counts of the tables above, for instance 2 for
        // entry_task and 3 + 1 = 4 for entry_progress. A table added to one list needs its count
        // at the same place in the other.
        const QList<int> rows = {1, 2, 1, 1, 1, 2, 2, 4, 2, 1, 1, 1};
        for (int i = 0; i < tables.size(); ++i)
            QCOMPARE(f.count(QString("SELECT count(*) FROM %1 WHERE entry_id = %2").arg(tables[i]).arg(id)),
                     rows[i]);
        QCOMPARE(f.count("SELECT count(*) FROM entry_task WHERE type = 2"), 1);
        // time records point to their new workforce rows, in the pairs' order
        QCOMPARE(
            f.count(QString("SELECT count(*) FROM entry_time_recording t JOIN entry_workforce w ON "
                            "t.workforce_id = w.id AND t.person_count = w.person_count WHERE t.entry_id = %1")
                        .arg(id)),
            2);
        // one picture for two photos, the deficiency photo linked to the new deficiency
        QCOMPARE(f.count("SELECT count(*) FROM image"), images + 1);
        QCOMPARE(f.count(QString("SELECT count(DISTINCT photo_image_id) FROM entry_photo WHERE entry_id = %1")
                             .arg(id)),
                 1);
        // The SQL comparison itself yields 1 or 0. There is one photo of type 2 and one item of
        // type 4 in the report, so the two tables give a single row.
        QCOMPARE(
            f.count(
                QString("SELECT p.relation_id = d.id FROM entry_photo p, entry_progress d WHERE p.type = 2 "
                        "AND d.type = 4 AND p.entry_id = %1 AND d.entry_id = %1")
                    .arg(id)),
            1);
        QCOMPARE(
            f.count(QString("SELECT relation_id FROM entry_photo WHERE type = 1 AND entry_id = %1").arg(id)),
            0);
        // the dictation is stored and named; a new report keeps no document name
        QCOMPARE(f.scalar(QString("SELECT length(a.recording) FROM entry e JOIN audio a ON a.id = "
                                  "e.progress_audio_id WHERE e.id = %1")
                              .arg(id))
                     .toInt(),
                 3000);
        QCOMPARE(
            f.scalar("SELECT document FROM entry_constructionmaterial WHERE material = 'C25/30'").toString(),
            QString(""));
        // Two columns are checked with one number: 90 * 1000 + 15 = 90015. Swapped or missing
        // values would give another sum.
        QCOMPARE(
            f.count("SELECT operating_time * 1000 + downtime FROM entry_equipment WHERE equipment = 'Kran'"),
            90015);
        // A level of 0 shows that the merge closed each transaction it had opened on the diary.
        QCOMPARE(f.doc()->transactionLevel(), 0);
    }

    // One column per row is set to NULL in the file. Depending on the column, the diary stores an
    // empty text, keeps the NULL or cannot take the report at all.
    void nullsTakeTheDiarysRules_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // "empty", "null", or "refused" where the diary takes no NULL: the report is not taken
        QTest::addColumn<QString>("stored");
        const QList<QStringList> rows = {{"entry_attendee", "comment", "empty"},
                                         {"entry_attendee", "company_id", "null"},
                                         {"entry_task", "description", "empty"},
                                         {"entry_constructionmeasure", "description", "empty"},
                                         {"entry_constructionmeasure", "timefrom", "refused"},
                                         {"entry_constructionmeasure", "kks", "null"},
                                         {"entry_telephone_notice", "time", "refused"},
                                         {"entry_concern", "description", "empty"},
                                         {"entry_workforce", "person_type", "empty"},
                                         {"entry_workforce", "man_hours", "null"},
                                         {"entry_time_recording", "time_to", "null"},
                                         {"entry_time_recording", "person_type", "empty"},
                                         {"entry_progress", "roomname", "empty"},
                                         {"entry_progress", "date", "null"},
                                         {"entry_photo", "caption", "empty"},
                                         {"entry_constructionmaterial", "note", "empty"},
                                         {"entry_constructionmaterial", "quantity", "null"},
                                         {"entry_scheduleddelivery", "deliverydate", "refused"},
                                         {"entry_scheduleddelivery", "comment", "empty"},
                                         {"entry_equipment", "exit_time", "null"},
                                         {"entry_equipment", "downtime_reasons", "empty"}};
        for (const QStringList& row : rows)
            QTest::newRow(qPrintable(row[0] + "." + row[1])) << row[0] << row[1] << row[2];
    }

    // The exchange table is rebuilt without constraints, because the builder's own tables would
    // reject some of the NULLs before the merge ever saw them.
    void nullsTakeTheDiarysRules()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        MergeFixture f;
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("001", QDate(2015, 2, 26), report());
            Values values;
            // These tables need a type the merge knows. Without it the report could be refused for
            // its type, and the row would say nothing about the NULL.
            if (QStringList{"entry_task", "entry_progress", "entry_photo"}.contains(table))
                values.insert("type", 1);
            if (table == "entry_workforce" || table == "entry_time_recording")
                values.insert("person_count", 1);
            // A time record needs a workforce row to point to, so one is added first.
            if (table == "entry_time_recording")
                values.insert("workforce_id", file.addChild("entry_workforce", entry, {{"pos", 1}}));
            const int row = file.addChild(table, entry, values);
            QVERIFY(row > 0);
            // the same table without its NOT NULL rules
            QVERIFY(file.exec(QString("ALTER TABLE %1 RENAME TO old").arg(table)));
            // CREATE TABLE AS SELECT takes over column names and rows but no constraints, which is
            // why the row has to be in the old table before the copy is made.
            QVERIFY(file.exec(QString("CREATE TABLE %1 AS SELECT * FROM old").arg(table)));
            QVERIFY(file.exec("DROP TABLE old"));
            QVERIFY(file.exec(QString("UPDATE %1 SET %2 = NULL WHERE id = ?").arg(table, column), {row}));
        }
        QCOMPARE(f.merge(f.path()), 0);
        // A refused report is reported with -2 in its record, while the merge of the file still
        // returns 0.
        QCOMPARE(f.codes(), QList<int>{stored == "refused" ? -2 : 1});
        // Nothing was stored in this case, so max(id) in the query below would lead to one of the
        // diary's own reports.
        if (stored == "refused")
            return;
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(
            QString("SELECT %1 FROM %2 WHERE entry_id = (SELECT max(id) FROM entry) ORDER BY id DESC")
                .arg(column, table)));
        QVERIFY(query.next());
        // toString() gives an empty text for NULL too, so the two outcomes can only be told apart
        // by isNull().
        if (stored == "null") {
            QVERIFY2(query.value(0).isNull(), qPrintable(query.value(0).toString()));
        } else {
            QVERIFY(!query.value(0).isNull());
            QCOMPARE(query.value(0).toString(), QString(""));
        }
    }

    // The diary's report and the file's report are compared by user id and creation date. Where
    // both agree, version and lock decide between refusal and replacement; where they do not, the
    // file's report comes in beside the other.
    void identityDecidesTheOutcome_data()
    {
        QTest::addColumn<QString>("diaryUser");
        QTest::addColumn<QString>("diaryCreated");
        QTest::addColumn<QString>("diaryVersion");
        QTest::addColumn<bool>("diaryLocked");
        QTest::addColumn<QString>("fileUser");
        QTest::addColumn<QString>("fileCreated");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("replaced");
        // The three versions lie before, after and on the version that merge() passes by default.
        const QString older = "2015-02-01T08:00:00";
        const QString newer = "2015-03-05T08:00:00";
        const QString same = "2015-03-01T10:15:30";
        QTest::newRow("locked copy") << "MK" << CreatedText << older << true << "MK" << CreatedText << -1
                                     << false;
        QTest::newRow("newer version")
            << "MK" << CreatedText << newer << false << "MK" << CreatedText << -4 << false;
        // The lock is set as well, but the code is that of the newer version, so the version is
        // what counts when both speak against the report.
        QTest::newRow("newer version, locked")
            << "MK" << CreatedText << newer << true << "MK" << CreatedText << -4 << false;
        // An equal version replaces the diary's report. Only a later one in the diary keeps the
        // file's copy out.
        QTest::newRow("equal version")
            << "MK" << CreatedText << same << false << "MK" << CreatedText << 1 << true;
        QTest::newRow("version with milliseconds")
            << "MK" << CreatedText << newer + ".000" << false << "MK" << CreatedText << -4 << false;
        // The date is later than the file's, yet the report is replaced: with a blank in place of
        // the "T" the text does not count as a newer version, unlike the form with milliseconds
        // above.
        QTest::newRow("version with a blank")
            << "MK" << CreatedText << "2015-03-05 08:00:00" << false << "MK" << CreatedText << 1 << true;
        // "mk" and "MK" are two users, so the file's report is added as new.
        QTest::newRow("user id letter case")
            << "mk" << CreatedText << older << false << "MK" << CreatedText << 1 << false;
        QTest::newRow("one second later")
            << "MK"
            << "2015-02-26T07:06:01" << older << false << "MK" << CreatedText << 1 << false;
        // A creation date without a user id does not match the diary's report, although the file
        // carries that report's id.
        QTest::newRow("empty user id is new")
            << QString() << QString() << older << false << "" << CreatedText << 1 << false;
    }

    // Both reports share their id but have different numbers, 005 in the diary and 009 in the
    // file, so the number found afterwards tells which of the two was kept.
    void identityDecidesTheOutcome()
    {
        QFETCH(QString, diaryUser);
        QFETCH(QString, diaryCreated);
        QFETCH(QString, diaryVersion);
        QFETCH(bool, diaryLocked);
        QFETCH(QString, fileUser);
        QFETCH(QString, fileCreated);
        QFETCH(int, code);
        QFETCH(bool, replaced);
        MergeFixture f;
        const int id = f.addReport(diaryUser, diaryCreated, diaryVersion, diaryLocked);
        f.exec(QString("UPDATE entry SET number = '005' WHERE id = %1").arg(id));
        f.doc()->modelEntryAll()->select();
        // Counted after the diary's report is in, so the difference later is due to the merge
        // alone.
        const int reports = f.count("SELECT count(*) FROM entry");
        {
            ExchangeFileBuilder file(f.path());
            // the diary report's id in the file: matched only without identity
            file.addRow("entry", {{"id", id},
                                  {"number", "009"},
                                  {"inspection_date", "2015-02-26"},
                                  {"user_id", fileUser},
                                  {"creation_date", fileCreated}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{code});
        const KVZReportSynchronisationResult* record = f.sync.resultList.first();
        QCOMPARE(record->userId, fileUser);
        // For a refused report the record names the diary's copy, 005, as the report number and
        // leaves the diary number empty, because nothing was numbered in the diary.
        if (code < 0) {
            QCOMPARE(record->reportNumber, QString("005"));
            QVERIFY(record->diaryNumber.isEmpty());
        }
        // Only a report that is taken and replaces nothing adds a row. A replacement leaves the
        // count as it was, and so does a refusal.
        QCOMPARE(f.count("SELECT count(*) FROM entry"), reports + (code == 1 && !replaced ? 1 : 0));
        if (replaced) {
            QCOMPARE(f.scalar(QString("SELECT number FROM entry WHERE id = %1").arg(id)).toString(),
                     QString("005"));
            QCOMPARE(record->diaryNumber, QString("005"));
        }
    }

    // Without a complete identity the id is all there is to go by. An id the counter has already
    // passed but no report holds belongs to a deleted report and is refused, while one above the
    // counter is new.
    void reportsWithoutIdentity_data()
    {
        QTest::addColumn<int>("offset"); // file id against the diary's counter
        QTest::addColumn<bool>("generatorRow");
        QTest::addColumn<bool>("inDiary");
        QTest::addColumn<int>("code");
        QTest::newRow("deleted in the diary") << 0 << true << false << -5;
        QTest::newRow("above the counter") << 5 << true << false << 1;
        QTest::newRow("no counter row") << 0 << false << false << 1;
        QTest::newRow("same id, no identity: replaced") << 0 << true << true << 1;
    }

    // The file's first report has a user id but no creation date, which is not enough for an
    // identity, so it is looked up by its id.
    void reportsWithoutIdentity()
    {
        QFETCH(int, offset);
        QFETCH(bool, generatorRow);
        QFETCH(bool, inDiary);
        QFETCH(int, code);
        MergeFixture f;
        const int kept = f.addReport(QString(), QString(), QString());
        // Creating a report and deleting it again leaves an id that was given out but that no
        // report holds.
        const int gone = f.diary.addReport();
        f.exec(QString("DELETE FROM entry WHERE id = %1").arg(gone));
        f.doc()->modelEntryAll()->select();
        if (!generatorRow) {
            // a diary whose generator starts over: no report may hold the ids it gives
            f.exec("DELETE FROM entry");
            // Without the generator's row the diary cannot tell that an id was given out before,
            // so the same file id that led to -5 is taken as new.
            f.exec("DELETE FROM id_generator WHERE id_table = 'entry'");
            f.doc()->modelEntryAll()->select();
        }
        // With a deleted report of id 8, for example, an offset of 0 asks for 8, which was used
        // before, and an offset of 5 asks for 13, which lies above the counter.
        const int fileId = (inDiary ? kept : gone) + offset;
        const int reports = f.count("SELECT count(*) FROM entry");
        {
            ExchangeFileBuilder file(f.path());
            file.addRow(
                "entry",
                {{"id", fileId}, {"number", "004"}, {"inspection_date", "2015-02-26"}, {"user_id", "MK"}});
            file.addRow("entry", {{"number", "005"}, {"locked", 1}, {"inspection_date", "2015-02-27"}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{code}); // the locked row gets no record
        const KVZReportSynchronisationResult* record = f.sync.resultList.first();
        if (code == -5) {
            QCOMPARE(record->reportNumber, QString("004"));
            // The user id is empty in the record although the file's row holds "MK".
            QVERIFY(record->userId.isEmpty() && record->diaryNumber.isEmpty());
        }
        // In the replacing case the count stays. In the case without a generator row it goes from
        // 0 to 1, as the diary was emptied.
        QCOMPARE(f.count("SELECT count(*) FROM entry"), reports + (code == 1 && !inDiary ? 1 : 0));
    }

    // The replaced report owns one picture alone, shares another with a second report and has a
    // dictation. Its id and number must survive, while rows, dictation and unshared picture have
    // to go.
    void replacementTakesOverIdNumberAndPictures()
    {
        MergeFixture f;
        const int other = f.diary.addReport();
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        f.diary.fillSections(id);
        const int own = f.doc()->createImage(QPixmap(32, 24));
        const int shared = f.doc()->createImage(QPixmap(32, 24));
        QVERIFY(own > 0 && shared > 0);
        f.exec(QString("UPDATE entry_photo SET photo_image_id = %1 WHERE entry_id = %2 AND type = 1")
                   .arg(own)
                   .arg(id));
        f.exec(QString("UPDATE entry_photo SET photo_image_id = %1 WHERE entry_id = %2 AND type = 2")
                   .arg(shared)
                   .arg(id));
        // The second report's photo is what keeps the shared picture alive, so the row has to be
        // stored before the merge looks for other users of the picture.
        KvzTest::appendSectionRow(f.doc(), KVZDocument::SectionPhoto1, other, shared);
        f.diary.submitSections(other);
        f.exec("INSERT INTO audio (recording, recording_date, recording_time, recording_status) VALUES "
               "(x'01', '2015-02-26', '08:00', 1)");
        // The dictation was just inserted, so the highest id is its own.
        const int audio = f.count("SELECT max(id) FROM audio");
        f.exec(QString("UPDATE entry SET progress_audio_id = %1, number = '002' WHERE id = %2")
                   .arg(audio)
                   .arg(id));
        f.doc()->modelEntryAll()->select();
        // The models of the report's sections are filled before the merge, as they would be while
        // a view shows the report. The checks at the end then show that they do not go on holding
        // the old rows.
        for (int s = 0; s < KVZDocument::EntrySectionCount; ++s)
            f.doc()->modelEntrySection(KVZDocument::EntrySection(s), id)->select();
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("077", QDate(2015, 2, 26), report());
            file.addChild("entry_concern", entry, {{"description", "Neue Fassung"}});
            file.addChild("entry_constructionmaterial", entry,
                          {{"material", "Kies"}, {"document", "LS.pdf"}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        QCOMPARE(f.scalar(QString("SELECT number FROM entry WHERE id = %1").arg(id)).toString(),
                 QString("002"));
        QCOMPARE(f.count(QString("SELECT count(*) FROM entry_concern WHERE entry_id = %1").arg(id)), 1);
        // The file has no attendees and no photos for the report, so the old ones must be gone and
        // not be mixed with the new rows.
        QCOMPARE(f.count(QString("SELECT count(*) FROM entry_attendee WHERE entry_id = %1").arg(id)), 0);
        QCOMPARE(f.count(QString("SELECT count(*) FROM entry_photo WHERE entry_id = %1").arg(id)), 0);
        // The picture that only the replaced report showed is deleted, while the one the other
        // report still shows stays.
        QCOMPARE(f.count(QString("SELECT count(*) FROM image WHERE id = %1").arg(own)), 0);
        QCOMPARE(f.count(QString("SELECT count(*) FROM image WHERE id = %1").arg(shared)), 1);
        QCOMPARE(f.count(QString("SELECT count(*) FROM audio WHERE id = %1").arg(audio)), 0);
        // a replacing report keeps the name of its attached document
        QCOMPARE(
            f.scalar("SELECT document FROM entry_constructionmaterial WHERE material = 'Kies'").toString(),
            QString("LS.pdf"));
        // the models a view showed of the replaced report show the new rows
        QCOMPARE(f.doc()->modelEntryConcern(id)->rowCount(), 1);
        QCOMPARE(f.doc()->modelEntryConcern(id)->data(0, "description", Qt::EditRole).toString(),
                 QString("Neue Fassung"));
        QCOMPARE(f.doc()->modelEntryPhoto1(id)->rowCount(), 0);
    }

    // Two photos of the report show one picture: each re-import takes the old picture with the
    // old report, and leaves no picture that no photo shows.
    void reimportsLeaveNoPictureWithoutPhoto()
    {
        MergeFixture f;
        // The inner query leaves out NULL on purpose: with a single NULL in the list, NOT IN is
        // true for no row and the count would always be 0.
        const QString unshown = "SELECT count(*) FROM image WHERE id NOT IN "
                                "(SELECT photo_image_id FROM entry_photo WHERE photo_image_id IS NOT NULL)";
        const int unshownBefore = f.count(unshown);
        const int images = f.count("SELECT count(*) FROM image");
        // The same identity comes in three times from three files. The count of pictures must stay
        // at one more than at the start in each round, so an old picture left behind would show as
        // early as round 2.
        for (int round = 1; round <= 3; ++round) {
            const QString file = f.path(QString("r%1.kze").arg(round));
            {
                ExchangeFileBuilder builder(file);
                const int entry = builder.addReport("001", QDate(2015, 2, 26), report());
                const int picture = builder.addImage();
                builder.addChild("entry_photo", entry, {{"type", 1}, {"photo_image_id", picture}});
                // Both photos name the same file picture, and the merge must store it once. The
                // check for one distinct photo_image_id relies on that.
                builder.addChild("entry_photo", entry, {{"type", 4}, {"photo_image_id", picture}});
            }
            QCOMPARE(f.merge(file), 0);
            // The worker's list is not emptied between merges, so it holds as many records as
            // there were rounds, the latest at the end.
            QCOMPARE(f.codes().size(), round);
            QCOMPARE(f.codes().last(), 1);
            QCOMPARE(f.count("SELECT count(DISTINCT photo_image_id) FROM entry_photo WHERE entry_id = "
                             "(SELECT id FROM entry WHERE user_id = 'MK')"),
                     1);
            QCOMPARE(f.count(unshown), unshownBefore);
            QCOMPARE(f.count("SELECT count(*) FROM image"), images + 1);
        }
    }

    // Three copies with one identity but different dates stand in one file. Each replaces the one
    // before it, so each is recorded as taken and only the third remains. group_concat joins rows
    // with commas, so a leftover row of an earlier copy would change the text that is compared.
    void aReportThriceInOneFileTakesItsLastCopy()
    {
        MergeFixture f;
        const int images = f.count("SELECT count(*) FROM image");
        // Read before the merge, because the connection must have the same setting afterwards. The
        // check for a value above 0 makes sure that there is a mapping that could get lost.
        const qint64 mapSize = f.scalar("PRAGMA mmap_size").toLongLong();
        QVERIFY(mapSize > 0);
        const QStringList texts{"Erste Fassung", "Zweite Fassung", "Dritte Fassung"};
        {
            ExchangeFileBuilder file(f.path());
            for (int i = 0; i < texts.size(); ++i) {
                // The creation date stays the same while the inspection date moves from the 26th
                // to the 28th, which lets the model show at the end that the last copy won.
                const int entry = file.addReport("001", QDate(2015, 2, 26 + i), report());
                file.addChild("entry_concern", entry, {{"description", texts[i]}});
                file.addChild("entry_photo", entry,
                              {{"type", 1}, {"caption", texts[i]}, {"photo_image_id", file.addImage()}});
            }
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), (QList<int>{1, 1, 1}));
        QCOMPARE(f.count("SELECT count(*) FROM entry WHERE user_id = 'MK'"), 1);
        const int id = f.count("SELECT id FROM entry WHERE user_id = 'MK'");
        // the last copy's rows and picture alone
        for (const char* sql : {"SELECT group_concat(description) FROM entry_concern WHERE entry_id = %1",
                                "SELECT group_concat(caption) FROM entry_photo WHERE entry_id = %1"})
            QCOMPARE(f.scalar(QString(sql).arg(id)).toString(), texts.last());
        QCOMPARE(f.count("SELECT count(*) FROM image"), images + 1);
        QCOMPARE(
            f.count("SELECT count(*) FROM image WHERE id = (SELECT photo_image_id FROM entry_photo WHERE "
                    "caption = 'Dritte Fassung')"),
            1);
        // the connection maps the diary as before
        QCOMPARE(f.scalar("PRAGMA mmap_size").toLongLong(), mapSize);
        // the reports model is read again after the file
        KVZSqlTableModel* reports = f.doc()->modelEntryAll();
        // The model's row count and date are read without a select() in the test, so the merge
        // itself has to bring the model up to date.
        QCOMPARE(reports->rowCount(), f.count("SELECT count(*) FROM entry"));
        QCOMPARE(reports->dataById(id, "inspection_date", Qt::EditRole).toDate(), QDate(2015, 2, 28));
    }

    // 999 still fits into three digits, 1000 does not. The widening for 1000 must reach 0999 too,
    // which was merged from the same file just before, and not only the diary's older 998.
    void numbersWidenOverReportsMergedBefore()
    {
        MergeFixture f;
        f.onlyReport("998");
        {
            ExchangeFileBuilder file(f.path());
            file.addReport("999", QDate(2015, 2, 26), report());
            file.addReport("1000", QDate(2015, 2, 27), report("MK", "2015-02-27T07:00:00"));
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), (QList<int>{1, 1}));
        // The inner query fixes the order before group_concat joins the numbers, so the text can
        // be compared as a whole.
        QCOMPARE(
            f.scalar("SELECT group_concat(number) FROM (SELECT number FROM entry ORDER BY id)").toString(),
            QString("0998,0999,1000"));
    }

    // A number wider than the diary's widens the diary's numbers before it is appended, so that
    // every number keeps one digit count; letters and draft marks stay.
    void importedNumbersTakeTheDiarysWidth_data()
    {
        QTest::addColumn<QStringList>("diary");
        QTest::addColumn<QStringList>("imported");
        QTest::addColumn<QStringList>("numbers"); // in id order afterwards
        // How many times the diary's numbers were widened, which the test counts by the notices
        // shown for it.
        QTest::addColumn<int>("widenings");
        QTest::newRow("1000 to 1002 into 003")
            << QStringList{"001", "002", "003"} << QStringList{"1000", "1001", "1002"}
            << QStringList{"0001", "0002", "0003", "1000", "1001", "1002"} << 1;
        QTest::newRow("1000 into 999")
            << QStringList{"998", "999"} << QStringList{"1000"} << QStringList{"0998", "0999", "1000"} << 1;
        QTest::newRow("five digits into three") << QStringList{"001", "002", "003"} << QStringList{"12000"}
                                                << QStringList{"00001", "00002", "00003", "12000"} << 1;
        // 0999 has four digits and turns 003 into 0003; 1000 fits; 12000 makes five digits
        // necessary and turns the three numbers before it into 00003, 00999 and 01000. That is two
        // widenings.
        QTest::newRow("several widths in one file")
            << QStringList{"003"} << QStringList{"0999", "1000", "12000"}
            << QStringList{"00003", "00999", "01000", "12000"} << 2;
        QTest::newRow("as wide as the diary") << QStringList{"001", "002", "003"} << QStringList{"004"}
                                              << QStringList{"001", "002", "003", "004"} << 0;
        // Only the digits are filled up: 0002b becomes 00002b, and the draft mark stays behind it.
        QTest::newRow("letters and draft marks")
            << QStringList{"0002b (Entwurf)", "6999 (Entwurf)"} << QStringList{"10000"}
            << QStringList{"00002b (Entwurf)", "06999 (Entwurf)", "10000"} << 1;
        // A narrower number is filled up to the diary's width, 4 to 0004, and the diary's own
        // numbers are not touched.
        QTest::newRow("narrower than the diary")
            << QStringList{"0001", "0002", "0003"} << QStringList{"4", "05", "006b (Entwurf)"}
            << QStringList{"0001", "0002", "0003", "0004", "0005", "0006b (Entwurf)"} << 0;
        // 12 goes in as 012 at first and becomes 0012 when 1000 follows, so a number filled up
        // earlier is widened again with the rest.
        QTest::newRow("narrower, then wider") << QStringList{"001", "002"} << QStringList{"12", "1000"}
                                              << QStringList{"0001", "0002", "0012", "1000"} << 1;
    }

    // The imported numbers lie above the diary's highest and their dates are later, so no question
    // about renumbering may come up. The test checks that by the empty list of boxes.
    void importedNumbersTakeTheDiarysWidth()
    {
        QFETCH(QStringList, diary);
        QFETCH(QStringList, imported);
        MergeFixture f;
        f.reportsNumbered(diary);
        f.writeReports(imported);
        QCOMPARE(f.merge(f.path()), 0);
        // Builds a list with as many ones as there are imported reports, so each of them has to be
        // taken.
        QCOMPARE(f.codes(), QVector<int>(imported.size(), 1).toList());
        QTEST(f.numbers(), "numbers");
        QTEST(KVZBusyNotice::shownTexts().filter("Berichtsnummern umgestellt").size(), "widenings");
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The same expected list as for the table, read through the model, which must have
        // followed the widening.
        QTEST(f.shownNumbers(), "numbers");
    }

    // A replaced report keeps its number as the widening for it left the diary's numbers.
    void aReplacementKeepsItsWidenedNumber()
    {
        MergeFixture f;
        // The imported 017 would need no fourth digit, but the diary already stands at 999 and its
        // numbers go to four digits. The replaced report must take over 0005 as it is after that
        // step and not the 005 read before it.
        const QList<int> ids = f.reportsNumbered({"005", "999"});
        f.exec(QString("UPDATE entry SET user_id = 'MK', creation_date = '%1' WHERE id = %2")
                   .arg(CreatedText)
                   .arg(ids.first()));
        f.doc()->modelEntryAll()->select();
        {
            ExchangeFileBuilder file(f.path());
            file.addReport("017", QDate(2015, 2, 26), report());
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        QCOMPARE(f.numbers(), (QStringList{"0005", "0999"}));
        QCOMPARE(f.sync.resultList.first()->diaryNumber, QString("0005"));
    }

    // The failures occur at different points of the copying, before any child row, between the
    // photos or at a later table, so what has to be taken back differs from row to row.
    void aFailedReportLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("photo of type 9") << "photo type";
        QTest::newRow("progress item of type 7") << "progress type";
        QTest::newRow("dictation missing in the file") << "no audio";
        QTest::newRow("write refused by the table") << "trigger";
        QTest::newRow("third photo refused") << "third photo";
    }

    // The first report would replace one in the diary but fails, the second is sound. Afterwards
    // the second report's traces are removed by hand, and what is left must equal the content from
    // before the merge.
    void aFailedReportLeavesNoTrace()
    {
        QFETCH(QString, failure);
        MergeFixture f;
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        f.diary.fillSections(id);
        const QByteArray before = f.content();
        const int counter = f.count("SELECT entrycounter FROM kvz");
        {
            ExchangeFileBuilder file(f.path());
            Values values = report();
            // 77 is an audio id for which the file has no row. In the other cases the dictation
            // exists, so its copy in the diary has to be taken back as well.
            values.insert("progress_audio_id",
                          failure == "no audio" ? 77 : file.addAudio(QByteArray(500, 'x')));
            const int entry = file.addReport("001", QDate(2015, 2, 26), values);
            // Each photo has a picture of its own, and the broken rows are added after these
            // three. Pictures that were copied before the failure must not remain.
            for (int i = 0; i < 3; ++i)
                file.addChild("entry_photo", entry,
                              {{"type", 1},
                               {"caption", QString("Bild %1").arg(i + 1)},
                               {"photo_image_id", file.addImage()}});
            file.addChild("entry_concern", entry, {{"description", "Bedenken"}});
            if (failure == "photo type")
                file.addChild("entry_photo", entry, {{"type", 9}});
            if (failure == "progress type")
                file.addChild("entry_progress", entry, {{"type", 7}});
            // the next report goes in
            file.addReport("002", QDate(2015, 2, 27), report("MK", "2015-02-27T07:00:00"));
        }
        // A temporary trigger belongs to this connection and is not part of the diary file.
        // RAISE(ABORT) makes the insert fail as a constraint would. The second report has no
        // concern, so it is not affected.
        if (failure == "trigger")
            QVERIFY(f.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.entry_concern BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
        // The condition lets "Bild 1" and "Bild 2" in and stops "Bild 3", so the report fails when
        // part of its photos are already written.
        if (failure == "third photo")
            QVERIFY(f.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.entry_photo WHEN NEW.caption = "
                           "'Bild 3' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QCOMPARE(f.merge(f.path()), 0);
        f.exec("DROP TRIGGER IF EXISTS temp.refuse");
        QCOMPARE(f.codes(), (QList<int>{-2, 1}));
        // The record must not claim a replacement, since the old report is still the one in the
        // diary.
        QVERIFY(!f.sync.resultList.first()->replaced);
        // the old report whole, no row, picture or dictation of the failed one
        f.exec(QString("UPDATE kvz SET entrycounter = %1").arg(counter));
        // A dictation of the second report is found through its entry, so this statement has to
        // run before the entry is deleted.
        f.exec("DELETE FROM audio WHERE id = (SELECT progress_audio_id FROM entry WHERE number = '002' AND "
               "user_id = 'MK')");
        f.exec("DELETE FROM entry WHERE number = '002' AND user_id = 'MK'");
        // Comparing line by line makes a failure show the differing row. value() gives an empty
        // array beyond the end, so a dump with additional rows does not match either.
        const QList<QByteArray> now = f.content().split('\n');
        const QList<QByteArray> was = before.split('\n');
        for (int i = 0; i < qMax(now.size(), was.size()); ++i)
            QCOMPARE(now.value(i), was.value(i));
        QCOMPARE(f.doc()->transactionLevel(), 0);
        // The single photo is the one fillSections() gave the old report. The model must show it
        // again and none of the failed report's photos.
        QCOMPARE(f.doc()->modelEntrySection(KVZDocument::SectionPhoto1, id)->rowCount(), 1);
    }

    // The numbers widened for a report that is taken back are as they were, in the file and in
    // the model; the next report widens them again.
    void aReportTakenBackTakesItsWideningWithIt_data()
    {
        QTest::addColumn<QString>("diary");        // the diary's one report
        QTest::addColumn<bool>("replaced");        // the file's first report is that report
        QTest::addColumn<bool>("refuseWrite");     // the diary refuses new numbers
        QTest::addColumn<QStringList>("imported"); // the first fails on a child row
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("numbers");
        // The number is widened to 0999 for the replacement, then the report fails on its photo
        // and the number must be 999 again.
        QTest::newRow("replacement at 999")
            << "999" << true << false << QStringList{"999"} << QList<int>{-2} << QStringList{"999"};
        // 003 becomes 0003 for 1000 and goes back to 003 when that report fails. 1001 then needs
        // the four digits anew, which gives 0003 and 1001.
        QTest::newRow("wider number, then one that goes in")
            << "003" << false << false << QStringList{"1000", "1001"} << QList<int>{-2, 1}
            << QStringList{"0003", "1001"};
        // Here the widening itself is what fails, as the trigger rejects each new number, so the
        // report has to be given up before its rows matter.
        QTest::newRow("widening refused")
            << "003" << false << true << QStringList{"1000"} << QList<int>{-2} << QStringList{"003"};
    }

    // Width changes must belong to the same unit of work as the report that needs them. Table and
    // model are both checked, since restoring one does not restore the other.
    void aReportTakenBackTakesItsWideningWithIt()
    {
        QFETCH(QString, diary);
        QFETCH(bool, replaced);
        QFETCH(bool, refuseWrite);
        QFETCH(QStringList, imported);
        MergeFixture f;
        const int id = f.reportsNumbered({diary}).first();
        if (replaced) {
            f.exec(QString("UPDATE entry SET user_id = 'MK', creation_date = '%1' WHERE id = %2")
                       .arg(CreatedText)
                       .arg(id));
            f.doc()->modelEntryAll()->select();
        }
        {
            ExchangeFileBuilder file(f.path());
            for (int i = 0; i < imported.size(); ++i) {
                // Only the first report can carry the diary report's identity. The others get
                // creation dates in March, which match nothing in the diary.
                const int entry = file.addReport(
                    imported.at(i), QDate(2015, 2, 26).addDays(i),
                    report("MK",
                           i == 0 && replaced ? CreatedText : QString("2015-03-0%1T07:00:00").arg(i + 1)));
                // The photo type 9 makes the first report fail after its number was dealt with.
                // With refuseWrite the trigger is the cause of failure, and a second one would
                // hide which of them took effect.
                if (i == 0 && !refuseWrite)
                    file.addChild("entry_photo", entry, {{"type", 9}});
            }
        }
        if (refuseWrite)
            QVERIFY(f.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE OF number ON main.entry BEGIN SELECT "
                           "RAISE(ABORT, 'refused'); END"));
        QCOMPARE(f.merge(f.path()), 0);
        f.exec("DROP TRIGGER IF EXISTS temp.refuse");
        QTEST(f.codes(), "codes");
        QTEST(f.numbers(), "numbers");
        QTEST(f.shownNumbers(), "numbers");
        QCOMPARE(f.doc()->transactionLevel(), 0);
    }

    // 99999 is the highest number a diary can hold, so there is no next one to give. Both reports
    // are refused, with one box for each, and the diary's content stays as it was to the last row.
    void numbersUsedUpRefuseEveryReport()
    {
        MergeFixture f;
        const int id = f.diary.addReport();
        f.exec(QString("UPDATE entry SET number = '99999' WHERE id = %1").arg(id));
        f.doc()->modelEntryAll()->select();
        const QByteArray before = f.content();
        {
            ExchangeFileBuilder file(f.path());
            file.addReport("001", QDate(2015, 2, 26), report());
            file.addReport("002", QDate(2015, 2, 27), report("MK", "2015-02-27T07:00:00"));
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), (QList<int>{-2, -2}));
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Bauberichtnummer ungültig "));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QCOMPARE(f.content(), before);
    }

    // A new report numbered beyond the highest number a diary can hold is refused with a box
    // naming it, and no number the merge computes passes that limit.
    void numbersBeyondTheLimit_data()
    {
        // Each row gives one code per imported report but a box text only where a box is expected,
        // so the two lists need not have the same length.
        QTest::addColumn<QString>("highest");      // the diary's one report
        QTest::addColumn<QStringList>("imported"); // newer reports, a day apart
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("shown"); // a text each box holds, in order
        QTest::addColumn<QStringList>("numbers");
        const QString full = "Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.";
        // 2147483647 is the largest 32-bit integer and the last number exceeds even a 64-bit one.
        // Both are refused by name. The 001 between them is below 012 but later, so it is offered
        // as 013, which shows that the refused numbers did not become the highest.
        QTest::newRow("integer limit and beyond")
            << "012" << QStringList{"2147483647", "001", "99999999999999999999"} << QList<int>{-2, 1, -2}
            << QStringList{"Der Baubericht 2147483647 wird nicht importiert.", "in 013 umbenannt werden?",
                           "Der Baubericht 99999999999999999999 wird nicht importiert."}
            << QStringList{"012", "013 (Entwurf)"};
        // The letter does not count for the limit: the digits give 100000, one more than 99999.
        QTest::newRow("one above the limit")
            << "012" << QStringList{"100000a"} << QList<int>{-2}
            << QStringList{"Der Baubericht 100000a wird nicht importiert."} << QStringList{"012"};
        // 99999 itself is allowed and widens 012 to 00012. The later 001 would have to be
        // renumbered, but 99999 + 1 lies beyond the limit, so that report is refused.
        QTest::newRow("the limit has no successor")
            << "012" << QStringList{"99999", "001"} << QList<int>{1, -2} << QStringList{full}
            << QStringList{"00012", "99999"};
        QTest::newRow("diary beyond the limit") << "2147483647" << QStringList{"001"} << QList<int>{-2}
                                                << QStringList{full} << QStringList{"2147483647"};
    }

    void numbersBeyondTheLimit()
    {
        QFETCH(QString, highest);
        QFETCH(QStringList, imported);
        MergeFixture f;
        f.onlyReport(highest);
        f.writeReports(imported);
        // Answer 0 is the renaming button, so the offered 013 is accepted where the question comes
        // up.
        KVZMessageBox::setNextChoice(0);
        QCOMPARE(f.merge(f.path()), 0);
        QTEST(f.codes(), "codes");
        QFETCH(QStringList, shown);
        // The count is compared first, so the loop below can address the boxes by the index of the
        // expected texts.
        QCOMPARE(KVZMessageBox::shown().size(), shown.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(KVZMessageBox::shown().at(i).text.contains(shown.at(i)),
                     qPrintable(KVZMessageBox::shown().at(i).text));
        QStringList numbers;
        QSqlQuery query(*KVZDocument::database());
        // Sorted as text and not by id; the expected lists are written in that order.
        query.exec("SELECT number FROM entry ORDER BY number");
        while (query.next())
            numbers << query.value(0).toString();
        QTEST(numbers, "numbers");
    }

    // The value is set in the model but not submitted. The merge takes back the failed report, and
    // the edit must not be lost with it. It is found in the table afterwards, so it was written
    // and lies outside what was taken back.
    void anEditPendingBeforeTheMergeStays()
    {
        MergeFixture f;
        const int id = f.diary.addReport();
        KVZSqlTableModel* reports = f.doc()->modelEntryAll();
        QVERIFY(
            reports->setData(reports->rowById(id), "deficiencies", "Noch nicht gespeichert", Qt::EditRole));
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("001", QDate(2015, 2, 26), report());
            // The type 9 forces the failure, as only a report that is taken back puts the pending
            // edit at risk.
            file.addChild("entry_photo", entry, {{"type", 9}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{-2});
        QCOMPARE(f.scalar(QString("SELECT deficiencies FROM entry WHERE id = %1").arg(id)).toString(),
                 QString("Noch nicht gespeichert"));
    }

    void progressCountsOnAcrossFiles()
    {
        MergeFixture f;
        {
            ExchangeFileBuilder file(f.path());
            for (int i = 0; i < 3; ++i)
                file.addReport(QString("00%1").arg(i + 1), QDate(2015, 2, 20 + i),
                               report("MK", QString("2015-02-2%1T07:00:00").arg(i)));
        }
        f.sync.showProgress();
        // Ten reports count as done by earlier files and 25 is the total, so the third report of
        // this file is number 10 + 3 = 13.
        QCOMPARE(f.merge(f.path(), ExchangeFileBuilder::defaultCreationTime(), 25, 10), 0);
        f.sync.hideProgress();
        QCOMPARE(KVZBusyNotice::shownTexts().last(), QString("Baubericht 13 von 25 wird importiert ..."));
    }

    // A rename is offered when the imported report is not earlier than the report with the highest
    // number but its own number is not above that one. Letters after equal digits count in order,
    // so 012 is below 012a and 012a below 012b.
    void numberCheck_data()
    {
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<int>("days");    // imported date after the highest's
        QTest::addColumn<int>("minutes"); // imported start after the highest's
        QTest::addColumn<bool>("offered");
        QTest::newRow("013 over 012") << "012"
                                      << "013" << 1 << 0 << false;
        QTest::newRow("012a over 012") << "012"
                                       << "012a" << 1 << 0 << false;
        QTest::newRow("012 against 012a, later") << "012a"
                                                 << "012" << 1 << 0 << true;
        QTest::newRow("012b over 012a") << "012a"
                                        << "012b" << 1 << 0 << false;
        QTest::newRow("012a against 012b, later") << "012b"
                                                  << "012a" << 1 << 0 << true;
        // Equal date and start already count as late enough, while one minute less in the next row
        // does not.
        QTest::newRow("same day and start") << "012 (Entwurf)"
                                            << "012" << 0 << 0 << true;
        QTest::newRow("earlier start") << "012"
                                       << "012" << 0 << -1 << false;
        QTest::newRow("010 dated before") << "012"
                                          << "010" << -1 << 0 << false;
        QTest::newRow("empty number, later") << "012"
                                             << "" << 1 << 0 << true;
        // Blanks and a plus sign do not lift the number above 012, so the later report is offered
        // a new one.
        QTest::newRow("blanks and a sign") << "012"
                                           << " +12" << 1 << 0 << true;
        // A number too long for an integer must not be read as a small one, which would lead to an
        // offer.
        QTest::newRow("beyond the integer range") << "012"
                                                  << "99999999999999999999" << 1 << 0 << false;
    }

    // Calls the check directly and not through a merge, so the result does not depend on boxes or
    // on later steps.
    void numberCheck()
    {
        QFETCH(QString, highest);
        QFETCH(QString, imported);
        QFETCH(int, days);
        QFETCH(int, minutes);
        QFETCH(bool, offered);
        MergeFixture f;
        f.exec("DELETE FROM entry");
        const int id = f.diary.addReport();
        f.exec(
            QString("UPDATE entry SET number = '%1', inspection_date = '2015-05-03', inspection_time_from = "
                    "'08:00:00' WHERE id = %2")
                .arg(highest)
                .arg(id));
        // The index below is built from the model, so the model has to read the updated number,
        // date and start time first.
        f.doc()->modelEntryAll()->select();
        // No merge runs here that would fill the index, so the test has to build it before the
        // check can find the highest report.
        f.sync.reportIndex.build(f.doc()->modelEntryAll());
        int maxNumber = 0;
        int maxEntryId = 0;
        QCOMPARE(f.sync.checkImportedReportNumber(imported, QDate(2015, 5, 3).addDays(days),
                                                  QTime(8, 0).addSecs(60 * minutes), maxNumber, maxEntryId),
                 offered);
        // Highest number and its report are handed out whether or not a rename is offered. Letters
        // and draft marks are dropped from the number, so each row gives 12.
        QCOMPARE(maxNumber, 12);
        QCOMPARE(maxEntryId, id);
    }

    // The successor keeps the width while it fits, 0099 to 0100, and grows by a digit when it
    // must, 999 to 1000. An existing draft mark is not counted, and the new number carries one.
    void newNumbers_data()
    {
        QTest::addColumn<QString>("highest");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("0099") << "0099"
                              << "0100 (Entwurf)";
        QTest::newRow("999") << "999"
                             << "1000 (Entwurf)";
        QTest::newRow("012 (Entwurf)") << "012 (Entwurf)"
                                       << "013 (Entwurf)";
    }

    // The file's 007 is lower than each of the highest numbers but dated after them, so the
    // question comes up and answer 0 accepts the new number.
    void newNumbers()
    {
        QFETCH(QString, highest);
        QFETCH(QString, renamed);
        MergeFixture f;
        f.onlyReport(highest);
        {
            ExchangeFileBuilder file(f.path());
            file.addReport("007", QDate(2015, 2, 26), report());
        }
        KVZMessageBox::setNextChoice(0);
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        QCOMPARE(f.sync.resultList.first()->diaryNumber, renamed);
        QCOMPARE(f.scalar("SELECT number FROM entry WHERE user_id = 'MK'").toString(), renamed);
    }

    // Three reports numbered 012 follow a diary whose highest is 012, so each of them would raise
    // the question. The first part leaves the check box unticked and is asked three times. The
    // second ticks it at the first question and is asked once.
    void renumberingAsksOrKeepsTheAnswer()
    {
        MergeFixture f;
        f.onlyReport("012 (Entwurf)", "2015-05-03");
        {
            ExchangeFileBuilder file(f.path());
            file.addReport("012", QDate(2015, 5, 4), report("MK", "2015-05-04T07:00:00"));
            file.addReport("012", QDate(2015, 5, 5), report("MK", "2015-05-05T07:00:00"));
            file.addReport("012", QDate(2015, 5, 6), report("MK", "2015-05-06T07:00:00"));
        }
        // renamed with the box unticked, then ticked with "Nein": the third is not asked
        KVZMessageBox::setNextChoice(0);
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 3);
        const KVZMessageBox::Shown box = KVZMessageBox::shown().first();
        QCOMPARE(box.title, QString("Baubericht-Synchronisation"));
        // The highest number appears without its draft mark in the text, while the number finally
        // stored, 013, gets one.
        QCOMPARE(box.text,
                 QString("Der importierte Baubericht 012 ist neuer als der Baubericht mit der höchsten "
                         "Bauberichts-Nummer: 012.\nSoll er fortlaufend nummeriert und in 013 umbenannt "
                         "werden?"));
        QCOMPARE(box.buttons, (QStringList{"Baubericht umbenennen", "Nein"}));
        QCOMPARE(box.checkBoxText, QString("Alle weiteren genauso behandeln"));
        QCOMPARE(f.sync.resultList.first()->diaryNumber, QString("013 (Entwurf)"));
        QVERIFY(!f.sync.renameForAll);

        // The second diary merges the file of the first fixture, so f has to live until then: its
        // temporary folder holds the file.
        MergeFixture g;
        g.onlyReport("012", "2015-05-03");
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(1);
        // Ticked together with answer 1, "Nein", so the refusal to rename holds for the remaining
        // reports. The diary's own 012 and the three imported ones make four with that number.
        KVZMessageBox::setNextCheckState(true);
        QCOMPARE(g.merge(f.path()), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(g.sync.renameForAll && !g.sync.renameAnswer);
        QCOMPARE(g.count("SELECT count(*) FROM entry WHERE number = '012'"), 4);
    }

    // Positions in the file may have gaps and duplicates. 3, 7, 7 and 12 become 1 to 4, and the
    // counting starts anew for each photo type, so the 5 of type 2 becomes 1.
    void photoPositionsBecomeOneToN()
    {
        MergeFixture f;
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("001", QDate(2015, 2, 26), report());
            for (int pos : {7, 3, 12, 7})
                file.addChild("entry_photo", entry, {{"type", 1}, {"pos", pos}});
            file.addChild("entry_photo", entry, {{"type", 2}, {"pos", 5}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        QSqlQuery query(*KVZDocument::database());
        // The inner query sorts before the outer one joins the positions, which gives a text such
        // as "1:1,2,3,4" for each type.
        query.exec(
            "SELECT type, group_concat(pos) FROM (SELECT type, pos FROM entry_photo WHERE entry_id = (SELECT "
            "max(id) FROM entry) ORDER BY type, pos) GROUP BY type");
        QStringList positions;
        while (query.next())
            positions << query.value(0).toString() + ":" + query.value(1).toString();
        QCOMPARE(positions, (QStringList{"1:1,2,3,4", "2:1"}));
    }

    // A document the new rows name again becomes live: 0 and 1 stay, 2 turns into 0 and 3 into 1.
    // One they no longer name becomes removed: 0 turns into 2, 1 into 3, and 2 stays. Whether it
    // was stored or added since the last save is kept in both directions.
    void replacedDocumentsFollowTheNewRows_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("before"); // status of the replaced row's record
        QTest::addColumn<bool>("named"); // the file's row names the document
        QTest::addColumn<int>("after");
        // a live record is named by the replaced row, a removed one by no row
        QTest::newRow("stored, named again") << Material << 0 << true << 0;
        QTest::newRow("added since the save, named again") << Material << 1 << true << 1;
        QTest::newRow("delivery, named again") << Delivery << 0 << true << 0;
        QTest::newRow("stored, named no more") << Material << 0 << false << 2;
        QTest::newRow("added since the save, named no more") << Delivery << 1 << false << 3;
        QTest::newRow("removed, named again") << Material << 2 << true << 0;
        QTest::newRow("added and removed, named again") << Material << 3 << true << 1;
        QTest::newRow("delivery removed, named again") << Delivery << 2 << true << 0;
        QTest::newRow("removed, named no more") << Material << 2 << false << 2;
    }

    // The replacing report's rows get new ids while the side file still points to the old ones.
    // The test follows one record through the merge and then through closing without saving, which
    // has to undo the merge's changes.
    void replacedDocumentsFollowTheNewRows()
    {
        QFETCH(QString, table);
        QFETCH(int, before);
        QFETCH(bool, named);
        QFETCH(int, after);
        MergeFixture f;
        const QString side = f.nameDiary();
        QVERIFY(!side.isEmpty());
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        // Status 2 and 3 stand for a removed document, so the diary's row must not name it any
        // more.
        const int oldRow = f.addDocumentRow(table, id, before < 2 ? "Lieferschein.pdf" : "");
        QVERIFY(f.addSideRecord(side, 7, id, table, oldRow, before));
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("077", QDate(2015, 2, 26), report());
            // "Rechnung.pdf" has no record in the side file, so the row must end up without a
            // document name.
            file.addChild(table, entry, {{"document", named ? "Lieferschein.pdf" : "Rechnung.pdf"}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The named connection to the side file must be gone after the merge, as connections are
        // registered for the whole program.
        QVERIFY(!QSqlDatabase::contains(KVZDocumentsDbConnection::ConnectionName));

        const int newRow = f.count(QString("SELECT id FROM %1 WHERE entry_id = %2").arg(table).arg(id));
        // The check that both ids differ matters: with equal ids the comparisons of the record's
        // link below would hold without any relinking.
        QVERIFY(newRow > 0 && newRow != oldRow);
        const KvzTest::SideRecord record = KvzTest::sideRecords(side).value(7);
        QCOMPARE(record.status, after);
        // Only a document that is named again moves to the new row. A dropped one keeps its old
        // link, and the original link holds the old row in both cases, so that it can be restored.
        QCOMPARE(record.recordId, named ? newRow : oldRow);
        QCOMPARE(record.entryId, id);
        QCOMPARE(record.origRecordId, oldRow);
        QCOMPARE(record.origEntryId, id);
        // a row naming a document the side file does not hold names none
        QCOMPARE(f.scalar(QString("SELECT document FROM %1 WHERE id = %2").arg(table).arg(newRow)).toString(),
                 named ? QString("Lieferschein.pdf") : QString());

        // closing without saving: the record as saved last, one added since then gone
        QCOMPARE(f.doc()->resetChangesOnDocumentsDb(f.doc()->getFilepath()), 0);
        const QMap<int, KvzTest::SideRecord> closed = KvzTest::sideRecords(side);
        // Status 0 and 2 belong to documents that were there at the last save, so these come back
        // as stored and linked to the old row. 1 and 3 were added since and disappear.
        QCOMPARE(closed.contains(7), before == 0 || before == 2);
        if (closed.contains(7)) {
            QCOMPARE(closed[7].status, 0);
            QCOMPARE(closed[7].recordId, oldRow);
        }
    }

    // A record can link to one row only. The row with the lower position gets it, here Sand with 1
    // although Kies stands first in the file, and the other row loses the name.
    void twoRowsNamingOneDocument()
    {
        MergeFixture f;
        const QString side = f.nameDiary();
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        QVERIFY(
            f.addSideRecord(side, 7, id, Material, f.addDocumentRow(Material, id, "Lieferschein.pdf"), 0));
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("077", QDate(2015, 2, 26), report());
            file.addChild(Material, entry,
                          {{"material", "Kies"}, {"document", "Lieferschein.pdf"}, {"pos", 2}});
            file.addChild(Material, entry,
                          {{"material", "Sand"}, {"document", "Lieferschein.pdf"}, {"pos", 1}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        const int sand = f.count("SELECT id FROM entry_constructionmaterial WHERE material = 'Sand'");
        QCOMPARE(KvzTest::sideRecords(side).value(7).recordId, sand);
        // In SQL a NULL would make the joined text NULL and group_concat would skip the row.
        // "Kies:" therefore shows that the row holds an empty text.
        QCOMPARE(f.scalar("SELECT group_concat(material || ':' || document) FROM (SELECT * FROM "
                          "entry_constructionmaterial ORDER BY pos)")
                     .toString(),
                 QString("Sand:Lieferschein.pdf,Kies:"));
        // Names were cleared in the course of the merge; the model must not be left with unsaved
        // changes from that.
        QVERIFY(!f.doc()->modelEntryConstructionmaterial(id)->isDirty());
    }

    // Three cases in which the side file must not change: it does not exist, the report replaces
    // nothing, or the replacement is taken back.
    void sideFileLeftAlone_data()
    {
        QTest::addColumn<bool>("sideFile");
        QTest::addColumn<bool>("replaces");
        QTest::addColumn<bool>("fails");
        QTest::newRow("no side file") << false << true << false;
        QTest::newRow("new report") << true << false << false;
        QTest::newRow("report taken back") << true << true << true;
    }

    void sideFileLeftAlone()
    {
        QFETCH(bool, sideFile);
        QFETCH(bool, replaces);
        QFETCH(bool, fails);
        MergeFixture f;
        const QString side = f.nameDiary(sideFile);
        // The diary's report belongs to "MK". A file report of user "XY" does not match it and
        // comes in as new.
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        const int oldRow = f.addDocumentRow(Material, id, "Lieferschein.pdf");
        if (sideFile) {
            QVERIFY(f.addSideRecord(side, 7, id, Material, oldRow, 0));
            // The second record is a removed "Plan.pdf", the very name the file's row carries. A
            // merge that relinked by name where it must not would change this record.
            QVERIFY(f.addSideRecord(side, 8, id, Material, oldRow + 100, 2, "Plan.pdf"));
        }
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("077", QDate(2015, 2, 26), replaces ? report() : report("XY"));
            file.addChild(Material, entry, {{"document", "Plan.pdf"}});
            // The positions 7 and 3 show at the end that the photos are still renumbered to 1 and
            // 2 when there is nothing to do in the side file.
            for (int pos : {7, 3})
                file.addChild("entry_photo", entry, {{"type", 1}, {"pos", pos}});
            if (fails)
                file.addChild("entry_photo", entry, {{"type", 9}});
        }
        const QMap<int, KvzTest::SideRecord> was =
            sideFile ? KvzTest::sideRecords(side) : QMap<int, KvzTest::SideRecord>();
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{fails ? -2 : 1});
        QVERIFY(KVZMessageBox::shown().isEmpty() || fails);
        // A missing side file must not be created by the merge, which opening a database at its
        // path could easily do.
        QCOMPARE(QFile::exists(side), sideFile);
        const QMap<int, KvzTest::SideRecord> now = sideFile ? KvzTest::sideRecords(side) : was;
        for (int record : {7, 8}) {
            QCOMPARE(now.value(record).recordId, was.value(record).recordId);
            QCOMPARE(now.value(record).status, was.value(record).status);
            QCOMPARE(now.value(record).origRecordId, was.value(record).origRecordId);
        }
        if (!fails)
            QCOMPARE(f.scalar("SELECT group_concat(pos) FROM (SELECT pos FROM entry_photo WHERE entry_id = "
                              "(SELECT max(entry_id) FROM entry_photo) ORDER BY pos)")
                         .toString(),
                     QString("1,2"));
    }

    // A failure in the side file comes after the report is in the diary, so it is reported but
    // does not undo the report or stop the remaining steps.
    void aFailedSideStatementWarnsAndTheRelinkGoesOn()
    {
        MergeFixture f;
        const QString side = f.nameDiary();
        const int id = f.addReport("MK", CreatedText, "2015-01-01T00:00:00");
        QVERIFY(
            f.addSideRecord(side, 7, id, Material, f.addDocumentRow(Material, id, "Lieferschein.pdf"), 0));
        // The index makes writes to orig_record_id fail while other columns can still be written,
        // so the new link gets through and the kept old one does not.
        QVERIFY(KvzTest::sideExecAll(side, KvzTest::refusingIndex("documents", "orig_record_id")));
        {
            ExchangeFileBuilder file(f.path());
            const int entry = file.addReport("077", QDate(2015, 2, 26), report());
            file.addChild(Material, entry, {{"document", "Lieferschein.pdf"}});
        }
        QCOMPARE(f.merge(f.path()), 0);
        QCOMPARE(f.codes(), QList<int>{1});
        // both statements that keep the old link fail, each with its warning
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            QCOMPARE(box.title, QString("SQL Error"));
        const KvzTest::SideRecord record = KvzTest::sideRecords(side).value(7);
        QCOMPARE(record.recordId,
                 f.count(QString("SELECT id FROM entry_constructionmaterial WHERE entry_id = %1").arg(id)));
        // -1 is the column's value from before the merge, which shows that the refused statements
        // left nothing behind.
        QCOMPARE(record.origRecordId, -1);
    }

    // The file's entry table has only an id and a number, so the reports cannot be read. In
    // contrast to a single failed report, the whole file ends with 1, one box tells of it and no
    // record is made.
    void unreadableReportsEndTheFile()
    {
        MergeFixture f;
        {
            ExchangeFileBuilder file(f.path());
            QVERIFY(file.exec("ALTER TABLE entry RENAME TO entry_old"));
            QVERIFY(file.exec("CREATE TABLE entry (id INTEGER PRIMARY KEY, number TEXT)"));
        }
        QCOMPARE(f.merge(f.path()), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("enthält keinen gültigen Bericht."));
        QVERIFY(f.sync.resultList.isEmpty());
    }
};

// The test class is declared in a .cpp file, so the code moc generates for its slots has to be
// included here, after the class is complete.
KVZ_TEST_MAIN(TestReportMerge)
#include "tst_reportmerge.moc"
