#include "kvzallentrytablemodel.h"
#include "kvzbuttonorder.h"
#include "kvzclock.h"
#include "kvzcloudselectdialog.h"
#include "kvzcloudsync.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzentrywidget.h"
#include "kvzexchangebuilder.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzhttpresponder.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzmetasettings.h"
#include "kvzshellhooks.h"
#include "kvzsleep.h"
#include "kvzsqltablemodel.h"
#include "kvzsyncfiletime.h"
#include "kvzsynclistdialog.h"
#include "kvzsyncshorthelpdialog.h"
#include "kvztestsupport.h"
#include "qdropbox.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QSqlQuery>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

namespace {
// When the device writes its exchange file in the master-data cases.
const QDateTime DeviceWrote(QDate(2026, 5, 4), QTime(10, 0));
const QString DeletedHeading =
    "Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex gelöscht. Wird "
    "eine davon noch gebraucht, tragen Sie sie unter „Projektdaten“ wieder ein:\n\n";

QImage picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The project's name in a diary file: each side of a conflict writes its own.
QString projectName(const QString& file)
{
    return KvzTest::scalarInFile(file, "SELECT name FROM kvz").toString();
}

// The device's version in the cloud folder: its project name, written a minute after the last copy.
bool deviceWrites(const QString& cloudFile, const QString& name, const QDateTime& synced)
{
    bool written = false;
    {
        QSqlDatabase device = QSqlDatabase::addDatabase("QSQLITE", "device");
        device.setDatabaseName(cloudFile);
        if (device.open()) {
            QSqlQuery update(device);
            update.prepare("UPDATE kvz SET name = ?");
            update.addBindValue(name);
            written = update.exec();
        }
        device.close();
    }
    QSqlDatabase::removeDatabase("device");
    QFile changed(cloudFile);
    return written && changed.open(QIODevice::ReadWrite) &&
           changed.setFileTime(synced.addSecs(60), QFileDevice::FileModificationTime);
}

// The user's version in the open diary, not yet saved.
bool userChanges(const QString& name)
{
    QSqlQuery update(*KVZDocument::database());
    update.prepare("UPDATE kvz SET name = ?");
    update.addBindValue(name);
    KVZDocument::setModified(true);
    return update.exec();
}

// The project names held by the diary files below folder (diaries, backups, conflict copies).
QStringList namesBelow(const QString& folder)
{
    QStringList names;
    QDirIterator files(folder, {"*.kz2", "*.bak"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << projectName(files.next());
    return names;
}

// The file a backup notice names: the last line of its text, without the closing point.
QString namedCopy(const KVZMessageBox::Shown& notice)
{
    return notice.text.section('\n', -1).chopped(1);
}
} // namespace

// The cloud synchronisation on the real window: its menu, its lists and the cloud folder.
class TestSyncWindow : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;

    QString path(const QString& name) const { return dir->filePath(name); }

    QString saveAs(const QString& name)
    {
        KVZFileDialogHelper::setNextFileName(path(name));
        w->ui.actionFileSaveAs->trigger();
        return path(name);
    }

    QString useCloud()
    {
        QDir().mkpath(path("drive/Apps/Tramveld"));
        QSettings().setValue(KVZMainWindow::ActiveCloudKey, 2);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path("drive"));
        // A window built with the cloud chosen shows its commands.
        w.reset();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        return path("drive/Apps/Tramveld");
    }

    // The next cloud choice checks Dropbox and confirms.
    static void chooseDropbox()
    {
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* select = qobject_cast<KVZCloudSelectDialog*>(dialog);
            select->dropboxButton()->setChecked(true);
            select->accept();
            return select->result();
        });
    }

    QAbstractButton* syncButton() const { return w->ui.widgetEntry->findChild<QAbstractButton*>("pbSynch"); }

    // A firm added to the company list as the project data dialog adds one; its id.
    // A firm of the list of trades with its name and the further values given.
    int addFirm(const QString& name, const QHash<QString, QString>& values = {})
    {
        KVZSqlTableModel* firms = w->document->modelCompany2();
        const int row = w->document->appendCompany2();
        firms->setData(row, "company", name, Qt::EditRole);
        for (auto value = values.begin(); value != values.end(); ++value)
            firms->setData(row, value.key(), value.value(), Qt::EditRole);
        const int id = firms->data(row, "id", Qt::EditRole).toInt();
        firms->submitAll();
        w->document->masterDataModified = true;
        KVZDocument::setModified(true);
        return id;
    }

    // a.kz2 synchronised through the cloud folder (answered; empty on a failure), its master data
    // exported the day before the device writes its file: the device has had them since.
    QString diaryKnownToTheDevice()
    {
        const QString cloud = useCloud();
        saveAs("a.kz2");
        if (!w->cloudSync->startCloudSync(true))
            return QString();
        KVZClock::setNow(DeviceWrote.addDays(-1));
        w->document->masterDataModified = true;
        return w->saveDocument(false, true) == 0 ? cloud : QString();
    }

    // The texts of the result summaries shown.
    static QString syncSummary()
    {
        QString summary;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            summary += box.title == "Ergebnis der Synchronisation" ? box.text : QString();
        return summary;
    }

    // The device's exchange file for a.kz2, written at `written` (its local time): the project
    // record and the diary's companies but those it lacks.
    void placeDeviceFile(const QString& cloud, const QDateTime& written, const QSet<int>& lacking)
    {
        KvzTest::ExchangeFileBuilder file(cloud + "/a." + written.toString("yyyy-MM-ddThh-mm-ss") + ".kze",
                                          "a.kz2", written);
        file.setProjectRecord({{"name", "Neubau"}});
        QSqlQuery companies(*KVZDocument::database());
        companies.exec("SELECT id, category, company FROM company");
        while (companies.next()) {
            if (!lacking.contains(companies.value(0).toInt()))
                file.addCompany(companies.value(0).toInt(), companies.value(1).toInt(),
                                companies.value(2).toString());
        }
    }

private slots:
    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDocument::setModified(false);
        dir = std::make_unique<QTemporaryDir>();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
    }

    void cleanup()
    {
        if (w->document->isStateValid())
            w->document->closeDocument();
        w.reset();
        mainWindow = nullptr;
    }

    void menuEntriesOpenTheirDiaries()
    {
        QVERIFY(!w->ui.menuSyncFiles->menuAction()->isVisible());
        const QString a = saveAs("a.kz2");
        const QString b = saveAs("b.kz2");
        w->ui.actionFileNew->trigger();
        w->cloudSync->addSyncFile2List(a, {KVZSyncFileTime::of(a), QDateTime()});
        w->cloudSync->addManualSyncFile2List(b);
        const QList<QAction*> entries = w->ui.menuSyncFiles->actions();
        QCOMPARE(entries.size(), 2);
        QVERIFY(w->ui.menuSyncFiles->menuAction()->isVisible());
        QCOMPARE(entries.at(0)->text(), QString("a.kz2"));
        QCOMPARE(picture(entries.at(0)->icon()), picture(QIcon(KVZCloudSync::AutoSyncIcon)));
        QCOMPARE(picture(entries.at(1)->icon()), picture(QIcon(KVZCloudSync::ManualSyncIcon)));
        QVERIFY(picture(entries.at(0)->icon()) != picture(entries.at(1)->icon()));

        // A changed document is offered for saving first; cancelling opens nothing.
        KVZDocument::setModified(true);
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        entries.at(1)->trigger();
        QVERIFY(w->document->isStateNew());

        KVZDocument::setModified(false);
        w->removeRecentFile(b);
        entries.at(1)->trigger();
        QCOMPARE(w->document->getFilepath(), b);
        QVERIFY(!w->recentFileList.contains(b));
        QVERIFY(syncButton()->isHidden());
    }

    // A second copy of the program, started after this window, switches a diary on: the File menu
    // lists it when it opens, and opening the diary here keeps it in step.
    void theWindowSeesWhatAnotherCopyListed()
    {
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        w->ui.actionFileNew->trigger();
        QVERIFY(QFile::copy(a, cloud + "/a.kz2"));
        KVZCloudSync::Hooks hooks;
        hooks.activeCloud = [] { return 2; };
        KVZCloudSync other(nullptr, nullptr, std::move(hooks));
        other.addSyncFile2List(a, {KVZSyncFileTime::of(a), KVZSyncFileTime::of(cloud + "/a.kz2")});
        QVERIFY(!w->ui.menuSyncFiles->menuAction()->isVisible());

        w->ui.menuFile->popup(w->mapToGlobal(QPoint(0, 0)));
        QVERIFY(w->ui.menuSyncFiles->menuAction()->isVisible());
        const QList<QAction*> entries = w->ui.menuSyncFiles->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->data().toString(), a);
        w->ui.menuFile->hide();

        KVZMessageBox::clearShown();
        entries.first()->trigger();
        QCOMPARE(w->document->getFilepath(), a);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(!syncButton()->isHidden());
        QVERIFY(w->ui.actionStopCloudSync->isEnabled());
        QVERIFY(!w->ui.actionStartCloudSync->isEnabled());
    }

    void failedOpenFromTheMenuLeavesANewDocument()
    {
        const QString a = saveAs("a.kz2");
        w->cloudSync->addManualSyncFile2List(path("fehlt.kz2"));
        QVERIFY(w->document->getFilepath() == a);
        w->ui.menuSyncFiles->actions().first()->trigger();
        QVERIFY(w->document->isStateNew());
        QVERIFY(syncButton()->isHidden());
    }

    void openingKeepsTheDiaryInStep_data()
    {
        QTest::addColumn<QString>("cloudCopy"); // "none", "same", "newer"
        QTest::addColumn<bool>("timesRecorded");
        QTest::addColumn<bool>("listed");
        QTest::newRow("cloud copy missing") << "none" << true << false;
        QTest::newRow("no times recorded") << "same" << false << false;
        QTest::newRow("in step") << "same" << true << true;
        QTest::newRow("newer cloud copy") << "newer" << true << true;
    }

    void openingKeepsTheDiaryInStep()
    {
        QFETCH(QString, cloudCopy);
        QFETCH(bool, timesRecorded);
        QFETCH(bool, listed);
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        const QString b = saveAs("b.kz2"); // the newer cloud copy: another diary's contents
        w->ui.actionFileNew->trigger();
        const QString cloudFile = cloud + "/a.kz2";
        if (cloudCopy != "none")
            QVERIFY(QFile::copy(cloudCopy == "newer" ? b : a, cloudFile));
        const QDateTime synced = KVZSyncFileTime::of(a).addSecs(-60);
        {
            QFile local(a), remote(cloudFile);
            local.open(QIODevice::ReadWrite);
            local.setFileTime(synced, QFileDevice::FileModificationTime);
            if (cloudCopy != "none" && remote.open(QIODevice::ReadWrite))
                remote.setFileTime(cloudCopy == "newer" ? synced.addSecs(30) : synced,
                                   QFileDevice::FileModificationTime);
        }
        w->cloudSync->addSyncFile2List(a, timesRecorded ? syncTimes{synced, synced} : syncTimes{});
        KVZMessageBox::clearShown();
        QCOMPARE(w->openDocument(a, true, false), 0);
        QCOMPARE(w->cloudSync->isInSyncFilelist(a), listed);
        QCOMPARE(QSettings().value("syncFileList/syncFiles/size").toInt(), listed ? 1 : 0);
        QCOMPARE(syncButton()->isHidden(), !listed);
        QCOMPARE(KVZMessageBox::shown().size(), listed ? 0 : 1);
        if (cloudCopy == "newer")
            QVERIFY(QFile::exists(a + ".bak"));
        // Exactly one of the two commands is enabled.
        QCOMPARE(w->ui.actionStartCloudSync->isEnabled(), !listed);
        QCOMPARE(w->ui.actionStopCloudSync->isEnabled(), listed);
    }

    void theEditorAndTheAutoTextsAskTheLists()
    {
        const QString cloud = useCloud();
        const KVZShellHooks& hooks = KVZShellHooks::instance();
        QVERIFY(!hooks.hasAutoSyncFiles());
        w->cloudSync->addSyncFile2List(path("a.kz2"), {});
        QVERIFY(hooks.hasAutoSyncFiles());
        QVERIFY(hooks.isInSyncFilelist(path("a.kz2")));
        QVERIFY(!hooks.isInSyncFilelist(path("b.kz2")));
        QCOMPARE(hooks.activeCloudFolder(true), cloud);
        w->activeCloud = 0;
        QCOMPARE(hooks.activeCloudFolder(true), QString());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The commands switch the open diary on and off; the window's save sees each new state.
    void switchingOnAndOffFromTheMenu()
    {
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QVERIFY(w->ui.actionStartCloudSync->isEnabled());
        QVERIFY(!w->ui.actionStopCloudSync->isEnabled());
        w->document->structureUpgraded = true;
        KVZMessageBox::clearShown();
        w->ui.actionStartCloudSync->trigger();
        QVERIFY(w->cloudSync->isInSyncFilelist(a));
        QVERIFY(QFile::exists(cloud + "/a.kz2"));
        QVERIFY(KVZDocumentHooks::callIsInSyncFilelist(a));
        QVERIFY(!w->ui.actionStartCloudSync->isEnabled());
        QVERIFY(w->ui.actionStopCloudSync->isEnabled());
        QVERIFY(!syncButton()->isHidden());
        QVERIFY(
            KVZMessageBox::lastShown().text.startsWith("Sie haben die Synchronisation mit einem mobilen"));

        KVZMessageBox::clearShown();
        w->ui.actionStopCloudSync->trigger();
        QVERIFY(!w->cloudSync->isInSyncFilelist(a));
        QVERIFY(!QFile::exists(cloud + "/a.kz2"));
        QVERIFY(!KVZDocumentHooks::callIsInSyncFilelist(a));
        QVERIFY(w->ui.actionStartCloudSync->isEnabled());
        QVERIFY(!w->ui.actionStopCloudSync->isEnabled());
        QVERIFY(syncButton()->isHidden());
    }

    // A listed diary with two waiting files: opening merges both behind one summary, removes
    // them and saves, so the diary file holds the merged reports.
    void openingMergesTheWaitingFiles()
    {
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QVERIFY(w->cloudSync->startCloudSync(true));
        w->ui.actionFileNew->trigger();
        const QStringList names{"a.2026-05-04T10-00-00.kze", "a.2026-05-05T10-00-00.kze"};
        for (int i = 0; i < names.size(); ++i) {
            KvzTest::ExchangeFileBuilder file(cloud + "/" + names.at(i), "a.kz2");
            file.addReport(
                QString("02%1").arg(i), QDate(2026, 5, 4 + i),
                {{"user_id", "MK"}, {"creation_date", QString("2026-05-0%1T07:00:00").arg(4 + i)}});
        }
        KVZMessageBox::clearShown();
        QCOMPARE(w->openDocument(a, true, true), 0);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Ergebnis der Synchronisation"});
        QVERIFY(KVZMessageBox::lastShown().text.contains("Bericht 020-MK als Bericht 020-MK \n"
                                                         "Bericht 021-MK als Bericht 021-MK \n"));
        QVERIFY(QDir(cloud).entryList({"*.kze"}).isEmpty());
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(KvzTest::scalarInFile(a, "SELECT count(*) FROM entry WHERE user_id = 'MK'").toInt(), 2);
    }

    // The edit typed into the shown report is written before the import, so a replacement of that
    // report that is taken back leaves it, and the save keeps it; so for every road that imports.
    void importsKeepTheShownReportsEdit_data()
    {
        QTest::addColumn<bool>("switchingOn");
        QTest::newRow("save command") << false;
        QTest::newRow("switching on") << true;
    }

    void importsKeepTheShownReportsEdit()
    {
        QFETCH(bool, switchingOn);
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QSqlQuery identity(*KVZDocument::database());
        QVERIFY(identity.exec("UPDATE entry SET user_id = 'MK', creation_date = '2026-05-01T07:00:00'"));
        QCOMPARE(w->saveDocument(false, true), 0);
        if (!switchingOn)
            QVERIFY(w->cloudSync->startCloudSync(true));
        QCOMPARE(w->openDocument(a, true, true), 0);
        auto* reports = w->document->modelEntryAll();
        const int row = w->getCurrentWidgetEntryRow();
        QVERIFY(row >= 0);
        const int id = reports->data(row, "id", Qt::EditRole).toInt();
        {
            // The file's copy of the report fails on its progress item of an unknown type.
            KvzTest::ExchangeFileBuilder file(cloud + "/a.2026-05-04T10-00-00.kze", "a.kz2");
            const int entry =
                file.addReport(reports->data(row, "number", Qt::EditRole).toString(), QDate(2026, 5, 1),
                               {{"user_id", "MK"}, {"creation_date", "2026-05-01T07:00:00"}});
            file.addChild("entry_progress", entry, {{"type", 7}});
        }
        reports->setData(row, "env_temperature", "18");
        KVZMessageBox::clearShown();
        if (switchingOn)
            w->ui.actionStartCloudSync->trigger();
        else
            w->ui.actionFileSave->trigger();
        QVERIFY(KVZMessageBox::lastShown().text.contains("aufgrund von Datenbankfehlern"));
        const QString sql = QString("SELECT env_temperature FROM entry WHERE id = %1").arg(id);
        QCOMPARE(KvzTest::scalarInFile(a, sql).toString(), QString("18"));
        QVERIFY(!QFile::exists(cloud + "/a.2026-05-04T10-00-00.kze"));
    }

    // The save of a diary whose cloud copy a device changed meanwhile, each cloud step failing on
    // the real file system: no version is lost, no backup moves, and a box names the cause.
    void failingCloudStepsKeepEveryVersion_data()
    {
        QTest::addColumn<bool>("keepLocal"); // the answer to the conflict question
        QTest::addColumn<int>("kind");       // KvzTest::ShimmedPath::Kind
        QTest::addColumn<QString>("prefix"); // below the test folder; "cloud" for the cloud folder
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("title");        // the box that names the cause
        QTest::addColumn<QString>("conflictCopy"); // the copy made of the losing version
        const int full = KvzTest::ShimmedPath::Full;
        QTest::newRow("cloud backup fails")
            << true << full << "a.cloud_backup" << ENOSPC << "Backup der Cloud-Datei"
            << "";
        QTest::newRow("upload fails") << true << full << "cloud" << ENOSPC << "Dateifehler"
                                      << "a.cloud_backup.kz2=Gerät";
        QTest::newRow("local copy fails")
            << false << full << "a.local_backup" << ENOSPC << "Fehler Cloud Synchronisation"
            << "";
        QTest::newRow("local backup fails")
            << false << int(KvzTest::ShimmedPath::ReadOnly) << "a.kz2.bak" << EACCES << "Dateifehler"
            << "a.local_backup.kz2=Lokal";
        QTest::newRow("download fails") << false << full << "a.kz2.part" << ENOSPC << "Dateifehler"
                                        << "a.local_backup.kz2=Lokal";
    }

    void failingCloudStepsKeepEveryVersion()
    {
        QFETCH(bool, keepLocal);
        QFETCH(int, kind);
        QFETCH(QString, prefix);
        QFETCH(int, error);
        QFETCH(QString, title);
        QFETCH(QString, conflictCopy);
        if (!KvzTest::diskShimLoaded())
            QSKIP("the disk shim is not preloaded");
        KVZSleep::setSleepFunction([](int) {});
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QVERIFY(w->cloudSync->startCloudSync(true));
        const QString cloudFile = QDir::toNativeSeparators(cloud + "/a.kz2");
        const QDateTime synced = w->cloudSync->getDatefromSyncFile(a, 2);
        // The device's version in the cloud folder, the user's in the open diary.
        QVERIFY(deviceWrites(cloudFile, "Gerät", synced));
        QVERIFY(userChanges("Lokal"));

        // The shim starts once the diary is saved, before the cloud step.
        std::unique_ptr<KvzTest::ShimmedPath> shim;
        QStringList backupsAtStep;
        const auto backups = [this] {
            QStringList found;
            for (const QString& file :
                 QDir(dir->path()).entryList({"*.bak", "*.cloud_backup*", "*.local_backup*"}, QDir::Files))
                found << file + "=" + projectName(path(file));
            return found;
        };
        const QString shimmed = prefix == "cloud" ? cloud : path(prefix);
        const auto connection = connect(w->document, &KVZDocument::documentOpened, this, [&] {
            if (shim)
                return;
            backupsAtStep = backups();
            shim = std::make_unique<KvzTest::ShimmedPath>(KvzTest::ShimmedPath::Kind(kind), shimmed);
        });
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(keepLocal ? 0 : 1);
        w->ui.actionFileSave->trigger();
        disconnect(connection);
        QVERIFY(shim);
        shim.reset();
        KVZSleep::setSleepFunction(nullptr);

        QCOMPARE(projectName(a), QString("Lokal"));
        QCOMPARE(projectName(cloudFile), QString("Gerät"));
        QStringList expected = backupsAtStep;
        if (!conflictCopy.isEmpty())
            expected << conflictCopy;
        const QStringList found = backups();
        QCOMPARE(QSet<QString>(found.begin(), found.end()), QSet<QString>(expected.begin(), expected.end()));
        // The cloud copy's time stays, so that the next save asks again.
        QCOMPARE(w->cloudSync->getDatefromSyncFile(a, 2), synced);
        bool named = false;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            named = named || (box.title == title && box.text.contains(qt_error_string(error)));
        QVERIFY2(named,
                 qPrintable(KvzTest::shownTitles().join(", ") + ": " + KVZMessageBox::lastShown().text));
        QCOMPARE(w->document->getFilepath(), a);
    }

    // The conflict question of a save closed without a button, in either button order: the
    // typed changes stay in the diary and go to the cloud; the device's version is kept beside.
    void conflictQuestionClosedKeepsTheTypedChanges_data()
    {
        QTest::addColumn<bool>("escape"); // else the window system's close request
        QTest::addColumn<bool>("gnome");
        for (const bool escape : {true, false}) {
            for (const bool gnome : {true, false})
                QTest::addRow("%s, %s order", escape ? "Escape" : "close request",
                              gnome ? "GNOME" : "default")
                    << escape << gnome;
        }
    }

    void conflictQuestionClosedKeepsTheTypedChanges()
    {
        QFETCH(bool, escape);
        QFETCH(bool, gnome);
        const QString baseStyle = QApplication::style()->objectName();
        const auto restoreStyle =
            qScopeGuard([&baseStyle] { QApplication::setStyle(QStyleFactory::create(baseStyle)); });
        if (gnome)
            QApplication::setStyle(new KvzTest::GnomeButtonOrder(QStyleFactory::create(baseStyle)));
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QVERIFY(w->cloudSync->startCloudSync(true));
        const QString cloudFile = QDir::toNativeSeparators(cloud + "/a.kz2");
        QVERIFY(deviceWrites(cloudFile, "Gerät", w->cloudSync->getDatefromSyncFile(a, 2)));

        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QLineEdit* weather = w->ui.widgetEntry->ui.entrydataEnvWeather1;
        weather->setFocus();
        const QString typed = "Nieselregen am Nachmittag";
        QTest::keyClicks(weather, typed);
        if (QWidget* offer = QApplication::activePopupWidget())
            QTest::keyClick(offer, Qt::Key_Escape);
        QVERIFY(KVZDocument::isModified());

        KVZMessageBox::clearShown();
        QString chosen;
        KVZMessageBox::setNextBoxHandler([&](QMessageBox& box) {
            box.show();
            QApplication::setActiveWindow(&box);
            if (!QTest::qWaitForWindowActive(&box))
                return -1;
            if (escape)
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                KvzTest::requestClose(&box);
            chosen = box.clickedButton() ? box.clickedButton()->text() : QString();
            box.hide();
            QApplication::setActiveWindow(w.get());
            return -1;
        });
        w->ui.actionFileSave->trigger();

        QCOMPARE(KVZMessageBox::shown().value(0).title, QString("Automatische Synchronisation"));
        QCOMPARE(chosen, QString("Aktuelle Änderungen behalten"));
        const QString stored = "SELECT count(*) FROM entry WHERE env_weather1 = 'Nieselregen am Nachmittag'";
        QCOMPARE(KvzTest::scalarInFile(a, stored).toInt(), 1);
        QCOMPARE(KvzTest::scalarInFile(cloudFile, stored).toInt(), 1);
        QCOMPARE(projectName(path("a.cloud_backup.kz2")), QString("Gerät"));
        QCOMPARE(weather->text(), typed);
    }

    // Two conflicts in a row answered alike: each version that lost is kept in a file of its
    // own, named in the question and in the notice after it, and neither the second conflict
    // nor later saves (each after an open, so that the save backups rotate) replace it.
    void conflictsInARowKeepEveryLosingVersion_data()
    {
        QTest::addColumn<bool>("keepLocal"); // the answer to both questions
        QTest::addColumn<int>("backups");    // "file/NumberOfBackups"; -1 not stored
        QTest::addColumn<int>("laterSaves");
        QTest::newRow("cloud version, no save backups") << false << 0 << 0;
        QTest::newRow("cloud version, one save backup") << false << 1 << 0;
        QTest::newRow("cloud version, six saves after") << false << -1 << 6;
        QTest::newRow("own changes, one save backup") << true << 1 << 0;
        QTest::newRow("own changes, six saves after") << true << -1 << 6;
    }

    void conflictsInARowKeepEveryLosingVersion()
    {
        QFETCH(bool, keepLocal);
        QFETCH(int, backups);
        QFETCH(int, laterSaves);
        const QString cloud = useCloud();
        if (backups >= 0)
            QSettings().setValue("file/NumberOfBackups", backups);
        const QString a = saveAs("a.kz2");
        QVERIFY(w->cloudSync->startCloudSync(true));
        const QString cloudFile = QDir::toNativeSeparators(cloud + "/a.kz2");

        QStringList losers;
        QStringList copies;
        for (int round = 1; round <= 2; ++round) {
            const QString device = QString("Gerät %1").arg(round);
            const QString own = QString("Lokal %1").arg(round);
            QVERIFY(deviceWrites(cloudFile, device, w->cloudSync->getDatefromSyncFile(a, 2)));
            QVERIFY(userChanges(own));
            KVZMessageBox::clearShown();
            KVZMessageBox::setNextChoice(keepLocal ? 0 : 1);
            w->ui.actionFileSave->trigger();
            QCOMPARE(projectName(a), keepLocal ? own : device);
            QCOMPARE(projectName(cloudFile), projectName(a));
            const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
            QCOMPARE(shown.size(), 2);
            QCOMPARE(shown.at(1).title,
                     keepLocal ? QString("Backup der Cloud-Datei") : QString("Datei Backup"));
            const QString copy = namedCopy(shown.at(1));
            QVERIFY2(shown.at(0).text.contains("\n  " + copy + "\n"), qPrintable(shown.at(0).text));
            QVERIFY2(!copies.contains(copy), qPrintable(copy));
            losers << (keepLocal ? device : own);
            copies << copy;
        }
        for (int save = 1; save <= laterSaves; ++save) {
            QCOMPARE(w->openDocument(a, true, false), 0);
            QVERIFY(userChanges(QString("Später %1").arg(save)));
            QCOMPARE(w->saveDocument(false, true), 0);
        }
        QCOMPARE(projectName(copies.at(0)), losers.at(0));
        QCOMPARE(projectName(copies.at(1)), losers.at(1));
        const QStringList names = namesBelow(dir->path());
        for (const QString& loser : losers)
            QVERIFY2(names.contains(loser), qPrintable(names.join(", ")));
    }

    // The device's master data replace the company list, but a firm its file lacks goes only
    // when the device dropped it: when an export carrying the firm lay in the cloud well before
    // the device wrote the file. Else it stays and the summary names it: added on the desktop
    // after the file was written or just before, named by a report, or noted by an earlier
    // version without the time of its export; so also when the diary was closed right after
    // the save that exported the firm.
    void masterDataImportDeletesOnlyWhatTheDeviceDropped_data()
    {
        QTest::addColumn<int>("exportedBefore"); // minutes before the device wrote its file
        QTest::addColumn<bool>("named");         // a report names the firm
        QTest::addColumn<QString>("note");       // after the exporting save: "open", "closed" (and
                                                 // opened again) or "untimed" (an earlier version's)
        QTest::addColumn<bool>("kept");
        QTest::newRow("added after the file") << -60 << false << "open" << true;
        QTest::newRow("added after the file, diary closed") << -60 << false << "closed" << true;
        QTest::newRow("added after the file, named") << -60 << true << "open" << true;
        QTest::newRow("exported just before the file") << 60 << false << "open" << true;
        QTest::newRow("dropped by the device") << 180 << false << "open" << false;
        QTest::newRow("dropped by the device, diary closed") << 180 << false << "closed" << false;
        QTest::newRow("dropped by the device, named, diary closed") << 180 << true << "closed" << true;
        QTest::newRow("dropped, note without time") << 180 << false << "untimed" << true;
    }

    void masterDataImportDeletesOnlyWhatTheDeviceDropped()
    {
        QFETCH(int, exportedBefore);
        QFETCH(bool, named);
        QFETCH(QString, note);
        QFETCH(bool, kept);
        const QString cloud = diaryKnownToTheDevice();
        QVERIFY(!cloud.isEmpty());
        const QString a = path("a.kz2");
        const QDateTime written = DeviceWrote;
        KVZClock::setNow(written.addSecs(-60 * exportedBefore));
        const int firm = addFirm("Elektro Neu");
        if (named) {
            const int report = w->document->modelEntryAll()->data(0, "id", Qt::EditRole).toInt();
            QVERIFY(QSqlQuery(*KVZDocument::database())
                        .exec(QString("INSERT INTO entry_attendee (entry_id, company_id, comment, pos) "
                                      "VALUES (%1, %2, '', 1)")
                                  .arg(report)
                                  .arg(firm)));
        }
        QCOMPARE(w->saveDocument(false, true), 0);
        QVERIFY(QFile::exists(cloud + "/a.mdd"));
        if (note == "untimed") {
            QVERIFY(KVZMetaSettings(w->document->modelMeta()).remove(KVZMetaSettings::MasterDataExportTimes));
            QCOMPARE(w->saveDocument(false, true), 0);
        }
        if (note != "open")
            QCOMPARE(w->openDocument(a, true, true), 0);

        placeDeviceFile(cloud, written, {firm});
        KVZClock::setNow(written.addSecs(3600));
        KVZMessageBox::clearShown();
        w->ui.actionFileSave->trigger();
        KVZClock::reset();

        QVERIFY(QDir(cloud).entryList({"*.kze"}).isEmpty());
        QCOMPARE(
            KvzTest::scalarInFile(a, QString("SELECT count(*) FROM company WHERE id = %1").arg(firm)).toInt(),
            kept ? 1 : 0);
        const QString summary = syncSummary();
        QCOMPARE(summary.contains("wurden im Kelvodex beibehalten:\n\nElektro Neu\n"), kept);
        QCOMPARE(summary.contains(DeletedHeading + "Elektro Neu (Gewerke / Baufirmen)\n"), !kept);
    }

    // A device that was offline writes its file three hours after an export it never fetched:
    // the firms that export carried are deleted all the same (the file cannot say which export
    // the device read), and the summary names each of them with all it takes to enter it again;
    // a firm added after the file stays and is listed as kept.
    void companiesTheImportDeletesAreNamed()
    {
        const QString cloud = diaryKnownToTheDevice();
        QVERIFY(!cloud.isEmpty());
        const QString a = path("a.kz2");
        const QDateTime written = DeviceWrote;
        KVZClock::setNow(written.addSecs(-3 * 3600));
        const int electrician = addFirm("Elektro Neu", {{"type", "Elektroinstallation"},
                                                        {"firstname", "Jana"},
                                                        {"lastname", "Kühn"},
                                                        {"street", "Lindenweg 4"},
                                                        {"plz", "50667"},
                                                        {"city", "Köln"},
                                                        {"telephone", "0221 4711"},
                                                        {"mobile", "0171 2345678"},
                                                        {"telefax", "0221 4712"},
                                                        {"email", "info@elektro-neu.de"}});
        const int painter = addFirm("Maler Bunt", {{"type", "Maler"}, {"city", "Bonn"}});
        const int roofer = addFirm("Dach & Co");
        QCOMPARE(w->saveDocument(false, true), 0);
        KVZClock::setNow(written.addSecs(1800));
        const int tiler = addFirm("Fliesen Spät", {{"type", "Fliesen"}});
        QCOMPARE(w->saveDocument(false, true), 0);

        placeDeviceFile(cloud, written, {electrician, painter, roofer, tiler});
        KVZClock::setNow(written.addSecs(3 * 3600));
        KVZMessageBox::clearShown();
        w->ui.actionFileSave->trigger();
        KVZClock::reset();

        const auto inDiary = [&a](int id) {
            return KvzTest::scalarInFile(a, QString("SELECT count(*) FROM company WHERE id = %1").arg(id))
                .toInt();
        };
        QCOMPARE((QList<int>{inDiary(electrician), inDiary(painter), inDiary(roofer), inDiary(tiler)}),
                 (QList<int>{0, 0, 0, 1}));
        const QString summary = syncSummary();
        QVERIFY2(summary.endsWith(DeletedHeading +
                                  "Elektro Neu, Jana Kühn – Elektroinstallation (Gewerke / Baufirmen)\n"
                                  "   Lindenweg 4, 50667 Köln, Tel. 0221 4711, Mobil 0171 2345678, "
                                  "Fax 0221 4712, E-Mail info@elektro-neu.de\n"
                                  "Maler Bunt – Maler (Gewerke / Baufirmen)\n"
                                  "   Bonn\n"
                                  "Dach & Co (Gewerke / Baufirmen)\n\n"
                                  "Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex "
                                  "beibehalten:\n\nFliesen Spät\n\n"),
                 qPrintable(summary));
    }

    // A master-data file that a full cloud disk or a folder without write permission refuses:
    // the diary is saved and uploaded, the earlier master-data file stays byte for byte, one box
    // names the file and the system's reason, and the next save writes the file.
    void masterDataFileOnACloudThatRefuses_data()
    {
        QTest::addColumn<int>("kind"); // KvzTest::ShimmedPath::Kind
        QTest::addColumn<int>("error");
        QTest::newRow("full cloud disk") << int(KvzTest::ShimmedPath::Full) << ENOSPC;
        QTest::newRow("read-only cloud folder") << int(KvzTest::ShimmedPath::ReadOnly) << EACCES;
    }

    void masterDataFileOnACloudThatRefuses()
    {
        QFETCH(int, kind);
        QFETCH(int, error);
        if (!KvzTest::diskShimLoaded())
            QSKIP("the disk shim is not preloaded");
        const QString cloud = useCloud();
        const QString a = saveAs("a.kz2");
        QVERIFY(w->cloudSync->startCloudSync(true));
        w->document->masterDataModified = true;
        QCOMPARE(w->saveDocument(false, true), 0);
        const QString mdd = cloud + "/a.mdd";
        const QByteArray earlier = KvzTest::readBytes(mdd);
        QVERIFY(earlier.startsWith("SQLite format 3"));
        const QString noteSql =
            "SELECT group_concat(value, '|') FROM meta WHERE key LIKE 'masterDataExport%'";
        const QVariant noted = KvzTest::scalarInFile(a, noteSql);

        addFirm("Elektro Neu");
        KVZMessageBox::clearShown();
        {
            const KvzTest::ShimmedPath shim(KvzTest::ShimmedPath::Kind(kind), mdd);
            w->ui.actionFileSave->trigger();
        }

        const QString firms = "SELECT count(*) FROM company WHERE company = 'Elektro Neu'";
        QCOMPARE(KvzTest::scalarInFile(a, firms).toInt(), 1);
        QCOMPARE(KvzTest::scalarInFile(cloud + "/a.kz2", firms).toInt(), 1);
        QCOMPARE(KvzTest::readBytes(mdd), earlier);
        QCOMPARE(QDir(cloud).entryList(QDir::Files), (QStringList{"a.kz2", "a.mdd"}));
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Stammdaten-Export"});
        const QString text = KVZMessageBox::lastShown().text;
        QVERIFY2(
            text.contains(QDir::toNativeSeparators(mdd)) && text.contains(qt_error_string(error)) &&
                text.contains("Die mobile App behält ihre bisherigen Stammdaten bis zum nächsten Speichern."),
            qPrintable(text));
        // The saved diary notes no export that did not take place.
        QCOMPARE(KvzTest::scalarInFile(a, noteSql), noted);
        QVERIFY(!KVZDocument::isModified());

        KVZMessageBox::clearShown();
        w->ui.actionFileSave->trigger();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(KvzTest::scalarInFile(mdd, firms).toInt(), 1);
        QVERIFY(KvzTest::scalarInFile(a, noteSql) != noted);
    }

    // The "Automatisch" entries follow each cloud choice; only the first one reports and opens the menu.
    void cloudChoicesFromTheMenu()
    {
        QDir().mkpath(path("Dropbox/Apps/Tramveld"));
        KvzTest::writeDropboxHostFile(path("Dropbox"));
        const auto shown = [this](QAction* action) { return action->isVisible(); };
        QVERIFY(!shown(w->ui.actionStartCloudSync) && !shown(w->ui.actionShowCloudSyncFiles));
        QVERIFY(shown(w->ui.actionSelectCloud) && w->ui.actionSelectCloud->isEnabled());

        const auto chooseIn = [](bool dropbox) {
            KVZDialogs::setNextHandler([dropbox](QDialog* dialog) {
                auto* select = qobject_cast<KVZCloudSelectDialog*>(dialog);
                (dropbox ? select->dropboxButton() : select->googleDriveButton())->setChecked(true);
                select->accept();
                return select->result();
            });
        };
        KVZDialogs::clearShown();
        chooseIn(true);
        w->ui.actionSelectCloud->trigger();
        QCOMPARE(w->activeCloud, 1);
        QCOMPARE(KvzTest::shownTitles(), QStringList{"Cloud ändern"});
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Dropbox wird jetzt als Cloud verwendet."));
        QCOMPARE(KVZDialogs::shown(), (QStringList{"KVZCloudSelectDialog", "QMenu"}));
        for (QAction* a : {w->ui.actionStartCloudSync, w->ui.actionStopCloudSync,
                           w->ui.actionSyncNewCloudFile, w->ui.actionShowCloudSyncFiles})
            QVERIFY(shown(a));
        QVERIFY(w->ui.actionStartCloudSync->isEnabled());
        QVERIFY(!shown(w->ui.actionChangeGoogleDriveFolder) &&
                !shown(w->ui.actionGoogleSyncShortHelpChangeFolder));

        // To Google Drive: the switch question, no first-choice report, no menu.
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        chooseIn(false);
        QDir().mkpath(path("drive"));
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(path("drive"));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextChoice(0);
        w->ui.actionSelectCloud->trigger();
        QCOMPARE(w->activeCloud, 2);
        QCOMPARE(KVZDialogs::shown(), QStringList{"KVZCloudSelectDialog"});
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            QVERIFY(!box.text.contains("wird jetzt als Cloud verwendet"));
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Google Drive ist jetzt als Cloud"));
        QVERIFY(shown(w->ui.actionChangeGoogleDriveFolder) &&
                shown(w->ui.actionGoogleSyncShortHelpChangeFolder));
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
    }

    // Without the Dropbox client's folder the cloud choice offers to choose one; the next sync
    // copies into it, and after a restart it serves without a question.
    void chosenDropboxFolderServesTheNextSync()
    {
        const QString cloud = path("Sync/Dropbox/Apps/Tramveld");
        QVERIFY(QDir().mkpath(cloud));
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* select = qobject_cast<KVZCloudSelectDialog*>(dialog);
            select->dropboxButton()->setChecked(true);
            select->accept();
            return select->result();
        });
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(path("Sync/Dropbox"));
        w->ui.actionSelectCloud->trigger();
        const KVZMessageBox::Shown offer = KVZMessageBox::shown().first();
        QCOMPARE(offer.title, QString("Dropbox Fehler"));
        QCOMPARE(offer.buttons.first(), QString("Ordner wählen"));
        QCOMPARE(w->activeCloud, 1);

        const QString a = saveAs("a.kz2");
        w->ui.actionStartCloudSync->trigger();
        QVERIFY(w->cloudSync->isInSyncFilelist(a));
        QVERIFY(QFile::exists(cloud + "/a.kz2"));

        w->document->closeDocument();
        w.reset();
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        KVZMessageBox::clearShown();
        QCOMPARE(w->cloudSync->getActiveCloudFolder(false), cloud);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // A folder chosen for Dropbox serves as it is: the program's folder is made in an empty one,
    // the Dropbox service is never asked, and the menu changes the folder later. The old folder
    // keeps its files whether or not they are copied; without the copy, a diary opened next
    // leaves the synchronisation with a box and stays as it is.
    void chosenEmptyFolderServesWithoutTheDropboxService_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("files copied") << true;
        QTest::newRow("files not copied") << false;
    }

    void chosenEmptyFolderServesWithoutTheDropboxService()
    {
        QFETCH(bool, copy);
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        KVZHttpResponder service;
        QSettings settings;
        settings.setValue(QDropbox::SchemeKey, "http");
        settings.setValue(QDropbox::AllowPlainHttpKey, true);
        for (const char* key : {QDropbox::ApiHostKey, QDropbox::OAuth2HostKey, QDropbox::WebHostKey})
            settings.setValue(key, service.host());
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
        const QString first = path("Ordner 1");
        QVERIFY(QDir().mkpath(first));
        chooseDropbox();
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(first);
        w->ui.actionSelectCloud->trigger();
        QCOMPARE(w->activeCloud, 1);
        const QString cloud = first + "/Apps/Tramveld";
        QVERIFY(QFileInfo(cloud).isDir());
        QVERIFY(w->ui.actionChangeDropboxFolder->isVisible());
        QVERIFY(w->ui.actionChangeDropboxFolder->isEnabled());

        const QString a = saveAs("a.kz2");
        w->ui.actionStartCloudSync->trigger();
        QVERIFY(w->cloudSync->isInSyncFilelist(a));
        w->document->masterDataModified = true;
        KVZDocument::setModified(true);
        w->ui.actionFileSave->trigger();
        QVERIFY(QFile::exists(cloud + "/a.kz2"));
        QVERIFY(QFile::exists(cloud + "/a.mdd"));

        const QString second = path("Ordner 2");
        QVERIFY(QDir().mkpath(second));
        KVZMessageBox::clearShown();
        KVZFileDialogHelper::setNextFileName(second);
        KVZMessageBox::setNextChoice(copy ? 0 : 1);
        w->ui.actionChangeDropboxFolder->trigger();
        const QString newCloud = second + "/Apps/Tramveld";
        QCOMPARE(w->cloudSync->getActiveCloudFolder(true), newCloud);
        const KVZMessageBox::Shown question = KVZMessageBox::lastShown();
        QCOMPARE(question.title, QString("Dropbox Ordner ändern"));
        QCOMPARE(question.buttons, (QStringList{"Dateien kopieren", "Nicht kopieren"}));
        QVERIFY(question.text.contains(QDir::toNativeSeparators(cloud)));
        QVERIFY(question.text.contains(QDir::toNativeSeparators(newCloud)));
        QCOMPARE(QFile::exists(newCloud + "/a.kz2"), copy);
        QCOMPARE(QFile::exists(newCloud + "/a.mdd"), copy);
        const QByteArray oldCopy = KvzTest::readBytes(cloud + "/a.kz2");
        const QByteArray oldMasterData = KvzTest::readBytes(cloud + "/a.mdd");

        KVZMessageBox::clearShown();
        if (copy) {
            // The next save synchronises with the new folder only, the diary found in step.
            QVERIFY(QSqlQuery(*KVZDocument::database()).exec("UPDATE kvz SET name = 'Neu'"));
            KVZDocument::setModified(true);
            w->ui.actionFileSave->trigger();
            QCOMPARE(KvzTest::scalarInFile(newCloud + "/a.kz2", "SELECT name FROM kvz").toString(),
                     QString("Neu"));
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QVERIFY(w->cloudSync->isInSyncFilelist(a));
        } else {
            // Opened again without its copy in the new folder, the diary leaves the list as it is.
            QCOMPARE(w->openDocument(a, true, true), 0);
            QCOMPARE(KvzTest::shownTitles(), QStringList{"Automatische Synchronisation"});
            QVERIFY(!w->cloudSync->isInSyncFilelist(a));
            QVERIFY(!QFile::exists(newCloud + "/a.kz2"));
            QCOMPARE(w->document->getFilepath(), a);
        }
        QCOMPARE(KvzTest::readBytes(cloud + "/a.kz2"), oldCopy);
        QCOMPARE(KvzTest::readBytes(cloud + "/a.mdd"), oldMasterData);
        QVERIFY(service.requests.isEmpty());
        QVERIFY(KVZDesktop::calls().isEmpty());
    }

    // A chosen folder in which the program's folder cannot be made is told with the folder and
    // the system's reason; no cloud is set and nothing is remembered.
    void chosenFolderThatCannotServeSetsNoCloud()
    {
        if (!KvzTest::diskShimLoaded())
            QSKIP("the disk shim is not preloaded");
        QFile::remove(QDir::homePath() + "/.dropbox/host.db");
        const QString chosen = path("Schreibgeschützt");
        QVERIFY(QDir().mkpath(chosen));
        const KvzTest::ShimmedPath readOnly(KvzTest::ShimmedPath::ReadOnly, chosen + "/");
        chooseDropbox();
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(chosen);
        w->ui.actionSelectCloud->trigger();
        QCOMPARE(w->activeCloud, 0);
        QCOMPARE(QSettings().value(KVZMainWindow::ActiveCloudKey, 0).toInt(), 0);
        QVERIFY(QSettings().value(KVZCloudFolders::DropboxFolderKey).isNull());
        QVERIFY(!QFileInfo::exists(chosen + "/Apps"));
        QVERIFY(!w->ui.actionChangeDropboxFolder->isVisible());
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Dropbox Fehler"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text,
                 QString("Der Ordner Apps/Tramveld kann im Dropbox-Ordner %1 nicht angelegt werden:\n%2\n"
                         "Die automatische Synchronisation ist nicht möglich.")
                     .arg(QDir::toNativeSeparators(chosen), qt_error_string(EACCES)));
    }

    // The move is offered only for two found, different folders and a list that is not empty.
    void googleDriveFolderChange_data()
    {
        QTest::addColumn<QString>("oldRoot");
        QTest::addColumn<QString>("newRoot");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("moved") << "drive"
                               << "drive2" << true << true;
        QTest::newRow("nothing synchronised") << "drive"
                                              << "drive2" << false << false;
        QTest::newRow("same root") << "drive"
                                   << "drive/" << true << false;
        QTest::newRow("old root lost") << "fort"
                                       << "drive2" << true << false;
    }

    void googleDriveFolderChange()
    {
        QFETCH(QString, oldRoot);
        QFETCH(QString, newRoot);
        QFETCH(bool, listed);
        QFETCH(bool, offered);
        const QString cloud = useCloud();
        QFile(cloud + "/Bau.kz2").open(QIODevice::WriteOnly);
        QSettings().setValue(KVZCloudFolders::GDriveFolderKey, path(oldRoot));
        if (listed)
            w->cloudSync->addSyncFile2List(path("Bau.kz2"), {});
        QDir().mkpath(path(newRoot));
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextChoice(0);
        KVZFileDialogHelper::setNextFileName(path(newRoot));
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        KVZMessageBox::setNextChoice(0);
        w->ui.actionChangeGoogleDriveFolder->trigger();
        QCOMPARE(QDir::cleanPath(QSettings().value(KVZCloudFolders::GDriveFolderKey).toString()),
                 QDir::cleanPath(path(newRoot)));
        QCOMPARE(KvzTest::shownTitles().contains("Google Drive Ordner"), offered);
        QCOMPARE(QFile::exists(path("drive2/Apps/Tramveld/Bau.kz2")), offered);
        QCOMPARE(QFile::exists(cloud + "/Bau.kz2"), !offered);
    }

    void syncListFromTheMenu()
    {
        useCloud();
        KVZDialogs::clearShown();
        w->ui.actionShowCloudSyncFiles->trigger();
        QVERIFY(KVZDialogs::shown().isEmpty());
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die automatische Synchronisation ist für keine Datei eingeschaltet."));
        w->cloudSync->addSyncFile2List(path("a.kz2"), {});
        QStringList listed;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            dialog->show();
            auto* list = qobject_cast<KVZSyncListDialog*>(dialog)->list();
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            return 0;
        });
        w->ui.actionShowCloudSyncFiles->trigger();
        QCOMPARE(listed, QStringList{path("a.kz2")});
    }

    void shortHelps_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QSize>("textSize");
        QTest::addColumn<QString>("start");
        QTest::newRow("mobile") << "actionDropboxSyncShortHelpMobile"
                                << "Kurzanleitung automatische Synchronisation" << KVZCloudSync::AutoSyncIcon
                                << QSize(400, 400) << "\nSynchronisation von Kelvodexen mit einem Mobilgerät";
        QTest::newRow("notebook") << "actionDropboxSyncShortHelpNotebook"
                                  << "Kurzanleitung automatische Synchronisation"
                                  << KVZCloudSync::AutoSyncIcon << QSize(400, 400)
                                  << "\nSynchronisation von Kelvodexen mit einem Notebook";
        QTest::newRow("Google Drive folder")
            << "actionGoogleSyncShortHelpChangeFolder"
            << "Kurzanleitung Google Drive Ordner" << KVZCloudSelectDialog::GoogleDriveIcon << QSize(500, 150)
            << "\nSie müssen den Google Drive Ordner im Kelvodex ändern";
    }

    void shortHelps()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QSize, textSize);
        QFETCH(QString, start);
        useCloud(); // Google Drive: all three shown
        QString seenTitle, seenText;
        QSize seenSize;
        QImage seenIcon;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* help = qobject_cast<KVZSyncShortHelpDialog*>(dialog);
            seenTitle = help->windowTitle();
            seenText = help->textArea()->toPlainText();
            seenSize = help->textArea()->minimumSize();
            seenIcon = picture(help->windowIcon());
            return 0;
        });
        auto* trigger = w->findChild<QAction*>(action);
        QVERIFY(trigger->isEnabled());
        trigger->trigger();
        QCOMPARE(seenTitle, title);
        QVERIFY(seenText.startsWith(start));
        QCOMPARE(seenSize, textSize);
        QCOMPARE(seenIcon, picture(QIcon(icon)));
    }
};

KVZ_TEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
