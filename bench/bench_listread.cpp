// Reading and sorting the obstruction list of a large diary (both statements:
// the items of existing companies and those without one) against the sqlite3
// program running the same two statements on the same file, in turn. Prints
// medians with their range and the ratio; the aim is at most 3.
//
//   bench_listread [--pairs N] [--reports N] [--dir FOLDER]
#include "benchsupport.h"
#include "ckzprintoutobstructions.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Every progress row an obstruction with a text; every third without company.
bool makeObstructions(const QString& path)
{
    QProcess process;
    process.start(
        QStringLiteral("sqlite3"),
        {path, QStringLiteral("UPDATE entry_progress SET type=2, description='Behinderung ' || id || "
                              "' durch fehlende Vorleistung im Treppenhaus', date='2014-03-01'; "
                              "UPDATE entry_progress SET company_id=NULL WHERE id % 3 = 0;")});
    // waitForFinished(-1) waits without a time limit and returns false when sqlite3 could not be
    // started, so a missing program and a failed statement both come back as false.
    return process.waitForFinished(-1) && process.exitCode() == 0;
}
} // namespace

constexpr char Usage[] = "bench_listread [--pairs N] [--reports N] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    // Must be set before the QApplication is constructed, because its constructor picks the
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KVZMessageBox::setTestMode(true);
    const QStringList args = app.arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 7);
    const int reports = KvzBench::intOption(args, QStringLiteral("--reports"), 10000);
    const int dirAt = args.indexOf(QStringLiteral("--dir"));
    QTemporaryDir temporary;
    const QString folder = dirAt >= 0 ? args.value(dirAt + 1) : temporary.path();

    const QString source = KvzBench::diaryOf(folder, reports);
    // The update runs on a copy in a second temporary folder, so a diary kept under --dir stays as
    // it was generated.
    QTemporaryDir dir;
    const QString diary = dir.filePath(QStringLiteral("liste.kz2"));
    const QString plain = dir.filePath(QStringLiteral("sqlite.kz2"));
    // The order matters: the obstructions are written into the first copy before it is duplicated,
    // so both sides read the same rows, each from its own file.
    if (source.isEmpty() || !QFile::copy(source, diary) || !makeObstructions(diary) ||
        !QFile::copy(diary, plain)) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    KVZDocument document;
    bool ok = true;
    if (!document.openDocument(diary, ok)) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }

    QBitArray options(3);
    options.setBit(1);
    // The SQL is taken from the printout class itself, so the baseline runs the statements the
    // list uses rather than a second wording of them.
    const CKzListPrintout::Statements statements = CKzPrintoutObstructions(nullptr, 0).statements();
    const QString sql = statements.withCompany + QStringLiteral(";\n") + statements.withoutCompany + ";";
    std::vector<double> listMs, sqliteMs;
    int rows = 0, lines = 0;
    // Runs pairs + 1 rounds: with the default of 7 there are 8, and round 0 is dropped below.
    for (int i = 0; i <= pairs; ++i) {
        const double list = KvzBench::timeMs([&] {
            // A new object in each round, so its construction is timed too and no rows carry over
            // from the round before.
            CKzPrintoutObstructions obstructions(nullptr, 0);
            obstructions.read_data(options, false, QDate(), QDate(), {});
            obstructions.sort(CKzListPrintout::ByDate, QBitArray(2));
            rows = obstructions.rows.size();
        });
        const double sqlite = KvzBench::timeMs([&] {
            // The time includes starting the program and passing its whole output through the
            // pipe. The newline count matches the row count as long as no text contains a line
            // break.
            QProcess process;
            process.start(QStringLiteral("sqlite3"), {plain, sql});
            process.waitForFinished(-1);
            lines = process.readAllStandardOutput().count('\n');
        });
        if (i == 0)
            continue; // warm-up pair
        // Both vectors grow together, so equal indexes belong to the same pair when the ratios are
        // formed.
        listMs.push_back(list);
        sqliteMs.push_back(sqlite);
    }
    std::printf("reports %d, rows %d (sqlite3 lines %d), %d pairs, load %s\n", reports, rows, lines, pairs,
                qPrintable(KvzBench::loadAverage()));
    std::printf("list   %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(listMs), "ms")));
    std::printf("sqlite %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(sqliteMs), "ms")));
    std::printf(
        "ratio  %s (target <= 3)\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(listMs, sqliteMs)), "")));
    document.closeDocument();
    return 0;
}
