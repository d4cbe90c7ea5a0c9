#pragma once

#include <QScrollArea>

// A scroll area that scrolls vertically only and widens itself to its content.
class VerticalScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit VerticalScrollArea(QWidget* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;
};
