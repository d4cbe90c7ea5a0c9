/*
 * Wraps a file and a text stream for scripts. When opening fails, stream stays null, so valid()
 * must be checked before any other method is called.
 */
#include "kvzscriptiostream.h"

#include <QFile>
#include <QTextStream>

KVZScriptIoStream::KVZScriptIoStream(const QString& path, QIODevice::OpenMode mode, QObject* parent)
    : QObject(parent)
{
    auto* file = new QFile(path, this);
    if (!file->open(mode))
        return;
    stream = new QTextStream(file);
    stream->setCodec("UTF-8");
}

KVZScriptIoStream::~KVZScriptIoStream()
{
    // This runs before QObject deletes its child, the file, so buffered text still reaches an open
    // file.
    delete stream;
}

void KVZScriptIoStream::write(const QString& text)
{
    *stream << text;
}

QString KVZScriptIoStream::read(int maxlen)
{
    return stream->read(maxlen);
}

QString KVZScriptIoStream::readAll()
{
    return stream->readAll();
}

QString KVZScriptIoStream::readLine()
{
    return stream->readLine();
}

bool KVZScriptIoStream::seek(int pos)
{
    return stream->seek(pos);
}

int KVZScriptIoStream::pos()
{
    return int(stream->pos());
}

bool KVZScriptIoStream::atEnd()
{
    return stream->atEnd();
}

void KVZScriptIoStream::flush()
{
    stream->flush();
}
