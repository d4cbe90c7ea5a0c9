/*
 * Runs an import worker, KVZReportSynchronisation, against exchange files built on the spot and
 * checks result codes, messages and what the diary holds afterwards. A typical test sets up an
 * ImportFixture, writes a .kze file with ExchangeFileBuilder in a block of its own, then calls the
 * worker and compares the diary's tables with a state taken before the call. Some tests go through
 * importReportExchangeFile with its checks, others call importMasterData or a single check
 * directly on an opened KVZExchangeFile. Message boxes and busy notices are recorded in lists
 * shared by the whole process, so they are cleared before a test and queried after the import.
 * Refused or failed imports are held to leave the diary as it was.
 */
#include "ckzprintoutreport.h"
#include "kvzbusynotice.h"
#include "kvzclock.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangecorpus.h"
#include "kvzexchangefile.h"
#include "kvzfilefixtures.h"
#include "kvzhostilepictures.h"
#include "kvzimagereader.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzreportsynchronisation.h"
#include "kvzschemadb.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

using KvzTest::ExchangeFileBuilder;

namespace {
// SHA-1 over the whole content, read into memory at once. Tests take it before and after an import
// to prove that the exchange file was only read. A file that cannot be opened gives the hash of no
// bytes, so callers check first that the path exists.
QByteArray hashOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// A saved diary "Bau.kz2" in a temporary folder and an import worker on it.
struct ImportFixture
{
    // The order of the members matters: sync is built from diary.doc(), so diary must be declared
    // before it. Destruction runs backwards, so the worker goes before its document and the
    // temporary folder goes last.
    QTemporaryDir dir;
    KvzTest::DiaryFixture diary;
    KVZReportSynchronisation sync;

    // The diary gets its file name here, and that name counts: the exchange files used with this
    // fixture have to belong to "Bau.kz2" or they are refused as those of another diary.
    ImportFixture() : sync(diary.doc())
    {
        diary.doc()->saveDocument(dir.filePath("Bau.kz2"));
        // Cleared only after the save, so that whatever saving may have shown is not taken for a
        // message of the import.
        KVZMessageBox::clearShown();
        KVZBusyNotice::clearShownTexts();
    }
    KVZDocument* doc() { return diary.doc(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Runs the complete import of one file and hands back the worker's result code. The caller's
    // flag goes through by reference, so its starting value matters in tests that ask whether the
    // worker touched it.
    int import(const QString& file, bool& masterDataImported, int total = 0, int offset = 0)
    {
        // A throwaway that the worker needs for its output. A test that checks the counter has to
        // call importReportExchangeFile itself, as reportsOnlyFileImports does.
        int counter = -7;
        return sync.importReportExchangeFile(file, total, offset, counter, masterDataImported);
    }
    // For callers that need the result code alone; the master data flag is dropped.
    int import(const QString& file)
    {
        bool masterDataImported = false;
        return import(file, masterDataImported);
    }

    // The diary's companies as "id category company pos", by id.
    QStringList companies() const
    {
        // A row reads "30 1 Planungsbüro Wendt 30 [|Wendt]": id 30, category 1, the name, pos 30,
        // an empty type and the last name. Sorting by id lets two lists be compared directly,
        // whatever order the rows were inserted in.
        QStringList rows;
        QSqlQuery query(*KVZDocument::database());
        query.exec("SELECT id, category, company, pos, type, lastname FROM company ORDER BY id");
        while (query.next())
            rows << QStringLiteral("%1 %2 %3 %4 [%5|%6]")
                        .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                             query.value(3).toString(), query.value(4).toString(), query.value(5).toString());
        return rows;
    }
    // Read from the table and not from the model, so it shows what was really written.
    QString projectName() const { return diary.scalar("SELECT name FROM kvz").toString(); }
    // The number kept for company ids in id_generator; an import may raise it but must not lower
    // it.
    int companyCounter() const
    {
        return diary.scalar("SELECT id_counter FROM id_generator WHERE id_table = 'company'").toInt();
    }
    // Writes straight into the table, which allows categories outside both lists, such as 0, and
    // the negative ones of frozen copies. The position is set to the id, so company 30 shows up
    // with pos 30.
    void addDiaryCompany(int id, int category, const QString& name)
    {
        QSqlQuery query(*KVZDocument::database());
        query.prepare(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
            "telephone, telefax, mobile, email, pos) VALUES (?, ?, '', '', '', ?, '', '', '', '', '', "
            "'', '', ?)");
        query.addBindValue(id);
        query.addBindValue(category);
        query.addBindValue(name);
        query.addBindValue(id);
        // QVERIFY returns from the function it stands in, which is why this helper returns void.
        QVERIFY(query.exec());
        // SQL on the table goes past the models, so both are loaded again; otherwise they would
        // still show the rows from before the insert.
        doc()->modelCompany1()->select();
        doc()->modelCompany2()->select();
    }
    // A snapshot of the tables' content for comparing before and after. It has to be taken once a
    // test has finished preparing the diary, or the test's own changes would count as the
    // import's.
    QByteArray diaryContent() const { return KvzTest::tableContent(*KVZDocument::database()); }
    // A master-data export of the diary as it is, a month before the files were written: the
    // mobile app knows every company.
    void exported()
    {
        // The note takes its time from the clock, so the clock is moved back before the note is
        // added and released right after it. Where a test calls this matters: companies added
        // before the call count as known to the app, those added later do not, as
        // companiesTheFileLacks shows with company 43.
        KVZClock::setNow(ExchangeFileBuilder::defaultCreationTime().addMonths(-1));
        KVZMasterDataExportNote(*doc()).add();
        KVZClock::reset();
    }
};
} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and reads its values with QFETCH.
class TestExchangeImport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so no row sees the messages
    // of the one before it.
    void init()
    {
        KVZMessageBox::clearShown();
        KVZBusyNotice::clearShownTexts();
    }

    // ---- the worker and the waiting files ----

    void aNewWorkerIsEmpty()
    {
        // A worker without a document is enough for whatever does not touch the diary: its initial
        // state, the search for waiting files and the checks of the meta values.
        KVZReportSynchronisation sync(nullptr);
        QVERIFY(sync.resultList.isEmpty());
        QVERIFY(sync.replacedImageIds.isEmpty() && sync.replacedAudioIds.isEmpty());
        QVERIFY(sync.internalDocuments.isEmpty());
        QVERIFY(!sync.renameAnswer && !sync.renameForAll);
        QCOMPARE(sync.progressText(), QString("Cloud-Synchronisation läuft."));
        QVERIFY(KVZBusyNotice::shownTexts().isEmpty());
        // The slot takes the check state of a check box. Only the full check turns renaming for
        // all on; the partial state, though not zero either, turns it off again.
        sync.slotRenameCheckboxStateChanged(Qt::Checked);
        QVERIFY(sync.renameForAll);
        sync.slotRenameCheckboxStateChanged(Qt::PartiallyChecked);
        QVERIFY(!sync.renameForAll);
    }

    // Passes a list of six entries, three records each followed by a null pointer, and expects
    // three deletions and an empty list.
    void clearResultListDeletesEachRecordOnce()
    {
        KVZReportSynchronisation sync(nullptr);
        QList<KVZReportSynchronisationResult*> list;
        int destroyed = 0;
        for (int i = 0; i < 3; ++i) {
            auto* record = new KVZReportSynchronisationResult("a.kze", "001", "001", "MK", false, 1);
            // Counts real destructions through QObject's signal. No event loop runs before the
            // count is compared, so the records must be deleted at once; a deletion put off with
            // deleteLater would leave the count at 0.
            connect(record, &QObject::destroyed, [&destroyed] { ++destroyed; });
            // The null entries prove that the list may contain gaps and that they are passed over.
            list << record << nullptr;
        }
        sync.clearResultList(list);
        QCOMPARE(destroyed, 3);
        QVERIFY(list.isEmpty());
    }

    void waitingFilesOfTheDiary_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("expected");
        // Two files fit and come back sorted by name, which for this time format also means oldest
        // first. The others each break one rule: the diary itself, an extra ending after .kze, a
        // longer diary name that merely starts the same, and a folder whose name would fit.
        QTest::newRow("example folder")
            << "Bau.kz2" << QStringList{"Bau.2015-03-01T10-15-30.kze",
                                        "Bau.2015-02-28T09-00-00.kze",
                                        "Bau.kz2",
                                        "Bau.2015-03-01T10-15-30.kze.bak",
                                        "Bau.2015-03-02T10-15-30.kze.part",
                                        "Baustelle.2015-03-01T10-15-30.kze"}
            << QStringList{"Bau.2015-01-01T00-00-00.kze"}
            << QStringList{"Bau.2015-02-28T09-00-00.kze", "Bau.2015-03-01T10-15-30.kze"};
        // The part between diary name and ending is measured and not read as a time.
        // "2015-03-01T10-15-30" has 19 characters, and so has "abcdefghijklmnopqrs"; with a digit
        // missing from the seconds there are 18 and the file is passed over.
        QTest::newRow("any 19 characters, not 18")
            << "Bau.kz2" << QStringList{"Bau.abcdefghijklmnopqrs.kze", "Bau.2015-03-01T10-15-3.kze"}
            << QStringList{} << QStringList{"Bau.abcdefghijklmnopqrs.kze"};
        // Only the last ending is cut from the diary's name, leaving "Projekt.alt". Cutting at the
        // first dot would leave "Projekt" and pick the other file.
        QTest::newRow("dotted diary name")
            << "Projekt.alt.kz2"
            << QStringList{"Projekt.alt.2015-03-01T10-15-30.kze", "Projekt.2015-03-01T10-15-30.kze"}
            << QStringList{} << QStringList{"Projekt.alt.2015-03-01T10-15-30.kze"};
        // Letter case is ignored when matching, and the name comes back as it is spelled on disk.
        QTest::newRow("letter case of the filter")
            << "Bau.kz2" << QStringList{"BAU.2015-03-01T10-15-30.KZE"} << QStringList{}
            << QStringList{"BAU.2015-03-01T10-15-30.KZE"};
        // As a wildcard pattern, "Bau[1]" would match "Bau1" and miss the file that really belongs
        // to the diary, so the brackets must be taken literally.
        QTest::newRow("wildcard characters stand for themselves")
            << "Bau[1].kz2" << QStringList{"Bau1.2015-03-01T10-15-30.kze", "Bau[1].2015-03-01T10-15-30.kze"}
            << QStringList{} << QStringList{"Bau[1].2015-03-01T10-15-30.kze"};
    }

    // Creates the row's files and folders in an empty directory and compares the whole list, so
    // both a surplus name and a wrong order fail.
    void waitingFilesOfTheDiary()
    {
        QFETCH(QString, diary);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, expected);
        QTemporaryDir cloud;
        // One byte of content is enough, since the search goes by names and does not open the
        // files as databases.
        for (const QString& name : files)
            QVERIFY(KvzTest::writeBytes(cloud.filePath(name), "x"));
        for (const QString& name : folders)
            QVERIFY(QDir(cloud.path()).mkdir(name));
        KVZReportSynchronisation sync(nullptr);
        // Of the diary's path only the file name matters here; the folder in front of it need not
        // exist.
        QCOMPARE(sync.getCloudReportExchangeFiles("/home/bau/" + diary, cloud.path()), expected);
    }

    // Missing information is not an error: an empty diary path, an empty folder and a folder that
    // does not exist each give an empty list, and no message is shown.
    void noWaitingFilesWithoutPathOrFolder()
    {
        QTemporaryDir cloud;
        QVERIFY(KvzTest::writeBytes(cloud.filePath("Bau.2015-03-01T10-15-30.kze"), "x"));
        KVZReportSynchronisation sync(nullptr);
        QVERIFY(sync.getCloudReportExchangeFiles(QString(), cloud.path()).isEmpty());
        QVERIFY(sync.getCloudReportExchangeFiles("/home/bau/Bau.kz2", QString()).isEmpty());
        QVERIFY(sync.getCloudReportExchangeFiles("/home/bau/Bau.kz2", cloud.filePath("gone")).isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // ---- checks ----

    void metaChecks_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        const QString update = "Für den Import ist ein Update der Kelvodex Software erforderlich.";
        const QString older =
            "Die Austauschdatei wurde mit einer älteren Version der Kelvodex Software erstellt.";
        const QString invalid = "\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        // Versions and messages run in parallel, so a new version needs its message at the same
        // index. "0.10" needs an update although 0.10 is less than 0.2 as a decimal number: the
        // parts are compared as whole numbers, 10 against 2. "1", "x.y" and "0.x" pass without a
        // message, while an empty text is refused as invalid.
        const QStringList versions = {"0.2", "0.2.5", "0.3", "0.10", "1.0", "0.1",
                                      "0.0", "1",     "x.y", "0.x",  ""};
        const QStringList messages = {"", "", update, update, update, older, older, "", "", "", invalid};
        // An empty message stands for a passed check, so the expected result is derived from it.
        for (int i = 0; i < versions.size(); ++i)
            QTest::newRow(qPrintable("fileversion " + versions[i]))
                << "fileversion" << QVariant(versions[i]) << "Bau.kz2" << messages[i].isEmpty()
                << messages[i];
        // An invalid QVariant stands for a value that is not there; it is refused in the same way
        // as an empty one.
        QTest::newRow("no fileversion") << "fileversion" << QVariant() << "Bau.kz2" << false << invalid;
        // The message names the diary that the file was made for. In the letter case row that is
        // "Bau.kz2", while the open diary is "bau.kz2": the names must match exactly, unlike in
        // the search for waiting files.
        const QString renamed = "kann nur in das Kelvodex Bau.kz2 importiert werden";
        const QString noDiary = " kann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("database same") << "database" << QVariant("Bau.kz2") << "Bau.kz2" << true << QString();
        QTest::newRow("database letter case")
            << "database" << QVariant("Bau.kz2") << "bau.kz2" << false << renamed;
        QTest::newRow("database empty") << "database" << QVariant("") << "Bau.kz2" << false << noDiary;
        QTest::newRow("no database") << "database" << QVariant() << "Bau.kz2" << false << noDiary;
    }

    void metaChecks()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, diary);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath("v.kze");
        {
            // The braces end the builder's life before the same path is opened for reading. The
            // other tests that build a file do the same.
            ExchangeFileBuilder file(path);
            file.setMeta(key, value);
        }
        KVZReportSynchronisation sync(nullptr);
        const KVZExchangeFile file(path);
        // The key of the row chooses the check. The diary name is used by the second one only, so
        // for the fileversion rows its value has no effect.
        const bool passed = key == "fileversion" ? sync.checkFileVersion(file.database(), path)
                                                 : sync.checkDatabaseName(file.database(), diary, path);
        QCOMPARE(passed, passes);
        if (message.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
        } else {
            // Exactly one box: a refused check must not report the same file twice.
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.title, QString("Synchronisationsfehler"));
            QVERIFY2(box.text.contains(message), qPrintable(box.text));
            QVERIFY(box.text.contains(path));
        }
    }

    // The masterData column holds the expected answer of checkMasterDataVersion: 1 when the file's
    // master data may be taken, 0 when the diary already has newer ones, -1 when the file has no
    // readable creation time.
    void creationTimeChecks_data()
    {
        QTest::addColumn<QVariant>("created");
        QTest::addColumn<QDateTime>("imported");
        QTest::addColumn<int>("masterData");
        QTest::addColumn<bool>("missing");
        const QDateTime time(QDate(2015, 3, 1), QTime(10, 15, 30));
        // An invalid QDateTime means that no master data were ever imported, so a file of any
        // readable time is new enough.
        QTest::newRow("nothing imported yet") << QVariant("2015-03-01T10:15:30") << QDateTime() << 1 << false;
        // The limit itself counts as new enough: a file of 10:15:30 is accepted against an import
        // version of 10:15:30, and one of 10:15:29 is not.
        QTest::newRow("equal") << QVariant("2015-03-01T10:15:30") << time << 1 << false;
        QTest::newRow("later") << QVariant("2015-03-01T10:15:31") << time << 1 << false;
        QTest::newRow("one second earlier") << QVariant("2015-03-01T10:15:29") << time << 0 << false;
        QTest::newRow("missing") << QVariant() << time << -1 << true;
        // Only the ISO form is read. A time in another notation is treated like a missing one and
        // is not guessed at.
        QTest::newRow("German form") << QVariant("01.03.2015 10:15") << time << -1 << true;
    }

    void creationTimeChecks()
    {
        QFETCH(QVariant, created);
        QFETCH(QDateTime, imported);
        QFETCH(int, masterData);
        QFETCH(bool, missing);
        ImportFixture f;
        f.doc()->setMasterDataImportVersion(imported);
        const QString path = f.path("c.kze");
        {
            ExchangeFileBuilder file(path);
            file.setMeta("creationDateTime", created);
        }
        const KVZExchangeFile file(path);
        QDateTime creation;
        QCOMPARE(f.sync.checkMasterDataVersion(file.database(), creation), masterData);
        // Mind the sense of the return value: getImportVersion answers true when the time is
        // missing, not when it was found.
        QCOMPARE(f.sync.getImportVersion(file.database(), creation), missing);
        QCOMPARE(creation.isValid(), !missing);
        // Both functions only report their finding; the message about a missing creation time
        // belongs to the complete import, see fileResults.
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // ---- one file ----

    void reportsOnlyFileImports()
    {
        ImportFixture f;
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            file.addReport("001", QDate(2015, 3, 1));
        }
        const QStringList before = f.companies();
        // Starts as true so that a flag left alone can be told from one set to false.
        bool masterDataImported = true;
        // The 5 must not survive: the counter is set by the call and not added to, so one report
        // gives 1 and not 6.
        int counter = 5;
        QCOMPARE(f.sync.importReportExchangeFile(path, 1, 0, counter, masterDataImported), 0);
        QVERIFY(masterDataImported); // no master data: left as it was
        QCOMPARE(counter, 1);
        QCOMPARE(f.companies(), before);
        QVERIFY(!f.doc()->masterDataImportVersion().isValid());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        // The exchange file is opened under a fixed connection name, so that name must be free
        // again after the import, or the next file would meet a connection still in use.
        QVERIFY(!QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
    }

    // Result 1 means that the file could not be opened, 3 that it was refused by the checks, and 2
    // that its master data were not taken. 0, the success, does not occur in these rows.
    void fileResults_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("cannot be opened") << "missing" << 1 << "Datenbankfehler"
                                          << "Fehler beim Öffnen der Datei\n";
        QTest::newRow("not SQLite")
            << "text" << 3 << "Synchronisationsfehler"
            << "kann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
        QTest::newRow("newer format") << "version" << 3 << "Synchronisationsfehler"
                                      << "ein Update der Kelvodex Software erforderlich";
        QTest::newRow("other diary") << "owner" << 3 << "Synchronisationsfehler"
                                     << "kann nur in das Kelvodex Halle.kz2 importiert werden";
        // The creation time is required in either case: this row and the next differ only in
        // whether the file has master data, and both are refused alike.
        QTest::newRow("no creation time, master data") << "time+master" << 3 << "Synchronisationsfehler"
                                                       << "Das Erstelldatum der Austauschdatei fehlt.";
        QTest::newRow("no creation time, reports only") << "time" << 3 << "Synchronisationsfehler"
                                                        << "Das Erstelldatum der Austauschdatei fehlt.";
        QTest::newRow("unknown project record") << "record" << 2 << "Synchronisationsfehler"
                                                << "Fehlerhafte Projektdaten in der Austauschdatei \n";
        QTest::newRow("fewer frozen copies") << "frozen" << 2 << "Synchronisationsfehler"
                                             << "Stammdatenexport an das mobile Gerät nicht durchgeführt";
    }

    void fileResults()
    {
        QFETCH(QString, kind);
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QString, message);
        ImportFixture f;
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        // For "missing" neither branch runs, so the path points to nothing and the opening itself
        // fails.
        if (kind == "text") {
            QVERIFY(KvzTest::writeBytes(path, "Bautagebuch\n"));
        } else if (kind != "missing") {
            ExchangeFileBuilder file(path);
            file.addReport("001", QDate(2015, 3, 1));
            if (kind == "version")
                file.setMeta("fileversion", "0.3");
            if (kind == "owner")
                file.setMeta("database", "Halle.kz2");
            // Matches both "time" and "time+master"; the latter also gets a project record below.
            if (kind.startsWith("time"))
                file.setMeta("creationDateTime", QVariant());
            if (kind == "time+master" || kind == "frozen")
                file.setProjectRecord();
            // A project record is present, but under id 2, which the import does not accept as the
            // diary's project.
            if (kind == "record")
                file.setProjectRecord({{"id", 2}});
            // The diary now has one frozen copy with category -2 and the file has none, so taking
            // over the file's list would lose it.
            if (kind == "frozen")
                f.addDiaryCompany(40, -2, "Gerüstbau Alt");
        }
        // Taken after the frozen company was added, so the comparison at the end covers the import
        // alone.
        const QByteArray diaryBefore = f.diaryContent();
        const QByteArray fileBefore = QFileInfo(path).exists() ? hashOf(path) : QByteArray();
        bool masterDataImported = false;
        QCOMPARE(f.import(path, masterDataImported), result);
        QVERIFY(!masterDataImported);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, title);
        QVERIFY2(box.text.contains(message), qPrintable(box.text));
        // The message about frozen copies speaks of the missing export and is not required to name
        // the file.
        if (kind != "frozen")
            QVERIFY(box.text.contains(path));
        QCOMPARE(f.diaryContent(), diaryBefore);
        if (!fileBefore.isEmpty())
            QCOMPARE(hashOf(path), fileBefore);
        QVERIFY(!QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
        // A failed import must not leave a version behind, or a corrected file of an earlier time
        // would be turned away as outdated.
        QVERIFY(!f.doc()->masterDataImportVersion().isValid());
    }

    // Huge texts, stored or made by a generated column, are caught before anything is read:
    // the file is refused naming the column, within little memory, and the diary
    // stays as it was.
    void hugeTextsAreRefusedFirst_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        // Two kinds of excess are covered: single values that are too long, and many shorter ones.
        // In the row with 80 deficiencies each text has 900,000 characters, fewer than the refused
        // note of 1.5 million, but together they reach 72 million.
        QTest::addColumn<int>("length"); // characters of each value
        QTest::addColumn<int>("rows");   // rows added to the table
        QTest::addColumn<bool>("generated");
        QTest::newRow("200 MB generated report text") << "entry"
                                                      << "progress" << 200000000 << 2 << true;
        QTest::newRow("100 MB generated company name") << "company"
                                                       << "firstname" << 100000000 << 2 << true;
        QTest::newRow("200 MB generated meta values") << "meta"
                                                      << "value" << 200000000 << 0 << true;
        QTest::newRow("1.5 MB note") << "entry"
                                     << "notice" << 1500000 << 1 << false;
        QTest::newRow("0.9 MB in each of 80 deficiencies") << "entry_progress"
                                                           << "description" << 900000 << 80 << false;
        QTest::newRow("70 MB deficiency") << "entry_progress"
                                          << "description" << 70000000 << 1 << false;
    }

    // Builds an ordinary file first and then swaps one column's values for huge ones, so that the
    // length is the only thing wrong with it.
    void hugeTextsAreRefusedFirst()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, length);
        QFETCH(int, rows);
        QFETCH(bool, generated);
        ImportFixture f;
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord();
            file.addCompany(7, 1, "Planungsbüro Wendt");
            // One report and one company are always there, so the loops for those tables start at
            // 1 and add rows - 1 more. The deficiencies start at 0 because none exist yet. The
            // meta table has rows of its own and needs none added.
            const int entry = file.addReport("001", QDate(2015, 3, 1));
            // Pads the number to three digits: row 1 becomes report "002".
            for (int row = 1; row < rows && table == "entry"; ++row)
                file.addReport(QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0')), QDate(2015, 3, 2));
            for (int row = 1; row < rows && table == "company"; ++row)
                file.addCompany(7 + row, 2, "Rohbau");
            for (int row = 0; row < rows && table == "entry_progress"; ++row)
                file.addChild(table, entry, {{"type", 4}});
            // SQLite repeats the character as often as the precision says, so the long text is
            // made inside the database and is never sent through the test as a string.
            const QString text = QStringLiteral("printf('%.*c', %1, 'x')").arg(length);
            if (generated) {
                // The real column moves aside and a computed one takes its name. It is VIRTUAL, so
                // nothing is stored and the file stays small, while each read of the column yields
                // the full length. A check of the file's size would therefore notice nothing.
                QVERIFY(file.exec(
                    QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO stored_%2").arg(table, column)));
                QVERIFY(file.exec(
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT GENERATED ALWAYS AS (%3) VIRTUAL")
                        .arg(table, column, text)));
            } else {
                // Without a WHERE the text goes into each row of the table, which gives the 80
                // long descriptions.
                QVERIFY(file.exec(QStringLiteral("UPDATE %1 SET %2 = %3").arg(table, column, text)));
            }
        }
        const QByteArray diaryBefore = f.diaryContent();
        // Created only after the file is finished, since building the long texts needs memory of
        // its own.
        const KvzTest::MemoryPeak memory;
        bool masterDataImported = false;
        QCOMPARE(f.import(path, masterDataImported), 3);
        // Refused before any of it is held: the 70 MB text read whole, or one generated value,
        // would lift the memory by its size.
        QVERIFY2(memory.riseKb() < 32 * 1024, qPrintable(QString::number(memory.riseKb())));
        QVERIFY(!masterDataImported);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Synchronisationsfehler"));
        // The complete text is compared, so the message has to name the right table and column,
        // and must name the column as the import asks for it, not its renamed store.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Datei \n%1\nkann nicht importiert werden: Die Spalte %2.%3 enthält zu lange "
                         "Texte.")
                     .arg(path, table, column));
        QCOMPARE(f.diaryContent(), diaryBefore);
        QVERIFY(!f.doc()->masterDataImportVersion().isValid());
    }

    // Master data and reports are judged separately: outdated master data are left out with a
    // notice, yet the result is 0 because the reports were still processed.
    void olderMasterDataAreSkippedAndReportsStillGo()
    {
        ImportFixture f;
        const QDateTime imported(QDate(2015, 3, 2), QTime(8, 0));
        f.doc()->setMasterDataImportVersion(imported);
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord({{"name", "Alter Stand"}});
            file.addReport("001", QDate(2015, 3, 1));
        }
        const QString name = f.projectName();
        bool masterDataImported = false;
        QCOMPARE(f.import(path, masterDataImported), 0);
        QVERIFY(!masterDataImported);
        QCOMPARE(f.projectName(), name);
        // The version must stay at the newer time. Lowering it to the file's time would let other
        // outdated files through afterwards.
        QCOMPARE(f.doc()->masterDataImportVersion(), imported);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Stammdaten Synchronisation"));
        QVERIFY(KVZMessageBox::lastShown().text.contains("bereits aktuellere Stammdaten"));
    }

    // Importing the same export twice has to work, for example after a first run broke off, so a
    // file whose time equals the stored version is not skipped.
    void masterDataOfEqualTimeAreTakenAgain()
    {
        ImportFixture f;
        f.doc()->setMasterDataImportVersion(ExchangeFileBuilder::defaultCreationTime());
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord({{"name", "Neubau Kita Sonnenhof"}});
            file.addCompany(7, 1, "Planungsbüro Wendt");
        }
        bool masterDataImported = false;
        QCOMPARE(f.import(path, masterDataImported), 0);
        QVERIFY(masterDataImported);
        QCOMPARE(f.projectName(), QString("Neubau Kita Sonnenhof"));
        QCOMPARE(f.doc()->masterDataImportVersion(), ExchangeFileBuilder::defaultCreationTime());
        // The worker changes its progress text for the master data but puts up no busy notice of
        // its own.
        QCOMPARE(KVZBusyNotice::shownTexts(), QStringList());
        QCOMPARE(f.sync.progressText(), QString("Stammdaten werden aktualisiert ..."));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // ---- master data ----

    void masterDataReplaceBothLists()
    {
        ImportFixture f;
        // Company 30 sits in the second list here and comes back from the file in the first, so it
        // tests a change of lists under the same id.
        f.addDiaryCompany(30, 2, "Dachdecker Kurz");
        // Must follow the company above: without a noted export, or with the company added later,
        // the import would keep diary companies that the file lacks.
        f.exported();
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            // Blanks at both ends of the project name are there on purpose, to show that project
            // texts are stored as they come while company texts are trimmed.
            file.setProjectRecord({{"name", "  Neubau Kita  "}, {"headline_left", "Bauleitung Nord"}});
            file.addCompany(30, 1, "  Planungsbüro Wendt ", {{"lastname", " Wendt"}});
            file.addCompany(31, 2, "Rohbau Krämer GmbH", {{"pos", 2}});
            // Categories 0 and 3 belong to neither list. The rows are dropped, but their ids still
            // count, so the 55 shows whether the counter looks at all rows of the file.
            file.addCompany(32, 0, "Ohne Liste");
            file.addCompany(55, 3, "Auch ohne Liste");
            file.addCompany(33, -2, "Elektro Sommer (abgeschlossen)");
        }
        const KVZExchangeFile file(path);
        bool masterDataImported = false;
        // Called directly, so the checks of version, diary name and creation time are passed by
        // and only the takeover itself is tested.
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        QVERIFY(masterDataImported);
        // a company that changes lists keeps its id; texts trimmed, project texts not
        QCOMPARE(f.companies(),
                 (QStringList{"30 1 Planungsbüro Wendt 30 [|Wendt]", "31 2 Rohbau Krämer GmbH 2 [|]",
                              "33 -2 Elektro Sommer (abgeschlossen) 33 [|]"}));
        QCOMPARE(f.projectName(), QString("  Neubau Kita  "));
        QCOMPARE(f.diary.scalar("SELECT headline_left FROM kvz").toString(), QString("Bauleitung Nord"));
        QCOMPARE(f.doc()->modelCompany1()->rowCount(), 1);
        // The frozen copy with category -2 is shown in the second list, next to the company of
        // category 2, hence two rows.
        QCOMPARE(f.doc()->modelCompany2()->rowCount(), 2);
        // categories 0 and 3 are not stored but raise the counter
        QVERIFY(f.companyCounter() >= 55);
        // A level other than 0 would mean that a transaction is still open and later changes would
        // hang on it.
        QCOMPARE(f.doc()->transactionLevel(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void companyCounterNeverGoesDown()
    {
        ImportFixture f;
        // 500 is far above the highest id of the file, 7. Setting the counter from the file alone
        // would lower it and could hand out ids that were already used.
        QSqlQuery(*KVZDocument::database())
            .exec("UPDATE id_generator SET id_counter = 500 WHERE id_table = 'company'");
        f.exported();
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord();
            file.addCompany(7, 1, "Planungsbüro Wendt");
        }
        const KVZExchangeFile file(path);
        bool masterDataImported = false;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        QVERIFY(f.companyCounter() >= 500);
        // The persons a new diary starts with are gone, as an export was noted and the file does
        // not bring them.
        QCOMPARE(f.companies(), QStringList{"7 1 Planungsbüro Wendt 7 [|]"});
    }

    void nullCompanyTextsAreEmpty()
    {
        ImportFixture f;
        f.exported();
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path, "Bau.kz2", ExchangeFileBuilder::defaultCreationTime(), false);
            // A QVariant with a type but no value is written as SQL NULL.
            file.setProjectRecord({{"headline_right", QVariant(QVariant::String)}});
            file.addRow("company", {{"id", 12}, {"category", 2}, {"company", "Tiefbau Özdemir"}});
        }
        const KVZExchangeFile file(path);
        bool masterDataImported = false;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        QCOMPARE(f.companies(), QStringList{"12 2 Tiefbau Özdemir 0 [|]"});
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec("SELECT type, street, email, pos FROM company WHERE id = 12") && query.next());
        // Checks both properties for type, street and email, because QVariant gives an empty
        // string for NULL too; only isNull tells the two apart.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!query.value(i).isNull() && query.value(i).toString().isEmpty());
        QCOMPARE(query.value(3).toInt(), 0);
        QCOMPARE(f.diary.scalar("SELECT headline_right IS NULL FROM kvz").toInt(), 0);
    }

    // The file may hold as many frozen copies as the diary or more, but not fewer, as a smaller
    // number shows that the app did not get the last export.
    void frozenCopies_data()
    {
        QTest::addColumn<int>("inDiary");
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("result");
        QTest::newRow("fewer") << 2 << 1 << 1;
        QTest::newRow("equal") << 2 << 2 << 0;
        QTest::newRow("diary without any") << 0 << 2 << 0;
    }

    void frozenCopies()
    {
        QFETCH(int, inDiary);
        QFETCH(int, inFile);
        QFETCH(int, result);
        ImportFixture f;
        // Alternates between the two frozen categories: 60 gets -2 and 61 gets -1. Both must be
        // counted together, or two against one would not be noticed reliably.
        for (int i = 0; i < inDiary; ++i)
            f.addDiaryCompany(60 + i, i % 2 ? -1 : -2, "Eingefroren");
        f.exported();
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord({{"name", "Aus der App"}});
            for (int i = 0; i < inFile; ++i)
                file.addCompany(70 + i, i % 2 ? -1 : -2, QStringLiteral("Kopie %1").arg(i));
            file.addCompany(80, 2, "Rohbau Krämer GmbH");
        }
        const QStringList before = f.companies();
        const QString name = f.projectName();
        const KVZExchangeFile file(path);
        bool masterDataImported = false;
        // The refusal gives 1 here, while the complete import turns it into 2; see the "frozen"
        // row of fileResults.
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), result);
        if (result == 1) {
            QCOMPARE(f.companies(), before);
            QCOMPARE(f.projectName(), name);
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
            QVERIFY(!masterDataImported);
        } else {
            // The copies of the file plus the one regular company. The diary's own copies are
            // replaced and not added to.
            QCOMPARE(f.companies().size(), inFile + 1);
            QCOMPARE(f.diary.scalar("SELECT count(*) FROM company WHERE category < 0").toInt(), inFile);
            QVERIFY(masterDataImported);
        }
    }

    void emptyCompanyList_data()
    {
        // The answer is the index of the pressed button: 0 deletes the list, 1 cancels, and -1
        // stands for closing the box with Escape, which must have the same effect as cancelling.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Abbrechen") << 1 << false;
        QTest::newRow("Escape") << -1 << false;
        QTest::newRow("Firmenliste löschen") << 0 << true;
    }

    void emptyCompanyList()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        ImportFixture f;
        const QStringList before = f.companies();
        QVERIFY(!before.isEmpty());
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord({{"name", "Neubau Kita"}});
        }
        const KVZExchangeFile file(path);
        // The answer has to be set before the import, because the question comes up in the middle
        // of it.
        KVZMessageBox::setNextChoice(answer);
        bool masterDataImported = false;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        // Cancelling refers to the company list alone: the project texts are taken over whatever
        // the answer, and the result is still a success.
        QVERIFY(masterDataImported);
        QCOMPARE(f.projectName(), QString("Neubau Kita"));
        // The question is read as the first box, since the import may show another one after it.
        const KVZMessageBox::Shown box = KVZMessageBox::shown().first();
        QCOMPARE(box.title, QString("Stammdaten Synchronisation"));
        QCOMPARE(box.buttons, (QStringList{"Firmenliste löschen", "Abbrechen"}));
        QCOMPARE(f.companies(), cleared ? QStringList() : before);
    }

    // A diary company the file lacks stays when a report names it or when the mobile app
    // cannot know it (added after the last export, or no export noted); the worker lists them,
    // and those it deleted, described to be entered again. A company the file brings again is
    // replaced, not deleted.
    void companiesTheFileLacks_data()
    {
        QTest::addColumn<QString>("exportState"); // "noted", "none" or "cleared" (the user empties the lists)
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QStringList>("deleted");
        const QStringList persons{"Bauherr (Am Bau beteiligte Personen)",
                                  "Bauleitung (Am Bau beteiligte Personen)",
                                  "Architekt (Am Bau beteiligte Personen)"};
        // Company 40 stays because a report names it and 43 because it was added after the export.
        // 42 is replaced and 50 is new, both from the file. 41 and the three persons of the new
        // diary have no such reason to stay and are deleted.
        QTest::newRow("export noted") << "noted"
                                      << "40,42,43,50" << QStringList{"Rohbau Krämer", "Elektro Neu"}
                                      << persons + QStringList{"Abbruch Alt (Gewerke / Baufirmen)"};
        // the new diary's three persons too
        QTest::newRow("no export noted")
            << "none"
            << "40,41,42,43,50" << QStringList{"Bauherr",       "Bauleitung",  "Architekt",
                                               "Rohbau Krämer", "Abbruch Alt", "Elektro Neu"}
            << QStringList();
        // The user's decision outweighs the rule about companies unknown to the app, so 43 goes as
        // well. Only 40 stays, since the report would otherwise refer to a company that no longer
        // exists.
        QTest::newRow("lists emptied by the user")
            << "cleared"
            << "40" << QStringList{"Rohbau Krämer"}
            << persons + QStringList{"Abbruch Alt (Gewerke / Baufirmen)", "Fliesen Alt (Gewerke / Baufirmen)",
                                     "Elektro Neu (Gewerke / Baufirmen)"};
    }

    void companiesTheFileLacks()
    {
        QFETCH(QString, exportState);
        QFETCH(QString, ids);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, deleted);
        ImportFixture f;
        f.addDiaryCompany(40, 2, "Rohbau Krämer");
        f.addDiaryCompany(41, 2, "Abbruch Alt");
        f.addDiaryCompany(42, 2, "Fliesen Alt");
        const int report = f.diary.addReport();
        // Entering company 40 as an attendee is what makes it named by a report.
        QVERIFY(
            QSqlQuery(*KVZDocument::database())
                .exec(QString("INSERT INTO entry_attendee (entry_id, company_id, comment, pos) VALUES (%1, "
                              "40, '', 1)")
                          .arg(report)));
        if (exportState != "none")
            f.exported();
        // Comes after the export on purpose, so the app cannot know this company.
        f.addDiaryCompany(43, 2, "Elektro Neu");
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord({{"name", "Neubau Kita"}});
            // For "cleared" the file gets no company at all, which is what brings up the question
            // about emptying the list.
            if (exportState != "cleared") {
                file.addCompany(42, 2, "Fliesen Neu");
                file.addCompany(50, 2, "Maler Bunt");
            }
        }
        const KVZExchangeFile file(path);
        KVZMessageBox::setNextChoice(0); // "Firmenliste löschen" when asked
        bool masterDataImported = false;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        QVERIFY(masterDataImported);
        // Restricted to the five ids of this test, so the persons of the new diary do not appear;
        // the inner query sorts them before they are joined.
        QCOMPARE(f.diary
                     .scalar("SELECT group_concat(id) FROM (SELECT id FROM company WHERE id IN "
                             "(40, 41, 42, 43, 50) ORDER BY id)")
                     .toString(),
                 ids);
        QCOMPARE(f.sync.keptCompanies, kept);
        QCOMPARE(f.sync.deletedCompanies, deleted);
        // Id 42 exists on both sides. The file's name shows that its row really replaced the old
        // one, and 42 is missing from both lists of the worker for the same reason.
        if (exportState != "cleared")
            QCOMPARE(f.diary.scalar("SELECT company FROM company WHERE id = 42").toString(),
                     QString("Fliesen Neu"));
    }

    void bothTablesEmptyChangeNothing()
    {
        ImportFixture f;
        const QString path = f.path("m.kze");
        {
            // The builder alone creates a valid exchange file with no project record and no
            // company.
            ExchangeFileBuilder file(path);
        }
        const QByteArray before = f.diaryContent();
        const KVZExchangeFile file(path);
        // Starts as true, and importMasterData must set it to false. The complete import behaves
        // differently for a file without master data and leaves the flag alone, see
        // reportsOnlyFileImports.
        bool masterDataImported = true;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 0);
        QVERIFY(!masterDataImported);
        QCOMPARE(f.diaryContent(), before);
        // The progress text still reads as at the start, so the worker gave up before announcing
        // an update.
        QCOMPARE(f.sync.progressText(), QString("Cloud-Synchronisation läuft."));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Companies alone are a sign of incomplete master data, so nothing is taken over, not even the
    // companies that are there.
    void companiesWithoutProjectRecordAreRefused()
    {
        ImportFixture f;
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path);
            file.addCompany(7, 1, "Planungsbüro Wendt");
        }
        const QByteArray before = f.diaryContent();
        const KVZExchangeFile file(path);
        bool masterDataImported = true;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 1);
        QVERIFY(KVZMessageBox::lastShown().text.contains("Die Stammdatentabelle 'kvz' ist nicht belegt."));
        QCOMPARE(f.diaryContent(), before);
    }

    void aFailingCompanyRowTakesEverythingBack_data()
    {
        QTest::addColumn<QString>("failure");
        // Each failure strikes at company 105, the fifth of six: first through a trigger, then
        // through an id already in use, then through an id that cannot be stored as a number. By
        // then the project texts and four companies have been processed, so there is something to
        // take back.
        QTest::newRow("refused by the table") << "trigger";
        QTest::newRow("id of a company outside both lists") << "taken id";
        QTest::newRow("id that is no number") << "text id";
    }

    void aFailingCompanyRowTakesEverythingBack()
    {
        QFETCH(QString, failure);
        ImportFixture f;
        f.addDiaryCompany(25, 2, "Dachdecker Kurz");
        const QString path = f.path("m.kze");
        {
            ExchangeFileBuilder file(path, "Bau.kz2", ExchangeFileBuilder::defaultCreationTime(), false);
            file.setProjectRecord({{"name", "Aus der App"}, {"footer_left", "Fußzeile"}});
            // Gives the ids 101 to 106 with categories switching between 2 and 1, so both lists
            // have rows when the failure comes.
            for (int i = 1; i <= 6; ++i)
                file.addCompany(100 + i, i % 2 + 1, QStringLiteral("Firma %1").arg(i));
            // With category 0 this company is in neither list, so clearing the lists does not free
            // its id and the file's row 105 collides with it.
            if (failure == "taken id")
                f.addDiaryCompany(105, 0, "Archiv");
            if (failure == "text id") {
                // a table whose id column takes any value
                QVERIFY(file.exec("ALTER TABLE company RENAME TO company_old"));
                QVERIFY(file.exec(
                    "CREATE TABLE company (id, category, type, firstname, lastname, company, street, "
                    "plz, city, telephone, telefax, mobile, email, pos)"));
                QVERIFY(file.exec("INSERT INTO company SELECT * FROM company_old"));
                QVERIFY(file.exec("DROP TABLE company_old"));
                QVERIFY(file.exec("UPDATE company SET id = 'fünf' WHERE id = 105"));
            }
        }
        // A TEMP trigger lives in the connection and not in the diary file. RAISE(ABORT) makes the
        // insert of "Firma 5" fail as a constraint would.
        if (failure == "trigger")
            QVERIFY(QSqlQuery(*KVZDocument::database())
                        .exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON main.company WHEN NEW.company = "
                              "'Firma 5' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // All preparations are finished at this point, the archived company included, so these
        // values are what the import must restore.
        const QStringList companies = f.companies();
        const int counter = f.companyCounter();
        const QByteArray before = f.diaryContent();
        const KVZExchangeFile file(path);
        bool masterDataImported = true;
        QCOMPARE(f.sync.importMasterData(file.database(), path, masterDataImported), 2);
        QVERIFY(!masterDataImported);
        QCOMPARE(f.companies(), companies);
        QCOMPARE(f.companyCounter(), counter);
        // Compares all the content once more, which also covers the project texts that were
        // written before the companies.
        QCOMPARE(f.diaryContent(), before);
        QCOMPARE(f.doc()->transactionLevel(), 0);
        // the models show the diary's rows again
        QCOMPARE(f.doc()->modelKvz()->data(0, "name", Qt::EditRole).toString(),
                 f.diary.scalar("SELECT name FROM kvz").toString());
        // "Dachdecker Kurz" is the only company of the second list; the archived 105 has category
        // 0 and does not show.
        QCOMPARE(f.doc()->modelCompany2()->rowCount(), 1);
        QCOMPARE(f.doc()->modelCompany1()->rowCount(),
                 f.diary.scalar("SELECT count(*) FROM company WHERE category = 1").toInt());
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains("Das Anlegen eines Firmeneintrags ist fehlgeschlagen."),
                 qPrintable(box.text));
        // Needed for the trigger row alone; IF EXISTS lets the other rows pass through here too.
        QSqlQuery(*KVZDocument::database()).exec("DROP TRIGGER IF EXISTS temp.refuse");
    }

    // The same kind of failure as above, but through the complete import, which is where the
    // version would be stored.
    void failedMasterDataKeepTheImportVersion()
    {
        ImportFixture f;
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            file.setProjectRecord();
            // Company 5 goes in without trouble and 6 then meets the archived company, so the
            // failure comes after a first success.
            file.addCompany(5, 1, "A");
            file.addCompany(6, 1, "B");
            file.addCompany(7, 0, "C");
        }
        {
            // the second row takes the id that the diary's archive holds
            f.addDiaryCompany(6, 0, "Archiv");
        }
        bool masterDataImported = true;
        QCOMPARE(f.import(path, masterDataImported), 2);
        QVERIFY(!masterDataImported);
        QVERIFY(!f.doc()->masterDataImportVersion().isValid());
    }

    // ---- damaged files ----

    void damagedFilesEndInAMessage()
    {
        ImportFixture f;
        const QString folder = f.path("cloud");
        QVERIFY(QDir().mkpath(folder));
        // Writes a set of files, each broken in its own way, and names the damage of each. The
        // names are the keys of the table below.
        const QList<KvzTest::DamagedExchangeFile> files = KvzTest::writeDamagedExchangeFiles(folder);
        // Guards the table of results: a kind added to the helper has to be added there as well.
        QCOMPARE(files.size(), 14);
        const QHash<QString, int> results = {{"truncated", 3},
                                             {"pages overwritten", 3},
                                             {"not SQLite", 3},
                                             {"empty", 3},
                                             {"missing tables", 3},
                                             {"view named entry", 3},
                                             {"text in integer columns", 0},
                                             {"NULLs in NOT NULL columns", 3},
                                             {"10 MB meta value", 3},
                                             {"folder named kze", 1},
                                             {"photo without image", 0},
                                             {"time record of another report", 0},
                                             {"type out of range", 0},
                                             {"20 MB blob", 0}};
        const QStringList titles = {"Synchronisationsfehler", "Datenbankfehler",
                                    "Stammdaten Synchronisation"};
        for (const KvzTest::DamagedExchangeFile& file : files) {
            // One diary serves all the files in turn, so messages have to be cleared in each pass
            // and the comparison state taken anew, as accepted files change the diary.
            KVZMessageBox::clearShown();
            const QByteArray diary = f.diaryContent();
            // The folder named like an exchange file has no content to hash; the empty value skips
            // the comparison further down.
            const QByteArray before = QFileInfo(file.path).isFile() ? hashOf(file.path) : QByteArray();
            bool masterDataImported = false;
            // An unknown name gives -1, which is none of the results in the table, so it fails
            // here and does not pass unnoticed.
            QCOMPARE(f.import(file.path, masterDataImported), results.value(file.name, -1));
            for (const KVZMessageBox::Shown& box : KVZMessageBox::shown()) {
                QVERIFY2(titles.contains(box.title), qPrintable(file.name + ": " + box.title));
                // Keeps file content out of the messages: a box that quoted the 10 MB meta value
                // would be far over this limit.
                QVERIFY2(box.text.size() < 2000, qPrintable(file.name));
            }
            // No silent refusal: a result other than 0 needs at least one message, and the diary
            // must be unchanged.
            if (results.value(file.name) != 0)
                QVERIFY2(!KVZMessageBox::shown().isEmpty(), qPrintable(file.name));
            if (results.value(file.name) != 0)
                QCOMPARE(f.diaryContent(), diary);
            if (!before.isEmpty())
                QCOMPARE(hashOf(file.path), before);
            for (const KVZReportSynchronisationResult* record : qAsConst(f.sync.resultList))
                QVERIFY2(record->resultCode == 1 || record->resultCode == -2, qPrintable(file.name));
            if (file.name == "type out of range")
                QCOMPARE(f.sync.resultList.size(), 2);
            // Given that a code is either 1 or -2, a sum of -1 is only possible with one of each:
            // 1 + 1 would be 2 and -2 - 2 would be -4. So one report came in and the other did
            // not, in whichever order.
            if (file.name == "type out of range")
                QCOMPARE(f.sync.resultList.first()->resultCode + f.sync.resultList.last()->resultCode, -1);
            // Deletes the records and empties the list, so the next pass checks only its own
            // results.
            f.sync.clearResultList(f.sync.resultList);
            QVERIFY(!QSqlDatabase::contains(KVZExchangeFile::ConnectionName));
        }
    }

    // A photo whose picture declares more pixels than any camera makes comes in as it
    // stands; the report prints within little memory, its caption naming the picture
    // that was left out.
    void aHugeImportedPictureIsNamedInThePrint_data() { KvzTest::addHostilePictureRows(); }

    void aHugeImportedPictureIsNamedInThePrint()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, declared);
        QVERIFY(!picture.isEmpty());
        ImportFixture f;
        const QString path = f.path("Bau.2015-03-01T10-15-30.kze");
        {
            ExchangeFileBuilder file(path);
            const int entry = file.addReport("001", QDate(2015, 3, 1));
            // The same bytes are passed for both pictures of the image row.
            const int image = file.addImage(picture, picture);
            file.addChild("entry_photo", entry,
                          {{"type", 1}, {"pos", 1}, {"photo_image_id", image}, {"caption", "Nordfassade"}});
        }
        QCOMPARE(f.import(path), 0);
        // The report just imported has the highest id.
        const int report = f.diary.scalar("SELECT max(id) FROM entry").toInt();
        // Equal length shows that the picture was stored without being scaled or encoded again.
        QCOMPARE(f.diary.scalar("SELECT length(image) FROM image ORDER BY id DESC LIMIT 1").toInt(),
                 picture.size());

        const QString pdf = f.path("Bericht.pdf");
        // Created after the import, so only the printing is measured.
        const KvzTest::MemoryPeak memory;
        CKzPrintoutReport(nullptr, {report}).print(CKzPrintout::Pdf, pdf, false, QString());
        // 300 MB leaves room for ordinary printing but not for decoding a picture of the declared
        // size.
        QVERIFY2(memory.riseKb() < 300 * 1024, qPrintable(QString::number(memory.riseKb())));
        // simplified() turns line breaks into single blanks, so a caption wrapped in the PDF is
        // still found as one text.
        const QString text = KvzTest::pdfPageText(pdf, 0).simplified();
        QVERIFY2(text.contains("Nordfassade"), qPrintable(text));
        // The size comes from what the picture declares, so it can be named without decoding any
        // pixels.
        QVERIFY2(text.contains(
                     QString("Bild nicht gedruckt, zu groß (%1)").arg(KVZImageReader::sizeText(declared))),
                 qPrintable(text));
        // The picture left out still counts in the numbering of the report.
        QVERIFY(text.contains("Bild 1 von 1 von Leistungsstand"));
    }
};

// Supplies the main function. The moc include after it is needed because the Q_OBJECT class is
// defined in a .cpp file and not in a header.
KVZ_TEST_MAIN(TestExchangeImport)
#include "tst_exchangeimport.moc"
