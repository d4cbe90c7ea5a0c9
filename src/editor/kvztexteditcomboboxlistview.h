#pragma once

#include <QListView>
#include <QPoint>

// The open list of the deficiency picker; keeps its picker window on the screen.
class KVZTextEditComboBoxListView : public QListView
{
    Q_OBJECT
public:
    explicit KVZTextEditComboBoxListView(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint savedPosition;
    bool moved = false;
};
