#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvzaudioplayer.h"

#include <QMediaPlayer>
#include <QModelIndex>

class KVZDocument;
class KVZSqlTableModel;
class QTimer;

// "Sprachaufnahme abspielen": plays a report's dictation while the user types its
// progress text. OK writes the text back into the report, marks a played dictation
// as completed and offers to delete the recording.
class KVZAudioPlayer : public KVZEditingDialog
{
    Q_OBJECT

public:
    KVZAudioPlayer(KVZDocument* document, QWidget* parent = nullptr);
    ~KVZAudioPlayer() override;

    // Loads the report's text (textIndex) and its dictation (audioIdIndex, the same
    // model); false when the dialog cannot be shown.
    bool initPlayer(KVZSqlTableModel* model, const QModelIndex& audioIdIndex, const QModelIndex& textIndex,
                    const QString& title);

    static QString getTimeString(const qint64& milliseconds);

    const Ui_KVZAudioPlayer& form() const { return ui; }
    QMediaPlayer* mediaPlayer() const { return player; }
    QString temporaryFile() const { return tempPath; }
    bool wasPlayed() const { return played; }

public slots:
    void slot_pbPlay_clicked();
    void slot_pbFastForward_clicked();
    void slot_pbRewind_clicked();
    void slot_pbOk_clicked();
    void slot_pbDeleteAudio_clicked();
    void slot_seekBar_sliderMoved(int value);
    void slot_seekBar_valueChanged(int value);
    void slot_volumeBar_valueChanged(int value);
    void update();
    void slot_mediaStatusChanged(QMediaPlayer::MediaStatus status);
    void slot_durationChanged(qint64 duration);
    void slot_positionChanged(qint64 position);

protected:
    bool hasChanges() const override { return textChanged(); }
    KVZDiscardQuestion discardQuestion() const override;

private:
    bool textChanged() const;
    // The dialog's title followed by its recording line, as the questions name the dictation.
    QString dictationName() const;
    int audioId() const;
    void deleteDictation();
    void jump(qint64 delta);
    void playerFailed();
    void checkSoundOutput();

    Ui_KVZAudioPlayer ui;
    KVZDocument* document;
    QString tempPath;
    QString initialText;
    KVZSqlTableModel* model = nullptr;
    QModelIndex audioIdIndex;
    QModelIndex textIndex;
    bool deleted = false;
    QString title;
    QString recordingLine;
    bool played = false;
    QTimer* refreshTimer;
    QMediaPlayer* player;
    bool failureShown = false;
    // Whether the recording is an mp3 at all; a refusal of another says so in the user's language.
    bool recordingIsMp3 = true;
    bool soundOutputChecked = false;
};
