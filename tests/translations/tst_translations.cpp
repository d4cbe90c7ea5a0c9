#include "kvzappfolders.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzdateedit.h"
#include "kvzdiaryfixture.h"
#include "kvzlanguages.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzscriptdocument.h"
#include "kvzscriptenv.h"
#include "kvzstartup.h"
#include "kvztestsupport.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

// The program started in each language with the translation files the build released.
class TstTranslations : public QObject
{
    Q_OBJECT
    QTemporaryDir appDir;

    static void removeTranslators()
    {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    static QString standardButtonText(QMessageBox::StandardButton which)
    {
        QMessageBox box;
        box.setStandardButtons(which);
        return box.button(which)->text();
    }

private slots:
    void initTestCase()
    {
        // A program folder without dictionaries, so that the start-up warns; the
        // translations are the ones the build put beside bin/.
        QDir().mkpath(appDir.filePath(QStringLiteral("bin")));
        KVZAppFolders::setBaseFolder(appDir.filePath(QStringLiteral("bin")));
        KVZLanguages::setTranslationsFolder(QStringLiteral(KVZ_TRANSLATIONS_DIR));
    }

    void cleanup()
    {
        removeTranslators();
        mainWindow = nullptr;
    }

    void startsInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("texts");
        // File menu, settings menu, window title, a tooltip, a printout text, the
        // warning's title and start, the toolkit's Cancel button.
        QTest::newRow("German") << 42 << QStringList{"Datei",
                                                     "Einstellungen",
                                                     "Neues Dokument - Kelvodex",
                                                     "Öffnet die Projektdaten zur Bearbeitung",
                                                     "Abnahmen:",
                                                     "Fehler",
                                                     "Wörterbuch-Datei ",
                                                     "Abbrechen"};
        const QStringList english{
            "File",         "Settings", "New document - Kelvodex", "Opens the project data for editing",
            "Acceptances:", "Error",    "Dictionary file ",        "Cancel"};
        QTest::newRow("English") << 31 << english;
        QTest::newRow("English USA") << 51 << english;
        // The user variant finds its language's file by the translator's search.
        QTest::newRow("English user") << 55 << english;
        const QStringList spanish{"Archivo",
                                  "Configuración",
                                  "Nuevo documento - Kelvodex",
                                  "Abre los datos del proyecto para editarlos",
                                  "Recepciones:",
                                  "Error",
                                  "El archivo de diccionario ",
                                  "Cancelar"};
        QTest::newRow("Spanish") << 111 << spanish;
        QTest::newRow("Spanish user") << 54 << spanish;
    }

    void startsInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QStringList, texts);

        KVZStartup::installTranslators(qApp, code);
        auto window = std::make_unique<KVZMainWindow>();
        mainWindow = window.get();
        QCOMPARE(window->ui.menuFile->title(), texts.at(0));
        QCOMPARE(window->ui.menuSettings->title(), texts.at(1));
        QCOMPARE(window->windowTitle(), texts.at(2));
        QCOMPARE(window->ui.actionSettingsProjectData->toolTip(), texts.at(3));
        QCOMPARE(QCoreApplication::translate("QObject", "Abnahmen:"), texts.at(4));

        KVZMessageBox::clearShown();
        KVZStartup::warnAboutMissingDictionary(code);
        const KVZMessageBox::Shown warning = KVZMessageBox::lastShown();
        QCOMPARE(warning.title, texts.at(5));
        QVERIFY2(warning.text.startsWith(texts.at(6)), qPrintable(warning.text));

        QCOMPARE(standardButtonText(QMessageBox::Cancel), texts.at(7));
    }

    void datesGoRoundTrip_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typedShort");
        QTest::newRow("German") << 42 << "05.03.2024"
                                << "5.3.24";
        QTest::newRow("English") << 31 << "05/03/2024"
                                 << "5/3/24";
        QTest::newRow("English USA") << 51 << "03/05/2024"
                                     << "3/5/24";
        QTest::newRow("Spanish") << 111 << "05/03/2024"
                                 << "5/3/24";
    }

    void datesGoRoundTrip()
    {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(QString, typedShort);
        KVZStartup::installTranslators(qApp, code);
        const QDate date(2024, 3, 5);
        KVZDateEdit edit;
        edit.setDate(date);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.date(), date);
        edit.setText(typedShort);
        QCOMPARE(edit.date(), date);
    }

    void scriptTextsAreTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("scriptText");
        QTest::addColumn<QString>("documentText");
        QTest::newRow("German") << 42 << "Arbeitsabläufe"
                                << "Mängel:";
        QTest::newRow("English") << 31 << "Work sequences"
                                 << "Defects:";
        QTest::newRow("English USA") << 51 << "Work sequences"
                                     << "Defects:";
        QTest::newRow("Spanish") << 111 << "Secuencias de trabajo"
                                 << "Defectos:";
    }

    // A layout script's tr() and the document's numbered texts, as the photo album uses them.
    void scriptTextsAreTranslated()
    {
        QFETCH(int, code);
        QFETCH(QString, scriptText);
        QFETCH(QString, documentText);

        KVZStartup::installTranslators(qApp, code);
        QScriptEngine engine;
        KVZScriptEnv env;
        env.setupEngineI18n(engine);
        QCOMPARE(engine.evaluate(QStringLiteral("tr(\"Arbeitsabläufe\")")).toString(), scriptText);
        KVZScriptDocument document(nullptr, nullptr);
        QCOMPARE(document.getTranslation(4), documentText);
    }

    void csvExportTextsAreTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << 42 << "Datenexport der Tabelle 'Mängel'"
                                << "Die Auswahl enthält keine Datensätze.";
        QTest::newRow("English") << 31 << "Data export of the table 'Defects'"
                                 << "The selection contains no records.";
        QTest::newRow("Spanish") << 111 << "Exportación de datos de la tabla 'Defectos'"
                                 << "La selección no contiene ningún registro.";
    }

    // A writer's title comes from its own context, the shared messages from the base's.
    void csvExportTextsAreTranslated()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, text);

        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZStartup::installTranslators(qApp, code);
        KVZMessageBox::clearShown();
        KVZCDataExport4Deficiencies writer(nullptr, 0);
        QVERIFY(writer.writeData2File(QBitArray(3), false, QDate(), QDate(), {}, 0, QBitArray(2), "m.csv"));
        QCOMPARE(KVZMessageBox::lastShown().title, title);
        QCOMPARE(KVZMessageBox::lastShown().text, text);
    }

    void bothEnglishesDifferWhereUsageDiffers()
    {
        QTranslator british;
        QTranslator american;
        QVERIFY(british.load(QStringLiteral("kvz_en"), QStringLiteral(KVZ_TRANSLATIONS_DIR)));
        QVERIFY(american.load(QStringLiteral("kvz_usa"), QStringLiteral(KVZ_TRANSLATIONS_DIR)));
        QCOMPARE(british.translate("CKzProjectLogoPanel", "Zentriert"), QStringLiteral("Centred"));
        QCOMPARE(american.translate("CKzProjectLogoPanel", "Zentriert"), QStringLiteral("Centered"));
        QCOMPARE(british.translate("KVZDateEdit", "dd.MM.yyyy"), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(american.translate("KVZDateEdit", "dd.MM.yyyy"), QStringLiteral("MM/dd/yyyy"));
        QCOMPARE(british.translate("KVZMainWindowClass", "Datei"),
                 american.translate("KVZMainWindowClass", "Datei"));
    }
};

KVZ_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
