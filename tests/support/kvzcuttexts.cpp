/*
 * Finds texts in a window that need more pixels than their widgets give them. cutTexts() walks the
 * widget tree with a Collector, then shows the pages of the visible tab widgets one after another
 * and walks each again. Per widget kind a check works out the width or height needed, mostly by
 * asking the widget's style, and the room there is; report() keeps the pair only when the need is
 * greater. The results depend on finished layouts, so events are processed before each walk.
 */
#include "kvzcuttexts.h"

#include "kvztextroom.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

#include <cmath>

namespace KvzTest {
namespace {
// The object name, or the class name for a widget without one. Besides labelling the result, it is
// half of the key by which report() recognises repeats.
QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The mnemonic flag leaves the marking ampersand out of the width, so "&Save" measures as "Save".
// For a text with line breaks the result is the width of its widest line.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic | Qt::TextExpandTabs, text).width();
}

// An icon takes its width plus a gap of 4 pixels: with a 16 pixel icon size the text needs 20
// more. The configured icon size counts, not the size of the picture itself.
int iconRoom(const QIcon& icon, const QSize& iconSize)
{
    return icon.isNull() ? 0 : iconSize.width() + 4;
}

// Walks widgets depth first and gathers the cut texts in found. One object serves all the walks of
// a cutTexts() call, since report() can drop repeats only among what the same object has found.
class Collector
{
public:
    Collector(QWidget* window, bool withCells) : window(window), withCells(withCells) {}

    void visit(QWidget* widget)
    {
        // isVisibleTo() asks whether the widget would show if the window did, so the pages behind
        // the current tab are left out here. The window itself is exempt from the test, which lets
        // a window not yet shown be measured.
        if (widget != window && !widget->isVisibleTo(window))
            return;
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label);
        else if (auto* box = qobject_cast<QCheckBox*>(widget))
            checkIndicatorButton(box, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            checkIndicatorButton(radio, QStyle::SE_RadioButtonContents);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            checkPushButton(button);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            checkTabBar(bar);
        else if (auto* tool = qobject_cast<QToolButton*>(widget))
            checkToolButton(tool);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(group);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkComboBox(combo);
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // Column headers are checked even without withCells, which only governs the contents
            // of tables, lists and trees.
            checkHeader(view);
            if (auto* table = qobject_cast<QTableView*>(view); table && withCells)
                checkCells(table);
            else if (auto* list = qobject_cast<QListView*>(view); list && withCells)
                checkListItems(list);
            else if (auto* tree = qobject_cast<QTreeView*>(view); tree && withCells)
                checkTreeItems(tree);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            checkLineEdit(edit);
        if (widget->isWindow() && !widget->windowTitle().isEmpty())
            checkTitle(widget);
        // Composite widgets are entered too, so the tab bar inside a tab widget or the line edit
        // inside an editable combo box gets its own check. Child windows, such as a dialog or a
        // popup, are left out because they don't share this window's room.
        for (QObject* child : widget->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget && !childWidget->isWindow())
                visit(childWidget);
        }
    }

    QList<CutText> found;

private:
    QWidget* window;
    bool withCells;

    void report(const QString& widget, const QString& text, int needed, int room)
    {
        // An exact fit is not cut.
        if (needed <= room)
            return;
        for (const CutText& known : found) {
            // The page current at the start is walked twice, first with the window and then in the
            // loop over the pages, and must not be listed twice. The first measurement stays.
            // Unnamed widgets of the same class with the same text count as one.
            if (known.widget == widget && known.text == text)
                return;
        }
        found << CutText{widget, text, needed, room};
    }

    void checkLabel(QLabel* label)
    {
        if (label->text().isEmpty())
            return;
        // AutoText leaves the choice to Qt, so the same guess is made here; measuring markup as
        // plain text would count the tags as visible characters.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A text document has a margin of its own by default, which would make the text seem wider
        // than the label draws it.
        document.setDocumentMargin(0);
        if (rich)
            document.setHtml(label->text());
        else
            document.setPlainText(label->text());
        const int indent = qMax(0, label->indent());
        // The margin lies on both sides, the indent on one. With contents 200 wide, a margin of 2
        // and an indent of 10, 186 remain. An indent of -1, Qt's default, counts as 0.
        const int room = label->contentsRect().width() - 2 * label->margin() - indent;
        const QString shown = document.toPlainText();
        if (!label->wordWrap()) {
            // Rounded up, so that a width of 99.2 does not pass as fitting in 99.
            const int needed =
                rich ? int(std::ceil(document.idealWidth())) : textWidth(label->fontMetrics(), label->text());
            report(nameOf(label), shown, needed, room);
            return;
        }
        // Wrapped: no single word wider than the label, and every line within its height.
        document.setTextWidth(room);
        report(nameOf(label), shown, int(std::ceil(document.idealWidth())), room);
        // The suffix makes this a separate entry, so a label can be reported both for a word too
        // wide and for too many lines.
        report(nameOf(label) + QStringLiteral(" (height)"), shown, label->heightForWidth(label->width()),
               label->height());
    }

    void checkIndicatorButton(QAbstractButton* button, QStyle::SubElement contents)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // The style's contents rectangle is what is left beside the indicator, so the indicator's
        // size and spacing need no figures here.
        const int room = button->style()->subElementRect(contents, &option, button).width();
        report(nameOf(button), button->text(),
               textWidth(button->fontMetrics(), button->text()) + iconRoom(option.icon, option.iconSize),
               room);
    }

    void checkPushButton(QPushButton* button)
    {
        if (button->text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // These features can change the size the style asks for, for example with room for a
        // menu's arrow. They must match the real button, or the need comes out wrong.
        if (button->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        if (button->isFlat())
            option.features |= QStyleOptionButton::Flat;
        // Without a text in the option the style adds no minimum width of its own.
        const QSize contents(textWidth(button->fontMetrics(), button->text()) +
                                 iconRoom(option.icon, option.iconSize),
                             button->fontMetrics().height());
        // The style adds its frame and margins to the contents, so the result is compared with the
        // button's whole width, not with the room inside it.
        const int needed =
            button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button).width();
        report(nameOf(button), button->text(), needed, button->width());
    }

    void checkToolButton(QToolButton* button)
    {
        // These buttons are taken to show no text. Under ToolButtonFollowStyle the presence of an
        // icon decides: with one the text is skipped, without one it goes on to be measured.
        if (button->text().isEmpty() || button->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (button->toolButtonStyle() == Qt::ToolButtonFollowStyle && !button->icon().isNull()))
            return;
        if (button->toolButtonStyle() == Qt::ToolButtonTextOnly) {
            // The style draws the text within the button's frame.
            const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
            report(nameOf(button), button->text(), textWidth(button->fontMetrics(), button->text()),
                   button->width() - 2 * frame);
            return;
        }
        // With text beside or under an icon, the button's own size hint covers both and their
        // spacing, so whole widths are compared.
        report(nameOf(button), button->text(), button->sizeHint().width(), button->width());
    }

    void checkGroupBox(QGroupBox* group)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        // The option has to describe the group box fully, check box included, because the style
        // places the title after whatever stands before it.
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The space before the title counts as needed. QRect::right() is the last pixel inside,
        // hence the 1: a title starting at 8 and 100 wide has its right at 107 and needs 108.
        report(nameOf(group), group->title(), label.right() + 1, group->width());
    }

    void checkComboBox(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        // Each entry is measured, not just the current one, because choosing another must not cut
        // it. The plain advance is used, so an ampersand counts as a character here.
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            if (text.isEmpty())
                continue;
            const QSize contents(combo->fontMetrics().horizontalAdvance(text) +
                                     iconRoom(combo->itemIcon(i), combo->iconSize()),
                                 combo->fontMetrics().height());
            report(nameOf(combo), text,
                   combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width(),
                   combo->width());
        }
    }

    void checkHeader(QAbstractItemView* view)
    {
        QHeaderView* header = nullptr;
        if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        else if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        // A header view is itself an item view and arrives here as a child of its table or tree.
        // It matches neither cast, so header stays null and its sections are not checked twice.
        if (!header || header->isHidden() || !view->model())
            return;
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section))
                continue;
            const QString text =
                view->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QString where = QStringLiteral("%1[%2]").arg(nameOf(view)).arg(section);
            report(where, text, header->sectionSizeHint(section), header->sectionSize(section));
            // Columns laid out as if the vertical scroll bar took no room: the last ones stand
            // behind it. (A table wider than its window by more scrolls by design.)
            const int left = header->sectionPosition(section);
            // For a viewport of 300 and a last column starting at 250, 60 wide with a hint of 55,
            // this reports a need of 55 against 50. The smaller of hint and size is used, so a
            // column narrower than its hint isn't blamed on the scroll bar as well.
            if (behindScrollBar(view, header) && left < view->viewport()->width())
                report(where + QStringLiteral(" (behind the scroll bar)"), text,
                       qMin(header->sectionSizeHint(section), header->sectionSize(section)),
                       view->viewport()->width() - left);
        }
    }

    static bool behindScrollBar(const QAbstractItemView* view, const QHeaderView* header)
    {
        const QScrollBar* bar = view->verticalScrollBar();
        const int shown = view->viewport()->width();
        // With 300 visible and a bar of 17, columns totalling 301 to 317 count as standing behind
        // the bar; from 318 on the table is taken to scroll sideways.
        return bar->isVisible() && header->length() > shown && header->length() <= shown + bar->width();
    }

    // The items of a tree, each against its column as far as the tree shows it, its indentation
    // and icon included.
    void checkTreeItems(QTreeView* tree, const QModelIndex& parent = QModelIndex())
    {
        const QAbstractItemModel* model = tree->model();
        if (!model)
            return;
        // One call handles the rows below one parent; the default invalid index stands for the top
        // level.
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex item = model->index(row, column, parent);
                const QString text = item.data().toString();
                const QRect shown = tree->visualRect(item);
                if (text.isEmpty() || tree->isColumnHidden(column) || shown.isEmpty())
                    continue;
                // The part of the viewport within the window.
                const int viewport = qMin(tree->viewport()->width(),
                                          window->width() - tree->viewport()->mapTo(window, QPoint()).x());
                const int right =
                    qMin(tree->header()->sectionPosition(column) + tree->columnWidth(column), viewport);
                // Both figures are counted from the column's left edge. In a first column 120
                // wide, an item indented by 40 with a hint of 70 needs 110; if the viewport ends
                // at 100, it has only 100.
                report(QStringLiteral("%1[%2,%3]").arg(nameOf(tree), text).arg(column), text,
                       shown.left() + tree->sizeHintForIndex(item).width() -
                           tree->header()->sectionPosition(column),
                       right - tree->header()->sectionPosition(column));
            }
            // Only expanded branches are entered, since the rest isn't on display. Column 0 is the
            // index asked for, as it carries the expansion state and the children.
            if (tree->isExpanded(model->index(row, 0, parent)))
                checkTreeItems(tree, model->index(row, 0, parent));
        }
    }

    // Each tab's text within its tab, not elided (a text the bar breaks onto more lines
    // within the tab's height), and each tab in view: none behind the scroll buttons.
    void checkTabBar(QTabBar* bar)
    {
        // Starts as the whole bar and shrinks by each visible scroll button. In a bar 300 wide
        // with arrows at 260 and 280, the right edge ends at 259 whichever arrow comes first,
        // because the smaller value is kept.
        QRect inView = bar->rect();
        for (const QToolButton* arrow : bar->findChildren<QToolButton*>()) {
            if (!arrow->isVisible())
                continue;
            if (arrow->geometry().center().x() > inView.center().x())
                inView.setRight(qMin(inView.right(), arrow->x() - 1));
            else
                inView.setLeft(qMax(inView.left(), arrow->geometry().right() + 1));
        }
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = bar->tabText(i);
            if (text.isEmpty() || !bar->isTabVisible(i))
                continue;
            const QString where = QStringLiteral("%1[%2]").arg(nameOf(bar)).arg(i);
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.text = text;
            option.icon = bar->tabIcon(i);
            option.iconSize = bar->iconSize();
            option.documentMode = bar->documentMode();
            option.rect = bar->tabRect(i);
            const QRect textRect = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            // Wrapping within the tab's text rectangle splits the two cases: a word that can't be
            // broken shows up as too wide, a text broken onto more lines as too high.
            const QSize needed = bar->fontMetrics()
                                     .boundingRect(textRect, Qt::TextShowMnemonic | Qt::TextWordWrap, text)
                                     .size();
            report(where, text, needed.width(), textRect.width());
            report(where + QStringLiteral(" (height)"), text, needed.height(), textRect.height());
            // The whole tab must lie in view. A tab at 240, 60 wide, with the view ending at 259,
            // has 20 of its 60 pixels; one fully outside has 0.
            report(where + QStringLiteral(" (out of view)"), text, option.rect.width(),
                   option.rect.intersected(inView).width());
        }
    }

    // The entries of a list, check box and icon included, against the width it shows them in.
    void checkListItems(QListView* list)
    {
        const QAbstractItemModel* model = list->model();
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
            const QModelIndex item = model->index(row, list->modelColumn(), list->rootIndex());
            const QString text = item.data().toString();
            if (text.isEmpty() || list->isRowHidden(row))
                continue;
            // The item's left edge is added because the hint covers only the item itself, not
            // where it starts.
            report(QStringLiteral("%1[%2]").arg(nameOf(list)).arg(row), text,
                   list->visualRect(item).left() + list->sizeHintForIndex(item).width(),
                   list->viewport()->width());
        }
    }

    // The cells of the rows a table shows, each against its column as far as the table and
    // its window show it: one line, or as many as its row holds where the table wraps its texts.
    void checkCells(QTableView* table)
    {
        const QAbstractItemModel* model = table->model();
        if (!model)
            return;
        // The part of the viewport within the window.
        const int viewport = qMin(table->viewport()->width(),
                                  window->width() - table->viewport()->mapTo(window, QPoint()).x());
        // Ends at the first row that starts below the table, which spares a long model from being
        // measured whole.
        for (int row = 0; row < model->rowCount() && table->rowViewportPosition(row) < table->height();
             ++row) {
            if (table->isRowHidden(row))
                continue;
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                const QString text = cell.data().toString();
                const int left = table->columnViewportPosition(column);
                // A column starting past the visible edge can only be reached by scrolling and
                // doesn't count as cut.
                if (table->isColumnHidden(column) || text.isEmpty() || left >= viewport)
                    continue;
                // A column partly in view has only its visible part: 100 wide at 250 in a viewport
                // of 300 leaves 50.
                const int room = qMin(table->columnWidth(column), viewport - left);
                QStyleOptionViewItem option;
                option.initFrom(table);
                option.font = table->font();
                if (table->wordWrap())
                    option.features |= QStyleOptionViewItem::WrapText;
                const QAbstractItemDelegate* delegate = table->itemDelegate(cell);
                // This must come before option.rect is narrowed. Until then the rectangle is the
                // table's own, so a delegate that wraps to it measures at the table's full width;
                // afterwards it measures at the cell's.
                const QSize oneLine = delegate->sizeHint(option, cell);
                option.rect = QRect(0, 0, room, table->rowHeight(row));
                const QSize wrapped = table->wordWrap() ? delegate->sizeHint(option, cell) : oneLine;
                const QString where = QStringLiteral("%1[%2,%3]").arg(nameOf(table)).arg(row).arg(column);
                report(where, text, wrapped.width(), room);
                // The lines beyond the first against the room the row has beyond the font's line.
                const int more = wrapped.height() - oneLine.height();
                // If the hints are 20 and 52 high, 32 are added to a font line of 16: the text
                // needs 48, which a row of 50 holds and a row of 30 doesn't. Without wrapping both
                // hints are the same and nothing is reported.
                if (more > 0)
                    report(where + QStringLiteral(" (height)"), text, table->fontMetrics().height() + more,
                           table->rowHeight(row));
            }
        }
    }

    // A line edit lower than its font's line clips the descenders of its text. A cell
    // editor takes the height of its row, which the user sets.
    void checkLineEdit(QLineEdit* edit)
    {
        // An editor can sit several levels below its view, so the whole chain of parents up to the
        // window is searched.
        for (QWidget* above = edit->parentWidget(); above && above != window; above = above->parentWidget()) {
            if (qobject_cast<QAbstractItemView*>(above))
                return;
        }
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).height() -
                         margins.top() - margins.bottom();
        report(nameOf(edit) + QStringLiteral(" (height)"),
               edit->text().isEmpty() ? edit->placeholderText() : edit->text(), edit->fontMetrics().height(),
               room);
    }

    void checkTitle(QWidget* shown)
    {
        const QString title = shown->windowTitle();
        report(nameOf(shown) + QStringLiteral(" (title)"), title,
               QFontMetrics(KVZTextRoom::titleFont(shown)).horizontalAdvance(title),
               shown->width() - KVZTextRoom::titleBarDecoration(shown));
    }
};
} // namespace

QString CutText::toString() const
{
    // All values go into one arg() call, so a "%1" inside a widget's text is left as it is and not
    // taken for a place marker.
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4")
        .arg(widget, text, QString::number(needed), QString::number(room));
}

QList<CutText> cutTexts(QWidget* window, bool withCells)
{
    Collector collector(window, withCells);
    QApplication::processEvents();
    collector.visit(window);
    // Each page of a tab widget is laid out only while it is shown.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // Tab widgets that are not on display are passed over.
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            // Switching pages emits the tab widget's signals, so slots connected to them run
            // during the measurement.
            tabs->setCurrentIndex(page);
            QApplication::processEvents();
            collector.visit(tabs->widget(page));
        }
        // The caller gets the window back on the page it had, with its layout settled.
        tabs->setCurrentIndex(shown);
        QApplication::processEvents();
    }
    return collector.found;
}
} // namespace KvzTest
