/*
 * Builds the line with report number, inspection date and page number, and records how much height
 * it takes. draw_info fetches the three texts, measures each in its font, lets placeInfo arrange
 * the boxes and paints them only in the drawing pass. The height is stored in both passes, so
 * layout without painting reserves the same space. Number and date are queried again on each call
 * from the entry given by currentEntryId.
 */
#include "ckzprintoutreport.h"

#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocument.h"
#include "kvzdraftmark.h"

#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int ClockText = 4;
constexpr int NumberText = 39;
constexpr int PageText = 41;
} // namespace

// Puts the number at the left, the page at the right edge and the date in the middle of the space
// between them. With left 0, width 500, boxes 100, 80 and 60 wide and a gap of 10, the total is
// 260, so the date starts at 110 + 120 = 230 and the page at 440. If the total exceeds the width,
// the boxes follow one another by the gap and run past the right edge.
CKzPrintoutReport::InfoPlacement CKzPrintoutReport::placeInfo(const QSize& number, const QSize& date,
                                                              const QSize& page, int left, int width, int gap,
                                                              int top)
{
    const int total = number.width() + gap + date.width() + gap + page.width();
    // Lines up the bottom edges: a date 20 high beside a number 30 high starts 10 lower.
    const int textTop = top + number.height() - date.height();
    const int pageTop = top + number.height() - page.height();
    InfoPlacement placed;
    placed.number = QRect(QPoint(left, top), number);
    if (width - total >= 0) {
        placed.date = QRect(QPoint(left + number.width() + gap + (width - total) / 2, textTop), date);
        placed.page = QRect(QPoint(left + width - page.width(), pageTop), page);
    } else {
        placed.date = QRect(QPoint(left + number.width() + gap, textTop), date);
        placed.page = QRect(QPoint(left + number.width() + gap + date.width() + gap, pageTop), page);
    }
    return placed;
}

// The user id goes before the bracket part, not at the end: "12 (B)" with user "7" gives "12-7"
// and "(B)". Without a bracket the second part is empty.
QPair<QString, QString> CKzPrintoutReport::splitReportNumber(const QString& number, const QString& userId)
{
    const int bracket = number.indexOf(QLatin1Char('('));
    QString head = (bracket < 0 ? number : number.left(bracket)).trimmed();
    if (!userId.isEmpty())
        head += QLatin1Char('-') + userId;
    return {head, bracket < 0 ? QString() : number.mid(bracket)};
}

// A pattern without %2 has no place for the bracket part, which is then left out. The two texts
// are filled in by one arg call, so a "%2" inside the head is not taken for a placeholder.
QString CKzPrintoutReport::reportNumberLine(const QString& pattern, const QString& head, const QString& rest)
{
    if (pattern.contains(QLatin1String("%2")))
        return pattern.arg(head.trimmed(), rest);
    return pattern.arg(head.trimmed());
}

void CKzPrintoutReport::draw_info(QPainter& painter, int top)
{
    const QString number = get_report_number();
    const QString date = get_inspection_datime();
    const QString pageText = get_page_number();
    // The painter's font has to be the same for measuring a text and for drawing it, hence the
    // same switch of fonts again in the drawing pass.
    painter.setFont(titleFont);
    const QSize numberBox = text_area_sl(painter, number).size();
    painter.setFont(headingFont);
    const QSize dateBox = text_area_sl(painter, date).size();
    const QSize pageBox = text_area_sl(painter, pageText).size();
    const InfoPlacement placed =
        placeInfo(numberBox, dateBox, pageBox, marginLeft, printWidth, gapWidth, top);
    if (drawingPass) {
        painter.setFont(titleFont);
        draw_text_sl(painter, placed.number, number);
        painter.setFont(headingFont);
        draw_text_sl(painter, placed.date, date);
        draw_text_sl(painter, placed.page, pageText);
    }
    // The boxes can differ in height and top, so the union counts. A union 30 high with a line
    // height of 13 gives 36.
    const QRect all = placed.number.united(placed.date).united(placed.page);
    infoHeight = albumInfoHeight = all.height() + lineHeight / 2;
}

QString CKzPrintoutReport::get_report_number() const
{
    static const QString statement = QStringLiteral("SELECT number, user_id FROM entry WHERE id=:id");
    QSqlQuery query(*KVZDocument::database());
    QPair<QString, QString> parts;
    if (query.prepare(statement)) {
        query.bindValue(QStringLiteral(":id"), currentEntryId);
        // The draft mark is handled before the split, so the bracket is looked for in the text as
        // shown. If no record is found, both parts stay empty and the pattern is filled with
        // nothing.
        if (query.exec() && query.next())
            parts = splitReportNumber(KVZDraftMark::shown(query.value(QStringLiteral("number")).toString()),
                                      query.value(QStringLiteral("user_id")).toString());
    }
    // Stands after the whole block so that a failed prepare is passed on as well as a failed exec.
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_report_number"), __LINE__);
    return reportNumberLine(CKzTexts::self()->text(NumberText), parts.first, parts.second);
}

QString CKzPrintoutReport::get_inspection_datime() const
{
    static const QString statement = QStringLiteral(
        "SELECT inspection_date, inspection_time_from, inspection_time_to FROM entry WHERE id=:id");
    QSqlQuery query(*KVZDocument::database());
    QString result;
    if (query.prepare(statement)) {
        query.bindValue(QStringLiteral(":id"), currentEntryId);
        if (query.exec() && query.next()) {
            result = reformat_date(query.value(QStringLiteral("inspection_date")).toString().trimmed());
            const QString from =
                reformat_time(query.value(QStringLiteral("inspection_time_from")).toString());
            const QString to = reformat_time(query.value(QStringLiteral("inspection_time_to")).toString());
            if (!from.isEmpty())
                result += QLatin1Char(' ') + from;
            // The hyphen joins two times, as in "08:00-10:30"; an end time alone follows the date
            // after a blank.
            if (!to.isEmpty())
                result += (from.isEmpty() ? QStringLiteral(" ") : QStringLiteral("-")) + to;
            if (!from.isEmpty())
                result += QLatin1Char(' ') + CKzTexts::self()->text(ClockText);
        }
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_inspection_datime"), __LINE__);
    return result;
}

// Uses page and pages as they stand, so pages must hold the final count before the text is
// printed. A text without the placeholders comes back unchanged apart from trimming.
QString CKzPrintoutReport::get_page_number() const
{
    QString text = CKzTexts::self()->text(PageText).trimmed();
    text.replace(QLatin1String("${page.cur}"), QString::number(page));
    text.replace(QLatin1String("${page.count}"), QString::number(pages));
    return text;
}
