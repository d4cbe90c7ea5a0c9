// Measures saveDocument on a large diary against a plain copy of its working
// copy in the same run.
//
//   bench_save [REPORTS [ROWS_PER_SECTION [PHOTOS_PER_REPORT]]]   (default 2000 1 2)

#include "diarygenerator.h"
#include "kvzdocument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
qint64 bestOf(int runs, const std::function<void()>& step)
{
    qint64 best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        const qint64 ms = timer.nsecsElapsed() / 1000;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}
} // namespace

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);

    const QStringList args = app->arguments();
    const KvzBench::DiarySize size{args.value(1, "2000").toInt(), args.value(2, "1").toInt(),
                                   args.value(3, "2").toInt()};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Gross.kz2"));

    KVZDocument doc;
    if (!doc.createDocument(false) || !KvzBench::fillDiary(doc, size) || doc.saveDocument(path) != 0) {
        std::fprintf(stderr, "cannot build the diary\n");
        return 1;
    }
    const qint64 bytes = QFile(doc.getFilepathWorkingCopy()).size();

    const int runs = qEnvironmentVariableIntValue("KVZ_BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("KVZ_BENCH_RUNS") : 5;
    const qint64 copyUs = bestOf(runs, [&] {
        const QString target = dir.filePath(QStringLiteral("copy.kz2"));
        QFile::remove(target);
        QFile::copy(doc.getFilepathWorkingCopy(), target);
    });
    const qint64 saveUs = bestOf(runs, [&] {
        if (doc.saveDocument(QString()) != 0)
            std::fprintf(stderr, "save failed\n");
    });
    std::printf("diary: %d reports, %d rows per section, %d photos per report, %.1f MB\n", size.reports,
                size.rowsPerSection, size.photosPerReport, bytes / 1e6);
    std::printf("plain copy: %.1f ms, saveDocument: %.1f ms, ratio %.2f (target <= 1.2)\n", copyUs / 1000.0,
                saveUs / 1000.0, double(saveUs) / double(copyUs));
    doc.closeDocument();
    return 0;
}
