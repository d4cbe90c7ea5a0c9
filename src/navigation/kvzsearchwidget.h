#pragma once

#include "ui_kvzsearchwidget.h"

#include <QWidget>

class KVZDocument;
class KVZSqlTableModel;

// The dock "Volltextsuche": finds a term in every report and lists the reports
// and sections with hits; a double click asks for the report's preview.
class KVZSearchWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr const char* ResultIcon = ":/KVZMainWindow/Resources/icon-einstellungen-suchen.png";

    explicit KVZSearchWidget(QWidget* parent = nullptr);
    ~KVZSearchWidget() override;

    bool searchMatch(const QVariant& value) const;
    // Fills the result tree anew; without every report's models, reports that have
    // none are read with one query per section table. A cancelled search lists
    // the reports searched until then.
    void searchModel(KVZSqlTableModel* all, bool everyReportModels = false);

    Ui_KVZSearchWidgetClass ui;

signals:
    void entryClicked(int reportId, QString term, bool caseSensitive, bool wholeWord);

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void on_pushButtonSearch_clicked();
    void on_treeWidgetResult_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_treeWidgetResult_itemClicked(QTreeWidgetItem* item, int column);

private:
    QTreeWidgetItem* makeItem(int reportId, const QString& text, int count) const;
    // Every hit shown whole: each column as wide as its widest text shown (the first at least
    // as wide as at the start), the tree, and with it its dock, as wide as the columns.
    void fitResultColumns();

    KVZDocument* document = nullptr;
};
