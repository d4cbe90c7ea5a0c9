#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <functional>

// Puts the process into test mode: temporary settings and data folders, and
// every message box, file dialog and desktop call answered by the test.
namespace KvzTest {
// The longest a test waits for work to end or for an answer to come: a watchdog far above what
// the work takes on a busy machine, so that only a hang reaches it.
constexpr int WatchdogMs = 120000;
// Where the steady clock stands as a test begins.
constexpr qint64 StartMs = 1000000000;

void init();
// The user stops typing long enough to see what is on the screen: the steady clock runs on.
void userPauses();
// Test mode for a process that a test started, e.g. a second copy of the program: the folders
// come with the environment, so it shares the settings of the test that started it.
void initStartedProcess();
QString dataDir();
// The widget a key pressed now goes to, as the window system routes it: the focus widget
// of an open pop-up (a combo box's list, a completer's list), else the focus widget.
QWidget* keyReceiver();
// Types the text key by key, each key to the widget it goes to then; also the letters
// beyond ASCII ("ü", "ñ").
void typeKeys(const QString& text);
// One key typing the character, sent to the widget.
void typeKey(QWidget* receiver, QChar character);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The keys of the text all waiting in the queue of the widget's window at once, as the window
// system gives them to a program that takes them later than they were typed: each goes to
// what has the focus when it comes. "\r" is Return, "\t" Tab.
void postKeys(QWidget* widget, const QString& text);
// Types each text key by key where the keys go, a Tab after each, as a user fills the
// fields of a form or the cells of a table row one after the other.
// Answers where each text went: the focus widget as `name` calls it, by default its
// object name.
QStringList typeCellByCell(const QStringList& texts, const std::function<QString(QWidget*)>& name = {});
// Opens a table cell's editor as a user does: a click that makes the cell current,
// then a double click.
void doubleClickCell(QAbstractItemView* view, const QModelIndex& cell);
// Brings the page of the tab widget that holds the widget to the front.
void showPageOf(QTabWidget* tabs, const QWidget* widget);
// A name for typeCellByCell in a table: the column name of the view's current cell
// when the focus widget is that cell's editor, else "".
std::function<QString(QWidget*)> editedColumn(const QAbstractItemView* view);
// Whether the widget has the focus where the user sees it: shown, with room, and the style
// told to draw its focus.
bool focusShown(const QWidget* widget);
// Answers the next message box as a shown box does: it takes the focus while it is up
// and gives it back to the window it came from; the answer is its OK or the one given.
void answerLikeAShownBox(QMessageBox::StandardButton answer = QMessageBox::Ok);
// Shows the next message box as the program does and waits for its answer, given by the
// user's keys or clicks (a Typist).
void showNextBox();
// The box on the screen in front, active or not (one that came unasked takes the keyboard only
// once the typing pauses); null for none.
QMessageBox* boxOnScreen();

// A close request as the window system sends it (the frame's close button, Alt+F4): a
// spontaneous close event to the widget's window, which must have been shown. Delivered
// straight, as QTest delivers keys, past the modality of other windows.
inline void requestClose(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(window->windowHandle(), &event);
}
} // namespace KvzTest

#define KVZ_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM",                                                                           \
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));            \
        QApplication app(argc, argv);                                                                        \
        KvzTest::init();                                                                                     \
        TestObject tc;                                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }

// The same for a test whose program also serves as another copy of the program: started with the
// first argument otherCopy, it runs run(the arguments after it) on the settings of the test that
// started it, and ends with its result.
#define KVZ_TEST_MAIN_WITH_OTHER_COPY(TestObject, otherCopy, run)                                            \
    int main(int argc, char* argv[])                                                                         \
    {                                                                                                        \
        qputenv("QT_QPA_PLATFORM",                                                                           \
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));            \
        QApplication app(argc, argv);                                                                        \
        const QStringList arguments = QCoreApplication::arguments();                                         \
        if (arguments.value(1) == QLatin1String(otherCopy)) {                                                \
            KvzTest::initStartedProcess();                                                                   \
            return run(arguments.mid(2));                                                                    \
        }                                                                                                    \
        KvzTest::init();                                                                                     \
        TestObject tc;                                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
