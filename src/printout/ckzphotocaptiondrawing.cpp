/*
 * Connects the caption layout to a real printout: painterMetrics supplies the text sizes from
 * which lines are laid out, and draw paints the finished lines.
 */
#include "ckzphotocaptiondrawing.h"

#include "ckzprintout.h"

namespace CKzPhotoCaption {

Metrics painterMetrics(const CKzPrintout& printout, QPainter& painter)
{
    Metrics metrics;
    metrics.singleLine = [&printout, &painter](const QString& text) {
        return printout.text_area_sl(painter, text).size();
    };
    // Uses the same flags as draw, so that text wraps when drawn as it did when measured.
    metrics.multiLine = [&printout, &painter](const QString& text, int width) {
        return printout.text_area_ml(painter, QRect(0, 0, width, 0), text, CKzPrintout::MultiLineFlags)
            .size();
    };
    return metrics;
}

void draw(const CKzPrintout& printout, QPainter& painter, const QVector<Line>& lines)
{
    for (const Line& line : lines) {
        if (line.singleLine)
            printout.draw_text_sl(painter, line.box, line.text);
        else
            printout.draw_text_ml(painter, line.box, line.text, CKzPrintout::MultiLineFlags);
    }
}

} // namespace CKzPhotoCaption
