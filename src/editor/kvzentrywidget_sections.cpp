// The buttons inside the tabs (add rows, print flags, help, list printouts), the cell
// gestures, the photo, sketch and dictation buttons, and synchronisation and revert.
#include "kvzentrywidget.h"

#include "kvzallentrytablemodel.h"
#include "kvzcommandlock.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzphotosize.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"

#include <QFileInfo>
#include <QPixmap>

namespace {
using PhotosSignal = void (KVZEntryWidget::*)(int);
// The order is the category: emitDisplayPhotos picks entry category - 1, so a signal moved here
// would open another category's photos.
const PhotosSignal photosSignals[] = {&KVZEntryWidget::displayPhotos1, &KVZEntryWidget::displayPhotos2,
                                      &KVZEntryWidget::displayPhotos3, &KVZEntryWidget::displayPhotos4,
                                      &KVZEntryWidget::displayPhotos5};
using PhotoModel = KVZSqlTableModel* (KVZDocument::*)(int);
// Indexed by category - 1 as well, but only the categories 1 to 3 have a sketch button and an
// entry here.
const PhotoModel sketchModels[] = {&KVZDocument::modelEntryPhoto1, &KVZDocument::modelEntryPhoto2,
                                   &KVZDocument::modelEntryPhoto3};
} // namespace

void KVZEntryWidget::connectSectionButtons()
{
    const QList<KVZTableView*> views = sectionViews();
    for (int i = 0; i < views.size(); ++i) {
        // The index is captured by value, since i is gone by the time of the click. It is the
        // position in sectionViews(), so appendSectionRow has to count in the same order.
        connect(views.at(i), &KVZTableView::signalButtonAddClicked, this, [this, i] { appendSectionRow(i); });
        // Adding a row and leaving it untouched is no edit, so the flag goes back to what it was
        // before the add, and edits made earlier still count.
        connect(views.at(i), &KVZTableView::untouchedRowTakenBack, this, [this] {
            dirty = dirtyBeforeAdd;
            updateGui();
        });
    }

    // The help pages go by number; the tabs 3 and 4 carry the buttons 5 and 4.
    const QList<QPushButton*> helpButtons{ui.pushButton_help1, ui.pushButton_help2, ui.pushButton_help3,
                                          ui.pushButton_help4, ui.pushButton_help5, ui.pushButton_help6,
                                          ui.pushButton_help7, ui.pushButton_help8};
    // Pages count from 1 while the list counts from 0: pushButton_help3 opens page 3.
    for (int i = 0; i < helpButtons.size(); ++i)
        connect(helpButtons.at(i), &QPushButton::clicked, this, [this, i] { emit doOpenHelp(i + 1); });

    // The position of a button is the list kind handed to the print hook, from 0 for
    // pbPrintDfcyList to 9 for pbPrintEquipmentList. Reordering the buttons would print the wrong
    // lists.
    const QList<QPushButton*> listButtons{
        ui.pbPrintDfcyList,      ui.pbPrintObstructionList,      ui.pbPrintDelayList,
        ui.pbPrintDirectiveList, ui.pbPrintAuxiliaryServiceList, ui.pbPrintMaterialList,
        ui.pbPrintMeasureList,   ui.pbPrintDeliveryList,         ui.pbPrintTimeRecording,
        ui.pbPrintEquipmentList};
    for (int kind = 0; kind < listButtons.size(); ++kind)
        connect(listButtons.at(kind), &QPushButton::clicked, this, [this, kind] { printList(kind); });

    const QList<QPushButton*> photoButtons{ui.pushButtonPhotos1, ui.pushButtonPhotos2, ui.pushButtonPhotos3,
                                           ui.pushButtonPhotos4, ui.pushButtonPhotos5};
    // No particular photo is meant here, hence row -1; startSketcher passes the row of the new
    // sketch instead.
    for (int i = 0; i < photoButtons.size(); ++i)
        connect(photoButtons.at(i), &QPushButton::clicked, this, [this, i] { emitDisplayPhotos(i + 1, -1); });
    const QList<QPushButton*> sketchButtons{ui.pushButtonSketch1, ui.pushButtonSketch2, ui.pushButtonSketch3};
    for (int i = 0; i < sketchButtons.size(); ++i)
        connect(sketchButtons.at(i), &QPushButton::clicked, this, [this, i] { startSketcher(i + 1); });

    connect(ui.entrydataWorkforce, &KVZTableView::mouseClick4TimeRecording, this,
            &KVZEntryWidget::slot_entrydataWorkforce_startTimeRecording);
    connect(ui.entrydataDfcy, &KVZTableView::mouseClick4DeficienyImageDialog, this,
            &KVZEntryWidget::slot_entrydataDfcy_startImageAssignDialog);
}

// The list reads the stored reports, so the shown report's edits are written first;
// a list without them is not printed.
void KVZEntryWidget::printList(int listKind)
{
    const auto& print = KVZShellHooks::instance().printList;
    // The hook is tested before submitInPlace, so nothing is written when there is no printing to
    // be done.
    if (!doc || !print || !submitInPlace())
        return;
    // The hook gets 0 as the report id when no report is shown.
    const int reportId = entryRow == -1 ? 0 : entryId;
    const QString project = doc->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
    print(this, doc, reportId, listKind, project);
}

void KVZEntryWidget::slot_entrydataWorkforce_startTimeRecording(int, int workforceId, int reportId)
{
    const auto& start = KVZShellHooks::instance().startTimeRecording;
    if (doc && start)
        start(this, doc, workforceId, reportId);
}

void KVZEntryWidget::slot_entrydataDfcy_startImageAssignDialog(int, int recordId, int reportId)
{
    const auto& show = KVZShellHooks::instance().showDeficiencyPhotos;
    // The lock is looked up for the report named by the signal, not for the one shown.
    if (!doc || !show || doc->modelEntryAll()->dataById(reportId, QStringLiteral("locked")).toBool())
        return;
    show(this, doc, recordId, reportId);
}

void KVZEntryWidget::emitDisplayPhotos(int category, int row)
{
    // The range check keeps the index inside the table of five signals; other categories are
    // ignored. Category 2 uses entry 1, displayPhotos2.
    if (category >= 1 && category <= 5)
        emit(this->*photosSignals[category - 1])(row);
}

void KVZEntryWidget::startSketcher(int category)
{
    const auto& draw = KVZShellHooks::instance().drawSketch;
    if (!doc || entryRow == -1 || category < 1 || category > 3 || !draw)
        return;
    QPixmap picture(KVZPhotoSize::sketchSize());
    // A new QPixmap has undefined content, so it is filled before it is handed over to be drawn
    // on.
    picture.fill(Qt::white);
    // Copied before the hook runs, so the photos searched afterwards belong to the report the
    // sketch was drawn for, even if entryId changes meanwhile.
    const int reportId = entryId;
    int imageId = -1;
    // The hook returns the new image's id through imageId. If it is still -1 there is nothing to
    // show, even after Accepted.
    if (draw(this, doc, reportId, picture, category, imageId) != QDialog::Accepted || imageId == -1)
        return;
    KVZSqlTableModel* photos = (doc->*sketchModels[category - 1])(reportId);
    if (!photos)
        return;
    // The new photo may lie behind the rows loaded so far, so all are fetched before the search.
    // If the image is not found, row stays -1 and the photos are opened without a particular one.
    photos->fetch_all();
    int row = -1;
    for (int r = 0; r < photos->rowCount() && row == -1; ++r) {
        if (photos->data(r, QStringLiteral("photo_image_id"), Qt::EditRole).toInt() == imageId)
            row = r;
    }
    emitDisplayPhotos(category, row);
}

void KVZEntryWidget::on_pbAudio_clicked()
{
    if (!doc || entryRow == -1)
        return;
    const KVZShellHooks& hooks = KVZShellHooks::instance();
    // An audio id below 1 means that there is no dictation yet, so one is recorded first. A
    // missing hook or an unsuccessful recording ends the slot; an existing dictation goes straight
    // to playback.
    if (shownValue("progress_audio_id").toInt() < 1 &&
        (!hooks.recordDictation || !hooks.recordDictation(this, doc, entryRow)))
        return;
    if (!hooks.playDictation)
        return;
    // Whatever follows an opening bracket is cut off and the author is added: 012b (x) with author
    // ab becomes 012b-ab in the title.
    QString number = shownValue("number").toString();
    const int addition = number.indexOf(QLatin1Char('('));
    if (addition >= 0)
        number.truncate(addition);
    number = number.trimmed();
    const QString userId = shownValue("user_id").toString().trimmed();
    if (!userId.isEmpty())
        number += QLatin1Char('-') + userId;
    const QString title = tr("Diktat zum Leistungsstand") + tr(" (Baubericht %1)").arg(number);
    KVZAllEntryTableModel* all = doc->modelEntryAll();
    // The player gets the cells of the audio id and of the progress text of the shown report. A
    // negative result means it could not start, and the display is then left as it is.
    if (hooks.playDictation(this, doc, all, all->index(entryRow, QStringLiteral("progress_audio_id")),
                            all->index(entryRow, QStringLiteral("progress")), title) < 0) {
        KVZMessageBox::warning(this, tr("Audioplayer"),
                               tr("Initialisierung des Audioplayers fehlgeschlagen."));
        return;
    }
    updateGui();
}

void KVZEntryWidget::on_pbSynch_clicked()
{
    // Not inside another import or synchronisation, which works on this document.
    if (!doc || KVZCommandLock::active())
        return;
    // This has to be a named local object, which lives until the slot returns. A temporary would
    // already be gone during the import and the saving.
    const KVZCommandLock lock;
    const QString title = tr("Automatische Synchronisation");
    // The question appears only if something is modified. Declining ends the slot before any edit
    // is written.
    if (KVZDocument::isModified() &&
        KVZMessageBox::question(this, title,
                                tr("Die Datei wird vor dem Synchronisieren gespeichert!\nSynchronisieren "
                                   "fortsetzen?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The move to the first report after an import would drop edits not written by then.
    if (!writePendingEdits())
        return;

    const KVZShellHooks& hooks = KVZShellHooks::instance();
    const QString path = doc->getFilepath();
    bool masterDataImported = false;
    bool imported = false;
    // Each optional hook is tested before its call. If one needed for the import is missing, or no
    // files are found, imported stays false and the slot carries on with saving.
    if (hooks.isInSyncFilelist && hooks.isInSyncFilelist(QFileInfo(path).absoluteFilePath())) {
        const QString cloudFolder = hooks.activeCloudFolder ? hooks.activeCloudFolder(false) : QString();
        const QStringList files = !cloudFolder.isEmpty() && hooks.cloudReportExchangeFiles
                                      ? hooks.cloudReportExchangeFiles(path, cloudFolder)
                                      : QStringList();
        if (!files.isEmpty() && hooks.importCloudReportExchangeFiles) {
            // The report is released before the import changes the data beneath it. Afterwards the
            // display starts again at the first report, because the former row may no longer fit.
            releaseReport();
            hooks.importCloudReportExchangeFiles(cloudFolder, files, masterDataImported);
            if (hooks.updateGui)
                hooks.updateGui();
            actionToFirst();
            updateGui();
            imported = true;
        }
    }
    if (masterDataImported)
        doc->masterDataModified = true;
    // The document is saved whether or not anything was imported; the notice about missing import
    // files comes after that.
    if (hooks.saveDocument)
        hooks.saveDocument(false, true);
    if (!imported)
        KVZMessageBox::information(this, title, tr("Es liegen keine Importdateien vor."));
}

void KVZEntryWidget::setSyncButtonVisible(bool visible)
{
    ui.pbSynch->setVisible(visible);
}

void KVZEntryWidget::on_pushButtonRevert_clicked()
{
    if (!doc || entryRow == -1)
        return;
    // The default is No, so pressing Enter by mistake does not discard the edits.
    if (KVZMessageBox::question(this, tr("Änderungen verwerfen"),
                                tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        actionRevert();
}

void KVZEntryWidget::slot_rehighlight()
{
    for (KVZRichTextEdit* field : {ui.entrydataProgress, ui.entrydataSpecialIncident,
                                   ui.entrydataIntervention, ui.entrydataTests, ui.entrydataNotice})
        field->slot_rehighlight();
}
