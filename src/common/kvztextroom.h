#pragma once

class QFont;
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

    // Raises the window's minimum width to what its title and its layout need (a
    // minimum size set in the form hides the layout's own) and widens the window when
    // it is narrower. Called again after a text changed.
    static void fitTexts(QWidget* window);
};
