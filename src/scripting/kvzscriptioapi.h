#pragma once

#include <QObject>
#include <QScriptable>

class QScriptEngine;

// The script global "io": text files opened by path and mode.
class KVZScriptIoAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit KVZScriptIoAPI(QObject* parent = nullptr);

    static void setupScriptEngine(QScriptEngine* engine);

    // An open stream (a child of this object), null when the file cannot be opened.
    Q_INVOKABLE QObject* openFileStream(const QString& filepath, int mode);
};
