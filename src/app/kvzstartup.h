#pragma once

#include "kvzcommandline.h"
#include "kvzspellcheckerdialog.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class KVZMainWindow;
class KVZSpellChecker;
class QCoreApplication;
class QSettings;

// The steps of the program start that decide something: language and
// translators, which documents to open, what to show when none was given,
// the dictionary check, the auto-text move and the restart.
class KVZStartup
{
    Q_DECLARE_TR_FUNCTIONS(Main)

public:
    static constexpr const char* SpellCheckerDialogXKey = KVZSpellCheckerDialog::PositionXKey;
    static constexpr const char* SpellCheckerDialogYKey = KVZSpellCheckerDialog::PositionYKey;
    static constexpr const char* ExchangeSuffix = ".kze";
    static constexpr int StartPageDelayMs = 2000;
    static constexpr int SplashDurationMs = 4000;
    // The option before the file to open; the only file given opens as well.
    static constexpr const char* FileOption = "-file";

    // The organisation and application names, which place the settings.
    static void nameApplication();

    // The program's options, the toolkit's own ones and at most one file.
    static KVZCommandLine commandLine(const QStringList& arguments);
    static QString usage(const QString& program);
    static QString version();
    // The usage or the version on the terminal, or the refusal of the command line: the exit
    // code; KVZCommandLine::GoOn when the program starts.
    static int answer(const KVZCommandLine& commandLine);

    // The window systems the toolkit tries in turn, separated by ";": "xcb" unless the command
    // line or QT_QPA_PLATFORM sets others.
    static QString windowSystemSet(const KVZCommandLine& commandLine);
    // Whether the toolkit would find no window system to start on: X11 chosen (as by default)
    // and no display named. The toolkit would abort there.
    static bool lacksWindowSystem(const KVZCommandLine& commandLine);
    static constexpr int WindowSystemLackingExitCode = 1;
    // Says so on the terminal: the exit code.
    static int tellWindowSystemLacking();
    // From now until windowSystemReached(): when the toolkit cannot start on the window system
    // it chose, which it would end with an abort, the user is told on the terminal whether the
    // display was out of reach (a display without a server, no compositor) or the window system
    // set failed (a plug-in missing or failing: the toolkit's cause above), and the program ends
    // with WindowSystemLackingExitCode.
    static void catchUnreachableWindowSystem(const KVZCommandLine& commandLine);
    static void windowSystemReached();

    // The language code in force; a stored code or a system language outside the table is
    // replaced by English, which is written back. Nothing is stored for a known system language.
    static int readLanguage(QSettings& settings);
    // "stem" in "folder" for each translator, in installation order.
    struct TranslationFile
    {
        QString stem;
        QString folder;
        bool onlyWhenLoaded;
    };
    static QList<TranslationFile> translationFiles(int code);
    static void installTranslators(QCoreApplication* app, int code);

    // One document to open: a diary, or an exchange file to import into the diary it belongs to.
    struct Opening
    {
        QString path;
        bool importExchangeFile;
    };
    // Takes the reopen key out of the settings when it is there. A refused command line
    // opens nothing.
    static QList<Opening> documentsToOpen(const QString& fileOpenPath, QSettings& settings,
                                          const QStringList& arguments);
    static bool isExchangeFile(const QString& path);
    static void openDocuments(KVZMainWindow* window, const QList<Opening>& openings);

    // The welcome page or the tip, 2000 ms later, when no document was given; later still
    // while a box waits for its answer or a run holds the window (KVZWhenFree).
    static void scheduleStartPage(KVZMainWindow* window, bool documentOpened);

    // The dictionary pair base for the working language, below the data folders.
    static QString dictionaryBase(int code);
    // The first file of the pair that is missing, empty when both are there.
    static QString missingDictionaryFile(int code);
    static void warnAboutMissingDictionary(int code);
    // The user's own words for the language ("kvz_userDict_DE.txt" ...), kept in the
    // per-user data folder since the program's folders are read-only once installed.
    static QString userDictionaryPath(int code);
    // Creates the global spell checker when the language's dictionary pair exists and
    // switches it as stored; answers it (null without the pair).
    static KVZSpellChecker* startSpellChecker(int code);

    // Moves the persons list of time recording from its old group to its current one.
    static void migrateAutoTextList(QSettings& settings, int code);

    static void restart(const QStringList& arguments);

private:
    static Opening opening(const QString& path);
    static void showStartPageWhenFree(KVZMainWindow* window, const char* slot);
};
