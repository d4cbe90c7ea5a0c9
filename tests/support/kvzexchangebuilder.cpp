/*
 * Writes an SQLite exchange file from which a test can import, with as few values given as
 * possible. The constructor replaces any file at the path, creates the schema and enters the meta
 * data; the add methods all end in addRow, which fills the required columns a test leaves out.
 * Everything runs in one transaction on a connection of the builder's own. Other readers see the
 * rows only after finish() or the destructor has committed them.
 */
#include "kvzexchangebuilder.h"

#include "kvzdocument.h"
#include "kvzschemadb.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace KvzTest {
namespace {
// Gives each builder in the process its own connection name, such as EXCHANGE_BUILDER_1 and
// EXCHANGE_BUILDER_2. Adding a connection under a name in use would replace the earlier one.
int builderCount = 0;

// An identifier for SQL text: a quote inside is doubled, so a"b becomes "a""b". The copy is needed
// because replace() changes its string in place.
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}
} // namespace

ExchangeFileBuilder::ExchangeFileBuilder(const QString& path, const QString& diaryName,
                                         const QDateTime& created, bool notNullRules)
    : filePath(path)
{
    QStringList schema = KVZDocument::schemaStatements(QLatin1String(KVZDocument::ExchangeSchemaResource));
    // Without the rules a test can store NULL where the schema forbids it. addRow then finds no
    // required columns either and stops filling in defaults. The match is on the literal text, so
    // the schema must write it in capitals after a single space.
    if (!notNullRules) {
        for (QString& statement : schema)
            statement.replace(QLatin1String(" NOT NULL"), QString());
    }
    if (!open(schema))
        return;
    setMeta(QStringLiteral("fileversion"), QStringLiteral("0.2"));
    setMeta(QStringLiteral("database"), diaryName);
    setMeta(QStringLiteral("creationDateTime"), created.toString(Qt::ISODate));
}

ExchangeFileBuilder::~ExchangeFileBuilder()
{
    finish();
}

bool ExchangeFileBuilder::open(const QStringList& schema)
{
    // An old file would still hold its tables, and the schema statements would fail on them.
    QFile::remove(filePath);
    connection = QStringLiteral("EXCHANGE_BUILDER_%1").arg(++builderCount);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(filePath);
    if (!db.open())
        return false;
    // One transaction around schema and rows spares SQLite a commit to disk for each statement.
    ok = exec(QStringLiteral("BEGIN"));
    for (const QString& statement : schema)
        ok = exec(statement) && ok;
    return ok;
}

void ExchangeFileBuilder::finish()
{
    // An empty name marks a builder already finished, so the destructor may follow an explicit
    // call.
    if (connection.isEmpty())
        return;
    exec(QStringLiteral("COMMIT"));
    db.close();
    // The member is the builder's handle on the connection; Qt warns that the connection is still
    // in use if it is removed while such a handle exists.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
    connection.clear();
}

bool ExchangeFileBuilder::exec(const QString& sql, const QVariantList& values)
{
    return execBound(db, sql, values);
}

QVariant ExchangeFileBuilder::scalar(const QString& sql, const QVariantList& values)
{
    return scalarBound(db, sql, values);
}

void ExchangeFileBuilder::setMeta(const QString& key, const QVariant& value)
{
    // Deleting first makes this a replacement, and a null value leaves the key out altogether: a
    // test can drop "fileversion" that way.
    exec(QStringLiteral("DELETE FROM meta WHERE key = ?"), {key});
    if (!value.isNull())
        exec(QStringLiteral("INSERT INTO meta (key, value) VALUES (?, ?)"), {key, value});
}

QVariant ExchangeFileBuilder::defaultValue(const QString& table, const QString& column,
                                           const QString& type) const
{
    const QString t = type.toUpper();
    // Rules for column names come before those for declared types, as 0 from the integer rule
    // would otherwise be used here. The company table's type column is left to its declared type.
    if (column == QLatin1String("type") && table != QLatin1String("company"))
        return 1;
    if (column == QLatin1String("recording_status"))
        return 1;
    if (t.startsWith(QLatin1String("INT")))
        return 0;
    if (t == QLatin1String("REAL"))
        return 0.0;
    if (t == QLatin1String("DATE"))
        return QStringLiteral("2015-03-01");
    if (t == QLatin1String("TIME"))
        return QStringLiteral("08:00:00");
    if (t == QLatin1String("DATETIME"))
        return QStringLiteral("2015-03-01T08:00:00");
    if (t == QLatin1String("BLOB"))
        return QByteArray("\x01", 1);
    return QStringLiteral("");
}

int ExchangeFileBuilder::addRow(const QString& table, const QHash<QString, QVariant>& values)
{
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        return -1;
    QStringList columns;
    QVariantList bound;
    QHash<QString, QVariant> left = values;
    while (info.next()) {
        const QString column = info.value(1).toString();
        const bool notNull = info.value(3).toInt() != 0;
        if (left.contains(column)) {
            columns << column;
            // take() removes the value from left, so what remains after the loop are names the
            // table does not have.
            bound << left.take(column);
        } else if (notNull && column != QLatin1String("id")) {
            columns << column;
            bound << defaultValue(table, column, info.value(2).toString());
        }
    }
    // A misspelt column refuses the whole row instead of being dropped unnoticed.
    if (!left.isEmpty()) {
        qWarning() << "builder: no columns" << left.keys() << "in" << table;
        return -1;
    }
    QStringList quotedColumns;
    QStringList marks;
    for (const QString& column : qAsConst(columns)) {
        quotedColumns << quoted(column);
        marks << QStringLiteral("?");
    }
    // Two columns a and b of table t give INSERT INTO "t" ("a", "b") VALUES (?, ?). The three
    // texts are put in by one arg() call, so a percent sign in a name is not taken for a place
    // marker.
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quoted(table), quotedColumns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    QSqlQuery insert(db);
    insert.prepare(sql);
    for (const QVariant& value : qAsConst(bound))
        insert.addBindValue(value);
    if (!insert.exec()) {
        qWarning() << "builder:" << insert.lastError().text() << table;
        return -1;
    }
    return insert.lastInsertId().toInt();
}

int ExchangeFileBuilder::addReport(const QString& number, const QDate& date,
                                   const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> row = values;
    // number and date win over entries of the same name in values.
    row.insert(QStringLiteral("number"), number);
    row.insert(QStringLiteral("inspection_date"), date.toString(Qt::ISODate));
    return addRow(QStringLiteral("entry"), row);
}

int ExchangeFileBuilder::addChild(const QString& table, int entryId, const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> row = values;
    row.insert(QStringLiteral("entry_id"), entryId);
    return addRow(table, row);
}

QByteArray ExchangeFileBuilder::jpeg(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

int ExchangeFileBuilder::addImage(const QByteArray& picture, const QByteArray& thumbnail)
{
    // Empty bytes ask for a generated picture, so this method cannot store an empty one; addRow
    // can.
    const QByteArray image = picture.isEmpty() ? jpeg(64, 48) : picture;
    const QByteArray thumb = thumbnail.isEmpty() ? jpeg(16, 12) : thumbnail;
    // The sizes the headers declare: a huge picture is not decoded here either.
    const auto declared = [](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        // size() gives -1 by -1 when no image header can be read, and those numbers are then
        // stored as they are.
        return QImageReader(&buffer).size();
    };
    const QSize imageSize = declared(image);
    const QSize thumbSize = declared(thumb);
    return addRow(QStringLiteral("image"), {{QStringLiteral("image"), image},
                                            {QStringLiteral("image_ct"), QStringLiteral("image/jpeg")},
                                            {QStringLiteral("image_width"), imageSize.width()},
                                            {QStringLiteral("image_height"), imageSize.height()},
                                            {QStringLiteral("thumbnail"), thumb},
                                            {QStringLiteral("thumbnail_ct"), QStringLiteral("image/jpeg")},
                                            {QStringLiteral("thumbnail_width"), thumbSize.width()},
                                            {QStringLiteral("thumbnail_height"), thumbSize.height()}});
}

int ExchangeFileBuilder::addAudio(const QByteArray& recording, int status)
{
    return addRow(QStringLiteral("audio"), {{QStringLiteral("recording"), recording},
                                            {QStringLiteral("recording_date"), QStringLiteral("2015-03-01")},
                                            {QStringLiteral("recording_time"), QStringLiteral("09:30:00")},
                                            {QStringLiteral("recording_status"), status}});
}

int ExchangeFileBuilder::setProjectRecord(const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> row = values;
    // Here the caller's values win and the defaults only fill gaps, unlike in addReport.
    if (!row.contains(QStringLiteral("id")))
        row.insert(QStringLiteral("id"), 1);
    if (!row.contains(QStringLiteral("name")))
        row.insert(QStringLiteral("name"), QStringLiteral("Neubau Kita Sonnenhof"));
    if (!row.contains(QStringLiteral("createdate")))
        row.insert(QStringLiteral("createdate"), QStringLiteral("2015-01-12T07:30:00"));
    return addRow(QStringLiteral("kvz"), row);
}

int ExchangeFileBuilder::addCompany(int id, int category, const QString& name,
                                    const QHash<QString, QVariant>& values)
{
    QHash<QString, QVariant> row = values;
    row.insert(QStringLiteral("id"), id);
    row.insert(QStringLiteral("category"), category);
    if (!row.contains(QStringLiteral("company")))
        row.insert(QStringLiteral("company"), name);
    // Without a position the company is placed by its id: id 3 gets pos 3.
    if (!row.contains(QStringLiteral("pos")))
        row.insert(QStringLiteral("pos"), id);
    return addRow(QStringLiteral("company"), row);
}
} // namespace KvzTest
