#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>

// Every message box and question of the program goes through here, so that a
// test can queue the answers and read back what would have been shown.
// A named default button is also the focused one when the box comes up, so Return
// chooses it in every platform's button order: a question with an answer that
// throws work away names the answer that keeps it.
class KVZMessageBox
{
public:
    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QStringList buttons; // standard button names or custom button texts
        QPointer<QWidget> parent;
        bool hadParent;
        QString checkBoxText; // empty when the box had no check box
        bool checked = false; // the check box's state when the box closed
        Qt::TextFormat format = Qt::AutoText;
        QString defaultButton; // name or text of the default button, empty when none was named
    };

    static QMessageBox::StandardButton
    critical(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    warning(QWidget* parent, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    information(QWidget* parent, const QString& title, const QString& text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget* parent, const QString& title, const QString& text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A box with own button texts; returns the index of the chosen button in
    // buttonTexts, or -1 when the box was closed without one.
    static int choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QStringList& buttonTexts, int defaultIndex = 0, int escapeIndex = -1);

    // A box whose text is shown as it stands, never as rich text (file names, lines
    // read from files); an optional window icon.
    static QMessageBox::StandardButton plain(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                             const QString& text, const QIcon& windowIcon = QIcon());

    // A box with a check box ("nicht mehr anzeigen" and the like); *checked gives the
    // check box's start state and receives its state when the box closed. Rich text
    // shows its links clickable.
    static QMessageBox::StandardButton
    withCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& checkBoxText, bool* checked,
                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                 Qt::TextFormat format = Qt::AutoText);

    // choose() with a check box, *checked as for withCheckBox; an optional window icon.
    static int chooseWithCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text, const QStringList& buttonTexts,
                                  const QString& checkBoxText, bool* checked, int defaultIndex = 0,
                                  int escapeIndex = -1, const QIcon& windowIcon = QIcon());

    // Shows a prepared box (for boxes with check boxes or details). In test mode the
    // box is never executed: the next queued answer is returned, else its default;
    // a check box takes the next queued check state, else keeps its own.
    static int exec(QMessageBox& box);

    // Test hooks. In test mode no box is ever shown: every call is recorded and
    // answered from the queue, or with the default button when the queue is empty.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(QMessageBox::StandardButton answer);
    static void setNextChoice(int buttonIndex);
    static void setNextCheckState(bool checked);
    // The next box of any of the calls above is handed to the handler (to show it, measure
    // it, click it); the handler's answer is returned, for a choice the index of the button
    // it clicked, else its answer. The box is recorded as ever.
    using BoxHandler = std::function<int(QMessageBox& box)>;
    static void setNextBoxHandler(BoxHandler handler);
    static QList<Shown> shown();
    static Shown lastShown();
    static void clearShown();

private:
    static void recordBox(QMessageBox& box);
    static int run(QMessageBox& box, int testAnswer);
    static int runChoice(QMessageBox& box, const QList<QAbstractButton*>& buttons, int defaultIndex);
    static QMessageBox::StandardButton show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
};
