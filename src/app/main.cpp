#include "ckzsettings.h"
#include "keypresseater.h"
#include "kvzapplication.h"
#include "kvzappfolders.h"
#include "kvzlanguagecodes.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzstartup.h"
#include "myproxystyle.h"

#include <QPixmap>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QTimer>

#include <memory>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("Main", text);
}

bool sqliteAvailable()
{
    return QSqlDatabase::drivers().contains(QStringLiteral("QSQLITE"), Qt::CaseSensitive);
}
} // namespace

int main(int argc, char* argv[])
{
    KVZApplication app(argc, argv);
    app.setStyle(new MyProxyStyle());
    QCoreApplication::addLibraryPath(KVZAppFolders::resolve(QStringLiteral("./plugins")));
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tramveld.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    CKzSettings settings;

    const int language = KVZStartup::readLanguage(settings);
    QLocale::setDefault(KVZLanguageCodes::locale(language));
    KVZStartup::installTranslators(&app, language);

    QSplashScreen splash(QPixmap(QStringLiteral(":/KVZMainWindow/Resources/splash.jpg")));
    splash.setWindowFlags(splash.windowFlags() | Qt::WindowStaysOnTopHint);
    splash.show();
    QTimer::singleShot(KVZStartup::SplashDurationMs, &splash, &QWidget::close);

    settings.setValue(KVZStartup::SpellCheckerDialogXKey, 200);
    settings.setValue(KVZStartup::SpellCheckerDialogYKey, 0);

    if (!sqliteAvailable()) {
        KVZMessageBox::critical(nullptr, tr("Fehler"),
                                tr("Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den "
                                   "Softwarehersteller."));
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
    if (openings.isEmpty())
        KVZStartup::scheduleStartPage(window.get(), KVZStartup::startPage(settings));

    app.installEventFilter(new KeyPressEater());
    KVZStartup::warnAboutMissingDictionary(language);
    KVZStartup::migrateAutoTextList(settings, language);

    const int exitCode = app.exec();
    if (exitCode == KVZStartup::RestartCode)
        KVZStartup::restart(QCoreApplication::arguments());
    window.reset();
    mainWindow = nullptr;
    return exitCode;
}
