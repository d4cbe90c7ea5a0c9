// The first save after an open (the one that rotates the backups) with the backup
// count at the backup dialog's largest, 25, against a count of 2,000,000,000 as a
// settings file or an older version may have stored; both keep 25 generations. The
// two alternate within each round; prints medians with their range and the ratios.
//
//   bench_backupcount [--pairs N] [--sizes 500,2000] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzbackupgenerations.h"
#include "kvzdocument.h"
#include "kvzintegritycheck.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {
// A folder of its own with a copy of the diary and all 25 generations of its backups.
QString placeDiary(const QString& folder, const QString& diary)
{
    QDir dir(QDir(folder).filePath(QStringLiteral("count-") + QFileInfo(diary).completeBaseName()));
    dir.removeRecursively();
    dir.mkpath(QStringLiteral("."));
    const QString path = dir.filePath(QStringLiteral("Bau.kz2"));
    QStringList files{path};
    for (int k = 0; k < KVZBackupGenerations::MaximumCount; ++k)
        files << KVZIntegrityCheck::backupName(path, k);
    for (const QString& file : qAsConst(files)) {
        if (!KvzBench::plainCopy(diary, file))
            return QString();
    }
    return path;
}

// Opens the diary and times its first save under the count; negative when it failed.
double firstSave(const QString& path, int count)
{
    QSettings().setValue(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey), count);
    KVZDocument doc;
    bool ok = true;
    if (!doc.openDocument(path, ok))
        return -1;
    KvzBench::syncFile(doc.getFilepathWorkingCopy());
    int result = -1;
    const double ms = KvzBench::timeMs([&] { result = doc.saveDocument(QString()); });
    doc.closeDocument();
    return result == 0 ? ms : -1;
}

} // namespace

constexpr char Usage[] = "bench_backupcount [--pairs N] [--sizes 500,2000] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    KvzBench::Options options;
    options.sizes = {500, 2000};
    const int answered = KvzBench::parseOptions(app->arguments(), options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int hostile = 2000000000;
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    for (const int reports : options.sizes) {
        const QString diary = KvzBench::diaryOf(options.folder, reports);
        const QString path = diary.isEmpty() ? QString() : placeDiary(options.folder, diary);
        if (path.isEmpty()) {
            std::fprintf(stderr, "cannot build the diary of %d reports\n", reports);
            return 1;
        }
        std::vector<double> bounded, huge;
        for (int i = 0; i <= options.pairs; ++i) { // the first round warms up and is not counted
            const double a = firstSave(path, KVZBackupGenerations::MaximumCount);
            const double b = firstSave(path, hostile);
            if (a < 0 || b < 0) {
                std::fprintf(stderr, "save failed\n");
                return 1;
            }
            if (i > 0) {
                bounded.push_back(a);
                huge.push_back(b);
            }
        }
        const QString text = KvzBench::spreadLine("count 25", bounded, " ms") +
                             KvzBench::spreadLine("count 2,000,000,000", huge, " ms") +
                             KvzBench::spreadLine("2,000,000,000 / 25", KvzBench::ratios(huge, bounded), "");
        std::printf("%d reports, %.1f MB, %d rounds:\n%s", reports, QFileInfo(path).size() / 1e6,
                    options.pairs, qPrintable(text));
    }
    QSettings().remove(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey));
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
