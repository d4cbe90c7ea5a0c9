#pragma once

#include <QIcon>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>

class QShortcutEvent;

// Every message box and question of the program goes through here, so that a
// test can queue the answers and read back what would have been shown.
// A box of several answers names its default button, which is also the focused one
// when the box comes up, so Return chooses it in every platform's button order: the
// forms with buttons take it as a required argument, and exec() refuses a prepared box
// of several buttons without one. A question with an answer that throws work away
// names the answer that keeps it, as its default and as its Escape answer. A box comes up in
// front without the toolkit's modality (KVZFrontWindow) and takes no typed key as its answer:
// a mnemonic answers with Alt only, the blank only on a button the user moved the focus to.
// The keys typed at it or at the windows under it are its own, and go nowhere, unless it came
// up unasked in the middle of typing (KVZUnaskedBoxes): then those typed on through its coming
// up go on where they were typed once it is answered (KVZTypedKeys).
class KVZMessageBox
{
public:
    struct Shown
    {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QStringList buttons; // standard button names or custom button texts
        QPointer<QWidget> parent;
        bool hadParent = false;
        QString checkBoxText; // empty when the box had no check box
        bool checked = false; // the check box's state when the box closed
        Qt::TextFormat format = Qt::AutoText;
        QString defaultButton; // name or text of the default button, empty when none was named
        // The button Escape and the window's close request give, as the box picks it when
        // shown; empty when it has none (Escape then does nothing and the box stays open).
        QString escapeButton;
    };

    // A message with one OK button.
    static void critical(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void information(QWidget* parent, const QString& title, const QString& text);

    // A box of several standard buttons; defaultButton is the one Return gives.
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);

    // A box with own button texts; returns the index of the chosen button in
    // buttonTexts, or -1 when the box was closed without one. defaultIndex names the
    // button of Return, escapeIndex that of Escape and the close request, -1 for none; an
    // index naming no button is checked as a box without default is (exec()).
    static int choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QStringList& buttonTexts, int defaultIndex, int escapeIndex);

    // A box with one OK button whose text is shown as it stands, never as rich text (file
    // names, lines read from files); an optional window icon.
    static void plain(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QIcon& windowIcon = QIcon());

    // A box with a check box ("nicht mehr anzeigen" and the like); *checked gives the
    // check box's start state and receives its state when the box closed. Rich text
    // shows its links clickable. The first form has one OK button.
    static void withCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& checkBoxText, bool* checked,
                             Qt::TextFormat format = Qt::AutoText);
    static QMessageBox::StandardButton
    withCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& checkBoxText, bool* checked, QMessageBox::StandardButtons buttons,
                 QMessageBox::StandardButton defaultButton, Qt::TextFormat format = Qt::AutoText);

    // choose() with a check box, *checked as for withCheckBox; an optional window icon.
    static int chooseWithCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                  const QString& text, const QStringList& buttonTexts,
                                  const QString& checkBoxText, bool* checked, int defaultIndex,
                                  int escapeIndex, const QIcon& windowIcon = QIcon());

    // Shows a prepared box (for boxes with check boxes or details). A box of several
    // buttons must name its default: in test mode one without is a fatal error naming
    // its title, so that any test reaching it fails. In test mode the box is never
    // executed: the next queued answer is returned, else its default; a check box takes
    // the next queued check state, else keeps its own.
    static int exec(QMessageBox& box);

    // Puts the rule of the keys that answer a box (KVZTypedKeys::answers) on every message box
    // the application shows, the toolkit's own ones too; the start-up calls it once.
    static void takeAltInEveryBox();
    // A button's letter typed with Alt presses it at once, not after the toolkit's pressed look
    // has shown a while: the key's release and the keys typed on go where the focus goes next, as
    // after Return. A letter that several buttons share presses none of them: true, the key
    // taken. False for a key that is not the button's.
    static bool pressAtOnce(QWidget* receiver, const QShortcutEvent& mnemonic);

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
    // A button of the box as Shown names it: a standard one by its name, another by its
    // text; empty for none.
    static QString nameOf(const QMessageBox& box, QAbstractButton* button);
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
