// The full-text search over a large diary compared with the sqlite3 program
// running the equivalent query (report and section-table columns, company
// references) on the same file. Prints medians with their range and the ratio;
// the aim is at most 4.
//
//   bench_search DIARY [TERM] [RUNS]   (DIARY made by generate_diary)
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzreportsearch.h"
#include "kvzsearchmatcher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Table, condition and searched columns; every table but entry has a company reference.
struct Searched
{
    const char* table;
    const char* condition;
    QStringList columns;
};

const QList<Searched>& searchedTables()
{
    static const QList<Searched> tables{
        {"entry_progress", "", {"description", "roomname", "roombook_number"}},
        {"entry_attendee", "", {"comment"}},
        {"entry_workforce", "", {"comment", "person_count", "person_type", "man_hours"}},
        {"entry_concern", "", {"description"}},
        {"entry_task", "", {"description"}},
        {"entry_telephone_notice", "", {"description", "time"}},
        {"entry_constructionmeasure", "", {"description", "timefrom", "timeto"}},
        {"entry_constructionmaterial",
         "",
         {"material", "quantity", "unit", "process", "material_temperature", "conditions", "workflow",
          "note"}},
        {"entry_scheduleddelivery", "", {"deliverynumber", "deliveryindex", "deliverydate", "comment"}},
        {"entry_equipment",
         "",
         {"equipment", "operating_zone", "entry_time", "exit_time", "operating_time", "downtime",
          "downtime_reasons", "comment"}},
        {"entry_photo", "", {"caption", "comment"}},
    };
    return tables;
}

QString hits(const QString& prefix, const QStringList& columns, const QString& like)
{
    QStringList terms;
    for (const QString& column : columns)
        terms << QStringLiteral("(%1%2 LIKE %3)").arg(prefix, column, like);
    return terms.join(QStringLiteral(" + "));
}

QString equivalentQuery(const QString& term)
{
    QString quoted = term;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    const QString like = QStringLiteral("'%") + quoted + QStringLiteral("%'");
    QStringList parts;
    parts << QStringLiteral("SELECT id AS entry_id, %1 AS hits FROM entry")
                 .arg(hits(QString(),
                           {"user_id", "inspection_date", "inspection_time_from", "inspection_time_to",
                            "env_time", "env_weather1", "env_weather2", "env_weather3", "env_temperature",
                            "env_humidity", "progress", "special_incidents", "deficiencies", "tests",
                            "notice", "interventions"},
                           like));
    const QString company =
        QStringLiteral("(c.id IS NOT NULL AND (c.lastname LIKE %1 OR c.company LIKE %1 OR "
                       "c.type LIKE %1))")
            .arg(like);
    for (const Searched& table : searchedTables())
        parts << QStringLiteral(
                     "SELECT t.entry_id, %1 + %2 FROM %3 t LEFT JOIN company c ON c.id = t.company_id")
                     .arg(hits(QStringLiteral("t."), table.columns, like), company,
                          QLatin1String(table.table));
    return QStringLiteral("SELECT entry_id, SUM(hits) FROM (%1) GROUP BY entry_id HAVING SUM(hits) > 0;")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

double runSqlite(const QString& path, const QString& sql, int* lines)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {path, sql});
    process.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    *lines = process.readAllStandardOutput().count('\n');
    return ms;
}

double runSearch(KVZDocument& document, const QString& term, int* reports)
{
    QElapsedTimer timer;
    timer.start();
    KVZReportSearch search(&document, KVZSearchMatcher(term, false, false), false);
    *reports = search.run().size();
    return timer.nsecsElapsed() / 1e6;
}

struct Figures
{
    double median, low, high;
};

Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KVZMessageBox::setTestMode(true); // never wait for a box
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_search DIARY [TERM] [RUNS]\n");
        return 2;
    }
    const QString term = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Bild");
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 7;
    QTemporaryDir dir;
    const QString diary = dir.filePath(QStringLiteral("gross.kz2"));
    // The search works on the document's working copy, sqlite3 on the copy beside it.
    const QString plain = dir.filePath(QStringLiteral("sqlite.kz2"));
    if (!QFile::copy(QString::fromLocal8Bit(argv[1]), diary) || !QFile::copy(diary, plain))
        return 1;

    KVZDocument document;
    bool ok = true;
    if (!document.openDocument(diary, ok) || !document.modelEntryAll()) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    document.modelEntryAll()->fetch_all();
    const QString sql = equivalentQuery(term);
    std::vector<double> search, sqlite;
    int reports = 0, lines = 0;
    for (int i = 0; i < runs; ++i) {
        search.push_back(runSearch(document, term, &reports));
        sqlite.push_back(runSqlite(plain, sql, &lines));
    }
    const Figures s = figures(search), q = figures(sqlite);
    std::printf("reports: %d, term \"%s\": %d reports with hits (sqlite3: %d)\n",
                document.modelEntryAll()->rowCount(), qPrintable(term), reports, lines);
    std::printf("search:  median %.1f ms (%.1f-%.1f)\nsqlite3: median %.1f ms (%.1f-%.1f)\nratio:   %.2f "
                "(target <= 4)\n",
                s.median, s.low, s.high, q.median, q.low, q.high, s.median / q.median);
    document.closeDocument();
    return 0;
}
