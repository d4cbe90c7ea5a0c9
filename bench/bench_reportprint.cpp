// One daily report of about 100 pages printed to PDF by the report printout (both
// passes, its section readers included) against the same texts drawn word-wrapped
// with a bare QPainter on a QPdfWriter: each section's rows with their cells side
// by side, a new page whenever the next row would not fit. The texts of the
// baseline are read before it is timed. Runs are taken in pairs, in turn; the
// first pair warms up.
//
//   bench_reportprint [--pairs N] [--rows N]
#include "benchsupport.h"
#include "ckzprintoutreport.h"
#include "ckztexts.h"
#include "diarygenerator.h"
#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {
using Column = QList<QList<CText>>;
// One table section of the baseline. Each column is a list of cells and each cell a list of text
// items; the columns of a section may differ in length.
struct Section
{
    QString heading;
    QList<Column> columns;
};

using KvzBench::execSql;

// Texts for the blank rows that the generator made, every row with the company.
bool fillTexts()
{
    // This is an SQL expression, not a finished text: it brings its own quotes and joins in the
    // row's id, so the row with id 7 ends in "(Zeile 7)". It must therefore be appended to a
    // statement without further quotes.
    const QString sentence = QStringLiteral(
        "'Fuge im Bodenbelag des Treppenhauses offen, Abdichtung nacharbeiten und Kanten gegen Beschädigung "
        "schützen (Zeile ' || id || ')'");
    // The chain stops at the first statement that fails. The company comes first because the
    // updates after it refer to id 9000. The time recordings are selected from entry_workforce,
    // one for each of its rows; their 24 hours are three people from 07:00 to 15:30 less a 30
    // minute break, 3 x 8.
    return execSql(
               "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
               "telephone, telefax, mobile, email, pos) VALUES (9000, 2, 'Rohbau', 'Jan', 'Brandt', "
               "'Elektro Brandt GmbH', 'Hafenstraße 12', '20457', 'Hamburg', '040 123', '', '', '', 1)") &&
           execSql("UPDATE entry_progress SET company_id=9000, date='2021-03-29', description=" + sentence) &&
           execSql("UPDATE entry_task SET company_id=9000, description=" + sentence) &&
           execSql("UPDATE entry_attendee SET company_id=9000, comment='Bauleitung vor Ort'") &&
           execSql("UPDATE entry_concern SET company_id=9000, description=" + sentence) &&
           execSql("UPDATE entry_telephone_notice SET company_id=9000, time='14:05', description=" +
                   sentence) &&
           execSql("UPDATE entry_constructionmeasure SET company_id=9000, timefrom='07:00', timeto='12:00', "
                   "description=" +
                   sentence) &&
           execSql(
               "UPDATE entry_constructionmaterial SET material='Transportbeton C25/30', process='Pumpen', "
               "note=" +
               sentence) &&
           execSql("UPDATE entry_scheduleddelivery SET company_id=9000, deliverynumber='P-' || id, "
                   "deliveryindex='b', "
                   "deliverydate='2021-03-02', comment=" +
                   sentence) &&
           execSql("UPDATE entry_equipment SET company_id=9000, equipment='Bagger ' || id, "
                   "operating_zone='Baugrube', "
                   "entry_time='07:00', exit_time='16:30', operating_time=480, downtime=60, "
                   "downtime_reasons='Regen', "
                   "comment=" +
                   sentence) &&
           execSql("UPDATE entry_workforce SET company_id=9000, comment='Decke über EG'") &&
           execSql(
               "INSERT INTO entry_time_recording (entry_id, workforce_id, person_count, person_type, "
               "time_from, "
               "time_to, breaks, hours, pos) SELECT entry_id, id, 3, 'Maurer', '07:00', '15:30', 30, 24, 1 "
               "FROM "
               "entry_workforce") &&
           execSql("UPDATE entry SET print_telephone_notice=1");
}

// The texts of every table section as the printout reads them.
QList<Section> readSections(const CKzPrintoutReport& report, int id)
{
    CKzTexts* texts = CKzTexts::self();
    QList<Section> sections;
    // Takes the columns by value, so the caller can clear and reuse its variables right after the
    // call without touching the stored section.
    const auto add = [&](int text, QList<Column> columns) {
        sections << Section{texts->text(text), columns};
    };
    Column a, b, c, d, e, f;
    report.get_attendee(id, a, b);
    add(6, {a, b});
    // Cleared between sections throughout, so that no row of one section can turn up in the next.
    a.clear(), b.clear();
    // Passed because the reader asks for it; nothing here uses it afterwards, as the baseline
    // draws only cell texts. The same goes for the two equipment totals below.
    double hours = 0;
    report.get_workforce(id, a, b, c, d, e, f, hours);
    add(7, {a, b, c, d, e, f});
    a.clear(), b.clear(), c.clear(), d.clear(), e.clear(), f.clear();
    report.get_acceptance(id, a, b);
    add(13, {a, b});
    a.clear(), b.clear();
    report.get_defects(id, a, b, c);
    add(15, {a, b, c});
    a.clear(), b.clear(), c.clear();
    report.get_advantage(id, a, b, c);
    add(11, {a, b, c});
    a.clear(), b.clear(), c.clear();
    report.get_invalidities(id, a, b, c);
    add(12, {a, b, c});
    a.clear(), b.clear(), c.clear();
    report.get_measures(id, a, b);
    add(21, {a, b});
    a.clear(), b.clear();
    // The tasks are read twice, with 1 and then 2 as the selector, and end up as two sections with
    // headings of their own.
    report.get_tasks(id, 1, a, b);
    add(18, {a, b});
    a.clear(), b.clear();
    report.get_tasks(id, 2, a, b);
    add(19, {a, b});
    a.clear(), b.clear();
    report.get_concerns(id, a, b);
    add(49, {a, b});
    a.clear(), b.clear();
    report.get_telephone_notice(id, a, b, c);
    add(48, {a, b, c});
    a.clear(), b.clear(), c.clear();
    report.get_materials(id, a);
    add(25, {a});
    a.clear();
    report.get_documents(id, a, b, c);
    add(32, {a, b, c});
    a.clear(), b.clear(), c.clear();
    int operating = 0, down = 0;
    report.get_equipment(id, a, b, c, operating, down);
    add(59, {a, b, c});
    return sections;
}

// Joins the items of a cell with line breaks so that one drawText call can draw it. Only the text
// of an item is kept, and an empty cell gives an empty string.
QString cellText(const QList<CText>& cell)
{
    QStringList lines;
    for (const CText& item : cell)
        lines << item.text;
    return lines.join(QLatin1Char('\n'));
}

// Draws every section row by row, measuring a row before drawing it, and returns the milliseconds
// taken; the page count goes out through pages. Writer and painter live inside the timed lambda,
// so finishing the PDF in their destructors is part of the time. The painter is declared after the
// writer and is thus destroyed first, while its device still exists.
double drawBare(const QList<Section>& sections, const QFont& font, const QString& file, int* pages)
{
    constexpr int flags = CKzPrintout::MultiLineFlags;
    return KvzBench::timeMs([&] {
        QPdfWriter writer(file);
        // Resolution and page size are set before the painter starts, since width() and height()
        // below depend on both.
        writer.setResolution(CKzPrintout::FileResolution);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setFont(font);
        const int width = writer.width();
        const int bottom = writer.height();
        const int headingWidth = width / 5;
        int y = 0;
        *pages = 1;
        for (const Section& section : sections) {
            painter.drawText(QRect(0, y, headingWidth, bottom - y), flags, section.heading);
            // Integer division: with a width of 1000 the heading takes 200, and three columns get
            // 800 / 3 = 266 each. Every section is added with at least one column, so the divisor
            // is not zero.
            const int columnWidth = (width - headingWidth) / section.columns.size();
            // The longest column decides the number of rows. In shorter ones value(row) yields an
            // empty cell instead of reading past the end.
            int rows = 0;
            for (const Column& column : section.columns)
                rows = std::max(rows, int(column.size()));
            for (int row = 0; row < rows; ++row) {
                QStringList cells;
                int height = 0;
                for (const Column& column : section.columns) {
                    cells << cellText(column.value(row));
                    // The rectangle has a height of 0 because only its width matters: the text
                    // wraps at the column width and the result tells how tall it becomes.
                    // Measuring and drawing must use the same flags, or the heights would not fit
                    // the drawn text.
                    height = std::max(
                        height,
                        painter.boundingRect(QRect(0, 0, columnWidth, 0), flags, cells.last()).height());
                }
                // Checked before anything of the row is drawn, so a row is not split. With bottom
                // at 1000, y at 950 and a height of 80, 1030 is too far: the row starts at 0 on a
                // new page and leaves y at 80.
                if (y + height > bottom) {
                    writer.newPage();
                    ++*pages;
                    y = 0;
                }
                // A second loop, because the row's height and page are known only once all its
                // cells are measured. With the widths above, the third cell starts at 200 + 2 x
                // 266 = 732.
                for (int k = 0; k < cells.size(); ++k)
                    painter.drawText(QRect(headingWidth + k * columnWidth, y, columnWidth, height), flags,
                                     cells.at(k));
                y += height;
            }
        }
    });
}
} // namespace

constexpr char Usage[] = "bench_reportprint [--pairs N] [--rows N]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int rowsPerSection = KvzBench::intOption(args, QStringLiteral("--rows"), 105);
    KVZFileDialogHelper::setTestMode(true);
    KVZDesktop::setRecording(true);
    QTemporaryDir dir;
    KVZDocument doc;
    // fillTexts() only updates the section rows that fillDiary() has made, so it has to come last.
    // The size asks for one report with the given rows in each section and no photos.
    if (!doc.createDocument(false) || !KvzBench::fillDiary(doc, {1, rowsPerSection, 0}) || !fillTexts()) {
        std::fprintf(stderr, "cannot make the diary\n");
        return 1;
    }
    QSqlQuery first(*KVZDocument::database());
    // The diary has a single report, so the smallest id is the one to print; -1 stands for a
    // failed query.
    const int id =
        first.exec(QStringLiteral("SELECT min(id) FROM entry")) && first.next() ? first.value(0).toInt() : -1;
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    std::vector<double> report, bare;
    int reportPages = 0;
    int barePages = 0;
    for (int i = 0; i <= pairs; ++i) {
        const QString file = dir.filePath(QStringLiteral("report.pdf"));
        // A new printout for each round, constructed outside the timing, so only print() is
        // measured and the page count belongs to this run.
        CKzPrintoutReport printout(nullptr, {id});
        const double r = KvzBench::timeMs([&] { printout.print(CKzPrintout::Pdf, file, false, QString()); });
        reportPages = printout.pages;
        // Read between the two timings, so the database work counts for the printout alone. Using
        // the same printout object gives the baseline the same texts and the same contents font.
        const QList<Section> sections = readSections(printout, id);
        const double b =
            drawBare(sections, printout.contentsFont, dir.filePath(QStringLiteral("bare.pdf")), &barePages);
        if (i > 0) {
            report.push_back(r);
            bare.push_back(b);
        }
    }
    // The ratio divides the printout's time by the baseline's, so a value above 1 means that the
    // printout was slower.
    std::printf("%d rows per section, %d pairs: report printout %s (%d pages), bare QPainter %s (%d pages), "
                "ratio %s\n",
                rowsPerSection, pairs, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(report), " ms")),
                reportPages, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(bare), " ms")), barePages,
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(report, bare)), "")));
    doc.closeDocument();
    return 0;
}
