#include "kvzstartup.h"

#include "kvzappfolders.h"
#include "kvzautotexts.h"
#include "kvzbuildversion.h"
#include "kvzdesktop.h"
#include "kvzlanguages.h"
#include "kvzlanguagewidget.h"
#include "kvzmainwindow.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzspellchecker.h"
#include "kvztipswidget.h"
#include "kvzwhenfree.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

void KVZStartup::nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tramveld.de"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
}

KVZCommandLine KVZStartup::commandLine(const QStringList& arguments)
{
    KVZCommandLine line(arguments, {QLatin1String(FileOption)}, KVZCommandLine::ToolkitOptions::Passed);
    // One diary at a time: the file after -file, or the only one given.
    line.expectFiles(0, line.value(QLatin1String(FileOption)).isNull() ? 1 : 0);
    return line;
}

QString KVZStartup::usage(const QString& program)
{
    return tr("Aufruf: %1 [Optionen] [DATEI]\n"
              "Öffnet das Bautagebuch DATEI (.kz2) oder importiert die Austauschdatei DATEI (.kze) in "
              "das Bautagebuch, zu dem sie gehört.\n"
              "\n"
              "Optionen:\n"
              "  -file DATEI  öffnet DATEI wie oben\n"
              "  --           was folgt, ist ein Dateiname, auch wenn es mit - beginnt\n"
              "  -h, --help   zeigt diese Hilfe\n"
              "  --version    zeigt die Version")
        .arg(program);
}

QString KVZStartup::version()
{
    return QStringLiteral("Kelvodex ") + KVZBuildVersion::displayVersion(KVZBuildVersion::buildDate());
}

int KVZStartup::answer(const KVZCommandLine& commandLine)
{
    return commandLine.answer(usage(commandLine.program()), version());
}

QString KVZStartup::windowSystemSet(const KVZCommandLine& commandLine)
{
    // The toolkit's choice: -platform, else QT_QPA_PLATFORM (a list tried in turn), else X11.
    const QString platforms = commandLine.value(
        QStringLiteral("-platform"),
        commandLine.value(QStringLiteral("--platform"), qEnvironmentVariable("QT_QPA_PLATFORM")));
    return platforms.isEmpty() ? QStringLiteral("xcb") : platforms;
}

bool KVZStartup::lacksWindowSystem(const KVZCommandLine& commandLine)
{
#if defined(Q_OS_LINUX)
    for (const QString& platform : windowSystemSet(commandLine).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (platform.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
            return false;
    }
    // X11 reaches the display that -display or DISPLAY names.
    return commandLine.value(QStringLiteral("-display"), commandLine.value(QStringLiteral("--display")))
               .isEmpty() &&
           qEnvironmentVariableIsEmpty("DISPLAY");
#else
    Q_UNUSED(commandLine)
    return false;
#endif
}

int KVZStartup::tellWindowSystemLacking()
{
    const QString why =
        tr("Kelvodex braucht eine grafische Oberfläche, doch es ist keine Anzeige eingestellt (DISPLAY).");
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return WindowSystemLackingExitCode;
}

namespace {
QtMessageHandler toolkitMessages = nullptr;
QString windowSystemTried;
// A plug-in of the window system reached no display: what follows from the toolkit is its
// consequence.
bool displayUnreached = false;

// A sentence in the language in force, read from the program's translation file alone: no
// translator can be installed into an application that is being made.
QString ownText(const char* text)
{
    KVZStartup::nameApplication();
    const int code = KVZLanguages::codeInForce(QSettings());
    QTranslator own;
    if (own.load(KVZLanguages::translationFileStem(code), KVZLanguages::translationsFolder())) {
        const QString translated = own.translate("Main", text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

const char* const displayUnreachableText = QT_TRANSLATE_NOOP(
    "Main", "Kelvodex braucht eine grafische Oberfläche, doch die eingestellte Anzeige ist nicht erreichbar.");
const char* const windowSystemFailedText = QT_TRANSLATE_NOOP(
    "Main", "Kelvodex braucht eine grafische Oberfläche, doch das Fenstersystem „%1“ lässt sich nicht starten.");

// The toolkit's messages while the application is made. A fatal one means it could start on
// no window system: the user is told whether the display was out of reach or the window system
// set failed (its cause, the toolkit's own line, above).
void tellUnreachable(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // X11's plug-in says "could not connect to display", Wayland's "Failed to create wl_display".
    if (type == QtWarningMsg && (message.contains(QLatin1String("connect to display")) ||
                                 message.contains(QLatin1String("wl_display"))))
        displayUnreached = true;
    // The plug-in was found and stopped at the display: nothing to reinstall.
    if (displayUnreached && message.contains(QLatin1String("even though it was found")))
        return;
    if (type != QtFatalMsg) {
        toolkitMessages(type, context, message);
        return;
    }
    if (displayUnreached) {
        std::fprintf(stderr, "%s\n", qPrintable(ownText(displayUnreachableText)));
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message.trimmed()));
        std::fprintf(stderr, "%s\n", qPrintable(ownText(windowSystemFailedText).arg(windowSystemTried)));
    }
    // The application is half made: nothing of it is torn down.
    std::_Exit(KVZStartup::WindowSystemLackingExitCode);
}
} // namespace

void KVZStartup::catchUnreachableWindowSystem(const KVZCommandLine& commandLine)
{
    windowSystemTried = windowSystemSet(commandLine);
    toolkitMessages = qInstallMessageHandler(tellUnreachable);
}

void KVZStartup::windowSystemReached()
{
    qInstallMessageHandler(toolkitMessages);
}

int KVZStartup::readLanguage(QSettings& settings)
{
    const int code = KVZLanguages::codeInForce(settings);
    // The fallback for a stored code or a system language outside the table is stored for
    // good; the system's own language is not, so that the program follows the system's.
    if (code != KVZLanguages::requestedCode(settings))
        settings.setValue(KVZAutoTexts::LanguageSettingsKey, code);
    return code;
}

QList<KVZStartup::TranslationFile> KVZStartup::translationFiles(int code)
{
    const QString localeName = KVZLanguages::locale(code).name();
    const QString translations = KVZLanguages::translationsFolder();
    const QString shortName = QLatin1String(KVZLanguages::byCode(code).shortName);
    // Qt's own texts (standard buttons, file dialogs) come with Qt.
    const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    return {{QStringLiteral("qt_") + localeName, qtTranslations, true},
            {QStringLiteral("qtBase_") + localeName, translations, true},
            {QStringLiteral("ncreport_") + shortName,
             KVZAppFolders::resolve(QStringLiteral("../NCreport/i18n")), false},
            {KVZLanguages::translationFileStem(code), translations, false}};
}

void KVZStartup::installTranslators(QCoreApplication* app, int code)
{
    QList<TranslationFile> files = translationFiles(code);
    // The program's own file is looked up by the translator's own search, so a user
    // variant ("kvz_en_user") without a file of its own finds its language's file.
    const TranslationFile own = files.takeLast();
    auto* ownTranslator = new QTranslator(app);
    // Without its own translation the program speaks its German source texts, and so
    // do Qt's buttons and file dialogs.
    if (!ownTranslator->load(own.stem, own.folder))
        files.first() = translationFiles(KVZLanguages::German).first();
    for (const TranslationFile& file : qAsConst(files)) {
        auto* translator = new QTranslator(app);
        const bool loaded = translator->load(file.stem, file.folder);
        if (loaded || !file.onlyWhenLoaded)
            app->installTranslator(translator);
        else
            delete translator;
    }
    app->installTranslator(ownTranslator);
}

bool KVZStartup::isExchangeFile(const QString& path)
{
    return QStringLiteral(".") + QFileInfo(path).suffix() == QLatin1String(ExchangeSuffix);
}

KVZStartup::Opening KVZStartup::opening(const QString& path)
{
    return {path, isExchangeFile(path)};
}

QList<KVZStartup::Opening> KVZStartup::documentsToOpen(const QString& fileOpenPath, QSettings& settings,
                                                       const QStringList& arguments)
{
    QList<Opening> openings;
    if (!fileOpenPath.isEmpty())
        openings << opening(fileOpenPath);
    const QString reopenKey = KVZLanguageWidget::reopenFilenameKey;
    if (settings.contains(reopenKey)) {
        openings << Opening{settings.value(reopenKey).toString(), false};
        settings.remove(reopenKey);
        return openings;
    }
    const KVZCommandLine given = commandLine(arguments);
    if (!given.refusal().isEmpty())
        return openings;
    const QString file = given.value(QLatin1String(FileOption));
    if (!file.isNull())
        openings << opening(file);
    else if (given.files().size() == 1)
        openings << opening(given.files().first());
    return openings;
}

void KVZStartup::openDocuments(KVZMainWindow* window, const QList<Opening>& openings)
{
    for (const Opening& o : openings) {
        if (o.importExchangeFile) {
            window->createDocument(true);
            window->exchangeReport(o.path);
        } else {
            window->openDocument(o.path, false, true);
        }
    }
}

void KVZStartup::scheduleStartPage(KVZMainWindow* window, bool documentOpened)
{
    const KVZTipsWidget::StartPage page = KVZTipsWidget::startPageToShow(documentOpened);
    if (page == KVZTipsWidget::StartPage::None)
        return;
    // The welcome page and the tip are slots of the window added with their dialogs.
    const char* slot = page == KVZTipsWidget::StartPage::Welcome ? "displayWelcomePage" : "displayTip";
    showStartPageWhenFree(window, slot);
}

void KVZStartup::showStartPageWhenFree(KVZMainWindow* window, const char* slot)
{
    QTimer::singleShot(StartPageDelayMs, window, [window, slot]() {
        // A box that waits for its answer or a run (an open that merges, an import) goes first.
        KVZWhenFree::call(window, [window, slot] {
            if (window->metaObject()->indexOfMethod(QByteArray(slot) + "()") >= 0)
                QMetaObject::invokeMethod(window, slot);
        });
    });
}

QString KVZStartup::dictionaryBase(int code)
{
    return KVZAppFolders::resolve(QStringLiteral("../Dictionaries/kvz_") +
                                  QLatin1String(KVZLanguages::byCode(code).dictionaryName));
}

QString KVZStartup::missingDictionaryFile(int code)
{
    // The pair may be named in either case; the check and the loading must agree
    // on a file system that tells them apart.
    const QString base = dictionaryBase(code);
    for (const QString& suffix : {QStringLiteral(".DIC"), QStringLiteral(".AFF")}) {
        if (!QFileInfo::exists(base + suffix) && !QFileInfo::exists(base + suffix.toLower()))
            return base + suffix;
    }
    return QString();
}

void KVZStartup::warnAboutMissingDictionary(int code)
{
    const QString missing = missingDictionaryFile(code);
    if (missing.isEmpty())
        return;
    KVZMessageBox::warning(
        nullptr, tr("Fehler"), tr("Wörterbuch-Datei %1 exisitert nicht.").arg(missing));
}

QString KVZStartup::userDictionaryPath(int code)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/kvz_userDict_") + QLatin1String(KVZLanguages::byCode(code).dictionaryName) +
           QStringLiteral(".txt");
}

KVZSpellChecker* KVZStartup::startSpellChecker(int code)
{
    if (!missingDictionaryFile(code).isEmpty())
        return nullptr;
    spellChecker = new KVZSpellChecker(userDictionaryPath(code));
    spellChecker->initHunspell(dictionaryBase(code));
    spellChecker->setActive(
        QSettings().value(QLatin1String(KVZMenuCommands::SpellCheckerActiveKey), true).toBool());
    return spellChecker;
}

namespace {
void writeEntries(QSettings& settings, const QStringList& entries)
{
    settings.beginWriteArray(KVZAutoTexts::ValuesArray, entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(KVZAutoTexts::EntryKey, entries.at(i));
    }
    settings.endArray();
}
} // namespace

void KVZStartup::migrateAutoTextList(QSettings& settings, int code)
{
    const QString group = KVZAutoTexts::GroupPattern.arg(code) + QStringLiteral("/");
    const QString newGroup = group + tr("Zeiterfassung") + QStringLiteral("/") + tr("Personen");
    const QString oldGroup = group + tr("Bau-Besetzung") + QStringLiteral("/") + tr("Personen");

    settings.beginGroup(newGroup);
    const bool newHasEntries = !KVZAutoTexts::readStoredValues(settings).isEmpty();
    settings.endGroup();
    if (newHasEntries)
        return;

    settings.beginGroup(oldGroup);
    const QStringList oldEntries = KVZAutoTexts::readStoredValues(settings);
    const bool enabled = settings.value(QStringLiteral("enabled"), true).toBool();
    const int regIdx = settings.value(KVZAutoTexts::RegisterIndexSettingsKey, -1).toInt();
    settings.endGroup();

    settings.beginGroup(newGroup);
    if (oldEntries.isEmpty()) {
        settings.setValue(QStringLiteral("enabled"), 1);
        settings.setValue(KVZAutoTexts::RegisterIndexSettingsKey, 1);
        writeEntries(settings, {tr("Personen"), tr("Bauleiter"), tr("Polier/e"), tr("Vorarbeiter"),
                                tr("Facharbeiter"), tr("Helfer")});
        settings.endGroup();
        return;
    }
    QStringList kept;
    for (const QString& entry : oldEntries) {
        if (!entry.simplified().isEmpty())
            kept << entry;
    }
    settings.setValue(QStringLiteral("enabled"), enabled ? 1 : 0);
    if (regIdx >= 0)
        settings.setValue(KVZAutoTexts::RegisterIndexSettingsKey, regIdx);
    writeEntries(settings, kept);
    settings.endGroup();
    settings.remove(oldGroup);
}

void KVZStartup::restart(const QStringList& arguments)
{
    if (arguments.isEmpty())
        KVZDesktop::startProgram(QCoreApplication::applicationFilePath(), {});
    else
        KVZDesktop::startProgram(arguments.first(), arguments.mid(1));
}
