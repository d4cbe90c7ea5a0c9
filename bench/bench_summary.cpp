// The result box of an import whose report carries an author id of 50 MB: the summary built
// from the result records and the box shown (offscreen) until it has been drawn, against the
// same for an author id of two letters. Prints medians with their range and the ratios; the
// aim is that the box shows within a second.
//
//   bench_summary [--pairs N] [--mb 50]
#include "benchsupport.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"
#include "kvzreportsynchronisationresult.h"
#include "kvzsyncsummary.h"
#include "kvztestsupport.h"

#include <QApplication>

#include <cstdio>

namespace {
// One merged report of that author; the box is shown, drawn and closed.
void showSummary(const QString& userId)
{
    QList<KVZReportSynchronisationResult*> results{
        new KVZReportSynchronisationResult(QStringLiteral("a.kze"), QStringLiteral("010"), QString(), userId,
                                           false, KVZReportSynchronisationResult::Merged)};
    const QString summary = KVZSyncSummary::reportSections(results);
    qDeleteAll(results);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Ergebnis der Synchronisation"), summary,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    KVZReportSynchronisation::keepWide(box);
    box.show();
    box.grab();
    QApplication::processEvents();
    box.close();
}
} // namespace

constexpr char Usage[] = "bench_summary [--pairs N] [--mb 50]";

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KvzTest::init();
    const QStringList args = app.arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int megabytes = KvzBench::intOption(args, QStringLiteral("--mb"), 50);

    const QString longId(megabytes * 1024 * 1024, QLatin1Char('U'));
    const QString shortId = QStringLiteral("MK");
    std::printf("author id of %d MB, load %s\n", megabytes, qPrintable(KvzBench::loadAverage()));
    std::vector<double> longs, shorts;
    for (int pair = 0; pair < pairs; ++pair) {
        longs.push_back(KvzBench::timeMs([&] { showSummary(longId); }));
        shorts.push_back(KvzBench::timeMs([&] { showSummary(shortId); }));
    }
    std::printf("long id %s, short id %s, ratio %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(longs), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(shorts), "ms")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(longs, shorts)), "")));
    return 0;
}
