#pragma once

#include <QDialog>

class KVZDocument;
class QLabel;
class QPushButton;

// "Diktat erstellen": for a report without dictation. Points to the mobile app, starts
// the user's recorder program and adds an mp3 file as the report's dictation.
class KVZAudioRecordDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* RecordAppKey = "Audio/audioRecordApp";
    static constexpr const char* RecordPathKey = "Audio/audioRecordPath";
    // The mobile app's store page; empty, the app button is disabled.
    static constexpr const char* AppStorePageKey = "links/appStorePage";

    // row: the report's row in the all-reports model.
    KVZAudioRecordDialog(KVZDocument* document, int row, QWidget* parent = nullptr);
    ~KVZAudioRecordDialog() override;

    // Whether a recording was added; read after the modal run.
    bool added() const { return m_added; }

    QPushButton* chooseButton() const { return m_chooseButton; }
    QPushButton* startButton() const { return m_startButton; }
    QPushButton* appButton() const { return m_appButton; }
    QPushButton* addButton() const { return m_addButton; }
    QLabel* programLabel() const { return m_programLabel; }

public slots:
    void slotSetAudioRecordApp();
    void slotStartAudioRecordApp();
    void slotAddAudioRecord();
    void slotOpenAppUrl();
    void slotOk();
    void resizeMe();

private:
    void buildLayout();
    // Where the file dialog starts: the folder of the recording added last, else the music
    // folder; the home folder when that one is not there.
    static QString recordFolder();
    // The name the dictation manager exports the report's dictation under, offered in the file
    // dialog, so that a dictation exported earlier is found at once.
    QString reportDictationName() const;

    QLabel* m_introLabel;
    QLabel* m_appLabel;
    QLabel* m_alternativeLabel;
    QPushButton* m_chooseButton;
    QLabel* m_programLabel;
    QPushButton* m_startButton;
    QLabel* m_addLabel;
    QPushButton* m_appButton;
    QPushButton* m_addButton;
    QPushButton* m_okButton;
    KVZDocument* document;
    int row;
    bool m_added = false;
};
