/*
 * Drives the synchronisation export of a diary and of its master data along three ways, memory
 * card, USB and mail, and checks files, messages, flags and settings afterwards. A fixture holds a
 * diary in a temporary folder and a worker whose hooks write down what they are given and answer
 * as the test wants. Answers for file dialogs, message boxes and other dialogs are queued before
 * the export runs, because the export asks for them while the call is still going on. The queues,
 * the records of shown boxes and the modified state are static, so they outlive a single test and
 * are reset between tests. Tests with a _data partner run once for each row of that table.
 */
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfiledialogs.h"
#include "kvzfilefixtures.h"
#include "kvzlockinfo.h"
#include "kvzmanualsynclist.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzschemadb.h"
#include "kvzstubopeners.h"
#include "kvzsynchronisationmaildialog.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace {
// The ways an export can start. The test tables carry them as int columns, hence the int() casts
// in the rows and the int parameter of run().
enum Front
{
    DiaryToCard,
    DiaryToUsb,
    DiaryByMail,
    MasterDataToCard,
    MasterDataToUsb,
    MasterDataByMail
};

// What becomes of the mail in a row: no mail way at all, the mail program ends well, it ends with
// an error, or the dialog is cancelled before anything is sent.
enum Mail
{
    NoMail,
    MailTaken,
    MailRefused,
    MailCancelled
};

// A file that can't be opened reads as empty, just like an empty one. Two missing files would thus
// compare equal, so a test that relies on content needs a check that the file is there or a
// non-empty expected value.
QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the stored card folder through a QSettings of its own, so the test sees what the worker
// has stored and not something the worker holds in memory. Empty when nothing is stored.
QString cardSetting()
{
    QSettings settings;
    settings.beginGroup(KVZManualSyncList::Group);
    return settings.value(KVZReportSynchronisation::SdCardFolderKey).toString();
}

void setCardSetting(const QString& folder)
{
    QSettings settings;
    settings.beginGroup(KVZManualSyncList::Group);
    settings.setValue(KVZReportSynchronisation::SdCardFolderKey, folder);
}

// A diary saved as "<dir>/Neubau.kz2", and a worker whose window answers are recorded.
struct Fixture
{
    // The order of the members counts: the folder is built first and destroyed last, so it
    // outlives the open diary, and the worker is built from diary.doc(), so it must stand after
    // diary.
    QTemporaryDir dir;
    KvzTest::DiaryFixture diary;
    KVZReportSynchronisation worker{diary.doc()};
    QStringList listed;
    QStringList recent;
    // The answer of the list hook. With false the export stops after the path was listed, before
    // any card, USB or mail step, which lets a test look at the checks and saves that come
    // earlier.
    bool listAnswer = true;
    // The answer of the write permission hook, given for whatever path is asked about.
    bool writable = true;

    // With save false the diary has no file name yet, the state newDiary() needs. The hooks
    // capture this, so a Fixture must stay where it was built.
    explicit Fixture(bool save = true)
    {
        worker.exportHooks.addManualSyncFile2List = [this](const QString& path) {
            listed << path;
            return listAnswer;
        };
        worker.exportHooks.addRecentFile = [this](const QString& path) { recent << path; };
        worker.exportHooks.isWritable = [this](const QString&) { return writable; };
        if (save)
            diary.doc()->saveDocument(path("Neubau.kz2"));
        // The resets come after the save on purpose: whatever the save flagged or recorded would
        // otherwise be counted as the work of the export under test.
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDesktop::clearCalls();
        KVZFileDialogHelper::takeNextAnswer({});
    }

    // Native separators, since these paths are compared as strings with the ones the worker lists
    // and shows.
    QString path(const QString& name) const { return QDir::toNativeSeparators(dir.filePath(name)); }
    KVZDocument* doc() { return diary.doc(); }

    // Calls the worker's entry for a way; 0 stands for the card and 1 for USB. A number without a
    // case of its own ends in the default, the mail of master data, so a new Front value needs its
    // own case.
    void run(int front)
    {
        switch (front) {
        case DiaryToCard:
            return worker.exportDatabase4SynchOnExternalDataStorage(0);
        case DiaryToUsb:
            return worker.exportDatabase4SynchOnExternalDataStorage(1);
        case DiaryByMail:
            return worker.exportDatabase4SynchByEmail();
        case MasterDataToCard:
            return worker.exportMasterData4SynchOnExternalDataStorage(0);
        case MasterDataToUsb:
            return worker.exportMasterData4SynchOnExternalDataStorage(1);
        default:
            return worker.exportMasterData4SynchByEmail();
        }
    }

    // Makes the master-data writer fail: the company rows twice under one id.
    void breakWriter()
    {
        // SQLite looks up an unqualified table name in temp before main, so this copy hides the
        // real company table without touching it. CREATE TABLE AS SELECT takes over no primary
        // key, which is why equal ids are accepted here.
        QVERIFY(KvzTest::execBound(*KVZDocument::database(),
                                   "CREATE TEMP TABLE company AS SELECT * FROM main.company UNION ALL "
                                   "SELECT * FROM main.company",
                                   {}));
        // Doubles the rows again: one company is two rows after the first statement and four after
        // this one. QVERIFY leaves only this helper when it fails; the calling test goes on.
        QVERIFY(KvzTest::execBound(*KVZDocument::database(),
                                   "INSERT INTO temp.company SELECT * FROM temp.company", {}));
    }
    // The result is dropped because the table may not exist: usbKeepsTheEarlierFile() calls this
    // in the rows where nothing was broken, too.
    void mendWriter() { KvzTest::execBound(*KVZDocument::database(), "DROP TABLE temp.company", {}); }
};
} // namespace

// The private slots are what QtTest finds and runs; a slot named like another with _data appended
// fills that one's table and is not a test itself.
class TestSyncExports : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test and each row. Without clearing the settings, a card
    // folder stored by one row would be the start folder of the next.
    void init()
    {
        QSettings().clear();
        KVZDocument::setModified(false);
    }

    // The numbers just outside the valid range, -1 below the card's 0 and 2 above the USB's 1,
    // must have no effect: no message, no listing and no change of the flag.
    void otherKindsDoNothing()
    {
        Fixture f;
        // Set beforehand, so that an export which wrongly ran to its end would show by clearing
        // it.
        f.doc()->masterDataModified = true;
        for (int kind : {-1, 2}) {
            f.worker.exportDatabase4SynchOnExternalDataStorage(kind);
            f.worker.exportMasterData4SynchOnExternalDataStorage(kind);
        }
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(f.listed.isEmpty());
        QVERIFY(f.doc()->masterDataModified);
    }

    // Only the mail ways ask for write permission beforehand. The card and USB rows show that a
    // hook answering false does not hold these ways up.
    void writePermission_data()
    {
        QTest::addColumn<int>("front");
        QTest::addColumn<bool>("refused");
        QTest::newRow("diary by mail") << int(DiaryByMail) << true;
        QTest::newRow("master data by mail") << int(MasterDataByMail) << true;
        QTest::newRow("memory card does not check") << int(MasterDataToCard) << false;
        QTest::newRow("usb does not check") << int(DiaryToUsb) << false;
    }

    void writePermission()
    {
        QFETCH(int, front);
        QFETCH(bool, refused);
        Fixture f;
        f.writable = false;
        // Ends the ways that pass the permission check right after listing, so no file dialog or
        // desktop call is needed.
        f.listAnswer = false;
        f.run(front);
        QCOMPARE(KvzTest::shownTitles().contains("Stammdaten Export"), refused);
        // An empty list in the refused rows proves the order: the permission is checked before the
        // diary is listed.
        QCOMPARE(f.listed.isEmpty(), refused);
        if (refused)
            QVERIFY(KVZMessageBox::lastShown().text.contains(f.path("Neubau.kz2")));
    }

    // An unsaved diary must get a file before it can be exported. The column saves counts the
    // saves expected in one run: none when the question or the file dialog is given up, two for
    // master data, one for a diary copy.
    void newDiary_data()
    {
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("saves");
        QTest::newRow("cancel") << int(MasterDataToCard) << int(QMessageBox::Cancel) << "neu.kz2" << 0;
        QTest::newRow("empty name") << int(DiaryToCard) << int(QMessageBox::Save) << "" << 0;
        QTest::newRow("master data saved twice")
            << int(MasterDataByMail) << int(QMessageBox::Save) << "neu.kz2" << 2;
        QTest::newRow("diary copy saved once")
            << int(DiaryByMail) << int(QMessageBox::Save) << "neu.kz2" << 1;
    }

    void newDiary()
    {
        QFETCH(int, front);
        QFETCH(int, answer);
        QFETCH(QString, name);
        QFETCH(int, saves);
        // No save, so the export finds a diary without a file and has to ask first.
        Fixture f(false);
        f.doc()->masterDataModified = true;
        KVZDocument::setModified(true);
        f.listAnswer = false;
        // Saves are counted by this signal, so the spy must exist before run().
        QSignalSpy saved(f.doc(), &KVZDocument::documentOpened);
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        // An empty name is passed on as it is, since f.path("") would give the test folder and not
        // an empty answer.
        KVZFileDialogHelper::setNextFileName(name.isEmpty() ? name : f.path(name));
        f.run(front);
        // value(0) gives a default entry when no box was shown, so the comparison fails cleanly
        // where first() would go out of range.
        QCOMPARE(KVZMessageBox::shown().value(0).title, QString("Neues Kelvodex"));
        QCOMPARE(saved.count(), saves);
        QCOMPARE(f.listed.size(), saves ? 1 : 0);
        // One entry even where the diary is saved twice: only the naming makes the file a recent
        // one.
        QCOMPARE(f.recent, saves ? QStringList{f.path(name)} : QStringList());
        QVERIFY(f.doc()->masterDataModified);
        // The cancel row has a name queued as well; no such file may appear, because the answer to
        // the question comes before the name.
        QCOMPARE(QFile::exists(f.path("neu.kz2")), saves > 0);
    }

    // The two kinds of export look at different flags. With report changes only, a diary copy
    // saves once and master data not at all; with a changed company order only, it is the other
    // way round.
    void saveOnlyWhenFlagsSay_data()
    {
        QTest::addColumn<int>("front");
        QTest::addColumn<bool>("reportChanged");
        QTest::addColumn<bool>("companyOrder");
        QTest::addColumn<int>("saves");
        QTest::newRow("master data, report changes only") << int(MasterDataToCard) << true << false << 0;
        QTest::newRow("master data, company order") << int(MasterDataToUsb) << false << true << 1;
        QTest::newRow("diary copy, report changes") << int(DiaryToCard) << true << false << 1;
        QTest::newRow("diary copy, company order only") << int(DiaryToUsb) << false << true << 0;
    }

    void saveOnlyWhenFlagsSay()
    {
        QFETCH(int, front);
        QFETCH(bool, reportChanged);
        QFETCH(bool, companyOrder);
        QFETCH(int, saves);
        // The diary already has its file, so no question about a name comes up and any save
        // counted below is due to the two flags set here.
        Fixture f;
        KVZDocument::setModified(reportChanged);
        f.doc()->companyOrderModified = companyOrder;
        f.listAnswer = false;
        QSignalSpy saved(f.doc(), &KVZDocument::documentOpened);
        f.run(front);
        QCOMPARE(saved.count(), saves);
        QCOMPARE(f.listed, QStringList{f.path("Neubau.kz2")});
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(f.doc()->companyOrderModified, companyOrder); // declined list: flags stay
    }

    // The marks of changed master data are cleared once the export is done: a mail once the mail
    // program took it, never when it refused the mail or the dialog was cancelled.
    void flagsCleared_data()
    {
        QTest::addColumn<int>("front");
        QTest::addColumn<QString>("cardFile"); // empty: the dialog is cancelled
        QTest::addColumn<int>("mail");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("diary to card") << int(DiaryToCard) << "karte/Neubau.kz2" << int(NoMail) << true;
        QTest::newRow("diary to card cancelled") << int(DiaryToCard) << "" << int(NoMail) << false;
        QTest::newRow("diary to usb") << int(DiaryToUsb) << "" << int(NoMail) << true;
        QTest::newRow("diary mail sent") << int(DiaryByMail) << "" << int(MailTaken) << true;
        QTest::newRow("diary mail refused") << int(DiaryByMail) << "" << int(MailRefused) << false;
        QTest::newRow("diary mail cancelled") << int(DiaryByMail) << "" << int(MailCancelled) << false;
        QTest::newRow("master data to card")
            << int(MasterDataToCard) << "karte/Neubau.mdd" << int(NoMail) << true;
        QTest::newRow("master data to card cancelled") << int(MasterDataToCard) << "" << int(NoMail) << false;
        QTest::newRow("master data to usb") << int(MasterDataToUsb) << "" << int(NoMail) << true;
        QTest::newRow("master data mail sent") << int(MasterDataByMail) << "" << int(MailTaken) << true;
        QTest::newRow("master data mail refused") << int(MasterDataByMail) << "" << int(MailRefused) << false;
        QTest::newRow("master data mail cancelled")
            << int(MasterDataByMail) << "" << int(MailCancelled) << false;
    }

    void flagsCleared()
    {
        QFETCH(int, front);
        QFETCH(QString, cardFile);
        QFETCH(int, mail);
        QFETCH(bool, cleared);
        Fixture f;
        QDir(f.dir.path()).mkpath("karte");
        // Two of the master data marks are set; masterDataFlagged() below has to report none of
        // them for a row to count as cleared.
        f.doc()->companiesModified = true;
        f.doc()->companySnapshotModified = true;
        KVZFileDialogHelper::setNextFileNames(cardFile.isEmpty() ? QStringList()
                                                                 : QStringList{f.path(cardFile)});
        // A cancelled mail is a dialog that returns Rejected. For the other two the handler
        // presses the send button itself and hands back the result the dialog then has, so the
        // real sending code runs.
        if (mail == MailCancelled)
            KVZDialogs::setNextResult(QDialog::Rejected);
        else if (mail != NoMail)
            KVZDialogs::setNextHandler([](QDialog* dialog) {
                static_cast<KVZSynchronisationMailDialog*>(dialog)->slotSendButton();
                return dialog->result();
            });
        // The mail program answers when it ends, after the dialog has gone.
        std::optional<KvzTest::StubOpeners> openers;
        // Stub programs take the place of the mail program, with 3 for a refused mail and 0 for a
        // taken one. Recording must be off here, so that the program is really started. The
        // optional keeps the stubs until the test ends, past the wait below.
        if (mail == MailTaken || mail == MailRefused) {
            openers.emplace(mail == MailRefused ? 3 : 0);
            KVZDesktop::setRecording(false);
        }
        f.run(front);
        // The outcome of a mail is known only when the program has ended. Checking the flags
        // without this wait would depend on which of the two is quicker.
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        // Recording is static, so it is turned on again for the tests that count desktop calls.
        KVZDesktop::setRecording(true);
        QCOMPARE(!KvzTest::masterDataFlagged(f.doc()), cleared);
        QCOMPARE(f.listed, QStringList{f.path("Neubau.kz2")}); // listed before the way
        if (mail == MailRefused)
            QVERIFY(KVZMessageBox::lastShown().text.startsWith("Der Versand ist fehlgeschlagen!"));
        if (!cardFile.isEmpty())
            QVERIFY(QFileInfo(f.path(cardFile)).size() > 0);
        // A diary on the card must be the same bytes as the saved diary. Master data is a newly
        // written file, so for it only the size is checked above.
        if (front == DiaryToCard && cleared)
            QCOMPARE(bytes(f.path(cardFile)), bytes(f.path("Neubau.kz2")));
    }

    // Where the dialog opens: in the stored folder if it still exists, else in the documents or
    // home folder. "weg" is stored but not created, which makes it the deleted one.
    void memoryCardFolder_data()
    {
        QTest::addColumn<QString>("stored"); // below the test folder; "-" for none
        QTest::addColumn<bool>("fallback");
        QTest::newRow("stored folder") << "karte" << false;
        QTest::newRow("deleted folder") << "weg" << true;
        QTest::newRow("none") << "-" << true;
    }

    void memoryCardFolder()
    {
        QFETCH(QString, stored);
        QFETCH(bool, fallback);
        Fixture f;
        QDir(f.dir.path()).mkpath("karte");
        if (stored != "-")
            setCardSetting(f.dir.filePath(stored));
        // Taken before the export, so the check after the cancel holds for a stored folder, a dead
        // one and none at all.
        const QString before = cardSetting();
        KVZFileDialogHelper::setNextFileNames({});
        QVERIFY(!f.worker.exportMasterData4SynchOnSDCard());
        const QString folder = fallback ? KVZFileDialogHelper::documentsOrHome() : f.dir.filePath("karte");
        // The proposed name is the diary's base name with the suffix of the export: "Neubau.kz2"
        // becomes "Neubau.mdd" in the folder expected for the row.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath,
                 QDir::toNativeSeparators(folder + "/Neubau.mdd"));
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QString("Export-Ordner wählen"));
        QCOMPARE(cardSetting(), before); // cancelled: kept

        KVZFileDialogHelper::setNextFileName(f.path("karte/Neubau.kz2"));
        QVERIFY(f.worker.exportDatabase4SynchOnSDCard());
        // A finished export stores the folder of the chosen file, not the file: "karte/Neubau.kz2"
        // leaves the path of "karte", whatever the row had stored before.
        QCOMPARE(cardSetting(), f.dir.filePath("karte"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Das Kelvodex wurde erfolgreich in den Export-Ordner kopiert."));
    }

    // The card's folder typed as the name, as GNOME's dialog gives it, opens the dialog in that
    // folder with the diary's name, which the user takes; a name that is only the suffix is
    // refused with a word. Either way no file without a name is written on the card.
    void memoryCardFolderTypedAsTheName_data()
    {
        QTest::addColumn<QString>("typed"); // below the test folder
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("folder") << "karte/" << QStringList{"Datenbank-Export"};
        QTest::newRow("suffix only") << "karte/.kz2"
                                     << QStringList{"Export-Ordner wählen", "Datenbank-Export"};
    }

    void memoryCardFolderTypedAsTheName()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, titles);
        Fixture f;
        QDir(f.dir.path()).mkpath("karte");
        setCardSetting(f.dir.filePath("karte"));
        // GNOME's dialog gives the name as typed; then the user takes the name proposed.
        KVZFileDialogHelper::setNextFileName(f.path(typed));
        // The second answer in the queue is used only because the first one names no file; the
        // order of these two calls is the order of the dialogs.
        KVZFileDialogHelper::setNextFileName(f.path("karte/Neubau.kz2"));
        QVERIFY(f.worker.exportDatabase4SynchOnSDCard());
        QCOMPARE(KvzTest::shownTitles(), titles);
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, f.path("karte/Neubau.kz2"));
        // QDir::Hidden is needed because a file named just ".kz2" counts as hidden on Unix and
        // would be missed without it.
        QCOMPARE(QDir(f.dir.filePath("karte")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Neubau.kz2"});
        QCOMPARE(bytes(f.path("karte/Neubau.kz2")), bytes(f.path("Neubau.kz2")));
    }

    // A name of the open diary's own files is refused; one that the card file's suffix makes
    // another name is written under that name, and the diary's file stays.
    void memoryCardRefusesTheDiaryFiles_data()
    {
        QTest::addColumn<bool>("masterData");
        QTest::addColumn<int>("which");       // 0 diary, 1 working copy, 2 lock file
        QTest::addColumn<QString>("written"); // the suffix added; empty: refused
        QTest::newRow("diary copy onto the diary") << false << 0 << QString();
        QTest::newRow("diary copy onto the working copy") << false << 1 << ".kz2";
        QTest::newRow("diary copy onto the lock file") << false << 2 << ".kz2";
        QTest::newRow("master data onto the diary") << true << 0 << ".mdd";
        QTest::newRow("master data onto the working copy") << true << 1 << ".mdd";
        QTest::newRow("master data onto the lock file") << true << 2 << ".mdd";
    }

    void memoryCardRefusesTheDiaryFiles()
    {
        QFETCH(bool, masterData);
        QFETCH(int, which);
        QFETCH(QString, written);
        Fixture f;
        const QString diary = f.doc()->getFilepath();
        // Picks the target by the row's number: 0, 1 and 2 in the order of this list.
        const QString target =
            QStringList{diary, f.doc()->getFilepathWorkingCopy(), KVZLockInfo::pathFor(diary)}.at(which);
        // The target has to be there before the export; otherwise its presence afterwards would
        // say nothing.
        QVERIFY(QFile::exists(target));
        const QByteArray before = bytes(diary);
        KVZFileDialogHelper::setNextFileName(target);
        if (written.isEmpty())
            KVZMessageBox::setNextAnswer(QMessageBox::Yes); // replace it: refused all the same
        const bool exported =
            masterData ? f.worker.exportMasterData4SynchOnSDCard() : f.worker.exportDatabase4SynchOnSDCard();
        // The export succeeds in the rows where a suffix is added. For example, row 2 of master
        // data writes the lock file's name plus ".mdd", a different file from the lock.
        QCOMPARE(exported, !written.isEmpty());
        if (written.isEmpty())
            QCOMPARE(KvzTest::shownTitles(), (QStringList{"Export-Ordner wählen", "Fehler"}));
        else
            QVERIFY(QFile::exists(target + written));
        // Holds in both outcomes: the chosen file is still there and the diary has the bytes it
        // had before.
        QVERIFY(QFile::exists(target));
        QCOMPARE(bytes(diary), before);
    }

    // A full card, a card without write permission and a missing folder each read as their cause,
    // and the earlier file on the card stays; a missing folder is refused as the name is chosen.
    void diaryCopyOntoACardThatRefuses_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("error");
        QTest::newRow("full card") << "full" << ENOSPC;
        QTest::newRow("no write permission") << "read-only" << EACCES;
        QTest::newRow("missing folder") << "missing" << ENOENT;
    }

    void diaryCopyOntoACardThatRefuses()
    {
        QFETCH(QString, cause);
        QFETCH(int, error);
        // Full and read-only cards are simulated by a preloaded library, so these rows are skipped
        // without it. The missing folder is real and needs no help.
        if (cause != "missing" && !KvzTest::diskShimLoaded())
            QSKIP("the disk shim is not preloaded");
        Fixture f;
        QDir(f.dir.path()).mkpath("karte");
        const QString target = f.path(cause == "missing" ? "weg/Neubau.kz2" : "karte/Neubau.kz2");
        if (cause != "missing")
            KvzTest::writeBytes(target, "earlier");
        {
            // The shim covers "karte" only inside this block. The earlier file is written before
            // it, and the directory and file are read after it has gone, so both see the real
            // disk.
            std::unique_ptr<KvzTest::ShimmedPath> shim;
            if (cause != "missing")
                shim = std::make_unique<KvzTest::ShimmedPath>(
                    cause == "full" ? KvzTest::ShimmedPath::Full : KvzTest::ShimmedPath::ReadOnly,
                    f.dir.filePath("karte"));
            KvzTest::replaceWith(target);
            QVERIFY(!f.worker.exportDatabase4SynchOnSDCard());
        }
        if (cause == "missing") {
            // The save dialog refuses the name, before anything is written.
            QCOMPARE(KvzTest::shownTitles(), QStringList{"Export-Ordner wählen"});
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Die Datei „weg/Neubau.kz2“ lässt sich nicht speichern: Der Ordner „weg“ "
                             "existiert nicht."));
            QVERIFY(!QFileInfo::exists(f.dir.filePath("weg")));
            return;
        }
        QCOMPARE(KvzTest::shownTitles(), (QStringList{"Export-Ordner wählen", "Dateifehler"}));
        const QString text = KVZMessageBox::lastShown().text;
        // The message closes with the system's own text for the error, on a line of its own;
        // ENOSPC and EACCES thus give different endings.
        QVERIFY2(text.endsWith("\n" + qt_error_string(error)), qPrintable(text));
        // Exactly one file shows that the broken copy left no partial file beside the earlier one.
        QCOMPARE(QDir(f.dir.filePath("karte")).entryList(QDir::Files), QStringList{"Neubau.kz2"});
        QCOMPARE(bytes(target), QByteArray("earlier"));
    }

    // Master data for the card behaves unlike the USB way: after a failed write the chosen file is
    // gone, the earlier content included, and the mark of changed companies stays so that the data
    // still counts as not exported.
    void memoryCardFailedWriteLeavesNoFile()
    {
        Fixture f;
        const QString target = f.path("Neubau.mdd");
        KvzTest::writeBytes(target, "earlier");
        f.doc()->companiesModified = true; // no save first: that would drop the broken table
        f.breakWriter();
        KvzTest::replaceWith(target);
        f.run(MasterDataToCard);
        f.mendWriter();
        QCOMPARE(KvzTest::shownTitles().last(), QString("Fehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
        QVERIFY(!QFile::exists(target));
        QVERIFY(f.doc()->companiesModified);
    }

    // The USB way writes next to the diary without asking for a name, so a file from an earlier
    // export may be in the way. It is replaced only by a complete new one.
    void usbKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("writerWorks");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("written") << true << true;
        QTest::newRow("failed, earlier file back") << false << true;
        QTest::newRow("failed, nothing before") << false << false;
    }

    void usbKeepsTheEarlierFile()
    {
        QFETCH(bool, writerWorks);
        QFETCH(bool, earlier);
        Fixture f;
        const QString target = f.path("Neubau.mdd");
        KvzTest::writeBytes(target + ".bck", "stale");
        if (earlier)
            KvzTest::writeBytes(target, "earlier");
        if (!writerWorks)
            f.breakWriter();
        QCOMPARE(f.worker.exportMasterData4SynchOnUSB(), writerWorks);
        f.mendWriter();
        // Written beside under a temporary name: a file an earlier version left is not touched.
        QCOMPARE(bytes(target + ".bck"), QByteArray("stale"));
        QVERIFY(QDir(f.dir.path()).entryList({"*.part"}).isEmpty());
        if (writerWorks) {
            // The text each SQLite 3 database file starts with, which tells the new file from the
            // "earlier" one.
            QVERIFY(bytes(target).startsWith("SQLite format 3"));
            QCOMPARE(
                KVZMessageBox::lastShown().text,
                QString("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei "
                        "Neubau.mdd auf das Gerät."));
            // The desktop is called once after a success and, as the other branch checks, not at
            // all after a failure.
            QCOMPARE(KVZDesktop::calls().size(), 1);
        } else {
            // After a failure the folder is as before: the old file if there was one, and no file
            // if there was none.
            QCOMPARE(QFile::exists(target), earlier);
            if (earlier)
                QCOMPARE(bytes(target), QByteArray("earlier"));
            QVERIFY(KVZDesktop::calls().isEmpty());
        }
    }

    // The file for the mail is made under tempRoot() before the dialog opens. Cancelling makes the
    // export return false but leaves the file there; the next save of the diary removes it.
    void mailFileIsPrivateAndRemovedAtSave()
    {
        Fixture f;
        KVZDialogs::setNextResult(QDialog::Rejected);
        QVERIFY(!f.worker.exportMasterDataByEmail(f.doc()->getFilepath()));
        const QString target = QDir::toNativeSeparators(KVZDocument::tempRoot() + "/Neubau.mdd");
        QVERIFY(QFile::exists(target));
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZSynchronisationMailDialog"});
        // An empty name saves the diary under the name it has; 0 is the success value.
        QCOMPARE(f.doc()->saveDocument(QString()), 0);
        QVERIFY(!QFile::exists(target));
    }

    void mailFileThatCannotBeRemovedWarns()
    {
        Fixture f;
        const QString target = QDir::toNativeSeparators(KVZDocument::tempRoot() + "/Neubau.mdd");
        // A folder with something in it stands where the file should go. Removing a file can't
        // clear it away, so the export has to stop with a warning that names the path, before the
        // mail dialog opens.
        QVERIFY(QDir().mkpath(target + "/inside"));
        QVERIFY(!f.worker.exportMasterDataByEmail(f.doc()->getFilepath()));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Stammdaten Export"});
        QVERIFY(KVZMessageBox::lastShown().text.contains(target));
        QVERIFY(KVZDialogs::shown().isEmpty());
        // Cleared by hand, so that a later export to the same name under tempRoot() does not run
        // into this folder.
        QDir(target).removeRecursively();
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below, after
// the class.
KVZ_TEST_MAIN(TestSyncExports)
#include "tst_syncexports.moc"
