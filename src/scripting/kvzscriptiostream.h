#pragma once

#include <QIODevice>
#include <QObject>
#include <QScriptable>

class QTextStream;

// One text file opened for a script, read and written as UTF-8. The file stays
// open until the stream goes; buffered text is written out then.
class KVZScriptIoStream : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    KVZScriptIoStream(const QString& path, QIODevice::OpenMode mode, QObject* parent);
    ~KVZScriptIoStream() override;

    bool valid() const { return stream != nullptr; }

    Q_INVOKABLE void write(const QString& text);
    Q_INVOKABLE QString read(int maxlen);
    Q_INVOKABLE QString readAll();
    Q_INVOKABLE QString readLine();
    Q_INVOKABLE bool seek(int pos);
    Q_INVOKABLE int pos();
    Q_INVOKABLE bool atEnd();
    Q_INVOKABLE void flush();

private:
    QTextStream* stream = nullptr;
};
