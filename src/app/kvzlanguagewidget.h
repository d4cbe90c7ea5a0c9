#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class KVZDocument;
class QRadioButton;
class Ui_KVZLanguageWidgetClass;

// The language choice. The chosen code goes to the setting "language" (not the system's language
// left ticked while none is stored) and takes effect at the next start; when it differs from the
// loaded one the dialog offers to restart at once: it remembers the open document's path, closes
// the document and ends the event loop with RESTART_CODE, on which the start-up starts the program
// again and reopens that path.
class KVZLanguageWidget : public QDialog
{
    Q_OBJECT

public:
    static const QString reopenFilenameKey; // "file/reopenFilename"
    static constexpr int RESTART_CODE = 1000;

    explicit KVZLanguageWidget(QWidget* parent);
    ~KVZLanguageWidget() override;

    void setDocument(KVZDocument* document);
    // The main window and its close with the save prompt (closeDocument(true)); the
    // restart is offered only when both a document and a main window are attached.
    void setMainWindow(QWidget* window, std::function<bool()> closeDocumentWithPrompt);

    int loadedCode() const { return loaded; }
    int newCode() const { return chosen; }

    // Stores the document's path under reopenFilenameKey, closes the document and, when
    // that succeeded, ends the event loop with RESTART_CODE. Answers whether it ended it.
    bool restartNow();

public slots:
    void actionLoad();
    void actionSave();
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

protected:
    // Shows the language in force, whatever changed the setting since the last showing.
    void showEvent(QShowEvent* event) override;

private:
    QList<QPair<QRadioButton*, int>> radioCodes() const;
    bool askForRestart();

    std::unique_ptr<Ui_KVZLanguageWidgetClass> ui;
    QPointer<KVZDocument> document;
    QPointer<QWidget> mainWindow;
    std::function<bool()> closeDocument;
    int loaded = 0;
    int chosen = 0;
};
