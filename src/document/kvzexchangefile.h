#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// A report exchange file of the mobile app, opened read-only under one connection
// name for as long as the object lives; the connection is closed and removed again
// when it goes. The file comes from outside: before anything is read it must pass
// SQLite's quick check, and every table that is read must be a plain table (a view
// or a virtual table could run anything on a read). Every read is a fixed
// statement; values only ever come in bound.
class KVZExchangeFile
{
public:
    static constexpr const char* ConnectionName = "REPORT_EXCHANGE_DB";

    enum State
    {
        Opened,
        OpenFailed, // the driver could not open it (errorText says why)
        Invalid     // damaged, or not built of plain tables: no exchange file
    };

    // The counts the import needs before it reads rows.
    enum Count
    {
        Reports,        // rows of "entry"
        ProjectRecords, // rows of "kvz"
        Companies,      // rows of "company"
        FrozenCompanies // rows of "company" with a negative category
    };

    // The check answers of one run, by file, so that a run checks each file once.
    using CheckedFiles = QHash<QString, bool>;

    explicit KVZExchangeFile(const QString& path, CheckedFiles* checked = nullptr,
                             const QString& connectionName = QLatin1String(ConnectionName));
    ~KVZExchangeFile();
    KVZExchangeFile(const KVZExchangeFile&) = delete;
    KVZExchangeFile& operator=(const KVZExchangeFile&) = delete;

    State state() const { return fileState; }
    bool isOpen() const { return fileState == Opened; }
    QString errorText() const { return error; }
    QSqlDatabase database() const { return db; }

    // The tables of the format, in the order of the schema resource.
    static const QStringList& tables();

    // The meta value of a key; null when the file has none, it cannot be read or it is
    // longer than any real one.
    static QString metaValue(QSqlDatabase db, const QString& key);
    // The first column, as "table.column", whose text is too long to be read
    // (KVZForeignTextLengths); empty when every text of the file fits. Pictures and
    // recordings are not measured.
    static QString tooLongTextColumn(QSqlDatabase db);
    // The first generated column of the format's tables, as "table.column"; such a file is
    // no exchange file, and the integrity check would compute every value of it.
    static QString generatedColumn(QSqlDatabase db);
    // A count of the file; 0 when the statement fails.
    static int count(QSqlDatabase db, Count what);

    // The format version this program reads, and what a file's "fileversion" says
    // against it: whole-number parts compare as numbers, a third part is ignored,
    // and a version whose parts are not whole numbers is taken as usable.
    static constexpr const char* SupportedVersion = "0.2";
    enum FormatVerdict
    {
        FormatUsable,
        FormatMissing,
        FormatNewer,
        FormatOlder
    };
    static FormatVerdict formatVerdict(const QString& version);

private:
    bool passesChecks();
    bool onlyPlainTables();

    QString filePath;
    QString connection;
    QSqlDatabase db;
    State fileState = OpenFailed;
    QString error;
};
