/*
 * Checks the making of a follow-up diary: a new file that takes over the master data of the open
 * diary and starts with one draft report. The first tests run KVZFollowUpWriter alone and read its
 * file back through a second connection. The others run KVZFollowUpCommand, whose hooks append
 * their names to one list, so that the order of save, stop, close, open and start can be compared.
 * The new file names its origin as "exportedFrom" and the old diary names the new file as
 * "exportedTo"; much of the testing is about when that second mark may exist.
 */
#include "kvzallentrytablemodel.h"
#include "kvzclock.h"
#include "kvzcloudsync.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzexchangebuilder.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzfollowupcommand.h"
#include "kvzfollowupwriter.h"
#include "kvzmessagebox.h"
#include "kvzschemadb.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <memory>

using KvzTest::shownTitles;

namespace {
// Path of a predecessor, used as plain text in the meta and number tables. No such file is
// created.
const QString Earlier = QStringLiteral("/alt/Vorgänger.kz2");

// One string per row, with the columns joined by "|" and an SQL NULL written as NULL, as the
// expected texts below show.
QStringList rows(QSqlDatabase db, const QString& sql)
{
    return KvzTest::rowTexts(db, sql);
}

// The tests take this list before and after a command to find temporary files it left behind.
QStringList tempFiles()
{
    return QDir(KVZDocument::tempRoot()).entryList(QDir::Files);
}

// A diary file read through its own connection for as long as the object lives.
class FileReader
{
public:
    explicit FileReader(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "READBACK");
        db.setDatabaseName(path);
        db.open();
    }
    ~FileReader() { QSqlDatabase::removeDatabase("READBACK"); }
    QSqlDatabase db() const { return QSqlDatabase::database("READBACK"); }
    QStringList rows(const QString& sql) const { return ::rows(db(), sql); }
    // Gives an empty string when there is no row, so no row and an empty value look the same here.
    QString value(const QString& sql) const { return rows(sql).value(0); }
};

// The sync object with the two switches recorded instead of run.
class RecordingSync : public KVZCloudSync
{
public:
    using KVZCloudSync::KVZCloudSync;
    QStringList* calls = nullptr;
    // False plays a switch-on that did not come about, for example because the user cancelled it.
    bool startWorks = true;
    bool startCloudSync(bool silent) override
    {
        *calls << QString("start %1 %2")
                      .arg(silent)
                      .arg(QFileInfo(hooks().document()->getFilepath()).fileName());
        return startWorks;
    }
    bool stopCloudSync(bool ask) override
    {
        *calls << QString("stop %1 %2").arg(ask).arg(QFileInfo(hooks().document()->getFilepath()).fileName());
        return true;
    }
};
} // namespace

// The follow-up document: its writer read back from a real diary, and the command around it
// with the window's document commands recorded on a temporary cloud folder.
class TestFollowUp : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<RecordingSync> sync;
    // A member and not a local variable, because KVZFileOps keeps a pointer to it until cleanup()
    // takes it away.
    KvzTest::FailingFileOps files;
    QStringList calls;
    bool writeProtected = false;
    bool openFails = false;
    // Any value but 0 is returned by the save hook as its result, and the diary is then not saved
    // at all.
    int saveAnswer = 0;
    int logo1 = 0;
    int logo2 = 0;
    // Handed to the command by runCommand() at each call, so a test can replace it after init() to
    // make the writing step fail.
    KVZFollowUpCommand::Writer writer;

    KVZDocument* doc() { return diary->doc(); }
    QSqlDatabase db() const { return *KVZDocument::database(); }
    QString path(const QString& name) const { return dir->filePath(name); }
    QString local() const { return path("local/Bau.kz2"); }
    QString target() const { return path("neu/Folge.kz2"); }

    // The fixture's own writes: the diary as opened, no change of the user's.
    bool exec(const QString& sql, const QVariantList& values = {})
    {
        const KVZDocumentMarks::Unmarked fixture;
        return KvzTest::execBound(db(), sql, values);
    }

    // Reports numbered as given (the model read again) and the "entry" counter (0: no row).
    void setUpReports(const QStringList& numbers, int entryCounter)
    {
        QVERIFY(exec("DELETE FROM entry"));
        for (const QString& number : numbers) {
            const int id = diary->addReport();
            QVERIFY(exec("UPDATE entry SET number = ? WHERE id = ?", {number, id}));
        }
        doc()->modelEntryAll()->select();
        QVERIFY(exec("DELETE FROM id_generator WHERE id_table = 'entry'"));
        if (entryCounter > 0)
            QVERIFY(
                exec("INSERT INTO id_generator (id_table, id_counter) VALUES ('entry', ?)", {entryCounter}));
    }

    // Companies of categories 1, 2, 0, -1, two logos, meta texts with quotes and line breaks,
    // the numbers of a predecessor.
    void setUpMasterData()
    {
        QVERIFY(exec("DELETE FROM company"));
        int id = 10;
        // The ids run from 11 to 14, so the categories 1 and 2 belong to 11 and 12, the two
        // companies the new file has to contain. A braced list is evaluated from left to right, so
        // pos gets the id just raised.
        for (int category : {1, 2, 0, -1}) {
            QVERIFY(
                exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                     "city, telephone, telefax, mobile, email, pos) VALUES (?, ?, 'Rohbau', 'Anna', "
                     "'O''Brien', 'Bau & Söhne', 'Weg 1', '12345', 'Köln', '', '', '', '', ?)",
                     {++id, category, id}));
        }
        QPixmap red(40, 30);
        red.fill(Qt::red);
        QPixmap blue(20, 50);
        blue.fill(Qt::blue);
        logo1 = doc()->createImage(red);
        doc()->createImage(blue); // a picture that is no logo
        // Made from the same pixels as the picture before it. The two can be told apart by id
        // alone, which is why the read-back compares ids as well as contents.
        logo2 = doc()->createImage(blue);
        QVERIFY(exec("UPDATE kvz SET logo_image_id = ?, logo2_image_id = ?", {logo1, logo2}));
        // An older version than the writer's own, so that the read-back can tell a version that
        // was written from one that was merely copied.
        QVERIFY(exec("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)", {"fileversion", "0.3"}));
        QVERIFY(exec("INSERT INTO meta (key, value) VALUES (?, ?)",
                     {"synchronisationMailRecipients", "a'b@x.de; \"Chef\"\nc@x.de"}));
        QVERIFY(exec("INSERT INTO meta (key, value) VALUES (?, ?)", {"exportedFrom", Earlier}));
        QVERIFY(exec(
            "INSERT INTO external_entry_number (number, filepath) VALUES ('001', ?), ('002 (Entwurf)', ?)",
            {Earlier, Earlier}));
        // The rows went in by plain SQL behind the model's back, and code that asks the model
        // would not see them before this.
        doc()->modelMeta()->select();
    }

    // Runs the writer as the command does; the new file stays at file.
    bool write(const QString& file, const QString& targetPath)
    {
        bool written = false;
        {
            QSqlDatabase out = QSqlDatabase::addDatabase("QSQLITE", KVZFollowUpCommand::Connection);
            out.setDatabaseName(file);
            written = KVZFollowUpWriter(*doc(), window.get()).write(out, targetPath);
            out.close();
        }
        QSqlDatabase::removeDatabase(KVZFollowUpCommand::Connection);
        return written;
    }

    // Reads the table itself and not the model, so that a mark present in just one of the two is
    // noticed.
    QString diaryMeta(const QString& key)
    {
        return rows(db(), QString("SELECT value FROM meta WHERE key = '%1'").arg(key)).value(0);
    }

    void runCommand() { KVZFollowUpCommand{sync.get(), window.get(), writer}.run(); }

private slots:
    // Order matters: the clock is fixed first because the draft takes its date and time from it,
    // and the diary is filled and saved before the hooks are built around it. The modified flag
    // and the boxes are cleared at the end, so that a test sees nothing of this preparation.
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZClock::setNow(QDateTime(QDate(2026, 3, 4), QTime(7, 8, 9)));
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(path("local"));
        QDir().mkpath(path("neu"));
        QDir().mkpath(path("drive/Apps/Tramveld"));
        QSettings().setValue("syncCloud/activeGDriveFolder", path("drive"));
        calls.clear();
        writeProtected = openFails = false;
        saveAnswer = 0;
        files = KvzTest::FailingFileOps();

        diary = std::make_unique<KvzTest::DiaryFixture>();
        setUpMasterData();
        // Gives the draft its expected values: the highest report is 012, so the number is 013,
        // and the counter 57 leads to id 58.
        setUpReports({"011", "012 (Entwurf)"}, 57);
        QCOMPARE(doc()->saveDocument(local()), 0);

        window = std::make_unique<QWidget>();
        KVZCloudSync::Hooks hooks;
        // Cloud 2 is Google Drive, whose root was set above to the "drive" folder; its
        // Apps/Tramveld is where exchange and master-data files go.
        hooks.activeCloud = [] { return 2; };
        hooks.document = [this] { return doc(); };
        hooks.isWriteProtected = [this](const QString&) { return writeProtected; };
        hooks.updateGui = [this] { calls << "title"; };
        // Records the call and then really saves, unless saveAnswer is set. The tests can
        // therefore look into the saved file as well as at the order of calls.
        hooks.saveDocument = [this](bool saveAs, bool explicitSave) {
            calls << QString("save %1 %2").arg(saveAs).arg(explicitSave);
            return saveAnswer != 0 ? saveAnswer : doc()->saveDocument(QString());
        };
        hooks.closeDocument = [this](bool askSave) {
            calls << QString("close %1").arg(askSave);
            return doc()->closeDocument();
        };
        hooks.openDocumentInRun = [this](const QString& p, bool noRecent, bool skipSave) {
            calls << QString("open %1 %2 %3").arg(QFileInfo(p).fileName()).arg(noRecent).arg(skipSave);
            bool ok = true;
            return !openFails && doc()->openDocument(p, ok) ? 0 : 2;
        };
        hooks.setCloudSyncActions = [this](bool synchronised) {
            calls << QString("actions %1").arg(synchronised);
        };
        hooks.syncStateChanged = [](const QString&) {};
        // The hooks are moved into the sync object, so a test that wants to change one afterwards
        // has to go through sync->hooks().
        sync = std::make_unique<RecordingSync>(window.get(), nullptr, std::move(hooks));
        sync->calls = &calls;
        writer = [this](QSqlDatabase out, const QString& targetPath) {
            return KVZFollowUpWriter(*doc(), window.get()).write(out, targetPath);
        };

        KVZShellHooks& shell = KVZShellHooks::instance();
        shell.submitEdits = [this] {
            calls << "submit";
            return true;
        };
        shell.releaseReport = [this] { calls << "release"; };
        shell.showFirstReport = [this] { calls << "first"; };
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
    }

    void cleanup()
    {
        KVZFileOps::setInstance(nullptr);
        KVZShellHooks::reset();
        KVZClock::reset();
        sync.reset();
        diary.reset();
        KVZDocument::setModified(false);
    }

    // At least three digits, filled with zeros, and simply one more digit beyond 999: 12 gives
    // "013", 999 gives "1000".
    void draftNumbers_data()
    {
        QTest::addColumn<int>("highest");
        QTest::addColumn<QString>("number");
        QTest::newRow("no reports") << 0 << "001 (Entwurf)";
        QTest::newRow("12") << 12 << "013 (Entwurf)";
        QTest::newRow("999") << 999 << "1000 (Entwurf)";
    }

    void draftNumbers()
    {
        QFETCH(int, highest);
        QFETCH(QString, number);
        QCOMPARE(KVZFollowUpWriter::draftNumber(highest), number);
    }

    // Compares the new file table by table with the diary it was made from, then checks that the
    // diary itself got its mark.
    void followUpReadBack()
    {
        // Has to be read before the writing, which adds "exportedTo" to the diary. That mark
        // belongs to the old file and must not turn up in the new one.
        const QStringList metaBefore = rows(db(), "SELECT key, value FROM meta ORDER BY key");
        const QString file = path("neu/bau.tmp");
        QVERIFY(write(file, target()));
        QVERIFY(KVZMessageBox::shown().isEmpty());

        FileReader out(file);
        QStringList expectedMeta;
        // Derives the expected rows from the diary: the version is raised, the predecessor's
        // "exportedFrom" makes way for this diary's own path, and the rest is carried over as it
        // is.
        for (const QString& row : metaBefore) {
            if (row.startsWith("fileversion|"))
                expectedMeta << "fileversion|0.4";
            else if (!row.startsWith("exportedFrom|"))
                expectedMeta << row;
        }
        expectedMeta << "exportedFrom|" + local();
        expectedMeta.sort();
        QCOMPARE(out.rows("SELECT key, value FROM meta ORDER BY key"), expectedMeta);
        QVERIFY(expectedMeta.contains("synchronisationMailRecipients|a'b@x.de; \"Chef\"\nc@x.de"));

        QCOMPARE(out.rows("SELECT * FROM image ORDER BY id"),
                 rows(db(),
                      QString("SELECT * FROM image WHERE id IN (%1, %2) ORDER BY id").arg(logo1).arg(logo2)));
        // Holds the two ids to be sure that the third picture, which no logo refers to, was left
        // out.
        QCOMPARE(out.rows("SELECT id FROM image ORDER BY id"),
                 (QStringList{QString::number(logo1), QString::number(logo2)}));
        QCOMPARE(out.rows("SELECT * FROM company ORDER BY id"),
                 rows(db(), "SELECT * FROM company WHERE category > 0 ORDER BY id"));
        QCOMPARE(out.rows("SELECT id FROM company ORDER BY id"), (QStringList{"11", "12"}));
        QCOMPARE(out.rows("SELECT * FROM kvz"), rows(db(), "SELECT * FROM kvz"));
        // The earlier numbers, then every report's number as stored (the save marks open ones).
        QCOMPARE(out.rows("SELECT number, filepath FROM external_entry_number"),
                 (QStringList{"001|" + Earlier, "002 (Entwurf)|" + Earlier, "011 (Entwurf)|" + local(),
                              "012 (Entwurf)|" + local()}));

        // The draft: stored in the same forms as a report the editor adds.
        QCOMPARE(
            out.rows("SELECT id, number, locked, inspection_date, inspection_time_from, inspection_time_to, "
                     "env_time, print_notice, construction_material_sample, user_id FROM entry"),
            QStringList{"58|013 (Entwurf)|0|2026-03-04|07:08:09.000|07:08:09.000|07:08:09.000|0|0|NULL"});
        // SQLite stores a type with each value. Comparing typeof() makes sure that the draft's
        // dates have the same storage class as those of a normal report and not merely the same
        // look.
        QCOMPARE(
            out.rows("SELECT typeof(inspection_date), typeof(inspection_time_from) FROM entry"),
            rows(db(), "SELECT typeof(inspection_date), typeof(inspection_time_from) FROM entry LIMIT 1"));
        QCOMPARE(out.value("SELECT inspection_date FROM entry"),
                 diary->scalar("SELECT inspection_date FROM entry LIMIT 1").toString());
        // The counter has moved on to the draft's id, so the next report gets 59 and not 58 again.
        QCOMPARE(out.value("SELECT id_counter FROM id_generator WHERE id_table = 'entry'"), QString("58"));
        QCOMPARE(
            out.rows("SELECT id_table, id_counter FROM id_generator WHERE id_table <> 'entry' ORDER BY 1"),
            rows(db(), "SELECT id_table, id_counter FROM id_generator WHERE id_table <> 'entry' ORDER BY 1"));
        // The draft starts without details: no attendees, photos, tasks or other dependent rows
        // come along from the old reports.
        for (const QString table :
             {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_photo",
              "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
              "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment",
              "audio"})
            QVERIFY2(out.value(QString("SELECT count(*) FROM %1").arg(table)) == "0", qPrintable(table));

        // The diary is marked, through its model too.
        QCOMPARE(diaryMeta("exportedTo"), target());
        QVERIFY(doc()->exportedTo());
        bool found = false;
        QCOMPARE(KVZFollowUpWriter::exportedTo(*doc(), found), target());
        QVERIFY(found);
    }

    // The draft's number and id by the diary's highest report and counter.
    void numberingAndCounter_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<int>("counter"); // 0: no "entry" row
        QTest::addColumn<QString>("draft");
        QTest::newRow("no reports, no counter") << QStringList{} << 0 << "1|001 (Entwurf)|1";
        QTest::newRow("draft 012") << QStringList{"012 (Entwurf)", "003"} << 57 << "58|013 (Entwurf)|58";
        QTest::newRow("999") << QStringList{"999", "998a"} << 3 << "4|1000 (Entwurf)|4";
    }

    // The id comes from the counter and the number from the reports, independently: "999" with
    // counter 3 gives id 4 and number 1000. Texts behind the digits, as in "012 (Entwurf)" or
    // "998a", do not disturb the search for the highest number.
    void numberingAndCounter()
    {
        QFETCH(QStringList, numbers);
        QFETCH(int, counter);
        QFETCH(QString, draft);
        setUpReports(numbers, counter);
        QVERIFY(write(path("neu/x.tmp"), target()));
        FileReader out(path("neu/x.tmp"));
        QCOMPARE(
            out.value("SELECT e.id || '|' || e.number || '|' || g.id_counter FROM entry e, id_generator g "
                      "WHERE g.id_table = 'entry'"),
            draft);
        // Two numbers of the predecessor from setUpMasterData() plus one for each report, so 2, 4
        // and 4 in the three rows.
        QCOMPARE(out.rows("SELECT number FROM external_entry_number").size(), 2 + numbers.size());
    }

    // A logo without its picture stays behind; an earlier mark keeps its value.
    void missingLogoAndEarlierMark()
    {
        QVERIFY(exec("DELETE FROM image WHERE id = ?", {logo2}));
        QVERIFY(exec("INSERT INTO meta (key, value) VALUES ('exportedTo', '/x/erste.kz2')"));
        doc()->modelMeta()->select();
        QVERIFY(write(path("neu/x.tmp"), target()));
        FileReader out(path("neu/x.tmp"));
        QCOMPARE(out.rows("SELECT id FROM image"), QStringList{QString::number(logo1)});
        QCOMPARE(out.value("SELECT count(*) FROM meta WHERE key = 'exportedTo'"), QString("0"));
        QCOMPARE(diaryMeta("exportedTo"), QString("/x/erste.kz2"));
    }

    // Each failure has to return false and show its boxes. The check for the mark stands at the
    // end and so covers both attempts.
    void writerFailures()
    {
        // The new file cannot be opened: a folder stands at its name.
        QVERIFY(QDir().mkpath(path("neu/ordner.tmp")));
        QVERIFY(!write(path("neu/ordner.tmp"), target()));
        QCOMPARE(shownTitles(), QStringList{"Fehler"});
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Export-Datenbank konnte nicht erstellt werden!"));

        // A company row the new file refuses: its box, then the export failure; no mark yet.
        KVZMessageBox::clearShown();
        // The new file's company table has no such column, so the copied row is refused there. As
        // the companies are copied before the mark is made, the diary stays unmarked.
        QVERIFY(exec("ALTER TABLE company ADD COLUMN extra TEXT"));
        QVERIFY(!write(path("neu/x.tmp"), target()));
        QCOMPARE(shownTitles(), (QStringList{"SQL Error", "Fehler"}));
        QVERIFY(!doc()->exportedTo());
    }

    // ---- the command ----

    // Every way the command stops before the build: nothing written, no mark, no save.
    void commandStops_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("text"); // of the last box, when given
        const QStringList exportTitle{"Stammdaten Export"};
        QTest::newRow("sample project, write-protected")
            << "sample" << exportTitle << "Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.";
        QTest::newRow("write-protected")
            << "protected" << exportTitle
            << "Der Stammdaten Export kann für dieses Dokument nicht durchgeführt "
               "werden,\nda die Datei LOCAL schreibgeschützt ist.";
        QTest::newRow("never saved") << "new" << exportTitle
                                     << "Der Stammdaten Export kann für dieses Dokument nicht durchgeführt "
                                        "werden,\nda das Dokument noch nicht gespeichert wurde.";
        QTest::newRow("earlier format cancelled") << "format cancel" << exportTitle << "";
        QTest::newRow("earlier follow-up, No")
            << "marked" << QStringList{"Hinweis"}
            << "Die Stammdaten dieser Datei wurden bereits exportiert nach /x/erste.kz2.\nExport der "
               "Stammdaten fortsetzen?";
        QTest::newRow("unsaved changes, No") << "modified" << QStringList{"Hinweis"}
                                             << "Die Datei wird vor dem Exportieren der Stammdaten "
                                                "gespeichert!\nExport der Stammdaten fortsetzen?";
        QTest::newRow("dialog cancelled") << "cancel" << QStringList{} << "";
        // An existing file is asked about first, then refused.
        const QStringList replaceAndRefuse{"Stammdaten Export", "Fehler"};
        QTest::newRow("the diary as target")
            << "same" << replaceAndRefuse << "Sie können nicht in die Originaldatei exportieren!";
        QTest::newRow("the diary through a link") << "link" << replaceAndRefuse << "";
        QTest::newRow("the diary spelled otherwise") << "spelling" << replaceAndRefuse << "";
    }

    // Brings the diary into the state named by the row, runs the command once and then demands
    // that nothing happened: no target, no new temporary file, no recorded call and the diary file
    // unchanged byte for byte.
    void commandStops()
    {
        QFETCH(QString, setup);
        QFETCH(QStringList, titles);
        QFETCH(QString, text);
        if (setup == "sample") {
            // The key is written straight into the closed file, and the diary is opened again to
            // pick it up. The inner block ends the reader's connection before that.
            QVERIFY(doc()->closeDocument());
            {
                FileReader file(local());
                QVERIFY(QSqlQuery(file.db()).exec("INSERT INTO meta (key, value) VALUES ('isdp', '42')"));
            }
            bool ok = true;
            QVERIFY(doc()->openDocument(local(), ok));
            // Write protection is switched on as well, so that the text shows which reason comes
            // first: the sample project's and not the protected file's.
            writeProtected = true;
        }
        if (setup == "protected")
            writeProtected = true;
        if (setup == "new") {
            QVERIFY(doc()->closeDocument());
            QVERIFY(doc()->createDocument(false));
        }
        if (setup == "format cancel") {
            doc()->upgradedFromOlderVersion = true;
            KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        }
        if (setup == "marked") {
            QVERIFY(exec("INSERT INTO meta (key, value) VALUES ('exportedTo', '/x/erste.kz2')"));
            doc()->modelMeta()->select();
            KVZMessageBox::setNextAnswer(QMessageBox::No);
        }
        if (setup == "modified") {
            KVZDocument::setModified(true);
            KVZMessageBox::setNextAnswer(QMessageBox::No);
        }
        // These four get as far as the file dialog. The others stop earlier, and an answer
        // prepared for them would stay unused.
        const bool asksForTarget = QStringList{"cancel", "same", "link", "spelling"}.contains(setup);
        QString chosen = target();
        if (setup == "cancel")
            chosen.clear();
        if (setup == "same")
            chosen = local();
        if (setup == "link") {
            // The link and the spelling with ".." and a double slash both lead to the diary under
            // a path text that differs from its own. A comparison of plain strings would let the
            // command replace the diary with the new file.
            QVERIFY(QFile::link(local(), path("neu/Verweis.kz2")));
            chosen = path("neu/Verweis.kz2");
        }
        if (setup == "spelling")
            chosen = path("neu/../local//Bau.kz2");
        if (asksForTarget)
            KvzTest::replaceWith(chosen);
        // Taken after the preparation, which itself may write the file, so that a difference can
        // come from the command alone.
        const QByteArray diaryBytes = KvzTest::readBytes(local());
        const QStringList before = tempFiles();

        runCommand();
        QCOMPARE(shownTitles(), titles);
        if (!text.isEmpty())
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString(text).replace("LOCAL", QDir::toNativeSeparators(local())));
        QVERIFY(!QFile::exists(target()));
        QCOMPARE(tempFiles(), before);
        QVERIFY(calls.isEmpty());
        QCOMPARE(KvzTest::readBytes(local()), diaryBytes);
        // The "marked" row put the mark there itself; in the others a mark would name a file that
        // was never made.
        if (setup != "marked")
            QVERIFY(!doc()->exportedTo());
        if (setup == "format cancel")
            QVERIFY(doc()->upgradedFromOlderVersion);
    }

    // The new file replaces an earlier one at the target and becomes the open diary.
    void followUpTakesOver()
    {
        QVERIFY(KvzTest::writeBytes(target(), "alt"));
        KvzTest::replaceWith(target());
        const QStringList before = tempFiles();
        runCommand();
        QCOMPARE(shownTitles(), QStringList{"Stammdaten Export"}); // the replace question
        const KVZFileDialogHelper::Request asked = KVZFileDialogHelper::requests().last();
        QCOMPARE(asked.caption, QString("Stammdaten Export"));
        QCOMPARE(asked.startPath, path("local"));
        QCOMPARE(asked.filter, QString("Kelvodex (*.kz2)"));
        QCOMPARE(calls, (QStringList{"save 0 1", "close 0", "open Folge.kz2 1 1"}));
        QCOMPARE(doc()->getFilepath(), target());
        QVERIFY(doc()->exportedFrom());
        // The fixture now reads the new file, because it is the open document; its one report is
        // the draft.
        QCOMPARE(diary->scalar("SELECT number FROM entry").toString(), QString("013 (Entwurf)"));
        QCOMPARE(tempFiles(), before);
        FileReader old(local());
        QCOMPARE(old.value("SELECT value FROM meta WHERE key = 'exportedTo'"), target());
    }

    // An earlier format is saved in the current one first; a listed diary's master-data file follows.
    void earlierFormatSavedFirst_data()
    {
        QTest::addColumn<bool>("masterData"); // else only the companies changed
        QTest::newRow("master data changed") << true;
        QTest::newRow("only companies changed") << false;
    }

    // The dialog is cancelled after the question was accepted, so the command ends right after the
    // first save and its effects can be seen by themselves.
    void earlierFormatSavedFirst()
    {
        QFETCH(bool, masterData);
        sync->addSyncFile2List(local(), {});
        doc()->upgradedFromOlderVersion = true;
        (masterData ? doc()->masterDataModified : doc()->companiesModified) = true;
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(QString());
        runCommand();
        QCOMPARE(shownTitles(), QStringList{"Stammdaten Export"});
        QVERIFY(!doc()->upgradedFromOlderVersion);
        const QString masterDataFile = path("drive/Apps/Tramveld/Bau.mdd");
        // The master-data file takes the diary's name and goes to the cloud folder, but only if
        // master data changed. Changed companies alone write none and keep their flag for later.
        QCOMPARE(QFile::exists(masterDataFile), masterData);
        QVERIFY(!QFile::exists(masterDataFile + ".bck"));
        QCOMPARE(doc()->masterDataModified || doc()->companiesModified, !masterData);
        // No "save" in the list: this first save does not pass through the recorded hook.
        QCOMPARE(calls, QStringList{"submit"}); // the editor's edits go into that save
    }

    void earlierFormatWhoseSaveFails()
    {
        doc()->upgradedFromOlderVersion = true;
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        // Installed this late because init() needs a working replacement for its own save of the
        // diary.
        KVZFileOps::setInstance(&files);
        files.failReplace = true; // the save cannot put its file in place
        runCommand();
        QCOMPARE(shownTitles().first(), QString("Stammdaten Export"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Beim Speichern des Dokuments ist ein Fehler aufgetreten!"));
        // The save failed, so the document must go on counting as one of the earlier format.
        QVERIFY(doc()->upgradedFromOlderVersion);
        QCOMPARE(calls, QStringList{"submit"});
    }

    // Exchange files waiting for a listed diary are merged (the editor's edits written first) before
    // the first question.
    void waitingExchangeFilesFirst_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << true;
        QTest::newRow("not listed") << false;
    }

    // Two exchange files, named after the diary and a day each, bring the reports 020 and 021. For
    // a listed diary the reports grow from 2 to 4 and the files disappear; for an unlisted one
    // both stay as they were.
    void waitingExchangeFilesFirst()
    {
        QFETCH(bool, listed);
        if (listed)
            sync->addSyncFile2List(local(), {});
        const QString cloudFolder = path("drive/Apps/Tramveld");
        for (int i = 0; i < 2; ++i) {
            KvzTest::ExchangeFileBuilder file(cloudFolder +
                                              QString("/Bau.2026-05-0%1T10-00-00.kze").arg(4 + i));
            file.addReport(
                QString("02%1").arg(i), QDate(2026, 5, 4 + i),
                {{"user_id", "MK"}, {"creation_date", QString("2026-05-0%1T07:00:00").arg(4 + i)}});
        }
        // Replaces the plain recording of init() with one that notes whether a box was already on
        // screen, since the edits have to be written before the merge reports its result.
        KVZShellHooks::instance().submitEdits = [this] {
            calls << (KVZMessageBox::shown().isEmpty() ? "submit" : "submit after a box");
            return true;
        };
        // Makes the command ask about unsaved changes, a question that gives the test a fixed
        // place to stop, before the file dialog.
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        runCommand();
        QCOMPARE(shownTitles().last(), QString("Hinweis"));
        const int waiting = QDir(cloudFolder).entryList({"*.kze"}).size();
        const int reports = diary->scalar("SELECT count(*) FROM entry").toInt();
        if (listed) {
            QCOMPARE(calls, (QStringList{"submit", "release", "title", "first"}));
            QCOMPARE(shownTitles(), (QStringList{"Ergebnis der Synchronisation", "Hinweis"}));
            QCOMPARE(reports, 4);
            QCOMPARE(waiting, 0);
        } else {
            QCOMPARE(shownTitles(), QStringList{"Hinweis"});
            QVERIFY(calls.isEmpty());
            QCOMPARE(reports, 2);
            QCOMPARE(waiting, 2);
        }
    }

    // Whatever fails after the writer ran, the diary keeps no mark naming a file that is not there.
    void failuresLeaveNoMark_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("marked"); // an earlier follow-up: its mark stays
        QTest::addColumn<QStringList>("titles");
        // Each replaces the earlier file at the target: asked about first.
        const QString replace = "Stammdaten Export";
        QTest::newRow("writer") << "writer" << false << QStringList{replace};
        QTest::newRow("writer, earlier mark") << "writer" << true << QStringList{"Hinweis", replace};
        QTest::newRow("save") << "save" << false << QStringList{replace};
        QTest::newRow("placement") << "placement" << false << QStringList{replace, "Fehler"};
    }

    void failuresLeaveNoMark()
    {
        QFETCH(QString, failure);
        QFETCH(bool, marked);
        QFETCH(QStringList, titles);
        if (marked) {
            QVERIFY(exec("INSERT INTO meta (key, value) VALUES ('exportedTo', '/x/erste.kz2')"));
            doc()->modelMeta()->select();
            KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        }
        QVERIFY(KvzTest::writeBytes(target(), "alt"));
        QString tempPath;
        if (failure == "writer") {
            // The real writer does all its work, the mark included, and success is then turned
            // into failure. This is the hardest case, as the command has to take back a mark that
            // exists already. The file's path is noted to check its removal.
            writer = [&](QSqlDatabase out, const QString& targetPath) {
                tempPath = out.databaseName();
                KVZFollowUpWriter(*doc(), window.get()).write(out, targetPath);
                return false; // after the mark was made
            };
        }
        if (failure == "save")
            saveAnswer = 2;
        // The diary's save replaces a file as well and would fail first if the faulty operations
        // were installed now. So they are put in place by the save hook, once the save is through.
        if (failure == "placement") {
            files.failReplace = true;
            auto& save = sync->hooks().saveDocument;
            // The capture copies the function that the reference stands for, before the assignment
            // replaces it. The new hook therefore calls the old one and not itself.
            save = [this, save](bool saveAs, bool explicitSave) {
                const int saved = save(saveAs, explicitSave);
                KVZFileOps::setInstance(&files);
                return saved;
            };
        }
        KvzTest::replaceWith(target());
        const QStringList before = tempFiles();
        runCommand();
        QCOMPARE(shownTitles(), titles);
        if (failure == "placement")
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Export-Datenbank konnte nicht erstellt werden!"));
        // The earlier file at the target has to survive a failed attempt, so it may be replaced
        // only as the last step.
        QCOMPARE(KvzTest::readBytes(target()), QByteArray("alt"));
        QCOMPARE(tempFiles(), before);
        if (!tempPath.isEmpty())
            QVERIFY(!QFile::exists(tempPath));
        QCOMPARE(doc()->getFilepath(), local());
        QVERIFY(!calls.contains("close 0"));
        // Read once through the document's model and once from the table; taking the mark out of
        // one of them would leave the other claiming a follow-up.
        bool found = false;
        const QString mark = KVZFollowUpWriter::exportedTo(*doc(), found);
        QCOMPARE(found, marked);
        QCOMPARE(diaryMeta("exportedTo"), marked ? QString("/x/erste.kz2") : QString());
        // In the placement case the diary was saved with the mark in it. Removing it in memory
        // does not change that file, so the diary has to count as modified.
        if (marked)
            QCOMPARE(mark, QString("/x/erste.kz2"));
        else
            QVERIFY(KVZDocument::isModified()); // the next save takes the mark out of the file too
    }

    // Synchronisation follows the new file only when it opened.
    void handOver_data()
    {
        QTest::addColumn<QString>("list"); // "auto", "manual" or ""
        QTest::addColumn<bool>("switchAnswer");
        QTest::addColumn<bool>("startWorks");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("expected");
        const QString open = "open Folge.kz2 1 1";
        // The old diary is switched off while it is still open, and the new one is switched on
        // once it is open. "actions 1" follows only when the switch-on succeeded, as the row
        // "switch-on cancelled" shows by its absence.
        QTest::newRow("switch accepted")
            << "auto" << true << true << true
            << QStringList{"save 0 1", "stop 1 Bau.kz2", "close 0", open, "start 0 Folge.kz2", "actions 1"};
        QTest::newRow("switch declined")
            << "auto" << false << true << true << QStringList{"save 0 1", "close 0", open};
        QTest::newRow("switch-on cancelled")
            << "auto" << true << false << true
            << QStringList{"save 0 1", "stop 1 Bau.kz2", "close 0", open, "start 0 Folge.kz2"};
        // Synchronisation of the old diary was stopped before the opening failed, and no start
        // follows, since there is no new document to start it for.
        QTest::newRow("open fails") << "auto" << true << true << false
                                    << QStringList{"save 0 1", "stop 1 Bau.kz2", "close 0", open};
        QTest::newRow("manual list") << "manual" << false << true << true
                                     << QStringList{"save 0 1", "close 0", open};
        QTest::newRow("manual list, open fails")
            << "manual" << false << true << false << QStringList{"save 0 1", "close 0", open};
    }

    // An automatically synchronised diary leads to a question with both file names; a diary on the
    // manual list is handed over without one.
    void handOver()
    {
        QFETCH(QString, list);
        QFETCH(bool, switchAnswer);
        QFETCH(bool, startWorks);
        QFETCH(bool, opens);
        QFETCH(QStringList, expected);
        if (list == "auto")
            sync->addSyncFile2List(local(), {});
        if (list == "manual")
            QVERIFY(sync->addManualSyncFile2List(local()));
        sync->startWorks = startWorks;
        openFails = !opens;
        // Clears what the preparation may have shown, so that the titles below belong to the
        // command.
        KVZMessageBox::clearShown();
        if (list == "auto")
            KVZMessageBox::setNextAnswer(switchAnswer ? QMessageBox::Yes : QMessageBox::No);
        // No file exists at the target here, so the dialog's answer is enough and no replace
        // question comes up.
        KVZFileDialogHelper::setNextFileName(target());
        runCommand();
        QCOMPARE(calls, expected);
        if (list == "auto") {
            QCOMPARE(shownTitles(), QStringList{"Automatische Synchronisation"});
            QCOMPARE(
                KVZMessageBox::lastShown().text,
                QString("Für die Datei\n%1\nist die automatische Synchronisation eingeschaltet.\n\n"
                        "Automatische Synchronisation jetzt ausschalten und für Datei \n%2\neinschalten?")
                    .arg(QDir::toNativeSeparators(local()), QDir::toNativeSeparators(target())));
        }
        // The finished file stays even if it could not be opened, so the user can still open it
        // later.
        QVERIFY(QFile::exists(target()));
        // The new file joins the manual list only when it opened. The old diary keeps its own
        // entry either way, so both are listed after a successful hand-over.
        QCOMPARE(sync->isInManualSyncFilelist(target()), list == "manual" && opens);
        QCOMPARE(sync->isInManualSyncFilelist(local()), list == "manual");
    }
};

KVZ_TEST_MAIN(TestFollowUp)
#include "tst_followup.moc"
