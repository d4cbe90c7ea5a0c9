#pragma once

#include "kvzappfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

namespace KvzTest {
// A program folder "bin" with its "Scripts" beside it, made the program's base
// folder while the fixture lives.
class ScriptFolder
{
public:
    ScriptFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("bin"));
        QDir(dir.path()).mkpath(QStringLiteral("Scripts"));
        KVZAppFolders::setBaseFolder(dir.filePath(QStringLiteral("bin")));
    }
    ~ScriptFolder() { KVZAppFolders::setBaseFolder(QString()); }

    QString scripts() const { return dir.filePath(QStringLiteral("Scripts")); }
    QString path(const QString& name) const { return scripts() + '/' + name; }
    QString root() const { return dir.path(); }

    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
    }
    // A script that reports its own name through "tr" (see RecordingTranslator).
    void writeRecording(const QStringList& names) const
    {
        for (const QString& name : names)
            write(name, "tr('ran:" + name.toUtf8() + "');\n");
    }
    // Copies the shipped scripts of the build into this folder.
    void copyShipped(const QString& from) const
    {
        for (const QFileInfo& info : QDir(from).entryInfoList(QDir::Files))
            QFile::copy(info.filePath(), path(info.fileName()));
    }

private:
    QTemporaryDir dir;
};

// Installed while it lives: records every text asked in the context "Scripts"
// and answers the translations it was given.
class RecordingTranslator : public QTranslator
{
public:
    RecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~RecordingTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "Scripts") != 0)
            return QString();
        const QString source = QString::fromUtf8(sourceText);
        seen.append(source);
        return translations.value(source);
    }
    bool isEmpty() const override { return false; }

    // The names that recording scripts reported, in order.
    QStringList ran() const
    {
        QStringList names;
        for (const QString& text : seen) {
            if (text.startsWith(QLatin1String("ran:")))
                names << text.mid(4);
        }
        return names;
    }

    QMap<QString, QString> translations;
    mutable QStringList seen;
};
} // namespace KvzTest
