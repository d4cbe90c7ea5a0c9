#pragma once

#include <QApplication>
#include <QString>

// The application object; it keeps the path of the last document the desktop
// asked to open, which the start-up opens once the main window is up, and gives every
// message box, the toolkit's own ones too, the program's rule for mnemonics.
class KVZApplication : public QApplication
{
public:
    KVZApplication(int& argc, char** argv);
    ~KVZApplication() override;

    QString fileOpenPath;

protected:
    bool event(QEvent* event) override;
};
