#pragma once

#include "kvzchangemarks.h"
#include "kvzdiscardquestion.h"

#include <QDialog>

// A dialog that edits and drops its edits when it is left without OK. Every way out but
// OK comes to reject(): Escape and the window's close button through QDialog, Cancel by
// its connection. With changes, reject() asks the dialog's question first, the keeping
// answer its default, and the dialog stays open unless the user lets the changes go.
// A cell editor still open in one of its item views writes its text into the cell first, so
// that hasChanges() sees it, and a row added for typing that got none is taken back first;
// Escape typed in the cell reverts only that cell. Once the dialog may go, those editors close
// without writing again. Changes let go leave no change mark: the diary's marks set while the
// dialog was open are cleared again, unless something was written into the diary's file meanwhile.
// The OK path leaves through accept() or done() and is never asked.
class KVZEditingDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void reject() override;

    // Whether the widget's editing dialog is on its way out, writing the texts of its open
    // cells: a cell's check that would ask before it takes a text leaves the text in the cell's
    // editor instead, unasked, for the discard question to decide on.
    static bool isLeaving(const QWidget* widget);

protected:
    bool event(QEvent* event) override;

    // Whether leaving now would drop anything the user changed.
    virtual bool hasChanges() const = 0;
    // The common question unless a dialog asks its own.
    virtual KVZDiscardQuestion discardQuestion() const { return {}; }
    // Undoes what the dialog changed outside itself; runs once the dialog may go.
    virtual void dropChanges() {}

private:
    KVZChangeMarks marksAtOpen;
    bool leaving = false;
};
