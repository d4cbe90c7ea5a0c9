#pragma once

#include "kvzmasterdataexport.h"

#include <QCoreApplication>

#include <functional>

class KVZDocument;
class QWidget;

// The save of an automatically synchronised diary that renews its master-data file in the
// cloud folder. The new file is written whole beside the present one and its export noted in
// the working copy before the diary is saved, so that the saved diary holds the note; once the
// diary is saved, the new file takes the present one's place in one step and the master-data
// flags are cleared. A save that fails drops the new file and the note again. A file that
// cannot be written leaves the present one as it is and the flags set, so that the next save
// tries again, and one box names it with the reason.
class KVZMasterDataUpdate
{
    Q_DECLARE_TR_FUNCTIONS(KVZMasterDataUpdate)

public:
    KVZMasterDataUpdate() = delete;

    // Answers what saveDiary answers (0 saved). When the saved diary notes an export whose
    // file could not take its place, the working copy takes the note back and the diary counts
    // as modified again; `noteTakenBack` tells a caller that clears that flag after its save.
    static int save(KVZDocument& document, const QString& file, const KVZMasterDataExport::Fill& fill,
                    QWidget* parent, const std::function<int()>& saveDiary, bool* noteTakenBack = nullptr);

private:
    static void showFailure(QWidget* parent, const QString& file, const QString& reason);
};
