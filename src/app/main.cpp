#include "kvzdocument.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    QMainWindow window;
    KVZDocument document(&window);
    window.setWindowTitle(QStringLiteral("Kelvodex"));
    window.show();
    return app.exec();
}
