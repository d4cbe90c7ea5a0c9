/*
 * Checks how the script environment prepares an engine and runs script files in a fixed order. The
 * tests write scripts into a folder of their own and hand them to the environment, either one by
 * one or through one of its runs. Results come back in two ways: texts given to "tr" reach a
 * recording translator, and failures arrive as signals that a spy collects. Scripts folder,
 * translator and text model are found without being passed in, so they have to be set up before
 * the run that needs them.
 */
#include "ckztexts.h"
#include "kvzappfolders.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzprinttextmodel.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QScriptEngine>
#include <QSignalSpy>

using KvzTest::RecordingTranslator;
using KvzTest::ScriptFolder;

namespace {
struct Error
{
    QString file;
    int line;
    QString message;
};

// Keeps the order of the emissions. Positions 0, 1 and 2 follow the parameters of the signal, so a
// change to its signature must be followed here.
QList<Error> errors(const QSignalSpy& spy)
{
    QList<Error> list;
    for (const QList<QVariant>& args : spy)
        list.append({args.at(0).toString(), args.at(1).toInt(), args.at(2).toString()});
    return list;
}
} // namespace

// The script environment: "tr", "task", evaluating files and the fixed file order of the runs.
class TstScriptEnv : public QObject
{
    Q_OBJECT

private slots:
    void trArguments_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("result");
        QTest::newRow("none") << "tr()"
                              << "Error: Ein oder zwei Parameter erwartet (0)";
        QTest::newRow("three") << "tr('a', 'b', 'c')"
                               << "Error: Ein oder zwei Parameter erwartet (3)";
        QTest::newRow("number first") << "tr(5)"
                                      << "Error: Der erste Parameter muss ein String sein";
        QTest::newRow("number second") << "tr('a', 5)"
                                       << "Error: Der zweite Parameter muss ein String sein";
        QTest::newRow("untranslated") << "tr('Baustelle')"
                                      << "Baustelle";
        QTest::newRow("with context") << "tr('Baustelle', 'Kopf')"
                                      << "Baustelle";
    }

    void trArguments()
    {
        QFETCH(QString, call);
        QFETCH(QString, result);
        KVZScriptEnv env;
        QScriptEngine engine;
        env.setupEngineI18n(engine);
        // The program's value is that of the block that ran last: the result of the call, or the
        // caught error as a string. One comparison thus serves accepted and refused calls.
        QCOMPARE(engine.evaluate("try { " + call + " } catch (e) { String(e) }").toString(), result);
    }

    void trTranslatesAndReplaces()
    {
        KVZPrintTextModel texts({QStringLiteral("Bericht"), QStringLiteral("Datum")}, nullptr);
        QVERIFY(texts.setData(texts.index(0, 1), QStringLiteral("Tagesbericht")));
        CKzTexts::self()->textModel = &texts;
        RecordingTranslator translator;
        // The last two translate into texts of the model, because replacement comes after
        // translation: "Hinweis" becomes "Bericht" and then "Tagesbericht", while "Termin" stops
        // at "Datum", which has no replacement.
        translator.translations = {{QStringLiteral("Mängel"), QStringLiteral("Defects")},
                                   {QStringLiteral("Hinweis"), QStringLiteral("Bericht")},
                                   {QStringLiteral("Termin"), QStringLiteral("Datum")}};
        KVZScriptEnv env;
        QScriptEngine engine;
        env.setupEngineI18n(engine);
        // The shared pointer must not outlive the local model. With it gone before the first call,
        // the calls below depend on what setupEngineI18n() took over from the model.
        CKzTexts::self()->textModel = nullptr;
        QCOMPARE(engine.evaluate("tr('Mängel')").toString(), QStringLiteral("Defects"));
        QCOMPARE(engine.evaluate("tr('Hinweis')").toString(), QStringLiteral("Tagesbericht"));
        QCOMPARE(engine.evaluate("tr('Bericht')").toString(), QStringLiteral("Tagesbericht"));
        QCOMPARE(engine.evaluate("tr('Termin')").toString(), QStringLiteral("Datum"));
        // the replacements stay for the run after the model went
        QCOMPARE(KVZScriptEnv::mtr.value(QStringLiteral("Bericht")), QStringLiteral("Tagesbericht"));
    }

    // An empty folder argument means the default scripts folder. a.js exists there and must stay
    // silent, so the two reports belong to b.js and c.js.
    void filePaths()
    {
        ScriptFolder folder;
        folder.write(QStringLiteral("a.js"), "1;");
        KVZScriptEnv env;
        QSignalSpy spy(&env, &KVZScriptEnv::scriptErrorOccured);
        QScriptEngine engine;
        env.execScriptFile(engine, QStringLiteral("a.js"), QString());
        env.execScriptFile(engine, QStringLiteral("b.js"), QString());
        env.execScriptFile(engine, QStringLiteral("c.js"), folder.scripts() + '/');
        const QList<Error> found = errors(spy);
        QCOMPARE(found.size(), 2);
        const QString missing = QDir::cleanPath(folder.root() + QStringLiteral("/Scripts/b.js"));
        QCOMPARE(found.at(0).file, missing);
        QCOMPARE(found.at(0).line, 0);
        QCOMPARE(found.at(0).message,
                 QStringLiteral("Die Script-Datei %1 wurde nicht gefunden!").arg(missing));
        // The folder was passed with a trailing slash and is joined with another one, so both stay
        // in the path; a given folder is not cleaned.
        QCOMPARE(found.at(1).file, folder.scripts() + QStringLiteral("//c.js"));
        QCOMPARE(KVZScriptEnv::scriptsFolder(), QDir::cleanPath(folder.scripts()));
    }

    void evaluation()
    {
        ScriptFolder folder;
        // The length 35 counts UTF-8 bytes: 16 for the first line with its line end and 19 for the
        // second, where each umlaut takes two. The text after the zero byte is a syntax error, so
        // silence means that evaluation ended at that byte.
        folder.write(QStringLiteral("nul.js"), QByteArray("var before = 1;\nvar ä = 'Mängel';", 35) +
                                                   QByteArray(1, '\0') + "this is no script");
        folder.write(QStringLiteral("throws.js"),
                     "function kept() { return 42; }\n\nthrow new Error('Abbruch');\n");
        folder.write(QStringLiteral("syntax.js"), "var x = ;\n");
        KVZScriptEnv env;
        QSignalSpy spy(&env, &KVZScriptEnv::scriptErrorOccured);
        QScriptEngine engine;
        env.execScriptFile(engine, QStringLiteral("nul.js"), folder.scripts());
        QCOMPARE(spy.count(), 0);
        QCOMPARE(engine.evaluate("ä").toString(), QStringLiteral("Mängel"));
        env.execScriptFile(engine, QStringLiteral("throws.js"), folder.scripts());
        env.execScriptFile(engine, QStringLiteral("syntax.js"), folder.scripts());
        QCOMPARE(engine.evaluate("kept()").toInt32(), 42);
        const QList<Error> found = errors(spy);
        QCOMPARE(found.size(), 2);
        QCOMPARE(found.at(0).file, folder.scripts() + QStringLiteral("/throws.js"));
        QCOMPARE(found.at(0).line, 3);
        QVERIFY(found.at(0).message.startsWith(QStringLiteral("Error: Abbruch\n\n")));
        QCOMPARE(found.at(1).line, 1);
    }

    // Target and mode are plain numbers so that a row can hold a value outside the enums, such as
    // mode 9. Album rows use only the target, as layout number; the upload row uses neither.
    void runOrders_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("files");
        const QStringList handheld{QStringLiteral("common.js"), QStringLiteral("importexport-common.js")};
        QTest::newRow("import") << "handheld" << 1 << 0 << handheld + QStringList{"import-pocketpc-entry.js"};
        QTest::newRow("no script of its own") << "handheld" << 1 << 1 << handheld;
        QTest::newRow("export") << "handheld" << 1 << 2 << handheld + QStringList{"export-pocketpc-entry.js"};
        QTest::newRow("company list")
            << "handheld" << 1 << 3 << handheld + QStringList{"export-pocketpc-companylist.js"};
        QTest::newRow("other target") << "handheld" << 2 << 2 << handheld;
        QTest::newRow("mode out of range") << "handheld" << 1 << 9 << handheld;
        QTest::newRow("album table") << "album" << 0 << 0 << QStringList{"common.js", "photoalbum-tab.js"};
        QTest::newRow("album column") << "album" << 1 << 0 << QStringList{"common.js", "photoalbum.js"};
        QTest::newRow("album captions") << "album" << 2 << 0 << QStringList{"common.js", "photoalbum-ot.js"};
        // An empty list also means that the run must return false, see the album branch of
        // runOrders().
        QTest::newRow("album 4") << "album" << 4 << 0 << QStringList();
        QTest::newRow("album -1") << "album" << -1 << 0 << QStringList();
        QTest::newRow("upload") << "upload" << 0 << 0 << QStringList{"common.js", "photoalbum.upload.js"};
    }

    void runOrders()
    {
        QFETCH(QString, run);
        QFETCH(int, target);
        QFETCH(int, mode);
        QFETCH(QStringList, files);
        ScriptFolder folder;
        // Every script that a row can name exists, so a name absent from the result was not
        // chosen, rather than not found.
        folder.writeRecording({"common.js", "importexport-common.js", "import-pocketpc-entry.js",
                               "export-pocketpc-entry.js", "export-pocketpc-companylist.js",
                               "photoalbum-tab.js", "photoalbum.js", "photoalbum-ot.js",
                               "photoalbum.upload.js"});
        KvzTest::DiaryFixture diary;
        RecordingTranslator translator;
        KVZScriptEnv env;
        QSignalSpy spy(&env, &KVZScriptEnv::scriptErrorOccured);
        if (run == QLatin1String("handheld")) {
            QVERIFY(env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET(target),
                                            KVZScriptEnv::IMPORTEXPORT_MODE(mode), diary.doc(), 7));
        } else if (run == QLatin1String("album")) {
            QCOMPARE(env.processPhotoAlbum(diary.doc(), target), !files.isEmpty());
        } else {
            // A null string means success; otherwise the result is the path of a missing file, as
            // in uploadChecksFilesFirst().
            QVERIFY(
                env.processPhotoAlbum4Upload(diary.doc(), QStringLiteral("photoalbum.upload.js"), QString())
                    .isNull());
        }
        QCOMPARE(translator.ran(), files);
        QCOMPARE(spy.count(), 0);
    }

    // Layout 3 asks for a script file. Without a choice the run must end before common.js is
    // evaluated; a chosen file runs after common.js, even from another folder and with a blank in
    // its name.
    void ownAlbumLayout()
    {
        ScriptFolder folder;
        folder.writeRecording({"common.js"});
        QTemporaryDir elsewhere;
        const QString own = elsewhere.filePath(QStringLiteral("mein layout.js"));
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tr('ran:own');");
        file.close();
        KvzTest::DiaryFixture diary;
        RecordingTranslator translator;
        KVZScriptEnv env;
        KVZFileDialogHelper::setNextFileNames({});
        QVERIFY(!env.processPhotoAlbum(diary.doc(), 3));
        QVERIFY(translator.ran().isEmpty());
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::cleanPath(folder.scripts()));
        KVZFileDialogHelper::setNextFileName(own);
        QVERIFY(env.processPhotoAlbum(diary.doc(), 3));
        QCOMPARE(translator.ran(), QStringList({"common.js", "own"}));
    }

    void uploadChecksFilesFirst()
    {
        ScriptFolder folder;
        KvzTest::DiaryFixture diary;
        RecordingTranslator translator;
        KVZScriptEnv env;
        QSignalSpy spy(&env, &KVZScriptEnv::scriptErrorOccured);
        // both missing: "common.js" is named
        QCOMPARE(env.processPhotoAlbum4Upload(diary.doc(), QStringLiteral("a.upload.js"), QString()),
                 QDir::cleanPath(folder.scripts()) + QStringLiteral("/common.js"));
        folder.writeRecording({"common.js"});
        QTemporaryDir other;
        QCOMPARE(env.processPhotoAlbum4Upload(diary.doc(), QStringLiteral("a.upload.js"), other.path()),
                 other.path() + QStringLiteral("/a.upload.js"));
        // common.js exists by now, yet it must not have run: both files have to be found before
        // the first is evaluated.
        QVERIFY(translator.ran().isEmpty());
        // An exception in the script does not change the null result, it goes out by the signal.
        // The count of 1 also shows that the two refusals above sent none.
        folder.write(QStringLiteral("a.upload.js"), "throw 1;");
        QVERIFY(env.processPhotoAlbum4Upload(diary.doc(), QStringLiteral("a.upload.js"), QString()).isNull());
        QCOMPARE(translator.ran(), QStringList{"common.js"});
        QCOMPARE(spy.count(), 1);
    }

    void tasks()
    {
        ScriptFolder folder;
        folder.write(QStringLiteral("common.js"),
                     "tr('task:' + task.entry_id + ':' + task.entry_ids.length);");
        KvzTest::DiaryFixture diary;
        RecordingTranslator translator;
        KVZScriptEnv env;
        env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC,
                                KVZScriptEnv::IMPORTEXPORT_MODE_IMPORT_ENTRY, diary.doc(), -1);
        QVERIFY(translator.seen.contains(QStringLiteral("task:-1:0")));
        QScriptEngine engine;
        // The ids are out of numeric order, so "12,3,7" shows that the script gets them in the
        // order given.
        env.setupEngineTask(engine, {12, 3, 7}, -1);
        QCOMPARE(engine.evaluate("task.entry_ids.join(',') + '/' + task.entry_id").toString(),
                 QStringLiteral("12,3,7/-1"));
        // the album runs have no "task"
        folder.write(QStringLiteral("photoalbum.js"), "tr('has task: ' + (typeof task));");
        // common.js still reads "task" and throws here, as the name is unknown, but the run goes
        // on to photoalbum.js. There typeof yields "undefined" for an unknown name instead of
        // throwing.
        env.processPhotoAlbum(diary.doc(), 1);
        QVERIFY(translator.seen.contains(QStringLiteral("has task: undefined")));
    }

    void openTransactionsEndWithTheRun()
    {
        ScriptFolder folder;
        folder.write(QStringLiteral("common.js"),
                     "document.beginTransaction(); document.beginTransaction();\n"
                     "throw new Error('mitten drin');");
        KvzTest::DiaryFixture diary;
        KVZDocument* doc = diary.doc();
        // The caller's transaction makes the level 1 and the script raises it to 3. Afterwards it
        // must be 1 again: the run ends what its script left open, but not what was open before.
        doc->beginTransaction();
        KVZScriptEnv env;
        env.processPhotoAlbum(doc, 0);
        QCOMPARE(doc->transactionLevel(), 1);
        doc->endTransaction();
    }
};

KVZ_TEST_MAIN(TstScriptEnv)
#include "tst_scriptenv.moc"
