#include "kvztextroom.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace {
const char* const FittedSize = "kvzFittedSize";

// Keeps a table's last column stretched only while the width the other columns leave
// holds the column's header and cells.
class LastColumnStretch : public QObject
{
public:
    explicit LastColumnStretch(QTableView* table) : QObject(table), table(table)
    {
        table->viewport()->installEventFilter(this);
        connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section) {
            if (section != lastColumn())
                update();
        });
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* table;

    int lastColumn() const
    {
        const QHeaderView* header = table->horizontalHeader();
        for (int visual = header->count() - 1; visual >= 0; --visual) {
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column))
                return column;
        }
        return -1;
    }

    void update()
    {
        QHeaderView* header = table->horizontalHeader();
        const int last = lastColumn();
        if (last < 0)
            return;
        const int needed = qMax(header->sectionSizeHint(last),
                                static_cast<QAbstractItemView*>(table)->sizeHintForColumn(last));
        const int others = header->length() - header->sectionSize(last);
        const bool fits = table->viewport()->width() - others >= needed;
        if (fits == header->stretchLastSection())
            return;
        header->setStretchLastSection(fits);
        if (!fits && header->sectionResizeMode(last) != QHeaderView::ResizeToContents)
            header->resizeSection(last, needed);
    }
};
} // namespace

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
    // Its size at the last fitting on the screen, where its layout grew it since.
    const QVariant fitted = window->property(FittedSize);
    const QSize before = fitted.isValid() ? window->size().boundedTo(fitted.toSize()) : window->size();
    window->setMinimumSize(window->minimumSize().expandedTo(neededSize(window)));
    // Wrapped texts take as many lines as the width the window shows them at needs.
    QLayout* layout = window->layout();
    if (layout && layout->hasHeightForWidth())
        window->setMinimumHeight(
            qMax(window->minimumHeight(), layout->totalHeightForWidth(shownWidth(window))));
    if (window->width() < window->minimumWidth() || window->height() < window->minimumHeight())
        window->resize(window->size().expandedTo(window->minimumSize()));
    if (!window->isVisible())
        return;
    keepOnScreen(window, before);
    window->setProperty(FittedSize, window->size());
}

QSize KVZTextRoom::neededSize(QWidget* window)
{
    // Innermost first: a container's layout counts the raised minimums of its children.
    QList<QWidget*> children = window->findChildren<QWidget*>();
    std::reverse(children.begin(), children.end());
    for (QWidget* child : children) {
        if (child->window() != window)
            continue;
        raiseFormMinimum(child);
        // A container's layout reads its children's minimums now, not once the event loop
        // takes up their change; a hidden page of a tab widget tells no one above it of its
        // change, so each widget tells its container.
        child->updateGeometry();
        if (QLayout* own = child->layout())
            own->activate();
    }
    QSize needed(titleWidth(window), 0);
    if (QLayout* layout = window->layout()) {
        layout->activate();
        needed = needed.expandedTo(layout->totalMinimumSize());
    }
    return needed;
}

int KVZTextRoom::widest(const QWidget* window)
{
    const QWidget* over = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QScreen* screen = window->screen();
    const int frame = window->frameGeometry().width() - window->width();
    return qMax(over ? over->width() : 0, screen ? screen->availableGeometry().width() - frame : 0);
}

void KVZTextRoom::keepOnScreen(QWidget* window, const QSize& before)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // A window grows to the right and down; its left and top edges stay on the screen where
    // it is wider or higher than the screen.
    int x = frame.left();
    int y = frame.top();
    if (window->width() > before.width() && frame.right() > area.right())
        x = qMax(area.left(), area.right() - frame.width() + 1);
    if (window->height() > before.height() && frame.bottom() > area.bottom())
        y = qMax(area.top(), area.bottom() - frame.height() + 1);
    if (QPoint(x, y) != frame.topLeft())
        window->move(x, y);
}

int KVZTextRoom::shownWidth(const QWidget* window)
{
    if (window->isVisible() || window->testAttribute(Qt::WA_Resized))
        return window->width();
    // What showing it will choose: its size hint, at most two thirds of the screen.
    const QScreen* screen = window->screen();
    const int most = screen ? screen->availableGeometry().width() * 2 / 3 : QWIDGETSIZE_MAX;
    return qMax(window->minimumWidth(), qMin(window->sizeHint().width(), most));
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
    } else if (auto* combo = qobject_cast<QComboBox*>(widget);
               combo && (combo->sizeAdjustPolicy() == QComboBox::AdjustToContents ||
                         combo->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)) {
        // A box that sizes itself to its entries, counted whole.
        minimum.setWidth(qMax(minimum.width(), comboWidth(combo)));
    } else if ((qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) &&
               widget->maximumHeight() < widget->sizeHint().height()) {
        // A height fixed in the form below the text's line cuts the text.
        widget->setMaximumHeight(widget->sizeHint().height());
    }
    if (minimum != widget->minimumSize())
        widget->setMinimumSize(minimum);
}

void KVZTextRoom::stretchLastColumn(QTableView* table)
{
    new LastColumnStretch(table);
}

int KVZTextRoom::comboWidth(const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.iconSize = combo->iconSize();
    const QFontMetrics metrics = combo->fontMetrics();
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        widest = qMax(widest, metrics.horizontalAdvance(combo->itemText(i)) + icon);
    }
    if (widest == 0)
        return 0;
    return combo->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), combo)
        .width();
}

int KVZTextRoom::lineEditWidth(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const int frame =
        edit->width() - edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width();
    // The line edit keeps two pixels of its own on each side of the text.
    const QMargins margins = edit->textMargins();
    return edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 + margins.left() + margins.right() + frame;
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
