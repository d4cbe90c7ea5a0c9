#pragma once

#include <QObject>

// Reaches every spelling text edit of the program at once: after the spell-checking
// switch changed, each edit's highlighter runs again over its whole text.
class KVZSpellingBroadcast : public QObject
{
    Q_OBJECT

public:
    static KVZSpellingBroadcast* instance();

signals:
    void rehighlightAll();

private:
    KVZSpellingBroadcast() = default;
};
