#pragma once

#include <QObject>

class QEvent;
class QTabWidget;

// The user going from a page of the tab widget to another, by a click on its tab or by
// Ctrl+Tab (the way out of a formatted text, where Tab types a tab), leaves the field they
// were in for good: its text is learned as Tab out of the field learns it. The focus that the
// toolkit then moves off the hidden page learns nothing by itself.
class KVZPageSwitchLearning : public QObject
{
public:
    explicit KVZPageSwitchLearning(QTabWidget* pages);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the event shows another page, as the toolkit decides it.
    bool switchesPage(const QObject* watched, const QEvent* event) const;

    QTabWidget* pages;
};
