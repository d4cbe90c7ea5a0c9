#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWindow>

// Puts the process into test mode: temporary settings and data folders, and
// every message box, file dialog and desktop call answered by the test.
namespace KvzTest {
void init();
QString dataDir();
// Types each text key by key into the widget that has the focus, a Tab after each, as
// a user fills the cells of a table row one after the other.
void typeCellByCell(const QStringList& texts);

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
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"                       \
                                                                         : qgetenv("QT_QPA_PLATFORM"));     \
        QApplication app(argc, argv);                                                                        \
        KvzTest::init();                                                                                     \
        TestObject tc;                                                                                       \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }
