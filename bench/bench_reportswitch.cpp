// The heap the main window holds after walking its report list a thousand times (Down over
// `walk` reports, Up back, round after round, as a site manager leafs through a diary) against
// the heap it holds with the diary open and one report shown. Each pair opens the diary twice
// in the same window, the baseline first; the first pair warms up and is not counted. The heap
// is what malloc has handed out and not been given back (mallinfo2), read after the deferred
// deletions ran.
//
//   bench_reportswitch [--pairs N] [--reports 300] [--rows 3] [--photos 0] [--walk 100]
//                      [--switches 1000] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzentrylistwidget.h"
#include "kvzentrywidget.h"
#include "kvzmainwindow.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <malloc.h>

#include <cstdio>

namespace {
constexpr char Usage[] = "bench_reportswitch [--pairs N] [--reports 300] [--rows 3] [--photos 0] "
                         "[--walk 100] [--switches 1000] [--dir FOLDER]";

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

double heapMb()
{
    settle();
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// The diary of `reports` reports with `rows` rows in every section and `photos` photos each,
// made once in the folder.
QString diaryOf(const QString& folder, const KvzBench::DiarySize& size)
{
    const QString path = QDir(folder).filePath(QStringLiteral("switch-%1-%2-%3.kz2")
                                                   .arg(size.reports)
                                                   .arg(size.rowsPerSection)
                                                   .arg(size.photosPerReport));
    if (QFile::exists(path))
        return path;
    KVZDocument document;
    if (!document.createDocument(true) || !KvzBench::fillDiary(document, size))
        return QString();
    const bool saved = document.saveDocument(path) == 0;
    document.closeDocument();
    return saved ? path : QString();
}

struct Run
{
    double closed = 0;     // the heap with no diary open
    double oneReport = 0;  // the diary open, its first report shown
    double firstRound = 0; // after the first walk down and up: each report shown once
    double after = 0;      // after every switch
    int switches = 0;
    double ms = 0;
};

class Walker
{
public:
    explicit Walker(KVZMainWindow& window) : window(window) {}

    bool open(const QString& path)
    {
        const bool opened = window.openDocument(path, true, true) == 0;
        settle();
        return opened && editor()->currentReportId() > 0;
    }

    void close()
    {
        window.closeDocument(false);
        settle();
    }

    // One step through the report list; false when the editor did not follow.
    bool step(Qt::Key key)
    {
        const int before = editor()->currentReportId();
        QTest::keyClick(list(), key);
        settle();
        return editor()->currentReportId() != before;
    }

    // Down over `walk` reports and Up back, until `switches` steps are made.
    int walk(int walk, int switches, double* firstRound)
    {
        int made = 0;
        while (made < switches) {
            for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                for (int i = 0; i < walk && made < switches; ++i, ++made) {
                    if (!step(key))
                        return made;
                }
            }
            if (made == 2 * walk && firstRound)
                *firstRound = heapMb();
        }
        return made;
    }

private:
    KVZMainWindow& window;

    KVZEntryWidget* editor() { return window.ui.widgetEntry; }
    KVZTableView* list() { return window.dockWidgetEntryList->ui.tableViewEntriesAll; }
};

QString mb(const std::vector<double>& values)
{
    return KvzBench::formatSpread(KvzBench::spreadOf(values), " MB");
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    KvzTest::init();
    KvzBench::Options options;
    options.pairs = 5;
    const int answered = KvzBench::parseOptions(app.arguments(), options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int reports = KvzBench::intOption(app.arguments(), QStringLiteral("--reports"), 300);
    const int rows = KvzBench::intOption(app.arguments(), QStringLiteral("--rows"), 3);
    const int photos = KvzBench::intOption(app.arguments(), QStringLiteral("--photos"), 0);
    const int walk =
        qBound(1, KvzBench::intOption(app.arguments(), QStringLiteral("--walk"), 100), reports - 1);
    const int switches = KvzBench::intOption(app.arguments(), QStringLiteral("--switches"), 1000);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    const QString diary = diaryOf(options.folder, {reports, rows, photos});
    if (diary.isEmpty()) {
        std::fprintf(stderr, "cannot make the diary of %d reports\n", reports);
        return 1;
    }
    KVZMainWindow window;
    mainWindow = &window;
    window.resize(1400, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    Walker walker(window);

    std::vector<double> baseline, before, firstRound, after, perSwitchKb, msPerSwitch;
    for (int pair = 0; pair <= options.pairs; ++pair) {
        Run one;
        one.closed = heapMb();
        if (!walker.open(diary)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(diary));
            return 1;
        }
        one.oneReport = heapMb();
        walker.close();

        Run many;
        many.closed = heapMb();
        walker.open(diary);
        many.oneReport = heapMb();
        many.ms = KvzBench::timeMs([&] { many.switches = walker.walk(walk, switches, &many.firstRound); });
        many.after = heapMb();
        walker.close();
        if (many.switches != switches) {
            std::fprintf(stderr, "the editor stopped following the list after %d switches\n", many.switches);
            return 1;
        }
        KVZMessageBox::clearShown();
        if (pair == 0)
            continue;
        baseline.push_back(one.oneReport - one.closed);
        before.push_back(many.oneReport - many.closed);
        firstRound.push_back(many.firstRound - many.closed);
        after.push_back(many.after - many.closed);
        perSwitchKb.push_back((many.after - many.firstRound) * 1024.0 / double(switches - 2 * walk));
        msPerSwitch.push_back(many.ms / switches);
    }

    std::printf("%d reports, %d rows per section, %d photos each, %d switches walking %d reports, %d pairs; "
                "heap above the closed window:\n",
                reports, rows, photos, switches, walk, options.pairs);
    std::printf("  baseline, one report shown      %s\n", qPrintable(mb(baseline)));
    std::printf("  before switching                %s\n", qPrintable(mb(before)));
    std::printf("  after the first walk down and up %s\n", qPrintable(mb(firstRound)));
    std::printf("  after %4d switches              %s\n", switches, qPrintable(mb(after)));
    std::printf("  growth per switch after the first walk %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(perSwitchKb), " KB")));
    std::printf("  time per switch                 %s\n",
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(msPerSwitch), " ms")));
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
