/*
 * Checks what a right click and a spell-check run do in the two spell-checking text edits, and how
 * a table's text picker behaves during a run. Each test gets a fresh spelling fixture from init(),
 * sets up an edit and queues handlers that stand in for the user at menus and dialogs. It then
 * triggers the menu or the run and compares text, cursor, marks and message boxes. The handlers
 * have to be queued before the trigger, because menu and dialogs run to their end inside it. What
 * the handlers collect goes into lists that the test itself owns and that must outlive the
 * trigger.
 */
#include "kvzdialogs.h"
#include "kvzmessagebox.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzspellcheckerdialog.h"
#include "kvzspellcheckertextedit.h"
#include "kvzspellingfixture.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxtextedit.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {
// Both kinds come back as a plain QTextEdit, so one test body can serve them. That is also why the
// spell-check slot is later called by its name. The caller owns the edit.
std::unique_ptr<QTextEdit> makeEdit(bool completer)
{
    std::unique_ptr<QTextEdit> edit;
    if (completer)
        edit = std::make_unique<KVZSpellCheckerCompleterTextEdit>();
    else
        edit = std::make_unique<KVZSpellCheckerTextEdit>();
    // A shown edit of a known size has its text laid out, which rightClick() needs to turn a
    // character position into a point.
    edit->resize(400, 200);
    edit->show();
    return edit;
}

// A right click on the character at the position.
void rightClick(QTextEdit* edit, int position)
{
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    // The cursor rectangle stands at the left edge of the character, so two pixels to the right
    // put the point inside it. cursorRect() counts in viewport coordinates; hence the event goes
    // to the viewport.
    const QPoint point = edit->cursorRect(cursor).center() + QPoint(2, 0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, edit->viewport()->mapToGlobal(point));
    // sendEvent() delivers at once: when it returns, the menu handler has run and a chosen entry
    // has taken effect.
    QApplication::sendEvent(edit->viewport(), &event);
}

// The entries of the menu that the next right click shows: "-" for a separator and
// a trailing "*" for a bold entry; the entry named by choose is chosen.
QStringList* expectMenu(const QString& choose = QString())
{
    // The list lives on the heap because the handler fills it after this function has returned.
    // The caller takes it over and must keep it until the menu has been shown.
    auto* entries = new QStringList;
    KVZDialogs::setNextMenuHandler([entries, choose](QMenu* menu) -> QAction* {
        QAction* chosen = nullptr;
        // The loop goes on after a hit, so that the list holds the whole menu. Without a hit the
        // handler returns null, which chooses nothing.
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                *entries << "-";
                continue;
            }
            *entries << action->text() + (action->font().bold() ? "*" : "");
            if (action->text() == choose)
                chosen = action;
        }
        return chosen;
    });
    return entries;
}

int markCount(QTextEdit* edit)
{
    return KvzTest::spellingMarks(edit->document()).size();
}

// Answers for the dialogs of a spell-check run: "code" or "code:replacement". The
// shown words are collected.
void answerRun(const QStringList& answers, QStringList* shownWords)
{
    // Queues one handler for each answer, relying on each to serve one dialog in the order they
    // were set.
    for (const QString& answer : answers) {
        // The answer is captured by value, since the handler runs after this function has returned
        // and the list may have been a temporary. The word list is captured as a pointer and has
        // to outlive the run.
        KVZDialogs::setNextHandler([answer, shownWords](QDialog* dialog) {
            auto* spelling = static_cast<KVZSpellCheckerDialog*>(dialog);
            // The label shows the word in bold, so the tags are taken off before it is compared.
            QString word = spelling->form().lblUnknownWord->text();
            *shownWords << word.remove("<b>").remove("</b>");
            // "4:Baustellen" gives code 4 and the replacement "Baustellen"; "1" gives code 1 and
            // leaves the dialog's own replacement text alone.
            const int code = answer.section(':', 0, 0).toInt();
            if (answer.contains(':'))
                spelling->form().ledtReplaceWith->setText(answer.section(':', 1));
            // The code is the index into this array and must lie between 0 and 5. The names are
            // the buttons' object names, by which findChild() looks them up.
            const char* buttons[] = {"btnCancel",      "btnIgnoreOnce", "btnIgnoreAll",
                                     "btnReplaceOnce", "btnReplaceAll", "btnAdd2Dictionary"};
            spelling->findChild<QPushButton*>(buttons[code])->click();
            return dialog->result();
        });
    }
    // A dialog beyond the answers is closed, which ends the run.
    KVZDialogs::setNextHandler([shownWords](QDialog* dialog) {
        QString word = static_cast<KVZSpellCheckerDialog*>(dialog)->form().lblUnknownWord->text();
        *shownWords << word.remove("<b>").remove("</b>");
        dialog->close();
        return dialog->result();
    });
}
} // namespace

// QtTest runs init() before and cleanup() after each test function and each of its data rows. The
// temporary folder, in contrast, is one for the whole object, so files written in it outlast a
// single test.
class TstSpellingEdits : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<KvzTest::SpellingFixture> spelling;

private slots:
    void init()
    {
        // Tests change the settings, as the "language 36" rows do, so each starts from empty ones
        // with the language put back.
        QSettings().clear();
        QSettings().setValue("language", 42);
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
        spelling = std::make_unique<KvzTest::SpellingFixture>(dir.filePath("dictionary"),
                                                              dir.filePath("user/words.txt"));
    }
    // Runs after a failed test as well, so init() finds no old fixture.
    void cleanup() { spelling.reset(); }

    void contextMenus_data()
    {
        QTest::addColumn<bool>("completer");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("tail"); // the menu's last entries
        // The end of the menu where no misspelled word is offered for correction: a separator and
        // the entry that starts a run.
        const QStringList check{"-", "Rechtschreibung prüfen"};
        for (bool completer : {false, true}) {
            const char* kind = completer ? "completer: " : "plain: ";
            QTest::addRow("%smisspelled", kind)
                << completer << "misspelled" << QStringList{"Baustelle*", "-", "Zum Wörterbuch hinzufügen"};
            QTest::addRow("%sno suggestion", kind)
                << completer << "no suggestion" << QStringList{"Zum Wörterbuch hinzufügen"};
            QTest::addRow("%sselection", kind) << completer << "selection" << check;
            QTest::addRow("%scorrect word", kind) << completer << "correct word" << check;
            QTest::addRow("%sswitched off", kind) << completer << "switched off" << check;
            QTest::addRow("%sno spell checker", kind) << completer << "no spell checker" << check;
        }
        // An empty tail makes contextMenus() look for the absence of the check entry instead of
        // comparing the menu's end. With this language the completer drops the entry while the
        // plain edit keeps it.
        QTest::addRow("completer: language 36") << true << "language 36" << QStringList{};
        QTest::addRow("plain: language 36") << false << "language 36" << check;
    }
    void contextMenus()
    {
        QFETCH(bool, completer);
        QFETCH(QString, situation);
        QFETCH(QStringList, tail);
        auto edit = makeEdit(completer);
        // In each of these texts position 6 lies inside the second word, for instance on the "u"
        // of "Baustele", so one click position serves all rows.
        edit->setPlainText(situation == "no suggestion" ? "Die xqzwv ist offen"
                           : situation == "correct word" || situation == "language 36"
                               ? "Die Baustelle ist offen"
                               : "Die Baustele ist offen");
        if (situation == "selection")
            edit->selectAll();
        if (situation == "switched off")
            spelling->get()->setActive(false);
        if (situation == "no spell checker")
            spellChecker = nullptr;
        // Set after the edit was made, so the row needs the language to be read later than in the
        // constructor.
        if (situation == "language 36")
            QSettings().setValue("language", 36);
        std::unique_ptr<QStringList> entries(expectMenu());
        rightClick(edit.get(), 6);
        if (situation.startsWith("misspelled")) {
            // Every suggestion, bold and in hunspell's order.
            QStringList expected;
            // The expected entries come from the checker itself, so the test does not depend on
            // how many suggestions the dictionary yields.
            for (const QString& suggestion : spelling->get()->suggest("Baustele"))
                expected << suggestion + "*";
            QCOMPARE(*entries, expected << "-"
                                        << "Zum Wörterbuch hinzufügen");
        } else if (tail.isEmpty()) {
            // Without this check a menu that was not shown at all would pass the next line.
            QVERIFY(!entries->isEmpty());
            QVERIFY(!entries->contains("Rechtschreibung prüfen"));
        } else {
            // Only the end is compared, as the entries before it differ between the edits: with a
            // tail of two, a menu of nine entries is compared from index 7 on.
            QCOMPARE(entries->mid(entries->size() - tail.size()), tail);
        }
    }

    void checkEntryStartsTheRun()
    {
        auto edit = makeEdit(false);
        // Correct text, so the run opens no dialog and no answer has to be queued. Its closing
        // message shows that the menu entry started it.
        edit->setPlainText("Die Baustelle");
        edit->selectAll();
        std::unique_ptr<QStringList> entries(expectMenu("Rechtschreibung prüfen"));
        rightClick(edit.get(), 6);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Die Rechtschreibprüfung konnte keinen Fehler finden."));
    }

    void suggestionKeepsTheTextCursorInPlace_data()
    {
        QTest::addColumn<bool>("completer");
        QTest::addColumn<int>("cursorBefore");
        QTest::addColumn<int>("cursorAfter");
        for (bool completer : {false, true}) {
            // "Die Baustele ist offen" has 22 characters. The suggestion is one letter longer, so
            // a cursor at the end moves to 23, while one at 2, in front of the word, stays.
            QTest::addRow("%s: behind the word", completer ? "completer" : "plain") << completer << 22 << 23;
            QTest::addRow("%s: before the word", completer ? "completer" : "plain") << completer << 2 << 2;
        }
    }
    void suggestionKeepsTheTextCursorInPlace()
    {
        QFETCH(bool, completer);
        QFETCH(int, cursorBefore);
        QFETCH(int, cursorAfter);
        auto edit = makeEdit(completer);
        edit->setPlainText("Die Baustele ist offen");
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(cursorBefore);
        edit->setTextCursor(cursor);
        std::unique_ptr<QStringList> entries(expectMenu("Baustelle"));
        rightClick(edit.get(), 6);
        QCOMPARE(edit->toPlainText(), QString("Die Baustelle ist offen"));
        QCOMPARE(edit->textCursor().position(), cursorAfter);
        // The replaced word must not stay selected in the edit, or the next key typed would
        // overwrite it.
        QVERIFY(!edit->textCursor().hasSelection());
    }

    void addedWordLosesItsMarkAtOnce()
    {
        auto edit = makeEdit(true);
        edit->setPlainText("Die Baustele ist offen");
        // The mark appears once pending events are handled. After the word is added no events are
        // processed, so there the mark must go within the click itself.
        QCoreApplication::processEvents();
        QCOMPARE(markCount(edit.get()), 1);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(3);
        edit->setTextCursor(cursor);
        std::unique_ptr<QStringList> entries(expectMenu("Zum Wörterbuch hinzufügen"));
        rightClick(edit.get(), 6);
        QCOMPARE(markCount(edit.get()), 0);
        QCOMPARE(edit->textCursor().position(), 3);
        QFile words(dir.filePath("user/words.txt"));
        QVERIFY(words.open(QIODevice::ReadOnly));
        // The file is compared byte by byte, opened without text translation. It must hold this
        // one word, so no other test may leave a word in it.
        QCOMPARE(words.readAll(), QByteArray("Baustele\n"));
    }

    void spellCheckRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("shown");
        // In the first row "1" skips the first "Baust" and "4:Baustellen" replaces from the second
        // on, "baust" and "BAUST" included. The skipped one stays, and so does "Baustelle", which
        // merely begins with the word.
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("end");
        const QString done = "Die Rechtschreibprüfung ist beendet.";
        const QString clean = "Die Rechtschreibprüfung konnte keinen Fehler finden.";
        // The walk goes on right behind a longer first replacement: "Krn" is still shown.
        QTest::newRow("replace all later ones, any case")
            << "Baust eins Baust Krn baust drei BAUST Baustelle" << QStringList{"1", "4:Baustellen", "1"}
            << QStringList{"Baust", "Baust", "Krn"}
            << "Baust eins Baustellen Krn Baustellen drei Baustellen Baustelle" << done;
        // The walk goes on behind the first "Bau", which is not asked about again. The second,
        // already replaced in advance, is reached later and shown as an unknown word of its own.
        QTest::newRow("replace all, shorter") << "Baust Krn Baust" << QStringList{"4:Bau", "1", "1"}
                                              << QStringList{"Baust", "Krn", "Bau"} << "Bau Krn Bau" << done;
        QTest::newRow("replace once") << "Krn und Krn" << QStringList{"3:Kran", "1"}
                                      << QStringList{"Krn", "Krn"} << "Kran und Krn" << done;
        // With no answers the closing handler meets the first dialog. A cancelled run ends with
        // the same message as a finished one.
        QTest::newRow("cancel at the first word")
            << "Krn und Baust" << QStringList{} << QStringList{"Krn"} << "Krn und Baust" << done;
        QTest::newRow("clean text") << "Die Baustelle ist offen" << QStringList{} << QStringList{}
                                    << "Die Baustelle ist offen" << clean;
        // A word begins behind a leading digit: "Krn" is shown without the 3, and the 3 survives
        // the replacement.
        QTest::newRow("behind a digit")
            << "3Krn ist offen" << QStringList{"3:Kran"} << QStringList{"Krn"} << "3Kran ist offen" << done;
        QTest::newRow("digits and signs only") << "Die 123 ist -- 4,5 % offen" << QStringList{}
                                               << QStringList{} << "Die 123 ist -- 4,5 % offen" << clean;
        // Ignoring all is bound to the spelling in upper and lower case, so "krn" is still asked
        // about.
        QTest::newRow("ignore all") << "Krn und Krn, krn" << QStringList{"2", "1"}
                                    << QStringList{"Krn", "krn"} << "Krn und Krn, krn" << done;
        QTest::newRow("add to the dictionary")
            << "Krn und Krn" << QStringList{"5"} << QStringList{"Krn"} << "Krn und Krn" << done;
        QTest::newRow("paragraphs and punctuation")
            << "Beton.\n\nKrn, (Gerüst) Baust!\n"
            << QStringList{"1", "1"} << QStringList{"Krn", "Baust"} << "Beton.\n\nKrn, (Gerüst) Baust!\n"
            << done;
    }
    void spellCheckRun()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, shown);
        QFETCH(QString, result);
        QFETCH(QString, end);
        for (bool completer : {false, true}) {
            // The old fixture goes first; a plain assignment would tear it down after the new one
            // was set up. The second pass needs a new one because words ignored or learned in the
            // first would not be shown again.
            spelling.reset();
            spelling = std::make_unique<KvzTest::SpellingFixture>(dir.filePath("dictionary"));
            auto edit = makeEdit(completer);
            edit->setPlainText(text);
            QTextCursor cursor = edit->textCursor();
            // Every text is at least four characters long. The run restores the plain position:
            // after "Krn und Krn" becomes "Kran und Krn" the cursor is still at 4, though the text
            // before it has grown.
            cursor.setPosition(4);
            edit->setTextCursor(cursor);
            QStringList words;
            answerRun(answers, &words);
            KVZMessageBox::clearShown();
            QMetaObject::invokeMethod(edit.get(), "slot_checkSpelling");
            QCOMPARE(words, shown);
            QCOMPARE(edit->toPlainText(), result);
            // Exactly one box also proves that the slot was found by its name; with a clean text
            // the comparisons above would hold without any run.
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.title, QString("Rechtschreibprüfung"));
            QCOMPARE(box.text, end);
            QCOMPARE(box.icon, QMessageBox::Information);
            QCOMPARE(box.parent.data(), edit.get());
            QCOMPARE(edit->textCursor().position(), 4);
            QVERIFY(!edit->textCursor().hasSelection());
            // No highlighting of a shown word may stay behind in the edit.
            QVERIFY(edit->extraSelections().isEmpty());
            KVZDialogs::clearShown();
        }
    }

    void runWorksSwitchedOffButNotWithoutChecker()
    {
        auto edit = makeEdit(false);
        edit->setPlainText("Krn");
        // Switching the checker off does not stop a run the user asks for; "Krn" is still shown.
        spelling->get()->setActive(false);
        QStringList words;
        answerRun({"1"}, &words);
        QMetaObject::invokeMethod(edit.get(), "slot_checkSpelling");
        QCOMPARE(words, QStringList{"Krn"});
        // Empties both records, so that the checks at the end see what the second call alone
        // brings up.
        KVZDialogs::clearShown();
        KVZMessageBox::clearShown();
        spellChecker = nullptr;
        QMetaObject::invokeMethod(edit.get(), "slot_checkSpelling");
        QVERIFY(KVZDialogs::shown().isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void deficiencyPickerSelectsItsRowAgain()
    {
        QStandardItemModel model(4, 1);
        KVZTableView view; // as the report editor sets up its section tables
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setModel(&model);
        view.setCurrentIndex(model.index(2, 0));
        // Clearing the selection leaves row 2 as the current index. A selected row at the end can
        // therefore come from the run alone.
        view.clearSelection();
        KVZTextEditComboBox picker(&view, &view, false);
        picker.textEdit()->setPlainText("Krn am Gerüst");
        // The picker stays open while the dialog has the focus.
        bool busy = false;
        // Capturing by reference is enough here, as the handler runs inside the slot call below.
        // Rejecting the dialog ends the run at its first word.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            busy = picker.textEdit()->spellCheckBusy;
            dialog->reject();
            return dialog->result();
        });
        picker.textEdit()->slot_checkSpelling();
        QVERIFY(busy);
        QVERIFY(!picker.textEdit()->spellCheckBusy);
        QVERIFY(view.selectionModel()->isRowSelected(2, QModelIndex()));
    }
};

KVZ_TEST_MAIN(TstSpellingEdits)
#include "tst_spellingedits.moc"
