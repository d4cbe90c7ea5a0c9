#pragma once

#include <QString>

#include <functional>

class KVZDocument;
class QSqlDatabase;

// The master data for the mobile app: the ".mdd" file of a diary, its writer, and the export
// offer for a manually synchronised diary.
class KVZMasterDataExport
{
public:
    KVZMasterDataExport() = delete;

    static constexpr const char* Connection = "MD_EXCHANGE_DB";

    // In the cloud folder, the diary's complete base name and ".mdd", native separators.
    static QString fileName(const QString& cloudFolder, const QString& documentPath);
    // Master data, a company order or locked reports changed since the last export.
    static bool isDue(const KVZDocument& document);

    // Fills the open connection; on a failure it either has shown its own box or names the
    // failing statement's error in `reason`.
    using Fill = std::function<bool(QSqlDatabase& db, QString& reason)>;

    // Writes a complete new file under a temporary name beside `file` (the connection is
    // open on it while `fill` runs) and answers that name; an earlier file is never opened.
    // On a failure nothing is left behind, the answer is empty and `reason` says why: the
    // system's reason where there is one, else the fill's.
    static QString writeBeside(const QString& file, const Fill& fill, QString& reason);
    // The new file replaces the earlier one in one step; false, with the system's reason,
    // when it cannot (the new file is removed then).
    static bool moveOver(const QString& written, const QString& file, QString& reason);
    // Both steps at once.
    static bool write(const QString& file, const Fill& fill, QString& reason);

    // The offer for a diary of the manual-sync list: master data first, then locked
    // reports, then the company order; nothing when no flag is set or it is not listed.
    static void offerManualExport(const KVZDocument& document,
                                  const std::function<bool(const QString& path)>& isListed,
                                  const std::function<void(bool companyOrder, bool reportsClosed)>& offer);
};
