// Saving a diary against a copy of its working copy made the way cp does (no sync)
// and against the durable copy (the same copy, fdatasync, and a sync of the folder),
// both beside the diary. Each round opens the diary and runs, in turn: plain copy,
// durable copy, the first save after the open (it rotates the backups), plain copy,
// durable copy, a repeat save. Ratios are taken within each round.
// Before each run the working copy is written back; cold: its pages are also dropped.
//
//   bench_save [--pairs N] [--sizes 500,2000,8000] [--cache warm|cold|both] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzdocument.h"
#include "kvzintegritycheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {
// Each round has two halves: plain copy, durable copy, then a save, which is the
// first save after the open in half 0 and a repeat save in half 1.
struct Rounds
{
    std::vector<double> plain[2], durable[2], save[2];
};

double copyOnce(const QString& from, bool durable)
{
    const QString to = from + QStringLiteral(".benchcopy");
    bool ok = false;
    const double ms = KvzBench::timeMs([&] {
        ok = KvzBench::plainCopy(from, to) &&
             (!durable || (KvzBench::syncFile(to) && KvzBench::syncFolder(QFileInfo(to).absolutePath())));
    });
    QFile::remove(to);
    if (!ok)
        std::fprintf(stderr, "baseline copy failed\n");
    return ms;
}

double saveOnce(KVZDocument& doc)
{
    int result = -1;
    const double ms = KvzBench::timeMs([&] { result = doc.saveDocument(QString()); });
    if (result != 0)
        std::fprintf(stderr, "save failed\n");
    return ms;
}

// A folder of its own with a fresh copy of the diary and all its backup generations,
// as an established diary has: every save then drops one generation.
QString placeDiary(const QString& folder, const QString& diary, int backups)
{
    QDir dir(QDir(folder).filePath(QStringLiteral("save-") + QFileInfo(diary).completeBaseName()));
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.filePath(QStringLiteral("Bau.kz2"));
    QStringList files{path};
    for (int k = 0; k < backups; ++k)
        files << KVZIntegrityCheck::backupName(path, k);
    for (const QString& file : qAsConst(files)) {
        if (!KvzBench::plainCopy(diary, file) || !KvzBench::syncFile(file))
            return QString();
    }
    return path;
}

QString line(const char* name, const std::vector<double>& values, const char* unit)
{
    return QStringLiteral("  %1 %2\n")
        .arg(QString::fromLatin1(name), -22)
        .arg(KvzBench::formatSpread(KvzBench::spreadOf(values), unit));
}
} // namespace

constexpr char Usage[] = "bench_save [--pairs N] [--sizes 500,2000,8000] [--cache warm|cold|both] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    KvzBench::Options options;
    const int answered = KvzBench::parseOptions(app->arguments(), options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const QString& folder = options.folder;
    const int backups = QSettings().value(QStringLiteral("file/NumberOfBackups"), 5).toInt();
    std::printf("load: %s; backups kept: %d\n", qPrintable(KvzBench::loadAverage()), backups);

    for (const int reports : options.sizes) {
        const QString diary = KvzBench::diaryOf(folder, reports);
        const QString path = diary.isEmpty() ? QString() : placeDiary(folder, diary, backups);
        if (path.isEmpty()) {
            std::fprintf(stderr, "cannot build the diary of %d reports\n", reports);
            return 1;
        }
        for (const QString& cache : qAsConst(options.caches)) {
            const bool cold = cache == QLatin1String("cold");
            Rounds r, warmUp;
            for (int i = 0; i <= options.pairs; ++i) { // the first round warms up and is not counted
                KVZDocument doc;
                bool ok = true;
                if (!doc.openDocument(path, ok)) {
                    std::fprintf(stderr, "open failed\n");
                    return 1;
                }
                const QString workingCopy = doc.getFilepathWorkingCopy();
                // Every run starts with the working copy's pages written back, so that no
                // run pays for the writeback of what the open or an earlier run left.
                const auto prepare = [&] {
                    KvzBench::syncFile(workingCopy);
                    if (cold)
                        KvzBench::dropCache(workingCopy);
                };
                Rounds& into = i > 0 ? r : warmUp;
                for (int half = 0; half < 2; ++half) {
                    prepare();
                    into.plain[half].push_back(copyOnce(workingCopy, false));
                    prepare();
                    into.durable[half].push_back(copyOnce(workingCopy, true));
                    prepare();
                    into.save[half].push_back(saveOnce(doc));
                }
                doc.closeDocument();
            }
            using KvzBench::ratios;
            const QString text =
                line("plain copy", r.plain[1], " ms") + line("durable copy", r.durable[1], " ms") +
                line("first save after open", r.save[0], " ms") + line("repeat save", r.save[1], " ms") +
                line("repeat / plain", ratios(r.save[1], r.plain[1]), "") +
                line("repeat / durable", ratios(r.save[1], r.durable[1]), "") +
                line("first / durable", ratios(r.save[0], r.durable[0]), "") +
                line("first / repeat", ratios(r.save[0], r.save[1]), "");
            std::printf("%d reports, %.1f MB, %s, %d rounds:\n%s", reports, QFileInfo(path).size() / 1e6,
                        qPrintable(cache), options.pairs, qPrintable(text));
        }
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
