// A list of 5,000 rows printed to PDF through the table printout against the
// same cell texts drawn word-wrapped with a bare QPainter on a QPdfWriter in the
// same columns, font and page size, a new page whenever the next row would not
// fit. Runs are taken in pairs, in turn; the first pair warms up.
//
//   bench_tableprint [--pairs N] [--rows N]
#include "benchsupport.h"
#include "ckzconfig.h"
#include "ckztableprintout.h"
#include "diarygenerator.h"
#include "kvzdesktop.h"
#include "kvzfiledialoghelper.h"

#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {
// The rows depend only on their index, so every run prints the same texts. Row 0 is number 1 on
// floor 0 and finished; rows 3, 6 and so on are finished too, the others open.
QVector<QVector<QString>> makeRows(int count)
{
    const QStringList companies{"Elektro Brandt GmbH", "Fliesen Kaya", "Holzbau Lindner & Söhne",
                                "Sanitär Wolff", "Malerbetrieb Aydin"};
    QVector<QVector<QString>> rows;
    for (int i = 0; i < count; ++i) {
        // Eight strings a row: the first four are the cell texts that drawBare draws as well, the
        // last four go to the table printout alone. The third text holds a line break, so it takes
        // at least two lines.
        rows << QVector<QString>{
            QStringLiteral("Mangel %1: Fuge im Bodenbelag des Treppenhauses im %2. OG offen, Abdichtung "
                           "nacharbeiten und Kanten schützen")
                .arg(i + 1)
                .arg(i % 6),
            companies.at(i % companies.size()),
            QStringLiteral("Montag, 15.03.2021\nFrist: 29.03.2021"),
            i % 3 ? QStringLiteral("offen") : QStringLiteral("erledigt am 02.04.2021"),
            QString(),
            QString(),
            QStringLiteral("-1"),
            QStringLiteral("0")};
    }
    return rows;
}

// What one table printout hands on: its time and page count for the report, its column widths and
// font for drawBare, which needs them to lay out the same columns.
struct TableRun
{
    double ms = 0;
    int pages = 0;
    QVector<int> widths;
    QFont font;
};

TableRun printTable(const QVector<QVector<QString>>& rows, const QString& file)
{
    TableRun result;
    CKzTablePrintout printout(nullptr, 0, QStringLiteral("Mängelliste"));
    // Matches the eight strings that makeRows puts into each row.
    printout.cellCount_ = 8;
    printout.rows = rows.toList();
    KVZFileDialogHelper::setNextFileName(file);
    // Only print is timed; building the printout and converting the rows to a list happen before
    // the clock starts.
    result.ms = KvzBench::timeMs(
        [&] { printout.print(true, QBitArray(), {}, file, 0.28, 0.28, 0.2, 0.24, QString()); });
    result.pages = printout.pages;
    // Read after print, so these are the values the printout ended up with. Only the four columns
    // that drawBare draws are kept.
    result.widths = {printout.columnWidths_[0], printout.columnWidths_[1], printout.columnWidths_[2],
                     printout.columnWidths_[3]};
    result.font = printout.contentsFont;
    return result;
}

double drawBare(const QVector<QVector<QString>>& rows, const TableRun& table, const QString& file, int* pages)
{
    constexpr int flags = CKzPrintout::MultiLineFlags;
    // Writer and painter live inside the timed step. They are destroyed at its end, the painter
    // first, so finishing the PDF counts towards the time.
    return KvzBench::timeMs([&] {
        QPdfWriter writer(file);
        writer.setResolution(CKzPrintout::FileResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setFont(table.font);
        const int bottom = writer.height();
        int y = 0;
        *pages = 1;
        for (const QVector<QString>& row : rows) {
            int x = 0;
            int height = 0;
            for (int c = 0; c < 4; ++c) {
                QRect box;
                // The rectangle reaches down to the page bottom because the height of the wrapped
                // text is not known yet; drawText reports the space it really took in box.
                painter.drawText(QRect(x, y, table.widths.at(c), bottom - y), flags, row.at(c), &box);
                // The tallest of the four cells sets the height of the row.
                height = std::max(height, box.height());
                x += table.widths.at(c) + CKzPrintout::ColSpacing;
            }
            y += height;
            // The height of the next row is unknown before it is drawn, so the row just drawn
            // serves as the measure: the page ends once less than four times its height is left.
            // With a bottom of 10,000 and a row of 300, that is as soon as y exceeds 8,800.
            if (y > bottom - 4 * height) {
                writer.newPage();
                ++*pages;
                y = 0;
            }
        }
    });
}
} // namespace

constexpr char Usage[] = "bench_tableprint [--pairs N] [--rows N]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int rowCount = KvzBench::intOption(args, QStringLiteral("--rows"), 5000);
    KVZFileDialogHelper::setTestMode(true);
    KVZDesktop::setRecording(true);
    QTemporaryDir dir;
    const QVector<QVector<QString>> rows = makeRows(rowCount);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    std::vector<double> table, bare;
    int tablePages = 0;
    int barePages = 0;
    // Runs pairs + 1 rounds, so --pairs 5 prints both files six times and keeps five timings of
    // each.
    for (int i = 0; i <= pairs; ++i) {
        // The table has to go first in each round, since drawBare takes its widths and font from
        // this run.
        const TableRun run = printTable(rows, dir.filePath(QStringLiteral("table.pdf")));
        const double b = drawBare(rows, run, dir.filePath(QStringLiteral("bare.pdf")), &barePages);
        tablePages = run.pages;
        if (i > 0) {
            table.push_back(run.ms);
            bare.push_back(b);
        }
    }
    std::printf("%d rows, %d pairs: table printout %s (%d pages), bare QPainter %s (%d pages), ratio %s\n",
                rowCount, pairs, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(table), " ms")),
                tablePages, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(bare), " ms")), barePages,
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(table, bare)), "")));
    return 0;
}
