// The photo window itself: construction, binding to a report, showing, the picture
// view and the table metrics.
#include "kvzimagemanagerwidget.h"

#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzlog.h"
#include "kvzphotocount.h"
#include "kvzphotoimport.h"
#include "kvzphototablelayout.h"
#include "kvzsqltablemodel.h"
#include "kvztextroom.h"

#include <QGraphicsPixmapItem>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QSortFilterProxyModel>

const QString KVZImageManagerWidget::ImageSizeSettingsKey = QStringLiteral("foto/imagesize");
// The key texts, spelling included, name values in the settings; with a changed key, sizes stored
// before would no longer be found.
const QString KVZImageManagerWidget::ImageManagerColumnsKey = QStringLiteral("image_manager/colums");
const QString KVZImageManagerWidget::ImageManagerRowsKey = QStringLiteral("image_manager/rows");
const QString KVZImageManagerWidget::ImageManagerColumnsDfcyKey = QStringLiteral("image_manager/columsDfcy");
const QString KVZImageManagerWidget::ImageManagerRowsDfcyKey = QStringLiteral("image_manager/rowsDfcy");
const QString KVZImageManagerWidget::ImageExportPathKey = QStringLiteral("fileDialogPaths/imageExportPath");

KVZImageManagerWidget::KVZImageManagerWidget(int category, QWidget* parent)
    : KVZCellWindow(parent,
                    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      category(category)
{
    ui.setupUi(this);
    multiSelectHint = tr("Hinweis:\nSie können in der Bildertabelle mehrere Bilder auswählen, indem Sie bei "
                         "gedrückter Strg-/Shift-Taste auf die Zeilen klicken.");
    ui.pbAssignImages2Deficiency->setVisible(category == 2);
    // Disabled until bind() has a report and its photo model; unbind() returns to this state.
    setEnabled(false);
    ui.graphicsViewImage->setBackgroundBrush(QColor(Qt::lightGray));
    // The picture fits the view: it has nothing for the keys and is no Tab stop.
    ui.graphicsViewImage->setFocusPolicy(Qt::NoFocus);
    ui.graphicsViewImage->setScene(&scene);

    KVZTableView* table = ui.tableViewImages;
    table->setButtonAddVisible(false);
    table->setButtonDeleteVisible(false);
    table->setButtonBigviewVisible(false);
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    table->setDragEnabled(true);
    table->setAcceptDrops(true);
    table->setDropIndicatorShown(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Marks a caption that is still a file name. The lambda reads photoModel at each call, so it
    // follows every rebinding and answers false while nothing is bound.
    table->setUnwrittenText([this](const QModelIndex& cell) {
        return photoModel && cell.column() == photoModel->fieldIndex(QStringLiteral("caption")) &&
               KVZPhotoImport::isFileName(cell.data(Qt::EditRole).toString());
    });

    // OK and Escape both end in actionSave, so neither of them discards edits.
    connect(this, &QDialog::accepted, this, &KVZImageManagerWidget::actionSave);
    connect(this, &QDialog::rejected, this, &KVZImageManagerWidget::actionSave);
    // Qt sends this signal for widths set by code as well as for a dragged header, so
    // saveResizedSizes also runs while the window lays out its own columns.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this,
            &KVZImageManagerWidget::saveResizedSizes);

    reorderHintLabel = new QLabel(
        tr("Die Reihenfolge der Bilder\nlässt sich per Drag & Drop ändern,\nindem Sie den Eintrag in der "
           "Liste\nmit der Maus anklicken\n und an die gewünschte Stelle ziehen."),
        ui.graphicsViewImage);
    reorderHintLabel->setAlignment(Qt::AlignCenter);
    reorderHintLabel->hide();
    KVZTextRoom::fitTexts(this);
}

KVZImageManagerWidget::~KVZImageManagerWidget() = default;

// ---- binding ----

void KVZImageManagerWidget::slotDocumentOpened(KVZDocument* doc)
{
    // A newly opened document starts unbound; the photos come with the next selected report.
    // firstShow lets category 2 fit its columns once more for this document.
    document = doc;
    unbind();
    clearGraphicsScene();
    firstShow = true;
}

void KVZImageManagerWidget::slotDocumentClosed(KVZDocument*)
{
    clearGraphicsScene();
    unbind();
    document = nullptr;
}

void KVZImageManagerWidget::slot_entryWidget_currentRowChanged(int row)
{
    if (!document)
        return;
    // Without a selected row the id stays 0, which bind() answers by unbinding and disabling the
    // window.
    int reportId = 0;
    if (row != -1 && document->modelEntryAll())
        reportId = document->modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    bind(category, reportId);
}

void KVZImageManagerWidget::setModel(int bindCategory, int reportId)
{
    // The category passed in selects the photo model only. The column layout and the stored sizes
    // follow the category given to the constructor.
    if (document)
        bind(bindCategory, reportId);
}

void KVZImageManagerWidget::setSelectedRow(int row)
{
    selectedRow = row;
}

void KVZImageManagerWidget::bind(int bindCategory, int reportId)
{
    reorderHintLabel->hide();
    clearGraphicsScene();
    if (reportId <= 0) {
        unbind();
        return;
    }
    entryId = reportId;
    // The category is a 1-based index into the section table below: category 2 takes sections[1].
    if (bindCategory < 1 || bindCategory > 5)
        return;

    static const KVZDocument::EntrySection sections[] = {
        KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2, KVZDocument::SectionPhoto3,
        KVZDocument::SectionPhoto4, KVZDocument::SectionPhoto5};
    KVZSqlTableModel* model = document->modelEntrySection(sections[bindCategory - 1], entryId);
    if (!model)
        return;
    // The former model's signals are cut while photoModel still points to it. If the same model is
    // bound again, leftover connections would run each slot twice.
    releaseModel();
    photoModel = model;
    // Edits stay in the model until submitAll(), which is why the paths that reorder, show or
    // leave the photos call it.
    photoModel->setEditStrategy(QSqlTableModel::OnManualSubmit);

    // The old proxy is deleted only after the table has received the new one, so the view passes
    // from one living model to the next.
    QSortFilterProxyModel* previous = sortProxy;
    sortProxy = new QSortFilterProxyModel(this);
    sortProxy->setSourceModel(photoModel);
    // The table shows the photos by "pos" and sorts again when that value changes. A table row and
    // a row of photoModel can therefore differ, and indexes from the view have to be mapped.
    sortProxy->setDynamicSortFilter(true);
    sortProxy->sort(photoModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    ui.tableViewImages->setModel(sortProxy);
    delete previous;

    applyColumnLayout();
    setEnabled(true);
    // Has to follow setModel() on the table: the view creates a new selection model there, and a
    // connection to the earlier one would report nothing about the new rows.
    connectModel();
    restore_current_sizes();
    enableEditorButton(true);
}

void KVZImageManagerWidget::unbind()
{
    releaseModel();
    // Report id 0 stands for "unbound"; actionSave and the deficiency check in showEvent both test
    // for it.
    entryId = 0;
    currentImageId = 0;
    // Cleared before the table loses its model, so saveResizedSizes ignores header signals from
    // that step and the remembered widths survive.
    photoModel = nullptr;
    ui.tableViewImages->setModel(nullptr);
    delete sortProxy;
    sortProxy = nullptr;
    setEnabled(false);
    enableEditorButton(false);
}

void KVZImageManagerWidget::releaseModel()
{
    if (!photoModel)
        return;
    // This call covers only connections whose receiver is this window. setItemFocus also goes
    // straight to the table, so that connection needs its own disconnect.
    disconnect(photoModel, nullptr, this, nullptr);
    disconnect(photoModel, qOverload<int, int>(&KVZSqlTableModel::setItemFocus), ui.tableViewImages,
               &KVZTableView::slotSetItemFocus);
}

void KVZImageManagerWidget::applyColumnLayout()
{
    KVZTableView* table = ui.tableViewImages;
    // Everything is hidden first, so a column the layout does not list stays out of sight,
    // whatever the model before it showed.
    table->setAllColumnsHidden();
    // fieldIndex gives -1 for a field the table lacks, so the layout learns whether there is a
    // company column to show.
    const bool hasCompany = photoModel->fieldIndex(QStringLiteral("company_id")) >= 0;
    for (const KVZPhotoTableLayout::Column& column : KVZPhotoTableLayout::columns(category, hasCompany)) {
        table->setColumnHidden(column.name, false);
        // A negative width type means that the layout sets no width for this column.
        if (column.widthType >= 0)
            table->setColumnWidth(column.name, KVZTableView::COLUMNWIDTH_TYPE(column.widthType),
                                  column.width);
    }
    // Runs after the widths are assigned, because a layout width may be smaller than the header
    // text needs.
    floorColumns();
}

// No column narrower than its header, the date column wide enough for every date.
void KVZImageManagerWidget::floorColumns()
{
    KVZTableView* table = ui.tableViewImages;
    table->floorColumnsAtHeaders();
    table->floorDateColumn(QStringLiteral("date"));
}

void KVZImageManagerWidget::connectModel()
{
    connect(photoModel, &KVZSqlTableModel::update_header, this, &KVZImageManagerWidget::update_header);
    connect(ui.tableViewImages->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KVZImageManagerWidget::rowChanged);
    // Qt calls slots in the order of connection: the table moves its focus first, then
    // slotScroll2Row writes the model, scrolls and empties the picture view.
    connect(photoModel, qOverload<int, int>(&KVZSqlTableModel::setItemFocus), ui.tableViewImages,
            &KVZTableView::slotSetItemFocus);
    connect(photoModel, qOverload<int, int>(&KVZSqlTableModel::setItemFocus), this,
            &KVZImageManagerWidget::slotScroll2Row);
    connect(photoModel, &KVZSqlTableModel::reselectRows, this, &KVZImageManagerWidget::slotReselectRows);
}

// ---- showing ----

void KVZImageManagerWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reads the stored sizes before a row is selected; resizeTable() at the end then fits the
    // columns to the actual width.
    sizes_from_settings();
    clearGraphicsScene();
    KVZTableView* table = ui.tableViewImages;
    // -1 means that no row was asked for through setSelectedRow: the first photo is shown, or the
    // drag and drop hint when there is none.
    if (photoModel && selectedRow == -1) {
        // Qt's SQL models load long results in batches, so all rows are fetched before rowCount()
        // is relied on.
        photoModel->fetch_all();
        if (photoModel->rowCount() == 0) {
            placeReorderHint();
            reorderHintLabel->show();
            currentImageId = 0;
        } else {
            photoModel->submitAll();
            selectAndShowRow(0);
        }
    } else if (photoModel) {
        reorderHintLabel->hide();
        photoModel->submitAll();
        selectAndShowRow(selectedRow);
        // The requested row counts for one show only; the next one starts at the first photo
        // again.
        selectedRow = -1;
    }
    // The editor works on the picture in view, so its button needs both a loaded pixmap and the id
    // that belongs to it.
    enableEditorButton(!currentPixmap.isNull() && shownImageId != -1);
    if (category == 2 && photoModel) {
        ensureDeficiencyColumnAfterTitle();
        // Once per opened document the deficiency table sizes its columns to suit itself, which
        // replaces widths read from the settings; later shows keep what the user set.
        if (firstShow) {
            table->resizeColumns();
            firstShow = false;
            save_current_sizes();
        }
    }
    resizeTable();
    bool deficiencies = false;
    if (document && entryId > 0) {
        KVZSqlTableModel* deficiencyModel = document->modelEntryDfcy(entryId);
        deficiencyModel->fetch_all();
        deficiencies = deficiencyModel->rowCount() > 0;
    }
    // Photos can be assigned only if the report has at least one deficiency. The test runs at each
    // show, since deficiencies may have been added or removed in between.
    ui.pbAssignImages2Deficiency->setEnabled(deficiencies);
    // Shown by the program, not brought back from the task bar: the window opens.
    if (!event->spontaneous())
        marksAtOpen = KVZChangeMarks::take();
}

void KVZImageManagerWidget::selectAndShowRow(int row)
{
    KVZTableView* table = ui.tableViewImages;
    table->set_current_row(row);
    table->scrollTo(table->currentIndex(), QAbstractItemView::PositionAtCenter);
    // Setting the current row may already have drawn the picture through rowChanged, or skipped it
    // when the image id was unchanged. Clearing and then calling slotReselectRows, which compares
    // no ids, draws it exactly once in both cases.
    clearGraphicsScene();
    slotReselectRows(row, 1);
    table->slotSetItemFocus(row, 1);
}

// The header keeps moved sections while the column count stays, and forgets them when
// the table loses its model; the deficiency column follows the title either way.
void KVZImageManagerWidget::ensureDeficiencyColumnAfterTitle()
{
    QHeaderView* header = ui.tableViewImages->horizontalHeader();
    const int caption = photoModel->fieldIndex(QStringLiteral("caption"));
    const int relation = photoModel->fieldIndex(QStringLiteral("relation_id"));
    if (caption < 0 || relation < 0)
        return;
    // moveSection takes the position after the section has been lifted out. With the caption at 3
    // the target is 4: a relation column at 6 moves to 4, while one at 1 moves to 3, because the
    // caption slides down to 2.
    const int target = header->visualIndex(caption) + 1;
    const int from = header->visualIndex(relation);
    if (from != target)
        header->moveSection(from, from > target ? target : target - 1);
}

void KVZImageManagerWidget::enableEditorButton(bool on)
{
    ui.pushButtonStartPhotoEditor->setEnabled(on);
}

// ---- picture view ----

void KVZImageManagerWidget::clearGraphicsScene()
{
    reorderHintLabel->hide();
    scene.clear();
    currentPixmap = QPixmap();
    // -1 marks an empty view. currentImageId is left alone, so code that wants the same image
    // loaded again has to reset it or call showPicture directly.
    shownImageId = -1;
    enableEditorButton(false);
}

int KVZImageManagerWidget::imageIdOfRow(int row) const
{
    // The row is one of photoModel, not of the sorted table. Without a model the result is 0.
    return photoModel ? photoModel->data(row, QStringLiteral("photo_image_id"), Qt::EditRole).toInt() : 0;
}

bool KVZImageManagerWidget::showPicture(int imageId)
{
    // The picture is read from the document again at each call. A missing one leaves currentPixmap
    // null and returns false, and shownImageId keeps its value.
    currentPixmap = document ? document->getImagePixmap(imageId) : QPixmap();
    if (currentPixmap.isNull())
        return false;
    shownImageId = imageId;
    // Adds to the scene without emptying it; a clearGraphicsScene() beforehand keeps an earlier
    // picture from staying underneath.
    scene.addPixmap(currentPixmap);
    fitPicture();
    return true;
}

void KVZImageManagerWidget::fitPicture()
{
    const QRectF rect = currentPixmap.rect();
    // The scene rectangle is set to the picture, otherwise the scene would keep the extent of a
    // larger picture shown before. fitInView scales once only, so each resize has to call this
    // again.
    ui.graphicsViewImage->setSceneRect(rect);
    ui.graphicsViewImage->fitInView(rect, Qt::KeepAspectRatio);
}

void KVZImageManagerWidget::showRowPicture(int row)
{
    const int imageId = imageIdOfRow(row);
    // After a change of row rowChanged has already loaded the image; the click that follows finds
    // the same id and does not load it twice.
    if (imageId == currentImageId)
        return;
    clearGraphicsScene();
    currentImageId = imageId;
    showPicture(imageId);
}

void KVZImageManagerWidget::rowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid() || !photoModel)
        return;
    int row = current.row();
    // The table hands out proxy indexes, while the photo fields are read by the model's own row.
    // An index of a third model belongs to an earlier binding and is ignored.
    if (current.model() == sortProxy)
        row = sortProxy->mapToSource(current).row();
    else if (current.model() != photoModel)
        return;
    reorderHintLabel->hide();
    const int imageId = imageIdOfRow(row);
    // Two rows can share one stored image; moving between them keeps the picture in view.
    if (imageId != currentImageId) {
        clearGraphicsScene();
        currentImageId = imageId;
        // clearGraphicsScene() has just switched the editor button off, so it stays off when the
        // image cannot be loaded.
        if (!showPicture(imageId))
            return;
    }
    enableEditorButton(true);
}

void KVZImageManagerWidget::on_tableViewImages_clicked(const QModelIndex& index)
{
    reorderHintLabel->hide();
    if (!index.isValid() || !photoModel)
        return;
    const int row = index.model() == sortProxy ? sortProxy->mapToSource(index).row() : index.row();
    showRowPicture(row);
}

void KVZImageManagerWidget::slotReselectRows(int row, int count)
{
    KVZTableView* table = ui.tableViewImages;
    QItemSelectionModel* selection = table->selectionModel();
    if (!selection || !photoModel)
        return;
    const int caption = photoModel->fieldIndex(QStringLiteral("caption"));
    // Adds whole rows to the existing selection instead of replacing it: row 4 with count 3
    // selects rows 4, 5 and 6. The picture shown is that of the first one.
    for (int r = row; r < row + count; ++r)
        selection->select(table->model()->index(r, caption),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    reorderHintLabel->hide();
    // Set without comparing, so the picture is loaded even if the id is the same as before.
    currentImageId = imageIdOfRow(row);
    if (showPicture(currentImageId))
        enableEditorButton(true);
}

void KVZImageManagerWidget::slotScroll2Row(int row, int column)
{
    KVZTableView* table = ui.tableViewImages;
    // Written first, because a submit can make Qt's table model read its rows again, and views
    // then lose their current row.
    if (photoModel)
        photoModel->submitAll();
    table->set_current_row(row);
    if (table->model())
        table->scrollTo(table->model()->index(row, column), QAbstractItemView::PositionAtCenter);
    // Setting the row may have brought up a picture through rowChanged; the view is left empty
    // here until a row is reselected or shown.
    clearGraphicsScene();
}

void KVZImageManagerWidget::placeReorderHint()
{
    reorderHintLabel->setGeometry(ui.graphicsViewImage->rect());
}

// ---- table metrics ----

QList<int>& KVZImageManagerWidget::columnList()
{
    // Category 2 has its own lists and settings keys, so the widths of the deficiency table never
    // mix with those of the other categories.
    return category == 2 ? columnWidthsDfcy : columnWidths;
}

QList<int>& KVZImageManagerWidget::rowList()
{
    return category == 2 ? rowHeightsDfcy : rowHeights;
}

void KVZImageManagerWidget::sizes_from_settings()
{
    const CKzSettings settings;
    const QString columnsKey = category == 2 ? ImageManagerColumnsDfcyKey : ImageManagerColumnsKey;
    const QString rowsKey = category == 2 ? ImageManagerRowsDfcyKey : ImageManagerRowsKey;
    // An absent key leaves the list as it is, so sizes gathered in this session are kept.
    if (settings.contains(columnsKey))
        columnList() = CKzShared::strlist2intlist(settings.value(columnsKey).toStringList());
    if (settings.contains(rowsKey))
        rowList() = CKzShared::strlist2intlist(settings.value(rowsKey).toStringList());
    restore_current_sizes();
}

void KVZImageManagerWidget::sizes_to_settings()
{
    // Takes the sizes from the table first, so what is stored is the state in view and not the
    // last remembered one.
    save_current_sizes();
    CKzSettings settings;
    settings.setValue(category == 2 ? ImageManagerColumnsDfcyKey : ImageManagerColumnsKey,
                      CKzShared::intlist2strlist(columnList()));
    settings.setValue(category == 2 ? ImageManagerRowsDfcyKey : ImageManagerRowsKey,
                      CKzShared::intlist2strlist(rowList()));
}

void KVZImageManagerWidget::save_current_sizes()
{
    KVZTableView* table = ui.tableViewImages;
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    // An empty side keeps its former list: a report without photos does not wipe the row heights.
    // Hidden columns are listed too, since Qt reports width 0 for them, and the list index stays
    // the model column.
    if (model->columnCount() > 0) {
        QList<int>& widths = columnList();
        widths.clear();
        for (int c = 0; c < model->columnCount(); ++c)
            widths << table->columnWidth(c);
    }
    if (model->rowCount() > 0) {
        QList<int>& heights = rowList();
        heights.clear();
        for (int r = 0; r < model->rowCount(); ++r)
            heights << table->rowHeight(r);
    }
}

void KVZImageManagerWidget::restore_current_sizes()
{
    KVZTableView* table = ui.tableViewImages;
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    const QList<int>& widths = columnList();
    for (int c = 0; c < std::min(model->columnCount(), int(widths.size())); ++c)
        table->setColumnWidth(c, widths.at(c));
    // Applied only as far as both reach: nine stored heights for four rows set four, and rows
    // beyond the list keep their height.
    const QList<int>& heights = rowList();
    for (int r = 0; r < std::min(model->rowCount(), int(heights.size())); ++r)
        table->setRowHeight(r, heights.at(r));
}

void KVZImageManagerWidget::saveResizedSizes(int, int, int)
{
    if (photoModel)
        save_current_sizes();
}

void KVZImageManagerWidget::update_header()
{
    // Taken before the submit, because rows read again may lose their heights;
    // restore_current_sizes() puts them back afterwards.
    save_current_sizes();
    if (photoModel)
        photoModel->submitAll();
    restore_current_sizes();
}

void KVZImageManagerWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    resizeTable();
}

void KVZImageManagerWidget::resizeTable()
{
    KVZTableView* table = ui.tableViewImages;
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    QList<int>& widths = columnList();
    if (category == 2) {
        // The last but one model column enters with 70 as its weight. That is its share in the
        // distribution below, not its final width.
        if (widths.size() >= 2)
            widths[widths.size() - 2] = 70;
    } else {
        // A stretched last section would take up the remaining space by itself and upset the
        // shares worked out here.
        table->horizontalHeader()->setStretchLastSection(false);
    }
    // widths is a reference to the list that save_current_sizes() fills, so it holds the table's
    // present widths afterwards.
    if (widths.isEmpty())
        save_current_sizes();
    // The scroll bar is deducted even while hidden, so the columns still fit when it appears. A
    // table of 600 with a bar of 16 and a row header of 24 leaves 558.
    const int available =
        table->width() - table->verticalScrollBar()->width() - table->verticalHeader()->width() - 2;
    // The stored widths in proportion, each column at least as wide as its header.
    QMap<int, int> weights;
    int oldSum = 0;
    // Copied into a map before any column moves: each width set below fires sectionResized, and
    // saveResizedSizes then rewrites the stored list.
    for (int c = 0; c < std::min(model->columnCount(), int(widths.size())); ++c) {
        weights.insert(c, widths.at(c));
        oldSum += widths.at(c);
    }
    // With every weight at zero there is no proportion to share the space by.
    if (oldSum == 0)
        return;
    floorColumns();
    table->spreadColumns(weights, available);
    int newSum = 0;
    for (int c : weights.keys())
        newSum += table->columnWidth(c);
    save_current_sizes();
    qCDebug(kvzLog) << "photo table widths" << oldSum << "->" << newSum << "of" << available;
    // The hint and the picture both depend on the size of the view, so whichever is in use is
    // fitted again.
    if (currentPixmap.isNull())
        placeReorderHint();
    else
        fitPicture();
}

int KVZImageManagerWidget::countImages()
{
    return KVZPhotoCount::count(document);
}
