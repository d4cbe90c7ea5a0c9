#pragma once

#include <QTableView>

// The report list's table: a right press announces the current index, a header
// click announces the sort before it happens, and the current row travels on
// the event bus like that of every section table.
class KVZEntryListView : public QTableView
{
    Q_OBJECT
public:
    explicit KVZEntryListView(QWidget* parent = nullptr);
    ~KVZEntryListView() override;

    // Sorting by a header click goes through sortByColumn(int).
    void setSortingEnabled(bool enable);
    using QTableView::sortByColumn;

signals:
    void right_mouse_btn_signal(const QModelIndex& index);
    void beforeSorting();

public slots:
    void sortByColumn(int column);

protected:
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool settingCurrent = false;
};
