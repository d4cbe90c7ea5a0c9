/*
 * Measures and draws what surrounds the content of each page: header texts, logos, title, footer
 * and the page number line. before_print computes the bands once from the current fonts, margins
 * and logos and refuses the run when no content line fits. The per-page methods then only read
 * those members, so they depend on before_print having succeeded. Header and logos share the top
 * band in either order, controlled by printLogosUnderHeader.
 */
#include "ckzconfig.h"
#include "ckzprintgeometry.h"
#include "ckzprintout.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"

#include <QPainter>
#include <QPrinter>

namespace {
constexpr int PageLineText = 40;
constexpr int LeftSlotText = 38;
constexpr int SignatureText = 45;
} // namespace

// The busy cursor set here stays on after either answer, until after_print restores it.
bool CKzPrintout::before_print(QPainter& painter)
{
    CKzShared::set_busy_cursor();
    compute_print_area(painter);
    if (has_room(painter))
        return true;
    refuse_without_room(fonts_taking_the_room(painter));
    return false;
}

bool CKzPrintout::has_room(QPainter& painter)
{
    // printHeight may be negative when the bands exceed the page; the comparison then answers
    // false as well.
    return printHeight >= lineHeight(painter, contentsFont);
}

// Works by trial: puts the default fonts into the members, computes the page again, notes whether
// it has room, then restores the chosen fonts. An empty answer makes refuse_without_room blame the
// margins instead.
QStringList CKzPrintout::fonts_taking_the_room(QPainter& painter)
{
    CKzConfig* config = CKzConfig::self();
    struct Role
    {
        // A reference, so that assigning to it changes the printout's own member that
        // compute_print_area reads.
        QFont& font;
        QFont standard;
        const char* name; // as the font dialog names it
    };
    QFont standardSmall;
    standardSmall.fromString(QString::fromUtf8(CKzConfig::PrintDefaultCopyrightFont));
    Role roles[] = {{headerFont, config->printout_default_header_font(), QT_TR_NOOP("Kopfzeile")},
                    {titleFont, config->printout_default_title_font(), QT_TR_NOOP("Überschriften")},
                    {contentsFont, config->printout_default_contents_font(), QT_TR_NOOP("Normaltext")},
                    {footerFont, config->printout_default_footer_font(), QT_TR_NOOP("Fußzeile")},
                    {smallFont, standardSmall, nullptr}};
    QStringList larger;
    QVector<QFont> chosen;
    for (Role& role : roles) {
        // Compares measured line heights, not point sizes. The small font has no name and is never
        // listed, but it is still set to its default for the trial.
        if (role.name && lineHeight(painter, role.font) > lineHeight(painter, role.standard))
            larger << tr(role.name);
        chosen << role.font;
        role.font = role.standard;
    }
    compute_print_area(painter);
    const bool roomAtStandardSizes = has_room(painter);
    for (int i = 0; i < chosen.size(); ++i)
        roles[i].font = chosen.at(i);
    // Needed a second time: the members still hold the trial's measures and must match the
    // restored fonts again.
    compute_print_area(painter);
    return roomAtStandardSizes ? larger : QStringList();
}

void CKzPrintout::refuse_without_room(const QStringList& fonts)
{
    // Set before the box opens, so the run already counts as failed while the user reads the
    // message.
    runFailed = true;
    CKzShared::restore_cursor();
    const QString why = fonts.isEmpty() ? tr("Die Seitenränder lassen keinen Platz für den Inhalt.")
                                        : tr("Die Schriftgrößen lassen keinen Platz für den Inhalt: %1.\n"
                                             "Wählen Sie unter „Schriftarten ändern“ kleinere Schriften.")
                                              .arg(fonts.join(QStringLiteral(", ")));
    KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), tr("Fehler"), why);
    CKzShared::set_busy_cursor(); // after_print restores it
}

// Gathers the measures for printArea and copies its results into the members the drawing methods
// use. It replaces the logos by scaled ones, and it runs again when fonts_taking_the_room tries
// other fonts.
void CKzPrintout::compute_print_area(QPainter& painter)
{
    const QSize page = page_size();
    CKzPrintGeometry::AreaInput in;
    in.page = page;
    in.margins = {marginLeft, marginRight, marginTop, marginBottom};
    // Set ahead of printArea, which yields the same value, because the logo scaling below already
    // needs it.
    printWidth = page.width() - marginLeft - marginRight;
    in.textHeight = compute_text_info(painter, headerFont, headerInfos);
    in.headerLineHeight = lineHeight(painter, headerFont);
    in.hasLogos = !logo1.isNull() || !logo2.isNull();
    for (QImage* logo : {&logo1, &logo2}) {
        // The logo is fitted into a box of print width by logo height with its proportions kept:
        // 600 x 300 in a box of 2000 x 295 becomes 590 x 295.
        if (!logo->isNull())
            *logo =
                logo->scaled(printWidth, logoPrintHeightPx, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    in.logoHeight = std::max(logo1.isNull() ? 0 : logo1.height(), logo2.isNull() ? 0 : logo2.height());
    in.logosUnderHeader = printLogosUnderHeader;
    in.titleLineHeight = title.isEmpty() ? 0 : lineHeight(painter, titleFont);
    in.footerLineHeight = lineHeight(painter, footerFont);
    in.smallLineHeight = lineHeight(painter, smallFont);
    in.resolution = printer ? printer->resolution() : FileResolution;

    const CKzPrintGeometry::PrintArea area = CKzPrintGeometry::printArea(in);
    printWidth = area.printWidth;
    headerHeight = area.headerHeight;
    logoHeight = area.logoHeight;
    titleHeight = area.titleHeight;
    titleSpacing = area.titleSpacing;
    footerLineHeight = in.footerLineHeight;
    smallLineHeight = in.smallLineHeight;
    printHeight = area.printHeight;
    contentTop = area.contentTop;
    contentBottom = area.contentBottom;
}

QSize CKzPrintout::page_size() const
{
    if (output == Picture)
        return pageImage.size();
    // Without a printer the size is -1 by -1, so the computed height turns negative and has_room
    // refuses the run.
    return printer ? printer->pageRect(QPrinter::DevicePixel).size().toSize() : QSize();
}

void CKzPrintout::before_print_page(QPainter& painter)
{
    print_header(painter);
    print_logo(painter, logo1, logo1Align);
    print_logo(painter, logo2, logo2Align);
    print_title(painter);
}

void CKzPrintout::print_header(QPainter& painter)
{
    // With the logos on top, the header starts below them; logoHeight then already contains the
    // gap between the two.
    print_text_info(painter, headerFont, headerInfos, marginTop + (printLogosUnderHeader ? 0 : logoHeight));
}

void CKzPrintout::print_logo(QPainter& painter, const QImage& image, int alignment) const
{
    if (image.isNull() || alignment < 1 || alignment > 3)
        return;
    const int y = marginTop + (printLogosUnderHeader ? headerHeight : 0);
    const int x = CKzPrintGeometry::logoLeft(alignment, marginLeft, printWidth, image.width());
    const QRect target(x, y, image.width(), image.height());
    // This clip replaces the previous one and stays in force after the call. Drawing elsewhere
    // needs a new clip first, for which reset_clipping opens the whole page.
    painter.setClipRect(target);
    painter.drawImage(target, image);
}

void CKzPrintout::print_title(QPainter& painter) const
{
    if (title.isEmpty())
        return;
    painter.setFont(titleFont);
    const int width = text_area_sl(painter, title).width();
    // titleSpacing moves the text down by one title line, the blank line that printArea reserved
    // above it.
    if (titleHeight > 0)
        draw_text_sl(
            painter,
            QRect(marginLeft, marginTop + headerHeight + logoHeight + titleSpacing, width, titleHeight),
            title);
}

void CKzPrintout::after_print_page(QPainter& painter)
{
    print_footer(painter);
    print_copyright(painter);
}

void CKzPrintout::print_footer(QPainter& painter) const
{
    painter.setFont(footerFont);
    const auto widthOf = [&](const QString& text) {
        // -1 marks an empty text, which is then not drawn. For the centre it also leaves the
        // halves even: (1000 + 1) >> 1 is still 500.
        return text.isEmpty() ? -1 : text_area_sl(painter, text).width();
    };
    const int wL = widthOf(footerTexts.at(0));
    const int wC = widthOf(footerTexts.at(1));
    const int wR = widthOf(footerTexts.at(2));
    const int gap = text_area_sl(painter, QStringLiteral("XX")).width();
    const int half = (printWidth - wC) >> 1;
    // Left and right texts are capped at this width so that they stay a gap away from the centre.
    // With a print width of 1000, a centre of 200 and a gap of 30, half is 400 and room 370, so a
    // long right text starts at 630.
    const int room = half - gap;
    // The footer stands one small line above the bottom margin, leaving the last line to
    // print_copyright.
    const int y = page_size().height() - marginBottom - footerLineHeight - smallLineHeight;
    if (wL >= 0)
        draw_text_sl(painter, QRect(marginLeft, y, std::min(wL, room), footerLineHeight), footerTexts.at(0));
    if (wC >= 0)
        draw_text_sl(painter, QRect(marginLeft + half, y, wC, footerLineHeight), footerTexts.at(1));
    if (wR >= 0)
        draw_text_sl(
            painter,
            QRect(marginLeft + printWidth - std::min(wR, room), y, std::min(wR, room), footerLineHeight),
            footerTexts.at(2));
}

void CKzPrintout::print_copyright(QPainter& painter) const
{
    painter.setFont(smallFont);
    CKzTexts* texts = CKzTexts::self();
    const QString leftSlot = texts->text(LeftSlotText);
    const QString signature = texts->text(SignatureText);
    QString pageLine = texts->text(PageLineText);
    if (pageLine.contains(QLatin1String("${page.cur}")))
        pageLine.replace(QLatin1String("${page.cur}"), QString::number(page));
    // pages is read while each page is being finished, so the total must be known before the first
    // page ends.
    if (pageLine.contains(QLatin1String("${page.count}")))
        pageLine.replace(QLatin1String("${page.count}"), QString::number(pages));

    const int gap = text_area_sl(painter, QStringLiteral("XX")).width();
    const int wP = text_area_sl(painter, pageLine).width();
    const int half = (printWidth - wP) >> 1;
    const int room = half - gap;
    const int wL = std::min(text_area_sl(painter, leftSlot).width(), room);
    int wS = text_area_sl(painter, signature).width();
    int pad = 0;
    if (wS >= room)
        wS = room;
    else
        pad = room - wS;
    const int y = page_size().height() - marginBottom - smallLineHeight;
    draw_text_sl(painter, QRect(marginLeft, y, wL, smallLineHeight), leftSlot);
    draw_text_sl(painter, QRect(marginLeft + half, y, wP, smallLineHeight), pageLine);
    if (printSignatureLine)
        draw_text_sl(painter, QRect(marginLeft + half + wP + gap + pad, y, wS, smallLineHeight), signature);
}

void CKzPrintout::reset_clipping(QPainter& painter)
{
    // Undoes the narrow clip left by print_logo; otherwise later drawing outside the logo's
    // rectangle would not appear.
    painter.setClipRect(QRect(QPoint(0, 0), page_size()));
}
