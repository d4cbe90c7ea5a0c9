#include "kvzmessagebox.h"

#include "kvzfrontwindow.h"
#include "kvzinputfilters.h"
#include "kvzlog.h"
#include "kvztextroom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPushButton>
#include <QQueue>
#include <QShortcutEvent>

#include <algorithm>

namespace {
struct TestState
{
    bool enabled = false;
    QQueue<int> answers;                           // standard buttons or choice indexes, in call order
    QQueue<bool> checkStates;                      // for boxes with a check box, in call order
    QQueue<KVZMessageBox::BoxHandler> boxHandlers; // for exec(), in call order
    QList<KVZMessageBox::Shown> shown;
};

TestState& testState()
{
    static TestState state;
    return state;
}

QString buttonName(QMessageBox::StandardButton button)
{
    static const QMetaEnum e = QMessageBox::staticMetaObject.enumerator(
        QMessageBox::staticMetaObject.indexOfEnumerator("StandardButtons"));
    return QString::fromLatin1(e.valueToKey(button));
}

QStringList buttonNames(QMessageBox::StandardButtons buttons)
{
    QStringList names;
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons & bit)
            names << buttonName(QMessageBox::StandardButton(bit));
    }
    return names;
}

int nextAnswer(int fallback)
{
    TestState& s = testState();
    return s.answers.isEmpty() ? fallback : s.answers.dequeue();
}

// A box made wrongly: in test mode a fatal error naming its title, so that any test reaching
// it fails; else a warning in the log.
void refuseBox(const QMessageBox& box, const char* fault)
{
    if (KVZMessageBox::testMode())
        qFatal("The box \"%s\" %s.", qPrintable(box.windowTitle()), fault);
    qCWarning(kvzLog).noquote() << QStringLiteral("The box \"%1\" %2.").arg(box.windowTitle(), fault);
}

// A box of several answers without a default leaves Return to whichever button the
// platform's order puts first.
void requireDefault(const QMessageBox& box)
{
    if (box.buttons().size() >= 2 && !box.defaultButton())
        refuseBox(box, "has several buttons and names no default button");
}

QList<QAbstractButton*> addChoiceButtons(QMessageBox& box, const QStringList& texts, int defaultIndex,
                                         int escapeIndex)
{
    QList<QAbstractButton*> buttons;
    for (const QString& t : texts)
        buttons << box.addButton(t, QMessageBox::AcceptRole);
    if (defaultIndex >= 0 && defaultIndex < buttons.size())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.at(defaultIndex)));
    else if (!buttons.isEmpty())
        refuseBox(box, "names a default button it does not have");
    // Own buttons all accept: without a named escape button Escape does nothing.
    if (escapeIndex >= 0 && escapeIndex < buttons.size())
        box.setEscapeButton(buttons.at(escapeIndex));
    else if (escapeIndex != -1)
        refuseBox(box, "names an Escape button it does not have");
    return buttons;
}

// The one button of the role, else none.
QAbstractButton* onlyButtonOf(const QMessageBox& box, QMessageBox::ButtonRole role)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* b : box.buttons()) {
        if (box.buttonRole(b) != role)
            continue;
        if (found)
            return nullptr;
        found = b;
    }
    return found;
}

// The button Escape and the close request give, picked as the box picks it when shown:
// the one named, else Cancel, else a lone button, else the one reject button, else the
// one button without a role.
QAbstractButton* escapeButtonOf(const QMessageBox& box)
{
    if (QAbstractButton* named = box.escapeButton())
        return named;
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        return cancel;
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.size() == 1)
        return buttons.first();
    if (QAbstractButton* reject = onlyButtonOf(box, QMessageBox::RejectRole))
        return reject;
    return onlyButtonOf(box, QMessageBox::NoRole);
}

// The keys that answer a box, on every box of the application, the toolkit's own ones too (a
// file dialog's questions): a typed key (a mnemonic letter alone, the blank on a button the box
// focused itself) answers none.
class KeysAnswerEveryBoxAlike : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        KVZTypedKeys::noteFocus(watched, event);
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::Shortcut) || !watched->isWidgetType())
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        if (!KVZTypedKeys::isInABox(receiver))
            return false;
        if (type == QEvent::Shortcut)
            return KVZMessageBox::pressAtOnce(receiver, *static_cast<QShortcutEvent*>(event));
        return !KVZTypedKeys::answers(receiver, *static_cast<QKeyEvent*>(event));
    }
};

// The key a letter takes as a button's mnemonic.
QKeySequence mnemonicOf(QChar letter)
{
    return QKeySequence::mnemonic(QStringLiteral("&") + letter);
}

// The key of the letter a button's text begins with.
QKeySequence initialOf(const QAbstractButton* button)
{
    for (const QChar c : button->text()) {
        if (c.isLetter())
            return mnemonicOf(c);
    }
    return {};
}

// Gives each of the toolkit's own buttons that has no letter (Qt's "Save", "Discard", "Cancel";
// GNOME's "Close without Saving") the first letter of its text that the user reads as no other
// button's: neither another button's letter (GNOME's "S&peichern" has its own), nor the check
// box's, nor the letter another button's text begins with (the S of "Speichern" stays Save's).
void giveLetters(QMessageBox& box)
{
    const QList<QAbstractButton*> buttons = box.buttons();
    QList<QKeySequence> taken;
    for (const QAbstractButton* button : buttons)
        taken << button->shortcut();
    if (const QCheckBox* check = box.checkBox())
        taken << check->shortcut();
    const auto readAsAnothers = [&buttons](const QAbstractButton* button, const QKeySequence& letter) {
        return std::any_of(buttons.begin(), buttons.end(), [button, &letter](const QAbstractButton* other) {
            return other != button && initialOf(other) == letter;
        });
    };
    for (QAbstractButton* button : buttons) {
        const QString text = button->text();
        if (box.standardButton(button) == QMessageBox::NoButton || !button->shortcut().isEmpty())
            continue;
        for (int i = 0; i < text.size(); ++i) {
            const QKeySequence letter = mnemonicOf(text.at(i));
            if (text.at(i).isLetter() && !taken.contains(letter) && !readAsAnothers(button, letter)) {
                taken << letter;
                button->setText(QString(text).insert(i, QLatin1Char('&')));
                break;
            }
        }
    }
}

// Whether another button of the button's window that the user can press has its letter.
bool sharesItsLetter(const QAbstractButton* button)
{
    const QList<QAbstractButton*> all = button->window()->findChildren<QAbstractButton*>();
    return std::any_of(all.begin(), all.end(), [button](const QAbstractButton* other) {
        return other != button && other->window() == button->window() && other->isVisible() &&
               other->isEnabled() && other->shortcut() == button->shortcut();
    });
}

QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons & bit)
            return QMessageBox::StandardButton(bit);
    }
    return QMessageBox::NoButton;
}
} // namespace

QMessageBox::StandardButton KVZMessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text, QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(exec(box));
}

void KVZMessageBox::critical(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void KVZMessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void KVZMessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

QMessageBox::StandardButton KVZMessageBox::critical(QWidget* parent, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Critical, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton KVZMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Warning, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton KVZMessageBox::information(QWidget* parent, const QString& title,
                                                       const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Information, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton KVZMessageBox::question(QWidget* parent, const QString& title,
                                                    const QString& text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return show(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}

int KVZMessageBox::choose(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QStringList& buttonTexts, int defaultIndex, int escapeIndex)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    const QList<QAbstractButton*> buttons = addChoiceButtons(box, buttonTexts, defaultIndex, escapeIndex);
    return runChoice(box, buttons, defaultIndex);
}

int KVZMessageBox::chooseWithCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                      const QString& text, const QStringList& buttonTexts,
                                      const QString& checkBoxText, bool* checked, int defaultIndex,
                                      int escapeIndex, const QIcon& windowIcon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (!windowIcon.isNull())
        box.setWindowIcon(windowIcon);
    const QList<QAbstractButton*> buttons = addChoiceButtons(box, buttonTexts, defaultIndex, escapeIndex);
    auto* check = new QCheckBox(checkBoxText, &box);
    check->setChecked(checked && *checked);
    box.setCheckBox(check);
    const int answer = runChoice(box, buttons, defaultIndex);
    if (checked)
        *checked = check->isChecked();
    return answer;
}

void KVZMessageBox::recordBox(QMessageBox& box)
{
    QStringList names = buttonNames(box.standardButtons());
    for (QAbstractButton* b : box.buttons()) {
        if (box.standardButton(b) == QMessageBox::NoButton)
            names << b->text();
    }
    Shown shown;
    shown.icon = box.icon();
    shown.title = box.windowTitle();
    shown.text = box.text();
    shown.buttons = names;
    shown.parent = box.parentWidget();
    shown.hadParent = shown.parent != nullptr;
    shown.format = box.textFormat();
    shown.defaultButton = nameOf(box, box.defaultButton());
    shown.escapeButton = nameOf(box, escapeButtonOf(box));
    if (QCheckBox* check = box.checkBox()) {
        if (!testState().checkStates.isEmpty())
            check->setChecked(testState().checkStates.dequeue());
        shown.checkBoxText = check->text();
        shown.checked = check->isChecked();
    }
    testState().shown.append(shown);
}

int KVZMessageBox::exec(QMessageBox& box)
{
    requireDefault(box);
    QPushButton* def = box.defaultButton();
    return run(box, def ? int(box.standardButton(def)) : int(firstButton(box.standardButtons())));
}

// Shows the box; in test mode records it and answers through the next handler, else
// from the queue, else with testAnswer.
int KVZMessageBox::run(QMessageBox& box, int testAnswer)
{
    KVZTextRoom::fitTitle(box);
    giveLetters(box);
    const KVZFrontWindow inFront(&box, KVZTypedKeys::boxKind());
    if (!testMode())
        return box.exec();
    recordBox(box);
    if (!testState().boxHandlers.isEmpty())
        return testState().boxHandlers.dequeue()(box);
    return nextAnswer(testAnswer);
}

// The index of the clicked button among buttons, -1 when the box closed without one; in
// test mode the queued index when no button was clicked.
int KVZMessageBox::runChoice(QMessageBox& box, const QList<QAbstractButton*>& buttons, int defaultIndex)
{
    const int answer = run(box, defaultIndex);
    if (box.clickedButton() || !testMode())
        return buttons.indexOf(box.clickedButton());
    return answer;
}

void KVZMessageBox::plain(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                          const QIcon& windowIcon)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    if (!windowIcon.isNull())
        box.setWindowIcon(windowIcon);
    exec(box);
}

void KVZMessageBox::withCheckBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, const QString& checkBoxText, bool* checked,
                                 Qt::TextFormat format)
{
    withCheckBox(parent, icon, title, text, checkBoxText, checked, QMessageBox::Ok, QMessageBox::NoButton,
                 format);
}

QMessageBox::StandardButton KVZMessageBox::withCheckBox(QWidget* parent, QMessageBox::Icon icon,
                                                        const QString& title, const QString& text,
                                                        const QString& checkBoxText, bool* checked,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton,
                                                        Qt::TextFormat format)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setTextFormat(format);
    if (format == Qt::RichText)
        box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    auto* check = new QCheckBox(checkBoxText, &box);
    check->setChecked(checked && *checked);
    box.setCheckBox(check);
    const auto answer = QMessageBox::StandardButton(exec(box));
    if (checked)
        *checked = check->isChecked();
    return answer;
}

void KVZMessageBox::takeAltInEveryBox()
{
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new KeysAnswerEveryBoxAlike(qApp);
    KVZInputFilters::add(installed, KVZInputFilters::Stage::Boxes);
}

bool KVZMessageBox::pressAtOnce(QWidget* receiver, const QShortcutEvent& mnemonic)
{
    auto* button = qobject_cast<QAbstractButton*>(receiver);
    if (!button || mnemonic.key() != button->shortcut())
        return false;
    // A letter two buttons share presses neither, nor moves the focus to one: Return would
    // press that one.
    if (sharesItsLetter(button))
        return true;
    // Shared with a field's label: the toolkit moves the focus in turn.
    if (mnemonic.isAmbiguous())
        return false;
    button->click();
    return true;
}

void KVZMessageBox::setTestMode(bool on)
{
    testState().enabled = on;
    testState().answers.clear();
    testState().checkStates.clear();
    testState().boxHandlers.clear();
    testState().shown.clear();
}

bool KVZMessageBox::testMode()
{
    return testState().enabled;
}

void KVZMessageBox::setNextAnswer(QMessageBox::StandardButton answer)
{
    testState().answers.enqueue(int(answer));
}

void KVZMessageBox::setNextChoice(int buttonIndex)
{
    testState().answers.enqueue(buttonIndex);
}

void KVZMessageBox::setNextCheckState(bool checked)
{
    testState().checkStates.enqueue(checked);
}

void KVZMessageBox::setNextBoxHandler(BoxHandler handler)
{
    testState().boxHandlers.enqueue(std::move(handler));
}

QString KVZMessageBox::nameOf(const QMessageBox& box, QAbstractButton* button)
{
    if (!button)
        return QString();
    const QMessageBox::StandardButton standard = box.standardButton(button);
    return standard != QMessageBox::NoButton ? buttonName(standard) : button->text();
}

QList<KVZMessageBox::Shown> KVZMessageBox::shown()
{
    return testState().shown;
}

KVZMessageBox::Shown KVZMessageBox::lastShown()
{
    const auto& s = testState().shown;
    return s.isEmpty() ? Shown() : s.last();
}

void KVZMessageBox::clearShown()
{
    testState().shown.clear();
    testState().answers.clear();
    testState().checkStates.clear();
    testState().boxHandlers.clear();
}
