#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzappfolders.h"
#include "kvzapplication.h"
#include "kvzcommandline.h"
#include "kvzfileexistsdialog.h"
#include "kvzlanguages.h"
#include "kvzlanguagewidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzsettingssections.h"
#include "kvzsplash.h"
#include "kvzstartup.h"
#include "kvzupdatedialog.h"
#include "myproxystyle.h"

#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <memory>

namespace {
bool sqliteAvailable()
{
    return QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"), Qt::CaseSensitive);
}
} // namespace

int main(int argc, char* argv[])
{
    // The command line is answered before the window system is asked for: the usage, the
    // version and a refusal on the terminal, with a display or without one.
    const KVZCommandLine asked = KVZStartup::commandLine(KVZCommandLine::fromMain(argc, argv));
    const bool windowSystemLacking = !asked.isAnswered() && KVZStartup::lacksWindowSystem(asked);
    if (asked.isAnswered() || windowSystemLacking) {
        QCoreApplication terminal(argc, argv);
        KVZStartup::nameApplication();
        KVZStartup::installTranslators(&terminal, KVZLanguages::codeInForce(QSettings()));
        return windowSystemLacking ? KVZStartup::tellWindowSystemLacking() : KVZStartup::answer(asked);
    }

    KVZStartup::catchUnreachableWindowSystem(asked);
    KVZApplication app(argc, argv);
    KVZStartup::windowSystemReached();
    app.setStyle(new MyProxyStyle());
    QCoreApplication::addLibraryPath(KVZAppFolders::resolve(QStringLiteral("./plugins")));
    KVZStartup::nameApplication();
    CKzSettings settings;
    const int language = KVZLanguages::codeInForce(settings);
    QLocale::setDefault(KVZLanguages::locale(language));
    KVZStartup::installTranslators(&app, language);
    // Stores the language a stored code or the system's gave way to.
    KVZStartup::readLanguage(settings);
    // Every output (printouts, lists, exports) reads the company formats.
    CKzShared::restoreCompanyOutputFormatSettings();
    KVZSettingsSections::registerAll();
    KVZFileExistsDialog::registerQuestion();

    KVZSplashScreen splash(KVZSplash::picture());
    splash.show();
    QTimer::singleShot(KVZStartup::SplashDurationMs, &splash, &QWidget::close);

    KVZStartup::startSpellChecker(language);
    // Each program run opens the spell-check dialog centred on the window first.
    settings.remove(KVZStartup::SpellCheckerDialogXKey);
    settings.remove(KVZStartup::SpellCheckerDialogYKey);

    // The silent update check answers later, in the event loop.
    auto* updateCheck = new KVZUpdateDialog(nullptr);
    updateCheck->check4NewVersion(true);

    if (!sqliteAvailable()) {
        KVZMessageBox::critical(
            nullptr, QCoreApplication::translate("Main", "Fehler"),
            QCoreApplication::translate(
                "Main", "Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den "
                        "Softwarehersteller."));
        delete updateCheck;
        return 0;
    }

    auto window = std::make_unique<KVZMainWindow>();
    mainWindow = window.get();
    window->restoreWindowSettings();
    window->show();

    const QList<KVZStartup::Opening> openings =
        KVZStartup::documentsToOpen(app.fileOpenPath, settings, QCoreApplication::arguments());
    KVZStartup::openDocuments(window.get(), openings);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, &QCoreApplication::quit);

    KVZStartup::warnAboutMissingDictionary(language);
    KVZStartup::migrateAutoTextList(settings, language);
    // After the start-up's own boxes, so that only one box is open at a time.
    KVZStartup::scheduleStartPage(window.get(), !openings.isEmpty());

    const int exitCode = app.exec();
    delete updateCheck;
    if (exitCode == KVZLanguageWidget::RESTART_CODE)
        KVZStartup::restart(QCoreApplication::arguments());
    window.reset();
    mainWindow = nullptr;
    return exitCode;
}
