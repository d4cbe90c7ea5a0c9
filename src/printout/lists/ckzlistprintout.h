#pragma once

#include "ckzlistrequest.h"
#include "ckztableprintout.h"
#include "kvzroworder.h"

#include <functional>

class CKzSqlRow;
class QSqlQuery;

// A list across reports: rows of texts whose first columns are printed and
// whose later elements carry ISO dates for sorting. The rows are read by two
// statements, the items of existing companies first, then (on request) those
// without one, and sorted by report date, remedy date or company.
class CKzListPrintout : public CKzTablePrintout
{
    Q_OBJECT
public:
    // The row's shape: its length and where the sort keys stand (0: no remedy date).
    struct Shape
    {
        int titleText;
        int length;
        int date;
        int remedy;
        int company;
        QVector<double> weights; // of the three or four printed columns
    };
    enum Criterion
    {
        ByDate = 0,
        ByRemedyDate = 1,
        ByCompany = 2
    };

    CKzListPrintout(QObject* parent, int entryId, const Shape& shape);

    // Appends the rows of the request; false after an SQL error (reported), the
    // rows read so far kept.
    virtual bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                           const QList<int>& companyIds) = 0;
    bool hasRemedyDate() const { return shape.remedy > 0; }

    // The table to the printer or to a PDF proposed as fileName in dir.
    void printList(bool pdf, const QString& fileName, const QString& dir);

    // Bit 1 of sortBits: ascending. Any other criterion keeps the read order.
    void sortBy(int criterion, const QBitArray& sortBits);
    // Bit 0 of sortBits: by date, else by company; bit 1 ascending.
    void sortByDateOrCompany(const QBitArray& sortBits);
    KVZRowOrder::Key keyOf(const QVector<QString>& row) const;

    // A date label: empty for an empty date, else the label and the long date
    // (the label alone for a text that is no date).
    static QString labelled(const QString& label, const QString& isoDate);
    // A stored date in ISO form; empty when it is none.
    static QString isoDate(const QVariant& value);

    struct Statements
    {
        QString withCompany;    // joined with company
        QString withoutCompany; // company_id NULL or gone
        QString table;          // whose entry_id and company_id the clauses test
        QString className;      // for the error box
    };

protected:
    // One row of a record; company is false for the second statement's records.
    using RowBuilder = std::function<QVector<QString>(const CKzSqlRow& record, bool company)>;

    // Appends the rows of both statements; false after an SQL error (reported),
    // the rows read so far kept.
    bool readRows(const Statements& statements, const CKzListRequest& request, const RowBuilder& build);
    // One statement with the request's bindings, a row per record; an error is
    // reported. True without error.
    bool readStatement(QSqlQuery& query, const QString& text, const CKzListRequest& request, bool company,
                       const RowBuilder& build, const QString& className);
    // Binds :id and the range as the clauses ask.
    void bindRequest(QSqlQuery& query, const CKzListRequest& request) const;
    // The date range and the current report clauses.
    static QString clauses(const QString& entryIdColumn, const CKzListRequest& request);
    // A reversed range put in order.
    static CKzListRequest inOrder(CKzListRequest request);
    // The two statements over a section table: the columns (of the table and of
    // entry) of the items that meet the condition (empty: every item), the first
    // joined with their company, the second of those without one or whose
    // company is gone.
    static Statements itemStatements(const QString& table, const QString& columns, const QString& condition,
                                     const QString& className);
    static CKzListRequest request(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                  const QList<int>& companyIds);

private:
    Shape shape;
};
