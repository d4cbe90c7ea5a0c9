// Builds a large diary (its first reports through the document's own operations,
// the rest copied from them) for measuring open, save, print and search.
//
//   generate_diary OUTPUT REPORTS ROWS_PER_SECTION PHOTOS_PER_REPORT

#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzdocument.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {
struct Options
{
    QString output;
    int reports = 0;
    int rowsPerSection = 0;
    int photosPerReport = 0;
};

constexpr char Usage[] = "generate_diary OUTPUT REPORTS ROWS_PER_SECTION PHOTOS_PER_REPORT";

// Reads the operands by position, so given must hold at least four. The ok flags are needed
// besides the ranges: toInt turns "abc" into 0, which would pass as a row or photo count. Use
// options only after true, as it is written to in either case.
bool parseOptions(const QStringList& given, Options& options)
{
    bool okReports = false, okRows = false, okPhotos = false;
    options.output = given.at(0);
    options.reports = given.at(1).toInt(&okReports);
    options.rowsPerSection = given.at(2).toInt(&okRows);
    options.photosPerReport = given.at(3).toInt(&okPhotos);
    return okReports && okRows && okPhotos && options.reports >= 1 && options.reports <= 99999 &&
           options.rowsPerSection >= 0 && options.photosPerReport >= 0 && !options.output.isEmpty();
}

// A saveDocument result of 0 means success. It is kept in saved so that the document is closed
// whether or not the save worked.
bool writeOutput(KVZDocument& doc, const QString& output)
{
    QFile::remove(output);
    const bool saved = doc.saveDocument(output) == 0;
    doc.closeDocument();
    return saved;
}
} // namespace

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);

    const KVZCommandLine commandLine = KvzBench::commandLine(app->arguments(), Usage);
    const int answered = KvzBench::answer(commandLine, Usage);
    // Anything but GoOn means the command line has already been dealt with, and its value becomes
    // the exit code.
    if (answered != KVZCommandLine::GoOn)
        return answered;
    Options options;
    if (!parseOptions(commandLine.files(), options)) {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return KVZCommandLine::RefusedExitCode;
    }

    // The time printed at the end covers creating, filling, saving and closing the diary, but not
    // the start of the application.
    QElapsedTimer timer;
    timer.start();
    KVZDocument doc;
    if (!doc.createDocument(false)) {
        std::fprintf(stderr, "cannot create the diary\n");
        return 1;
    }
    if (!KvzBench::fillDiary(doc, {options.reports, options.rowsPerSection, options.photosPerReport}))
        return 1;
    if (!writeOutput(doc, options.output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options.output));
        return 1;
    }
    std::printf("%d reports, %d rows per section, %d photos per report written to %s in %.1f s\n",
                options.reports, options.rowsPerSection, options.photosPerReport, qPrintable(options.output),
                timer.elapsed() / 1000.0);
    return 0;
}
