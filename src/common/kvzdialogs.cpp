/*
 * Runs modal dialogs, menus and the colour and font pickers, or answers them from queues in test
 * mode. Dialogs and pickers meet in execInFront(), which holds a front window guard around the
 * run; the callable passed to it decides between the real exec() and a queued answer. All queues,
 * the record of what was shown and the exit function live in one shared state. Tests switch the
 * mode on first and queue answers afterwards, because switching empties the queues.
 */
#include "kvzdialogs.h"

#include "kvzdesktopfiledialog.h"
#include "kvzfrontwindow.h"
#include "kvznumberboxguard.h"
#include "kvzopeningfocus.h"
#include "kvztextroom.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDialog>
#include <QMenu>
#include <QQueue>

#include <optional>
#include <variant>

namespace {
// A QFont has no invalid value that could mean cancelled, as an invalid QColor does, so the answer
// carries its own flag.
struct FontAnswer
{
    QFont font;
    bool ok;
};

struct TestState
{
    bool enabled = false;
    // Results and handlers share one queue to keep their order: after setNextResult(1) and
    // setNextHandler(h), the first dialog is accepted and the second goes to h.
    QQueue<std::variant<int, KVZDialogs::Handler>> answers;
    QQueue<KVZDialogs::MenuHandler> menus;
    QQueue<QColor> colors;
    QQueue<FontAnswer> fonts;
    QStringList shown;
    std::function<void(int)> exitFunction;
};

TestState& state()
{
    static TestState s;
    return s;
}

int answerInTest(QDialog* dialog)
{
    TestState& s = state();
    s.shown << QString::fromLatin1(dialog->metaObject()->className());
    // An unexpected dialog is rejected rather than left waiting, and its class name is already in
    // the record.
    if (s.answers.isEmpty()) {
        dialog->reject();
        return dialog->result();
    }
    // Taken off the queue before it is used, so a dialog opened by the handler or by accept() gets
    // the next answer.
    auto answer = s.answers.dequeue();
    if (auto* handler = std::get_if<KVZDialogs::Handler>(&answer))
        return (*handler)(dialog);
    // Only QDialog::Accepted accepts; any other number rejects.
    if (std::get<int>(answer) == QDialog::Accepted)
        dialog->accept();
    else
        dialog->reject();
    // The dialog's own result, not the queued number: an accept() that refuses to close does not
    // count as accepted.
    return dialog->result();
}

// A chooser as the toolkit lays it out; in test mode answered as a dialog is.
int runChooser(QDialog* dialog)
{
    return KVZDialogs::execInFront(dialog, [dialog] { return state().enabled ? answerInTest(dialog) : dialog->exec(); });
}
} // namespace

int KVZDialogs::exec(QDialog* dialog)
{
    // Every dialog with the room its title and texts need in the language shown.
    KVZTextRoom::fitTexts(dialog);
    KVZNumberBoxGuard::guard(dialog);
    // Taken before prepare(), which may move the focus, so that giveBack() knows where it was.
    const KVZOpeningFocus::Origin origin = KVZOpeningFocus::origin();
    KVZOpeningFocus::prepare(dialog);
    const int result = execInFront(dialog, [dialog] { return testMode() ? answerInTest(dialog) : dialog->exec(); });
    KVZOpeningFocus::giveBack(origin, dialog);
    return result;
}

int KVZDialogs::execInFront(QDialog* dialog, const std::function<int()>& shows)
{
    // The keys typed while it comes up go by the rule of typed keys; a form the typing opened
    // stands in front already.
    std::optional<KVZFrontWindow> inFront;
    // Declared outside the condition so that it lives until the dialog has ended.
    if (!KVZFrontWindow::stands(dialog))
        inFront.emplace(dialog, KVZTypedKeys::Kind::Dialog);
    return shows ? shows() : dialog->exec();
}

QAction* KVZDialogs::execMenu(QMenu* menu, const QPoint& position)
{
    if (!testMode())
        return menu->exec(position);
    TestState& s = state();
    s.shown << QStringLiteral("QMenu");
    QAction* chosen = s.menus.isEmpty() ? nullptr : s.menus.dequeue()(menu);
    // A real QMenu::exec() triggers the chosen action itself; here the menu never ran, so it is
    // done by hand.
    if (chosen)
        chosen->trigger();
    return chosen;
}

QColor KVZDialogs::getColor(const QColor& initial, QWidget* parent, const QString& title,
                            QColorDialog::ColorDialogOptions options)
{
    TestState& s = state();
    // With no colour queued, test mode goes on to build the real dialog, which then takes its
    // answer from the general queue, so a handler can inspect it.
    if (s.enabled && !s.colors.isEmpty()) {
        s.shown << QStringLiteral("QColorDialog");
        return s.colors.dequeue();
    }
    QColorDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOptions(options);
    return runChooser(&dialog) == QDialog::Accepted ? dialog.selectedColor() : QColor();
}

QFont KVZDialogs::getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title)
{
    TestState& s = state();
    if (s.enabled && !s.fonts.isEmpty()) {
        s.shown << QStringLiteral("QFontDialog");
        const FontAnswer answer = s.fonts.dequeue();
        if (ok)
            *ok = answer.ok;
        // A cancelled choice returns the initial font, so only ok tells it from choosing that same
        // font again.
        return answer.ok ? answer.font : initial;
    }
    QFontDialog dialog(initial, parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // The desktop's chooser searches the family typed ahead.
    KVZDesktopFileDialog::takeTypedAhead(dialog);
    const bool chosen = runChooser(&dialog) == QDialog::Accepted;
    if (ok)
        *ok = chosen;
    return chosen ? dialog.selectedFont() : initial;
}

void KVZDialogs::exitApplication(int code)
{
    // Does not depend on test mode: a function once set is used until it is replaced with null.
    if (state().exitFunction)
        state().exitFunction(code);
    else
        QCoreApplication::exit(code);
}

void KVZDialogs::setTestMode(bool on)
{
    TestState& s = state();
    s.enabled = on;
    // Cleared when switching on as well as off, so answers queued beforehand are lost. The exit
    // function stays.
    s.answers.clear();
    s.menus.clear();
    s.colors.clear();
    s.fonts.clear();
    s.shown.clear();
}

bool KVZDialogs::testMode()
{
    return state().enabled;
}

void KVZDialogs::setNextHandler(Handler handler)
{
    state().answers.enqueue(std::move(handler));
}

void KVZDialogs::setNextMenuHandler(MenuHandler handler)
{
    state().menus.enqueue(std::move(handler));
}

void KVZDialogs::setNextResult(int result)
{
    state().answers.enqueue(result);
}

void KVZDialogs::setNextColor(const QColor& color)
{
    state().colors.enqueue(color);
}

void KVZDialogs::setNextFont(const QFont& font, bool ok)
{
    state().fonts.enqueue({font, ok});
}

void KVZDialogs::setExitFunction(std::function<void(int)> exitFunction)
{
    state().exitFunction = std::move(exitFunction);
}

QStringList KVZDialogs::shown()
{
    return state().shown;
}

void KVZDialogs::clearShown()
{
    TestState& s = state();
    // Drops the answers still waiting along with the record, so queue new ones after this call;
    // test mode and the exit function stay as they are.
    s.shown.clear();
    s.answers.clear();
    s.menus.clear();
    s.colors.clear();
    s.fonts.clear();
}
