#include "kvzcloudsync.h"
#include "kvzcompleterexchange.h"
#include "kvzmessagebox.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
// Answers the switch-off as told and records that it was asked.
class RecordingCloudSync : public KVZCloudSync
{
public:
    using KVZCloudSync::KVZCloudSync;
    bool stopAnswer = false;
    QList<bool> stops;
    bool stopCloudSync(bool ask) override
    {
        stops << ask;
        return stopAnswer;
    }
};

syncTimes times(int minutes)
{
    const QDateTime base(QDate(2026, 3, 4), QTime(7, 30));
    return {base.addSecs(60 * minutes), base.addSecs(60 * minutes + 5)};
}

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
    std::unique_ptr<QWidget> window;
    QMenu* menu = nullptr;
    QAction* placeholder = nullptr;
    int activeCloud = 2;
    QStringList calls;
    int openAnswer = 0;

    QString path(const QString& name) const { return dir->filePath(name); }
    QString cloudFolder() const { return path("Drive/Apps/Tramveld"); }

    std::unique_ptr<RecordingCloudSync> makeSync()
    {
        KVZCloudSync::Hooks hooks;
        hooks.activeCloud = [this] { return activeCloud; };
        hooks.openDocument = [this](const QString& p, bool noRecent, bool skipSave) {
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
        return std::make_unique<RecordingCloudSync>(window.get(), menu, std::move(hooks));
    }

    QString file(const QString& name)
    {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        return path(name);
    }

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

    static QStringList storedManualList()
    {
        QSettings settings;
        QStringList out;
        const int size = settings.beginReadArray("manualSynch/syncFiles");
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            out << settings.value("filePath").toString();
        }
        settings.endArray();
        return out;
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        dir = std::make_unique<QTemporaryDir>();
        window = std::make_unique<QWidget>();
        menu = new QMenu(window.get());
        placeholder = new QAction("Platzhalter", window.get());
        menu->addAction(placeholder);
        activeCloud = 2;
        QDir().mkpath(path("Drive"));
        QSettings().setValue("syncCloud/activeGDriveFolder", path("Drive"));
        QSettings().setValue("language", 42);
        QSettings().setValue("completer_42/Baustoffe/Einheit/values/1/centry", "m³");
        QSettings().setValue("completer_42/Baustoffe/Einheit/values/size", 1);
        calls.clear();
        openAnswer = 0;
    }

    // ---- the automatic list ----

    void storedListRoundTrip()
    {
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
        QCOMPARE(sync->getDatefromSyncFile("/d/b.kz2", 3), QDateTime());
        QCOMPARE(sync->getDatefromSyncFile("/d/c.kz2", 1), QDateTime());

        QSettings().setValue("syncFileList/leftOver", 1);
        sync->saveSyncFileList();
        QVERIFY(!QSettings().contains("syncFileList/leftOver"));
        auto again = makeSync();
        QCOMPARE(again->syncFileList().all(), sync->syncFileList().all());
    }

    void addingPutsTheEntryFirst()
    {
        QDir::setCurrent(dir->path());
        auto sync = makeSync();
        sync->addSyncFile2List("a.kz2", times(1));
        sync->addSyncFile2List(path("b.kz2"), times(1));
        sync->addSyncFile2List(path("a.kz2"), times(2));
        QCOMPARE(sync->getSyncFilePathList(), (QStringList{path("a.kz2"), path("b.kz2"), path("a.kz2")}));
        // Only an identical entry leaves.
        sync->addSyncFile2List(path("a.kz2"), times(1));
        QCOMPARE(sync->getSyncFilePathList(), (QStringList{path("a.kz2"), path("a.kz2"), path("b.kz2")}));
        QCOMPARE(sync->getDatefromSyncFile(path("a.kz2"), 1), times(2).localSyncTime);

        QVERIFY(!sync->setDate4SyncFile("a.kz2", times(3).localSyncTime, times(3).cloudSyncTime));
        QVERIFY(sync->setDate4SyncFile(path("a.kz2"), times(3).localSyncTime, times(3).cloudSyncTime));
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
        sync->addSyncFile2List(path("a.kz2"), times(1));
        QVERIFY(QFileInfo::exists(exchangeFile));
        QVERIFY(QSettings().contains(KVZCompleterExchange::LastSyncKey));
        {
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
        sync->removeFromSyncFilelist(path("not listed.kz2"));
        QVERIFY(!QFileInfo::exists(cloudFolder() + "/Completer.xml"));
        QVERIFY(!QSettings().contains(KVZCompleterExchange::LastSyncKey));
    }

    void clearingAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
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
        QSettings().remove("manualSynch");
        const int entries = menu->actions().size();
        QVERIFY(sync->addManualSyncFile2List(path("doc.kz2")));
        QVERIFY(!QSettings().contains("manualSynch/syncFiles/size"));
        QCOMPARE(menu->actions().size(), entries);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        sync->removeFromManualSyncFilelist("doc.kz2");
        QVERIFY(storedManualList().isEmpty());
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
        QSettings().setValue("manualSynch/syncFiles/1/filePath", "/written/elsewhere.kz2");
        sync->purgeManualSyncFileList();
        QCOMPARE(storedManualList(), QStringList{"/written/elsewhere.kz2"});
    }

    void manualLookUpByName()
    {
        auto sync = makeSync();
        QCOMPARE(sync->checkManualSyncFileList4File("Bau.kz2"), QString());
        sync->addManualSyncFile2List("/x/Neubau.kz2");
        sync->addManualSyncFile2List("/y/NeuBau.kz2");
        sync->addManualSyncFile2List("/z/Bau.kz2");
        QCOMPARE(sync->checkManualSyncFileList4File("Bau.kz2"), QString("/y/NeuBau.kz2"));
        QCOMPARE(sync->checkManualSyncFileList4File(""), QString("/x/Neubau.kz2"));
    }

    void automaticallySynchronisedPathOnTheManualList_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stopAnswer");
        QTest::addColumn<bool>("added");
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
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        QCOMPARE(sync->addManualSyncFile2List(path("a.kz2")), added);
        QCOMPARE(sync->isInManualSyncFilelist(path("a.kz2")), added);
        QVERIFY(sync->isInSyncFilelist(path("a.kz2"))); // switching off is the stop's own work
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
        sync->updateGuiSyncFileList();
        QVERIFY(!menu->menuAction()->isVisible());
        QVERIFY(!menu->actions().contains(placeholder));
        sync->addManualSyncFile2List("/m/Bau.kz2");
        QVERIFY(menu->menuAction()->isVisible());
        sync->addSyncFile2List("/x/Bau.kz2", times(1));
        sync->addSyncFile2List("/y/Bau.kz2", times(1));
        QCOMPARE(entryTexts(*menu),
                 (QStringList{"Bau.kz2=/y/Bau.kz2", "Bau.kz2=/x/Bau.kz2", "Bau.kz2=/m/Bau.kz2"}));

        // Each entry opens its own path, without a recent entry and with the save offer.
        menu->actions().at(1)->trigger();
        QCOMPARE(calls, QStringList{"open /x/Bau.kz2 1 0"});
        calls.clear();
        openAnswer = 2;
        menu->actions().at(2)->trigger();
        QCOMPARE(calls, (QStringList{"open /m/Bau.kz2 1 0", "create 1"}));

        sync->removeFromSyncFilelist("/x/Bau.kz2");
        sync->removeFromSyncFilelist("/y/Bau.kz2");
        sync->removeFromManualSyncFilelist("/m/Bau.kz2");
        QVERIFY(menu->actions().isEmpty());
        QVERIFY(!menu->menuAction()->isVisible());
    }

    void syncFileTime()
    {
        const QString name = file("a.kz2");
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime written(QDate(2026, 3, 4), QTime(7, 30, 15, 987));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(KVZCloudSync::getlastModifiedDateTime4CloudSync(QFileInfo(name)),
                 QDateTime(QDate(2026, 3, 4), QTime(7, 30, 15)));
        QVERIFY(!KVZSyncFileTime::of(path("missing.kz2")).isValid());
    }
};

KVZ_TEST_MAIN(TestSyncLists)
#include "tst_synclists.moc"
