#include "kvztextroom.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QFont KVZTextRoom::titleFont(const QWidget* window)
{
    QFont font = window->font();
    font.setBold(true);
    return font;
}

int KVZTextRoom::titleBarDecoration(const QWidget* window)
{
    return 4 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
}

int KVZTextRoom::titleWidth(const QWidget* window)
{
    return QFontMetrics(titleFont(window)).horizontalAdvance(window->windowTitle()) +
           titleBarDecoration(window);
}

void KVZTextRoom::fitTexts(QWidget* window)
{
    // Innermost first: a container's layout counts the raised minimums of its children.
    QList<QWidget*> children = window->findChildren<QWidget*>();
    std::reverse(children.begin(), children.end());
    for (QWidget* child : children) {
        if (child->window() == window)
            raiseFormMinimum(child);
    }
    QSize needed(titleWidth(window), 0);
    if (QLayout* layout = window->layout()) {
        layout->activate();
        needed = needed.expandedTo(layout->totalMinimumSize());
    }
    window->setMinimumSize(window->minimumSize().expandedTo(needed));
    if (window->width() < window->minimumWidth() || window->height() < window->minimumHeight())
        window->resize(window->size().expandedTo(window->minimumSize()));
}

void KVZTextRoom::raiseFormMinimum(QWidget* widget)
{
    const QSize own = widget->minimumSizeHint();
    QSize minimum = widget->minimumSize();
    if (widget->layout()) {
        if (minimum.width() > 0)
            minimum.setWidth(qMax(minimum.width(), own.width()));
        if (minimum.height() > 0)
            minimum.setHeight(qMax(minimum.height(), own.height()));
    } else if ((qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)) &&
               minimum.width() > 0) {
        minimum.setWidth(qMax(minimum.width(), own.width()));
    }
    if (minimum != widget->minimumSize())
        widget->setMinimumSize(minimum);
}

void KVZTextRoom::fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = titleWidth(&box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
