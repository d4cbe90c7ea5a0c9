// Linking deficiency photos to one deficiency of the report.
#include "kvzdeficiencyassigndialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

// Links photos to one deficiency and keeps the picture counts of the deficiencies in step. The
// selected rows, or the new rows of an import, go to assignImages2Deficiency, which settles the
// target: a confirmation when the report has one deficiency, a dialog when it has several.
// assignImage2Deficiency then changes both models for one photo at a time, and the caller submits
// them together after the loop.
void KVZImageManagerWidget::on_pbAssignImages2Deficiency_clicked()
{
    QList<int> rows;
    if (const QItemSelectionModel* selection = ui.tableViewImages->selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows(0))
            rows << index.row();
    }
    if (rows.isEmpty()) {
        KVZMessageBox::warning(this, tr("Bilder einem Mangel zuordnen"),
                               tr("Sie haben kein Bild ausgewählt!"));
        return;
    }
    assignImages2Deficiency(rows, 0);
}

// The mode only reaches the selection dialog, so it has no effect when the report has a single
// deficiency. Cancelling either question returns before a model is changed.
void KVZImageManagerWidget::assignImages2Deficiency(QList<int> rows, int mode)
{
    if (!document || !photoModel)
        return;
    KVZSqlTableModel* deficiencies = document->modelEntryDfcy(entryId);
    if (!deficiencies)
        return;
    deficiencies->fetch_all();
    const int count = deficiencies->rowCount();
    const QString title = tr("Bilder einem Mangel zuordnen");
    if (count == 0) {
        KVZMessageBox::warning(this, title,
                               tr("Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der "
                                  "Bautagesbericht keinen Mangel enthält."));
        return;
    }
    // The hint about selecting several photos is only of use to someone who chose just one.
    const QString hint = rows.size() == 1 ? multiSelectHint : QString();
    int deficiencyId = -1;
    if (count == 1) {
        QMessageBox box(
            QMessageBox::Question, title,
            tr("Sollen die Bilder dem Mangel \n'%1'\n zugeordnet werden?")
                .arg(deficiencies->data(0, QStringLiteral("description"), Qt::EditRole).toString()),
            QMessageBox::Ok | QMessageBox::Abort, this);
        box.setInformativeText(hint);
        box.setDefaultButton(QMessageBox::Ok);
        if (KVZMessageBox::exec(box) != QMessageBox::Ok)
            return;
        deficiencyId = deficiencies->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
    } else {
        KVZDeficiencyAssignDialog dialog(document, entryId, mode, hint, this);
        if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
            return;
        deficiencyId = dialog.selectedDeficiencyId;
    }

    int linked = 0;
    for (int row : qAsConst(rows)) {
        const int photoId = photoModel->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        if (assignImage2Deficiency(deficiencies, photoId, deficiencyId) == 0)
            ++linked;
    }
    // A link touches the photo row and the counts, so both models are submitted; when no link
    // succeeded there is nothing to write.
    if (linked > 0) {
        photoModel->submitAll();
        deficiencies->submitAll();
    }
    if (linked < rows.size())
        KVZMessageBox::warning(this, title,
                               tr("Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden."));
}

// Returns 0 when the photo was linked and -1 when a model or row is missing. Both rows are found
// before the first setData, so a failure leaves neither model half changed.
int KVZImageManagerWidget::assignImage2Deficiency(KVZSqlTableModel* deficiencyModel, int photoId,
                                                  int deficiencyId)
{
    if (!deficiencyModel || !photoModel)
        return -1;
    const int deficiencyRow = deficiencyModel->rowById(deficiencyId);
    if (deficiencyRow < 0)
        return -1;
    const int photoRow = photoModel->rowById(photoId);
    if (photoRow < 0)
        return -1;
    const QString count = QStringLiteral("image_cnt");
    const int previousId = photoModel->data(photoRow, QStringLiteral("relation_id"), Qt::EditRole).toInt();
    // An unlinked photo reads as 0 here, also when the field is null, and then no old count is
    // reduced.
    const int previousRow = previousId > 0 ? deficiencyModel->rowById(previousId) : -1;
    if (previousRow >= 0) {
        const int previousCount = deficiencyModel->data(previousRow, count, Qt::EditRole).toInt();
        // The count never drops below zero: 3 becomes 2, while 1 and 0 both become 0.
        deficiencyModel->setData(previousRow, count, previousCount >= 2 ? previousCount - 1 : 0);
    }
    // Read only after the old count was reduced. Linking a photo again to its own deficiency then
    // takes a count of 3 to 2 and back to 3; read earlier, it would end at 4.
    const int newCount = deficiencyModel->data(deficiencyRow, count, Qt::EditRole).toInt();
    deficiencyModel->setData(deficiencyRow, count, newCount + 1);
    photoModel->setData(photoRow, QStringLiteral("relation_id"), deficiencyId);
    // The photo's own comment is dropped, and its company is taken over from the deficiency.
    photoModel->setData(photoRow, QStringLiteral("comment"), QString(""));
    photoModel->setData(
        photoRow, QStringLiteral("company_id"),
        deficiencyModel->data(deficiencyRow, QStringLiteral("company_id"), Qt::EditRole).toInt());
    return 0;
}
