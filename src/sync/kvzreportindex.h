#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>

class KVZSqlTableModel;

// The diary's reports as the merge looks them up, built once per exchange file
// and kept current as reports are merged: by identity (user id and creation
// time), by bare id for reports without identity, the import version of each
// and the report of the highest number.
class KVZReportIndex
{
public:
    // From the all-reports model, in its row order: the first of two reports with
    // one identity is the one found.
    void build(KVZSqlTableModel* reports);

    // The diary report that is the file's report, -1 for none: without a creation
    // time only a report without identity of the same id, else the report of the
    // same user id and creation time.
    int match(int fileEntryId, const QString& userId, const QDateTime& creationDate) const;
    bool contains(int id) const { return versions.contains(id); }
    // Invalid when the report has none or it is not a date and time.
    QDateTime importVersion(int id) const { return versions.value(id); }
    int highestNumber() const { return highest; }
    // The report of the highest number (the first in row order of equal ones, a
    // letter beating none), -1 for none; its letter.
    int highestReport() const { return highestId; }
    QChar highestLetter() const { return letter; }
    // The fewest leading digits of a diary number, 0 when no number has any.
    int narrowestWidth() const { return narrowest; }
    bool isEmpty() const { return versions.isEmpty(); }

    // A report written by the merge.
    void add(int id, const QString& userId, const QDateTime& creationDate, const QDateTime& importVersion,
             const QString& number);
    // The diary's numbers were widened to at least `width` digits.
    void widened(int width) { narrowest = qMax(narrowest, width); }

    // A stored import version, read as "yyyy-MM-ddThh:mm:ss" (milliseconds allowed).
    static QDateTime parseVersion(const QVariant& value);
    // The value of a number's leading digits, as the diary counts it.
    static int numberValue(const QString& number);
    static bool hasIdentity(const QString& userId, const QDateTime& creationDate);

private:
    static QString key(const QString& userId, const QDateTime& creationDate);

    QHash<QString, int> byIdentity;
    QSet<int> withoutIdentity;
    QHash<int, QDateTime> versions;
    int highest = 0;
    int highestId = -1;
    QChar letter;
    int narrowest = 0;
};
