/*
 * Drives the language dialog through its radio buttons, OK and Cancel, and checks what is stored,
 * what is asked and whether the program exits to restart. The callback given in attach() stands in
 * for closing the main window, and the exit function collects codes instead of ending the process.
 * A confirmed restart therefore runs through in one slot: the language and the file path are
 * stored, the document is closed, then the exit code arrives. The dialog reads the stored code
 * when it is built, so a slot prepares the settings first.
 */
#include "kvzautotexts.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzlanguages.h"
#include "kvzlanguagewidget.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzstartup.h"
#include "kvzsystemlanguage.h"
#include "kvztestsupport.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace {
// A document whose file path the test chooses (the life cycle itself is not needed here).
class PathDocument : public KVZDocument
{
public:
    // Sets just the inherited path; no file is opened here, so the paths in the slots need not
    // exist. An empty path plays a document that was never saved.
    explicit PathDocument(const QString& path) { filepath = path; }
};
} // namespace

// The fields are written by the two callbacks, which capture this. They are members because the
// exit function is set once and stays in place across the slots.
class TestLanguageWidget : public QObject
{
    Q_OBJECT

    QList<int> exits;
    int closeCalls = 0;
    // False plays a user who cancels the save prompt: the close is refused and the restart has to
    // be given up.
    bool closeAnswer = true;
    // The reopen path as the settings held it during the close. Looking afterwards would not do,
    // since an abandoned restart removes the key again.
    QVariant keyAtClose;

    // Gives 0 when no code is stored, so the slot that has to tell a missing key apart reads it
    // with a default of -1.
    static int storedLanguage() { return QSettings().value(KVZAutoTexts::LanguageSettingsKey).toInt(); }

    void attach(KVZLanguageWidget& dialog, KVZDocument* document, QWidget* window)
    {
        dialog.setDocument(document);
        dialog.setMainWindow(window, [this] {
            ++closeCalls;
            keyAtClose = QSettings().value(KVZLanguageWidget::reopenFilenameKey);
            return closeAnswer;
        });
    }

    // An unlisted code gives an empty name, which matches no ticked button, so a new language
    // fails its row until it is added here.
    static QString radioOf(int code)
    {
        static const QHash<int, QString> radios{
            {42, "radioButtonLangGerman"},    {53, "radioButtonLangGerman_2"},
            {31, "radioButtonLangEnglish"},   {55, "radioButtonLangEnglish_2"},
            {51, "radioButtonLangEnglishUS"}, {111, "radioButtonLangSpanish"},
            {54, "radioButtonLangSpanish_2"}};
        return radios.value(code);
    }

    // Ticking one button unticks the others of its group. This sends no clicked signal, so a slot
    // that depends on a real click uses the mouse instead.
    static void choose(KVZLanguageWidget& dialog, const char* radio)
    {
        dialog.findChild<QRadioButton*>(radio)->setChecked(true);
    }

private slots:
    void initTestCase()
    {
        KVZDialogs::setExitFunction([this](int code) { exits << code; });
    }

    // Each row starts in German, 42. The reset of the system language undoes the English set by
    // okStoresOnlyALanguagePicked(), and a slot about a missing code removes the key itself.
    void init()
    {
        QSettings().clear();
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, 42);
        KVZSystemLanguage::reset();
        KVZMessageBox::clearShown();
        exits.clear();
        closeCalls = 0;
        closeAnswer = true;
        keyAtClose = QVariant();
    }

    void loadChecksTheStoredCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("radio");
        QTest::newRow("42") << 42 << "radioButtonLangGerman";
        QTest::newRow("53") << 53 << "radioButtonLangGerman_2";
        QTest::newRow("31") << 31 << "radioButtonLangEnglish";
        QTest::newRow("55") << 55 << "radioButtonLangEnglish_2";
        QTest::newRow("51") << 51 << "radioButtonLangEnglishUS";
        QTest::newRow("111") << 111 << "radioButtonLangSpanish";
        QTest::newRow("54") << 54 << "radioButtonLangSpanish_2";
    }

    void loadChecksTheStoredCode()
    {
        QFETCH(int, code);
        QFETCH(QString, radio);
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, code);
        KVZLanguageWidget dialog(nullptr);
        QCOMPARE(dialog.loadedCode(), code);
        const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
        QCOMPARE(radios.size(), 7);
        for (QRadioButton* r : radios)
            QCOMPARE(r->isChecked(), r->objectName() == radio);
        // OK without a change writes the same code and asks nothing.
        PathDocument document("/tmp/a.kz2");
        QWidget window;
        // With a document attached a question would be possible, so the empty list below means
        // that the unchanged code caused none.
        attach(dialog, &document, &window);
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(storedLanguage(), code);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The shown dialog ticks the language the program runs in: the stored code, also one of the
    // variants with the user's own texts, the one the start-up chose when none is stored, and
    // a code stored since the dialog was built.
    void shownDialogTicksTheRunningLanguage_data()
    {
        QTest::addColumn<int>("atBuild"); // -1: none stored
        QTest::addColumn<int>("atShow");
        for (const KVZLanguages::Language& language : KVZLanguages::all())
            QTest::addRow("%d", language.code) << language.code << language.code;
        QTest::newRow("none stored") << -1 << -1;
        QTest::newRow("53 stored since") << 42 << 53;
        QTest::newRow("none stored, then 54") << -1 << 54;
    }

    void shownDialogTicksTheRunningLanguage()
    {
        QFETCH(int, atBuild);
        QFETCH(int, atShow);
        const auto store = [](int code) {
            if (code < 0)
                QSettings().remove(KVZAutoTexts::LanguageSettingsKey);
            else
                QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, code);
        };
        store(atBuild);
        KVZLanguageWidget dialog(nullptr);
        // Stored between building and showing, so the row "53 stored since" proves that the dialog
        // reads the code again when shown: built with 42, it has to tick radioButtonLangGerman_2.
        store(atShow);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QStringList checked;
        for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
            // Visibility counts too, as a ticked but hidden button would tell the user nothing;
            // hence the wait for the window above.
            if (radio->isChecked() && radio->isVisible())
                checked << radio->objectName();
        }
        QSettings settings;
        // Asks the start-up's own function, because with nothing stored the expected language
        // depends on the system.
        const int running = KVZStartup::readLanguage(settings);
        QCOMPARE(checked, QStringList{radioOf(running)});
        QCOMPARE(dialog.loadedCode(), running);
        if (atShow >= 0)
            QCOMPARE(running, atShow);
    }

    // While none is stored, OK on the system's language, ticked as the one the program runs in,
    // stores nothing, so that the program goes on following the system; a language picked is
    // stored.
    void okStoresOnlyALanguagePicked_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<int>("stored"); // -1: none
        QTest::newRow("system's language left ticked") << "" << -1;
        QTest::newRow("German") << "radioButtonLangGerman" << 42;
        QTest::newRow("English with own texts") << "radioButtonLangEnglish_2" << 55;
        QTest::newRow("English USA") << "radioButtonLangEnglishUS" << 51;
    }

    void okStoresOnlyALanguagePicked()
    {
        QFETCH(QString, radio);
        QFETCH(int, stored);
        QSettings().remove(KVZAutoTexts::LanguageSettingsKey);
        // With no code stored the dialog falls back to the system's language, fixed here so that
        // the English button is ticked whatever the machine is set to.
        KVZSystemLanguage::set(QLocale::English);
        KVZLanguageWidget dialog(nullptr);
        dialog.show();
        QVERIFY(dialog.findChild<QRadioButton*>("radioButtonLangEnglish")->isChecked());
        if (!radio.isEmpty()) {
            // On the button's circle: a short text leaves the middle of its row empty.
            auto* button = dialog.findChild<QRadioButton*>(radio);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            QVERIFY(button->isChecked());
        }
        dialog.findChild<QPushButton*>("pushButtonOk")->click();
        QCOMPARE(QSettings().value(KVZAutoTexts::LanguageSettingsKey, -1).toInt(), stored);
    }

    // A change is judged by comparing codes at OK, not by whether a button moved: 42 to 111 and
    // back to 42 is none.
    void changeAndBackAsksNothing()
    {
        KVZLanguageWidget dialog(nullptr);
        PathDocument document("/tmp/a.kz2");
        QWidget window;
        attach(dialog, &document, &window);
        choose(dialog, "radioButtonLangSpanish");
        choose(dialog, "radioButtonLangGerman");
        dialog.on_pushButtonOk_clicked();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(exits.isEmpty());
    }

    void restartLater()
    {
        KVZLanguageWidget dialog(nullptr);
        PathDocument document("/tmp/a.kz2");
        QWidget window;
        attach(dialog, &document, &window);
        choose(dialog, "radioButtonLangGerman_2"); // a user variant is a change as well
        // The answer has to be set before OK, because the box is answered within that call.
        KVZMessageBox::setNextAnswer(QMessageBox::No);
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
        QCOMPARE(box.title, QString("Sprache wurde geändert"));
        QCOMPARE(box.text, QString("Soll das Programm jetzt neu gestartet werden?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QVERIFY(!box.hadParent);
        // No still keeps the new language for the next start. The loaded code moves on to 53, so
        // the OK at the end finds no difference and stays silent.
        QCOMPARE(storedLanguage(), 53);
        QCOMPARE(dialog.loadedCode(), 53);
        QVERIFY(exits.isEmpty());
        QCOMPARE(closeCalls, 0);
        // A further OK without a change asks nothing.
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    void restartNow_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("closes");
        QTest::newRow("saved document") << "/data/projekt.kz2" << true;
        QTest::newRow("never saved document") << QString() << true;
        QTest::newRow("save prompt cancelled") << "/data/projekt.kz2" << false;
    }

    void restartNow()
    {
        QFETCH(QString, path);
        QFETCH(bool, closes);
        closeAnswer = closes;
        KVZLanguageWidget dialog(nullptr);
        PathDocument document(path);
        QWidget window;
        attach(dialog, &document, &window);
        choose(dialog, "radioButtonLangEnglish");
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(storedLanguage(), 31);
        QCOMPARE(closeCalls, 1);
        // The path is stored before the document is closed.
        QCOMPARE(keyAtClose, QVariant(path));
        if (closes) {
            QCOMPARE(exits, QList<int>({KVZLanguageWidget::RESTART_CODE}));
            // Checked apart from the value: a missing key would read as an empty string too and so
            // pass for the never saved document.
            QVERIFY(QSettings().contains(KVZLanguageWidget::reopenFilenameKey));
            QCOMPARE(QSettings().value(KVZLanguageWidget::reopenFilenameKey).toString(), path);
        } else {
            // The abandoned restart leaves no path for the next start to reopen.
            QVERIFY(exits.isEmpty());
            QVERIFY(!QSettings().contains(KVZLanguageWidget::reopenFilenameKey));
        }
        QCOMPARE(KVZLanguageWidget::RESTART_CODE, 1000);
        if (!closes) {
            // The loaded code is still that of the start: the next OK offers again.
            QCOMPARE(dialog.loadedCode(), 42);
            // The stored code is 31 by now while the loaded one is 42, so the ticked English
            // button still counts as a change and a second box comes up.
            KVZMessageBox::setNextAnswer(QMessageBox::No);
            dialog.on_pushButtonOk_clicked();
            QCOMPARE(KVZMessageBox::shown().size(), 2);
        }
    }

    // attach() is not called here: the new code is stored all the same, but with no document there
    // is neither a question nor an exit.
    void withoutDocumentNoRestartIsOffered()
    {
        KVZLanguageWidget dialog(nullptr);
        choose(dialog, "radioButtonLangSpanish");
        dialog.on_pushButtonOk_clicked();
        QCOMPARE(storedLanguage(), 111);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(exits.isEmpty());
    }

    // Cancel restores the tick of the loaded code and writes nothing, so the dropped choice does
    // not linger in the dialog.
    void cancelResetsTheButtons()
    {
        KVZLanguageWidget dialog(nullptr);
        choose(dialog, "radioButtonLangEnglishUS");
        dialog.on_pushButtonCancel_clicked();
        QCOMPARE(storedLanguage(), 42);
        QVERIFY(dialog.findChild<QRadioButton*>("radioButtonLangGerman")->isChecked());
        QVERIFY(!dialog.findChild<QRadioButton*>("radioButtonLangEnglishUS")->isChecked());
    }

    // Each user variant names its base language, in the language the program runs in.
    void userVariantsNameTheirBaseLanguage_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("texts"); // German, Spanish, English variant
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << QString()
                                << QStringList{"Deutsch (Anwender)", "Spanisch (Anwender)",
                                               "Englisch (Anwender)"}
                                << "Sprachauswahl";
        QTest::newRow("English") << "kvz_en"
                                 << QStringList{"German (user)", "Spanish (user)", "English (user)"}
                                 << "Language selection";
        QTest::newRow("Spanish") << "kvz_es"
                                 << QStringList{"Alemán (usuario)", "Español (usuario)", "Inglés (usuario)"}
                                 << "Selección de idioma";
    }

    void userVariantsNameTheirBaseLanguage()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, texts);
        QFETCH(QString, title);
        // Set up before the dialog is built so that its texts come out in this language, and kept
        // alive until they are read.
        const KvzTest::ProgramLanguage language(translation);
        QVERIFY(language.ready());
        KVZLanguageWidget dialog(nullptr);
        const QStringList shown{dialog.findChild<QRadioButton*>("radioButtonLangGerman_2")->text(),
                                dialog.findChild<QRadioButton*>("radioButtonLangSpanish_2")->text(),
                                dialog.findChild<QRadioButton*>("radioButtonLangEnglish_2")->text()};
        QCOMPARE(shown, texts);
        QCOMPARE(dialog.windowTitle(), title);
    }
};

KVZ_TEST_MAIN(TestLanguageWidget)
#include "tst_languagewidget.moc"
