/*
 * Exercises the automatic and the manual list of synchronised diaries that KVZCloudSync keeps,
 * working on real QSettings and a temporary folder. A test builds a sync object with makeSync(),
 * changes a list and compares what the object answers with the stored arrays and the menu entries.
 * Calls into the rest of the program end in hooks that write to a shared record, and message boxes
 * get their answer before the call that shows them. For changes from outside, the test binary
 * starts itself again to make one change on the same settings. The fixture is rebuilt before each
 * test, so a sync object must not outlive the test that made it.
 */
#include "kvzcloudsync.h"
#include "kvzcompleterexchange.h"
#include "kvzmessagebox.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {
// Answers the switch-off as told and records that it was asked.
class RecordingCloudSync : public KVZCloudSync
{
public:
    using KVZCloudSync::KVZCloudSync;
    // False stands for a failed switch-off, so a test that needs the switch-off to succeed has to
    // set this first.
    bool stopAnswer = false;
    // Holds the ask argument of each call in order, so an empty list shows that the stop was not
    // called at all.
    QList<bool> stops;
    // Leaves the automatic list alone. A path therefore stays on that list even after a
    // "successful" stop, which the test of the manual list relies on.
    bool stopCloudSync(bool ask) override
    {
        stops << ask;
        return stopAnswer;
    }
};

// The two times lie five seconds apart so that a mix-up of local and cloud time shows in a
// comparison. times(2) gives 07:32:00 and 07:32:05. Whole seconds survive the ISO text used below,
// which carries no milliseconds.
syncTimes times(int minutes)
{
    const QDateTime base(QDate(2026, 3, 4), QTime(7, 30));
    return {base.addSecs(60 * minutes), base.addSecs(60 * minutes + 5)};
}

// Makes this program a second copy that makes one change on the settings of the test and ends.
const char* const OtherCopy = "--other-copy";

// One change by one copy of the program to the diary at path: "on", "times", "off", "clear",
// "manual", "unmanual" or "purge".
void change(KVZCloudSync& copy, const QString& verb, const QString& path, int minutes)
{
    // Only "on" and "times" use the minutes, and "clear" and "purge" ignore the path as well. An
    // unknown verb aborts the process, so a typing error in a test table cannot pass as a step
    // without effect.
    if (verb == "on")
        copy.addSyncFile2List(path, times(minutes));
    else if (verb == "times")
        copy.setDate4SyncFile(path, times(minutes).localSyncTime, times(minutes).cloudSyncTime);
    else if (verb == "off")
        copy.removeFromSyncFilelist(path);
    else if (verb == "clear")
        copy.clearSyncFilelist(false);
    else if (verb == "manual")
        copy.addManualSyncFile2List(path);
    else if (verb == "unmanual")
        copy.removeFromManualSyncFilelist(path);
    else if (verb == "purge")
        copy.purgeManualSyncFileList();
    else
        qFatal("unknown change %s", qPrintable(verb));
}

// Expects verb, path and minutes in this order. Arguments left out become an empty string or 0,
// which suits verbs such as "purge" that need neither.
int runOtherCopy(const QStringList& arguments)
{
    // Declared before the sync object so that it is destroyed after it, as the object is given a
    // pointer to this window.
    QWidget window;
    KVZCloudSync::Hooks hooks;
    // The same cloud number as init() sets for the tests, so both programs work under the same
    // condition.
    hooks.activeCloud = [] { return 2; };
    KVZCloudSync copy(&window, nullptr, std::move(hooks));
    change(copy, arguments.value(0), arguments.value(1), arguments.value(2).toInt());
    return 0;
}

// Gives for example "/t/x.kz2 2026-03-04T07:31:00 2026-03-04T07:31:05". An invalid time becomes an
// empty text, so a missing time still differs from a stored one. Comparing texts makes a failed
// QCOMPARE readable.
QString entryText(const QString& path, const syncTimes& times)
{
    return path + " " + times.localSyncTime.toString(Qt::ISODate) + " " +
           times.cloudSyncTime.toString(Qt::ISODate);
}

QStringList entryTexts(const QList<KVZSyncFileList::Entry>& entries)
{
    QStringList out;
    for (const auto& entry : entries)
        out << entryText(entry.first, KVZSyncFileList::timesOf(entry));
    return out;
}

// Joins label and path, as in "Bau.kz2=/x/Bau.kz2". The label alone could not tell apart two
// diaries of the same name in different folders.
QStringList entryTexts(QMenu& menu)
{
    QStringList out;
    for (QAction* action : menu.actions())
        out << action->text() + "=" + action->data().toString();
    return out;
}
} // namespace

class TestSyncLists : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Owns the menu and the placeholder as Qt children, so replacing the window in init() also
    // deletes both. The raw pointers below must be set again right after that.
    std::unique_ptr<QWidget> window;
    QMenu* menu = nullptr;
    QAction* placeholder = nullptr;
    // The hook reads this at the time of the call, so a test can take the cloud away from an
    // existing sync object by setting it to 0.
    int activeCloud = 2;
    // One line for each hook call that acts on the program, in the order of the calls. The query
    // for the active cloud is not recorded.
    QStringList calls;
    // What the openDocument hook returns. With 2, opening from the menu is followed by a
    // createDocument call.
    int openAnswer = 0;

    QString path(const QString& name) const { return dir->filePath(name); }
    // Lies below the "Drive" folder that init() creates and enters in the settings. The two inner
    // folders are not made by the tests, so they have to come from the code under test.
    QString cloudFolder() const { return path("Drive/Apps/Tramveld"); }

    std::unique_ptr<RecordingCloudSync> makeSync() { return makeSync(menu); }

    // Passing nullptr gives a copy without a menu, which lets a second object run beside the first
    // without touching the menu being checked. The hooks capture this and read the fixture's
    // members only when called.
    std::unique_ptr<RecordingCloudSync> makeSync(QMenu* syncMenu)
    {
        KVZCloudSync::Hooks hooks;
        hooks.activeCloud = [this] { return activeCloud; };
        hooks.openDocument = [this](const QString& p, bool noRecent, bool skipSave) {
            // The flags are written as 1 and 0, so "open /x/Bau.kz2 1 0" means noRecent true and
            // skipSave false.
            calls << QString("open %1 %2 %3").arg(p).arg(noRecent).arg(skipSave);
            return openAnswer;
        };
        hooks.createDocument = [this](bool hide) {
            calls << QString("create %1").arg(hide);
            return true;
        };
        hooks.setCloudSyncActions = [this](bool synchronised) {
            calls << QString("actions %1").arg(synchronised);
        };
        return std::make_unique<RecordingCloudSync>(window.get(), syncMenu, std::move(hooks));
    }

    // Creates an empty file and returns its absolute path. Purging keeps only paths whose file
    // exists, so diaries that are to survive it need a file.
    QString file(const QString& name)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        return path(name);
    }

    // Each element holds a path and, optionally, the local and the cloud time. A missing time
    // leaves its key out altogether instead of storing an empty value, which lets a test check how
    // incomplete elements are read. The array size follows from the highest index written.
    static void writeStoredList(const QList<QStringList>& elements)
    {
        QSettings settings;
        settings.beginGroup("syncFileList");
        settings.beginWriteArray("syncFiles");
        for (int i = 0; i < elements.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue("filePath", elements.at(i).value(0));
            if (elements.at(i).size() > 1)
                settings.setValue("localSyncTime", QDateTime::fromString(elements.at(i).at(1), Qt::ISODate));
            if (elements.at(i).size() > 2)
                settings.setValue("cloudSyncTime", QDateTime::fromString(elements.at(i).at(2), Qt::ISODate));
        }
        settings.endArray();
    }

    // Each element of the stored array as element() reads it.
    static QStringList storedArray(const QString& array, const std::function<QString(QSettings&)>& element)
    {
        // A QSettings object of its own, so the result shows what is stored and not what a sync
        // object holds in memory.
        QSettings settings;
        QStringList out;
        const int size = settings.beginReadArray(array);
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            out << element(settings);
        }
        settings.endArray();
        return out;
    }

    static QStringList storedManualList()
    {
        return storedArray("manualSynch/syncFiles",
                           [](QSettings& settings) { return settings.value("filePath").toString(); });
    }

    static QStringList storedAutomaticList()
    {
        return storedArray("syncFileList/syncFiles", [](QSettings& settings) {
            return entryText(
                settings.value("filePath").toString(),
                {settings.value("localSyncTime").toDateTime(), settings.value("cloudSyncTime").toDateTime()});
        });
    }

    // The keys of the stored array that belong to none of its elements.
    static QStringList strayKeys(const QString& array)
    {
        // Finds what a shrinking list could leave behind. With a stored size of 2, the key
        // "3/filePath" is stray because element 3 is above the size. Array keys count from 1, and
        // a key without a leading number gives 0, so it is reported too.
        QSettings settings;
        const int size = settings.beginReadArray(array);
        // The array has to be closed before the group is opened, otherwise the group would be
        // looked up inside the array.
        settings.endArray();
        settings.beginGroup(array);
        QStringList stray;
        for (const QString& key : settings.allKeys()) {
            const int element = key.section('/', 0, 0).toInt();
            if (key != "size" && (element < 1 || element > size))
                stray << key;
        }
        return stray;
    }

    // The change of a step made by a second program on the same settings, started for it: a
    // program notices another's write by the file's size and time, and two writes within one
    // tick of the file clock could look alike.
    static bool changeInOtherProgram(const QString& verb, const QString& diary, int minutes)
    {
        QProcess other;
        // The three arguments after OtherCopy arrive in runOtherCopy() in this order.
        other.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(OtherCopy), verb, diary, QString::number(minutes)});
        // Waits for the end of the process so that its change is complete before the next step
        // runs. A failed start, a timeout of 60 seconds, a crash such as the qFatal in change(),
        // or an exit code other than 0 all give false.
        return other.waitForFinished(60000) && other.exitStatus() == QProcess::NormalExit &&
               other.exitCode() == 0;
    }

private slots:
    void init()
    {
        // Comes first because the settings outlive a single test. Entries left by an earlier one
        // would otherwise be loaded by the next sync object.
        QSettings().clear();
        KVZMessageBox::clearShown();
        dir = std::make_unique<QTemporaryDir>();
        window = std::make_unique<QWidget>();
        menu = new QMenu(window.get());
        placeholder = new QAction("Platzhalter", window.get());
        // Stands for whatever the menu held before the lists are shown. menuShowsBothLists()
        // checks that the first update removes it.
        menu->addAction(placeholder);
        activeCloud = 2;
        QDir().mkpath(path("Drive"));
        QSettings().setValue("syncCloud/activeGDriveFolder", path("Drive"));
        QSettings().setValue("language", 42);
        // The number in the group name matches the language stored just above, so there is one
        // completer value for that language when the exchange file gets written.
        QSettings().setValue("completer_42/Baustoffe/Einheit/values/1/centry", "m³");
        QSettings().setValue("completer_42/Baustoffe/Einheit/values/size", 1);
        calls.clear();
        openAnswer = 0;
    }

    // ---- the automatic list ----

    void storedListRoundTrip()
    {
        // Covers a path listed twice with different times and a path without any times. Neither
        // may be merged, dropped or reordered on loading.
        writeStoredList({{"/d/b.kz2", "2026-03-04T07:30:00", "2026-03-04T07:30:05"},
                         {"/d/a.kz2"},
                         {"/d/b.kz2", "2026-03-05T08:00:00", "2026-03-05T08:00:01"}});
        auto sync = makeSync();
        QCOMPARE(sync->getSyncFilePathList(), (QStringList{"/d/b.kz2", "/d/a.kz2", "/d/b.kz2"}));
        const auto& entries = sync->syncFileList().all();
        QCOMPARE(KVZSyncFileList::timesOf(entries.at(0)).localSyncTime,
                 QDateTime(QDate(2026, 3, 4), QTime(7, 30)));
        QVERIFY(!KVZSyncFileList::timesOf(entries.at(1)).localSyncTime.isValid());
        QVERIFY(!KVZSyncFileList::timesOf(entries.at(1)).cloudSyncTime.isValid());
        // The last of two entries of a path counts.
        QCOMPARE(sync->getDatefromSyncFile("/d/b.kz2", 2), QDateTime(QDate(2026, 3, 5), QTime(8, 0, 1)));
        // The number selects the time: 1 the local one, 2 the cloud one. Another number, like an
        // unlisted path, gives an invalid QDateTime.
        QCOMPARE(sync->getDatefromSyncFile("/d/b.kz2", 3), QDateTime());
        QCOMPARE(sync->getDatefromSyncFile("/d/c.kz2", 1), QDateTime());

        // A change writes the group anew: the entries read back as they were, nothing else stays.
        const auto before = sync->syncFileList().all();
        QSettings().setValue("syncFileList/leftOver", 1);
        // The entry had no times before, so setting invalid ones changes nothing in the list but
        // still causes a write. That is why the entries can be compared with those from before.
        QVERIFY(sync->setDate4SyncFile("/d/a.kz2", QDateTime(), QDateTime()));
        QVERIFY(!QSettings().contains("syncFileList/leftOver"));
        QCOMPARE(makeSync()->syncFileList().all(), before);
    }

    void addingPutsTheEntryFirst()
    {
        // Makes the relative "a.kz2" below mean the same file as path("a.kz2"), so the test can
        // show that entries are stored with absolute paths.
        QDir::setCurrent(dir->path());
        auto sync = makeSync();
        sync->addSyncFile2List("a.kz2", times(1));
        sync->addSyncFile2List(path("b.kz2"), times(1));
        sync->addSyncFile2List(path("a.kz2"), times(2));
        QCOMPARE(sync->getSyncFilePathList(), (QStringList{path("a.kz2"), path("b.kz2"), path("a.kz2")}));
        // Only an identical entry leaves.
        sync->addSyncFile2List(path("a.kz2"), times(1));
        // Before this call the order was a(2), b(1), a(1). The identical a(1) at the end is
        // removed and put in front, which gives a(1), a(2), b(1). The last entry for a is now
        // a(2), and its time is the one returned next.
        QCOMPARE(sync->getSyncFilePathList(), (QStringList{path("a.kz2"), path("a.kz2"), path("b.kz2")}));
        QCOMPARE(sync->getDatefromSyncFile(path("a.kz2"), 1), times(2).localSyncTime);

        // Setting times compares the path as given and does not resolve it, so the relative name
        // finds nothing and returns false. isInSyncFilelist() below does accept a relative name.
        QVERIFY(!sync->setDate4SyncFile("a.kz2", times(3).localSyncTime, times(3).cloudSyncTime));
        QVERIFY(sync->setDate4SyncFile(path("a.kz2"), times(3).localSyncTime, times(3).cloudSyncTime));
        // Both entries of the path get the new times, not only the one that counts in a look-up.
        for (const auto& entry : sync->syncFileList().all()) {
            if (entry.first == path("a.kz2"))
                QCOMPARE(KVZSyncFileList::timesOf(entry), times(3));
        }
        QCOMPARE(makeSync()->syncFileList().all(), sync->syncFileList().all());
        QVERIFY(sync->isInSyncFilelist("a.kz2"));
        QVERIFY(!sync->isInSyncFilelist(path("A.kz2")));
    }

    void exchangeFileFollowsTheList()
    {
        auto sync = makeSync();
        const QString exchangeFile = cloudFolder() + "/Completer.xml";
        // The first entry of an empty list creates the exchange file and records the time of the
        // exchange.
        sync->addSyncFile2List(path("a.kz2"), times(1));
        QVERIFY(QFileInfo::exists(exchangeFile));
        QVERIFY(QSettings().contains(KVZCompleterExchange::LastSyncKey));
        {
            // The foreign content serves as a marker: if adding a second entry wrote the file
            // again, the text would be gone. The inner block closes the file so that the content
            // is on disk before the next call.
            QFile f(exchangeFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("written elsewhere");
        }
        sync->addSyncFile2List(path("b.kz2"), times(1));
        QFile f(exchangeFile);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("written elsewhere"));
        sync->clearSyncFilelist(false);
        QVERIFY(!QFileInfo::exists(exchangeFile));
        QVERIFY(!QSettings().contains(KVZCompleterExchange::LastSyncKey));
        QCOMPARE(sync->countSyncFiles(), 0);
        QVERIFY(makeSync()->getSyncFilePathList().isEmpty());
    }

    void removingTheLastEntry()
    {
        auto sync = makeSync();
        sync->addSyncFile2List(path("a.kz2"), times(1));
        sync->addSyncFile2List(path("b.kz2"), times(1));
        sync->addSyncFile2List(path("a.kz2"), times(2));
        sync->removeFromSyncFilelist(path("a.kz2"));
        // Removing takes out both entries of the path, whatever their times. The exchange file
        // stays as long as another diary is listed.
        QCOMPARE(sync->getSyncFilePathList(), QStringList{path("b.kz2")});
        QVERIFY(QFileInfo::exists(cloudFolder() + "/Completer.xml"));

        // Without a cloud the box explains it; the entry goes, the exchange time stays.
        activeCloud = 0;
        KVZMessageBox::clearShown();
        sync->removeFromSyncFilelist(path("b.kz2"));
        QCOMPARE(sync->countSyncFiles(), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Sie haben noch keine Cloud"));
        QVERIFY(QSettings().contains(KVZCompleterExchange::LastSyncKey));

        activeCloud = 2;
        // The path is not listed, but the list is empty by now. Removing still does the clean-up
        // that was not possible without a cloud, so the file and the recorded time go.
        sync->removeFromSyncFilelist(path("not listed.kz2"));
        QVERIFY(!QFileInfo::exists(cloudFolder() + "/Completer.xml"));
        QVERIFY(!QSettings().contains(KVZCompleterExchange::LastSyncKey));
    }

    void clearingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        // The answer is the index of the button in the order checked at the end of the test: 0
        // switches off, 1 cancels. -1 stands for a box closed without a choice and must also leave
        // the list as it is.
        QTest::newRow("switch off") << 0 << true;
        QTest::newRow("cancel") << 1 << false;
        QTest::newRow("closed") << -1 << false;
    }

    void clearingAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        auto sync = makeSync();
        sync->addSyncFile2List("/d/a.kz2", times(1));
        sync->addSyncFile2List("/d/b.kz2", times(1));
        // Has to be set before the call, because the box is answered while clearSyncFilelist()
        // runs.
        KVZMessageBox::setNextChoice(answer);
        sync->clearSyncFilelist(true);
        QCOMPARE(sync->countSyncFiles(), cleared ? 0 : 2);
        const auto box = KVZMessageBox::shown().first();
        QCOMPARE(box.title, QString("Automatische Synchronisation"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text,
                 QString("Für folgende Dokumente ist die automatische Synchronisation eingeschaltet:\n"
                         "/d/b.kz2\n/d/a.kz2\n\n\nAutomatische Synchronisation für diese Dokumente "
                         "jetzt ausschalten?"));
        QCOMPARE(box.buttons, (QStringList{"Synchronisation ausschalten", "Abbrechen"}));
    }

    void lookUpByFileName()
    {
        auto sync = makeSync();
        sync->addSyncFile2List("/y/NeuBau.kz2", times(1));
        sync->addSyncFile2List("/x/Neubau.kz2", times(1));
        // Part of a file name is enough, and case matters. "Bau.kz2" fits only "NeuBau.kz2",
        // although "Neubau.kz2" stands first in the list, and "bau.kz2" fits only the other one.
        QCOMPARE(sync->checkSyncFileList4CloudFile("Bau.kz2"), QString("/y/NeuBau.kz2"));
        QCOMPARE(sync->checkSyncFileList4CloudFile("bau.kz2"), QString("/x/Neubau.kz2"));
        QVERIFY(sync->checkSyncFileList4CloudFile("Haus.kz2").isNull());
        QCOMPARE(sync->getFilenamesFromSyncFiles(), (QStringList{"Neubau.kz2", "NeuBau.kz2"}));
    }

    // ---- the manual list ----

    void manualListStoresAbsolutePaths()
    {
        QDir::setCurrent(dir->path());
        auto sync = makeSync();
        QVERIFY(sync->addManualSyncFile2List("doc.kz2"));
        QCOMPARE(storedManualList(), QStringList{path("doc.kz2")});
        QVERIFY(sync->isInManualSyncFilelist("doc.kz2"));
        QVERIFY(sync->isInManualSyncFilelist(path("doc.kz2")));
        QVERIFY(!sync->isInManualSyncFilelist(path("Doc.kz2")));

        // A listed path answers at once and writes nothing.
        QSettings().setValue("manualSynch/syncFiles/1/mark", "untouched");
        const QList<QAction*> entries = menu->actions();
        QVERIFY(sync->addManualSyncFile2List(path("doc.kz2")));
        QCOMPARE(QSettings().value("manualSynch/syncFiles/1/mark").toString(), QString("untouched"));
        // Compares the action pointers and not their texts, as a rebuilt menu could show the same
        // texts.
        QCOMPARE(menu->actions(), entries);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        sync->removeFromManualSyncFilelist("doc.kz2");
        QVERIFY(storedManualList().isEmpty());
        // An emptied list keeps its size key, so the array is stored as empty and not removed.
        QVERIFY(QSettings().contains("manualSynch/syncFiles/size"));
    }

    void purgeWritesOnlyAfterDropping()
    {
        const QString kept = file("kept.kz2");
        {
            QSettings settings;
            settings.beginWriteArray("manualSynch/syncFiles");
            settings.setArrayIndex(0);
            settings.setValue("filePath", path("gone.kz2"));
            settings.setArrayIndex(1);
            settings.setValue("filePath", kept);
            // An element without a path is loaded as an empty string. Loading drops nothing; only
            // the purge below removes it together with the path whose file is missing.
            settings.setArrayIndex(2);
            settings.setValue("other", "no path");
            settings.endArray();
        }
        auto sync = makeSync();
        QCOMPARE(sync->manualSyncFileList().all(), (QStringList{path("gone.kz2"), kept, QString()}));
        sync->purgeManualSyncFileList();
        QCOMPARE(storedManualList(), QStringList{kept});
        QCOMPARE(entryTexts(*menu), QStringList{"kept.kz2=" + kept});

        // Nothing dropped: the settings stay as they are.
        QSettings().setValue("manualSynch/syncFiles/1/mark", "untouched");
        sync->purgeManualSyncFileList();
        QCOMPARE(storedManualList(), QStringList{kept});
        QCOMPARE(QSettings().value("manualSynch/syncFiles/1/mark").toString(), QString("untouched"));
    }

    void manualLookUpByName()
    {
        auto sync = makeSync();
        QCOMPARE(sync->checkManualSyncFileList4File("Bau.kz2"), QString());
        sync->addManualSyncFile2List("/x/Neubau.kz2");
        sync->addManualSyncFile2List("/y/NeuBau.kz2");
        sync->addManualSyncFile2List("/z/Bau.kz2");
        // New manual entries go to the end, so the look-up meets "/y/NeuBau.kz2" before the exact
        // name "/z/Bau.kz2", and the first match wins. An empty name matches whatever stands
        // first.
        QCOMPARE(sync->checkManualSyncFileList4File("Bau.kz2"), QString("/y/NeuBau.kz2"));
        QCOMPARE(sync->checkManualSyncFileList4File(""), QString("/x/Neubau.kz2"));
    }

    void automaticallySynchronisedPathOnTheManualList_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stopAnswer");
        QTest::addColumn<bool>("added");
        // The stop would succeed here, so the row shows that "No" alone keeps the path off the
        // manual list, without the stop being called.
        QTest::newRow("No") << int(QMessageBox::No) << true << false;
        QTest::newRow("Yes, switching off fails") << int(QMessageBox::Yes) << false << false;
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true << true;
    }

    void automaticallySynchronisedPathOnTheManualList()
    {
        QFETCH(int, answer);
        QFETCH(bool, stopAnswer);
        QFETCH(bool, added);
        auto sync = makeSync();
        sync->addSyncFile2List(path("a.kz2"), times(1));
        sync->stopAnswer = stopAnswer;
        // Discards boxes from the set-up, so that lastShown() below can only come from the call
        // under test.
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QCOMPARE(sync->addManualSyncFile2List(path("a.kz2")), added);
        QCOMPARE(sync->isInManualSyncFilelist(path("a.kz2")), added);
        QVERIFY(sync->isInSyncFilelist(path("a.kz2"))); // switching off is the stop's own work
        // The stop is called with ask false, as the user has already agreed in the box. After "No"
        // it is not called.
        QCOMPARE(sync->stops, answer == QMessageBox::Yes ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(calls.contains("actions 0"), added);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("manuelle Synchronisation"));
        QVERIFY(box.text.startsWith("Für die Datei\n" + QDir::toNativeSeparators(path("a.kz2")) +
                                    "\nist die automatische Synchronisation eingeschaltet."));
    }

    void automaticListTakesTheDiaryOffTheManualList()
    {
        auto sync = makeSync();
        sync->addManualSyncFile2List(path("a.kz2"));
        sync->addSyncFile2List(path("a.kz2"), times(1));
        QVERIFY(!sync->isInManualSyncFilelist(path("a.kz2")));
        QVERIFY(storedManualList().isEmpty());
    }

    // ---- the menu ----

    void menuShowsBothLists()
    {
        auto sync = makeSync();
        // With both lists empty the update hides the whole menu.
        sync->updateGuiSyncFileList();
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(!menu->actions().contains(placeholder));
        sync->addManualSyncFile2List("/m/Bau.kz2");
        QVERIFY(menu->menuAction()->isVisible());
        sync->addSyncFile2List("/x/Bau.kz2", times(1));
        sync->addSyncFile2List("/y/Bau.kz2", times(1));
        // Automatic entries come first, the newest on top, and the manual ones follow.
        QCOMPARE(entryTexts(*menu),
                 (QStringList{"Bau.kz2=/y/Bau.kz2", "Bau.kz2=/x/Bau.kz2", "Bau.kz2=/m/Bau.kz2"}));

        // Each entry opens its own path, without a recent entry and with the save offer.
        menu->actions().at(1)->trigger();
        QCOMPARE(calls, QStringList{"open /x/Bau.kz2 1 0"});
        calls.clear();
        // With 0 the click above only opened the document. With 2 a createDocument(true) call must
        // follow.
        openAnswer = 2;
        menu->actions().at(2)->trigger();
        QCOMPARE(calls, (QStringList{"open /m/Bau.kz2 1 0", "create 1"}));

        sync->removeFromSyncFilelist("/x/Bau.kz2");
        sync->removeFromSyncFilelist("/y/Bau.kz2");
        sync->removeFromManualSyncFilelist("/m/Bau.kz2");
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->menuAction()->isVisible());
    }

    // ---- two copies of the program on one settings file ----

    void twoCopiesKeepEachOthersEntries_data()
    {
        QTest::addColumn<QStringList>("steps");     // "<copy a or b> <change> [diary] [minutes]"
        QTest::addColumn<QStringList>("automatic"); // "<diary> <minutes>", as stored
        QTest::addColumn<QStringList>("manual");
        QTest::addColumn<bool>("otherProgram"); // b a second program, else a second object in this one
        // In the first case "a on z" puts z in front of y and x, and the last times recorded are 5
        // for y and 4 for x. In the second, "a times x.kz2 5" comes after b has removed x and must
        // not bring it back. When purging, a has to keep e2.kz2, which b added, and drops only the
        // diary without a file.
        const struct
        {
            const char* name;
            QStringList steps, automatic, manual;
        } cases[] = {
            {"switching on and recording times in turn",
             {"a on x.kz2 1", "b on y.kz2 1", "a times x.kz2 2", "b times y.kz2 3", "a on z.kz2 1",
              "b times x.kz2 4", "a times y.kz2 5"},
             {"z.kz2 1", "y.kz2 5", "x.kz2 4"},
             {}},
            {"switching off in turn",
             {"a on x.kz2 1", "b on y.kz2 1", "a on z.kz2 1", "b off x.kz2", "a times x.kz2 5",
              "a times z.kz2 2", "b off z.kz2", "a on w.kz2 3"},
             {"w.kz2 3", "y.kz2 1"},
             {}},
            {"clearing",
             {"a on x.kz2 1", "b on y.kz2 1", "a clear", "b times y.kz2 2", "b on z.kz2 1",
              "a times z.kz2 4"},
             {"z.kz2 4"},
             {}},
            {"the manual list in turn",
             {"a manual m1.kz2", "b manual m2.kz2", "a manual m3.kz2", "b unmanual m1.kz2",
              "a manual m1.kz2"},
             {},
             {"m2.kz2", "m3.kz2", "m1.kz2"}},
            {"purging the manual list",
             {"a manual e1.kz2", "a manual gone.kz2", "b manual e2.kz2", "a purge"},
             {},
             {"e1.kz2", "e2.kz2"}},
            {"switching on takes the diary off the manual list",
             {"a manual m1.kz2", "b manual m2.kz2", "a on m1.kz2 1"},
             {"m1.kz2 1"},
             {"m2.kz2"}},
        };
        // Each case runs twice, because two objects in one process share Qt's view of the settings
        // while a second program changes them from outside.
        for (const auto& c : cases) {
            QTest::addRow("%s, two objects", c.name) << c.steps << c.automatic << c.manual << false;
            QTest::addRow("%s, two programs", c.name) << c.steps << c.automatic << c.manual << true;
        }
    }

    void twoCopiesKeepEachOthersEntries()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, automatic);
        QFETCH(QStringList, manual);
        QFETCH(bool, otherProgram);
        for (const QString& step : steps) {
            // The third word is the diary: "a on x.kz2 1" gives "x.kz2" and "a clear" gives
            // nothing. Files are made before the first step, except for names starting with
            // "gone", which the purge is to drop.
            const QString name = step.section(' ', 2, 2);
            if (!name.isEmpty() && !name.startsWith("gone"))
                file(name);
        }
        auto a = makeSync();
        // Null in the runs with a second program, where each step of b starts a process of its
        // own. As an object, b gets no menu, so the menu checked at the end is filled by a alone.
        auto b = otherProgram ? nullptr : makeSync(nullptr);
        for (const QString& step : steps) {
            const QStringList words = step.split(' ');
            const QString diary = words.size() > 2 ? path(words.at(2)) : QString();
            const int minutes = words.value(3).toInt();
            if (words.at(0) == "a")
                change(*a, words.at(1), diary, minutes);
            else if (b)
                change(*b, words.at(1), diary, minutes);
            else
                QVERIFY2(changeInOtherProgram(words.at(1), diary, minutes), qPrintable(step));
        }

        QStringList expected, expectedPaths, expectedManual;
        for (const QString& entry : automatic) {
            expectedPaths << path(entry.section(' ', 0, 0));
            expected << entryText(expectedPaths.last(), times(entry.section(' ', 1, 1).toInt()));
        }
        for (const QString& name : manual)
            expectedManual << path(name);
        QCOMPARE(storedAutomaticList(), expected);
        QCOMPARE(storedManualList(), expectedManual);
        QCOMPARE(strayKeys("syncFileList/syncFiles"), QStringList());
        QCOMPARE(strayKeys("manualSynch/syncFiles"), QStringList());
        // Each copy answers from the lists as stored, its menu too.
        QCOMPARE(entryTexts(a->syncFileList().all()), expected);
        QCOMPARE(a->manualSyncFileList().all(), expectedManual);
        if (b) {
            QCOMPARE(entryTexts(b->syncFileList().all()), expected);
            QCOMPARE(b->manualSyncFileList().all(), expectedManual);
        }
        // The last step may have been made by b, so a has to update its menu before the entries
        // are compared.
        a->updateGuiSyncFileList();
        QStringList menuPaths;
        for (QAction* action : menu->actions())
            menuPaths << action->data().toString();
        QCOMPARE(menuPaths, expectedPaths + expectedManual);
    }

    void syncFileTime()
    {
        const QString name = file("a.kz2");
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // The milliseconds are cut off and not rounded: 07:30:15.987 has to come back as 07:30:15.
        const QDateTime written(QDate(2026, 3, 4), QTime(7, 30, 15, 987));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(KVZCloudSync::getlastModifiedDateTime4CloudSync(QFileInfo(name)),
                 QDateTime(QDate(2026, 3, 4), QTime(7, 30, 15)));
        QVERIFY(!KVZSyncFileTime::of(path("missing.kz2")).isValid());
    }
};

// Connects the OtherCopy argument with runOtherCopy(), so that a process started by
// changeInOtherProgram() makes its one change instead of running the tests.
KVZ_TEST_MAIN_WITH_OTHER_COPY(TestSyncLists, OtherCopy, runOtherCopy)
#include "tst_synclists.moc"
