#pragma once

#include "ckzphotocaption.h"

class CKzPrintout;
class QPainter;

// Caption lines measured and drawn through a printout's text operations.
namespace CKzPhotoCaption {

// Measures in the painter's current font; both must outlive the result.
Metrics painterMetrics(const CKzPrintout& printout, QPainter& painter);
void draw(const CKzPrintout& printout, QPainter& painter, const QVector<Line>& lines);

} // namespace CKzPhotoCaption
