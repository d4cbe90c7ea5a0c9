/*
 * Runs KVZDocument::openDocument() on real files in a temporary folder and compares what the user
 * would see and what is left on disk. init() gives every test function and data row a new folder,
 * document, hook set and message list, and cleanup() releases the database connection before the
 * document goes. A typical test writes a diary, places a working copy or lock-info file beside it
 * if needed, sets hooks or the next button choice, and only then opens. Message boxes are recorded
 * by KVZMessageBox, so texts, titles and their order can be checked afterwards. The functions
 * ending in _data supply the rows for the test of the same name.
 */
#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfilefixtures.h"
#include "kvzleftoverworkingcopy.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

// Gives an empty list for a file that cannot be opened, so value(n) on the result yields an empty
// string instead of failing. A final line feed produces one more, empty, element: "a\nb\n" gives
// three.
QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n');
}

} // namespace

// Opening a diary file: working copy, lock-info file, checks and their messages.
class TestOpenDocument : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Declared after dir, so it is also destroyed before the folder that holds its files.
    std::unique_ptr<KVZDocument> doc;
    QStringList removedRecent;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString diary() const { return path("Bau.kz2"); }
    // The working copy appends to the full diary name, while the lock-info file replaces the
    // extension. Both lie in the diary's folder.
    QString working() const { return path("Bau.kz2.workingcopy"); }
    QString lockInfo() const { return path("Bau.udf"); }

    // An empty list writes an empty file, which is a different case from having no file; callers
    // that want no file must skip the call. A QVERIFY that fails in here leaves only this helper,
    // and the calling test runs on, although it is already marked as failed.
    void writeLockInfo(const QStringList& content)
    {
        QVERIFY(KvzTest::writeBytes(
            lockInfo(), content.isEmpty() ? QByteArray() : (content.join('\n') + '\n').toLocal8Bit()));
    }

    // What the close will do: the connection goes, the two files beside the diary go.
    void closeOpened() { KvzTest::releaseDocumentConnection(*doc); }

    // Two results have to be told apart: the return value says whether the document is open, and
    // ok says how a refusal is meant. A missing, locked or too new file returns false with ok
    // false; lack of space, a missing table or a failed upgrade returns false with ok still true.
    // Tests mostly preset ok to the opposite of what they expect, so that an untouched variable is
    // noticed.
    bool open(bool& ok) { return doc->openDocument(diary(), ok); }

private slots:
    // Every "today" and "now" of the run is this moment, so no comparison can cross midnight.
    void initTestCase() { KVZClock::setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 15))); }

    void init()
    {
        // reset() deletes the former folder together with its contents, so no working copy of an
        // earlier row can reach this one.
        dir.reset(new QTemporaryDir);
        doc.reset(new KVZDocument);
        removedRecent.clear();
        // The hooks are one shared instance. They must be reset before the recorder is installed,
        // since the other order would wipe it, and without the reset a volumeSpace or
        // isInSyncFilelist lambda of an earlier test would still answer.
        KVZDocumentHooks::instance() = KVZDocumentHooks();
        KVZDocumentHooks::instance().removeRecentFile = [this](const QString& p) { removedRecent << p; };
        // These two values are the identity of "this user on this computer". The lock-info lines
        // "bauleiter" and "BUERO-1" in the tests must match them exactly for a leftover to count
        // as the user's own.
        qputenv("USER", "bauleiter");
        qputenv("COMPUTERNAME", "BUERO-1");
        KVZMessageBox::clearShown();
    }

    // Qt Test calls this even after a failed check, so the connection of a broken test does not
    // stay registered for the next one.
    void cleanup()
    {
        closeOpened();
        doc.reset();
        // Every path through the open, refusals included, has to take off the wait cursors it set;
        // one left on the stack would show up here.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void missingFileIsRefused()
    {
        bool ok = true;
        QVERIFY(!open(ok));
        QVERIFY(!ok);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Datei\n%1\nexistiert nicht.").arg(QDir::toNativeSeparators(diary())));
        // The refused path is also reported for removal from the recent files, exactly once.
        QCOMPARE(removedRecent, QStringList{diary()});
    }

    void currentFileOpens()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Must be connected before the open, because a spy records only signals sent after its
        // creation.
        QSignalSpy opened(doc.get(), &KVZDocument::documentOpened);
        bool ok = false;
        QVERIFY(open(ok));
        QVERIFY(ok);
        QCOMPARE(KvzTest::shownTitles(), QStringList());
        QCOMPARE(opened.count(), 1);
        QVERIFY(doc->isStateValid());
        QVERIFY(!doc->isStateNew());
        QCOMPARE(doc->getFilepath(), diary());
        QCOMPARE(doc->getFilepathWorkingCopy(), working());
        QCOMPARE(doc->getLockInfoFilePath(), lockInfo());
        QVERIFY(!doc->upgradedFromOlderVersion);
        QVERIFY(!doc->structureUpgraded);
        QCOMPARE(KVZDocument::database()->connectionName(), QString(KVZDocument::ConnectionName));
        // The connection works on the working copy, not on the diary, so changes do not touch the
        // user's file directly.
        QCOMPARE(KVZDocument::database()->databaseName(), working());
        const QStringList info = lines(lockInfo());
        QCOMPARE(info.mid(0, 2), (QStringList{"bauleiter", "BUERO-1"}));
        QCOMPARE(info.value(2), QLocale().toString(KVZClock::today(), QLocale::ShortFormat));
        QCOMPARE(info.value(3), KVZClock::now().time().toString("hh:mm"));
        QCOMPARE(info.size(), 5); // four lines, each ended by a line feed
        // Connections used only during the checks have to be removed again, as Qt keeps them by
        // name for the whole program.
        for (const char* name : {"DEMOTEST", "VERSIONTEST", "KDXLOCK"})
            QVERIFY(!QSqlDatabase::contains(name));

        // A second call while open refuses without a word.
        KVZMessageBox::clearShown();
        // ok is still true from the first call, so the next line shows that the refusal does not
        // turn it to false.
        QVERIFY(!open(ok));
        QVERIFY(ok);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The close takes away what the open made, so the next open finds no leftover.
    void closeThenOpenAgain()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        bool ok = false;
        QVERIFY(open(ok));
        QVERIFY(doc->closeDocument());
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
        // Drops any box of the first open or the close, so the check below sees the second open
        // alone. Had the working copy and lock-info file survived, they would count as this user's
        // leftover and bring the "Datei öffnen" notice.
        KVZMessageBox::clearShown();
        QVERIFY(open(ok));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // What another instance sees while this one has the file open.
    void openFileIsLockedForOthers()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        bool ok = false;
        QVERIFY(open(ok));
        // Built from the same three paths as the open document, whose connection still holds the
        // working copy.
        KVZLeftoverWorkingCopy probe(diary(), working(), lockInfo());
        // The test does not restore this cursor itself, so cleanup() passes only if the probe
        // takes it off before showing its box.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Stop alone does not give the reason; refusedInUse() below tells that it was the lock.
        QCOMPARE(probe.handle(), KVZLeftoverWorkingCopy::Stop);
        QVERIFY(probe.refusedInUse());
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbank in Bearbeitung"));
        QCOMPARE(KVZMessageBox::lastShown().format, Qt::PlainText); // the lines come from another computer
        QVERIFY(KVZMessageBox::lastShown().text.contains("User: bauleiter\nComputer: BUERO-1\nseit dem "));
        // Looking at a working copy in use must not delete it, since the other instance is still
        // writing to it.
        QVERIFY(QFile::exists(working()));
    }

    void inUseRefusal_data()
    {
        QTest::addColumn<QStringList>("lockLines"); // empty list: no lock-info file
        QTest::addColumn<QString>("text");
        QTest::newRow("four lines")
            << QStringList{"polier", "BAUSTELLE", "01.02.26", "07:15"}
            << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
               "polier\nComputer: BAUSTELLE\nseit dem 01.02.26 07:15 Uhr.";
        // With lines three and four missing, date and time become empty strings, which leaves the
        // three spaces before "Uhr". The tags must come through unchanged, as the text is shown as
        // plain text.
        QTest::newRow("two lines")
            << QStringList{"polier", "<b>BAUSTELLE</b>"}
            << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
               "polier\nComputer: <b>BAUSTELLE</b>\nseit dem   Uhr.";
        QTest::newRow("no lock-info file")
            << QStringList() << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.";
    }

    void inUseRefusal()
    {
        QFETCH(QStringList, lockLines);
        QFETCH(QString, text);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // The copy has to exist before the holder below can lock it.
        QVERIFY(QFile::copy(diary(), working()));
        if (!lockLines.isEmpty())
            writeLockInfo(lockLines);
        // Keeps the lock until the end of the function, so it spans the open and is gone before
        // cleanup() runs.
        KvzTest::LockHolder holder(working());
        // Without this check a failed lock would let the file open, and the test would fail for a
        // misleading reason.
        QVERIFY(holder.held);
        bool ok = true;
        QVERIFY(!open(ok));
        QVERIFY(!ok);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        QVERIFY(QFile::exists(working()));
        // A refusal neither creates a lock-info file nor removes one that belongs to the other
        // user.
        QCOMPARE(QFile::exists(lockInfo()), !lockLines.isEmpty());
        QVERIFY(!QSqlDatabase::contains(KVZLeftoverWorkingCopy::ProbeConnection));
    }

    // The rule behind the rows: without a lock-info file only the working copy goes; with one,
    // both are discarded only when user and computer are fully known on both sides and at least
    // one differs. Any doubt keeps both, because a working copy may hold unsaved work.
    void keepRules_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QStringList>("lockLines");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("decision");
        const int discardOnly = KVZLeftoverWorkingCopy::DiscardKeepLockInfo;
        const int discardBoth = KVZLeftoverWorkingCopy::DiscardWithLockInfo;
        const int keep = KVZLeftoverWorkingCopy::KeepBoth;
        QTest::newRow("no lock-info") << false << false << QStringList() << "u"
                                      << "c" << discardOnly;
        QTest::newRow("unreadable") << true << false << QStringList() << "u"
                                    << "c" << keep;
        QTest::newRow("no line") << true << true << QStringList() << "u"
                                 << "c" << keep;
        QTest::newRow("user line only") << true << true << QStringList{"x"} << "u"
                                        << "c" << keep;
        // The lines "x" and "y" would differ from any real user, but an empty own name cannot
        // prove that, so the files stay.
        QTest::newRow("USER empty") << true << true << QStringList{"x", "y"} << ""
                                    << "c" << keep;
        QTest::newRow("COMPUTERNAME empty") << true << true << QStringList{"x", "y"} << "u"
                                            << "" << keep;
        // Only the first two lines are compared; the date and time lines do not matter here.
        QTest::newRow("same") << true << true << QStringList{"u", "c", "d", "t"} << "u"
                              << "c" << keep;
        QTest::newRow("other user") << true << true << QStringList{"x", "c"} << "u"
                                    << "c" << discardBoth;
        QTest::newRow("other computer") << true << true << QStringList{"u", "y"} << "u"
                                        << "c" << discardBoth;
        // The comparison is exact: "U" and "u" are two different users.
        QTest::newRow("letter case") << true << true << QStringList{"U", "c"} << "u"
                                     << "c" << discardBoth;
    }

    void keepRules()
    {
        QFETCH(bool, exists);
        QFETCH(bool, readable);
        QFETCH(QStringList, lockLines);
        QFETCH(QString, user);
        QFETCH(QString, computer);
        QFETCH(int, decision);
        // decide() gets its whole input as arguments, so these rows need no files. The cast
        // matches the int column of the data table.
        QCOMPARE(int(KVZLeftoverWorkingCopy::decide(exists, readable, lockLines, user, computer)), decision);
    }

    void leftoverWorkingCopy_data()
    {
        QTest::addColumn<QString>("workingKind"); // intact, garbage
        QTest::addColumn<QStringList>("lockLines");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("lockInfoStays");
        QTest::newRow("crash of this user")
            << "intact" << QStringList{"bauleiter", "BUERO-1", "x", "y"} << true << true;
        QTest::newRow("no lock-info") << "intact" << QStringList() << false << false;
        QTest::newRow("other user") << "intact" << QStringList{"polier", "BUERO-1"} << false << false;
        // Belonging to this user is not enough: a damaged working copy is replaced even where the
        // ownership rule alone would keep it.
        QTest::newRow("damaged, this user")
            << "garbage" << QStringList{"bauleiter", "BUERO-1"} << false << false;
        QTest::newRow("damaged, no lock-info") << "garbage" << QStringList() << false << false;
    }

    // A remnant kept opens with its last state, marked; a discarded one is replaced by a fresh copy.
    void leftoverWorkingCopy()
    {
        QFETCH(QString, workingKind);
        QFETCH(QStringList, lockLines);
        QFETCH(bool, kept);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        if (workingKind == "intact") {
            QVERIFY(QFile::copy(diary(), working()));
            // This row goes into the working copy only, not into the diary. Its count after the
            // open therefore tells which file was used: 1 for the kept remnant, 0 for a fresh
            // copy.
            QVERIFY(
                KvzTest::execOnFile(working(), {"INSERT INTO meta (key, value) VALUES ('crash', 'state')"}));
        } else {
            QVERIFY(KvzTest::writeBytes(working(), "kein SQLite"));
        }
        if (!lockLines.isEmpty())
            writeLockInfo(lockLines);
        bool ok = false;
        QVERIFY(open(ok));
        QVERIFY(ok);
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec("SELECT count(*) FROM meta WHERE key = 'crash'"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), kept ? 1 : 0);
        // The kept state is not the file's: it opens marked, so that it is asked about.
        QCOMPARE(KVZDocument::isModified(), kept);
        // A kept remnant is announced, while a discarded one is replaced without a word.
        QCOMPARE(KvzTest::shownTitles(), kept ? QStringList{"Datei öffnen"} : QStringList());
        // The lock-info file names the current user after every successful open; in the "other
        // user" row "polier" has been replaced.
        QCOMPARE(lines(lockInfo()).value(0), QString("bauleiter"));
    }

    // Versions are compared as numbers, part by part: 0.10 is newer than 0.4 because 10 is greater
    // than 4, although it sorts earlier as text. The limit lies between 0.4 and 0.5, a third part
    // as in 0.4.9 does not count, and text without two numeric parts does not block the open.
    void versionChecks_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("opens");
        QTest::newRow("0.4") << "0.4" << true;
        QTest::newRow("0.3") << "0.3" << true;
        QTest::newRow("0.5") << "0.5" << false;
        QTest::newRow("0.10") << "0.10" << false;
        QTest::newRow("1.0") << "1.0" << false;
        QTest::newRow("0.4.9") << "0.4.9" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("text") << "abc" << true;
    }

    void versionChecks()
    {
        QFETCH(QString, version);
        QFETCH(bool, opens);
        QVERIFY(KvzTest::writeCurrentDiary(diary(), version));
        bool ok = true;
        QCOMPARE(open(ok), opens);
        QCOMPARE(ok, opens);
        if (!opens) {
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Datei öffnen"));
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QString("Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion "
                             "erstellt wurde."));
            // The refusal must not leave a working copy that the next open would take for a
            // remnant.
            QVERIFY(!QFile::exists(working()));
        }
    }

    void freeSpace_data()
    {
        // With a file of S bytes, -10 makes S - 10 available, 0 makes exactly S, and -1 makes 3 *
        // S. As -1 is taken as a marker, a shortfall of one byte cannot be expressed in this
        // column.
        QTest::addColumn<qint64>("extra"); // available minus size; -1: three times the size
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("opens");
        QTest::newRow("shortfall below a megabyte")
            << qint64(-10) << QStringList{"Speicherplatz nicht ausreichend"} << false;
        // Just enough space warns but still opens; only a real shortfall refuses.
        QTest::newRow("exactly the size") << qint64(0) << QStringList{"Speicherplatz"} << true;
        QTest::newRow("three times the size") << qint64(-1) << QStringList() << true;
    }

    void freeSpace()
    {
        QFETCH(qint64, extra);
        QFETCH(QStringList, boxes);
        QFETCH(bool, opens);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        const qint64 size = QFileInfo(diary()).size();
        // The lambda refers to local variables, so it is valid only during this test; init()
        // replaces it before the next one. A question about a folder other than the diary's gets
        // an unusable volume as its answer.
        KVZDocumentHooks::instance().volumeSpace = [&](const QString& folder) {
            KVZDocumentHooks::VolumeSpace space;
            space.usable = folder == dir->path();
            space.name = "Daten";
            space.bytesAvailable = extra == -1 ? 3 * size : size + extra;
            return space;
        };
        bool ok = false;
        QCOMPARE(open(ok), opens);
        // ok was preset to false, so it must be set to true even when the space is short and the
        // open refuses.
        QVERIFY(ok);
        QCOMPARE(KvzTest::shownTitles(), boxes);
        // Ten missing bytes are less than one megabyte, so the figure in the text is 0.
        if (!opens)
            QVERIFY(KVZMessageBox::lastShown().text.contains("Geben Sie mindestens 0 MB Speicherplatz frei"));
    }

    // A remnant that stays gets no space test, and its notice comes before anything else.
    void keptRemnantSkipsSpaceTest()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        QVERIFY(QFile::copy(diary(), working()));
        // Same user and computer as set in init(), which makes the copy a remnant to be kept.
        writeLockInfo({"bauleiter", "BUERO-1"});
        // Reports zero free bytes, so any space test made after all would refuse the open or add a
        // box.
        KVZDocumentHooks::instance().volumeSpace = [](const QString&) {
            return KVZDocumentHooks::VolumeSpace{true, "voll", 0};
        };
        bool ok = false;
        QVERIFY(open(ok));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Datei öffnen"});
    }

    void demoProjectIsRecognised()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Written to the diary before the open, so the mark reaches the document through the fresh
        // working copy.
        QVERIFY(KvzTest::execOnFile(diary(), {"INSERT INTO meta (key, value) VALUES ('isdp', '42')"}));
        bool ok = false;
        QVERIFY(open(ok));
        QVERIFY(doc->isDemoProject());
    }

    void workingCopyGetsOwnerRights()
    {
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Copying a file with Qt carries its permissions over, so a copy of a read-only diary
        // would be read-only too, and the document could not write to it.
        QFile::setPermissions(diary(), QFile::ReadOwner);
        bool ok = false;
        QVERIFY(open(ok));
        // The mask keeps the owner and user bits and drops those of group and others, which depend
        // on the system. Expected is 0x4000 + 0x2000 + 0x0400 + 0x0200 = 0x6600, so the execute
        // bits must be clear.
        QCOMPARE(QFile::permissions(working()) & 0x7700,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        // Gives back the write right, since some systems refuse to delete a read-only file when
        // the temporary folder is removed.
        QFile::setPermissions(diary(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void damagedFileWithoutIntactBackup_data()
    {
        QTest::addColumn<bool>("withBackup");
        // Index of the button in the box: 0 is "Abbrechen", 1 is "Beschädigte Datei öffnen", and
        // -1 stands for a box closed without a button, which is expected to go on like 1.
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("okAfter");
        QTest::newRow("no backups, cancel") << false << 0 << false;
        QTest::newRow("no backups, open damaged") << false << 1 << true;
        QTest::newRow("damaged backups, box closed") << true << -1 << true;
    }

    void damagedFileWithoutIntactBackup()
    {
        QFETCH(bool, withBackup);
        QFETCH(int, choice);
        QFETCH(bool, okAfter);
        QVERIFY(KvzTest::writeBytes(diary(), "Das ist keine Datenbank"));
        if (withBackup)
            QVERIFY(KvzTest::writeBytes(diary() + ".bak", "auch nicht"));
        // Has to be set before the open, which asks the question and reads the answer within the
        // one call.
        KVZMessageBox::setNextChoice(choice);
        bool ok = true;
        QVERIFY(!open(ok));
        QCOMPARE(ok, okAfter);
        // Taken from the front of the list, because going on with the damaged file adds a further
        // box behind this one.
        const KVZMessageBox::Shown first = KVZMessageBox::shown().first();
        QCOMPARE(first.title, QString("Beschädigte Datenbank-Datei"));
        QCOMPARE(first.buttons, (QStringList{"Abbrechen", "Beschädigte Datei öffnen"}));
        QVERIFY(first.text.contains(withBackup ? "Die Backup-Dateien sind ebenfalls beschädigt."
                                               : "Es existieren keine Backup-Dateien."));
        if (okAfter) {
            // The damaged file goes on, and fails at the document connection's write probe;
            // what the failed open made is gone again.
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
            QVERIFY(KVZMessageBox::lastShown().text.contains("ist so stark beschädigt"));
        }
        // Holds for both ways out: after cancelling as well as after the failed attempt with the
        // damaged file.
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
        QVERIFY(!QSqlDatabase::contains(KVZDocument::ConnectionName));
    }

    void damagedFileRestoredFromBackup()
    {
        QVERIFY(KvzTest::writeBytes(diary(), "Das ist keine Datenbank"));
        // The first backup is damaged as well, so the search has to go on to the ".01.bak" file.
        QVERIFY(KvzTest::writeBytes(diary() + ".bak", "kaputt"));
        QVERIFY(KvzTest::writeCurrentDiary(diary() + ".01.bak"));
        KVZMessageBox::setNextChoice(0);
        bool ok = false;
        QVERIFY(open(ok));
        QVERIFY(ok);
        QCOMPARE(KvzTest::shownTitles(),
                 (QStringList{"Beschädigte Datenbank-Datei", "Backup wiederherstellen"}));
        // Button 0 now restores instead of cancelling: the buttons offered depend on whether an
        // intact backup was found.
        QCOMPARE(KVZMessageBox::shown().first().buttons,
                 (QStringList{"Backup wiederherstellen", "Beschädigte Datei öffnen"}));
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString("Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.\nDie beschädigte "
                    "Datei wurde umbenannt in %1.")
                .arg(path("Bau.ERROR.kz2")));
        // The damaged diary is kept under a new name, with "ERROR" put before the extension, so
        // nothing of it is lost by the restore.
        QVERIFY(QFile::exists(path("Bau.ERROR.kz2")));
        QVERIFY(doc->isStateValid());
    }

    void missingRequiredTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("text");
        QTest::newRow("kvz") << "kvz"
                             << "Tabelle kvz fehlt";
        QTest::newRow("entry_photo") << "entry_photo"
                                     << "Tabelle entry_photo fehlt";
        QTest::newRow("entry_scheduleddelivery") << "entry_scheduleddelivery"
                                                 << "Tabelle entry_scheduleddelivery fehlt";
    }

    // A failed open leaves nothing behind that it made.
    void missingRequiredTable()
    {
        QFETCH(QString, table);
        QFETCH(QString, text);
        QVERIFY(KvzTest::writeCurrentDiary(diary()));
        // Dropped in the diary itself, so the working copy made from it lacks the table too.
        QVERIFY(KvzTest::execOnFile(diary(), {"DROP TABLE " + table}));
        bool ok = false;
        QVERIFY(!open(ok));
        // Here the document could not be used, but ok is still set to true, unlike for a missing
        // or locked file.
        QVERIFY(ok);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
        QCOMPARE(KVZMessageBox::lastShown().text, text);
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
        QVERIFY(!QSqlDatabase::contains(KVZDocument::ConnectionName));
        QVERIFY(!doc->isStateValid());
    }

    void failedUpgradeKeepsCrashRemnant()
    {
        // Starts from the oldest layout so that the open has to upgrade it. With a Notice column
        // already in the entry table, the upgrade is expected to stop with an SQL error.
        QStringList layout = KvzTest::oldestLayout();
        for (QString& s : layout) {
            // The space after "entry" matters: it leaves out tables such as entry_photo, whose
            // names only begin the same way.
            if (s.startsWith("CREATE TABLE entry "))
                s.replace("NOT NULL)", "NOT NULL, Notice TEXT)");
        }
        QVERIFY(KvzTest::writeDiaryFile(diary(), layout));
        QVERIFY(QFile::copy(diary(), working()));
        writeLockInfo({"bauleiter", "BUERO-1"});
        bool ok = false;
        QVERIFY(!open(ok));
        QVERIFY(ok);
        // The notice about the kept remnant comes first, the error of the upgrade second.
        QCOMPARE(KvzTest::shownTitles(), (QStringList{"Datei öffnen", "SQL Error"}));
        // The remnant existed before this open and may hold the only copy of unsaved work, so the
        // tidying after a failure must leave it and its lock-info file alone. Only the connection
        // goes.
        QVERIFY(QFile::exists(working()));
        QVERIFY(QFile::exists(lockInfo()));
        QVERIFY(!QSqlDatabase::contains(KVZDocument::ConnectionName));
    }

    void failedUpgradeRemovesFreshCopy()
    {
        QStringList layout = KvzTest::oldestLayout();
        for (QString& s : layout) {
            if (s.startsWith("CREATE TABLE entry "))
                s.replace("NOT NULL)", "NOT NULL, Notice TEXT)");
        }
        QVERIFY(KvzTest::writeDiaryFile(diary(), layout));
        // No working copy was placed beforehand, so the one that fails here was made by this open
        // and is removed again, in contrast to the remnant in the test above.
        bool ok = false;
        QVERIFY(!open(ok));
        QVERIFY(ok);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"SQL Error"});
        QVERIFY(!QFile::exists(working()));
        QVERIFY(!QFile::exists(lockInfo()));
        // The failed upgrade must close each transaction level it opened; otherwise the document
        // would go into its next open with a wrong count.
        QCOMPARE(doc->transactionLevel(), 0);
    }

    void closingMessage_data()
    {
        QTest::addColumn<bool>("synchronised");
        QTest::addColumn<QString>("lastParagraph");
        QTest::newRow("synchronised")
            << true
            << "Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät "
               "eingeschaltet.";
        QTest::newRow("not synchronised")
            << false << "Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen,";
    }

    void closingMessage()
    {
        QFETCH(bool, synchronised);
        QFETCH(QString, lastParagraph);
        // The message appears only for a file whose structure gets upgraded, hence the oldest
        // layout.
        QVERIFY(KvzTest::writeDiaryFile(diary(), KvzTest::oldestLayout()));
        QString asked;
        KVZDocumentHooks::instance().isInSyncFilelist = [&](const QString& p) {
            asked = p;
            return synchronised;
        };
        bool ok = false;
        QVERIFY(open(ok));
        // The question must use the diary's path, not that of the working copy that the connection
        // works on.
        QCOMPARE(asked, diary());
        QVERIFY(doc->structureUpgraded);
        QVERIFY(doc->upgradedFromOlderVersion);
        QCOMPARE(KVZMessageBox::shown().first().title, QString("Datei-Warnung"));
        // The leading blank line shows that the text starts a paragraph of its own, chosen by the
        // answer of the hook.
        QVERIFY(KVZMessageBox::shown().first().text.contains("\n\n" + lastParagraph));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KVZ_TEST_MAIN(TestOpenDocument)
#include "tst_opendocument.moc"
