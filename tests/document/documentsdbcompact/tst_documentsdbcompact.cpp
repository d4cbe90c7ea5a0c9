/*
 * Tests when KVZDocument offers to compact the side database of documents, what a compaction
 * removes and how its result is reported. The tests prepare a side file of a given size or with
 * given records, call the check or the compaction, then compare file size, records, recorded
 * message boxes and the documentsDbModified flag. That flag is cleared by a compaction that ran
 * and stays set when it was declined or could not run. Sleeping is replaced by a recorder for the
 * whole run, so pauses are checked without waiting.
 */
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvzsidedbfixture.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QFileInfo>

using KvzTest::SideDbFixture;

namespace {
// The unit of the sizes shown to the user: 1000 times 1024 bytes, so 30 MB are 30720000 bytes.
constexpr qint64 MB = 1024000;
const QString OfferTitle = QStringLiteral("Dokumente-Datenbank bereinigen");
} // namespace

class TestDocumentsDbCompact : public QObject
{
    Q_OBJECT
    QList<int> pauses;

    // Side database of exactly `fileSize` bytes whose documents hold `content` bytes.
    static void prepareSize(SideDbFixture& f, qint64 fileSize, qint64 content)
    {
        QVERIFY(f.create());
        // The row goes straight into the table with status 0, like a saved document. zeroblob lets
        // SQLite produce the content, so no buffer of that size is needed here.
        if (content > 0)
            QVERIFY(
                f.sideExec("INSERT INTO documents (id, entry_id, tablename, documentname, document_content,"
                           " record_id, status) VALUES (1, 1, 'entry_constructionmaterial', 'big',"
                           " zeroblob(?), 10, 0)",
                           {content}));
        // resize can also shrink a file, which would cut off pages of the database, so it has to
        // fit before.
        QVERIFY(QFileInfo(f.sidePath()).size() <= fileSize);
        QFile file(f.sidePath());
        // The added bytes lie behind the database pages and belong to no document, so they act as
        // space that a compaction can free.
        QVERIFY(file.resize(fileSize));
    }

    // Writes to the diary, not to the side database: a document record is dead when its row is not
    // found there.
    static void addMaterialRow(SideDbFixture& f, int id, int entryId)
    {
        QVERIFY(f.diary.exec("INSERT INTO entry_constructionmaterial (id, entry_id, material, process,"
                             " material_temperature, conditions, workflow, note, document, pos)"
                             " VALUES (?, ?, '', '', 0, '', '', '', 'plan.pdf', 1)",
                             {id, entryId}));
    }

private slots:
    void initTestCase()
    {
        // Installed once for the whole class; only the recorded pauses are emptied before each
        // test.
        KVZSleep::setSleepFunction([this](int ms) { pauses << ms; });
    }

    void init()
    {
        KVZMessageBox::clearShown();
        pauses.clear();
    }

    void cleanup()
    {
        QVERIFY(!QSqlDatabase::contains(KVZDocumentsDbConnection::ConnectionName));
        // An override cursor applies to the whole application until it is restored, so no test may
        // leave one behind.
        QVERIFY(!QApplication::overrideCursor());
    }

    void offer_data()
    {
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("content");
        QTest::addColumn<bool>("sumFails");
        QTest::addColumn<int>("offeredMB"); // -1: no offer
        QTest::newRow("one byte below the threshold") << qint64(30719999) << qint64(0) << false << -1;
        // The size alone is not enough. 30 - 29 leaves 1 MB to free and no offer, 30 - 28 leaves 2
        // MB and brings one.
        QTest::newRow("30 MB, 29 MB content") << qint64(30720000) << 29 * MB << false << -1;
        QTest::newRow("30 MB, 28 MB content") << qint64(30720000) << 28 * MB << false << 2;
        QTest::newRow("30 MB, no documents") << qint64(30720000) << qint64(0) << false << 30;
        // Content whose size cannot be read counts as 0, so the full 30 MB are offered.
        QTest::newRow("sum fails") << qint64(30720000) << qint64(0) << true << 30;
    }

    void offer()
    {
        QFETCH(qint64, fileSize);
        QFETCH(qint64, content);
        QFETCH(bool, sumFails);
        QFETCH(int, offeredMB);
        SideDbFixture f;
        prepareSize(f, fileSize, content);
        // Renaming the table makes the query for the content size fail while the file can still be
        // opened.
        if (sumFails)
            QVERIFY(f.sideExec("ALTER TABLE documents RENAME TO gone"));
        f.doc.documentsDbModified = true;
        // Index into the buttons compared at the end of this test: 0 compacts, 1 declines.
        KVZMessageBox::setNextChoice(1); // "Abbrechen"
        f.doc.checkDocumentDBsFreeSpace(true);
        QCOMPARE(QFileInfo(f.sidePath()).size(), fileSize); // declined or not offered: untouched
        QVERIFY(f.doc.documentsDbModified);
        if (offeredMB < 0) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, OfferTitle);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text,
                 QString("Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu "
                         "sparen.\nDadurch werden ca. %1 MB freigegeben.")
                     .arg(offeredMB));
        QCOMPARE(box.buttons, QStringList({"Datenbank komprimieren", "Abbrechen"}));
    }

    void acceptedOfferCompacts()
    {
        SideDbFixture f;
        prepareSize(f, 30720000, 0);
        f.doc.documentsDbModified = true;
        KVZMessageBox::setNextChoice(0);
        f.doc.checkDocumentDBsFreeSpace(false);
        // Below one MB the result is given in KB, which the text expected further down relies on.
        QVERIFY(QFileInfo(f.sidePath()).size() < MB);
        // One pause of 5000 ms is requested and only recorded.
        QCOMPARE(pauses, QList<int>({5000}));
        QVERIFY(!f.doc.documentsDbModified);
        const auto result = KVZMessageBox::lastShown();
        QCOMPARE(result.title, OfferTitle);
        QCOMPARE(result.text,
                 QString("Die Dokumente-Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde "
                         "von 30 MB auf %1 KB reduziert.")
                     .arg(QFileInfo(f.sidePath()).size() / 1024));
    }

    void noOfferWithoutSideDatabase()
    {
        SideDbFixture f;
        f.doc.documentsDbModified = true;
        f.doc.checkDocumentDBsFreeSpace(true);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(!QFile::exists(f.sidePath()));
    }

    void resultText_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        const QString plain = "Die Datenbank wurde erfolgreich bereinigt.\n";
        const QString sizes =
            "Die Dokumente-Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 "
            "auf %2 reduziert.";
        // The sizes are named only if the file got smaller. From 2 MB to 900 KB the number rises
        // while the size falls, so the units have to be taken into account.
        QTest::newRow("MB to KB") << 2 * MB << qint64(900 * 1024) << sizes.arg("2 MB", "900 KB");
        QTest::newRow("KB grows") << qint64(900 * 1024) << qint64(950 * 1024) << plain;
        // 5000 bytes more still round down to 40 MB, so a text with sizes would name the same
        // figure twice.
        QTest::newRow("same MB") << 40 * MB << 40 * MB + 5000 << plain;
        // The reverse trap: the number falls from 900 to 1, but 921600 bytes have grown to
        // 1024000.
        QTest::newRow("KB to MB") << qint64(900 * 1024) << MB << plain;
        QTest::newRow("MB smaller") << 40 * MB << 35 * MB << sizes.arg("40 MB", "35 MB");
        QTest::newRow("KB smaller") << qint64(900 * 1024) << qint64(12 * 1024)
                                    << sizes.arg("900 KB", "12 KB");
        // 3000 MB are 3072000000 bytes, more than a signed 32-bit int can hold (2147483647), so
        // the sizes have to stay qint64.
        QTest::newRow("beyond 2 GB") << 3000 * MB << 2500 * MB << sizes.arg("3000 MB", "2500 MB");
    }

    void resultText()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        QCOMPARE(KVZDocument::compactionResultText(before, after), text);
    }

    void deadRecordsAfterSave()
    {
        SideDbFixture f;
        QVERIFY(f.create());
        addMaterialRow(f, 10, 1);
        addMaterialRow(f, 12, 1);
        // Alive, as the diary has a material 10 in report 1; table, record id and report all have
        // to match. Row 11 of the next record was not added.
        const int alive = f.attach("entry_constructionmaterial", 1, 10);
        const int deletedRow = f.attach("entry_constructionmaterial", 1, 11);
        const int otherReport = f.attach("entry_constructionmaterial", 2, 12); // row 12 belongs to report 1
        // Row 10 was added as a material only. The lookup goes by table, so this record is dead.
        const int delivery = f.attach("entry_scheduleddelivery", 1, 10);
        // Records of this table are not checked against the diary, so it is kept without a
        // matching row.
        const int foreign = f.attach("entry_photo", 1, 99);
        // Saved first, so the five records are settled and only the diary rows decide what is
        // dead.
        QCOMPARE(f.doc.storeChangesOnDocumentsDb(&f.doc), 0);
        f.doc.documentsDbModified = true;

        f.doc.compactDocumentDB(false, false); // the clean-up command keeps dead records
        QCOMPARE(f.records().size(), 5);
        QVERIFY(!f.doc.documentsDbModified);

        // The second argument asks for dead records to be removed; three of the five go.
        f.doc.compactDocumentDB(false, true);
        QCOMPARE(f.records().keys(), QList<int>({alive, foreign}));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(pauses.isEmpty());
        Q_UNUSED(deletedRow)
        Q_UNUSED(otherReport)
        Q_UNUSED(delivery)
    }

    void missingSideDatabase()
    {
        SideDbFixture f;
        f.doc.documentsDbModified = true;
        // The first argument decides whether the failure is shown: false stays silent, true brings
        // the box checked below.
        f.doc.compactDocumentDB(false, false);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(f.doc.documentsDbModified);
        f.doc.compactDocumentDB(true, true);
        QVERIFY(f.doc.documentsDbModified);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QString("Dokumente-Datenbank komprimieren"));
        QCOMPARE(box.text, QString("Die Dokumente-Datenbank %1 existiert nicht.").arg(f.sidePath()));
        QVERIFY(!QFile::exists(f.sidePath()));
    }

    void sideDatabaseCannotBeOpened()
    {
        SideDbFixture f;
        // A folder at the path passes the test for existence but cannot be opened as a database.
        QVERIFY(QDir().mkpath(f.sidePath()));
        f.doc.documentsDbModified = true;
        f.doc.checkDocumentDBsFreeSpace(true); // silently skipped
        QVERIFY(KVZMessageBox::shown().isEmpty());
        f.doc.compactDocumentDB(true, false);
        QVERIFY(f.doc.documentsDbModified);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.").arg(f.sidePath()));
    }
};

KVZ_TEST_MAIN(TestDocumentsDbCompact)
#include "tst_documentsdbcompact.moc"
