#include "kvztextroom.h"

#include <QFontMetrics>
#include <QLayout>
#include <QStyle>
#include <QWidget>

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
    int needed = titleWidth(window);
    if (QLayout* layout = window->layout()) {
        layout->activate();
        needed = qMax(needed, layout->totalMinimumSize().width());
    }
    window->setMinimumWidth(qMax(window->minimumWidth(), needed));
    if (window->width() < window->minimumWidth())
        window->resize(window->minimumWidth(), window->height());
}
