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

    using Fill = std::function<bool(QSqlDatabase& db)>;

    // Writes the file into the cloud folder as writeReplacing does; success clears the
    // document's master-data flags.
    static bool writeFile(KVZDocument& document, const QString& cloudFolder, const Fill& fill);
    // The connection is opened on file before `fill` runs and closed and removed after.
    static bool writeTo(const QString& file, const Fill& fill);
    // writeTo; a failed write leaves no file behind.
    static bool writeNew(const QString& file, const Fill& fill);
    // writeTo, the previous file waiting under ".bck" and coming back when `fill` fails.
    static bool writeReplacing(const QString& file, const Fill& fill);

    // The company ids the mobile app may know: up to the company id counter noted in the diary
    // at the last master-data export; -1 when none was noted.
    static int exportedCompanyIds(KVZDocument& document);
    static void noteExport(KVZDocument& document);

    // The offer for a diary of the manual-sync list: master data first, then locked
    // reports, then the company order; nothing when no flag is set or it is not listed.
    static void offerManualExport(const KVZDocument& document,
                                  const std::function<bool(const QString& path)>& isListed,
                                  const std::function<void(bool companyOrder, bool reportsClosed)>& offer);
};
