#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class QUrl;
class Ui_KVZTipsWidgetClass;

// The tip of the day ("Tipps und Tricks", 21 tips shown in turn from start to start)
// and, in its welcome mode, the welcome page ("Starthilfe") with its first-step links.
// The main window keeps one of each for the whole run and runs them with exec().
class KVZTipsWidget : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* ShowWelcomePageOnStartKey = "tips/showWelcomePageOnStart";
    static constexpr const char* ShowTipsOnStartKey = "tips/showTipsOnStart";
    static constexpr const char* LastShownTipKey = "tips/lastShownTip";
    // Address of the video course page; empty opens nothing.
    static constexpr const char* VideoCourseUrlKey = "links/videoCourse";
    static constexpr int TipCount = 21;

    enum class StartPage
    {
        None,
        Welcome,
        Tip
    };
    // What the start-up shows 2000 ms after a start: nothing when it opened a document,
    // else the welcome page when switched on, else the tip when switched on.
    static StartPage startPageToShow(bool documentOpened);

    KVZTipsWidget(QWidget* parent, bool welcome);
    ~KVZTipsWidget() override;

    void initTipList();
    QString getNextTip();
    void showNextTip();

    bool isWelcomePage() const { return welcome; }
    int currentIndex() const { return current; }
    const QStringList& entries() const { return tips; }
    QString shownText() const;

signals:
    // "Musterprojekt öffnen": the main window opens the demo project (the page closes afterwards).
    void openDemoProjectRequested();
    // "Tipps anzeigen" on the welcome page: the main window runs the tip dialog (displayTip).
    void showTipRequested();

public slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonClose_clicked();
    void on_checkBoxShowTips_stateChanged(int state);
    void slot_anchorClicked(const QUrl& url);

private:
    QString settingsKey() const;
    QString page(const QString& entry) const;
    QString welcomeText() const;
    QStringList tipTexts() const;

    std::unique_ptr<Ui_KVZTipsWidgetClass> ui;
    QStringList tips;
    int current = -1;
    bool welcome = false;
};
