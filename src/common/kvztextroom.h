#pragma once

class QComboBox;
class QLineEdit;
class QFont;
class QMessageBox;
class QSize;
class QTableView;
class QWidget;

// The width a window needs to show its texts whole in every language: its title on
// the title bar and the texts its layout holds.
class KVZTextRoom
{
public:
    KVZTextRoom() = delete;

    // The window manager's title font: the window's own font, bold.
    static QFont titleFont(const QWidget* window);
    // The part of the title bar that the title cannot use: the window icon and the
    // close button, counted on both sides, as many window managers centre the title.
    static int titleBarDecoration(const QWidget* window);
    // The width at which the window's title shows whole on its title bar.
    static int titleWidth(const QWidget* window);

    // Raises the window's minimum size to what its title and its layout need (a
    // minimum size set in the form hides the layout's own) and enlarges the window when
    // it is smaller. A minimum width set in the form on a label, a button or a widget
    // with a layout (and a minimum height on the latter) counts as a floor, raised to
    // what the widget's own texts or layout need; a combo box that sizes itself to its
    // entries is at least as wide as its widest entry needs, a line edit or spin box at
    // least as high as its text's line, and the window as high as its wrapped texts need
    // at the width it is shown at. KVZDialogs::exec calls it for every dialog; called
    // again after a text changed, when a window shown already stays on its screen as it
    // grows.
    static void fitTexts(QWidget* window);
    // The size the window's title and its layout need, the minimums of its form raised as
    // fitTexts raises them; the window itself stays as it is.
    static QSize neededSize(QWidget* window);
    // The width at which a combo box shows each of its entries whole: the entries'
    // advance, where the box's own size hint counts only their ink.
    static int comboWidth(const QComboBox* combo);
    // The width at which a line edit shows its text whole.
    static int lineEditWidth(const QLineEdit* edit);
    // The widest a window may grow to show its texts: the free width of its screen less its
    // frame (it moves onto the screen as it grows), or the window it opens over where that
    // spans more.
    static int widest(const QWidget* window);
    // Stretches the table's last column over the width the other columns leave while
    // that holds the column's header and cells; else the column keeps what they need
    // and the table scrolls. Follows the table's width and its other columns.
    static void stretchLastColumn(QTableView* table);
    // A message box fixes its width to its texts and buttons each time it is shown,
    // counting its title in a smaller font than the title bar's; a spacer in its layout
    // keeps it as wide as its title needs. Called last before the box is shown (the box
    // rebuilds its layout when given an icon, a check box or further texts).
    static void fitTitle(QMessageBox& box);

private:
    static void raiseFormMinimum(QWidget* widget);
    // Moves a shown window that grew from the given size past the right or bottom edge of
    // its screen's free area back onto it; where the user placed it partly off the screen, it
    // stays.
    static void keepOnScreen(QWidget* window, const QSize& before);
    static int shownWidth(const QWidget* window);
};
