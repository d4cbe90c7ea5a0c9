/*
 * Plays a recorded dictation beside a text field in which it is typed up, and writes the text back
 * to a cell of the model. initPlayer has to succeed first: it loads the recording by the id in
 * another cell, copies it to a temporary file and gives that to the media player. While playing, a
 * timer moves the seek bar through update; dragging the bar or jumping sets the player's position.
 * OK stores a changed text and offers to delete the dictation; the delete button removes it and
 * then saves the text or just closes.
 */
#include "kvzaudioplayer.h"

#include "kvzaudioposition.h"
#include "kvzdatetext.h"
#include "kvzdictationformat.h"
#include "kvzdictationrecords.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsoundoutput.h"
#include "kvzsqltablemodel.h"
#include "kvztextroom.h"

#include <QFile>
#include <QTimer>
#include <QUrl>

namespace {
const char* const PlayIcon = ":/KVZMainWindow/Resources/icon-audio-control-play.png";
const char* const PauseIcon = ":/KVZMainWindow/Resources/icon-audio-control-pause.png";
constexpr int StartVolume = 30;
} // namespace

KVZAudioPlayer::KVZAudioPlayer(KVZDocument* document, QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document(document), refreshTimer(new QTimer(this)), player(new QMediaPlayer())
{
    ui.setupUi(this);
    // Player and slider get the same start value before they are connected; later the slider
    // drives the volume.
    player->setVolume(StartVolume);
    ui.volumeBar->setValue(StartVolume);

    connect(ui.pbRewind, &QPushButton::clicked, this, &KVZAudioPlayer::slot_pbRewind_clicked);
    connect(ui.pbPlay, &QPushButton::clicked, this, &KVZAudioPlayer::slot_pbPlay_clicked);
    connect(ui.pbFastForward, &QPushButton::clicked, this, &KVZAudioPlayer::slot_pbFastForward_clicked);
    connect(ui.pbOk, &QPushButton::clicked, this, &KVZAudioPlayer::slot_pbOk_clicked);
    connect(ui.pbCancel, &QPushButton::clicked, this, &KVZAudioPlayer::reject);
    connect(ui.pbDeleteAudio, &QPushButton::clicked, this, &KVZAudioPlayer::slot_pbDeleteAudio_clicked);
    connect(ui.seekBar, &QSlider::sliderMoved, this, &KVZAudioPlayer::slot_seekBar_sliderMoved);
    connect(ui.seekBar, &QSlider::valueChanged, this, &KVZAudioPlayer::slot_seekBar_valueChanged);
    connect(ui.seekBar, &KVZAudioSlider::updatePlayer, this, &KVZAudioPlayer::slot_seekBar_sliderMoved);
    connect(ui.volumeBar, &QSlider::valueChanged, this, &KVZAudioPlayer::slot_volumeBar_valueChanged);
    // The text field's signals lead to the same slots as the buttons, so playback can be steered
    // while typing.
    connect(ui.textEdit, &KVZSpellCheckerTextEdit4AudioPlayer::fastForward, this,
            &KVZAudioPlayer::slot_pbFastForward_clicked);
    connect(ui.textEdit, &KVZSpellCheckerTextEdit4AudioPlayer::rewind, this,
            &KVZAudioPlayer::slot_pbRewind_clicked);
    connect(ui.textEdit, &KVZSpellCheckerTextEdit4AudioPlayer::playPause, this,
            &KVZAudioPlayer::slot_pbPlay_clicked);
    // update is this class's own method here. It hides QWidget::update and moves the seek bar
    // instead of asking for a repaint.
    connect(refreshTimer, &QTimer::timeout, this, &KVZAudioPlayer::update);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &KVZAudioPlayer::slot_mediaStatusChanged);
    connect(player, &QMediaPlayer::durationChanged, this, &KVZAudioPlayer::slot_durationChanged);
    connect(player, &QMediaPlayer::positionChanged, this, &KVZAudioPlayer::slot_positionChanged);
    // error names both a getter and a signal of the player; the overload with an argument is the
    // signal.
    connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &KVZAudioPlayer::playerFailed);
}

KVZAudioPlayer::~KVZAudioPlayer()
{
    // The player has no parent and is deleted by hand, and before the file is removed: Windows
    // refuses to delete a file that is still held open.
    delete player;
    delete refreshTimer;
    if (!tempPath.isEmpty())
        QFile::remove(tempPath);
}

QString KVZAudioPlayer::getTimeString(const qint64& milliseconds)
{
    return KVZAudioPosition::timeString(milliseconds);
}

// False means that the dialog has nothing to play: the document or model is missing, an index is
// invalid, the recording is not found or empty, or the temporary file cannot be had or written.
// The members are set before the recording is read, because audioId needs model and audioIdIndex.
bool KVZAudioPlayer::initPlayer(KVZSqlTableModel* model, const QModelIndex& audioIdIndex,
                                const QModelIndex& textIndex, const QString& title)
{
    if (!document || !model || !audioIdIndex.isValid() || !textIndex.isValid())
        return false;
    this->model = model;
    this->audioIdIndex = audioIdIndex;
    this->textIndex = textIndex;
    this->title = title;
    // The keys and what they do stand in a table of the form below the text.
    ui.label->setText(tr("Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. "
                         "Folgende Tastenkombinationen stehen zur Verfügung:"));
    ui.textEdit->setText(model->data(textIndex, Qt::EditRole).toString());
    // Compared with the field's own export of the loaded text, an untouched text is unchanged.
    initialText = ui.textEdit->toHtml();

    KVZDictationRecords::Recording recording;
    if (KVZDictationRecords::read(audioId(), recording) != KVZDictationRecords::Read::Found)
        return false;
    if (recording.bytes.isEmpty())
        return false;
    // Other content is loaded all the same; the flag only selects the reason that playerFailed
    // shows.
    recordingIsMp3 = KVZDictationFormat::isMp3(recording.bytes);
    // Kept in the member from here on, so the destructor removes the file even if a later step
    // fails.
    tempPath = KVZDocument::findFreeTempFile(QStringLiteral("mp3"));
    if (tempPath.isEmpty())
        return false;
    ui.lblTitle->setText(title);
    if (recording.date.isValid() && recording.time.isValid()) {
        // Needs both date and time. Otherwise the line stays empty and dictationName leaves it
        // out.
        recordingLine =
            tr("aufgenommen am %1 um %2 Uhr")
                .arg(KVZDateText::of(recording.date), recording.time.toString(QStringLiteral("hh:mm")));
        ui.lblRecordingDate->setText(recordingLine);
    }
    KVZTextRoom::fitTexts(this);
    // The temporary name was created for this dialog alone, empty.
    QFile file(tempPath);
    // A short write counts as a failure too, since write returns the number of bytes taken, or -1.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(recording.bytes) != recording.bytes.size())
        return false;
    // Closing flushes the remaining bytes before the player opens the file by its path.
    file.close();
    player->setMedia(QUrl::fromLocalFile(tempPath));
    ui.lblCurrentTime->setText(QStringLiteral("00:00"));
    ui.textEdit->setFocus();
    // With the cursor at the end, typing goes on after the existing text.
    if (!ui.textEdit->toPlainText().isEmpty())
        ui.textEdit->moveCursor(QTextCursor::End);
    return true;
}

int KVZAudioPlayer::audioId() const
{
    // Read from the model at each call, so the id is that of the cell now and no longer the old
    // one once deleteDictation has set it to 0.
    return model->data(audioIdIndex, Qt::EditRole).toInt();
}

void KVZAudioPlayer::slot_pbPlay_clicked()
{
    if (player->state() != QMediaPlayer::PlayingState) {
        player->play();
        ui.pbPlay->setIcon(QIcon(QLatin1String(PauseIcon)));
        refreshTimer->start();
        // Remembered so that OK can mark the dictation as completed when its text is saved.
        played = true;
        // If the media is buffered already, no change to that status need follow, so the check
        // starts here; otherwise slot_mediaStatusChanged starts it.
        if (player->mediaStatus() == QMediaPlayer::BufferedMedia)
            checkSoundOutput();
    } else {
        player->pause();
        ui.pbPlay->setIcon(QIcon(QLatin1String(PlayIcon)));
        refreshTimer->stop();
    }
}

void KVZAudioPlayer::jump(qint64 delta)
{
    // A negative delta goes back. The bar is moved at once, because the timer does not run while
    // playback is paused.
    player->setPosition(KVZAudioPosition::jumped(player->position(), delta, player->duration()));
    update();
}

void KVZAudioPlayer::slot_pbFastForward_clicked()
{
    jump(KVZAudioPosition::JumpMs);
}

void KVZAudioPlayer::slot_pbRewind_clicked()
{
    jump(-KVZAudioPosition::JumpMs);
}

void KVZAudioPlayer::update()
{
    // During a drag the bar belongs to the user; the refresh would pull it back to the playing
    // position.
    if (ui.seekBar->isSliderDown())
        return;
    ui.seekBar->setValue(KVZAudioPosition::seekBarValue(player->position(), player->duration()));
}

void KVZAudioPlayer::slot_seekBar_sliderMoved(int value)
{
    // Turns the bar's value into a position by means of the duration, the reverse of what update
    // does.
    player->setPosition(KVZAudioPosition::seekTarget(value, player->duration()));
}

// sliderMoved reports only dragging. A change by keyboard or wheel arrives here and seeks as long
// as the timer stands still.
void KVZAudioPlayer::slot_seekBar_valueChanged(int value)
{
    // While playing, the refresh itself moves the bar.
    if (!refreshTimer->isActive())
        slot_seekBar_sliderMoved(value);
}

void KVZAudioPlayer::slot_volumeBar_valueChanged(int value)
{
    player->setVolume(value);
}

void KVZAudioPlayer::slot_mediaStatusChanged(QMediaPlayer::MediaStatus status)
{
    // The recording ends without a click on the button, so the icon has to be set back here.
    if (status == QMediaPlayer::EndOfMedia)
        ui.pbPlay->setIcon(QIcon(QLatin1String(PlayIcon)));
    // Buffered while playing, the recording has reached the sink that plays it.
    if (status == QMediaPlayer::BufferedMedia && player->state() == QMediaPlayer::PlayingState)
        checkSoundOutput();
}

void KVZAudioPlayer::slot_durationChanged(qint64 duration)
{
    ui.lblDuration->setText(QStringLiteral(" /  ") + getTimeString(duration));
}

void KVZAudioPlayer::slot_positionChanged(qint64 position)
{
    ui.lblCurrentTime->setText(getTimeString(position));
}

void KVZAudioPlayer::playerFailed()
{
    // The controls go back to their paused look at each failure, even when the box below is not
    // shown again.
    refreshTimer->stop();
    ui.pbPlay->setIcon(QIcon(QLatin1String(PlayIcon)));
    // One box a dialog: a failing player reports again at every try.
    if (failureShown)
        return;
    // Set before the box opens, because its event loop may deliver the next error in the meantime.
    failureShown = true;
    // What the player says of a file that is no sound is its own, in English.
    const QString why =
        recordingIsMp3 ? player->errorString() : tr("Sie ist keine Tonaufnahme im mp3-Format.");
    KVZMessageBox::warning(this, tr("Audioplayer"),
                           tr("Die Aufnahme kann nicht abgespielt werden.\n%1").arg(why));
}

// Playback without a sound output runs on without an error: once a dialog, the first playback
// that reaches its sink asks what that sink found.
void KVZAudioPlayer::checkSoundOutput()
{
    if (soundOutputChecked)
        return;
    // Set before the warning for the same reason: a status change arriving while it is open must
    // not ask again.
    soundOutputChecked = true;
    if (!KVZSoundOutput::available())
        KVZMessageBox::warning(
            this, tr("Audioplayer"),
            tr("Es wurde kein Gerät zur Tonausgabe gefunden.\nDie Aufnahme läuft, ist aber "
               "nicht zu hören. Schließen Sie Lautsprecher oder Kopfhörer an oder prüfen Sie "
               "die Toneinstellungen des Systems."));
}

bool KVZAudioPlayer::textChanged() const
{
    // Compares the HTML, so a change of formatting alone counts as a change too.
    return ui.textEdit->toHtml() != initialText;
}

// Each part ends with a line break because the questions go on directly after %1. With the title
// "Brief" and no recording line, the question reads "Soll das Brief", then on a new line "gelöscht
// werden?".
QString KVZAudioPlayer::dictationName() const
{
    QString name = title + QLatin1Char('\n');
    if (!recordingLine.isEmpty())
        name += recordingLine + QLatin1Char('\n');
    return name;
}

void KVZAudioPlayer::deleteDictation()
{
    // The record goes first, as audioId reads the very cell that the next line sets to 0.
    document->deleteAudioRecord(audioId());
    model->setData(audioIdIndex, 0, Qt::EditRole);
    // Keeps OK from offering the deletion a second time.
    deleted = true;
}

void KVZAudioPlayer::slot_pbOk_clicked()
{
    // An untouched text closes the dialog without a write, a change of status or a question.
    if (!textChanged()) {
        accept();
        return;
    }
    // Written before the question about deleting, so the text is kept whatever the answer.
    model->setData(textIndex, ui.textEdit->toHtml(), Qt::EditRole);
    if (played)
        KVZDictationRecords::setStatus(audioId(), KVZDictationRecords::Completed);
    if (!deleted &&
        KVZMessageBox::warning(this, tr("Diktat"), tr("Soll das %1gelöscht werden?").arg(dictationName()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        deleteDictation();
    accept();
}

KVZDiscardQuestion KVZAudioPlayer::discardQuestion() const
{
    return {tr("Diktat"), tr("Der Text wurde geändet.\n\nÄnderungen verwerfen?"), QMessageBox::Yes,
            QMessageBox::No, QMessageBox::Warning};
}

// After the deletion a changed text goes the way of OK: it is saved, and the flag deleted
// suppresses the second question. Otherwise the dialog closes through reject, although the
// recording is gone and its cell already holds 0.
void KVZAudioPlayer::slot_pbDeleteAudio_clicked()
{
    if (KVZMessageBox::warning(this, tr("Diktat löschen"),
                               tr("Soll das %1tatsächlich gelöscht werden?").arg(dictationName()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteDictation();
    if (textChanged())
        slot_pbOk_clicked();
    else
        reject();
}
