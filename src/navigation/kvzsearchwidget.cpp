/*
 * Runs the full-text search over the open document and shows the hits as a two-level tree, reports
 * above their sections, each with its count. Opening a document enables the widget, closing it
 * empties and disables it. A search goes from the button slot to searchModel(), which builds the
 * tree from the hits and then fits the widths. The report id stored in each item is what a double
 * click later sends out through entryClicked().
 */
#include "kvzsearchwidget.h"

#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzreportsearch.h"
#include "kvzsearchmatcher.h"
#include "kvzshellhooks.h"
#include "kvztextroom.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QScrollBar>

namespace {
constexpr int ResultColumnWidth = 170;
} // namespace

KVZSearchWidget::KVZSearchWidget(QWidget* parent) : QWidget(parent)
{
    // setupUi() also connects the on_..._... slots by object name, so renaming a widget in the
    // form or its slot silently breaks that link.
    ui.setupUi(this);
    setEnabled(false);
    // Return in the field searches, as the button does.
    connect(ui.lineEditSearchText, &QLineEdit::returnPressed, this,
            &KVZSearchWidget::on_pushButtonSearch_clicked);
    // A report's sections, once shown, may be wider than the reports.
    connect(ui.treeWidgetResult, &QTreeWidget::itemExpanded, this, &KVZSearchWidget::fitResultColumns);
}

KVZSearchWidget::~KVZSearchWidget() = default;

void KVZSearchWidget::slotDocumentOpened(KVZDocument* doc)
{
    document = doc;
    setEnabled(true);
    ui.treeWidgetResult->setHeaderLabels({tr("Ergebnis"), tr("Anzahl")});
    ui.treeWidgetResult->setColumnWidth(0, ResultColumnWidth);
    ui.treeWidgetResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void KVZSearchWidget::slotDocumentClosed(KVZDocument*)
{
    // The items carry report ids of the document being closed, so they go before the pointer is
    // reset.
    ui.treeWidgetResult->clear();
    setEnabled(false);
    document = nullptr;
}

// Reads the term and both options from the form and builds a new matcher on every call;
// searchModel() builds one matcher for a whole run instead.
bool KVZSearchWidget::searchMatch(const QVariant& value) const
{
    return KVZSearchMatcher(ui.lineEditSearchText->text(), ui.checkBoxCaseSensitivity->isChecked(),
                            ui.checkBoxWholeWord->isChecked())
        .matches(value);
}

void KVZSearchWidget::on_pushButtonSearch_clicked()
{
    ui.treeWidgetResult->clear();
    // The old hits are already gone at this point, so an empty term leaves an empty tree and not
    // the result of an earlier search.
    if (ui.lineEditSearchText->text().isEmpty()) {
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Suchbegriff eingegeben!"));
        return;
    }
    // The text typed into the report's field or cell and not yet left is searched as shown; an
    // edit the report cannot take is told there and stops the search.
    if (document && KVZShellHooks::callSubmitEdits())
        searchModel(document->modelEntryAll());
}

// The item has no parent yet: the caller must add it to the tree or to another item, which then
// owns it. Sections carry the id of their report, so a double click on either row leads to the
// same report.
QTreeWidgetItem* KVZSearchWidget::makeItem(int reportId, const QString& text, int count) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setIcon(0, QIcon(QString::fromLatin1(ResultIcon)));
    item->setData(0, Qt::UserRole, reportId);
    item->setText(1, QString::number(count));
    return item;
}

void KVZSearchWidget::searchModel(KVZSqlTableModel* all, bool everyReportModels)
{
    // The model is only checked for null; the search itself works on the document.
    if (!document || !all)
        return;
    ui.treeWidgetResult->clear();
    const KVZSearchMatcher matcher(ui.lineEditSearchText->text(), ui.checkBoxCaseSensitivity->isChecked(),
                                   ui.checkBoxWholeWord->isChecked());
    KVZReportSearch search(document, matcher, everyReportModels);
    KVZBusyNotice notice(this, tr("Volltextsuche"), tr("Die Berichte werden durchsucht."), tr("Abbrechen"));
    // The check holds a reference to the notice, so the notice must live until run() has returned.
    search.setCancelCheck([&notice] { return notice.cancelled(); });
    for (const KVZReportSearch::ReportHits& report : search.run()) {
        QTreeWidgetItem* reportItem = makeItem(report.id, report.title, report.total);
        for (const KVZReportSearch::SectionHits& section : report.sections)
            reportItem->addChild(makeItem(report.id, section.name, section.count));
        ui.treeWidgetResult->addTopLevelItem(reportItem);
    }
    fitResultColumns();
}

void KVZSearchWidget::fitResultColumns()
{
    QTreeWidget* hits = ui.treeWidgetResult;
    const QHeaderView* header = hits->header();
    // The wider of header and contents. The cast is needed because QTreeView makes
    // sizeHintForColumn() protected, while it is public in QAbstractItemView.
    const auto widest = [hits, header](int column) {
        return qMax(header->sectionSizeHint(column),
                    static_cast<QAbstractItemView*>(hits)->sizeHintForColumn(column));
    };
    // The count, the last column, takes the rest of the width.
    const int reports = qMax(ResultColumnWidth, widest(0));
    hits->setColumnWidth(0, reports);
    // Room for both columns, the frame on both sides and a scroll bar, even if none is showing.
    // With columns of 230 and 60, a frame of 1 and a bar of 17 this gives 309.
    hits->setMinimumWidth(reports + widest(1) + 2 * hits->frameWidth() +
                          hits->verticalScrollBar()->sizeHint().width());
    // Floating, the dock is a window of its own, which grows with it; docked, the main window
    // makes the room.
    if (auto* floating = qobject_cast<QDockWidget*>(window()))
        KVZTextRoom::fitTexts(floating);
}

void KVZSearchWidget::on_treeWidgetResult_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item || column == -1)
        return;
    emit entryClicked(item->data(0, Qt::UserRole).toInt(), ui.lineEditSearchText->text(),
                      ui.checkBoxCaseSensitivity->isChecked(), ui.checkBoxWholeWord->isChecked());
}

void KVZSearchWidget::on_treeWidgetResult_itemClicked(QTreeWidgetItem*, int) {}
