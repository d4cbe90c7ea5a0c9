/*
 * Drives the real main window through merging device exchange files into a diary, started by hand
 * or through a cloud folder made inside a temporary directory. Tests first queue answers for the
 * message boxes, file choosers and dialogs, then trigger an action or call the window, so the
 * answers must be queued in the order in which the program asks. Afterwards they check the boxes
 * shown, the open document, the synchronisation lists and the saved SQLite file. init() and
 * cleanup() give each data row a new directory and window and reset the shared state. The
 * long-running tests go through importWhile(), which acts on the window in the middle of a merge.
 */
#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzclock.h"
#include "kvzcloudfolders.h"
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentryselectorwidget.h"
#include "kvzentrywidget.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangefileowner.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzfileops.h"
#include "kvzmainwindow.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzreportnumbers.h"
#include "kvzrichtextdocument.h"
#include "kvzshellhooks.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"
#include "kvzstartup.h"
#include "kvzsyncfiletime.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

using KvzTest::ExchangeFileBuilder;

// Importing exchange files by hand and the first import from the cloud folder, on the real window.
class TestManualExchange : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after the directory, so that it is destroyed before it: the open diary and its
    // working copy lie in that directory. useCloud() replaces the window, so pointers into it must
    // be fetched after that call.
    std::unique_ptr<KVZMainWindow> w;
    // The master-data export offers shown so far.
    static QStringList notices()
    {
        // Each matching box adds the same fixed word, so a comparison with {"offer"} checks that
        // exactly one offer came up, without repeating its whole text. Counting starts at the last
        // clearShown().
        QStringList offers;
        for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
            if (shown.text.contains("Stammdaten jetzt exportieren?"))
                offers << "offer";
        return offers;
    }

    // Only builds the name; neither the file nor its folder needs to exist. The result changes
    // with each test, because init() makes a new directory.
    QString path(const QString& name) const { return dir->filePath(name); }
    // Lies two levels below the folder that useCloud() stores in the settings: "drive" is the
    // cloud's root and "Apps/Tramveld" the part in which diaries and exchange files are exchanged.
    QString cloud() const { return path("drive/Apps/Tramveld"); }
    int reports() const
    {
        // Asks the database of the open document, which can be ahead of the saved file. To check
        // what was saved, use scalarInFile() on the diary instead; newDiary() relies on the two
        // giving different reports.
        QSqlQuery query(*KVZDocument::database());
        // -1 marks a query that failed and so differs from a diary without reports, which gives 0.
        return query.exec("SELECT count(*) FROM entry") && query.next() ? query.value(0).toInt() : -1;
    }

    // A diary saved under the path; the window is left with a new document.
    void makeDiary(const QString& file)
    {
        // The save command does not get a chance to make the folder: the path is answered as if
        // picked in the chooser, so the folder has to be there first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // Must be queued before the trigger, since the action asks for the name while it runs.
        KVZFileDialogHelper::setNextFileName(file);
        w->ui.actionFileSaveAs->trigger();
        // A failing QVERIFY leaves this helper but not the calling test, which then carries on
        // without the diary and reports further failures. The first failure is the one to read.
        QVERIFY(QFile::exists(file));
        // Leaves the diary closed, so that a test can have its file found, opened or replaced from
        // the state the program starts in. A test that wants it open calls openDocument()
        // afterwards.
        w->ui.actionFileNew->trigger();
    }
    // An exchange file of the diary with one report "020" and, when asked, master data.
    QString exchangeFile(const QString& file, const QString& diaryName = "Bau.kz2", bool companies = true,
                         bool project = true)
    {
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The builder is a local, so it is gone when the path is returned and does not hold the
        // file while the window imports it.
        ExchangeFileBuilder builder(file, diaryName);
        // "020" differs from the number of a new diary's own report, which lets newDiary() and
        // newDiaryFromACloudExchangeFile() tell the imported report from the default one.
        builder.addReport("020", QDate(2015, 2, 1),
                          {{"user_id", "MK"}, {"creation_date", "2015-02-01T07:00:00"}});
        // Leaving out the project or the companies is what brings up the question about missing
        // data in missingDataWarnings(); without companies and project there is also no export
        // offer after the import.
        if (project)
            builder.setProjectRecord({{"name", "Neubau Kita"}});
        // 7 is the firm's id, by which masterDataKeepsTheFirmsReportsName() finds it again next to
        // the firms 40 to 42 of the diary.
        if (companies)
            builder.addCompany(7, 1, "Planungsbüro Wendt");
        return file;
    }
    QStringList titles() const { return KvzTest::shownTitles(); }
    // Gives the bare file name; a test that has diaries of the same name in several folders has to
    // compare getFilepath() instead. A new document without a path gives an empty name.
    QString openName() const { return QFileInfo(w->document->getFilepath()).fileName(); }
    void useCloud()
    {
        // The folder has to exist before the window is made, and before a test writes exchange
        // files into it.
        QDir().mkpath(cloud());
        // Both settings are written before the new window is built, because the window from init()
        // was made without them.
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path("drive"));
        // The old window is destroyed first. Assigning the new one directly would construct it
        // while the old one still lives, and both would share the document's static state.
        w.reset();
        w = std::make_unique<KVZMainWindow>();
        // The global pointer still refers to the destroyed window until it is set again here.
        mainWindow = w.get();
    }

    // Ends in a blank because the report's index is appended: report 17 says "Leistung laut Gerät
    // Nr. 17". The tests search for the prefix to count all device texts, and for prefix and index
    // to find one report's own.
    static constexpr const char* DeviceText = "Leistung laut Gerät Nr. ";
    static QDateTime importCreation(int report)
    {
        // Gives each report of a file its own creation time, one second apart, and so a key that
        // survives renumbering: report 0 has 07:00:00, report 75 has 07:01:15. ownTexts() uses it
        // to find the report again.
        return QDateTime(QDate(2015, 1, 1), QTime(7, 0)).addSecs(report);
    }

    // The diary "Bau.kz2" open in the window, automatic synchronisation switched on for a cloud run.
    bool openDiary(bool cloudRun)
    {
        // Comes before the diary is made, since useCloud() throws away the window and with it the
        // document.
        if (cloudRun)
            useCloud();
        const QString diary = path("Bau.kz2");
        makeDiary(diary);
        // openDocument() returns 0 when the diary was opened. Synchronisation is started only
        // after that and only for a cloud run; a manual run is finished with the opening.
        return w->openDocument(diary, true, true) == 0 && (!cloudRun || w->cloudSync->startCloudSync(true));
    }

    // An exchange file of n reports for the diary, waiting in the cloud folder or beside the
    // diary; its path. Report i has the number firstNumber + i with the digits given, the day
    // firstDay + i, and says DeviceText and i in its progress text.
    QString importFile(bool cloudRun, int n, int firstNumber, int digits, const QDate& firstDay)
    {
        // The cloud file must carry the diary's base name and a time stamp, as cloudNameRule()
        // checks, for the save command to take it. The manual file is handed over by path, so it
        // does without a stamp.
        const QString file = cloudRun ? cloud() + "/Bau.2015-03-01T10-15-30.kze" : path("in/Bau.kze");
        QDir().mkpath(QFileInfo(file).absolutePath());
        ExchangeFileBuilder builder(file);
        // Numbers are padded on the left with zeros: firstNumber 941 with 4 digits gives "0941"
        // for report 0 and "1000" for report 59. Number and day rise together, so both orders of
        // the report list agree for the imported reports.
        for (int i = 0; i < n; ++i)
            builder.addReport(QString("%1").arg(firstNumber + i, digits, 10, QLatin1Char('0')),
                              firstDay.addDays(i),
                              {{"user_id", "MK"},
                               {"creation_date", importCreation(i)},
                               {"progress", DeviceText + QString::number(i)}});
        return file;
    }

    // The diary open and an exchange file of n reports numbered from 100 for it; its path.
    QString largeImport(bool cloudRun, int n)
    {
        // An empty path says that the diary could not be opened, and callers check for it. With
        // 300 reports the numbers run from 100 to 399, so they keep three digits and the diary's
        // numbers are not widened in these tests.
        return openDiary(cloudRun) ? importFile(cloudRun, n, 100, 3, QDate(2015, 1, 1)) : QString();
    }

    // Imports the file: the save command merges the cloud folder's file, then saves; the manual
    // exchange merges the file, and "Jetzt speichern" answers its summary. act runs once, while
    // the merge is at its hundredth report; whether it ran.
    bool importWhile(bool cloudRun, const QString& file, const std::function<void()>& act)
    {
        // Set once the action has started. It stays false if the merge does not reach its
        // hundredth report, so a file with fewer than 100 reports makes the caller's check fail
        // instead of passing without a test.
        bool fired = false;
        QTimer timer;
        // An interval of zero fires whenever the event loop runs. The merge blocks this function,
        // so the timer gets its turn only when the merge itself processes events between reports.
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, [&] {
            // The notice keeps its earlier texts, so the last one is the progress at this moment.
            // A look at any but the last would match long after the hundredth report.
            const QStringList texts = KVZBusyNotice::shownTexts();
            if (fired || texts.isEmpty() || !texts.last().startsWith("Baubericht 100 von"))
                return;
            // Set before the action and not after it: the action may process events itself, and
            // the timer would then enter here again and run it a second time.
            fired = true;
            act();
        });
        // Texts of an earlier run must go, or one of them could match before this merge has begun.
        KVZBusyNotice::clearShownTexts();
        KVZMessageBox::clearShown();
        timer.start();
        // Both calls return only after the import has ended, summary included, so the timer and
        // the captured locals outlive their use.
        if (cloudRun)
            w->ui.actionFileSave->trigger();
        else
            w->exchangeReport(file);
        return fired;
    }

    // How many values of the SQLite file, in any table and column, contain the text.
    static int valuesContaining(const QString& file, const QString& text)
    {
        // Counts values and not occurrences: a text found in two columns of one row counts twice,
        // a text standing twice within one value counts once.
        int found = 0;
        {
            // A connection of its own name leaves the open document's connection alone. The block
            // around it ends the life of the database handle and the queries before
            // removeDatabase(), which Qt requires for a connection to be removed properly.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "values containing");
            db.setDatabaseName(file);
            // A file that cannot be opened lists no tables, so -1 stays as the result and matches
            // none of the counts expected by the tests, 0 included.
            if (!db.open())
                found = -1;
            for (const QString& table : db.tables()) {
                const QSqlRecord columns = db.record(table);
                for (int i = 0; i < columns.count(); ++i) {
                    QSqlQuery query(db);
                    // Table and column names cannot be bound as parameters and are therefore put
                    // in as quoted identifiers, while the text is bound. The cast lets numbers and
                    // blobs be searched as well, instr() respects letter case, and a NULL value is
                    // not counted because its comparison is not true.
                    query.prepare(
                        QString("SELECT count(*) FROM \"%1\" WHERE instr(CAST(\"%2\" AS TEXT), ?) > 0")
                            .arg(table, columns.fieldName(i)));
                    query.addBindValue(text);
                    // A table whose query cannot be run adds nothing and does not stop the search.
                    if (query.exec() && query.next())
                        found += query.value(0).toInt();
                }
            }
        }
        // The name has to be freed, because the next call adds a connection under the same one.
        QSqlDatabase::removeDatabase("values containing");
        return found;
    }

    // How many of the first n imported reports hold their own device text in the saved file:
    // the number in the text is the second of the report's creation time.
    static int ownTexts(const QString& diary, int n)
    {
        int found = 0;
        for (int i = 0; i < n; ++i) {
            // The "<" after the index closes the text in the stored rich text. Without it the
            // search for "Nr. 1" would also match the reports 10 to 19 and 100 onwards. The
            // creation time is compared in the form with milliseconds, such as
            // 2015-01-01T07:00:01.000.
            const QString sql = QString("SELECT count(*) FROM entry WHERE user_id = 'MK' AND creation_date = "
                                        "'%1' AND instr(progress, '%2%3<') > 0")
                                    .arg(importCreation(i).toString(Qt::ISODateWithMs), DeviceText)
                                    .arg(i);
            // One query for each report, so a text that landed in another report's row is not
            // counted for either of them.
            found += KvzTest::scalarInFile(diary, sql).toInt();
        }
        return found;
    }

private slots:
    void init()
    {
        // Comes first, since the window is built from the settings at the end of this method and a
        // cloud folder set by an earlier test would otherwise still be active.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setTestMode(true); // no answer left over
        // The flag is static and outlives the window; left set, it could bring up an offer to save
        // in the next test and use up an answer queued for something else.
        KVZDocument::setModified(false);
        // The ".." puts the directory beside the temporary folder and not inside it: a temporary
        // path /a/tmp gives /a/exchange-XXXXXX, with the X replaced by random characters. The
        // assignment also deletes the directory of the previous test, whose window cleanup() has
        // already destroyed.
        dir = std::make_unique<QTemporaryDir>(QDir::cleanPath(QDir::tempPath() + "/../exchange-XXXXXX"));
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
    }

    void cleanup()
    {
        // The document is closed while the window still exists, and only if it is in a valid
        // state, as a test may end with a document that could not be opened.
        if (w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        // Keeps code that runs between two tests from reaching the destroyed window.
        mainWindow = nullptr;
        KVZShellHooks::reset();
        // A test may have installed an object from its own stack, which is gone by now.
        KVZFileOps::setInstance(nullptr);
    }

    // ---- the rules ----

    void plainDiaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("diary") << "Bau.kz2" << true;
        QTest::newRow("dotted") << "a.b.kz2" << true;
        QTest::newRow("parent folder") << "../x.kz2" << false;
        QTest::newRow("absolute") << "/abs/x.kz2" << false;
        QTest::newRow("sub-folder") << "a/b.kz2" << false;
        // Refused on every platform, also where a back slash is an ordinary character in file
        // names, because the name may come from a device of another kind.
        QTest::newRow("back slash") << "a\\b.kz2" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("control character") << "Bau\n.kz2" << false;
        // The limit counts bytes: 251 letters and the 4 characters of ".kz2" make 255, the longest
        // name accepted. One letter more, in the next row, is refused.
        QTest::newRow("255 bytes") << QString(251, 'a') + ".kz2" << true;
        QTest::newRow("256 bytes") << QString(252, 'a') + ".kz2" << false;
        // Tells bytes from characters: each of the 126 umlauts takes two bytes in UTF-8, so 126 *
        // 2 + 4 = 256 bytes, although the name has just 130 characters.
        QTest::newRow("256 bytes in 130 characters") << QString(126, QChar(0xE4)) + ".kz2" << false;
        // The name is read from a file and may have any length, so a huge one must be answered
        // with a refusal as well.
        QTest::newRow("10 MB") << QString(10 * 1024 * 1024, 'a') + ".kz2" << false;
    }

    void plainDiaryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(KVZExchangeFileOwner::isPlainFileName(name), plain);
    }

    void cloudNameRule_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("diary");
        QTest::addColumn<bool>("follows");
        QTest::newRow("stamp") << "Bau.2016-05-31T23-59-59.kze"
                               << "Bau.kz2" << true;
        // Month 19, day 39 and hour 29 are accepted: the rule looks at the digits allowed in each
        // place and does not check that the stamp is a real date.
        QTest::newRow("digit ranges only") << "Bau.2016-19-39T29-59-59.kze"
                                           << "Bau.kz2" << true;
        QTest::newRow("dotted base") << "a.b.2016-05-31T23-59-59.kze"
                                     << "a.b.kz2" << true;
        // The base is the diary's name up to its last dot, so for "a.b.kz2" it is "a.b". A file
        // that carries only "a" belongs to another diary.
        QTest::newRow("dotted base cut") << "a.2016-05-31T23-59-59.kze"
                                         << "a.b.kz2" << false;
        // The suffix and, in the last row, the base are compared with letter case, whatever the
        // file system does.
        QTest::newRow("upper-case suffix") << "Bau.2016-05-31T23-59-59.KZE"
                                           << "Bau.kz2" << false;
        QTest::newRow("underscore") << "Bau.2016-05-31_23-59-59.kze"
                                    << "Bau.kz2" << false;
        QTest::newRow("short month") << "Bau.2016-5-31T23-59-59.kze"
                                     << "Bau.kz2" << false;
        // The pattern has to match up to the suffix: an extra digit after a complete stamp is not
        // skipped.
        QTest::newRow("long second") << "Bau.2016-05-31T23-59-590.kze"
                                     << "Bau.kz2" << false;
        QTest::newRow("base letter case") << "bau.2016-05-31T23-59-59.kze"
                                          << "Bau.kz2" << false;
    }

    void cloudNameRule()
    {
        QFETCH(QString, file);
        QFETCH(QString, diary);
        QFETCH(bool, follows);
        QCOMPARE(KVZExchangeFileOwner::followsCloudNameRule(file, diary), follows);
    }

    void cloudRoot_data()
    {
        QTest::addColumn<QString>("cloudFolder");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("inside");
        // The root is found by cutting the path before "Apps", so it is /Volumes/Data/Cloud here,
        // and folders beside "Apps" count as inside too.
        const QString cloud = "/Volumes/Data/Cloud/Apps/Tramveld";
        QTest::newRow("the root") << cloud << "/Volumes/Data/Cloud" << true;
        QTest::newRow("below the cloud folder") << cloud << "/Volumes/Data/Cloud/Apps/Tramveld/Sub" << true;
        // The comparison is one of leading text: "/Volumes/Data/Cloud2" begins with
        // "/Volumes/Data/Cloud" and therefore counts as inside, although it is a folder of its
        // own. cloudDiaryCopiedAndRegistered() meets the same rule with "drive2".
        QTest::newRow("sibling with the root's name") << cloud << "/Volumes/Data/Cloud2" << true;
        QTest::newRow("archive") << cloud << "/Volumes/Data/CloudArchive" << true;
        QTest::newRow("elsewhere") << cloud << "/Volumes/Data/Projects" << false;
        // Only "Apps" is cut off. Were "Aplicaciones" cut as well, the root would be /D and
        // /D/Projects would count as inside, so a user with that folder name could not choose any
        // folder on the drive.
        QTest::newRow("Aplicaciones kept") << "/D/Aplicaciones/Tramveld"
                                           << "/D/Projects" << false;
        QTest::newRow("Aplicaciones inside") << "/D/Aplicaciones/Tramveld"
                                             << "/D/Aplicaciones/Tramveld/x" << true;
        QTest::newRow("no cloud folder") << ""
                                         << "/Volumes/Data/Projects" << true;
    }

    void cloudRoot()
    {
        QFETCH(QString, cloudFolder);
        QFETCH(QString, folder);
        QFETCH(bool, inside);
        QCOMPARE(KVZExchangeFileOwner::isInsideCloud(folder, cloudFolder), inside);
    }

    // ---- the manual import ----

    void manualImportRefusals_data()
    {
        QTest::addColumn<QString>("file"); // "cancel", "no file", or how the file is made
        QTest::addColumn<QString>("title");
        QTest::newRow("chooser cancelled") << "cancel" << QString();
        QTest::newRow("chooser without a file") << "no file"
                                                << "Austauschdatei von externem Gerät";
        QTest::newRow("cannot be opened") << "gone"
                                          << "Datenbankfehler";
        QTest::newRow("no database value") << ""
                                           << "Synchronisationsfehler";
        QTest::newRow("parent folder") << "../x.kz2"
                                       << "Synchronisationsfehler";
        QTest::newRow("absolute") << "ABS"
                                  << "Synchronisationsfehler";
        QTest::newRow("sub-folder") << "a/b.kz2"
                                    << "Synchronisationsfehler";
        QTest::newRow("dot dot") << ".."
                                 << "Synchronisationsfehler";
    }

    void manualImportRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        const QString kze = path("in/x.kze");
        // Filled in here because Qt Test calls the data function before init() has made the
        // directory for the row.
        if (file == "ABS")
            file = path("abs/x.kz2");
        // For "gone" nothing is written, so the chosen path names a file that does not exist.
        if (file != "cancel" && file != "no file" && file != "gone") {
            exchangeFile(kze, "Bau.kz2");
            ExchangeFileBuilder(path("in/y.kze")); // a second file keeps the folder busy
            // The name is changed directly in the finished file, through a connection of its own,
            // so that each row differs from a regular exchange file in this one value.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "meta");
            db.setDatabaseName(kze);
            db.open();
            QSqlQuery(db).exec(QString("UPDATE meta SET value = '%1' WHERE key = 'database'").arg(file));
            db.close();
            // The handle must let go of the connection before it is removed. The query above was a
            // temporary and is gone already.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("meta");
        }
        // Taken after the files are prepared, so that a later difference comes from the import. It
        // lists the top folder only, which is where "../x.kz2", followed from "in", would end up.
        const QStringList before = QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // An empty list stands for a cancelled chooser, a list with one empty name for a chooser
        // that was confirmed without a file. The first ends quietly, the second brings up a box.
        if (file == "cancel")
            KVZFileDialogHelper::setNextFileNames({});
        else
            KVZFileDialogHelper::setNextFileNames({file == "no file" ? QString("") : kze});
        KVZMessageBox::setNextChoice(1); // "Neues Kelvodex von App importieren", were it asked
        // Without a path the window asks for the file through the chooser, which takes the answer
        // queued above.
        w->exchangeReport(QString());
        // The comparison is with the full list of titles: the refusal is the one box shown, and no
        // question about the target diary came before it.
        QCOMPARE(titles(), title.isEmpty() ? QStringList() : QStringList{title});
        QVERIFY(w->document->isStateNew());
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFile::exists(path("x.kz2")) && !QFile::exists(path("abs/x.kz2")));
    }

    // The open diary of the file's name takes the import at once, unsaved changes and all.
    void owningDiaryOpenImportsAtOnce()
    {
        // The diary lies in another folder than the exchange file, so it is its name and not its
        // place that makes it the owner.
        makeDiary(path("other/Bau.kz2"));
        QCOMPARE(w->openDocument(path("other/Bau.kz2"), true, true), 0);
        KVZDocument::setModified(true);
        // A new diary already has a report of its own, so the test compares with the number before
        // the import and not with 1.
        const int before = reports();
        KVZMessageBox::setNextChoice(1); // "Später speichern"
        // The file has neither companies nor a project, yet the summary is the only box: with the
        // owning diary open, the question about missing data is not asked.
        w->exchangeReport(exchangeFile(path("in/Bau.2015-02-01T07-00-00.kze"), "Bau.kz2", false, false));
        QCOMPARE(titles(), QStringList{"Ergebnis der Synchronisation"});
        QCOMPARE(reports(), before + 1);
        // The import itself puts the diary on the manual list; the test did not add it.
        QVERIFY(w->cloudSync->isInManualSyncFilelist(path("other/Bau.kz2")));
        // no master data came: no export offer
        QCOMPARE(notices(), QStringList());
    }

    // Listed diaries: the manual list wins, names match as substrings, the question comes first.
    void listedDiaryIsOpenedAfterTheQuestion_data()
    {
        // The index of the button in the question: 0 goes on to open the listed diary, 1 leaves
        // everything as it was.
        QTest::addColumn<int>("answer");
        QTest::newRow("Datei öffnen") << 0;
        QTest::newRow("Abbrechen") << 1;
    }

    void listedDiaryIsOpenedAfterTheQuestion()
    {
        QFETCH(int, answer);
        // "MeinBau.kz2" contains "Bau.kz2", which is enough for the list to offer it although it
        // is a different diary. The diary on the automatic list has the exact name and still must
        // not be offered.
        const QString manual = path("manual/MeinBau.kz2");
        makeDiary(manual);
        makeDiary(path("auto/Bau.kz2"));
        w->cloudSync->addManualSyncFile2List(manual);
        w->cloudSync->addSyncFile2List(path("auto/Bau.kz2"), {QDateTime(), QDateTime()});
        // A third diary is open, so that the open document neither owns the file nor is one of the
        // listed ones.
        makeDiary(path("a.kz2"));
        QCOMPARE(w->openDocument(path("a.kz2"), true, true), 0);
        const QString kze = exchangeFile(path("in/x.kze"));
        // Makes opening the listed diary ask about the unsaved changes. The titles below show that
        // this offer comes after the question and not before it.
        KVZDocument::setModified(true);
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(answer);
        KVZMessageBox::setNextAnswer(QMessageBox::Discard); // the save offer
        w->exchangeReport(kze);
        const KVZMessageBox::Shown question = KVZMessageBox::shown().first();
        QCOMPARE(question.title, QString("Manuelle Synchronisation"));
        QVERIFY(question.text.contains(QDir::toNativeSeparators(manual)));
        QCOMPARE(question.buttons, (QStringList{"Datei öffnen", "Abbrechen"}));
        // "Datei öffnen" leaves MeinBau.kz2 open even though the import into it is refused
        // afterwards; the former diary does not come back.
        QCOMPARE(openName(), answer == 0 ? QString("MeinBau.kz2") : QString("a.kz2"));
        QCOMPARE(QFile::exists(kze), true);
        // the save offer after "Datei öffnen"; the import itself takes only the diary of that exact name
        QCOMPARE(titles(), answer == 0 ? (QStringList{"Manuelle Synchronisation", "Dokument geändert",
                                                      "Synchronisationsfehler"})
                                       : QStringList{"Manuelle Synchronisation"});
        if (answer == 0)
            QVERIFY(KVZMessageBox::lastShown().text.contains(
                "kann nur in das Kelvodex Bau.kz2 importiert werden"));
    }

    void missingDataWarnings_data()
    {
        QTest::addColumn<bool>("companies");
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("text");
        QTest::newRow("neither") << false << false
                                 << "Die gewählte Austauschdatei enthält weder Firmendaten noch "
                                    "Projektdaten.\n\nMöchten Sie die Austauschdatei dennoch "
                                    "importieren?";
        QTest::newRow("no project") << true << false
                                    << "Die gewählte Austauschdatei enthält keine Projektdaten.\n\nMöchten "
                                       "Sie die Austauschdatei dennoch "
                                       "importieren?";
        QTest::newRow("no companies") << false << true
                                      << "Die gewählte Austauschdatei enthält keine Firmendaten.\n\nMöchten "
                                         "Sie die Austauschdatei dennoch "
                                         "importieren?";
        // An empty text stands for no warning: the first box is then already the question about
        // the target diary.
        QTest::newRow("both") << true << true << QString();
    }

    void missingDataWarnings()
    {
        QFETCH(bool, companies);
        QFETCH(bool, project);
        QFETCH(QString, text);
        KVZMessageBox::setNextChoice(1);           // "Abbrechen", or "Neues Kelvodex ..." when no warning
        KVZFileDialogHelper::setNextFileNames({}); // the folder choice of the new diary cancelled
        w->exchangeReport(exchangeFile(path("in/x.kze"), "Bau.kz2", companies, project));
        // No diary is open or listed here, so the import gets as far as these boxes. The first one
        // tells whether the check for missing data ran before the target was asked for.
        const KVZMessageBox::Shown first = KVZMessageBox::shown().first();
        if (text.isEmpty()) {
            QVERIFY(first.text.startsWith("Gehört dieser Import"));
            QCOMPARE(first.buttons,
                     (QStringList{"Vorhandenes Kelvodex auswählen", "Neues Kelvodex von App importieren"}));
        } else {
            QCOMPARE(first.text, text);
            // "Abbrechen" ends the import at once: no further box follows the warning.
            QCOMPARE(KVZMessageBox::shown().size(), 1);
        }
        QVERIFY(w->document->isStateNew());
    }

    // A diary picked by hand must bear the file's diary name.
    void pickedDiaryOfAnotherName()
    {
        makeDiary(path("x/Bau.kz2"));
        makeDiary(path("x/Anders.kz2"));
        const QString kze = exchangeFile(path("in/x.kze"));
        KVZMessageBox::setNextChoice(0); // "Vorhandenes Kelvodex auswählen"
        KVZFileDialogHelper::setNextFileName(path("x/Anders.kz2"));
        // Cancelling the complaint about the name ends the import, and the diary picked is not
        // opened.
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        w->exchangeReport(kze);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(
            "Sie müssen eine Datei mit dem Namen Bau.kz2 auswählen."));
        QVERIFY(w->document->isStateNew());

        // The second round answers the same complaint with Ok, which leads back to the chooser.
        // The answers are used in this order: existing diary, Anders.kz2, Ok, Bau.kz2, save later.
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(path("x/Anders.kz2"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(path("x/Bau.kz2"));
        KVZMessageBox::setNextChoice(1); // "Später speichern"
        w->exchangeReport(kze);
        QCOMPARE(openName(), QString("Bau.kz2"));
        // the summary, then the offer to export the imported master data
        QCOMPARE(KvzTest::shownTitles().mid(KvzTest::shownTitles().size() - 2),
                 (QStringList{"Ergebnis der Synchronisation", "Synchronisation"}));
        QCOMPARE(notices(), QStringList{"offer"});
        QVERIFY(w->cloudSync->isInManualSyncFilelist(path("x/Bau.kz2")));
    }

    // A new diary of the file's name in a chosen folder: its first report and persons go in the working copy.
    void newDiary_data()
    {
        QTest::addColumn<int>("clash"); // -1 no file there, else the choice in the clash box
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("anotherOpen"); // the import replaces another diary that is open
        // -2 is a further value besides those named above: the choice of the folder is cancelled,
        // so the question about the existing file is not reached.
        QTest::newRow("folder cancelled") << -2 << "" << false;
        QTest::newRow("free folder") << -1 << "new/Bau.kz2" << false;
        QTest::newRow("replace") << 0 << "old/Bau.kz2" << false;
        QTest::newRow("another folder") << 1 << "new/Bau.kz2" << false;
        QTest::newRow("cancel") << 2 << "" << false;
        QTest::newRow("another diary open") << -1 << "new/Bau.kz2" << true;
    }

    void newDiary()
    {
        QFETCH(int, clash);
        QFETCH(QString, saved);
        QFETCH(bool, anotherOpen);
        if (anotherOpen) {
            // This diary has a name other than the file's, so the import has to close it and go
            // through the same questions as from a new document.
            makeDiary(path("x/Anders.kz2"));
            QCOMPARE(w->openDocument(path("x/Anders.kz2"), true, true), 0);
        }
        QDir().mkpath(path("new"));
        const QString old = path("old/Bau.kz2");
        QDir().mkpath(path("old"));
        // These bytes are no database. They show whether the old file was replaced or left alone,
        // and as the folder is not chosen in each row, it must survive those imports that go to
        // "new" as well.
        QVERIFY(KvzTest::writeBytes(old, "old diary"));
        const QString kze = exchangeFile(path("in/x.kze"));
        KVZMessageBox::setNextChoice(1); // "Neues Kelvodex von App importieren"
        if (clash == -2)
            KVZFileDialogHelper::setNextFileNames({});
        else
            KVZFileDialogHelper::setNextFileName(path(clash == -1 ? "new" : "old"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // the note before the folder choice
        if (clash >= 0) {
            // Queued after the choice of a new diary and before the one for the summary, as all
            // three are taken from the same queue of choices.
            KVZMessageBox::setNextChoice(clash);
            if (clash == 1)
                KVZFileDialogHelper::setNextFileName(path("new"));
        }
        KVZMessageBox::setNextChoice(1); // "Später speichern"
        w->exchangeReport(kze);
        // An empty expected path means that the import was given up: the document is still new,
        // the old file is unchanged and no diary was left in the other folder.
        if (saved.isEmpty()) {
            QVERIFY(w->document->isStateNew());
            QCOMPARE(KvzTest::readBytes(old), QByteArray("old diary"));
            QVERIFY(!QFile::exists(path("new/Bau.kz2")));
            return;
        }
        QCOMPARE(w->document->getFilepath(), path(saved));
        // the file keeps the default report and persons, the working copy has only the import
        QCOMPARE(KvzTest::scalarInFile(path(saved), "SELECT count(*) FROM entry").toInt(), 1);
        QVERIFY(
            KvzTest::scalarInFile(path(saved), "SELECT count(*) FROM company WHERE category = 1").toInt() >
            0);
        // The count is 1 here and 1 in the file, but they are different reports: the working copy
        // has lost the default one and holds "020", as the next check shows.
        QCOMPARE(reports(), 1);
        QVERIFY(w->document->modelEntryAll()->data(0, "number", Qt::EditRole).toString().startsWith("020"));
        QVERIFY(w->cloudSync->isInManualSyncFilelist(path(saved)));
        QCOMPARE(notices(), QStringList{"offer"});
    }

    void commandLineExchangeFileIsImported()
    {
        makeDiary(path("x/Bau.kz2"));
        // The list is the way the diary is found, since the command line names the exchange file
        // alone.
        w->cloudSync->addManualSyncFile2List(path("x/Bau.kz2"));
        KVZMessageBox::setNextChoice(1); // "Später speichern"
        KVZStartup::openDocuments(w.get(), {{exchangeFile(path("in/x.kze")), true}});
        // a new unchanged document: no question
        QCOMPARE(openName(), QString("Bau.kz2"));
        QCOMPARE(KvzTest::shownTitles(), (QStringList{"Ergebnis der Synchronisation", "Synchronisation"}));
        QCOMPARE(notices(), QStringList{"offer"});
    }
    // ---- the first import from the cloud folder ----

    void firstImportEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("introduction cancelled") << "cancel" << QStringList{"Automatische Synchronisation"};
        QTest::newRow("no cloud folder") << "no cloud" << QStringList{"Automatische Synchronisation"};
        QTest::newRow("chooser cancelled") << "no file" << QStringList{"Automatische Synchronisation"};
        QTest::newRow("upper-case KZ2") << "KZ2" << QStringList{"Automatische Synchronisation"};
    }

    void firstImportEnds()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, titles);
        useCloud();
        // A file with the suffix in capitals and no diary inside. Picking it must end the import
        // without a box and without an entry in the list.
        QVERIFY(KvzTest::writeBytes(path("drive/Apps/Tramveld/Bau.KZ2"), "x"));
        // The folder is removed after the window was made with it in its settings, so the window
        // has to notice the loss when the command runs.
        if (how == "no cloud")
            QVERIFY(QDir(path("drive")).removeRecursively());
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(how == "cancel" ? 1 : 0);
        // An empty list cancels the chooser; the rows "cancel" and "no cloud" must end before they
        // would use it, which the count of requests below confirms.
        KVZFileDialogHelper::setNextFileNames(how == "KZ2" ? QStringList{cloud() + "/Bau.KZ2"}
                                                           : QStringList());
        w->ui.actionSyncNewCloudFile->trigger();
        QCOMPARE(KVZMessageBox::shown().first().buttons, (QStringList{"Weiter", "Abbrechen"}));
        // Here the fixed title is only the first of several boxes, so the test asks just for more
        // boxes than that.
        if (how == "no cloud")
            QVERIFY(titles.size() < KvzTest::shownTitles().size()); // the cloud lookup tells why
        else
            QCOMPARE(KvzTest::shownTitles(), titles);
        const QList<KVZFileDialogHelper::Request> asked = KVZFileDialogHelper::requests();
        // The chooser is reached only after the introduction is accepted and the cloud folder
        // found; it then starts in the cloud folder.
        QCOMPARE(asked.size(), how == "cancel" || how == "no cloud" ? 0 : 1);
        if (!asked.isEmpty())
            QCOMPARE(asked.first().startPath, cloud());
        QCOMPARE(w->cloudSync->countSyncFiles(), 0);
    }

    // The cloud diary copied to a chosen local folder, registered with both files' times, and opened.
    void cloudDiaryCopiedAndRegistered_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("opened") << true;
        QTest::newRow("left") << false;
    }

    void cloudDiaryCopiedAndRegistered()
    {
        QFETCH(bool, open);
        useCloud();
        // Saved straight into the cloud folder, where it stands for a diary put there by another
        // computer.
        makeDiary(cloud() + "/Bau.kz2");
        QDir().mkpath(path("local"));
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(0); // "Weiter"
        KVZFileDialogHelper::setNextFileName(cloud() + "/Bau.kz2");
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // the explanation
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // the folder note
        // a folder inside the cloud first (a sibling of its root's name), then the local one
        QDir().mkpath(path("drive2"));
        KVZFileDialogHelper::setNextFileName(path("drive2"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(path("local"));
        KVZMessageBox::setNextAnswer(open ? QMessageBox::Yes : QMessageBox::No);
        w->ui.actionSyncNewCloudFile->trigger();
        const QString local = path("local/Bau.kz2");
        // Holds for the opened row as well: opening the diary must not change its file, or the
        // times registered for it would no longer fit.
        QCOMPARE(KvzTest::readBytes(local), KvzTest::readBytes(cloud() + "/Bau.kz2"));
        QVERIFY(w->cloudSync->isInSyncFilelist(local));
        // Column 1 holds the time of the local file and column 2 that of the cloud file. Both must
        // equal what KVZSyncFileTime reads, since synchronisation later compares against them.
        QCOMPARE(w->cloudSync->getDatefromSyncFile(local, 1), KVZSyncFileTime::of(local));
        QCOMPARE(w->cloudSync->getDatefromSyncFile(local, 2), KVZSyncFileTime::of(cloud() + "/Bau.kz2"));
        // The times are kept in whole seconds, so that a file does not look changed merely because
        // a fraction was lost in one place.
        QCOMPARE(w->cloudSync->getDatefromSyncFile(local, 1).time().msec(), 0);
        // Boxes count from 0: introduction, explanation and folder note come first, so the refusal
        // of "drive2" is number 3.
        QVERIFY(KVZMessageBox::shown().at(3).text.startsWith("Sie müssen einen lokalen Ordner außerhalb"));
        QCOMPARE(w->document->getFilepath() == local, open);
        QCOMPARE(w->recentFileList.contains(local), open);

        // a registered path is not copied again
        KVZMessageBox::clearShown();
        // Called directly with the local path, so the check for a registered diary answers before
        // any of the questions.
        w->newCloudFile(local);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Synchronisation ist für dieses Dokument bereits eingeschaltet."));
    }

    // A local diary of that name: replaced only by a complete, sound copy, and never while in use.
    void nameClash_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace") << "replace" << true;
        QTest::newRow("replace, leftover working copy") << "leftover" << true;
        QTest::newRow("another folder") << "another" << false;
        QTest::newRow("cancel") << "cancel" << false;
        QTest::newRow("damaged cloud copy") << "damaged" << false;
        QTest::newRow("copy fails") << "copy fails" << false;
        QTest::newRow("working copy in use") << "held" << false;
        QTest::newRow("the diary open here") << "open" << false;
    }

    void nameClash()
    {
        QFETCH(QString, how);
        QFETCH(bool, replaced);
        useCloud();
        makeDiary(cloud() + "/Bau.kz2");
        const QString local = path("local/Bau.kz2");
        // Made separately from the cloud diary. The check for replacement works on bytes and so
        // needs the two files to differ.
        makeDiary(local);
        const QByteArray old = KvzTest::readBytes(local);
        if (how == "damaged") {
            QFile::remove(cloud() + "/Bau.kz2");
            // Begins with the words of an SQLite header and goes on with filler, so a check of the
            // first letters alone would take it for a diary. The copy has to be examined as a
            // database before it may replace the local file.
            QVERIFY(KvzTest::writeBytes(cloud() + "/Bau.kz2",
                                        QByteArray("SQLite format 3") + QByteArray(5000, 'x')));
        }
        // A diary being edited has its working copy beside it under this name. The file may also
        // be left from a run that ended early, so its existence alone must not block the
        // replacement; a lock on it must.
        const QString workingCopy = local + ".workingcopy";
        if (how == "leftover" || how == "held")
            QVERIFY(QFile::copy(local, workingCopy));
        // Declared outside the condition, so that the lock lasts until the end of the test.
        std::unique_ptr<KvzTest::LockHolder> holder;
        if (how == "held")
            holder = std::make_unique<KvzTest::LockHolder>(workingCopy);
        if (how == "open")
            QCOMPARE(w->openDocument(local, true, true), 0);
        KvzTest::FailingFileOps files;
        // The copy is first written under a name with this suffix and takes the diary's place only
        // when complete. Failing here must therefore leave the old diary untouched.
        files.failCopiesTo = KVZFileOps::PartSuffix;
        // Installed after the diaries have been prepared, so that making them uses the ordinary
        // file operations.
        if (how == "copy fails")
            KVZFileOps::setInstance(&files);
        QDir().mkpath(path("other"));
        KVZMessageBox::clearShown();
        // The queue follows the course of the command: introduction, cloud file, explanation,
        // folder note, folder, clash and finally the offer to open. A row that ends early leaves
        // the rest unused.
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(cloud() + "/Bau.kz2");
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZFileDialogHelper::setNextFileName(path("local"));
        // The buttons of the clash box by index: 0 replaces, 1 asks for another folder, 2 gives
        // up.
        KVZMessageBox::setNextChoice(how == "another" ? 1 : how == "cancel" ? 2 : 0);
        if (how == "another")
            KVZFileDialogHelper::setNextFileName(path("other"));
        KVZMessageBox::setNextAnswer(QMessageBox::No); // not opened
        w->ui.actionSyncNewCloudFile->trigger();
        // Put back before the checks, because a failing check returns at once and would leave the
        // pointer to a local object behind.
        KVZFileOps::setInstance(nullptr);
        QVERIFY(KVZMessageBox::shown().at(3).text.startsWith(QDir::toNativeSeparators(local) +
                                                             " besteht bereits."));
        // The default is the choice that destroys nothing, so pressing Enter without reading does
        // not overwrite the local diary.
        QCOMPARE(KVZMessageBox::shown().at(3).defaultButton, QString("Anderen Ordner wählen"));
        QCOMPARE(KvzTest::readBytes(local) == old, !replaced);
        // Only a diary that was really replaced may be registered; a registration after a failed
        // copy would let synchronisation treat the old local diary as the cloud's.
        QCOMPARE(w->cloudSync->isInSyncFilelist(local), replaced);
        QCOMPARE(w->cloudSync->isInSyncFilelist(path("other/Bau.kz2")), how == "another");
        // The old working copy belongs to the replaced diary and must go with it, or the next
        // opening would find changes that do not fit the new file.
        if (how == "leftover")
            QVERIFY(!QFile::exists(workingCopy));
        if (how == "held" || how == "open")
            QVERIFY(KVZMessageBox::lastShown().text.endsWith(
                "Das Dokument ist momentan zur Bearbeitung geöffnet."));
        if (how == "damaged" || how == "copy fails")
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        // Neither success nor failure may leave a partial copy in the folder.
        QVERIFY(!QDir(path("local")).entryList({"*.part"}).size());
    }

    // ---- the diary of a cloud exchange file ----

    void cloudExchangeFileRefusals_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("open"); // the diary open, "" none
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("text");
        // %1 takes the full path of the exchange file, which is known only once the test runs. The
        // other rows have no such place, and arg() then returns their text unchanged.
        QTest::newRow("name rule") << "Bau.2016-05-31_23-59-59.kze"
                                   << "" << false << "Die Synchronisation der Datei %1 ist nicht möglich";
        QTest::newRow("open, not listed")
            << "Bau.2016-05-31T23-59-59.kze"
            << "Bau.kz2" << false << "Die Zieldatei Bau.kz2 ist bereits geöffnet.\nSchalten";
        QTest::newRow("open and listed")
            << "Bau.2016-05-31T23-59-59.kze"
            << "Bau.kz2" << true << "Die Zieldatei Bau.kz2 ist bereits geöffnet und";
    }

    void cloudExchangeFileRefusals()
    {
        QFETCH(QString, file);
        QFETCH(QString, open);
        QFETCH(bool, listed);
        QFETCH(QString, text);
        useCloud();
        const QString kze = exchangeFile(cloud() + "/" + file);
        if (!open.isEmpty()) {
            // The open diary lies outside the cloud and has the name that the exchange file's
            // stamp belongs to, so it is the target itself that is in the way.
            makeDiary(path("x/" + open));
            QCOMPARE(w->openDocument(path("x/" + open), true, true), 0);
            // Being listed changes only the wording of the refusal: without it the user is told to
            // switch synchronisation on.
            if (listed)
                w->cloudSync->addSyncFile2List(path("x/" + open), {QDateTime(), QDateTime()});
        }
        KVZMessageBox::clearShown();
        w->newCloudExchangeFile(kze, cloud());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith(text.arg(kze)));
        // A refused file must stay in the cloud folder, as it may hold the only copy of the
        // device's reports.
        QVERIFY(QFile::exists(kze));
    }

    // Both lists name a diary: both questions in turn, the manual one decides.
    void bothListsAskInTurn()
    {
        useCloud();
        // Two diaries of the same name in different folders, so that the path opened in the end
        // tells which list decided.
        makeDiary(path("auto/Bau.kz2"));
        makeDiary(path("manual/Bau.kz2"));
        w->cloudSync->addSyncFile2List(path("auto/Bau.kz2"), {QDateTime(), QDateTime()});
        w->cloudSync->addManualSyncFile2List(path("manual/Bau.kz2"));
        const QString kze = exchangeFile(cloud() + "/Bau.2016-05-31T23-59-59.kze");
        KVZMessageBox::clearShown();
        // Both questions are answered with their first button. Two answers are needed, since
        // agreeing to the first question does not end the asking.
        KVZMessageBox::setNextChoice(0);
        KVZMessageBox::setNextChoice(0);
        w->newCloudExchangeFile(kze, cloud());
        const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
        QVERIFY(shown.at(0).text.contains("automatische Synchronisation bereits aktiviert"));
        QVERIFY(shown.at(1).text.contains("manuelle Synchronisation ist aktiviert") ||
                shown.at(1).text.contains("manuelle Synchronisation aktiviert"));
        // the manual diary opened and switched on, which merged the waiting file
        QCOMPARE(w->document->getFilepath(), path("manual/Bau.kz2"));
        // Switching synchronisation on moves the diary from the manual list to the automatic one;
        // it must not stay on both.
        QVERIFY(w->cloudSync->isInSyncFilelist(path("manual/Bau.kz2")));
        QVERIFY(!w->cloudSync->isInManualSyncFilelist(path("manual/Bau.kz2")));
        QVERIFY(!w->ui.actionStartCloudSync->isEnabled() && w->ui.actionStopCloudSync->isEnabled());
        // A file taken over by the cloud run is removed, as a later save would otherwise merge it
        // again.
        QVERIFY(!QFile::exists(kze));
    }

    void automaticTargetWithoutTimesIsDropped()
    {
        useCloud();
        makeDiary(path("auto/Bau.kz2"));
        // The cloud has an identical copy, so neither file is missing. What the registration lacks
        // are the two times, without which it cannot be told which side has changed.
        QVERIFY(QFile::copy(path("auto/Bau.kz2"), cloud() + "/Bau.kz2"));
        w->cloudSync->addSyncFile2List(path("auto/Bau.kz2"), {QDateTime(), QDateTime()});
        const QString kze = exchangeFile(cloud() + "/Bau.2016-05-31T23-59-59.kze");
        KVZMessageBox::setNextChoice(0);
        w->newCloudExchangeFile(kze, cloud());
        // The entry is removed, no diary is opened and the exchange file stays where it is, so the
        // import can be started again after the diary has been set up anew.
        QVERIFY(!w->cloudSync->isInSyncFilelist(path("auto/Bau.kz2")));
        QVERIFY(w->document->getFilepath().isEmpty());
        QVERIFY(QFile::exists(kze));
    }

    // A command fired at the window in the middle of an import (by menu, toolbar or shortcut, which
    // all go through the actions) is not carried out, the window does not close, and afterwards
    // the saved diary holds every report of the file and the commands are as before.
    void commandsWaitForTheImport_data()
    {
        QTest::addColumn<bool>("cloudRun"); // the save command's cloud import, else the manual one
        QTest::addColumn<QString>("command");
        for (const bool cloudRun : {false, true}) {
            // The first three are object names of actions; "close" is none and stands for closing
            // the window itself.
            for (const char* command : {"actionFileNew", "actionFileSave", "actionFileOpen", "close"})
                QTest::addRow("%s, %s", cloudRun ? "cloud" : "manual", command)
                    << cloudRun << QString(command);
        }
    }

    void commandsWaitForTheImport()
    {
        QFETCH(bool, cloudRun);
        QFETCH(QString, command);
        const int fileReports = 300;
        const QString diary = path("Bau.kz2");
        const QString file = largeImport(cloudRun, fileReports);
        QVERIFY(!file.isEmpty());
        // Actions without an object name are left out, because the result is compared by name and
        // they could not be told apart.
        const auto enabledCommands = [this] {
            QStringList enabled;
            for (QAction* action : w->findChildren<QAction*>())
                if (action->isEnabled() && !action->objectName().isEmpty())
                    enabled << action->objectName();
            return enabled;
        };
        // Taken after the diary is open and synchronisation running, so it is the state the window
        // must return to.
        const QStringList enabledBefore = enabledCommands();
        QAction* action = w->findChild<QAction*>(command);
        QVERIFY(command == "close" || (action && action->isEnabled()));
        int carriedOut = 0;
        // Counts all firings of the action, including the one with which importWhile() itself
        // starts a cloud run.
        if (action)
            connect(action, &QAction::triggered, this, [&carriedOut] { ++carriedOut; });

        // Fired as a menu fires an action: if enabled.
        QStringList enabledMeanwhile;
        bool closed = false;
        const bool fired = importWhile(cloudRun, file, [&] {
            enabledMeanwhile = enabledCommands();
            // The import must refuse the close by itself: close() is not an action and so is not
            // held back by disabled commands.
            if (!action)
                closed = w->close();
            else if (action->isEnabled())
                action->trigger();
        });

        QVERIFY(fired);
        // All named actions are disabled during the merge, not just the one fired in this row.
        QCOMPARE(enabledMeanwhile, QStringList());
        QVERIFY(!closed);
        // In the cloud run the save command starts the import and is therefore counted once
        // already. In the other rows any count would mean that the command got through.
        QCOMPARE(carriedOut, cloudRun && command == "actionFileSave" ? 1 : 0);
        QCOMPARE(w->document->getFilepath(), diary);
        // The imported reports carry the user "MK", so the diary's own report is not part of the
        // count. All 300 have to be there, both those merged before the hundredth and those after
        // it.
        QCOMPARE(KvzTest::scalarInFile(diary, "SELECT count(*) FROM entry WHERE user_id = 'MK'").toInt(),
                 fileReports);
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(enabledCommands(), enabledBefore);
    }

    // A file bringing numbers wider than the diary's, by either road: afterwards every number has
    // four digits, the report list shows them highest first, and "Bestimmte Bautagesberichte" from
    // 2 to 3 prints reports 2 and 3 alone.
    void widerImportedNumbersKeepListAndSelection_data()
    {
        QTest::addColumn<bool>("cloudRun");     // the save command's cloud import, else the manual one
        QTest::addColumn<QStringList>("diary"); // the diary's three reports
        QTest::addColumn<QStringList>("imported");
        QTest::addColumn<QStringList>("list"); // the report list's numbers, top down
        for (const bool cloudRun : {false, true}) {
            const char* road = cloudRun ? "cloud" : "manual";
            // The list is ordered by number as widened to four digits. Compared as text without
            // the zeros, "003" would come before "1000" only by luck of its first digit.
            QTest::addRow("%s, 1000 to 1002 into 003", road)
                << cloudRun << QStringList{"001", "002", "003"} << QStringList{"1000", "1001", "1002"}
                << QStringList{"1002", "1001", "1000", "0003", "0002", "0001"};
            // Here plain text order goes wrong: "102" sorts between "1019" and "1020". Padded to
            // "0102" it falls below both.
            QTest::addRow("%s, 1019 and 1020 into 102", road)
                << cloudRun << QStringList{"002", "003", "102"} << QStringList{"1019", "1020"}
                << QStringList{"1020", "1019", "0102", "0003", "0002"};
        }
    }

    void widerImportedNumbersKeepListAndSelection()
    {
        QFETCH(bool, cloudRun);
        QFETCH(QStringList, diary);
        QFETCH(QStringList, imported);
        if (cloudRun)
            useCloud();
        KVZDesktop::setRecording(true);
        const QString diaryFile = path("Bau.kz2");
        makeDiary(diaryFile);
        QCOMPARE(w->openDocument(diaryFile, true, true), 0);
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        // Two reports are added to the one a new diary has, which gives 001, 002 and 003.
        for (int i = 0; i < 2; ++i)
            QVERIFY(w->document->appendEntry() >= 0);
        QVERIFY(all->submitAll());
        // the reports made as 001 to 003 take the numbers given, each its own work
        for (int row = 0; row < all->rowCount(); ++row) {
            // The old number picks the new one: in the second case report 002 takes "003", the
            // entry at index 1. It has to be read before the next line overwrites it.
            const QString number = diary.at(w->document->entryNumberInt(row) - 1);
            // The addition after the number checks that widening pads only the digits and keeps
            // the rest, as in "0003 (Entwurf)".
            all->setData(row, "number", number + " (Entwurf)");
            // toInt() drops the zeros, so the word stays the same however wide the number becomes:
            // "003" gives "Tagwerk3", "102" gives "Tagwerk102".
            all->setData(row, "progress", "Tagwerk" + QString::number(number.toInt()));
        }
        QVERIFY(all->submitAll());
        if (cloudRun)
            QVERIFY(w->cloudSync->startCloudSync(true));
        // Saved before the exchange file exists. Otherwise this save would already merge it in a
        // cloud run.
        w->ui.actionFileSave->trigger();
        QVERIFY(!KVZDocument::isModified());

        const QString file = cloudRun ? cloud() + "/Bau.2015-03-01T10-15-30.kze" : path("in/Bau.kze");
        QDir().mkpath(QFileInfo(file).absolutePath());
        {
            // The block ends the builder's life, so the file is finished with before the window
            // reads it.
            ExchangeFileBuilder builder(file);
            const QDateTime created(QDate(2015, 3, 1), QTime(7, 0));
            for (int i = 0; i < imported.size(); ++i)
                builder.addReport(imported.at(i), created.date().addDays(i),
                                  {{"user_id", "MK"},
                                   {"creation_date", created.addDays(i)},
                                   {"progress", "Bodenplatte betoniert"}});
        }
        KVZMessageBox::clearShown();
        if (cloudRun)
            w->ui.actionFileSave->trigger(); // merges the waiting file, then saves
        else
            w->exchangeReport(file); // "Jetzt speichern" answers the summary
        const int reports = diary.size() + imported.size();
        QCOMPARE(KvzTest::scalarInFile(diaryFile, "SELECT count(*) FROM entry").toInt(), reports);
        // Matches four digits that stand alone or are followed by a blank and further text. A
        // number of three or five digits fits neither pattern, so equal counts mean that each
        // report was widened.
        QCOMPARE(KvzTest::scalarInFile(diaryFile,
                                       "SELECT count(*) FROM entry WHERE number GLOB "
                                       "'[0-9][0-9][0-9][0-9]' OR number GLOB '[0-9][0-9][0-9][0-9] *'")
                     .toInt(),
                 reports);

        // Read through the view's own model, and thus in the order the user sees, after the import
        // and the save.
        KVZTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
        const int numberColumn = w->document->modelEntryAll()->fieldIndex("number");
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << KVZReportNumbers::numberPart(
                list->model()->index(row, numberColumn).data(Qt::EditRole).toString());
        QTEST(shown, "list");

        const QString pdf = path("Berichte.pdf");
        // Runs in place of the dialog's own loop when the print command opens it. The cast is
        // unchecked, so the next dialog to come up has to be the selector.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* selector = static_cast<KVZEntrySelectorWidget*>(dialog);
            for (QLineEdit* edit : {selector->ui.lineEditEntry5From, selector->ui.lineEditEntry5To}) {
                // Selects the text already in the field, so that the typed digit replaces it
                // instead of being added.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, edit == selector->ui.lineEditEntry5From ? "2" : "3");
            }
            selector->ui.pushButtonPDF->click();
            return dialog->result();
        });
        KVZFileDialogHelper::setNextFileName(pdf);
        KVZMessageBox::clearShown();
        w->ui.actionFilePrintEntries->trigger();
        // A box here would mean that the range was not accepted or the PDF not written.
        QCOMPARE(KVZMessageBox::shown().size(), 0);
        const QStringList words = KvzTest::pdfWords(pdf);
        QVERIFY2(words.contains("Tagwerk2") && words.contains("Tagwerk3"), qPrintable(words.join(' ')));
        // contains() on a list compares whole words, so "Tagwerk2" does not match a longer word.
        // Each data row has only one of the first two words; "Bodenplatte" stands for the imported
        // reports.
        for (const QString& other : QStringList{"Tagwerk1", "Tagwerk102", "Bodenplatte"})
            QVERIFY2(!words.contains(other), qPrintable(other));
    }

    // What the user does to the window while an import runs reaches nothing: Escape and Enter on
    // the progress box, the window system's close of the box and of the window, clicks and keys
    // on the report list and typing into the shown report's progress text, at the widgets and
    // at the window. The box stays up, and the saved diary holds the device's text in every
    // imported report and the typed text nowhere.
    void inputWaitsForTheImport_data()
    {
        QTest::addColumn<bool>("cloudRun"); // the save command's cloud import, else the manual one
        QTest::newRow("manual") << false;
        QTest::newRow("cloud") << true;
    }

    void inputWaitsForTheImport()
    {
        QFETCH(bool, cloudRun);
        const int fileReports = 300;
        const QString diary = path("Bau.kz2");
        const QString file = largeImport(cloudRun, fileReports);
        QVERIFY(!file.isEmpty());
        // Focus and keys at the window need one that is shown and active; the other import tests
        // do without.
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTextEdit* progress = w->ui.widgetEntry->ui.entrydataProgress->editor();
        QTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
        // With the cursor in the text field, keys sent to the window would end up there if the
        // import let them through.
        progress->setFocus();
        // Plain Latin letters and blanks, because the keys for the window are sent as single
        // Latin-1 characters.
        const QString typed = "Getippt beim Import";

        // Becomes null when the box is deleted, so that it can still be asked about after the run.
        QPointer<QWidget> box;
        // Both lists collect the names of inputs, so a failed comparison says which one got
        // through.
        QStringList boxGoneAfter;
        QStringList changedBy;
        bool summaryAnswered = false;
        const bool fired = importWhile(cloudRun, file, [&] {
            // Without a box the inputs are not tried and no handler is set, so summaryAnswered
            // stays false and the test fails further down.
            box = KVZBusyNotice::shown();
            if (!box)
                return;
            // The state before the inputs. It is taken once, so a lasting change is listed for all
            // later inputs too, and the first name in the list is the cause.
            const int shownReport = w->ui.widgetEntry->currentReportId();
            const QString shownText = progress->toPlainText();
            const int listRows = list->model()->rowCount();
            const int listRow = list->currentIndex().row();
            const QList<QPair<QString, std::function<void()>>> inputs{
                {"Escape", [&] { QTest::keyClick(box, Qt::Key_Escape); }},
                {"Enter", [&] { QTest::keyClick(box, Qt::Key_Return); }},
                {"close of the box", [&] { KvzTest::requestClose(box); }},
                {"close of the window", [&] { KvzTest::requestClose(w.get()); }},
                {"clicks and keys on the list",
                 [&] {
                     // Clicks each row in turn, so that at least one of them is not the current
                     // row and would change the selection if it got through.
                     for (int row = 0; row < listRows; ++row) {
                         const QPoint cell = list->visualRect(list->model()->index(row, 1)).center();
                         QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
                         QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
                     }
                     QTest::keyClick(list, Qt::Key_Down);
                     QTest::keyClick(list, Qt::Key_Up);
                 }},
                {"typing into the field", [&] { QTest::keyClicks(progress, typed); }},
                {"typing at the window",
                 [&] {
                     // Goes to the native window and not to a widget, the way keys arrive from the
                     // window system. Blocking that covers only the widgets would miss it.
                     for (const QChar c : typed)
                         QTest::keyClick(w->windowHandle(), c.toLatin1());
                 }},
            };
            // The summary then comes up as on a screen, taking the focus, and is answered by a click.
            KVZMessageBox::setNextBoxHandler([&summaryAnswered](QMessageBox& summary) {
                // The box is really shown and clicked instead of answered from the queue, because
                // the blocking of input must have ended by the time it appears.
                summary.show();
                QApplication::setActiveWindow(&summary);
                // The manual summary has a "Jetzt speichern" button, which the loop below finds;
                // where there is none, the Ok button is used.
                QAbstractButton* answer = summary.button(QMessageBox::Ok);
                for (QAbstractButton* button : summary.buttons())
                    if (button->text() == "Jetzt speichern")
                        answer = button;
                QTest::mouseClick(answer, Qt::LeftButton);
                // True only if the click arrived: had input still been held back, the box would be
                // open and no button recorded.
                summaryAnswered = summary.clickedButton() == answer && !summary.isVisible();
                return summary.result();
            });
            for (const auto& input : inputs) {
                input.second();
                // Another box in place of the first counts as gone too, as the user would have
                // seen it close.
                if (!box || !box->isVisible() || KVZBusyNotice::shown() != box)
                    boxGoneAfter << input.first;
                // Checked after each input and not only at the end, since the merge goes on
                // afterwards and could cover up a change.
                if (w->ui.widgetEntry->currentReportId() != shownReport ||
                    progress->toPlainText() != shownText || list->currentIndex().row() != listRow)
                    changedBy << input.first;
            }
        });

        QVERIFY(fired);
        QVERIFY(box.isNull() || !box->isVisible()); // gone with the run
        QCOMPARE(boxGoneAfter, QStringList());
        QCOMPARE(changedBy, QStringList());
        QVERIFY(summaryAnswered);
        QVERIFY(w->isVisible());
        QVERIFY(!progress->toPlainText().contains(typed));
        QCOMPARE(w->document->getFilepath(), diary);
        QVERIFY(!KVZDocument::isModified());
        // Searches all tables, so text that ended in some other report or field is found as well.
        // A file that cannot be read gives -1 and fails too.
        QCOMPARE(valuesContaining(diary, typed), 0);
        // Together with the next check this shows that each device text is stored once and with
        // its own report: the count alone would not notice two texts exchanged.
        QCOMPARE(valuesContaining(diary, DeviceText), fileReports);
        QCOMPARE(ownTexts(diary, fileReports), fileReports);
    }

    // An edit still being typed when an import starts, into the shown report's progress text or
    // into a cell of its attendees, is written to that report, whatever the import does to the
    // rows: the file's reports sort before and around it, widen every number to four digits, and
    // the list may be sorted by date. Every imported report keeps the file's text, and the editor
    // shows the report it is bound to, the list selecting the same.
    void pendingEditStaysWithItsReport_data()
    {
        QTest::addColumn<bool>("cloudRun");
        QTest::addColumn<bool>("inCell");
        QTest::addColumn<bool>("byDate");
        for (const bool cloudRun : {false, true})
            for (const bool inCell : {false, true})
                for (const bool byDate : {false, true})
                    QTest::addRow("%s, %s, list by %s", cloudRun ? "cloud" : "manual",
                                  inCell ? "cell" : "field", byDate ? "date" : "number")
                        << cloudRun << inCell << byDate;
    }

    void pendingEditStaysWithItsReport()
    {
        QFETCH(bool, cloudRun);
        QFETCH(bool, inCell);
        QFETCH(bool, byDate);
        QVERIFY(openDiary(cloudRun));
        const QString diary = path("Bau.kz2");
        KVZAllEntryTableModel* all = w->document->modelEntryAll();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        // The id is what identifies the report through the whole test; its row and its number both
        // change with the import.
        const int ownId = editor->currentReportId();
        QVERIFY(ownId > 0);
        const QDate ownDate = all->data(all->rowById(ownId), "inspection_date", Qt::EditRole).toDate();
        KVZTableView* attendees = editor->ui.entrydataAttendees;
        // A new report has no attendee to type at, so one is added and submitted before the
        // import. Only the comment typed later is then still pending.
        if (inCell) {
            w->document->appendEntryAttendee(ownId);
            QVERIFY(editor->actionSubmit());
        }
        // numbered 0941 to 1000, dated before and after the diary's report
        const int fileReports = 60;
        // Starts at 1001 - 60 = 941 and ends at 1000, with days from 30 before to 29 after the
        // diary's report. By number the own report sorts below all of them, by date it lies in
        // their midst.
        const QString file =
            importFile(cloudRun, fileReports, 1001 - fileReports, 4, ownDate.addDays(-fileReports / 2));

        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        KVZTableView* list = w->dockWidgetEntryList->ui.tableViewEntriesAll;
        if (byDate) {
            QHeaderView* header = list->horizontalHeader();
            const int column = all->fieldIndex("inspection_date");
            // A click in the middle of the section sorts the list as the user would. The position
            // is asked from the header, since it depends on the widths and on scrolling.
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2));
            QCOMPARE(header->sortIndicatorSection(), column);
        }
        const QString typed = "Getippt vor dem Import";
        QTextEdit* progress = editor->ui.entrydataProgress->editor();
        if (inCell) {
            // The table lies on the second tab; on a hidden page it could not be clicked or take
            // the focus.
            editor->ui.tabWidget->setCurrentWidget(editor->ui.tabData2);
            const QRect cell = attendees->visualRect(
                attendees->model()->index(0, attendees->kvzModel()->fieldIndex("comment")));
            // The double click opens the cell's editor. The focus being inside the table
            // afterwards shows that it did.
            QTest::mouseDClick(attendees->viewport(), Qt::LeftButton, {}, cell.center());
            QVERIFY(attendees->isAncestorOf(QApplication::focusWidget()));
            // key by key to the focus widget, which the first key moves into the cell's inner edit
            for (const QChar c : typed)
                QTest::keyClicks(QApplication::focusWidget(), QString(c));
        } else {
            editor->ui.tabWidget->setCurrentWidget(editor->ui.tabData1);
            QTest::mouseClick(progress->viewport(), Qt::LeftButton);
            QVERIFY(progress->hasFocus());
            QTest::keyClicks(progress, typed);
        }
        // Nothing has reached the file yet, so finding the text there later is the work of the
        // import and the save.
        QCOMPARE(valuesContaining(diary, typed), 0); // still being typed

        KVZMessageBox::clearShown();
        if (cloudRun)
            w->ui.actionFileSave->trigger(); // merges the waiting file, then saves
        else
            w->exchangeReport(file); // "Jetzt speichern" answers the summary
        // Checked first, because the following checks read the file and say nothing unless
        // everything was saved.
        QVERIFY(!KVZDocument::isModified());
        QCoreApplication::processEvents(); // the list follows the editor from the event loop

        const QString own = inCell
                                ? QString("SELECT comment FROM entry_attendee WHERE entry_id = %1").arg(ownId)
                                : QString("SELECT progress FROM entry WHERE id = %1").arg(ownId);
        QVERIFY(KvzTest::scalarInFile(diary, own).toString().contains(typed));
        // Exactly one value in the whole file: the text neither followed the row to an imported
        // report nor was written twice.
        QCOMPARE(valuesContaining(diary, typed), 1);
        // Shows that the widening to four digits took place, so the edit was kept through a
        // renumbering and not in a diary left unchanged.
        QVERIFY(KvzTest::scalarInFile(diary, QString("SELECT number FROM entry WHERE id = %1").arg(ownId))
                    .toString()
                    .startsWith("0001"));
        QCOMPARE(ownTexts(diary, fileReports), fileReports);
        QCOMPARE(valuesContaining(diary, DeviceText), fileReports);

        // The editor and the list show one report, the fields its texts. The save read the
        // reports into a new model.
        KVZAllEntryTableModel* reports = w->document->modelEntryAll();
        const int shown = editor->currentReportId();
        QVERIFY(shown > 0);
        // Compared by id, because the row number alone says nothing after the reports have been
        // sorted again.
        QCOMPARE(reports->data(list->currentIndex().row(), "id", Qt::EditRole).toInt(), shown);
        const QString shownProgress =
            KvzTest::scalarInFile(diary, QString("SELECT progress FROM entry WHERE id = %1").arg(shown))
                .toString();
        // The file holds rich text and the field is read as plain text, so the stored value is
        // converted first.
        QCOMPARE(progress->toPlainText(), KVZRichTextDocument::plainText(shownProgress));

        // A click on the report in the list shows it with what was typed.
        const QModelIndex ownCell = reports->index(reports->rowById(ownId), reports->fieldIndex("number"));
        // With 61 reports the row may lie outside the visible part, and its rectangle would then
        // not be a place to click.
        list->scrollTo(ownCell);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ownCell).center());
        QCoreApplication::processEvents(); // the list sends the editor there through the event bus
        QCOMPARE(editor->currentReportId(), ownId);
        if (inCell)
            QCOMPARE(attendees->kvzModel()->data(0, "comment", Qt::EditRole).toString().trimmed(), typed);
        else
            QCOMPARE(progress->toPlainText(), typed);
    }

    // Master data lacking a firm that a report names, or one added since the last master-data
    // export, keep them: the report still names its firm after a save and a reopen, and the
    // summary says which were kept.
    void masterDataKeepsTheFirmsReportsName()
    {
        const QString diary = path("Bau.kz2");
        makeDiary(diary);
        QCOMPARE(w->openDocument(diary, true, true), 0);
        const auto exec = [](const QString& sql) { return QSqlQuery(*KVZDocument::database()).exec(sql); };
        // %1 is both the id and the position, %2 the name; arg() replaces both places of %1 in one
        // go.
        const QString firm = "INSERT INTO company (id, category, type, firstname, lastname, company, street, "
                             "plz, city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, '', '', '', "
                             "'%2', '', '', '', '', '', '', '', %1)";
        // The rows are inserted past the id generator, so its counter is raised to match, and
        // max() keeps it from being lowered. Otherwise a later firm could be given an id already
        // in use.
        const QString counter =
            "UPDATE id_generator SET id_counter = max(id_counter, %1) WHERE id_table = 'company'";
        // Both firms are in the diary before the noted export, so the device knows them. Only 40
        // is named by a report, which makes 41 the one that may go when the device's data lacks
        // it.
        QVERIFY(exec(firm.arg(40).arg("Rohbau Krämer")) && exec(firm.arg(41).arg("Abbruch Alt")));
        QVERIFY(exec(counter.arg(41)));
        const int report = w->document->modelEntryAll()->data(0, "id", Qt::EditRole).toInt();
        // The link that must survive: attendee 9001 refers to firm 40 by its id.
        QVERIFY(exec(QString("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) "
                             "VALUES (9001, %1, 40, '', 1)")
                         .arg(report)));
        // the device knows 40 and 41: an export a month before it wrote its file
        KVZClock::setNow(ExchangeFileBuilder::defaultCreationTime().addMonths(-1));
        KVZMasterDataExportNote(*w->document).add();
        KVZClock::reset();
        // Added after the noted export, so the device cannot know firm 42. Its absence from the
        // file is no sign of a deletion, and it is kept without any report naming it.
        QVERIFY(exec(firm.arg(42).arg("Elektro Neu")) && exec(counter.arg(42)));
        // The rows were written by SQL and not through the model, which has to read them again
        // before the save.
        w->document->modelCompany2()->select();
        QCOMPARE(w->saveDocument(false, true), 0);

        KVZMessageBox::clearShown();
        w->exchangeReport(exchangeFile(path("in/Bau.2015-02-01T07-00-00.kze"))); // firm 7 only
        QCOMPARE(KVZMessageBox::shown().first().title, QString("Ergebnis der Synchronisation"));
        // The blank line after the second name ends the list, so the text also shows that "Abbruch
        // Alt" is not among the kept firms.
        QVERIFY(KVZMessageBox::shown().first().text.contains(
            "Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex beibehalten:\n\n"
            "Rohbau Krämer\nElektro Neu\n\n"));
        // Read back from disk: what counts is the saved diary and not the state in memory after
        // the import.
        QCOMPARE(w->openDocument(diary, true, true), 0);
        const auto inFile = [&diary](const QString& sql) { return KvzTest::scalarInFile(diary, sql); };
        // The ordering is done in the inner query, so that the joined ids come in a fixed order. 7
        // came with the file, 40 and 42 were kept, 41 is gone.
        QCOMPARE(inFile("SELECT group_concat(id) FROM (SELECT id FROM company WHERE id IN (7, 40, 41, 42) "
                        "ORDER BY id)")
                     .toString(),
                 QString("7,40,42"));
        // The join gives nothing if the firm's row is missing, so a report pointing to a removed
        // firm would fail here.
        QCOMPARE(inFile("SELECT company.company FROM entry_attendee JOIN company ON company.id = "
                        "entry_attendee.company_id WHERE entry_attendee.id = 9001")
                     .toString(),
                 QString("Rohbau Krämer"));
    }

    // No diary of that name: a new one outside the cloud, switched on, which merges the file.
    void newDiaryFromACloudExchangeFile()
    {
        useCloud();
        const QString kze = exchangeFile(cloud() + "/Bau.2016-05-31T23-59-59.kze");
        QDir().mkpath(path("local"));
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // the folder note
        // The cloud folder itself is chosen first and refused; a diary there would be both the
        // local file and its own cloud copy.
        KVZFileDialogHelper::setNextFileName(cloud());
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // inside the cloud: choose again
        KVZFileDialogHelper::setNextFileName(path("local"));
        w->newCloudExchangeFile(kze, cloud());
        const QString local = path("local/Bau.kz2");
        QCOMPARE(w->document->getFilepath(), local);
        QVERIFY(w->cloudSync->isInSyncFilelist(local));
        // The cloud did not have this diary before: switching synchronisation on placed a copy
        // there.
        QVERIFY(QFile::exists(cloud() + "/Bau.kz2"));
        QVERIFY(!QFile::exists(kze));
        // One report and not two: as in newDiary(), the default report of the new diary gives way
        // to the first import.
        QCOMPARE(reports(), 1);
        QVERIFY(w->document->modelEntryAll()->data(0, "number", Qt::EditRole).toString().startsWith("020"));
        QVERIFY(!w->ui.actionStartCloudSync->isEnabled() && w->ui.actionStopCloudSync->isEnabled());
        // Number 1, as only the folder note comes before it; this road has neither an introduction
        // nor an explanation.
        QVERIFY(KVZMessageBox::shown().at(1).text.startsWith("Sie müssen einen lokalen Ordner außerhalb"));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included below.
KVZ_TEST_MAIN(TestManualExchange)
#include "tst_manualexchange.moc"
