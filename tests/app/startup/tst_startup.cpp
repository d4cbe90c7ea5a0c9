/*
 * Checks what happens between the program's start and its first window: which documents open, what
 * a terminal is told, which language, translation and dictionary files are chosen, and how stored
 * auto texts move to a new settings group. Most tests call KVZStartup in this process and look at
 * the returned values, at QSettings, and at the message boxes and desktop calls that were
 * recorded. The terminal tests instead start the built programs as child processes with an
 * environment and home folder of their own, then compare output, exit code and leftovers. Tests in
 * this process share the settings, the recorders and one temporary application folder, so init()
 * clears the first two before each test and data row. What a test puts into the application folder
 * or installs in the application object is not cleared there, and the test has to see to that
 * itself.
 */
#include "kvzappfolders.h"
#include "kvzapplication.h"
#include "kvzautotexts.h"
#include "kvzcellwindow.h"
#include "kvzcommandlock.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzeditingdialog.h"
#include "kvzinputhold.h"
#include "kvzlanguages.h"
#include "kvzlanguagewidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzstartup.h"
#include "kvzsystemlanguage.h"
#include "kvztestsupport.h"
#include "kvztipswidget.h"
#include "kvzwhenfree.h"
#include "myproxystyle.h"

#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QInputMethodEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTranslator>

#include <algorithm>
#include <optional>

namespace {
// The usage as the program's Spanish translation gives it.
QString spanishUsage()
{
    // The translator is a local object: its destructor takes it out of the application again, so
    // Spanish applies just while the return value is built. If the file cannot be loaded, the
    // empty result becomes the expected output of the Spanish row, which then fails against the
    // usage the program prints.
    QTranslator translator;
    if (!translator.load(QStringLiteral("kvz_es"), QStringLiteral(KVZ_TRANSLATIONS_DIR)))
        return QString();
    QCoreApplication::installTranslator(&translator);
    return KVZStartup::usage(QStringLiteral("kelvodex")) + "\n";
}

// "d:" a diary to open, "i:" an exchange file to import.
QStringList describe(const QList<KVZStartup::Opening>& openings)
{
    // Plain strings let QCOMPARE print a readable difference. An opening {"/tmp/r.kze", true}
    // becomes "i:/tmp/r.kze", and an unsaved document with an empty path becomes "d:", which stays
    // distinct from an empty list, where nothing opens.
    QStringList out;
    for (const auto& o : openings)
        out << (o.importExchangeFile ? QStringLiteral("i:") : QStringLiteral("d:")) + o.path;
    return out;
}

// A program run from a terminal in a home folder of its own.
struct Run
{
    // The defaults describe a failed run. A process stopped by the watchdog returns with them
    // untouched, so it cannot pass for a normal exit with code 0, 1 or 2.
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
    // What it left in the home folder.
    QStringList homeEntries;
};

// Without DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, as over ssh; windowSystem gives it the
// offscreen one, windowSystemSettings others.
Run runFromTerminal(const QString& program, const QStringList& arguments, const QString& language,
                    bool windowSystem, const QProcessEnvironment& windowSystemSettings = {})
{
    // Both folders are deleted when the function returns, so the entries of the home folder have
    // to be read before that. The runtime folder is kept apart from it, so that what is put there
    // does not appear in homeEntries.
    QTemporaryDir home;
    QTemporaryDir runtime; // the session's own folder, as a desktop gives it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the environment of the test run apart from these. LC_ALL, LC_MESSAGES and
    // LANGUAGE take precedence over LANG, so with one of them left in place the language asked for
    // by the row would have no effect.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY",
                             "QT_QPA_PLATFORM", KVZAppFolders::BaseFolderVariable})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), language);
    environment.insert(QStringLiteral("HOME"), home.path());
    // Configuration and data are directed to visible folders below the home folder. Settings
    // written by the child would create "config" there, and the callers' check for an empty
    // homeEntries would fail.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (windowSystem)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so that the caller's values replace those set above under the same name, for
    // example another QT_QPA_PLATFORM.
    environment.insert(windowSystemSettings);
    QProcess process;
    process.setProcessEnvironment(environment);
    // A relative name such as "a.kz2" is looked up in the empty home folder, and a file the
    // program creates beside it would show in homeEntries.
    process.setWorkingDirectory(home.path());
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(KvzTest::WatchdogMs)) {
        // kill() does not wait for the end of the process. The second wait does, so that the
        // QProcess is not destroyed with its child still running. The run is returned early and
        // keeps its failure defaults.
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("still running after the watchdog");
        return run;
    }
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    // Decoded as UTF-8 because the expected sentences contain umlauts and typographic quotes. The
    // languages the rows pass name UTF-8 as their encoding for the same reason.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.homeEntries = QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    return run;
}

// A display that no X server serves here: neither its socket nor its lock file is there.
QString displayWithoutServer()
{
    // Counts upwards until both files are absent: if /tmp/.X99-lock exists, 99 is passed over and
    // ":100" is tried next. Either file alone is enough to rule a number out.
    for (int number = 99;; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// Creates an empty file together with its parent folders, which dictionaryWarning() relies on
// because it removes the folder first. A failing QVERIFY returns from this helper and marks the
// running test as failed, but the caller goes on.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Reads a list stored as a QSettings array. The count comes from "values/size", and index 0 here
// is the key "values/1/centry". A missing group gives a count of 0 and so an empty list. Array and
// group have to be closed in reverse order, or later keys on the same object would get their
// prefix.
QStringList entries(QSettings& s, const QString& group)
{
    QStringList out;
    s.beginGroup(group);
    const int n = s.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        out << s.value(QStringLiteral("centry")).toString();
    }
    s.endArray();
    s.endGroup();
    return out;
}

// Counterpart of entries() with the same layout, used to set up lists as an earlier start would
// have left them. Passing the size stores the count at once, so that an empty list is recorded
// with size 0 too.
void writeEntries(QSettings& s, const QString& group, const QStringList& values)
{
    s.beginGroup(group);
    s.beginWriteArray(QStringLiteral("values"), values.size());
    for (int i = 0; i < values.size(); ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("centry"), values.at(i));
    }
    s.endArray();
    s.endGroup();
}
} // namespace

// A dialog that edits the diary.
class EditingDialog : public KVZEditingDialog
{
public:
    using KVZEditingDialog::KVZEditingDialog;

protected:
    bool hasChanges() const override { return false; }
};

// QTest calls the private slots in the order of their declaration, and a slot named with the
// suffix _data fills the table for the slot without it. The temporary folder is a member, so it
// lasts through all the tests and plays the part of the installation folder.
class TstStartup : public QObject
{
    Q_OBJECT
    QTemporaryDir appDir;

private slots:
    void initTestCase()
    {
        // The base folder is "bin" and not the temporary folder itself, because the program's data
        // is expected beside it: languageFiles() looks for Translations, NCreport/i18n and
        // Dictionaries one level above "bin".
        QDir().mkpath(appDir.filePath(QStringLiteral("bin")));
        KVZAppFolders::setBaseFolder(appDir.filePath(QStringLiteral("bin")));
    }

    void init()
    {
        // Runs before each test function and before each data row. Without it a language or reopen
        // key stored by one row would steer the next, and tests that count boxes or calls, such as
        // dictionaryWarning() with exactly one box, would count older ones.
        QSettings().clear();
        KVZSystemLanguage::reset();
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
        KVZShellHooks::reset();
    }

    void documentsToOpen_data()
    {
        QTest::addColumn<QString>("fileOpenPath");
        // An invalid QVariant means that the key is not stored at all, while QVariant("") stores
        // an empty path. The two differ in the result: the first opens nothing by itself, the
        // second opens an unsaved document, "d:".
        QTest::addColumn<QVariant>("reopen");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("expected");
        // The first argument is the program's own name and must not be taken for a file, as the
        // row "nothing" shows.
        const QString k = QStringLiteral("kelvodex");
        QTest::newRow("nothing") << QString() << QVariant() << QStringList{k} << QStringList{};
        QTest::newRow("only argument")
            << QString() << QVariant() << QStringList{k, "a.kz2"} << QStringList{"d:a.kz2"};
        QTest::newRow("-file without its file")
            << QString() << QVariant() << QStringList{k, "-file"} << QStringList{};
        QTest::newRow("-file with follower")
            << QString() << QVariant() << QStringList{k, "-file", "b.kz2"} << QStringList{"d:b.kz2"};
        QTest::newRow("-file last of several")
            << QString() << QVariant() << QStringList{k, "x", "-file"} << QStringList{};
        // One unknown option refuses the whole command line: b.kz2 is not opened although "-file
        // b.kz2" would be valid by itself.
        QTest::newRow("unknown option") << QString() << QVariant() << QStringList{k, "-x", "-file", "b.kz2"}
                                        << QStringList{};
        // One diary at a time: a second file is refused, and nothing opens.
        QTest::newRow("-file and another file")
            << QString() << QVariant() << QStringList{k, "a.kz2", "-file", "b.kz2"} << QStringList{};
        QTest::newRow("two files") << QString() << QVariant() << QStringList{k, "a.kz2", "b.kz2"}
                                   << QStringList{};
        // After "--" a leading dash has no meaning any more, so "-a.kz2" and even "--help" are
        // names of files.
        QTest::newRow("a name with a dash after --")
            << QString() << QVariant() << QStringList{k, "--", "-a.kz2"} << QStringList{"d:-a.kz2"};
        QTest::newRow("--help after --")
            << QString() << QVariant() << QStringList{k, "--", "--help"} << QStringList{"d:--help"};
        QTest::newRow("-file twice") << QString() << QVariant()
                                     << QStringList{k, "-file", "a.kz2", "-file", "b.kz2"} << QStringList{};
        // "-style" takes the following "fusion" as its value, while "-style=fusion" carries its
        // own and "--reverse" has none. If the value were not consumed, "fusion" would count as a
        // first file and a.kz2 would be one too many.
        QTest::newRow("the toolkit's options pass")
            << QString() << QVariant()
            << QStringList{k, "-style", "fusion", "--reverse", "-style=fusion", "a.kz2"}
            << QStringList{"d:a.kz2"};
        QTest::newRow("exchange file")
            << QString() << QVariant() << QStringList{k, "/tmp/r.kze"} << QStringList{"i:/tmp/r.kze"};
        // The suffix is compared with its case: "r.kze" is imported, but "r.KZE" is opened as a
        // diary.
        QTest::newRow("exchange suffix in capitals")
            << QString() << QVariant() << QStringList{k, "r.KZE"} << QStringList{"d:r.KZE"};
        // The file of the event does not count towards the limit of one file on the command line.
        // Both open, the event's first.
        QTest::newRow("file-open event and argument")
            << "/e/event.kz2" << QVariant() << QStringList{k, "a.kz2"}
            << QStringList{"d:/e/event.kz2", "d:a.kz2"};
        QTest::newRow("file-open event of an exchange file")
            << "/e/r.kze" << QVariant() << QStringList{k} << QStringList{"i:/e/r.kze"};
        QTest::newRow("reopen key wins over arguments")
            << QString() << QVariant("/x/r.kz2") << QStringList{k, "a.kz2"} << QStringList{"d:/x/r.kz2"};
        QTest::newRow("reopen key is always a diary")
            << QString() << QVariant("/x/r.kze") << QStringList{k} << QStringList{"d:/x/r.kze"};
        QTest::newRow("reopen of an unsaved document")
            << QString() << QVariant("") << QStringList{k} << QStringList{"d:"};
        // The reopen key replaces the file from the arguments but not the one from the event, so
        // a.kz2 is dropped and two diaries remain, the event's first.
        QTest::newRow("file-open event and reopen key")
            << "/e/event.kz2" << QVariant("/x/r.kz2") << QStringList{k, "-file", "a.kz2"}
            << QStringList{"d:/e/event.kz2", "d:/x/r.kz2"};
    }

    void documentsToOpen()
    {
        QFETCH(QString, fileOpenPath);
        QFETCH(QVariant, reopen);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expected);
        QSettings settings;
        if (reopen.isValid())
            settings.setValue(KVZLanguageWidget::reopenFilenameKey, reopen);
        QCOMPARE(describe(KVZStartup::documentsToOpen(fileOpenPath, settings, arguments)), expected);
        // The key works for one start: documentsToOpen() has to remove it while reading, or each
        // later start would open the same document again and ignore its arguments.
        QVERIFY(!settings.contains(KVZLanguageWidget::reopenFilenameKey));
    }

    // The program started from a terminal, as over ssh: the usage and the version on standard
    // output, an unknown option, one without its value and a file too many refused on standard
    // error, naming them, all before the window system is asked for; a file to open without a
    // window system is told as much. It opens no window and writes no settings.
    void commandLineIsAnsweredOnTheTerminal_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("language"); // LANG
        QTest::addColumn<bool>("windowSystem");
        // Three results are told apart: 0 for an answered question such as --help, 2 for a command
        // line that is refused, and 1 for a valid command line that fails for lack of a window
        // system.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        const QString kelvodex = QStringLiteral(KVZ_PROGRAM);
        const QString maker = QStringLiteral(KVZ_DEMO_MAKER);
        // Built in this process without the program's translation, so the text is in the German of
        // the sources, which is what a child under de_DE has to print.
        const QString usage = KVZStartup::usage(QStringLiteral("kelvodex")) + "\n";
        const QString german = QStringLiteral("de_DE.UTF-8");
        const QString hint = QStringLiteral("Hilfe zum Aufruf: kelvodex --help\n");
        const QString noDisplay = QStringLiteral(
            "Kelvodex braucht eine grafische Oberfläche, doch es ist keine Anzeige eingestellt "
            "(DISPLAY).\n");
        QTest::newRow("--help") << kelvodex << QStringList{"--help"} << german << false << 0 << usage
                                << QString();
        QTest::newRow("-h after a file")
            << kelvodex << QStringList{"a.kz2", "-h"} << german << false << 0 << usage << QString();
        // "-style" uses up "fusion" and "-reverse" has no value, so "--help" is still read as an
        // option and not swallowed as a value.
        QTest::newRow("--help after the toolkit's options")
            << kelvodex << QStringList{"-style", "fusion", "-reverse", "--help"} << german << false << 0
            << usage << QString();
        QTest::newRow("--help in Spanish") << kelvodex << QStringList{"--help"} << "es_ES.UTF-8" << false << 0
                                           << spanishUsage() << QString();
        QTest::newRow("--version") << kelvodex << QStringList{"--version"} << german << false << 0
                                   << KVZStartup::version() + "\n" << QString();
        // The same refusals are expected with and without a display. If the window system were
        // checked before the arguments, the rows without one would end with code 1 and the
        // sentence about the missing display.
        for (const bool windowSystem : {false, true}) {
            const char* where = windowSystem ? "with a display" : "without a display";
            QTest::addRow("unknown option, %s", where)
                << kelvodex << QStringList{"--bogus", "a.kz2"} << german << windowSystem << 2 << QString()
                << "Unbekannte Option: --bogus\n" + hint;
            QTest::addRow("-file without its file, %s", where)
                << kelvodex << QStringList{"-file"} << german << windowSystem << 2 << QString()
                << "Nach -file fehlt der Wert.\n" + hint;
            QTest::addRow("two files, %s", where)
                << kelvodex << QStringList{"a.kz2", "b.kz2"} << german << windowSystem << 2 << QString()
                << "Eine Datei zu viel: b.kz2\n" + hint;
        }
        QTest::newRow("a single-dash option") << kelvodex << QStringList{"-x"} << german << false << 2
                                              << QString() << "Unbekannte Option: -x\n" + hint;
        QTest::newRow("a file after -file")
            << kelvodex << QStringList{"-file", "a.kz2", "b.kz2"} << german << false << 2 << QString()
            << "Eine Datei zu viel: b.kz2\n" + hint;
        QTest::newRow("-file twice") << kelvodex << QStringList{"-file", "a.kz2", "-file", "b.kz2"} << german
                                     << false << 2 << QString()
                                     << "-file ist zweimal angegeben: b.kz2\n" + hint;
        // The toolkit's options are checked for their value too: "-style" at the end is refused by
        // name with code 2, although a file to open was given.
        QTest::newRow("a toolkit's option without its value")
            << kelvodex << QStringList{"a.kz2", "-style"} << german << false << 2 << QString()
            << "Nach -style fehlt der Wert.\n" + hint;
        QTest::newRow("unknown option in English")
            << kelvodex << QStringList{"--bogus"} << "en_GB.UTF-8" << false << 2 << QString()
            << "Unknown option: --bogus\nFor usage help: kelvodex --help\n";
        QTest::newRow("a file, without a display")
            << kelvodex << QStringList{"a.kz2"} << german << false << 1 << QString() << noDisplay;
        QTest::newRow("a name with a dash after --, without a display")
            << kelvodex << QStringList{"--", "-foo.kz2"} << german << false << 1 << QString() << noDisplay;
        // Choosing the platform by argument does not replace the display. With DISPLAY unset the
        // user hears that none is set, and not that one is out of reach.
        QTest::newRow("no display on X11 asked for") << kelvodex << QStringList{"-platform", "xcb", "a.kz2"}
                                                     << german << false << 1 << QString() << noDisplay;
    }

    void commandLineIsAnsweredOnTheTerminal()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, language);
        QFETCH(bool, windowSystem);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Run run = runFromTerminal(program, arguments, language, windowSystem);
        // Standard error is compared first, because on a failure its text usually says why output
        // and exit code differ as well.
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, exitCode);
        // An empty list means that neither the "config" nor the "data" folder was created, so no
        // settings were written on the way to the answer.
        QCOMPARE(run.homeEntries, QStringList());
    }

    // A window system set but out of reach (a lost X server, a stale remote session, no Wayland
    // compositor) or one that cannot start (no such plug-in): the toolkit would abort; the user
    // is told which in their language instead, below the toolkit's own cause. A display out of
    // reach is no fault of the installation: the toolkit's line on a plug-in found but not loaded
    // is left out.
    void unreachableWindowSystemIsTold_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("language");
        // Part of the toolkit's own message. Empty marks the rows whose display is out of reach,
        // and the test uses that to decide whether the real plug-in has to be installed. The text
        // after "Available platform plugins are: " depends on the installation and is left out.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("sentence");
        const QString german = QStringLiteral("de_DE.UTF-8");
        const QString english = QStringLiteral("en_GB.UTF-8");
        const QString told = QStringLiteral("Kelvodex braucht eine grafische Oberfläche, doch die "
                                            "eingestellte Anzeige ist nicht erreichbar.");
        const QString x11 = QStringLiteral("xcb");
        QTest::newRow("a display without a server") << x11 << german << QString() << told;
        QTest::newRow("a display without a server, in English")
            << x11 << english << QString()
            << QStringLiteral("Kelvodex needs a graphical desktop, but the display set cannot be reached.");
        QTest::newRow("Wayland without a compositor") << QStringLiteral("wayland") << german << QString() << told;
        const QString available = QStringLiteral("Available platform plugins are: ");
        QTest::newRow("no such window system")
            << QStringLiteral("nosuchplugin") << german << available
            << QStringLiteral("Kelvodex braucht eine grafische Oberfläche, doch das Fenstersystem "
                              "„nosuchplugin“ lässt sich nicht starten.");
        QTest::newRow("no such window system, in English")
            << QStringLiteral("nosuchplugin") << english << available
            << QStringLiteral("Kelvodex needs a graphical desktop, but the window system "
                              "“nosuchplugin” cannot be started.");
    }

    void unreachableWindowSystemIsTold()
    {
        QFETCH(QString, platform);
        QFETCH(QString, language);
        QFETCH(QString, cause);
        QFETCH(QString, sentence);
        // The toolkit's plug-in of a display's platform (the one for "wayland" is named
        // "generic"), where the toolkit looks for it.
        const QString plugin = platform == QLatin1String("xcb") ? "libqxcb.so" : "libqwayland-generic.so";
        const QStringList folders = QCoreApplication::libraryPaths();
        // Without the plug-in the toolkit would fail for another reason and lead to another
        // sentence, so the row is skipped. Rows with a cause ask for a plug-in that does not exist
        // and need no such check.
        if (cause.isEmpty() && std::none_of(folders.begin(), folders.end(), [&plugin](const QString& folder) {
                return QFileInfo::exists(folder + "/platforms/" + plugin);
            }))
            QSKIP(qPrintable(
                QStringLiteral("The toolkit's %1 platform plug-in is not installed.").arg(platform)));
        QProcessEnvironment settings;
        settings.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // An unset DISPLAY would give the sentence about no display being set, so xcb needs one
        // that leads nowhere. Wayland needs no setting: its socket is looked for in
        // XDG_RUNTIME_DIR, which runFromTerminal() points to a new, empty folder.
        if (platform == QLatin1String("xcb"))
            settings.insert(QStringLiteral("DISPLAY"), displayWithoutServer());
        const Run run = runFromTerminal(QStringLiteral(KVZ_PROGRAM), {"a.kz2"}, language, false, settings);
        // The toolkit's own lines on what it tried come first.
        const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // last() must not be called on an empty list, so a silent program is compared as an empty
        // string and fails with a readable difference.
        QCOMPARE(lines.isEmpty() ? QString() : lines.last(), sentence);
        // For rows without a cause this holds for any output, since every string contains the
        // empty one. The toolkit's wording is checked just for the platform that does not exist.
        QVERIFY2(run.err.contains(cause), qPrintable(run.err));
        QVERIFY2(!run.err.contains(QLatin1String("even though it was found")), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.homeEntries, QStringList());
    }

    // Every tool of the build (the benchmarks, the diary generator, the sample-diary maker)
    // answers --help and refuses an unknown option by name, from a terminal without a display.
    void toolsAnswerTheirCommandLine_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("argument");
        const QStringList tools = QStringLiteral(KVZ_TOOLS).split(QLatin1Char(','));
        // The list comes from the build as one string separated by commas. These two names guard
        // against a list that arrives incomplete, which would otherwise just produce fewer rows
        // and still pass.
        QVERIFY(tools.contains(QStringLiteral("make_demo_project")));
        QVERIFY(tools.contains(QStringLiteral("bench_ftp")));
        for (const QString& tool : tools) {
            QTest::addRow("%s --help", qPrintable(tool)) << tool << "--help";
            QTest::addRow("%s --bogus", qPrintable(tool)) << tool << "--bogus";
        }
    }

    void toolsAnswerTheirCommandLine()
    {
        QFETCH(QString, tool);
        QFETCH(QString, argument);
        // The tools are expected in the same folder as the program.
        const QString path = QFileInfo(QStringLiteral(KVZ_PROGRAM)).dir().filePath(tool);
        const Run run = runFromTerminal(path, {argument}, QStringLiteral("de_DE.UTF-8"), false);
        QCOMPARE(run.exitStatus, QProcess::NormalExit);
        if (argument == QLatin1String("--help")) {
            QCOMPARE(run.err, QString());
            // Just the beginning is compared, because the rest of the usage differs from tool to
            // tool. The refusal in the other branch is the same sentence for each tool and is
            // compared in full, with the tool's name in the hint.
            QVERIFY2(run.out.startsWith(QStringLiteral("usage: %1").arg(tool)), qPrintable(run.out));
            QCOMPARE(run.exitCode, 0);
        } else {
            QCOMPARE(run.out, QString());
            QCOMPARE(run.err,
                     QStringLiteral("Unbekannte Option: --bogus\nHilfe zum Aufruf: %1 --help\n").arg(tool));
            QCOMPARE(run.exitCode, 2);
        }
        QCOMPARE(run.homeEntries, QStringList());
    }

    void exchangeFileStartsNewDocumentAndImports()
    {
        KVZMainWindow window;
        // Cleared again after the window is built, so that the box examined below can come from
        // nothing but the opening of the file.
        KVZMessageBox::clearShown();
        const QString missing = QDir::tempPath() + "/report.kze";
        // The second value marks the path as an exchange file to import. The test depends on there
        // being no report.kze in the temporary folder, since the error is what shows that the
        // import was tried.
        KVZStartup::openDocuments(&window, {{missing, true}});
        // the import reads the file first: a missing one is told
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Datenbankfehler"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(QDir::toNativeSeparators(missing)));
        // The failed import must leave a usable document behind: openDocuments() has started a new
        // one, and it is still valid and still counts as new.
        QVERIFY(window.document->isStateValid());
        QVERIFY(window.document->isStateNew());
    }

    void startPageWaitsUntilTheUserIsFree_data()
    {
        QTest::addColumn<QString>("busy");
        QTest::addColumn<bool>("welcome");
        QTest::newRow("welcome page, a run holds the window") << "run" << true;
        QTest::newRow("tip of the day, a run holds the window") << "run" << false;
        QTest::newRow("welcome page, a box waits for its answer") << "box" << true;
        QTest::newRow("welcome page, work holds the input") << "hold" << true;
    }

    // The page's time comes while the user is busy: it opens once they are free, not among
    // the boxes of a run, where it would take input.
    void startPageWaitsUntilTheUserIsFree()
    {
        QFETCH(QString, busy);
        QFETCH(bool, welcome);
        KVZMainWindow window;
        QSettings settings;
        settings.setValue(KVZTipsWidget::ShowWelcomePageOnStartKey, welcome);
        // Tips are switched on in each row. With the welcome page switched on as well, the welcome
        // page is expected, so this also checks which of the two goes first.
        settings.setValue(KVZTipsWidget::ShowTipsOnStartKey, true);
        KVZDialogs::clearShown();
        QStringList pages;
        // The handler answers in place of the user: it notes which page was opened and returns
        // Rejected as the dialog's result. It writes to pages by reference, so that list must
        // outlive each page opened in this test.
        KVZDialogs::setNextHandler([&pages](QDialog* dialog) {
            auto* page = qobject_cast<KVZTipsWidget*>(dialog);
            pages << (page && page->isWelcomePage() ? "welcome" : "tip");
            return int(QDialog::Rejected);
        });
        {
            // Just one of the three is put to use. The optionals leave the other locks unmade, and
            // the end of the block destroys whatever was made, which is the moment the user
            // becomes free.
            std::optional<KVZCommandLock> run;
            std::optional<KVZInputHold> hold;
            QDialog box;
            if (busy == "run") {
                run.emplace();
            } else if (busy == "hold") {
                hold.emplace();
            } else {
                // show() returns at once, where exec() would block the test. The comparison makes
                // sure that the box really is the active modal window, or the row would test a
                // user who is not busy at all.
                box.setWindowModality(Qt::ApplicationModal);
                box.show();
                QCOMPARE(QApplication::activeModalWidget(), &box);
            }
            KVZStartup::scheduleStartPage(&window, false);
            // The page's time has come when it opened or waits.
            QTRY_VERIFY_WITH_TIMEOUT(!pages.isEmpty() || KVZWhenFree::waiting() == 1, KvzTest::WatchdogMs);
            // The wait above also ends when a page has opened too early. That case then fails here
            // with the page's name, and not after the full watchdog time.
            QCOMPARE(pages, QStringList());
            QCOMPARE(KVZDialogs::shown(), QStringList());
        }
        // The block has ended and nothing holds the user any more, so the waiting page must open
        // by itself. A waiting count of 0 afterwards shows that it was taken off the queue and
        // will not open twice.
        QTRY_COMPARE_WITH_TIMEOUT(pages, QStringList{welcome ? "welcome" : "tip"}, KvzTest::WatchdogMs);
        QCOMPARE(KVZWhenFree::waiting(), 0);
    }

    void readLanguage_data()
    {
        QTest::addColumn<int>("stored"); // -1: none
        QTest::addColumn<int>("system");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("storedAfter"); // -1: none
        // A stored code that the program knows is returned and left as it is. The system is
        // English here, so a stored 42 shows that the user's choice goes before the system's
        // language.
        for (const auto& language : KVZLanguages::all())
            QTest::addRow("%d kept", language.code)
                << language.code << int(QLocale::English) << language.code << language.code;
        // An unknown stored code gives way to English and not to the system's language: with a
        // German system the result is 31, not 42, and 31 is written over the old value. The next
        // row shows the same for 52, although 51 and 53 are known.
        QTest::newRow("French replaced") << int(QLocale::French) << int(QLocale::German) << 31 << 31;
        QTest::newRow("52 replaced") << 52 << int(QLocale::German) << 31 << 31;
        // The system's own language is used and not stored; one the program lacks gives way
        // to English for good.
        QTest::newRow("English system") << -1 << int(QLocale::English) << 31 << -1;
        QTest::newRow("German system") << -1 << int(QLocale::German) << 42 << -1;
        QTest::newRow("Spanish system") << -1 << int(QLocale::Spanish) << 111 << -1;
        QTest::newRow("French system") << -1 << int(QLocale::French) << 31 << 31;
    }

    void readLanguage()
    {
        QFETCH(int, stored);
        QFETCH(int, system);
        QFETCH(int, expected);
        QFETCH(int, storedAfter);
        // Has to be set before readLanguage(), which falls back on it when no code is stored.
        KVZSystemLanguage::set(QLocale::Language(system));
        QSettings settings;
        if (stored >= 0)
            settings.setValue(KVZAutoTexts::LanguageSettingsKey, stored);
        QCOMPARE(KVZStartup::readLanguage(settings), expected);
        // The default of -1 stands for a key that is not there, so the rows expecting -1 prove
        // that nothing was stored.
        QCOMPARE(settings.value(KVZAutoTexts::LanguageSettingsKey, -1).toInt(), storedAfter);
    }

    // One start under an English system leaves every later start under a German one German.
    void theLanguageFollowsTheSystem()
    {
        QSettings settings;
        KVZSystemLanguage::set(QLocale::English);
        QCOMPARE(KVZStartup::readLanguage(settings), 31);
        KVZSystemLanguage::set(QLocale::German);
        QCOMPARE(KVZStartup::readLanguage(settings), 42);
        // Read a second time to show that the first reading under German had no side effect
        // either.
        QCOMPARE(KVZStartup::readLanguage(settings), 42);
    }

    void languageFiles_data()
    {
        // The user variants 53, 55 and 54 share locale, Qt files, report texts and dictionary with
        // 42, 31 and 111. They differ in the program's own file alone, which ends in "_user".
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("stems");
        QTest::addColumn<QString>("dictionary");
        QTest::newRow("German") << 42 << "de_DE"
                                << QStringList{"qt_de_DE", "qtBase_de_DE", "ncreport_de", "kvz_de"}
                                << "kvz_DE";
        QTest::newRow("German user") << 53 << "de_DE"
                                     << QStringList{"qt_de_DE", "qtBase_de_DE", "ncreport_de", "kvz_de_user"}
                                     << "kvz_DE";
        QTest::newRow("English") << 31 << "en_GB"
                                 << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kvz_en"}
                                 << "kvz_EN";
        QTest::newRow("English user")
            << 55 << "en_GB" << QStringList{"qt_en_GB", "qtBase_en_GB", "ncreport_en", "kvz_en_user"}
            << "kvz_EN";
        // US English is not such a variant: it has a locale, report texts and a dictionary of its
        // own, and its stems use "usa" where the Qt files use "en_US".
        QTest::newRow("English US") << 51 << "en_US"
                                    << QStringList{"qt_en_US", "qtBase_en_US", "ncreport_usa", "kvz_usa"}
                                    << "kvz_USA";
        QTest::newRow("Spanish") << 111 << "es_ES"
                                 << QStringList{"qt_es_ES", "qtBase_es_ES", "ncreport_es", "kvz_es"}
                                 << "kvz_ES";
        QTest::newRow("Spanish user")
            << 54 << "es_ES" << QStringList{"qt_es_ES", "qtBase_es_ES", "ncreport_es", "kvz_es_user"}
            << "kvz_ES";
    }

    void languageFiles()
    {
        QFETCH(int, code);
        QFETCH(QString, locale);
        QFETCH(QStringList, stems);
        QFETCH(QString, dictionary);
        QCOMPARE(KVZLanguages::locale(code).name(), locale);
        const auto files = KVZStartup::translationFiles(code);
        QStringList got;
        for (const auto& f : files)
            got << f.stem;
        // Comes before the look at the folders: a wrong number of files ends the test here, so the
        // indexes 0 to 2 below are within the list.
        QCOMPARE(got, stems);
        QCOMPARE(files.at(0).folder, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCOMPARE(files.at(1).folder, appDir.filePath(QStringLiteral("Translations")));
        QCOMPARE(files.at(2).folder, appDir.filePath(QStringLiteral("NCreport/i18n")));
        // The base has no suffix. The dictionary consists of a pair of files, .dic and .aff, whose
        // names are formed from it, as dictionaryWarning() shows.
        QCOMPARE(KVZStartup::dictionaryBase(code),
                 appDir.filePath(QStringLiteral("Dictionaries/") + dictionary));
    }

    void qtsOwnButtonsSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << 42 << "Abbrechen";
        QTest::newRow("Spanish") << 111 << "Cancelar";
    }

    void qtsOwnButtonsSpeakTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, cancel);
        // The first entry is Qt's own file in Qt's translations folder. The translator is loaded
        // but not installed, so translate() asks this one file and no other translation can supply
        // the word.
        const auto qt = KVZStartup::translationFiles(code).at(0);
        QTranslator translator;
        QVERIFY2(translator.load(qt.stem, qt.folder), qPrintable(qt.folder + "/" + qt.stem));
        QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), cancel);
    }

    void qtsOwnButtonsFollowTheProgramsTexts()
    {
        // No program translation for English: the program shows German, so does Qt.
        QVERIFY(!QFileInfo::exists(KVZLanguages::translationsFolder() + "/kvz_en.qm"));
        KVZStartup::installTranslators(qApp, KVZLanguages::English);
        // The text is fetched first and compared last. A failing QCOMPARE leaves the function at
        // once, and the translators would then stay installed and change the texts that later
        // tests compare. They are found as children of the application.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QCOMPARE(cancel, QString("Abbrechen"));
    }

    void ownTranslationIsConsultedFirst()
    {
        // A translator installed later wins; the program's own file is the last one.
        const auto files = KVZStartup::translationFiles(42);
        QVERIFY(files.last().stem.startsWith(QLatin1String("kvz_")));
        // The flag separates the two Qt files at the front from the report's and the program's own
        // files behind them.
        QVERIFY(files.at(0).onlyWhenLoaded && files.at(1).onlyWhenLoaded);
        QVERIFY(!files.at(2).onlyWhenLoaded && !files.at(3).onlyWhenLoaded);
    }

    void dictionaryWarning_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("missing");
        // The two files are looked for in order, .DIC before .AFF, and just the first one missing
        // is named: with neither present the warning speaks of kvz_DE.DIC alone.
        QTest::newRow("none") << QStringList{} << "kvz_DE.DIC";
        QTest::newRow("only dic") << QStringList{"kvz_DE.dic"} << "kvz_DE.AFF";
        QTest::newRow("only aff") << QStringList{"kvz_DE.AFF"} << "kvz_DE.DIC";
        // Either spelling of the suffix counts as present, though a missing file is named in
        // capitals. The rows with one file mix both spellings for that reason.
        QTest::newRow("lower-case pair") << QStringList{"kvz_DE.dic", "kvz_DE.aff"} << QString();
        QTest::newRow("upper-case pair") << QStringList{"kvz_DE.DIC", "kvz_DE.AFF"} << QString();
    }

    void dictionaryWarning()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, missing);
        const QString folder = appDir.filePath(QStringLiteral("Dictionaries"));
        // The application folder is shared by all rows and init() does not empty it, so files from
        // the row before would count as present. For the row "none" the folder itself stays
        // missing.
        QDir(folder).removeRecursively();
        for (const QString& name : present)
            touch(folder + QStringLiteral("/") + name);
        // 53 is the German user variant, which uses the same kvz_DE dictionary as 42.
        KVZStartup::warnAboutMissingDictionary(53);
        if (missing.isEmpty()) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            return;
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const auto box = KVZMessageBox::lastShown();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Fehler"));
        QCOMPARE(box.text,
                 QStringLiteral("Wörterbuch-Datei %1 exisitert nicht.").arg(folder + "/" + missing));
        // The warning is expected to be shown without a parent window.
        QVERIFY(!box.hadParent);
    }

    void migrateAutoTexts()
    {
        QSettings s;
        // The number in the group is the language code given to migrateAutoTextList(), so each
        // language has lists of its own. The same list name appears below the old and the new
        // register.
        const QString newGroup = QStringLiteral("completer_53/Zeiterfassung/Personen");
        const QString oldGroup = QStringLiteral("completer_53/Bau-Besetzung/Personen");

        // Neither list: the default list.
        KVZStartup::migrateAutoTextList(s, 53);
        // With nothing to take over, the list is filled with six default entries, the first being
        // the title "Personen", and is switched on.
        QCOMPARE(entries(s, newGroup),
                 (QStringList{"Personen", "Bauleiter", "Polier/e", "Vorarbeiter", "Facharbeiter", "Helfer"}));
        QCOMPARE(s.value(newGroup + "/enabled").toInt(), 1);
        QCOMPARE(s.value(newGroup + "/regIdx").toInt(), 1);

        // A filled new list stays as it is, also when an old one exists.
        writeEntries(s, oldGroup, {"Alt"});
        KVZStartup::migrateAutoTextList(s, 53);
        // The six defaults written by the first call are still there, and "Alt" was neither added
        // nor deleted. A second run therefore does not undo what the user has in the new list.
        QCOMPARE(entries(s, newGroup).size(), 6);
        QCOMPARE(entries(s, oldGroup), QStringList{"Alt"});
    }

    void migrateMovesOldList_data()
    {
        QTest::addColumn<QStringList>("old");
        // An invalid QVariant leaves the key out of the old group. In expectedRegIdx it means that
        // the new group must not have the key either.
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("regIdx");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("expectedEnabled");
        QTest::addColumn<QVariant>("expectedRegIdx");
        // Entries made of blanks are dropped, but the others are not trimmed: "Kranführer  " keeps
        // its two trailing blanks. The order stays, and enabled false arrives as 0.
        QTest::newRow("entries kept in order")
            << QStringList{"Maurer", " ", "Kranführer  "} << QVariant(false) << QVariant(2)
            << QStringList{"Maurer", "Kranführer  "} << 0 << QVariant(2);
        // An old list that holds nothing but blanks becomes an empty new list and is not replaced
        // by the defaults. With no enabled key to copy, the new list is switched on.
        QTest::newRow("all blank") << QStringList{" ", ""} << QVariant() << QVariant() << QStringList{} << 1
                                   << QVariant();
        QTest::newRow("no regIdx") << QStringList{"A"} << QVariant(true) << QVariant() << QStringList{"A"}
                                   << 1 << QVariant();
        // A negative index is not carried over: the new group is left without the key, as if the
        // old one had never had it.
        QTest::newRow("negative regIdx")
            << QStringList{"A"} << QVariant(true) << QVariant(-1) << QStringList{"A"} << 1 << QVariant();
    }

    void migrateMovesOldList()
    {
        QFETCH(QStringList, old);
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, regIdx);
        QFETCH(QStringList, expected);
        QFETCH(int, expectedEnabled);
        QFETCH(QVariant, expectedRegIdx);
        QSettings s;
        const QString newGroup = QStringLiteral("completer_42/Zeiterfassung/Personen");
        const QString oldGroup = QStringLiteral("completer_42/Bau-Besetzung/Personen");
        writeEntries(s, oldGroup, old);
        if (enabled.isValid())
            s.setValue(oldGroup + "/enabled", enabled);
        if (regIdx.isValid())
            s.setValue(oldGroup + "/regIdx", regIdx);
        KVZStartup::migrateAutoTextList(s, 42);
        QCOMPARE(entries(s, newGroup), expected);
        QCOMPARE(s.value(newGroup + "/enabled").toInt(), expectedEnabled);
        // Checked by itself because value().toInt() gives 0 for a missing key, which could not be
        // told from a stored 0.
        QCOMPARE(s.contains(newGroup + "/regIdx"), expectedRegIdx.isValid());
        if (expectedRegIdx.isValid())
            QCOMPARE(s.value(newGroup + "/regIdx").toInt(), expectedRegIdx.toInt());
        s.beginGroup(oldGroup);
        // The move must leave nothing behind, neither entries nor the enabled and regIdx keys. An
        // empty group no longer exists for QSettings.
        QVERIFY(s.allKeys().isEmpty());
        s.endGroup();
    }

    void restartStartsProgramWithSameArguments()
    {
        // The first element is the program and the rest are its arguments. KVZDesktop records the
        // call, so no second program is started by the test.
        KVZStartup::restart({"/opt/kelvodex/bin/kelvodex", "-file", "/d/a.kz2"});
        QCOMPARE(KVZDesktop::calls().size(), 1);
        const auto call = KVZDesktop::calls().first();
        QCOMPARE(call.kind, KVZDesktop::Call::StartProgram);
        QCOMPARE(call.program, QStringLiteral("/opt/kelvodex/bin/kelvodex"));
        QCOMPARE(call.arguments, (QStringList{"-file", "/d/a.kz2"}));

        KVZDesktop::clearCalls();
        // Without a command line the running program's own path is used, with no arguments. The
        // record was cleared before, so first() is this call and not the one above.
        KVZStartup::restart({});
        QCOMPARE(KVZDesktop::calls().first().program, QCoreApplication::applicationFilePath());
        QVERIFY(KVZDesktop::calls().first().arguments.isEmpty());
    }

    void fileOpenEventsKeepTheLastPath()
    {
        // The cast is valid because main() creates a KVZApplication and no plain QApplication.
        auto* app = static_cast<KVZApplication*>(QCoreApplication::instance());
        // init() does not touch this member, so the test depends on no earlier one having sent
        // such an event.
        QVERIFY(app->fileOpenPath.isEmpty());
        QFileOpenEvent first(QStringLiteral("/d/first.kz2"));
        QFileOpenEvent second(QStringLiteral("/d/second.kz2"));
        QVERIFY(QCoreApplication::sendEvent(app, &first));
        QVERIFY(QCoreApplication::sendEvent(app, &second));
        QCOMPARE(app->fileOpenPath, QStringLiteral("/d/second.kz2"));
        // An address that is not a local file gives the event an empty file name. It replaces the
        // stored path like any other, so the last event counts even when it names no file, and
        // documentsToOpen() then finds nothing to open.
        QFileOpenEvent empty(QUrl(QStringLiteral("https://example.org/x")));
        QCoreApplication::sendEvent(app, &empty);
        QVERIFY(app->fileOpenPath.isEmpty());
        QSettings settings;
        QVERIFY(describe(KVZStartup::documentsToOpen(app->fileOpenPath, settings, {"k"})).isEmpty());
    }

    void proxyStyleNeverOverlaysScrollBars()
    {
        auto* style = new MyProxyStyle();
        // Two instances of the same style are made, because setBaseStyle() hands its argument over
        // to the proxy, which deletes it. The plain one stays with the scoped pointer and serves
        // for comparison.
        QScopedPointer<QStyle> plain(QStyleFactory::create(QStyleFactory::keys().first()));
        style->setBaseStyle(QStyleFactory::create(QStyleFactory::keys().first()));
        // Zero for both means that scroll bars neither lie over the content nor fade away,
        // whatever the base style says. The comparisons after them check that other values still
        // come from the base style unchanged.
        QCOMPARE(style->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap), 0);
        QCOMPARE(style->styleHint(QStyle::SH_ScrollBar_Transient), 0);
        QCOMPARE(style->pixelMetric(QStyle::PM_ScrollBarExtent),
                 plain->pixelMetric(QStyle::PM_ScrollBarExtent));
        QCOMPARE(style->styleHint(QStyle::SH_Menu_Scrollable), plain->styleHint(QStyle::SH_Menu_Scrollable));
        delete style;
    }
};

int main(int argc, char* argv[])
{
    // Has to happen before the application object is built, since its constructor picks the
    // platform. A platform set by the caller is kept, so the tests can also be run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KVZApplication app(argc, argv);
    KvzTest::init();
    TstStartup tc;
    // qExec() returns the number of failed tests, so the exit code is 0 just when nothing failed.
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_startup.moc"
