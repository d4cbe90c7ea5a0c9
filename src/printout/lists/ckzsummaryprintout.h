#pragma once

#include "ckzprintoutreport.h"

#include <QBitArray>
#include <QDate>

class QSqlQuery;

#include <array>
#include <functional>

// Lists across reports laid out with the daily report's cells (the hour and the
// equipment list): every page begins with the title line at the content top, and
// both end with a three-column table of totals per company.
class CKzSummaryPrintout : public CKzPrintoutReport
{
    Q_OBJECT
public:
    CKzSummaryPrintout(QObject* parent, int currentEntryId, const QList<int>& entryIds);

    // Page starts: page 1, or the next page; the title line at the content top and
    // y below it.
    void firstPage(QPainter& painter);
    void nextPage(QPainter& painter);
    void next_page(QPainter& painter) override { nextPage(painter); }
    // The title in the title font at top; sets the info height.
    void drawInfo(QPainter& painter, int top);

    // The three totals columns: natural widths while they fit, else the first column
    // narrowed to what the others leave. When that leaves less than a quarter of the
    // width, the first column keeps a quarter and the other two share the rest by their
    // natural widths, neither narrower than its widest word (the first column gives
    // way where even those do not fit). Every column wraps at blanks only.
    struct TotalsColumns
    {
        std::array<int, 3> widths{};
        std::array<int, 3> flags{};
    };
    static TotalsColumns totalsColumns(int printWidth, int gap, const std::array<int, 3>& natural,
                                       const std::array<int, 3>& widestWord,
                                       const std::function<int(int width)>& widestFirstAt);
    // The left edges of the three totals columns of the given widths.
    static std::array<int, 3> totalsX(int left, int gap, const std::array<int, 3>& widths);
    // The columns of the last totals table laid out.
    TotalsColumns totalsLayout;
    // The totals table from y on: no rules, a row moves whole to the next page, a word
    // wider than its column broken.
    void drawTotalsTable(QPainter& painter, const Column& first, const Column& second, const Column& third);

    // The report selection of a list: the current report, or a date range in
    // either order (both ends included), or every report.
    struct Selection
    {
        QString condition; // " WHERE ..." or " AND ...", empty for every report
        QDate from;
        QDate to;
    };
    // entryCondition names the current report, with ":id" or ":entry_id".
    static Selection selection(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                               const QString& prefix, const QString& entryCondition);
    void bindSelection(QSqlQuery& query, const Selection& selection) const;

    // "am <date>" for one day, else "vom <first> bis <last>" (catalogue texts 54 and 55).
    static QString periodText(const QDate& first, const QDate& last);

    // The list printouts' PDF folder.
    static constexpr int ListPdfKind = 2;

    // A bit of the dialog's option or sort bits; a missing bit is clear.
    static bool bit(const QBitArray& bits, int index) { return index < bits.size() && bits.testBit(index); }

protected:
    // Opens the painter on the output that init set up and measures the run:
    // false (the output dropped, the cursor restored) when nothing can be drawn.
    // The page head reserves no title band: the run's title stands in the title line.
    bool beginRun(QPainter& painter, const QString& runTitle);
    void endRun(QPainter& painter);
    // The counting pass, the page count, the drawing pass (each from the list's
    // title), the foot of the last page and the end of the run.
    void runPasses(QPainter& painter, const QString& listTitle, const std::function<void()>& pass);
    // Drops the output set up by init: no file, no job, no viewer.
    void dropOutput();
};
