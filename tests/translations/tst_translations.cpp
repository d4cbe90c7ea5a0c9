/*
 * Checks the translated user interface with Qt Test, using data-driven tests. The usual path is
 * that a row names a language code, KVZStartup::installTranslators() installs that language, and
 * then widgets, dialogs, writers or pictures are built and their texts compared with the row's
 * expectations. The order matters, because nothing here retranslates an object that already
 * exists. The installed translators and the main window pointer are state shared by the whole
 * process, so cleanup() resets both after every row. Helpers outside the test class build dialogs
 * by name, collect their mnemonics and measure drawn text.
 */
#include "ckzconfigdialog.h"
#include "ckzmangellistedialog.h"
#include "kvzappfolders.h"
#include "kvzcdataexport4concerns.h"
#include "kvzcdataexportdialog.h"
#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimportkdxdialog.h"
#include "kvzcompanyimportselectdialog.h"
#include "kvzcompanyimportselectrecordsdialog.h"
#include "kvzdateedit.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimportselectdialog.h"
#include "kvzlanguages.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzoutputselectdialog.h"
#include "kvzrichtextedit.h"
#include "kvzscriptdocument.h"
#include "kvzscriptenv.h"
#include "kvzsplash.h"
#include "kvzstartup.h"
#include "kvztestsupport.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScriptEngine>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <memory>

// The export dialog with the file name it proposes recorded instead of exporting.
class RecordingExportDialog : public KVZCDataExportDialog
{
public:
    using KVZCDataExportDialog::KVZCDataExportDialog;
    // Stays empty until an export is started, so a click that never reaches runWriter() fails the
    // comparison with the proposed name.
    QString fileName;

protected:
    void runWriter(const KVZCDataExportCatalogue::Table&, const KVZCDataExport::Request& request) override
    {
        fileName = request.fileName;
    }
};

namespace {
// The mnemonic keys of the controls a window shows together (buttons, group boxes, labels
// with a buddy, tab titles), each with the texts that take it.
QMap<QString, QStringList> mnemonicsShown(QWidget* window)
{
    // The map sorts by key, so a failure message lists its clashes in a stable order.
    QMap<QString, QStringList> keys;
    const auto add = [&keys](const QString& text) {
        // mnemonic() turns "&Datei" into Alt+D and gives an empty sequence for a text without a
        // marked letter. The letter is upper-cased, so "&name" and "&Next" both land under "Alt+N"
        // and count as a clash.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()] << text;
    };
    // The search is recursive, so controls nested in group boxes and tab pages are found as well.
    // Disabled controls count too, since they may be enabled while the window is open.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The window need not be on screen: isVisibleTo() asks whether the widget would show if
        // the window did, where isVisible() would be false for all of them. Explicitly hidden
        // widgets and the pages behind the current tab drop out, so controls that never appear
        // together do not clash.
        if (!widget->isVisibleTo(window))
            continue;
        // QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons in one
        // test.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            add(label->text());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // One tab bar carries several texts, and each tab title takes a key of its own.
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab));
        }
    }
    return keys;
}

// The dialogs whose controls take mnemonics, built as the program builds them; "kind" is the
// list kind of the list dialog.
std::unique_ptr<QDialog> mnemonicDialog(const QString& name, int kind, KVZDocument* document,
                                        const QString& addressFile)
{
    // One record with two fields, enough for the two address dialogs that take records directly
    // instead of reading the file.
    const QList<QStringList> records{{"Muster GmbH", "Bahnhofstr. 1"}};
    if (name == "list")
        return std::make_unique<CKzMangelListeDialog>(nullptr, 1, kind, document);
    if (name == "output choice")
        return std::make_unique<KVZOutputSelectDialog>(QIcon(), false, nullptr);
    if (name == "output choice with page breaks")
        return std::make_unique<KVZOutputSelectDialog>(QIcon(), true, nullptr);
    if (name == "fonts")
        return std::make_unique<CKzConfigDialog>(nullptr);
    if (name == "company import")
        return std::make_unique<KVZImportSelectDialog>(
            document, [](QWidget*) { return QString(); }, [](QWidget*) { return QString(); });
    if (name == "import from another diary")
        return std::make_unique<KVZCompanyImportKdxDialog>(document);
    if (name == "address file")
        return std::make_unique<KVZCompanyImportDialog>(document, addressFile);
    if (name == "address fields")
        return std::make_unique<KVZCompanyImportSelectDialog>(document, records, 2, 0);
    if (name == "address records")
        return std::make_unique<KVZCompanyImportSelectRecordsDialog>(document, QMap<int, int>{{2, 0}},
                                                                     records, 0);
    // An unknown name gives null, which the calling test rejects, so a misspelt row fails instead
    // of passing unchecked.
    return nullptr;
}

// The bounding rectangle of the light pixels within the area.
QRect lightPixels(const QImage& picture, const QRect& area)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one, so
    // the first light pixel sets the box and later ones stretch it. Without a light pixel the
    // result stays null, with left 0 and right -1.
    QRect lit;
    // bottom() and right() name the last row and column inside the area, hence <= in both loops.
    // The area must lie within the picture, because pixel() needs valid coordinates.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Gray runs from 0 to 255: white text gives 255 and counts, a medium gray of 128 does
            // not. Softened edge pixels may fall below the limit, so the box can be slightly
            // narrower than the glyphs.
            if (qGray(picture.pixel(x, y)) > 160)
                lit |= QRect(x, y, 1, 1);
        }
    }
    return lit;
}
} // namespace

// The program started in each language with the translation files the build released.
class TstTranslations : public QObject
{
    Q_OBJECT
    QTemporaryDir appDir;

    // Finds the translators through their parent, so it reaches those that are children of the
    // application. A translator installed without that parent would stay active for the next row.
    static void removeTranslators()
    {
        // findChildren() returns a list of its own, so deleting the translators inside the loop
        // does not disturb the iteration.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }

    static QString standardButtonText(QMessageBox::StandardButton which)
    {
        // A new box for each call, so that its button takes its text under the translators
        // installed at that moment. The box is never shown, and the text is copied out before the
        // box goes.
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
        // Both folders are set once, before the first row installs a language.
        KVZAppFolders::setBaseFolder(appDir.filePath(QStringLiteral("bin")));
        KVZLanguages::setTranslationsFolder(QStringLiteral(KVZ_TRANSLATIONS_DIR));
    }

    // Qt Test calls this after each data row as well as after each plain test, also when the row
    // has failed, so no language leaks into the next one.
    void cleanup()
    {
        removeTranslators();
        // startsInTheLanguage() points this at a window that its unique_ptr destroys on leaving
        // the test. Resetting it here also covers a failed QCOMPARE, which returns from the test
        // early.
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
        // Shared by the three English rows, because none of these eight texts differs between
        // British and American usage.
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

        // The translators go in before the window is built, so the window sets up its texts in the
        // language from the start.
        KVZStartup::installTranslators(qApp, code);
        auto window = std::make_unique<KVZMainWindow>();
        // mainWindow only borrows the window; the unique_ptr stays the owner.
        mainWindow = window.get();
        // The menu titles as shown, without the marks of their letters.
        QCOMPARE(window->ui.menuFile->title().remove(QLatin1Char('&')), texts.at(0));
        QCOMPARE(window->ui.menuSettings->title().remove(QLatin1Char('&')), texts.at(1));
        QCOMPARE(window->windowTitle(), texts.at(2));
        QCOMPARE(window->ui.actionSettingsProjectData->toolTip(), texts.at(3));
        // The German source text is the lookup key. translate() returns the key itself when it
        // finds no translation, so the German row expects the same words that are passed in.
        QCOMPARE(QCoreApplication::translate("QObject", "Abnahmen:"), texts.at(4));

        // Emptied first, so that lastShown() cannot return a box from an earlier test.
        KVZMessageBox::clearShown();
        KVZStartup::warnAboutMissingDictionary(code);
        const KVZMessageBox::Shown warning = KVZMessageBox::lastShown();
        QCOMPARE(warning.title, texts.at(5));
        QVERIFY2(warning.text.startsWith(texts.at(6)), qPrintable(warning.text));

        QCOMPARE(standardButtonText(QMessageBox::Cancel), texts.at(7));
    }

    // The date is 5 March because 5 and 3 are both valid months: a swapped order still parses but
    // gives 3 May, so the mistake shows. The short forms also leave out leading zeros and the
    // century.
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
        // The two-digit year has to come back as 2024, although Qt's own parsing of a "yy" year
        // gives 1924.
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
        // A plain QScriptEngine has no tr(). Without this call the script below would end in a
        // ReferenceError, whose text would then be compared with the translation.
        env.setupEngineI18n(engine);
        QCOMPARE(engine.evaluate(QStringLiteral("tr(\"Arbeitsabläufe\")")).toString(), scriptText);
        KVZScriptDocument document(nullptr, nullptr);
        // The key here is a number, not a text: 4 has to give "Mängel:" in German and "Defects:"
        // in English.
        QCOMPARE(document.getTranslation(4), documentText);
    }

    void csvExportTextsAreTranslated_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("texts");
        // The dialog's first table and its proposed file, a writer's title with the columns
        // it shares with other writers, the base's closing message.
        QTest::newRow("German") << 42
                                << QStringList{"Abnahmen", "Neubau - Abnahmen.csv",
                                               "Datenexport der Tabelle 'Bedenkenanmeldungen'",
                                               "Baubericht,Erfassungsdatum,Beschreibung,Firma,",
                                               "Es wurden %1 Datensätze exportiert."};
        const QStringList english{"Acceptances", "Neubau - Acceptances.csv",
                                  "Data export of the table 'Notices of concern'",
                                  "Report,Date recorded,Description,Company,", "%1 records were exported."};
        QTest::newRow("English") << 31 << english;
        QTest::newRow("English USA") << 51 << english;
        QTest::newRow("Spanish") << 111
                                 << QStringList{
                                        "Recepciones", "Neubau - Recepciones.csv",
                                        "Exportación de datos de la tabla 'Notificaciones de reparos'",
                                        "Parte,Fecha de registro,Descripción,Empresa,",
                                        "Se han exportado %1 registros."};
    }

    void csvExportTextsAreTranslated()
    {
        QFETCH(int, code);
        QFETCH(QStringList, texts);
        // The diary is created and filled before the translators go in, so the chosen language
        // acts on the dialog and the writer, not on the making of the test data.
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        const int report = diary.addReport();
        diary.fillSections(report, 2);
        KVZStartup::installTranslators(qApp, code);

        RecordingExportDialog dialog(nullptr, report, 0, diary.doc());
        // The project name becomes the front of the proposed file name: "Neubau", then " - ", the
        // translated table name and ".csv".
        dialog.setProjectName(QStringLiteral("Neubau"));
        dialog.show();
        QCOMPARE(dialog.comboBoxTable->itemText(0), texts.at(0));
        // click() runs directly connected slots before it returns, so the recorded name can be
        // compared on the next line without an event loop.
        dialog.pbExportData->click();
        QCOMPARE(dialog.fileName, texts.at(1));

        KVZMessageBox::clearShown();
        QTemporaryDir dir;
        // The target path is handed over beforehand, so no one has to answer a file dialog. The
        // file is read back from this temporary folder.
        KVZFileDialogHelper::setNextFileName(dir.filePath(QStringLiteral("c.csv")));
        // A new QBitArray has all bits clear, so bit 1 is the one bit set.
        QBitArray withoutCompany(3);
        withoutCompany.setBit(1);
        KVZCDataExport4Concerns writer(nullptr, report);
        QVERIFY(writer.writeData2File(withoutCompany, false, QDate(), QDate(), {}, 0, QBitArray(2), "c.csv"));
        QFile file(dir.filePath(QStringLiteral("c.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Skipping empty parts drops the piece after the final line break, which leaves the header
        // and one line per record. A file with a header and two records gives 3 lines, and the
        // message must then say 3 - 1 = 2. This holds as long as no field contains a line break.
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 1);
        // Every column name is followed by a comma, the last one included, so the expected headers
        // end in a comma.
        QCOMPARE(lines.first(), texts.at(3));
        QCOMPARE(KVZMessageBox::lastShown().title, texts.at(2));
        QCOMPARE(KVZMessageBox::lastShown().text, texts.at(4).arg(lines.size() - 1));
    }

    // The icons of the bold and italic buttons show German letters; other languages show theirs.
    void formatButtonsShowTheLanguagesLetters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("bold"); // empty: the icon
        QTest::addColumn<QString>("italic");
        QTest::newRow("German") << 42 << ""
                                << "";
        QTest::newRow("English") << 31 << "B"
                                 << "I";
        QTest::newRow("English USA") << 51 << "B"
                                     << "I";
        QTest::newRow("Spanish") << 111 << "N"
                                 << "C";
    }

    void formatButtonsShowTheLanguagesLetters()
    {
        QFETCH(int, code);
        QFETCH(QString, bold);
        QFETCH(QString, italic);
        KVZStartup::installTranslators(qApp, code);
        KVZRichTextEdit field;
        const Ui_KVZRichTextEditClass& form = field.form();
        QCOMPARE(form.btnBold->text(), bold);
        // Letter and icon exclude each other: a button that shows a letter must have no icon, and
        // one with its icon shows no letter. The letter is also drawn in the style it stands for,
        // bold here and italic below.
        QCOMPARE(form.btnBold->icon().isNull(), !bold.isEmpty());
        QCOMPARE(form.btnBold->font().bold(), !bold.isEmpty());
        QCOMPARE(form.btnItalic->text(), italic);
        QCOMPARE(form.btnItalic->icon().isNull(), !italic.isEmpty());
        QCOMPARE(form.btnItalic->font().italic(), !italic.isEmpty());
        // The underline button keeps its icon in every language tested.
        QVERIFY(!form.btnUnderline->icon().isNull());
    }

    // Alt with a letter taken twice only moves the focus between the two controls: neither is
    // chosen nor pressed.
    void noMnemonicTakenTwiceInADialog_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("kind");
        const QList<QPair<const char*, int>> languages{
            {"English", 31}, {"English USA", 51}, {"Spanish", 111}};
        for (const auto& language : languages) {
            // List kinds 0 to 9 give ten rows per language and the dialogs below eight more, so
            // three languages make 54 rows, with names such as "Spanish, list 3".
            for (int kind = 0; kind < 10; ++kind)
                QTest::addRow("%s, list %d", language.first, kind) << language.second << "list" << kind;
            // These names must match the ones mnemonicDialog() compares with, letter for letter.
            // The trailing 0 only fills the "kind" column, which is read for "list" alone.
            for (const char* dialog :
                 {"output choice", "output choice with page breaks", "fonts", "company import",
                  "import from another diary", "address file", "address fields", "address records"})
                QTest::addRow("%s, %s", language.first, dialog) << language.second << dialog << 0;
        }
    }

    void noMnemonicTakenTwiceInADialog()
    {
        QFETCH(int, code);
        QFETCH(QString, dialog);
        QFETCH(int, kind);
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        QTemporaryDir dir;
        const QString addressFile = dir.filePath(QStringLiteral("adressen.csv"));
        QVERIFY(KvzTest::writeBytes(addressFile, "Muster GmbH,Bahnhofstr. 1\n"));
        KVZStartup::installTranslators(qApp, code);

        // Declared after the diary and the folder, so it is destroyed before them: the dialog
        // works on the diary's document and must not outlive it.
        const std::unique_ptr<QDialog> window = mnemonicDialog(dialog, kind, diary.doc(), addressFile);
        QVERIFY(window);
        const QMap<QString, QStringList> keys = mnemonicsShown(window.get());
        // Guards against an empty pass: a dialog in which no mnemonics were found would have no
        // clash either.
        QVERIFY(keys.size() >= 2);
        QStringList twice;
        for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
            // A clash reads like "Alt+N: &Name, &Next", so the failure names the texts to change.
            if (key.value().size() > 1)
                twice << key.key() + QStringLiteral(": ") + key.value().join(QStringLiteral(", "));
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
    }

    // The two English rows differ on purpose, so a mix-up of their translation files shows here.
    void splashSaysWhatTheProgramIsInTheLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("German") << 42 << "Bautagebuch";
        QTest::newRow("English") << 31 << "Site diary";
        QTest::newRow("English USA") << 51 << "Construction diary";
        QTest::newRow("Spanish") << 111 << "Diario de obra";
    }

    // The line under the program's name is drawn in the language: the light pixels below the
    // name span that line's text and nothing else.
    void splashSaysWhatTheProgramIsInTheLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        KVZStartup::installTranslators(qApp, code);
        // Compared first, because the expected position below is measured from this text.
        QCOMPARE(KVZSplash::line(), line);
        const QImage picture = KVZSplash::picture().toImage();
        QCOMPARE(picture.size(), QSize(528, 396));
        // tightBoundingRect() measures from the start of the baseline, so shifting by LineX and
        // LineBaseline turns the result into picture coordinates.
        const QRect text = QFontMetrics(KVZSplash::lineFont())
                               .tightBoundingRect(line)
                               .translated(KVZSplash::LineX, KVZSplash::LineBaseline);
        // Starts 30 pixels above the baseline and is 45 high, so it ends 14 below it. With a width
        // of 528 - 160 = 368 it covers columns 160 to 527, the last one of the picture.
        const QRect belowTheName(160, KVZSplash::LineBaseline - 30, picture.width() - 160, 45);
        const QRect lit = lightPixels(picture, belowTheName);
        // Only the left and right ends are compared. The two pixels of tolerance allow for soft
        // glyph edges; any other light spot in the area would widen the box beyond them.
        QVERIFY2(qAbs(lit.left() - text.left()) <= 2 && qAbs(lit.right() - text.right()) <= 2,
                 qPrintable(QStringLiteral("light from x %1 to %2, the text from %3 to %4")
                                .arg(lit.left())
                                .arg(lit.right())
                                .arg(text.left())
                                .arg(text.right())));
    }

    void bothEnglishesDifferWhereUsageDiffers()
    {
        // These two are asked directly and never installed, so the application's language stays as
        // it is and cleanup() has nothing to remove for them.
        QTranslator british;
        QTranslator american;
        QVERIFY(british.load(QStringLiteral("kvz_en"), QStringLiteral(KVZ_TRANSLATIONS_DIR)));
        QVERIFY(american.load(QStringLiteral("kvz_usa"), QStringLiteral(KVZ_TRANSLATIONS_DIR)));
        QCOMPARE(british.translate("CKzProjectLogoPanel", "Zentriert"), QStringLiteral("Centred"));
        QCOMPARE(american.translate("CKzProjectLogoPanel", "Zentriert"), QStringLiteral("Centered"));
        // The date format is itself a translated text, which is how a language decides the order
        // of day and month: 5 March becomes 05/03/2024 or 03/05/2024.
        QCOMPARE(british.translate("KVZDateEdit", "dd.MM.yyyy"), QStringLiteral("dd/MM/yyyy"));
        QCOMPARE(american.translate("KVZDateEdit", "dd.MM.yyyy"), QStringLiteral("MM/dd/yyyy"));
        // The counterpart to the checks above: where usage agrees, both files must give the same
        // word.
        QCOMPARE(british.translate("KVZMainWindowClass", "Datei"),
                 american.translate("KVZMainWindowClass", "Datei"));
    }
};

// The test class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included
// below it; without that the class's meta-object would be undefined at link time.
KVZ_TEST_MAIN(TstTranslations)
#include "tst_translations.moc"
