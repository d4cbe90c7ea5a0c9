#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFont>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Every modal dialog, colour and font choice and the program's exit go through
// here, so that a test can answer them and never waits on a window.
class KVZDialogs
{
public:
    KVZDialogs() = delete;

    // Gives the dialog the room its title and texts need (KVZTextRoom::fitTexts), guards its
    // number boxes (KVZNumberBoxGuard), gives it a default button and its first field the
    // focus where it names none (KVZOpeningFocus), runs it modally, gives the focus back where it
    // was (KVZOpeningFocus::giveBack) and returns its result. In test
    // mode the dialog is never shown: the next queued handler answers it, or a queued
    // result is given through accept() or reject() (so the dialog's own accept runs), or
    // it is rejected.
    static int exec(QDialog* dialog);
    // Runs a dialog the toolkit lays out itself (a file dialog, a colour or font chooser) in front
    // of the windows behind it, as exec() does: the keys typed for it between the command and its
    // focus go to it. shows runs it (a test's handler), else its own exec().
    static int execInFront(QDialog* dialog, const std::function<int()>& shows = {});

    // Runs a pop-up menu at the screen position; answers the action chosen (already
    // triggered), null when the menu was closed. In test mode the next queued menu
    // handler chooses (null without one).
    static QAction* execMenu(QMenu* menu, const QPoint& position);

    // The colour picker; an invalid colour means cancelled. In test mode the next queued colour
    // answers, else it is run as exec() runs a dialog.
    static QColor getColor(const QColor& initial, QWidget* parent, const QString& title = QString(),
                           QColorDialog::ColorDialogOptions options = {});
    // The font picker; *ok tells whether a font was chosen. In test mode the next queued font
    // answers, else it is run as exec() runs a dialog.
    static QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title = QString());

    // Ends the event loop with the code (tests record it instead).
    static void exitApplication(int code);

    // Test hooks. Answers are queued per kind and used in call order.
    using Handler = std::function<int(QDialog* dialog)>;
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextHandler(Handler handler);
    using MenuHandler = std::function<QAction*(QMenu* menu)>;
    static void setNextMenuHandler(MenuHandler handler);
    static void setNextResult(int result);
    static void setNextColor(const QColor& color); // invalid: cancel
    static void setNextFont(const QFont& font, bool ok = true);
    // Null restores QCoreApplication::exit.
    static void setExitFunction(std::function<void(int code)> exitFunction);
    // Class names of the dialogs run, "QColorDialog" or "QFontDialog" for the pickers and
    // "QMenu" for the pop-up menus.
    static QStringList shown();
    static void clearShown();
};
