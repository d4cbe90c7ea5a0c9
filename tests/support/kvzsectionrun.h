#pragma once

#include "ckzprintoutreport.h"

#include <QList>
#include <QPainter>
#include <QPrinter>

#include <functional>

// Header only: kvz_testsupport does not link the printout; the tests that use it do.
namespace KvzTest {
// One report laid out on a PDF through the printout's own page set-up, the
// section given run in the counting and then the drawing pass.
class SectionRun
{
public:
    SectionRun(int entryId, const QString& file) : printout(nullptr, {entryId}), file(file)
    {
        printout.currentEntryId = entryId;
        ok = printout.init(CKzPrintout::Pdf, QString(), file, false, 3) && painter.begin(printout.printer) &&
             printout.before_print(painter);
        painter.setFont(printout.contentsFont);
        const CKzPrintoutReport::RunMetrics m = CKzPrintoutReport::runMetrics(
            printout.text_area_sl(painter, CKzPrintout::TestText).size(), printout.printWidth);
        printout.gapWidth = m.gapWidth;
        printout.halfGapWidth = m.halfGapWidth;
        printout.lineHeight = m.lineHeight;
        printout.halfLineHeight = m.halfLineHeight;
        printout.headingWidth = m.headingWidth;
    }

    // Per pass: the section's answer, the y it left and the pages it took.
    struct Pass
    {
        int answer = 0;
        int y = 0;
        int pages = 0;
    };
    QList<Pass> run(const std::function<int(CKzPrintoutReport&, QPainter&)>& section, int startOffset = 0)
    {
        QList<Pass> passes;
        for (const bool drawing : {false, true}) {
            printout.drawingPass = drawing;
            printout.first_page(painter);
            printout.curY += startOffset;
            Pass pass;
            pass.answer = section(printout, painter);
            pass.y = printout.curY;
            pass.pages = printout.page;
            if (drawing)
                printout.after_print_page(painter);
            else
                printout.pages = printout.page;
            passes << pass;
        }
        painter.end();
        return passes;
    }

    CKzPrintoutReport printout;
    QPainter painter;
    QString file;
    bool ok = false;
};
} // namespace KvzTest
