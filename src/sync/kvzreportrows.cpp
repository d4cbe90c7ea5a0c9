/*
 * Remembers which section rows belong to which report and how many photos show each picture.
 * build() fills both hashes from the tables, and replace() then swaps one report's rows and
 * adjusts the counts without reading again. A query that fails leaves everything empty and
 * unbuilt.
 */
#include "kvzreportrows.h"

#include "kvzsections.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>

namespace {
const QString PhotoTable = QStringLiteral("entry_photo");
}

bool KVZReportRows::build(QSqlDatabase db)
{
    clear();
    // The type codes of each table's sections; an empty set takes every row.
    QMap<QString, QSet<int>> tables;
    for (const KVZSections::Section& section : KVZSections::all()) {
        // The lookup creates the set, so a table whose sections have no type code is still read.
        QSet<int>& codes = tables[QLatin1String(section.table)];
        if (section.typeCode != 0)
            codes << section.typeCode;
    }
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
        const QString& table = it.key();
        const bool typed = !it.value().isEmpty();
        const bool photos = table == PhotoTable;
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // A literal 0 fills the place of a column the table is not asked for, which keeps
        // positions 2 and 3 fixed.
        if (!query.exec(QStringLiteral("SELECT id, entry_id, %1, %2 FROM %3")
                            .arg(typed ? QStringLiteral("type") : QStringLiteral("0"),
                                 photos ? QStringLiteral("photo_image_id") : QStringLiteral("0"), table))) {
            clear();
            return false;
        }
        while (query.next()) {
            const Row row{table, query.value(0).toInt(), query.value(3).toInt()};
            // A photo of any type counts as a use of its picture.
            if (row.imageId > 0)
                ++photoCounts[row.imageId];
            if (!typed || it.value().contains(query.value(2).toInt()))
                byReport[query.value(1).toInt()] << row;
        }
    }
    built = true;
    return true;
}

void KVZReportRows::clear()
{
    built = false;
    byReport.clear();
    photoCounts.clear();
}

void KVZReportRows::replace(int entryId, const QList<Row>& written)
{
    for (const Row& row : byReport.take(entryId)) {
        // Of three photos showing a picture, two in this report, one remains counted; at zero the
        // entry goes.
        if (row.imageId > 0 && --photoCounts[row.imageId] <= 0)
            photoCounts.remove(row.imageId);
    }
    for (const Row& row : written)
        add(entryId, row);
}

void KVZReportRows::add(int entryId, const Row& row)
{
    byReport[entryId] << row;
    if (row.imageId > 0)
        ++photoCounts[row.imageId];
}
