#pragma once

#include <QTabWidget>

// A tab widget whose tabs, where they do not fit beside each other on one line, show
// their texts on two lines, broken between words, so that each tab shows its text whole
// and none hides behind the scroll buttons. Tabs that still do not fit scroll as usual.
class KVZWrappingTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit KVZWrappingTabWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
