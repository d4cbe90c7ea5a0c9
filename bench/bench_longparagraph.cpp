// One daily report whose text is a single paragraph of about 1 MB, printed to PDF
// by the report printout, once as the formatted progress text and once as a
// deficiency's description, against the same paragraph laid out once with
// QTextLayout at the same width and drawn line by line with a bare QPainter on a
// QPdfWriter, a new page whenever the next line would not fit (the printout lays
// out, counts and draws; the baseline only lays out and draws). Runs are taken in
// turn; the first round warms up. A paragraph beyond the printed length (--kb 4096)
// is printed cut, with the note that says so.
//
//   bench_longparagraph [--pairs N] [--kb N]
#include "benchsupport.h"
#include "ckzprintoutreport.h"
#include "diarygenerator.h"
#include "kvzallentrytablemodel.h"
#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzsectionrows.h"
#include "kvzsitetext.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QTextLayout>

#include <cstdio>

namespace {
struct Printed
{
    double ms = 0;
    int pages = 0;
};

Printed printReport(int id, const QString& file)
{
    Printed result;
    CKzPrintoutReport printout(nullptr, {id});
    result.ms = KvzBench::timeMs([&] { printout.print(CKzPrintout::Pdf, file, false, QString()); });
    result.pages = printout.pages;
    return result;
}

// The paragraph at the report's text column width in its contents font.
Printed drawBare(const QString& text, const QFont& font, int width, const QString& file)
{
    Printed result;
    result.ms = KvzBench::timeMs([&] {
        QPdfWriter writer(file);
        writer.setResolution(CKzPrintout::FileResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QTextLayout layout(text, font, &writer);
        layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const int bottom = writer.height();
        qreal y = 0;
        result.pages = 1;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (y + line.height() > bottom) {
                writer.newPage();
                ++result.pages;
                y = 0;
            }
            line.setPosition(QPointF(0, 0));
            line.draw(&painter, QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
    });
    return result;
}
} // namespace

constexpr char Usage[] = "bench_longparagraph [--pairs N] [--kb N]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 3);
    const int kilobytes = KvzBench::intOption(args, QStringLiteral("--kb"), 1024);
    KVZFileDialogHelper::setTestMode(true);
    KVZDesktop::setRecording(true);
    QTemporaryDir dir;
    KVZDocument doc;
    if (!doc.createDocument(false)) {
        std::fprintf(stderr, "cannot make the diary\n");
        return 1;
    }
    KvzTest::SiteText site(1);
    QString paragraph;
    while (paragraph.size() < kilobytes * 1024)
        paragraph += site.sentence() + QLatin1Char(' ');
    const int formatted = doc.appendEntry() >= 0 ? 1 : -1;
    const int described = doc.appendEntry() >= 0 ? 2 : -1;
    doc.modelEntryAll()->submitAll();
    QSqlQuery ids(*KVZDocument::database());
    QList<int> entries;
    ids.exec(QStringLiteral("SELECT id FROM entry ORDER BY id"));
    while (ids.next())
        entries << ids.value(0).toInt();
    if (formatted < 0 || described < 0 || entries.size() < 2) {
        std::fprintf(stderr, "cannot add the reports\n");
        return 1;
    }
    KvzTest::setEntry(entries.at(0), QStringLiteral("progress"),
                      QStringLiteral("<html><body><p>%1</p></body></html>").arg(paragraph.toHtmlEscaped()));
    KvzTest::insertRow(QStringLiteral("entry_progress"), entries.at(1), 1,
                       {{"type", 4}, {"description", paragraph}});
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    std::vector<double> rich, cell, bare;
    Printed richRun, cellRun, bareRun;
    for (int i = 0; i <= pairs; ++i) {
        richRun = printReport(entries.at(0), dir.filePath(QStringLiteral("formatiert.pdf")));
        cellRun = printReport(entries.at(1), dir.filePath(QStringLiteral("zelle.pdf")));
        CKzPrintoutReport probe(nullptr, {entries.at(0)});
        const int width = int(0.8 * 1063) - 19; // A4 at 150 dpi, 15 mm margins, beside the heading
        bareRun = drawBare(paragraph, probe.contentsFont, width, dir.filePath(QStringLiteral("bare.pdf")));
        if (i > 0) {
            rich.push_back(richRun.ms);
            cell.push_back(cellRun.ms);
            bare.push_back(bareRun.ms);
        }
    }
    std::printf("%d KB paragraph, %d pairs: formatted text %s (%d pages), table cell %s (%d pages), bare "
                "QTextLayout %s (%d pages); ratios %s and %s\n",
                kilobytes, pairs, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(rich), " ms")),
                richRun.pages, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(cell), " ms")),
                cellRun.pages, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(bare), " ms")),
                bareRun.pages,
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(rich, bare)), "")),
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(cell, bare)), "")));
    doc.closeDocument();
    return 0;
}
