/*
 * Provides the benchmarks with command line handling, generated diaries, file steps for baselines,
 * and timing statistics. The usage text drives the command line: it is parsed for the options and
 * plain words to accept, and the same text is printed when an argument is refused. Timings flow
 * from timeMs into vectors, then through spreadOf or ratios to formatSpread, and the ratios rely
 * on both vectors being in the order of the rounds. For a cold run, a file must be synced before
 * dropCache, because the kernel does not drop pages that are still dirty.
 */
#include "benchsupport.h"

#include "diarygenerator.h"
#include "kvzdocument.h"
#include "kvzfileops.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvzBench {
namespace {
QString usageText(const char* usage)
{
    return QStringLiteral("usage: ") + QString::fromLatin1(usage);
}

// A null value means the option was not given, and the default in options stays. Fields may
// already have changed when this returns false.
bool readOptions(const KVZCommandLine& commandLine, Options& options)
{
    bool ok = true;
    const QString pairs = commandLine.value(QStringLiteral("--pairs"));
    if (!pairs.isNull()) {
        options.pairs = pairs.toInt(&ok);
        ok = ok && options.pairs > 0;
    }
    const QString sizes = commandLine.value(QStringLiteral("--sizes"));
    if (!sizes.isNull()) {
        // Sizes given replace the default list instead of adding to it.
        options.sizes.clear();
        for (const QString& size : sizes.split(QLatin1Char(','))) {
            options.sizes.push_back(size.toInt(&ok));
            // Checked after each number, because the next toInt overwrites ok.
            if (!ok || options.sizes.back() < 1 || options.sizes.back() > 99999)
                return false;
        }
    }
    const QString cache = commandLine.value(QStringLiteral("--cache"));
    if (cache == QLatin1String("both"))
        options.caches = QStringList{QStringLiteral("warm"), QStringLiteral("cold")};
    else if (cache == QLatin1String("warm") || cache == QLatin1String("cold"))
        options.caches = QStringList{cache};
    else if (!cache.isNull())
        return false;
    options.folder = commandLine.value(QStringLiteral("--dir"));
    return ok;
}
} // namespace

// Skips the program name, then sorts the usage words. "[--pairs N]" yields the option --pairs and
// its value N is stepped over; "FILE [OUT]" yields at least one and at most two plain words. An
// option and its value must therefore be two words separated by a space.
KVZCommandLine commandLine(const QStringList& args, const char* usage)
{
    QStringList valueOptions;
    int least = 0;
    int most = 0;
    const QStringList words = QString::fromLatin1(usage).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 1; i < words.size(); ++i) {
        const bool optional = words.at(i).startsWith(QLatin1Char('['));
        const QString word = words.at(i).mid(optional ? 1 : 0);
        if (word.startsWith(QLatin1String("--"))) {
            valueOptions << word;
            ++i; // its value
            continue;
        }
        ++most;
        least += optional ? 0 : 1;
    }
    KVZCommandLine line(args, valueOptions);
    line.expectFiles(least, most);
    return line;
}

int answer(const KVZCommandLine& commandLine, const char* usage)
{
    return commandLine.answer(usageText(usage), QString());
}

int answerCommandLine(const QStringList& args, const char* usage)
{
    return answer(commandLine(args, usage), usage);
}

// Help and refused arguments are answered first, so values are read only from an accepted command
// line.
int parseOptions(const QStringList& args, Options& options, const char* usage)
{
    const KVZCommandLine line = commandLine(args, usage);
    const int answered = answer(line, usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    if (!readOptions(line, options)) {
        std::fprintf(stderr, "%s\n", qPrintable(usageText(usage)));
        return KVZCommandLine::RefusedExitCode;
    }
    if (options.folder.isEmpty()) {
        // The folder is deleted with the last copy of options, so options must outlive any use of
        // the path.
        options.temporary = std::make_shared<QTemporaryDir>();
        options.folder = options.temporary->path();
    }
    return KVZCommandLine::GoOn;
}

// A diary is found again by its name alone, such as diary-500.kz2 for 500 reports. If what
// fillDiary writes changes, files kept in a --dir folder have to be deleted to be generated anew.
QString diaryOf(const QString& folder, int reports)
{
    const QString path = QDir(folder).filePath(QStringLiteral("diary-%1.kz2").arg(reports));
    if (!QFile::exists(path)) {
        KVZDocument doc;
        if (!doc.createDocument(false) || !fillDiary(doc, {reports, 1, 2}) || doc.saveDocument(path) != 0) {
            // Removes what a failed save may have left, which the next call would otherwise take
            // for a finished diary.
            QFile::remove(path);
            return QString();
        }
        doc.closeDocument();
    }
    syncFile(path);
    return path;
}

bool plainCopy(const QString& from, const QString& to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st
    {
    };
    // O_EXCL makes the copy fail if the target exists. A failed fstat or open gives -1, which
    // skips the loop and makes the result false.
    const int out = ::fstat(in, &st) == 0 ? ::open(QFile::encodeName(to).constData(),
                                                   O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)
                                          : -1;
    off_t left = st.st_size;
    // copy_file_range may copy less than asked, so the rest is requested until nothing is left. An
    // interrupted call returns -1, which counts as 0 bytes and is tried again.
    while (out >= 0 && left > 0) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n <= 0 && errno != EINTR)
            break;
        left -= std::max<ssize_t>(n, 0);
    }
    // close comes before the test of left, so the target is closed after a partial copy too, and
    // an error on closing counts as a failure.
    const bool ok = out >= 0 && ::close(out) == 0 && left == 0;
    ::close(in);
    return ok;
}

bool syncFile(const QString& path)
{
    return KVZFileOps().syncFile(path);
}

bool syncFolder(const QString& folder)
{
    return KVZFileOps().syncFolder(folder);
}

void dropCache(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// "0.52 0.58 0.59 1/467 12345" becomes "0.52 0.58 0.59"; where the file cannot be opened, the
// answer is "?".
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

// Expects name and value as separate words, "--pairs 7". Index 0 is the program itself and does
// not count; a name without a following word gives the fallback.
QString stringOption(const QStringList& args, const QString& name, const QString& fallback)
{
    const int at = args.indexOf(name);
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

// The fallback covers only a missing option; a value that is no number becomes 0.
int intOption(const QStringList& args, const QString& name, int fallback)
{
    return stringOption(args, name, QString::number(fallback)).toInt();
}

double timeMs(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// Takes a copy, since sorting the caller's vector would break the pairing that ratios needs. {4,
// 1, 3, 2} gives median 2.5, low 1 and high 4; an empty vector gives zeros.
Spread spreadOf(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

QString formatSpread(const Spread& spread, const char* unit)
{
    // An empty unit marks a ratio, which gets two decimals. The unit follows the number directly,
    // so a space between them has to be part of it.
    const int decimals = *unit ? 1 : 2;
    return QStringLiteral("%1%2 (%3–%4)")
        .arg(spread.median, 0, 'f', decimals)
        .arg(QString::fromLatin1(unit))
        .arg(spread.low, 0, 'f', decimals)
        .arg(spread.high, 0, 'f', decimals);
}

QString spreadLine(const char* name, const std::vector<double>& values, const char* unit, int width)
{
    // The negative field width pads on the right, which keeps the names left-aligned.
    return QStringLiteral("  %1 %2\n")
        .arg(QString::fromLatin1(name), -width)
        .arg(formatSpread(spreadOf(values), unit));
}

// Dividing within each round lets a load that slows both halves cancel out. {10, 30} against {5,
// 10} gives {2, 3}, median 2.5, where the medians alone would give 20 / 7.5 = 2.67. Surplus values
// of the longer vector are ignored.
std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> result;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        result.push_back(a[i] / b[i]);
    return result;
}
// Needs an open diary, because the database pointer is dereferenced unchecked.
bool execSql(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}
} // namespace KvzBench
