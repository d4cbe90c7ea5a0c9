/*
 * Prints the company records as contact blocks, either as one list or as two titled sections.
 * print() opens the output, read_data() appends records to rows, layoutSection() turns them into
 * column widths, wrapped blocks and pages, and printAll() draws these page by page. The records in
 * rows and the three column widths are shared state: drawLine() places its texts by the widths of
 * the latest layout, so a section has to be laid out from the current rows before it is drawn. The
 * layout runs once to count the pages and again to draw them.
 */
#include "ckzprintfirmlist.h"

#include "ckzfirmlistgeometry.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "kvzcompanysort.h"
#include "kvzdocument.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>

// The geometry divides the width with its own gap while drawLine() steps from column to column
// with ColSpacing; if the two differed, the columns would be drawn elsewhere than they were
// calculated.
static_assert(CKzFirmListGeometry::ColumnGap == CKzPrintout::ColSpacing, "one column gap");

const QColor CKzPrintFirmList::FillColor = QColor(QRgb(0xFFEBEBEB));

namespace {
int widest(QPainter& painter, const QStringList& texts, const CKzPrintout& printout)
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, printout.text_area_sl(painter, text).width());
    return width;
}

// The tallest one-line box of the texts in the painter's font.
int tallest(QPainter& painter, const QStringList& texts)
{
    // Stays 0 for an empty list, which compute_block_metrics() takes as the sign to use the font's
    // own height.
    int height = 0;
    for (const QString& text : texts)
        height = std::max(height, painter.boundingRect(QRect(), 0, text).height());
    return height;
}
} // namespace

CKzPrintFirmList::CKzPrintFirmList(QWidget* parent) : CKzPrintout(parent, tr("Firmenliste"))
{
    boldFont = contentsFont;
    normalFont = contentsFont;
    boldFont.setWeight(QFont::Bold);
}

bool CKzPrintFirmList::init(CKzPrintout::Output kind, QString dir, const QString& fileName, bool ask)
{
    setOutput(kind);
    init_printer();
    if (kind == Pdf)
        return setOutput4PDF(fileName, ask, 1, dir);
    return set_output(fileName, ask);
}

void CKzPrintFirmList::print(bool both, bool pdf, QString fileName, const QString& dir)
{
    if (!init(pdf ? Pdf : Printer, dir, fileName, true))
        return;
    QPainter painter(printer);
    prepare_painter(painter);
    if (before_print(painter)) {
        compute_block_height(painter);
        // printAll() raises page once for each page drawn, so a value still 0 at the end means
        // that nothing was printed and the output is dropped.
        page = 0;
        if (!both) {
            read_data(0);
            pages = layoutSection(painter).pages.size();
            printAll(painter);
        } else {
            // Both sections are laid out before anything is drawn, so that pages already holds the
            // sum on the first page: 2 pages of persons and 3 of firms give 5.
            read_data(1);
            pages = layoutSection(painter).pages.size();
            rows.clear();
            read_data(2);
            pages += layoutSection(painter).pages.size();
            rows.clear();
            // The counting above emptied rows, so the persons are read a second time for drawing.
            read_data(1);
            const bool personsPrinted = !rows.isEmpty();
            if (personsPrinted) {
                title = tr("Am Bau beteiligte Personen");
                printAll(painter);
                // read_data() appends; without this the second section would print the persons
                // again.
                rows.clear();
            }
            read_data(2);
            if (!rows.isEmpty()) {
                // A page break is needed only after a printed first section; otherwise the firms
                // start on the page that is already open.
                if (personsPrinted)
                    new_page(painter);
                title = tr("Gewerke / Baufirmen");
                printAll(painter);
            }
        }
    }
    // An empty list leaves no blank file behind.
    if (page == 0)
        abandon_output();
    painter.end();
    after_print();
}

bool CKzPrintFirmList::read_data(int category)
{
    QSqlQuery query(*KVZDocument::database());
    for (const int listCategory : {1, 2}) {
        if (category != 0 && category != listCategory)
            continue;
        // A sort expression cannot be bound as a value, so it is put into the statement text,
        // together with a category that can only be 1 or 2 here.
        const QString statement = QStringLiteral("SELECT * FROM company WHERE category==%1 ORDER BY %2")
                                      .arg(listCategory)
                                      .arg(KVZCompanySort::orderBy(listCategory));
        if (query.prepare(statement) && query.exec()) {
            const CKzSqlRow row(query);
            while (query.next()) {
                QVector<QString> record;
                record.reserve(CellCount);
                // The cells follow the order of CompanyFieldNames and are read back through the
                // Cell values, so both orders must agree. simplified() turns line breaks and runs
                // of blanks into single blanks, which leaves one-line texts for measuring.
                for (const QString& field : CKzSqlRow::CompanyFieldNames)
                    record << row.value(field).toString().simplified();
                rows << record;
            }
        }
        CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintFirmList"),
                                   QStringLiteral("read_data"), __LINE__);
        if (query.lastError().isValid() && query.lastError().type() != QSqlError::NoError)
            return false;
    }
    return true;
}

void CKzPrintFirmList::compute_block_height(QPainter& painter)
{
    // One bold line plus five normal ones: heights of 12 and 10 give 62.
    painter.save();
    blockHeight = lineHeight(painter, boldFont) + 5 * lineHeight(painter, normalFont);
    painter.restore();
}

QString CKzPrintFirmList::nameText(const QVector<QString>& record)
{
    const QString& first = record.at(FirstName);
    return first.isEmpty() ? record.at(LastName) : first + QLatin1Char(' ') + record.at(LastName);
}

QString CKzPrintFirmList::plzCityText(const QVector<QString>& record)
{
    // An empty Plz cell gives the city alone, without a blank in front of it.
    const QString& plz = record.at(Plz);
    return plz.isEmpty() ? record.at(City) : plz + QLatin1Char(' ') + record.at(City);
}

QStringList CKzPrintFirmList::contactLines(const QVector<QString>& record) const
{
    // The labels stay even when a cell is empty, so each record has four contact lines.
    return {tr("Telefon:") + QLatin1Char(' ') + record.at(Telephone),
            tr("Telefax:") + QLatin1Char(' ') + record.at(Telefax),
            tr("Handy:") + QLatin1Char(' ') + record.at(Mobile),
            tr("E-mail:") + QLatin1Char(' ') + record.at(Email)};
}

void CKzPrintFirmList::computeColumns(QPainter& painter)
{
    QStringList types, boldAddress, normalAddress, names, contacts;
    for (const QVector<QString>& record : qAsConst(rows)) {
        types << record.at(Type);
        boldAddress << record.at(Company);
        normalAddress << record.at(Street) << plzCityText(record);
        names << nameText(record);
        contacts << contactLines(record);
    }
    // Each text is measured in the font it is drawn with. The address column mixes both, so the
    // larger result counts: a bold company of 180 over a street of 150 needs 180. The caller's
    // font comes back with restore().
    painter.save();
    painter.setFont(boldFont);
    const int naturalType = widest(painter, types, *this);
    int naturalAddress = widest(painter, boldAddress, *this);
    int naturalContact = widest(painter, names, *this);
    painter.setFont(normalFont);
    naturalAddress = std::max(naturalAddress, widest(painter, normalAddress, *this));
    naturalContact = std::max(naturalContact, widest(painter, contacts, *this));
    painter.restore();
    const CKzFirmListGeometry::Columns columns =
        CKzFirmListGeometry::columns(printWidth, naturalType, naturalAddress, naturalContact);
    typeColWidth = columns.type;
    addressColWidth = columns.address;
    contactColWidth = columns.contact;
}

CKzPrintFirmList::Section CKzPrintFirmList::layoutSection(QPainter& painter)
{
    // Must come first: the metrics and the column set below are taken from the widths it stores.
    computeColumns(painter);
    int typeWidth = 0, addressWidth = 0;
    CKzFirmListGeometry::Metrics metrics;
    compute_block_metrics(painter, rows, typeWidth, addressWidth, metrics.titleHeight, metrics.lineHeight);
    // Measured as drawn, so that every wrapped line fits its column.
    const auto widthIn = [&](const QFont& font) {
        // The font is copied because the returned function outlives this call, while the painter
        // is only referenced and has to live as long as the metrics. The font is set on each call,
        // since bold and normal measurements may alternate; the painter is left with the last one.
        return [this, &painter, font](const QString& text) {
            painter.setFont(font);
            return text_area_sl(painter, text).width();
        };
    };
    metrics.boldWidth = widthIn(boldFont);
    metrics.normalWidth = widthIn(normalFont);
    const CKzFirmListGeometry::Columns columns{typeColWidth, addressColWidth, contactColWidth};
    Section section;
    section.blocks.reserve(rows.size());
    for (const QVector<QString>& record : qAsConst(rows))
        section.blocks << CKzFirmListGeometry::block({record.at(Type), record.at(Company), nameText(record),
                                                      record.at(Street), plzCityText(record),
                                                      contactLines(record)},
                                                     columns, printWidth, metrics);
    // A page is a list of slices, each a run of lines of one block, so a block can be continued on
    // another page.
    section.pages = CKzFirmListGeometry::pages(section.blocks, printHeight);
    return section;
}

void CKzPrintFirmList::printAll(QPainter& painter)
{
    // Laid out anew because the stored widths may stem from other records: after the counting in
    // print() they are those of the second section.
    const Section section = layoutSection(painter);
    for (int i = 0; i < section.pages.size(); ++i) {
        ++page;
        before_print_page(painter);
        print_page(section, section.pages.at(i), painter);
        after_print_page(painter);
        // Breaks only between pages, so no blank page follows the last; print() itself adds the
        // break between two sections.
        if (i + 1 < section.pages.size())
            new_page(painter);
    }
}

void CKzPrintFirmList::compute_block_metrics(QPainter& painter, const QList<QVector<QString>>& entries,
                                             int& typeWidth, int& addressWidth, int& titleLineHeight,
                                             int& lineHeightOut)
{
    typeWidth = typeColWidth;
    addressWidth = addressColWidth;
    QStringList titles, lines;
    for (const QVector<QString>& record : entries) {
        titles << record.at(Type) << record.at(Company);
        lines << record.at(Street) << record.at(Plz) + QLatin1Char(' ') + record.at(City);
    }
    painter.save();
    painter.setFont(boldFont);
    titleLineHeight = tallest(painter, titles);
    painter.setFont(normalFont);
    lineHeightOut = tallest(painter, lines);
    painter.restore();
    // Empty types and companies measure nothing: the band keeps the font's height.
    if (titleLineHeight <= 0)
        titleLineHeight = lineHeight(painter, boldFont);
    // Without entries there was no text to measure, so the normal font supplies the height.
    if (lineHeightOut <= 0)
        lineHeightOut = lineHeight(painter, normalFont);
}

void CKzPrintFirmList::print_page(const Section& section, const CKzFirmListGeometry::Page& sheet,
                                  QPainter& painter)
{
    for (const CKzFirmListGeometry::Slice& slice : sheet) {
        const CKzFirmListGeometry::Block& block = section.blocks.at(slice.block);
        // Line tops count from the start of the block, so the top of the slice's first line is
        // taken off. With contentTop 100, slice.top 0 and a first line at 40, top is 60 and that
        // line lands at 100.
        const int top = contentTop + slice.top - block.lines.at(slice.firstLine).top;
        for (int i = slice.firstLine; i < slice.endLine; ++i) {
            const CKzFirmListGeometry::Line& line = block.lines.at(i);
            // A title wrapped over several lines gets a single rule, below its last shaded line,
            // even when the block ends there.
            const bool lastOfBand = line.band && (i + 1 == block.lines.size() || !block.lines.at(i + 1).band);
            drawLine(painter, line, top + line.top, lastOfBand);
        }
    }
}

void CKzPrintFirmList::drawLine(QPainter& painter, const CKzFirmListGeometry::Line& line, int y,
                                bool ruleBelow)
{
    const int x1 = marginLeft;
    const int x2 = x1 + typeColWidth + ColSpacing;
    const int x3 = x2 + addressColWidth + ColSpacing;
    // The band spans the full print width, so it must not be cut by a clip left from an earlier
    // text.
    reset_clipping(painter);
    if (line.band) {
        painter.setFont(boldFont);
        painter.fillRect(QRect(x1, y, printWidth, line.height), FillColor);
    } else {
        painter.setFont(normalFont);
    }
    draw_text_sl(painter, QRect(x1, y, typeColWidth, line.height), line.texts[0]);
    draw_text_sl(painter, QRect(x2, y, addressColWidth, line.height), line.texts[1]);
    // The font has to be set by now, because the rectangle of an across line depends on the
    // measured width of its text.
    QRect contact(x3, y, contactColWidth, line.height);
    if (line.across)
        contact = CKzFirmListGeometry::emailRect(contact, text_area_sl(painter, line.texts[2]).width(),
                                                 marginLeft, printWidth);
    draw_text_sl(painter, contact, line.texts[2]);
    reset_clipping(painter);
    if (ruleBelow) {
        const int ruleY = y + line.height;
        painter.drawLine(marginLeft, ruleY, marginLeft + printWidth, ruleY);
    }
}
