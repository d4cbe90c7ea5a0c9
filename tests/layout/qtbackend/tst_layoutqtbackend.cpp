/*
 * Checks what the painter back end measures and draws by recording into a QPicture and reading
 * either the replayed pixels or the picture's bounding rectangle. The drawing tests build a
 * PictureRun, which joins picture, adapter and manager, and call the back end directly with fixed
 * items. The manager has to be destroyed before the picture is read, because that ends the
 * painting. The back end works in hundredths of a millimetre, a replayed page has ten pixels to
 * the millimetre. The line fitting is compared with a slow reference that tries one candidate
 * after another.
 */
#include "kvzpictures.h"
#include "kvztestsupport.h"
#include "linefit.h"
#include "printflowitems.h"
#include "printitems.h"
#include "printmanager.h"
#include "printoutput.h"
#include "printqtbackend.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace print;
using namespace print::helper;
using namespace print::helper::flags;
using print::adapter::PrintQTAdapter;
using print::output::fixed::FixedImageItem;
using print::output::fixed::FixedLineItem;
using print::output::fixed::FixedTextItem;

namespace {
// The fitting the painter back end must reproduce: from the whole line, cut before
// the last blank while there is one, else drop the last character.
long naiveFit(const std::string& text, const std::function<bool(size_t)>& fits)
{
    // The line feed itself stays in the candidate, so it is measured and counted: "\nAbc" gives
    // the candidate "\n" and the result 1. Text after it is never offered to fits.
    const size_t lineFeed = text.find('\n');
    std::string candidate = lineFeed == std::string::npos ? text : text.substr(0, lineFeed + 1);
    if (candidate.empty())
        return 0;
    const auto characters = [](const std::string& s) { return QString::fromStdString(s).toUcs4().size(); };
    // Length is taken in code points, not bytes, so a lone "Ä" of two bytes counts as one
    // character and is kept even when fits refuses it. Without that floor a stretch narrower than
    // a letter would give 0, and a loop advancing by the result would stand still.
    while (characters(candidate) > 1 && !fits(candidate.size())) {
        const size_t blank = candidate.rfind(' ');
        if (blank != std::string::npos) {
            // Cuts the blank together with everything behind it. "Beton Fuge" at seven bytes: ten
            // do not fit, the blank at 5 leaves "Beton", five fit, and the loop further down adds
            // the blank again for a result of 6. If the only blank is at the very start, the
            // candidate becomes empty and just the leading blanks are counted.
            candidate.erase(blank);
        } else {
            size_t end = candidate.size() - 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 letter, so the cut walks back to the
            // lead byte: for "Ä", C3 84, it goes from 84 to C3 and removes both. Stopping earlier
            // would leave half a letter.
            while (end > 0 && (static_cast<unsigned char>(candidate[end]) & 0xC0) == 0x80)
                --end;
            candidate.erase(end);
        }
    }
    size_t count = candidate.size();
    // Looks at the whole text again, so blanks behind the cut join this line though they were not
    // measured, and the next line does not start with them.
    while (count < text.size() && text[count] == ' ')
        ++count;
    return long(count);
}

// One page played back at 0.1 mm per pixel.
QImage played(const QPicture& picture)
{
    return KvzTest::playedPage(picture, 2100);
}

bool isBlack(QRgb pixel)
{
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// A manager on the painter back end over a picture, with one font "f" of 5 mm.
struct PictureRun
{
    // The order of the members matters: the adapter takes the picture's address and the manager is
    // built on the adapter. Members are destroyed in reverse, so the manager goes first and the
    // picture last.
    QPicture picture;
    PrintQTAdapter adapter{&picture};
    std::unique_ptr<PrintManager> manager = std::make_unique<PrintManager>(adapter);
    backend::PrintQTBackend& backend = adapter.qtBackend();

    PictureRun()
    {
        manager->createFont("f", "Arial", Scale(UNIT_MILLIMETRE, 5), false, false);
        manager->prepareOutput();
    }
    // Ends painting; the picture is complete.
    QImage finish()
    {
        // Leaves manager null, so everything that passes run.manager.get() to the back end has to
        // come before.
        manager.reset();
        return played(picture);
    }
    // A Position takes its unit, then left, bottom, right and top, with y growing downwards:
    // (UNIT_MILLIMETRE, 10, 20, 100, 10) is a strip from 10 to 20 mm below the top of the page.
    // The colour is a name given to createColor, not a colour value.
    FixedTextItem text(const Position& position, const string& color, const string& content)
    {
        FixedTextItem item(position);
        item.font = "f";
        item.color = color;
        item.text = content;
        item.singleLine = true;
        return item;
    }
};

// The file's format follows from the ending of the name, and the file lives as long as dir. Its
// content does not matter, since the callers look only at sizes and rectangles.
QString writeImage(const QTemporaryDir& dir, const QString& name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}
} // namespace

Q_DECLARE_METATYPE(print::helper::Position)

// The painter back end: measuring and drawing on pictures replayed into images.
class TstLayoutQtBackend : public QObject
{
    Q_OBJECT

private slots:
    void pageAndFonts()
    {
        PictureRun run;
        Scale width;
        Scale height;
        QVERIFY(run.backend.getPageSize(run.manager.get(), width, height));
        QCOMPARE(width.unit, UNIT_HIMETRIC);
        QCOMPARE(width.value, 21000L);
        QCOMPARE(height.value, 29700L);
        QCOMPARE(run.backend.getPrintUnit(run.manager.get()), UNIT_HIMETRIC);
        QCOMPARE(run.manager->getPrintUnit(), UNIT_HIMETRIC);

        run.backend.prepareFont(run.manager.get(),
                                *run.manager->createFont("t", "Arial", Scale(UNIT_LOMETRIC, 37), true, true));
        const QFont& font = run.backend.font(run.manager.get(), "t");
        QCOMPARE(font.pixelSize(), 325);
        QVERIFY(font.bold() && font.italic());
        // A name never created measures with the defaults.
        QCOMPARE(run.backend.font(run.manager.get(), "none").family(), QStringLiteral("Arial"));
        Scale lineHeight;
        QVERIFY(run.backend.getFontHeight(run.manager.get(), "none", lineHeight));
        QVERIFY(lineHeight.value > 0);
    }

    void pictureKeepsItsWindowAndSwitchesDevice()
    {
        PictureRun run;
        QVERIFY(run.backend.painter()->window() != QRect(0, 0, 21000, 29700));
        FixedTextItem first = run.text(Position(UNIT_MILLIMETRE, 10, 20, 100, 10), "", "Erste");
        QVERIFY(run.backend.drawText(run.manager.get(), first));
        QPicture second;
        // Painting moves to the second picture here, while the manager and its font stay in use.
        // The two texts lie at opposite ends of the page, so one that landed in the wrong picture
        // would be found in a strip expected to be bare.
        run.adapter.replacePaintdev(&second);
        QVERIFY(run.backend.painter()->window() != QRect(0, 0, 21000, 29700));
        FixedTextItem other = run.text(Position(UNIT_MILLIMETRE, 10, 200, 100, 190), "", "Zweite");
        QVERIFY(run.backend.drawText(run.manager.get(), other));
        run.manager.reset();
        const auto darkIn = [](const QImage& image, int top) {
            int dark = 0;
            for (int y = top; y < top + 100; ++y) {
                for (int x = 100; x < 1000; ++x)
                    dark += isBlack(image.pixel(x, y));
            }
            return dark;
        };
        const QImage firstPage = played(run.picture);
        const QImage secondPage = played(second);
        QVERIFY(darkIn(firstPage, 100) > 100 && darkIn(firstPage, 1900) == 0);
        QVERIFY(darkIn(secondPage, 1900) > 100 && darkIn(secondPage, 100) == 0);

        // Any other device gets the page as its window.
        QImage image(210, 297, QImage::Format_ARGB32);
        backend::PrintQTBackend onImage(&image);
        onImage.replacePaintdev(&image);
        QCOMPARE(onImage.painter()->window(), QRect(0, 0, 21000, 29700));
    }

    void textColours_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("blackText");
        QTest::newRow("yellow marks") << QColor(255, 255, 0) << true << true;
        QTest::newRow("dark red text") << QColor(200, 0, 0) << false << false;
        QTest::newRow("white box") << QColor(255, 255, 255) << true << true;
        QTest::newRow("unknown colour is black") << QColor() << false << true;
    }

    void textColours()
    {
        QFETCH(QColor, color);
        QFETCH(bool, box);
        QFETCH(bool, blackText);
        PictureRun run;
        if (color.isValid())
            run.manager->createColor("c", color);
        // Grey ground, so that a white box shows.
        FixedLineItem ground(Position(UNIT_MILLIMETRE, 0, 50, 210, 50));
        ground.color = "ground";
        run.manager->createColor("ground", QColor(128, 128, 128));
        ground.thickness = Scale(UNIT_MILLIMETRE, 40);
        QVERIFY(run.backend.drawLine(run.manager.get(), ground));
        FixedTextItem item =
            run.text(Position(UNIT_MILLIMETRE, 20, 60, 200, 40), color.isValid() ? "c" : "x", "MMMMMMMMMM");
        QVERIFY(run.backend.drawText(run.manager.get(), item));
        const QImage image = run.finish();
        // The bottom right of the rectangle lies beyond the text: box colour or ground.
        const QColor corner = image.pixelColor(1990, 590);
        // Compares two truths: the corner has the item's colour exactly when a box is expected.
        // For the invalid colour the comparison with QColor() is false, which matches box being
        // false in that row.
        QCOMPARE(corner == (color.isValid() ? color : QColor()), box);
        if (!box)
            QCOMPARE(corner, QColor(128, 128, 128));
        int black = 0;
        int coloured = 0;
        for (int x = 200; x < 1000; ++x) {
            for (int y = 400; y < 600; ++y) {
                const QRgb pixel = image.pixel(x, y);
                black += isBlack(pixel);
                coloured += qRed(pixel) > 150 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
            }
        }
        QVERIFY2(blackText ? black > 500 : coloured > 500,
                 qPrintable(QStringLiteral("%1 %2").arg(black).arg(coloured)));
    }

    void emptyTextDrawsNothing()
    {
        PictureRun run;
        FixedTextItem item = run.text(Position(UNIT_MILLIMETRE, 20, 60, 200, 40), "", "");
        QVERIFY(run.backend.drawText(run.manager.get(), item));
        item.text = "${leer}";
        item.useVars = true;
        run.manager->getVarPool().setVar("leer", "");
        QVERIFY(run.backend.drawText(run.manager.get(), item));
        run.manager.reset();
        QVERIFY(run.picture.boundingRect().isEmpty());
    }

    void images_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<Position>("box");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("valign");
        QTest::addColumn<QRect>("drawn");
        // The image keeps its proportions and takes the smaller of two ratios. 400 by 300 in a
        // square of 1000 allows 2.5 and 3.33, so 2.5 gives 1000 by 750; in the next row the spare
        // 250 are halved into a y of 125.
        QTest::newRow("wide, top") << QSize(400, 300) << Position(UNIT_HIMETRIC, 0, 1000, 1000, 0) << 0 << 0
                                   << QRect(0, 0, 1000, 750);
        QTest::newRow("wide, middle") << QSize(400, 300) << Position(UNIT_HIMETRIC, 0, 1000, 1000, 0) << 0
                                      << 1 << QRect(0, 125, 1000, 750);
        QTest::newRow("smaller ratio wins") << QSize(3000, 2000) << Position(UNIT_HIMETRIC, 0, 5000, 5000, 0)
                                            << 0 << 0 << QRect(0, 0, 5000, 3333);
        // The rectangle is 2000 wide and high and starts at (1000, 1000). 100 by 200 pixels scale
        // by 10 to 1000 by 2000; the spare width of 1000 is halved, giving x = 1500. No height is
        // spare, so the bottom alignment leaves y at 1000.
        QTest::newRow("tall, centred, bottom")
            << QSize(100, 200) << Position(UNIT_HIMETRIC, 1000, 3000, 3000, 1000) << 1 << 2
            << QRect(1500, 1000, 1000, 2000);
        QTest::newRow("right") << QSize(100, 100) << Position(UNIT_MILLIMETRE, 10, 30, 50, 10) << 2 << 0
                               << QRect(3000, 1000, 2000, 2000);
    }

    void images()
    {
        QFETCH(QSize, pixels);
        QFETCH(Position, box);
        QFETCH(int, align);
        QFETCH(int, valign);
        QFETCH(QRect, drawn);
        QTemporaryDir dir;
        PictureRun run;
        FixedImageItem item(box);
        item.fileImage = true;
        item.path = writeImage(dir, "bild.png", pixels.width(), pixels.height());
        item.align = ALIGN(align);
        item.valign = VALIGN(valign);
        Scale width;
        Scale height;
        QVERIFY(run.backend.getImageSize(run.manager.get(), item, width, height));
        QCOMPARE(width.unit, UNIT_PIXEL);
        QCOMPARE(width.value, long(pixels.width()));
        QCOMPARE(height.value, long(pixels.height()));
        QVERIFY(run.backend.drawImage(run.manager.get(), item));
        run.manager.reset();
        QCOMPARE(run.picture.boundingRect(), drawn);
    }

    void manualImageSizeAndUnreadableImage()
    {
        QTemporaryDir dir;
        PictureRun run;
        FixedImageItem item(Position(UNIT_MILLIMETRE, 0, 100, 100, 0));
        item.path = writeImage(dir, "bild.png", 50, 50);
        item.fitting = FITTING_MANUAL;
        // Half of the 100 mm wide rectangle is 5000, and 20 read as millimetres is 2000. The
        // square image is stretched to that, since a manual size does not keep the proportions.
        item.width = Scale(UNIT_PERCENT, 50);
        item.height = Scale(UNIT_HIMETRIC, 20); // read in millimetres, as the rectangle
        QVERIFY(run.backend.drawImage(run.manager.get(), item));

        // This rectangle lies below the first, from 150 to 200 mm, so a mark made for the
        // unreadable file would stretch the bounding rectangle compared at the end. Both calls
        // still return true, with a width of 0.
        FixedImageItem broken(Position(UNIT_MILLIMETRE, 0, 200, 100, 150));
        QFile garbage(dir.filePath("kaputt.jpg"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("no picture");
        garbage.close();
        broken.path = garbage.fileName();
        Scale width;
        Scale height;
        QVERIFY(run.backend.getImageSize(run.manager.get(), broken, width, height));
        QCOMPARE(width.value, 0L);
        QVERIFY(run.backend.drawImage(run.manager.get(), broken));
        run.manager.reset();
        QCOMPARE(run.picture.boundingRect(), QRect(0, 0, 5000, 2000));
    }

    void lineThicknessIsThePenWidth()
    {
        PictureRun run;
        FixedLineItem line(Position(UNIT_MILLIMETRE, 20, 100, 190, 100));
        line.thickness = Scale(UNIT_MILLIMETRE, 1);
        QVERIFY(run.backend.drawLine(run.manager.get(), line));
        const QImage image = run.finish();
        int dark = 0;
        // Crosses the line at x = 100 mm, well between its ends. One millimetre makes ten pixels,
        // and two more or less allow for soft edges.
        for (int y = 950; y < 1050; ++y)
            dark += isBlack(image.pixel(1000, y));
        QVERIFY2(dark >= 8 && dark <= 12, qPrintable(QString::number(dark))); // 0.1 mm per pixel
    }

    void lineCharacterCounts()
    {
        PictureRun run;
        PrintManager* manager = run.manager.get();
        long count = -1;
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", "W", Scale(UNIT_HIMETRIC, 1), count));
        QCOMPARE(count, 1L);
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", "\nAbc", Scale(UNIT_HIMETRIC, 50000), count));
        QCOMPARE(count, 1L);
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", "", Scale(UNIT_HIMETRIC, 5000), count));
        QCOMPARE(count, 0L);
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", "Estrich  trocken",
                                                  Scale(UNIT_MILLIMETRE, 150), count));
        QCOMPARE(count, 16L);

        // A word of two-byte letters wider than the stretch breaks between whole letters.
        const string word = QStringLiteral("Ää").repeated(40);
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", word, Scale(UNIT_MILLIMETRE, 30), count));
        QVERIFY(count > 1 && count < long(word.size()));
        // Each letter here takes two bytes in UTF-8, so an odd count would have split one.
        QCOMPARE(count % 2, 0L);
        // The blanks at a break stay with the first line.
        const string words = "Schalung Bewehrung Beton Nachbehandlung";
        QVERIFY(run.backend.getLineCharacterCount(manager, "f", words, Scale(UNIT_MILLIMETRE, 40), count));
        QVERIFY(count > 0 && count < long(words.size()));
        QCOMPARE(words[size_t(count) - 1], ' ');
        QVERIFY(words[size_t(count)] != ' ');
    }

    // The fitting takes the same lines as trying every candidate from the longest,
    // with few measurements however long the paragraph.
    void lineFittingMatchesTheNaiveFitting()
    {
        // The fixed seed gives the same 400 texts in each run, so a failing round can be repeated.
        // The pieces mix words, double blanks, line feeds and two-byte letters.
        QRandomGenerator random(7);
        const QStringList pieces{"Beton", "Fuge", "Ä", "ßß", "Bewehrungsanschluss", " ", "  ", "\n", "Ö1"};
        for (int round = 0; round < 400; ++round) {
            QString text;
            const int length = int(random.bounded(1, 40));
            for (int i = 0; i < length; ++i)
                text += pieces.at(int(random.bounded(pieces.size())));
            const std::string bytes = text.toStdString();
            const size_t width = size_t(random.bounded(1, 120));
            // Every byte one unit wide.
            const auto fits = [&](size_t prefix) { return prefix <= width; };
            QCOMPARE(helper::fitLineBytes(bytes, fits), naiveFit(bytes, fits));
        }

        std::string paragraph;
        for (int i = 0; i < 20000; ++i)
            paragraph += "Mauerwerk ";
        // Cutting word by word from 200000 bytes would take nearly 20000 measurements; a search
        // that halves the range needs about 18, since 2^18 is 262144.
        int measured = 0;
        const long count = helper::fitLineBytes(paragraph, [&](size_t prefix) {
            ++measured;
            return prefix <= 95;
        });
        QCOMPARE(count, 90L); // nine words with the blank after the ninth
        QVERIFY2(measured < 20, qPrintable(QString::number(measured)));
    }
};

KVZ_TEST_MAIN(TstLayoutQtBackend)
#include "tst_layoutqtbackend.moc"
