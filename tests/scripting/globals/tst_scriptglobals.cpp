/*
 * Evaluates small script programs against the file and dialog functions offered to scripts, and
 * checks what they return, which bytes reach the disk and which boxes, choosers and desktop calls
 * were recorded. One engine and one temporary directory serve the whole test object, so globals
 * and script variables set by one program remain for later ones. Only the check of what happens at
 * the end of a run uses a script environment of its own.
 */
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzscriptguiapi.h"
#include "kvzscriptioapi.h"
#include "kvztestsupport.h"

#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {
// Reads raw bytes, without text mode, so encoding and line ends are compared exactly as they are
// on disk.
QByteArray contents(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Nothing is escaped, so the text must hold no quote or backslash. QTemporaryDir's paths use "/"
// and fit.
QString quoted(const QString& text)
{
    return '"' + text + '"';
}
} // namespace

// The script globals "io" and "gui".
class TstScriptGlobals : public QObject
{
    Q_OBJECT

private:
    QScriptEngine engine;
    QTemporaryDir dir;

    // A script error is only printed here; evaluate() then returns the error object, which fails
    // the caller's comparison.
    QScriptValue run(const QString& program)
    {
        const QScriptValue value = engine.evaluate(program);
        if (engine.hasUncaughtException())
            qWarning() << engine.uncaughtException().toString();
        return value;
    }

private slots:
    void initTestCase()
    {
        KVZScriptIoAPI::setupScriptEngine(&engine);
        KVZScriptGuiAPI::setupScriptEngine(&engine);
    }

    // Scripts may combine these flags by "|", so the numbers must equal those of QIODevice's open
    // modes and QMessageBox's standard buttons.
    void flags_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("value");
        QTest::newRow("ReadOnly") << "io.flags.ReadOnly" << 1;
        QTest::newRow("WriteOnly") << "io.flags.WriteOnly" << 2;
        QTest::newRow("ReadWrite") << "io.flags.ReadWrite" << 3;
        QTest::newRow("Append") << "io.flags.Append" << 4;
        QTest::newRow("Truncate") << "io.flags.Truncate" << 8;
        QTest::newRow("Text") << "io.flags.Text" << 16;
        QTest::newRow("Ok") << "gui.flags.Ok" << 0x400;
        QTest::newRow("Cancel") << "gui.flags.Cancel" << 0x400000;
        QTest::newRow("Yes") << "gui.flags.Yes" << 0x4000;
        QTest::newRow("No") << "gui.flags.No" << 0x10000;
    }

    void flags()
    {
        QFETCH(QString, flag);
        QFETCH(int, value);
        QCOMPARE(run(flag).toInt32(), value);
    }

    void openingFiles()
    {
        const QString path = dir.filePath(QStringLiteral("neu.txt"));
        // No open mode gives null, as does reading a missing file below; a script can test for
        // that without catching an exception.
        QVERIFY(run("io.api.openFileStream(" + quoted(path) + ", 0)").isNull());
        QVERIFY(run("io.api.openFileStream(" + quoted(path) + ", io.flags.ReadOnly)").isNull());
        // The stream stays alive in "s", so without flush() the text could still sit in its buffer
        // when the file is read.
        run("var s = io.api.openFileStream(" + quoted(path) +
            ", io.flags.WriteOnly); s.write('Zeile 1\\n'); s.flush();");
        run("var a = io.api.openFileStream(" + quoted(path) +
            ", io.flags.WriteOnly | io.flags.Append); a.write('Zeile 2\\n'); a.flush();");
        QCOMPARE(contents(path), QByteArray("Zeile 1\nZeile 2\n"));
        QCOMPARE(
            run("var r1 = io.api.openFileStream(" + quoted(path) +
                ", io.flags.ReadOnly); var r2 = io.api.openFileStream(" + quoted(path) +
                ", io.flags.ReadOnly); r1.readLine() + '|' + r2.readLine() + '|' + r1.readLine() + '|' + "
                "r1.readLine() + '|' + r1.atEnd()")
                .toString(),
            QStringLiteral("Zeile 1|Zeile 1|Zeile 2||true"));
        // "r2" is left from the program before. The file has 16 characters; from 2, reading 3
        // gives "ile" and position 5, which leaves 11.
        QCOMPARE(run("r2.seek(2); r2.pos() + ':' + r2.read(3) + ':' + r2.readAll().length").toString(),
                 QStringLiteral("2:ile:11"));
    }

    void textIsUtf8WhateverTheLocale()
    {
        QTextCodec* previous = QTextCodec::codecForLocale();
        // With this codec "ä" would be the single byte 0xE4, while UTF-8 needs the two bytes 0xC3
        // 0xA4 checked below.
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
        const QString path = dir.filePath(QStringLiteral("umlaut.txt"));
        run("var u = io.api.openFileStream(" + quoted(path) +
            ", io.flags.WriteOnly); u.write('Mängel'); u.flush();");
        QCOMPARE(contents(path), QByteArray("M\xc3\xa4ngel"));
        QCOMPARE(run("io.api.openFileStream(" + quoted(path) + ", io.flags.ReadOnly).readAll()").toString(),
                 QStringLiteral("Mängel"));
        // The codec applies to the whole process, so later tests need the old one back.
        QTextCodec::setCodecForLocale(previous);
    }

    void unflushedTextReachesTheFileWhenTheRunEnds()
    {
        KvzTest::ScriptFolder folder;
        const QString path = dir.filePath(QStringLiteral("lauf.txt"));
        // The stream is neither kept in a variable nor flushed, so the script itself does nothing
        // to get the text to disk.
        folder.write(QStringLiteral("common.js"), "io.api.openFileStream(" + quoted(path).toUtf8() +
                                                      ", io.flags.WriteOnly).write('nicht geleert');");
        KvzTest::DiaryFixture diary;
        KVZScriptEnv env;
        env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC,
                                KVZScriptEnv::IMPORTEXPORT_MODE_NONE, diary.doc(), -1);
        // The environment still exists here, so the text must have been written when the run
        // ended, not when the environment was destroyed.
        QCOMPARE(contents(path), QByteArray("nicht geleert"));
    }

    void boxesAndChoosers()
    {
        KVZMessageBox::clearShown();
        QCOMPARE(run("gui.api.information('Titel', 'Text', gui.flags.Ok)").toInt32(), 1024);
        QCOMPARE(KVZMessageBox::lastShown().buttons.size(), 1);
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        QCOMPARE(run("gui.api.question('Frage', 'Weiter?', gui.flags.Yes | gui.flags.No)").toInt32(),
                 0x10000);
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        QCOMPARE(run("gui.api.warning('W', 'T', gui.flags.Ok | gui.flags.Cancel)").toInt32(), 0x400000);
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Warning);
        run("gui.api.critical('K', 'T', gui.flags.Ok)");
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Critical);

        KVZFileDialogHelper::setNextFileNames({});
        // A chooser left without a file gives an empty string; undefined or null would turn into
        // the words "undefined" or "null" here.
        QCOMPARE(run("gui.api.getOpenFileName('*.txt')").toString(), QString(""));
        const QString start = dir.filePath(QStringLiteral("start.txt"));
        KVZFileDialogHelper::setNextFileName(start);
        QCOMPARE(run("gui.api.getSaveFileName2('*.txt', " + quoted(start) + ")").toString(), start);
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, start);
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Datei speichern"));
        QCOMPARE(KVZFileDialogHelper::requests().last().filter, QStringLiteral("*.txt"));
    }

    void shellExecOpensTheFileUrl()
    {
        KVZDesktop::setRecording(true);
        KVZDesktop::clearCalls();
        // The blank and "#" matter: parsed as a plain URL, the part from "#" on would become a
        // fragment and be missing from the file name.
        const QString path = dir.filePath(QStringLiteral("Album Haus #2.html"));
        run("gui.api.shellExec(" + quoted(path) + ")");
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url, QUrl::fromLocalFile(path));
        QCOMPARE(KVZDesktop::calls().first().url.toLocalFile(), path);
    }
};

KVZ_TEST_MAIN(TstScriptGlobals)
#include "tst_scriptglobals.moc"
