#pragma once

#include "kvzcellwindow.h"

class KVZTableView;
class QPushButton;

// The enlarged copy of a section table: a second view on the same model and
// selection, most of the main window in size. Every way out keeps a cell still open.
class KVZTableViewDialog : public KVZCellWindow
{
    Q_OBJECT
public:
    explicit KVZTableViewDialog(QWidget* parent);

    KVZTableView* getTableView() const { return tableView; }
    QPushButton* closeButton() const { return pushButtonClose; }

public slots:
    void on_pushButtonClose_clicked();
    void slot_startTimeRecording(int row, int workforceId, int reportId);
    void slot_entrydataDfcy_startImageAssignDialog(int row, int recordId, int reportId);

private:
    KVZTableView* tableView;
    QPushButton* pushButtonClose;
};
