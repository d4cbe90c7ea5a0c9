#pragma once

#include "kvzdocument.h"
#include "kvzsearchmatcher.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>

class KVZSqlTableModel;

// The full-text search over every report of a document, in the order of the
// all-reports model. Reports whose section models exist are read from those
// models (pending edits included); the others, unless every report's models
// are asked for, from one query per section table, with each value converted
// to the type its model declares.
class KVZReportSearch
{
public:
    struct SectionHits
    {
        QString name;
        int count = 0;
    };
    struct ReportHits
    {
        int id = -1;
        QString title;
        int total = 0;
        QList<SectionHits> sections;
    };
    // The translated names of the nine sections, in search order.
    static QStringList sectionNames();

    KVZReportSearch(KVZDocument* document, const KVZSearchMatcher& matcher, bool everyReportModels);

    QList<ReportHits> run();
    // Hits of section 1..9 of the report in that row of the all-reports model.
    int searchSection(int section, int row);
    bool matchCompany(const QVariant& companyId);

private:
    using Rows = QVector<QVector<QVariant>>;
    Rows sectionRows(KVZDocument::EntrySection section, int entryId, const QStringList& columns);
    const Rows& bulkRows(KVZDocument::EntrySection section, int entryId, const QStringList& columns);
    void loadBulk(KVZDocument::EntrySection section, const QStringList& columns, QHash<int, Rows>& byReport);
    bool hasModels(int entryId) const;
    int countTable(KVZDocument::EntrySection section, int entryId, const QStringList& fields);
    int countPhotos(int entryId);
    void indexCompanies();

    KVZDocument* document;
    KVZSqlTableModel* all;
    KVZSearchMatcher matcher;
    bool everyReportModels;
    // Bulk rows per section kind and column list: report id -> rows.
    QHash<QString, QHash<int, Rows>> bulk;
    QHash<int, QPair<KVZSqlTableModel*, int>> companies;
    bool companiesIndexed = false;
};
