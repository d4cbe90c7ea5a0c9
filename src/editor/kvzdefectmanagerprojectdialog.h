#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

class QWidget;

// The two file dialogs of the defect-manager link: the name of a new project file,
// or an existing project file to assign. Answered like every file dialog in tests.
class KVZDefectManagerProjectDialog
{
    Q_DECLARE_TR_FUNCTIONS(KVZEntryWidget)

public:
    // The chosen file (the first selected one), empty when the dialog was not accepted. A new
    // project's name without a suffix gets ".vdx"; an existing file is replaced only when the user says so.
    static QString create(QWidget* parent, const QString& folder, const QString& name);
    static QString choose(QWidget* parent, const QString& folder);

private:
    static QString filter();
    static void setUp(QFileDialog& dialog, const QString& acceptText);
};
