/*
 * Tests the blank form in two stages: the layout arithmetic with bare numbers, then whole forms
 * printed to PDF and read back. The printed result is compared with the fields the form object
 * holds after print(), such as its page count and headings. Configuration, texts and message box
 * are shared objects; init() restores the first and clears the last before each row, while the
 * test that edits texts resets the text model itself. A file name has to be handed to the dialog
 * helper before each print.
 */
#include "ckzconfig.h"
#include "ckzformblattgeometry.h"
#include "ckzprintoutformblatt.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzprinttextmodel.h"
#include "kvztestsupport.h"

#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
namespace Geometry = CKzFormblattGeometry;

class TestFormblatt : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        diary = std::make_unique<DiaryFixture>();
        QVERIFY(diary->created());
    }

    // Releases the diary after the last test, before the test object and its temporary directory
    // are destroyed.
    void cleanupTestCase() { diary.reset(); }

    // Undoes the font size and margins that printsEveryHeading() changes in the shared
    // configuration, and empties the message list that it expects to be empty after printing.
    void init()
    {
        CKzConfig::self()->set_default_values();
        KVZMessageBox::clearShown();
    }

    void geometry()
    {
        for (int line : {1, 17, 20, 33})
            QCOMPARE(Geometry::blockHeight(line), 7 * line);
        // The gap between the columns is 150: (1150 - 150) / 2 = 500 for each, and the right one
        // starts at 90 + 500 + 150 = 740.
        const Geometry::Columns even = Geometry::columns(1150, 90);
        QCOMPARE(even.width, 500);
        QCOMPARE(even.left, 90);
        QCOMPARE(even.right, 90 + 150 + 500);
        // With 1151 the halves would be 500.5. Both columns round down to stay equally wide, and
        // the spare pixel is left over at the right edge.
        const Geometry::Columns odd = Geometry::columns(1151, 90);
        QCOMPARE(odd.width, 500);
        QCOMPARE(odd.right + odd.width, 90 + 1151 - 1);
        // An odd heading height: the lines floor(1.5 h) apart, the last inside the block.
        QCOMPARE(Geometry::ruleOffsets(17), (QVector<int>{42, 67, 92, 117}));
        // The block is 7 * 17 = 119 high and the last line lies at 117. Rounding the step of 25.5
        // up to 26 would put it at 42 + 3 * 26 = 120, outside the block.
        QVERIFY(Geometry::ruleOffsets(17).last() <= Geometry::blockHeight(17));
    }

    void pages_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<QVector<int>>("perPage");
        // info 40, block 70, gap 10: a block needs 80 beside the first.
        QTest::newRow("exact fit") << 5 << 40 + 4 * 80 + 70 << QVector<int>{5};
        // Five blocks need 40 + 70 + 4 * 80 = 430 pixels. With 429 the fifth moves to a second
        // page.
        QTest::newRow("one pixel short") << 5 << 40 + 4 * 80 + 69 << QVector<int>{4, 1};
        QTest::newRow("no blocks") << 0 << 500 << QVector<int>{};
        // Even one block needs 40 + 70 = 110 of the 60 pixels, yet each page takes one.
        QTest::newRow("block taller than the page") << 3 << 60 << QVector<int>{1, 1, 1};
    }

    // Fills page after page as a print would and compares the result with pageCount(). The loop
    // ends only because blocksOnPage() gives at least 1 while blocks remain. Without blocks there
    // is still one page.
    void pages()
    {
        QFETCH(int, blocks);
        QFETCH(int, contentHeight);
        QFETCH(QVector<int>, perPage);
        QVector<int> filled;
        for (int done = 0; done < blocks;) {
            filled << Geometry::blocksOnPage(blocks - done, 40, 70, 10, contentHeight);
            done += filled.last();
        }
        QCOMPARE(filled, perPage);
        QCOMPARE(Geometry::pageCount(blocks, 40, 70, 10, contentHeight), std::max(1, perPage.size()));
    }

    // The point size also names the PDF, so it must differ from row to row.
    void printsEveryHeading_data()
    {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("tallBlocks");
        QTest::newRow("9 pt") << 9 << 10 << false;
        QTest::newRow("14 pt, wide margins") << 14 << 40 << false;
        QTest::newRow("24 pt") << 24 << 15 << false;
        QTest::newRow("block taller than the page") << 20 << 115 << true;
    }

    void printsEveryHeading()
    {
        QFETCH(int, pointSize);
        QFETCH(int, margin);
        QFETCH(bool, tallBlocks);
        CKzConfig* config = CKzConfig::self();
        config->contentsFont.setPointSize(pointSize);
        config->topMargin = margin;
        config->bottomMargin = margin;
        const QString file = dir.filePath(QStringLiteral("form%1.pdf").arg(pointSize));
        KVZFileDialogHelper::setNextFileName(file);
        CKzPrintoutFormblatt form(nullptr);
        form.print(true);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        const int pages = pdfPages(file);
        QCOMPARE(pages, form.pages);
        QCOMPARE(form.page, form.pages);
        QCOMPARE(form.block_dy, 7 * form.line_dy);
        // Makes sure that the row really produces the case it is meant for: only the last one may
        // have a block that does not fit below the page's info part.
        QCOMPARE(form.info_dy + form.block_dy > form.printHeight, tallBlocks);
        if (tallBlocks)
            QCOMPARE(pages, 21);

        QStringList expected;
        // The PDF is read as single words, so the headings are split at blanks too, and their
        // order is checked along with their presence.
        for (const QString& heading : form.headings)
            expected << heading.split(QLatin1Char(' '));
        QCOMPARE(form.headings.size(), 21);
        QCOMPARE(form.headings.at(12), CKzTexts::self()->text(20));
        const QString missing = firstMissingInOrder(pdfWords(file), expected);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfPageText(file, page);
            QVERIFY2(text.contains(QStringLiteral("Seite %1/%2").arg(page).arg(pages)), qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("Baubericht-Nr.:")));
            QVERIFY(text.contains(QStringLiteral("Baubegehung vom:")));
            // The start of a placeholder left in the text would mean that it was not replaced on
            // this page.
            QVERIFY(!text.contains(QStringLiteral("${page")));
        }
    }

    void userTexts()
    {
        KVZPrintTextModel* model = CKzTexts::self()->textModel;
        QVERIFY(model);
        // Finds the row by its standard text in column 0 and writes the user's text to column 1.
        // If several rows share a standard text, the first one is changed.
        const auto setText = [model](int id, const QString& text) {
            const QString standard = model->text(id);
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->data(model->index(row, 0)).toString() == standard) {
                    KVZMessageBox::setNextChoice(0); // placeholders used twice
                    QVERIFY(model->setData(model->index(row, 1), text));
                    return;
                }
            }
            QFAIL("no such text");
        };
        // One placeholder appears twice, so this also checks that each occurrence is replaced:
        // page 1 must read "Blatt 1 (1 von ...)".
        setText(40, QStringLiteral("Blatt ${page.cur} (${page.cur} von ${page.count})"));
        setText(0, QStringLiteral(""));
        setText(59, QStringLiteral("Gerätepark und Kräne:"));
        CKzPrintoutFormblatt form(nullptr);
        // The form was created before this call, and the edited texts are still expected in its
        // headings and its print.
        CKzTexts::self()->resetModel();
        QCOMPARE(form.headings.first(), QString());
        const QString file = dir.filePath(QStringLiteral("eigene.pdf"));
        KVZFileDialogHelper::setNextFileName(file);
        form.print(true);
        const QString first = pdfPageText(file, 1);
        QVERIFY2(first.contains(QStringLiteral("Blatt 1 (1 von %1)").arg(form.pages)), qPrintable(first));
        // The umlaut must come back from the PDF as a readable character, not just as a drawn
        // shape.
        QVERIFY(pdfWords(file).contains(QStringLiteral("Kräne:")));
    }
};

KVZ_TEST_MAIN(TestFormblatt)
#include "tst_formblatt.moc"
