/*
 * Draws a text into a given cell rectangle in two steps: it is broken into lines using the
 * painter's metrics, then those lines are painted. The two methods differ just in the line
 * builder, which has a portrait variant.
 */
#include "ckzphotocaptiondrawing.h"
#include "ckzprintoutreport.h"

void CKzPrintoutReport::draw_cell(QPainter& painter, const QRect& rect, const QString& text) const
{
    const CKzPhotoCaption::Metrics metrics = CKzPhotoCaption::painterMetrics(*this, painter);
    CKzPhotoCaption::draw(*this, painter, CKzPhotoCaption::cellLines(rect, text, tr("usw..."), metrics));
}

void CKzPrintoutReport::drawCell4DfcyPortrait(QPainter& painter, const QRect& rect, const QString& text) const
{
    const CKzPhotoCaption::Metrics metrics = CKzPhotoCaption::painterMetrics(*this, painter);
    CKzPhotoCaption::draw(*this, painter,
                          CKzPhotoCaption::portraitCellLines(rect, text, tr("usw..."), metrics));
}
