/*
 * Tests the document's database schema, its nested transactions, its temporary names and its state
 * right after construction. The database tests open a fresh file as the shared document connection
 * and close it again at the end. Connection handles and queries live in an inner block there,
 * because a connection may be removed only after its last user is gone.
 */
#include "kvzdocument.h"
#include "kvztestsupport.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

// Opens a fresh database file as the document connection.
class TestDocument : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // Registers the connection under the document's name and stores a handle in
    // KVZDocument::database(). QSqlDatabase copies share one connection, so the returned handle
    // and the document work on the same one.
    QSqlDatabase openConnection(const QString& file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", KVZDocument::ConnectionName);
        db.setDatabaseName(file);
        db.open();
        *KVZDocument::database() = db;
        return db;
    }

    // The shared handle is replaced by an empty one before the removal, since Qt warns about a
    // connection still in use and its queries stop working. The caller's own handles must be out
    // of scope by then.
    void closeConnection()
    {
        *KVZDocument::database() = QSqlDatabase();
        QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
    }

private slots:
    void schemaCreatesExactTables()
    {
        const QString file = dir.filePath("schema.kz2");
        {
            QSqlDatabase db = openConnection(file);
            const QStringList statements = KVZDocument::schemaStatements();
            // The 22 statements lead to 23 tables, because SQLite itself adds sqlite_sequence once
            // a table uses AUTOINCREMENT.
            QCOMPARE(statements.size(), 22);
            for (const QString& s : statements)
                QVERIFY2(QSqlQuery(db).exec(s), qPrintable(s));

            QSqlQuery q(db);
            q.exec("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
            QStringList tables;
            while (q.next())
                tables << q.value(0).toString();
            const QStringList expected = {"id_generator", "meta", "image", "kvz", "company", "entry",
                                          "entry_attendee", "entry_workforce", "entry_time_recording",
                                          "entry_progress", "entry_photo", "sqlite_sequence", "entry_task",
                                          "entry_constructionmeasure", "entry_constructionmaterial",
                                          "entry_scheduleddelivery", "addresslist", "addresslist_item",
                                          "external_entry_number", "entry_telephone_notice", "entry_concern",
                                          "entry_equipment", "audio"};
            // Compared as sets, so creation order does not matter, but a missing or an additional
            // table fails.
            QCOMPARE(QSet<QString>(tables.begin(), tables.end()),
                     QSet<QString>(expected.begin(), expected.end()));

            // column order of the two tables whose order is not the usual one
            QCOMPARE(db.record("entry_progress").fieldName(8), QString("pos"));
            QCOMPARE(db.record("entry_progress").fieldName(9), QString("image_cnt"));
            QCOMPARE(db.record("entry_photo").fieldName(2), QString("pos"));
            QCOMPARE(db.record("entry_photo").fieldName(5), QString("caption"));

            // defaults and NULL rules
            QVERIFY(q.exec("INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right,"
                           " footer_left, footer_center, footer_right, createdate, entrycounter, email_subject,"
                           " email_body, display_empty_categories) VALUES (1,'',1,'','','','','','','2026-01-01',0,"
                           "'','',0)"));
            // The insert above left these five columns out, so they show their defaults: 0 for the
            // two logo columns and -1 for the three addresses.
            QVERIFY(q.exec("SELECT logo2_image_id, logo2_align, address1, address2, address3 FROM kvz"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
            QCOMPARE(q.value(1).toInt(), 0);
            for (int i = 2; i < 5; ++i)
                QCOMPARE(q.value(i).toInt(), -1);
            QVERIFY(q.exec("INSERT INTO entry_progress (id, entry_id, type, description, roomname,"
                           " roombook_number, pos) VALUES (1, 1, 1, '', '', '', 1)"));
            // This must fail: at least one of the omitted columns has no default and does not
            // accept NULL. The entry_progress insert above leaves out its optional columns and
            // passes.
            QVERIFY(!q.exec("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment)"
                            " VALUES (1, 1, 1, 1, '', '')"));
        }
        closeConnection();
    }

    // Only the outermost begin and end act on the database, while inner pairs merely change the
    // level. After two begins and one end the level is 1 and the row is not committed yet.
    void nestedTransactions()
    {
        const QString file = dir.filePath("tx.kz2");
        {
            QSqlDatabase db = openConnection(file);
            QSqlQuery(db).exec("CREATE TABLE t (v INTEGER)");
            KVZDocument doc;
            doc.beginTransaction();
            doc.beginTransaction();
            QSqlQuery(db).exec("INSERT INTO t VALUES (1)");
            doc.endTransaction();
            QCOMPARE(doc.transactionLevel(), 1);
            // still inside the outer transaction: a second connection cannot see the row
            {
                QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
                other.setDatabaseName(file);
                // Without a timeout of 0 the second connection would wait for the lock before
                // giving up.
                other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
                QVERIFY(other.open());
                QSqlQuery q(other);
                // The query fails instead of returning a count of 0, so the open transaction keeps
                // out readers as well as writers.
                QVERIFY(!q.exec("SELECT COUNT(*) FROM t"));
                other.close();
            }
            // Placed after the block so that the handle and the query on this connection no longer
            // exist.
            QSqlDatabase::removeDatabase("other");
            doc.endTransaction();
            QCOMPARE(doc.transactionLevel(), 0);
            QSqlQuery q(db);
            QVERIFY(q.exec("SELECT COUNT(*) FROM t") && q.next());
            QCOMPARE(q.value(0).toInt(), 1);

            // an unbalanced end keeps the depth at 0, so the next begin opens a transaction
            doc.endTransaction();
            QCOMPARE(doc.transactionLevel(), 0);
            doc.beginTransaction();
            // SQLite refuses BEGIN inside a transaction, so the failure proves that
            // beginTransaction() really opened one after the surplus end.
            QVERIFY(!QSqlQuery(db).exec("BEGIN")); // already inside one
            doc.endTransaction();
        }
        closeConnection();
    }

    void tempNames()
    {
        const QString withSuffix = KVZDocument::findFreeTempFile("pdf");
        QVERIFY(withSuffix.endsWith(".pdf"));
        QVERIFY(QFileInfo(withSuffix).fileName().startsWith("kdx_temp."));
        QVERIFY(QFileInfo(withSuffix).isFile()); // reserved by creating it
        // The mask covers the read, write and execute bits of group and others. All must be clear,
        // so only the owner can enter the folder that holds the file.
        QCOMPARE(QFileInfo(QFileInfo(withSuffix).absolutePath()).permissions() & 0x0077, QFileDevice::Permissions());

        const QString noSuffix = KVZDocument::findFreeTempFile(QString());
        // Without a suffix the last part of the name is the random number. toUInt() returns 0 for
        // text that is no number as well, so a genuine 0 is checked by its ending.
        QVERIFY(QFileInfo(noSuffix).fileName().section('.', -1).toUInt() > 0 ||
                QFileInfo(noSuffix).fileName().endsWith(".0"));
        QVERIFY(KVZDocument::findFreeTempFile(QString("")).endsWith("."));

        const QString folder = KVZDocument::findFreeTempFile(QString(), KVZDocument::TempKind::Folder);
        QVERIFY(QFileInfo(folder).isDir());

        // a clash draws again at once
        int calls = 0;
        // The source yields 7, 7, 8. The first name takes 7, the second draws 7 again, finds it in
        // use and draws 8, which makes three calls for two names.
        KVZDocument::setTempRandomSource([&calls] { return ++calls < 3 ? 7u : 8u; });
        const QString first = KVZDocument::findFreeTempFile("x");
        const QString second = KVZDocument::findFreeTempFile("x");
        // Reset before the checks, because the lambda refers to the local variable calls and must
        // not remain installed if a check returns early.
        KVZDocument::setTempRandomSource(nullptr);
        QVERIFY(first.endsWith(".7.x"));
        QVERIFY(second.endsWith(".8.x"));
        QCOMPARE(calls, 3);

        QString registered;
        {
            KVZDocument doc;
            registered = doc.getFreeTempFile("tmp");
            QVERIFY(QFile::exists(registered));
        }
        // The document deletes the files it handed out through getFreeTempFile() when it is
        // destroyed.
        QVERIFY(!QFile::exists(registered));
        QVERIFY(QFile::exists(withSuffix)); // not registered, so kept
    }

    // A new document registers itself as theDocument and counts as new and modified at once,
    // although it is not yet valid. Modified therefore does not imply that there is a valid
    // document to save.
    void initialState()
    {
        KVZDocument doc;
        QCOMPARE(KVZDocument::theDocument, &doc);
        QVERIFY(!doc.isStateValid());
        QVERIFY(doc.isStateNew());
        QVERIFY(doc.isStateModified());
        QVERIFY(!doc.isStateSaved());
        QVERIFY(doc.getFilepath().isNull());
    }
};

KVZ_TEST_MAIN(TestDocument)
#include "tst_document.moc"
