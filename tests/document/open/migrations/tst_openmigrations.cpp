/*
 * Writes diaries that hold old data or an old layout, opens them and compares rows, modified flag
 * and message boxes with what the repairs during the open should leave. Two kinds of diary are
 * used: the current layout filled with data in need of repair, and layouts without later columns,
 * where adding the column starts a conversion. Queries on the open document show the repaired
 * state, while scalarOnFile reads the file on disk and so sees only what was saved. All rows must
 * be in the file before the open, because the repairs run inside it.
 */
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>

namespace {
// Turns a null value into the word NULL, so the comparisons can tell it from empty text.
QString text(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("NULL") : value.toString();
}

// Company and relation go into the SQL without quotes, so the string "NULL" becomes a real null
// and "5" a number. The result is a list so that it can be joined to other statements with + as
// well as <<.
QStringList photo(int id, int entry, int type, int pos, const QString& comment, const QString& company,
                  const QString& relation)
{
    // The parameters name type before pos, but the columns have pos first, so pos is passed to arg
    // before type. The last arg call fills three places in one pass, so a percent sign in the
    // comment cannot take a later value.
    return {QString("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date, "
                    "relation_id) VALUES (%1, %2, %3, %4, '', '%5', %6, '2026-01-05', %7)")
                .arg(id)
                .arg(entry)
                .arg(pos)
                .arg(type)
                .arg(comment, company, relation)};
}

// A photo of a file that has no link column yet.
QString oldPhoto(int id, int entry, int type, int pos, const QString& comment, const QString& company)
{
    // Leaves out relation_id, because an insert that names it would fail on
    // layoutWithoutPhotoLinks. Company is unquoted here too.
    return QString(
               "INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date) VALUES "
               "(%1, %2, %3, %4, '', '%5', %6, '2026-01-05')")
        .arg(id)
        .arg(entry)
        .arg(pos)
        .arg(type)
        .arg(comment, company);
}

// The type is always 4, the one the migrations give to the deficiency rows they create. Without
// images the count is null, which lets a test see whether the open fills it in.
QString deficiency(int id, int entry, const QString& description, const QString& company, int pos,
                   const QString& images = "NULL")
{
    return QString("INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                   "roombook_number, pos, image_cnt) VALUES (%1, %2, 4, '%3', %4, '', '', %5, %6)")
        .arg(id)
        .arg(entry)
        .arg(description, company)
        .arg(pos)
        .arg(images);
}

// The current layout without the photo link column: the open adds it and converts.
QStringList layoutWithoutPhotoLinks()
{
    // Works on a copy of the current schema, so other tables follow later changes of the schema by
    // themselves.
    QStringList statements = KVZDocument::schemaStatements();
    for (QString& s : statements) {
        // The blank after the name keeps out tables whose names merely begin with entry_photo. The
        // replacement needs the column's exact text at the end of the statement; if that text
        // changes, nothing is removed and the conversion tests no longer start from an old file.
        if (s.startsWith("CREATE TABLE entry_photo "))
            s.replace(",\n    relation_id INTEGER\n", "\n");
    }
    // These rows are added by hand because the file is written from bare statements. The marker
    // noAction keeps the document import out of these opens.
    statements
        << "INSERT INTO meta VALUES ('fileversion', '0.4')"
        << "INSERT INTO meta VALUES ('documentImport', 'noAction')"
        << "INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right, "
           "footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
           "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', '', '2026-01-01', 0, '', '', "
           "0)";
    return statements;
}

// Every new progress row is refused.
QStringList refuseNewProgressRows()
{
    // The refusal comes from an index in the diary itself, so it also lasts through a save.
    // Dropping the index lets rows in again, as deficiencyTextLeftByASaveMovesLater does.
    return KvzTest::refusingIndex("entry_progress", "description");
}
} // namespace

// Repairs and migrations of old data while a diary opens, and the notices at its end.
class TestOpenMigrations : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Destroyed before dir, so no document is left when the folder is deleted.
    std::unique_ptr<KVZDocument> doc;

    QString diary() const { return dir->filePath("Bau.kz2"); }

    bool openDiary()
    {
        // Starts as false, so an open that never sets it counts as failed. Both results must be
        // true here.
        bool ok = false;
        return doc->openDocument(diary(), ok) && ok;
    }

    QList<QStringList> rows(const QString& sql)
    {
        QList<QStringList> result;
        // Reads through the open document's connection and so sees changes that have not been
        // saved. A failed query gives an empty list.
        QSqlQuery query(*KVZDocument::database());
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

private slots:
    void init()
    {
        dir.reset(new QTemporaryDir);
        doc.reset(new KVZDocument);
        KVZDocumentHooks::instance() = KVZDocumentHooks();
        KVZMessageBox::clearShown();
        // Set to true so that a test which expects an unmodified document proves that the open
        // cleared the flag.
        KVZDocument::setModified(true);
    }

    void cleanup()
    {
        // Needs the living document, so it runs before the reset.
        KvzTest::releaseDocumentConnection(*doc);
        doc.reset();
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void currentFileOpensUnmodified()
    {
        // Version 0.3 with the current layout shows that an older number alone brings neither a
        // notice nor a change, and that the number is reported as it stands in the file.
        QVERIFY(KvzTest::writeCurrentDiary(diary(), "0.3"));
        QVERIFY(KvzTest::execOnFile(diary(), {KvzTest::insertEntry(1), KvzTest::insertEntry(2, true)}));
        QVERIFY(openDiary());
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(doc->fileVersion(), QString("0.3"));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // Checks the model's consistency on construction and on later changes. In QtTest mode a
        // violation fails the test instead of only being logged.
        QAbstractItemModelTester tester(doc->modelEntryDfcy(1),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void withoutVersionRowTheVersionIsUnknown()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QVERIFY(KvzTest::execOnFile(diary(), {"DELETE FROM meta WHERE key = 'fileversion'"}));
        QVERIFY(openDiary());
        // A missing row gives an empty version, and the open still succeeds.
        QCOMPARE(doc->fileVersion(), QString());
    }

    void companySnapshots_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("0.0") << "0.0" << true;
        QTest::newRow("0.1") << "0.1" << true;
        QTest::newRow("0.4") << "0.4" << false;
        // The version is compared as exact text, so a trailing blank already keeps the snapshot
        // from running.
        QTest::newRow("0.1 with blank") << "0.1 " << false;
    }

    // The oldest files freeze the companies of their locked reports once.
    void companySnapshots()
    {
        QFETCH(QString, version);
        QFETCH(bool, snapshot);
        QVERIFY(KvzTest::writeCurrentDiary(diary(), version));
        // Entry 1 is open and entry 2 is locked, and both refer to company 5. Only the reference
        // of entry 2 may therefore change. Entry 3 has no attendee and must not add a copy.
        QVERIFY(KvzTest::execOnFile(
            diary(),
            {KvzTest::insertEntry(1), KvzTest::insertEntry(2, true), KvzTest::insertEntry(3),
             "INSERT INTO company VALUES (5, 1, 'Rohbau', '', '', 'Bau GmbH', '', '', '', '', '', '', '', 1)",
             "INSERT INTO entry_attendee VALUES (1, 1, 5, '', 1)",
             "INSERT INTO entry_attendee VALUES (2, 2, 5, '', 1)"}));
        QVERIFY(openDiary());
        // Freezing companies changes the document, so it has to be marked for saving, unlike the
        // repairs of photo positions and deficiency texts.
        QCOMPARE(KVZDocument::isModified(), snapshot);
        QCOMPARE(rows("SELECT company_id FROM entry_attendee WHERE id = 1"), (QList<QStringList>{{"5"}}));
        const QString lockedCompany =
            rows("SELECT company_id FROM entry_attendee WHERE id = 2").value(0).value(0);
        // The locked report points to a new company row after the snapshot, so later edits of
        // company 5 do not reach it.
        QCOMPARE(lockedCompany != "5", snapshot);
        KVZSqlTableModel* companies = doc->modelCompany1();
        QAbstractItemModelTester tester(companies, QAbstractItemModelTester::FailureReportingMode::QtTest);
        int frozen = 0;
        // Frozen copies carry the category -1. Each comparison adds 0 or 1, so the sum is the
        // number of copies, here one for the single company used by a locked report.
        for (int row = 0; row < companies->rowCount(); ++row)
            frozen += companies->data(row, "category", Qt::EditRole).toInt() == -1;
        QCOMPARE(frozen, snapshot ? 1 : 0);
    }

    void photoPositionsBecomeConsecutive()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QStringList statements = {KvzTest::insertEntry(1), KvzTest::insertEntry(2)};
        // Positions are renumbered for each entry and type separately, keeping their order: 3, 7,
        // 5 for photos 10, 11, 12 become 1, 3, 2. Photo 20 has another type and goes from 0 to 1
        // on its own, and entry 2 is already in order.
        statements << photo(10, 1, 1, 3, "", "NULL", "NULL") << photo(11, 1, 1, 7, "", "NULL", "NULL")
                   << photo(12, 1, 1, 5, "", "NULL", "NULL") << photo(20, 1, 3, 0, "", "NULL", "NULL")
                   << photo(30, 2, 1, 1, "", "NULL", "NULL") << photo(31, 2, 1, 2, "", "NULL", "NULL");
        QVERIFY(KvzTest::execOnFile(diary(), statements));
        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT id, pos FROM entry_photo ORDER BY id"),
                 (QList<QStringList>{
                     {"10", "1"}, {"11", "3"}, {"12", "2"}, {"20", "1"}, {"30", "1"}, {"31", "2"}}));
        // Renumbering alone does not mark the document as changed.
        QVERIFY(!KVZDocument::isModified());
    }

    void deficiencyPhotoCompanies_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("company");
        QTest::newRow("follows its deficiency") << "2"
                                                << "12"
                                                << "5";
        // A relation of -1, 0 or null means no link, so the photo keeps its own company 3.
        QTest::newRow("relation -1") << "2"
                                     << "-1"
                                     << "3";
        QTest::newRow("relation 0") << "2"
                                    << "0"
                                    << "3";
        QTest::newRow("relation NULL") << "2"
                                       << "NULL"
                                       << "3";
        // A link to a row that does not exist sets the company to 0 instead of keeping 3.
        QTest::newRow("relation to nothing") << "2"
                                             << "99"
                                             << "0";
        // A photo of type 1 keeps its company even though its relation points to an existing row.
        QTest::newRow("progress photo") << "1"
                                        << "12"
                                        << "3";
    }

    void deficiencyPhotoCompanies()
    {
        QFETCH(QString, type);
        QFETCH(QString, relation);
        QFETCH(QString, company);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // The deficiency has company 5 and the photo company 3, so the result shows which of the
        // two was used.
        QVERIFY(KvzTest::execOnFile(diary(),
                                    QStringList{KvzTest::insertEntry(1), deficiency(12, 1, "Riss", "5", 1)} +
                                        photo(40, 1, type.toInt(), 1, "", "3", relation)));
        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT company_id FROM entry_photo WHERE id = 40"), (QList<QStringList>{{company}}));
    }

    // Photos with the same comment and company share one deficiency row.
    void deficiencyPhotosBecomeDeficiencies()
    {
        QVERIFY(KvzTest::writeDiaryFile(diary(), layoutWithoutPhotoLinks()));
        QStringList statements = {KvzTest::insertEntry(1), KvzTest::insertEntry(2),
                                  deficiency(50, 2, "Fuge", "6", 4)};
        // Photos 1 and 2 match in comment and company and share a row. Photo 3 differs in company
        // and gets its own, and photo 4 has no comment and gets none. Photo 5 matches the existing
        // row 50 of its entry and is linked to it, while photo 6 has type 1 and stays untouched.
        statements << oldPhoto(1, 1, 2, 1, "Riss", "4") << oldPhoto(2, 1, 2, 2, "Riss", "4")
                   << oldPhoto(3, 1, 2, 3, "Riss", "7") << oldPhoto(4, 1, 2, 4, "", "7")
                   << oldPhoto(5, 2, 2, 1, "Fuge", "6") << oldPhoto(6, 2, 1, 1, "Fortschritt", "6");
        QVERIFY(KvzTest::execOnFile(diary(), statements));
        QVERIFY(openDiary());
        const QList<QStringList> deficiencies =
            rows("SELECT id, entry_id, type, description, company_id, date, pos, image_cnt, roomname FROM "
                 "entry_progress ORDER BY entry_id, pos");
        QCOMPARE(deficiencies.size(), 3);
        // The ids of new rows are not fixed, so they are taken from the result and then expected
        // in the photos' relation_id.
        const QString first = deficiencies.at(0).at(0), second = deficiencies.at(1).at(0);
        QCOMPARE(deficiencies.at(0).mid(1), (QStringList{"1", "4", "Riss", "4", "NULL", "1", "2", ""}));
        QCOMPARE(deficiencies.at(1).mid(1), (QStringList{"1", "4", "Riss", "7", "NULL", "2", "1", ""}));
        // The existing row keeps its id and its pos 4, and only its image count goes from null to
        // 1.
        QCOMPARE(deficiencies.at(2), (QStringList{"50", "2", "4", "Fuge", "6", "NULL", "4", "1", ""}));
        // A linked photo loses its comment, because the deficiency row now holds the text. The
        // photo of type 1 keeps its comment.
        QCOMPARE(rows("SELECT id, comment, relation_id FROM entry_photo ORDER BY id"),
                 (QList<QStringList>{{"1", "", first},
                                     {"2", "", first},
                                     {"3", "", second},
                                     {"4", "", "NULL"},
                                     {"5", "", "50"},
                                     {"6", "Fortschritt", "NULL"}}));
    }

    void filesWithPhotoLinksKeepComments()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // The photo looks just like one that would be converted, but the file already has the link
        // column. Since the conversion starts only when that column is added, the comment stays
        // and no row appears.
        QVERIFY(KvzTest::execOnFile(diary(), QStringList{KvzTest::insertEntry(1)} +
                                                 photo(1, 1, 2, 1, "Riss", "4", "NULL")));
        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT comment FROM entry_photo"), (QList<QStringList>{{"Riss"}}));
        QCOMPARE(rows("SELECT count(*) FROM entry_progress"), (QList<QStringList>{{"0"}}));
    }

    void deficiencyTextBecomesRow()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Entry 1 has a text and already a row at pos 2, so the new row goes to pos 3. Entry 2 has
        // no text and must not get a row.
        QVERIFY(KvzTest::execOnFile(diary(), {KvzTest::insertEntry(1, false, "Putz lose"),
                                              KvzTest::insertEntry(2), deficiency(7, 1, "alt", "2", 2)}));
        QVERIFY(openDiary());
        QCOMPARE(
            rows("SELECT entry_id, type, description, company_id, date, pos, image_cnt FROM entry_progress "
                 "WHERE id <> 7"),
            (QList<QStringList>{{"1", "4", "Putz lose", "NULL", "NULL", "3", "0"}}));
        // The text is cleared once it has moved, so that a later open does not move it again.
        QCOMPARE(rows("SELECT id, deficiencies FROM entry ORDER BY id"),
                 (QList<QStringList>{{"1", ""}, {"2", ""}}));
        QVERIFY(!KVZDocument::isModified());
    }

    // No text or comment is cleared unless the deficiency row that holds it was stored.
    void refusedDeficiencyRowKeepsSource()
    {
        QVERIFY(KvzTest::writeDiaryFile(diary(), layoutWithoutPhotoLinks()));
        // Covers both sources at once, the text of an entry and the comment of a photo, each of
        // which would need a new row in entry_progress.
        QStringList statements =
            QStringList{KvzTest::insertEntry(1, false, "Putz lose")} + refuseNewProgressRows();
        statements << oldPhoto(1, 1, 2, 1, "Riss", "4");
        QVERIFY(KvzTest::execOnFile(diary(), statements));
        // The open succeeds although the rows were refused, so a failed repair does not keep the
        // diary from being opened.
        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT deficiencies FROM entry"), (QList<QStringList>{{"Putz lose"}}));
        QCOMPARE(rows("SELECT comment, relation_id FROM entry_photo"),
                 (QList<QStringList>{{"Riss", "NULL"}}));
        QCOMPARE(rows("SELECT count(*) FROM entry_progress"), (QList<QStringList>{{"0"}}));
    }

    // A saved file says its report rows hold no deficiency text only when that is so:
    // a text left by a refused row is moved at a later open, and a saved file whose
    // texts all moved is not scanned again.
    void deficiencyTextLeftByASaveMovesLater()
    {
        // First of three rounds: the row is refused, so the text is still in the entry when the
        // diary is saved.
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QVERIFY(KvzTest::execOnFile(diary(), QStringList{KvzTest::insertEntry(1, false, "Putz lose")} +
                                                 refuseNewProgressRows()));
        QVERIFY(openDiary());
        QCOMPARE(doc->saveDocument(QString()), 0);
        QVERIFY(doc->closeDocument());
        // Read from the file on disk. Without entryFormStamp, the next open looks at the entries
        // again.
        QCOMPARE(
            KvzTest::scalarOnFile(diary(), "SELECT count(*) FROM meta WHERE key = 'entryFormStamp'").toInt(),
            0);

        // The index was saved with the diary and has to go before the second open. The document is
        // closed at this point, so the file itself can be changed.
        QVERIFY(KvzTest::execOnFile(diary(), {"DROP INDEX refused"}));
        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT entry_id, description FROM entry_progress"),
                 (QList<QStringList>{{"1", "Putz lose"}}));
        QCOMPARE(doc->saveDocument(QString()), 0);
        QVERIFY(doc->closeDocument());
        // Every text has moved now, so this save writes the stamp.
        QCOMPARE(
            KvzTest::scalarOnFile(diary(), "SELECT count(*) FROM meta WHERE key = 'entryFormStamp'").toInt(),
            1);

        QVERIFY(openDiary());
        QCOMPARE(rows("SELECT deficiencies FROM entry"), (QList<QStringList>{{""}}));
        // Still one row after the third open, so the text was not moved twice.
        QCOMPARE(rows("SELECT count(*) FROM entry_progress"), (QList<QStringList>{{"1"}}));
    }

    void noticesComeBeforeTheAnnouncement()
    {
        QVERIFY(KvzTest::writeDiaryFile(diary(), KvzTest::layoutWithoutWorkforcePos()));
        QVERIFY(KvzTest::execOnFile(diary(),
                                    {"INSERT INTO kvz (id, name, logo_align, headline_left, "
                                     "headline_center, headline_right, footer_left, footer_center, "
                                     "footer_right, createdate, entrycounter, email_subject, email_body, "
                                     "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', "
                                     "'', '2026-01-01', 0, '', '', 0)",
                                     "INSERT INTO meta VALUES ('documentImport', 'noAction')"}));
        bool syncAsked = false;
        QList<bool> syncShown;
        // Set after init has replaced the hooks. The answer false must reach the button hook
        // exactly once, which the list with a single false checks below.
        KVZDocumentHooks::instance().isInSyncFilelist = [&](const QString&) {
            syncAsked = true;
            return false;
        };
        KVZDocumentHooks::instance().setSyncButtonVisible = [&](bool visible) { syncShown << visible; };
        // Stays at -1 if documentOpened is never emitted, which the last check would then report.
        int boxesAtAnnouncement = -1;
        // Counts the boxes at the moment of the signal. The total after the open could not show
        // whether the notice came first.
        connect(doc.get(), &KVZDocument::documentOpened, this,
                [&] { boxesAtAnnouncement = KVZMessageBox::shown().size(); });
        QVERIFY(openDiary());
        QVERIFY(syncAsked);
        QCOMPARE(syncShown, QList<bool>{false});
        // This layout counts as an older version but not as a structure upgrade, so the general
        // notice is shown. closingMessageReplacesOlderVersionNotice covers the other case.
        QVERIFY(doc->upgradedFromOlderVersion);
        QVERIFY(!doc->structureUpgraded);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datei-Warnung"));
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString(
                "Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.\nWenn Sie "
                "das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.\nSie können das "
                "Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.\n"));
        QCOMPARE(boxesAtAnnouncement, 1);
    }

    void closingMessageReplacesOlderVersionNotice()
    {
        QVERIFY(KvzTest::writeDiaryFile(diary(), KvzTest::oldestLayout()));
        QVERIFY(KvzTest::execOnFile(diary(),
                                    {"INSERT INTO kvz (id, name, logo_align, headline_left, "
                                     "headline_center, headline_right, footer_left, footer_center, "
                                     "footer_right, createdate, entrycounter, email_subject, email_body, "
                                     "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', "
                                     "'', '2010-01-01', 0, '', '', 0)",
                                     "INSERT INTO meta VALUES ('documentImport', 'noAction')"}));
        QVERIFY(openDiary());
        // With the oldest layout exactly one box appears, and it is the one about extending the
        // structure. A second box would mean that the older-version notice was shown as well.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::lastShown().text.contains("Die Struktur des Dokuments wird jetzt erweitert."));
    }
};

KVZ_TEST_MAIN(TestOpenMigrations)
#include "tst_openmigrations.moc"
