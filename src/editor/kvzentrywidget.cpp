/*
 * Shows one report of the open document at a time: a mapper ties the single fields to the report's
 * row, and each section table gets the document's model for the report's id. Opening a document
 * creates the mapper, after which actionGoto makes the moves: it lets the old report go, binds the
 * new one and clears the dirty flag. followShownReport corrects the row when the model shifts its
 * rows, because the id, not the row, identifies the report. Closing runs through actionGoto(-1)
 * while document and mapper still exist.
 */
#include "kvzentrywidget.h"
#include "kvztypedkeys.h"

#include "kvzallentrytablemodel.h"
#include "kvzcompleter.h"
#include "kvzdatawidgetmapper.h"
#include "kvzdocument.h"
#include "kvzpageswitchlearning.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvztableview.h"
#include "kvztaborder.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QHeaderView>
#include <QSqlRecord>
#include <QTabBar>
#include <QToolButton>

namespace {
// The translated tab titles, refilled by every construction of an editor.
QStringList registerNames;

// One shown column, addressed by its name in the model; type decides whether width is a percentage
// or a fixed size. Fixed columns stand outside the percentages: the workforce table has 30 + 30 +
// 40 percent beside fixed widths of 34 and 70.
struct Column
{
    const char* name;
    KVZTableView::COLUMNWIDTH_TYPE type;
    int width;
};
constexpr auto P = KVZTableView::COLUMNWIDTH_PERCENT;
constexpr auto F = KVZTableView::COLUMNWIDTH_FIXED;

} // namespace

// One section table: its view, the document's model of a report and the columns shown.
struct KVZEntryWidget::Section
{
    // Pointers to members rather than to objects, so that one static list serves every editor and
    // every document; they are resolved against ui and doc at the time of use.
    KVZTableView* Ui_KVZEntryWidgetClass::*view;
    KVZSqlTableModel* (KVZDocument::*model)(int);
    int (KVZDocument::*append)(int);
    QList<Column> columns;
};

// Each page in reading order from its first field or table, a table followed by its own buttons
// and then its section's buttons; a section's buttons before a formatted text, which keeps
// Tab for itself. The page's help button, the tab bar and the buttons above the pages come
// after the pages, so that Tab into the editor lands on the shown page's first field.
QList<QWidget*> KVZEntryWidget::tabStops() const
{
    const Ui_KVZEntryWidgetClass& u = ui;
    return {u.entrydataInspectionDate,
            u.entrydataInspectionTimeFrom,
            u.entrydataInspectionTimeTo,
            u.entrydataEnvWeather1,
            u.entrydataEnvWeather2,
            u.entrydataEnvWeather3,
            u.entrydataEnvTemperature,
            u.entrydataEnvHumidity,
            u.entrydataEnvTime,
            u.entrydataAcceptance,
            u.pbAudio,
            u.pushButtonPhotos1,
            u.pushButtonSketch1,
            u.entrydataProgress,
            u.entrydataSpecialIncident,
            u.pushButton_help1,

            u.entrydataAttendees,
            u.entrydataWorkforce,
            u.pbPrintTimeRecording,
            u.pushButton_help2,

            u.entrydataDfcy,
            u.pbStartVondrasuite,
            u.pushButtonPhotos2,
            u.pushButtonSketch2,
            u.pbPrintDfcyList,
            u.entrydataDelay,
            u.pbPrintDelayList,
            u.entrydataObstruction,
            u.pushButtonPhotos3,
            u.pushButtonSketch3,
            u.pbPrintObstructionList,
            u.pushButton_help3,

            u.entrydataConstructionMeasures,
            u.pushButtonPhotos4,
            u.pbPrintMeasureList,
            u.entrydataDirective,
            u.pbPrintDirectiveList,
            u.entrydataIntervention,
            u.pushButton_help5,

            u.entrydataAuxiliaryService,
            u.pbPrintAuxiliaryServiceList,
            u.entrydataTelephoneNotice,
            u.entrydataPrintTelephoneNotice,
            u.entrydataConcern,
            u.entrydataTests,
            u.entrydataPrintNotice,
            u.entrydataNotice,
            u.pushButton_help4,

            u.entrydataConstructionMaterial,
            u.pushButtonPhotos5,
            u.pbPrintMaterialList,
            u.entrydataConstructionMaterialSample,
            u.pushButton_help6,

            u.entrydataScheduledDelivery,
            u.pbPrintDeliveryList,
            u.pushButton_help7,

            u.entrydataEquipment,
            u.pbPrintEquipmentList,
            u.pushButton_help8,

            u.tabWidget->findChild<QTabBar*>(),
            u.pbSynch,
            u.pushButtonSave,
            u.pushButtonRevert,
            u.pushButtonFinish};
}

const QList<KVZEntryWidget::Section>& KVZEntryWidget::sections()
{
    using U = Ui_KVZEntryWidgetClass;
    using D = KVZDocument;
    // The position in this list is a section's number: appendSectionRow takes it, and
    // sectionViews() and sectionModels() return their entries in the same order. Moving an entry
    // therefore changes what a number means. The order of the column names does not arrange the
    // columns on screen, since bindSections only uses them to show and size columns.
    static const QList<Section> list{
        {&U::entrydataAttendees,
         &D::modelEntryAttendee,
         &D::appendEntryAttendee,
         {{"company_id", P, 50}, {"comment", P, 50}}},
        {&U::entrydataWorkforce,
         &D::modelEntryWorkforce,
         &D::appendEntryWorkforce,
         {{"company_id", P, 30},
          {"comment", P, 30},
          {"person_count", F, 34},
          {"person_type", P, 40},
          {"man_hours", F, 70}}},
        {&U::entrydataDelay,
         &D::modelEntryDelay,
         &D::appendEntryDelay,
         {{"description", P, 37}, {"company_id", P, 37}, {"date", P, 16}}},
        {&U::entrydataObstruction,
         &D::modelEntryObstruction,
         &D::appendEntryObstruction,
         {{"description", P, 37}, {"company_id", P, 37}, {"date", P, 16}}},
        {&U::entrydataDfcy,
         &D::modelEntryDfcy,
         &D::appendEntryDfcy,
         {{"roomname", P, 15},
          {"roombook_number", P, 15},
          {"description", P, 40},
          {"company_id", P, 30},
          {"date", F, 70},
          {"image_cnt", F, 40}}},
        {&U::entrydataAcceptance,
         &D::modelEntryAcceptance,
         &D::appendEntryAcceptance,
         {{"description", P, 50}, {"company_id", P, 50}}},
        {&U::entrydataDirective,
         &D::modelEntryDirective,
         &D::appendEntryDirective,
         {{"description", P, 50}, {"company_id", P, 50}}},
        {&U::entrydataAuxiliaryService,
         &D::modelEntryAuxiliaryservice,
         &D::appendEntryAuxiliaryservice,
         {{"description", P, 50}, {"company_id", P, 50}}},
        {&U::entrydataConstructionMeasures,
         &D::modelEntryConstructionmeasure,
         &D::appendEntryConstructionmeasure,
         {{"description", P, 18},
          {"timefrom", P, 14},
          {"timeto", P, 14},
          {"location", P, 18},
          {"kks", P, 18},
          {"company_id", P, 18}}},
        {&U::entrydataConstructionMaterial,
         &D::modelEntryConstructionmaterial,
         &D::appendEntryConstructionmaterial,
         {{"company_id", P, 17},
          {"material", P, 21},
          {"quantity", F, 60},
          {"unit", F, 60},
          {"process", P, 12},
          {"note", P, 14},
          {"material_temperature", F, 35},
          {"conditions", P, 12},
          {"workflow", P, 12},
          {"document", P, 12}}},
        {&U::entrydataScheduledDelivery,
         &D::modelEntryScheduleddelivery,
         &D::appendEntryScheduleddelivery,
         {{"deliverynumber", P, 10},
          {"deliveryindex", P, 10},
          {"deliverydate", P, 20},
          {"company_id", P, 20},
          {"comment", P, 20},
          {"document", P, 20}}},
        {&U::entrydataTelephoneNotice,
         &D::modelEntryTelephoneNotice,
         &D::appendEntryTelephoneNotice,
         {{"description", P, 42}, {"company_id", P, 42}, {"time", P, 16}}},
        {&U::entrydataConcern,
         &D::modelEntryConcern,
         &D::appendEntryConcern,
         {{"description", P, 50}, {"company_id", P, 50}}},
        {&U::entrydataEquipment,
         &D::modelEntryEquipment,
         &D::appendEntryEquipment,
         {{"equipment", P, 20},
          {"operating_zone", P, 21},
          {"company_id", P, 20},
          {"entry_time", F, 55},
          {"exit_time", F, 55},
          {"operating_time", F, 65},
          {"downtime", F, 65},
          {"downtime_reasons", P, 22},
          {"comment", P, 17}}},
    };
    return list;
}

// Nothing here needs a document: mapper and models come with slotDocumentOpened, and until then no
// report is shown.
KVZEntryWidget::KVZEntryWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    // The tab bar's scroll arrows are for the mouse; the arrow keys go from tab to tab.
    for (QToolButton* arrow : ui.tabWidget->findChild<QTabBar*>()->findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    KVZTabOrder::chain(tabStops());
    KVZTabOrder::enterPageOnClick(ui.tabWidget, tabStops());
    new KVZPageSwitchLearning(ui.tabWidget);

    // The list is shared by all editors, so without clearing it a second editor would append its
    // titles behind those of the first. registerName() reads it by tab index.
    registerNames.clear();
    for (int i = 0; i < ui.tabWidget->count(); ++i)
        registerNames.append(ui.tabWidget->tabText(i));

    updateGui();

    connect(ui.pushButtonSave, &QPushButton::clicked, this, [this] { actionSubmit(); });

    const QList<KVZTableView*> views = sectionViews();
    for (KVZTableView* view : views) {
        view->setDragEnabled(true);
        view->setAcceptDrops(true);
        view->setDropIndicatorShown(true);
        view->setDropsUntouchedRows(true);
    }
    configureViews(true);
    connectSectionButtons();

    struct CompleterField
    {
        int registerIndex;
        const char* title;
        int column;
    };
    const CompleterField weather[] = {{REGISTER_PROGRESS, QT_TR_NOOP("Witterung Bewölkung"), 1},
                                      {REGISTER_PROGRESS, QT_TR_NOOP("Witterung Niederschlag"), 2},
                                      {REGISTER_PROGRESS, QT_TR_NOOP("Witterung Wind"), 3}};
    KVZCompleterLineEdit* weatherEdits[] = {ui.entrydataEnvWeather1, ui.entrydataEnvWeather2,
                                            ui.entrydataEnvWeather3};
    // Entry i of the table belongs to edit i, so both arrays must keep the same order; the same
    // holds for the texts below. QT_TR_NOOP only marks a title for translation, and tr() looks it
    // up here at run time.
    for (int i = 0; i < 3; ++i) {
        weatherEdits[i]->setCompleterData(weather[i].registerIndex, tr(weather[i].title), 14, QString(),
                                          weather[i].column);
        weatherEdits[i]->createCompleter();
    }
    const CompleterField texts[] = {{REGISTER_PROGRESS, QT_TR_NOOP("Leistungsstand"), 5},
                                    {REGISTER_NOTES, QT_TR_NOOP("Prüfungen"), 6},
                                    {REGISTER_SITE_PROCESS, QT_TR_NOOP("Eingriffe"), 7},
                                    {REGISTER_PROGRESS, QT_TR_NOOP("Vorkommnisse"), 8},
                                    {REGISTER_NOTES, QT_TR_NOOP("Notizen"), 9}};
    KVZRichTextEdit* textEdits[] = {ui.entrydataProgress, ui.entrydataTests, ui.entrydataIntervention,
                                    ui.entrydataSpecialIncident, ui.entrydataNotice};
    for (int i = 0; i < 5; ++i) {
        textEdits[i]->setCompleter(new KVZCompleter(texts[i].registerIndex, tr(texts[i].title), 14, QString(),
                                                    texts[i].column, textEdits[i]->editor()));
    }

    // The event arrives in customEvent; the destructor takes the editor off the controller again,
    // so that no event goes to a deleted object.
    KzEventsController::instance()->append(this, EVENT_GOTO_REPORT);

    ui.pushButtonSave->setEnabled(false);
    ui.pushButtonSave->hide();
    ui.pushButtonRevert->setEnabled(false);
    ui.pushButtonRevert->hide();
    ui.pbSynch->setStyleSheet(QStringLiteral("text-align:left;"));
    ui.pbSynch->hide();
    ui.pushButtonFinish->setStyleSheet(QStringLiteral("text-align:left;"));

    for (KVZRichTextEdit* edit : {ui.entrydataProgress, ui.entrydataSpecialIncident, ui.entrydataIntervention,
                                  ui.entrydataTests, ui.entrydataNotice}) {
        edit->editor()->enableLargeEditorButton(true);
        edit->editor()->positionLargeEditorButton();
    }
}

KVZEntryWidget::~KVZEntryWidget()
{
    KzEventsController::instance()->remove(this);
    // The fields go after this body: one that had the focus would write itself into the
    // report on its way out, and the change would reach this half-gone editor.
    RemoveMappings();
}

// The enum value is used as the tab index, so the enum has to follow the order of the tabs. The
// result is empty for a value outside the tabs and before the first editor has been constructed.
QString KVZEntryWidget::registerName(RegisterNames n)
{
    if (n < 0 || n >= registerNames.size())
        return QString();
    return registerNames.at(n);
}

QList<KVZTableView*> KVZEntryWidget::sectionViews() const
{
    QList<KVZTableView*> views;
    for (const Section& section : sections())
        views.append(ui.*section.view);
    return views;
}

// Model i belongs to view i of sectionViews(). A document must be set, as the models are asked
// from it.
QList<KVZSqlTableModel*> KVZEntryWidget::sectionModels(int reportId) const
{
    QList<KVZSqlTableModel*> models;
    for (const Section& section : sections())
        models.append((doc->*section.model)(reportId));
    return models;
}

// The view has marked the document modified; the new row shows through the section's model.
// A finished report takes no rows, whichever gesture asks for one.
void KVZEntryWidget::appendSectionRow(int section)
{
    if (!doc || entryRow == -1 || shownIsLocked())
        return;
    // Kept before the append, because the model's signals can set dirty while the row is being
    // added. The section number must be a valid position in sections().
    dirtyBeforeAdd = dirty;
    (doc->*sections().at(section).append)(entryId);
}

void KVZEntryWidget::configureViews(bool editable)
{
    // CurrentChanged is left out, so moving from cell to cell with the arrow keys opens no cell
    // editor.
    const auto triggers = QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
    for (KVZTableView* view : sectionViews()) {
        if (editable) {
            view->setEditTriggers(triggers);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            view->setSelectionBehavior(QAbstractItemView::SelectRows);
        } else {
            view->setEditTriggers(QAbstractItemView::AllEditTriggers);
            view->setSelectionMode(QAbstractItemView::NoSelection);
        }
    }
}

// Binds each field's named property to a column of the report model. Columns are looked up by
// name, so their order in the table may change. For the formatted texts the inner editor is
// mapped, not the surrounding widget, since the "html" property is read and written there.
void KVZEntryWidget::AddMappings()
{
    KVZAllEntryTableModel* model = doc->modelEntryAll();
    mapper->setModel(model);
    mapper->setSubmitPolicy(KVZDataWidgetMapper::SUBMIT_AUTO);
    const struct
    {
        const char* column;
        QWidget* widget;
        const char* property;
    } mappings[] = {
        {"inspection_date", ui.entrydataInspectionDate, "boundDate"},
        {"inspection_time_from", ui.entrydataInspectionTimeFrom, "time"},
        {"inspection_time_to", ui.entrydataInspectionTimeTo, "time"},
        {"env_time", ui.entrydataEnvTime, "time"},
        {"env_weather1", ui.entrydataEnvWeather1, "text"},
        {"env_weather2", ui.entrydataEnvWeather2, "text"},
        {"env_weather3", ui.entrydataEnvWeather3, "text"},
        {"env_temperature", ui.entrydataEnvTemperature, "text"},
        {"env_humidity", ui.entrydataEnvHumidity, "text"},
        {"progress", ui.entrydataProgress->editor(), "html"},
        {"tests", ui.entrydataTests->editor(), "html"},
        {"interventions", ui.entrydataIntervention->editor(), "html"},
        {"special_incidents", ui.entrydataSpecialIncident->editor(), "html"},
        {"notice", ui.entrydataNotice->editor(), "html"},
        {"construction_material_sample", ui.entrydataConstructionMaterialSample, "checked"},
        {"print_telephone_notice", ui.entrydataPrintTelephoneNotice, "checked"},
        {"print_notice", ui.entrydataPrintNotice, "checked"},
    };
    for (const auto& m : mappings)
        mapper->addMapping(m.widget, model->fieldIndex(QLatin1String(m.column)), m.property);
}

// The pointer is cleared because closing a document and the destructor both come here: deleting
// null does nothing, and followShownReport takes a null mapper as a sign to stay idle.
void KVZEntryWidget::RemoveMappings()
{
    delete mapper;
    mapper = nullptr;
}

void KVZEntryWidget::slotDocumentOpened(KVZDocument* document)
{
    doc = document;
    mapper = new KVZDataWidgetMapper(this);
    // With both at -1 the actionGoto below skips its release step, which would otherwise ask this
    // document for the models of a report shown from an earlier one.
    entryRow = -1;
    entryId = -1;
    AddMappings();
    // The shown report stays tied to its id whatever the model does to its rows.
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    connect(all, &QAbstractItemModel::modelReset, this, &KVZEntryWidget::followShownReport);
    connect(all, &QAbstractItemModel::layoutChanged, this, &KVZEntryWidget::followShownReport);
    connect(all, &QAbstractItemModel::rowsMoved, this, &KVZEntryWidget::followShownReport);
    for (auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        // Only changes at or above the shown row can shift it. With row 5 shown, an insertion at 7
        // is ignored, while one at 5 moves the report to row 6. With no report shown entryRow is
        // -1 and the test fails for every row.
        connect(all, rowsChanged, this, [this](const QModelIndex&, int first, int) {
            if (first <= entryRow)
                followShownReport();
        });
    }
    // A save opens the document again: its report stays, and nothing else moves.
    const int kept = reopenId == -1 ? -1 : all->rowById(reopenId);
    // rowById gives -1 for a report that no longer exists, and the first report is shown then, as
    // it is when none was to be kept.
    if (kept != -1)
        actionGoto(kept);
    else
        actionToFirst();
}

// The order matters: actionGoto(-1) needs doc to disconnect the section models and to empty the
// views, and only then may the mapper and doc go. Disconnecting the report model with wildcards
// also removes the lambdas connected in slotDocumentOpened. updateGui comes last, so that it sees
// the state without a document.
void KVZEntryWidget::slotDocumentClosed(KVZDocument*)
{
    actionGoto(-1);
    if (doc && doc->modelEntryAll())
        disconnect(doc->modelEntryAll(), nullptr, this, nullptr);
    RemoveMappings();
    entryRow = -1;
    entryId = -1;
    doc = nullptr;
    updateGui();
}

// Needs a document and a row within the loaded ones. A missing id converts to 0, not to -1, so
// callers check the range first.
int KVZEntryWidget::reportIdOfRow(int row) const
{
    return doc->modelEntryAll()->record(row).value(QStringLiteral("id")).toInt();
}

int KVZEntryWidget::idAtRow(int row) const
{
    if (!doc || row < 0)
        return -1;
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    // Rows count only once they are fetched; without this a valid row further down would be taken
    // for out of range.
    all->fetch_all();
    return row < all->rowCount() ? reportIdOfRow(row) : -1;
}

// Shows the report in the given row, or none for -1 or a row outside the model. Changes still
// pending in the report left are reverted, so whoever wants to keep them must submit them before.
// The tab counts from 1: 3 opens the page with index 2, and a value outside 1 to 7 leaves the page
// as it is. Filling the fields can mark the document modified, so the flag is noted at the start
// and put back at the end.
void KVZEntryWidget::actionGoto(int row, int tab)
{
    const bool modifiedBefore = doc_modified;
    if (entryId != -1 && doc) {
        // The revert can reset the report model or take rows out of it, and followShownReport
        // would then start a second move inside this one; the flag holds it back. The models are
        // disconnected first, so that their reverted cells do not count as edits.
        rebinding = true;
        disconnectModels(entryId);
        actionRevert();
        rebinding = false;
    }

    int count = 0;
    if (doc) {
        doc->modelEntryAll()->fetch_all();
        count = doc->modelEntryAll()->rowCount();
    }
    // The count is taken after the revert, which may have removed rows. With 10 rows, row 9 is
    // shown and row 10 becomes -1.
    entryRow = (row < -1 || row >= count) ? -1 : row;
    entryId = entryRow == -1 ? -1 : reportIdOfRow(entryRow);
    // Keys held for the fields were meant for the report shown before; a save shows it again.
    if (entryId != -1 && entryId != lastShownId)
        KVZTypedKeys::placeMoves();
    // The id outlives a move to no report. When a document is closed and opened again on the same
    // report, the comparison above finds it unchanged and the held keys stay.
    if (entryId != -1)
        lastShownId = entryId;

    if (entryRow == -1) {
        for (KVZTableView* view : sectionViews())
            view->setModel(nullptr);
    } else {
        // Fields and tables are filled before connectModels, so that the filling does not arrive
        // as a change made by the user.
        mapper->setCurrentRow(entryRow);
        bindSections(entryId);
        connectModels(entryId);
        if (tab >= 1 && tab <= 7)
            ui.tabWidget->setCurrentIndex(tab - 1);
        setLargeEditorData(entryRow);
    }

    dirty = false;
    updateGui();
    emit currentRowChanged(entryRow);
    // The photo windows have followed: no view shows the models of the reports left.
    if (doc)
        doc->releaseEntryModelsBut(entryId);
    KVZDocument::setModified(modifiedBefore);
}

// Finds the shown report again by its id after the model's rows have changed. If report 42 stood
// in row 3 and a row was inserted above it, rowById gives 4 and the mapper moves there. This does
// not go through actionGoto, whose revert would throw away pending changes of a report that is
// still shown.
void KVZEntryWidget::followShownReport()
{
    if (!doc || !mapper || entryId == -1 || rebinding)
        return;
    const int row = doc->modelEntryAll()->rowById(entryId);
    if (row == entryRow)
        return;
    // entryId is left standing on purpose: actionGoto needs it to disconnect the section models of
    // the vanished report, and sets it to -1 itself.
    if (row == -1) {
        // The shown report is gone: its models are let go and no report is shown.
        entryRow = -1;
        actionGoto(-1);
        return;
    }
    const bool modifiedBefore = doc_modified;
    entryRow = row;
    mapper->setCurrentRow(entryRow);
    setLargeEditorData(entryRow);
    updateGui();
    emit currentRowChanged(entryRow);
    KVZDocument::setModified(modifiedBefore);
}

// The models are set first, because a view has columns to hide and size only once it has a model.
// All columns are then hidden and the listed ones shown by name, so a column added to a model
// stays invisible until sections() names it. Widths follow after that, for the shown columns
// alone.
void KVZEntryWidget::bindSections(int reportId)
{
    const QList<KVZSqlTableModel*> models = sectionModels(reportId);
    const QList<KVZTableView*> views = sectionViews();
    for (int i = 0; i < views.size(); ++i)
        views.at(i)->setModel(models.at(i));
    for (KVZTableView* view : views)
        view->setSaveMetricsFlag(false);
    for (int i = 0; i < views.size(); ++i) {
        KVZTableView* view = views.at(i);
        const QList<Column>& columns = sections().at(i).columns;
        view->setAllColumnsHidden();
        for (const Column& column : columns)
            view->setColumnHidden(QLatin1String(column.name), false);
        for (const Column& column : columns)
            view->setColumnWidth(QLatin1String(column.name), column.type, column.width);
        view->floorColumnsAtHeaders();
        view->resizeColumns();
        view->setSortingEnabled(false);
    }
    orderDeficiencyColumns();
}

// Room name and room-book number stand between description and company. A view that
// was without a model (no report shown) has forgotten the order, so it is set on every
// binding.
void KVZEntryWidget::orderDeficiencyColumns()
{
    QHeaderView* header = ui.entrydataDfcy->horizontalHeader();
    // Logical column 7 must exist, which takes at least 8 columns. From the order 0 1 2 3 4 5 6 7
    // the first move makes 0 1 2 3 6 4 5 7 and the second 0 1 2 3 6 7 4 5. Since visualIndex()
    // looks up the current place, a repeated call changes nothing.
    if (header->count() <= 7)
        return;
    header->moveSection(header->visualIndex(6), 4);
    header->moveSection(header->visualIndex(7), 5);
}

// Makes edits in the shown report reach the dirty state. Each call needs a matching
// disconnectModels with the same id before the next one, otherwise the signals of a report already
// left would still count, or those of one shown again would arrive twice.
void KVZEntryWidget::connectModels(int reportId)
{
    connect(doc->modelEntryAll(), &QAbstractItemModel::dataChanged, this,
            &KVZEntryWidget::dataChangedHandler);
    const QList<KVZSqlTableModel*> models = sectionModels(reportId);
    for (KVZSqlTableModel* model : models) {
        connect(model, &QAbstractItemModel::dataChanged, this, &KVZEntryWidget::dataChangedHandler);
        // A removed row is pending like a changed one; without this a later move would
        // revert the removal after its dependent records were already deleted.
        connect(model, &QAbstractItemModel::rowsRemoved, this, &KVZEntryWidget::markDirty);
        // Vertical headers are the row labels, whose change tells of a row's state; a horizontal
        // one only concerns column titles and is no edit.
        connect(model, &QAbstractItemModel::headerDataChanged, this, [this](Qt::Orientation orientation) {
            if (orientation == Qt::Vertical)
                markDirty();
        });
    }
    // Lets a section's model move the current cell of its own view.
    const QList<KVZTableView*> views = sectionViews();
    for (int i = 0; i < views.size(); ++i)
        connect(models.at(i), qOverload<const QModelIndex&>(&KVZSqlTableModel::setItemFocus), views.at(i),
                &QAbstractItemView::setCurrentIndex);
}

// From the report model only dataChanged is cut: a wildcard would also drop the connections to
// followShownReport, which have to last as long as the document is open.
void KVZEntryWidget::disconnectModels(int reportId)
{
    disconnect(doc->modelEntryAll(), &QAbstractItemModel::dataChanged, this,
               &KVZEntryWidget::dataChangedHandler);
    const QList<KVZSqlTableModel*> models = sectionModels(reportId);
    const QList<KVZTableView*> views = sectionViews();
    for (int i = 0; i < models.size(); ++i) {
        // The wildcard is needed for the lambda on headerDataChanged, which cannot be named in a
        // disconnect. It covers only connections to this editor, so the one to the view is cut
        // separately.
        disconnect(models.at(i), nullptr, this, nullptr);
        disconnect(models.at(i), qOverload<const QModelIndex&>(&KVZSqlTableModel::setItemFocus), views.at(i),
                   &QAbstractItemView::setCurrentIndex);
    }
}

// Tells each formatted text's editor which cell of the report model it stands for. The index
// depends on the row, so this runs again whenever the shown report changes or shifts. The position
// in the table becomes the field number, from 0 for the progress to 4 for the notice, so
// reordering the entries renumbers the fields.
void KVZEntryWidget::setLargeEditorData(int row)
{
    const struct
    {
        KVZRichTextEdit* field;
        const char* column;
    } fields[] = {{ui.entrydataProgress, "progress"},
                  {ui.entrydataSpecialIncident, "special_incidents"},
                  {ui.entrydataIntervention, "interventions"},
                  {ui.entrydataTests, "tests"},
                  {ui.entrydataNotice, "notice"}};
    KVZAllEntryTableModel* model = doc->modelEntryAll();
    for (int i = 0; i < 5; ++i) {
        KVZSpellCheckerCompleterTextEdit* editor = fields[i].field->editor();
        editor->model = model;
        editor->columnName = QLatin1String(fields[i].column);
        editor->modelIndex = model->index(row, editor->columnName);
        editor->fieldNumber = i;
    }
}

// The cast gives null for events of other classes, and those are ignored like bus events with
// another number. The first argument is passed on as a whole number.
void KVZEntryWidget::customEvent(QEvent* event)
{
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (!bus || bus->number() != EVENT_GOTO_REPORT)
        return;
    goto_record(bus->argument(0).toInt());
}

// Takes changes that come without a cell's new value, such as removed rows. The flag is set before
// updateGui, so that the refresh already sees it; actionGoto clears it when it has bound a report.
void KVZEntryWidget::markDirty()
{
    dirty = true;
    updateGui();
}
