#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzscriptlimits.h"
#include "kvzscriptwatchdog.h"
#include "kvztestsupport.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

using KvzTest::RecordingTranslator;
using KvzTest::ScriptFolder;

namespace {
const QByteArray EndlessAllocation =
    "var k = [];\nfor (;;) k.push(new Array(100001).join(\"xxxxxxxxxx\") + k.length);\n";
const char* const AllocateUnderLimit = "--allocate-under-limit";

// Short bounds while it lives.
struct TestLimits
{
    explicit TestLimits(int askAfterMs = 300)
    {
        KVZScriptLimits& limits = KVZScriptLimits::current();
        limits.askAfterMs = askAfterMs;
        limits.memoryGrowthMb = 32;
    }
    ~TestLimits() { KVZScriptLimits::current() = KVZScriptLimits(); }
};

struct Run
{
    QString hostile; // the file that misbehaves
    QString next;    // the one evaluated after it
};

Run filesOf(const QString& run)
{
    if (run == QLatin1String("printing"))
        return {QStringLiteral("print-common.js"), QStringLiteral("print-entries.js")};
    if (run == QLatin1String("album"))
        return {QStringLiteral("common.js"), QStringLiteral("photoalbum.js")};
    if (run == QLatin1String("upload"))
        return {QStringLiteral("common.js"), QStringLiteral("photoalbum.upload.js")};
    return {QStringLiteral("common.js"), QStringLiteral("importexport-common.js")};
}

void start(const QString& run, KVZScriptEnv& env, KVZDocument* doc)
{
    if (run == QLatin1String("printing")) {
        QList<QString> pictures;
        env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES, KVZScriptEnv::PRINTING_MODE_ENTRIES, doc,
                            {1}, QString(), &pictures, QString(), false, false);
    } else if (run == QLatin1String("album")) {
        env.processPhotoAlbum(doc, 1);
    } else if (run == QLatin1String("upload")) {
        env.processPhotoAlbum4Upload(doc, QStringLiteral("photoalbum.upload.js"), QString());
    } else {
        env.processImportExport(KVZScriptEnv::IMPORTEXPORT_TARGET_POCKETPC,
                                KVZScriptEnv::IMPORTEXPORT_MODE_NONE, doc, -1);
    }
}

QList<KVZMessageBox::Shown> askedQuestions()
{
    QList<KVZMessageBox::Shown> asked;
    for (const KVZMessageBox::Shown& box : KVZMessageBox::shown()) {
        if (box.icon == QMessageBox::Question)
            asked << box;
    }
    return asked;
}

// In a child process under an address-space limit 400 MB beyond what it holds: the
// endless allocation, then a next file; prints what was reported and what the next
// file left.
int allocateUnderLimit()
{
    // The memory bound is the one of the limit; no question may come first.
    KVZScriptLimits::current().askAfterMs = 600000;
    ScriptFolder folder;
    folder.write(QStringLiteral("hostile.js"), EndlessAllocation);
    folder.write(QStringLiteral("next.js"), "var after = 'next ran';");
    KVZScriptEnv env;
    QObject::connect(
        &env, &KVZScriptEnv::scriptErrorOccured,
        [](const QString&, int, const QString& message) { std::printf("%s\n", qPrintable(message)); });
    // The first engine of a process reserves its code space (some 2 GB), so the limit
    // comes after it.
    QScriptEngine engine;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(KVZScriptWatchdog::processMemoryBytes() + (qint64(400) << 20));
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        return 2;
    env.execScriptFile(engine, QStringLiteral("hostile.js"), folder.scripts());
    env.execScriptFile(engine, QStringLiteral("next.js"), folder.scripts());
    std::printf("%s\n", qPrintable(engine.globalObject().property(QStringLiteral("after")).toString()));
    return 0;
}
} // namespace

// The watchdog over every script run: scripts that never end, grow without end or
// recurse too deep end with a report, and the run goes on.
class TstScriptWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void init() { KVZMessageBox::clearShown(); }

    void hostileScripts_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message"); // how the report begins
        QTest::addColumn<int>("line");
        const QString longRun = QStringLiteral("Script abgebrochen: Es lief ");
        const QString tooBig = QStringLiteral("Script abgebrochen: Es belegte mehr als 32 MB Speicher.");
        const QString tooDeep = QStringLiteral("RangeError: Maximum call stack size exceeded.");
        const QByteArray layout = "var layout = print.manager.createOutputLayout('L');\n";
        QTest::newRow("endless loop")
            << "printing" << QByteArray("var i = 0;\nwhile (true) {}\n") << true << longRun << 2;
        QTest::newRow("endless loop of statements")
            << "printing" << QByteArray("var i = 0;\nfor (;;) {\n  i = i + 1;\n}\n") << true << longRun << 3;
        QTest::newRow("endless calls without a loop")
            << "printing"
            << QByteArray("function f(n) {\n  if (n > 0) { tr('x'); f(n - 1); f(n - 1); }\n}\nf(80);\n")
            << true << longRun << 2;
        QTest::newRow("endless allocation")
            << "printing"
            << QByteArray("var k = [], s = new Array(100001).join('x');\nfor (;;) k.push(s.toUpperCase());\n")
            << false << tooBig << 2;
        QTest::newRow("deep recursion")
            << "printing" << QByteArray("function f(n) { return f(n + 1) + 1; }\nf(0);\n") << false << tooDeep
            << 1;
        QTest::newRow("deep recursion through the layout engine")
            << "printing"
            << layout +
                   "var o = { toString: function () { layout.createText('f1', 'black', o); return 'x'; } };\n"
                   "layout.createText('f1', 'black', o);\n"
            << false << tooDeep << 2;
        QTest::newRow("endless loop in a callback to the layout engine")
            << "printing"
            << layout + "layout.createText('f1', 'black', { toString: function () {\n  for (;;) {}\n} });\n"
            << true << longRun << 3;
        QTest::newRow("album") << "album" << QByteArray("for (;;) {}\n") << true << longRun << 1;
        QTest::newRow("upload album") << "upload" << QByteArray("for (;;) {}\n") << true << longRun << 1;
        QTest::newRow("handheld") << "handheld" << QByteArray("for (;;) {}\n") << true << longRun << 1;
    }

    void hostileScripts()
    {
        QFETCH(QString, run);
        QFETCH(QByteArray, script);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        QFETCH(int, line);
        // Where no question is due, none may come first.
        TestLimits limits(asked ? 300 : 600000);
        KvzTest::DiaryFixture diary;
        ScriptFolder folder;
        const Run files = filesOf(run);
        folder.writeRecording({"common.js", files.next});
        folder.write(QStringLiteral("print-common.js"), "");
        folder.write(files.hostile, script);
        RecordingTranslator translator;
        KVZScriptEnv env;
        QSignalSpy errors(&env, &KVZScriptEnv::scriptErrorOccured);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        start(run, env, diary.doc());
        const qint64 took = clock.elapsed();

        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), folder.path(files.hostile));
        const QString reported = errors.at(0).at(2).toString();
        QVERIFY2(reported.startsWith(message), qPrintable(reported.left(300)));
        QCOMPARE(errors.at(0).at(1).toInt(), line);
        QVERIFY(translator.ran().contains(files.next));
        const QList<KVZMessageBox::Shown> shown = askedQuestions();
        QCOMPARE(shown.size(), asked ? 1 : 0);
        QVERIFY2(took < KvzTest::WatchdogMs, qPrintable(QString::number(took)));
        if (asked) {
            QVERIFY(shown.first().text.contains(folder.path(files.hostile)));
            // asked no earlier than the bound, less one tick of the watch's coarse clock (10 ms
            // where the kernel ticks slowest)
            QVERIFY2(took >= 290, qPrintable(QString::number(took)));
            // The event loop turned during the run: the windows repainted and fired their timers.
            QVERIFY(ticks > 0);
        }
    }

    // Answered no, the question comes again after as long once more; the time a dialog
    // of the script waits for the user does not count. A script that then ends by
    // itself reports nothing.
    void scriptsThatEndByThemselves_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("questions");
        QTest::newRow("answered no twice") << QByteArray("while (questionsAsked() < 2) {}\n") << 2;
        QTest::newRow("waiting in dialogs") << QByteArray("waitForUser();\nwaitForUser();\n") << 0;
    }

    void scriptsThatEndByThemselves()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, questions);
        TestLimits limits(400);
        ScriptFolder folder;
        folder.write(QStringLiteral("slow.js"), script + "var done = 1;");
        KVZScriptEnv env;
        QSignalSpy errors(&env, &KVZScriptEnv::scriptErrorOccured);
        QScriptEngine engine;
        const auto questionsAsked = [](QScriptContext*, QScriptEngine*) -> QScriptValue {
            return QScriptValue(askedQuestions().size());
        };
        // As a modal dialog does: an event loop of its own until the user answers.
        const auto waitForUser = [](QScriptContext*, QScriptEngine*) -> QScriptValue {
            QEventLoop dialog;
            QTimer::singleShot(250, &dialog, &QEventLoop::quit);
            dialog.exec();
            return QScriptValue();
        };
        engine.globalObject().setProperty(QStringLiteral("questionsAsked"),
                                          engine.newFunction(questionsAsked));
        engine.globalObject().setProperty(QStringLiteral("waitForUser"), engine.newFunction(waitForUser));
        for (int n = 0; n < questions; ++n)
            KVZMessageBox::setNextAnswer(QMessageBox::No);
        QElapsedTimer clock;
        clock.start();
        env.execScriptFile(engine, QStringLiteral("slow.js"), folder.scripts());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(engine.globalObject().property(QStringLiteral("done")).toInt32(), 1);
        QCOMPARE(askedQuestions().size(), questions);
        QVERIFY(clock.elapsed() >= questions * 400 - 10);
    }

    // The windows repaint and fire their timers while a script runs, but a click waits
    // for its end: no command starts inside a run.
    void inputIsHeldWhileAScriptRuns()
    {
        TestLimits limits;
        ScriptFolder folder;
        folder.write(QStringLiteral("endless.js"), "for (;;) {}");
        QPushButton button(QStringLiteral("Drucken"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QSignalSpy clicks(&button, &QPushButton::clicked);
        bool clicked = false;
        QTimer::singleShot(50, &button, [&] {
            QTest::mouseClick(&button, Qt::LeftButton);
            clicked = true;
        });
        KVZScriptEnv env;
        QScriptEngine engine;
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        env.execScriptFile(engine, QStringLiteral("endless.js"), folder.scripts());
        QVERIFY(clicked);
        QCOMPARE(clicks.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
    }

    // Without the watchdog the engine dies when the limit refuses an allocation.
    void allocationUnderAnAddressSpaceLimit()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(AllocateUnderLimit)});
        QVERIFY(child.waitForFinished(120000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(QLatin1String("Script abgebrochen: Es belegte mehr als")), qPrintable(out));
        QVERIFY(out.contains(QLatin1String("next ran")));
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    KvzTest::init();
    if (argc > 1 && qstrcmp(argv[1], AllocateUnderLimit) == 0)
        return allocateUnderLimit();
    TstScriptWatchdog tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_scriptwatchdog.moc"
