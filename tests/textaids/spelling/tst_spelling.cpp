/*
 * Drives the spell checker, the highlighter that marks rejected words in a text document and the
 * dialog that asks what to do with one word. The dictionaries are small ones, written into
 * subfolders of one temporary directory that all tests share. Dialog tests set a handler first; it
 * gets the dialog during checkWord(), acts on it as a user would and hands back its result.
 * Settings, recorded message boxes and recorded dialogs outlive a single test, so init() clears
 * them each time.
 */
#include "kvzdialogs.h"
#include "kvzmessagebox.h"
#include "kvzspellchecker.h"
#include "kvzspellcheckerdialog.h"
#include "kvzspellcheckerhighlighter.h"
#include "kvzspellingfixture.h"
#include "kvztestsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {
using Marks = QList<QPair<int, int>>;

QStringList readLines(const QString& path)
{
    // Splitting keeps empty parts: a file ending in a line break gives an empty last string, and a
    // file that cannot be opened gives one empty string, not an empty list.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll()).split('\n');
}
} // namespace

// The directory is a member, so it lasts as long as the test object and later data rows find the
// files of earlier ones. Tests and rows that must not see each other's files need paths of their
// own.
class TstSpelling : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Qt Test calls this before each test function and each data row. Without it lastShown() could
    // return a box of an earlier test, and dialogKeepsItsPlace() might find a stored position and
    // not open centred.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::clearShown();
        KVZDialogs::clearShown();
    }

    // "affix" is the text of the affix file, "wordEncoding" the encoding the word list is written
    // in, "encoding" the name the checker must report. That name keeps the spelling of the SET
    // line, so "utf-8" stays in lower case.
    void encodingFromTheAffixFile_data()
    {
        QTest::addColumn<QByteArray>("affix");
        QTest::addColumn<QByteArray>("wordEncoding");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("SET UTF-8") << QByteArray("SET UTF-8\n") << QByteArray("UTF-8") << "UTF-8";
        QTest::newRow("lower case") << QByteArray("  set utf-8 # comment\n") << QByteArray("UTF-8")
                                    << "utf-8";
        QTest::newRow("no SET line") << QByteArray("TRY abc\n") << QByteArray("ISO-8859-1") << "ISO8859-1";
        // Hunspell reads a SET line anywhere, and so do Debian's de_DE and en_GB files.
        QTest::newRow("SET after an empty line")
            << QByteArray("# header\n\nSET UTF-8\n") << QByteArray("UTF-8") << "UTF-8";
        // The fallback applies to the words as well as to the reported name, so this row writes
        // them in ISO-8859-1.
        QTest::newRow("unknown name: fallback")
            << QByteArray("SET KOI9-XY\n") << QByteArray("ISO-8859-1") << "ISO8859-1";
    }
    // The umlaut makes a wrong encoding visible: "Beton" has the same bytes in UTF-8 and
    // ISO-8859-1, "Prüfung" has not. The misspelt "Prüfng" rules out a checker that accepts
    // everything.
    void encodingFromTheAffixFile()
    {
        QFETCH(QByteArray, affix);
        QFETCH(QByteArray, wordEncoding);
        QFETCH(QString, encoding);
        const QString base =
            KvzTest::writeDictionaryPair(dir.filePath(QTest::currentDataTag()), "pair", affix,
                                         {"Prüfung", "Beton"}, wordEncoding.constData());
        // Braces, because checker(QString()) would declare a function instead of an object.
        KVZSpellChecker checker{QString()};
        QVERIFY(checker.initHunspell(base));
        QVERIFY(checker.dictionaryLoaded());
        QCOMPARE(checker.encodingName(), encoding);
        QVERIFY(checker.spell("Prüfung"));
        QVERIFY(checker.spell("Beton"));
        QVERIFY(!checker.spell("Prüfng"));
    }

    // initHunspell() returns true even when the dictionary files are missing, so only
    // dictionaryLoaded() tells whether words can be checked. In that state the user dictionary is
    // not created, and spell() rejects every word asked here, even a correct one.
    void missingAffixFileLoadsNoUserWords()
    {
        const QString userDictionary = dir.filePath("noaffix/words.txt");
        KVZSpellChecker checker(userDictionary);
        QVERIFY(checker.initHunspell(dir.filePath("noaffix/none")));
        QVERIFY(!checker.dictionaryLoaded());
        QCOMPARE(checker.encodingName(), QString("ISO8859-1"));
        QVERIFY(!QFile::exists(userDictionary));
        QVERIFY(!checker.spell("Beton"));
    }

    void userDictionaryKeepsAddedWordsOnly()
    {
        const QString base =
            KvzTest::writeDictionaryPair(dir.filePath("user"), "pair", "SET UTF-8\n", {"Beton"});
        const QString userDictionary = dir.filePath("user/data/kvz_userDict_DE.txt");
        {
            // This checker is gone at the end of the block, so the file is read back in its final
            // state and the second checker starts from the file alone.
            KVZSpellChecker checker(userDictionary);
            checker.initHunspell(base);
            QVERIFY(QFile::exists(userDictionary)); // created empty
            QCOMPARE(QFile(userDictionary).size(), qint64(0));
            checker.add2UserDictionary("Schalbrett");
            // Adding does not look for duplicates: the second call appends a second line.
            checker.add2UserDictionary("Schalbrett");
            checker.ignoreWord("Rödelbalken");
            QVERIFY(checker.spell("Schalbrett"));
            QVERIFY(checker.spell("Rödelbalken"));
        }
        // The empty last string comes from the line break after the last word. "Rödelbalken" is
        // missing because ignoreWord() holds for the one checker and stores nothing.
        QCOMPARE(readLines(userDictionary), QStringList({"Schalbrett", "Schalbrett", ""}));

        QFile file(userDictionary);
        QVERIFY(file.open(QIODevice::Append));
        // The file already ends in a line break, so this adds two empty lines before the next
        // words. Loading has to get past them and still reach "Überzug" in the last line.
        file.write("\n\nFirma Müller\nÜberzug\n");
        file.close();
        KVZSpellChecker again(userDictionary);
        again.initHunspell(base);
        QVERIFY(again.spell("Schalbrett"));
        QVERIFY(again.spell("Überzug"));
        QVERIFY(!again.spell("Rödelbalken"));
        QVERIFY(again.spell("Firma Müller")); // a line is one word, blanks included
        QVERIFY(again.spell("Beton"));
    }

    // A user dictionary that cannot be opened is reported but stops nothing: loading warns once,
    // adding a word warns again in a longer text, and the main dictionary works throughout.
    void unwritableUserDictionaryWarns()
    {
        const QString base =
            KvzTest::writeDictionaryPair(dir.filePath("ro"), "pair", "SET UTF-8\n", {"Beton"});
        // An ordinary file stands where the path needs a folder. Opening words.txt below it then
        // fails for every user, even one whom missing write permission would not stop.
        QFile blocker(dir.filePath("ro/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString userDictionary = dir.filePath("ro/file/words.txt");
        KVZSpellChecker checker(userDictionary);
        checker.initHunspell(base);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden").arg(userDictionary));
        QVERIFY(checker.spell("Beton"));

        checker.add2UserDictionary("Schalbrett");
        QVERIFY(checker.spell("Schalbrett")); // accepted for this run all the same
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QString("Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.\n(Evtl. fehlende "
                         "Schreibrechte)\nHinzufügen des Wortes nicht möglich!")
                     .arg(userDictionary));
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
    }

    // "xqzwv" is far enough from every word of the fixture to get no suggestion; the dialog tests
    // use it for their empty list.
    void suggestions()
    {
        KvzTest::SpellingFixture fixture(dir.filePath("suggest"));
        QVERIFY(fixture.get()->suggest("Baustele").contains("Baustelle"));
        QVERIFY(fixture.get()->suggest("Prüfng").contains("Prüfung"));
        QVERIFY(fixture.get()->suggest("xqzwv").isEmpty());
    }

    // A mark is a pair of start and length in characters. Text is split into runs at blanks, and a
    // comma inside a run belongs to it, which decides several of the rows below.
    void highlighterMarks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Marks>("marks");
        QTest::newRow("three times") << "Baust Beton Baust ist Baust" << Marks{{0, 5}, {12, 5}, {22, 5}};
        QTest::newRow("not inside a correct word") << "Baust Baustelle" << Marks{{0, 5}};
        QTest::newRow("umlauts belong to the word") << "Die Prüfng ist offen" << Marks{{4, 6}};
        QTest::newRow("followed by a comma") << "Baust, Beton" << Marks{};
        QTest::newRow("behind a backslash") << "\\Baust Beton" << Marks{};
        QTest::newRow("only blanks") << "   \t  " << Marks{};
        QTest::newRow("one-letter words") << "a b c" << Marks{};
        // Starts count from the beginning of the document, not of the paragraph: "Beton" takes 5
        // characters, the paragraph end 1 and "ist " 4, so "Krn" starts at 10.
        QTest::newRow("each paragraph") << "Beton\nist Krn" << Marks{{10, 3}};
        // A rejected word is marked wherever it stands whole, also inside the runs
        // that are not marked themselves.
        QTest::newRow("between commas, behind a backslash")
            << "Baust ,Baust, \\Baust" << Marks{{0, 5}, {7, 5}, {15, 5}};
        // The run is checked as one word, so all 9 characters are marked although "Beton" alone is
        // correct.
        QTest::newRow("words joined by a comma") << "Beton,Krn ist" << Marks{{0, 9}};
        // The first run "Krn,Baust" is rejected and marked at 0. The second starts and ends with a
        // comma and gets no mark of its own, but it contains the rejected word from 11 on.
        QTest::newRow("comma word inside a longer run") << "Krn,Baust ,Krn,Baust," << Marks{{0, 9}, {11, 9}};
        // "Baust" never stands here as a run of its own: the runs are "Baust," and "Baust,Beton".
        // So nothing is marked at 0, and the second run gets its 11 characters from 7 on.
        QTest::newRow("comma word followed by a word") << "Baust, Baust,Beton" << Marks{{7, 11}};
        // A caret anchors at the block start: the part's length is marked there.
        QTest::newRow("caret at the start") << "Baust ^Baust" << Marks{{0, 6}, {7, 5}};
        // In the middle of a pattern a caret can match nowhere, so this run leaves no mark.
        QTest::newRow("caret inside a run") << "Krn^Baust ist" << Marks{};
    }
    void highlighterMarks()
    {
        QFETCH(QString, text);
        QFETCH(Marks, marks);
        // The highlighter is given only the document, yet it follows this fixture's checker, as
        // switchingOffRemovesTheMarks() shows. So the fixture comes first and, declared before the
        // document, also goes last.
        KvzTest::SpellingFixture fixture(dir.filePath("marks"));
        QTextDocument document;
        // Asking for the layout creates it; a document without a text edit has none until then.
        document.documentLayout(); // as in every text edit
        document.setPlainText(text);
        // A new highlighter starts in the next event loop pass.
        new KVZSpellCheckerHighlighter(&document);
        QCoreApplication::processEvents();
        QCOMPARE(KvzTest::spellingMarks(&document), marks);
        // A blank at the end starts no new word, so the same marks are expected. No event loop
        // pass is needed this time, because the running highlighter reacts to the change at once.
        document.setPlainText(text + " "); // and follows every edit
        QCOMPARE(KvzTest::spellingMarks(&document), marks);
    }

    // Here the highlighter starts on an empty document and the text comes later, the other way
    // round than in highlighterMarks(). After switching off, rehighlight() goes over every block
    // again, which replaces the marks of the pass before.
    void switchingOffRemovesTheMarks()
    {
        KvzTest::SpellingFixture fixture(dir.filePath("off"));
        QTextDocument document;
        document.documentLayout();
        auto* highlighter = new KVZSpellCheckerHighlighter(&document);
        QCoreApplication::processEvents();
        document.setPlainText("Baust ist offen");
        QCOMPARE(KvzTest::spellingMarks(&document).size(), 1);
        fixture.get()->setActive(false);
        highlighter->rehighlight();
        QVERIFY(KvzTest::spellingMarks(&document).isEmpty());
    }

    // The codes are what checkWord() returns to its caller. An empty button name stands for
    // closing the window, which counts as cancelling.
    void dialogButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::newRow("Ignorieren") << "btnIgnoreOnce" << 1;
        QTest::newRow("Alle ignorieren") << "btnIgnoreAll" << 2;
        QTest::newRow("Ändern") << "btnReplaceOnce" << 3;
        QTest::newRow("Alle ändern") << "btnReplaceAll" << 4;
        QTest::newRow("Zum Wörterbuch hinzufügen") << "btnAdd2Dictionary" << 5;
        QTest::newRow("Abbrechen") << "btnCancel" << 0;
        QTest::newRow("close button") << "" << 0;
    }
    void dialogButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, code);
        // Each button gets its own file, so the word stored by the "add" row cannot make another
        // row's checker accept it.
        const QString userDictionary = dir.filePath("buttons/" + button + ".txt");
        KvzTest::SpellingFixture fixture(dir.filePath("buttons"), userDictionary);
        KVZSpellCheckerDialog dialog(fixture.get());
        QString shownWord, replacement;
        // The label and the replacement are read before the click, while the dialog still shows
        // what it offered. The locals are captured by reference and outlive the checkWord() call
        // that runs the handler.
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* spelling = static_cast<KVZSpellCheckerDialog*>(d);
            shownWord = spelling->form().lblUnknownWord->text();
            replacement = spelling->replacement();
            if (button.isEmpty())
                d->close();
            else
                d->findChild<QPushButton*>(button)->click();
            return d->result();
        });
        QCOMPARE(dialog.checkWord("Baustele"), code);
        QCOMPARE(shownWord, QString("<b>Baustele</b>"));
        QCOMPARE(replacement, QString("Baustelle")); // the first suggestion, chosen
        // Ignore-all and add act on the shown word, not on the replacement.
        QCOMPARE(fixture.get()->spell("Baustele"), code == 2 || code == 5);
        // "Ignore all" and "add" both make the checker accept the word, but only code 5 may leave
        // it in the file.
        QCOMPARE(QFile::exists(userDictionary) && readLines(userDictionary).contains("Baustele"), code == 5);
    }

    // The replace button works without any suggestion too: the caller gets code 3 with an empty
    // replacement and has to expect that. The Return key differs, see dialogReturnKey_data().
    void dialogWithoutSuggestions()
    {
        KvzTest::SpellingFixture fixture(dir.filePath("none"));
        KVZSpellCheckerDialog dialog(fixture.get());
        // Starts at -1, so a handler that never ran cannot pass for an empty list.
        int rows = -1;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            auto* spelling = static_cast<KVZSpellCheckerDialog*>(d);
            rows = spelling->form().listWidget->count();
            spelling->form().btnReplaceOnce->click();
            return d->result();
        });
        QCOMPARE(dialog.checkWord("xqzwv"), 3);
        QCOMPARE(rows, 0);
        QVERIFY(dialog.replacement().isEmpty());
    }

    // Return in the shown dialog, after what the user typed where: a replacement in the field
    // is applied ("Ändern"), also one picked from the suggestions; with the field empty the
    // word stays ("Ignorieren").
    void dialogReturnKey_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("typed"); // "{clear}" empties the field
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("typed over the suggestion")
            << "Baustele" << "ledtReplaceWith" << "Baustellen" << 3 << "Baustellen";
        QTest::newRow("typed, no suggestions") << "xqzwv" << "ledtReplaceWith" << "Quarz" << 3 << "Quarz";
        QTest::newRow("suggestion in the list") << "Baustele" << "listWidget" << "" << 3 << "Baustelle";
        QTest::newRow("suggestion in the field") << "Baustele" << "ledtReplaceWith" << "" << 3 << "Baustelle";
        QTest::newRow("field emptied") << "Baustele" << "ledtReplaceWith" << "{clear}" << 1 << "";
        QTest::newRow("no suggestions, nothing typed") << "xqzwv" << "ledtReplaceWith" << "" << 1 << "";
    }
    // Works with key events, which need a shown and active window, whereas dialogButtons() clicks
    // without showing anything.
    void dialogReturnKey()
    {
        QFETCH(QString, word);
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(int, code);
        QFETCH(QString, replacement);
        KvzTest::SpellingFixture fixture(dir.filePath("return"));
        KVZSpellCheckerDialog dialog(fixture.get());
        KVZDialogs::setNextHandler([&](QDialog* d) {
            d->show();
            QApplication::setActiveWindow(d);
            // Rejected is 0, a code no row expects, so a window that never becomes active cannot
            // pass for a result.
            if (!QTest::qWaitForWindowActive(d))
                return int(QDialog::Rejected);
            QWidget* field = d->findChild<QWidget*>(focus);
            field->setFocus();
            if (!typed.isEmpty()) {
                // Selects the suggestion already in the field, so that the typed text replaces it
                // instead of being added to it.
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                if (typed == "{clear}")
                    KvzTest::pressKey(Qt::Key_Backspace);
                else
                    KvzTest::typeKeys(typed);
            }
            KvzTest::pressKey(Qt::Key_Return);
            // Return should have closed the dialog already; if not, this hides it and leaves its
            // result unchanged.
            d->hide();
            return d->result();
        });
        QCOMPARE(dialog.checkWord(word), code);
        QCOMPARE(dialog.replacement(), replacement);
    }

    // The first time in a program run the dialog opens centred on its window; after that where
    // the user left it.
    void dialogKeepsItsPlace()
    {
        KvzTest::SpellingFixture fixture(dir.filePath("place"));
        QWidget window;
        window.setGeometry(100, 120, 700, 500);
        // The dialog's parent is a small field in the window's corner, so centring on the parent
        // and centring on its window give clearly different places.
        auto* field = new QWidget(&window);
        field->setGeometry(10, 10, 100, 30);
        window.show();
        KVZSpellCheckerDialog dialog(fixture.get(), field);
        QRect opened;
        KVZDialogs::setNextHandler([&](QDialog* d) {
            opened = d->geometry();
            // The position has to be stored even though the dialog is then rejected.
            d->move(340, 60);
            return int(QDialog::Rejected);
        });
        dialog.checkWord("Baustele");
        // Within the window frame's few pixels, which the toolkit's centring allows for.
        const QPoint off = opened.center() - window.geometry().center();
        QVERIFY(qAbs(off.x()) <= 3 && qAbs(off.y()) <= 3);
        QCOMPARE(QSettings().value(KVZSpellCheckerDialog::PositionXKey).toInt(), 340);
        QCOMPARE(QSettings().value(KVZSpellCheckerDialog::PositionYKey).toInt(), 60);

        // A second dialog object, so the place can come only from what was stored, not from the
        // first widget's own geometry.
        KVZSpellCheckerDialog nextRun(fixture.get(), field);
        KVZDialogs::setNextHandler([&](QDialog* d) {
            opened = d->geometry();
            return int(QDialog::Rejected);
        });
        nextRun.checkWord("Krn");
        QCOMPARE(opened.topLeft(), QPoint(340, 60));
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included here,
// after the class.
KVZ_TEST_MAIN(TstSpelling)
#include "tst_spelling.moc"
