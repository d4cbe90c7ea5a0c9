// The photo window's count of all photos of a diary against one SQL count of the photo
// rows joined with their reports on the same connection. The diary is open as the
// program holds it: the all-reports model read, the shown report's models made. Both
// run in turn and the ratio is taken pair by pair.
//
//   bench_photocount [--pairs N] [--sizes 2000] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzphotocount.h"

#include <QSqlQuery>

#include <cstdio>

namespace {
int sqlCount()
{
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(QStringLiteral(
            "SELECT COUNT(*) FROM entry_photo JOIN entry ON entry.id = entry_photo.entry_id")) ||
        !query.next())
        return -1;
    return query.value(0).toInt();
}
} // namespace

constexpr char Usage[] = "bench_photocount [--pairs N] [--sizes 2000] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    KvzBench::Options options;
    options.pairs = 21;
    options.sizes = {2000};
    const int answered = KvzBench::parseOptions(app->arguments(), options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    for (const int reports : options.sizes) {
        const QString diary = KvzBench::diaryOf(options.folder, reports);
        KVZDocument document;
        bool ok = true;
        if (diary.isEmpty() || !document.openDocument(diary, ok)) {
            std::fprintf(stderr, "cannot open the diary of %d reports\n", reports);
            return 1;
        }
        KVZAllEntryTableModel* all = document.modelEntryAll();
        all->fetch_all();
        document.modelEntryPhoto1(all->data(0, QStringLiteral("id"), Qt::EditRole).toInt());

        std::vector<double> baseline, counted;
        int sqlPhotos = 0;
        int windowPhotos = 0;
        for (int i = 0; i <= options.pairs; ++i) { // the first pair warms up and is not counted
            const double b = KvzBench::timeMs([&] { sqlPhotos = sqlCount(); });
            const double c = KvzBench::timeMs([&] { windowPhotos = KVZPhotoCount::count(&document); });
            if (i > 0) {
                baseline.push_back(b);
                counted.push_back(c);
            }
        }
        std::printf(
            "%5d reports, %d photos (window %d), %d pairs: SELECT COUNT(*) %s, countImages %s, "
            "countImages/baseline %s\n",
            reports, sqlPhotos, windowPhotos, options.pairs,
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(baseline), " ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(counted), " ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(counted, baseline)), "")));
        document.closeDocument();
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
