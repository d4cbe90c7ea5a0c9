// Pictures read through the program's bounded reader against the least a plain
// reader does with the same bytes: for pictures declaring more pixels than the
// bound, reading the header's size (all that refusing them takes); for a camera
// photo, a plain decode; for a large logo read at the stored size, a plain reader
// decoding at that size. Each line gives time and peak memory rise, medians with
// their range; runs are taken in pairs, in turn, the first pair warming up.
//
//   bench_hostilepictures [--pairs N]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzexchangebuilder.h"
#include "kvzhostilepictures.h"
#include "kvzimagereader.h"
#include "kvzmemorypeak.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <functional>

namespace {
struct Case
{
    const char* name;
    QByteArray bytes;
    QSize fitInto;                                       // empty: read at full size
    std::function<void(const QByteArray&, QSize)> plain; // the baseline
};

void headerOnly(const QByteArray& bytes, QSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader(&buffer).size();
}

void plainDecode(const QByteArray& bytes, QSize fitInto)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (!fitInto.isEmpty())
        reader.setScaledSize(reader.size().scaled(fitInto, Qt::KeepAspectRatio));
    reader.read();
}

struct Measure
{
    std::vector<double> us, mb;
    void take(const std::function<void()>& step)
    {
        const KvzTest::MemoryPeak memory;
        us.push_back(1000 * KvzBench::timeMs(step));
        mb.push_back(memory.riseKb() / 1024.0);
    }
};
} // namespace

constexpr char Usage[] = "bench_hostilepictures [--pairs N]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const int answered = KvzBench::answerCommandLine(app->arguments(), Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(app->arguments(), QStringLiteral("--pairs"), 5);
    const QSize logo(1000, 1000);
    const std::vector<Case> cases = {
        {"JPEG declaring 20000x20000", KvzTest::jpegDeclaring(QSize(20000, 20000)), QSize(), headerOnly},
        {"JPEG declaring 30000x30000", KvzTest::jpegDeclaring(QSize(30000, 30000)), QSize(), headerOnly},
        {"JPEG declaring 65000x65000", KvzTest::jpegDeclaring(QSize(65000, 65000)), QSize(), headerOnly},
        {"real PNG 30000x30000", KvzTest::hugePng(), QSize(), headerOnly},
        {"logo JPEG 12000x9000 at 1000", KvzTest::ExchangeFileBuilder::jpeg(12000, 9000), logo, plainDecode},
        {"camera JPEG 4000x3000", KvzTest::ExchangeFileBuilder::jpeg(4000, 3000), QSize(), plainDecode},
    };
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    for (const Case& c : cases) {
        Measure bounded, plain;
        for (int i = 0; i <= pairs; ++i) {
            Measure b, p;
            b.take([&] { KVZImageReader::fromData(c.bytes, c.fitInto); });
            p.take([&] { c.plain(c.bytes, c.fitInto); });
            if (i == 0)
                continue;
            bounded.us.push_back(b.us.back());
            bounded.mb.push_back(b.mb.back());
            plain.us.push_back(p.us.back());
            plain.mb.push_back(p.mb.back());
        }
        std::printf("%s (%d bytes), %d pairs\n", c.name, c.bytes.size(), pairs);
        std::printf("%s%s%s%s", qPrintable(KvzBench::spreadLine("  bounded reader", bounded.us, " us", 24)),
                    qPrintable(KvzBench::spreadLine("  baseline", plain.us, " us", 24)),
                    qPrintable(KvzBench::spreadLine("  bounded peak rise", bounded.mb, " MB", 24)),
                    qPrintable(KvzBench::spreadLine("  baseline peak rise", plain.mb, " MB", 24)));
    }
    return 0;
}
