#pragma once

#include "ckzfirmlistgeometry.h"
#include "ckzprintout.h"

#include <QColor>

// The diary's two company lists as blocks of contact data: a shaded title line
// (type, company, name) over four lines of address and contact numbers, a text too
// long for its column wrapped inside the block; either
// one list of all companies or two sections, each from a new page, in the order
// of the company tables' last sort.
class CKzPrintFirmList : public CKzPrintout
{
    Q_OBJECT
public:
    static const QColor FillColor;

    // Cells of a record, in the order of the company fields.
    enum Cell
    {
        Type,
        FirstName,
        LastName,
        Company,
        Street,
        Plz,
        City,
        Telephone,
        Telefax,
        Mobile,
        Email,
        CellCount
    };

    explicit CKzPrintFirmList(QWidget* parent);

    // both: two sections (persons involved, then trades and firms on a new page).
    void print(bool both, bool pdf, QString fileName, const QString& dir);
    bool init(CKzPrintout::Output output, QString dir, const QString& fileName, bool ask);
    // Appends the records of category 1, 2 or both (0, persons first); false
    // after a failed statement (reported), the records read so far kept.
    bool read_data(int category);
    void compute_block_height(QPainter& painter);
    // Lays out the records now in rows and prints them on as many pages as they need.
    void printAll(QPainter& painter);
    void compute_block_metrics(QPainter& painter, const QList<QVector<QString>>& entries, int& typeWidth,
                               int& addressWidth, int& titleLineHeight, int& lineHeight);

    // The records now in rows laid out: the column widths, the blocks and the pages.
    struct Section
    {
        QVector<CKzFirmListGeometry::Block> blocks;
        QVector<CKzFirmListGeometry::Page> pages;
    };
    Section layoutSection(QPainter& painter);
    void print_page(const Section& section, const CKzFirmListGeometry::Page& sheet, QPainter& painter);

    // The texts of a record's lines.
    static QString nameText(const QVector<QString>& record);
    static QString plzCityText(const QVector<QString>& record);
    QStringList contactLines(const QVector<QString>& record) const;

    QFont boldFont;
    QFont normalFont;
    int typeColWidth = 0;
    int addressColWidth = 0;
    int contactColWidth = 0;
    int blockHeight = 0;

private:
    // Sets the column widths from the natural widths of the records in rows.
    void computeColumns(QPainter& painter);
    void drawLine(QPainter& painter, const CKzFirmListGeometry::Line& line, int y, bool ruleBelow);
};
