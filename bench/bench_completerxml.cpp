// Reading an auto-text exchange file whose one value is far beyond the bound (10 MB and
// 300 MB), which the reader refuses, against reading a file whose value lies at the
// bound (65536 characters), which it takes: the same reading up to the bound and no
// more. In turn; prints the medians of time and of the rise of the resident memory's
// peak with their range. The aim: the refusal costs about what the file at the bound does.
//
//   bench_completerxml [--pairs N] [--megabytes A,B]
#include "benchsupport.h"
#include "kvzautotexts.h"
#include "kvzmemorypeak.h"
#include "kvzxmlsettingsformat.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    QList<int> megabytes;
    for (const QString& size :
         KvzBench::stringOption(args, QStringLiteral("--megabytes"), "10,300").split(','))
        megabytes << size.toInt();

    QTemporaryDir dir;
    const QString atBound = dir.filePath(QStringLiteral("bound.xml"));
    if (!writeFile(atBound, KVZAutoTexts::MaximumTextLength)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(atBound));
        return 1;
    }
    std::printf("load %s\n", qPrintable(KvzBench::loadAverage()));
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
