/*
 * Turns a printing mode into pages on a printer, in a PDF file or as a set of pictures.
 * processPrinting settles the output device first, so a dialog that is not accepted ends the call
 * before an engine exists. It then writes the font script, evaluates the layout scripts against a
 * print manager and draws the manager's pages one by one. The font script comes from a
 * comma-separated list, or from a built-in table when that list cannot be opened.
 */
#include "kvzscriptenv.h"

#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzdraftmark.h"
#include "kvzfiledialoghelper.h"
#include "kvzsqltablemodel.h"
#include "kvztransactionrestore.h"
#include "printmanager.h"
#include "printqtbackend.h"
#include "printscriptenv.h"

#include <QDir>
#include <QFile>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScriptEngine>
#include <QStandardPaths>

#include <memory>

namespace {
const char* const FontScript = "fontcreate.js";

// Backslashes are doubled before quotes are escaped; the other way round, the backslash added for
// a quote would be doubled too and the string would end early.
QByteArray quoted(QByteArray text)
{
    text.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + text + '"';
}

// Only the first character counts: "0" gives false, while "1" or an empty field gives true.
QByteArray flag(const QByteArray& field)
{
    return field.startsWith('0') ? "false" : "true";
}

QByteArray createFontCall(const QByteArray& name, const QByteArray& family, const QByteArray& size,
                          const QByteArray& bold, const QByteArray& italic)
{
    return "print.manager.createFont(" + quoted(name) + ", " + quoted(family) +
           ", [print.flags.UNIT_LOMETRIC, " + size + "], " + bold + ", " + italic + ");\n";
}

// Defines createFonts just as fontScript does, so fontcreate.js offers the same function from
// either source.
QByteArray fixedFontScript()
{
    struct Fixed
    {
        const char* name;
        const char* size;
        const char* bold;
        const char* italic;
    };
    static const Fixed fonts[] = {{"f1", "70", "true", "false"},  {"f2", "37", "false", "false"},
                                  {"f2b", "37", "true", "false"}, {"f2i", "37", "false", "true"},
                                  {"f3", "41", "true", "false"},  {"f4", "20", "false", "false"},
                                  {"f5", "30", "false", "false"}};
    QByteArray script = "function createFonts()\n {\n";
    for (const Fixed& font : fonts)
        script += createFontCall(font.name, "Arial", font.size, font.bold, font.italic);
    return script + " } \n";
}

// Adds one createFont call per usable line; a list without any gives an empty createFonts, not the
// built-in fonts.
QByteArray fontScript(QFile& list)
{
    constexpr int MaxLine = 999;
    QByteArray script = " function createFonts() { \n";
    while (!list.atEnd()) {
        // Room for 999 characters, CR and LF, and one byte more: a longer line comes back above
        // MaxLine, and the check below ends the list there, keeping the fonts read so far.
        QByteArray line = list.readLine(MaxLine + 3);
        if (line.isEmpty())
            break; // read error
        const bool ended = line.endsWith('\n');
        if (ended)
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // A missing line feed is accepted only at the end of the list.
        if (line.size() > MaxLine || (!ended && !list.atEnd()))
            break;
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        // The fields point into the buffer of line, so they hold only for this turn of the loop.
        // Five are needed; a sixth is split off and ignored.
        char* fields[6];
        const int count = KVZScriptEnv::str_split(line.data(), ',', fields, 6);
        if (count < 5)
            continue;
        script += "  " + createFontCall(fields[0], fields[1], fields[2], flag(fields[3]), flag(fields[4]));
    }
    return script + "}\n";
}
} // namespace

// max must be at least 1, as an empty text still gives one empty field. The separator after the
// last permitted field cuts the text and the rest is dropped: "a,b,c" with max 2 gives "a" and
// "b".
int KVZScriptEnv::str_split(char* text, char separator, char** fields, int max)
{
    fields[0] = text;
    int count = 1;
    for (char* at = text; *at; ++at) {
        if (*at != separator)
            continue;
        *at = '\0';
        if (count >= max)
            return max;
        fields[count++] = at + 1;
    }
    return count;
}

QString KVZScriptEnv::fontScriptFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/Scripts");
}

void KVZScriptEnv::make_font_js()
{
    const QString folder = fontScriptFolder();
    // Opening a file creates no folders, so this has to come first.
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile out(folder + '/' + FontScript);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QFile list(KVZAppFolders::resolve(QStringLiteral("../Scripts/fonts.txt")));
    out.write(list.open(QIODevice::ReadOnly) ? fontScript(list) : fixedFontScript());
}

// Only the first report names the file; without one, or when its id is not found, the project name
// stands alone, as it does for the company list.
QString KVZScriptEnv::defaultPdfName(PRINTING_MODE mode, KVZDocument* document, const QList<int>& reportIds)
{
    const QString project =
        document->modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString();
    QString name = tr("%1.pdf").arg(project);
    if (mode == PRINTING_MODE_ENTRIES || mode == PRINTING_MODE_ENTRIES_LIST) {
        KVZAllEntryTableModel* reports = document->modelEntryAll();
        const int row = reportIds.isEmpty() ? -1 : reports->rowById(reportIds.first());
        // One arg call fills in both texts, so a "%2" inside the project name is not taken for the
        // number's place.
        if (row != -1)
            name =
                tr("%1 - Bericht %2.pdf")
                    .arg(project, KVZDraftMark::shown(
                                      reports->data(row, QStringLiteral("number"), Qt::EditRole).toString()));
    } else if (mode == PRINTING_MODE_EMPTYFORM) {
        name = tr("%1 - Formular.pdf").arg(project);
    }
    return CKzShared::safeFileName(name);
}

bool KVZScriptEnv::processPrinting(PRINTING_TARGET target, PRINTING_MODE mode, KVZDocument* document,
                                   QList<int> reportIds, QString pdfPath, QList<QString>* pictureFiles,
                                   QString searchTerm, bool caseSensitive, bool wholeWord)
{
    // Exactly one of the two gets set, and later tests of picture tell which. Declared first, they
    // outlive the adapter that paints on them.
    std::unique_ptr<QPicture> picture;
    std::unique_ptr<QPrinter> printer;
    if (target == PRINTING_TARGET_PICTURES) {
        picture = std::make_unique<QPicture>();
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setFullPage(true);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageOrientation(QPageLayout::Portrait);
    }
    if (target == PRINTING_TARGET_PDF_DIALOG)
        pdfPath = KVZFileDialogHelper::getSaveFileNameEndingIn(
            nullptr, tr("PDF erzeugen"), defaultPdfName(mode, document, reportIds), tr("PDF (*.pdf)"),
            KVZFileDialogHelper::FileDialogDefault, QStringLiteral("pdf"));
    if (target == PRINTING_TARGET_PDF || target == PRINTING_TARGET_PDF_DIALOG) {
        if (pdfPath.isEmpty())
            return false;
        printer->setOutputFileName(pdfPath);
        // Set explicitly, so a path without a .pdf ending gives a PDF too.
        printer->setOutputFormat(QPrinter::PdfFormat);
    } else if (target == PRINTING_TARGET_PRINTER) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        QPrintDialog dialog(printer.get());
        if (KVZDialogs::exec(&dialog) != QDialog::Accepted)
            return false;
    }

    // Declared before the engine, so it is destroyed after engine, adapter and manager.
    KVZTransactionRestore restore(document);
    auto engine = std::make_unique<QScriptEngine>();
    setupEngineI18n(*engine);
    document->setupScriptEngine(engine.get());
    QPaintDevice* device = picture ? static_cast<QPaintDevice*>(picture.get()) : printer.get();
    auto adapter = std::make_unique<print::adapter::PrintQTAdapter>(device);
    auto manager = std::make_unique<print::PrintManager>(*adapter);
    print::scriptenv::setupEngine(engine.get(), *manager);
    setupEngineTask(*engine, reportIds, -1);
    // A null term sets no highlight text; an empty one that is not null is passed on.
    if (!searchTerm.isNull())
        manager->setFlowHighlightText(searchTerm);
    manager->flowHighlightCaseSensitive = caseSensitive;
    manager->flowHighlightFindWord = wholeWord;

    // Written anew for each printout, so a changed fonts.txt counts from the next one.
    make_font_js();
    // Indexed by PRINTING_MODE, so the order must follow that enum; the range check below guards
    // the index.
    static const char* const modeScripts[] = {"print-entries.js", "print-entries.js", "print-emptyform.js",
                                              "print-companylist.js"};
    execScriptFile(*engine, QStringLiteral("common.js"), QString());
    execScriptFile(*engine, FontScript, fontScriptFolder());
    execScriptFile(*engine, QStringLiteral("print-common.js"), QString());
    if (mode >= PRINTING_MODE_ENTRIES && mode <= PRINTING_MODE_COMPANYLIST)
        execScriptFile(*engine, modeScripts[mode], QString());

    const auto savePicture = [&](std::unique_ptr<QPicture> done) {
        const QString name = document->getFreeTempFile(QStringLiteral("pic"));
        done->save(name);
        if (pictureFiles)
            pictureFiles->append(name);
    };
    // Pages are counted only after this call. The first goes onto the device the adapter was built
    // with; three pages as pictures are saved at n = 1, at n = 2 and after the loop.
    manager->prepareOutput();
    for (unsigned long n = 0; n < manager->getPageCount(); ++n) {
        if (n > 0 && picture) {
            auto next = std::make_unique<QPicture>();
            // The adapter moves to the new picture before the finished one is saved and destroyed.
            adapter->replacePaintdev(next.get());
            std::swap(picture, next);
            savePicture(std::move(next));
        } else if (n > 0) {
            // Called between pages only; before the first it would leave a blank sheet.
            printer->newPage();
        }
        manager->drawPage(n);
    }
    // Taken down in reverse order of construction, so the adapter is gone before the last picture
    // is saved.
    manager.reset();
    adapter.reset();
    engine.reset();
    if (picture)
        savePicture(std::move(picture));
    // Also reached when a script failed, as execScriptFile returns no result.
    return true;
}
