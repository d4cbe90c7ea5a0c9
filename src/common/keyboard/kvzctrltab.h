#pragma once

class QKeyEvent;
class QWidget;

// Ctrl+Tab and Ctrl+Shift+Tab, the way on from a field that takes Tab itself (a table, a text
// that types tabs): on a page of tabs they show the next or the previous page, as the tab
// widget does for every field on it; elsewhere they go to the next or the previous field.
namespace KVZCtrlTab {
// Ctrl+Tab, or Ctrl+Shift+Tab (forward false) as the platform or a test sends it.
bool is(const QKeyEvent& key, bool* forward = nullptr);

// Whether a tab widget around the widget, in its window, has another page to show: the key
// is then left to it.
bool turnsPage(const QWidget* widget);
} // namespace KVZCtrlTab
