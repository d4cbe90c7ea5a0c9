#pragma once

#include "ctext.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

class CKzSqlRow;

// Reads the rows of a section whose rows may name a company: one statement for the
// rows whose company exists, one for all others, merged into one sequence ordered
// by pos, then rows with a company before rows without, then id. Every row is kept.
class CKzCompanySplitReader
{
public:
    using Cell = QList<CText>;
    using Column = QList<Cell>;
    using Cells = QList<Cell>; // one cell per output column of one row

    enum CompanyFormat
    {
        Format1,
        Format2
    };

    struct Statement
    {
        QString sql;
        QString functionName; // named in the SQL error box
        QList<QPair<QString, QVariant>> bindings;
        int line = 0; // line in the SQL error box; 0: the line of the check here
    };

    // Builds one row's cells; company is the row's company block, null for a row
    // of the statement without company.
    using MakeCells = std::function<Cells(const CKzSqlRow& row, const QString* company)>;

    CKzCompanySplitReader(CompanyFormat format, bool multiLine,
                          const QString& className = QStringLiteral("CKzPrintoutReport"));

    // The statement with company reads pos through its text (a non-integer gives 0).
    bool companyPosFromText = false;

    // Runs both statements (the second also when the first failed) and appends one
    // cell per row to every column.
    void read(const Statement& withCompany, const Statement& withoutCompany, const MakeCells& make,
              const QList<Column*>& columns) const;

    static Statement forEntry(const QString& sql, const QString& functionName, int entryId,
                              const QString& placeholder = QStringLiteral(":entry_id"));

    // The company cell of a row: its block, or one empty text without company.
    static Cell companyCell(const QString* company);
    // Rows of two cells: the company cell and the trimmed text of one column.
    static MakeCells companyAndText(const QString& column);

    // "hh:mm" of a trimmed ISO time of day; empty for 00:00 or no valid time.
    static QString timeText(const QString& isoTime);

private:
    CompanyFormat format;
    bool multiLine;
    QString className;
};
