#include "kvzallentrytablemodel.h"
#include "kvzclock.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileexistsdialog.h"
#include "kvzfilefixtures.h"
#include "kvzimageexport.h"
#include "kvzimageexportselectordialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztypist.h"
#include "kvzusertime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

namespace {
enum Work
{
    CompactFromTheMenu,
    CompactAfterASave, // offered by a save that deleted pictures
    ExportPictures,
    ExportCancelled, // its progress window up, "Abbrechen" clicked
    ExportAsks       // the last picture's file there: its question answered
};

constexpr int Photos = 20;
constexpr int Obsolete = 3; // pictures nothing refers to

// A click as the window system brings it: to the widget's window, where the widget is.
void clickAt(QWidget* widget, const QPoint& at)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// The clean-up's notice as the user sees it.
bool cleanUpNoticeShows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box && box->isVisible() &&
            box->text() ==
                QStringLiteral("Die Datenbank wird jetzt bereinigt.\nDieser Vorgang kann für größere "
                               "Datenbanken mehrere Minuten dauern.\n\nUnterbrechen Sie diesen "
                               "Vorgang nicht und schalten Sie den Computer nicht aus.\n"))
            return true;
    }
    return false;
}

int imagesInWorkingCopy()
{
    QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM image"), *KVZDocument::database());
    return query.next() ? query.value(0).toInt() : -1;
}
} // namespace

// The main window's long work that turns the event loop, the clean-up of the diary and the
// picture export, holds the user's input by the one rule: letters typed into the shown report
// meanwhile go on into it once the work has ended, a click on the report list or the tool bar
// does nothing, and the work's own result is whole. The export's progress window takes the
// click on its "Abbrechen".
class TstLongWork : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<KVZMainWindow> w;
    int reportId = -1;

    KVZDocument* doc() { return w->document; }
    KVZAllEntryTableModel* all() { return doc()->modelEntryAll(); }
    KVZEntryWidget* editor() { return w->ui.widgetEntry; }
    QLineEdit* weather() { return editor()->ui.entrydataEnvWeather1; }
    KVZTableView* list() { return w->dockWidgetEntryList->ui.tableViewEntriesAll; }
    QProgressDialog* progress() { return w->findChild<QProgressDialog*>(); }
    QString exportFolder() const { return dir->filePath(QStringLiteral("Bilder")); }
    qint64 workingCopySize() { return QFileInfo(doc()->getFilepathWorkingCopy()).size(); }

    // The clean-up's result as the user reads it: the working copy's size before the clean-up
    // and now.
    QString cleanedUp(qint64 before)
    {
        return QStringLiteral(
                   "Die Datenbank wurde erfolgreich bereinigt.\nDie Dateigröße wurde von %1 KB auf "
                   "%2 KB reduziert.")
            .arg(before / 1024)
            .arg(workingCopySize() / 1024);
    }

    // The report's weather and precipitation as a save writes them, "|" between.
    QString savedWeather()
    {
        w->ui.actionFileSave->trigger();
        return KvzTest::scalarInFile(
                   doc()->getFilepath(),
                   QStringLiteral("SELECT env_weather1 || '|' || env_weather2 FROM entry WHERE id = %1")
                       .arg(reportId))
            .toString();
    }

    // A saved diary of two reports, the first with its photos of one picture and pictures
    // nothing refers to; shown in the window, the caret in the first report's weather.
    void openDiary()
    {
        w = std::make_unique<KVZMainWindow>();
        mainWindow = w.get();
        doc()->appendEntry();
        QVERIFY(all()->submitAll());
        reportId = all()->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        const int image = doc()->createImage(picture);
        QVERIFY(image > 0);
        for (int i = 0; i < Photos; ++i)
            doc()->appendEntryPhoto2(reportId, QDate(2026, 5, 4), QStringLiteral("Riss"), image);
        QVERIFY(doc()->modelEntryPhoto2(reportId)->submitAll());
        for (int i = 0; i < Obsolete; ++i)
            QVERIFY(doc()->createImage(picture) > 0);
        KVZFileDialogHelper::setNextFileName(dir->filePath(QStringLiteral("Halle.kz2")));
        w->ui.actionFileSaveAs->trigger();
        QCOMPARE(doc()->getFilepath(), dir->filePath(QStringLiteral("Halle.kz2")));
        w->resize(1400, 900);
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        editor()->gotoRow(0);
        QTRY_COMPARE(editor()->currentReportId(), reportId);
        QCOMPARE(imagesInWorkingCopy(), 1 + Obsolete);
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
        QTest::mouseClick(weather(), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(weather()->hasFocus());
    }

    // The file the export writes last, there already.
    QString fileThere()
    {
        QSqlQuery last(QStringLiteral("SELECT MAX(id) FROM entry_photo"), *KVZDocument::database());
        if (!last.next())
            return QString();
        const QString name = KVZImageExport::fileName(
            doc()->getFilepath(), all()->data(0, QStringLiteral("number"), Qt::EditRole).toString().trimmed(),
            all()->data(0, QStringLiteral("user_id"), Qt::EditRole).toString().trimmed(),
            last.value(0).toInt(), 2);
        const QString path = exportFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("alt") == 3 ? path : QString();
    }

    // The export's dialog chooses every report's "Mängel" photos as PNG files.
    void chooseThePhotos()
    {
        QDir().mkpath(exportFolder());
        KVZFileDialogHelper::setNextFileName(exportFolder());
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* selector = qobject_cast<KVZImageExportSelectorDialog*>(dialog);
            selector->ui.rbAllEntries->setChecked(true);
            selector->ui.cbxDeficiencies->setChecked(true);
            selector->ui.rbFormatPNG->setChecked(true);
            selector->on_pbOk_clicked();
            return selector->result();
        });
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZFileDialogHelper::setTestMode(true);
        KVZSleep::setSleepFunction([](int) {});
        KVZFileExistsDialog::registerQuestion();
        openDiary();
    }

    void cleanup()
    {
        KVZSleep::setSleepFunction([](int) {});
        KVZDocument::setModified(false);
        w.reset();
        mainWindow = nullptr;
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    void inputWaitsForTheWork_data()
    {
        QTest::addColumn<int>("work");
        QTest::newRow("the clean-up from the menu") << int(CompactFromTheMenu);
        QTest::newRow("the clean-up a save offers") << int(CompactAfterASave);
        QTest::newRow("the picture export") << int(ExportPictures);
        QTest::newRow("the picture export, cancelled at its window") << int(ExportCancelled);
        QTest::newRow("the picture export, a file replaced at its question") << int(ExportAsks);
    }

    // While the work runs the user types into the shown report, clicks the other report in
    // the list and the tool bar's new report.
    void inputWaitsForTheWork()
    {
        QFETCH(int, work);
        const bool compacts = work == CompactFromTheMenu || work == CompactAfterASave;
        QString typedMeanwhile = QStringLiteral("unrecorded");
        int shownMeanwhile = -1;
        int reportsMeanwhile = -1;

        KvzTest::Typist user;
        user.waitFor([&] { return compacts ? cleanUpNoticeShows() : progress() != nullptr; });
        user.type(QStringLiteral("Re"));
        if (work == ExportCancelled)
            user.then([this] { progress()->show(); }).waitFor([this] { return progress()->isVisible(); });
        user.type(QStringLiteral("gen"))
            .then([&] { typedMeanwhile = weather()->text(); })
            .then([&] {
                const QModelIndex other = all()->index(1, all()->fieldIndex(QStringLiteral("number")));
                clickAt(list()->viewport(), list()->visualRect(other).center());
            })
            .then([this] {
                QWidget* newReport = w->ui.mainToolBar->widgetForAction(w->ui.actionEntryNew);
                clickAt(newReport, newReport->rect().center());
            })
            .then([&] {
                shownMeanwhile = editor()->currentReportId();
                reportsMeanwhile = all()->rowCount();
            });
        if (work == ExportCancelled) {
            user.then([this] {
                QPushButton* cancel = progress()->findChild<QPushButton*>();
                QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
                clickAt(cancel, cancel->rect().center());
            });
        }
        QString replaced;
        if (work == ExportAsks) {
            chooseThePhotos();
            replaced = fileThere();
            QVERIFY(!replaced.isEmpty());
            KVZDialogs::setNextHandler([](QDialog* question) { return question->exec(); });
            user.waitFor([] { return qobject_cast<KVZFileExistsDialog*>(QApplication::activeWindow()); })
                .then([] {
                    auto* question = qobject_cast<KVZFileExistsDialog*>(QApplication::activeWindow());
                    clickAt(question->ui.pushButtonReplaceFile, QPoint(5, 5));
                });
        }
        // The clean-up turns the event loop only now and then: the user's input arrives
        // while the notice stands.
        KVZSleep::setSleepFunction(
            [&user](int) { QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs); });
        user.start();

        const qint64 sizeBefore = workingCopySize();
        switch (work) {
        case CompactFromTheMenu:
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            w->ui.actionCompactDB->trigger();
            break;
        case CompactAfterASave:
            doc()->compactDbImageCnt = 5;
            KVZDocument::setModified(true);
            KVZMessageBox::setNextChoice(0);
            w->ui.actionFileSave->trigger();
            break;
        default:
            if (work != ExportAsks)
                chooseThePhotos();
            w->ui.actionImagesExport->trigger();
            break;
        }
        QVERIFY(user.done());
        QCOMPARE(typedMeanwhile, QString());
        QCOMPARE(shownMeanwhile, reportId);
        QCOMPARE(reportsMeanwhile, 2);

        // Afterwards the letters have gone on into the report, and nothing else happened.
        QTRY_COMPARE(weather()->text(), QStringLiteral("Regen"));
        QCOMPARE(editor()->currentReportId(), reportId);
        QCOMPARE(all()->rowCount(), 2);
        QCOMPARE(w->focusWidget(), weather());

        const QString last = KVZMessageBox::lastShown().text;
        if (compacts) {
            QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Datenbank bereinigen"));
            QCOMPARE(last, cleanedUp(sizeBefore));
            QCOMPARE(imagesInWorkingCopy(), 1);
            // The diary is saved as compacted.
            QCOMPARE(KvzTest::scalarInFile(doc()->getFilepath(), QStringLiteral("SELECT COUNT(*) FROM image"))
                         .toInt(),
                     1);
            return;
        }
        const int files = QDir(exportFolder()).entryList(QDir::Files).size();
        QCOMPARE(last, KVZImageExport::summary(files, work == ExportCancelled));
        if (work == ExportCancelled) {
            QVERIFY(files > 0 && files < Photos);
            return;
        }
        QCOMPARE(files, Photos);
        if (work == ExportAsks)
            QVERIFY(QFileInfo(replaced).size() > 3);
    }

    // The clean-up blocks the event loop while the user types on after answering its question:
    // the keys wait in the window system's queue and come to the program in one batch after the
    // work, typed at a steady pace. They go on as typed into the field typed into before the
    // command, the Tab between them too, whatever the focus was as the hold began; a letter composed
    // with a dead key in its place.
    void keysTypedWhileTheCleanUpBlocksGoOnAsTyped_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("composed");
        QTest::newRow("its question answered by Return") << true << "";
        QTest::newRow("its question answered by a click") << false << "";
        QTest::newRow("a composed letter in the burst") << true << "é";
    }

    void keysTypedWhileTheCleanUpBlocksGoOnAsTyped()
    {
        QFETCH(bool, byReturn);
        QFETCH(QString, composed);
        KvzTest::Typist user;
        user.waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeWindow()); });
        if (byReturn) {
            user.press(Qt::Key_Return);
        } else {
            user.then([] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
                clickAt(box->button(QMessageBox::Ok), QPoint(5, 5));
            });
        }
        KvzTest::Typist meanwhile;
        meanwhile.type(QStringLiteral("ab")).compose(composed).press(Qt::Key_Tab).type(QStringLiteral("cd"));
        KVZSleep::setSleepFunction([&meanwhile](int ms) {
            meanwhile.typeWhileBlocked(60);
            KVZClock::setSteadyMs(KVZClock::steadyMs() + ms);
        });
        KVZMessageBox::setNextBoxHandler([](QMessageBox& box) { return box.exec(); });
        user.start();
        const qint64 sizeBefore = workingCopySize();
        w->ui.actionCompactDB->trigger();
        QVERIFY(user.done());

        QTRY_COMPARE(editor()->ui.entrydataEnvWeather2->text(), QStringLiteral("cd"));
        QCOMPARE(weather()->text(), "ab" + composed);
        QCOMPARE(KVZMessageBox::lastShown().text, cleanedUp(sizeBefore));
        QCOMPARE(savedWeather(), "ab" + composed + "|cd");
    }

    // The export's progress window has the keyboard once it shows: Escape typed there at once,
    // the last input the click that started the export, cancels it, and the result says so. A
    // click on the main window meanwhile, which the window system makes the active window,
    // acts on nothing: the progress window comes back to the front with the keyboard. Where the
    // window system gave the main window the keyboard otherwise, Escape typed there after a
    // pause is the progress window's and cancels the export too.
    void escapeCancelsTheExportAtOnce_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("at its window") << "";
        QTest::newRow("after a click on the main window") << "click";
        QTest::newRow("at the main window after a pause") << "main window, pause";
    }

    void escapeCancelsTheExportAtOnce()
    {
        QFETCH(QString, before);
        chooseThePhotos();
        KvzTest::Typist user;
        user.waitFor([this] { return progress() != nullptr; })
            .then([this] { progress()->show(); })
            .waitFor([this] { return progress()->isVisible() && progress()->isActiveWindow(); });
        if (!before.isEmpty())
            user.then([this] { QApplication::setActiveWindow(w.get()); });
        if (before == QLatin1String("click")) {
            user.click([this] { return static_cast<QWidget*>(weather()); }).waitFor([this] {
                return progress()->isActiveWindow();
            });
        } else if (!before.isEmpty()) {
            user.pause();
        }
        user.press(Qt::Key_Escape);
        user.start();
        // The command chosen in the menu: a click.
        KVZUserTime::noteClick();
        w->ui.actionImagesExport->trigger();
        QVERIFY(user.done());
        const int files = QDir(exportFolder()).entryList(QDir::Files).size();
        QVERIFY(files < Photos);
        const QString exported = files ? QStringLiteral("%1 Bilder wurden exportiert.").arg(files)
                                       : QStringLiteral("Es wurden keine Bilder exportiert.");
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Der Export wurde abgebrochen.\n") + exported);
    }

    // The keys typed right after the Return that answers the clean-up's question belong to what
    // comes next: the report's fields the focus goes back to, through the clean-up, and through
    // the question to save a changed diary that comes up at once (answered after a pause), also
    // when the program gets to them late; a letter composed with a dead key in its place, also
    // when the program gets to it late at that question, the letter before it typed at once.
    void keysTypedAfterTheAnswerGoOn_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("lateAtTheQuestion");
        QTest::addColumn<QString>("composed");
        for (const bool changed : {false, true}) {
            for (const bool late : {false, true}) {
                QTest::addRow("%s%s", changed ? "a changed diary, its second question" : "its question",
                              late ? ", got to late" : "")
                    << changed << late << false << QString();
            }
        }
        QTest::newRow("a changed diary, a composed letter") << true << false << false << QStringLiteral("é");
        QTest::newRow("a changed diary, a composed letter got to late at its second question")
            << true << false << true << QStringLiteral("é");
    }

    void keysTypedAfterTheAnswerGoOn()
    {
        QFETCH(bool, changed);
        QFETCH(bool, late);
        QFETCH(bool, lateAtTheQuestion);
        QFETCH(QString, composed);
        if (changed)
            KVZDocument::setModified(true);
        const auto boxUp = [](const char* text) {
            return [text] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
                return box && box->isVisible() && box->text().contains(QString::fromUtf8(text));
            };
        };
        KvzTest::Typist user;
        user.waitFor(boxUp("Verringern der Datenbankgröße"));
        if (late)
            user.busy(60);
        user.press(Qt::Key_Return);
        if (lateAtTheQuestion)
            user.waitFor(boxUp("Das Dokument wurde geändert")).type(QStringLiteral("a")).busy(60).type(QStringLiteral("b"));
        else
            user.type(QStringLiteral("ab"));
        user.compose(composed).press(Qt::Key_Tab).type(QStringLiteral("cd"));
        if (late || lateAtTheQuestion)
            user.getsTo(1200);
        if (changed)
            user.waitFor(boxUp("Das Dokument wurde geändert")).pause().press(Qt::Key_Return);
        KvzTest::showNextBox();
        if (changed)
            KvzTest::showNextBox();
        user.start();
        const qint64 sizeBefore = workingCopySize();
        w->ui.actionCompactDB->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);

        QTRY_COMPARE(editor()->ui.entrydataEnvWeather2->text(), QStringLiteral("cd"));
        QCOMPARE(weather()->text(), "ab" + composed);
        QCOMPARE(KVZMessageBox::lastShown().text, cleanedUp(sizeBefore));
        QCOMPARE(savedWeather(), "ab" + composed + "|cd");
    }
};

KVZ_TEST_MAIN(TstLongWork)
#include "tst_longwork.moc"
