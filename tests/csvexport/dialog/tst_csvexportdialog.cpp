/*
 * Drives the CSV export dialog through its real widgets and checks three results: the options left
 * in the settings, the request handed to the writer, and the message boxes shown. Constructing a
 * dialog settles only its table; showing it restores the other options and fills the company list,
 * so most tests call show() before touching a control. The tests share one diary database, whose
 * company rows are set up once, so a test that changes them puts them back. Settings, recorded
 * boxes and the document's modified flag are reset before each test and data row. File dialog
 * requests are not reset, so tests count them relative to earlier ones.
 */
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzcdataexportdialog.h"
#include "kvzclock.h"
#include "kvzdateedit.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzfocusstyle.h"
#include "kvzfocuswalk.h"
#include "kvzmessagebox.h"
#include "kvzrangedates.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>

using namespace KvzTest;
using Request = KVZCDataExport::Request;

// Data columns such as "once" and "ids" carry a QList<int> through QVariant, which needs the type
// to be known to the meta-type system.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// The clock is pinned to this day in initTestCase, so date fields without a stored value have a
// known content.
const QDate Today(2026, 3, 10);

// The dialog with its writer call recorded; realWriter runs the table's writer too.
class RecordingDialog : public KVZCDataExportDialog
{
public:
    // A tableIndex of -1 makes the dialog take its table from the settings; with 0 or more the
    // stored table is not read.
    RecordingDialog(int tableIndex, int reportId = 1)
        : KVZCDataExportDialog(nullptr, reportId, tableIndex, nullptr)
    {
        // The project name becomes the front of the proposed file name, for example "Neubau -
        // Abnahmen.csv".
        setProjectName("Neubau");
    }
    // One entry per writer call in call order, holding the table index and a copy of the request,
    // so an empty list proves that an export was refused.
    QList<QPair<int, Request>> calls;
    // Off by default, so an export ends at the recording and asks for no file name.
    bool realWriter = false;

protected:
    void runWriter(const KVZCDataExportCatalogue::Table& table, const Request& request) override
    {
        // Recorded before the real writer runs, so the call counts even when the file dialog is
        // cancelled afterwards.
        calls << qMakePair(table.index, request);
        if (realWriter)
            KVZCDataExportDialog::runWriter(table, request);
    }
};

// Inserts one row into the company table. pos is set to the id, so ordering by either gives the
// same list, and the tests can derive the id from the list row.
void addCompany(int id, int category, const QString& type, const QString& company)
{
    QVariantMap row{{"id", id}, {"category", category}, {"type", type}, {"company", company}, {"pos", id}};
    // The remaining text columns are passed as empty strings instead of being left out of the row.
    for (const char* field :
         {"firstname", "lastname", "street", "plz", "city", "telephone", "telefax", "mobile", "email"})
        row.insert(field, "");
    insert("company", row);
}

// Writes bit 0 leftmost, so an array with only bit 1 set reads "010". The expected strings in
// requestByTable_data depend on this order.
QString bitText(const QBitArray& bits)
{
    QString text;
    for (int i = 0; i < bits.size(); ++i)
        text += bits.testBit(i) ? '1' : '0';
    return text;
}

// Returns an invalid QVariant when nothing is stored under the key, which the tests use to tell
// "not stored" from a stored false or 0.
QVariant stored(const char* key)
{
    QVariant value;
    CKzSettings().read(key, value);
    return value;
}

void store(const char* key, const QVariant& value)
{
    CKzSettings().save(key, value);
}

QStringList texts(const QListWidget* list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// Gives the raw check states by row: 0 is unchecked, 1 partially checked and 2 checked, as in
// Qt::CheckState.
QList<int> states(const QListWidget* list)
{
    QList<int> result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->data(Qt::CheckStateRole).toInt();
    return result;
}

// Rows after the last value keep their state. There must not be more values than rows, because
// item() returns null past the end of the list.
void setStates(QListWidget* list, const QList<int>& values)
{
    for (int row = 0; row < values.size(); ++row)
        list->item(row)->setData(Qt::CheckStateRole, values.at(row));
}

// Looks the table up by its item data, as a user's choice would set it. Choosing the table that is
// already current changes no index, so the combo box then sends no change signal.
void choose(KVZCDataExportDialog& dialog, int table)
{
    dialog.comboBoxTable->setCurrentIndex(dialog.comboBoxTable->findData(table));
}
} // namespace

// Holds one slot per test, with the matching _data slot supplying its rows. The fixture is created
// in initTestCase and lives until cleanupTestCase, so reports and companies added by one test are
// still there for the next unless deleted.
class TestCsvExportDialog : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void construction_data();
    void construction();
    void tableOutsideTheCatalogue_data();
    void tableOutsideTheCatalogue();
    void sortChoicesFollowTheTable();
    void companyListKinds();
    void failedCompanyQuery();
    void filterBoxesEnableTheirControls();
    void selectionButtons_data();
    void selectionButtons();
    void optionsRoundTrip();
    void sortKeyByTable_data();
    void sortKeyByTable();
    void companyMarksAndRefusal();
    void requestByTable_data();
    void requestByTable();
    void secondExportFromTheSameDialog();
    void unreadableRangeIsRefused_data();
    void unreadableRangeIsRefused();
    void cancelPassesAnUnreadableRange();
    void eachTableRunsItsWriter();
    void tabGoesRoundInReadingOrder_data();
    void tabGoesRoundInReadingOrder();
    void documentStaysAsItWas_data();
    void documentStaysAsItWas();
};

void TestCsvExportDialog::initTestCase()
{
    // QApplication takes ownership of the style. It is set before the first dialog exists, and the
    // focus frames that tabGoesRoundInReadingOrder looks for depend on the style in use.
    QApplication::setStyle(new KVZFocusStyle);
    // Process-wide, and picked up only by locale objects constructed later, so it also has to come
    // before the first dialog.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    CKzShared::setCompanyOutputFormat2Defaults();
    KVZClock::setNow(QDateTime(Today, QTime(9, 0)));
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    // Starts from an empty table, so the ids 1 to 7 below are free and the expected lists contain
    // nothing else.
    exec("DELETE FROM company");
    // The rows cover the ways a list text is built. Company 1 has stray spaces and a line break
    // and shows as "Alpha Bau (Rohbau)"; 2 has no type and shows its name alone; 3 has no name and
    // shows its type "Elektro"; 4 is blank in both and gets no row; 5 has category -2 and is left
    // out. Category 2 thus yields three rows, and category 1 yields the persons 6 and 7.
    addCompany(1, 2, "Rohbau", "  Alpha\n  Bau ");
    addCompany(2, 2, "", "Beta GmbH");
    addCompany(3, 2, "Elektro", "");
    addCompany(4, 2, " ", "\n");
    addCompany(5, -2, "Rohbau", "Eingefroren GmbH");
    addCompany(6, 1, "Bauleiter", "Müller");
    addCompany(7, 1, "", "Schmidt");
}

void TestCsvExportDialog::cleanupTestCase()
{
    // Ends the fixture here and not with the test object, then takes back the process-wide clock
    // and locale.
    diary.reset();
    KVZClock::reset();
    QLocale::setDefault(QLocale::c());
}

// Runs before each test function and also before each data row, so a row can rely on empty
// settings and count message boxes from zero.
void TestCsvExportDialog::init()
{
    CKzSettings().clear();
    KVZMessageBox::clearShown();
    KVZDocument::setModified(false);
}

// Covers where the table comes from (argument or setting) and how the sort radios are labelled for
// it.
void TestCsvExportDialog::construction_data()
{
    QTest::addColumn<int>("argument");
    QTest::addColumn<QVariant>("storedTable"); // invalid: nothing stored
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("remedyText"); // empty: hidden

    // A default-constructed QVariant is invalid, which the test takes as "store nothing".
    const QVariant none;
    QTest::newRow("nothing stored") << -1 << none << 0 << "Nach Datum"
                                    << "";
    QTest::newRow("5 stored") << -1 << QVariant(5) << 5 << "Nach Datum"
                              << "";
    // Text that is no number and a stored -1 both end at table 0. Other numbers outside the
    // catalogue are kept as they are; tableOutsideTheCatalogue covers those.
    QTest::newRow("text stored") << -1 << QVariant("abc") << 0 << "Nach Datum"
                                 << "";
    QTest::newRow("-1 stored") << -1 << QVariant(-1) << 0 << "Nach Datum"
                               << "";
    // The argument wins over the stored 5. Tables 2, 3 and 4 offer a second date to sort by, and
    // table 3 words it differently from the other two.
    QTest::newRow("argument 3 reads no setting") << 3 << QVariant(5) << 3 << "Nach Erfassungsdatum"
                                                 << "Nach Aufarbeitungsdatum";
    QTest::newRow("argument 2") << 2 << none << 2 << "Nach Erfassungsdatum"
                                << "Nach Beseitigungsdatum";
    QTest::newRow("4 stored") << -1 << QVariant(4) << 4 << "Nach Erfassungsdatum"
                              << "Nach Beseitigungsdatum";
}

// Checks the dialog as the constructor leaves it, before show() restores any option.
void TestCsvExportDialog::construction()
{
    QFETCH(int, argument);
    QFETCH(QVariant, storedTable);
    QFETCH(int, table);
    QFETCH(QString, dateText);
    QFETCH(QString, remedyText);
    if (storedTable.isValid())
        store(KVZCDataExportDialog::SelectedTableKey, storedTable);

    RecordingDialog dialog(argument);
    QCOMPARE(dialog.tableIndex(), table);
    QCOMPARE(dialog.comboBoxTable->currentData().toInt(), table);
    QCOMPARE(dialog.rbSortByDate->text(), dateText);
    // Asks isHidden() because the dialog has not been shown: isVisible() would be false for both
    // kinds of table, whereas isHidden() tells whether the radio itself was hidden.
    QCOMPARE(!dialog.rbSortByRemedyDate->isHidden(), !remedyText.isEmpty());
    if (!remedyText.isEmpty())
        QCOMPARE(dialog.rbSortByRemedyDate->text(), remedyText);
    QVERIFY(dialog.rbActualEntry->isChecked() && dialog.rbSortByDate->isChecked() &&
            dialog.rbAscending->isChecked());
    QVERIFY(!dialog.checkBoxCompanyFilter->isChecked() && !dialog.checkBoxAnonymous->isChecked() &&
            !dialog.checkBoxDateFilter->isChecked());
    // No slot ran: no company list yet, its controls disabled.
    QCOMPARE(dialog.companyListKind(), 0);
    QCOMPARE(dialog.listWidgetCompanies->count(), 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog.listWidgetCompanies, dialog.pbCheckAllCompanies,
                                         dialog.pbUncheckAllCompanies, dialog.pbReverseCompanySelection})
        QVERIFY(!w->isEnabled());
    for (KVZDateEdit* field : {dialog.dateEditFrom, dialog.dateEditTo}) {
        // Both fields start at the pinned clock's day and stay disabled until the date filter is
        // switched on.
        QCOMPARE(field->date(), Today);
        QVERIFY(!field->isEnabled());
    }
    QStringList names;
    for (int row = 0; row < dialog.comboBoxTable->count(); ++row) {
        // The item data equals the row, so combo rows and catalogue indexes run together from 0 to
        // 12. eachTableRunsItsWriter uses the row as the table for this reason.
        QCOMPARE(dialog.comboBoxTable->itemData(row).toInt(), row);
        names << dialog.comboBoxTable->itemText(row);
    }
    QCOMPARE(names, (QStringList{"Abnahmen", "Anwesende Personen", "Mängel", "Verzüge", "Behinderungen",
                                 "Wichtige Baumaßnahmen", "Weisungen", "Zusatzleistungen", "Telefonnotizen",
                                 "Bedenkenanmeldungen", "Baustoffe", "Pläne und Dokumente",
                                 "Geräte und Maschinen"}));

    // The stored table is read once, at construction.
    store(KVZCDataExportDialog::SelectedTableKey, 7);
    // Showing restores the other options but must not move the dialog to the 7 stored a moment
    // ago.
    dialog.show();
    QCOMPARE(dialog.tableIndex(), table);
}

// 13 is the first index past the last table, 12, and -5 is a negative number other than the -1
// that falls back to table 0.
void TestCsvExportDialog::tableOutsideTheCatalogue_data()
{
    QTest::addColumn<int>("storedTable");
    QTest::newRow("13") << 13;
    QTest::newRow("-5") << -5;
}

// An index without a catalogue entry is kept, but no combo row is selected, no companies are
// loaded and an export reaches no writer.
void TestCsvExportDialog::tableOutsideTheCatalogue()
{
    QFETCH(int, storedTable);
    store(KVZCDataExportDialog::SelectedTableKey, storedTable);
    // A sort criterion stored beforehand shows further down that an export without a valid table
    // leaves this key alone.
    store(KVZCDataExportDialog::SortCriteriaKey, 1);
    RecordingDialog dialog(-1);
    dialog.show();
    QCOMPARE(dialog.tableIndex(), storedTable);
    QCOMPARE(dialog.comboBoxTable->currentIndex(), -1);
    // Without a catalogue entry the sort choices are those of a table with a single date.
    QCOMPARE(dialog.rbSortByDate->text(), QString("Nach Datum"));
    QVERIFY(dialog.rbSortByRemedyDate->isHidden());
    QCOMPARE(dialog.listWidgetCompanies->count(), 0);
    QCOMPARE(dialog.companyListKind(), 0);

    dialog.rbAllEntries->setChecked(true);
    dialog.pbExportData->click();
    // The writer is skipped without a message, yet the options are stored: the out-of-range table
    // now reads as 0, and "all entries" is kept as CurrentReport false.
    QVERIFY(dialog.calls.isEmpty());
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QCOMPARE(stored(KVZCDataExportDialog::SelectedTableKey).toInt(), 0);
    QCOMPARE(stored(KVZCDataExportDialog::CurrentReportKey), QVariant(false));
    // The sort order goes to the "by date" key, as for tables without a remedy date, so the
    // criterion 1 stored earlier is still there.
    QCOMPARE(stored(KVZCDataExportDialog::SortByDateKey), QVariant(true));
    QCOMPARE(stored(KVZCDataExportDialog::SortCriteriaKey).toInt(), 1);

    // Choosing a table brings the dialog in line.
    choose(dialog, 2);
    QCOMPARE(dialog.tableIndex(), 2);
    QVERIFY(!dialog.rbSortByRemedyDate->isHidden());
    // The list is filled now, from the category 2 rows that have a text: ids 1, 2 and 3.
    QCOMPARE(dialog.listWidgetCompanies->count(), 3);
}

// Follows one checked sort radio through table changes: it is relabelled, then hidden while still
// checked, and finally comes back from the settings as a different radio.
void TestCsvExportDialog::sortChoicesFollowTheTable()
{
    RecordingDialog dialog(2);
    dialog.show();
    dialog.rbSortByRemedyDate->setChecked(true);
    choose(dialog, 3);
    QCOMPARE(dialog.rbSortByRemedyDate->text(), QString("Nach Aufarbeitungsdatum"));
    QVERIFY(!dialog.rbSortByRemedyDate->isHidden());
    // Moving between tables that both have a second date changes only the label, and the choice
    // stays.
    QVERIFY(dialog.rbSortByRemedyDate->isChecked());

    choose(dialog, 4);
    QCOMPARE(dialog.rbSortByRemedyDate->text(), QString("Nach Beseitigungsdatum"));
    choose(dialog, 0);
    QCOMPARE(dialog.rbSortByDate->text(), QString("Nach Datum"));
    QVERIFY(dialog.rbSortByRemedyDate->isHidden());
    // Hiding does not uncheck the radio, so at this point none of the visible sort radios is
    // checked.
    QVERIFY(dialog.rbSortByRemedyDate->isChecked());
    QVERIFY(!dialog.rbSortByDate->isChecked() && !dialog.rbSortByCompany->isChecked());
    // The hidden radio sorts by company and stores "by date" as false.
    dialog.pbExportData->click();
    QCOMPARE(dialog.calls.size(), 1);
    // Criterion 0 sorts by date, 1 by the remedy date and 2 by company. Table 0 has no remedy
    // date, so the hidden radio falls to 2.
    QCOMPARE(dialog.calls.last().second.sortCriterion, 2);
    QCOMPARE(stored(KVZCDataExportDialog::SortByDateKey), QVariant(false));
    // A table without a remedy date stores its order only under the "by date" key, so the
    // criterion key stays unset.
    QVERIFY(!stored(KVZCDataExportDialog::SortCriteriaKey).isValid());

    // The export stored table 0 and "by date" false. The new dialog reads both and shows the
    // company radio as checked, since false can only mean company for this table.
    RecordingDialog next(-1);
    next.show();
    QCOMPARE(next.tableIndex(), 0);
    QVERIFY(next.rbSortByCompany->isChecked());

    // A checked company radio stays checked when the remedy radio appears.
    choose(next, 2);
    QVERIFY(!next.rbSortByRemedyDate->isHidden());
    QVERIFY(!next.rbSortByRemedyDate->isChecked() && next.rbSortByCompany->isChecked());
}

// The list kind depends on the table: 1 holds persons, 2 companies, 3 both, and 0 means not loaded
// yet. Marks are saved when the kind changes, under a key per kind, and restored when that kind is
// loaded again.
void TestCsvExportDialog::companyListKinds()
{
    const QStringList companies{"Alpha Bau (Rohbau)", "Beta GmbH", "Elektro"};
    const QStringList persons{"Müller (Bauleiter)", "Schmidt"};
    RecordingDialog dialog(0);
    dialog.show();
    QCOMPARE(dialog.companyListKind(), 2);
    QCOMPARE(texts(dialog.listWidgetCompanies), companies);
    // The user role carries the database id, which is what gets stored and exported: row 2 holds
    // company 3.
    QCOMPARE(dialog.listWidgetCompanies->item(2)->data(Qt::UserRole).toInt(), 3);
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{0, 0, 0}));
    // Marks Beta GmbH, id 2, and the mark is followed through the next switches.
    setStates(dialog.listWidgetCompanies, {0, 2, 0});

    // The same kind runs no query: a company added meanwhile does not appear.
    addCompany(8, 2, "Dach", "Gamma KG");
    // Tables 0 and 2 both list companies, so the list object and its marks stay as they are and
    // nothing is written to the settings.
    choose(dialog, 2);
    QCOMPARE(texts(dialog.listWidgetCompanies), companies);
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{0, 2, 0}));
    QVERIFY(!stored("DataExportDialog/SelectedCompanies").isValid());

    choose(dialog, 1);
    QCOMPARE(dialog.companyListKind(), 1);
    // Leaving the company list has saved the id of the marked row, not its row number.
    QCOMPARE(stored("DataExportDialog/SelectedCompanies").toStringList(), QStringList{"2"});
    QCOMPARE(texts(dialog.listWidgetCompanies), persons);
    setStates(dialog.listWidgetCompanies, {0, 2});

    choose(dialog, 0);
    // The marked second person is Schmidt, id 7, saved under the key for persons.
    QCOMPARE(stored("DataExportDialog/SelectedPersons").toStringList(), QStringList{"7"});
    // Coming back from persons runs the query again, so the company added earlier appears, and the
    // mark on id 2 is restored from the settings.
    QCOMPARE(texts(dialog.listWidgetCompanies), companies + QStringList{"Gamma KG (Dach)"});
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{0, 2, 0, 0}));

    choose(dialog, 8);
    QCOMPARE(dialog.companyListKind(), 3);
    QCOMPARE(texts(dialog.listWidgetCompanies),
             (QStringList{"Alpha Bau (Rohbau)", "Beta GmbH", "Elektro", "Müller (Bauleiter)", "Schmidt",
                          "Gamma KG (Dach)"}));
    // The combined list has its own key with nothing stored yet, so the marks made in the two
    // other lists do not carry over.
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{0, 0, 0, 0, 0, 0}));
    // Rows 0 and 3 are Alpha Bau and Müller, so the ids 1 and 6 are expected in the settings
    // below.
    setStates(dialog.listWidgetCompanies, {2, 0, 0, 2, 0, 0});
    choose(dialog, 11);
    choose(dialog, 1);
    QCOMPARE(stored("DataExportDialog/SelectedPersonsAndCompanies").toStringList(), (QStringList{"1", "6"}));
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{0, 2}));

    // A stored id that is gone, or no number, checks nothing.
    store("DataExportDialog/SelectedCompanies", QStringList{"99", "x", "3"});
    RecordingDialog next(0);
    next.show();
    // Only the "3" matches a row, Elektro in row 2; the other two stored entries are passed over
    // without an error.
    QCOMPARE(states(next.listWidgetCompanies), (QList<int>{0, 0, 2, 0}));
    // Later tests expect exactly three companies, so the extra row has to go.
    exec("DELETE FROM company WHERE id=8");
}

void TestCsvExportDialog::failedCompanyQuery()
{
    // Renaming the table makes the query fail for real. The rename back follows directly after
    // show(), before the checks, so a failing check does not leave the later tests without their
    // table.
    exec("ALTER TABLE company RENAME TO company_gone");
    RecordingDialog dialog(0);
    dialog.show();
    exec("ALTER TABLE company_gone RENAME TO company");
    QCOMPARE(dialog.listWidgetCompanies->count(), 0);
    // The kind is set although the query failed. That is why the switch to table 2 below makes no
    // new attempt and adds no second message box.
    QCOMPARE(dialog.companyListKind(), 2);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY(box.title.isEmpty());
    // Only the end of the text is compared, since the beginning carries the database's own
    // message. Class, function and line number must match exactly, so a change to them in the
    // dialog has to be repeated here.
    QVERIFY(box.text.endsWith(
        "\nClass name: KVZCDataExportDialog\nFunction name: populateCompanyList\nLine: 938"));
    // Same kind: no second query.
    choose(dialog, 2);
    QCOMPARE(KVZMessageBox::shown().size(), 1);
}

void TestCsvExportDialog::filterBoxesEnableTheirControls()
{
    RecordingDialog dialog(0);
    dialog.show();
    const QList<QWidget*> companyControls{dialog.listWidgetCompanies, dialog.pbCheckAllCompanies,
                                          dialog.pbUncheckAllCompanies, dialog.pbReverseCompanySelection};
    // True only if all four controls have the wanted state, so a single one left behind fails the
    // check.
    const auto companyChoice = [&](bool enabled) {
        for (QWidget* w : companyControls)
            if (w->isEnabled() != enabled)
                return false;
        return true;
    };
    setStates(dialog.listWidgetCompanies, {2, 0, 1});
    dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
    QVERIFY(companyChoice(true));
    // Only the fully checked state switches the filter on; the half state counts as off.
    dialog.checkBoxCompanyFilter->setCheckState(Qt::PartiallyChecked);
    QVERIFY(companyChoice(false));
    dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
    dialog.checkBoxCompanyFilter->setCheckState(Qt::Unchecked);
    QVERIFY(companyChoice(false));
    // Switching the filter on and off leaves the marks alone, including the partly checked third
    // row.
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{2, 0, 1}));
    // A disabled button does nothing.
    dialog.pbCheckAllCompanies->click();
    QCOMPARE(states(dialog.listWidgetCompanies), (QList<int>{2, 0, 1}));

    dialog.checkBoxDateFilter->setChecked(true);
    QVERIFY(dialog.dateEditFrom->isEnabled() && dialog.dateEditTo->isEnabled());
    dialog.checkBoxDateFilter->setChecked(false);
    QVERIFY(!dialog.dateEditFrom->isEnabled() && !dialog.dateEditTo->isEnabled());
    // The labels stay enabled either way; only the two fields follow the date filter.
    QVERIFY(dialog.labelFrom->isEnabled() && dialog.labelTo->isEnabled());

    // Cancel closes the dialog and stores nothing.
    dialog.pbCancel->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Nothing was exported and the list kind did not change, so the settings must still be as
    // empty as init() left them.
    QVERIFY(CKzSettings().allKeys().isEmpty());
}

// Both results start from the states 2, 0, 1. Reversing turns a checked row to 0 and anything else
// to 2, giving 0, 2, 2; the second time gives 2, 0, 0. The partly checked row therefore does not
// return to its first state.
void TestCsvExportDialog::selectionButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("once");
    QTest::addColumn<QList<int>>("twice");
    QTest::newRow("all") << "Alle auswählen" << QList<int>{2, 2, 2} << QList<int>{2, 2, 2};
    QTest::newRow("none") << "Auswahl aufheben" << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    QTest::newRow("reverse") << "Auswahl umkehren" << QList<int>{0, 2, 2} << QList<int>{2, 0, 0};
}

void TestCsvExportDialog::selectionButtons()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, once);
    QFETCH(QList<int>, twice);
    RecordingDialog dialog(0);
    dialog.show();
    dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
    // The button is found by its label, so the data row also fixes the text; with an unknown label
    // the pointer stays null and the test stops at the QVERIFY.
    QPushButton* pushed = nullptr;
    for (QPushButton* b :
         {dialog.pbCheckAllCompanies, dialog.pbUncheckAllCompanies, dialog.pbReverseCompanySelection})
        if (b->text() == button)
            pushed = b;
    QVERIFY(pushed);
    setStates(dialog.listWidgetCompanies, {2, 0, 1}); // the third partially checked
    pushed->click();
    QCOMPARE(states(dialog.listWidgetCompanies), once);
    pushed->click();
    QCOMPARE(states(dialog.listWidgetCompanies), twice);
    // The buttons change only the list. Marks reach the settings on an export or when the list
    // kind changes.
    QVERIFY(CKzSettings().allKeys().isEmpty());

    RecordingDialog empty(1);
    // Moves the persons to an unused category while the dialog loads, which gives it an empty
    // list. The way back is exact because no other row has category -1; the frozen company has -2.
    exec("UPDATE company SET category=-1 WHERE category=1");
    empty.show();
    exec("UPDATE company SET category=1 WHERE category=-1");
    empty.checkBoxCompanyFilter->setCheckState(Qt::Checked);
    // With no rows to work on, the three enabled buttons must simply do nothing.
    for (QPushButton* b :
         {empty.pbCheckAllCompanies, empty.pbUncheckAllCompanies, empty.pbReverseCompanySelection})
        b->click();
    QCOMPARE(empty.listWidgetCompanies->count(), 0);
}

// Sets the options away from their defaults, exports once and expects a second dialog to come up
// the same way. The block ends the first dialog before the settings are read.
void TestCsvExportDialog::optionsRoundTrip()
{
    {
        RecordingDialog dialog(2);
        dialog.show();
        dialog.rbAllEntries->setChecked(true);
        dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
        setStates(dialog.listWidgetCompanies, {2, 0, 2});
        dialog.checkBoxAnonymous->setCheckState(Qt::Checked);
        dialog.rbSortByRemedyDate->setChecked(true);
        dialog.rbDescending->setChecked(true);
        dialog.checkBoxDateFilter->setChecked(true);
        // Entered as text to go through the field's own reading of dates: a four-digit and a
        // two-digit year both end in 2026. The start lies after the end, which the dialog accepts
        // and stores unchanged.
        dialog.dateEditFrom->setText("20.04.2026");
        dialog.dateEditTo->setText("1.4.26");
        dialog.pbExportData->click();
        QCOMPARE(dialog.calls.size(), 1);
    }
    QCOMPARE(stored(KVZCDataExportDialog::SelectedTableKey).toInt(), 2);
    QCOMPARE(stored(KVZCDataExportDialog::CurrentReportKey), QVariant(false));
    QCOMPARE(stored(KVZCDataExportDialog::CompanyFilterKey), QVariant(true));
    // Rows 0 and 2 were checked, which are the ids 1 and 3.
    QCOMPARE(stored("DataExportDialog/SelectedCompanies").toStringList(), (QStringList{"1", "3"}));
    QCOMPARE(stored(KVZCDataExportDialog::AnonymousKey), QVariant(true));
    QCOMPARE(stored(KVZCDataExportDialog::SortCriteriaKey).toInt(), 1);
    // Table 2 has a remedy date, so its order is stored as criterion 1 and the "by date" key stays
    // unset.
    QVERIFY(!stored(KVZCDataExportDialog::SortByDateKey).isValid());
    QCOMPARE(stored(KVZCDataExportDialog::SortAscendingKey), QVariant(false));
    QCOMPARE(stored(KVZCDataExportDialog::DateFilterKey), QVariant(true));
    QCOMPARE(stored(KVZCDataExportDialog::FromDateKey).toDate(), QDate(2026, 4, 20));
    QCOMPARE(stored(KVZCDataExportDialog::ToDateKey).toDate(), QDate(2026, 4, 1));

    // With -1 the table comes from the settings as well, so this dialog is built from stored
    // values alone.
    RecordingDialog next(-1);
    next.show();
    QCOMPARE(next.tableIndex(), 2);
    QVERIFY(next.rbAllEntries->isChecked() && !next.rbActualEntry->isChecked());
    QVERIFY(next.checkBoxCompanyFilter->isChecked() && next.listWidgetCompanies->isEnabled());
    QCOMPARE(states(next.listWidgetCompanies), (QList<int>{2, 0, 2}));
    QVERIFY(next.checkBoxAnonymous->isChecked());
    QVERIFY(next.rbSortByRemedyDate->isChecked() && next.rbDescending->isChecked());
    QVERIFY(next.checkBoxDateFilter->isChecked() && next.dateEditFrom->isEnabled());
    QCOMPARE(next.dateEditFrom->date(), QDate(2026, 4, 20));
    QCOMPARE(next.dateEditTo->date(), QDate(2026, 4, 1));

    // Choices not exported are replaced by the stored ones at the next show.
    next.rbDescending->setChecked(false);
    next.rbAscending->setChecked(true);
    next.hide();
    // Restoring happens on each show, not just the first, so the unsaved change to ascending is
    // lost.
    next.show();
    QVERIFY(next.rbDescending->isChecked());

    // A stored date that is none restores as today; a criterion out of range changes nothing.
    store(KVZCDataExportDialog::FromDateKey, "kein Datum");
    store(KVZCDataExportDialog::SortCriteriaKey, 3);
    RecordingDialog odd(-1);
    odd.show();
    QCOMPARE(odd.dateEditFrom->date(), Today);
    // Criteria run from 0 to 2. With the stored 3 the radio checked by the constructor stays.
    QVERIFY(odd.rbSortByDate->isChecked());
}

// Tables 2, 3 and 4 have three sort choices and store a number under SortCriteria; the others have
// two and store a bool under SortByDate. The rows take both kinds through their choices.
void TestCsvExportDialog::sortKeyByTable_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("deficiencies by remedy date") << 2 << "remedy"
                                                 << "SortCriteria" << QVariant(1);
    QTest::newRow("obstructions by company") << 4 << "company"
                                             << "SortCriteria" << QVariant(2);
    QTest::newRow("delays by date") << 3 << "date"
                                    << "SortCriteria" << QVariant(0);
    QTest::newRow("acceptances by company") << 0 << "company"
                                            << "SortByDate" << QVariant(false);
    QTest::newRow("equipment by date") << 12 << "date"
                                       << "SortByDate" << QVariant(true);
}

void TestCsvExportDialog::sortKeyByTable()
{
    QFETCH(int, table);
    QFETCH(QString, radio);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    const QString other = key == "SortCriteria" ? "SortByDate" : "SortCriteria";
    // Puts a marker under the key this table must not use, which has to survive the export.
    // qPrintable's pointer is valid only until the end of the full expression, so it is built anew
    // for each call.
    store(qPrintable("DataExportDialog/" + other), "older");
    {
        RecordingDialog dialog(table);
        dialog.show();
        QRadioButton* chosen = radio == "remedy"    ? dialog.rbSortByRemedyDate
                               : radio == "company" ? dialog.rbSortByCompany
                                                    : dialog.rbSortByDate;
        chosen->setChecked(true);
        dialog.pbExportData->click();
    }
    // Compared as text so that the number rows and the bool rows can share one check.
    QCOMPARE(stored(qPrintable("DataExportDialog/" + key)).toString(), value.toString());
    QCOMPARE(stored(qPrintable("DataExportDialog/" + other)), QVariant("older"));

    // Reading back goes through the same key: a dialog that wrote one key and read the other would
    // show the default radio in the rows that chose another one.
    RecordingDialog next(-1);
    next.show();
    QRadioButton* restored = radio == "remedy"    ? next.rbSortByRemedyDate
                             : radio == "company" ? next.rbSortByCompany
                                                  : next.rbSortByDate;
    QVERIFY(restored->isChecked());
}

void TestCsvExportDialog::companyMarksAndRefusal()
{
    RecordingDialog dialog(0);
    dialog.show();
    // Filter off: the checks are not stored and not passed.
    setStates(dialog.listWidgetCompanies, {2, 0, 0});
    // This first export also fills the settings, with "current report" true and the company filter
    // off, as the base for the refusal check below.
    dialog.pbExportData->click();
    QCOMPARE(dialog.calls.size(), 1);
    QVERIFY(dialog.calls.last().second.companyIds.isEmpty());
    // The option bits are, from the left, current report only, anonymous entries and company
    // filter; "100" is the default state.
    QCOMPARE(bitText(dialog.calls.last().second.options), QString("100"));
    QVERIFY(!stored("DataExportDialog/SelectedCompanies").isValid());
    QCOMPARE(stored(KVZCDataExportDialog::CompanyFilterKey), QVariant(false));

    // Filter on, nothing checked: refused, nothing stored, no writer.
    dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
    dialog.pbUncheckAllCompanies->click();
    // Changed only to show that the refusal stores nothing: CurrentReport has to keep the true
    // from the first export.
    dialog.rbAllEntries->setChecked(true);
    dialog.pbExportData->click();
    // Still the one call from before, so the second click did not reach the writer.
    QCOMPARE(dialog.calls.size(), 1);
    const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QString("Tabellen exportieren"));
    QCOMPARE(box.text, QString("Sie haben keine Firma gewählt!"));
    QVERIFY(!box.hadParent);
    QCOMPARE(stored(KVZCDataExportDialog::CurrentReportKey), QVariant(true));
    QCOMPARE(stored(KVZCDataExportDialog::CompanyFilterKey), QVariant(false));
    // A refusal keeps the dialog open, so the choice can be corrected and exported again.
    QVERIFY(dialog.isVisible());

    // The next show restores the stored marks into the disabled list.
    store("DataExportDialog/SelectedCompanies", QStringList{"2"});
    RecordingDialog next(-1);
    next.show();
    // The filter was last stored as off, so the list is disabled, but its marks are loaded all the
    // same and are ready once the filter is switched on.
    QVERIFY(!next.listWidgetCompanies->isEnabled());
    QCOMPARE(states(next.listWidgetCompanies), (QList<int>{0, 2, 0}));
}

void TestCsvExportDialog::requestByTable_data()
{
    // Set-up words: all, anonymous, filter:<rows checked>, dates:<from>,<to>, company,
    // remedy, descending, project:<name>, then:<table> (switch before the export).
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("setup");
    // Three characters: current report only, anonymous, company filter. "all anonymous" gives
    // "010", a filter with anonymous "111".
    QTest::addColumn<QString>("options");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("criterion");
    // Two characters: sorted by date, then ascending. Remedy date and company both give "01", so
    // only the criterion column tells these two apart.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("fileName");
    const QDate null;
    QTest::newRow("defaults") << 0 << ""
                              << "100" << QList<int>{} << null << null << 0 << "11"
                              << "Neubau - Abnahmen.csv";
    QTest::newRow("all reports, anonymous, by company descending")
        << 1 << "all anonymous company descending"
        << "010" << QList<int>{} << null << null << 2 << "00"
        << "Neubau - Anwesende Personen.csv";
    // The filter word names list rows, the request carries ids: rows 0 and 2 become 1 and 3.
    QTest::newRow("filter with companies and anonymous")
        << 5 << "filter:0,2 anonymous"
        << "111" << QList<int>{1, 3} << null << null << 0 << "11"
        << "Neubau - Wichtige Baumaßnahmen.csv";
    // A start after the end is passed on as entered, neither swapped nor refused.
    QTest::newRow("dates from after to")
        << 6 << "dates:2026-05-01,2026-04-01"
        << "100" << QList<int>{} << QDate(2026, 5, 1) << QDate(2026, 4, 1) << 0 << "11"
        << "Neubau - Weisungen.csv";
    QTest::newRow("deficiencies by remedy date") << 2 << "remedy"
                                                 << "100" << QList<int>{} << null << null << 1 << "01"
                                                 << "Neubau - Mängel.csv";
    QTest::newRow("delays by company") << 3 << "company"
                                       << "100" << QList<int>{} << null << null << 2 << "01"
                                       << "Neubau - Verzüge.csv";
    // The remedy radio is checked while table 4 shows it, then table 9 hides it. The request falls
    // to criterion 2, as in sortChoicesFollowTheTable.
    QTest::newRow("hidden remedy radio sorts by company")
        << 4 << "remedy then:9"
        << "100" << QList<int>{} << null << null << 2 << "01"
        << "Neubau - Bedenkenanmeldungen.csv";
    // Table 8 lists persons and companies together. Row 3 comes after the three companies and is
    // Müller, id 6.
    QTest::newRow("persons and companies") << 8 << "filter:3"
                                           << "101" << QList<int>{6} << null << null << 0 << "11"
                                           << "Neubau - Telefonnotizen.csv";
    // The leading dot, both slashes and the colon each become an underscore, while the second dot
    // and the space stay: "../A/B: Bau" turns into "_._A_B_ Bau".
    QTest::newRow("project name with separators") << 12 << "project:../A/B: Bau"
                                                  << "100" << QList<int>{} << null << null << 0 << "11"
                                                  << "_._A_B_ Bau - Geräte und Maschinen.csv";
    // Without a project name the separator is dropped too, leaving just the table's name.
    QTest::newRow("empty project name") << 11 << "project:"
                                        << "100" << QList<int>{} << null << null << 0 << "11"
                                        << "Pläne und Dokumente.csv";
    QTest::newRow("materials") << 10 << ""
                               << "100" << QList<int>{} << null << null << 0 << "11"
                               << "Neubau - Baustoffe.csv";
    QTest::newRow("auxiliary services") << 7 << ""
                                        << "100" << QList<int>{} << null << null << 0 << "11"
                                        << "Neubau - Zusatzleistungen.csv";
}

void TestCsvExportDialog::requestByTable()
{
    QFETCH(int, table);
    QFETCH(QString, setup);
    QFETCH(QString, options);
    QFETCH(QList<int>, ids);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, criterion);
    QFETCH(QString, flags);
    QFETCH(QString, fileName);

    RecordingDialog dialog(table);
    dialog.show();
    // The words are applied from left to right, so "remedy then:9" checks the radio before the
    // table changes. A project name may contain spaces, so it is taken from the whole set-up text
    // and must come last; its leftover pieces, such as "Bau", match no branch and are skipped.
    for (const QString& word : setup.split(' ', Qt::SkipEmptyParts)) {
        const QString value = word.section(':', 1);
        if (word == "all")
            dialog.rbAllEntries->setChecked(true);
        else if (word == "anonymous")
            dialog.checkBoxAnonymous->setCheckState(Qt::Checked);
        else if (word == "company")
            dialog.rbSortByCompany->setChecked(true);
        else if (word == "remedy")
            dialog.rbSortByRemedyDate->setChecked(true);
        else if (word == "descending")
            dialog.rbDescending->setChecked(true);
        else if (word.startsWith("filter:")) {
            // The rows are those of the list loaded by show(), so each number must be a valid row
            // of the table's list kind.
            dialog.checkBoxCompanyFilter->setCheckState(Qt::Checked);
            for (const QString& row : value.split(','))
                dialog.listWidgetCompanies->item(row.toInt())->setData(Qt::CheckStateRole, 2);
        } else if (word.startsWith("dates:")) {
            dialog.checkBoxDateFilter->setChecked(true);
            dialog.dateEditFrom->setDate(QDate::fromString(value.section(',', 0, 0), Qt::ISODate));
            dialog.dateEditTo->setDate(QDate::fromString(value.section(',', 1), Qt::ISODate));
        } else if (word.startsWith("project:"))
            dialog.setProjectName(setup.section("project:", 1));
        else if (word.startsWith("then:"))
            choose(dialog, value.toInt());
    }
    dialog.pbExportData->click();
    QCOMPARE(dialog.calls.size(), 1);
    const Request& request = dialog.calls.last().second;
    // Compared with the dialog's current table and not the column, because a "then:" word may have
    // changed it.
    QCOMPARE(dialog.calls.last().first, dialog.tableIndex());
    QCOMPARE(bitText(request.options), options);
    QCOMPARE(request.companyIds, ids);
    // With the filter off the request must hold null dates, although both fields show today. A
    // valid "from" column therefore also tells whether the filter is expected.
    QCOMPARE(request.dateFilter, from.isValid());
    QCOMPARE(request.from, from);
    QCOMPARE(request.to, to);
    QCOMPARE(request.sortCriterion, criterion);
    QCOMPARE(bitText(request.sortFlags), flags);
    QCOMPARE(request.fileName, fileName);
}

// Runs the real writer twice from one dialog. Its column indexes are static and shared by all
// exports, so the second run has to set those of its own table.
void TestCsvExportDialog::secondExportFromTheSameDialog()
{
    const int report = diary->addReport();
    setEntry(report, "inspection_date", "2026-03-09");
    // One row for each of the two tables, so that both exports find data and get as far as asking
    // for a file name.
    insertRow("entry_progress", report, 1, {{"type", 4}, {"company_id", 1}, {"description", "Riss"}});
    insertRow("entry_progress", report, 2, {{"type", 3}, {"company_id", 2}, {"description", "Dach"}});
    RecordingDialog dialog(2, report);
    dialog.realWriter = true;
    dialog.show();
    KVZFileDialogHelper::setNextFileName(QString()); // cancelled
    dialog.pbExportData->click();
    // The remedy date column of table 2. The second table has no such column and does not touch
    // the index, so 6 is expected again at the end.
    QCOMPARE(KVZCDataExport::remedyDateIdx_, 6);
    choose(dialog, 0);
    // Set again so that the second export is cancelled as well and writes no file.
    KVZFileDialogHelper::setNextFileName(QString());
    dialog.pbExportData->click();
    QCOMPARE(dialog.calls.size(), 2);
    QCOMPARE(KVZCDataExport::dateIdx_, 3);
    QCOMPARE(KVZCDataExport::companyIdx_, 1);
    QCOMPARE(KVZCDataExport::recordSize_, 4);
    QCOMPARE(KVZCDataExport::remedyDateIdx_, 6);
    // The requests of earlier tests are still in this list, so only the last two are looked at.
    const auto requests = KVZFileDialogHelper::requests();
    QVERIFY(requests.size() >= 2);
    QVERIFY(requests.at(requests.size() - 2).startPath.endsWith("/Neubau - Mängel.csv"));
    QVERIFY(requests.last().startPath.endsWith("/Neubau - Abnahmen.csv"));
    QVERIFY(dialog.isVisible());
    // The options are stored even though the file dialog was cancelled, so the last exported table
    // is the one remembered.
    QCOMPARE(stored(KVZCDataExportDialog::SelectedTableKey).toInt(), 0);
    // The diary outlives this test, so the rows are removed for those that follow.
    exec("DELETE FROM entry_progress");
}

void TestCsvExportDialog::unreadableRangeIsRefused_data()
{
    addUnreadableRangeRows();
}

// A range date typed that cannot be read is refused where it was typed, left by Tab as at
// the run, and makes no file, never one from today: the warning says how to type a date,
// the field keeps the text and the focus, and the export runs with the corrected date.
void TestCsvExportDialog::unreadableRangeIsRefused()
{
    QFETCH(bool, from);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    RecordingDialog dialog(2);
    // With the real writer on, a date that slipped through would show up as a recorded call and
    // could go on to ask for a file name.
    dialog.realWriter = true;
    dialog.show();
    // Leaving a field by Tab and checking the focus only work in an active window.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.checkBoxDateFilter->setChecked(true);
    // Starts from a readable range, so the text typed below is the only thing to refuse.
    dialog.dateEditFrom->setDate(QDate(2026, 2, 1));
    dialog.dateEditTo->setDate(QDate(2026, 2, 28));
    KVZDateEdit* field = from ? dialog.dateEditFrom : dialog.dateEditTo;
    // Earlier tests may have asked for files already, so the count is compared and not expected to
    // be zero.
    const int asked = KVZFileDialogHelper::requests().size();
    typeOverField(field, typed);
    leaveField(field, dialog.pbExportData, how, false);

    QVERIFY(dialog.calls.isEmpty());
    QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
    verifyRefused(field, typed);
    // A failed check inside the helper returns only from the helper, so the failure has to be
    // noticed here before the test goes on.
    if (QTest::currentTestFailed())
        return;

    // The second half checks only the request, so the recorded call is enough.
    dialog.realWriter = false;
    typeOverField(field, QStringLiteral("15.2.26"));
    leaveField(field, dialog.pbExportData, how, true);
    QCOMPARE(dialog.calls.size(), 1);
    const Request& request = dialog.calls.last().second;
    QCOMPARE(from ? request.from : request.to, QDate(2026, 2, 15));
    // The other end of the range must keep its date: 28 February when "from" was corrected, 1
    // February when "to" was.
    QCOMPARE(from ? request.to : request.from, from ? QDate(2026, 2, 28) : QDate(2026, 2, 1));
    // Still the single box from the refusal; the corrected date adds none.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
}

// Cancelling must get through even with a date that cannot be read in a field, and without a
// writer call.
void TestCsvExportDialog::cancelPassesAnUnreadableRange()
{
    RecordingDialog dialog(2);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.checkBoxDateFilter->setChecked(true);
    verifyCancelPasses(dialog.dateEditTo, dialog.pbCancel);
    QVERIFY(dialog.calls.isEmpty());
}

void TestCsvExportDialog::eachTableRunsItsWriter()
{
    // The current report of a diary without rows: each writer finds nothing and says so
    // under its own title.
    RecordingDialog dialog(0, diary->addReport());
    dialog.realWriter = true;
    dialog.show();
    // A wrong link between a table and its writer would show in the title, which must name the
    // table just chosen.
    for (int table = 0; table < dialog.comboBoxTable->count(); ++table) {
        choose(dialog, table);
        dialog.pbExportData->click();
        QCOMPARE(KVZMessageBox::lastShown().title,
                 QString("Datenexport der Tabelle '%1'").arg(dialog.comboBoxTable->currentText()));
        QCOMPARE(KVZMessageBox::lastShown().text, QString("Die Auswahl enthält keine Datensätze."));
    }
    // The boxes were cleared before the test, so 13 means exactly one message for each table.
    QCOMPARE(KVZMessageBox::shown().size(), 13);
}

// Both starting values are needed: with only one of them, a dialog that forced the flag to that
// value would go unnoticed.
void TestCsvExportDialog::documentStaysAsItWas_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("saved") << false;
    QTest::newRow("changed") << true;
}

// Takes the dialog through restoring dates, a refused export and a cancel, then checks the
// document's modified flag. The inner block makes the dialog's destruction part of what is
// checked.
void TestCsvExportDialog::documentStaysAsItWas()
{
    QFETCH(bool, modified);
    store(KVZCDataExportDialog::FromDateKey, QDate(2026, 1, 2));
    store(KVZCDataExportDialog::ToDateKey, QDate(2026, 2, 3));
    KVZDocument::setModified(modified);
    {
        RecordingDialog dialog(-1);
        dialog.show();
        QCOMPARE(dialog.dateEditTo->date(), QDate(2026, 2, 3));
        dialog.checkBoxDateFilter->setChecked(true);
        dialog.dateEditFrom->setText("nonsense");
        dialog.pbExportData->click();
        QVERIFY(dialog.calls.isEmpty());
        // The refused text stays in the field and is not replaced by the stored or today's date.
        QCOMPARE(dialog.dateEditFrom->text(), QString("nonsense"));
        dialog.pbCancel->click();
    }
    QCOMPARE(KVZDocument::isModified(), modified);
}

// Tab goes round the dialog in reading order from the table choice, the buttons below last,
// Shift+Tab the other way, and every stop shows its focus. A choice is one stop. Without
// the filters the default button has no button beside it that would take its default look
// away, so only a focus frame shows it has the focus.
void TestCsvExportDialog::tabGoesRoundInReadingOrder_data()
{
    QTest::addColumn<bool>("filters");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("stops");
    // Going forward, a radio group is entered at its checked button, here the defaults. "Nach
    // Datum" is the date filter box; the sort radio is labelled "Nach Erfassungsdatum" for the
    // table used.
    const QStringList all{"Daten aus aktuellem Baubericht",
                          "Nur Daten der Firma",
                          "Daten ohne Firmenzuordnung",
                          "Nach Datum",
                          "von",
                          "bis",
                          "Nach Erfassungsdatum",
                          "Aufsteigend",
                          "Firmen",
                          "Alle auswählen",
                          "Auswahl aufheben",
                          "Auswahl umkehren",
                          "Daten exportieren",
                          "Abbrechen",
                          "Tabelle"};
    QTest::newRow("Tab, with the filters") << true << true << all;
    // The toolkit enters a choice from behind at its last button.
    const QStringList back{
        "Abbrechen",  "Daten exportieren",          "Absteigend",          "Nach Firmenname",
        "Nach Datum", "Daten ohne Firmenzuordnung", "Nur Daten der Firma", "Daten aller Bauberichte",
        "Tabelle"};
    QTest::newRow("Shift+Tab, without them") << false << false << back;
}

void TestCsvExportDialog::tabGoesRoundInReadingOrder()
{
    QFETCH(bool, filters);
    QFETCH(bool, forward);
    QFETCH(QStringList, stops);
    // Table 2 gives the sort radio a label different from the date filter box, so the two stops
    // can be told apart by their text.
    RecordingDialog dialog(2);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.checkBoxCompanyFilter->setChecked(filters);
    dialog.checkBoxDateFilter->setChecked(filters);
    dialog.comboBoxTable->setFocus(Qt::TabFocusReason);
    // Names a stop by its label, or by a fixed word for the widgets without one. Anything else
    // becomes "?", so an unexpected stop fails the comparison instead of being passed over.
    KvzTest::FocusWalk walk([&dialog](QWidget* stop) {
        if (auto* button = qobject_cast<QAbstractButton*>(stop))
            return button->text();
        if (stop == dialog.dateEditFrom)
            return QStringLiteral("von");
        if (stop == dialog.dateEditTo)
            return QStringLiteral("bis");
        if (stop == dialog.listWidgetCompanies)
            return QStringLiteral("Firmen");
        return QString::fromLatin1(stop == dialog.comboBoxTable ? "Tabelle" : "?");
    });
    const Qt::Key key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
    QCOMPARE(walk.walk(key, QStringLiteral("Tabelle"), stops.size()), stops);
    walk.walk(key, QString(), 1);
    // Holds the stops that did not show their focus, so an empty list is required in both
    // directions.
    QCOMPARE(walk.unseen(), QStringList());
}

// The test class has Q_OBJECT and is declared in a source file, so its moc code has to be included
// here after the class, as the last line does.
KVZ_TEST_MAIN(TestCsvExportDialog)
#include "tst_csvexportdialog.moc"
