#pragma once

#include <QDateTime>
#include <QVariant>

class KVZDocument;

// What the diary notes of its master-data exports in its meta table: the company id counter
// at the last export ("masterDataExportCompanyId") and, for every export that raised it, the
// counter with the time of the export ("masterDataExportTimes": "<counter>@<UTC time>", joined
// by ";"). An import reads from it which companies the mobile app had when it wrote its file.
class KVZMasterDataExportNote
{
public:
    // The app's file time and the export time come from the clocks of two machines, and a new
    // master-data file takes its time to reach the app through the cloud: an export counts as
    // read by the app only when the app's file was written at least this much later.
    static constexpr qint64 MarginSecs = 2 * 60 * 60;

    explicit KVZMasterDataExportNote(KVZDocument& document);

    // The company ids the app had when it wrote a file at `written`: those up to the counter
    // of the latest export at least MarginSecs earlier; -1 when there is none (no export noted
    // with its time, or no valid file time), so that every company stays.
    int knownAt(const QDateTime& written) const;
    // Notes an export of the master data as they are now, at KVZClock::nowUtc(). A note the
    // meta table refuses leaves that export unknown, so that its companies stay.
    void add();
    // Puts the note back as it was before add().
    void takeBack();

private:
    KVZDocument& document;
    bool added = false;
    QVariant earlierCompanyId;
    QVariant earlierTimes;
};
