#include "kvzimageeditorlayout.h"

#include <algorithm>
#include <cmath>

namespace KVZImageEditorLayout {

QRect visiblePictureArea(QSize picture)
{
    const int width = picture.width();
    const int height = picture.height();
    if (width<height&& double(height) / double(width)> 1.34) {
        const int band = int(width / 3.0 * 4.0);
        return QRect(0, (height - band) / 2, width, band);
    }
    return QRect(0, 0, width, height);
}

double markerScaleFactor(QSize picture)
{
    return std::max(picture.width(), picture.height()) / 600.0;
}

int initialMarkerLineWidth(QSize picture)
{
    return int(markerScaleFactor(picture) * 5.0);
}

int lineWidthOfEntry(int entry, double factor)
{
    return int(std::floor(entry * factor + 0.5));
}

QPoint boxPlace(const QRect& button, int horizontalSpacing, int verticalSpacing)
{
    return QPoint(button.x() + button.width() + 2 + horizontalSpacing, button.y() + verticalSpacing + 1);
}

} // namespace KVZImageEditorLayout
