#pragma once

#include "kvzcommandline.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

// What the open and save benchmarks share: their options, the diaries they run on,
// the baselines' file steps, and pairs of timings taken in turn.
namespace KvzBench {
struct Options
{
    int pairs = 5;
    std::vector<int> sizes{500, 2000, 8000};
    QStringList caches{QStringLiteral("warm"), QStringLiteral("cold")};
    QString folder; // where the generated diaries are kept: --dir, else a temporary folder
    std::shared_ptr<QTemporaryDir> temporary;
};

// The benchmark's command line read against its usage, "NAME [--option VALUE]... PLAIN [PLAIN]...":
// each option the usage names takes a value; the plain words are the files and values that must
// be given, those in brackets the ones that may.
KVZCommandLine commandLine(const QStringList& args, const char* usage);
// The exit code when the benchmark ends at its command line (--help, an argument refused), else
// KVZCommandLine::GoOn.
int answer(const KVZCommandLine& commandLine, const char* usage);
int answerCommandLine(const QStringList& args, const char* usage);

// --pairs N, --sizes A,B,C, --cache warm|cold|both, --dir FOLDER and the usage's other options:
// the exit code when the benchmark ends here, a value not taken included, else KVZCommandLine::GoOn.
int parseOptions(const QStringList& args, Options& options, const char* usage);

// The diary of `reports` reports (1 row per section, 2 photos per report) in folder,
// generated when missing. Its pages are on disk, so that they can be dropped.
QString diaryOf(const QString& folder, int reports);

// Copies the way cp does: copy_file_range into a new file, nothing synced.
bool plainCopy(const QString& from, const QString& to);
// fdatasync of a file, fsync of a folder.
bool syncFile(const QString& path);
bool syncFolder(const QString& folder);
// Drops the file's clean pages from the page cache (posix_fadvise DONTNEED).
void dropCache(const QString& path);

// "--name N" options of a printing benchmark: the value of each name given, the
// default of the others.
int intOption(const QStringList& args, const QString& name, int fallback);
QString stringOption(const QStringList& args, const QString& name, const QString& fallback);

// Runs one statement on the open diary; prints the error and answers false when it fails.
bool execSql(const QString& sql);

// The first three fields of /proc/loadavg.
QString loadAverage();

// Milliseconds a step takes.
double timeMs(const std::function<void()>& step);

struct Spread
{
    double median = 0;
    double low = 0;
    double high = 0;
};
Spread spreadOf(std::vector<double> values);
// "12.3 ms (11.9–13.0)" or, with unit empty, "1.23 (1.19–1.30)".
QString formatSpread(const Spread& spread, const char* unit);
// One line of a report: "  name  median (low–high)", the name padded to width.
QString spreadLine(const char* name, const std::vector<double>& values, const char* unit, int width = 22);
// The ratios a[i] / b[i], pair by pair.
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b);
} // namespace KvzBench
