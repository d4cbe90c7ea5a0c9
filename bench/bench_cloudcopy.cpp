// A diary copied to the cloud folder and back, against baselines doing the same work: the
// upload against a durable copy (copy, fdatasync, folder sync), the download against the
// same plus "PRAGMA quick_check" of the copy. No backups are kept, so the download does no
// more than its baseline. The four runs take turns; the first round warms up.
//
//   bench_cloudcopy DIARY [--pairs N]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzcloudcopies.h"
#include "kvzfilesafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

namespace {
double durableCopy(const QString& from, const QString& to, bool check)
{
    bool ok = false;
    const double ms = KvzBench::timeMs([&] {
        ok = KvzBench::plainCopy(from, to) && KvzBench::syncFile(to) &&
             KvzBench::syncFolder(QFileInfo(to).absolutePath()) && (!check || KVZFileSafety::quickCheck(to));
    });
    QFile::remove(to);
    if (!ok)
        std::fprintf(stderr, "baseline copy failed\n");
    return ms;
}

QString line(const char* name, const std::vector<double>& values, const char* unit)
{
    return QStringLiteral("  %1 %2\n")
        .arg(QString::fromLatin1(name), -22)
        .arg(KvzBench::formatSpread(KvzBench::spreadOf(values), unit));
}
} // namespace

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    if (args.size() < 2 || !QFileInfo(args.at(1)).isFile()) {
        std::fprintf(stderr, "usage: bench_cloudcopy DIARY [--pairs N]\n");
        return 2;
    }
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 0);
    const QString folder = QFileInfo(args.at(1)).absolutePath();
    QDir(folder).mkpath(QStringLiteral("cloud"));
    const QString local = folder + QStringLiteral("/bench-local.kz2");
    const QString cloud = folder + QStringLiteral("/cloud/bench-local.kz2");
    QFile::remove(local);
    QFile::remove(cloud);
    if (!KvzBench::plainCopy(args.at(1), local) || !KvzBench::syncFile(local)) {
        std::fprintf(stderr, "cannot place the diary\n");
        return 1;
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    KVZCloudCopies copies(nullptr, [](const QString&, const QDateTime&, const QDateTime&) {});
    std::vector<double> upload, uploadBase, download, downloadBase;
    for (int i = 0; i <= pairs; ++i) {
        const bool counted = i > 0;
        const double ub = durableCopy(local, cloud + QStringLiteral(".base"), false);
        const double u = KvzBench::timeMs([&] {
            if (copies.copyLocalFile2CloudFolder(local, cloud, true) != 0)
                std::fprintf(stderr, "upload failed\n");
        });
        const double db = durableCopy(cloud, local + QStringLiteral(".base"), true);
        const double d = KvzBench::timeMs([&] {
            if (copies.copyCloudFile2LocalFolder(cloud, local, true) != 0)
                std::fprintf(stderr, "download failed\n");
        });
        if (counted) {
            uploadBase.push_back(ub);
            upload.push_back(u);
            downloadBase.push_back(db);
            download.push_back(d);
        }
    }
    using KvzBench::ratios;
    std::printf("%.1f MB, %d rounds:\n%s", QFileInfo(local).size() / 1e6, pairs,
                qPrintable(line("durable copy", uploadBase, " ms") + line("upload", upload, " ms") +
                           line("upload / baseline", ratios(upload, uploadBase), "") +
                           line("copy + quick_check", downloadBase, " ms") +
                           line("download", download, " ms") +
                           line("download / baseline", ratios(download, downloadBase), "")));
    QFile::remove(local);
    QFile::remove(cloud);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
