// Adding picture files and whole folders to the report's photos.
#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzexifreader.h"
#include "kvzfiledialoghelper.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzphotoimport.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFileInfo>

// Brings picture files into the photo list of the current report entry. Both tool buttons gather
// full paths and hand them to importFiles, which stores each picture through the document, appends
// a photo row for the current category and submits the model before the next file. Afterwards the
// list is reloaded, the preview cleared and the messages shown; photos of category 2 can go
// straight on to assignImages2Deficiency. The button handlers stop when photoModel is null, and
// importFiles builds on that check.
QDateTime KVZImageManagerWidget::getExifDateTime(const QString& path)
{
    return KVZExifReader::dateTimeOriginal(path);
}

// The stored size is read from the picture's record, so nothing is decoded again.
bool KVZImageManagerWidget::checkImageFormat4Message(int imageId)
{
    QMap<QString, QVariant> metadata;
    // An unknown picture counts as not portrait, so a failed lookup only suppresses the hint.
    if (!document || !document->getImageMetadata(imageId, metadata))
        return false;
    return KVZPhotoImport::isPortrait(QSize(metadata.value(QStringLiteral("image_width")).toInt(),
                                            metadata.value(QStringLiteral("image_height")).toInt()));
}

void KVZImageManagerWidget::on_toolButtonAddImages_clicked()
{
    if (!photoModel)
        return;
    const QStringList paths = KVZFileDialogHelper::getOpenFileNames(
        this, tr("Fotos auswählen"), QString(), tr("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"),
        nullptr, QFileDialog::Options(), KVZFileDialogHelper::FileDialogImageAdd);
    if (paths.isEmpty())
        return;
    importFiles(paths, true);
}

void KVZImageManagerWidget::on_toolButtonAddFolder_clicked()
{
    if (!photoModel)
        return;
    const QString folder =
        KVZFileDialogHelper::getExistingDirectory(this, tr("Fotos-Ordner wählen"), QFileDialog::ShowDirsOnly,
                                                  KVZFileDialogHelper::FileDialogImageAddDirectory);
    if (folder.isNull())
        return;
    QStringList paths;
    const QDir dir(folder);
    // pictureFiles delivers names relative to the folder; they are joined to it here because
    // importFiles opens the files by path.
    for (const QString& name : KVZPhotoImport::pictureFiles(folder))
        paths << dir.filePath(name);
    importFiles(paths, false);
}

// Picks the document's append method by category through a table of member pointers: category 1
// calls appendEntryPhoto1, category 5 appendEntryPhoto5. The category must already lie in 1 to 5,
// which importFiles checks. The result is taken there as the new row.
int KVZImageManagerWidget::appendPhoto(int imageId, const QDate& date, const QString& caption)
{
    using Append = int (KVZDocument::*)(int, const QDate&, const QString&, int);
    static const Append appends[] = {&KVZDocument::appendEntryPhoto1, &KVZDocument::appendEntryPhoto2,
                                     &KVZDocument::appendEntryPhoto3, &KVZDocument::appendEntryPhoto4,
                                     &KVZDocument::appendEntryPhoto5};
    return (document->*appends[category - 1])(entryId, date, caption, imageId);
}

// Each readable file becomes a stored picture and a photo row, written before the next
// file is read; a file the store cannot read adds nothing and is named afterwards.
void KVZImageManagerWidget::importFiles(const QStringList& paths, bool fileImport)
{
    // Guards the index category - 1 in appendPhoto, and stands before the busy cursor so that this
    // return leaves no cursor to restore.
    if (category < 1 || category > 5)
        return;
    CKzShared::set_busy_cursor();
    QList<int> newRows;
    QStringList skipped;
    bool portraitSeen = false;
    int added = 0;
    for (const QString& path : paths) {
        const QString caption = QFileInfo(path).fileName();
        const int imageId = document->createImage(path);
        if (imageId < 0) {
            skipped << caption;
            continue;
        }
        const int row = appendPhoto(imageId, KVZPhotoImport::photoDate(path), caption);
        ++added;
        if (category == 2)
            newRows << row;
        // After the first portrait picture no further sizes are looked up; one hint covers the
        // whole import.
        if (!portraitSeen)
            portraitSeen = checkImageFormat4Message(imageId);
        photoModel->submitAll();
    }

    photoModel->fetch_all();
    const int rows = photoModel->rowCount();
    photoModel->submitAll();
    clearGraphicsScene();
    // The normal cursor must be back before the message boxes below wait for an answer.
    CKzShared::restore_cursor();

    if (!skipped.isEmpty())
        KVZMessageBox::plain(
            this, QMessageBox::Warning, tr("Bilder Import"),
            tr("Folgende Dateien konnten nicht gelesen werden:\n%1").arg(skipped.join('\n')));
    if (portraitSeen)
        KVZMessageBox::information(
            this, tr("Bilder Import"),
            tr("Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. "
               "Die "
               "beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit "
               "Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden."));
    if (category == 2 && !newRows.isEmpty()) {
        KVZSqlTableModel* deficiencies = document->modelEntryDfcy(entryId);
        deficiencies->fetch_all();
        // Without a deficiency there is nothing to link to, and assignImages2Deficiency would
        // greet the import with its warning. The 1 tells its dialog that the call comes from an
        // import; the button passes 0.
        if (deficiencies->rowCount() > 0)
            assignImages2Deficiency(newRows, 1);
    }

    KVZTableView* table = ui.tableViewImages;
    // With the new photos at the end, this is the first of them: 12 rows after adding 3 give row
    // 9, counted from 0.
    table->set_current_row(rows - added);
    if (table->currentIndex().isValid())
        table->scrollTo(table->currentIndex(), QAbstractItemView::PositionAtCenter);
    // The same condition guards the start of the photo editor, so the button is enabled only when
    // a picture is there to edit.
    enableEditorButton(!currentPixmap.isNull() && shownImageId != -1);
}
