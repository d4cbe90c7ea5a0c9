#pragma once

#include <QString>

#include <functional>

class KVZDocument;
class QSqlDatabase;

// The master data for the mobile app: the ".mdd" file of an automatically synchronised
// diary and the export offer for a manually synchronised one. The save and the clean-up
// both run these after writing the diary.
class KVZMasterDataExport
{
public:
    KVZMasterDataExport() = delete;

    static constexpr const char* Connection = "MD_EXCHANGE_DB";

    // In the cloud folder, the diary's complete base name and ".mdd", native separators.
    static QString fileName(const QString& cloudFolder, const QString& documentPath);
    // Master data, a company order or locked reports changed since the last export.
    static bool isDue(const KVZDocument& document);

    // Writes the file: the connection is opened on it before `fill` runs and closed and
    // removed after. The previous file waits under ".bck" and comes back when `fill`
    // fails; success clears the document's master-data flags.
    static bool writeFile(KVZDocument& document, const QString& cloudFolder,
                          const std::function<bool(QSqlDatabase& db)>& fill);

    // The offer for a diary of the manual-sync list: master data first, then locked
    // reports, then the company order; nothing when no flag is set or it is not listed.
    static void offerManualExport(const KVZDocument& document,
                                  const std::function<bool(const QString& path)>& isListed,
                                  const std::function<void(bool companyOrder, bool reportsClosed)>& offer);
};
