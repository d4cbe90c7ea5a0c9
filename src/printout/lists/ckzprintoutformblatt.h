#pragma once

#include "ckzprintout.h"

// An empty daily report to fill in by hand: the info line (report number, page,
// inspection date) and per report section its heading over four ruled lines in
// two columns; blocks are never split across pages.
class CKzPrintoutFormblatt : public CKzPrintout
{
    Q_OBJECT
public:
    // The printout text ids of the section headings in print order.
    static const QVector<int> HeadingTexts;

    explicit CKzPrintoutFormblatt(QObject* parent);

    // pdf: into a file chosen in the save dialog, else on a printer.
    void print(bool pdf);
    void compute_info_dy(QPainter& painter);
    void compute_block_dy(QPainter& painter);
    int page_count(QPainter& painter) const;
    // The info line and the blocks from index on that fit the page; true while
    // blocks remain.
    bool print_contents(QPainter& painter, int& index);
    void draw_info(QPainter& painter);
    void draw_block(QPainter& painter, int x, int y, int index);

    int info_dy = 0;
    int block_dy = 0;
    int line_dy = 0;
    QStringList headings;
    int columnWidth = 0;
    int leftColumnX = 0;
    int rightColumnX = 0;
    QString reportNumberLabel;
    QString pageLabel;
    QString inspectionLabel;
};
