/*
 * Checks how the wording of printed texts is merged from stored settings, sorted, edited and put
 * in force, first on bare models, then through the shared catalogue, last through the dialog
 * driven by key and mouse events. Data runs from QSettings into a model, from there to the
 * catalogue's lookup by number, and back on writing. Settings, the catalogue singleton and the
 * record of message boxes outlive a single test, so the stored group and the record are cleared
 * before each one. The answer to a message box has to be queued before the action that raises it.
 */
#include "ckztexts.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"
#include "kvzprinttextseditor.h"
#include "kvztestsupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>

using Rows = QList<QPair<QString, QString>>;
// Needed so that a QVariant can carry the list, which is how addColumn and QFETCH pass it from a
// data row to its test.
Q_DECLARE_METATYPE(Rows)

namespace {
// The number at the end is the language that initTestCase stores. The two must agree, or store()
// would write to a group the models don't read.
const QString Group = QStringLiteral("printTexts_42");

// Reads the edit role, not the display role: for the empty standard text the display role gives a
// hint in brackets instead of the text itself.
Rows rowsOf(const QAbstractItemModel& model)
{
    Rows rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << qMakePair(model.index(r, 0).data(Qt::EditRole).toString(),
                          model.index(r, 1).data(Qt::EditRole).toString());
    return rows;
}

// Writes the stored group: a version (none when negative) and the elements in order.
void store(int version, const Rows& elements)
{
    QSettings settings;
    // Removes the whole group first, so that no element of a longer array and no old version
    // survives into the new state.
    settings.remove(Group);
    settings.beginGroup(Group);
    if (version >= 0)
        settings.setValue(QStringLiteral("version"), version);
    // No size is passed, so QSettings writes it at endArray from the highest index used. An empty
    // list therefore still leaves an array, with size 0, which is not the same as nothing stored.
    settings.beginWriteArray(QStringLiteral("values"));
    for (int i = 0; i < elements.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("centry"), elements.at(i).first);
        settings.setValue(QStringLiteral("transEntry"), elements.at(i).second);
    }
    settings.endArray();
}

// Finds a row by its exact standard text, case included, or gives -1. Models sort their rows, so
// tests look a row up instead of relying on the order the texts were passed in.
int rowOf(const QAbstractItemModel& model, const QString& standardText)
{
    for (int r = 0; r < model.rowCount(); ++r) {
        if (model.index(r, 0).data(Qt::EditRole).toString() == standardText)
            return r;
    }
    return -1;
}
} // namespace

// "Drucktexte ändern" shown and active, the cell of "%1 Mannstunden" opened by a double click
// and its text typed over, key by key, with one that lacks the placeholder.
struct OpenCellWithoutPlaceholder
{
    static const QString typed;

    // Must stay declared before the view: members are initialised in this order, and the view's
    // initialiser reads the editor's form.
    KVZPrintTextsEditor editor{nullptr};
    QTableView* view = editor.ui.tableView;
    // Persistent, so the index follows its row if the model moves it and turns invalid if the row
    // goes away.
    QPersistentModelIndex cell;

    OpenCellWithoutPlaceholder()
    {
        CKzTexts::self()->resetModel();
        editor.show();
        // Key events below go to the application's focus widget, which exists only while a window
        // of the application is active.
        QApplication::setActiveWindow(&editor);
        const KVZPrintTextModel* edited = editor.editedTexts();
        cell = edited->index(rowOf(*edited, "%1 Mannstunden"), 1);
        KvzTest::doubleClickCell(view, cell);
        // After the double click the focus is in the cell's line edit. Ctrl+A selects the old text
        // there, so the first key typed replaces it and no "%1" is left over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        KvzTest::typeKeys(typed);
    }

    // The text of the cell's editor; null when none is open.
    QString openText() const
    {
        // For a cell being edited, indexWidget gives the delegate's editor, so a line edit here
        // means that editing is still going on.
        const auto* line = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        return line ? line->text() : QString();
    }
};
const QString OpenCellWithoutPlaceholder::typed = QStringLiteral("Mannstunden gesamt");

// Qt Test runs the private slots in the order declared here, and a slot ending in "_data" supplies
// the rows for its namesake.
class TestPrintTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void readSettingsMerge_data();
    void readSettingsMerge();
    void readSettingsKeepsEditsWithoutStoredGroup();
    void writeSettingsReplacesLongerArray();
    void rowOrder_data();
    void rowOrder();
    void placeholderCheck_data();
    void placeholderCheck();
    void onlyPrintTextsAreEditable();
    void modelContractAcrossReads();

    void catalogueDefaults();
    void sharedReplacements();
    void resetThenReadBringsStoredBack();

    void editorCancelAsksOnlyAfterEdit();
    void editorCloseButtonAsksLikeCancel();
    void editorFactoryResetThenCancel();
    void editorCancelWithNothingStoredDropsEdits();
    void editorStoresGeometry();
    void editorReopensARefusedText_data();
    void editorReopensARefusedText();
    void leavingAsksOnlyTheDiscardQuestion_data();
    void leavingAsksOnlyTheDiscardQuestion();
    void okChecksTheOpenText_data();
    void okChecksTheOpenText();
};

// Runs once, before any model is built, because the name of the settings group depends on this
// language number.
void TestPrintTexts::initTestCase()
{
    QSettings().setValue(QStringLiteral("language"), 42);
}

// Runs before each test function and again before each of its data rows. It doesn't touch the
// texts in force in the singleton, so tests that depend on those reset or read them themselves.
void TestPrintTexts::init()
{
    QSettings().remove(Group);
    KVZMessageBox::clearShown();
}

// The result column tells whether a usable group was found, not whether a row changed: an unknown
// or differently written standard text still gives true.
void TestPrintTexts::readSettingsMerge_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<Rows>("stored");
    QTest::addColumn<bool>("result");
    QTest::addColumn<Rows>("expected");

    // In sorted order, although the test passes B, C, A: a model that reads nothing must still be
    // sorted.
    const Rows defaults = {{"A", "A"}, {"B", "B"}, {"C", "C"}};
    QTest::newRow("nothing stored") << -1 << Rows() << false << defaults;
    // writeSettings stores version 3; a group marked 2 is left unread even though its element
    // would match row A.
    QTest::newRow("version 2 ignored") << 2 << Rows{{"A", "a"}} << false << defaults;
    QTest::newRow("empty array") << 3 << Rows() << false << defaults;
    // Sorted rows are A, B, C. B has no element and stays in row 1; C and A share the remaining
    // rows 0 and 2 in stored order, so C comes first and A last.
    QTest::newRow("stored order, missing rows at their old place")
        << 3 << Rows{{"C", "c"}, {"A", "a"}} << true << Rows{{"C", "c"}, {"B", "B"}, {"A", "a"}};
    QTest::newRow("unknown standard text dropped")
        << 3 << Rows{{"Z", "z"}, {"B", "b"}} << true << Rows{{"A", "A"}, {"B", "b"}, {"C", "C"}};
    QTest::newRow("first duplicate wins")
        << 3 << Rows{{"A", "first"}, {"A", "second"}} << true << Rows{{"A", "first"}, {"B", "B"}, {"C", "C"}};
    // "a" doesn't match the row "A", so no row takes "x" and the defaults stay.
    QTest::newRow("case differs: not the same text") << 3 << Rows{{"a", "x"}} << true << defaults;
}

void TestPrintTexts::readSettingsMerge()
{
    QFETCH(int, version);
    QFETCH(Rows, stored);
    QFETCH(bool, result);
    QFETCH(Rows, expected);

    // Built while nothing is stored, since a constructor picks up a stored group by itself. That
    // way the merge checked below is the work of readSettings alone.
    KVZPrintTextModel model({"B", "C", "A"}, nullptr);
    if (version >= 0)
        store(version, stored);
    QCOMPARE(model.readSettings(), result);
    QCOMPARE(rowsOf(model), expected);
}

void TestPrintTexts::readSettingsKeepsEditsWithoutStoredGroup()
{
    KVZPrintTextModel model({"A", "B", "C"}, nullptr);
    QVERIFY(model.setData(model.index(1, 1), "edited"));
    // A read that finds no group must leave the model as it is; falling back to the standard texts
    // would lose the edit.
    QVERIFY(!model.readSettings());
    QCOMPARE(model.index(1, 1).data().toString(), QString("edited"));

    // A stored group: rows without an element keep position and edited text.
    store(3, {{"C", "c"}, {"A", "a"}});
    QVERIFY(model.readSettings());
    QCOMPARE(rowsOf(model), (Rows{{"C", "c"}, {"B", "edited"}, {"A", "a"}}));
}

void TestPrintTexts::writeSettingsReplacesLongerArray()
{
    // Longer than the two rows written later, and of version 2, so the model built below ignores
    // it and starts from its standard texts.
    store(2, {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}});
    QSettings().setValue(Group + "/stray", 1);
    KVZPrintTextModel model({"B", "A"}, nullptr);
    // Row 0 is "A" after sorting. An empty text is a valid replacement here because "A" has no
    // placeholder to lose.
    QVERIFY(model.setData(model.index(0, 1), QString()));
    QVERIFY(model.writeSettings());

    QSettings settings;
    settings.beginGroup(Group);
    QCOMPARE(settings.value("version").toInt(), 3);
    // childKeys lists only keys directly in the group, not those of the array. Finding just the
    // version proves that the stray key went with the old content.
    QCOMPARE(settings.childKeys(), QStringList{"version"});
    QCOMPARE(settings.beginReadArray("values"), 2);
    settings.setArrayIndex(0);
    QCOMPARE(settings.value("centry").toString(), QString("A"));
    QCOMPARE(settings.value("transEntry").toString(), QString());
    settings.setArrayIndex(1);
    QCOMPARE(settings.value("transEntry").toString(), QString("B"));
    settings.endArray();
    // QSettings numbers array elements from 1 in its keys, so this is the last of the five old
    // elements. Checking the size alone would not show leftovers beyond it.
    QVERIFY(!settings.contains("values/5/centry"));

    // No readSettings call: the constructor reads the group. The empty text must come back as
    // empty and not as the standard "A".
    KVZPrintTextModel reread({"A", "B"}, nullptr);
    QCOMPARE(rowsOf(reread), (Rows{{"A", ""}, {"B", "B"}}));
}

void TestPrintTexts::rowOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // Untrimmed, " b" would come first, because a blank sorts before a letter.
    QTest::newRow("blanks trimmed") << "a"
                                    << " b";
    // With case respected, "ABD" would come first, since capitals have the lower codes; ignoring
    // it, "c" against "d" decides.
    QTest::newRow("case ignored") << "abc"
                                  << "ABD";
    // Plain character codes decide here and in the next rows: "%" is 0x25, "(" 0x28, "1" 0x31, "9"
    // 0x39 and "A" 0x41.
    QTest::newRow("percent before digit") << "%1 Personen"
                                          << "1 Bild im Anhang";
    QTest::newRow("parenthesis before digit") << "(siehe Fotos)"
                                              << "1 Bild";
    QTest::newRow("digit before letter") << "9"
                                         << "A";
    // Also by code, U+00DC after "Z". A German collation would file "Ü" with "U" and turn this
    // pair round.
    QTest::newRow("umlaut after Z") << "Zugang"
                                    << "Übergeben";
}

void TestPrintTexts::rowOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(entryListItemLessThan({first, first}, {second, second}));
    // The reverse must be false as well; sorting needs a strict order, and a comparison that is
    // true both ways would break it.
    QVERIFY(!entryListItemLessThan({second, second}, {first, first}));

    // Passed in the wrong order, so the expected first row can only come from the model's own
    // sorting.
    KVZPrintTextModel model({second, first}, nullptr);
    QCOMPARE(model.index(0, 0).data().toString(), first);
}

// The numbered placeholders of both texts must be the same ones, each used equally often; their
// order is free. A difference in either direction raises the question.
void TestPrintTexts::placeholderCheck_data()
{
    QTest::addColumn<QString>("standard");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<bool>("asks");

    QTest::newRow("same placeholder") << "Temperatur: %1°C"
                                      << "Temp. %1 Grad" << false;
    QTest::newRow("placeholder missing") << "Temperatur: %1°C"
                                         << "Temperatur" << true;
    // Occurrences count, not mere presence: two "%1" against one is a difference.
    QTest::newRow("placeholder twice") << "Temperatur: %1°C"
                                       << "%1 %1" << true;
    // The number is read to its end. A plain search for "%1" would find it inside "%10" and
    // wrongly accept the text.
    QTest::newRow("%10 for %1") << "Temperatur: %1°C"
                                << "%10 Grad" << true;
    QTest::newRow("%01 for %1") << "Temperatur: %1°C"
                                << "%01 Grad" << true;
    QTest::newRow("order free") << "Bild %1 von %2"
                                << "%2: %1" << false;
    QTest::newRow("extra placeholder") << "Uhr"
                                       << "%1 Uhr" << true;
    QTest::newRow("empty without placeholders") << "Wetter:"
                                                << "" << false;
    // The standard text has two ${...} variables and the edited one only one, yet nothing is
    // asked: only "%" followed by a number is compared.
    QTest::newRow("page variables play no part") << "Seite ${page.cur}/${page.count}"
                                                 << "S. ${page.cur}" << false;
}

void TestPrintTexts::placeholderCheck()
{
    QFETCH(QString, standard);
    QFETCH(QString, edited);
    QFETCH(bool, asks);

    // Answered "Text ändern", "Abbrechen", then closed without a button.
    for (const int choice : {0, 1, -1}) {
        // A new model for each answer, so that a text stored in the first round can't pass for the
        // standard text in the next.
        KVZPrintTextModel model({standard}, nullptr);
        KVZMessageBox::clearShown();
        if (asks)
            KVZMessageBox::setNextChoice(choice);
        // Only choice 0 takes the text. The second button and closing without one both refuse it:
        // setData gives false and the old text stays.
        const bool stored = !asks || choice == 0;
        QCOMPARE(model.setData(model.index(0, 1), edited), stored);
        QCOMPARE(model.index(0, 1).data().toString(), stored ? edited : standard);
        QCOMPARE(KVZMessageBox::shown().size(), asks ? 1 : 0);
        if (asks) {
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.title, QString("Fehler in Parametern"));
            QCOMPARE(box.buttons, (QStringList{"Text ändern", "Abbrechen"}));
            // The model was built without a parent and knows no widget, so the box has none
            // either.
            QVERIFY(!box.hadParent);
        }
        // Without a question the answer makes no difference, so one round is enough.
        if (!asks)
            break;
    }
}

// Editing is limited to column 1 and the edit role. Column 0 holds the standard text by which a
// row is found, so changing it would cut the row off from its stored element.
void TestPrintTexts::onlyPrintTextsAreEditable()
{
    KVZPrintTextModel model({"Wetter:"}, nullptr);
    QVERIFY(!model.setData(model.index(0, 0), "x"));
    QVERIFY(!model.setData(model.index(0, 1), "x", Qt::DisplayRole));
    QCOMPARE(model.index(0, 1).data().toString(), QString("Wetter:"));
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Vorlage"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("Druckausgabe"));
    QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
}

void TestPrintTexts::modelContractAcrossReads()
{
    KVZPrintTextModel model({"A", "B", "C", "D"}, nullptr);
    // Attached before any change, because it checks the model whenever a signal reports one; a
    // reset or move without its proper signals then fails this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // "B" makes rows change places while "Z" matches none, so the count must still be 4
    // afterwards.
    store(3, {{"B", "b"}, {"Z", "z"}});
    QVERIFY(model.readSettings());
    QCOMPARE(model.rowCount(), 4);
    // Replaces the rows altogether instead of adding to them: "A" and "E" remain, and row 1 is
    // then "E".
    model.initSettings({"A", "E"});
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.setData(model.index(1, 1), "e"));
}

void TestPrintTexts::catalogueDefaults()
{
    CKzTexts* texts = CKzTexts::self();
    texts->resetModel();
    QCOMPARE(CKzTexts::TextList.size(), 91);
    // Numbers just outside 0 to 90 give an empty text instead of reading past the list.
    QCOMPARE(texts->text(-1), QString());
    QCOMPARE(texts->text(91), QString());
    for (int id = 0; id < 91; ++id)
        QCOMPARE(texts->text(id), CKzTexts::TextList.at(id));
    QCOMPARE(texts->text(38), QString());
    QCOMPARE(texts->text(72), QString());
    // Blanks and line breaks at the ends belong to the text. Sorting ignores outer blanks, but the
    // text handed out must keep them.
    QCOMPARE(texts->text(3), QString(" um %1 Uhr"));
    QCOMPARE(texts->text(45), QString("Ort        Datum        Unterschrift Bauleitung"));
    QCOMPARE(texts->text(65), QString("Einsatzzeiten:\n"));
    QCOMPARE(texts->text(90), QString("Fototitel: "));

    // The empty reserved text is one row like any other.
    KVZPrintTextModel* model = texts->textModel;
    QCOMPARE(rowOf(*model, QString()) >= 0, true);
    int emptyRows = 0;
    for (const auto& row : rowsOf(*model))
        emptyRows += row.first.isEmpty() ? 1 : 0;
    // Texts 38 and 72 are both empty and share this one row.
    QCOMPARE(emptyRows, 1);
    // Equal standard texts share a row, which saves 6: "(siehe Fotos)" is used four times (3
    // saved), and "Zusatzleistungen:", "%1 Mannstunden" and the empty text twice each (3 saved).
    // That leaves 85.
    QCOMPARE(model->rowCount(), 91 - 6);
    // Its row says what it is for.
    QCOMPARE(model->index(rowOf(*model, QString()), 0).data().toString(),
             QString("(leer: Text links in der Fußzeile)"));
}

void TestPrintTexts::sharedReplacements()
{
    CKzTexts* texts = CKzTexts::self();
    texts->resetModel();
    KVZPrintTextModel* model = texts->textModel;
    // A QVERIFY that fails in here leaves only the lambda: the test is marked as failed but goes
    // on with the next replacement.
    const auto replace = [&](const QString& standard, const QString& replacement) {
        QVERIFY(model->setData(model->index(rowOf(*model, standard), 1), replacement));
    };
    replace("(siehe Fotos)", "(Fotos)");
    replace("Zusatzleistungen:", "Extras:");
    replace("%1 Mannstunden", "%1 h");
    replace("Seite ${page.cur}/${page.count}", "S. ${page.cur}");
    replace("", "Baustelle Nord");
    // One edited row serves all numbers with the same standard text, so a single replacement shows
    // up at four of them.
    for (const int id : {10, 17, 75, 76})
        QCOMPARE(texts->text(id), QString("(Fotos)"));
    QCOMPARE(texts->text(19), QString("Extras:"));
    QCOMPARE(texts->text(20), QString("Extras:"));
    QCOMPARE(texts->text(50), QString("%1 h"));
    QCOMPARE(texts->text(56), QString("%1 h"));
    QCOMPARE(texts->text(40), QString("S. ${page.cur}"));
    // Differs from text 40 by its trailing blank alone. That makes it a row of its own, untouched
    // by the replacement.
    QCOMPARE(texts->text(41), QString("Seite ${page.cur}/${page.count} "));
    QCOMPARE(texts->text(38), QString("Baustelle Nord"));
    QCOMPARE(texts->text(72), QString("Baustelle Nord"));
    // Cleared on purpose, the text prints as nothing; an empty replacement must not be taken for
    // "no replacement" and bring "Wetter:" back.
    replace("Wetter:", QString());
    QCOMPARE(texts->text(0), QString());
    // The map is keyed by standard text and shows the replacement although this test never calls
    // writeSettings.
    QCOMPARE(KVZPrintTextModel::getValues().value("(siehe Fotos)"), QString("(Fotos)"));
    // The singleton lives on after this test, so its factory texts are put back for those that
    // follow.
    texts->resetModel();
}

void TestPrintTexts::resetThenReadBringsStoredBack()
{
    CKzTexts* texts = CKzTexts::self();
    texts->resetModel();
    KVZPrintTextModel* model = texts->textModel;
    QVERIFY(model->setData(model->index(rowOf(*model, "Wetter:"), 1), "Witterung:"));
    model->writeSettings();
    // Resets the texts in memory only. The group stays in the settings, which is why the read
    // below can bring the edit back.
    texts->resetModel();
    QCOMPARE(texts->text(0), QString("Wetter:"));
    QVERIFY(QSettings().contains(Group + "/version"));
    QVERIFY(model->readSettings());
    QCOMPARE(texts->text(0), QString("Witterung:"));
    texts->resetModel();
}

// The editor edits a copy: nothing typed in it is in force before OK.
void TestPrintTexts::editorCancelAsksOnlyAfterEdit()
{
    CKzTexts::self()->resetModel();
    {
        KVZPrintTextsEditor editor(nullptr);
        // Nothing was edited, so there is nothing to ask about. click() works although the dialog
        // was never shown.
        editor.ui.pushButtonCancel->click();
        QCOMPARE(editor.result(), int(QDialog::Rejected));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }
    KVZPrintTextsEditor editor(nullptr);
    editor.show();
    KVZPrintTextModel* edited = editor.editedTexts();
    QCOMPARE(editor.ui.tableView->model(), edited);
    // The dialog must work on a model of its own; with the shared one, each edit would be in force
    // at once and Cancel would have to undo it.
    QVERIFY(edited != CKzTexts::self()->textModel);
    const QModelIndex weather = edited->index(rowOf(*edited, "Wetter:"), 1);
    QVERIFY(edited->setData(weather, "Witterung:"));
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetter:"));
    // Cancel in the question means "don't discard": the dialog stays open with the edit in it. It
    // is also the default button, so a hasty Return loses nothing.
    KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
    editor.ui.pushButtonCancel->click();
    QVERIFY(editor.isVisible());
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Sollen die Änderungen verworfen werden?"));
    QCOMPARE(KVZMessageBox::lastShown().defaultButton, QString("Cancel"));
    QCOMPARE(weather.data().toString(), QString("Witterung:"));

    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    editor.ui.pushButtonCancel->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetter:"));

    // OK never asks, stores and puts the texts in force.
    KVZMessageBox::clearShown();
    {
        KVZPrintTextsEditor second(nullptr);
        KVZPrintTextModel* texts = second.editedTexts();
        QVERIFY(texts->setData(texts->index(rowOf(*texts, "Wetter:"), 1), "Witterung:"));
        second.ui.pushButtonOk->click();
        QCOMPARE(second.result(), int(QDialog::Accepted));
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(QSettings().contains(Group + "/version"));
        QCOMPARE(CKzTexts::self()->text(0), QString("Witterung:"));
    }

    // Opened again and left unchanged, it closes without a question.
    KVZPrintTextsEditor third(nullptr);
    // A new dialog starts from the texts in force, here those the second one accepted, and not
    // from the factory texts.
    QCOMPARE(third.editedTexts()->text(0), QString("Witterung:"));
    third.ui.pushButtonCancel->click();
    QCOMPARE(third.result(), int(QDialog::Rejected));
    QVERIFY(KVZMessageBox::shown().isEmpty());
    CKzTexts::self()->resetModel();
}

void TestPrintTexts::editorCloseButtonAsksLikeCancel()
{
    KVZPrintTextModel* model = CKzTexts::self()->textModel;
    // A third wording, neither the factory text nor the edit below. The last check can thus tell
    // keeping the text in force from falling back to the factory text.
    store(3, {{"Wetter:", "Wetterlage:"}});
    QVERIFY(model->readSettings());
    KVZPrintTextsEditor editor(nullptr);
    editor.show();
    KVZPrintTextModel* edited = editor.editedTexts();
    QVERIFY(edited->setData(edited->index(rowOf(*edited, "Wetter:"), 1), "Himmel:"));
    KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
    // close() gives false when the dialog refuses its close event, as it must after the keeping
    // answer.
    QVERIFY(!editor.close());
    QVERIFY(editor.isVisible());
    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(editor.close());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetterlage:"));
    // One question for each attempt to close; asking twice in one attempt would give more than 2.
    QCOMPARE(KVZMessageBox::shown().size(), 2);
}

// The factory texts are the editor's until OK: Cancel keeps those in force.
void TestPrintTexts::editorFactoryResetThenCancel()
{
    KVZPrintTextModel* model = CKzTexts::self()->textModel;
    store(3, {{"Wetter:", "Wetterlage:"}});
    QVERIFY(model->readSettings());
    KVZPrintTextsEditor editor(nullptr);
    editor.show();

    KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
    editor.ui.pb_factoryDefaults->click();
    // The factory reset asks first, and its Cancel leaves the edited texts alone.
    QCOMPARE(editor.editedTexts()->text(0), QString("Wetterlage:"));

    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    editor.ui.pb_factoryDefaults->click();
    // Accepted, the reset changes only the dialog's copy: text 0 is "Wetter:" there, while the
    // catalogue still gives "Wetterlage:".
    QCOMPARE(editor.editedTexts()->text(0), QString("Wetter:"));
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetterlage:"));
    QCOMPARE(editor.ui.tableView->model()->rowCount(), 85);

    KVZMessageBox::clearShown();
    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    // The reset counts as a change against the texts in force, so leaving asks although no cell
    // was edited.
    editor.ui.pushButtonCancel->click();
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Änderungen verwerfen"));
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetterlage:"));
}

void TestPrintTexts::editorCancelWithNothingStoredDropsEdits()
{
    CKzTexts::self()->resetModel();
    KVZPrintTextsEditor editor(nullptr);
    editor.show();
    KVZPrintTextModel* edited = editor.editedTexts();
    QVERIFY(edited->setData(edited->index(rowOf(*edited, "Wetter:"), 1), "Himmel:"));
    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    editor.ui.pushButtonCancel->click();
    // No stored group exists to read back here, so the text in force must simply never have been
    // changed.
    QCOMPARE(CKzTexts::self()->text(0), QString("Wetter:"));
}

void TestPrintTexts::editorStoresGeometry()
{
    // Without a remembered size the first dialog has to work out its own, which the checks below
    // rely on.
    QSettings().remove("Geometries");
    {
        KVZPrintTextsEditor editor(nullptr);
        // The first time wider than the form where both columns need it, at the form's height,
        // the printed texts stretched over the width left.
        QVERIFY(editor.width() > 859);
        QCOMPARE(editor.height(), 431);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.ui.tableView->horizontalHeader()->stretchLastSection());
        // Differs from the first size in both directions, so the reopened dialog can have it only
        // from the settings.
        editor.resize(700, 400);
        editor.ui.pushButtonOk->click();
    }
    QSettings settings;
    for (const char* key : {"Geometry", "HeaderH", "HeaderV"})
        QVERIFY(!settings.value(QString("Geometries/PrintTexts/") + key).toByteArray().isEmpty());
    KVZPrintTextsEditor reopened(nullptr);
    // Checked without showing the dialog: the stored size is already applied in the constructor.
    QCOMPARE(reopened.size(), QSize(700, 400));
}

void TestPrintTexts::editorReopensARefusedText_data()
{
    QTest::addColumn<int>("leave");  // 0: Return, 1: Tab, 2: a click on another text
    QTest::addColumn<int>("answer"); // at "Fehler in Parametern": 1 "Abbrechen", -1 Escape
    // Three ways of leaving times two refusing answers make six rows.
    const QList<std::pair<const char*, int>> leaves{{"Return", 0}, {"Tab", 1}, {"click elsewhere", 2}};
    for (const auto& [name, leave] : leaves) {
        QTest::addRow("%s, Abbrechen", name) << leave << 1;
        QTest::addRow("%s, Escape", name) << leave << -1;
    }
}

// A text without its placeholder, refused at "Fehler in Parametern", comes back in its cell's
// editor, which way the cell was left; the cell keeps its text. The close button then asks
// only before that text goes, and the keeping answer leaves it open in the editor.
void TestPrintTexts::editorReopensARefusedText()
{
    QFETCH(int, leave);
    QFETCH(int, answer);
    CKzTexts::self()->resetModel();
    KVZPrintTextsEditor editor(nullptr);
    editor.show();
    QApplication::setActiveWindow(&editor);
    // Waits for the window to be active, since the focus checks and typed keys below depend on it.
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QTableView* view = editor.ui.tableView;
    const KVZPrintTextModel* edited = editor.editedTexts();
    const QModelIndex cell = edited->index(rowOf(*edited, "%1 Mannstunden"), 1);
    const QModelIndex other = edited->index(rowOf(*edited, "Wetter:"), 1);
    const QString typed = QStringLiteral("Mannstunden gesamt");
    const auto openText = [view, cell] {
        const auto* line = qobject_cast<QLineEdit*>(view->indexWidget(cell));
        return line ? line->text() : QString();
    };
    KvzTest::doubleClickCell(view, cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    KvzTest::typeKeys(typed);
    KVZMessageBox::setNextChoice(answer);
    // The three ways end editing differently: Return commits in place, Tab wants to move on, and
    // the click makes another cell current. The refused text has to come back in each case.
    if (leave == 2)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(other).center());
    else
        KvzTest::pressKey(leave == 0 ? Qt::Key_Return : Qt::Key_Tab);

    // Polled instead of compared at once, because the editor may reopen only when events are
    // handled after the key or click.
    QTRY_COMPARE_WITH_TIMEOUT(openText(), typed, KvzTest::WatchdogMs);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler in Parametern"));
    // Tab and the click would have moved on, so the current cell must have been set back for
    // typing to go on in the right place.
    QCOMPARE(view->currentIndex(), cell);
    QCOMPARE(QApplication::focusWidget(), view->indexWidget(cell));
    QCOMPARE(cell.data().toString(), QStringLiteral("%1 Mannstunden"));

    KVZMessageBox::clearShown();
    KVZMessageBox::setNextAnswer(QMessageBox::Cancel);
    KvzTest::requestClose(&editor);
    // Exactly one box: the close request must not raise the placeholder question a second time.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
    QVERIFY(editor.isVisible());
    QCOMPARE(openText(), typed);
    QCOMPARE(CKzTexts::self()->text(50), QStringLiteral("%1 Mannstunden"));
}

void TestPrintTexts::leavingAsksOnlyTheDiscardQuestion_data()
{
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<bool>("discard");
    for (const bool closeButton : {false, true}) {
        const char* way = closeButton ? "close button" : "Abbrechen";
        QTest::addRow("%s, kept", way) << closeButton << false;
        QTest::addRow("%s, discarded", way) << closeButton << true;
    }
}

// Left by a click on "Abbrechen" or by the close button with a cell open on a text that lacks
// "%1", the dialog asks the discard question alone: the placeholder check belongs to taking a
// text. Kept, the text stays in the open editor; discarded, nothing of it is in force.
void TestPrintTexts::leavingAsksOnlyTheDiscardQuestion()
{
    QFETCH(bool, closeButton);
    QFETCH(bool, discard);
    OpenCellWithoutPlaceholder open;
    KVZMessageBox::clearShown();
    KVZMessageBox::setNextAnswer(discard ? QMessageBox::Ok : QMessageBox::Cancel);
    // The button gets a real mouse click instead of click(), because a press can take the focus
    // from the cell's editor, and that is what might set off the placeholder check.
    if (closeButton)
        KvzTest::requestClose(&open.editor);
    else
        QTest::mouseClick(open.editor.ui.pushButtonCancel, Qt::LeftButton);

    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
    QCOMPARE(open.editor.isVisible(), !discard);
    // openText() is null once no editor is open, so this also checks that discarding closed it.
    QCOMPARE(open.openText(), discard ? QString() : OpenCellWithoutPlaceholder::typed);
    QCOMPARE(open.cell.data().toString(), QStringLiteral("%1 Mannstunden"));
    QCOMPARE(CKzTexts::self()->text(50), QStringLiteral("%1 Mannstunden"));
}

void TestPrintTexts::okChecksTheOpenText_data()
{
    QTest::addColumn<int>("answer"); // at "Fehler in Parametern": 0 "Text ändern", 1 "Abbrechen"
    QTest::newRow("Text ändern") << 0;
    QTest::newRow("Abbrechen") << 1;
}

// OK takes the text of a cell still open as leaving the cell does: a text without its "%1" is
// checked first. "Text ändern" puts it in force; "Abbrechen" keeps the dialog open with the
// text in the editor, the typing going on there, and a Cancel after it asks only to discard.
void TestPrintTexts::okChecksTheOpenText()
{
    QFETCH(int, answer);
    OpenCellWithoutPlaceholder open;
    KVZMessageBox::clearShown();
    KVZMessageBox::setNextChoice(answer);
    // The click takes the still open text first; only if that succeeds may the dialog accept and
    // close.
    QTest::mouseClick(open.editor.ui.pushButtonOk, Qt::LeftButton);

    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Fehler in Parametern"));
    if (answer == 0) {
        QVERIFY(!open.editor.isVisible());
        QCOMPARE(open.editor.result(), int(QDialog::Accepted));
        QCOMPARE(CKzTexts::self()->text(50), OpenCellWithoutPlaceholder::typed);
        // The odd wording is now in force in the singleton and would reach later tests; the stored
        // group is removed before the next one anyway.
        CKzTexts::self()->resetModel();
        return;
    }
    QVERIFY(open.editor.isVisible());
    QCOMPARE(open.openText(), OpenCellWithoutPlaceholder::typed);
    // The click had aimed at OK, so the focus must be handed back for typing to continue.
    QCOMPARE(QApplication::focusWidget(), open.view->indexWidget(open.cell));
    QCOMPARE(CKzTexts::self()->text(50), QStringLiteral("%1 Mannstunden"));

    KVZMessageBox::clearShown();
    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(open.editor.ui.pushButtonCancel, Qt::LeftButton);
    // The record was cleared just before, so this one box belongs to the Cancel click: the text
    // already refused isn't checked again.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Änderungen verwerfen"));
    QVERIFY(!open.editor.isVisible());
    QCOMPARE(CKzTexts::self()->text(50), QStringLiteral("%1 Mannstunden"));
}

// The test class is declared in a source file, so the moc output for its Q_OBJECT is included
// below, after the class is complete.
KVZ_TEST_MAIN(TestPrintTexts)
#include "tst_printtexts.moc"
