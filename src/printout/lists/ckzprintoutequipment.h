#pragma once

#include "ckzemptylistcause.h"
#include "ckzsummaryprintout.h"

// The totals of one company's equipment over the list's reports.
struct CKzPrintoutEquipmentCompanyData
{
    int companyId = 0; // 0 for the rows without company
    QString companyName;
    QString equipmentName;
    int operatingTime = 0;   // minutes
    int performanceTime = 0; // operating time less downtime, minutes
    QDate firstDate;
    QDate lastDate;
};

// The equipment usage list: the machines and equipment of the chosen reports
// grouped by equipment and company with their times, subtotals and sums, then,
// when asked, the totals per company and equipment.
class CKzPrintoutEquipment : public CKzSummaryPrintout
{
    Q_OBJECT
public:
    CKzPrintoutEquipment(QObject* parent, int currentEntryId, const QList<int>& entryIds);

    // The whole run; false when nothing was printed (output cancelled, no rows).
    bool printTable(bool pdf, const QBitArray& options, const QBitArray& sortBits, bool dateFilter,
                    QDate from, QDate to, const QList<int>& companyIds, const int& companyTotals,
                    QString fileName, QString dir);

    // Appends the table's rows; false after a failed statement (reported).
    bool getEquipmentData(Column& column1, Column& column2, Column& column3, const QBitArray& options,
                          const QBitArray& sortBits, bool dateFilter, QDate from, QDate to,
                          const QList<int>& companyIds) const;

    // The three widths: the equipment column at most a third, the times column its
    // widest line but at most half of what is left, the notes column the rest.
    static std::array<int, 3> columnWidths(int printWidth, int gap,
                                           const std::function<int(int)>& widestFirstAt,
                                           const std::function<int(int)>& widestSecondAt);
    void calcColumnWidths(QPainter& painter, const Column& column1, const Column& column2,
                          const Column& column3, int& w1, int& w2, int& w3);
    // The left edges of the three columns of the given widths from the table's left edge.
    static std::array<int, 3> columnX(int left, int gap, const std::array<int, 3>& widths);
    // The entry and the exit time side by side where they fit the width, else one
    // below the other.
    Column stackTimes(QPainter& painter, const Column& column, int width) const;
    // Each column wraps at its width, a word wider than its column broken.
    // From page 1 on; false when there was nothing to print.
    bool drawTable(QPainter& painter, const Column& column1, const Column& column2, const Column& column3,
                   int w1, int w2, int w3);

    QString period2TimeString(int minutes) const;
    QString reformatTime(const QString& isoTime) const;
    QString getCompanySelection(QString prefix, QString table, const QList<int>& ids) const;

    // Company totals.
    void printCompanies(QPainter& painter, const QBitArray& options, const QBitArray& sortBits,
                        bool dateFilter, QDate from, QDate to, const QList<int>& companyIds);
    void getEquipmentCompanyData(const QBitArray& options, const QBitArray& sortBits, bool dateFilter,
                                 QDate from, QDate to, const QList<int>& companyIds,
                                 QList<CKzPrintoutEquipmentCompanyData>& out) const;
    std::array<QList<CText>, 3> companyCells(const CKzPrintoutEquipmentCompanyData& company) const;

    // The table's column widths in the run, the same in both passes.
    std::array<int, 3> tableWidths{};

    // The totals statements of the rows with and without company, before their clauses.
    QString companyTotalsStatement;
    QString anonymousTotalsStatement;

private:
    bool noRows(const Column& column1, const Column& column2, const Column& column3) const;
    // The message of an empty list: what left it empty.
    static QString emptyListText(CKzEmptyListCause::Cause cause, const CKzListRequest& request);
    // One statement's rows into the columns; false when it failed.
    bool readEquipmentRows(QSqlQuery& query, bool withCompany, Column& column1, Column& column2,
                           Column& column3) const;
};
