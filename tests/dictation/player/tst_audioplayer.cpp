/*
 * Tests the window in which a report's dictation is played while its text is typed. init() gives
 * each test a new diary with one report, a known text and a pending recording of two seconds, and
 * startedPlayer() opens the window on it. The tests then use slots, keys and the close button, and
 * compare the text and recording id in the model, the recording's status and the messages shown.
 * Several let QMediaPlayer really play; its results arrive through the event loop, so they wait
 * with a time limit. The sound environment is set once, before the first playback.
 */
#include "kvzallentrytablemodel.h"
#include "kvzaudioplayer.h"
#include "kvzaudioposition.h"
#include "kvzaudioslider.h"
#include "kvzdiaryfixture.h"
#include "kvzdictationfixture.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzsoundoutput.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

class TstAudioPlayer : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // The one report the tests work with; init() sets it anew for each diary.
    int reportId = -1;

    KVZAllEntryTableModel* all() { return diary->doc()->modelEntryAll(); }
    // Looked up at every call, because submitting and reloading the model may move rows. For the
    // same reason the two indexes below are made when needed and not stored.
    int row() { return all()->rowById(reportId); }
    QModelIndex audioIndex() { return all()->index(row(), QStringLiteral("progress_audio_id")); }
    QModelIndex textIndex() { return all()->index(row(), QStringLiteral("progress")); }
    // Read through the model, so a text that the player has set but nobody has submitted yet is
    // included.
    QString storedText()
    {
        return all()->dataById(reportId, QStringLiteral("progress"), Qt::EditRole).toString();
    }
    // 0 means that the report has no dictation, which is how the tests recognise a removed
    // reference.
    int audioId()
    {
        return all()->dataById(reportId, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    }

    // Gives a player ready to play, or null if initPlayer() refused. The title passed here returns
    // later in the delete question, so the expected texts depend on it.
    std::unique_ptr<KVZAudioPlayer> startedPlayer()
    {
        auto player = std::make_unique<KVZAudioPlayer>(diary->doc());
        const bool ready = player->initPlayer(all(), audioIndex(), textIndex(),
                                              "Diktat zum Leistungsstand (Baubericht 001)");
        // The move has to be written out: inside a conditional expression a local variable is not
        // moved by itself, and a unique_ptr cannot be copied.
        return ready ? std::move(player) : nullptr;
    }

    // How often the player reported the status.
    static int countOf(const QSignalSpy& statuses, QMediaPlayer::MediaStatus wanted)
    {
        int count = 0;
        // The signal's single argument is the status; each match adds true, which counts as 1.
        for (const QList<QVariant>& status : statuses)
            count += status.first().value<QMediaPlayer::MediaStatus>() == wanted;
        return count;
    }
    // Each playback that runs through adds one, so the count tells how many runs have finished.
    static int endsIn(const QSignalSpy& statuses) { return countOf(statuses, QMediaPlayer::EndOfMedia); }

    // The keys go in at the cursor. The tests expect their text behind the existing one, so they
    // rely on the player placing the cursor at the end.
    void typeText(KVZAudioPlayer& player, const QString& text)
    {
        QTest::keyClicks(player.form().textEdit, text);
    }

private slots:
    // Runs once, before the first test. Setting these variables in init() would be too late for
    // whatever GStreamer reads at its start.
    void initTestCase()
    {
        // Playback needs no sound device.
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
        // Where playback chooses its own sink, it finds no sound server or device here, as on a
        // machine without sound, even where this one has them (read when GStreamer starts).
        qputenv("GST_PLUGIN_FEATURE_RANK",
                "pulsesink:NONE,pipewiresink:NONE,alsasink:NONE,jackaudiosink:NONE,"
                "oss4sink:NONE,osssink:NONE,openalsink:NONE");
        // Keeps expected texts independent of the language and region set on the machine.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void init()
    {
        // Claims a sound output for every test, so the notice about a missing one cannot disturb
        // their message counts. The two tests about that notice override it, and this line undoes
        // their setting for the next test.
        KVZSoundOutput::setAvailableForTest(true);
        KVZMessageBox::clearShown();
        diary = std::make_unique<KvzTest::DiaryFixture>();
        reportId = diary->addReport();
        all()->setDataById(reportId, QStringLiteral("progress"),
                           QStringLiteral("Schalung der Decke gestellt."));
        // Submits the text, so that a later isDirty() reports the player's own change and not this
        // one.
        all()->submitAll();
        KvzTest::addDictation(diary->doc(), reportId, KvzTest::recordingBytes(), 1);
        // Must follow the setup, which changes the document itself; several tests check that the
        // flag stays off.
        KVZDocument::setModified(false);
    }
    void cleanup() { diary.reset(); }

    void timeStrings_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00";
        QTest::newRow("65,000") << qint64(65000) << "01:05";
        // Part seconds are cut off, not rounded: 599,999 ms are 599 whole seconds, so 09:59.
        QTest::newRow("599,999") << qint64(599999) << "09:59";
        QTest::newRow("600,000") << qint64(600000) << "10:00";
        QTest::newRow("3,599,999") << qint64(3599999) << "59:59";
        QTest::newRow("3,600,000: hours dropped") << qint64(3600000) << "00:00";
        // 3,725 seconds are 62 minutes and 5 seconds; without the full hour 2 minutes remain.
        QTest::newRow("3,725,000") << qint64(3725000) << "02:05";
    }
    void timeStrings()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(KVZAudioPlayer::getTimeString(ms), text);
    }

    void seekArithmetic()
    {
        using namespace KVZAudioPosition;
        // The bar runs to 1000, and the target uses whole seconds of the duration: 65,500 ms count
        // as 65 s, half of which is 32,500 ms. The full duration would give 32,750.
        QCOMPARE(seekTarget(500, 65500), qint64(32500));
        // The way back uses the exact duration: 30,000 * 1000 / 65,500 is 458.01, cut to 458.
        QCOMPARE(seekBarValue(30000, 65500), 458);
        // A duration of 0, as before the player knows it, must not lead to a division by zero.
        QCOMPARE(seekBarValue(30000, 0), 0);
        // Under one second there are no whole seconds, so every bar position leads to the start.
        for (int value : {0, 1, 500, 1000})
            QCOMPARE(seekTarget(value, 999), qint64(0));
        // A jump is 5,000 ms and stops at the ends: 2,000 back would be -3,000 and becomes 0,
        // 57,000 forward would be 62,000 and becomes 60,000.
        QCOMPARE(jumped(2000, -JumpMs, 60000), qint64(0));
        QCOMPARE(jumped(57000, JumpMs, 60000), qint64(60000));
        QCOMPARE(jumped(10000, JumpMs, 60000), qint64(15000));
        QCOMPARE(sliderValueAt(0, 1000, QPoint(100, 5), QSize(400, 20), Qt::Horizontal), 250);
        // Vertical bars count from the bottom: y 300 of 400 lies 100 above the lower edge, a
        // quarter of the range.
        QCOMPARE(sliderValueAt(0, 1000, QPoint(5, 300), QSize(20, 400), Qt::Vertical), 250);
    }

    void clickBesideTheHandleMovesIt()
    {
        KVZAudioSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setRange(0, 1000);
        // 400 pixels for 1000 steps make 2.5 steps per pixel, so a click at x 100 means 250.
        slider.resize(400, 20);
        slider.show();
        QSignalSpy update(&slider, &KVZAudioSlider::updatePlayer);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QCOMPARE(slider.value(), 250);
        // One press gives one signal, so the player seeks once per click.
        QCOMPARE(update.size(), 1);
        QCOMPARE(update.first().first().toInt(), 250);
        // Ends the first press; otherwise the second one would arrive with the button still down.
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));

        slider.setInvertedAppearance(true);
        slider.setValue(1000); // the handle stands at the left
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
        // With the appearance inverted, the signal and the value part. The signal counts from the
        // left edge, 300 * 2.5 = 750, while the slider's own value runs the other way, 1000 - 750
        // = 250.
        QCOMPARE(update.last().first().toInt(), 750);
        QCOMPARE(slider.value(), 250);
    }

    void initFails_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing row") << "missing row";
        QTest::newRow("empty recording") << "empty recording";
        QTest::newRow("invalid index") << "invalid index";
        QTest::newRow("no model") << "no model";
    }
    void initFails()
    {
        QFETCH(QString, problem);
        if (problem == "missing row") {
            // An id for which no recording exists, so the reference leads nowhere.
            all()->setDataById(reportId, QStringLiteral("progress_audio_id"), 4711, Qt::EditRole);
        } else if (problem == "empty recording") {
            // Here the row exists but holds no bytes, a case that looking for the row alone would
            // let through.
            all()->setDataById(reportId, QStringLiteral("progress_audio_id"),
                               KvzTest::insertDictation("", 1));
        }
        const QString tempFolder = KVZDocument::tempRoot();
        // Taken before the player exists, so the comparison after the block shows whether a failed
        // start left a file behind. The block makes sure the player is destroyed by then.
        const QStringList before = QDir(tempFolder).entryList(QDir::Files);
        {
            KVZAudioPlayer player(diary->doc());
            const QModelIndex audio = problem == "invalid index" ? QModelIndex() : audioIndex();
            QVERIFY(!player.initPlayer(problem == "no model" ? nullptr : all(), audio, textIndex(), "Titel"));
        }
        QCOMPARE(QDir(tempFolder).entryList(QDir::Files), before);
        // A failed start shows no message; the caller learns of it from the return value alone.
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The keys stand in one column and what they do in another, whatever the language's
    // words: a table, not a text aligned with blanks or tabs.
    void keyListIsATable_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "";
        QTest::newRow("English") << "kvz_en";
        QTest::newRow("English USA") << "kvz_usa";
        QTest::newRow("Spanish") << "kvz_es";
    }

    void keyListIsATable()
    {
        QFETCH(QString, language);
        // Must exist before the player is made, as the labels get their words when the window is
        // built, and it must last until the checks are done.
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        auto player = startedPlayer();
        QVERIFY(player);
        player->show();
        // Positions and sizes are meaningful once the window has been shown and its layout has
        // run.
        QVERIFY(QTest::qWaitForWindowExposed(player.get()));
        const Ui_KVZAudioPlayer& form = player->form();
        // Both lists follow the same order, so equal positions belong to one line of the table.
        const QList<QLabel*> keys{form.lblKeyPlayPause, form.lblKeyRewind, form.lblKeyFastForward};
        const QList<QLabel*> actions{form.lblActionPlayPause, form.lblActionRewind,
                                     form.lblActionFastForward};
        QVERIFY(form.label->y() + form.label->height() <= keys.first()->y());
        for (int i = 0; i < keys.size(); ++i) {
            for (QLabel* label : {keys.at(i), actions.at(i)}) {
                const QString text = label->text();
                // simplified() trims the ends and turns tabs and runs of blanks into one blank. A
                // text equal to its simplified form therefore contains no blanks used for
                // alignment.
                QVERIFY2(!text.isEmpty() && text == text.simplified(), qPrintable(text));
                // Longer words in another language must still fit their label, or they would be
                // cut off.
                QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width(),
                         qPrintable(text));
            }
            QCOMPARE(keys.at(i)->x(), keys.first()->x());
            QCOMPARE(actions.at(i)->x(), actions.first()->x());
            // Checked against every key and not just the first, since the longest key text decides
            // where the second column may begin.
            QVERIFY(actions.first()->x() > keys.at(i)->geometry().right());
            QCOMPARE(actions.at(i)->geometry().center().y(), keys.at(i)->geometry().center().y());
            if (i > 0)
                QVERIFY(keys.at(i)->y() > keys.at(i - 1)->geometry().bottom());
        }
        // Proves that the translation took effect. Otherwise the German words could pass every
        // layout check and the row would test nothing new.
        if (!language.isEmpty())
            QVERIFY(form.lblKeyRewind->text() != QStringLiteral("Strg + Pfeil links"));
    }

    void recordingIsPlayedFromATemporaryCopy()
    {
        // Declared outside the block because the path is needed after the player and its copy are
        // gone.
        QString temporary;
        {
            auto player = startedPlayer();
            QVERIFY(player);
            temporary = player->temporaryFile();
            QVERIFY(temporary.endsWith(".mp3"));
            QVERIFY(temporary.startsWith(KVZDocument::tempRoot()));
            QFile copy(temporary);
            QVERIFY(copy.open(QIODevice::ReadOnly));
            QCOMPARE(copy.readAll(), KvzTest::recordingBytes());
            QCOMPARE(player->form().lblTitle->text(), QString("Diktat zum Leistungsstand (Baubericht 001)"));
            QCOMPARE(player->form().lblRecordingDate->text(),
                     QString("aufgenommen am 05.03.2024 um 07:45 Uhr"));
            QCOMPARE(player->form().lblCurrentTime->text(), QString("00:00"));
            QVERIFY(player->form().label->text().endsWith("Tastenkombinationen stehen zur Verfügung:"));
            QCOMPARE(player->form().lblKeyPlayPause->text(), QString("Strg + Pfeil unten"));
            QCOMPARE(player->form().lblActionPlayPause->text(), QString("Diktat anhalten / fortsetzen"));
            QCOMPARE(player->form().textEdit->toPlainText(), QString("Schalung der Decke gestellt."));
            // Slider and media player start from the same volume, so what the window shows is what
            // is heard.
            QCOMPARE(player->form().volumeBar->value(), 30);
            QCOMPARE(player->mediaPlayer()->volume(), 30);

            // Playing, the real mp3 reports its duration of two seconds.
            player->slot_pbPlay_clicked();
            // Set by the click itself, with no need to wait for sound.
            QVERIFY(player->wasPlayed());
            // The duration becomes known some time after playback starts, so the check repeats
            // until it fits or the time limit is reached.
            QTRY_COMPARE_WITH_TIMEOUT(player->form().lblDuration->text(), QString(" /  00:02"),
                                      KvzTest::WatchdogMs);
            // Under load the two seconds may already be over.
            if (player->mediaPlayer()->state() == QMediaPlayer::PlayingState) {
                // The same slot starts and pauses, depending on the state.
                player->slot_pbPlay_clicked();
                QCOMPARE(player->mediaPlayer()->state(), QMediaPlayer::PausedState);
            }
        }
        // The copy's life ends with the player: destroying the window removes it from the
        // temporary folder.
        QVERIFY(!QFile::exists(temporary));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void okWithoutChangeChangesNothing_data()
    {
        QTest::addColumn<bool>("play");
        QTest::newRow("not played") << false;
        QTest::newRow("played") << true;
    }
    void okWithoutChangeChangesNothing()
    {
        QFETCH(bool, play);
        const QString before = storedText();
        auto player = startedPlayer();
        if (play)
            player->slot_pbPlay_clicked();
        player->slot_pbOk_clicked();
        QCOMPARE(player->result(), int(QDialog::Accepted));
        QCOMPARE(storedText(), before);
        // Playing alone does not complete a dictation. As long as the text is unchanged, the
        // status stays 1 and no question comes.
        QCOMPARE(KvzTest::dictationStatus(audioId()), 1);
        QVERIFY(!KVZDocument::isModified());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void okWritesTheChangedText_data()
    {
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("deleteIt");
        QTest::addColumn<int>("status");
        // Completing takes both steps, listening and changing the text: with both the status
        // becomes 2, with the change alone it remains 1. A deleted recording reads as -1.
        QTest::newRow("played, kept") << true << false << 2;
        QTest::newRow("not played, kept") << false << false << 1;
        QTest::newRow("played, deleted") << true << true << -1;
    }
    void okWritesTheChangedText()
    {
        QFETCH(bool, play);
        QFETCH(bool, deleteIt);
        QFETCH(int, status);
        // Kept before the player runs, because after a deletion the report refers to 0 and the old
        // id could not be found any more.
        const int dictation = audioId();
        auto player = startedPlayer();
        if (play)
            player->slot_pbPlay_clicked();
        typeText(*player, " Bewehrung verlegt.");
        KVZMessageBox::setNextAnswer(deleteIt ? QMessageBox::Yes : QMessageBox::No);
        player->slot_pbOk_clicked();
        QCOMPARE(player->result(), int(QDialog::Accepted));
        QVERIFY(storedText().contains("Schalung der Decke gestellt. Bewehrung verlegt."));
        // The text waits in the report's row for the editor's write; a status is written at once.
        QVERIFY(all()->isDirty());
        // The typed text alone does not mark the document as changed. In the played rows the
        // status change or the deletion is stored directly, and that does.
        QCOMPARE(KVZDocument::isModified(), play);
        QCOMPARE(KvzTest::dictationStatus(dictation), status);
        QCOMPARE(audioId(), deleteIt ? 0 : dictation);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown question = KVZMessageBox::lastShown();
        QCOMPARE(question.title, QString("Diktat"));
        QCOMPARE(question.text,
                 QString("Soll das Diktat zum Leistungsstand (Baubericht 001)\naufgenommen am 05.03.2024 "
                         "um 07:45 Uhr\ngelöscht werden?"));
    }

    void deleteThenOkAsksOnce()
    {
        const int dictation = audioId();
        auto player = startedPlayer();
        typeText(*player, " Neu.");
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        // The changed text is taken over along with the deletion and the window closes itself as
        // accepted. The question that OK would ask must not follow, so one box is all there is.
        player->slot_pbDeleteAudio_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Diktat löschen"));
        QVERIFY(KVZMessageBox::lastShown().text.endsWith("tatsächlich gelöscht werden?"));
        QCOMPARE(KvzTest::dictationStatus(dictation), -1);
        QCOMPARE(audioId(), 0);
        QVERIFY(storedText().contains("Neu."));
        QCOMPARE(player->result(), int(QDialog::Accepted));
    }

    void deleteWithoutChangeCloses()
    {
        auto player = startedPlayer();
        // The first answer refuses: recording and window stay, and the same button can be used
        // again.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        player->slot_pbDeleteAudio_clicked();
        QVERIFY(audioId() > 0);
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        player->slot_pbDeleteAudio_clicked();
        QCOMPARE(audioId(), 0);
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        // With no changed text to hand over the window closes as rejected. The deletion is done
        // all the same, so callers cannot read it from the result.
        QCOMPARE(player->result(), int(QDialog::Rejected));
    }

    void keysInTheTextField_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("signal"); // empty: none
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << "playPause";
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << "fastForward";
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << "rewind";
        // Keys outside the three shortcuts, and an arrow without Ctrl, stay with normal editing
        // and send nothing.
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << "";
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << "";
    }
    void keysInTheTextField()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, signal);
        // The text field is tested alone, without player or diary, since its part is just to turn
        // keys into signals.
        KVZSpellCheckerTextEdit4AudioPlayer edit;
        QSignalSpy playPause(&edit, &KVZSpellCheckerTextEdit4AudioPlayer::playPause);
        QSignalSpy forward(&edit, &KVZSpellCheckerTextEdit4AudioPlayer::fastForward);
        QSignalSpy rewind(&edit, &KVZSpellCheckerTextEdit4AudioPlayer::rewind);
        QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // All three signals are checked for every key, so a key that triggers a second action
        // fails as well.
        QCOMPARE(playPause.size(), signal == "playPause" ? 1 : 0);
        QCOMPARE(forward.size(), signal == "fastForward" ? 1 : 0);
        QCOMPARE(rewind.size(), signal == "rewind" ? 1 : 0);
    }

    void ctrlKeysDriveThePlayer()
    {
        auto player = startedPlayer();
        // The key is sent to the text field, not to the window, so this covers the whole way from
        // the field's signal to the player's slot.
        QTest::keyClick(player->form().textEdit, Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(player->wasPlayed());
    }

    void escapeAsksLikeCancel()
    {
        auto player = startedPlayer();
        player->show();
        typeText(*player, " neu");
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        // Escape pressed inside the text field must reach the window and pass through the same
        // question as Cancel, so typed text is not lost by one key.
        QTest::keyClick(player->form().textEdit, Qt::Key_Escape);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Der Text wurde geändet.\n\nÄnderungen verwerfen?"));
        QVERIFY(player->isVisible()); // stays open
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        QTest::keyClick(player->form().textEdit, Qt::Key_Escape);
        QVERIFY(!player->isVisible());
        QCOMPARE(player->result(), int(QDialog::Rejected));
        // Discarding leaves the report's text in the model as it was before the window opened.
        QVERIFY(!storedText().contains("neu"));
    }

    void closeButtonAsksLikeCancel()
    {
        auto player = startedPlayer();
        player->show();
        // close() returns whether the window agreed to close, so true here and false after a
        // refused question below.
        QVERIFY(player->close()); // nothing changed: no question
        QVERIFY(KVZMessageBox::shown().isEmpty());
        player->show();
        typeText(*player, " x");
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QVERIFY(!player->close());
        QVERIFY(player->isVisible());
    }

    void unplayableRecordingWarnsOnce()
    {
        // Some bytes are there, so starting succeeds, unlike with an empty recording; the trouble
        // shows when playing. The null date and time leave the date label empty.
        all()->setDataById(reportId, QStringLiteral("progress_audio_id"),
                           KvzTest::insertDictation("kein mp3, nur Text", 1, QDate(), QTime()));
        auto player = startedPlayer();
        QVERIFY(player);
        QVERIFY(player->form().lblRecordingDate->text().isEmpty());
        player->slot_pbPlay_clicked();
        // The media player reports the error later from the event loop, so the message cannot be
        // expected right after the click.
        QTRY_COMPARE_WITH_TIMEOUT(KVZMessageBox::shown().size(), 1, KvzTest::WatchdogMs);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Audioplayer"));
        // Said in the user's language, not in the player's.
        QCOMPARE(
            KVZMessageBox::lastShown().text,
            QString("Die Aufnahme kann nicht abgespielt werden.\nSie ist keine Tonaufnahme im mp3-Format."));
        player->slot_pbPlay_clicked();
        // Gives a second message the chance to appear before the count is checked.
        QCoreApplication::processEvents();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        // Typing goes on; the question names only the title.
        typeText(*player, " Text");
        player->slot_pbOk_clicked();
        // Without a recording date the line about when it was recorded is left out of the
        // question.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Soll das Diktat zum Leistungsstand (Baubericht 001)\ngelöscht werden?"));
    }

    // Without a sound output the player still runs, and says once that nothing can be heard;
    // with one it says nothing.
    void noSoundDeviceIsTold_data()
    {
        QTest::addColumn<bool>("output");
        QTest::newRow("no sound output") << false;
        QTest::newRow("sound output") << true;
    }

    void noSoundDeviceIsTold()
    {
        QFETCH(bool, output);
        KVZSoundOutput::setAvailableForTest(output);
        auto player = startedPlayer();
        QVERIFY(player);
        // Attached before playback starts, so no status change is missed and the run counts below
        // are exact.
        const QSignalSpy statuses(player->mediaPlayer(), &QMediaPlayer::mediaStatusChanged);
        player->slot_pbPlay_clicked();
        QVERIFY(player->wasPlayed());
        // The count of messages is meaningful once a whole run is over; by then a notice would
        // have been shown.
        QTRY_COMPARE_WITH_TIMEOUT(endsIn(statuses), 1, KvzTest::WatchdogMs);
        QCOMPARE(KVZMessageBox::shown().size(), output ? 0 : 1);
        if (!output) {
            QCOMPARE(KVZMessageBox::lastShown().title, QString("Audioplayer"));
            QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
            QVERIFY(
                KVZMessageBox::lastShown().text.startsWith("Es wurde kein Gerät zur Tonausgabe gefunden.\n"));
            // Belongs to the player's window, so it appears in front of it and not behind.
            QCOMPARE(KVZMessageBox::lastShown().parent.data(), player.get());
        }
        // Played again, by button and by key: nothing more is said.
        player->slot_pbPlay_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(endsIn(statuses), 2, KvzTest::WatchdogMs);
        // At the end of a recording the shortcut starts it from the beginning, which makes this
        // the third run.
        QTest::keyClick(player->form().textEdit, Qt::Key_Down, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(endsIn(statuses), 3, KvzTest::WatchdogMs);
        QCOMPARE(KVZMessageBox::shown().size(), output ? 0 : 1);
    }

    // The real recording played as it comes: on this machine, as on the build machines, no sound
    // server or device answers, and GStreamer plays on in silence without an error. The player
    // finds that out from the sink playback took and says so once over the whole run.
    void playbackWithoutSoundOutputIsToldOnce()
    {
        // No answer is prescribed, so the player has to find out for itself whether there is a
        // sound output.
        KVZSoundOutput::setAvailableForTest(std::nullopt);
        // The variable holds for the whole process. It is saved and removed so that playback picks
        // its own sink, and later tests need the silent one back.
        const QByteArray ownSink = qgetenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK");
        qunsetenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK");
        // A failed check leaves the function early, so restoring it on the last line would not be
        // enough. The guard is declared before the player and therefore acts after the player is
        // destroyed.
        const auto restoreSink =
            qScopeGuard([&ownSink] { qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", ownSink); });
        auto player = startedPlayer();
        QVERIFY(player);
        QMediaPlayer* media = player->mediaPlayer();
        const QSignalSpy statuses(media, &QMediaPlayer::mediaStatusChanged);
        player->slot_pbPlay_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(KVZMessageBox::shown().size(), 1, KvzTest::WatchdogMs);
        QVERIFY(KVZMessageBox::lastShown().text.startsWith("Es wurde kein Gerät zur Tonausgabe gefunden.\n"));
        // Paused and resumed by key, then to its end: the time ran on, no error, no second notice.
        QTest::keyClick(player->form().textEdit, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(media->state(), QMediaPlayer::PausedState);
        QTest::keyClick(player->form().textEdit, Qt::Key_Down, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(endsIn(statuses), 1, KvzTest::WatchdogMs);
        QCOMPARE(media->error(), QMediaPlayer::NoError);
        // The clock reached the two seconds of the recording, so playback kept its pace without a
        // device.
        QCOMPARE(player->form().lblCurrentTime->text(), QString("00:02"));
        // Played again from the start, a little way: still the one notice.
        const int buffered = countOf(statuses, QMediaPlayer::BufferedMedia);
        player->slot_pbPlay_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(countOf(statuses, QMediaPlayer::BufferedMedia) > buffered,
                                 KvzTest::WatchdogMs);
        QCoreApplication::processEvents();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(media->error(), QMediaPlayer::NoError);
    }
};

KVZ_TEST_MAIN(TstAudioPlayer)
#include "tst_audioplayer.moc"
