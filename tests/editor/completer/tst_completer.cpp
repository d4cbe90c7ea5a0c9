#include "completereditor.h"
#include "kvzautotextexchangefile.h"
#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzcompleterexchange.h"
#include "kvzcompleterfield.h"
#include "kvzcompletergroups.h"
#include "kvzcompleterlineedit.h"
#include "kvzcompletersettingsblock.h"
#include "kvzcompletertextedit.h"
#include "kvzdocument.h"
#include "kvzfilefixtures.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"
#include "kvzshellhooks.h"
#include "kvzsyncfiletime.h"
#include "kvztestsupport.h"
#include "kvztypist.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {
const QString Group = QStringLiteral("completer_42/Baustoffe/Memo");

QStringList storedValues(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList values;
    const int size = settings.beginReadArray("values");
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        values << settings.value("centry").toString();
    }
    settings.endArray();
    return values;
}

void storeValues(const QString& group, const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.beginWriteArray("values", values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("centry", values.at(i));
    }
    settings.endArray();
}

KVZCompleter* memoList(QObject* parent = nullptr)
{
    return new KVZCompleter(5, "Baustoffe", 9, "Memo", 4, parent);
}

// A completing field on the list "Memo", made as the report form and the item delegate make
// them: "line" a line edit, "text" a text edit, "large" the large editor's text edit, whose
// list belongs to the field it was opened from.
QWidget* memoField(const QString& kind, QWidget* window, QWidget* openedFrom = nullptr)
{
    if (kind == "line") {
        auto* edit = new KVZCompleterLineEdit(window);
        edit->setOwnCompleter(memoList(edit));
        return edit;
    }
    auto* edit = new KVZCompleterTextEdit(window);
    edit->setCompleter(memoList(kind == "large" ? openedFrom : edit));
    return edit;
}

KVZCompleter* listOf(QWidget* field)
{
    if (auto* line = qobject_cast<KVZCompleterLineEdit*>(field))
        return line->ownCompleter();
    return static_cast<KVZCompleterTextEdit*>(field)->completer();
}

// A click as the window system delivers it: to the window, where an open pop-up takes it first.
void clickOn(QWidget* target)
{
    QWidget* window = target->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      target->mapTo(window, target->rect().center()));
}

// Opens the field's pop-up with all its entries.
QAbstractItemView* openPopup(QWidget* field)
{
    clickOn(field);
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    return listOf(field)->popup();
}

void closePopup(QWidget* field)
{
    QAbstractItemView* popup = listOf(field)->popup();
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    // The offscreen platform does not give the activation back by itself.
    field->window()->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(QGuiApplication::focusWindow(), field->window()->windowHandle());
}

QStringList shownIn(const QAbstractItemView* popup)
{
    QStringList shown;
    for (int row = 0; row < popup->model()->rowCount(); ++row)
        shown << popup->model()->index(row, 0).data().toString();
    return shown;
}

// Deletes the text in the field's pop-up.
void deleteInPopup(QWidget* field, const QString& text)
{
    QAbstractItemView* popup = openPopup(field);
    QVERIFY(popup->isVisible());
    const QModelIndexList rows =
        popup->model()->match(popup->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    popup->setCurrentIndex(rows.first());
    QTest::keyClick(popup, Qt::Key_Delete);
    closePopup(field);
}

void typeAndLeave(QWidget* field, const QString& text, QWidget* next)
{
    clickOn(field);
    QTest::keyClicks(field, text);
    clickOn(next);
}

// The list "Memo" as the exchange file names it.
const QString ExchangedList = QStringLiteral("Baustoffe/Memo");

// Makes this program another copy that learns ("learn") or deletes ("delete") one text of the
// list "Memo" on the settings of the test, and ends.
const char* const OtherCopy = "--other-copy";

void changeMemo(KVZCompleter& memo, const QString& verb, const QString& text)
{
    if (verb == "learn")
        memo.appendEntry(text);
    else
        memo.removeEntry(memo.entryList().indexOf(text));
}

int runOtherCopy(const QStringList& arguments)
{
    std::unique_ptr<KVZCompleter> memo(memoList());
    changeMemo(*memo, arguments.value(0), arguments.value(1));
    return 0;
}

bool changeMemoInOtherCopy(const QString& verb, const QString& text)
{
    QSettings().sync();
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(OtherCopy), verb, text});
    return other.waitForFinished(60000) && other.exitStatus() == QProcess::NormalExit &&
           other.exitCode() == 0;
}

// The auto-text editor, shown and active, with the list "Memo" chosen.
void showOnMemo(CompleterEditor& editor)
{
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QAbstractItemView* lists = editor.fieldsView();
    const QModelIndexList memo = lists->model()->match(lists->model()->index(0, 0), Qt::DisplayRole,
                                                       "Baustoffe - Baustoffe - Memo", 1, Qt::MatchExactly);
    QCOMPARE(memo.size(), 1);
    QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, lists->visualRect(memo.first()).center());
    QVERIFY(editor.valuesView()->model());
}

// Clicks the text in the editor's entry list.
void clickEntry(CompleterEditor& editor, const QString& text)
{
    QAbstractItemView* entries = editor.valuesView();
    const QModelIndexList rows =
        entries->model()->match(entries->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualRect(rows.first()).center());
}

// Types the text into the open entry editor, which the next click elsewhere leaves.
void typeEntry(const QString& text)
{
    QWidget* entryEditor = QApplication::focusWidget();
    QVERIFY(qobject_cast<QTextEdit*>(entryEditor));
    QTest::keyClicks(entryEditor, text);
}

// A window with a plain line edit, the place a user clicks to leave a field; show() lays out
// the fields made in it since and makes it the active window.
struct Window
{
    QWidget widget;
    QLineEdit* elsewhere = new QLineEdit(&widget);

    void show()
    {
        auto* layout = new QVBoxLayout(&widget);
        for (QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            layout->addWidget(child);
        widget.show();
        QApplication::setActiveWindow(&widget);
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }
};
} // namespace

class TestCompleter : public QObject
{
    Q_OBJECT
    // The cloud folder that the exchange file lies in.
    std::unique_ptr<QTemporaryDir> cloud;

    // A shown text edit with the list "Beton", "Betonstahl".
    std::unique_ptr<KVZCompleterTextEdit> betonEdit()
    {
        storeValues(Group, {"Beton", "Betonstahl"});
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        edit->setCompleter(memoList(edit.get()));
        edit->show();
        return edit;
    }

private slots:
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue("language", 42);
        // The language has its group, so no factory lists are written.
        settings.setValue("completer_42/init", 1);
        KVZMessageBox::setTestMode(true);
        KVZShellHooks::reset();
        KVZShellHooks::instance().hasAutoSyncFiles = [] { return true; };
        completer_modified = false;
        KVZDocument::setModified(false);
        cloud = std::make_unique<QTemporaryDir>();
    }

    void learningStoresTheListAtOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("group");
        QTest::newRow("field title") << "Memo"
                                     << "completer_42/Baustoffe/Memo";
        QTest::newRow("no field title") << ""
                                        << "completer_42/Baustoffe/simple";
    }
    void learningStoresTheListAtOnce()
    {
        QFETCH(QString, field);
        QFETCH(QString, group);
        KVZCompleter completer(5, "Baustoffe", 9, field, 4);
        completer.appendEntry("  Lieferschein 7 \n");
        completer.appendEntry("lieferschein 7"); // another letter case is another entry
        completer_modified = false;
        completer.appendEntry("Lieferschein 7");
        completer.appendEntry(" \n\t ");
        QVERIFY(!completer_modified); // a known or blank text writes nothing

        QCOMPARE(storedValues(group), (QStringList{"lieferschein 7", "Lieferschein 7"}));
        QSettings settings;
        QCOMPARE(settings.value("completer_42/Baustoffe/tableID").toInt(), 9);
        QCOMPARE(settings.value(group + "/columnID").toInt(), 4);
        QCOMPARE(settings.value(group + "/regIdx").toInt(), 5);
        QCOMPARE(settings.value(group + "/enabled").toBool(), true);
    }

    void displayForm_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("display");
        QTest::newRow("two lines") << "Lieferung\n  Stahl"
                                   << "Lieferung | Stahl";
        QTest::newRow("75 characters") << QString(75, 'x') << QString(75, 'x');
        QTest::newRow("60 characters") << QString(59, 'y') + "z" << QString(59, 'y') + "z";
    }
    void displayForm()
    {
        QFETCH(QString, entry);
        QFETCH(QString, display);
        KVZCompleter completer = {5, "Baustoffe", 9, "Memo", 4};
        completer.appendEntry(entry);
        QCOMPARE(completer.displayList(), QStringList{display});
        completer.setCompletionPrefix(QString());
        const QModelIndex row = completer.completionModel()->index(0, 0);
        QCOMPARE(row.data().toString(), display);
        QCOMPARE(row.data(Qt::ToolTipRole).toString(), entry);
        QCOMPARE(KVZCompleter::entryOf(row), entry);
        QCOMPARE(storedValues(Group), QStringList{entry});
    }

    void readingSkipsBlanksAndKeepsDuplicates()
    {
        storeValues(Group, {"Beton", "   ", "Beton"});
        QSettings().setValue(Group + "/regIdx", 3);
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(completer->entryList(), (QStringList{"Beton", "Beton"}));
        QCOMPARE(completer->registerIndex(), 3);
        QVERIFY(!completer->tableIdStored());
        completer.reset();
        QCOMPARE(storedValues(Group).size(), 3); // an unchanged list is not written back
    }

    // A size from elsewhere (an older settings import) is read no further than the entries.
    void aHugeStoredSizeIsReadNoFurtherThanTheEntries()
    {
        storeValues(Group, {"Beton", "Kies"});
        QSettings().setValue(Group + "/values/size", std::numeric_limits<int>::max());
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(completer->entryList(), (QStringList{"Beton", "Kies"}));
        QSettings settings;
        settings.beginGroup(Group);
        QCOMPARE(KVZAutoTexts::readStoredValues(settings), (QStringList{"Beton", "Kies"}));
    }

    void deletingFromThePopupIsWrittenAtOnce()
    {
        storeValues(Group, {"eins", "zwei", "drei"});
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        KVZCompleter* completer = memoList(edit.get());
        edit->setCompleter(completer);
        completer->setCompletionPrefix(QString());
        QAbstractItemView* popup = completer->popup();
        popup->setCurrentIndex(completer->completionModel()->index(2, 0));
        QTest::keyClick(popup, Qt::Key_Delete);
        QCOMPARE(completer->entryList(), (QStringList{"eins", "zwei"}));
        QCOMPARE(popup->currentIndex().row(), 1); // the one before the last
        QCOMPARE(storedValues(Group), (QStringList{"eins", "zwei"}));
        edit.reset();
        QCOMPARE(storedValues(Group), (QStringList{"eins", "zwei"}));
    }

    void factoryListsOnlyForAMissingLanguage()
    {
        QSettings().setValue("completer_31/Eigene/simple/regIdx", 0);
        QSettings().setValue("language", 31);
        storeValues("completer_31/Eigene/simple", {"gelernt"});
        delete memoList();
        QCOMPARE(storedValues("completer_31/Baustoffe/Einheit"), QStringList());

        QSettings().setValue("language", 43);
        std::unique_ptr<KVZCompleter> completer(memoList());
        QCOMPARE(storedValues("completer_43/Baustoffe/Einheit"), (QStringList{"m", "m²", "m³", "kg", "t"}));
        QCOMPARE(storedValues("completer_43/Witterung Wind/simple").size(), 4);
        QCOMPARE(storedValues("completer_31/Eigene/simple"), QStringList{"gelernt"});
        QCOMPARE(QSettings().value("init").toInt(), 1);
    }

    void typingFiltersThePopup_data()
    {
        QTest::addColumn<bool>("lineEdit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ctrlE"); // pressed after the typing
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("matches");
        for (bool lineEdit : {false, true}) {
            const char* kind = lineEdit ? "line edit: " : "text edit: ";
            QTest::addRow("%sprefix", kind) << lineEdit << "Bet" << false << true << 2;
            QTest::addRow("%sother letter case", kind) << lineEdit << "bet" << false << true << 2;
            QTest::addRow("%ssingle exact match", kind) << lineEdit << "Betonstahl" << false << false << 1;
            QTest::addRow("%ssingle exact match, Ctrl+E", kind) << lineEdit << "Betonstahl" << true << true << 1;
            QTest::addRow("%scomma", kind) << lineEdit << "Bet," << false << false << 2;
            QTest::addRow("%sfull stop", kind) << lineEdit << "Bet." << false << false << 2;
        }
    }
    void typingFiltersThePopup()
    {
        QFETCH(bool, lineEdit);
        QFETCH(QString, typed);
        QFETCH(bool, ctrlE);
        QFETCH(bool, shown);
        QFETCH(int, matches);
        auto edit = betonEdit();
        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.show();
        QWidget* field = lineEdit ? static_cast<QWidget*>(&line) : edit.get();
        KVZCompleter* completer = lineEdit ? line.ownCompleter() : edit->completer();
        QTest::keyClicks(field, typed);
        if (ctrlE)
            QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(completer->popup()->isVisible(), shown);
        QCOMPARE(completer->completionCount(), matches);
    }

    void shortcutAndModifiers()
    {
        auto edit = betonEdit();
        QTest::keyClick(edit.get(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(edit->completer()->popup()->isVisible());
        QCOMPARE(edit->completer()->completionCount(), 2);
        QCOMPARE(edit->toPlainText(), QString());
        QTest::keyClick(edit.get(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(!edit->completer()->popup()->isVisible());

        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.show();
        QTest::keyClicks(&line, "Bet");
        QVERIFY(line.ownCompleter()->popup()->isVisible());
        // Sent to the field itself, Escape closes the pop-up as it does there.
        QTest::keyClick(&line, Qt::Key_Escape);
        QVERIFY(!line.ownCompleter()->popup()->isVisible());
        QCOMPARE(line.text(), QString("Bet"));
    }

    void aLongPrefixStaysFrozen()
    {
        auto edit = betonEdit();
        edit->setPlainText(QString(KVZCompleterTextEdit::MaxPrefixLength, 'x'));
        edit->moveCursor(QTextCursor::End);
        QTest::keyClick(edit.get(), Qt::Key_A);
        const QString frozen = edit->completer()->completionPrefix();
        QCOMPARE(frozen.size(), KVZCompleterTextEdit::MaxPrefixLength + 1);
        QTest::keyClick(edit.get(), Qt::Key_B);
        QCOMPARE(edit->completer()->completionPrefix(), frozen);
    }

    void choosingReplacesOnlyTheParagraph()
    {
        auto edit = betonEdit();
        edit->completer()->appendEntry("Beton C25\nSichtbeton");
        edit->setPlainText("Erster Absatz\nBet und mehr");
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(edit->document()->findBlockByNumber(1).position() + 3);
        edit->setTextCursor(cursor);
        edit->insertCompletion("Beton C25\nSichtbeton");
        QCOMPARE(edit->toPlainText(), QString("Erster Absatz\nBeton C25\nSichtbeton und mehr"));

        KVZCompleterLineEdit line;
        line.setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line.createCompleter();
        line.setText("alt");
        line.insertCompletion("Beton");
        QCOMPARE(line.text(), QString("Beton"));
    }

    // Two learned texts alike in their first line and the start of the second: the pop-up
    // shows each whole on its row, wide enough for it, with the whole text as its tooltip;
    // choosing or deleting the second acts on the second.
    void textsAlikeAtTheStartShowWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("line edit") << "line";
        QTest::newRow("text edit") << "text";
    }
    void textsAlikeAtTheStartShowWhole()
    {
        QFETCH(QString, kind);
        const QString first =
            "Brickwork ground floor walls axis A-C completed.\nScaffolding for the upper floor erected.";
        const QString second =
            "Brickwork ground floor walls axis A-C completed.\nScaffolding struck on the north side.";
        storeValues(Group, {first, second});
        auto window = std::make_unique<Window>();
        QWidget* field = memoField(kind, &window->widget);
        window->show();

        QAbstractItemView* popup = openPopup(field);
        QVERIFY(popup->isVisible());
        QCOMPARE(shownIn(popup),
                 (QStringList{"Brickwork ground floor walls axis A-C completed. | Scaffolding "
                              "for the upper floor erected.",
                              "Brickwork ground floor walls axis A-C completed. | Scaffolding "
                              "struck on the north side."}));
        for (int row = 0; row < 2; ++row) {
            const QModelIndex index = popup->model()->index(row, 0);
            QVERIFY(popup->sizeHintForIndex(index).width() <= popup->viewport()->width());
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), row == 0 ? first : second);
        }
        QVERIFY(field->screen()->availableGeometry().contains(popup->geometry()));

        popup->setCurrentIndex(popup->model()->index(1, 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QVERIFY(!popup->isVisible());
        auto* line = qobject_cast<QLineEdit*>(field);
        auto* text = qobject_cast<QTextEdit*>(field);
        QCOMPARE(line ? line->text() : text->toPlainText(), second);

        if (line)
            line->clear();
        else
            text->clear();
        deleteInPopup(field, shownIn(listOf(field)->popup()).value(1));
        QCOMPARE(storedValues(Group), QStringList{first});
    }

    // "Sunny", "Sunny, hail" and "Sunny, hail later" learned in that order, and "rain": a word
    // typed in full stays as typed. Where an entry is the typed text itself the pop-up closes;
    // where one is it with another letter case, that entry is highlighted and Tab and Return
    // keep the text as typed. A start of longer entries takes the first, the newest; a text
    // that starts no entry opens nothing, and the key does what it does without the pop-up.
    void aWordTypedInFullStaysAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("highlighted"); // empty: no pop-up
        QTest::addColumn<QString>("holds");
        for (const char* kind : {"line", "text"}) {
            const bool line = qstrcmp(kind, "line") == 0;
            for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
                const char* keyName = key == Qt::Key_Tab ? "Tab" : "Return";
                // What the key adds where there is no pop-up: a text edit takes it as a character.
                const QString typedByKey = line ? QString() : key == Qt::Key_Tab ? "\t" : "\n";
                QTest::addRow("%s edit, an entry, %s", kind, keyName) << kind << "Sunny" << key << ""
                                                                      << "Sunny" + typedByKey;
                QTest::addRow("%s edit, an entry but for letter case, %s", kind, keyName)
                    << kind << "sunny" << key << "Sunny"
                    << "sunny";
                QTest::addRow("%s edit, the only entry but for letter case, %s", kind, keyName)
                    << kind << "Rain" << key << "rain"
                    << "Rain";
                QTest::addRow("%s edit, the start of longer newer entries, %s", kind, keyName)
                    << kind << "Sun" << key << "Sunny, hail later"
                    << "Sunny, hail later";
                QTest::addRow("%s edit, the start of no entry, %s", kind, keyName)
                    << kind << "Fog" << key << ""
                    << "Fog" + typedByKey;
            }
        }
    }
    void aWordTypedInFullStaysAsTyped()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QString, highlighted);
        QFETCH(QString, holds);
        storeValues(Group, {"rain", "Sunny, hail later", "Sunny, hail", "Sunny"});
        Window window;
        QWidget* field = memoField(kind, &window.widget);
        window.show();
        QAbstractItemView* popup = listOf(field)->popup();

        clickOn(field);
        KvzTest::typeKeys(typed);
        QCOMPARE(popup->isVisible(), !highlighted.isEmpty());
        if (popup->isVisible())
            QCOMPARE(popup->currentIndex().data().toString(), highlighted);
        KvzTest::pressKey(Qt::Key(key));
        QVERIFY(!popup->isVisible());
        auto* line = qobject_cast<QLineEdit*>(field);
        QCOMPARE(line ? line->text() : static_cast<QTextEdit*>(field)->toPlainText(), holds);
    }

    // A letter composed with a dead key while the list is open goes into the field with its
    // accent, in its place, also where the program gets to the keys before it late.
    void aComposedLetterKeepsItsAccentWhileTheListIsOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("late");
        QTest::addColumn<QString>("learned");
        QTest::addColumn<QString>("typed"); // a letter in brackets composed
        QTest::addColumn<QString>("holds");
        for (const char* kind : {"line", "text"}) {
            for (const bool late : {false, true}) {
                const char* pace = late ? "got to late" : "at pace";
                QTest::addRow("%s edit, C a f ´ e, %s", kind, pace) << kind << late << "Café nö"
                                                                    << "Caf[é]"
                                                                    << "Café";
                QTest::addRow("%s edit, X ñ ´ a Y, %s", kind, pace) << kind << late << "XñoZ"
                                                                    << "Xñ[á]Y"
                                                                    << "XñáY";
            }
        }
    }
    void aComposedLetterKeepsItsAccentWhileTheListIsOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, late);
        QFETCH(QString, learned);
        QFETCH(QString, typed);
        QFETCH(QString, holds);
        storeValues(Group, {learned});
        Window window;
        QWidget* field = memoField(kind, &window.widget);
        window.show();
        clickOn(field);
        QAbstractItemView* popup = listOf(field)->popup();

        KvzTest::Typist user;
        user.type(typed.left(1)).waitFor([popup] { return popup->isVisible(); });
        if (late)
            user.busy(60);
        user.typeComposed(typed.mid(1));
        if (late)
            user.getsTo(1200);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        auto* line = qobject_cast<QLineEdit*>(field);
        QTRY_COMPARE(line ? line->text() : static_cast<QTextEdit*>(field)->toPlainText(), holds);
    }

    // The field's text is learned once the user leaves the field: by Tab or Backtab, a click
    // elsewhere or a mnemonic. Another window or a pop-up taking the focus for a while, or the
    // program moving it, leave the field with the user, and the text typed on after it is
    // learned whole when the user leaves.
    void aFieldLearnsWhenTheUserLeavesIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("leaves");
        for (const char* kind : {"line", "text"}) {
            if (qstrcmp(kind, "line") == 0) {
                QTest::addRow("%s edit, Tab", kind) << kind << "Tab" << true;
                QTest::addRow("%s edit, Return", kind) << kind << "Return" << false;
            }
            QTest::addRow("%s edit, Backtab", kind) << kind << "Backtab" << true;
            QTest::addRow("%s edit, click elsewhere", kind) << kind << "click" << true;
            QTest::addRow("%s edit, mnemonic", kind) << kind << "mnemonic" << true;
            QTest::addRow("%s edit, another window", kind) << kind << "window" << false;
            QTest::addRow("%s edit, context menu", kind) << kind << "menu" << false;
            QTest::addRow("%s edit, the program", kind) << kind << "program" << false;
        }
    }
    void aFieldLearnsWhenTheUserLeavesIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, way);
        QFETCH(bool, leaves);
        storeValues(Group, {"Beton"});
        Window window;
        auto* label = new QLabel("&Ort", &window.widget);
        label->setBuddy(window.elsewhere);
        QWidget* field = memoField(kind, &window.widget);
        // The next field, made after the field and its own button: the tab order as made.
        auto* next = new QLineEdit(&window.widget);
        window.show();
        QWidget other;
        clickOn(field);
        KvzTest::typeKeys("Bewehrung");

        if (way == "Tab" || way == "Return" || way == "Backtab") {
            KvzTest::pressKey(way == "Tab"      ? Qt::Key_Tab
                              : way == "Return" ? Qt::Key_Return
                                                : Qt::Key_Backtab);
        } else if (way == "click") {
            clickOn(window.elsewhere);
        } else if (way == "mnemonic") {
            QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
        } else if (way == "window") {
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (way == "menu") {
            QMenu menu;
            menu.addAction("Kopieren");
            menu.popup(field->mapToGlobal(QPoint(5, 5)));
            QTRY_VERIFY(menu.isVisible());
            QTest::keyClick(&menu, Qt::Key_Escape);
            // The offscreen platform does not give the activation back by itself.
            window.widget.activateWindow();
            QTRY_VERIFY(window.widget.isActiveWindow());
        } else {
            window.elsewhere->setFocus(Qt::OtherFocusReason);
        }
        QCOMPARE(field->hasFocus(), way == "Return" || way == "menu");
        if (way == "Tab")
            QCOMPARE(QApplication::focusWidget(), next);
        const QStringList learned = leaves ? QStringList{"Bewehrung", "Beton"} : QStringList{"Beton"};
        QCOMPARE(storedValues(Group), learned);
        if (leaves)
            return;

        // The user goes on typing at the end of the field's text and then leaves the field.
        other.hide();
        window.widget.activateWindow();
        QTRY_VERIFY(window.widget.isActiveWindow());
        clickOn(field);
        KvzTest::pressKey(Qt::Key_End);
        KvzTest::typeKeys(" verlegt");
        clickOn(window.elsewhere);
        QCOMPARE(storedValues(Group), (QStringList{"Bewehrung verlegt", "Beton"}));
    }

    void emptyListExplanation()
    {
        auto edit = std::make_unique<KVZCompleterTextEdit>();
        edit->setCompleter(memoList(edit.get()));
        int editorRuns = 0;
        KVZShellHooks::instance().editAutoTexts = [&] {
            ++editorRuns;
            return 0;
        };

        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Ok); // "Autotexte bearbeiten"
        edit->on_toolButtonCompleter_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Autotexte"));
        QCOMPARE(KVZMessageBox::lastShown().checkBoxText, QString("Diese Meldung nicht mehr anzeigen"));
        QCOMPARE(editorRuns, 1);
        QVERIFY(!QSettings().value(KVZCompleterField::DontShowMessageKey).toBool());

        KVZMessageBox::setNextCheckState(true);
        edit->on_toolButtonCompleter_clicked(); // closed with "Schließen"
        QCOMPARE(editorRuns, 1);
        QVERIFY(QSettings().value(KVZCompleterField::DontShowMessageKey).toBool());
        edit->on_toolButtonCompleter_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 2);
    }

    void acceptedEditorReloadsTheFields()
    {
        storeValues("completer_42/Baustoffe/Vorgang", {"geliefert", "gelagert"});
        QWidget window;
        auto* line = new KVZCompleterLineEdit(&window);
        line->setCompleterData(5, "Baustoffe", 9, "Memo", 4);
        line->createCompleter();
        auto* edit = new KVZCompleterTextEdit(&window);
        edit->setCompleter(new KVZCompleter(5, "Baustoffe", 9, "Vorgang", 4, edit));
        KVZCompleter* completer = edit->completer();
        completer->setCompletionPrefix(QString());
        completer->popup()->setCurrentIndex(completer->completionModel()->index(0, 0));
        QTest::keyClick(completer->popup(), Qt::Key_Delete);

        QStringList seenByTheEditor;
        KVZShellHooks::instance().editAutoTexts = [&] {
            seenByTheEditor = storedValues("completer_42/Baustoffe/Vorgang");
            QSettings().setValue("completer_42/Baustoffe/Memo/enabled", false);
            QSettings().setValue("completer_42/Baustoffe/Vorgang/values/1/centry", "eingebaut");
            return int(QDialog::Accepted);
        };
        KVZCompleterField::editAutoTexts(edit);
        QCOMPARE(seenByTheEditor, QStringList{"gelagert"}); // the deletion was stored first
        QVERIFY(!line->ownCompleter());
        QCOMPARE(completer->entryList(), QStringList{"eingebaut"});
    }

    // ---- several objects on one list ----

    // Two fields on one list learn and delete in turn, an exchange import perhaps between
    // their writes: every text added anywhere stays, a deleted one stays deleted.
    void everyFieldKeepsWhatTheOthersAdded_data()
    {
        QTest::addColumn<QString>("firstKind");
        QTest::addColumn<QString>("secondKind");
        QTest::addColumn<bool>("import");
        for (bool import : {false, true}) {
            const char* between = import ? ", import between" : "";
            QTest::addRow("two table cells%s", between) << "line"
                                                        << "line" << import;
            QTest::addRow("form field and large editor%s", between) << "text"
                                                                    << "large" << import;
            QTest::addRow("line edit and text edit%s", between) << "line"
                                                                << "text" << import;
        }
    }
    void everyFieldKeepsWhatTheOthersAdded()
    {
        QFETCH(QString, firstKind);
        QFETCH(QString, secondKind);
        QFETCH(bool, import);
        storeValues(Group, {"Altbestand", "Beton"});
        KvzTest::writeExchangeFile(cloud->path(), ExchangedList, {"Vom anderen Rechner"},
                                   QDateTime::currentDateTime());
        auto window = std::make_unique<Window>();
        QWidget* first = memoField(firstKind, &window->widget);
        QWidget* second = memoField(secondKind, &window->widget, first);
        window->show();

        deleteInPopup(second, "Altbestand");
        typeAndLeave(first, "Schalung Achse 3", window->elsewhere);
        QCOMPARE(storedValues(Group), (QStringList{"Schalung Achse 3", "Beton"}));
        if (import) {
            QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
            QVERIFY(listOf(first)->entryList().contains("Vom anderen Rechner"));
            QVERIFY(listOf(second)->entryList().contains("Vom anderen Rechner"));
            QVERIFY(!listOf(second)->entryList().contains("Altbestand"));
        }
        typeAndLeave(second, "Kran gestellt", window->elsewhere);

        QStringList expected{"Kran gestellt", "Schalung Achse 3", "Beton"};
        if (import)
            expected << "Vom anderen Rechner";
        QCOMPARE(storedValues(Group), expected);
        QCOMPARE(listOf(first)->entryList(), expected);
        QCOMPARE(listOf(second)->entryList(), expected);
        window.reset(); // the fields write once more
        QCOMPARE(storedValues(Group), expected);
        QVERIFY(KVZCompleterExchange().exportSettings2XML(cloud->path()));
        QCOMPARE(KvzTest::exchangedList(cloud->path(), ExchangedList), expected);
    }

    // A text another computer added arrives by the exchange while the report is open; then
    // "Beto" is typed into the field and the field is left.
    void textTypedAfterAnImportJoinsWhatArrived_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("line edit") << "line";
        QTest::newRow("text edit") << "text";
    }
    void textTypedAfterAnImportJoinsWhatArrived()
    {
        QFETCH(QString, kind);
        const QDateTime written = KVZSyncFileTime::toWholeSecond(QDateTime::currentDateTime().addSecs(-3600));
        storeValues(Group, {"Beton"});
        KVZCompleterExchange::saveCompleterSyncModifiedDate(written.addSecs(-3600));
        KvzTest::writeExchangeFile(cloud->path(), ExchangedList, {"Beton", "Betonage Decke über EG"},
                                   written);
        Window window;
        QWidget* field = memoField(kind, &window.widget);
        window.show();
        KVZCompleterExchange exchange(nullptr, [this](bool) { return cloud->path(); });

        QVERIFY(exchange.syncCompleterTexts()); // the newer file is imported
        KVZCompleter* list = listOf(field);
        QCOMPARE(list->entryList(), (QStringList{"Beton", "Betonage Decke über EG"}));
        clickOn(field);
        QTest::keyClicks(field, "Beto");
        QVERIFY(list->popup()->isVisible());
        QCOMPARE(list->completionCount(), 2);
        clickOn(window.elsewhere);
        QCOMPARE(QApplication::focusWidget(), window.elsewhere);

        const QStringList expected{"Beto", "Beton", "Betonage Decke über EG"};
        QCOMPARE(storedValues(Group), expected);
        QVERIFY(exchange.syncCompleterTexts()); // the learned text is exported
        QCOMPARE(KvzTest::exchangedList(cloud->path(), ExchangedList), expected);
    }

    // The lists change under an open field whose pop-up is shown: it offers what arrived at
    // once, without the text deleted there.
    void openFieldsTakeUpChangedLists_data()
    {
        QTest::addColumn<int>("change"); // 0 exchange import, 1 settings file, 2 factory lists
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        const QStringList arrived{"Beton", "Betonage Decke"};
        QTest::newRow("exchange import") << 0 << arrived << "Betonage Decke";
        QTest::newRow("settings file") << 1 << arrived << "Betonage Decke";
        QTest::newRow("factory lists")
            << 2 << QStringList{"Lieferschein-Nr.:", "Chargen-Nr.:", "Lagerplatz:", "Einbauort:"}
            << "Lagerplatz:";
    }
    void openFieldsTakeUpChangedLists()
    {
        QFETCH(int, change);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        storeValues(Group, {"Altbestand", "Beton"});
        Window window;
        QWidget* field = memoField("text", &window.widget);
        window.show();
        deleteInPopup(field, "Altbestand");
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        KVZCompleter* list = listOf(field);
        QVERIFY(list->popup()->isVisible());

        if (change == 0) {
            KvzTest::writeExchangeFile(cloud->path(), ExchangedList, {"Betonage Decke"},
                                       QDateTime::currentDateTime());
            QVERIFY(KVZCompleterExchange().importSettingsFromXML(cloud->path()));
        } else if (change == 1) {
            KVZCompleterSettingsBlock::registerSection();
            const QString file = cloud->filePath("Einstellungen.sxf");
            QVERIFY(KvzTest::writeBytes(file, "$KVZ$CompleterTexts\n"
                                              "completer_42/Baustoffe/Memo/values/3/centry\nQString\n"
                                              "Betonage Decke\n$KVZ$StringEnd\n"
                                              "completer_42/Baustoffe/Memo/values/size\nint\n3\n"
                                              "$KVZ$CompleterTextsEnd\n"));
            QCOMPARE(KVZSettingsFile::read(file, nullptr, false), KVZSettingsFile::Complete);
        } else {
            CompleterEditor editor(nullptr);
            KVZMessageBox::setNextAnswer(QMessageBox::Ok);
            editor.findChild<QToolButton*>("tb_resetDefaults")->click();
        }

        QCOMPARE(list->entryList(), offered);
        QAbstractItemView* popup = list->popup();
        QCOMPARE(shownIn(popup), offered);
        QVERIFY(popup->isVisible());
        popup->setCurrentIndex(popup->model()->index(offered.indexOf(chosen), 0));
        QTest::keyClick(popup, Qt::Key_Return);
        QCOMPARE(static_cast<QTextEdit*>(field)->toPlainText(), chosen);
    }

    // A switch or page stored by the auto-text editor or an import since the list was read is
    // not overwritten by the list's next write.
    void aWriteKeepsTheStoredSwitchAndPage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("list switched off") << "enabled" << QVariant(false);
        QTest::newRow("list on another page") << "regIdx" << QVariant(3);
    }
    void aWriteKeepsTheStoredSwitchAndPage()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        std::unique_ptr<KVZCompleter> completer(memoList());
        completer->appendEntry("Beton");
        QSettings().setValue(Group + "/" + key, stored);
        completer->appendEntry("Schalung");
        QCOMPARE(QSettings().value(Group + "/" + key), stored);
    }

    // A deletion is written at once: another list object on the list no longer holds the text,
    // learns it again, and no later write of the deleting field (the sync preparation reads
    // and writes live lists) deletes it again.
    void aDeletionIsWrittenAtOnce_data()
    {
        QTest::addColumn<bool>("inPopup"); // else taken back by removeEntry
        QTest::newRow("Delete in the pop-up") << true;
        QTest::newRow("taken back") << false;
    }
    void aDeletionIsWrittenAtOnce()
    {
        QFETCH(bool, inPopup);
        storeValues(Group, {"eins", "zwei"});
        std::unique_ptr<KVZCompleter> other(memoList());
        Window window;
        QWidget* field = memoField("text", &window.widget);
        window.show();
        if (inPopup)
            deleteInPopup(field, "eins");
        else
            listOf(field)->removeEntry(0);
        QCOMPARE(storedValues(Group), QStringList{"zwei"});
        QCOMPARE(other->entryList(), QStringList{"zwei"});

        other->appendEntry("eins");
        QCOMPARE(listOf(field)->entryList(), (QStringList{"eins", "zwei"}));
        // The group lacks its table id: the list is read and written.
        KVZCompleterGroups::initCompleters4Sync(&window.widget);
        listOf(field)->writeSettings(false);
        QCOMPARE(storedValues(Group), (QStringList{"eins", "zwei"}));
    }

    // One field deletes a text in its pop-up: a second field no longer offers it, and when the
    // second field learns it again, the first one's next learning keeps it.
    void aPopupDeletionReachesTheOtherFieldsAtOnce_data()
    {
        QTest::addColumn<QString>("firstKind");
        QTest::addColumn<QString>("secondKind");
        QTest::newRow("two table cells") << "line"
                                         << "line";
        QTest::newRow("text edit and line edit") << "text"
                                                 << "line";
        QTest::newRow("line edit and text edit") << "line"
                                                 << "text";
    }
    void aPopupDeletionReachesTheOtherFieldsAtOnce()
    {
        QFETCH(QString, firstKind);
        QFETCH(QString, secondKind);
        storeValues(Group, {"Altbestand", "Beton"});
        Window window;
        QWidget* first = memoField(firstKind, &window.widget);
        QWidget* second = memoField(secondKind, &window.widget);
        window.show();

        deleteInPopup(first, "Altbestand");
        QCOMPARE(storedValues(Group), QStringList{"Beton"});
        QAbstractItemView* popup = openPopup(second);
        QVERIFY(popup->isVisible());
        QCOMPARE(shownIn(popup), QStringList{"Beton"});
        closePopup(second);

        typeAndLeave(second, "Altbestand", window.elsewhere);
        QCOMPARE(storedValues(Group), (QStringList{"Altbestand", "Beton"}));
        typeAndLeave(first, "Kran gestellt", window.elsewhere);
        const QStringList expected{"Kran gestellt", "Altbestand", "Beton"};
        QCOMPARE(storedValues(Group), expected);
        QCOMPARE(listOf(second)->entryList(), expected);
    }

    // ---- the auto-text editor ----

    // Between the opening of the auto-text editor and its OK another field or another copy of
    // the program learns or deletes a text of a list that the editor changes: the editor
    // deletes "Altbestand", changes "Kies" and adds "Schalung" after "Beton".
    void theAutoTextEditorKeepsWhatOthersWroteMeanwhile_data()
    {
        QTest::addColumn<bool>("otherCopy"); // else another field of this copy
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        for (bool otherCopy : {false, true}) {
            const char* who = otherCopy ? "another copy" : "another field";
            QTest::addRow("%s learns", who)
                << otherCopy << "learn"
                << "Kran gestellt" << QStringList{"Kran gestellt", "Beton", "Schalung", "Kies 0/16"};
            QTest::addRow("%s deletes", who) << otherCopy << "delete"
                                             << "Beton" << QStringList{"Schalung", "Kies 0/16"};
        }
    }
    void theAutoTextEditorKeepsWhatOthersWroteMeanwhile()
    {
        QFETCH(bool, otherCopy);
        QFETCH(QString, verb);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        storeValues(Group, {"Altbestand", "Beton", "Kies"});
        QSettings().setValue(Group + "/regIdx", 5);
        Window window;
        QWidget* field = memoField("text", &window.widget);
        window.show();
        std::unique_ptr<KVZCompleter> other(memoList());

        CompleterEditor editor(nullptr);
        showOnMemo(editor);
        clickEntry(editor, "Altbestand");
        QTest::mouseClick(editor.findChild<QToolButton*>("tb_deleteItem"), Qt::LeftButton);
        clickEntry(editor, "Kies");
        QTest::keyClick(editor.valuesView(), Qt::Key_F2);
        typeEntry("Kies 0/16");
        clickEntry(editor, "Beton");
        QTest::mouseClick(editor.findChild<QToolButton*>("tb_addItem"), Qt::LeftButton);
        typeEntry("Schalung");

        if (otherCopy)
            QVERIFY(changeMemoInOtherCopy(verb, text));
        else
            changeMemo(*other, verb, text);
        completer_modified = false;
        QTest::mouseClick(editor.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));

        QCOMPARE(storedValues(Group), expected);
        QVERIFY(completer_modified);
        QCOMPARE(listOf(field)->entryList(), expected);
        QCOMPARE(other->entryList(), expected);
    }
};

KVZ_TEST_MAIN_WITH_OTHER_COPY(TestCompleter, OtherCopy, runOtherCopy)
#include "tst_completer.moc"
