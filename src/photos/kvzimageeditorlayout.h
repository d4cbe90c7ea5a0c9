#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The image editor window's arithmetic: the visible band of a picture, the marker
// settings a picture starts with, the line widths of the menu and the places of the
// pop-up boxes.
namespace KVZImageEditorLayout {

// The whole picture, or for a portrait taller than 3 : 4 (height / width above
// 1.34) its middle band of aspect 3 : 4.
QRect visiblePictureArea(QSize picture);

// Markers keep their size relative to the picture: the longer side / 600.
double markerScaleFactor(QSize picture);
// The line width a picture starts with (not raised to 1).
int initialMarkerLineWidth(QSize picture);
// The width asked for by the menu entry "N pt" (1..16): N x factor, halves rounded up.
int lineWidthOfEntry(int entry, double factor);

// The top-left corner of a pop-up box beside its tool button, in window coordinates,
// from the button's geometry in its parent and the window grid's spacings.
QPoint boxPlace(const QRect& button, int horizontalSpacing, int verticalSpacing);

} // namespace KVZImageEditorLayout
