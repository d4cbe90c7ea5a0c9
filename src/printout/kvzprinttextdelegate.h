#pragma once

#include <QStyledItemDelegate>

// Edits the printed texts of "Drucktexte ändern". Another window taking the focus (a question,
// a window switch) leaves the editor open with its text, and a text the model refuses
// ("Fehler in Parametern", "Abbrechen") comes back into the cell's editor once the view has
// closed it, so that nothing typed is lost.
class KVZPrintTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
