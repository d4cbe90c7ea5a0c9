// Writing the selected photos to picture files: one through a save dialog, several into a
// folder in one chosen format.
#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzimageexport.h"
#include "kvzimageexportfolder.h"
#include "kvzimagefileformatdialog.h"
#include "kvzimageformats.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzsketchsizedialog.h"
#include "kvzsqltablemodel.h"

#include <QFileInfo>

QString KVZImageManagerWidget::createDefaultFilename4ImageExport(const QString& documentPath, int row)
{
    QString number;
    QString userId;
    if (document && document->modelEntryAll()) {
        KVZAllEntryTableModel* reports = document->modelEntryAll();
        const int reportRow = reports->rowById(entryId);
        number = reports->data(reportRow, QStringLiteral("number"), Qt::EditRole).toString().trimmed();
        userId = reports->data(reportRow, QStringLiteral("user_id"), Qt::EditRole).toString().trimmed();
    }
    const int photoId = photoModel ? photoModel->data(row, QStringLiteral("id"), Qt::EditRole).toInt() : 0;
    return KVZImageExport::fileName(documentPath, number, userId, photoId, category);
}

QString KVZImageManagerWidget::readImageExportPathFromSettings(const QString& defaultPath) const
{
    return KVZImageExportFolder::read(defaultPath);
}

void KVZImageManagerWidget::saveImageExportPathToSettings(const QString& path) const
{
    KVZImageExportFolder::save(path);
}

// The name ends in the selected format's suffix: exactly that suffix, or it is added (so
// "Foto.JPG" under JPEG becomes "Foto.JPG.jpg"). A filter that is no format keeps the name.
// Whether an existing file is replaced is asked after this, about the name completed here.
QString KVZImageManagerWidget::checkFilepath4ImageExport(const QString& selectedFilter,
                                                         const QString& filePath)
{
    const int format = KVZImageFormats::codeOfFilter(selectedFilter);
    if (format == 0)
        return filePath;
    const QString suffix = KVZImageFormats::suffix(format);
    if (QFileInfo(filePath).suffix() == suffix)
        return filePath;
    return filePath + QLatin1Char('.') + suffix;
}

void KVZImageManagerWidget::on_toolButtonExportImages_clicked()
{
    if (!document || !photoModel)
        return;
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) {
        KVZMessageBox::warning(this, tr("Bilder Export"), tr("Sie haben kein Bild ausgewählt!"));
        return;
    }
    if (rows.size() == 1)
        exportPhoto(rows.first());
    else
        exportPhotos(rows);
}

void KVZImageManagerWidget::exportPhoto(int row)
{
    const QString documentPath = document->getFilepath();
    const QString start = KVZImageExportFolder::startFolder(documentPath) + QLatin1Char('/') +
                          createDefaultFilename4ImageExport(documentPath, row);
    KVZFileDialogHelper::SaveRequest request;
    request.caption = tr("Bild exportieren");
    request.startName = start;
    request.filter = KVZImageFormats::filterList();
    request.complete = [](const QString& chosen, const QString& filter) {
        return checkFilepath4ImageExport(filter, chosen);
    };
    const QString path = KVZFileDialogHelper::getSaveName(this, request);
    if (path.isEmpty())
        return;
    saveImageExportPathToSettings(QFileInfo(path).absolutePath());
    if (document->exportImage(imageIdOfRow(row), path) != 0)
        KVZMessageBox::critical(this, tr("Bilder Export"), tr("Fehler beim Export der Datei\n%1").arg(path));
}

// From the highest row to the lowest; existing files are replaced or kept as the user
// answers, for the rest of the run when "Für alle" is ticked.
void KVZImageManagerWidget::exportPhotos(const QList<int>& rows)
{
    KVZImageFileFormatDialog formatDialog(this);
    KVZDialogs::exec(&formatDialog);
    const int format = formatDialog.getSelectedFileFormat();

    const QString folder = KVZImageExportFolder::choose(this, document->getFilepath());
    if (folder.isNull())
        return;

    CKzShared::set_busy_cursor();
    KVZImageExport exporter(this, document);
    exporter.setBusyCursor(true);
    const QString documentPath = document->getFilepath();
    int exported = 0;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        const QString name = createDefaultFilename4ImageExport(documentPath, *row);
        const QString path = folder + QLatin1Char('/') + name + KVZImageExport::extension(format);
        if (exporter.writePhoto(this, imageIdOfRow(*row), path, name))
            ++exported;
    }
    CKzShared::restore_cursor();
    KVZMessageBox::information(this, tr("Bilder Export"), KVZImageExport::summary(exported));
}

void KVZImageManagerWidget::on_pushButtonSketchSize_clicked()
{
    KVZSketchSizeDialog::run(this);
}
