#pragma once

#include <QApplication>
#include <QTest>

// Puts the process into test mode: temporary settings and data folders, and
// every message box, file dialog and desktop call answered by the test.
namespace KvzTest {
void init();
QString dataDir();
// Types each text key by key into the widget that has the focus, a Tab after each, as
// a user fills the cells of a table row one after the other.
void typeCellByCell(const QStringList& texts);
}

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
