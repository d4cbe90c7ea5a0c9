#pragma once

#include <QListView>

// The open list of the deficiency picker.
class KVZTextEditComboBoxListView : public QListView
{
    Q_OBJECT
public:
    explicit KVZTextEditComboBoxListView(QWidget* parent = nullptr);
};
