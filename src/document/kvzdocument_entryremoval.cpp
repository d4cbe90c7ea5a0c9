// Removing a daily report with everything that hangs on it.
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

namespace {
const QString IdColumn = QStringLiteral("id");

// The sections a removal empties before the photos, then the photo sections.
QList<KVZDocument::EntrySection> removedSections(bool photos)
{
    return KVZSections::walk([photos](const KVZSections::Section& s) { return s.holdsPhotos == photos; });
}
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
    for (EntrySection section : removedSections(false)) {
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
    for (EntrySection section : removedSections(true)) {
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
