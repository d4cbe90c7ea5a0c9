/*
 * Opens diary files built by SQL through KVZDocument::openDocument and checks what becomes of the
 * files named in their document columns: stored in the side database, left alone, or reported in a
 * message box. A test first writes Bau.kz2, the folder Bau_files and the rows it needs, since the
 * import runs inside the open. Results are then read from three places: the open document's own
 * connection, the side file Bau.kzd through a second connection, and the recorded message boxes.
 * Hooks, message boxes and the modified flag are shared by the whole program, so they are reset
 * before each test.
 */
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzexternaldocumentimport.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>

namespace {
// A short write counts as a failure. An empty array succeeds, since write returns 0 and the size
// is 0, and leaves a file of zero bytes. The QFile closes on return, so the diary can be opened
// right after.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The id also serves as pos, because arg replaces both places of %1: material(5, 1,
// "Plan_00012.pdf") gives row 5 of entry 1 at pos 5. The name goes into the SQL unescaped, so it
// must not hold a single quote.
QString material(int id, int entry, const QString& document)
{
    return QString("INSERT INTO entry_constructionmaterial (id, entry_id, material, process, company_id, "
                   "material_temperature, conditions, workflow, note, document, pos) VALUES (%1, %2, "
                   "'Beton', '', 1, "
                   "0, '', '', '', '%3', %1)")
        .arg(id)
        .arg(entry)
        .arg(document);
}

// The same for the second table whose document column the import reads. Number, index and date are
// fixed, so rows differ only in id, entry and document name.
QString delivery(int id, int entry, const QString& document)
{
    return QString("INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, deliveryindex, "
                   "deliverydate, "
                   "company_id, comment, document, pos) VALUES (%1, %2, 'L1', 'a', '2026-01-05', 1, '', "
                   "'%3', %1)")
        .arg(id)
        .arg(entry)
        .arg(document);
}
} // namespace

// Old diaries' document files move into the side database once; the notice on a missing one.
class TestDocumentImport : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir and therefore destroyed before it, so the document is gone before its
    // folder is deleted.
    std::unique_ptr<KVZDocument> doc;

    // These paths are built on every call because init replaces dir. The base name Bau must be the
    // same in all three, as the open derives the folder and the side file from the diary's name.
    QString diary() const { return dir->filePath("Bau.kz2"); }
    QString files() const { return dir->filePath("Bau_files"); }
    QString side() const { return dir->filePath("Bau.kzd"); }

    // A diary of the version before the side database: no import marker.
    void writeOldDiary(const QStringList& rows)
    {
        // A failed QVERIFY leaves only this helper. The failure is recorded, but the calling test
        // runs on.
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Entries 1 and 2 are inserted ahead of the caller's rows, so those rows may belong to
        // either entry.
        QVERIFY(KvzTest::execOnFile(diary(), QStringList{"DELETE FROM meta WHERE key = 'documentImport'",
                                                         KvzTest::insertEntry(1), KvzTest::insertEntry(2)} +
                                                 rows));
        QVERIFY(QDir().mkpath(files()));
    }

    // Gives each row as strings, with the word NULL for a null value, so a comparison can tell it
    // from empty text. The default connection is looked up at each call and so belongs to the
    // document open at that moment. A failed query gives an empty list, just like a query without
    // rows.
    QList<QStringList> rows(const QString& sql, QSqlDatabase db = *KVZDocument::database())
    {
        QList<QStringList> result;
        QSqlQuery query(db);
        if (!query.exec(sql))
            return result;
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << (query.value(i).isNull() ? QString("NULL") : query.value(i).toString());
            result << row;
        }
        return result;
    }

    // Reads the side file through a connection of its own. If the documents table is missing, the
    // query fails and the list is empty, whereas count(*) on an empty table gives one row "0". A
    // test that expects "0" thus also proves that the table exists.
    QList<QStringList> sideRows(const QString& sql)
    {
        QList<QStringList> result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "SIDEREAD");
            db.setDatabaseName(side());
            if (db.open())
                result = rows(sql, db);
            db.close();
        }
        // Qt wants no QSqlDatabase copy or query of a connection alive when it is removed. The
        // inner block has ended db, and rows has already dropped its own copy and query.
        QSqlDatabase::removeDatabase("SIDEREAD");
        return result;
    }

    // Both results are handed on separately, because an open can fail while ok is true, as
    // failedInsertRollsBackSideDatabase shows.
    bool openDiary(bool& ok) { return doc->openDocument(diary(), ok); }

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        doc.reset(new KVZDocument);
        KVZDocumentHooks::instance() = KVZDocumentHooks();
        KVZMessageBox::clearShown();
        // Starting from true makes the later checks for an unmodified document meaningful: they
        // pass only if the open itself cleared the flag.
        KVZDocument::setModified(true);
    }

    void cleanup()
    {
        // The release needs the living document, so it comes before the reset.
        KvzTest::releaseDocumentConnection(*doc);
        doc.reset();
        // Qt returns nullptr only when no override cursor is left, so this catches an open that
        // ended without taking back its wait cursor, on failing paths too.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // In these cases a name is a reference when digits stand directly before its only suffix.
    // 123.pdf shows that neither text nor underscore is needed, and a folder in front does not
    // matter.
    void storedReferences_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("reference");
        QTest::newRow("Plan_00012.pdf") << "Plan_00012.pdf" << true;
        QTest::newRow("123.pdf") << "123.pdf" << true;
        QTest::newRow("Plan.pdf") << "Plan.pdf" << false;
        QTest::newRow("in a folder") << "sub/Plan_00012.pdf" << true;
        QTest::newRow("two suffixes") << "Plan_00012.tar.gz" << false;
    }

    void storedReferences()
    {
        QFETCH(QString, document);
        QFETCH(bool, reference);
        QCOMPARE(KVZExternalDocumentImport::isStoredReference(document), reference);
    }

    void filesFolderOfDiary()
    {
        // Only the last suffix gives way to _files, so the dot before 2014 stays.
        QCOMPARE(KVZExternalDocumentImport::filesFolder("/x/Bau.2014.kz2"), QString("/x/Bau.2014_files"));
    }

    void markerSkipsImport_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::newRow("new document") << "noAction";
        QTest::newRow("imported before") << "done";
    }

    void markerSkipsImport()
    {
        QFETCH(QString, marker);
        // Row and file are both fit for an import, so the marker is the only thing that can stop
        // it.
        writeOldDiary({material(5, 1, "Plan_00012.pdf")});
        QVERIFY(writeBytes(files() + "/Plan_00012.pdf", "%PDF"));
        // The second key silences the notice about a missing side database, which would otherwise
        // appear here because the diary names a document and Bau.kzd does not exist.
        QVERIFY(KvzTest::execOnFile(diary(), {"INSERT INTO meta VALUES ('documentImport', '" + marker + "')",
                                              "INSERT INTO meta VALUES ('skipMissingDocumentDbMsg', '')"}));
        bool ok = false;
        QVERIFY(openDiary(ok));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(!QFile::exists(side()));
        QVERIFY(!KVZDocument::isModified());
    }

    void oldDiaryWithoutDocuments()
    {
        writeOldDiary({});
        bool ok = false;
        QVERIFY(openDiary(ok));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The marker is set even though there was nothing to import, and setting it does not count
        // as a change to the document.
        QCOMPARE(rows("SELECT value FROM meta WHERE key = 'documentImport'"), (QList<QStringList>{{"done"}}));
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(!QFile::exists(side()));
        // Only the working copy knows it.
        QCOMPARE(KvzTest::scalarOnFile(diary(), "SELECT count(*) FROM meta WHERE key = 'documentImport'"),
                 QVariant(0));
    }

    void filesMoveIntoSideDatabase()
    {
        // Each row stands for one outcome: 5 is imported, 6 has a file but no digits in its name,
        // 7 has an empty file, 8 lies in a subfolder, and 9 has no file at all.
        writeOldDiary({material(5, 1, "Plan_00012.pdf"), material(6, 1, "Plan.pdf"),
                       material(7, 2, "Leer_00002.pdf"), delivery(8, 2, "sub/Lief_00001.pdf"),
                       material(9, 2, "Fehlt_00013.pdf")});
        QVERIFY(writeBytes(files() + "/Plan_00012.pdf", "%PDF-plan"));
        QVERIFY(writeBytes(files() + "/Plan.pdf", "%PDF-old"));
        QVERIFY(writeBytes(files() + "/Leer_00002.pdf", ""));
        QVERIFY(QDir().mkpath(files() + "/sub"));
        QVERIFY(writeBytes(files() + "/sub/Lief_00001.pdf", "%PDF-lief"));
        bool ok = false;
        QVERIFY(openDiary(ok));
        QVERIFY(KVZDocument::isModified());
        // Only rows 5 and 8 were stored, and record_id leads back to them. The order by id shows
        // that the material row was stored before the delivery row. The documentname holds no
        // folder part.
        QCOMPARE(
            sideRows("SELECT entry_id, tablename, documentname, document_content, record_id, status FROM "
                     "documents ORDER BY id"),
            (QList<QStringList>{{"1", "entry_constructionmaterial", "Plan_00012.pdf", "%PDF-plan", "5", "1"},
                                {"2", "entry_scheduleddelivery", "Lief_00001.pdf", "%PDF-lief", "8", "1"}}));
        QCOMPARE(rows("SELECT id, document FROM entry_constructionmaterial ORDER BY id"),
                 (QList<QStringList>{{"5", "Plan_00012.pdf"},
                                     {"6", "Plan.pdf"},
                                     {"7", "Leer_00002.pdf"},
                                     {"9", "Fehlt_00013.pdf"}}));
        // The folder is dropped from the diary row as well, so sub/Lief_00001.pdf becomes the name
        // under which the side database holds the content.
        QCOMPARE(rows("SELECT document FROM entry_scheduleddelivery"),
                 (QList<QStringList>{{"Lief_00001.pdf"}}));
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        // The text lists the missing file alone. Neither the empty Leer_00002.pdf nor the
        // unnumbered Plan.pdf is mentioned, so both are passed over silently.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 "Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:\n\n" +
                     QDir::toNativeSeparators(files() + "/Fehlt_00013.pdf") + "\n");
        // A missing file does not hold the marker back. With "done" in a saved file, later opens
        // skip the import, as markerSkipsImport checks.
        QCOMPARE(rows("SELECT value FROM meta WHERE key = 'documentImport'"), (QList<QStringList>{{"done"}}));
    }

    void tooLargeFileIsRefused()
    {
        writeOldDiary({material(5, 1, "Gross_00001.pdf")});
        QFile big(files() + "/Gross_00001.pdf");
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 52224000 is 51 * 1024 * 1000, which the message calls 51 MB, so one MB counts as 1024 *
        // 1000 bytes. The size is below 50 * 1024 * 1024 = 52428800, so a limit in that unit would
        // let this file through. Resizing avoids writing the content.
        QVERIFY(big.resize(52224000));
        big.close();
        bool ok = false;
        QVERIFY(openDiary(ok));
        QCOMPARE(KVZMessageBox::shown().first().title, QString("Dokument importieren"));
        QCOMPARE(KVZMessageBox::shown().first().icon, QMessageBox::Warning);
        QCOMPARE(
            KVZMessageBox::shown().first().text,
            QString(
                "Die Dokument-Datei %1 kann aufgrund der Dateigröße (51 MB) nicht importiert werden.\nDie "
                "maximale Dateigröße für den Import von Dokumenten beträgt 50 MB.\n")
                .arg(QDir::toNativeSeparators(big.fileName())));
        QVERIFY(!KVZDocument::isModified());
        // The side database was created with its table, yet nothing was stored in it, and the
        // document therefore stays unmodified.
        QCOMPARE(sideRows("SELECT count(*) FROM documents"), (QList<QStringList>{{"0"}}));
    }

    // Names in the diary reach no file outside its own folder.
    void namesOutsideTheFolderAreNotRead()
    {
        // Both names end in digits and so count as stored references. One leaves the folder by its
        // path, the other through a link inside the folder. The target exists, so the refusal
        // depends on where it lies.
        writeOldDiary({material(5, 1, "../Geheim_00001.txt"), material(6, 1, "Link_00002.txt")});
        QVERIFY(writeBytes(dir->filePath("Geheim_00001.txt"), "geheim"));
        QVERIFY(QFile::link(dir->filePath("Geheim_00001.txt"), files() + "/Link_00002.txt"));
        bool ok = false;
        QVERIFY(openDiary(ok));
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(sideRows("SELECT count(*) FROM documents"), (QList<QStringList>{{"0"}}));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("Geheim_00001.txt"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("Link_00002.txt"));
        // Refused names stay as written, including the ../ in front, unlike the subfolder name of
        // an imported file.
        QCOMPARE(rows("SELECT document FROM entry_constructionmaterial ORDER BY id"),
                 (QList<QStringList>{{"../Geheim_00001.txt"}, {"Link_00002.txt"}}));
    }

    // A failed insert ends the open; what the open stored in the side database is taken back.
    void failedInsertRollsBackSideDatabase()
    {
        writeOldDiary(
            {material(5, 1, "A_00001.pdf"), material(6, 1, "B_00002.pdf"), material(7, 1, "C_00003.pdf")});
        for (const char* name : {"A_00001.pdf", "B_00002.pdf", "C_00003.pdf"})
            QVERIFY(writeBytes(files() + "/" + name, "%PDF"));
        // The side database has to exist before the open, so that a row and a unique index can be
        // placed on its documents table.
        QVERIFY(doc->createDocumentsDb(side()) == 0);
        // A stored document of that name: names are kept unique, so the third insert fails.
        QVERIFY(KvzTest::execOnFile(
            side(),
            {"INSERT INTO documents (id, entry_id, tablename, documentname, document_content, "
             "record_id, status) VALUES (50, 9, 'entry_scheduleddelivery', 'C_00003.pdf', 'alt', 9, 0)",
             "CREATE UNIQUE INDEX one_name ON documents (documentname)"}));
        bool ok = false;
        QVERIFY(!openDiary(ok));
        // The open returns false but has set ok to true, so callers must look at the return value
        // as well.
        QVERIFY(ok);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("SQL Error"));
        // The first two files went in before the third insert failed. Their absence shows the
        // rollback, and row 50 shows that older content survives it.
        QCOMPARE(sideRows("SELECT id, documentname FROM documents"),
                 (QList<QStringList>{{"50", "C_00003.pdf"}}));
        // A failed open also has to remove its working copy, the lock information in Bau.udf and
        // the DOCUMENTS connection, and leave the document marked as not valid.
        QVERIFY(!QFile::exists(diary() + ".workingcopy"));
        QVERIFY(!QFile::exists(dir->filePath("Bau.udf")));
        QVERIFY(!QSqlDatabase::contains("DOCUMENTS"));
        QVERIFY(!doc->isStateValid());
    }

    void missingSideDatabaseNotice_data()
    {
        QTest::addColumn<QString>("extra"); // one more statement on the diary
        QTest::addColumn<bool>("sideExists");
        QTest::addColumn<bool>("shown");
        QTest::newRow("names, no side database") << "" << false << true;
        QTest::newRow("side database exists") << "" << true << false;
        QTest::newRow("asked not to show")
            << "INSERT INTO meta VALUES ('skipMissingDocumentDbMsg', '')" << false << false;
        QTest::newRow("sample project") << "INSERT INTO meta VALUES ('isdp', '42')" << false << false;
        // A name made only of blanks counts as no name, so nothing is missed and no notice
        // appears.
        QTest::newRow("no names") << "UPDATE entry_constructionmaterial SET document = ' '" << false << false;
    }

    void missingSideDatabaseNotice()
    {
        QFETCH(QString, extra);
        QFETCH(bool, sideExists);
        QFETCH(bool, shown);
        // The meta rows stay as writeCurrentDiary leaves them and no files folder is made, so the
        // notice is tested apart from the import.
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QStringList statements = {KvzTest::insertEntry(1), material(5, 1, "Plan_00012.pdf")};
        if (!extra.isEmpty())
            statements << extra;
        QVERIFY(KvzTest::execOnFile(diary(), statements));
        if (sideExists)
            QVERIFY(doc->createDocumentsDb(side()) == 0);
        bool ok = false;
        QVERIFY(openDiary(ok));
        // Comparing in both directions also makes an unexpected box fail the silent rows.
        QCOMPARE(!KVZMessageBox::shown().isEmpty(), shown);
        if (shown) {
            const KVZMessageBox::Shown notice = KVZMessageBox::lastShown();
            QCOMPARE(notice.title, QString("Dokumente Datei"));
            QCOMPARE(notice.icon, QMessageBox::Warning);
            QVERIFY(
                notice.text.contains("Dokumente werden in einer separaten Datei (Bau.kzd) gespeichert. "));
            QVERIFY(notice.text.contains("Diese Datei existiert nicht im Ordner " +
                                         QDir::toNativeSeparators(dir->path()) + "."));
            QVERIFY(!KVZDocument::isModified());
        }
    }

    void sideDatabaseNoticeBeforeOlderVersionNotice()
    {
        // This layout makes the open give its older-version notice too, so both notices meet in
        // one open. The noAction marker keeps the import out of it.
        QStringList layout = KvzTest::layoutWithoutWorkforcePos();
        QVERIFY(KvzTest::writeDiaryFile(diary(), layout));
        QVERIFY(KvzTest::execOnFile(
            diary(),
            {"INSERT INTO meta VALUES ('documentImport', 'noAction')",
             "INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right, "
             "footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
             "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', '', '2026-01-01', 0, '', "
             "'', 0)",
             KvzTest::insertEntry(1), material(5, 1, "Plan_00012.pdf")}));
        QStringList atAnnouncement;
        // The slot runs inside openDocument when the signal is emitted, so the list holds only the
        // boxes shown before the announcement, in their order.
        connect(doc.get(), &KVZDocument::documentOpened, this, [&] {
            for (const KVZMessageBox::Shown& s : KVZMessageBox::shown())
                atAnnouncement << s.title;
        });
        bool ok = false;
        QVERIFY(openDiary(ok));
        QCOMPARE(atAnnouncement, (QStringList{"Dokumente Datei", "Datei-Warnung"}));
    }
};

// The moc output has to be included below, because a class with Q_OBJECT is defined in this source
// file itself.
KVZ_TEST_MAIN(TestDocumentImport)
#include "tst_documentimport.moc"
