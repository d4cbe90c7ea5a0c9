#pragma once

#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

// A notice without buttons that stays up while long work runs, until close() or
// the end of its scope. Nothing is shown while message boxes are in test mode.
class KVZBusyNotice
{
public:
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text);
    ~KVZBusyNotice();
    KVZBusyNotice(const KVZBusyNotice&) = delete;
    KVZBusyNotice& operator=(const KVZBusyNotice&) = delete;

    void close();

private:
    std::unique_ptr<QMessageBox> box;
};
