// A diary copied to the cloud folder and back, against baselines doing the same work: the
// upload against a durable copy (copy, fdatasync, folder sync), the download against the
// same plus "PRAGMA quick_check" of the copy. No backups are kept, so the download does no
// more than its baseline. Both replace the copy of the round before, whose blocks are freed
// inside the timing (on a file system mounted with "discard" that is a large part of the
// work), so each baseline is also timed replacing its own copy of the round before. The runs
// take turns; the first round warms up.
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
#include <stdio.h>

namespace {
// A copy to a new file, removed afterwards; with replace, the copy is written beside the
// target and renamed over the target's copy of the round before, which stays for the next.
double durableCopy(const QString& from, const QString& to, bool check, bool replace = false)
{
    const QString written = replace ? to + QStringLiteral(".new") : to;
    bool ok = false;
    const double ms = KvzBench::timeMs([&] {
        ok = KvzBench::plainCopy(from, written) && KvzBench::syncFile(written) &&
             (!check || KVZFileSafety::quickCheck(written)) &&
             (!replace ||
              ::rename(QFile::encodeName(written).constData(), QFile::encodeName(to).constData()) == 0) &&
             KvzBench::syncFolder(QFileInfo(to).absolutePath());
    });
    if (!replace)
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

constexpr char Usage[] = "bench_cloudcopy DIARY [--pairs N]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const KVZCommandLine commandLine = KvzBench::commandLine(args, Usage);
    const int answered = KvzBench::answer(commandLine, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const QString diary = commandLine.files().first();
    if (!QFileInfo(diary).isFile()) {
        std::fprintf(stderr, "no diary: %s\n", qPrintable(diary));
        return 2;
    }
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 0);
    const QString folder = QFileInfo(diary).absolutePath();
    QDir(folder).mkpath(QStringLiteral("cloud"));
    const QString local = folder + QStringLiteral("/bench-local.kz2");
    const QString cloud = folder + QStringLiteral("/cloud/bench-local.kz2");
    QFile::remove(local);
    QFile::remove(cloud);
    if (!KvzBench::plainCopy(diary, local) || !KvzBench::syncFile(local)) {
        std::fprintf(stderr, "cannot place the diary\n");
        return 1;
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    KVZCloudCopies copies(nullptr, [](const QString&, const QDateTime&, const QDateTime&) {});
    const QString uploadKept = cloud + QStringLiteral(".kept");
    const QString downloadKept = local + QStringLiteral(".kept");
    std::vector<double> upload, uploadBase, uploadReplace, download, downloadBase, downloadReplace;
    for (int i = 0; i <= pairs; ++i) {
        const bool counted = i > 0;
        const double ub = durableCopy(local, cloud + QStringLiteral(".base"), false);
        const double ur = durableCopy(local, uploadKept, false, true);
        const double u = KvzBench::timeMs([&] {
            if (copies.copyLocalFile2CloudFolder(local, cloud, true) != 0)
                std::fprintf(stderr, "upload failed\n");
        });
        const double db = durableCopy(cloud, local + QStringLiteral(".base"), true);
        const double dr = durableCopy(cloud, downloadKept, true, true);
        const double d = KvzBench::timeMs([&] {
            if (copies.copyCloudFile2LocalFolder(cloud, local, true) != 0)
                std::fprintf(stderr, "download failed\n");
        });
        if (counted) {
            uploadBase.push_back(ub);
            uploadReplace.push_back(ur);
            upload.push_back(u);
            downloadBase.push_back(db);
            downloadReplace.push_back(dr);
            download.push_back(d);
        }
    }
    using KvzBench::ratios;
    std::printf(
        "%.1f MB, %d rounds:\n%s", QFileInfo(local).size() / 1e6, pairs,
        qPrintable(line("durable copy", uploadBase, " ms") + line("durable replace", uploadReplace, " ms") +
                   line("upload", upload, " ms") + line("upload / copy", ratios(upload, uploadBase), "") +
                   line("upload / replace", ratios(upload, uploadReplace), "") +
                   line("copy + quick_check", downloadBase, " ms") +
                   line("replace + quick_check", downloadReplace, " ms") + line("download", download, " ms") +
                   line("download / copy", ratios(download, downloadBase), "") +
                   line("download / replace", ratios(download, downloadReplace), "")));
    for (const QString& file : {local, cloud, uploadKept, downloadKept})
        QFile::remove(file);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
