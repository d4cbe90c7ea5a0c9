#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The section rows of the diary's reports by report, as the merge's replacements
// need them: read with one pass over each table on the first replacement of a
// file and kept current with what each committed report wrote, so that a
// replacement finds its rows and the use of its pictures without reading every
// table again.
class KVZReportRows
{
public:
    struct Row
    {
        QString table;
        int id = 0;
        int imageId = 0; // the picture of a photo, 0 for other rows
    };

    bool isBuilt() const { return built; }
    // Every row of a section's table and type; false when a table cannot be read.
    bool build(QSqlDatabase db);
    void clear();

    QList<Row> rowsOf(int entryId) const { return byReport.value(entryId); }
    // How many photos of the diary show the picture.
    int photosShowing(int imageId) const { return photoCounts.value(imageId); }

    // A committed report: its earlier rows gone, those written in.
    void replace(int entryId, const QList<Row>& written);

private:
    void add(int entryId, const Row& row);

    bool built = false;
    QHash<int, QList<Row>> byReport;
    QHash<int, int> photoCounts;
};
