#include "kvzsearchwidget.h"

#include "kvzallentrytablemodel.h"
#include "kvzbusynotice.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzreportsearch.h"
#include "kvzsearchmatcher.h"

KVZSearchWidget::KVZSearchWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    setEnabled(false);
    // Return in the field searches, as the button does.
    connect(ui.lineEditSearchText, &QLineEdit::returnPressed, this,
            &KVZSearchWidget::on_pushButtonSearch_clicked);
}

KVZSearchWidget::~KVZSearchWidget() = default;

void KVZSearchWidget::slotDocumentOpened(KVZDocument* doc)
{
    document = doc;
    setEnabled(true);
    ui.treeWidgetResult->setHeaderLabels({tr("Ergebnis"), tr("Anzahl")});
    ui.treeWidgetResult->setColumnWidth(0, 170);
    ui.treeWidgetResult->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void KVZSearchWidget::slotDocumentClosed(KVZDocument*)
{
    ui.treeWidgetResult->clear();
    setEnabled(false);
    document = nullptr;
}

bool KVZSearchWidget::searchMatch(const QVariant& value) const
{
    return KVZSearchMatcher(ui.lineEditSearchText->text(), ui.checkBoxCaseSensitivity->isChecked(),
                            ui.checkBoxWholeWord->isChecked())
        .matches(value);
}

void KVZSearchWidget::on_pushButtonSearch_clicked()
{
    ui.treeWidgetResult->clear();
    if (ui.lineEditSearchText->text().isEmpty()) {
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keinen Suchbegriff eingegeben!"));
        return;
    }
    if (document)
        searchModel(document->modelEntryAll());
}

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
    if (!document || !all)
        return;
    ui.treeWidgetResult->clear();
    const KVZSearchMatcher matcher(ui.lineEditSearchText->text(), ui.checkBoxCaseSensitivity->isChecked(),
                                   ui.checkBoxWholeWord->isChecked());
    KVZReportSearch search(document, matcher, everyReportModels);
    KVZBusyNotice notice(this, tr("Volltextsuche"), tr("Die Berichte werden durchsucht."), tr("Abbrechen"));
    search.setCancelCheck([&notice] { return notice.cancelled(); });
    for (const KVZReportSearch::ReportHits& report : search.run()) {
        QTreeWidgetItem* reportItem = makeItem(report.id, report.title, report.total);
        for (const KVZReportSearch::SectionHits& section : report.sections)
            reportItem->addChild(makeItem(report.id, section.name, section.count));
        ui.treeWidgetResult->addTopLevelItem(reportItem);
    }
}

void KVZSearchWidget::on_treeWidgetResult_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item || column == -1)
        return;
    emit entryClicked(item->data(0, Qt::UserRole).toInt(), ui.lineEditSearchText->text(),
                      ui.checkBoxCaseSensitivity->isChecked(), ui.checkBoxWholeWord->isChecked());
}

void KVZSearchWidget::on_treeWidgetResult_itemClicked(QTreeWidgetItem*, int) {}
