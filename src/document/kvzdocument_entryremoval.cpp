// Removing a daily report with everything that hangs on it.
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

namespace {
const QString IdColumn = QStringLiteral("id");

// The sections a removal empties before the photos.
const KVZDocument::EntrySection RemovedSections[] = {KVZDocument::SectionAttendee,
                                                     KVZDocument::SectionWorkforce,
                                                     KVZDocument::SectionTimeRecording,
                                                     KVZDocument::SectionDelay,
                                                     KVZDocument::SectionObstruction,
                                                     KVZDocument::SectionDfcy,
                                                     KVZDocument::SectionAcceptance,
                                                     KVZDocument::SectionDirective,
                                                     KVZDocument::SectionAuxiliaryservice,
                                                     KVZDocument::SectionConstructionmeasure,
                                                     KVZDocument::SectionConstructionmaterial,
                                                     KVZDocument::SectionScheduleddelivery,
                                                     KVZDocument::SectionTelephoneNotice,
                                                     KVZDocument::SectionConcern,
                                                     KVZDocument::SectionEquipment};

const KVZDocument::EntrySection PhotoSections[] = {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2,
                                                   KVZDocument::SectionPhoto3, KVZDocument::SectionPhoto4,
                                                   KVZDocument::SectionPhoto5};
} // namespace

bool KVZDocument::removeEntryAll(int row)
{
    KVZSqlTableModel* reports = m_modelEntryAll;
    const int entryId = reports->data(row, IdColumn, Qt::EditRole).toInt();
    const int audioId = reports->data(row, QStringLiteral("progress_audio_id"), Qt::EditRole).toInt();
    beginTransaction();
    bool ok = removeEntrySections(entryId) && removeEntryPhotos(entryId);
    if (ok) {
        if (audioId > 0)
            deleteAudioRecord(audioId);
        removeRecordsOnDocumentsDb4Entry(this, entryId);
        reports->removeRows(row, 1);
        ok = reports->submitAll();
    }
    endTransaction();
    return ok;
}

bool KVZDocument::removeEntrySections(int entryId)
{
    for (EntrySection section : RemovedSections) {
        KVZSqlTableModel* model = modelEntrySection(section, entryId);
        model->fetch_all();
        if (model->rowCount() > 0)
            model->removeRows(0, model->rowCount());
        if (!model->submitAll())
            return false;
    }
    return true;
}

// Photos last to first; a picture goes with the last photo row that names it. A
// picture whose use count cannot be read counts as still in use.
bool KVZDocument::removeEntryPhotos(int entryId)
{
    const QString imageColumn = QStringLiteral("photo_image_id");
    for (EntrySection section : PhotoSections) {
        KVZSqlTableModel* model = modelEntrySection(section, entryId);
        model->fetch_all();
        for (int r = model->rowCount() - 1; r >= 0; --r) {
            const int imageId = model->data(r, imageColumn, Qt::EditRole).toInt();
            const int uses = imageId > 0 ? countImageAccess(imageId) : -1;
            model->removeRows(r, 1);
            if (!model->submitAll())
                return false;
            if (uses >= 0 && uses < 2)
                deleteImage(imageId);
        }
    }
    return true;
}
