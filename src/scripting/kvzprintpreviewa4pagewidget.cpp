/*
 * Shows a recorded picture on a white sheet, scaled from the printout's units to the widget's
 * size. setDisplayPicFile swaps the picture and asks for a repaint, and paintEvent replays it.
 */
#include "kvzprintpreviewa4pagewidget.h"

#include <QPainter>

namespace {
const QSize SheetPixels(630, 891);
}

KVZPrintPreviewA4PageWidget::KVZPrintPreviewA4PageWidget(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(SheetPixels);
    adjustSize();
}

void KVZPrintPreviewA4PageWidget::setDisplayPicFile(const QString& path)
{
    // Emptied first, so a file that cannot be loaded leaves a blank sheet instead of the previous
    // page.
    shown = QPicture();
    if (!path.isNull())
        shown.load(path);
    update();
}

QSize KVZPrintPreviewA4PageWidget::sizeHint() const
{
    return SheetPixels;
}

void KVZPrintPreviewA4PageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect sheet(0, 0, 21000, 29700); // A4 in hundredths of a millimetre, as the printout draws
    // The window maps these units onto the widget: at 630 pixels width, 100 units or one
    // millimetre take 3 pixels.
    painter.setWindow(sheet);
    painter.fillRect(sheet, Qt::white);
    if (!shown.isNull())
        painter.drawPicture(0, 0, shown);
}
