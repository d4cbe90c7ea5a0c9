// Two cases of an auto-text exchange file beyond a bound, each in turn against a baseline;
// prints the medians of time and of memory with their range.
//
// One value far beyond the bound (10 MB and 300 MB), which the reader refuses, against a
// file whose value lies at the bound (65536 characters), which it takes: the same reading
// up to the bound and no more. Memory: the rise of the resident peak in this process. The
// aim: the refusal costs about what the file at the bound does.
//
// A file of 600 MB whose values and lists each lie within their bounds (9,600 values of
// 62,500 characters in one list), which the reader refuses once it brings more than it
// may in all, against the XML tokens of the same file read and their texts kept up to the
// same total and no further. Each run is a process of its own, so that its peak resident
// size (ru_maxrss) is its own. The aim: time and memory bounded by the total, not the file.
//
// A file of 1 GB whose bulk is comments (one entry, then lines of a 1000-character comment),
// made as it is read, which the reader refuses once it has read more characters than the
// total, against its XML tokens read up to the same total and no further. The aim: the
// refusal costs what reading to the bound does, not what the file's size would.
//
// The import of a list at the bound (100,000 entries) into a local list of two, one of which
// the file also holds, against the same file read and its entries stored after the local ones
// as they stand, without looking for the ones the list has. The aim: the merge costs about
// what storing the list does, not the square of its length.
//
//   bench_completerxml [--pairs N] [--megabytes A,B] [--values N] [--comment-megabytes N]
//                      [--merge-entries N] [--only value|total|comments|merge]
#include "benchsupport.h"
#include "kvzautotexts.h"
#include "kvzcompleterexchange.h"
#include "kvzmemorypeak.h"
#include "kvztestsupport.h"
#include "kvzxmlsettingsformat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {
// An exchange file of one German list whose one entry holds `length` letters.
bool writeFile(const QString& path, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<German>\n<Baustoffe>\n<Einheit>\n"
               "<values>\n<value_1><centry>");
    const QByteArray piece(1 << 20, 'x');
    for (qint64 left = length; left > 0; left -= piece.size())
        file.write(piece.constData(), std::min<qint64>(left, piece.size()));
    file.write("</centry></value_1>\n<size>1</size>\n</values>\n</Einheit>\n</Baustoffe>\n</German>\n"
               "</Settings>\n");
    return file.error() == QFile::NoError;
}

struct Run
{
    double ms = 0;
    double peakMb = 0;
    bool taken = false;
};

Run readOnce(const QString& path)
{
    Run run;
    const KvzTest::MemoryPeak memory;
    run.ms = KvzBench::timeMs([&] {
        QFile file(path);
        QSettings::SettingsMap map;
        run.taken = file.open(QIODevice::ReadOnly) && KVZXmlSettingsFormat::readXmlFile(file, map);
    });
    run.peakMb = memory.riseKb() / 1024.0;
    return run;
}
// An exchange file of one German list of `count` values, the value of index i valueOf(i).
bool writeListFile(const QString& path, int count, const std::function<QByteArray(int)>& valueOf)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<German>\n<Baustoffe>\n<Einheit>\n"
               "<values>\n");
    for (int i = 1; i <= count; ++i) {
        const QByteArray index = QByteArray::number(i);
        file.write("<value_" + index + "><centry>" + valueOf(i) + "</centry></value_" + index + ">\n");
    }
    file.write("<size>" + QByteArray::number(count) +
               "</size>\n</values>\n</Einheit>\n</Baustoffe>\n</German>\n</Settings>\n");
    return file.error() == QFile::NoError;
}

// The baseline of the total: the file's XML tokens, every text kept, until the texts come
// to the reader's bound; the number of texts kept.
int readTokensToTheTotal(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&file);
    QStringList texts;
    qint64 characters = 0;
    while (!xml.atEnd() && characters <= KVZXmlSettingsFormat::MaximumTotalCharacters) {
        if (xml.readNext() == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            texts << xml.text().toString();
            characters += texts.last().size();
        }
    }
    return texts.size();
}

// One side of the total, in a process of its own: "milliseconds peak-kilobytes outcome".
int runSide(const QString& side, const QString& path)
{
    QString outcome;
    const double ms = KvzBench::timeMs([&] {
        if (side == QLatin1String("refuse")) {
            QFile file(path);
            QSettings::SettingsMap map;
            outcome = file.open(QIODevice::ReadOnly) && KVZXmlSettingsFormat::readXmlFile(file, map)
                          ? QStringLiteral("TAKEN")
                          : QStringLiteral("refused");
        } else {
            outcome = QStringLiteral("%1-texts").arg(readTokensToTheTotal(path));
        }
    });
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.1f %ld %s\n", ms, usage.ru_maxrss, qPrintable(outcome));
    return 0;
}

struct SideRun
{
    double ms = 0;
    double peakMb = 0;
    QString outcome;
};

SideRun runSideProcess(const QString& side, const QString& path)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--side"), side, path});
    process.waitForFinished(-1);
    const QStringList fields = QString::fromLatin1(process.readAllStandardOutput()).simplified().split(' ');
    if (fields.size() != 3)
        return {0, 0, QStringLiteral("FAILED")};
    return {fields.at(0).toDouble(), fields.at(1).toDouble() / 1024.0, fields.at(2)};
}

// An exchange file of one entry and comment lines, `size` bytes in all, made as it is read.
class CommentBulk : public QIODevice
{
public:
    explicit CommentBulk(qint64 size)
        : head("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n<German>\n<Baustoffe>\n<Einheit>\n"
               "<values>\n<value_1><centry>Beton</centry></value_1>\n"),
          line("<!-- " + QByteArray(990, 'c') + " -->\n"),
          tail("</values>\n</Einheit>\n</Baustoffe>\n</German>\n</Settings>\n"),
          lines((size - head.size() - tail.size()) / line.size())
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 size() const override { return head.size() + lines * line.size() + tail.size(); }
    // Bytes handed out so far.
    qint64 delivered() const { return at; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 copied = 0;
        while (copied < maxSize && at < size()) {
            const qint64 body = lines * line.size();
            QByteArray piece;
            qint64 offset = 0;
            if (at < head.size()) {
                piece = head;
                offset = at;
            } else if (at < head.size() + body) {
                piece = line;
                offset = (at - head.size()) % line.size();
            } else {
                piece = tail;
                offset = at - head.size() - body;
            }
            const qint64 n = std::min(maxSize - copied, piece.size() - offset);
            std::memcpy(data + copied, piece.constData() + offset, size_t(n));
            copied += n;
            at += n;
        }
        return copied;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray head, line, tail;
    const qint64 lines;
    qint64 at = 0;
};

struct BulkRun
{
    double ms = 0;
    double readMb = 0;
    double peakMb = 0;
    QString outcome;
};

// The reader on the comment file: refused or taken, and how much of it was read.
BulkRun refuseBulk(qint64 size)
{
    BulkRun run;
    CommentBulk file(size);
    const KvzTest::MemoryPeak memory;
    run.ms = KvzBench::timeMs([&] {
        QSettings::SettingsMap map;
        run.outcome = KVZXmlSettingsFormat::readXmlFile(file, map) ? QStringLiteral("TAKEN")
                                                                   : QStringLiteral("refused");
    });
    run.peakMb = memory.riseKb() / 1024.0;
    run.readMb = file.delivered() / 1e6;
    return run;
}

// The baseline: the same file's XML tokens, read until the reader stands past the total.
BulkRun tokensToTheTotal(qint64 size)
{
    BulkRun run;
    CommentBulk file(size);
    const KvzTest::MemoryPeak memory;
    int tokens = 0;
    run.ms = KvzBench::timeMs([&] {
        QXmlStreamReader xml(&file);
        while (!xml.atEnd() && xml.characterOffset() <= KVZXmlSettingsFormat::MaximumTotalCharacters) {
            xml.readNext();
            ++tokens;
        }
    });
    run.peakMb = memory.riseKb() / 1024.0;
    run.readMb = file.delivered() / 1e6;
    run.outcome = QStringLiteral("%1 tokens").arg(tokens);
    return run;
}

std::vector<double> timesOf(const std::vector<BulkRun>& runs)
{
    std::vector<double> ms;
    for (const BulkRun& run : runs)
        ms.push_back(run.ms);
    return ms;
}

// One side's lines: time, megabytes read and the rise of the resident peak.
void printBulkSide(const QString& title, const std::vector<BulkRun>& runs)
{
    std::vector<double> read, peak;
    for (const BulkRun& run : runs) {
        read.push_back(run.readMb);
        peak.push_back(run.peakMb);
    }
    std::printf("%s (%s):\n%s%s%s", qPrintable(title), qPrintable(runs.back().outcome),
                qPrintable(KvzBench::spreadLine("  time", timesOf(runs), "ms")),
                qPrintable(KvzBench::spreadLine("  read", read, "MB")),
                qPrintable(KvzBench::spreadLine("  peak rise", peak, "MB")));
}

void benchCommentBulk(int pairs, qint64 size)
{
    std::vector<BulkRun> refused, base;
    for (int pair = 0; pair < pairs; ++pair) {
        // Each side first in turn.
        if (pair % 2 == 0) {
            refused.push_back(refuseBulk(size));
            base.push_back(tokensToTheTotal(size));
        } else {
            base.push_back(tokensToTheTotal(size));
            refused.push_back(refuseBulk(size));
        }
    }
    printBulkSide(
        QStringLiteral("file of %1 MB whose bulk is comments").arg(CommentBulk(size).size() / 1000000),
        refused);
    printBulkSide(QStringLiteral("baseline, its tokens read up to the total"), base);
    std::printf("%s", qPrintable(KvzBench::spreadLine(
                          "ratio of time", KvzBench::ratios(timesOf(refused), timesOf(base)), "")));
}

int benchTotal(const QTemporaryDir& dir, int pairs, int count)
{
    const int length = 62500;
    const QString path = dir.filePath(QStringLiteral("total.xml"));
    if (!writeListFile(path, count,
                       [length](int i) { return QByteArray::number(i).leftJustified(length, 'x'); })) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::vector<double> refusedMs, refusedMb, baseMs, baseMb;
    QString refusedOutcome, baseOutcome;
    for (int pair = 0; pair < pairs; ++pair) {
        const SideRun refused = runSideProcess(QStringLiteral("refuse"), path);
        const SideRun base = runSideProcess(QStringLiteral("baseline"), path);
        refusedOutcome = refused.outcome;
        baseOutcome = base.outcome;
        refusedMs.push_back(refused.ms);
        refusedMb.push_back(refused.peakMb);
        baseMs.push_back(base.ms);
        baseMb.push_back(base.peakMb);
    }
    std::printf("file of %lld MB, %d values of %d characters in one list (%s):\n",
                QFileInfo(path).size() / 1000000, count, length, qPrintable(refusedOutcome));
    std::printf("%s%s", qPrintable(KvzBench::spreadLine("  time", refusedMs, "ms")),
                qPrintable(KvzBench::spreadLine("  peak resident", refusedMb, "MB")));
    std::printf("baseline, tokens read and texts kept up to the total (%s):\n", qPrintable(baseOutcome));
    std::printf("%s%s", qPrintable(KvzBench::spreadLine("  time", baseMs, "ms")),
                qPrintable(KvzBench::spreadLine("  peak resident", baseMb, "MB")));
    std::printf("%s%s",
                qPrintable(KvzBench::spreadLine("ratio of time", KvzBench::ratios(refusedMs, baseMs), "")),
                qPrintable(KvzBench::spreadLine("ratio of peak", KvzBench::ratios(refusedMb, baseMb), "")));
    QFile::remove(path);
    return 0;
}

// The German list the merge runs on, as the settings keep it.
const QString MergedList = QStringLiteral("completer_42/Baustoffe/Einheit");

// The settings hold the local list alone, written to disk.
void storeLocalList()
{
    QSettings settings;
    settings.clear();
    settings.beginGroup(MergedList);
    KVZAutoTexts::writeValues(settings, {QStringLiteral("m"), QStringLiteral("Eintrag 7")});
    settings.endGroup();
    settings.sync();
}

int storedEntries()
{
    QSettings settings;
    settings.beginGroup(MergedList);
    return KVZAutoTexts::readStoredValues(settings).size();
}

// The baseline: the file read, its entries stored after the local ones as they stand, up to
// the entries a list may hold.
bool storeAsTheyStand(const QString& folder)
{
    QFile file(KVZCompleterExchange::exchangeFilePath(folder));
    QSettings::SettingsMap map;
    if (!file.open(QIODevice::ReadOnly) || !KVZXmlSettingsFormat::readXmlFile(file, map))
        return false;
    QSettings settings;
    settings.beginGroup(MergedList);
    QStringList list = KVZAutoTexts::readStoredValues(settings);
    for (auto it = map.constBegin(); it != map.constEnd() && list.size() < KVZAutoTexts::MaximumEntries;
         ++it) {
        if (it.key().endsWith(QLatin1String("/centry")))
            list << it.value().toString();
    }
    KVZAutoTexts::writeValues(settings, list);
    settings.endGroup();
    settings.sync();
    return true;
}

int benchMerge(const QTemporaryDir& dir, int pairs, int count)
{
    const QString folder = dir.filePath(QStringLiteral("merge"));
    const auto entry = [](int i) { return "Eintrag " + QByteArray::number(i); };
    if (!QDir().mkpath(folder) ||
        !writeListFile(KVZCompleterExchange::exchangeFilePath(folder), count, entry)) {
        std::fprintf(stderr, "cannot write the exchange file in %s\n", qPrintable(folder));
        return 1;
    }
    std::vector<double> mergeMs, baseMs;
    bool merged = true, stored = true;
    const auto merge = [&] {
        storeLocalList();
        mergeMs.push_back(KvzBench::timeMs(
            [&] { merged = KVZCompleterExchange().importSettingsFromXML(folder) && merged; }));
        merged = merged && storedEntries() == std::min(count + 1, KVZAutoTexts::MaximumEntries);
    };
    const auto base = [&] {
        storeLocalList();
        baseMs.push_back(KvzBench::timeMs([&] { stored = storeAsTheyStand(folder) && stored; }));
    };
    for (int pair = 0; pair < pairs; ++pair) {
        // Each side first in turn.
        if (pair % 2 == 0) {
            merge();
            base();
        } else {
            base();
            merge();
        }
    }
    std::printf("list of %d entries merged into a local list of two (%s):\n%s", count,
                merged ? "merged" : "FAILED", qPrintable(KvzBench::spreadLine("  time", mergeMs, "ms")));
    std::printf("baseline, the file read and its entries stored as they stand (%s):\n%s",
                stored ? "stored" : "FAILED", qPrintable(KvzBench::spreadLine("  time", baseMs, "ms")));
    std::printf("%s",
                qPrintable(KvzBench::spreadLine("ratio of time", KvzBench::ratios(mergeMs, baseMs), "")));
    return merged && stored ? 0 : 1;
}
} // namespace

constexpr char Usage[] = "bench_completerxml [--pairs N] [--megabytes A,B] [--values N] [--comment-megabytes N] [--merge-entries N] [--only value|total|comments|merge]";

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--side"))
        return runSide(args.at(2), args.at(3));
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const QString only = KvzBench::stringOption(args, QStringLiteral("--only"), QString());
    QList<int> megabytes;
    for (const QString& size :
         KvzBench::stringOption(args, QStringLiteral("--megabytes"), "10,300").split(','))
        megabytes << size.toInt();

    QTemporaryDir dir;
    std::printf("load %s\n", qPrintable(KvzBench::loadAverage()));
    if (only.isEmpty() || only == QLatin1String("merge")) {
        // The merge writes the settings: temporary ones.
        KvzTest::init();
        if (const int failed = benchMerge(
                dir, pairs,
                KvzBench::intOption(args, QStringLiteral("--merge-entries"), KVZAutoTexts::MaximumEntries)))
            return failed;
    }
    if (only == QLatin1String("merge"))
        return 0;
    if (only.isEmpty() || only == QLatin1String("comments"))
        benchCommentBulk(pairs, qint64(KvzBench::intOption(args, QStringLiteral("--comment-megabytes"), 1024))
                                    << 20);
    if (only == QLatin1String("comments"))
        return 0;
    if (only != QLatin1String("value")) {
        if (const int failed =
                benchTotal(dir, pairs, KvzBench::intOption(args, QStringLiteral("--values"), 9600)))
            return failed;
    }
    if (only == QLatin1String("total"))
        return 0;
    const QString atBound = dir.filePath(QStringLiteral("bound.xml"));
    if (!writeFile(atBound, KVZAutoTexts::MaximumTextLength)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(atBound));
        return 1;
    }
    for (const int size : megabytes) {
        const QString beyond = dir.filePath(QStringLiteral("beyond.xml"));
        if (!writeFile(beyond, qint64(size) << 20)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(beyond));
            return 1;
        }
        std::vector<double> beyondMs, beyondMb, boundMs, boundMb;
        bool refused = true, taken = true;
        for (int pair = 0; pair < pairs; ++pair) {
            const Run hostile = readOnce(beyond);
            const Run bound = readOnce(atBound);
            refused = refused && !hostile.taken;
            taken = taken && bound.taken;
            beyondMs.push_back(hostile.ms);
            beyondMb.push_back(hostile.peakMb);
            boundMs.push_back(bound.ms);
            boundMb.push_back(bound.peakMb);
        }
        std::printf("value of %d MB (%s):\n", size, refused ? "refused" : "TAKEN");
        std::printf("%s%s", qPrintable(KvzBench::spreadLine("  time", beyondMs, "ms")),
                    qPrintable(KvzBench::spreadLine("  peak rise", beyondMb, "MB")));
        std::printf("value at the bound (%s):\n", taken ? "taken" : "REFUSED");
        std::printf("%s%s", qPrintable(KvzBench::spreadLine("  time", boundMs, "ms")),
                    qPrintable(KvzBench::spreadLine("  peak rise", boundMb, "MB")));
        QFile::remove(beyond);
    }
    return 0;
}
