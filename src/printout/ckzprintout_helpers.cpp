/*
 * Measures and draws the text of a printout and turns table cells, dates and images into what goes
 * on the page. Text is measured through the painter with its current font, so the font has to be
 * set before measuring. Long top-aligned paragraphs are measured and drawn from the same cached
 * lines, other text by the painter itself. Header texts need two steps: compute_text_info works
 * out their places, then print_text_info draws them there.
 */
#include "ckzprintgeometry.h"
#include "ckzprintout.h"
#include "kvzdatetext.h"

#include <QLocale>
#include <QPainter>

void CKzPrintout::prepare_painter(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
}

QRect CKzPrintout::text_area_sl(QPainter& painter, const QString& text) const
{
    return painter.boundingRect(QRect(), SingleLineFlags, text);
}

namespace {
// A long text measured and drawn from its laid-out lines: the top-aligned ones.
bool fromLines(const QString& text, int flags)
{
    // Qt aligns at the top when no vertical flag is set, so 0 counts as top-aligned here.
    const int vertical = flags & Qt::AlignVertical_Mask;
    return text.size() >= CKzPrintout::LongParagraph && (vertical == 0 || vertical == Qt::AlignTop);
}
} // namespace

QRect CKzPrintout::text_area_ml(QPainter& painter, const QRect& rect, const QString& text, int flags) const
{
    // The cached box is relative to the paragraph's own origin, hence the shift to the corner of
    // rect. The height of rect has no influence on this path.
    if (fromLines(text, flags))
        return paragraphLines(painter, text, rect.width(), flags)->box().translated(rect.topLeft());
    return painter.boundingRect(rect, flags, text);
}

std::shared_ptr<const CKzParagraphLines> CKzPrintout::paragraphLines(QPainter& painter, const QString& text,
                                                                     int width, int flags) const
{
    // Font and device belong to the key because the same text breaks differently in another font
    // or resolution. The function builds the lines for a key that has none yet.
    return longParagraphs.get({text, painter.font(), painter.device(), width, flags}, [&] {
        return std::make_shared<const CKzParagraphLines>(painter, text, width, flags);
    });
}

void CKzPrintout::draw_text_ml(QPainter& painter, const QRect& rect, const QString& text, int flags) const
{
    const int half = text_area_sl(painter, QStringLiteral("X")).width() / 2;
    // The clip reaches half an X past the right edge but ends at the bottom of rect. It replaces
    // an earlier clip and stays set on the painter after the return.
    painter.setClipRect(rect.adjusted(0, 0, half, 0));
    painter.drawText(rect, flags, text);
}

void CKzPrintout::draw_paragraph(QPainter& painter, int x, int y, int width, const QRect& box,
                                 const QString& text, int flags) const
{
    const int half = text_area_sl(painter, QStringLiteral("X")).width() / 2;
    // The clip follows the measured box, while the text below is laid out in the full width, so
    // that its lines break as they did when measured with that width.
    painter.setClipRect(QRect(x + box.left(), y, box.width() + half, box.height()));
    if (fromLines(text, flags))
        paragraphLines(painter, text, width, flags)->draw(painter, x, y, 0, box.height());
    else
        painter.drawText(QRect(x, y, width, box.height()), flags, text);
}

void CKzPrintout::draw_text_sl(QPainter& painter, const QRect& rect, const QString& text) const
{
    draw_text_ml(painter, rect, text, SingleLineFlags);
}

int CKzPrintout::lineHeight(QPainter& painter, const QFont& font) const
{
    // The font stays set on the painter after the call.
    painter.setFont(font);
    return text_area_sl(painter, TestText).height();
}

int CKzPrintout::compute_text_info(QPainter& painter, const QFont& font, QVector<CKzTextInfo>& infos)
{
    painter.setFont(font);
    const int gap = text_area_sl(painter, TestText).width();
    return CKzPrintGeometry::layoutHeaderTexts(
        infos, marginLeft, printWidth, gap, [&](const QString& text, int maxWidth) {
            // The height 0 is no limit: the returned box is as tall as the laid-out text needs.
            return text_area_ml(painter, QRect(0, 0, maxWidth, 0), text, MultiLineFlags);
        });
}

void CKzPrintout::print_text_info(QPainter& painter, const QFont& font, const QVector<CKzTextInfo>& infos,
                                  int y)
{
    painter.setFont(font);
    // At most three texts are drawn. An empty one keeps its place in the list, so the others do
    // not move up.
    for (int i = 0; i < 3 && i < infos.size(); ++i) {
        const CKzTextInfo& info = infos.at(i);
        if (!info.text.isEmpty())
            draw_text_ml(painter, QRect(info.x, y, info.width, info.height), info.text, MultiLineFlags);
    }
}

QStringList CKzPrintout::break_line(QPainter& painter, int width, const QString& text) const
{
    return CKzPrintGeometry::breakLine(
        width, text, [&](const QString& part) { return text_area_sl(painter, part).width(); });
}

QString CKzPrintout::cell2str(const QList<CText>& cell)
{
    QStringList texts;
    for (const CText& block : cell)
        texts << block.text;
    // Empty blocks in the middle stay as blank lines, as just the ends are trimmed: "A", "" and
    // "B" give A, a blank line and B.
    return texts.join(QLatin1Char('\n')).trimmed();
}

QString CKzPrintout::cell2str4Portrait(const QList<CText>& cell)
{
    if (cell.size() < 5)
        return cell2str(cell);
    const auto joined = [](const QString& a, const QString& b) {
        return b.isEmpty() ? a : a + QStringLiteral(", ") + b;
    };
    // Blocks A, B, C, an empty one and E give the three lines "A, B", "C" and "E".
    return QStringList{joined(cell.at(0).text, cell.at(1).text), joined(cell.at(2).text, cell.at(3).text),
                       cell.at(4).text}
        .join(QLatin1Char('\n'))
        .trimmed();
}

QString CKzPrintout::cell2str4DfcyPortrait(const QList<CText>& cell, int mode)
{
    if (cell.size() < 5)
        return cell2str(cell);
    // With mode 1 the blocks A, B, C, D, E become the lines "A: B", "$C" and "D, E"; another mode
    // puts a space in place of the colon.
    QString s = cell.at(0).text;
    const QString& t1 = cell.at(1).text;
    if (!t1.isEmpty()) {
        if (!s.isEmpty())
            s += (mode == 1 ? QStringLiteral(": ") : QStringLiteral(" "));
        s += t1 + QLatin1Char('\n');
    } else {
        s += QLatin1Char('\n');
    }
    // The dollar sign is written even if the third block is empty; it then stands directly before
    // the fourth.
    s += QLatin1Char('$');
    if (!cell.at(2).text.isEmpty())
        s += cell.at(2).text + QLatin1Char('\n');
    s += cell.at(3).text;
    if (!cell.at(4).text.isEmpty())
        s += QStringLiteral(", ") + cell.at(4).text;
    return s.trimmed();
}

QString CKzPrintout::getDate4Language(const QDate& date)
{
    return KVZDateText::of(date);
}

QString CKzPrintout::reformat_date(const QString& isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    // A date that does not exist, such as 2024-02-30, gives an empty string just like a missing
    // one.
    if (!date.isValid())
        return QString();
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           getDate4Language(date);
}

QImage CKzPrintout::scale_image(int width, int height, QImage& image)
{
    if (image.isNull())
        return QImage();
    // The image is fitted into the given size, so one side may come out smaller: 400 x 200 fitted
    // into 100 x 100 gives 100 x 50.
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage CKzPrintout::cropImage(QImage image)
{
    if (image.isNull())
        return image;
    const QRect crop = CKzPrintGeometry::cropRect(image.size());
    return crop == image.rect() ? image : image.copy(crop);
}
