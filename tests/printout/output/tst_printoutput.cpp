/*
 * Prints small documents to PDF files and page images under varying margins, fonts and project
 * records, then checks the files, the messages and the dialogs that result. A printout usually
 * goes through setOutput(), init_printer(), then setOutput4PDF() or set_output(), and last run(),
 * which draws the pages. Finished PDFs are read back with pdfinfo and pdftotext, so the checks
 * rest on what a reader would see. The CKzConfig object, the settings, the kvz record and the
 * recorded calls are shared by the cases and are brought to a known state in init().
 */
#include "ckzconfig.h"
#include "ckzprintout.h"
#include "ckzprintpreview.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzprinttextmodel.h"
#include "kvztestsupport.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <limits>

namespace {
// A printout that draws a given number of pages through the page protocol.
class PagesPrintout : public CKzPrintout
{
public:
    using CKzPrintout::CKzPrintout;

    // Draws count pages and tells whether before_print() found room for the contents. The loop
    // ends when page reaches count, so count must be at least 1. For 3 pages it frames three pages
    // and calls new_page() twice.
    bool run(int count)
    {
        QPainter painter;
        if (output == Picture)
            painter.begin(&pageImage);
        else
            painter.begin(printer);
        // Without room no page is drawn, but the painter is still ended and after_print() still
        // called, so the clean-up runs on both ways out.
        const bool room = before_print(painter);
        if (room) {
            // The total has to be set before the first page, as the frame prints it next to the
            // page number, for example "Seite 2/3".
            pages = count;
            for (page = 1;; ++page) {
                before_print_page(painter);
                reset_clipping(painter);
                // The frame is drawn with the same painter, so the font for the contents is set
                // again on each page.
                painter.setFont(contentsFont);
                draw_text_sl(painter, QRect(marginLeft, contentTop, printWidth, contentBottom - contentTop),
                             QStringLiteral("Inhalt %1").arg(page));
                after_print_page(painter);
                if (page == count)
                    break;
                // Reached between two pages, not after the last one, which would add an empty
                // page.
                new_page(painter);
            }
        }
        // The painter has to let go of the printer or image first: after_print() hands on the
        // finished output, to the opener or to the preview.
        painter.end();
        after_print();
        return room;
    }
};

using KvzTest::pdfPages;
using KvzTest::pdfPageText;

// Inside PagesPrintout the member run(int) hides this function; the test class uses this one for
// the PDF tools.
QString run(const QString& program, const QStringList& arguments)
{
    return KvzTest::runTool(program, arguments);
}

// Takes the SET part of an UPDATE, so texts must come in single quotes. A printout reads the
// record when it is constructed, which means this has to be called before. A failing check here
// returns from this helper alone; the case is marked as failed but goes on.
void setProject(const QString& assignments)
{
    QSqlQuery query(*KVZDocument::database());
    QVERIFY2(query.exec(QStringLiteral("UPDATE kvz SET ") + assignments),
             qPrintable(query.lastError().text()));
}

int storeImage(const QImage& image)
{
    // PNG is lossless, so a colour drawn from the logo can be compared exactly later on. The
    // picture also serves as its own thumbnail, which is why each placeholder occurs twice in the
    // statement.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QSqlQuery query(*KVZDocument::database());
    query.prepare(
        QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                       "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (:i, 'image/png', :w, :h, "
                       ":i, 'image/png', :w, :h)"));
    query.bindValue(QStringLiteral(":i"), data);
    query.bindValue(QStringLiteral(":w"), image.width());
    query.bindValue(QStringLiteral(":h"), image.height());
    query.exec();
    return query.lastInsertId().toInt();
}

// The words of a PDF with their boxes, as pdftotext reads them.
QStringList placedWords(const QString& file)
{
    // With -bbox pdftotext writes one line per word with its coordinates. Comparing two such lists
    // therefore compares positions as well as text.
    return run(QStringLiteral("pdftotext"), {"-bbox", file, "-"})
        .split('\n')
        .filter(QStringLiteral("<word "));
}

// Prints two pages of a list printout into the file; false when the run found no room.
bool printTwoPages(const QString& file)
{
    PagesPrintout printout(nullptr, QStringLiteral("Mängelliste"));
    printout.setOutput(CKzPrintout::Pdf);
    // The steps depend on each other, and the chain stops at the first that refuses. The false
    // means that no save dialog is opened; 2 is the kind of printout, which matters for the
    // remembered folder.
    return printout.init_printer() && printout.setOutput4PDF(file, false, 2, QString()) && printout.run(2);
}
} // namespace

// Each case builds its own printouts, often in a block of its own: the end of the block destroys
// the printout, and some effects, such as writing the PDF folder back to the config, happen just
// then.
class TestPrintOutput : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Shared by the cases, so files of earlier ones may still be there; it is removed with the
    // test object.
    QTemporaryDir dir;

private slots:
    void initTestCase();
    void init();

    void pdfPagesCarryTheFrame_data();
    void pdfPagesCarryTheFrame();
    void suffixRule_data();
    void suffixRule();
    void rememberedFolderPerKind();
    void targetThatCannotBeReplaced();
    void openerGetsThePathUnchanged();
    void pageImagesPreviewedAndDeleted();
    void noRoomForContentEndsTheRun_data();
    void noRoomForContentEndsTheRun();
    void storedFontsOutOfRangePrintAtTheirDefaults_data();
    void storedFontsOutOfRangePrintAtTheirDefaults();
    void fontsLeavingNoRoomAreNamed_data();
    void fontsLeavingNoRoomAreNamed();
    void cancelledSetUps();
    void previewCycles_data();
    void previewCycles();
    void logoAtZeroMarginIsDrawn();
    void projectRecord();
};

void TestPrintOutput::initTestCase()
{
    diary = std::make_unique<KvzTest::DiaryFixture>();
    QVERIFY(diary->created());
}

void TestPrintOutput::init()
{
    QSettings().remove(QStringLiteral("PDFExport"));
    CKzConfig* config = CKzConfig::self();
    // The defaults come first, so that the margins set next are not overwritten by them. Fonts and
    // margins changed by a case live on in the shared config object and are undone here.
    config->set_default_values();
    config->leftMargin = config->rightMargin = 15;
    config->topMargin = config->bottomMargin = 10;
    KVZMessageBox::clearShown();
    KVZDesktop::clearCalls();
    KVZDialogs::clearShown();
    // Left and right are filled and the centre is left empty, so a page carries four known texts
    // around its contents. Both logos are switched off.
    setProject(
        QStringLiteral("headline_left='Neubau Kita', headline_center='', headline_right='Bauleitung Ost', "
                       "footer_left='Fußzeile links', footer_center='', footer_right='Fußzeile rechts', "
                       "logo_image_id=0, logo_align=0, logo2_image_id=0, logo2_align=0"));
}

void TestPrintOutput::pdfPagesCarryTheFrame_data()
{
    QTest::addColumn<bool>("signature");
    QTest::newRow("list printout") << false;
    QTest::newRow("daily report") << true;
}

void TestPrintOutput::pdfPagesCarryTheFrame()
{
    QFETCH(bool, signature);
    const QString file = dir.filePath(QStringLiteral("frame.pdf"));
    {
        PagesPrintout printout(nullptr, QStringLiteral("Mängelliste"));
        // The signature line is the one difference between the two rows; the rest of the frame has
        // to be the same.
        printout.printSignatureLine = signature;
        printout.setOutput(CKzPrintout::Pdf);
        QVERIFY(printout.init_printer());
        QVERIFY(printout.setOutput4PDF(file, false, 2, QString()));
        QVERIFY(printout.run(3));
    }
    QCOMPARE(pdfPages(file), 3);
    QVERIFY(run(QStringLiteral("pdfinfo"), {file}).contains(QStringLiteral("(A4)")));
    // The middle page is read, so the frame is seen to be repeated after new_page(), with its own
    // number and the total of three.
    const QString second = pdfPageText(file, 2);
    for (const char* text : {"Neubau Kita", "Bauleitung Ost", "Fußzeile links", "Fußzeile rechts",
                             "Mängelliste", "Inhalt 2", "Seite 2/3"})
        QVERIFY2(second.contains(QString::fromUtf8(text)), text);
    // Compared with the flag, so the line has to be there for the daily report and missing from
    // the list.
    QCOMPARE(second.contains(QStringLiteral("Unterschrift Bauleitung")), signature);
    // The file name was given without asking, and in that case the finished PDF is not opened.
    QVERIFY(KVZDesktop::calls().isEmpty());

    // Every word lies inside the page box.
    const QString bbox = run(QStringLiteral("pdftotext"), {"-bbox", file, "-"});
    // The first page element gives the size that all words are measured against, in the same units
    // as their boxes.
    const QRegularExpressionMatch pageBox =
        QRegularExpression(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"")).match(bbox);
    QVERIFY(pageBox.hasMatch());
    const double width = pageBox.captured(1).toDouble();
    const double height = pageBox.captured(2).toDouble();
    // The pattern accepts a minus sign, so a word left of or above the page is matched and fails
    // the check; without it such a word would be passed over.
    QRegularExpressionMatchIterator words =
        QRegularExpression(
            QStringLiteral("xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\""))
            .globalMatch(bbox);
    int count = 0;
    while (words.hasNext()) {
        const QRegularExpressionMatch w = words.next();
        ++count;
        QVERIFY(w.captured(1).toDouble() >= 0 && w.captured(2).toDouble() >= 0);
        QVERIFY(w.captured(3).toDouble() <= width && w.captured(4).toDouble() <= height);
    }
    // Guards the loop above: if the pattern matched nothing, no word would be checked and the case
    // would pass.
    QVERIFY(count > 20);
}

// ".pdf" is added unless the name already ends in it, in upper or lower case. The end alone
// counts: "bericht.pdf.bak" becomes "bericht.pdf.bak.pdf", and another suffix is kept, not
// replaced.
void TestPrintOutput::suffixRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "bericht"
                               << "bericht.pdf";
    QTest::newRow("upper case") << "bericht.PDF"
                                << "bericht.PDF";
    QTest::newRow("pdf.bak") << "bericht.pdf.bak"
                             << "bericht.pdf.bak.pdf";
    QTest::newRow("other suffix") << "bericht.txt"
                                  << "bericht.txt.pdf";
}

void TestPrintOutput::suffixRule()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    // The old file is put at the final name, not at the one passed in, so its removal shows that
    // the suffix is settled before the target is cleared.
    QFile old(dir.filePath(written));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    PagesPrintout printout(nullptr, QString());
    printout.setOutput(CKzPrintout::Pdf);
    printout.init_printer();
    QVERIFY(printout.setOutput4PDF(dir.filePath(name), false, 3, QString()));
    QCOMPARE(printout.pdfPath, dir.filePath(written));
    QVERIFY(!QFile::exists(dir.filePath(written))); // removed before anything is drawn
    printout.run(1);
    // The old file held plain text, so one readable page proves that a new PDF took its place.
    QCOMPARE(pdfPages(dir.filePath(written)), 1);
}

// The kind passed to setOutput4PDF() picks the settings key for the folder: 3 stands for
// stdEntryPDFDir, 2 for stdDeficiencyListPDFDir. A folder chosen for one kind must not become the
// start for another.
void TestPrintOutput::rememberedFolderPerKind()
{
    QDir(dir.path()).mkpath(QStringLiteral("reports"));
    const QString chosen = dir.filePath(QStringLiteral("reports/Bericht 7.pdf"));
    {
        PagesPrintout printout(nullptr, QString());
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        KVZFileDialogHelper::setNextFileName(chosen);
        QVERIFY(printout.setOutput4PDF(QStringLiteral("/elsewhere/Bericht 7.pdf"), true, 3, dir.path()));
        // Nothing is remembered yet, so the dialog starts in the default folder passed last. Of
        // the suggested path the file name alone is used; "/elsewhere" is dropped.
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath,
                 QDir::toNativeSeparators(dir.path() + QStringLiteral("/Bericht 7.pdf")));
        printout.run(1);
    }
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("PDFExport/stdEntryPDFDir")).toString(), dir.filePath("reports"));
    QVERIFY(!settings.contains(QStringLiteral("PDFExport/stdCompanyListPDFDir")));
    QCOMPARE(KVZDesktop::calls().size(), 1);
    // Read after the block because the printout writes its folder back to the config when it is
    // destroyed.
    QCOMPARE(CKzConfig::self()->pdfDir, dir.filePath("reports"));

    // The next report starts in that folder, a company list at its own default.
    for (const int kind : {3, 1}) {
        PagesPrintout printout(nullptr, QString());
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        // An empty name plays a cancelled save dialog. setOutput4PDF() then returns false, but the
        // start path it asked with is recorded and can be checked.
        KVZFileDialogHelper::setNextFileName(QString());
        QVERIFY(!printout.setOutput4PDF(QStringLiteral("Bericht 8.pdf"), true, kind, dir.path()));
        const QString folder = kind == 3 ? dir.filePath("reports") : dir.path();
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath,
                 QDir::toNativeSeparators(folder + QStringLiteral("/Bericht 8.pdf")));
    }

    // Without asking nothing is stored and nothing opened.
    KVZDesktop::clearCalls();
    // Emptied first, so that a key found afterwards could only come from the silent run.
    settings.remove(QStringLiteral("PDFExport"));
    {
        PagesPrintout printout(nullptr, QString());
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        QVERIFY(printout.setOutput4PDF(dir.filePath("silent.pdf"), false, 3, QString()));
        printout.run(1);
    }
    QVERIFY(!settings.contains(QStringLiteral("PDFExport/stdEntryPDFDir")));
    QVERIFY(KVZDesktop::calls().isEmpty());
    QCOMPARE(pdfPages(dir.filePath("silent.pdf")), 1);
}

void TestPrintOutput::targetThatCannotBeReplaced()
{
    // A directory with the name of the PDF stands in the way: it cannot be removed like an old
    // file, so the target has to be refused with a message.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("blocked.pdf")));
    const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
    {
        PagesPrintout printout(nullptr, QString());
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        QVERIFY(!printout.setOutput4PDF(blocked, false, 2, QString()));
        QCOMPARE(KVZMessageBox::lastShown().title, QString("Dateifehler"));
        QVERIFY(KVZMessageBox::lastShown().text.contains(QDir::toNativeSeparators(blocked)));
    }
    // Asking: the dialog opens again at the refused file until a usable one is chosen.
    KVZMessageBox::clearShown();
    PagesPrintout printout(nullptr, QString());
    printout.setOutput(CKzPrintout::Pdf);
    printout.init_printer();
    // Two names are queued and used in turn: the blocked one brings up the message and a second
    // dialog that starts at it, the free one is then accepted. Hence one box for two requests.
    KVZFileDialogHelper::setNextFileName(blocked);
    KVZFileDialogHelper::setNextFileName(dir.filePath("free.pdf"));
    QVERIFY(printout.setOutput4PDF(QStringLiteral("x.pdf"), true, 2, dir.path()));
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::toNativeSeparators(blocked));
    QCOMPARE(printout.pdfPath, dir.filePath("free.pdf"));
    // The folder is remembered on choosing the file; nothing has been printed at this point.
    QCOMPARE(QSettings().value("PDFExport/stdDeficiencyListPDFDir").toString(), dir.path());
}

void TestPrintOutput::openerGetsThePathUnchanged()
{
    // Quotes, $( ) and backticks have a meaning in a shell but are plain characters in a file
    // name. The opener has to get them as they are, as part of a local file URL.
    const QString file = dir.filePath(QStringLiteral("Bau \"Nord\" $(rm -rf x) `id`.pdf"));
    {
        PagesPrintout printout(nullptr, QString());
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        KVZFileDialogHelper::setNextFileName(file);
        QVERIFY(printout.setOutput4PDF(file, true, 3, dir.path()));
        printout.run(1);
    }
    QCOMPARE(KVZDesktop::calls().size(), 1);
    QCOMPARE(KVZDesktop::calls().first().url.toLocalFile(), file);
    QVERIFY(QFile::exists(file));
}

void TestPrintOutput::pageImagesPreviewedAndDeleted()
{
    QStringList files;
    QStringList labels;
    bool filesExisted = false;
    bool pagePainted = false;
    // The handler takes the place of running the preview and is called while run(3) is still busy,
    // so the variables it captures are filled by the time run() returns. What it returns counts as
    // the dialog's result.
    KVZDialogs::setNextHandler([&](QDialog* dialog) {
        auto* preview = qobject_cast<CKzPrintPreview*>(dialog);
        files = preview->pageFiles;
        // Has to be checked while the preview is open, since the files are gone once it is closed.
        filesExisted =
            std::all_of(files.begin(), files.end(), [](const QString& f) { return QFile::exists(f); });
        preview->show();
        labels << preview->labelPage->text();
        preview->buttonNext->click();
        labels << preview->labelPage->text();
        // From page 2 the first click leads back to page 1, the second wraps around to the last
        // page, 3.
        preview->buttonPrevious->click();
        preview->buttonPrevious->click();
        labels << preview->labelPage->text();
        // Reads the pixmap through Qt's property system from whatever widget the scroll area
        // holds; a widget without that property gives a null pixmap and fails the check.
        pagePainted = !preview->scrollArea->widget()->property("pixmap").value<QPixmap>().isNull();
        preview->buttonOk->click();
        return preview->result();
    });
    {
        PagesPrintout printout(nullptr, QStringLiteral("Vorschau"));
        printout.setOutput(CKzPrintout::Picture);
        printout.init_printer();
        QVERIFY(printout.set_output(QString(), false));
        QVERIFY(printout.run(3));
        // The printout has given its list away by now: the page files belong to the preview, which
        // deletes them.
        QVERIFY(printout.pageFiles.isEmpty());
    }
    QCOMPARE(KVZDialogs::shown(), QStringList{"CKzPrintPreview"});
    QCOMPARE(files.size(), 3);
    QVERIFY(files.at(0).endsWith(QStringLiteral("picture_0001.jpeg")));
    QVERIFY(files.at(2).endsWith(QStringLiteral("picture_0003.jpeg")));
    QVERIFY(files.at(0).startsWith(KVZDocument::tempRoot()));
    QCOMPARE(labels, (QStringList{"Seite 1/3", "Seite 2/3", "Seite 3/3"}));
    QVERIFY(filesExisted);
    QVERIFY(pagePainted);
    for (const QString& f : files)
        QVERIFY(!QFile::exists(f));
    // The folder made for the page images has to go as well, not just the files in it.
    QVERIFY(!QFileInfo::exists(QFileInfo(files.at(0)).absolutePath()));
}

void TestPrintOutput::noRoomForContentEndsTheRun_data()
{
    QTest::addColumn<int>("margin");
    // On A4 this leaves 297 - 2 * 70 = 157 mm of height, which the forty headline lines set in the
    // case have to use up.
    QTest::newRow("the dialog's widest") << 70;
    // Settings stored by an older import: the frame stays within its numbers.
    QTest::newRow("the integer limit") << std::numeric_limits<int>::max();
}

void TestPrintOutput::noRoomForContentEndsTheRun()
{
    QFETCH(int, margin);
    CKzConfig* config = CKzConfig::self();
    config->leftMargin = config->rightMargin = config->topMargin = config->bottomMargin = margin;
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    setProject(QStringLiteral("headline_left='%1'").arg(lines.join('\n')));
    const QString file = dir.filePath(QStringLiteral("noroom.pdf"));
    {
        PagesPrintout printout(nullptr, QStringLiteral("Titel"));
        printout.setOutput(CKzPrintout::Pdf);
        printout.init_printer();
        KVZFileDialogHelper::setNextFileName(file);
        // Asks for the file, since a PDF chosen that way would normally be opened after printing.
        // That gives the check for no opener calls its meaning.
        QVERIFY(printout.setOutput4PDF(file, true, 3, dir.path()));
        QVERIFY(!printout.run(5));
    }
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Fehler"));
    QCOMPARE(KVZMessageBox::lastShown().text,
             QString("Die Seitenränder lassen keinen Platz für den Inhalt."));
    // A run that ends early must not leave an empty or partial PDF behind.
    QVERIFY(!QFile::exists(file));
    QVERIFY(KVZDesktop::calls().isEmpty());

    // Page images: no preview either.
    PagesPrintout images(nullptr, QStringLiteral("Titel"));
    images.setOutput(CKzPrintout::Picture);
    images.init_printer();
    QVERIFY(images.set_output(QString(), false));
    QVERIFY(!images.run(5));
    // Picture output would end in the preview; without pages it must not come up.
    QVERIFY(KVZDialogs::shown().isEmpty());
}

void TestPrintOutput::storedFontsOutOfRangePrintAtTheirDefaults_data()
{
    QTest::addColumn<QString>("stored");
    // In Qt's font text the second field is the point size and the third the pixel size, with -1
    // for the one not set. The rows put an excessive value into one of them each.
    QTest::newRow("pixel size 2^31 - 1") << "Arial,-1,2147483647,5,50,0,0,0,0,0";
    QTest::newRow("10000 pt") << "Arial,10000,-1,5,50,0,0,0,0,0";
}

// Fonts stored by hand or by an older version beyond the font dialog's sizes print as
// their defaults do, word for word and box for box.
void TestPrintOutput::storedFontsOutOfRangePrintAtTheirDefaults()
{
    QFETCH(QString, stored);
    // Printed first, while the config still holds the defaults from init(), and kept as the
    // measure for the second file.
    const QString standard = dir.filePath(QStringLiteral("standard.pdf"));
    QVERIFY(printTwoPages(standard));
    QSettings settings;
    for (const char* key : {CKzConfig::HeaderFontKey, CKzConfig::TitleFontKey, CKzConfig::ContentsFontKey,
                            CKzConfig::FooterFontKey, CKzConfig::CopyrightFontKey})
        settings.setValue(QString::fromUtf8(CKzConfig::PrintoutGroup) + QString::fromUtf8(key), stored);
    // The config object keeps its fonts in memory, so the changed settings take effect only after
    // being read again.
    CKzConfig::self()->read_saved_values();

    const QString file = dir.filePath(QStringLiteral("gespeichert.pdf"));
    QVERIFY(printTwoPages(file));
    QVERIFY(KVZMessageBox::shown().isEmpty());
    QCOMPARE(pdfPages(file), 2);
    const QStringList words = placedWords(file);
    // Two empty lists would be equal as well, so the comparison needs a minimum of words to mean
    // anything.
    QVERIFY(words.size() > 10);
    QCOMPARE(words, placedWords(standard));
    QVERIFY(pdfPageText(file, 2).contains(QStringLiteral("Inhalt 2")));
}

// Sizes not under test stay at 10, 17 and 7 pt. 512 pt are about 181 mm, so header and footer
// together would need some 361 mm, while A4 with margins of 10 mm offers 277 mm.
void TestPrintOutput::fontsLeavingNoRoomAreNamed_data()
{
    QTest::addColumn<int>("headerSize");
    QTest::addColumn<int>("titleSize");
    QTest::addColumn<int>("footerSize");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QString>("message");
    const QString fonts = "Die Schriftgrößen lassen keinen Platz für den Inhalt: %1.\n"
                          "Wählen Sie unter „Schriftarten ändern“ kleinere Schriften.";
    QTest::newRow("title at 512 pt") << 10 << 512 << 7 << 10 << fonts.arg("Überschriften");
    QTest::newRow("header and footer at 512 pt")
        << 512 << 17 << 512 << 10 << fonts.arg("Kopfzeile, Fußzeile");
    // At their defaults the fonts would leave no room either: the margins are the cause.
    QTest::newRow("title at 512 pt within margins of 140 mm")
        << 10 << 512 << 7 << 140 << "Die Seitenränder lassen keinen Platz für den Inhalt.";
}

void TestPrintOutput::fontsLeavingNoRoomAreNamed()
{
    QFETCH(int, headerSize);
    QFETCH(int, titleSize);
    QFETCH(int, footerSize);
    QFETCH(int, margin);
    CKzConfig* config = CKzConfig::self();
    config->headerFont.setPointSize(headerSize);
    config->titleFont.setPointSize(titleSize);
    config->footerFont.setPointSize(footerSize);
    config->topMargin = config->bottomMargin = margin;
    const QString file = dir.filePath(QStringLiteral("zugross.pdf"));
    // False comes from run() here: the printer and the target are accepted, and the lack of room
    // shows when the frame is measured.
    QVERIFY(!printTwoPages(file));
    QFETCH(QString, message);
    // One box names all the fonts concerned; there must not be one for each.
    QCOMPARE(KVZMessageBox::shown().size(), 1);
    QCOMPARE(KVZMessageBox::lastShown().title, QString("Fehler"));
    QCOMPARE(KVZMessageBox::lastShown().text, message);
    QVERIFY(!QFile::exists(file));
}

void TestPrintOutput::cancelledSetUps()
{
    // The print dialog cancelled (the dialog runner rejects it): no run.
    {
        PagesPrintout printout(nullptr, QString());
        // Without a handler or a queued result the dialog is rejected, and init() has to pass that
        // on as false.
        QVERIFY(!printout.init(CKzPrintout::Printer, QString(), true));
        QCOMPARE(KVZDialogs::shown(), QStringList{"QPrintDialog"});
    }
    // Without a path the save dialog starts in the printout's PDF folder.
    PagesPrintout printout(nullptr, QString());
    printout.setDir(dir.path());
    KVZFileDialogHelper::setNextFileName(QString());
    QVERIFY(!printout.init(CKzPrintout::Pdf, QString(), true));
    QCOMPARE(KVZFileDialogHelper::requests().last().startPath, QDir::toNativeSeparators(dir.path()));
    // No path and no question leave nothing to write to, so this is refused without a dialog.
    QVERIFY(!printout.init(CKzPrintout::Pdf, QString(), false));
    QVERIFY(KVZDesktop::calls().isEmpty());
}

void TestPrintOutput::previewCycles_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("labels"); // shown, after next, after previous twice
    // With no pages the number stays 0, so stepping must cope with a count of zero. With two pages
    // it goes 1, 2, then back to 1 and around to 2.
    QTest::newRow("no pages") << 0 << QStringList{"Seite 0/0", "Seite 0/0", "Seite 0/0"};
    QTest::newRow("one page") << 1 << QStringList{"Seite 1/1", "Seite 1/1", "Seite 1/1"};
    QTest::newRow("two pages") << 2 << QStringList{"Seite 1/2", "Seite 2/2", "Seite 2/2"};
}

void TestPrintOutput::previewCycles()
{
    QFETCH(int, count);
    QFETCH(QStringList, labels);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        QImage page(200, 280, QImage::Format_RGB32);
        page.fill(Qt::white);
        files << dir.filePath(QStringLiteral("page%1.jpeg").arg(i));
        QVERIFY(page.save(files.last()));
    }
    {
        // The preview takes over the files passed to it. They are still there after OK and go when
        // the preview is destroyed, which is why the block ends before the last check.
        CKzPrintPreview preview(nullptr, files);
        preview.show();
        QStringList shown{preview.labelPage->text()};
        preview.buttonNext->click();
        shown << preview.labelPage->text();
        preview.buttonPrevious->click();
        preview.buttonPrevious->click();
        shown << preview.labelPage->text();
        QCOMPARE(shown, labels);
        preview.buttonOk->click();
        for (const QString& f : files)
            QVERIFY(QFile::exists(f));
    }
    for (const QString& f : files)
        QVERIFY(!QFile::exists(f));
}

void TestPrintOutput::logoAtZeroMarginIsDrawn()
{
    QImage logo(400, 200, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const int id = storeImage(logo);
    // The headline texts are cleared so that nothing but the logo colours the places checked
    // below; alignment 1 puts it at the left margin.
    setProject(QStringLiteral("headline_left='', headline_right='', logo_image_id=%1, logo_align=1").arg(id));
    // With a margin of 0 the logo starts at x = 0, a valid position that must not be mistaken for
    // "not set".
    CKzConfig::self()->leftMargin = 0;
    PagesPrintout printout(nullptr, QString());
    printout.setOutput(CKzPrintout::Picture);
    printout.init_printer();
    QVERIFY(printout.set_output(QString(), false));
    QCOMPARE(printout.marginLeft, 0);
    // The page steps are called by hand and after_print() is left out, so the page image can be
    // examined and no preview opens.
    QPainter painter(&printout.pageImage);
    QVERIFY(printout.before_print(painter));
    printout.before_print_page(painter);
    // Ended before the pixels are read, and before the printout that owns the image is destroyed.
    painter.end();
    // The logo is scaled to the print height in pixels. Blue at x = 0 and white 5 pixels right of
    // its width show that it starts at the edge and ends where it should.
    QCOMPARE(printout.logo1.height(), printout.logoPrintHeightPx);
    QCOMPARE(printout.pageImage.pixelColor(0, printout.marginTop + 5), QColor(Qt::blue));
    QCOMPARE(printout.pageImage.pixelColor(printout.logo1.width() + 5, printout.marginTop + 5),
             QColor(Qt::white));
    KVZDialogs::setNextResult(QDialog::Rejected);
}

void TestPrintOutput::projectRecord()
{
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const int id = storeImage(logo);
    struct Case
    {
        int align1, align2, expected2;
    };
    // Two logos must not share a place: if both want the same, the second moves on by one, from 1
    // to 2, 2 to 3 and 3 around to 1. A 0 on either side is no clash, so {0, 2} keeps the 2 and
    // {1, 0} keeps the 0.
    for (const Case& c : {Case{1, 1, 2}, Case{2, 2, 3}, Case{3, 3, 1}, Case{1, 0, 0}, Case{0, 2, 2}}) {
        setProject(QStringLiteral("logo_image_id=%1, logo_align=%2, logo2_image_id=0, logo2_align=%3")
                       .arg(id)
                       .arg(c.align1)
                       .arg(c.align2));
        PagesPrintout printout(nullptr, QString());
        QCOMPARE(printout.logo1Align, c.align1);
        QCOMPARE(printout.logo2Align, c.expected2);
        QCOMPARE(printout.logo1.size(), QSize(40, 20));
        // The second logo has no picture, yet its alignment is worked out all the same.
        QVERIFY(printout.logo2.isNull());
        QCOMPARE(printout.headerInfos.at(0).text, QString("Neubau Kita"));
        QCOMPARE(printout.footerTexts.at(2), QString("Fußzeile rechts"));
    }
    QVERIFY(KVZMessageBox::shown().isEmpty());

    // The fonts are copies; destroying a printout writes the PDF folder back.
    PagesPrintout printout(nullptr, QString());
    // Changed after the printout was constructed; it has to go on with the 9 pt it copied then.
    CKzConfig::self()->contentsFont.setPointSize(30);
    QCOMPARE(printout.contentsFont.pointSize(), 9);
    printout.setDir(QStringLiteral("/tmp/pdf-here"));
    // Put back because the config object outlives this case, unlike the printout's copy.
    CKzConfig::self()->contentsFont.setPointSize(9);
}

// As the class is declared in this source file, its moc file has to be included here, after the
// definition.
KVZ_TEST_MAIN(TestPrintOutput)
#include "tst_printoutput.moc"
