// The full-text search over a large diary compared with the sqlite3 program
// running the equivalent query (report and section-table columns, company
// references) on the same file. Prints medians with their range and the ratio;
// the aim is at most 4.
//
//   bench_search DIARY [TERM] [RUNS]   (DIARY made by generate_diary)
#include "benchsupport.h"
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
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {
// Table, condition and searched columns; every table but entry has a company reference.
struct Searched
{
    const char* table;
    const char* condition;
    QStringList columns;
};

// The list is a function-local static, built on the first call. That call comes from
// equivalentQuery before the timed loop, so no measured run pays for it.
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

// Builds a sum such as "(t.comment LIKE '%Bild%') + (t.time LIKE '%Bild%')". SQLite evaluates a
// LIKE on text to 1 or 0, so the sum counts matching columns; a column that holds the term three
// times still adds 1.
QString hits(const QString& prefix, const QStringList& columns, const QString& like)
{
    QStringList terms;
    // The three values go in through one arg call, which replaces all markers in a single pass. A
    // term starting with a digit gives a pattern like '%1a%', and chained calls would take its
    // "%1" for a marker.
    for (const QString& column : columns)
        terms << QStringLiteral("(%1%2 LIKE %3)").arg(prefix, column, like);
    return terms.join(QStringLiteral(" + "));
}

// Yields one row per report with at least one hit, which lets runSqlite count reports by counting
// output lines.
QString equivalentQuery(const QString& term)
{
    QString quoted = term;
    // Doubling the quote keeps the term inside its SQL literal: d'Or becomes 'd''Or' and cannot
    // end the string early.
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
    // Adds at most 1 per row, however many company fields match. Where the LEFT JOIN finds no
    // company, the c.id test makes the expression 0; the LIKEs alone would give NULL, and NULL
    // would swallow the row's other hits in the addition.
    const QString company =
        QStringLiteral("(c.id IS NOT NULL AND (c.lastname LIKE %1 OR c.company LIKE %1 OR "
                       "c.type LIKE %1))")
            .arg(like);
    for (const Searched& table : searchedTables())
        parts << QStringLiteral(
                     "SELECT t.entry_id, %1 + %2 FROM %3 t LEFT JOIN company c ON c.id = t.company_id")
                     .arg(hits(QStringLiteral("t."), table.columns, like), company,
                          QLatin1String(table.table));
    // UNION ALL is needed because equal rows must survive: two entries of report 7 with one hit
    // each sum to 2, while UNION would merge them and give 1.
    return QStringLiteral("SELECT entry_id, SUM(hits) FROM (%1) GROUP BY entry_id HAVING SUM(hits) > 0;")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

// Wall and CPU milliseconds of one run; CPU time holds steadier on a busy machine.
struct Timing
{
    double wall, cpu;
};

// A running total over children that have ended and been waited for, so callers take the
// difference of two readings.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// CPU time of this process across its threads, without child processes; it complements
// childrenCpuMs.
double ownCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

Timing runSqlite(const QString& path, const QString& sql, int* lines)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = childrenCpuMs();
    QProcess process;
    process.start(QStringLiteral("sqlite3"), {path, sql});
    // -1 lifts QProcess's default limit of 30 seconds, so a slow query is timed to its end.
    process.waitForFinished(-1);
    // Must follow the wait, since a child's CPU time is added only once it has been reaped.
    // Counting the output lines stays outside the measurement.
    const Timing timing{timer.nsecsElapsed() / 1e6, childrenCpuMs() - cpu};
    *lines = process.readAllStandardOutput().count('\n');
    return timing;
}

// Matcher and search object are created anew inside the timed span, so their construction counts
// towards each run.
Timing runSearch(KVZDocument& document, const QString& term, int* reports)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = ownCpuMs();
    KVZReportSearch search(&document, KVZSearchMatcher(term, false, false), false);
    *reports = search.run().size();
    return {timer.nsecsElapsed() / 1e6, ownCpuMs() - cpu};
}

struct Figures
{
    double median, low, high;
};

// Takes its vector by value, so sorting leaves the caller's run order alone. The vector must not
// be empty; main ensures this with at least one run. Seven values give the fourth as median, an
// even number the upper of the middle two.
Figures figures(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}
} // namespace

constexpr char Usage[] = "bench_search DIARY [TERM] [RUNS]";

int main(int argc, char* argv[])
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform plugin;
    // the benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KVZMessageBox::setTestMode(true); // never wait for a box
    const KVZCommandLine commandLine = KvzBench::commandLine(app.arguments(), Usage);
    const int answered = KvzBench::answer(commandLine, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const QStringList given = commandLine.files();
    const QString term = given.value(1, QStringLiteral("Bild"));
    // Without the argument there are 7 runs; text that is no number converts to 0 and is raised to
    // 1, as are negative values.
    const int runs = std::max(1, given.value(2, QStringLiteral("7")).toInt());
    // Declared before the document, so it is destroyed after it and the folder is removed last.
    QTemporaryDir dir;
    const QString diary = dir.filePath(QStringLiteral("gross.kz2"));
    // The search works on the document's working copy, sqlite3 on the copy beside it.
    const QString plain = dir.filePath(QStringLiteral("sqlite.kz2"));
    if (!QFile::copy(given.first(), diary) || !QFile::copy(diary, plain))
        return 1;

    KVZDocument document;
    bool ok = true;
    if (!document.openDocument(diary, ok) || !document.modelEntryAll()) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    // Done ahead of the loop so that this loading is not charged to any run.
    document.modelEntryAll()->fetch_all();
    const QString sql = equivalentQuery(term);
    std::vector<double> searchWall, searchCpu, sqliteWall, sqliteCpu;
    int reports = 0, lines = 0;
    // Search and sqlite3 alternate within each round, so a change in machine load tends to touch
    // both sides. The first round counts too, and the hit counts printed later are those of the
    // last round.
    for (int i = 0; i < runs; ++i) {
        const Timing s = runSearch(document, term, &reports);
        const Timing q = runSqlite(plain, sql, &lines);
        searchWall.push_back(s.wall);
        searchCpu.push_back(s.cpu);
        sqliteWall.push_back(q.wall);
        sqliteCpu.push_back(q.cpu);
    }
    std::printf("reports: %d, term \"%s\": %d reports with hits (sqlite3: %d), %d runs\n",
                document.modelEntryAll()->rowCount(), qPrintable(term), reports, lines, runs);
    const char* kinds[] = {"wall", "cpu"};
    // First index is the kind of time, second the side: search, then sqlite3.
    const std::vector<double>* sides[][2] = {{&searchWall, &sqliteWall}, {&searchCpu, &sqliteCpu}};
    for (int k = 0; k < 2; ++k) {
        const Figures s = figures(*sides[k][0]), q = figures(*sides[k][1]);
        // The ratio divides the two medians rather than pairing runs: 120 ms against 40 ms prints
        // 3.00.
        std::printf(
            "%-4s search %.1f ms (%.1f-%.1f), sqlite3 %.1f ms (%.1f-%.1f), ratio %.2f (target <= 4)\n",
            kinds[k], s.median, s.low, s.high, q.median, q.low, q.high, s.median / q.median);
    }
    document.closeDocument();
    return 0;
}
