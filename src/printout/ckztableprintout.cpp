/*
 * Prints a table of two to four weighted columns to a printer or a PDF in two passes, the first
 * counting pages and the second drawing them. The print() overloads pack their weights into a list
 * for run(), which opens the output, fits the columns, counts and draws. Both passes go through
 * print_page(), which moves the position in the rows along by reference, so that position must be
 * reset in between. Column widths and line metrics are kept in members.
 */
#include "ckztableprintout.h"

#include "ckzshared.h"
#include "ckztablegeometry.h"
#include "ckztexts.h"
#include "kvzmessagebox.h"

#include <QPainter>
#include <QPrinter>
#include <QTime>

namespace {
constexpr int RelatedAlbumTitle = 85;
constexpr int UnrelatedAlbumTitle = 86;
constexpr int SmallestPointSize = 6;
} // namespace

const QString CKzTablePrintout::TimeFormat = QStringLiteral("hh:mm");
int CKzTablePrintout::dateIdx_ = 0;
int CKzTablePrintout::remedyDateIdx_ = 0;
int CKzTablePrintout::companyIdx_ = 0;
int CKzTablePrintout::idIdx_ = 0;
int CKzTablePrintout::imageCntIdx_ = 0;

CKzTablePrintout::CKzTablePrintout(QObject* parent, int entryId, const QString& title)
    : CKzPrintout(parent, title), entryId_(entryId)
{
    // These positions are static, so a new printout must clear what an earlier one left in them.
    dateIdx_ = 0;
    remedyDateIdx_ = 0;
    companyIdx_ = 0;
    idIdx_ = 0;
    imageCntIdx_ = 0;
}

CKzTablePrintout::~CKzTablePrintout() = default;

// Stops at the first step that fails, and run() then prints nothing. The folder is used for PDF
// output only.
bool CKzTablePrintout::init(CKzPrintout::Output output, QString dir, const QString& path, bool ask)
{
    setOutput(output);
    if (!init_printer())
        return false;
    if (output == Pdf)
        return setOutput4PDF(path, ask, 2, dir);
    return set_output(path, ask);
}

// Measures in the painter's current font, so the caller sets that first. Each text is laid out in
// a box as wide as the widest result so far, and the larger width is kept. An empty column
// therefore still gets a width of 1, and a row with too few cells counts as empty text.
int CKzTablePrintout::calcMinColumnWidth(QPainter& painter, const int& column) const
{
    int width = 1;
    for (const QVector<QString>& row : rows)
        width = std::max(
            width, text_area_ml(painter, QRect(0, 0, width, 0), row.value(column), MultiLineFlags).width());
    return width;
}

// The list of widths has an entry for each minimum even when the result is false, so reading it by
// index is valid; the widths are then 0.
bool CKzTablePrintout::calcColumnWidths(int available, int min1, int min2, double weight1, double weight2,
                                        int& width1, int& width2) const
{
    QVector<int> widths;
    const bool ok = CKzTableGeometry::columnWidths(available, {min1, min2}, {weight1, weight2}, widths);
    width1 = widths.at(0);
    width2 = widths.at(1);
    return ok;
}

bool CKzTablePrintout::calcColumnWidths(int available, int min1, int min2, int min3, double weight1,
                                        double weight2, double weight3, int& width1, int& width2,
                                        int& width3) const
{
    QVector<int> widths;
    const bool ok =
        CKzTableGeometry::columnWidths(available, {min1, min2, min3}, {weight1, weight2, weight3}, widths);
    width1 = widths.at(0);
    width2 = widths.at(1);
    width3 = widths.at(2);
    return ok;
}

bool CKzTablePrintout::calcColumnWidths(int available, int min1, int min2, int min3, int min4, double weight1,
                                        double weight2, double weight3, double weight4, int& width1,
                                        int& width2, int& width3, int& width4) const
{
    QVector<int> widths;
    const bool ok = CKzTableGeometry::columnWidths(available, {min1, min2, min3, min4},
                                                   {weight1, weight2, weight3, weight4}, widths);
    width1 = widths.at(0);
    width2 = widths.at(1);
    width3 = widths.at(2);
    width4 = widths.at(3);
    return ok;
}

QString CKzTablePrintout::reformat_time(const QString& time) const
{
    return CKzShared::reformatTime(time);
}

QString CKzTablePrintout::firms_cmd(QString table, const QList<int>& companyIds) const
{
    return CKzShared::companySelection(QStringLiteral(" AND "), table, companyIds);
}

// Only this four-column form also prints the two photo albums after the table; run() decides that
// by the column count.
void CKzTablePrintout::print(bool pdf, const QBitArray& options, const QList<int>& companyIds,
                             QString fileName, double weight1, double weight2, double weight3, double weight4,
                             QString dir)
{
    Q_UNUSED(options)
    Q_UNUSED(companyIds)
    run(4, {weight1, weight2, weight3, weight4}, pdf, fileName, dir);
}

void CKzTablePrintout::print(bool pdf, const QBitArray& options, const QList<int>& companyIds,
                             QString fileName, double weight1, double weight2, double weight3, QString dir)
{
    Q_UNUSED(options)
    Q_UNUSED(companyIds)
    run(3, {weight1, weight2, weight3}, pdf, fileName, dir);
}

void CKzTablePrintout::print(bool pdf, const QBitArray& options, const QList<int>& companyIds,
                             QString fileName, double weight1, double weight2, QString dir)
{
    Q_UNUSED(options)
    Q_UNUSED(companyIds)
    run(2, {weight1, weight2}, pdf, fileName, dir);
}

// Lowers the contents font until the columns' widest words fit side by side,
// then splits the width. False (after the error box) when not even 6 pt fits.
bool CKzTablePrintout::fitColumns(QPainter& painter, int columnCount, const QVector<double>& weights)
{
    // Spacing lies only between columns, so four columns give up three gaps.
    const int available = printWidth - (columnCount - 1) * ColSpacing;
    painter.setFont(contentsFont);
    bool shrunk = false;
    QVector<int> minimums(columnCount);
    // A smaller font changes the minimums, so all columns are measured again after each step.
    // Starting at 9 pt, the sizes tried are 9, 8, 7 and 6 before the run is given up.
    for (;;) {
        int sum = 0;
        for (int c = 0; c < columnCount; ++c) {
            minimums[c] = calcMinColumnWidth(painter, c);
            sum += minimums.at(c);
        }
        if (sum <= available)
            break;
        if (contentsFont.pointSize() <= SmallestPointSize) {
            // The busy cursor is lifted while a message box waits for the user. It stays lifted
            // here because the run ends, whereas the warning below sets it again because the run
            // goes on.
            CKzShared::restore_cursor();
            KVZMessageBox::critical(nullptr, tr("Fehler"),
                                    tr("Die Tabelle konnte nicht formatiert werden.\nBitte wählen Sie eine "
                                       "Schriftgröße kleiner als 6-Punktschrift."));
            return false;
        }
        contentsFont.setPointSize(contentsFont.pointSize() - 1);
        painter.setFont(contentsFont);
        shrunk = true;
    }
    if (shrunk) {
        CKzShared::restore_cursor();
        KVZMessageBox::warning(nullptr, tr("Warnung"),
                               tr("Die Tabelle konnte nicht formatiert werden.\n Die Schriftgröße wurde "
                                  "herabgesetzt."));
        CKzShared::set_busy_cursor();
    }
    QVector<int> widths;
    // The result needs no check: the loop ends only once the minimums fit. columnWidths_ has room
    // for four columns, which is the most that run() is called with.
    CKzTableGeometry::columnWidths(available, minimums, weights, widths);
    for (int c = 0; c < columnCount; ++c)
        columnWidths_[c] = widths.at(c);
    return true;
}

// A height of 0 means not measured yet. Later calls keep the first values, so run() calls this
// after fitColumns(), when a reduced font is already set. The halves are cut to whole pixels: a
// height of 15 gives 7.
void CKzTablePrintout::measureLines(QPainter& painter)
{
    if (lineHeight_ != 0)
        return;
    const QRect box = text_area_sl(painter, TestText);
    lineHeight_ = box.height();
    halfLineHeight_ = int(lineHeight_ * 0.5);
    testTextWidth_ = box.width();
    halfTestTextWidth_ = int(testTextWidth_ * 0.5);
}

void CKzTablePrintout::run(int columnCount, const QVector<double>& weights, bool pdf, const QString& fileName,
                           const QString& dir)
{
    if (!init(pdf ? Pdf : Printer, dir, fileName, true))
        return;
    QPainter painter(printer);
    prepare_painter(painter);
    // fitColumns() may lower the size of contentsFont for the table; the albums are drawn after it
    // has been set back to this value.
    const int configuredSize = contentsFont.pointSize();
    // A list that cannot be laid out leaves neither a file nor a sheet behind.
    if (!before_print(painter) || !fitColumns(painter, columnCount, weights)) {
        // Giving up the output has to come before painter.end(), because ending the painter
        // completes the print job. after_print() is called on this way out as well as on the
        // normal one.
        abandon_output();
        painter.end();
        after_print();
        return;
    }
    measureLines(painter);

    pages = 0;
    page = 0;
    const int rowCount = rows.size();
    // These variables say where the next page begins: the row, how far each column's paragraphs
    // have got, and the thumbnails still waiting for room. There are four paragraph positions
    // whatever the column count, because print_page() takes four.
    int row = 0;
    int paragraphs[4] = {0, 0, 0, 0};
    QVector<QImage> pending;
    const auto resetState = [&] {
        row = 0;
        std::fill(std::begin(paragraphs), std::end(paragraphs), 0);
        pending.clear();
    };

    resetState();
    // This pass only counts. print_page() has to move row forward, as the loop ends only when row
    // reaches rowCount; with no rows it does not run at all.
    while (row < rowCount) {
        ++pages;
        print_page(painter, columnCount, row, paragraphs[0], paragraphs[1], paragraphs[2], paragraphs[3],
                   true, pending);
    }
    CKzTexts* texts = CKzTexts::self();
    // The album pages are added before anything is drawn, so pages already holds the full total
    // while the table is printed. Three table pages with albums of two and one pages give 6.
    if (columnCount == 4) {
        pages += printAlbum(painter, texts->text(RelatedAlbumTitle), 1, true);
        pages += printAlbum(painter, texts->text(UnrelatedAlbumTitle), 2, true);
    }

    // The counting pass left row at rowCount, so without this reset the drawing loop would not
    // start.
    resetState();
    while (page < pages && row < rowCount) {
        ++page;
        before_print_page(painter);
        const bool more = print_page(painter, columnCount, row, paragraphs[0], paragraphs[1], paragraphs[2],
                                     paragraphs[3], false, pending);
        after_print_page(painter);
        // A new page is started only while something of the table remains, so its last page is not
        // followed by an empty one from here.
        if (more)
            new_page(painter);
    }
    contentsFont.setPointSize(configuredSize);
    if (columnCount == 4) {
        printAlbum(painter, texts->text(RelatedAlbumTitle), 1, false);
        printAlbum(painter, texts->text(UnrelatedAlbumTitle), 2, false);
    }
    // Nothing printed leaves no blank file behind.
    if (pages == 0)
        abandon_output();
    painter.end();
    after_print();
}
