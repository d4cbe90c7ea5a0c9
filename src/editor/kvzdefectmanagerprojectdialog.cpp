#include "kvzdefectmanagerprojectdialog.h"

#include "kvzfiledialoghelper.h"

#include <QCoreApplication>
#include <QDir>

QString KVZDefectManagerProjectDialog::create(QWidget* parent, const QString& folder, const QString& name)
{
    return run(parent, tr("Dateinamen der neuen Vondramat-Projektdatei wählen"), folder, name,
               QFileDialog::AcceptSave, tr("Datei erstellen"));
}

QString KVZDefectManagerProjectDialog::choose(QWidget* parent, const QString& folder)
{
    return run(parent, tr("Vondramat-Projektdatei wählen"), folder, QString(), QFileDialog::AcceptOpen,
               tr("Datei wählen"));
}

QString KVZDefectManagerProjectDialog::run(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& name, QFileDialog::AcceptMode mode,
                                           const QString& acceptText)
{
    const QString filter = tr("Vondramat Projekt (*.vdx)");
    if (KVZFileDialogHelper::testMode()) {
        const QString start = name.isEmpty() ? folder : QDir(folder).filePath(name);
        return KVZFileDialogHelper::takeNextAnswer({caption, start, filter}).value(0);
    }
    QFileDialog dialog(parent, caption, QString(), QString());
    dialog.setNameFilter(filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setViewMode(QFileDialog::List);
    dialog.setDirectory(folder);
    if (!name.isEmpty())
        dialog.selectFile(name);
    dialog.setAcceptMode(mode);
    dialog.setLabelText(QFileDialog::Accept, acceptText);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}
