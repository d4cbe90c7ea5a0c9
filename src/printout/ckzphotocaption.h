#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Which lines of a photo caption fit its cell, and where they go; free of
// painters, so that every album layout can share it.
namespace CKzPhotoCaption {

struct Metrics
{
    // The box of text laid out as one line (left, bottom, single line).
    std::function<QSize(const QString& text)> singleLine;
    // The box of text laid out in a rectangle `width` wide and 0 high
    // (left, top, expand tabs, word wrap).
    std::function<QSize(const QString& text, int width)> multiLine;
};

struct Line
{
    QString text;
    QRect box;
    bool singleLine = false; // draw with the single-line flags, else the multi-line ones
};

// The caption split at line breaks, each paragraph broken at `width`; empty
// paragraphs give no line.
QStringList captionLines(const QString& text, int width, const Metrics& metrics);

// An ordinary caption: lines are taken while the next two still fit; the line
// after the last one taken carries " " + marker (or is cut to carry it, or
// the marker stands alone). The first line is always taken.
QVector<Line> cellLines(const QRect& cell, const QString& text, const QString& marker,
                        const Metrics& metrics);

// A portrait caption whose lines from the first one starting with '$' on form
// a block that is always kept whole (the '$' dropped); only the lines before
// it are cut, the last one kept carrying the marker.
QVector<Line> portraitCellLines(const QRect& cell, const QString& text, const QString& marker,
                                const Metrics& metrics);

} // namespace CKzPhotoCaption
