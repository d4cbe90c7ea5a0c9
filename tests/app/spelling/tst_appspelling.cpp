/*
 * Checks spelling from the loading of dictionaries, through the menu switch, to the run that
 * replaces words in a report. The first tests use the dictionaries laid by the build or a pair
 * written to a temporary folder; the window tests take their checker from a SpellingFixture,
 * created before the window. The tests share the globals spellChecker and mainWindow, the settings
 * and the records of shown messages, so init() and cleanup() put that state back around each row.
 * Message boxes are read from a record, and dialogs are answered by handlers queued before the
 * action is triggered.
 */
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzlanguages.h"
#include "kvzmainwindow.h"
#include "kvzmenucommands.h"
#include "kvzmessagebox.h"
#include "kvzrichtextdocument.h"
#include "kvzrichtextedit.h"
#include "kvzshellhooks.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzspellcheckerdialog.h"
#include "kvzspellcheckertextedit.h"
#include "kvzspellingfixture.h"
#include "kvzsqltablemodel.h"
#include "kvzstartup.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <map>
#include <memory>

namespace {
// Counts the marks in the whole document, so a text with one unknown word gives 1, and 0 once
// checking is off.
int markCount(QTextEdit* edit)
{
    return KvzTest::spellingMarks(edit->document()).size();
}
} // namespace

class TstAppSpelling : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // Owns one checker per language code for the life of the test object, so rows and tests with
    // the same code load the dictionary once.
    std::map<int, std::unique_ptr<KVZSpellChecker>> laid;

    // The checker over the dictionary pair that the build laid for the language.
    KVZSpellChecker* laidChecker(int code)
    {
        // operator[] adds an empty pointer for a new code. The reference matters: filling it
        // stores the checker in the map, and callers get a borrowed pointer.
        std::unique_ptr<KVZSpellChecker>& checker = laid[code];
        if (!checker) {
            checker = std::make_unique<KVZSpellChecker>(QString());
            checker->initHunspell(KVZStartup::dictionaryBase(code));
        }
        return checker.get();
    }

    std::unique_ptr<KVZMainWindow> makeWindow()
    {
        auto window = std::make_unique<KVZMainWindow>();
        // The caller owns the window and the global merely points to it. After a second
        // makeWindow() it points to the newer one.
        mainWindow = window.get();
        return window;
    }

private slots:
    void init()
    {
        // All of this outlives a single test. Without the base folder reset, for example, later
        // dictionary lookups would still go to the temporary folder that a start-up test had set.
        QSettings().clear();
        KVZShellHooks::reset();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        KVZAppFolders::setBaseFolder(QString());
        KVZDocument::setModified(false);
    }
    // The window is a local of the test and already destroyed here, so the global must not carry
    // its address into the next test.
    void cleanup() { mainWindow = nullptr; }

    void laidDictionaries_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("German") << int(KVZLanguages::German) << "Baustelle" << true;
        QTest::newRow("German, misspelled") << int(KVZLanguages::German) << "Baustele" << false;
        // Words with ü, ß and á also exercise the conversion between QString and the encoding of
        // the dictionary.
        QTest::newRow("German umlauts") << int(KVZLanguages::GermanUser) << "Prüfung" << true;
        QTest::newRow("German ß") << int(KVZLanguages::German) << "Straße" << true;
        QTest::newRow("Spanish") << int(KVZLanguages::Spanish) << "máquina" << true;
        QTest::newRow("British English") << int(KVZLanguages::English) << "colour" << true;
        // The same word is accepted for British English, so this row proves that the two English
        // codes lead to different dictionaries.
        QTest::newRow("American English") << int(KVZLanguages::EnglishUS) << "colour" << false;
        QTest::newRow("American spelling") << int(KVZLanguages::EnglishUS) << "color" << true;
    }
    void laidDictionaries()
    {
        QFETCH(int, code);
        QFETCH(QString, word);
        QFETCH(bool, accepted);
        // Asked first, so that an absent file is reported as such and not as a wrong verdict on
        // the word.
        QVERIFY(KVZStartup::missingDictionaryFile(code).isEmpty());
        QCOMPARE(laidChecker(code)->spell(word), accepted);
    }

    void germanSuggestions()
    {
        // Checks that the word is among the suggestions and leaves their order and number to the
        // dictionary.
        QVERIFY(laidChecker(KVZLanguages::German)->suggest("Baustele").contains("Baustelle"));
        QVERIFY(laidChecker(KVZLanguages::German)->suggest("Prüfng").contains("Prüfung"));
    }

    void startUpCreatesTheCheckerAsStored_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("active");
        // An absent setting counts as switched on.
        QTest::newRow("nothing stored") << QVariant() << true;
        QTest::newRow("switched off") << QVariant(false) << false;
        QTest::newRow("switched on") << QVariant(true) << true;
    }
    void startUpCreatesTheCheckerAsStored()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, active);
        // The base folder is app/bin while the pair lies in app/Dictionaries, so start-up has to
        // look beside the base folder, not inside it.
        KVZAppFolders::setBaseFolder(dir.filePath("app/bin"));
        KvzTest::writeDictionaryPair(dir.filePath("app/Dictionaries"), "kvz_DE", "SET UTF-8\n", {"Beton"});
        if (stored.isValid())
            QSettings().setValue(KVZMenuCommands::SpellCheckerActiveKey, stored);
        // Start-up returns the checker and also sets the global to it; the test takes ownership of
        // the object.
        std::unique_ptr<KVZSpellChecker> checker(KVZStartup::startSpellChecker(KVZLanguages::German));
        QVERIFY(checker);
        QCOMPARE(spellChecker, checker.get());
        // Cleared before the checker is deleted at the end of the test, or the global would be
        // left dangling for the tests that follow.
        spellChecker = nullptr;
        QCOMPARE(checker->active(), active);
        QVERIFY(checker->spell("Beton"));
        // The user's words live in the per-user data folder.
        const QString userDictionary = KVZStartup::userDictionaryPath(KVZLanguages::German);
        QCOMPARE(userDictionary,
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/kvz_userDict_DE.txt");
        // No word has been added, yet the file must exist after start-up.
        QVERIFY(QFile::exists(userDictionary));
    }

    void startUpWithoutThePairLeavesNoChecker()
    {
        KVZAppFolders::setBaseFolder(dir.filePath("empty/bin"));
        QVERIFY(!KVZStartup::startSpellChecker(KVZLanguages::Spanish));
        QVERIFY(!spellChecker);
    }

    void actionTextFollowsTheSwitch()
    {
        KvzTest::SpellingFixture spelling(dir.filePath("fixture"));
        auto w = makeWindow();
        QCOMPARE(w->ui.actionStartSpellChecking->text(), QString("Rechtschreibprüfung aus"));
        // Set on the checker directly, not through the action, so a new window is built to read
        // the state. The text names what a click would do: "aus" while checking is active, "ein"
        // while it is not.
        spelling.get()->setActive(false);
        auto off = makeWindow();
        QCOMPARE(off->ui.actionStartSpellChecking->text(), QString("Rechtschreibprüfung ein"));
    }

    void switchRehighlightsEverySpellingField()
    {
        KvzTest::SpellingFixture spelling(dir.filePath("fixture"));
        auto w = makeWindow();
        KVZDocument* doc = w->document;
        doc->appendEntry();
        // Writes the appended row, so that actionToFirst() has a report to open.
        doc->modelEntryAll()->submitAll();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        editor->actionToFirst();
        QList<QTextEdit*> fields;
        for (KVZRichTextEdit* field : editor->findChildren<KVZRichTextEdit*>())
            fields << field->editor();
        // Pins the number of rich text fields, so one dropping out of the list cannot go unnoticed
        // in the loops below.
        QCOMPARE(fields.size(), 5);

        // A cell editor of the attendees table in use.
        const int reportId = editor->currentReportId();
        doc->appendEntryAttendee(reportId);
        KVZTableView* attendees = editor->ui.entrydataAttendees;
        KVZSqlTableModel* model = doc->modelEntryAttendee(reportId);
        // The cell editor exists only while the cell is being edited, so it has to be opened
        // before findChild() can find it.
        attendees->edit(model->index(0, "comment"));
        auto* cell = attendees->findChild<KVZSpellCheckerCompleterTextEdit*>();
        QVERIFY(cell);
        fields << cell;
        // The project data's description field.
        auto* description = new KVZSpellCheckerTextEdit(w.get());
        fields << description;

        // "Krn" is the one word the checker does not know, hence one mark in each field.
        for (QTextEdit* field : fields)
            field->setPlainText("Die Krn ist offen");
        // Lets queued highlighting finish before the marks are counted. After the triggers below
        // no events are processed, so there the marks must have changed by the time trigger()
        // returns.
        QCoreApplication::processEvents();
        for (QTextEdit* field : fields)
            QCOMPARE(markCount(field), 1);

        w->ui.actionStartSpellChecking->trigger();
        QVERIFY(!spelling.get()->active());
        // This is the setting start-up reads, so the choice lasts beyond the session.
        QCOMPARE(QSettings().value(KVZMenuCommands::SpellCheckerActiveKey), QVariant(false));
        QCOMPARE(w->ui.actionStartSpellChecking->text(), QString("Rechtschreibprüfung ein"));
        for (QTextEdit* field : fields)
            QCOMPARE(markCount(field), 0);

        w->ui.actionStartSpellChecking->trigger();
        QVERIFY(spelling.get()->active());
        QCOMPARE(QSettings().value(KVZMenuCommands::SpellCheckerActiveKey), QVariant(true));
        QCOMPARE(w->ui.actionStartSpellChecking->text(), QString("Rechtschreibprüfung aus"));
        // The text was not touched in between: the switch itself has to bring the marks back.
        for (QTextEdit* field : fields)
            QCOMPARE(markCount(field), 1);
    }

    void switchWithoutCheckerSaysSo()
    {
        // No fixture here, so there is no checker, and the action must answer with a message
        // instead of using a null pointer.
        auto w = makeWindow();
        w->ui.actionStartSpellChecking->trigger();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), w.get());
    }

    void language36HidesBothActions()
    {
        // Set before the window is made, and a second window is made for 42, so each one is built
        // under its own language.
        QSettings().setValue("language", 36);
        auto w = makeWindow();
        QVERIFY(!w->ui.actionStartSpellChecking->isVisible());
        QVERIFY(!w->ui.actionStartSpellCheckerDialog->isVisible());
        QSettings().setValue("language", 42);
        auto other = makeWindow();
        QVERIFY(other->ui.actionStartSpellCheckerDialog->isVisible());
    }

    // The run from the tool bar over a report's progress text, the cursor at its end: the dialog
    // takes the focus as the real one does, so the field writes itself into the report and is
    // filled again; every misspelling is still found and replaced where it stands.
    void runThroughTheWindowReplacesTheWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers"); // button:replacement
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("Ändern")
            << "Die Schallung ist heute fertiggestelt und die Bodenplate wurde geliefert."
            << QStringList{"btnReplaceOnce:Schalung", "btnReplaceOnce:fertiggestellt",
                           "btnReplaceOnce:Bodenplatte"}
            << QStringList{"Schallung", "fertiggestelt", "Bodenplate"}
            << "Die Schalung ist heute fertiggestellt und die Bodenplatte wurde geliefert.";
        // Two dialogs settle three misspellings: replacing all for "Schallung" also covers the
        // later "schallung" despite its small letter, so the run goes straight on to "Bodenplate".
        QTest::newRow("Alle ändern")
            << "Die Schallung wurde heute geliefert und die schallung ist offen, die Bodenplate später."
            << QStringList{"btnReplaceAll:Schalung", "btnReplaceOnce:Bodenplatte"}
            << QStringList{"Schallung", "Bodenplate"}
            << "Die Schalung wurde heute geliefert und die Schalung ist offen, die Bodenplatte später.";
    }

    void runThroughTheWindowReplacesTheWords()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QFETCH(QString, result);
        KvzTest::SpellingFixture spelling(dir.filePath("fixture"));
        // The replacements are words the checker knows, as suggestions are.
        for (const QString& answer : answers)
            spelling.get()->ignoreWord(answer.section(':', 1));
        auto w = makeWindow();
        w->document->appendEntry();
        w->document->modelEntryAll()->submitAll();
        KVZEntryWidget* editor = w->ui.widgetEntry;
        editor->actionToFirst();
        w->show();
        // A widget has keyboard focus only in the active window, and the run depends on which
        // field has it.
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The report's showing moves the focus through the tables first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QTextEdit* field = editor->ui.entrydataProgress->editor();
        field->setFocus();
        field->setPlainText(text);
        // The words are still expected from the start of the text, so the run must not begin at
        // the cursor.
        field->moveCursor(QTextCursor::End);

        QStringList words;
        QList<QRect> places;
        bool focusLeft = true;
        // Queues one handler per expected dialog before the run starts. Each copies its answer
        // because it is called after this loop has ended.
        for (const QString& answer : answers) {
            KVZDialogs::setNextHandler([&, answer](QDialog* dialog) {
                auto* check = static_cast<KVZSpellCheckerDialog*>(dialog);
                // The label shows the word in bold, so the tags are removed before comparing.
                words << check->form().lblUnknownWord->text().remove("<b>").remove("</b>");
                // Taken before show(), so it is the place chosen for the dialog and not one the
                // window system gave it.
                places << check->geometry();
                check->show();
                QApplication::setActiveWindow(check);
                // Stays true only if the field had lost the focus in each dialog, which is the
                // condition this test is about.
                focusLeft = focusLeft && !field->hasFocus();
                check->form().ledtReplaceWith->setText(answer.section(':', 1));
                // "btnReplaceOnce:Schalung" splits at the colon: the first part is the object name
                // of the button, the rest the replacement.
                check->findChild<QPushButton*>(answer.section(':', 0, 0))->click();
                // The closed dialog gives the window and the field their focus back.
                QCoreApplication::processEvents();
                QApplication::setActiveWindow(w.get());
                return dialog->result();
            });
        }
        // A dialog beyond the answers ends the run.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            // An unexpected dialog adds its word to the list, so the comparison with the expected
            // words fails, and rejecting it keeps the run from waiting.
            words << static_cast<KVZSpellCheckerDialog*>(dialog)->form().lblUnknownWord->text();
            dialog->reject();
            return dialog->result();
        });
        KVZMessageBox::clearShown();
        w->ui.actionStartSpellCheckerDialog->trigger();

        QVERIFY(focusLeft);
        QCOMPARE(words, shown);
        QCOMPARE(field->toPlainText(), result);
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Die Rechtschreibprüfung ist beendet."));
        // The cursor stood at the end of the old text and keeps that position, limited to the new
        // length. In the first row the text grows by one character (-1 +1 +1), so the old length
        // counts; in the second it shrinks by one (-1 -1 +1), so the new length does.
        QCOMPARE(field->textCursor().position(), qMin(text.size(), result.size()));
        // Centred on the window, not over its menu bar.
        const QRect window = w->geometry();
        for (const QRect& place : qAsConst(places)) {
            // Allows a few pixels, as halving odd sizes rounds the centres.
            QVERIFY(qAbs(place.center().y() - window.center().y()) <= 3);
            // mapToGlobal() gives the lower edge of the menu bar in screen coordinates, the same
            // system as the dialog's geometry.
            QVERIFY(place.top() > w->ui.menuBar->mapToGlobal(QPoint(0, w->ui.menuBar->height())).y());
        }
        // The report holds the corrected text once the field is left.
        QVERIFY(field->hasFocus());
        // Takes the focus from the field, which makes it write its text; reading the model earlier
        // could return the old one.
        editor->setFocus(Qt::OtherFocusReason);
        const QString stored =
            w->document->modelEntryAll()
                ->dataById(editor->currentReportId(), QStringLiteral("progress"), Qt::EditRole)
                .toString();
        // The report keeps rich text, so it is reduced to plain text before the comparison.
        QCOMPARE(KVZRichTextDocument::plainText(stored), result);
    }

    void dialogActionChecksTheFocusedField()
    {
        KvzTest::SpellingFixture spelling(dir.filePath("fixture"));
        auto w = makeWindow();
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // A field outside the report editor: the action goes by the focused widget and not by a
        // fixed list of fields.
        auto* field = new KVZSpellCheckerTextEdit(w->centralWidget());
        field->setPlainText("Die Baustelle ist offen");
        field->show();
        field->setFocus();
        // Guards the precondition; without the focus, the action would take the other branch,
        // tested further down.
        QCOMPARE(QApplication::focusWidget(), field);
        w->ui.actionStartSpellCheckerDialog->trigger();
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Rechtschreibprüfung konnte keinen Fehler finden."));
        // The message belongs to the checked field, whereas the one about an unloaded checker has
        // the window as its parent.
        QCOMPARE(KVZMessageBox::lastShown().parent.data(), field);

        field->clearFocus();
        // The window itself is no spelling field, so with the focus there the action has nothing
        // to check and must say so.
        w->setFocus();
        w->ui.actionStartSpellCheckerDialog->trigger();
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Rechtschreibprüfung"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Information);
    }
};

KVZ_TEST_MAIN(TstAppSpelling)
#include "tst_appspelling.moc"
