#pragma once

#include <QItemDelegate>

class QTextEdit;

// Edits one auto-text entry in a multi-line plain-text editor: Return adds a line, Tab and
// Backtab leave the entry for the next or the one before, as in every other list and table.
// No tab character gets into an entry: one pasted or dropped becomes a blank. Another window
// taking the focus leaves the entry open with its text.
class CompleterDelegate : public QItemDelegate
{
public:
    using QItemDelegate::QItemDelegate;

    // The entry's text as stored: tabs become blanks, and line breaks of any platform "\n".
    static QString entryText(QString text);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void leaveEntry(QTextEdit* editor, bool back);
};
