/*
 * Builds diary files in many states inside a temporary directory, opens them through KVZDocument
 * and checks the result, the messages shown and the bytes left on disk. makeFile() produces the
 * states, userBytes() takes the picture that is compared before and after, and KVZMessageBox
 * supplies the prepared answer and records what was shown. Some tests skip the document and drive
 * the trigger removal, the statement deadline or the handling of a leftover working copy directly.
 * Messages, hooks and the database connection are shared by the whole process, so init() and
 * cleanup() reset them around each test.
 */
#include "kvzdiarysnapshot.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfilefixtures.h"
#include "kvzforeigndatabase.h"
#include "kvzleftoverworkingcopy.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"
#include "kvzsqlitesleeps.h"
#include "kvzstatementdeadline.h"
#include "kvztestsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>
#include <unistd.h>

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A query of a billion steps.
QString endlessCount()
{
    // The outer parentheses make it a scalar expression, so it fits into a trigger body, the WHERE
    // of a view or a plain SELECT.
    return "(SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c "
           "WHERE x < 1000000000) SELECT x FROM c))";
}

// Lists stored and temporary triggers together. SQLite keeps the temporary ones in a separate
// table that belongs to the connection; ORDER BY 1 sorts the joined result by name, so callers can
// compare it with a fixed list.
QStringList triggersIn(QSqlDatabase db)
{
    QStringList names;
    QSqlQuery query(db);
    query.exec("SELECT name FROM sqlite_master WHERE type = 'trigger' UNION ALL "
               "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' ORDER BY 1");
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

// Opening never changes the diary or its backups, whatever the file holds.
class TestFileSafety : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir and therefore destroyed before it, while the directory still exists.
    std::unique_ptr<KVZDocument> doc;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString diary() const { return path("Bau.kz2"); }
    QString working() const { return path("Bau.kz2.workingcopy"); }
    QString lockInfo() const { return path("Bau.udf"); }
    QStringList userFiles() const
    {
        // The files that belong to the user. The working copy and the lock info are left out
        // because an open may create them.
        return {diary(), diary() + ".bak", diary() + ".01.bak", diary() + "-journal"};
    }
    QList<QByteArray> userBytes() const
    {
        QList<QByteArray> result;
        for (const QString& file : userFiles())
            result << bytesOf(file);
        return result;
    }

    // A diary whose last transaction was cut off: the file holds part of it, the journal the rest.
    bool writeHotJournal()
    {
        // The value 'before' is committed here and is the state a recovery has to bring back.
        if (!KvzTest::writeCurrentDiary(path("source.kz2")) ||
            !KvzTest::execOnFile(path("source.kz2"),
                                 {"INSERT INTO meta (key, value) VALUES ('mark', 'before')"}))
            return false;
        const QByteArray before = bytesOf(path("source.kz2"));
        bool spilled = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "CUT");
            db.setDatabaseName(path("source.kz2"));
            db.open();
            QSqlQuery query(db);
            // With room for two pages in the cache, the blob of 400000 bytes below forces SQLite
            // to write changed pages into the file before the commit. With the usual cache the
            // file could stay untouched until then, and there would be nothing to recover.
            query.exec("PRAGMA cache_size = 2");
            query.exec("BEGIN");
            query.exec("UPDATE meta SET value = 'after' WHERE key = 'mark'");
            query.exec("INSERT INTO meta (key, value) VALUES ('big', randomblob(400000))");
            // Both signs are needed: the file already differs from its committed state, and the
            // journal to undo that exists. If either is missing the function returns false and the
            // test stops instead of passing on an ordinary file.
            spilled = bytesOf(path("source.kz2")) != before && QFile::exists(path("source.kz2-journal"));
            // Copied while the transaction is still open, so the pair looks as it would after a
            // crash. The rollback below concerns the source alone.
            QFile::copy(path("source.kz2"), diary());
            QFile::copy(path("source.kz2-journal"), diary() + "-journal");
            query.exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase("CUT");
        return spilled;
    }

    // Writes the diary in the named state and returns false when the setup itself fails. The kinds
    // handled first write their own file. The rest start from a current diary with 40 reports and
    // change it; a kind without a branch of its own, such as "locked", ends up with that diary
    // unchanged.
    bool makeFile(const QString& kind)
    {
        if (kind == "intact")
            return KvzTest::writeCurrentDiary(diary());
        if (kind == "old layout")
            return KvzTest::writeDiaryFile(diary(), KvzTest::oldestLayout());
        if (kind == "hot journal")
            return writeHotJournal();
        if (kind == "empty")
            return KvzTest::writeBytes(diary(), QByteArray());
        if (kind == "text")
            return KvzTest::writeBytes(diary(), "Das ist keine Datenbank");
        if (kind == "directory")
            return QDir(dir->path()).mkdir("Bau.kz2");
        // The link points to its own path, so resolving it never arrives at a file.
        if (kind == "symlink loop")
            return QFile::link(diary(), diary());
        if (kind == "foreign schema")
            return KvzTest::writeDiaryFile(diary(), {"CREATE TABLE kunden (id INTEGER, name TEXT)"});
        if (!KvzTest::writeCurrentDiary(diary()))
            return false;
        QStringList reports;
        for (int id = 1; id <= 40; ++id)
            reports << KvzTest::insertEntry(id);
        if (!KvzTest::execOnFile(diary(), reports))
            return false;
        // "without " has 8 characters, so "without entry_photo" drops the table entry_photo.
        if (kind.startsWith("without "))
            return KvzTest::execOnFile(diary(), {"DROP TABLE " + kind.mid(8)});
        if (kind == "40 reports")
            return true;
        // Leaves the owner the right to write but not to read; cleanup() gives it back.
        if (kind == "unreadable")
            return QFile::setPermissions(diary(), QFileDevice::WriteOwner);
        // Puts NULL into columns whose schema forbids it: take NOT NULL out of the stored schema
        // text, write the NULLs, then put the original text back. These are separate calls because
        // SQLite enforces the schema it parsed when loading it, not text just written to
        // sqlite_master.
        if (kind == "nulls in not null") {
            const QString sql =
                KvzTest::scalarOnFile(diary(), "SELECT sql FROM sqlite_master WHERE name = 'entry'")
                    .toString();
            const QString set = "UPDATE sqlite_master SET sql = '%1' WHERE name = 'entry'";
            return KvzTest::execOnFile(diary(), {"PRAGMA writable_schema = ON",
                                                 set.arg(QString(sql).replace("NOT NULL", "")),
                                                 "PRAGMA writable_schema = OFF"}) &&
                   KvzTest::execOnFile(diary(), {"UPDATE entry SET inspection_date = NULL, number = NULL"}) &&
                   KvzTest::execOnFile(diary(), {"PRAGMA writable_schema = ON", set.arg(sql),
                                                 "PRAGMA writable_schema = OFF"});
        }
        QByteArray bytes = bytesOf(diary());
        if (kind == "truncated")
            bytes.truncate(bytes.size() / 2);
        else if (kind == "bit-flipped") {
            // Flips one bit at offsets 4104, 5101, 6098 and so on. The first 4096 bytes stay as
            // they are, so the file still begins like an SQLite database and the damage lies
            // further in.
            for (int i = 4096 + 8; i < bytes.size(); i += 997)
                bytes[i] = char(bytes.at(i) ^ 0x10);
        }
        return KvzTest::writeBytes(diary(), bytes);
    }

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        doc.reset(new KVZDocument);
        // The hooks are one object for the whole process; a fresh one drops whatever an earlier
        // test installed.
        KVZDocumentHooks::instance() = KVZDocumentHooks();
        // Fixes the user and computer name, which would otherwise depend on the machine. The lock
        // info files written by the tests below carry the same pair.
        qputenv("USER", "bauleiter");
        qputenv("COMPUTERNAME", "BUERO-1");
        // Without this, checks for "no message" or for an exact list of titles would also see
        // those of the previous test.
        KVZMessageBox::clearShown();
    }

    void cleanup()
    {
        // The connection is released while the document still exists; the document goes after it.
        // cleanup() also runs when a test has failed halfway.
        KvzTest::releaseDocumentConnection(*doc);
        doc.reset();
        QFile::setPermissions(diary(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("backups"); // none, intact, damaged
        QTest::addColumn<int>("choice");      // answer to the damaged-file question
        QTest::addColumn<QString>("outcome"); // "open" or the title of the last message
        const QStringList damagedKinds = {"truncated", "bit-flipped", "empty", "text", "nulls in not null"};
        // Damaged backups must not keep an intact diary from opening.
        QTest::newRow("intact") << "intact"
                                << "damaged" << 0 << "open";
        QTest::newRow("old layout") << "old layout"
                                    << "intact" << 0 << "open";
        QTest::newRow("hot journal") << "hot journal"
                                     << "intact" << 0 << "open";
        // Four rows for each damaged kind. Answer 0 cancels, which leaves the question as the last
        // message. Answer 1 opens the file anyway, and "*" accepts either result of that, since it
        // depends on how much can still be read.
        for (const QString& kind : damagedKinds) {
            QTest::newRow(qPrintable(kind + ", cancel"))
                << kind << "none" << 0 << "Beschädigte Datenbank-Datei";
            QTest::newRow(qPrintable(kind + ", damaged backups, cancel"))
                << kind << "damaged" << 0 << "Beschädigte Datenbank-Datei";
            QTest::newRow(qPrintable(kind + ", open damaged")) << kind << "none" << 1 << "*";
            QTest::newRow(qPrintable(kind + ", intact backup, open damaged")) << kind << "intact" << 1 << "*";
        }
        QTest::newRow("foreign schema") << "foreign schema"
                                        << "intact" << 0 << "Datenbankfehler";
        // Dropping any one of these tables is enough to have the open refused with a database
        // error.
        for (const char* table : {"kvz", "entry_photo", "entry_constructionmaterial",
                                  "entry_constructionmeasure", "entry_progress", "entry_time_recording"})
            QTest::newRow(table) << QString("without ") + table << "none" << 0 << "Datenbankfehler";
        QTest::newRow("directory") << "directory"
                                   << "none" << 0 << "Dateifehler";
        QTest::newRow("symlink loop") << "symlink loop"
                                      << "none" << 0 << "Dateifehler";
        QTest::newRow("unreadable") << "unreadable"
                                    << "intact" << 0 << "Dateifehler";
        QTest::newRow("locked by another connection") << "locked"
                                                      << "intact" << 0 << "Datenbank in Bearbeitung";
    }

    // Each file ends in an open or a message, and the diary and its backups keep their bytes.
    void badFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, backups);
        QFETCH(int, choice);
        QFETCH(QString, outcome);
        // The superuser may read a file whatever its mode says, so the expected refusal would not
        // happen.
        if (kind == "unreadable" && ::geteuid() == 0)
            QSKIP("running with rights that read every file");
        QVERIFY(makeFile(kind));
        if (backups == "intact")
            QVERIFY(KvzTest::writeCurrentDiary(diary() + ".01.bak"));
        // Runs for "intact" as well as "damaged": an intact backup thus always has a broken .bak
        // beside it.
        if (backups != "none")
            QVERIFY(KvzTest::writeBytes(diary() + ".bak", "kaputt"));
        std::unique_ptr<KvzTest::LockHolder> holder;
        if (kind == "locked") {
            // Taken after the files are written and kept until the end of the function, so the
            // lock spans the whole open.
            holder.reset(new KvzTest::LockHolder(diary()));
            QVERIFY(holder->held);
        }
        const QList<QByteArray> before = userBytes();
        // Set ahead of time because the question is asked and answered while openDocument() runs.
        KVZMessageBox::setNextChoice(choice);
        const KvzTest::SqliteSleeps sleeps;
        QElapsedTimer timer;
        timer.start();
        bool ok = true;
        const bool opened = doc->openDocument(diary(), ok);
        // A connection with a busy timeout sleeps and tries again while another holds the lock.
        QVERIFY2(sleeps.count() == 0, "the open waited for a lock");
        QVERIFY2(timer.elapsed() < KvzTest::WatchdogMs, "the open hung");
        if (outcome == "open") {
            QVERIFY(opened);
            QVERIFY(ok);
        } else {
            QVERIFY(!KVZMessageBox::shown().isEmpty());
            if (outcome != "*") {
                QVERIFY(!opened);
                QCOMPARE(KVZMessageBox::lastShown().title, outcome);
            }
        }
        // Wording about SQL belongs in the log, not in a message to the user.
        for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
            QVERIFY2(!shown.title.contains("SQL") && !shown.text.contains("SQL"), qPrintable(shown.text));
        if (opened)
            QVERIFY(doc->closeDocument());
        // Compared after closing, so a change made by closeDocument() would be noticed too.
        QCOMPARE(userBytes(), before);
        // A refused open has to take its working copy away again.
        if (!opened)
            QVERIFY(!QFile::exists(working()));
    }

    void storedCodeDoesNotRun_data()
    {
        QTest::addColumn<QStringList>("planted");
        QTest::addColumn<QString>("outcome"); // "open" or the title of the message
        QTest::newRow("endless query on a meta insert")
            << QStringList{"CREATE TRIGGER slow AFTER INSERT ON meta BEGIN SELECT " + endlessCount() +
                           "; END"}
            << "open";
        QTest::newRow("reports deleted on a meta insert")
            << QStringList{"CREATE TRIGGER wipe AFTER INSERT ON meta BEGIN DELETE FROM entry; END"} << "open";
        // The first trigger is named no "meta", with the quotes as part of the name, so dropping
        // it works only if they are doubled in the statement. Together the three would refuse
        // inserts and deletes on meta and updates on entry.
        QTest::newRow("every write refused")
            << QStringList{"CREATE TRIGGER \"no \"\"meta\"\"\" BEFORE INSERT ON meta BEGIN "
                           "SELECT RAISE(ABORT, 'nein'); END",
                           "CREATE TRIGGER noentry BEFORE UPDATE ON entry BEGIN SELECT RAISE(ABORT, 'nein'); "
                           "END",
                           "CREATE TRIGGER nodelete BEFORE DELETE ON meta BEGIN SELECT RAISE(ABORT, 'nein'); "
                           "END"}
            << "open";
        QTest::newRow("reports deleted on the report-form updates")
            << QStringList{"CREATE TRIGGER onform AFTER UPDATE ON entry BEGIN "
                           "DELETE FROM entry WHERE id <> NEW.id; END"}
            << "open";
        // Past the triggers, no statement of the open holds the program.
        QTest::newRow("endless view read by the open")
            << QStringList{"ALTER TABLE meta RENAME TO meta_rows",
                           "CREATE VIEW meta AS SELECT key, value FROM meta_rows WHERE " + endlessCount() +
                               " > 0"}
            << "Dateifehler";
    }

    // A diary runs no code of its own: it opens with every report, or ends in a message once a
    // statement of the open passes the open's deadline, and its bytes stay as they were.
    void storedCodeDoesNotRun()
    {
        QFETCH(QStringList, planted);
        QFETCH(QString, outcome);
        // Several of the planted triggers delete reports, so a count below 40 gives away that one
        // of them ran.
        QVERIFY(makeFile("40 reports"));
        QVERIFY(KvzTest::execOnFile(diary(), planted));
        const QList<QByteArray> before = userBytes();
        // The endless statement the open meets is ended by the open's deadline, which says so.
        if (outcome != "open")
            QTest::ignoreMessage(
                QtWarningMsg,
                qPrintable(
                    QStringLiteral("statement ended after %1 ms").arg(KVZStatementDeadline::OpenLimitMs)));
        bool ok = true;
        const bool opened = doc->openDocument(diary(), ok);
        QCOMPARE(userBytes(), before);
        if (outcome != "open") {
            QVERIFY(!opened);
            // Exactly one message: the ended statement must not cause further ones.
            QCOMPARE(KvzTest::shownTitles(), QStringList{outcome});
            QVERIFY(KVZMessageBox::lastShown().text.contains("kann nicht gelesen werden"));
            QVERIFY(!QFile::exists(working()));
            // Both files are gone, so the next open does not find what looks like a leftover
            // session.
            QVERIFY(!QFile::exists(lockInfo()));
            return;
        }
        QVERIFY(opened);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The document's connection now works on the copy; the diary itself was compared just
        // before.
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec("SELECT count(*) FROM entry") && query.next());
        QCOMPARE(query.value(0).toInt(), 40);
        // The program's own temporary triggers stand; none of the file's.
        QCOMPARE(triggersIn(*KVZDocument::database()),
                 (QStringList{"kvz_entry_inserted", "kvz_entry_updated"}));
        // Up to here the planted triggers are still in the diary. Saving replaces its content,
        // after which the file holds all reports and no trigger; the program's own are temporary
        // and stay with the connection.
        QCOMPARE(doc->saveDocument(QString()), 0);
        QVERIFY(doc->closeDocument());
        QCOMPARE(KvzTest::scalarOnFile(diary(), "SELECT count(*) FROM entry").toInt(), 40);
        QCOMPARE(KvzTest::scalarOnFile(diary(), "SELECT count(*) FROM sqlite_master WHERE type = 'trigger'")
                     .toInt(),
                 0);
    }

    // A working copy left beside the diary is probed with a write: its triggers go first.
    void leftoverCopyRunsNoCode()
    {
        QVERIFY(makeFile("40 reports"));
        // Copied before the trigger is planted, so the working copy alone carries it.
        QVERIFY(QFile::copy(diary(), working()));
        QVERIFY(KvzTest::execOnFile(
            working(), {"CREATE TRIGGER wipe AFTER INSERT ON meta BEGIN DELETE FROM entry; END"}));
        // Names the user and computer that init() sets, so the copy appears to be left by this
        // same user.
        QVERIFY(KvzTest::writeBytes(lockInfo(), "bauleiter\nBUERO-1\n"));
        bool ok = false;
        QVERIFY(doc->openDocument(diary(), ok));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Datei öffnen"}); // the last state is opened
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec("SELECT count(*) FROM entry") && query.next());
        QCOMPARE(query.value(0).toInt(), 40);
    }

    // Tables, views, indexes and the connection's temporary triggers stay; every stored
    // trigger goes, whatever its name.
    void disarmKeepsTheSchema()
    {
        KvzTest::SchemaDatabase file;
        QVERIFY(file.exec("CREATE VIEW reports AS SELECT id FROM entry"));
        QVERIFY(file.exec("CREATE INDEX entry_by_date ON entry (inspection_date)"));
        // The name itself is a"; DROP TABLE entry; -- and therefore contains a quote followed by
        // SQL text. Put into a DROP TRIGGER without doubling the quote, the name would end after
        // the a.
        QVERIFY(file.exec("CREATE TRIGGER \"a\"\"; DROP TABLE entry; --\" AFTER INSERT ON meta BEGIN "
                          "DELETE FROM entry; END"));
        QVERIFY(file.exec("CREATE TRIGGER b AFTER DELETE ON entry BEGIN DELETE FROM meta; END"));
        // Created in the connection's temporary schema although it watches a table of the file, so
        // it must survive.
        QVERIFY(file.exec("CREATE TEMP TRIGGER own AFTER INSERT ON main.meta BEGIN SELECT 1; END"));
        // Taken without the triggers, then compared below with the complete list. Equality shows
        // both that no stored trigger is left and that no other object was lost.
        const QVariant objects = file.scalar(
            "SELECT group_concat(type || ':' || name) FROM sqlite_master WHERE type <> 'trigger'");
        QCOMPARE(KVZForeignDatabase::disarm(file.db()).type(), QSqlError::NoError);
        QCOMPARE(triggersIn(file.db()), QStringList{"own"});
        QCOMPARE(file.scalar("SELECT group_concat(type || ':' || name) FROM sqlite_master"), objects);
        // Nothing left to drop writes nothing.
        QCOMPARE(KVZForeignDatabase::disarm(file.db()).type(), QSqlError::NoError);
    }

    // Any single statement that works too long ends, and so does every long one after it;
    // without the deadline the same statement runs to its end.
    void deadlineEndsLongStatements()
    {
        KvzTest::SchemaDatabase file;
        const auto count = [](int steps) {
            return QString("SELECT count(*) FROM (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                           "SELECT x + 1 FROM c WHERE x < %1) SELECT x FROM c)")
                .arg(steps);
        };
        {
            // Watches the connection for as long as the object lives; the end of the block lifts
            // the limit for the last check.
            KVZStatementDeadline deadline(file.db(), 300);
            QVERIFY(deadline.isWatching());
            // A short statement passes under the same deadline and does not use it up.
            QCOMPARE(file.scalar(count(1000)).toInt(), 1000);
            QVERIFY(!deadline.expired());
            QSqlQuery query(file.db());
            QTest::ignoreMessage(QtWarningMsg, "statement ended after 300 ms");
            QVERIFY(!query.exec("SELECT " + endlessCount()));
            QVERIFY(deadline.expired());
            // The same count succeeds after the block, so it fails here because the deadline has
            // already expired and not because of the statement.
            QVERIFY(!query.exec(count(200000)));
        }
        QCOMPARE(file.scalar(count(200000)).toInt(), 200000);
    }

    // The copy of a diary whose last transaction was cut off shows the state before it.
    void hotJournalIsRecoveredOnTheCopy()
    {
        QVERIFY(writeHotJournal());
        bool ok = false;
        QVERIFY(doc->openDocument(diary(), ok));
        QSqlQuery query(*KVZDocument::database());
        // Distinguishes the states by length: 'before' has 6 characters and 'after' has 5.
        // Recovered, the copy gives "mark=6" and no big row; with the cut-off transaction still in
        // it, 'mark' would count 5 or 'big' would appear.
        QVERIFY(query.exec(
            "SELECT group_concat(key || '=' || length(value)) FROM meta WHERE key IN ('mark', 'big')"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QString("mark=6"));
        // The recovery used up a journal beside the copy; the one beside the diary is still there.
        QVERIFY(QFile::exists(diary() + "-journal"));
    }

    void missingTableIsNamed_data()
    {
        QTest::addColumn<QString>("table");
        // Shorter than the list in badFiles_data(): kvz and entry_photo are checked there by
        // title, without a text that names the table.
        for (const char* table : {"entry_constructionmaterial", "entry_constructionmeasure", "entry_progress",
                                  "entry_time_recording"})
            QTest::newRow(table) << table;
    }

    void missingTableIsNamed()
    {
        QFETCH(QString, table);
        QVERIFY(makeFile("without " + table));
        bool ok = false;
        QVERIFY(!doc->openDocument(diary(), ok));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Datenbankfehler"});
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Tabelle %1 fehlt").arg(table));
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
    }

    // A damaged file the user still opens ends in a message in the program's language.
    void damagedBeyondRepairIsSaid()
    {
        QVERIFY(KvzTest::writeBytes(diary(), "Das ist keine Datenbank"));
        // Answers the damage question with "open anyway", which leads to the second message.
        KVZMessageBox::setNextChoice(1);
        bool ok = true;
        QVERIFY(!doc->openDocument(diary(), ok));
        // The order counts: first the question about the damage, then the error once opening has
        // failed as well.
        QCOMPARE(KvzTest::shownTitles(), (QStringList{"Beschädigte Datenbank-Datei", "Datenbankfehler"}));
        QVERIFY(KVZMessageBox::lastShown().text.contains("ist so stark beschädigt"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("Backup"));
    }

    // Another program in the middle of a write: said at once, nothing copied or discarded.
    void lockedDiaryIsInUse()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        KvzTest::LockHolder holder(diary());
        QVERIFY(holder.held);
        // Starts as true, so the check below shows that openDocument() itself sets it to false.
        bool ok = true;
        QVERIFY(!doc->openDocument(diary(), ok));
        QVERIFY(!ok);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Datenbank in Bearbeitung"});
        QVERIFY(KVZMessageBox::lastShown().text.contains("von einem anderen Programm bearbeitet"));
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
        // The connection used for probing has to be removed on this path too, or its name would
        // stay taken and the file open.
        QVERIFY(!QSqlDatabase::contains(KVZDiarySnapshot::ProbeConnection));
    }

    void leftoverProbe_data()
    {
        // 522 is an extended SQLite code with the basic code in its low byte: 522 = 2 * 256 + 10,
        // so it has to be treated like the plain I/O error 10. Of the codes listed, just 11 and 26
        // speak of damage to the file itself.
        QTest::addColumn<int>("code"); // SQLite result code of the probe's write, 0 for none
        QTest::addColumn<QString>("outcome");
        QTest::newRow("writes") << 0 << "kept";
        QTest::newRow("busy") << 5 << "in use";
        QTest::newRow("locked") << 6 << "in use";
        QTest::newRow("read-only") << 8 << "in use";
        QTest::newRow("I/O error") << 10 << "in use";
        QTest::newRow("I/O error, short read") << 522 << "in use";
        QTest::newRow("disk full") << 13 << "in use";
        QTest::newRow("cannot open") << 14 << "in use";
        QTest::newRow("corrupt") << 11 << "set aside";
        QTest::newRow("not a database") << 26 << "set aside";
    }

    // Only damage sets a leftover copy aside, and never deletes it; anything else touches nothing.
    void leftoverProbe()
    {
        QFETCH(int, code);
        QFETCH(QString, outcome);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QVERIFY(QFile::copy(diary(), working()));
        QVERIFY(KvzTest::writeBytes(lockInfo(), "bauleiter\nBUERO-1\n"));
        const QByteArray copyBefore = bytesOf(working());
        KVZLeftoverWorkingCopy leftover(diary(), working(), lockInfo());
        // Replaces the real write, so the result depends on the given code alone. The code travels
        // as text, in the native error code of QSqlError.
        leftover.writeProbe = [code](QSqlDatabase) {
            return code == 0
                       ? QSqlError()
                       : QSqlError("driver", "database", QSqlError::StatementError, QString::number(code));
        };
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const KVZLeftoverWorkingCopy::Outcome result = leftover.handle();
        QGuiApplication::restoreOverrideCursor();
        if (outcome == "kept") {
            QCOMPARE(result, KVZLeftoverWorkingCopy::Keep);
        } else if (outcome == "in use") {
            QCOMPARE(result, KVZLeftoverWorkingCopy::Stop);
            QVERIFY(leftover.refusedInUse());
            // An unclear error leaves everything as found, so the unsaved work can still be picked
            // up later.
            QCOMPARE(bytesOf(working()), copyBefore);
            QVERIFY(QFile::exists(lockInfo()));
        } else {
            // Discard frees the name of the working copy, but its bytes live on under a name with
            // ERROR in front of the ending.
            QCOMPARE(result, KVZLeftoverWorkingCopy::Discard);
            QVERIFY(!QFile::exists(working()));
            QCOMPARE(leftover.setAsideAs(), path("Bau.kz2.ERROR.workingcopy"));
            QCOMPARE(bytesOf(leftover.setAsideAs()), copyBefore);
        }
    }
};

KVZ_TEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
