/*
 * Drives the list dialog and its printouts against one small diary and checks rows, albums,
 * settings, file names, messages and finished PDFs. initTestCase() builds the diary once and the
 * test functions share it, so most expectations are counts and orders derived from the rows stored
 * there. init() clears settings, shown messages and recorded desktop calls before each run, but
 * not the list of file dialogs asked for; tests therefore compare that list with a count taken
 * beforehand. Functions run in the order of their declaration, and data that one of them adds to
 * the diary stays for the later ones unless it is removed or rolled back.
 */
#include "ckzconfig.h"
#include "ckzmangellistedialog.h"
#include "ckzmangelprintout.h"
#include "ckzprintout.h"
#include "ckzshared.h"
#include "kvzdateedit.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzprogramlanguage.h"
#include "kvzrangedates.h"
#include "kvzsectionrows.h"
#include "kvzsections.h"
#include "kvztestsupport.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;

namespace {
// Ids fixed here so that rows can name their company before anything is looked up. Alpha also
// sorts before Beta by name, which the tests of the company order rely on.
const int Alpha = 10;
const int Beta = 11;

// Stores one 64 x 48 picture whose thumbnail is the same JPEG, so both width and height pairs have
// to stay equal to the size of the image. The new row has the highest id, by which photo() finds
// it directly afterwards.
void storeImage()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // QImage can only write to a device that is already open for writing; without this the column
    // would hold an empty array.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    insert("image", {{"image", jpeg},
                     {"image_ct", "image/jpeg"},
                     {"image_width", 64},
                     {"image_height", 48},
                     {"thumbnail", jpeg},
                     {"thumbnail_ct", "image/jpeg"},
                     {"thumbnail_width", 64},
                     {"thumbnail_height", 48}});
}

// Serves two purposes: called right after an insert it gives the id of the new row, and plus one
// it gives the next free number.
int lastId(const QString& table)
{
    QSqlQuery query(*KVZDocument::database());
    query.exec(QStringLiteral("SELECT MAX(id) FROM %1").arg(table));
    // MAX over an empty table still yields one row, holding NULL, and toInt() turns that into 0.
    // The first number derived with + 1 is then 1.
    return query.next() ? query.value(0).toInt() : 0;
}

// Keeps the order and repeats of the widget, so one comparison checks sorting, duplicates and
// texts together.
QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// QMap iterates by ascending key, so the ids come out in album order, and within one key in the
// order the photos were added. A comparison with an expected list thus checks the order as well.
QList<int> photoIds(const QMap<int, QList<CPhoto>>& album)
{
    QList<int> ids;
    for (const QList<CPhoto>& photos : album)
        for (const CPhoto& photo : photos)
            ids << photo.id;
    return ids;
}

// The leftmost character is bit 0, not the highest bit: "110" sets bits 0 and 1 and leaves bit 2
// clear. In the options bit 0 stands for the current report only, bit 1 for rows without company
// and bit 2 for chosen companies; in the sort bits "01" is ascending and "10" descending.
QBitArray bits(const QString& text)
{
    // All bits start cleared, so a character other than '1' simply leaves its bit at 0.
    QBitArray out(text.size());
    for (int i = 0; i < text.size(); ++i)
        out.setBit(i, text.at(i) == '1');
    return out;
}
} // namespace

// Holds the shared diary and the ids of the rows put into it. The declaration order of the slots
// matters: noCompanyChosen() expects that no file dialog was asked for yet, so the tests that ask
// for one come after it.
class TestListDialog : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    // at(0) is the report of 3 February 2014, at(1) that of 10 February. Dialogs and printouts
    // receive these ids as the current report.
    QList<int> reports;
    // Ids of rows in entry_progress; 0 until initTestCase() has run.
    int riss = 0, fuge = 0, tuer = 0;         // deficiencies of Beta, Alpha and none
    // Each list is in the order of insertion, which is also the order expected inside an album.
    QList<int> rissPhotos, fugePhotos, loose; // loose: company 10, then none
    // Takes the PDFs of all tests and is deleted with its contents when the test object goes.
    // Files stay between tests, so a test for a missing file needs a name that no other test
    // writes.
    QTemporaryDir dir;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void deficiencyRows();
    void annexFollowsTheRows();
    void failedPhotoQueryKeepsTheCount();

    void kindLayout_data();
    void kindLayout();
    void firstUseAndShows();
    void settingsRoundTrip();
    void hourListFirmaAndAnonymous();
    void runRequest();
    void unreadableRangeIsRefused_data();
    void unreadableRangeIsRefused();
    void cancelPassesAnUnreadableRange();
    void readIdsWidensByName();
    void noCompanyChosen();
    void tableKindsClose();
    void deficiencyListToPdf();
    void proposedFileNames_data();
    void proposedFileNames();
    void deficiencyPagesIncludeTheAlbums();
    void hourAndEquipmentListsToPdf_data();
    void hourAndEquipmentListsToPdf();
    void emptyTableListsWriteNothing_data();
    void emptyTableListsWriteNothing();
    void emptyListNamesWhatLeftItEmpty_data();
    void emptyListNamesWhatLeftItEmpty();
};

// A check that fails in here keeps Qt Test from running any test function, so no test meets a
// half-built diary.
void TestListDialog::initTestCase()
{
    // The expected texts hold German weekdays, dates and decimal commas, such as "Montag,
    // 03.02.2014" and "8,00", so the result must not depend on the locale of the machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    CKzShared::setCompanyOutputFormat1Defaults();
    diary = std::make_unique<DiaryFixture>();
    QVERIFY(diary->created());
    // The reports lie a week apart, so a range can take in one, both or neither: 3 February alone
    // picks the first, the whole month both, January 2001 none.
    for (const char* date : {"2014-02-03", "2014-02-10"}) {
        reports << diary->addReport();
        setEntry(reports.last(), "inspection_date", date);
    }
    // A free text of the report itself, not a row of entry_progress. It becomes a list row with id
    // -1 and 0 pictures, and only the first report has one.
    setEntry(reports.at(0), "deficiencies", "Reinigung fehlt");
    insertCompany(Alpha, "Alpha Bau", "");
    insertCompany(Beta, "Beta Bau", "");
    // The double and the trailing blank are intended: firstUseAndShows() expects the list to show
    // "Gamma Bau" with single blanks.
    insertCompany(20, "Gamma  Bau ", "");
    // Adds a deficiency to the report with the given index and returns its id, which the photos
    // need as their relation. Type and company are set after the values are copied, so they win
    // over entries of the same name.
    const auto deficiency = [&](int report, const QVariant& company, const QVariantMap& values) {
        QVariantMap row = values;
        row.insert("type", 4);
        row.insert("company_id", company);
        insertRow("entry_progress", reports.at(report), lastId("entry_progress") + 1, row);
        return lastId("entry_progress");
    };
    // The picture count is stored with the row and has to agree with the photos added below: two
    // for this row, one for the next.
    riss = deficiency(0, Beta,
                      {{"roomname", "EG Flur"},
                       {"roombook_number", "R 12"},
                       {"description", "Riss"},
                       {"date", "2014-03-01"},
                       {"image_cnt", 2}});
    fuge = deficiency(1, Alpha, {{"description", "Fuge offen"}, {"image_cnt", 1}});
    // A null integer is stored as SQL NULL, which makes this the deficiency without company. It
    // appears only where bit 1 of the options is set.
    tuer =
        deficiency(1, QVariant(QVariant::Int), {{"roombook_number", "R 7"}, {"description", "Tür klemmt"}});
    // Stores a picture of its own for each photo. The image has to go in first, because the photo
    // row refers to it by the highest id in the image table.
    const auto photo = [&](int report, int relation, const QVariant& company) {
        storeImage();
        insertRow("entry_photo", reports.at(report), lastId("entry_photo") + 1,
                  {{"type", 2},
                   {"photo_image_id", lastId("image")},
                   {"relation_id", relation},
                   {"company_id", company},
                   {"caption", "Foto"}});
        return lastId("entry_photo");
    };
    rissPhotos << photo(0, riss, Beta) << photo(0, riss, Beta);
    fugePhotos << photo(1, fuge, Alpha);
    // Neither relation, 0 nor -1, points to a deficiency, so both photos belong to the unrelated
    // album. They differ in the company, which decides whether the second one is listed without
    // bit 1.
    loose << photo(1, 0, Alpha) << photo(1, -1, QVariant(QVariant::Int));
    // The second report's obstruction and equipment, both without company.
    insertRow("entry_progress", reports.at(1), lastId("entry_progress") + 1,
              {{"type", KVZSections::ProgressObstruction},
               {"description", "Zufahrt gesperrt"},
               {"company_id", QVariant(QVariant::Int)}});
    // Operating time is in minutes: the 90 stored in hourAndEquipmentListsToPdf() prints as 1:30.
    // With no company and a date of 10 February, this row is left out by a range of 3 February
    // alone.
    insertRow(
        "entry_equipment", reports.at(1), 1,
        {{"equipment", "Rüttelplatte"}, {"company_id", QVariant(QVariant::Int)}, {"operating_time", 45}});
}

void TestListDialog::cleanupTestCase()
{
    // Gives up the diary now, not only when the test object is destroyed after the last function.
    diary.reset();
    QLocale::setDefault(QLocale::c());
}

// Runs before each test function and before each of its data rows, so every row starts with the
// choices of a first use.
void TestListDialog::init()
{
    // The dialogs store their choices in QSettings. Left over from the test before, they would
    // change which rows, order and checkboxes the next one sees.
    QSettings().clear();
    CKzConfig::self()->set_default_values();
    // Lets a test demand exactly one message or none, without counting those of earlier tests.
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
    // Opening a dialog and loading its settings must not mark the diary as changed; the tests can
    // only tell that if the flag starts out false.
    KVZDocument::setModified(false);
}

void TestListDialog::deficiencyRows()
{
    CKzMangelPrintout list(nullptr, reports.at(0));
    // Rows are plain lists of strings read by position. These two columns carry the id and the
    // picture count, and the expected rows below end with them.
    QCOMPARE(CKzTablePrintout::idIdx_, 6);
    QCOMPARE(CKzTablePrintout::imageCntIdx_, 7);
    // All reports and rows without company. That makes four rows: Riss and Fuge with a company,
    // the free text, and the door without one.
    QVERIFY(list.read_data(bits("010"), false, QDate(), QDate(), {}, true));
    QCOMPARE(list.rows.size(), 4);
    // Company rows, then the reports' free texts, then the rows without company.
    QCOMPARE(list.rows.at(2).toList(),
             (QList<QString>{"Reinigung fehlt", "", "Erfasst am: Montag, 03.02.2014", "", "2014-02-03", "",
                             "-1", "0"}));
    QCOMPARE(list.rows.at(3).at(0), QString("R 7\nTür klemmt"));
    // Before sort() the order of the two company rows is not fixed, so the row of Riss is found by
    // its room name.
    QVector<QString> rissRow = list.rows.at(0).at(0).startsWith("EG") ? list.rows.at(0) : list.rows.at(1);
    QCOMPARE(rissRow.toList(),
             (QList<QString>{"EG Flur (R 12)\nRiss\n2 Bilder im Anhang", "Beta Bau\n(Rohbau)",
                             "Erfasst am: Montag, 03.02.2014", "Beseitigung bis: Samstag, 01.03.2014",
                             "2014-02-03", "2014-03-01", QString::number(riss), "2"}));

    // The current report only: the free text of report 2 is none, its deficiency without
    // company comes; chosen companies narrow the company rows alone.
    CKzMangelPrintout current(nullptr, reports.at(1));
    // Fuge belongs to Alpha and Riss to the other report, so the choice of Beta leaves no company
    // row here. Bit 1 still brings in the door, and the list has one row.
    QVERIFY(current.read_data(bits("111"), false, QDate(), QDate(), {Beta}, false));
    QCOMPARE(current.rows.size(), 1);
    QCOMPARE(current.rows.at(0).at(0), QString("R 7\nTür klemmt"));
    CKzMangelPrintout range(nullptr, 0);
    // The range ends before it begins, yet 3 February is found: Riss and its report's free text
    // come, the rows of 10 February do not. The last argument is false, so the text of Riss lacks
    // the line about pictures in the annex.
    QVERIFY(range.read_data(bits("010"), true, QDate(2014, 2, 3), QDate(2014, 2, 1), {}, false));
    QCOMPARE(range.rows.size(), 2);
    QCOMPARE(range.rows.at(0).at(0), QString("EG Flur (R 12)\nRiss"));
}

// The album of related photos has to follow the printed order of the rows, and the two photo
// albums have to follow the same options as the rows.
void TestListDialog::annexFollowsTheRows()
{
    CKzMangelPrintout list(nullptr, 0);
    QVERIFY(list.read_data(bits("000"), false, QDate(), QDate(), {}, true));
    list.sort(CKzListPrintout::ByCompany, bits("01"));
    QCOMPARE(list.rows.at(0).at(CKzMangelPrintout::IdIndex).toInt(), fuge); // Alpha first
    // Has to come after sort(), because the related album is filled along the sorted rows: Fuge's
    // one photo comes before Riss's two, three in all.
    list.readImagesInfo(bits("000"), false, QDate(), QDate(), {}, true, true);
    QCOMPARE(photoIds(list.relatedImages_), fugePhotos + rissPhotos);
    QCOMPARE(list.relatedImageCount_, 3);
    // Without bit 1 only the loose photo of a company.
    QCOMPARE(photoIds(list.unrelatedImages_), QList<int>{loose.at(0)});
    QCOMPARE(list.unrelatedImageCount_, 1);

    CKzMangelPrintout all(nullptr, 0);
    QVERIFY(all.read_data(bits("010"), false, QDate(), QDate(), {}, true));
    // Without the ascending bit Beta comes before Alpha, so the same photos are expected the other
    // way round.
    all.sort(CKzListPrintout::ByCompany, bits("00"));
    all.readImagesInfo(bits("010"), false, QDate(), QDate(), {}, true, true);
    QCOMPARE(photoIds(all.relatedImages_), rissPhotos + fugePhotos);
    QList<int> unrelated = photoIds(all.unrelatedImages_);
    // With bit 1 both loose photos are listed. Their order among themselves is left open, so the
    // ids are sorted before the comparison.
    std::sort(unrelated.begin(), unrelated.end());
    QCOMPARE(unrelated, loose);
    QVERIFY(KVZMessageBox::shown().isEmpty());
}

// A failing query must show one message and add neither to the count nor to the album, or the
// numbering of the pictures would promise photos that are not there.
void TestListDialog::failedPhotoQueryKeepsTheCount()
{
    CKzMangelPrintout list(nullptr, 0);
    // The second argument becomes the key in the album. Riss brings two photos under key 0, the
    // state that must survive the failure below.
    list.addRelatedImagesInfo2Album(riss, 0);
    QCOMPARE(list.relatedImageCount_, 2);
    exec("BEGIN");
    // Makes the next photo query fail. The transaction round it lets the rollback bring the table
    // back for the later tests.
    exec("DROP TABLE image");
    list.addRelatedImagesInfo2Album(fuge, 1);
    exec("ROLLBACK");
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(list.relatedImageCount_, 2);
    // No empty entry for key 1 may be left behind.
    QCOMPARE(list.relatedImages_.keys(), QList<int>{0});
}

void TestListDialog::kindLayout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("group");
    // One character per button, in the order of the list in kindLayout(): "101" shows date and
    // company and hides the remedy date.
    QTest::addColumn<QString>("sortButtons"); // date, remedy, company shown
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("remedyText");
    QTest::newRow("deficiencies") << 0 << "Mängelliste drucken"
                                  << "Auswahl der Mängel"
                                  << "111"
                                  << "Nach Erfassungsdatum"
                                  << "Nach Beseitigungsdatum";
    QTest::newRow("delays") << 2 << "Liste der Verzüge drucken"
                            << "Auswahl der Verzüge"
                            << "111"
                            << "Nach Erfassungsdatum"
                            << "Nach Aufarbeitungsdatum";
    // The remedy button is hidden for this kind but keeps its standard text, so that text is still
    // checked.
    QTest::newRow("plans") << 7 << "Liste der Pläne und Dokumente drucken"
                           << "Auswahl der Pläne und Dokumente"
                           << "101"
                           << "Nach Datum"
                           << "Nach Beseitigungsdatum";
    QTest::newRow("equipment") << 9 << "Geräteeinsatz"
                               << "Auswahl der Geräte und Maschinen"
                               << "000"
                               << "Nach Datum"
                               << "Nach Beseitigungsdatum";
}

void TestListDialog::kindLayout()
{
    QFETCH(int, kind);
    QFETCH(QString, window);
    QFETCH(QString, group);
    QFETCH(QString, sortButtons);
    QFETCH(QString, dateText);
    QFETCH(QString, remedyText);
    CKzMangelListeDialog dialog(nullptr, reports.at(0), kind, diary->doc());
    QCOMPARE(dialog.windowTitle(), window);
    QCOMPARE(dialog.groupBoxSelection->title(), group);
    // The order has to match the characters of sortButtons, since both are read with the same
    // index.
    const QList<QRadioButton*> sort{dialog.radioButtonSortByDate, dialog.radioButtonSortByRemedyDate,
                                    dialog.radioButtonSortByCompany};
    // The dialog is never shown here, so isVisible() would be false for each button. isHidden()
    // tells whether a button was hidden explicitly.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(!sort.at(i)->isHidden(), sortButtons.at(i) == '1');
    QCOMPARE(dialog.radioButtonSortByDate->text(), dateText);
    QCOMPARE(dialog.radioButtonSortByRemedyDate->text(), remedyText);
    // The picture group exists for deficiencies alone and is a null pointer for the other kinds,
    // so code that uses it has to check the kind or the pointer. The output group likewise exists
    // only from kind 8 on.
    QCOMPARE(dialog.groupBoxImages != nullptr, kind == 0);
    QCOMPARE(dialog.groupBoxOutput != nullptr, kind >= 8);
    // Unlike the groups, this checkbox exists for all the kinds tested; only its initial state
    // differs.
    QCOMPARE(dialog.checkBoxCompanyOutput->isChecked(), kind == 0 || kind >= 8);
    if (kind == 9)
        QCOMPARE(dialog.checkBoxCompanyOutput->text(),
                 QString("&Zusätzliche Firmenliste mit Gesamtleistungszeiten"));
}

// With the settings cleared, the dialog must open with its built-in choices: the current report,
// no filters, ascending by date and all picture options on.
void TestListDialog::firstUseAndShows()
{
    CKzMangelListeDialog dialog(nullptr, reports.at(0), 0, diary->doc());
    // Showing the dialog fills the company list. The second show must not add the companies again.
    dialog.show();
    dialog.hide();
    dialog.show();
    QVERIFY(!KVZDocument::isModified());
    QVERIFY(dialog.radioButtonCurrentReport->isChecked());
    QVERIFY(!dialog.checkBoxFirma->isChecked());
    QVERIFY(!dialog.listWidgetCompanies->isEnabled());
    QVERIFY(!dialog.checkBoxAnonymous->isChecked());
    QVERIFY(!dialog.checkBoxDateFilter->isChecked());
    QVERIFY(!dialog.dateEditFrom->isEnabled());
    QVERIFY(dialog.radioButtonSortByDate->isChecked());
    QVERIFY(dialog.radioButtonAscending->isChecked());
    QVERIFY(dialog.imagesInListOutput && dialog.imagesAsAnnexOutput && dialog.unrelatedImagesOutput);
    QCOMPARE(dialog.companyListOutput, 1);
    // Two shows, each company once; blanks simplified.
    QCOMPARE(items(dialog.listWidgetCompanies),
             (QStringList{"Alpha Bau (Rohbau)", "Beta Bau (Rohbau)", "Gamma Bau (Rohbau)"}));
    // Unrelated pictures are part of the annex, so their checkbox is disabled with it. The flag
    // follows at once, without a run or a save.
    dialog.checkBoxImagesAsAnnex->setChecked(false);
    QVERIFY(!dialog.checkBoxUnrelatedImages->isEnabled());
    QVERIFY(!dialog.imagesAsAnnexOutput);
}

// The choices are saved by a dialog of kind 1 and read by one of kind 0, which shows that the
// kinds share their settings.
void TestListDialog::settingsRoundTrip()
{
    {
        CKzMangelListeDialog dialog(nullptr, reports.at(0), 1, diary->doc());
        dialog.show();
        dialog.radioButtonAllReports->setChecked(true);
        dialog.checkBoxFirma->setChecked(true);
        dialog.checkBoxAnonymous->setChecked(true);
        dialog.radioButtonSortByCompany->setChecked(true);
        dialog.radioButtonDescending->setChecked(true);
        dialog.checkBoxDateFilter->setChecked(true);
        dialog.dateEditFrom->setDate(QDate(2014, 2, 1));
        // Takes the company ids as an argument, so no list item has to be ticked. The later dialog
        // must tick Beta from the stored id.
        dialog.save_settings({Beta});
    }
    // Kind 1 has no picture group, so this choice cannot be made through the first dialog and is
    // written directly.
    QSettings().setValue(CKzMangelListeDialog::imagesAsAnnexOutputSettingsKey, false);
    CKzMangelListeDialog dialog(nullptr, reports.at(0), 0, diary->doc());
    dialog.show();
    QVERIFY(dialog.radioButtonAllReports->isChecked());
    QVERIFY(dialog.checkBoxFirma->isChecked() && dialog.listWidgetCompanies->isEnabled());
    // The list is sorted by name: item 0 is Alpha and item 1 is Beta.
    QCOMPARE(dialog.listWidgetCompanies->item(1)->checkState(), Qt::Checked);
    QCOMPARE(dialog.listWidgetCompanies->item(0)->checkState(), Qt::Unchecked);
    QVERIFY(dialog.checkBoxAnonymous->isChecked());
    QVERIFY(dialog.radioButtonSortByCompany->isChecked());
    QVERIFY(dialog.radioButtonDescending->isChecked());
    QVERIFY(dialog.dateEditFrom->isEnabled());
    QCOMPARE(dialog.dateEditFrom->date(), QDate(2014, 2, 1));
    QVERIFY(!dialog.imagesAsAnnexOutput);
    // Disabling does not untick: the choice is kept for when the annex is switched on again.
    QVERIFY(dialog.checkBoxUnrelatedImages->isChecked() && !dialog.checkBoxUnrelatedImages->isEnabled());
    QVERIFY(!KVZDocument::isModified());

    // A criterion no button stands for keeps the date.
    QSettings().setValue(CKzMangelListeDialog::SortCriteriaSettingsKey, 7);
    CKzMangelListeDialog seven(nullptr, reports.at(0), 2, diary->doc());
    seven.show();
    QVERIFY(seven.radioButtonSortByDate->isChecked());
}

// In the hour list a choice of companies excludes people without company, while the other kinds
// allow both. Both choices are stored as true, so the dialog has to settle the conflict when it
// loads them.
void TestListDialog::hourListFirmaAndAnonymous()
{
    QSettings().setValue(CKzMangelListeDialog::SelectedFirmaSettingsKey, true);
    QSettings().setValue(CKzMangelListeDialog::AnonymousSettingsKey, true);
    CKzMangelListeDialog hours(nullptr, reports.at(0), 8, diary->doc());
    hours.show();
    QVERIFY(hours.checkBoxFirma->isChecked());
    QVERIFY(!hours.checkBoxAnonymous->isChecked() && !hours.checkBoxAnonymous->isEnabled());
    // Taking back the company filter frees the checkbox but does not restore its tick; the user
    // has to set it again.
    hours.checkBoxFirma->setChecked(false);
    QVERIFY(hours.checkBoxAnonymous->isEnabled() && !hours.checkBoxAnonymous->isChecked());
    // A list of another kind still finds both choices stored, since loading them in the hour list
    // changed only the checkboxes and not the settings.
    CKzMangelListeDialog obstructions(nullptr, reports.at(0), 1, diary->doc());
    obstructions.show();
    QVERIFY(obstructions.checkBoxFirma->isChecked());
    QVERIFY(obstructions.checkBoxAnonymous->isChecked() && obstructions.checkBoxAnonymous->isEnabled());
}

// Checks what the dialog hands to the printer of the hour list, and how the printer's answer
// decides whether the dialog closes.
void TestListDialog::runRequest()
{
    QList<CKzMangelListeDialog::Request> requests;
    bool answer = false;
    // Replaces the real printing by a recorder. It refers to local variables, so it has to be
    // taken out again before this function returns; the setting is static and would outlive them.
    CKzMangelListeDialog::setTablePrinter([&](QWidget*, const CKzMangelListeDialog::Request& request) {
        requests << request;
        return answer;
    });
    CKzMangelListeDialog dialog(nullptr, reports.at(1), 8, diary->doc());
    // A slash would split the name into folder and file, so it has to become an underscore in the
    // proposed name.
    dialog.projectName = QStringLiteral("Bau/Ost");
    dialog.show();
    dialog.checkBoxAnonymous->setChecked(true);
    dialog.checkBoxDateFilter->setChecked(true);
    dialog.dateEditFrom->setDate(QDate(2014, 2, 10));
    // Deliberately earlier than the start: the request carries both dates as entered, and the
    // dialog does not swap them.
    dialog.dateEditTo->setDate(QDate(2014, 2, 1));
    dialog.radioButtonDescending->setChecked(true);
    dialog.pdf_output_clicked();
    QCOMPARE(requests.size(), 1);
    // A copy, because the second run appends to the list and could move its elements.
    const CKzMangelListeDialog::Request request = requests.first();
    // Current report from the first-use choice, rows without company from the tick above, no
    // company filter: "110".
    QCOMPARE(request.options, bits("110"));
    QCOMPARE(request.sortBits, bits("10"));
    QVERIFY(request.pdf && request.dateFilter);
    QCOMPARE(request.from, QDate(2014, 2, 10));
    QCOMPARE(request.to, QDate(2014, 2, 1));
    QCOMPARE(request.currentEntryId, reports.at(1));
    QCOMPARE(request.companyTotals, 1);
    QCOMPARE(request.fileName, QString("Bau_Ost - Baubesetzung.pdf"));
    QVERIFY(dialog.isVisible()); // nothing printed: the dialog stays
    // The choices are stored although nothing was printed, so a run that ends without output does
    // not lose them.
    QVERIFY(QSettings().value(CKzMangelListeDialog::AnonymousSettingsKey).toBool());
    answer = true;
    dialog.print_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CKzMangelListeDialog::setTablePrinter(nullptr);
}

// The shared helper supplies the columns read below: which field is used, what is typed, and how
// the field is left.
void TestListDialog::unreadableRangeIsRefused_data()
{
    addUnreadableRangeRows();
}

// A range date typed that cannot be read is refused where it was typed, left by Tab as at
// the run, and runs no list, never one from today: the warning says how to type a date, the
// field keeps the text and the focus, and the list runs with the corrected date.
void TestListDialog::unreadableRangeIsRefused()
{
    QFETCH(bool, from);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QList<CKzMangelListeDialog::Request> requests;
    CKzMangelListeDialog::setTablePrinter([&](QWidget*, const CKzMangelListeDialog::Request& request) {
        requests << request;
        return true;
    });
    CKzMangelListeDialog dialog(nullptr, reports.at(1), 8, diary->doc());
    dialog.show();
    // Focus events reach only an active window. Without one, leaving the field would not trigger
    // its check and the test would prove nothing.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The date fields are disabled until the filter is on, so this has to come before any typing.
    dialog.checkBoxDateFilter->setChecked(true);
    dialog.dateEditFrom->setDate(QDate(2014, 2, 1));
    // Both dates are valid at first, so a refusal can only come from the field typed into.
    dialog.dateEditTo->setDate(QDate(2014, 2, 28));
    KVZDateEdit* field = from ? dialog.dateEditFrom : dialog.dateEditTo;
    typeOverField(field, typed);
    leaveField(field, dialog.pushButtonPdf, how, false);

    QVERIFY(requests.isEmpty());
    verifyRefused(field, typed);
    // A failed check inside the helper leaves only the helper. This stops the test here, before
    // follow-up errors hide the first one.
    if (QTest::currentTestFailed())
        return;
    // The refused run must not store a date that it could not read.
    QVERIFY(!QSettings().contains(CKzMangelListeDialog::fromDateSettingsKey));

    // A two-digit year is accepted and means 2014 here. Only the field typed into may change; the
    // other keeps 1 or 28 February.
    typeOverField(field, QStringLiteral("15.2.14"));
    leaveField(field, dialog.pushButtonPdf, how, true);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(from ? requests.first().from : requests.first().to, QDate(2014, 2, 15));
    QCOMPARE(from ? requests.first().to : requests.first().from,
             from ? QDate(2014, 2, 28) : QDate(2014, 2, 1));
    // Still the one warning of the refusal: the corrected run adds none.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    CKzMangelListeDialog::setTablePrinter(nullptr);
}

// Cancel must get the user out even while a date field holds text that would be refused elsewhere;
// otherwise the field would trap them in the dialog.
void TestListDialog::cancelPassesAnUnreadableRange()
{
    CKzMangelListeDialog dialog(nullptr, reports.at(1), 8, diary->doc());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.checkBoxDateFilter->setChecked(true);
    verifyCancelPasses(dialog.dateEditFrom, dialog.pushButtonCancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The list shows a company name once even if several rows carry it, so read_ids() has to add the
// ids of the other rows with the ticked name. Otherwise entries filed under those rows would be
// missing from the list.
void TestListDialog::readIdsWidensByName()
{
    // The apostrophe would end a string literal if the name went into a query unescaped, so it has
    // to survive the search by name.
    insertCompany(30, "Müller's Bau", "");
    insertCompany(31, "Beta Bau", ""); // another row of the name
    exec("UPDATE company SET company='Beta Bau' WHERE id=31");
    // Copies Beta's row under id 32 with category -1, so the name has to be matched across
    // categories too.
    exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
         "telephone, "
         "telefax, mobile, email, pos) SELECT 32, -1, type, firstname, lastname, 'Beta Bau', street, plz, "
         "city, "
         "telephone, telefax, mobile, email, 32 FROM company WHERE id=11");
    exec("UPDATE company SET company='Beta Bau' WHERE id=11");
    CKzMangelListeDialog dialog(nullptr, reports.at(0), 3, diary->doc());
    dialog.show();
    // Finds the items by the id they carry, since their position shifts with the companies added
    // above.
    for (int i = 0; i < dialog.listWidgetCompanies->count(); ++i) {
        QListWidgetItem* item = dialog.listWidgetCompanies->item(i);
        const int id = item->data(Qt::UserRole).toInt();
        if (id == Beta || id == 30)
            item->setCheckState(Qt::Checked);
    }
    // A ticked item whose id 777 has no company row. There is no name to look up, yet the id
    // itself must not be dropped.
    auto* gone = new QListWidgetItem(QStringLiteral("Weg"), dialog.listWidgetCompanies);
    gone->setData(Qt::UserRole, 777);
    gone->setCheckState(Qt::Checked);
    QList<int> ids;
    QVERIFY(dialog.read_ids(ids));
    // The order of the ids is not part of the promise, only the set: 11 widens to 31 and 32, while
    // 30 and 777 stay as they are.
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{11, 30, 31, 32, 777}));
    // Later tests count on the three companies of initTestCase(). Beta is left with blanks round
    // its name, which the dialog simplifies for display.
    exec("DELETE FROM company WHERE id IN (30, 31, 32)");
    exec("UPDATE company SET company='  Beta Bau ' WHERE id=11");
}

// A company filter without a company would always give an empty list, so the run stops with a
// warning before it stores a choice or asks for a file.
void TestListDialog::noCompanyChosen()
{
    CKzMangelListeDialog dialog(nullptr, reports.at(0), 3, diary->doc());
    dialog.show();
    dialog.checkBoxFirma->setChecked(true);
    dialog.pdf_output_clicked();
    QCOMPARE(KVZMessageBox::lastShown().text, QString("Sie haben keine Firma gewählt!"));
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Liste der Weisungen drucken"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!QSettings().contains(CKzMangelListeDialog::CurrentReportSettingsKey));
    // Holds only while no earlier test has led to a file dialog, because init() does not clear
    // these requests.
    QVERIFY(KVZFileDialogHelper::requests().isEmpty());
}

// Once a list has rows, the dialog is accepted even if nothing gets written. Only an empty list
// keeps it open, as the later tests show.
void TestListDialog::tableKindsClose()
{
    // A cancelled save dialog: the choices stay stored, the dialog closes.
    CKzMangelListeDialog cancelled(nullptr, reports.at(0), 0, diary->doc());
    cancelled.show();
    KVZFileDialogHelper::setNextFileNames({});
    cancelled.pdf_output_clicked();
    QCOMPARE(cancelled.result(), int(QDialog::Accepted));
    QVERIFY(QSettings().contains(CKzMangelListeDialog::CurrentReportSettingsKey));
    // A failed read closes it as well, without a save dialog.
    const int asked = KVZFileDialogHelper::requests().size();
    CKzMangelListeDialog failed(nullptr, reports.at(0), 5, diary->doc());
    failed.show();
    exec("BEGIN");
    // Removes the table that the list of kind 5 reads, so reading fails before a save dialog could
    // appear.
    exec("DROP TABLE entry_constructionmaterial");
    failed.pdf_output_clicked();
    // Before the checks, so that a failing one does not leave the later tests without the table.
    exec("ROLLBACK");
    QCOMPARE(failed.result(), int(QDialog::Accepted));
    // The failed read is reported once and not followed by the message for an empty list.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZFileDialogHelper::requests().size(), asked);
}

// The name the PDF save dialog proposes for every kind: the project name, " - " and the
// list's name with single blanks, the list's name alone for a project without a name.
void TestListDialog::proposedFileNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("names");
    // The position is the kind, 0 to 9; the loop in proposedFileNames() uses it as the index.
    const QStringList german{"Mängelliste.pdf",  "Behinderungen.pdf", "Verzüge.pdf",
                             "Weisungen.pdf",    "Zusatzleistungen.pdf", "Baustoffe.pdf",
                             "Baumaßnahmen.pdf", "Pläne_Dokumente.pdf", "Baubesetzung.pdf",
                             "Geräteeinsatz.pdf"};
    const auto named = [](const QString& project, const QStringList& lists) {
        QStringList names;
        for (const QString& list : lists)
            names << (project.isEmpty() ? list : project + " - " + list);
        return names;
    };
    QTest::newRow("German") << "" << "Neubau" << named("Neubau", german);
    QTest::newRow("German, no project name") << "" << "" << german;
    // A name of blanks alone counts as no name, so the file must not begin with blanks or the
    // separator.
    QTest::newRow("German, blanks only") << "" << "   " << german;
    QTest::newRow("German, blanks round the name") << "" << " Neubau  " << named("Neubau", german);
    const QStringList spanish{"Lista de defectos.pdf", "Impedimentos.pdf",         "Retrasos.pdf",
                              "Instrucciones.pdf",     "Trabajos adicionales.pdf", "Materiales.pdf",
                              "Actividades de obra.pdf", "Planos_Documentos.pdf",  "Personal en obra.pdf",
                              "Uso de equipos.pdf"};
    QTest::newRow("Spanish") << "kvz_es" << "Nuevo Kelvodex" << named("Nuevo Kelvodex", spanish);
    QTest::newRow("Spanish, no project name") << "kvz_es" << "" << spanish;
}

void TestListDialog::proposedFileNames()
{
    QFETCH(QString, language);
    QFETCH(QString, project);
    QFETCH(QStringList, names);
    // Has to exist before the dialogs are built, because the list names in the file names are
    // translated.
    ProgramLanguage translation(language);
    QVERIFY(translation.ready());
    for (int kind = 0; kind < 10; ++kind) {
        CKzMangelListeDialog dialog(nullptr, reports.at(0), kind, diary->doc());
        dialog.projectName = project;
        QCOMPARE(dialog.pdfFileName(), names.at(kind));
    }

    // The run proposes it: to the save dialog of a table list, to the hour list.
    QSettings().setValue(QStringLiteral("PDFExport/stdDeficiencyListPDFDir"), dir.path());
    // All reports and rows without company, so that the deficiency list has rows; an empty one
    // would stop before the save dialog and propose nothing.
    QSettings().setValue(CKzMangelListeDialog::CurrentReportSettingsKey, false);
    QSettings().setValue(CKzMangelListeDialog::AnonymousSettingsKey, true);
    const int asked = KVZFileDialogHelper::requests().size();
    KVZFileDialogHelper::setNextFileNames({}); // the save dialog cancelled
    CKzMangelListeDialog deficiencies(nullptr, reports.at(0), 0, diary->doc());
    deficiencies.projectName = project;
    deficiencies.show();
    deficiencies.pdf_output_clicked();
    QCOMPARE(KVZFileDialogHelper::requests().size(), asked + 1);
    // The start path also holds the folder, so only its last part is compared.
    QCOMPARE(QFileInfo(KVZFileDialogHelper::requests().last().startPath).fileName(), names.at(0));
    QString proposed;
    // The hour list passes its name in the request and not to a save dialog, so it is caught here.
    CKzMangelListeDialog::setTablePrinter([&](QWidget*, const CKzMangelListeDialog::Request& request) {
        proposed = request.fileName;
        return true;
    });
    CKzMangelListeDialog hours(nullptr, reports.at(0), 8, diary->doc());
    hours.projectName = project;
    hours.show();
    hours.pdf_output_clicked();
    CKzMangelListeDialog::setTablePrinter(nullptr);
    QCOMPARE(proposed, names.at(8));
}

// Follows one list from the stored settings through the save dialog to the words on the page.
void TestListDialog::deficiencyListToPdf()
{
    QSettings settings;
    settings.setValue(QStringLiteral("PDFExport/stdDeficiencyListPDFDir"), dir.path());
    settings.setValue(CKzMangelListeDialog::CurrentReportSettingsKey, false);
    settings.setValue(CKzMangelListeDialog::AnonymousSettingsKey, true);
    // Criterion 2 stands for the order by company, which the words expected below follow.
    settings.setValue(CKzMangelListeDialog::SortCriteriaSettingsKey, 2);
    const QString file = dir.filePath(QStringLiteral("Neubau - Mängelliste.pdf"));
    KVZFileDialogHelper::setNextFileName(file);
    CKzMangelListeDialog dialog(nullptr, reports.at(0), 0, diary->doc());
    dialog.projectName = QStringLiteral("Neubau");
    dialog.show();
    dialog.pdf_output_clicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog must propose the stored folder together with the project and list name, here
    // exactly the path that the test saves to.
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath, file);
    QVERIFY(QFile::exists(file));
    QVERIFY(KVZMessageBox::shown().isEmpty());

    const QString text = pdfPageText(file, 0).simplified();
    QVERIFY2(text.contains("Mängelliste"), qPrintable(text));
    QVERIFY(text.contains("EG Flur (R 12)"));
    QVERIFY(text.contains("2 Bilder im Anhang"));
    QVERIFY(text.contains("1 Bild im Anhang"));
    QVERIFY(text.contains("Reinigung fehlt"));
    // By company ascending: the rows without company first, then Alpha, then Beta; album 1 alike.
    const QStringList words = pdfWords(file);
    // An empty result means that all words were found in this order. The numbering runs on through
    // both albums: Fuge has picture 1, Riss 2 and 3, so the first loose photo is 4 of 5.
    const QString order = firstMissingInOrder(words, {"Reinigung", "Tür", "Fuge", "Riss", "Bilder", "mit",
                                                      "Mangelzuordnung", "Fuge", "Riss", "Riss", "Bilder",
                                                      "ohne", "Mangelzuordnung", "Bild", "4", "von", "5"});
    QVERIFY2(order.isEmpty(), qPrintable(order));
    QVERIFY(text.contains("Bild 5 von 5"));
}

// The page count kept by the printout has to include the pages of the photo albums, or it would
// differ from the file written.
void TestListDialog::deficiencyPagesIncludeTheAlbums()
{
    CKzMangelPrintout list(nullptr, 0);
    QVERIFY(list.read_data(bits("010"), false, QDate(), QDate(), {}, true));
    list.sort(CKzListPrintout::ByDate, bits("01"));
    list.readImagesInfo(bits("010"), false, QDate(), QDate(), {}, true, true);
    list.showThumbnails_ = true;
    const QString file = dir.filePath(QStringLiteral("seiten.pdf"));
    KVZFileDialogHelper::setNextFileName(file);
    list.printList(true, file, dir.path());
    // With a single page the comparison below could hold even if the albums were not counted.
    QVERIFY(list.pages > 1);
    QCOMPARE(pdfPages(file), list.pages);
}

void TestListDialog::hourAndEquipmentListsToPdf_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // The words are looked up one by one on the first page, so their order and place do not
    // matter. The stored values show in them: 8.0 hours as 8,00 and 90 minutes as 1:30.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("emptyMessage");
    QTest::newRow("hour list") << 8 << "Neubau - Baubesetzung.pdf"
                               << "Baubesetzung Maurer 8,00 Mannstunden"
                               << "Der ausgewählte Datumsbereich enthält keine Berichte!";
    QTest::newRow("equipment") << 9 << "Neubau - Geräteeinsatz.pdf"
                               << "Geräteeinsatz Bagger 1:30 Stunden"
                               << "Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!";
}

void TestListDialog::hourAndEquipmentListsToPdf()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, words);
    QFETCH(QString, emptyMessage);
    // Both data rows use the same diary, so the entries go in only once. The workforce table
    // stands for all three inserts, which have to stay together.
    if (lastId("entry_workforce") == 0) {
        // The id is set explicitly because the time recording below refers to workforce 1.
        insertRow("entry_workforce", reports.at(0), 1, {{"id", 1}, {"company_id", Alpha}});
        insertRow("entry_time_recording", reports.at(0), 1,
                  {{"workforce_id", 1}, {"person_count", 1}, {"person_type", "Maurer"}, {"hours", 8.0}});
        insertRow("entry_equipment", reports.at(0), 1,
                  {{"equipment", "Bagger"}, {"company_id", Alpha}, {"operating_time", 90}});
    }
    QSettings settings;
    settings.setValue(QStringLiteral("PDFExport/stdDeficiencyListPDFDir"), dir.path());
    settings.setValue(CKzMangelListeDialog::CurrentReportSettingsKey, false);
    settings.setValue(CKzMangelListeDialog::SelectedFirmaSettingsKey, false);
    settings.setValue(CKzMangelListeDialog::dateFilterActiveSettingsKey, true);
    // A range of one day includes that day. It leaves out the equipment of 10 February, so the
    // page shows the excavator's entry.
    settings.setValue(CKzMangelListeDialog::fromDateSettingsKey, QDate(2014, 2, 3));
    settings.setValue(CKzMangelListeDialog::toDateSettingsKey, QDate(2014, 2, 3));
    const QString file = dir.filePath(name);
    KVZFileDialogHelper::setNextFileName(file);
    {
        CKzMangelListeDialog dialog(nullptr, reports.at(0), kind, diary->doc());
        dialog.projectName = QStringLiteral("Neubau");
        dialog.show();
        dialog.pdf_output_clicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath, file);
    QVERIFY(KVZMessageBox::shown().isEmpty());
    const QString text = pdfPageText(file, 0).simplified();
    for (const QString& word : words.split(' '))
        QVERIFY2(text.contains(word), qPrintable(text));

    // Nothing in the range: the list's message, and the dialog stays open. The hour
    // list asks for no file first, the equipment list does.
    settings.setValue(CKzMangelListeDialog::fromDateSettingsKey, QDate(2001, 1, 1));
    settings.setValue(CKzMangelListeDialog::toDateSettingsKey, QDate(2001, 1, 2));
    if (kind == 9)
        KVZFileDialogHelper::setNextFileName(dir.filePath("leer.pdf"));
    const int requests = KVZFileDialogHelper::requests().size();
    CKzMangelListeDialog dialog(nullptr, reports.at(0), kind, diary->doc());
    dialog.show();
    dialog.pdf_output_clicked();
    // Only the equipment list adds a request, as it asks for its file before it knows whether
    // there are rows.
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests + (kind == 9 ? 1 : 0));
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that was never finished, so this only rules out an
    // acceptance. That the dialog is still open follows from the visibility.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(KVZMessageBox::lastShown().text, emptyMessage);
    QVERIFY(!QFile::exists(dir.filePath("leer.pdf")));
}

void TestListDialog::emptyTableListsWriteNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    // The index is the kind, so the order has to stay 0 to 7.
    const QStringList titles{"Mängelliste drucken",
                             "Liste der Behinderungen drucken",
                             "Liste der Verzüge drucken",
                             "Liste der Weisungen drucken",
                             "Liste der Zusatzleistungen drucken",
                             "Liste der Baustoffe drucken",
                             "Liste der wichtigen Baumaßnahmen drucken",
                             "Liste der Pläne und Dokumente drucken"};
    // Only deficiencies and obstructions have rows outside the range.
    for (int kind = 0; kind < titles.size(); ++kind)
        QTest::addRow("kind %d", kind)
            << kind << titles.at(kind)
            << (kind <= 1 ? "Der ausgewählte Datumsbereich enthält keine Einträge!"
                          : "Das Bautagebuch enthält keine Einträge für diese Liste!");
}

// A date range without rows: the list's message, no save dialog, no file, and the
// dialog stays open for another range, as with the hour and equipment lists.
void TestListDialog::emptyTableListsWriteNothing()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QSettings settings;
    settings.setValue(QStringLiteral("PDFExport/stdDeficiencyListPDFDir"), dir.path());
    settings.setValue(CKzMangelListeDialog::CurrentReportSettingsKey, false);
    // Rows without company count as well, so nothing but the date range can be what empties the
    // list.
    settings.setValue(CKzMangelListeDialog::AnonymousSettingsKey, true);
    settings.setValue(CKzMangelListeDialog::dateFilterActiveSettingsKey, true);
    settings.setValue(CKzMangelListeDialog::fromDateSettingsKey, QDate(2001, 1, 1));
    settings.setValue(CKzMangelListeDialog::toDateSettingsKey, QDate(2001, 1, 2));
    const int requests = KVZFileDialogHelper::requests().size();
    CKzMangelListeDialog dialog(nullptr, reports.at(0), kind, diary->doc());
    dialog.show();
    dialog.pdf_output_clicked();
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, title);
    QCOMPARE(KVZMessageBox::lastShown().text, message);
    // The table lists read first and ask for a file afterwards, so an empty one never gets to the
    // save dialog.
    QCOMPARE(KVZFileDialogHelper::requests().size(), requests);
    QVERIFY(KVZDesktop::calls().isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestListDialog::emptyListNamesWhatLeftItEmpty_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("current"); // the shown report for "aus aktuellem Baubericht", -1 for all reports
    QTest::addColumn<bool>("withoutCompany");
    QTest::addColumn<int>("company"); // the one company ticked, 0 for no company filter
    QTest::addColumn<QDate>("from");  // null: no date range
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("message");
    const QDate none;
    // The diary has one obstruction, of 10 February and without company. The rows of kind 1 vary
    // the choices around it until it falls out for a different reason each time.
    QTest::newRow("range holds none") << 1 << -1 << true << 0 << QDate(2001, 1, 1) << QDate(2001, 1, 2)
                                      << "Der ausgewählte Datumsbereich enthält keine Einträge!";
    QTest::newRow("only rows without company, left out")
        << 1 << -1 << false << 0 << none << none
        << "Es gibt nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!";
    // The range takes in 10 February, so the date is not what removes the obstruction. The message
    // therefore names both the range and the missing company.
    QTest::newRow("only rows without company in the range, left out")
        << 1 << -1 << false << 0 << QDate(2014, 2, 1) << QDate(2014, 2, 28)
        << "Der ausgewählte Datumsbereich enthält nur Einträge ohne Firmenzuordnung, und diese sind nicht "
           "einbezogen!";
    // Rows without company are left out here too, but the choice of companies is the reason named
    // first.
    QTest::newRow("chosen company has none")
        << 1 << -1 << false << Alpha << none << none << "Die gewählten Firmen haben keine Einträge!";
    // Alpha's deficiency is of 10 February; the 3rd holds Beta's and a free text.
    QTest::newRow("chosen company has none in the range")
        << 0 << -1 << false << Alpha << QDate(2014, 2, 3) << QDate(2014, 2, 3)
        << "Die gewählten Firmen haben im ausgewählten Datumsbereich keine Einträge!";
    // The diary holds no delay at all, so naming the range would send the user looking for another
    // one in vain.
    QTest::newRow("no delays at all, whatever the range")
        << 2 << -1 << true << 0 << QDate(2014, 2, 1) << QDate(2014, 2, 28)
        << "Das Bautagebuch enthält keine Einträge für diese Liste!";
    // The obstruction is in the second report, and the first is shown here.
    QTest::newRow("current report has none")
        << 1 << 0 << true << 0 << none << none
        << "Der aktuelle Baubericht enthält keine Einträge für diese Liste!";
    QTest::newRow("equipment: range holds none")
        << 9 << -1 << true << 0 << QDate(2001, 1, 1) << QDate(2001, 1, 2)
        << "Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!";
    // The shown report is the second, whose only equipment is the plate without company.
    QTest::newRow("equipment: only without company, left out")
        << 9 << 1 << false << 0 << none << none
        << "Es gibt nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!";
    QTest::newRow("equipment: chosen company has none")
        << 9 << -1 << false << Beta << none << none << "Die gewählten Firmen haben keinen Geräteeinsatz!";
}

// An empty list says which choice left it empty, writes nothing and leaves the
// dialog open for another choice.
void TestListDialog::emptyListNamesWhatLeftItEmpty()
{
    QFETCH(int, kind);
    QFETCH(int, current);
    QFETCH(bool, withoutCompany);
    QFETCH(int, company);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, message);
    QSettings settings;
    settings.setValue(QStringLiteral("PDFExport/stdDeficiencyListPDFDir"), dir.path());
    settings.setValue(CKzMangelListeDialog::CurrentReportSettingsKey, current >= 0);
    settings.setValue(CKzMangelListeDialog::AnonymousSettingsKey, withoutCompany);
    settings.setValue(CKzMangelListeDialog::SelectedFirmaSettingsKey, company != 0);
    // With company 0 this stores the id "0", which has no effect because the filter is switched
    // off in the line before.
    settings.setValue(CKzMangelListeDialog::SelectedFirmsSettingsKey, QStringList{QString::number(company)});
    // A null date is invalid, so a row without dates runs with the filter off.
    settings.setValue(CKzMangelListeDialog::dateFilterActiveSettingsKey, from.isValid());
    settings.setValue(CKzMangelListeDialog::fromDateSettingsKey, from);
    settings.setValue(CKzMangelListeDialog::toDateSettingsKey, to);
    // The equipment list asks for its file before it reads, the table lists do not ask.
    const QString file = dir.filePath(QStringLiteral("leer.pdf"));
    const int asked = KVZFileDialogHelper::requests().size();
    if (kind == 9)
        KVZFileDialogHelper::setNextFileName(file);

    // -1 stands for all reports, but the dialog still needs a current one, so the first is passed.
    CKzMangelListeDialog dialog(nullptr, reports.at(qMax(current, 0)), kind, diary->doc());
    dialog.show();
    // Makes sure that the stored choices reached the dialog; otherwise the message could be right
    // for the wrong reason.
    QCOMPARE(dialog.checkBoxAnonymous->isChecked(), withoutCompany);
    QCOMPARE(dialog.checkBoxDateFilter->isChecked(), from.isValid());
    // Clicks the real button, so its connection to the PDF run is tested along with the message.
    QTest::mouseClick(dialog.pushButtonPdf, Qt::LeftButton);

    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, dialog.printTitle());
    QCOMPARE(KVZMessageBox::lastShown().text, message);
    QCOMPARE(KVZFileDialogHelper::requests().size(), asked + (kind == 9 ? 1 : 0));
    QVERIFY(!QFile::exists(file));
    QVERIFY(KVZDesktop::calls().isEmpty());
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc code has to be included below;
// without it the program would not link.
KVZ_TEST_MAIN(TestListDialog)
#include "tst_listdialog.moc"
