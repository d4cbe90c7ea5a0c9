#include "kvzmasterdataexportnote.h"

#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzdocumentmarks.h"
#include "kvzmetasettings.h"

#include <QSqlQuery>
#include <QStringList>

#include <vector>

namespace {
struct Export
{
    int counter;
    QDateTime time;
};

// The noted exports; entries that do not read as a counter and a time are left out.
std::vector<Export> exportsIn(const QString& times)
{
    std::vector<Export> exports;
    for (const QString& entry : times.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int at = entry.indexOf(QLatin1Char('@'));
        bool ok = false;
        const int counter = entry.left(at).toInt(&ok);
        const QDateTime time = QDateTime::fromString(entry.mid(at + 1), Qt::ISODate);
        if (at > 0 && ok && time.isValid())
            exports.push_back({counter, time});
    }
    return exports;
}

// The company id counter now. The counter rather than the highest id: a company deleted
// before the export still names no later one.
bool companyCounter(int& counter)
{
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(QStringLiteral("SELECT max(ifnull((SELECT id_counter FROM id_generator WHERE id_table = "
                                   "'company'), 0), ifnull((SELECT max(id) FROM company), 0))")) ||
        !query.next())
        return false;
    counter = query.value(0).toInt();
    return true;
}
} // namespace

KVZMasterDataExportNote::KVZMasterDataExportNote(KVZDocument& document) : document(document) {}

int KVZMasterDataExportNote::knownAt(const QDateTime& written) const
{
    if (!written.isValid())
        return -1;
    const QString times =
        KVZMetaSettings(document.modelMeta()).value(KVZMetaSettings::MasterDataExportTimes).toString();
    int known = -1;
    for (const Export& noted : exportsIn(times)) {
        if (noted.time.addSecs(MarginSecs) <= written)
            known = qMax(known, noted.counter);
    }
    return known;
}

void KVZMasterDataExportNote::add()
{
    int counter = 0;
    if (!companyCounter(counter))
        return;
    KVZMetaSettings meta(document.modelMeta());
    earlierCompanyId = meta.value(KVZMetaSettings::MasterDataExportCompanyId);
    earlierTimes = meta.value(KVZMetaSettings::MasterDataExportTimes);
    added = true;
    QString times = earlierTimes.toString();
    const std::vector<Export> exports = exportsIn(times);
    // An export that raised no counter adds nothing: the one before with that counter is older.
    if (exports.empty() || exports.back().counter != counter) {
        if (!times.isEmpty())
            times += QLatin1Char(';');
        times += QStringLiteral("%1@%2").arg(counter).arg(KVZClock::nowUtc().toString(Qt::ISODate));
    }
    // Noted for the save that follows, not a change of the user's.
    const KVZDocumentMarks::Unmarked own;
    meta.setValue(KVZMetaSettings::MasterDataExportCompanyId, counter);
    meta.setValue(KVZMetaSettings::MasterDataExportTimes, times);
}

void KVZMasterDataExportNote::takeBack()
{
    if (!added || !document.isStateValid())
        return;
    added = false;
    KVZMetaSettings meta(document.modelMeta());
    const auto restore = [&meta](const QString& key, const QVariant& earlier) {
        if (earlier.isNull())
            meta.remove(key);
        else
            meta.setValue(key, earlier);
    };
    // The program's own note taken back: where the saved file holds it, the caller marks.
    const KVZDocumentMarks::Unmarked own;
    restore(KVZMetaSettings::MasterDataExportCompanyId, earlierCompanyId);
    restore(KVZMetaSettings::MasterDataExportTimes, earlierTimes);
}
