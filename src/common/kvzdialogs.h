#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFont>
#include <QStringList>

#include <functional>

class QDialog;
class QWidget;

// Every modal dialog, colour and font choice and the program's exit go through
// here, so that a test can answer them and never waits on a window.
class KVZDialogs
{
public:
    KVZDialogs() = delete;

    // Runs the dialog modally and returns its result. In test mode the dialog is
    // never shown: the next queued handler answers it, or a queued result is given
    // through accept() or reject() (so the dialog's own accept runs), or it is
    // rejected.
    static int exec(QDialog* dialog);

    // The colour picker; an invalid colour means cancelled.
    static QColor getColor(const QColor& initial, QWidget* parent, const QString& title = QString(),
                           QColorDialog::ColorDialogOptions options = {});
    // The font picker; *ok tells whether a font was chosen.
    static QFont getFont(bool* ok, const QFont& initial, QWidget* parent, const QString& title = QString());

    // Ends the event loop with the code (tests record it instead).
    static void exitApplication(int code);

    // Test hooks. Answers are queued per kind and used in call order.
    using Handler = std::function<int(QDialog* dialog)>;
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextHandler(Handler handler);
    static void setNextResult(int result);
    static void setNextColor(const QColor& color); // invalid: cancel
    static void setNextFont(const QFont& font, bool ok = true);
    // Null restores QCoreApplication::exit.
    static void setExitFunction(std::function<void(int code)> exitFunction);
    // Class names of the dialogs run, then "QColorDialog" or "QFontDialog" for the pickers.
    static QStringList shown();
    static void clearShown();
};
