/*
 * Switches the texts of a tab bar between one and two lines as the widget's width changes. A
 * resize of the tab widget calls fitTo, which compares the width with the sum of the one-line tab
 * sizes and keeps the outcome in wrapped. The size hint and the painting both go by that flag, so
 * the room reserved for a tab and the text drawn in it agree.
 */
#include "kvzwrappingtabwidget.h"

#include <QResizeEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>

namespace {
class WrappingTabBar : public QTabBar
{
public:
    explicit WrappingTabBar(QWidget* parent) : QTabBar(parent) { setElideMode(Qt::ElideNone); }

    // Breaks the texts where the tabs need more than the width on one line.
    void fitTo(int width)
    {
        int oneLine = 0;
        // Asks the base class and not the override, so the sum stays that of one-line texts while
        // wrapped is set; the shortened sizes would make the tabs seem to fit and turn the state
        // back.
        for (int i = 0; i < count(); ++i)
            oneLine += QTabBar::tabSizeHint(i).width();
        if ((oneLine > width) == wrapped)
            return;
        wrapped = !wrapped;
        // Lays the tabs out anew with their new sizes.
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (wrapped) {
            const QString text = tabText(index);
            // Only the gain of the break comes off, so the style's margins remain: a tab 120 wide
            // whose text shrinks from 90 to 50 becomes 80.
            size.rwidth() -= textWidth(text) - textWidth(twoLines(text));
            size.rheight() += fontMetrics().lineSpacing();
        }
        return size;
    }

    void paintEvent(QPaintEvent* event) override
    {
        if (!wrapped) {
            QTabBar::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QRegion beside(rect());
        for (const QToolButton* arrow : findChildren<QToolButton*>()) {
            if (arrow->isVisible())
                beside -= arrow->geometry();
        }
        painter.setClipRegion(beside);
        // The current tab last, as it overlaps its neighbours.
        for (int i = 0; i < count(); ++i) {
            if (i != currentIndex())
                drawTab(painter, i);
        }
        if (currentIndex() >= 0)
            drawTab(painter, currentIndex());
    }

private:
    bool wrapped = false;

    void drawTab(QStylePainter& painter, int index)
    {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.text = twoLines(tabText(index));
        painter.drawControl(QStyle::CE_TabBarTab, option);
    }

    int textWidth(const QString& text) const
    {
        return fontMetrics().size(Qt::TextShowMnemonic, text).width();
    }

    // The text broken at the blank that leaves its longer line the shortest.
    QString twoLines(const QString& text) const
    {
        QString best = text;
        // A text without a blank comes back whole; of equally good breaks the first stays.
        for (int blank = text.indexOf(QLatin1Char(' ')); blank >= 0;
             blank = text.indexOf(QLatin1Char(' '), blank + 1)) {
            QString broken = text;
            broken[blank] = QLatin1Char('\n');
            if (textWidth(broken) < textWidth(best))
                best = broken;
        }
        return best;
    }
};
} // namespace

KVZWrappingTabWidget::KVZWrappingTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new WrappingTabBar(this));
}

void KVZWrappingTabWidget::resizeEvent(QResizeEvent* event)
{
    // The cast holds because the constructor installs this kind of bar.
    static_cast<WrappingTabBar*>(tabBar())->fitTo(event->size().width());
    QTabWidget::resizeEvent(event);
}
