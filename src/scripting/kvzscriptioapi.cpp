/*
 * Installs the global "io" in an engine: api opens files as text streams, and flags holds the open
 * modes as numbers that a script combines with a bitwise or.
 */
#include "kvzscriptioapi.h"

#include "kvzscriptiostream.h"

#include <QScriptEngine>

KVZScriptIoAPI::KVZScriptIoAPI(QObject* parent) : QObject(parent) {}

void KVZScriptIoAPI::setupScriptEngine(QScriptEngine* engine)
{
    QScriptValue flags = engine->newObject();
    flags.setProperty(QStringLiteral("ReadOnly"), int(QIODevice::ReadOnly));
    flags.setProperty(QStringLiteral("WriteOnly"), int(QIODevice::WriteOnly));
    flags.setProperty(QStringLiteral("ReadWrite"), int(QIODevice::ReadWrite));
    flags.setProperty(QStringLiteral("Append"), int(QIODevice::Append));
    flags.setProperty(QStringLiteral("Truncate"), int(QIODevice::Truncate));
    flags.setProperty(QStringLiteral("Text"), int(QIODevice::Text));
    QScriptValue io = engine->newObject();
    io.setProperty(QStringLiteral("api"),
                   engine->newQObject(new KVZScriptIoAPI(nullptr), QScriptEngine::ScriptOwnership));
    io.setProperty(QStringLiteral("flags"), flags);
    engine->globalObject().setProperty(QStringLiteral("io"), io);
}

// The stream is a child of this object, so its file can stay open until the engine destroys both.
// A script has to test the result for null before using it.
QObject* KVZScriptIoAPI::openFileStream(const QString& filepath, int mode)
{
    auto* stream = new KVZScriptIoStream(filepath, QIODevice::OpenMode(mode), this);
    return stream->valid() ? stream : nullptr;
}
