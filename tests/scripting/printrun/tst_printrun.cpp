/*
 * Drives KVZScriptEnv::processPrinting() with small or shipped scripts and checks what comes out:
 * a refusal, a proposed file name, one picture file per page, or a PDF. A DiaryFixture supplies
 * the document and a ScriptFolder the scripts, and both have to be in place before the run.
 * Further tests call make_font_js() and str_split() on their own and look at the generated font
 * script or the fields found. The last test feeds saved pictures to the preview widget and steps
 * through them.
 */
#include "kvzallentrytablemodel.h"
#include "kvzdialogs.h"
#include "kvzdiaryfixture.h"
#include "kvzfakelayoutbackend.h"
#include "kvzfiledialoghelper.h"
#include "kvzpdftools.h"
#include "kvzpictures.h"
#include "kvzprintpreviewa4pagewidget.h"
#include "kvzprintpreviewwidget.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"
#include "printmanager.h"
#include "printscriptenv.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

using KvzTest::DiaryFixture;
using KvzTest::RecordingTranslator;
using KvzTest::ScriptFolder;

namespace {
// Returns a null string when the file cannot be opened, which lets a test tell that no font script
// was written.
QString fontScript()
{
    QFile file(KVZScriptEnv::fontScriptFolder() + QStringLiteral("/fontcreate.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QImage played(const QString& pictureFile)
{
    QPicture picture;
    picture.load(pictureFile);
    return KvzTest::playedPage(picture, 1050);
}

// Counts pixels near pure yellow. White fails on blue (255 is not below 60) and black on red, so
// paper and text do not count; the margins let slightly blended pixels through. Each comparison
// adds 0 or 1.
int yellowPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) < 60;
        }
    }
    return count;
}

void setProjectName(KVZDocument* doc, const QString& name)
{
    QVERIFY(doc->modelKvz()->setDataById(1, QStringLiteral("name"), name));
    QVERIFY(doc->modelKvz()->submitAll());
}

// The fixed part of every printing script folder: no fonts list, an empty common.js.
void writePlainScripts(const ScriptFolder& folder, const QByteArray& entries)
{
    folder.write(QStringLiteral("common.js"), "");
    folder.write(QStringLiteral("print-common.js"), "");
    folder.write(QStringLiteral("print-entries.js"), entries);
}
} // namespace

// The printing run: its refusals, PDF names, picture files, the fonts script, the
// shipped layouts on a diary, and the preview of the pictures.
class TstPrintRun : public QObject
{
    Q_OBJECT

private slots:
    void refusedRunsEvaluateNothing()
    {
        DiaryFixture diary;
        ScriptFolder folder;
        // These scripts leave a trace in the translator when they are evaluated, so an empty ran()
        // at the end shows that none was started.
        folder.writeRecording({"common.js", "print-common.js", "print-entries.js"});
        // Removed first, so that a script left by an earlier run cannot hide whether this test
        // wrote one.
        QFile::remove(KVZScriptEnv::fontScriptFolder() + QStringLiteral("/fontcreate.js"));
        RecordingTranslator translator;
        KVZScriptEnv env;
        QList<QString> pictures;
        QVERIFY(!env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PDF, KVZScriptEnv::PRINTING_MODE_ENTRIES,
                                     diary.doc(), {1}, QString(), &pictures, QString(), false, false));
        // The list of shown dialogs is kept outside the test's own objects and must be emptied, or
        // the comparison below could see earlier entries.
        KVZDialogs::clearShown();
        QVERIFY(!env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PRINTER,
                                     KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {1}, QString(),
                                     &pictures, QString(), false, false));
        QCOMPARE(KVZDialogs::shown(), QStringList{"QPrintDialog"});
        QVERIFY(!env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PDF_DIALOG,
                                     KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {1}, QString(),
                                     &pictures, QString(), false, false));
        QVERIFY(translator.ran().isEmpty());
        QVERIFY(pictures.isEmpty());
        QVERIFY(fontScript().isNull());
    }

    void defaultPdfNames_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("withReport");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("name");
        // With a report in the list the name is the project, " - Bericht " and the report number;
        // modes 0 and 1 agree on this.
        QTest::newRow("report") << 0 << true << "Rathaus"
                                << "Rathaus - Bericht 1.pdf";
        QTest::newRow("list of reports") << 1 << true << "Rathaus"
                                         << "Rathaus - Bericht 1.pdf";
        QTest::newRow("no report") << 0 << false << "Rathaus"
                                   << "Rathaus.pdf";
        QTest::newRow("blank form") << 2 << true << "Rathaus"
                                    << "Rathaus - Formular.pdf";
        QTest::newRow("company list") << 3 << true << "Rathaus"
                                      << "Rathaus.pdf";
        // A slash would split the name into a folder and a file, so it becomes an underscore:
        // Halle 3/4 gives Halle 3_4.
        QTest::newRow("slash in the project") << 2 << false << "Halle 3/4"
                                              << "Halle 3_4 - Formular.pdf";
    }

    void defaultPdfNames()
    {
        QFETCH(int, mode);
        QFETCH(bool, withReport);
        QFETCH(QString, project);
        QFETCH(QString, name);
        DiaryFixture diary;
        ScriptFolder folder;
        setProjectName(diary.doc(), project);
        const int report = diary.addReport();
        QSqlQuery(*KVZDocument::database())
            .exec("UPDATE entry SET number='1' WHERE id=" + QString::number(report));
        // The number was set by SQL past the model, which would go on showing the old row without
        // a new select().
        diary.doc()->modelEntryAll()->select();
        KVZScriptEnv env;
        // The file dialog yields no name here, so the run is refused, but the request with its
        // proposed name has been recorded by then. The picture list may be null because this
        // target does not fill it.
        QVERIFY(!env.processPrinting(
            KVZScriptEnv::PRINTING_TARGET_PDF_DIALOG, KVZScriptEnv::PRINTING_MODE(mode), diary.doc(),
            withReport ? QList<int>{report} : QList<int>(), QString(), nullptr, QString(), false, false));
        const KVZFileDialogHelper::Request asked = KVZFileDialogHelper::requests().last();
        QCOMPARE(asked.caption, QStringLiteral("PDF erzeugen"));
        QCOMPARE(QFileInfo(asked.startPath).fileName(), name);
        QCOMPARE(asked.filter, QStringLiteral("PDF (*.pdf)"));
    }

    void pictureFilesPerPage()
    {
        DiaryFixture diary;
        ScriptFolder folder;
        // Page n carries a line n centimetres from the top.
        writePlainScripts(
            folder, "for (var n = 1; n <= 3; ++n)\n"
                    "  print.manager.createOutputPage('').createLine("
                    "[print.flags.UNIT_CENTIMETRE, 1, n, 10, n], 'c', [print.flags.UNIT_HIMETRIC, 10]);");
        KVZScriptEnv env;
        // The entry put in beforehand shows that the run appends to the list. It also shifts the
        // index, so that page n sits at n.
        QList<QString> pictures{QStringLiteral("vorher")};
        QVERIFY(env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES,
                                    KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {1}, QString(),
                                    &pictures, QString(), false, false));
        QCOMPARE(pictures.size(), 4);
        QCOMPARE(pictures.first(), QStringLiteral("vorher"));
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(pictures.at(n).endsWith(QLatin1String(".pic")));
            QPicture page;
            QVERIFY(page.load(pictures.at(n)));
            // Pictures use hundredths of a millimetre: page 2 has its line at 2 cm, so the centre
            // must be near 2000, give or take 10.
            QVERIFY(qAbs(page.boundingRect().center().y() - n * 1000) <= 10);
        }

        // Scripts that create no output still succeed and give one blank page, not an empty list.
        writePlainScripts(folder, "");
        pictures.clear();
        QVERIFY(env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES,
                                    KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {1}, QString(),
                                    &pictures, QString(), false, false));
        QCOMPARE(pictures.size(), 1);
        QPicture empty;
        QVERIFY(empty.load(pictures.first()));
        QVERIFY(empty.boundingRect().isEmpty());
    }

    // The term marks the flowing text as the flags say; without a term nothing is marked.
    void searchTermAndFlags_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<bool>("marked");
        // The printed text contains "Riss". Without flags "riss" matches it; with case it does
        // not, and "Ris" fails as a whole word because another s follows.
        QTest::newRow("term") << "riss" << false << false << true;
        QTest::newRow("case differs") << "riss" << true << false << false;
        QTest::newRow("part of a word") << "Ris" << false << true << false;
        QTest::newRow("null term, flags set") << QString() << true << true << false;
        QTest::newRow("empty term") << "" << false << false << false;
    }

    void searchTermAndFlags()
    {
        QFETCH(QString, term);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(bool, marked);
        DiaryFixture diary;
        ScriptFolder folder;
        // This script does not define createFonts(): it comes from the generated fontcreate.js and
        // has to be called before the text uses f1. The mark colour is pure yellow, which is what
        // yellowPixels() counts.
        writePlainScripts(folder,
                          "var m = print.manager, f = print.flags;\n"
                          "m.createColor('mark', [255, 255, 0]);\n"
                          "m.setFlowHighlightColor('mark');\n"
                          "m.createPage('p');\n"
                          "m.createLayout('L', 'L', 'p', 'body').createElement('body', '', "
                          "[f.UNIT_MILLIMETRE, 20, 20, 190, 270]);\n"
                          "createFonts();\n"
                          "m.createOutputLayout('L').createText('f1', 'black', 'Ein Riss in der Wand');");
        KVZScriptEnv env;
        QList<QString> pictures;
        QVERIFY(env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES,
                                    KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {1}, QString(),
                                    &pictures, term, caseSensitive, wholeWord));
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(yellowPixels(played(pictures.first())) > 100, marked);
    }

    void fontsList_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("call");
        // %1 is bold and %2 italic; the size is in tenths of a millimetre, so 70 means 7 mm.
        const QString plain = QStringLiteral(
            "  print.manager.createFont(\"f1\", \"Arial\", [print.flags.UNIT_LOMETRIC, 70], %1, %2);\n");
        QTest::newRow("plain") << QByteArray("f1,Arial,70,1,0") << plain.arg("true", "false");
        // Fields are not trimmed. The blank stays in the family name, and " 0" no longer reads as
        // false.
        QTest::newRow("blanks kept") << QByteArray("f1, Arial, 70, 1, 0")
                                     << QStringLiteral("  print.manager.createFont(\"f1\", \" Arial\", "
                                                       "[print.flags.UNIT_LOMETRIC,  70], true, true);\n");
        // Only texts made up of zeros read as false in these rows; "false", "no" and an empty
        // field all give true.
        QTest::newRow("0 and 00 false") << QByteArray("f1,Arial,70,0,00") << plain.arg("false", "false");
        QTest::newRow("false and no true") << QByteArray("f1,Arial,70,false,no") << plain.arg("true", "true");
        QTest::newRow("empty flag true") << QByteArray("f1,Arial,70,,") << plain.arg("true", "true");
        // Five fields are the minimum: a shorter line gives no call at all, while surplus fields
        // are ignored.
        QTest::newRow("four fields skipped") << QByteArray("f1,Arial,70,1") << QString();
        QTest::newRow("seven fields") << QByteArray("f1,Arial,70,1,0,x,y") << plain.arg("true", "false");
        QTest::newRow("comment") << QByteArray(";f1,Arial,70,1,0") << QString();
        QTest::newRow("CRLF") << QByteArray("f1,Arial,70,1,0\r") << plain.arg("true", "false");
        // Names go into JavaScript string literals, so a quote or backslash needs a backslash
        // before it; unescaped, the quote would end the string and break the script.
        QTest::newRow("quote and backslash escaped")
            << QByteArray("a\"b,C\\D,70,1,0")
            << QStringLiteral(
                   "  print.manager.createFont(\"a\\\"b\", \"C\\\\D\", [print.flags.UNIT_LOMETRIC, "
                   "70], true, false);\n");
    }

    void fontsList()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, call);
        ScriptFolder folder;
        // The empty line and the last line without a line break belong to the test: the first must
        // give nothing, the second must still be read.
        folder.write(QStringLiteral("fonts.txt"), line + "\n\nf9,Arial,10,0,0");
        KVZScriptEnv::make_font_js();
        const QString last = QStringLiteral("  print.manager.createFont(\"f9\", \"Arial\", "
                                            "[print.flags.UNIT_LOMETRIC, 10], false, false);\n");
        QCOMPARE(fontScript(), QStringLiteral(" function createFonts() { \n") + call + last + "}\n");
    }

    void longFontsLineEndsTheList()
    {
        ScriptFolder folder;
        // A line of 1000 characters stops the reading: f1 before it is kept, f2 after it is lost,
        // and the function is still closed so that the script stays complete.
        folder.write(QStringLiteral("fonts.txt"),
                     "f1,Arial,70,1,0\n" + QByteArray(1000, 'x') + "\nf2,Arial,37,0,0\n");
        KVZScriptEnv::make_font_js();
        const QString script = fontScript();
        QVERIFY(script.contains("\"f1\"") && !script.contains("\"f2\""));
        QVERIFY(script.endsWith("}\n"));
        // 999 characters are still a line.
        folder.write(QStringLiteral("fonts.txt"),
                     "f1,Arial,70,1,0," + QByteArray(983, 'x') + "\nf2,Arial,37,0,0\n");
        // The text up to the last comma has 16 characters, and 16 + 983 = 999. The long part is a
        // sixth field and so is ignored, and f2 is reached.
        KVZScriptEnv::make_font_js();
        QVERIFY(fontScript().contains("\"f2\""));
    }

    void withoutFontsListTheFixedFonts()
    {
        ScriptFolder folder;
        KVZScriptEnv::make_font_js();
        const QString script = fontScript();
        QVERIFY(script.startsWith("function createFonts()\n {\nprint.manager.createFont(\"f1\", \"Arial\", "
                                  "[print.flags.UNIT_LOMETRIC, 70], true, false);\n"));
        QVERIFY(script.endsWith(" } \n"));
        KvzTest::FakeLayoutBackend backend;
        print::PrintManager manager(backend);
        QScriptEngine engine;
        print::scriptenv::setupEngine(&engine, manager);
        // The script only defines the function, hence the added call. Running it in an engine
        // shows that the text is valid and which fonts it makes.
        engine.evaluate(script + "createFonts();");
        QVERIFY(!engine.hasUncaughtException());
        const QList<std::tuple<const char*, long, bool, bool>> fonts{
            {"f1", 70, true, false},  {"f2", 37, false, false}, {"f2b", 37, true, false},
            {"f2i", 37, false, true}, {"f3", 41, true, false},  {"f4", 20, false, false},
            {"f5", 30, false, false}};
        for (const auto& font : fonts) {
            const print::helper::Font* made = manager.findFont(std::get<0>(font));
            QVERIFY(made);
            QCOMPARE(made->family, print::string("Arial"));
            QCOMPARE(made->size.value, std::get<1>(font));
            QCOMPARE(made->bold, std::get<2>(font));
            QCOMPARE(made->italic, std::get<3>(font));
        }
    }

    void splitting_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("three") << QByteArray("a,b,c") << 6 << QStringList{"a", "b", "c"};
        // Fields past the limit are dropped; the rest is not joined to the last field, so b stays
        // b and does not become b,c,d.
        QTest::newRow("beyond the limit") << QByteArray("a,b,c,d") << 2 << QStringList{"a", "b"};
        // Two commas separate three fields, even empty ones; in the same way empty text is one
        // empty field, not none.
        QTest::newRow("empty fields") << QByteArray(",,") << 6 << QStringList{"", "", ""};
        QTest::newRow("empty text") << QByteArray("") << 6 << QStringList{""};
    }

    void splitting()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, max);
        QFETCH(QStringList, fields);
        char* found[8];
        // data() detaches the local copy, so whatever str_split() writes into the buffer leaves
        // the row's own data alone.
        const int count = KVZScriptEnv::str_split(text.data(), ',', found, max);
        QStringList got;
        for (int i = 0; i < count; ++i)
            got << QString::fromLatin1(found[i]);
        QCOMPARE(got, fields);
    }

    // The shipped layouts print a report with its head, sections and page numbers.
    void shippedScriptsPrintAReport()
    {
        DiaryFixture diary;
        ScriptFolder folder;
        folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
        setProjectName(diary.doc(), QStringLiteral("Neubau Kita Sonnenhof"));
        const int report = diary.addReport();
        diary.fillSections(report, 3);
        QString progress;
        // 400 numbered words make the text long enough to cross pages, and the numbers later show
        // lost or swapped parts.
        for (int i = 0; i < 400; ++i)
            progress += QStringLiteral("Estrich im Erdgeschoss eingebracht Abschnitt%1 ").arg(i);
        QSqlQuery query(*KVZDocument::database());
        // The text is pasted into the SQL, so it must hold no single quote, and no % with a digit
        // either, since the second arg() also searches the text already put in.
        QVERIFY(query.exec(QStringLiteral("UPDATE entry SET number='017', progress='%1', "
                                          "deficiencies='Ein Riss in der Bodenplatte' WHERE id=%2")
                               .arg(progress)
                               .arg(report)));
        QVERIFY(
            query.exec(QStringLiteral("UPDATE entry_progress SET description='Fugenband fehlt Achse' || id "
                                      "WHERE entry_id=%1")
                           .arg(report)));
        QVERIFY(query.exec(
            QStringLiteral("UPDATE entry_photo SET caption='Schalung Treppenhaus' WHERE entry_id=%1")
                .arg(report)));
        // The updates went straight to the database; the models have to read again or the layout
        // could print the old values.
        diary.doc()->modelEntryAll()->select();
        for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
            diary.doc()->modelEntrySection(KVZDocument::EntrySection(section), report)->select();

        KVZScriptEnv env;
        QSignalSpy errors(&env, &KVZScriptEnv::scriptErrorOccured);
        QList<QString> pictures;
        QVERIFY(env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES,
                                    KVZScriptEnv::PRINTING_MODE_ENTRIES, diary.doc(), {report}, QString(),
                                    &pictures, QStringLiteral("Riss"), false, false));
        // value() gives an empty variant when no error was emitted, so building the message cannot
        // reach past the end of the list.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.value(0).value(2).toString()));
        const int pages = pictures.size();
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        int marked = 0;
        for (const QString& page : pictures)
            marked += yellowPixels(played(page));
        QVERIFY(marked > 100);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("bericht.pdf"));
        // The same report as a PDF, now without a search term: marking must not change the layout,
        // so the page count has to equal that of the pictures.
        QVERIFY(env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PDF, KVZScriptEnv::PRINTING_MODE_ENTRIES,
                                    diary.doc(), {report}, pdf, nullptr, QString(), false, false));
        QVERIFY(errors.isEmpty());
        QCOMPARE(KvzTest::pdfPages(pdf), pages);
        const QStringList words = KvzTest::pdfWords(pdf);
        QStringList expected{"Bericht", "Nr.", "017", "Estrich"};
        for (int i = 0; i < 400; ++i)
            expected << QStringLiteral("Abschnitt%1").arg(i);
        expected << "Riss"
                 << "Bodenplatte"
                 << "Fugenband"
                 << "Schalung"
                 << "Treppenhaus";
        const QString all = words.join(' ');
        for (const QString& word : expected)
            QVERIFY2(all.contains(word), qPrintable(word));
        // The check above also finds Abschnitt1 inside Abschnitt10, so the order is tested here
        // for the 4 head words and the 400 numbered ones. An empty result means that none was
        // missing.
        QCOMPARE(KvzTest::firstMissingInOrder(words, expected.mid(0, 404)), QString());
        for (int page = 1; page <= pages; ++page)
            QVERIFY2(KvzTest::pdfPageText(pdf, page).contains(QStringLiteral("%1/%2").arg(page).arg(pages)),
                     qPrintable(QString::number(page)));
    }

    void previewSteps()
    {
        QTemporaryDir dir;
        QList<QString> files;
        // File n holds one line at 1000 * n, so the picture's top tells which file is on show.
        // Saving waits for end(), because the painter must finish recording first.
        for (int n = 0; n < 5; ++n) {
            QPicture picture;
            QPainter painter(&picture);
            painter.drawLine(0, 1000 * n, 100, 1000 * n);
            painter.end();
            files << dir.filePath(QStringLiteral("%1.pic").arg(n));
            QVERIFY(picture.save(files.last()));
        }
        KVZPrintPreviewWidget preview(nullptr);
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 0/0</b>"));
        // A4 at 3 pixels per millimetre: 210 * 3 = 630 and 297 * 3 = 891.
        QCOMPARE(preview.pageWidget()->size(), QSize(630, 891));
        preview.setPreviewFiles(files.mid(0, 3));
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 1/3</b>"));
        // Previous on the first page and next on the last leave the page where it is; the index
        // does not wrap.
        preview.ui.pushButtonPrev->click();
        QCOMPARE(preview.currentPage(), 0);
        preview.ui.pushButtonNext->click();
        preview.ui.pushButtonNext->click();
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 3/3</b>"));
        // Two steps lead from index 0 to 2. The label counts from 1, and the third file has its
        // line at 2000.
        QCOMPARE(preview.pageWidget()->picture().boundingRect().top(), 2000);
        preview.ui.pushButtonNext->click();
        QCOMPARE(preview.currentPage(), 2);
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 3/3</b>"));

        // A new list starts over at the first page, although page 3 was showing, so one step gives
        // 2/5.
        preview.setPreviewFiles(files);
        preview.ui.pushButtonNext->click();
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 2/5</b>"));
        // An empty list sets the index to -1 and drops the picture, while the label keeps its last
        // text. Both buttons must then do nothing, as there is no page to go to.
        preview.setPreviewFiles({});
        QCOMPARE(preview.currentPage(), -1);
        QVERIFY(preview.pageWidget()->picture().isNull());
        QCOMPARE(preview.ui.labelPage->text(), QStringLiteral("<b>Seite 2/5</b>"));
        preview.ui.pushButtonNext->click();
        preview.ui.pushButtonPrev->click();
        QCOMPARE(preview.currentPage(), -1);

        // The sheet is white and the page drawn on it in hundredths of a millimetre.
        preview.setPreviewFiles(files.mid(4));
        const QImage sheet = preview.pageWidget()->grab().toImage();
        QCOMPARE(sheet.size(), QSize(630, 891));
        QCOMPARE(sheet.pixelColor(300, 600), QColor(Qt::white));
        // The line runs from x = 0 to 100, that is 1 mm or 3 pixels, so only a narrow strip at the
        // left edge is drawn and x = 1 hits it.
        QVERIFY(sheet.pixelColor(1, 120) != QColor(Qt::white)); // 40 mm down: 120 pixels
    }
};

KVZ_TEST_MAIN(TstPrintRun)
#include "tst_printrun.moc"
