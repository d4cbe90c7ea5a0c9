/*
 * Tests dictations from the report editor's audio button and from the dictation manager, in a real
 * main window whose dialogs are run by handlers queued beforehand. Each test makes its own window
 * with makeWindow, which shows the first report, and reads the report's progress_audio_id back
 * through shownAudioId. The handlers are used up in the order the dialogs open, also when one
 * dialog opens another, so they have to be queued in that order before the click or trigger. init
 * empties the settings, the hooks and the records of dialogs and boxes that every test compares.
 */
#include "kvzallentrytablemodel.h"
#include "kvzaudioplayer.h"
#include "kvzaudiorecorddialog.h"
#include "kvzdialogs.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzentryselectorwidget4audio.h"
#include "kvzentrywidget.h"
#include "kvzfiledialoghelper.h"
#include "kvzfileexistsdialog.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

class TstAppDictation : public QObject
{
    Q_OBJECT

    std::unique_ptr<KVZMainWindow> makeWindow()
    {
        auto window = std::make_unique<KVZMainWindow>();
        mainWindow = window.get();
        window->document->modelEntryAll()->submitAll();
        // The tests work on the report shown, so the editor is moved to the first one;
        // currentRow() then gives a valid row.
        window->ui.widgetEntry->actionToFirst();
        return window;
    }

    // Reads the id from the model rather than from the editor. It is 0 while the report has no
    // dictation, because an empty value converts to 0.
    static int shownAudioId(KVZMainWindow* w)
    {
        KVZEntryWidget* editor = w->ui.widgetEntry;
        return w->document->modelEntryAll()
            ->data(editor->currentRow(), QStringLiteral("progress_audio_id"), Qt::EditRole)
            .toInt();
    }

private slots:
    // GStreamer's fakesink discards the sound, so the player needs no sound device. It is set
    // before the first window and player exist.
    void initTestCase() { qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink"); }

    void init()
    {
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZDocument::setModified(false);
    }
    // The window belongs to the test function and is destroyed when that returns, so the global
    // pointer has to be cleared before the next test.
    void cleanup() { mainWindow = nullptr; }

    void draftWithoutDictationRecordsThenPlays()
    {
        auto w = makeWindow();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        QVERIFY(editor->currentRow() >= 0);
        QVERIFY(editor->ui.pbAudio->isEnabled());
        QCOMPARE(shownAudioId(w.get()), 0);

        QString playerTitle;
        // The first handler serves the recording dialog, the second the player that follows it. A
        // dialog of another class is rejected, so a wrong order shows up in the comparison of the
        // class names and not as a crash.
        KVZDialogs::setNextHandler([](QDialog* dialog) {
            auto* record = qobject_cast<KVZAudioRecordDialog*>(dialog);
            if (!record)
                return int(QDialog::Rejected);
            // The file name has to be queued before the click, because the add button asks for the
            // file while the click is still running.
            KVZFileDialogHelper::setNextFileName(KvzTest::recordingPath());
            record->addButton()->click();
            return record->result();
        });
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* player = qobject_cast<KVZAudioPlayer*>(dialog);
            if (!player)
                return int(QDialog::Rejected);
            playerTitle = player->form().lblTitle->text();
            player->form().pbCancel->click();
            return player->result();
        });
        editor->ui.pbAudio->click();
        QCOMPARE(KVZDialogs::shown(), QStringList({"KVZAudioRecordDialog", "KVZAudioPlayer"}));
        QCOMPARE(playerTitle, QString("Diktat zum Leistungsstand (Baubericht 001)"));
        QVERIFY(shownAudioId(w.get()) > 0);
        QCOMPARE(KvzTest::dictationStatus(shownAudioId(w.get())), 1);

        // With a dictation the player comes at once.
        KVZDialogs::clearShown();
        KVZDialogs::setNextResult(QDialog::Rejected);
        editor->ui.pbAudio->click();
        QCOMPARE(KVZDialogs::shown(), QStringList({"KVZAudioPlayer"}));
    }

    void closedRecordingDialogShowsNoPlayer()
    {
        auto w = makeWindow();
        KVZDialogs::setNextResult(QDialog::Rejected);
        w->ui.widgetEntry->ui.pbAudio->click();
        QCOMPARE(KVZDialogs::shown(), QStringList({"KVZAudioRecordDialog"}));
        QCOMPARE(shownAudioId(w.get()), 0);
    }

    void missingDictationRowCannotBePlayed()
    {
        auto w = makeWindow();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        // The report now refers to a dictation id without a row behind it. The button must then
        // give the message and open neither the recording dialog nor the player.
        w->document->modelEntryAll()->setData(editor->currentRow(), QStringLiteral("progress_audio_id"),
                                              4711);
        editor->ui.pbAudio->click();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Initialisierung des Audioplayers fehlgeschlagen."));
        QVERIFY(KVZDialogs::shown().isEmpty());
    }

    void finishedReportDisablesTheButton()
    {
        auto w = makeWindow();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        // Answers the question that finishing asks; without Yes the report would not be locked.
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        editor->on_pushButtonFinish_clicked();
        QVERIFY(w->document->modelEntryAll()->data(editor->currentRow(), "locked", Qt::EditRole).toBool());
        QVERIFY(!editor->ui.pbAudio->isEnabled());
    }

    void managerRunsFromTheMenu()
    {
        auto w = makeWindow();
        QVERIFY(w->ui.actionDictationManager->isEnabled());
        // Starts at -1, so that a manager that never opened is told apart from one that selected
        // nothing.
        int chosen = -1;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* manager = qobject_cast<KVZEntrySelectorWidget4Audio*>(dialog);
            manager->estimateEntries();
            chosen = manager->selection().size();
            return int(QDialog::Rejected);
        });
        w->ui.actionDictationManager->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList({"KVZEntrySelectorWidget4Audio"}));
        QCOMPARE(chosen, 1); // the shown report
    }

    void exportAsksThroughTheFileExistsDialog()
    {
        // Registered before the export runs, so that the question about an existing file comes as
        // KVZFileExistsDialog, whose handler is the second one queued below.
        KVZFileExistsDialog::registerQuestion();
        auto w = makeWindow();
        KvzTest::addDictation(w->document, w->ui.widgetEntry->currentReportId(), KvzTest::recordingBytes(),
                              2);
        QTemporaryDir folder;
        // This is the very name the export gives the dictation of report 001, so the file made
        // here forces the question.
        const QString existing = folder.filePath("Bericht_001_Leistungsstand_Diktat.mp3");
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();

        QString title, message;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            KVZFileDialogHelper::setNextFileName(folder.path());
            qobject_cast<KVZEntrySelectorWidget4Audio*>(dialog)->on_pbExportDictations_clicked();
            return int(QDialog::Rejected);
        });
        // Runs nested, while the first handler is still inside the export. It notes the title and
        // message before it presses replace, since the dialog is gone after the trigger.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* question = qobject_cast<KVZFileExistsDialog*>(dialog);
            title = question->windowTitle();
            message = question->ui.labelMessage->text();
            question->on_pushButtonReplaceFile_clicked();
            return question->result();
        });
        w->ui.actionDictationManager->trigger();
        QCOMPARE(KVZDialogs::shown(), QStringList({"KVZEntrySelectorWidget4Audio", "KVZFileExistsDialog"}));
        QCOMPARE(title, QString("Diktate exportieren"));
        QCOMPARE(message,
                 QString("Es existiert bereits eine Datei\nBericht_001_Leistungsstand_Diktat.mp3\nim "
                         "Zielordner.\nSoll die Datei ersetzt werden?"));
        // Opening the same path again reads what is there now: the recording in place of "alt"
        // proves that the file was replaced and not kept beside a renamed copy.
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), KvzTest::recordingBytes());
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Es wurden 1 Diktate exportiert."));
    }
};

KVZ_TEST_MAIN(TstAppDictation)
#include "tst_appdictation.moc"
