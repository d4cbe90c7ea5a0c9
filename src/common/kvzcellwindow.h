#pragma once

#include <QDialog>

// A window with tables that keeps what was typed into them: every way out (its own
// buttons, Escape, the window's close button) writes a cell editor still open first, as
// a click on a button does, learns its text, and takes back a row added for typing that got
// none.
// The editing dialogs, which ask before they drop input, build on KVZEditingDialog.
class KVZCellWindow : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void done(int result) override;
};
