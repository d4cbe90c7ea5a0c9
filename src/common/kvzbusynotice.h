#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QIcon;
class QMessageBox;
class QWidget;

// A notice without buttons that stays up while long work runs, until close() or
// the end of its scope. Nothing is shown while message boxes are in test mode;
// then every text a notice gets is recorded instead, for the test to read back.
class KVZBusyNotice
{
public:
    KVZBusyNotice(QWidget* parent, const QString& title, const QString& text);
    ~KVZBusyNotice();
    KVZBusyNotice(const KVZBusyNotice&) = delete;
    KVZBusyNotice& operator=(const KVZBusyNotice&) = delete;

    // A new line of progress; the box is repainted at once.
    void setText(const QString& text);
    void setWindowIcon(const QIcon& icon);
    void close();

    // Test hooks: the texts of every notice since the last clear, in order.
    static QStringList shownTexts();
    static void clearShownTexts();

private:
    std::unique_ptr<QMessageBox> box;
};
