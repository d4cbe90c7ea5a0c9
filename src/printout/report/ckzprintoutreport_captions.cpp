#include "ckzphotocaption.h"
#include "ckzprintoutreport.h"

#include <QPainter>

namespace {
// The caption lines chosen for the cell, drawn in the painter's current font.
template <typename Choose>
void drawCaption(const CKzPrintout& printout, QPainter& painter, const QRect& rect, const QString& text,
                 Choose choose)
{
    CKzPhotoCaption::Metrics metrics;
    metrics.singleLine = [&](const QString& line) { return printout.text_area_sl(painter, line).size(); };
    metrics.multiLine = [&](const QString& line, int width) {
        return printout.text_area_ml(painter, QRect(0, 0, width, 0), line, CKzPrintout::MultiLineFlags)
            .size();
    };
    for (const CKzPhotoCaption::Line& line : choose(rect, text, CKzPrintoutReport::tr("usw..."), metrics)) {
        if (line.singleLine)
            printout.draw_text_sl(painter, line.box, line.text);
        else
            printout.draw_text_ml(painter, line.box, line.text, CKzPrintout::MultiLineFlags);
    }
}
} // namespace

void CKzPrintoutReport::draw_cell(QPainter& painter, const QRect& rect, const QString& text) const
{
    drawCaption(*this, painter, rect, text, CKzPhotoCaption::cellLines);
}

void CKzPrintoutReport::drawCell4DfcyPortrait(QPainter& painter, const QRect& rect, const QString& text) const
{
    drawCaption(*this, painter, rect, text, CKzPhotoCaption::portraitCellLines);
}
