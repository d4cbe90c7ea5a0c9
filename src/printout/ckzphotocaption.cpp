#include "ckzphotocaption.h"

#include "ckzprintgeometry.h"

#include <algorithm>

namespace CKzPhotoCaption {

namespace {

const QChar KeptBlockMark(QLatin1Char('$'));

QRect lineBox(const QRect& cell, const QString& text, int top, const Metrics& metrics)
{
    return QRect(QPoint(cell.left(), top), metrics.multiLine(text, cell.width()));
}

QString tailOf(const QString& marker)
{
    return QLatin1Char(' ') + marker;
}

// The line with as many characters taken off its end as the tail has, then the tail.
QString shortened(const QString& line, const QString& tail)
{
    return line.left(std::max(0, line.size() - tail.size())) + tail;
}

// A box that is not valid stands for a line that does not exist.
bool outside(const QRect& cell, const QRect& box)
{
    return box.isValid() && !cell.contains(box);
}

// The line that ends a cut caption, drawn below the last full line (its bottom row at top).
Line cutLine(const QRect& cell, const QStringList& lines, int i, const QRect& next, int top,
             const QString& marker, const Metrics& metrics)
{
    const QRect markerBox(QPoint(cell.left(), top), metrics.singleLine(marker));
    const QString& cut = lines.at(i + 1);
    // The last line needs no more room than the marker would.
    if (i == lines.size() - 2 && next.height() <= markerBox.height())
        return Line{cut, next, true};
    const QString tail = tailOf(marker);
    for (const QString& candidate : {cut + tail, shortened(cut, tail)}) {
        const QRect box = lineBox(cell, candidate, top, metrics);
        if (cell.contains(box))
            return Line{candidate, box, true};
    }
    return Line{marker, markerBox, true};
}

// Adds a line box, one row shorter, to the block measured so far.
void addShortened(QRect& block, QRect box)
{
    if (box.height() > 0)
        box.setHeight(box.height() - 1);
    block = block.isNull() ? box : block.united(box);
}

} // namespace

QStringList captionLines(const QString& text, int width, const Metrics& metrics)
{
    const auto widthOf = [&metrics](const QString& part) { return metrics.singleLine(part).width(); };
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines << CKzPrintGeometry::breakLine(width, paragraph, widthOf);
    return lines;
}

QVector<Line> cellLines(const QRect& cell, const QString& text, const QString& marker, const Metrics& metrics)
{
    const QStringList lines = captionLines(text, cell.width(), metrics);
    const int n = lines.size();
    QVector<Line> drawn;
    int y = cell.top();
    for (int i = 0; i < n; ++i) {
        const QRect box = lineBox(cell, lines.at(i), y, metrics);
        const QRect next = i + 1 < n ? lineBox(cell, lines.at(i + 1), box.bottom(), metrics) : QRect();
        const QRect after = i + 2 < n ? lineBox(cell, lines.at(i + 2), next.bottom(), metrics) : QRect();
        drawn << Line{lines.at(i), box, false};
        if (outside(cell, next) || outside(cell, after)) {
            drawn << cutLine(cell, lines, i, next, box.bottom(), marker, metrics);
            break;
        }
        y = box.bottom();
    }
    return drawn;
}

QVector<Line> portraitCellLines(const QRect& cell, const QString& text, const QString& marker,
                                const Metrics& metrics)
{
    const QStringList lines = captionLines(text, cell.width(), metrics);
    const int split =
        static_cast<int>(std::find_if(lines.begin(), lines.end(),
                                      [](const QString& l) { return l.startsWith(KeptBlockMark); }) -
                         lines.begin());
    QStringList head = lines.mid(0, split);
    QStringList kept = lines.mid(split);
    for (QString& line : kept) {
        if (line.startsWith(KeptBlockMark))
            line.remove(0, 1);
    }

    QRect block;
    for (const QString& line : kept)
        addShortened(block, lineBox(cell, line, cell.top() + block.height(), metrics));
    // Head lines are taken while they fit together with the kept block; the
    // last one taken carries the marker when any is left out.
    QVector<int> offsets;
    int k = 0;
    while (k < head.size()) {
        offsets << block.height();
        addShortened(block, lineBox(cell, head.at(k), cell.top() + block.height(), metrics));
        if (cell.contains(block)) {
            ++k;
            continue;
        }
        if (k > 0) {
            const QString tail = tailOf(marker);
            const QString candidate = head.at(k - 1) + tail;
            const QRect box = lineBox(cell, candidate, cell.top() + offsets.at(k - 1), metrics);
            head[k - 1] = cell.contains(box) ? candidate : shortened(head.at(k - 1), tail);
        }
        head.erase(head.begin() + k, head.end());
    }

    QVector<Line> drawn;
    int y = cell.top();
    for (const QString& line : head + kept) {
        const QRect box = lineBox(cell, line, y, metrics);
        drawn << Line{line, box, false};
        y = box.bottom();
    }
    return drawn;
}

} // namespace CKzPhotoCaption
