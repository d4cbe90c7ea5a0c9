#pragma once

#include "ui_kvzfileexistsdialog.h"

#include <QDialog>

// Whether an existing target file is replaced ("Datei ersetzen", Accepted) or kept
// ("Datei behalten", Rejected), with "Für alle" for the rest of the run.
class KVZFileExistsDialog : public QDialog
{
    Q_OBJECT

public:
    // An empty title or message keeps the form's own text.
    KVZFileExistsDialog(QWidget* parent, const QString& title, const QString& message);

    // The state of "Für alle" when a button closed the dialog; false after Escape.
    bool forAllStatus() const { return forAll; }

    // Fills KVZOutputHooks::askFileExists with this dialog (once, at start-up).
    static void registerQuestion();

    Ui_KVZFileExistsDialogClass ui;

public slots:
    void on_pushButtonReplaceFile_clicked();
    void on_pushButtonKeepFile_clicked();

private:
    bool forAll = false;
};
