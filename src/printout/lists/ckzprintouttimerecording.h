#pragma once

#include "ckzsummaryprintout.h"

#include <QPair>

// The total of one company over the hour list's reports.
struct CKzPrintoutTimeRecordingCompanyData
{
    int companyId = 0; // 0 for the rows without company
    QString companyName;
    double hours = 0;
    QDate firstDate;
    QDate lastDate;
};

// The workforce and hour list: per report its workforce rows with persons, types,
// working times, breaks and man-hours and their sums, then, when asked, the
// man-hours per company.
class CKzPrintoutTimeRecording : public CKzSummaryPrintout
{
    Q_OBJECT
public:
    using Entry = QPair<int, QString>; // report id, date text
    // The six column widths of the report tables, the same for every report of a run.
    struct Widths
    {
        int company = 0;
        int persons = 30;
        int personType = 100;
        int time = 100;
        int breaks = 70;
        int manHours = 150;
    };

    CKzPrintoutTimeRecording(QObject* parent, int currentEntryId, const QList<int>& entryIds);

    // The whole run; false when nothing was printed (no report, output cancelled).
    bool printTable(bool pdf, const QBitArray& options, const QBitArray& sortBits, bool dateFilter,
                    QDate fromDate, QDate toDate, const QList<int>& companyIds, const int& companyTotals,
                    QString fileName, QString dir);

    void getEntries2Print(const QBitArray& options, const QBitArray& sortBits, bool dateFilter,
                          QDate fromDate, QDate toDate, QList<Entry>& entries);
    // Widens the five right-hand widths to the widest cells of every report.
    void calcColumnWidths4Entries(QPainter& painter, const QBitArray& options, const QList<int>& companyIds,
                                  const QList<Entry>& entries, Widths& widths);
    void calcColumnWidths4Entry(QPainter& painter, const QBitArray& options, const QList<int>& companyIds,
                                const Entry& entry, Widths& widths);
    void calcColumnWidths4Table(QPainter& painter, const std::array<const Column*, 6>& columns,
                                Widths& widths);
    // The company column: what the others leave of the print width.
    static int companyWidth(int printWidth, int textWidth, const Widths& widths);
    // The x of the six columns from the table's left edge x0.
    static std::array<int, 6> columnX(int x0, int textWidth, const Widths& widths);

    void printEntries(QPainter& painter, const QBitArray& options, const QList<int>& companyIds,
                      const QList<Entry>& entries, const Widths& widths);
    void printTimeRecordings4Entry(QPainter& painter, const QBitArray& options, const QList<int>& companyIds,
                                   const Entry& entry, const Widths& widths);
    // The report's date line and totals; true when it started a new page first.
    bool drawEntryHeader(QPainter& painter, const QList<CText>& header, const QFont& font);
    // False when the table was skipped as empty.
    bool drawTable4Entry(QPainter& painter, const std::array<const Column*, 6>& columns, const Widths& widths,
                         double ruleThreshold);

    // One report's six columns; appends, never clears. Answers the report's persons,
    // totalManHours its man-hours.
    int getTimeRecordingData(int entryId, Column& companyColumn, Column& personsColumn,
                             Column& personTypeColumn, Column& timeColumn, Column& breaksColumn,
                             Column& manHoursColumn, const QBitArray& options, const QList<int>& companyIds,
                             double& totalManHours) const;
    QString getCompanySelection(QString prefix, QString table, const QList<int>& companyIds) const;
    QString reformat_time(const QString& time) const;

    // Company totals.
    void printCompanies(QPainter& painter, const QBitArray& options, bool dateFilter, QDate fromDate,
                        QDate toDate, const QList<int>& companyIds);
    void getTimeRecordingCompanyData(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                                     const QList<int>& companyIds,
                                     QList<CKzPrintoutTimeRecordingCompanyData>& companies);
    // The three cells of a total: company, period, hours.
    static std::array<QList<CText>, 3> companyCells(const CKzPrintoutTimeRecordingCompanyData& company);
};
