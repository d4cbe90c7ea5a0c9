// Opening a diary against what any open must at least do: copy the file the way cp
// does (no sync) and run PRAGMA quick_check on the copy through the same SQLite
// driver. Both run in turn, baseline then open, and the ratio is taken pair by pair.
// Cold: the diary's pages are dropped from the page cache before each run.
//
//   bench_open [--pairs N] [--sizes 500,2000,8000] [--cache warm|cold|both] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdio>

namespace {
double copyAndCheck(const QString& diary)
{
    const QString copy = diary + QStringLiteral(".benchcopy");
    bool checked = false;
    const double ms = KvzBench::timeMs([&] {
        if (!KvzBench::plainCopy(diary, copy))
            return;
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("BENCHCHECK"));
            db.setDatabaseName(copy);
            if (db.open()) {
                QSqlQuery q(db);
                checked = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
                          q.value(0).toString() == QLatin1String("ok");
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("BENCHCHECK"));
    });
    QFile::remove(copy);
    if (!checked)
        std::fprintf(stderr, "copy or check failed\n");
    return ms;
}

double openOnce(const QString& diary)
{
    KVZDocument document;
    bool ok = true;
    bool opened = false;
    const double ms = KvzBench::timeMs([&] { opened = document.openDocument(diary, ok); });
    if (!opened)
        std::fprintf(stderr, "open failed\n");
    document.closeDocument();
    return ms;
}
} // namespace

constexpr char Usage[] = "bench_open [--pairs N] [--sizes 500,2000,8000] [--cache warm|cold|both] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    KvzBench::Options options;
    const int answered = KvzBench::parseOptions(app->arguments(), options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const QString& folder = options.folder;
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    for (const int reports : options.sizes) {
        const QString diary = KvzBench::diaryOf(folder, reports);
        if (diary.isEmpty()) {
            std::fprintf(stderr, "cannot build the diary of %d reports\n", reports);
            return 1;
        }
        for (const QString& cache : qAsConst(options.caches)) {
            const bool cold = cache == QLatin1String("cold");
            const auto prepare = [&] {
                if (cold)
                    KvzBench::dropCache(diary);
            };
            std::vector<double> baseline, open;
            for (int i = 0; i <= options.pairs; ++i) { // the first pair warms up and is not counted
                prepare();
                const double b = copyAndCheck(diary);
                prepare();
                const double o = openOnce(diary);
                if (i > 0) {
                    baseline.push_back(b);
                    open.push_back(o);
                }
            }
            std::printf(
                "%5d reports, %6.1f MB, %s, %d pairs: copy+quick_check %s, open %s, open/baseline %s\n",
                reports, QFileInfo(diary).size() / 1e6, qPrintable(cache), options.pairs,
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(baseline), " ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(open), " ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(open, baseline)), "")));
        }
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
