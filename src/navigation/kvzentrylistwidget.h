#pragma once

#include "ui_kvzentrylistwidget.h"

#include <QDate>
#include <QWidget>

class KVZDocument;
class KVZPieMenu;
class KVZSqlTableModel;

// The dock "Bautagesberichte": all reports of the document, highest number
// first. The user's move of the current row sends the editor and the section
// tables to the new report and the calendar to its date; otherwise the list
// follows the report the editor shows, also after a sort or a refresh of the
// model. A right press makes the row under the pointer current and opens the
// report commands on a pie menu.
class KVZEntryListWidget : public QWidget
{
    Q_OBJECT
public:
    // Pie menu items, in ring order.
    enum PieItem
    {
        PieAlterNumber = 0,
        PiePrint,
        PiePdf,
        PieCopy,
        PieDelete,
        PieMail,
        PieChangeUID
    };
    static const int UserIdWidth = 40;

    explicit KVZEntryListWidget(QWidget* parent = nullptr);
    ~KVZEntryListWidget() override;

    KVZSqlTableModel* getModelAll() const { return modelAll; }
    KVZPieMenu* getPieMenu() const { return pieMenu; }
    int getPieRow() const { return pieRow; }

    Ui_KVZEntryListWidgetClass ui;

public slots:
    void slotDocumentOpened(KVZDocument* doc);
    void slotDocumentClosed(KVZDocument* doc);
    void slotShowUserIds(KVZDocument* doc);
    void rowChanged(const QModelIndex& current, const QModelIndex& previous);
    void display_piemenu(const QModelIndex& index);
    void slotEntryAlterNumber();
    void slotEntryPrint();
    void slotEntryPdf();
    void slotEntryCopy();
    void slotEntryDelete();
    void slotEntryMail();
    void slotEntryChangeUID();
    void slot_entryWidget_currentRowChanged(int row);
    // Selects the report the editor shows, as a move of the user would, when the editor kept
    // it against a move in the list: the calendar and the tables' metrics follow.
    void showEditorReport();
    // Selects it again as the rows are read anew (a reset of the model, a save); the metrics
    // stay, the calendar marks the shown report's day.
    void followEditor();

signals:
    void doEntryAllAlterNumber(int row);
    void doEntryAllPrint(int row);
    void doEntryAllPdf(int row);
    void doEntryAllCopy(int row);
    void doEntryAllDelete(int row);
    void doEntryAllMail(int row);
    void doEntryAllChangeUID(int row);
    void rowChangedToLockedEntry();
    void rowChangedToUnlockedEntry();
    void dateSelected(QDate date);

protected:
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyColumnLayout(KVZDocument* doc);
    // Floors the shown columns at their headers, the date's at a date as it shows, and
    // keeps the list at least as wide as its columns need.
    void floorColumns();
    void announceDateAndMetrics(int row);
    void announceDate(int row);
    void emitForPieRow(void (KVZEntryListWidget::*signal)(int));
    QVariant idOfRow(int row) const;
    // Whether the row holds the report the editor shows.
    bool isShownReport(int row) const;

    KVZSqlTableModel* modelAll = nullptr;
    KVZPieMenu* pieMenu = nullptr;
    int pieRow = -1;
    // The report of pieRow: a command chosen later acts on it wherever it then stands.
    int pieId = -1;
    bool followingEditor = false;
    bool usesIds = false;
    // The minimum width of the form.
    int formMinimumWidth = 0;
};
