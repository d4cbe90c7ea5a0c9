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
        const int perPage = CKzFirmListGeometry::blocksPerPage(printHeight, blockHeight);
        page = 0;
        if (!both) {
            read_data(0);
            pages = CKzFirmListGeometry::pageCount(rows.size(), perPage);
            printAll(painter);
        } else {
            read_data(1);
            const int persons = rows.size();
            rows.clear();
            read_data(2);
            const int firms = rows.size();
            rows.clear();
            pages = CKzFirmListGeometry::pageCount(persons, perPage) +
                    CKzFirmListGeometry::pageCount(firms, perPage);
            read_data(1);
            const bool personsPrinted = !rows.isEmpty();
            if (personsPrinted) {
                title = tr("Am Bau beteiligte Personen");
                printAll(painter);
                rows.clear();
            }
            read_data(2);
            if (!rows.isEmpty()) {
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
        const QString statement = QStringLiteral("SELECT * FROM company WHERE category==%1 ORDER BY %2")
                                      .arg(listCategory)
                                      .arg(KVZCompanySort::orderBy(listCategory));
        if (query.prepare(statement) && query.exec()) {
            const CKzSqlRow row(query);
            while (query.next()) {
                QVector<QString> record;
                record.reserve(CellCount);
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
    const QString& plz = record.at(Plz);
    return plz.isEmpty() ? record.at(City) : plz + QLatin1Char(' ') + record.at(City);
}

QStringList CKzPrintFirmList::contactLines(const QVector<QString>& record) const
{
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

void CKzPrintFirmList::printAll(QPainter& painter)
{
    computeColumns(painter);
    const int perPage = CKzFirmListGeometry::blocksPerPage(printHeight, blockHeight);
    for (int first = 0; first < rows.size(); first += perPage) {
        ++page;
        before_print_page(painter);
        print_page(rows.mid(first, perPage), painter);
        after_print_page(painter);
        if (first + perPage < rows.size())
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
    if (lineHeightOut <= 0)
        lineHeightOut = lineHeight(painter, normalFont);
}

void CKzPrintFirmList::print_page(const QList<QVector<QString>>& entries, QPainter& painter)
{
    int typeWidth = 0;
    int addressWidth = 0;
    int titleHeight = 0;
    int lineH = 0;
    compute_block_metrics(painter, entries, typeWidth, addressWidth, titleHeight, lineH);
    painter.setFont(boldFont);
    const int descent = painter.fontMetrics().descent();
    int y = contentTop;
    for (const QVector<QString>& record : entries) {
        drawBlock(painter, record, y, titleHeight, lineH, descent);
        y += titleHeight + 5 * lineH;
    }
}

void CKzPrintFirmList::drawBlock(QPainter& painter, const QVector<QString>& record, int y, int titleHeight,
                                 int lineH, int descent)
{
    const int x1 = marginLeft;
    const int x2 = x1 + typeColWidth + ColSpacing;
    const int x3 = x2 + addressColWidth + ColSpacing;

    painter.setFont(boldFont);
    reset_clipping(painter);
    painter.fillRect(QRect(x1, y, printWidth, titleHeight), FillColor);
    draw_text_sl(painter, QRect(x1, y, typeColWidth, titleHeight), record.at(Type));
    draw_text_sl(painter, QRect(x2, y, addressColWidth, titleHeight), record.at(Company));
    draw_text_sl(painter, QRect(x3, y, contactColWidth, titleHeight), nameText(record));
    reset_clipping(painter);
    const int ruleY = y + titleHeight + descent;
    painter.drawLine(marginLeft, ruleY, marginLeft + printWidth, ruleY);

    painter.setFont(normalFont);
    const QVector<int> tops = CKzFirmListGeometry::lineTops(titleHeight, lineH);
    draw_text_sl(painter, QRect(x2, y + tops.at(0), addressColWidth, lineH), record.at(Street));
    draw_text_sl(painter, QRect(x2, y + tops.at(1), addressColWidth, lineH), plzCityText(record));
    const QStringList contacts = contactLines(record);
    for (int line = 0; line < contacts.size(); ++line) {
        QRect cell(x3, y + tops.at(line), contactColWidth, titleHeight);
        if (line == contacts.size() - 1)
            cell = CKzFirmListGeometry::emailRect(cell, text_area_sl(painter, contacts.at(line)).width(),
                                                  marginLeft, printWidth);
        draw_text_sl(painter, cell, contacts.at(line));
    }
    reset_clipping(painter);
}
