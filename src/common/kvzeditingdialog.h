#pragma once

#include <QDialog>
#include <QMessageBox>

// A dialog that edits and drops its edits when it is left without OK. Every way out but
// OK comes to reject(): Escape and the window's close button through QDialog, Cancel by
// its connection. With changes, reject() asks the dialog's question first, the keeping
// answer its default, and the dialog stays open unless the user lets the changes go.
// A cell editor still open in one of its item views writes its text into the cell first,
// so that hasChanges() sees it, and a row added for typing that got none is taken back
// first; Escape typed in the cell reverts only that cell.
// The OK path leaves through accept() or done() and is never asked.
class KVZEditingDialog : public QDialog
{
    Q_OBJECT

public:
    // The question asked before changes are dropped.
    struct DiscardQuestion
    {
        QString title;
        QString text;
        QMessageBox::StandardButton discard = QMessageBox::Ok;
        QMessageBox::StandardButton keep = QMessageBox::Abort; // the default and the Escape answer
        QMessageBox::Icon icon = QMessageBox::Question;
    };

    using QDialog::QDialog;

    void reject() override;

protected:
    // Whether leaving now would drop anything the user changed.
    virtual bool hasChanges() const = 0;
    // "Änderungen verwerfen" / "Sollen die Änderungen verworfen werden?" unless a dialog
    // asks its own.
    virtual DiscardQuestion discardQuestion() const;
    // Undoes what the dialog changed outside itself; runs once the dialog may go.
    virtual void dropChanges() {}
};
