#include "kvzopeningfocus.h"

#include "kvzbuttonrole.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QVariant>

#include <algorithm>

namespace {
// A button that does something rather than holds a choice, or the tabs that turn pages.
bool isCommand(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return (button && !button->isCheckable()) || qobject_cast<const QTabBar*>(widget);
}

bool isShown(const QWidget* widget)
{
    return widget->isEnabled() && widget->isVisibleTo(widget->window());
}

// Whether Tab stops on the widget itself, as the toolkit decides it.
bool takesTab(const QWidget* widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && isShown(widget);
}

// The choices that exclude each other with the button: its exclusive group, else its
// siblings that exclude each other as it does.
QList<QAbstractButton*> choicesWith(const QAbstractButton* button)
{
    if (QButtonGroup* group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton*>();
    QList<QAbstractButton*> choices;
    if (!button->autoExclusive() || !button->parentWidget())
        return choices;
    for (QAbstractButton* sibling :
         button->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && !sibling->group())
            choices << sibling;
    }
    return choices;
}

// Of exclusive choices the chosen one, where the arrow keys start; else the widget itself.
QWidget* chosenOf(QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button || button->isChecked())
        return widget;
    for (QAbstractButton* choice : choicesWith(button)) {
        if (choice->isChecked() && takesTab(choice))
            return choice;
    }
    return widget;
}

// The toolkit draws the focus only after a Tab and forgets it whenever the window is
// shown; this window draws it from its first showing on.
class FocusDrawn : public QObject
{
public:
    explicit FocusDrawn(QWidget* window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

    static void keep(QWidget* window)
    {
        if (!window->property(Mark).toBool()) {
            window->setProperty(Mark, true);
            new FocusDrawn(window);
        }
        window->setAttribute(Qt::WA_KeyboardFocusChange);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Show)
            window->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }

private:
    static constexpr const char* Mark = "kvzFocusDrawn";
    QWidget* window;
};

// A page that scrolls over fields: Tab goes on into them.
bool holdsField(QWidget* widget)
{
    const auto* page = qobject_cast<const QScrollArea*>(widget);
    return page && page->widget() && KVZOpeningFocus::firstField(page->widget());
}

bool namesDefault(const QDialog* dialog)
{
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [dialog](const QPushButton* b) { return b->window() == dialog && b->isDefault(); });
}

// The first shown button of the dialog itself that takes its input.
QPushButton* acceptingButton(const QDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        const QDialogButtonBox::ButtonRole role = KVZButtonRole::of(button);
        if (button->window() == dialog && isShown(button) &&
            (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole))
            return button;
    }
    return nullptr;
}

QPointer<QWidget>& lastGivenBack()
{
    static QPointer<QWidget> widget;
    return widget;
}
} // namespace

namespace KVZOpeningFocus {
void prepare(QDialog* dialog)
{
    if (!namesDefault(dialog)) {
        if (QPushButton* accepting = acceptingButton(dialog))
            accepting->setDefault(true);
    }
    QWidget* focused = dialog->focusWidget();
    if (!focused || !isShown(focused) || isCommand(focused)) {
        if (QWidget* first = firstField(dialog))
            first->setFocus(Qt::OtherFocusReason);
    }
    FocusDrawn::keep(dialog);
}

void followChoices(QWidget* window)
{
    QWidget* focused = window->focusWidget();
    if (!focused)
        return;
    QWidget* target = isShown(focused) ? chosenOf(focused) : firstField(window);
    if (target && target != focused)
        target->setFocus(Qt::OtherFocusReason);
}

QWidget* firstField(QWidget* area)
{
    for (QWidget* w = area->nextInFocusChain(); w != area; w = w->nextInFocusChain()) {
        if (area->isAncestorOf(w) && takesTab(w) && !isCommand(w) && !holdsField(w))
            return chosenOf(w);
    }
    return nullptr;
}

bool focusFirstField(QWidget* area)
{
    FocusDrawn::keep(area->window());
    QWidget* first = firstField(area);
    if (first)
        first->setFocus(Qt::OtherFocusReason);
    return first;
}

Origin origin()
{
    Origin widgets;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        widgets << w;
    return widgets;
}

QWidget* givenBack()
{
    QWidget* widget = lastGivenBack();
    return widget && widget->isVisible() ? widget : nullptr;
}

void giveBack(const Origin& origin, const QWidget* closed)
{
    QWidget* target = nullptr;
    for (const QPointer<QWidget>& w : origin) {
        if (w && isShown(w) && (w == origin.first() || (w->focusPolicy() & Qt::TabFocus))) {
            target = w;
            break;
        }
    }
    if (!target || target->window() == closed)
        return;
    lastGivenBack() = target;
    // A window that came up meanwhile keeps the keys, and the window of origin has the focus
    // back for when the user returns; there the focus may have moved on from a row the dialog
    // changed.
    QWidget* now = QApplication::focusWidget();
    const bool keptElsewhere =
        now && now->window() != closed && now->window() != target->window() && now->isVisible();
    FocusDrawn::keep(target->window());
    if (now == target)
        return;
    if (!keptElsewhere)
        target->activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}
} // namespace KVZOpeningFocus
