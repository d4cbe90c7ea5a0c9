#include "kvzmasterdataupdate.h"

#include "kvzdocument.h"
#include "kvzfileops.h"
#include "kvzmasterdataexportnote.h"
#include "kvzmessagebox.h"

#include <QDir>

int KVZMasterDataUpdate::save(KVZDocument& document, const QString& file,
                              const KVZMasterDataExport::Fill& fill, QWidget* parent,
                              const std::function<int()>& saveDiary, bool* noteTakenBack)
{
    QString reason;
    const QString written = KVZMasterDataExport::writeBeside(file, fill, reason);
    if (written.isEmpty()) {
        const int saved = saveDiary();
        if (saved == 0)
            showFailure(parent, file, reason);
        return saved;
    }
    KVZMasterDataExportNote note(document);
    note.add();
    const int saved = saveDiary();
    if (saved != 0) {
        // Nothing went out: the next save writes the file again.
        KVZFileOps::instance()->remove(written);
        note.takeBack();
        return saved;
    }
    if (KVZMasterDataExport::moveOver(written, file, reason)) {
        document.resetMasterDataModifiedFlags();
        return saved;
    }
    // The saved diary notes an export that did not take place: the working copy takes the
    // note back, and closing asks to save that.
    note.takeBack();
    KVZDocument::setModified(true);
    if (noteTakenBack)
        *noteTakenBack = true;
    showFailure(parent, file, reason);
    return saved;
}

void KVZMasterDataUpdate::showFailure(QWidget* parent, const QString& file, const QString& reason)
{
    KVZMessageBox::warning(
        parent, tr("Stammdaten-Export"),
        tr("Die Stammdaten-Datei\n%1\nkonnte nicht geschrieben werden:\n%2\n\nDie mobile App "
           "behält ihre bisherigen Stammdaten bis zum nächsten Speichern.")
            .arg(QDir::toNativeSeparators(file), reason));
}
