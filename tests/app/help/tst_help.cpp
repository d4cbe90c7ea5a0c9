/*
 * Checks how the program picks its languages, builds help addresses and words its version text.
 * The help slots set the default locale from a language code, call KVZHelp and read what
 * KVZDesktop and KVZMessageBox recorded, so no page has to open. Settings, recorded calls, default
 * locale and translations folder are shared by the whole process. init() and cleanup() reset the
 * first three around each row, and the slots that change the folder put it back themselves.
 */
#include "kvzbuildversion.h"
#include "kvzdesktop.h"
#include "kvzhelp.h"
#include "kvzlanguages.h"
#include "kvzmessagebox.h"
#include "kvzstubopeners.h"
#include "kvztestsupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, not once per slot, so a check such as calls().size() being 1
    // counts the calls of that row alone.
    void init()
    {
        QSettings settings;
        settings.clear();
        // The bases carry no slash at the end because the page names bring their own: the German
        // base plus /KDXHilfe.htm gives the address expected in the rows below.
        settings.setValue(KVZHelp::HelpBaseGermanKey, "https://help.example/de/help");
        settings.setValue(KVZHelp::HelpBaseEnglishKey, "https://help.example/en/help");
        settings.setValue(KVZHelp::HelpBaseSpanishKey, "https://help.example/es/help");
        KVZDesktop::clearCalls();
        KVZMessageBox::clearShown();
    }

    // The default locale holds for the whole process, so the language of one row would otherwise
    // reach the next slot.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // A user variant shares the locale of its base language and differs in the file stem: 42 and
    // 53 both give de_DE, but kvz_de and kvz_de_user. The US code has a locale and a stem of its
    // own.
    void languageTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("stem");
        QTest::newRow("German") << 42 << "de_DE"
                                << "kvz_de";
        QTest::newRow("German user") << 53 << "de_DE"
                                     << "kvz_de_user";
        QTest::newRow("English") << 31 << "en_GB"
                                 << "kvz_en";
        QTest::newRow("English user") << 55 << "en_GB"
                                      << "kvz_en_user";
        QTest::newRow("English US") << 51 << "en_US"
                                    << "kvz_usa";
        QTest::newRow("Spanish") << 111 << "es_ES"
                                 << "kvz_es";
        QTest::newRow("Spanish user") << 54 << "es_ES"
                                      << "kvz_es_user";
        QTest::newRow("unknown code falls back to English") << 52 << "en_GB"
                                                            << "kvz_en";
        QTest::newRow("French system") << int(QLocale::French) << "en_GB"
                                       << "kvz_en";
    }

    void languageTable()
    {
        QFETCH(int, code);
        QFETCH(QString, localeName);
        QFETCH(QString, stem);
        QCOMPARE(KVZLanguages::locale(code).name(), localeName);
        QCOMPARE(KVZLanguages::translationFileStem(code), stem);
    }

    void knownCodes()
    {
        QCOMPARE(KVZLanguages::all().size(), 7);
        for (int code : {42, 31, 51, 111, 53, 55, 54})
            QVERIFY(KVZLanguages::isKnown(code));
        // locale(52) answers with the English fallback, so isKnown() is the way to tell such a
        // code from a real one.
        QVERIFY(!KVZLanguages::isKnown(52));
        QVERIFY(!KVZLanguages::isKnown(0));
    }

    // The folder exists but holds no file, so no translator is installed and translate() hands
    // back its source text, which is German.
    void missingTranslationsAreNoError()
    {
        QTemporaryDir empty;
        KVZLanguages::setTranslationsFolder(empty.path());
        QObject owner;
        QVERIFY(KVZLanguages::installTranslators(42, &owner).isEmpty());
        QCOMPARE(QCoreApplication::translate("KVZTipsWidget", "Starthilfe"), QString("Starthilfe"));
        KVZLanguages::setTranslationsFolder(QString());
    }

    void userTranslationIsLoaded()
    {
        KVZLanguages::setTranslationsFolder(QStringLiteral(KVZ_TEST_QM_DIR));
        {
            // The block bounds the owner's life. A destroyed QTranslator takes itself out of the
            // application, so no explicit removal is needed.
            QObject owner;
            const QList<QTranslator*> installed = KVZLanguages::installTranslators(55, &owner);
            QCOMPARE(installed.size(), 1);
            QCOMPARE(QCoreApplication::translate("KVZTipsWidget", "Starthilfe"), QString("Getting started"));
        }
        // The translators died with their owner: German again.
        QCOMPARE(QCoreApplication::translate("KVZTipsWidget", "Starthilfe"), QString("Starthilfe"));
        KVZLanguages::setTranslationsFolder(QString());
    }

    // The base follows the language alone, not the country or the user variant: 51 and 55 both
    // lead to the English base, 53 to the German one.
    void helpUrlPerLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("url");
        QTest::newRow("German main help") << 42 << "/KDXHilfe.htm"
                                          << "https://help.example/de/help/KDXHilfe.htm";
        QTest::newRow("German user texts") << 53 << "/KDXHilfe.htm"
                                           << "https://help.example/de/help/KDXHilfe.htm";
        QTest::newRow("Spanish user texts") << 54 << "/KDXHilfe.htm"
                                            << "https://help.example/es/help/KDXHilfe.htm";
        QTest::newRow("Spanish") << 111 << "/Kurzlehrgang.htm"
                                 << "https://help.example/es/help/Kurzlehrgang.htm";
        QTest::newRow("English US") << 51 << "/KDXHilfe.htm"
                                    << "https://help.example/en/help/KDXHilfe.htm";
        QTest::newRow("English user texts") << 55 << "/KDXHilfe.htm"
                                            << "https://help.example/en/help/KDXHilfe.htm";
        // A null page and an empty one differ: null is replaced by /index.htm, while the empty
        // string is appended as it is and leaves the bare base.
        QTest::newRow("null page") << 42 << QString() << "https://help.example/de/help/index.htm";
        QTest::newRow("empty page opens the base") << 31 << QString("") << "https://help.example/en/help";
    }

    void helpUrlPerLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, page);
        QFETCH(QString, url);
        // displayHelp() takes no language and reads it from the default locale, so this has to
        // come first.
        QLocale::setDefault(KVZLanguages::locale(code));
        KVZHelp::displayHelp(page);
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url.toString(), url);
    }

    // The help goes to the desktop's opener; where no browser takes it, the user learns so and
    // the address.
    void helpWithoutBrowserIsTold_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("a browser takes it") << 0;
        QTest::newRow("no browser") << 3;
    }

    void helpWithoutBrowserIsTold()
    {
        QFETCH(int, status);
        // The stub has to stand in before recording is switched off, because from then on
        // displayHelp() really starts an opener program.
        KvzTest::StubOpeners openers(status);
        KVZDesktop::setRecording(false);
        KVZMessageBox::clearShown();
        QLocale::setDefault(KVZLanguages::locale(42));
        KVZHelp::displayHelp(QStringLiteral("/Tagesdaten.htm"));
        // The opener runs on its own and its outcome arrives later. This keeps the event loop
        // turning until no program is left, so the box, if one is due, is there before it is
        // counted.
        QTRY_COMPARE_WITH_TIMEOUT(KVZDesktop::programsRunning(), 0, KvzTest::WatchdogMs);
        // init() does not restore this switch, so the slot has to.
        KVZDesktop::setRecording(true);
        const QString url = QStringLiteral("https://help.example/de/help/Tagesdaten.htm");
        QCOMPARE(openers.calls(), (QStringList{"xdg-open", url}));
        QCOMPARE(KVZMessageBox::shown().size(), status == 0 ? 0 : 1);
        if (status != 0)
            QCOMPARE(KVZMessageBox::lastShown().text,
                     QStringLiteral("Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse "
                                    "übernommen:\n") +
                         url);
    }

    void helpButtonsOfTheReportEditor_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("page");
        QTest::newRow("1") << 1 << "/Tagesdaten.htm";
        // The page name is compared letter by letter, so a corrected spelling here would fail.
        QTest::newRow("5 spelled so") << 5 << "/Ausfhrung.htm";
        QTest::newRow("8") << 8 << "/Maschinen.htm";
        QTest::newRow("0 index") << 0 << "/index.htm";
        QTest::newRow("9 index") << 9 << "/index.htm";
    }

    void helpButtonsOfTheReportEditor()
    {
        QFETCH(int, id);
        QFETCH(QString, page);
        QLocale::setDefault(KVZLanguages::locale(31));
        KVZHelp::displayHelpForId(id);
        QCOMPARE(KVZDesktop::calls().size(), 1);
        QCOMPARE(KVZDesktop::calls().first().url.toString(), "https://help.example/en/help" + page);
    }

    // No help address is set up: the box says so and where the program's tips are, whatever the
    // language and page.
    void noHelpBaseShowsWhereTheTipsAre_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("German help") << 42 << "/KDXHilfe.htm";
        QTest::newRow("Spanish short course") << 111 << "/Kurzlehrgang.htm";
        QTest::newRow("English") << 31 << "/KDXHilfe.htm";
    }

    void noHelpBaseShowsWhereTheTipsAre()
    {
        QFETCH(int, code);
        QFETCH(QString, page);
        QSettings().clear();
        KVZMessageBox::clearShown();
        QLocale::setDefault(KVZLanguages::locale(code));
        KVZHelp::displayHelp(page);
        QVERIFY(KVZDesktop::calls().isEmpty());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        // The expected text is German in the Spanish and English rows too: the locale is switched,
        // but no translator is installed, so the source text shows.
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Für Kelvodex ist keine Online-Hilfe eingerichtet.\nTipps zur Bedienung "
                                "zeigt „Hilfe › Tips und Tricks“."));
    }

    // The input has the form of the compiler's __DATE__, where a day below ten is padded with a
    // blank: "Mar  5 2024" has to become 2024-03-05. Month names are matched with their case.
    void versionTextFromBuildDate_data()
    {
        QTest::addColumn<QString>("buildDate");
        QTest::addColumn<QString>("version");
        QTest::newRow("two-digit day") << "Jan 25 2024"
                                       << "MacOS 2024-01-25";
        QTest::newRow("blank-padded day") << "Mar  5 2024"
                                          << "MacOS 2024-03-05";
        QTest::newRow("December") << "Dec 31 1999"
                                  << "MacOS 1999-12-31";
        QTest::newRow("lower-case month") << "jan 25 2024"
                                          << "unknown";
        QTest::newRow("empty") << ""
                               << "unknown";
    }

    void versionTextFromBuildDate()
    {
        QFETCH(QString, buildDate);
        QFETCH(QString, version);
        QCOMPARE(KVZBuildVersion::versionText(buildDate), version);
    }

    // The real build date changes, so its shape is checked: the prefix up to the century, and 16
    // characters in all, which the 7 of unknown would fail.
    void installedVersionIsThisBuild()
    {
        QVERIFY(KVZBuildVersion::installedVersion().startsWith("MacOS 20"));
        QCOMPARE(KVZBuildVersion::installedVersion().size(), QString("MacOS 2024-01-25").size());
    }

    void aboutBoxShowsTheVersion()
    {
        QWidget window;
        KVZHelp::showAbout(&window);
        const KVZMessageBox::Shown shown = KVZMessageBox::lastShown();
        QCOMPARE(shown.title, QString("Kelvodex"));
        QVERIFY(shown.parent == &window);
        const QStringList lines = shown.text.split('\n');
        QCOMPARE(lines.at(0), QString("Kelvodex"));
        // The platform the program runs on; the update check keeps its own name.
        QCOMPARE(lines.at(1), "Version " + KVZBuildVersion::displayVersion(KVZBuildVersion::buildDate()));
        QCOMPARE(lines.at(2), QString());
        // aboutText() takes the date as an argument, so the whole version line can be compared
        // with a fixed one.
        QVERIFY(KVZHelp::aboutText("Jan 25 2024").contains("Version Linux 2024-01-25\n"));
        QVERIFY(!shown.text.contains("MacOS"));
        QCOMPARE(KVZBuildVersion::displayVersion("jan 25 2024"), QStringLiteral("unknown"));
    }
};

KVZ_TEST_MAIN(TestHelp)
#include "tst_help.moc"
