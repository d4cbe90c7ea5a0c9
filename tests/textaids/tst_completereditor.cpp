/*
 * Checks the editor of the completion lists, from the stored settings up to single key presses. A
 * list lies under completer_, the language number, its group and its column, as a register index
 * plus an array of entries. The tests plant lists with learn(), work the editor's buttons, cells
 * and keys, and read the outcome back with readList(). Language and lists have to be stored before
 * an editor is built, since it reads them then. The merging of edits with a list changed meanwhile
 * is tested by itself at the end, without editor or settings.
 */
#include "completereditor.h"
#include "completeredits.h"
#include "completerinfo.h"
#include "completermodel.h"
#include "kvzclock.h"
#include "kvzcuttexts.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

namespace {
// The row of the list with that row text, as the list table shows it.
QModelIndex rowOf(CompleterEditor& editor, const QString& text)
{
    // Searches the model the view shows, not editor.model(), because callers use the index with
    // the view and an index is valid only for the model it came from.
    QAbstractItemModel* shown = editor.fieldsView()->model();
    const QModelIndexList hits = shown->match(shown->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    // Without a hit this is an invalid index, which callers test with isValid().
    return hits.value(0);
}

// Writes a list in the stored format, always in register 2, which the editor shows as "Störungen".
// The size is passed to beginWriteArray() so that it is stored even for no values: learn(group,
// {}) leaves an existing, emptied list, not a missing one.
void learn(const QString& group, const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(group);
    settings.setValue("regIdx", 2);
    settings.beginWriteArray("values", values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("centry", values.at(i));
    }
    settings.endArray();
}
} // namespace

// The static helpers are private functions but not slots, so Qt Test does not run them as tests.
class TestCompleterEditor : public QObject
{
    Q_OBJECT

    // The editor shown and active, with the list "Störungen - Mängel - Ort" chosen.
    static void showOnOrt(CompleterEditor& editor)
    {
        editor.show();
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QTableView* lists = editor.fieldsView();
        // The row exists only if the test stored Mängel/Ort with learn() before it built the
        // editor.
        const QModelIndex ort = rowOf(editor, "Störungen - Mängel - Ort");
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the table around it.
        QTest::mouseClick(lists->viewport(), Qt::LeftButton, {}, lists->visualRect(ort).center());
        QVERIFY(editor.valuesView()->model());
        editor.valuesView()->setFocus();
    }

    // The list "Ort" shown with its first entry open in its editor.
    static QAbstractItemView* editFirstEntry(CompleterEditor& editor)
    {
        showOnOrt(editor);
        QAbstractItemView* entries = editor.valuesView();
        entries->setCurrentIndex(entries->model()->index(0, 0));
        // F2 opens the current entry, so the entry is made current first and showOnOrt() has given
        // the list the focus.
        KvzTest::pressKey(Qt::Key_F2);
        return entries;
    }

    // The open editor of the current entry, which has the focus; null when none is open.
    static QWidget* entryEditor(QAbstractItemView* entries)
    {
        // indexWidget() also returns the editor a delegate has opened for the index. The
        // comparison with the focus widget sorts out one that is open but would not get the keys
        // typed.
        QWidget* open = entries->indexWidget(entries->currentIndex());
        return open && open == QApplication::focusWidget() ? open : nullptr;
    }

    // Reads a list back from the settings file on disk, as the next start would.
    static QStringList readList(const QString& group, int* registerIndex = nullptr)
    {
        // sync() writes out what this process still holds back. The second object then names the
        // same file and its format itself, so it does not depend on the application's defaults.
        QSettings writer;
        writer.sync();
        QSettings settings(writer.fileName(), QSettings::IniFormat);
        settings.beginGroup(group);
        if (registerIndex)
            *registerIndex = settings.value("regIdx", -1).toInt();
        QStringList values;
        // A missing array has size 0, so a list that does not exist and an emptied one both come
        // back empty. A test that must tell them apart has to look at the keys.
        const int size = settings.beginReadArray("values");
        for (int i = 0; i < size; ++i) {
            settings.setArrayIndex(i);
            values << settings.value("centry").toString();
        }
        settings.endArray();
        return values;
    }

private slots:
    // The fixed time and the planted lists are shared by the whole process; left standing, they
    // would reach the next test or data row.
    void init()
    {
        QSettings().clear();
        KVZMessageBox::setTestMode(true);
        KVZShellHooks::reset();
        KVZClock::reset();
    }

    // A list without a column gets the sub-group "simple", so every list lies at the same depth in
    // the settings.
    void writesUnderTheStoredLanguage_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("subGroup");
        QTest::newRow("column") << "Einheit"
                                << "Einheit";
        QTest::newRow("no column") << ""
                                   << "simple";
    }
    void writesUnderTheStoredLanguage()
    {
        QFETCH(QString, column);
        QFETCH(QString, subGroup);
        QSettings().setValue("language", 31);
        // Texts that a settings format could spoil: a comma, an empty entry, a slash and umlauts.
        // All four must come back in their places, the empty one too.
        const QStringList values = {"Raum 1.01", "Flur, Süd", "", "Straße/Ecke"};
        CompleterEditor::writeEntry(2, "Leistungen", column, values);

        int registerIndex = -1;
        QCOMPARE(readList("completer_31/Leistungen/" + subGroup, &registerIndex), values);
        QCOMPARE(registerIndex, 2);
        // There must be exactly one language group; a second would mean that something was also
        // written under another language, such as the system's.
        QCOMPARE(QSettings().childGroups().filter("completer_"), QStringList{"completer_31"});
    }

    // Without a stored language the number of the system locale's language is used. The test
    // computes the group the same way, so it holds on any machine.
    void languageDefaultsToTheSystemLocale()
    {
        CompleterEditor::writeEntry(5, "Material", "Einheit", {"m²", "Stk"});
        const QString group = QString("completer_%1/Material/Einheit").arg(int(QLocale::system().language()));
        QCOMPARE(readList(group), (QStringList{"m²", "Stk"}));
        QVERIFY(!QSettings().contains("language")); // reading the default stores nothing
    }

    void aShorterListReplacesALongerOne()
    {
        QSettings().setValue("language", 42);
        CompleterEditor::writeEntry(5, "Material", "Einheit", {"a", "b", "c"});
        CompleterEditor::writeEntry(7, "Material", "Einheit", {"x"});
        int registerIndex = -1;
        QCOMPARE(readList("completer_42/Material/Einheit", &registerIndex), QStringList{"x"});
        QCOMPARE(registerIndex, 7);
        // readList() stops at the stored size and would not notice leftovers, so the key itself is
        // looked up. QSettings counts array entries from 1 in its keys: values/2 was the "b" of
        // the longer list.
        QVERIFY(!QSettings().contains("completer_42/Material/Einheit/values/2/centry"));

        CompleterEditor::writeEntry(7, "Material", "Einheit", {});
        QCOMPARE(readList("completer_42/Material/Einheit"), QStringList());
    }

    // Both lists belong to one group, so replacing a list may clear its own column but nothing
    // above it.
    void otherListsStayUntouched()
    {
        QSettings().setValue("language", 42);
        CompleterEditor::writeEntry(2, "Raumbuch", "Raumname", {"Küche"});
        CompleterEditor::writeEntry(2, "Raumbuch", "Raumbuch-Nr.", {"1.01", "1.02"});
        QCOMPARE(readList("completer_42/Raumbuch/Raumname"), QStringList{"Küche"});
        QCOMPARE(readList("completer_42/Raumbuch/Raumbuch-Nr."), (QStringList{"1.01", "1.02"}));
    }
    void factoryLists_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("registerIndex");
        QTest::addColumn<QStringList>("values");
        // Register 0 holds the weather lists; this one has no column and so lies under "simple".
        QTest::newRow("weather") << "Witterung Wind/simple" << 0
                                 << QStringList{"windstill", "windig", "böig", "stürmisch"};
        // The first entry contains quotation marks and others contain commas, so the row also
        // shows that an entry is neither cut nor split on its way through the settings.
        QTest::newRow("example heading")
            << "Baustoffe/Baustoff" << 5
            << QStringList{"Beispiel \"Beton\":",
                           "Zement, Zuschläge, Zusatzmittel, Zusatzstoffe",
                           "Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...",
                           "Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...",
                           "Betonfertigteile..., Bauteil..., Bauabschnitt...",
                           "Betonstahl..., Sorte..."};
        // The entry that ends in a comma and a blank has to keep that blank: nothing may trim the
        // texts.
        QTest::newRow("trailing blank")
            << "Baumaßnahmen/Beschreibung" << 3
            << QStringList{"Beispiel \"Beton\":",
                           "Beton einbringen, Betontemp., LuftTemp., Witterung...",
                           "Ausschal-Arbeiten...",
                           "Nachbehandlung, Methode, Dauer...",
                           "Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...",
                           "Frischbetonuntersuchung..., ",
                           "Tragwerk-Eingriffe"};
        QTest::newRow("time recording")
            << "Zeiterfassung/Personen" << 1
            << QStringList{"Personen", "Bauleiter", "Polier/e", "Vorarbeiter", "Facharbeiter", "Helfer"};
        QTest::newRow("room book") << "Mängel/Raumbuch-Nr." << 2
                                   << QStringList{"UG-001", "EG-001", "OG-001", "DG-001"};
    }
    void factoryLists()
    {
        QFETCH(QString, group);
        QFETCH(int, registerIndex);
        QFETCH(QStringList, values);
        QSettings().setValue("language", 42);
        // With true the factory lists are written only when the language has no lists yet. The
        // settings are empty here, so they are written.
        CompleterEditor::resetToDefaults(true);
        int stored = -1;
        QCOMPARE(readList("completer_42/" + group, &stored), values);
        QCOMPARE(stored, registerIndex);
        QSettings settings;
        settings.beginGroup("completer_42/" + group);
        // childKeys() names only direct keys, not the array below. A factory list therefore starts
        // without "enabled" and "updateTime", which the editor adds at OK when a list was changed.
        QCOMPARE(settings.childKeys(), QStringList{"regIdx"});
        QCOMPARE(QSettings().value("init").toInt(), 1);
        QCOMPARE(QSettings().childGroups().filter("completer_").size(), 1);
    }

    void resetReplacesOnlyTheCurrentLanguage()
    {
        QSettings().setValue("language", 42);
        learn("completer_31/Eigene/simple", {"bleibt"});
        // An emptied list is the hard case: it holds no entry, but its group exists and has to
        // count as the user's choice.
        learn("completer_42/Mängel/Raumname", {});
        CompleterEditor::resetToDefaults(true); // the group exists, even with an emptied list
        QCOMPARE(readList("completer_42/Mängel/Raumname"), QStringList());
        // The "init" mark is set only when the factory lists are really written, and here nothing
        // was.
        QVERIFY(!QSettings().contains("init"));

        learn("completer_42/Eigene/simple", {"gelernt"});
        // With false the whole group of the language is replaced, whatever it holds: the emptied
        // list gets its 6 entries back and the user's own list is gone. Language 31 is not
        // touched.
        CompleterEditor::resetToDefaults(false);
        QCOMPARE(readList("completer_42/Mängel/Raumname").size(), 6);
        QVERIFY(!QSettings().childGroups().isEmpty());
        QSettings settings;
        settings.beginGroup("completer_42");
        QVERIFY(!settings.childGroups().contains("Eigene"));
        QCOMPARE(readList("completer_31/Eigene/simple"), QStringList{"bleibt"});
    }

    // A row text is made of register name, group and column. The column "simple" is left out, as
    // in "Bautenstand - Witterung Wind", and a register without a name adds nothing, as in "Ohne
    // Seite".
    void rowTextsByRegister()
    {
        QSettings().setValue("language", 42);
        CompleterEditor::resetToDefaults(false);
        learn("completer_42/Ohne Seite/simple", {"x"});
        // Replaces the index 2 that learn() stored with one that belongs to no register.
        QSettings().setValue("completer_42/Ohne Seite/simple/regIdx", 9);
        CompleterEditor editor;
        // Checks the model's consistency from here on, with every change during the test, and
        // reports a breach as a test failure.
        QAbstractItemModelTester tester(editor.model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(rowOf(editor, "Baustoffe - Baustoffe - Einheit").isValid());
        QVERIFY(rowOf(editor, "Bautenstand - Witterung Wind").isValid());
        QVERIFY(rowOf(editor, "Ohne Seite").isValid());
        // Sorted by register: the weather lists first.
        QCOMPARE(editor.fieldsView()->model()->index(0, 0).data(CompleterModel::RegisterRole).toInt(), 0);
        QCOMPARE(editor.model()->headerData(0, Qt::Horizontal).toString(), QString("Feld"));
        QCOMPARE(editor.model()->headerData(1, Qt::Horizontal).toString(), QString("Aktiv"));
        // Every name whole at the editor's first size, the weather lists' too.
        editor.show();
        // The cut texts are collected first, so that a failure names all of them and not only the
        // first.
        QStringList cut;
        for (const KvzTest::CutText& text : KvzTest::cutTexts(&editor, true))
            cut << text.toString();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // One list gets its flag changed, one its entries, and the third stays as it is, so each kind
    // of writing can be told from the others afterwards.
    void okWritesOnlyChangedLists()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Raumname", {"Küche", "Bad"});
        learn("completer_42/Mängel/Gewerk", {"Maler"});
        learn("completer_42/Mängel/Ort", {"Dach"});
        // A fixed time, so that the stored "updateTime" can be compared as exact text.
        KVZClock::setNow(QDateTime(QDate(2026, 3, 4), QTime(7, 30)));
        // The lists get their complete groups before the editor reads them and after it wrote.
        int registrations = 0;
        {
            CompleterEditor editor(nullptr, [&] { ++registrations; });
            QCOMPARE(registrations, 1);
            // Column 1 holds the check box "Aktiv" of the same row.
            const QModelIndex flag = rowOf(editor, "Störungen - Mängel - Gewerk").siblingAtColumn(1);
            QVERIFY(editor.fieldsView()->model()->setData(flag, Qt::Unchecked, Qt::CheckStateRole));

            editor.fieldsView()->setCurrentIndex(rowOf(editor, "Störungen - Mängel - Raumname"));
            auto* deleteItem = editor.findChild<QToolButton*>("tb_deleteItem");
            // Deleting needs a current entry, and choosing a list alone does not give one.
            QVERIFY(!deleteItem->isEnabled());
            editor.valuesView()->setCurrentIndex(editor.valuesView()->model()->index(0, 0));
            QVERIFY(deleteItem->isEnabled());
            // From "Küche, Bad" the first entry goes, which leaves "Bad" in row 0; the entry added
            // next therefore appears in row 1.
            deleteItem->click();
            editor.findChild<QToolButton*>("tb_addItem")->click();
            QCOMPARE(editor.valuesView()->model()->index(1, 0).data().toString(), QString("<Neuer Eintrag>"));

            // The flag is global and may still be set from before; cleared here, it shows that OK
            // sets it.
            completer_modified = false;
            editor.on_pushButtonOk_clicked();
            QCOMPARE(editor.result(), int(QDialog::Accepted));
            QCOMPARE(registrations, 2);
            QVERIFY(completer_modified);
        }
        // Each list gets only the keys its change needs: "Gewerk" the flag and the time,
        // "Raumname" the time and the entries but no flag, "Ort" nothing at all.
        QSettings settings;
        const QString time = QDateTime(QDate(2026, 3, 4), QTime(7, 30)).toString(Qt::TextDate);
        QCOMPARE(settings.value("completer_42/Mängel/Gewerk/updateTime").toString(), time);
        QCOMPARE(settings.value("completer_42/Mängel/Gewerk/enabled").toBool(), false);
        QCOMPARE(readList("completer_42/Mängel/Gewerk"), QStringList{"Maler"});
        QCOMPARE(settings.value("completer_42/Mängel/Raumname/updateTime").toString(), time);
        QVERIFY(!settings.contains("completer_42/Mängel/Raumname/enabled"));
        QCOMPARE(readList("completer_42/Mängel/Raumname"), (QStringList{"Bad", "<Neuer Eintrag>"}));
        QVERIFY(!settings.contains("completer_42/Mängel/Ort/updateTime"));
        QCOMPARE(settings.value("Geometries/CompleterEditor/Version").toInt(), 3);
    }

    void allOnWhenAllAreOnChangesNothing()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach"});
        CompleterEditor editor;
        // A list without an "enabled" key counts as on, so this button finds nothing to change and
        // Cancel has no reason to ask.
        editor.findChild<QToolButton*>("tb_allCompletersOn")->click();
        // Cleared after the button and before Cancel, so that only boxes raised by Cancel are
        // counted.
        KVZMessageBox::clearShown();
        QSignalSpy rejected(&editor, &QDialog::rejected);
        editor.findChild<QPushButton*>("pushButtonCancel")->click();
        QCOMPARE(rejected.count(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // The same question is answered both ways: Cancel returns to the editor with the change still
    // pending, OK closes it and drops the change.
    void cancelAsksOnlyWithPendingChanges()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach"});
        CompleterEditor editor;
        editor.findChild<QToolButton*>("tb_allCompletersOff")->click();
        // The signal tells a real closing from a refused one; after the first answer the count
        // must still be 0.
        QSignalSpy rejected(&editor, &QDialog::rejected);
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        editor.findChild<QPushButton*>("pushButtonCancel")->click();
        QCOMPARE(rejected.count(), 0);
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Änderungen verwerfen"));
        QVERIFY(!editor.model()->info(0)->isEnabled); // still pending

        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        editor.findChild<QPushButton*>("pushButtonCancel")->click();
        QCOMPARE(rejected.count(), 1);
        // The default true also covers a missing key: either way the list was not stored as
        // switched off.
        QVERIFY(QSettings().value("completer_42/Mängel/Ort/enabled", true).toBool());
    }

    // The reset writes the factory lists at once, not at OK. It also drops the pending change made
    // before it, so Cancel has nothing to ask and does not bring "Dach" back.
    void resetThenCancelKeepsTheFactoryLists()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach"});
        CompleterEditor editor;
        editor.findChild<QToolButton*>("tb_allCompletersOff")->click();
        // Answers the question the reset button asks.
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        editor.findChild<QToolButton*>("tb_resetDefaults")->click();
        QVERIFY(!editor.findChild<QToolButton*>("tb_addItem")->isEnabled());
        KVZMessageBox::clearShown();
        QSignalSpy rejected(&editor, &QDialog::rejected);
        editor.findChild<QPushButton*>("pushButtonCancel")->click();
        QCOMPARE(rejected.count(), 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(readList("completer_42/Mängel/Ort"), QStringList());
        // Here the 6 factory entries prove the reset, because an empty "Ort" alone could also mean
        // that everything was lost.
        QCOMPARE(readList("completer_42/Mängel/Raumname").size(), 6);
    }

    void anOlderEditorFormatKeepsTheLists_data()
    {
        QTest::addColumn<QVariant>("version");
        // An invalid value stands for a missing key, so this row stores no version at all.
        QTest::newRow("first opening") << QVariant();
        QTest::newRow("older format") << QVariant(2);
    }
    void anOlderEditorFormatKeepsTheLists()
    {
        QFETCH(QVariant, version);
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach", "Keller"});
        if (version.isValid())
            QSettings().setValue("Geometries/CompleterEditor/Version", version);
        {
            // Building and closing the editor is enough to raise the stored version to 3. The
            // lists have to be there both in the open editor and in the settings afterwards.
            CompleterEditor editor;
            QVERIFY(rowOf(editor, "Störungen - Mängel - Ort").isValid());
        }
        QCOMPARE(readList("completer_42/Mängel/Ort"), (QStringList{"Dach", "Keller"}));
        QCOMPARE(QSettings().value("Geometries/CompleterEditor/Version").toInt(), 3);
    }

    // The entries of a list edited in place, key by key: Tab leaves an entry for the next one
    // and Backtab for the one before, each keeping the text typed and no tab character; Tab
    // on the last entry leaves the list.
    void tabLeavesTheEntry()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach", "Keller", "Bad"});
        CompleterEditor editor;
        showOnOrt(editor);
        QAbstractItemView* entries = editor.valuesView();
        QAbstractItemModel* model = entries->model();
        entries->setCurrentIndex(model->index(0, 0));
        KvzTest::pressKey(Qt::Key_F2);
        QVERIFY(entryEditor(entries));

        // An entry opens with its text selected, so typing replaces it: "Dach" becomes "Flachdach"
        // and not "DachFlachdach".
        KvzTest::typeKeys("Flachdach");
        KvzTest::pressKey(Qt::Key_Tab);
        QCOMPARE(model->index(0, 0).data().toString(), QString("Flachdach"));
        QCOMPARE(entries->currentIndex().row(), 1);
        QVERIFY(entryEditor(entries));
        KvzTest::typeKeys("Tiefkeller");
        // Shift+Tab reaches a widget as the key Backtab with the Shift modifier, so both are
        // given.
        KvzTest::pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(model->index(1, 0).data().toString(), QString("Tiefkeller"));
        QCOMPARE(entries->currentIndex().row(), 0);
        QVERIFY(entryEditor(entries));
        // Nothing was typed since the entry was opened again, so this Tab must leave "Flachdach"
        // as it is; the stored list at the end confirms it.
        KvzTest::pressKey(Qt::Key_Tab);
        QCOMPARE(entries->currentIndex().row(), 1);
        KvzTest::pressKey(Qt::Key_Tab);
        QCOMPARE(entries->currentIndex().row(), 2);
        KvzTest::typeKeys("Badezimmer");
        KvzTest::pressKey(Qt::Key_Tab);
        // After the last entry there is none to go on to: its editor closes, no new one opens, and
        // the focus moves to the OK button instead of back to the first entry.
        QVERIFY(!entries->indexWidget(entries->currentIndex()));
        QCOMPARE(QApplication::focusWidget(), editor.findChild<QPushButton*>("pushButtonOk"));

        QTest::mouseClick(editor.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(readList("completer_42/Mängel/Ort"), (QStringList{"Flachdach", "Tiefkeller", "Badezimmer"}));
    }

    // Leaving with an entry open asks; kept, the entry goes on where the typing stood, the
    // caret after the text typed and nothing selected.
    void keptEntryGoesOnWhereItWas()
    {
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach", "Keller"});
        CompleterEditor editor;
        QAbstractItemView* entries = editFirstEntry(editor);
        QVERIFY(entryEditor(entries));
        // Replaces the selected "Dach", which leaves "Flach" in an editor that is still open and
        // not yet taken over into the model.
        KvzTest::typeKeys("Flach");
        KVZMessageBox::clearShown();
        KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
        // The open entry alone counts as a pending change, so closing asks. The answer Cancel
        // keeps the window and has to give the focus back to the same entry.
        editor.close();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(entryEditor(entries));
        // Caret and selection show in the result: "Flach" plus "dach" gives "Flachdach". With the
        // text selected only "dach" would be left, and with the caret in front it would be
        // "dachFlach".
        KvzTest::typeKeys("dach");
        KvzTest::pressKey(Qt::Key_Tab);
        QCOMPARE(entries->model()->index(0, 0).data().toString(), QString("Flachdach"));
    }

    // Text pasted into an entry: a tab becomes a blank; a line break stays one line break,
    // as Return makes it, whichever platform's clipboard it came from.
    void pastedTextGetsNoTab_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("tab") << "Keller\tTreppe"
                             << "Keller Treppe";
        // Tabs at the ends become blanks as well, and those blanks are not trimmed away.
        QTest::newRow("tabs around") << "\tFlur\t"
                                     << " Flur ";
        QTest::newRow("line break") << "Flur\nTreppe"
                                    << "Flur\nTreppe";
        // The pair of carriage return and line feed counts as one line break; taken singly it
        // would leave an empty line or a stray character in the entry.
        QTest::newRow("Windows line break") << "Flur\r\nTreppe"
                                            << "Flur\nTreppe";
    }
    void pastedTextGetsNoTab()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        QSettings().setValue("language", 42);
        learn("completer_42/Mängel/Ort", {"Dach", "Keller"});
        CompleterEditor editor;
        QAbstractItemView* entries = editFirstEntry(editor);
        QVERIFY(entryEditor(entries));
        QApplication::clipboard()->setText(pasted);
        // The paste falls on the selected text of the first entry and replaces "Dach" whole, so
        // the stored entry is the pasted text alone.
        KvzTest::pressKey(Qt::Key_V, Qt::ControlModifier);
        // Tab is pressed as a key here and takes the entry over; it adds nothing to the text.
        KvzTest::pressKey(Qt::Key_Tab);
        QTest::mouseClick(editor.findChild<QPushButton*>("pushButtonOk"), Qt::LeftButton);
        QCOMPARE(readList("completer_42/Mängel/Ort"), (QStringList{stored, "Keller"}));
    }

    // The editor's changes of a list applied to the list as stored at its OK: the list read
    // "A B C", and the list stored meanwhile by another field or another copy of the program.
    void editsApplyToTheListAsStored_data()
    {
        // The rule behind the rows: entries stored meanwhile that were not in "A B C" come first,
        // then the edited list in its own order, without those of "A B C" that are no longer
        // stored.
        QTest::addColumn<QStringList>("edited");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        const QStringList unchanged{"A", "B", "C"};
        QTest::newRow("nothing stored meanwhile")
            << QStringList{"C", "X", "A"} << unchanged << QStringList{"C", "X", "A"};
        QTest::newRow("learned meanwhile: first")
            << QStringList{"A", "C"} << QStringList{"N", "A", "B", "C"} << QStringList{"N", "A", "C"};
        QTest::newRow("order of the editor, learned first")
            << QStringList{"C", "B", "A"} << QStringList{"N", "A", "B", "C"}
            << QStringList{"N", "C", "B", "A"};
        // "B2" was not in the list as read, so it counts as new and keeps its place, while the "B"
        // it replaced goes as if deleted. "N" moves to the front although it was stored last.
        QTest::newRow("changed text at its place")
            << QStringList{"A", "B2", "C"} << QStringList{"A", "B", "C", "N"}
            << QStringList{"N", "A", "B2", "C"};
        // "B" was read but is no longer stored, so it is dropped although the edited list still
        // has it. "X" is not stored either but was never read, so it is a new entry and stays.
        QTest::newRow("deleted meanwhile stays deleted")
            << QStringList{"C", "B", "A", "X"} << QStringList{"A", "C"} << QStringList{"C", "A", "X"};
        // "N" is in both lists; it stays where the editor has it and is not put in front a second
        // time.
        QTest::newRow("added here and learned meanwhile: once")
            << QStringList{"A", "B", "C", "N"} << QStringList{"N", "A", "B", "C"}
            << QStringList{"A", "B", "C", "N"};
        // An empty text is an entry like any other: it is neither dropped nor moved.
        QTest::newRow("empty new entry") << QStringList{"A", "", "B", "C"} << QStringList{"N", "A", "B", "C"}
                                         << QStringList{"N", "A", "", "B", "C"};
        QTest::newRow("all deleted here")
            << QStringList{} << QStringList{"A", "N", "B", "C"} << QStringList{"N"};
        // Copies are counted. The deletion takes away one "C", the one that was read; the second
        // was added meanwhile and goes to the front like any learned entry.
        QTest::newRow("deleted here, stored twice meanwhile")
            << QStringList{"A", "B"} << QStringList{"A", "B", "C", "C"} << QStringList{"C", "A", "B"};
    }
    void editsApplyToTheListAsStored()
    {
        QFETCH(QStringList, edited);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        // The first argument is the list as the editor read it. Without it a missing entry could
        // not be told apart: deleted here, or learned elsewhere.
        QCOMPARE(CompleterEdits::applied({"A", "B", "C"}, edited, stored), expected);
    }
};

KVZ_TEST_MAIN(TestCompleterEditor)
#include "tst_completereditor.moc"
