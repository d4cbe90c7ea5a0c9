/*
 * Runs a report from the choice of output to the last page. print() sends a printer job through a
 * temporary PDF for the viewer and other outputs straight to init() and runPasses(). runPasses()
 * prints every entry twice with the same code: a measuring pass that counts the pages, then the
 * drawing pass. The state they share is drawingPass, page, curY and pageBreak, and the page
 * methods advance it alike in both passes. The readers must therefore return the same data twice,
 * or the page total would not match the pages drawn.
 */
#include "ckzprintoutreport.h"

#include "ckztexts.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzsections.h"
#include "pdfreadertimer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <functional>

namespace {
constexpr int EntryPdfKind = 3;

// Ids handed to CKzTexts::text(), so the values must match the text table; their order here has no
// meaning. Some are notes below a heading, not headings.
enum HeadingText
{
    WeatherHeading = 0,
    AttendeesHeading = 6,
    WorkforceHeading = 7,
    DelaysHeading = 11,
    ObstructionsHeading = 12,
    DeficienciesHeading = 15,
    DocumentsHeading = 32,
    TelephoneNoticesHeading = 48,
    PersonsText = 8,
    ManHoursText = 50,
    EquipmentHeading = 59,
    OperatingTotalText = 65,
    DowntimeTotalText = 66,
    ProgressHeading = 9,
    AcceptancesHeading = 13,
    DirectivesHeading = 18,
    AuxiliaryServicesHeading = 19,
    MeasuresHeading = 21,
    MaterialsHeading = 25,
    SpecimensHeading = 30,
    ConcernsHeading = 49,
    TestsHeading = 22,
    InterventionsHeading = 23,
    IncidentsHeading = 24,
    NoticeHeading = 47,
};
} // namespace

// Static, so a change holds for later printer jobs of all reports; it is passed to PDFReaderTimer
// together with the file.
int CKzPrintoutReport::pdfOpenDelay = 100;

// Derives the spacing from the box of a test text. Halves are rounded down: a gap of 15 has a half
// gap of 7.
CKzPrintoutReport::RunMetrics CKzPrintoutReport::runMetrics(const QSize& testTextBox, int printWidth)
{
    RunMetrics metrics;
    metrics.gapWidth = testTextBox.width();
    metrics.halfGapWidth = metrics.gapWidth / 2;
    metrics.lineHeight = testTextBox.height();
    metrics.halfLineHeight = metrics.lineHeight / 2;
    // A fifth of the print width, cut to whole pixels: 1999 gives 399.
    metrics.headingWidth = int(0.2 * printWidth);
    return metrics;
}

void CKzPrintoutReport::print(CKzPrintout::Output kind, const QString& path, bool ask, const QString& dir)
{
    // runPasses() takes the first entry without a check, so an empty list has to end here.
    if (entryIds.isEmpty())
        return;
    if (kind == Printer) {
        const QString root = KVZDocument::tempRoot();
        const QString file = root + tr("/Kelvodex.pdf");
        if (root.isEmpty()) {
            KVZMessageBox::critical(
                KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
                tr("Die Datei\n%1\nkann nicht geschrieben werden.").arg(QDir::toNativeSeparators(file)));
            return;
        }
        // The viewer is started just when the run succeeded and the file exists.
        if (printToPdfForViewer(file, dir))
            PDFReaderTimer::openLater(file, pdfOpenDelay);
        return;
    }
    if (init(kind, dir, path, ask, EntryPdfKind))
        runPasses();
}

// The printer route: the run goes into a private PDF that the viewer opens; the
// stored PDF folder is left as it was.
bool CKzPrintoutReport::printToPdfForViewer(const QString& path, const QString& dir)
{
    const QString storedDir = pdfDir;
    // If init() fails, runPasses() is skipped, but the stored folder is put back all the same.
    const bool written = init(Pdf, dir, path, false, EntryPdfKind) && runPasses();
    pdfDir = storedDir;
    return written && QFileInfo::exists(path);
}

bool CKzPrintoutReport::init(CKzPrintout::Output kind, QString dir, const QString& path, bool ask,
                             int pdfKind)
{
    // The output kind is set first, as runPasses() later chooses the paint device by it.
    setOutput(kind);
    if (!init_printer())
        return false;
    if (kind == Pdf)
        return setOutput4PDF(path, ask, pdfKind, dir);
    return set_output(path, ask);
}

bool CKzPrintoutReport::runPasses()
{
    QPainter painter;
    // A picture is painted into pageImage, the other outputs into the printer.
    const bool begun = output == Picture ? painter.begin(&pageImage) : painter.begin(printer);
    if (!begun) {
        delete printer;
        // Cleared together with the delete, so that no later call reaches the deleted printer.
        printer = nullptr;
        KVZMessageBox::critical(
            KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
            tr("Die Datei\n%1\nkann nicht geschrieben werden.").arg(QDir::toNativeSeparators(pdfPath)));
        return false;
    }
    preparePainter(painter);
    if (!before_print(painter)) {
        painter.end();
        after_print();
        return false;
    }
    // Must come before any layout: gaps, line height and heading width are still those of an
    // earlier run until then.
    measureRun(painter);
    // Every page starts below the info line: without room for a line there no page
    // could take anything.
    currentEntryId = entryIds.first();
    drawingPass = false;
    draw_info(painter, contentTop);
    // With contentBottom 1000, a first content line at 985 leaves 16 pixels, too few for a line
    // height of 20, and the run is refused.
    if (contentBottom - firstContentY() + 1 < lineHeight) {
        refuse_without_room();
        painter.end();
        after_print();
        return false;
    }

    for (int i = 0; i < entryIds.size(); ++i) {
        currentEntryId = entryIds.at(i);
        drawingPass = false;
        print_document(painter);
        // first_page() sets page back to 1 and page turns add to it, so after the measuring pass
        // it is the entry's total. It has to be stored before the drawing pass starts counting
        // anew.
        pages = page;
        drawingPass = true;
        print_document(painter);
        // Each entry starts on a fresh page; none is added after the last one, which would leave
        // an empty page at the end.
        if (i + 1 < entryIds.size())
            new_page(painter);
    }
    painter.end();
    after_print();
    return true;
}

void CKzPrintoutReport::preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen = painter.pen();
    pen.setColor(Qt::black);
    pen.setWidth(2);
    painter.setPen(pen);
}

void CKzPrintoutReport::measureRun(QPainter& painter)
{
    // Saved and restored, so that measuring in contentsFont does not change the font the painter
    // had.
    painter.save();
    painter.setFont(contentsFont);
    const RunMetrics metrics = runMetrics(text_area_sl(painter, TestText).size(), printWidth);
    painter.restore();
    gapWidth = metrics.gapWidth;
    halfGapWidth = metrics.halfGapWidth;
    lineHeight = metrics.lineHeight;
    halfLineHeight = metrics.halfLineHeight;
    headingWidth = metrics.headingWidth;
}

// Starts the numbering of an entry again without asking the device for a page: the painter's
// begin() or runPasses() has already provided it.
void CKzPrintoutReport::first_page(QPainter& painter)
{
    page = 1;
    if (drawingPass)
        before_print_page(painter);
    draw_info(painter, contentTop);
    curY = firstContentY();
}

// Turns the page without drawing the info line or moving curY; next_page() adds both.
void CKzPrintoutReport::turnSheet(QPainter& painter)
{
    if (drawingPass) {
        // The old page is closed before the device moves on, and the number is raised before the
        // new page is opened, so before_print_page() sees the new number.
        after_print_page(painter);
        new_page(painter);
        ++page;
        before_print_page(painter);
    } else {
        ++page;
    }
    // Tells the table and text methods that their heading now stands on an earlier page.
    pageBreak = true;
}

void CKzPrintoutReport::next_page(QPainter& painter)
{
    turnSheet(painter);
    draw_info(painter, contentTop);
    curY = firstContentY();
}

void CKzPrintoutReport::draw_separator(QPainter& painter)
{
    // Lies in the blank line left below the last category: curY 400 with a half line of 10 gives
    // 390. After a page turn it can fall outside the content area and is then left out.
    const int y = curY - halfLineHeight;
    if (!drawingPass || y < contentTop || y > contentBottom)
        return;
    reset_clipping(painter);
    painter.drawLine(marginLeft, y, marginLeft + printWidth - 1, y);
}

// Prints one entry once, in whichever pass is set. The order of the calls below is the order on
// paper.
void CKzPrintoutReport::print_document(QPainter& painter)
{
    const int id = currentEntryId;
    PhotoMap photos[5];
    get_photos_info(id, photos[0], photos[1], photos[2], photos[3], photos[4]);
    first_page(painter);
    // Set by a category that put something on paper and cleared at each separator point, so that a
    // group without output does not add a second line.
    printed = false;
    CKzTexts* texts = CKzTexts::self();
    // A photo category's section heading notes its photos below the title.
    const auto heading = [&](int text, int photoType = 0) {
        QList<CText> cell{CText(texts->text(text))};
        // Photo types count from 1 and the array from 0; type 0 stands for a category without
        // photos.
        const QString note = photoType > 0 ? getImagesCountText(photos[photoType - 1], photoType) : QString();
        if (!note.isEmpty())
            cell << CText(note, smallFont);
        return fitHeading(painter, cell);
    };
    const auto richText = [&](int text, void (CKzPrintoutReport::*reader)(int, QList<QList<CText>>&) const,
                              int photoType = 0) {
        QList<QList<CText>> rows;
        (this->*reader)(id, rows);
        if (drawRichText(painter, heading(text, photoType), rows))
            printed = true;
    };
    const auto oneColumn = [&](int text, void (CKzPrintoutReport::*reader)(int, QList<QList<CText>>&) const,
                               int photoType = 0) {
        QList<QList<CText>> rows;
        (this->*reader)(id, rows);
        if (draw_table(painter, heading(text, photoType), rows) != 0)
            printed = true;
    };
    const auto twoColumns = [&](int text, const std::function<void(Column&, Column&)>& read,
                                Alignment alignment, int photoType = 0) {
        Column left;
        Column right;
        read(left, right);
        if (draw_table(painter, heading(text, photoType), left, right, alignment) != 0)
            printed = true;
    };
    // Sets printed itself.
    const auto threeColumns = [&](int text, const std::function<void(Column&, Column&, Column&)>& read,
                                  double r1, double r2, double r3, int photoType = 0) {
        Column first, second, third;
        read(first, second, third);
        const QString note = photoType > 0 ? getImagesCountText(photos[photoType - 1], photoType) : QString();
        drawTable4ThreeColumns(painter, texts->text(text), note, first, second, third, r1, r2, r3);
    };
    const auto separatorPoint = [&] {
        // The reset also applies when no line was drawn, as the next group starts afresh.
        if (printed)
            draw_separator(painter);
        printed = false;
    };

    oneColumn(WeatherHeading, &CKzPrintoutReport::get_weather); // 1
    separatorPoint();
    twoColumns(
        AttendeesHeading, [&](Column& l, Column& r) { get_attendee(id, l, r); }, EqualColumns); // 2
    printWorkforce(painter);                                                                    // 3
    separatorPoint();
    richText(ProgressHeading, &CKzPrintoutReport::get_progress, KVZSections::PhotoProgress); // 4
    richText(IncidentsHeading, &CKzPrintoutReport::get_incidents);                           // 5
    twoColumns(
        AcceptancesHeading, [&](Column& l, Column& r) { get_acceptance(id, l, r); }, EqualColumns); // 6
    separatorPoint();
    // The three numbers are the columns' shares of the width and add up to 1 in each of these
    // calls.
    threeColumns(
        DeficienciesHeading, [&](Column& a, Column& b, Column& c) { get_defects(id, a, b, c); }, 0.2, 0.6,
        0.2, KVZSections::PhotoDeficiency); // 7
    threeColumns(
        DelaysHeading, [&](Column& a, Column& b, Column& c) { get_advantage(id, a, b, c); }, 0.2, 0.6,
        0.2); // 8
    threeColumns(
        ObstructionsHeading, [&](Column& a, Column& b, Column& c) { get_invalidities(id, a, b, c); }, 0.2,
        0.6, 0.2, KVZSections::PhotoObstruction); // 9
    separatorPoint();
    twoColumns(
        MeasuresHeading, [&](Column& l, Column& r) { get_measures(id, l, r); }, FitRightColumn,
        KVZSections::PhotoConstructionMeasure); // 10
    // The same reader serves two categories: kind 1 here, kind 2 for the auxiliary services below.
    twoColumns(
        DirectivesHeading, [&](Column& l, Column& r) { get_tasks(id, 1, l, r); }, EqualColumns); // 11
    richText(InterventionsHeading, &CKzPrintoutReport::get_interventions);                       // 12
    separatorPoint();
    twoColumns(
        AuxiliaryServicesHeading, [&](Column& l, Column& r) { get_tasks(id, 2, l, r); }, EqualColumns); // 13
    twoColumns(
        ConcernsHeading, [&](Column& l, Column& r) { get_concerns(id, l, r); }, FitLeftColumn); // 14
    richText(TestsHeading, &CKzPrintoutReport::get_tests);                                      // 15
    // Whether the category is wanted for this entry is asked first; if not, even an empty heading
    // is left out.
    if (get_printStatus4TelephoneNotice(id))                                                    // 16
        threeColumns(
            TelephoneNoticesHeading,
            [&](Column& a, Column& b, Column& c) { get_telephone_notice(id, a, b, c); }, 0.42, 0.42, 0.16);
    if (get_printStatus4Notice(id)) // 17
        richText(NoticeHeading, &CKzPrintoutReport::get_notice);
    separatorPoint();
    oneColumn(MaterialsHeading, &CKzPrintoutReport::get_materials,
              KVZSections::PhotoConstructionMaterial);           // 18
    oneColumn(SpecimensHeading, &CKzPrintoutReport::get_sample); // 19
    separatorPoint();
    threeColumns(
        DocumentsHeading, [&](Column& a, Column& b, Column& c) { get_documents(id, a, b, c); }, 0.15, 0.15,
        0.7); // 20
    separatorPoint();
    printEquipment(painter); // 21
    // Gets the photo lists read at the start, so the albums and the counts in the headings rest on
    // the same data.
    drawAlbums(painter, photos);

    // Closes the last page; the ones before it were closed in turnSheet().
    if (drawingPass)
        after_print_page(painter);
}

void CKzPrintoutReport::printWorkforce(QPainter& painter)
{
    Column companies, counts, types, times, breaks, hours;
    double manHours = 0.0;
    // One call fills the six columns and also yields both totals, the persons as the result and
    // the hours through the last argument.
    const int persons =
        get_workforce(currentEntryId, companies, counts, types, times, breaks, hours, manHours);
    CKzTexts* texts = CKzTexts::self();
    QList<CText> heading{CText(texts->text(WorkforceHeading))};
    // A total of 0 gets no note, so the heading may consist of the title alone.
    if (persons > 0)
        heading << CText(texts->text(PersonsText).arg(persons), smallFont);
    // Two decimals in the default locale: 12.5 reads 12.50 or 12,50.
    if (manHours > 0.0)
        heading << CText(texts->text(ManHoursText).arg(QLocale().toString(manHours, 'f', 2)), smallFont);
    if (draw_table4Workforce(painter, fitHeading(painter, heading), companies, counts, types, times, breaks,
                             hours))
        printed = true;
}

void CKzPrintoutReport::printEquipment(QPainter& painter)
{
    Column equipment, times, remarks;
    int operatingMinutes = 0;
    int downtimeMinutes = 0;
    get_equipment(currentEntryId, equipment, times, remarks, operatingMinutes, downtimeMinutes);
    CKzTexts* texts = CKzTexts::self();
    QList<CText> heading{CText(texts->text(EquipmentHeading))};
    const QString hours = tr("Stunden");
    QString totals;
    if (operatingMinutes > 0)
        totals = texts->text(OperatingTotalText) + durationText(operatingMinutes) + QLatin1Char(' ') + hours;
    if (downtimeMinutes > 0) {
        // Both totals go into one heading item, split by a line feed just when the first is there;
        // with downtime alone the text starts without a blank line.
        if (!totals.isEmpty())
            totals += QLatin1Char('\n');
        totals += texts->text(DowntimeTotalText) + durationText(downtimeMinutes) + QLatin1Char(' ') + hours;
    }
    if (!totals.isEmpty())
        heading << CText(totals, smallFont);
    if (draw_table4Equipment(painter, fitHeading(painter, heading), equipment, times, remarks))
        printed = true;
}
