#pragma once

#include <QStyledItemDelegate>

// Edits the printed texts of "Drucktexte ändern". Another window taking the focus (a question,
// a window switch) leaves the editor open with its text, and a text the model refuses
// ("Fehler in Parametern", "Abbrechen") comes back into the cell's editor once the view has
// closed it, so that nothing typed is lost.
// The placeholder check belongs to the user taking a text: Return, Tab, a click elsewhere in
// the table, the dialog's OK. Going to one of the dialog's buttons leaves the editor open for
// the button to decide; the dialog's way out writes a text that passes the check and leaves one
// that does not in the editor, unasked, for the discard question alone.
class KVZPrintTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
