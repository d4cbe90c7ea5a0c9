/*
 * Opens an exchange file read-only, vets its structure and answers fixed queries on it. The
 * constructor does the vetting: a value size limit comes first, then the search for generated
 * columns, the integrity check and the test for plain tables, and the outcome ends up in the
 * state. The static helpers take a connection as argument and keep no state, so they run on
 * whichever database they are handed. They do not look at the state, so a caller has to check it
 * before using them.
 */
#include "kvzexchangefile.h"

#include "kvzforeigntextlengths.h"
#include "kvzintegritycheck.h"
#include "kvzlog.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// No picture or recording comes near this; a value that would be longer cannot be built.
constexpr int MaxValueBytes = 64 * 1024 * 1024;

QString countStatement(KVZExchangeFile::Count what)
{
    switch (what) {
    case KVZExchangeFile::Reports:
        return QStringLiteral("SELECT COUNT(*) as cnt FROM entry");
    case KVZExchangeFile::ProjectRecords:
        return QStringLiteral("SELECT Count(*) FROM kvz");
    case KVZExchangeFile::Companies:
        return QStringLiteral("SELECT Count(*) FROM company");
    case KVZExchangeFile::FrozenCompanies:
        return QStringLiteral("SELECT Count(*) FROM company WHERE category < 0");
    }
    return QString();
}
} // namespace

KVZExchangeFile::KVZExchangeFile(const QString& path, CheckedFiles* checked, const QString& connectionName)
    : filePath(path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath()), connection(connectionName)
{
    if (QSqlDatabase::contains(connection)) {
        // Never take over a connection that another reader still holds.
        error = QStringLiteral("connection %1 is in use").arg(connection);
        // An empty name tells the destructor that this object registered nothing; otherwise it
        // would remove the other reader's connection.
        connection.clear();
        return;
    }
    // From here on the name is registered, so the early returns below leave the state at
    // OpenFailed and the destructor still unregisters it.
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile()) {
        // SQLite would open an empty name as a new temporary database.
        error = QStringLiteral("unable to open database file");
        return;
    }
    db.setDatabaseName(filePath);
    // Connection options take effect only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        error = db.lastError().text();
        return;
    }
    // In this mode SQLite keeps the lock of the first read until the connection closes, so other
    // programs cannot write to the file between the checks and the later reads.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The limit is set before the checks because they already read content from the file.
    KVZForeignTextLengths::limitValueBytes(db, MaxValueBytes);

    bool valid = false;
    // The absolute path is the key, so a relative and an absolute spelling of one file share an
    // answer. Failures are remembered too, but a file that could not be opened gets no entry.
    if (checked && checked->contains(filePath)) {
        valid = checked->value(filePath);
    } else {
        valid = passesChecks();
        if (checked)
            checked->insert(filePath, valid);
    }
    fileState = valid ? Opened : Invalid;
}

KVZExchangeFile::~KVZExchangeFile()
{
    if (connection.isEmpty())
        return;
    // Qt wants no QSqlDatabase copy left when a connection is removed, so the member is emptied
    // first. Copies handed out by database() must be gone by then as well.
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

const QStringList& KVZExchangeFile::tables()
{
    // The checks for plain tables, generated columns and text lengths walk only this list, so a
    // table that is to be read has to be named here.
    static const QStringList names = {
        QStringLiteral("meta"),
        QStringLiteral("image"),
        QStringLiteral("entry"),
        QStringLiteral("entry_attendee"),
        QStringLiteral("entry_workforce"),
        QStringLiteral("entry_time_recording"),
        QStringLiteral("entry_progress"),
        QStringLiteral("entry_photo"),
        QStringLiteral("entry_task"),
        QStringLiteral("entry_constructionmeasure"),
        QStringLiteral("entry_constructionmaterial"),
        QStringLiteral("entry_scheduleddelivery"),
        QStringLiteral("entry_telephone_notice"),
        QStringLiteral("entry_concern"),
        QStringLiteral("entry_equipment"),
        QStringLiteral("audio"),
        QStringLiteral("kvz"),
        QStringLiteral("company"),
    };
    return names;
}

bool KVZExchangeFile::passesChecks()
{
    // This has to run before the integrity check, which would otherwise evaluate the generated
    // expressions.
    if (!generatedColumn(db).isEmpty()) {
        qCWarning(kvzLog) << "exchange file" << filePath << "has a generated column";
        return false;
    }
    const QString answer = KVZIntegrityCheck::check(db);
    if (answer != QLatin1String("ok")) {
        // The answer can hold many lines of findings, so the log gets only its first 200
        // characters.
        qCWarning(kvzLog) << "exchange file" << filePath << "failed the check:" << answer.left(200);
        return false;
    }
    return onlyPlainTables();
}

bool KVZExchangeFile::onlyPlainTables()
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Names compare without letter case, as SQLite resolves them.
    if (!query.prepare(
            QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE lower(name) = lower(:name)")))
        return false;
    // A table that the file lacks yields no row and passes; this loop tests the kind of what
    // exists, not completeness.
    for (const QString& table : tables()) {
        query.bindValue(QStringLiteral(":name"), table);
        if (!query.exec())
            return false;
        while (query.next()) {
            // SQLite lists a virtual table with type "table" too, so only its SQL text gives it
            // away. simplified() folds runs of white space, so "CREATE   VIRTUAL" is caught as
            // well.
            const bool plain = query.value(0).toString() == QLatin1String("table") &&
                               !query.value(1).toString().simplified().startsWith(
                                   QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive);
            if (!plain) {
                qCWarning(kvzLog) << "exchange file" << filePath << "holds" << table << "as"
                           << query.value(0).toString();
                return false;
            }
        }
    }
    return true;
}

QString KVZExchangeFile::metaValue(QSqlDatabase db, const QString& key)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The length test sits in the statement, so an oversized value is never fetched and looks like
    // a missing key.
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = :key AND length(value) <= :longest"));
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":longest"), KVZForeignTextLengths::MaxValueLength);
    if (!query.exec() || !query.next())
        return QString();
    const QVariant value = query.value(0);
    return value.isNull() ? QString() : value.toString();
}

QString KVZExchangeFile::tooLongTextColumn(QSqlDatabase db)
{
    // These columns hold binary data and may rightly be longer than a text. Names are compared
    // exactly, in the form "table.column".
    static const QSet<QString> binary = {QStringLiteral("image.image"), QStringLiteral("image.thumbnail"),
                                         QStringLiteral("audio.recording"),
                                         QStringLiteral("entry.persistent_document")};
    for (const QString& table : tables()) {
        QStringList texts;
        for (const QString& column : KVZForeignTextLengths::columnsOf(db, table)) {
            if (!binary.contains(table + QLatin1Char('.') + column))
                texts << column;
        }
        const QString tooLong = KVZForeignTextLengths::firstTooLong(db, table, texts);
        if (!tooLong.isEmpty())
            return table + QLatin1Char('.') + tooLong;
    }
    return QString();
}

QString KVZExchangeFile::generatedColumn(QSqlDatabase db)
{
    for (const QString& table : tables()) {
        const QStringList generated = KVZForeignTextLengths::generatedColumnsOf(db, table);
        if (!generated.isEmpty())
            return table + QLatin1Char('.') + generated.first();
    }
    return QString();
}

int KVZExchangeFile::count(QSqlDatabase db, Count what)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed statement also gives 0, so a caller cannot tell a missing table from an empty one.
    if (!query.exec(countStatement(what)) || !query.next())
        return 0;
    return query.value(0).toInt();
}

KVZExchangeFile::FormatVerdict KVZExchangeFile::formatVerdict(const QString& version)
{
    if (version.isEmpty())
        return FormatMissing;
    const QString supported = QLatin1String(SupportedVersion);
    bool majorOk = false;
    bool minorOk = false;
    const int major = version.section(QLatin1Char('.'), 0, 0).toInt(&majorOk, 10);
    const int minor = version.section(QLatin1Char('.'), 1, 1).toInt(&minorOk, 10);
    // A lone "1" ends here as well, because its minor part is empty and does not convert.
    if (!majorOk || !minorOk)
        return FormatUsable;
    const int supportedMajor = supported.section(QLatin1Char('.'), 0, 0).toInt();
    const int supportedMinor = supported.section(QLatin1Char('.'), 1, 1).toInt();
    // Against "0.2", a file with "0.10" is newer because 10 > 2, "0.1" is older, and "0.2.7" is
    // usable since its third part is never read.
    if (major > supportedMajor || (major == supportedMajor && minor > supportedMinor))
        return FormatNewer;
    if (major < supportedMajor || (major == supportedMajor && minor < supportedMinor))
        return FormatOlder;
    return FormatUsable;
}
