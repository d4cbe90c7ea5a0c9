/*
 * Prepares, advances and closes a print run that goes to a printer, to page pictures for the
 * preview or to a PDF file. init creates the printer object and picks the target through
 * set_output; setOutput4PDF is another way to pick a PDF file and needs an existing printer. A
 * false result means that no target was set up, for instance because a dialog was cancelled.
 * new_page then ends a page during the run, and after_print deletes the printer and shows or
 * discards the result. The page files, the PDF path and runFailed carry the state from one step to
 * the next.
 */
#include "ckzconfig.h"
#include "ckzprintgeometry.h"
#include "ckzprintout.h"
#include "ckzprintpreview.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzdesktop.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {
const QString PdfSuffix = QStringLiteral("pdf");

const char* pdfDirKey(int pdfKind)
{
    switch (pdfKind) {
    case 1:
        return CKzPrintout::CompanyListPdfDirKey;
    case 2:
        return CKzPrintout::DeficiencyListPdfDirKey;
    case 3:
        return CKzPrintout::EntryPdfDirKey;
    default:
        // Without a key, setOutput4PDF starts in the folder of the given path and remembers no
        // folder.
        return nullptr;
    }
}

// The folder followed by the file name of path, with native separators.
QString startPath(QString folder, const QString& path)
{
    // A folder "out" and a path "x/list.pdf" give "out/list.pdf" with native separators. A path
    // without a file name leaves the folder alone.
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty()) {
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
            folder += QLatin1Char('/');
        folder += name;
    }
    return QDir::toNativeSeparators(folder);
}

QString askPdfFile(const QString& start)
{
    return KVZFileDialogHelper::getSaveFileNameEndingIn(
        nullptr, CKzPrintout::tr("Speichern als PDF-Dokument"), start, CKzPrintout::tr("Pdf files (*.pdf)"),
        KVZFileDialogHelper::FileDialogDefault, PdfSuffix);
}

QString defaultPdfFolder(const QString& dir)
{
    if (!dir.isEmpty())
        return dir;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be named by the system without existing as a folder; the home
    // folder then takes its place.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return QDir::homePath();
    return documents;
}
} // namespace

bool CKzPrintout::init_printer()
{
    delete printer;
    printer = new QPrinter(QPrinter::HighResolution);
    printer->setColorMode(QPrinter::Color);
    printer->setPageSize(QPageSize(QPageSize::A4));
    // A failure of the previous run must not make after_print discard the output of this one.
    runFailed = false;
    return true;
}

bool CKzPrintout::init(Output kind, const QString& path, bool ask)
{
    // set_output chooses its branch by this member, so it has to be set first.
    output = kind;
    init_printer();
    return set_output(path, ask);
}

void CKzPrintout::update_margins()
{
    // The differences between paper and page are the borders of both sides together, in device
    // pixels. Resolution and page size must be final before this call, because the resulting
    // margins are pixels of that resolution.
    const QRectF paper = printer->paperRect(QPrinter::DevicePixel);
    const QRectF pageRect = printer->pageRect(QPrinter::DevicePixel);
    const CKzConfig* config = CKzConfig::self();
    const CKzPrintGeometry::PixelMargins margins = CKzPrintGeometry::marginsInPixels(
        int(paper.width() - pageRect.width()), int(paper.height() - pageRect.height()),
        printer->logicalDpiX(), printer->logicalDpiY(), config->leftMargin, config->rightMargin,
        config->topMargin, config->bottomMargin);
    marginLeft = margins.left;
    marginRight = margins.right;
    marginTop = margins.top;
    marginBottom = margins.bottom;
    logoPrintHeightPx = CKzPrintGeometry::millimetresToPixels(logoPrintHeight, printer->logicalDpiY());
}

bool CKzPrintout::set_output(const QString& path, bool ask)
{
    if (!printer)
        return false;
    switch (output) {
    case Printer: {
        printer->setResolution(PrinterResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setOutputFormat(QPrinter::NativeFormat);
        CKzShared::idle();
        QPrintDialog dialog(printer, nullptr);
        if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
            return false;
        // The margins are taken after the dialog, as the user may have chosen a printer or paper
        // with other borders there.
        update_margins();
        return true;
    }
    case Picture: {
        printer->setResolution(FileResolution);
        // save_picture needs the paper size later to add the border around the page image.
        paperRect = printer->paperRect(QPrinter::DevicePixel).toRect();
        pageFiles.clear();
        if (pageFolder.isEmpty())
            pageFolder = KVZDocument::findFreeTempFile(QString(), KVZDocument::TempKind::Folder);
        if (pageFolder.isEmpty())
            return false;
        pageImage = QImage(printer->pageRect(QPrinter::DevicePixel).size().toSize(), QImage::Format_RGB32);
        // An inch fits 39.37 times into a metre, so 300 dots per inch become 11811 per metre. With
        // the printer's density in the image, fonts given in points get the same pixel size as on
        // the printer.
        pageImage.setDotsPerMeterX(int(printer->logicalDpiX() * 39.37007874015748));
        pageImage.setDotsPerMeterY(int(printer->logicalDpiY() * 39.37007874015748));
        // A new QImage of this size has undefined pixels until it is filled; this value is opaque
        // white.
        pageImage.fill(0xFFFFFFFF);
        update_margins();
        return true;
    }
    case Pdf: {
        const QString folder = path.isEmpty() ? pdfDir : QFileInfo(path).absolutePath();
        const QString start = startPath(folder, path);
        QString file;
        // Only a file chosen in the dialog is opened by after_print. Without the dialog an empty
        // path ends the set-up with false.
        if (ask) {
            file = askPdfFile(start);
            openPdf = true;
        } else {
            openPdf = false;
            file = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        }
        if (file.isEmpty())
            return false;
        return finishPdf(KVZFileDialogHelper::endingIn(file, PdfSuffix));
    }
    }
    return false;
}

bool CKzPrintout::removeOrReport(const QString& file)
{
    // exists follows symbolic links and reports a dangling one as missing, so links are asked for
    // separately and removed as well.
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return true;
    if (QFile::remove(file))
        return true;
    KVZMessageBox::critical(
        KVZDocumentHooks::parentWidget(), tr("Dateifehler"),
        tr("Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\nÜberprüfen "
           "Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte für die Datei.")
            .arg(QDir::toNativeSeparators(file)));
    return false;
}

bool CKzPrintout::finishPdf(QString file)
{
    // The old file goes before anything is printed, so a locked file is reported at once and not
    // after the whole run.
    if (!removeOrReport(file))
        return false;
    pdfDir = QFileInfo(file).absolutePath();
    pdfPath = file;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(FileResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    update_margins();
    return true;
}

bool CKzPrintout::setOutput4PDF(const QString& path, bool ask, int pdfKind, QString dir)
{
    if (!printer)
        return false;
    const QString defaultFolder = defaultPdfFolder(dir);
    const char* key = pdfDirKey(pdfKind);
    CKzSettings settings;
    settings.beginGroup(QLatin1String(PdfExportGroup));
    // A known kind starts in its remembered folder, or in the default one at the first export.
    QString folder =
        key ? settings.value(QLatin1String(key), defaultFolder).toString() : QFileInfo(path).absolutePath();
    if (folder.isEmpty())
        folder = QFileInfo(path).absolutePath();
    QString start = startPath(folder, path);

    // Without a question the remembered folder plays no part: the given path alone decides.
    if (!ask) {
        openPdf = false;
        const QString file = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        if (file.isEmpty())
            return false;
        return finishPdf(KVZFileDialogHelper::endingIn(file, PdfSuffix));
    }
    // Asks until the dialog is cancelled or the chosen file is free. A file that cannot be removed
    // becomes the next suggestion, and its folder is not remembered.
    for (;;) {
        const QString file = askPdfFile(start);
        openPdf = true;
        if (file.isEmpty())
            return false;
        if (!removeOrReport(file)) {
            start = file;
            continue;
        }
        if (key)
            settings.setValue(QLatin1String(key), QFileInfo(file).absolutePath());
        settings.endGroup();
        // finishPdf checks the file again, but finds it already removed and goes on.
        return finishPdf(file);
    }
}

bool CKzPrintout::save_picture()
{
    // The page number is padded to four digits, so page 3 becomes picture_0003.jpeg.
    const QString file = QDir::toNativeSeparators(
        pageFolder + QStringLiteral("/picture_%1.jpeg").arg(page, 4, 10, QLatin1Char('0')));
    const QImage scaled = pageImage.scaledToWidth(PreviewPageWidth, Qt::SmoothTransformation);
    // The border around the page shrinks by the same factor as the page. At a factor of 0.5, a
    // paper 200 pixels wider than the page adds 100 pixels, and the page is drawn 50 pixels from
    // the left.
    const double factor = double(scaled.width()) / double(pageImage.width());
    const int extraWidth =
        paperRect.width() > pageImage.width() ? int((paperRect.width() - pageImage.width()) * factor) : 0;
    const int extraHeight =
        paperRect.height() > pageImage.height() ? int(factor * (paperRect.height() - pageImage.height())) : 0;
    QImage canvas(scaled.width() + extraWidth, scaled.height() + extraHeight, QImage::Format_RGB32);
    canvas.setDotsPerMeterX(scaled.dotsPerMeterX());
    canvas.setDotsPerMeterY(scaled.dotsPerMeterY());
    canvas.fill(Qt::white);
    {
        // The block ends the painter before the canvas is saved.
        QPainter painter(&canvas);
        painter.drawImage(extraWidth / 2, extraHeight / 2, scaled);
    }
    QFile::remove(file);
    const bool saved = canvas.save(file);
    // A page that could not be written stays out of the list, so the preview does not count it.
    if (saved)
        pageFiles << file;
    return saved;
}

void CKzPrintout::new_page(QPainter& painter)
{
    Q_UNUSED(painter)
    if (output == Picture) {
        // One image serves for all picture pages, so it is stored before it is blanked. The last
        // page has no new_page after it and is left to after_print.
        save_picture();
        pageImage.fill(0xFFFFFFFF);
    } else if (printer) {
        printer->newPage();
    }
}

void CKzPrintout::discardOutput()
{
    if (output == Pdf && !pdfPath.isEmpty())
        QFile::remove(pdfPath);
    for (const QString& file : qAsConst(pageFiles))
        QFile::remove(file);
    pageFiles.clear();
}

void CKzPrintout::abandon_output()
{
    // after_print reads this flag and then removes the output instead of showing it.
    runFailed = true;
    if (printer)
        printer->abort();
}

void CKzPrintout::after_print()
{
    if (!printer)
        return;
    QElapsedTimer waited;
    waited.start();
    // Keeps the application responsive while the printer is still active, for at most 30 seconds.
    while (printer->printerState() == QPrinter::Active && waited.elapsed() < 30000)
        CKzShared::idle();
    // The printer is deleted before the output is touched, so that it no longer holds the PDF file
    // when that is removed or opened. A painter on it must have ended by now.
    delete printer;
    printer = nullptr;
    CKzShared::restore_cursor();

    if (runFailed) {
        discardOutput();
    } else if (output == Picture) {
        // Stores the last page: of 3 pages, new_page has saved 2, and the third is still in the
        // image.
        if (pageFiles.size() < pages)
            save_picture();
        {
            CKzPrintPreview preview(QApplication::activeWindow(), pageFiles);
            KVZDialogs::exec(&preview);
            // The preview has its own copy of the list and deletes the files when the block ends,
            // so the names kept here would be stale.
            pageFiles.clear();
        }
    } else if (output == Pdf && openPdf && !pdfPath.isEmpty()) {
        KVZDesktop::showFile(KVZDocumentHooks::parentWidget(), tr("Speichern als PDF-Dokument"), pdfPath);
    }
    if (!pageFolder.isEmpty()) {
        // rmdir removes just an empty folder, so this has to follow the deletion of the page
        // files. Clearing the name makes the next picture run look for a new folder.
        QDir().rmdir(pageFolder);
        pageFolder.clear();
    }
}
