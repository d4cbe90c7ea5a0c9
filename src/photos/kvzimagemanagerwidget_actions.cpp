// What changes or leaves the photos of the window: removing, turning, the photo size,
// OK with the photo-album offer, Escape and the close button.
#include "ckzshared.h"
#include "kvzalbumoffer.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzfotoconfigdialog.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvzwhenfree.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTransform>

#include <algorithm>

bool KVZImageManagerWidget::deletesStoredImage(int uses)
{
    // The count includes the row about to go: 1 means nobody else uses the image, 2 means another
    // row still shows it. A failed count of -1 matches neither value, so the image is kept.
    return uses == 0 || uses == 1;
}

QList<int> KVZImageManagerWidget::selectedRows() const
{
    QList<int> rows;
    const QItemSelectionModel* selection = ui.tableViewImages->selectionModel();
    if (!selection)
        return rows;
    // The selection lists every cell, so a selected row turns up once per column and is taken only
    // the first time.
    for (const QModelIndex& index : selection->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows << index.row();
    }
    // Ascending order is what lets the removal walk the list from its end.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// One photo row leaves the working copy at once; its deficiency counts one photo less
// (written with the report), and its picture goes when no other row shows it.
void KVZImageManagerWidget::removeRow(int row)
{
    const int imageId = imageIdOfRow(row);
    // Counted before the row is removed, as deletesStoredImage() expects.
    const int uses = document->countImageAccess(imageId);
    const int deficiencyId = photoModel->data(row, QStringLiteral("relation_id"), Qt::EditRole).toInt();
    // An id below 1 means that the photo belongs to no deficiency.
    if (deficiencyId >= 1) {
        KVZSqlTableModel* deficiencies = document->modelEntryDfcy(entryId);
        const int deficiencyRow = deficiencies->rowById(deficiencyId);
        if (deficiencyRow >= 0) {
            const int count =
                deficiencies->data(deficiencyRow, QStringLiteral("image_cnt"), Qt::EditRole).toInt();
            // Never falls below zero: 3 becomes 2, while 1 and 0 both become 0.
            deficiencies->setData(deficiencyRow, QStringLiteral("image_cnt"), count < 2 ? 0 : count - 1);
        }
    }
    photoModel->removeRows(row, 1);
    // The row is written out before its image is deleted, so no stored row is left pointing to a
    // picture that has gone.
    photoModel->submitAll();
    if (deletesStoredImage(uses))
        document->deleteImage(imageId);
}

void KVZImageManagerWidget::on_toolButtonRemoveImages_clicked()
{
    if (!photoModel)
        return;
    // Read before the rows go, since removing them moves the current row.
    const int currentRow = ui.tableViewImages->currentIndex().row();
    const QList<int> rows = selectedRows();
    const int k = rows.size();
    if (k == 0)
        return;
    const QString text =
        k == 1 ? tr("Sie haben 1 Bild zum Löschen ausgewählt.\nSoll dieses Bild tatsächlich gelöscht werden?")
               : tr("Sie haben %1 Bilder zum Löschen ausgewählt.\nSollen diese Bilder tatsächlich gelöscht "
                    "werden?")
                     .arg(k);
    if (KVZMessageBox::question(nullptr, tr("Bild löschen"), text, QMessageBox::Ok | QMessageBox::Abort,
                                QMessageBox::Abort) != QMessageBox::Ok)
        return;

    CKzShared::set_busy_cursor();
    // From the last row to the first: with rows 2 and 5 selected, removing 2 first would turn 5
    // into 4 and the wrong photo would go.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        removeRow(*row);

    // Moves up by the number of removed rows but not above the first: row 5 with two removed gives
    // 3, row 1 with three removed gives 0.
    const int newRow = std::max(0, currentRow - k);
    photoModel->submitAll();
    // The numbering below must reach every photo, including those beyond the first batch Qt loads.
    photoModel->fetch_all();
    // Closes the gaps in the order: the remaining rows get 1, 2, 3 and so on.
    for (int row = 0; row < photoModel->rowCount(); ++row)
        photoModel->setData(row, QStringLiteral("pos"), row + 1);
    photoModel->submitAll();

    KVZTableView* table = ui.tableViewImages;
    table->set_current_row(newRow);
    if (newRow > 0)
        table->scrollTo(table->currentIndex(), QAbstractItemView::PositionAtCenter);
    clearGraphicsScene();
    // With no remembered image, the next change of row loads its picture even if the id is the one
    // shown before.
    currentImageId = 0;
    table->set_current_row(newRow);
    photoModel->submitAll();
    table->scrollTo(table->currentIndex(), QAbstractItemView::PositionAtCenter);
    clearGraphicsScene();
    slotReselectRows(newRow, 1);
    table->slotSetItemFocus(newRow, 1);
    CKzShared::restore_cursor();
}

void KVZImageManagerWidget::on_toolButtonRemoveAll_clicked()
{
    if (!photoModel)
        return;
    if (KVZMessageBox::question(nullptr, tr("Alle Bilder löschen"),
                                tr("Sollen tatsächlich ALLE Bilder gelöscht werden?"),
                                QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Abort) != QMessageBox::Ok)
        return;
    photoModel->submitAll();
    // Without this only the rows loaded so far would be removed.
    photoModel->fetch_all();
    CKzShared::set_busy_cursor();
    // Going backwards keeps the numbers of the rows still to be removed valid.
    for (int row = photoModel->rowCount() - 1; row >= 0; --row)
        removeRow(row);
    clearGraphicsScene();
    photoModel->submitAll();
    CKzShared::restore_cursor();
}

void KVZImageManagerWidget::keyPressEvent(QKeyEvent* event)
{
    // The Delete key takes the same path as the button, including its question; other keys keep
    // their dialog meaning, such as Escape.
    if (event->key() == Qt::Key_Delete) {
        on_toolButtonRemoveImages_clicked();
        return;
    }
    QDialog::keyPressEvent(event);
}

// ---- turning the picture ----

void KVZImageManagerWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // Turning needs a picture in view. An ignored event is passed on to the parent widget.
    if (currentPixmap.isNull()) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("Bild um 90° nach links drehen"), this, &KVZImageManagerWidget::slot_rotateImageLeft);
    menu.addAction(tr("Bild um 90° nach rechts drehen"), this, &KVZImageManagerWidget::slot_rotateImageRight);
    menu.addAction(tr("Bild um 180° drehen"), this, &KVZImageManagerWidget::slot_flipImage);
    KVZDialogs::execMenu(&menu, event->globalPos());
    event->accept();
}

void KVZImageManagerWidget::slot_rotateImageLeft()
{
    // QTransform turns clockwise on screen, so a quarter turn to the left is 270 degrees.
    turnPicture(270);
}

void KVZImageManagerWidget::slot_rotateImageRight()
{
    turnPicture(90);
}

void KVZImageManagerWidget::slot_flipImage()
{
    turnPicture(180);
}

// The stored picture is replaced at its own size; every photo row sharing it shows the
// turned picture. The view then shows what the store holds.
void KVZImageManagerWidget::turnPicture(qreal degrees)
{
    if (currentPixmap.isNull() || !document)
        return;
    // A quarter turn swaps the sides: 800 by 600 becomes 600 by 800.
    currentPixmap = currentPixmap.transformed(QTransform().rotate(degrees));
    document->exchangeImage(shownImageId, currentPixmap, false);
    // clearGraphicsScene() resets shownImageId to -1, so the id is kept aside to load the same
    // picture again.
    const int id = shownImageId;
    clearGraphicsScene();
    shownImageId = id;
    showPicture(id);
    // If loading fails, currentPixmap is null and the editor button stays off.
    enableEditorButton(!currentPixmap.isNull() && shownImageId != -1);
}

void KVZImageManagerWidget::on_pushButtonEinstellungen_clicked()
{
    KVZFotoConfigDialog dialog(this);
    KVZDialogs::exec(&dialog);
}

// ---- leaving the window ----

// Escape and OK keep every change: the model is written and put back into its order.
void KVZImageManagerWidget::actionSave()
{
    // Reached from both accepted and rejected, also when no report is bound; then there is nothing
    // to write.
    if (!document || !photoModel || !sortProxy || entryId == 0)
        return;
    // Forgets the remembered image, so the next selected row loads its picture into the emptied
    // view.
    currentImageId = 0;
    clearGraphicsScene();
    // Has to come before the sort: QSqlTableModel reads its rows again when sorting, and edits not
    // yet submitted would be lost.
    photoModel->submitAll();
    photoModel->sort(photoModel->fieldIndex(QStringLiteral("pos")), Qt::AscendingOrder);
    // What the window wrote into the diary (a title, an order, a deficiency) is a change; a
    // window left as it came leaves the marks as they were.
    if (!marksAtOpen.diaryWritten())
        marksAtOpen.restore();
}

void KVZImageManagerWidget::on_pushButtonOk_clicked()
{
    setWindowState(Qt::WindowNoState);
    // Stored while the table still shows its rows; accept() then runs actionSave through the
    // accepted signal, so the photos are written before the album offer counts them.
    sizes_to_settings();
    accept();
    offerPhotoAlbum();
}

void KVZImageManagerWidget::offerPhotoAlbum()
{
    if (!document)
        return;
    const bool secondShown = document->imageUploadAdvertisingMessage2Shown();
    // Once the second message has been shown the photos are not counted, and the decision gets 0.
    const int photos = secondShown ? 0 : countImages();
    const KVZAlbumOffer offer =
        KVZAlbumOffer::decide(photos, document->imageUploadAdvertisingMessage1Shown(), secondShown);
    if (!offer.show) {
        // A decision not to show anything can still set a mark, so it is carried out here too.
        markAlbumOffer(offer);
        return;
    }
    // Nobody asked for it: it waits until the user is free, and publishes nothing by default.
    KVZWhenFree::call(this, [this, offer, photos] {
        // The document may have been closed while the call was waiting.
        if (!document)
            return;
        // Marked before the box opens, so the offer counts as shown whatever the user answers.
        markAlbumOffer(offer);
        showAlbumOffer(photos);
    });
}

void KVZImageManagerWidget::markAlbumOffer(const KVZAlbumOffer& offer)
{
    if (offer.markFirst)
        document->setImageUploadAdvertisingMessage1Shown();
    if (offer.markSecond)
        document->setImageUploadAdvertisingMessage2Shown();
}

void KVZImageManagerWidget::showAlbumOffer(int photos)
{
    const QString text =
        tr("Sie haben dem Kelvodex bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet "
           "hochladen, um Ihr Projekt für andere sichtbar zu machen?\nTramveld stellt ihnen kostenlosen "
           "Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach "
           "Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.\n\n"
           "Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen "
           "Speicher verwenden.")
            .arg(photos);
    // OK has usually closed this window by now, and a box needs a visible owner, so the parent
    // takes its place.
    const int choice = KVZMessageBox::choose(isVisible() ? this : parentWidget(), QMessageBox::Information,
                                             tr("Kostenloser Tramveld Speicher"), text,
                                             {tr("Fotoalbum jetzt hochladen"), tr("Abbrechen")}, 1, 1);
    // Only the first button, index 0, starts the upload.
    if (choice == 0)
        emit uploadPhotoAlbumRequested();
}

// The close button leaves through reject(), which writes a title still open.
void KVZImageManagerWidget::closeEvent(QCloseEvent* event)
{
    // Drops a maximised or minimised state, so the window opens at its normal size next time.
    setWindowState(Qt::WindowNoState);
    KVZCellWindow::closeEvent(event);
    if (photoModel)
        photoModel->submitAll();
}
