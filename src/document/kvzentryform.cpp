#include "kvzentryform.h"

#include "kvzdocument.h"
#include "kvzlog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

namespace {
const char* const RichTextColumns[] = {"progress", "tests", "interventions", "special_incidents", "notice"};

// Rows of this connection's temporary table: nothing of it reaches the file.
const char* const ChangedTable = "temp.kvz_changed_entry";

QString changedFilter()
{
    return QStringLiteral("id IN (SELECT id FROM %1)").arg(QLatin1String(ChangedTable));
}

void warn(const QSqlQuery& query)
{
    qCDebug(kvzLog, "SQL-Error: %s\n", query.lastError().text().toLocal8Bit().constData());
}

void execOrWarn(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        warn(query);
}
} // namespace

KVZEntryForm::KVZEntryForm(KVZDocument& doc, QSqlDatabase db) : doc(doc), db(db) {}

bool KVZEntryForm::bringIntoFormAtOpen()
{
    const bool stamped = stampMatches();
    if (!stamped)
        bringIntoForm(Scope::All);
    removeStamp();
    recordChanges();
    return stamped;
}

void KVZEntryForm::bringChangedIntoForm()
{
    QSqlQuery recorded(db);
    const bool recording =
        recorded.exec(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE name = 'kvz_changed_entry'")) &&
        recorded.next();
    recorded.finish();
    doc.beginTransaction();
    bringIntoForm(recording ? Scope::Changed : Scope::All);
    if (!doc.deficiencyTextsLeft)
        writeStamp();
    if (recording) {
        QSqlQuery clear(db);
        execOrWarn(clear, QStringLiteral("DELETE FROM %1").arg(QLatin1String(ChangedTable)));
    }
    doc.endTransaction();
}

QString KVZEntryForm::currentStamp() const
{
    // Reports get ever higher ids: one added by any program changes the stamp, and the
    // highest id is read from the index without a scan.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT IFNULL(max(id), 0) FROM entry")) || !query.next())
        return QString();
    return QStringLiteral("%1;%2").arg(QLatin1String(KVZDocument::CurrentFileVersion),
                                       query.value(0).toString());
}

bool KVZEntryForm::stampMatches() const
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(QLatin1String(StampKey));
    if (!query.exec() || !query.next())
        return false;
    const QString stamp = query.value(0).toString();
    query.finish();
    return !stamp.isEmpty() && stamp == currentStamp();
}

void KVZEntryForm::removeStamp()
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM meta WHERE key = ?"));
    query.addBindValue(QLatin1String(StampKey));
    if (!query.exec())
        warn(query);
}

void KVZEntryForm::writeStamp()
{
    const QString stamp = currentStamp();
    if (stamp.isEmpty())
        return;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    query.addBindValue(QLatin1String(StampKey));
    query.addBindValue(stamp);
    if (!query.exec())
        warn(query);
}

// Every report this connection inserts, or whose number, lock or long texts it
// writes, is noted for the save.
void KVZEntryForm::recordChanges()
{
    QSqlQuery query(db);
    execOrWarn(query, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kvz_changed_entry "
                                     "(id INTEGER PRIMARY KEY)"));
    execOrWarn(query, QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS kvz_entry_inserted AFTER INSERT ON "
                                     "main.entry BEGIN INSERT OR IGNORE INTO kvz_changed_entry VALUES "
                                     "(NEW.id); END"));
    execOrWarn(query, QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS kvz_entry_updated AFTER UPDATE OF "
                                     "id, number, locked, progress, tests, interventions, special_incidents, "
                                     "notice ON main.entry BEGIN INSERT OR IGNORE INTO kvz_changed_entry "
                                     "VALUES (NEW.id); END"));
}

// Reads the reports with plain queries and writes back only what changes, before
// any model selects them: selecting every report through a model would cost more
// than the whole copy of a large diary.
void KVZEntryForm::bringIntoForm(Scope scope)
{
    struct Change
    {
        int id;
        QString column;
        QString value;
    };
    const QString scopeFilter = scope == Scope::Changed ? changedFilter() : QStringLiteral("1");
    QList<Change> changes;
    QSqlQuery numbers(db);
    numbers.setForwardOnly(true);
    if (numbers.exec(QStringLiteral("SELECT id, number, locked FROM entry WHERE ") + scopeFilter)) {
        while (numbers.next()) {
            const QString number = numbers.value(1).toString();
            const QString current = KVZDocument::currentNumberText(number, numbers.value(2).toBool());
            if (current != number)
                changes.append({numbers.value(0).toInt(), QStringLiteral("number"), current});
        }
    }
    numbers.finish();

    // Texts written as HTML documents are rich text for certain; only the others
    // are read and tested (the start of a text is enough to tell).
    QStringList candidates;
    for (const char* column : RichTextColumns)
        candidates << QStringLiteral(
                          "ltrim(substr(COALESCE(%1, ''), 1, 64), ' \t\r\n') NOT LIKE '<!doctype%'")
                          .arg(QLatin1String(column));
    QSqlQuery texts(db);
    texts.setForwardOnly(true);
    if (texts.exec(QStringLiteral("SELECT id, progress, tests, interventions, special_incidents, notice "
                                  "FROM entry WHERE (%1) AND %2")
                       .arg(candidates.join(QStringLiteral(" OR ")), scopeFilter))) {
        while (texts.next()) {
            for (int i = 0; i < 5; ++i) {
                const QString text = texts.value(1 + i).toString();
                if (!Qt::mightBeRichText(text))
                    changes.append({texts.value(0).toInt(), QLatin1String(RichTextColumns[i]),
                                    KVZDocument::plainText2RichText(text)});
            }
        }
    }
    texts.finish();
    if (changes.isEmpty())
        return;
    doc.beginTransaction();
    // One statement per column, whatever the number of reports.
    QHash<QString, QSqlQuery> updates;
    for (const Change& change : qAsConst(changes)) {
        auto update = updates.find(change.column);
        if (update == updates.end()) {
            update = updates.insert(change.column, QSqlQuery(db));
            // the column name comes from the fixed list above, never from the data
            update->prepare(QStringLiteral("UPDATE entry SET %1 = ? WHERE id = ?").arg(change.column));
        }
        update->addBindValue(change.value);
        update->addBindValue(change.id);
        if (!update->exec())
            warn(*update);
    }
    doc.endTransaction();
}
