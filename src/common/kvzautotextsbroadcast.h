#pragma once

#include <QObject>

class QWidget;

// Reaches every live auto-text list when the stored lists changed under it, so that the
// open fields offer what arrived.
class KVZAutoTextsBroadcast : public QObject
{
    Q_OBJECT

public:
    static KVZAutoTextsBroadcast* instance();

signals:
    // Any list of the settings may have changed, its switch and page included: an exchange
    // import, a settings file, the factory lists, the auto-text editor.
    void listsReplaced();
    // One list object wrote its list ("<table>/<field>" below the language's group).
    void listWritten(const QString& list, const QObject* writer);
    // The user left the window for good with what its fields show: the field that has the
    // window's focus learns its text.
    void windowLeft(const QWidget* window);

private:
    KVZAutoTextsBroadcast() = default;
};
