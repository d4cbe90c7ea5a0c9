/*
 * Sets up and runs the two project-file dialogs through KVZFileDialogHelper, with one shared
 * filter and one shared view set-up. Creating goes through a save request whose callback completes
 * the typed name; choosing runs an open dialog and takes the first file of its answer.
 */
#include "kvzdefectmanagerprojectdialog.h"

#include "kvzfiledialoghelper.h"

#include <QDir>

QString KVZDefectManagerProjectDialog::filter()
{
    return tr("Vondramat Projekt (*.vdx)");
}

void KVZDefectManagerProjectDialog::setUp(QFileDialog& dialog, const QString& acceptText)
{
    dialog.setViewMode(QFileDialog::List);
    dialog.setLabelText(QFileDialog::Accept, acceptText);
}

QString KVZDefectManagerProjectDialog::create(QWidget* parent, const QString& folder, const QString& name)
{
    KVZFileDialogHelper::SaveRequest request;
    request.caption = tr("Dateinamen der neuen Vondramat-Projektdatei wählen");
    request.startName = QDir(folder).filePath(name);
    request.filter = filter();
    request.complete = [](const QString& chosen, const QString& selected) {
        return KVZFileDialogHelper::completeName(chosen, selected);
    };
    request.setUp = [](QFileDialog& dialog) { setUp(dialog, tr("Datei erstellen")); };
    return KVZFileDialogHelper::getSaveName(parent, request);
}

QString KVZDefectManagerProjectDialog::choose(QWidget* parent, const QString& folder)
{
    const auto setUpOpen = [](QFileDialog& dialog) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        setUp(dialog, tr("Datei wählen"));
    };
    // A dialog that was not accepted yields no list: value_or puts an empty one in its place, and
    // value(0) then gives an empty string instead of reading past the end.
    return KVZFileDialogHelper::run(parent, {tr("Vondramat-Projektdatei wählen"), folder, filter()},
                                    QFileDialog::AnyFile, {}, nullptr, setUpOpen)
        .value_or(QStringList())
        .value(0);
}
