#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "ckztexts.h"
#include "kvzdiaryfixture.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvztestsupport.h"

#include <QPixmap>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
using PhotoMap = CKzPrintoutReport::PhotoMap;

const QSize Landscape(400, 300);
const QSize Portrait(300, 400);
const QSize Square(300, 300);
const QSize Tall(200, 700);

void exec(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text() + QLatin1Char(' ') + sql));
}

// A photo row; imageId 0 leaves the photo without a stored image.
void addPhoto(int id, int entryId, int type, int pos, int imageId, const QString& caption,
              const QVariant& company = QVariant(QVariant::Int),
              const QVariant& relation = QVariant(QVariant::Int))
{
    exec(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                        "company_id, date, relation_id) VALUES (?, ?, ?, ?, ?, ?, '', ?, '2026-03-05', ?)"),
         {id, entryId, pos, type, imageId > 0 ? QVariant(imageId) : QVariant(QVariant::Int), caption, company,
          relation});
}

// The page numbers (from 1) on which each text first appears, -1 when it is missing.
QList<int> pagesOf(const QStringList& pages, const QStringList& texts)
{
    QList<int> found;
    for (const QString& text : texts) {
        int page = -1;
        for (int p = 0; p < pages.size() && page < 0; ++p) {
            if (pages.at(p).contains(text))
                page = p + 1;
        }
        found << page;
    }
    return found;
}

// The vertical extent (top, bottom in points) of the first word of a page that starts with `word`.
QPair<double, double> wordRows(const QString& file, int page, const QString& word)
{
    const QString html =
        KvzTest::runTool(QStringLiteral("pdftotext"), {"-bbox", "-f", QString::number(page), "-l",
                                                       QString::number(page), file, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral("<word xMin=\"[^\"]*\" yMin=\"([^\"]*)\" xMax=\"[^\"]*\" "
                                               "yMax=\"([^\"]*)\">%1")
                                    .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? qMakePair(m.captured(1).toDouble(), m.captured(2).toDouble())
                        : qMakePair(-1.0, -1.0);
}

QString albumTitle(int type)
{
    return CKzTexts::self()->text(76 + type);
}
} // namespace

class TestReportAlbums : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    QTemporaryDir dir;
    int first = -1;
    int second = -1;
    QMap<QPair<int, int>, int> images;

    int image(const QSize& size)
    {
        const QPair<int, int> key(size.width(), size.height());
        if (!images.contains(key)) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(QColor(40, 120, 200));
            images.insert(key, diary->doc()->createImage(QPixmap::fromImage(picture)));
        }
        return images.value(key);
    }

    QStringList printPages(const QList<int>& ids, int* counted = nullptr)
    {
        const QString file = dir.filePath(QStringLiteral("albums.pdf"));
        CKzPrintoutReport printout(nullptr, ids);
        printout.print(CKzPrintout::Pdf, file, false, QString());
        if (counted)
            *counted = printout.pages;
        QStringList pages;
        const int count = KvzTest::pdfPages(file);
        for (int p = 1; p <= count; ++p)
            pages << KvzTest::pdfPageText(file, p);
        return pages;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(dir.isValid());
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        first = diary->addReport();
        second = diary->addReport();
        QVERIFY(first > 0 && second > 0);
        exec(QStringLiteral("UPDATE entry SET progress='Rohbau im Plan' WHERE id=?"), {first});
        exec(QStringLiteral(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
            "city, telephone, telefax, mobile, email, pos) VALUES (10, 2, 'Rohbau', '', '', "
            "'Bau GmbH', '', '', '', '', '', '', '', 1)"));
        exec(QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                            "roombook_number, pos) VALUES (40, ?, 4, ?, '', '', 1)"),
             {first, QStringLiteral("Riss in der Decke ") + QStringLiteral("und weiter ").repeated(60)});

        // Progress: L, P, L stored out of pos order, one photo without an image, a row of type 6.
        addPhoto(101, first, 1, 3, image(Landscape), QStringLiteral("Westseite"));
        addPhoto(102, first, 1, 1, image(Landscape), QStringLiteral("Ostseite"), 10);
        addPhoto(103, first, 1, 2, image(Portrait), QStringLiteral("Treppe"));
        addPhoto(104, first, 1, 4, 0, QStringLiteral("ohne Bild"));
        addPhoto(105, first, 6, 1, image(Landscape), QStringLiteral("Fremdtyp"));
        // Deficiencies: three portraits, the first with a long deficiency.
        addPhoto(201, first, 2, 1, image(Portrait), QStringLiteral("Mangel Decke"), 10, 40);
        addPhoto(202, first, 2, 2, image(Portrait), QStringLiteral("Mangel Wand"));
        addPhoto(203, first, 2, 3, image(Tall), QStringLiteral("Mangel Stütze"));
        // Obstructions: one tall portrait with a caption longer than its box.
        addPhoto(301, first, 3, 1, image(Tall),
                 QStringLiteral("Gerüst ") + QStringLiteral("gesperrt wegen Sturm ").repeated(300));
        // Construction measures: a square and a landscape share a page.
        addPhoto(401, first, 4, 1, image(Square), QStringLiteral("Schalung"));
        addPhoto(402, first, 4, 2, image(Landscape), QStringLiteral("Bewehrung"));
        // Materials: P, P, L, P.
        addPhoto(501, first, 5, 1, image(Portrait), QStringLiteral("Ziegel"));
        addPhoto(502, first, 5, 2, image(Tall), QStringLiteral("Mörtel"));
        addPhoto(503, first, 5, 3, image(Landscape), QStringLiteral("Beton"));
        addPhoto(504, first, 5, 4, image(Portrait), QStringLiteral("Stahl"));
        // The second report: one deficiency photo.
        addPhoto(601, second, 2, 1, image(Landscape), QStringLiteral("Mangel Tür"));
    }

    void init()
    {
        QSettings().remove(QStringLiteral("PDFExport"));
        CKzConfig::self()->set_default_values();
        KVZMessageBox::clearShown();
    }

    // Two reports in one run: the first with albums of all five categories, the
    // second with one deficiency photo counted on its own.
    void albumsOfAllCategories()
    {
        int counted = 0;
        const QStringList pages = printPages({first, second}, &counted);
        // First report: section page, albums of 2 + 1 + 1 + 1 + 2 pages; second: 2 pages.
        QCOMPARE(pages.size(), 10);
        QCOMPARE(counted, 2);
        QVERIFY(pages.at(7).contains(QStringLiteral("Seite 8/8")));
        QVERIFY(pages.at(9).contains(QStringLiteral("Seite 2/2")));
        QVERIFY(KVZMessageBox::shown().isEmpty());

        const QStringList firstReport = pages.mid(0, 8);
        QCOMPARE(
            pagesOf(firstReport, {albumTitle(1), albumTitle(2), albumTitle(3), albumTitle(4), albumTitle(5)}),
            (QList<int>{2, 4, 5, 6, 7}));
        QVERIFY(!pages.at(2).contains(albumTitle(1)));
        QVERIFY(!pages.at(7).contains(albumTitle(5)));
        // The progress and the deficiency headings note their photos.
        QCOMPARE(pages.at(0).count(QStringLiteral("(siehe 3 Fotos)")), 2);

        // Places follow pos; photos without an image or of another type are not counted.
        QCOMPARE(pagesOf(firstReport, {"Bild 1 von 3 von Leistungsstand", "Bild 2 von 3 von Leistungsstand",
                                       "Bild 3 von 3 von Leistungsstand", "Ostseite", "Treppe", "Westseite"}),
                 (QList<int>{2, 2, 3, 2, 2, 3}));
        const QString all = firstReport.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QStringLiteral("ohne Bild")));
        QVERIFY(!all.contains(QStringLiteral("Fremdtyp")));
        QVERIFY(!all.contains(QStringLiteral("von 4 von Leistungsstand")));
        QVERIFY(all.contains(QStringLiteral("Firma: Bau GmbH")));
        QVERIFY(all.contains(QStringLiteral("05.03.2026")));

        // The deficiency caption is cut in its description and keeps its tail.
        const QString deficiencies = pages.at(3);
        QVERIFY(deficiencies.contains(QStringLiteral("Bild 1 von 3 von Mängel")));
        QVERIFY(deficiencies.contains(QStringLiteral("Riss in der Decke")));
        QVERIFY(deficiencies.contains(QStringLiteral("usw...")));
        QVERIFY(deficiencies.contains(QStringLiteral("Mangel Decke")));
        QVERIFY(deficiencies.contains(QStringLiteral("Bild 3 von 3 von Mängel")));
        // The caption under a very tall portrait is cut and stays above the page foot.
        QVERIFY(pages.at(4).contains(QStringLiteral("usw...")));
        const QString file = dir.filePath(QStringLiteral("albums.pdf"));
        const QPair<double, double> cut = wordRows(file, 5, QStringLiteral("usw..."));
        const QPair<double, double> foot = wordRows(file, 5, QStringLiteral("Tramveld"));
        QVERIFY(cut.first > 0 && foot.first > 0);
        QVERIFY2(cut.second <= foot.first,
                 qPrintable(QStringLiteral("%1 %2").arg(cut.second).arg(foot.first)));
        QCOMPARE(pagesOf(firstReport, {"Bild 1 von 4 von Baustoffe", "Bild 4 von 4 von Baustoffe"}),
                 (QList<int>{7, 8}));

        // The second report counts its own photos only.
        QVERIFY(pages.at(9).contains(QStringLiteral("Bild 1 von 1 von Mängel")));
        QVERIFY(pages.at(9).contains(albumTitle(2)));
    }

    // A report without photos ends on its section page.
    void reportWithoutPhotos()
    {
        const int bare = diary->addReport();
        QCOMPARE(printPages({bare}).size(), 1);
    }

    // A failed photo statement is reported in both passes; the report prints without albums.
    void photoReadFailure()
    {
        exec(QStringLiteral("ALTER TABLE image RENAME TO image_gone"));
        int counted = 0;
        const QStringList pages = printPages({first}, &counted);
        exec(QStringLiteral("ALTER TABLE image_gone RENAME TO image"));
        QCOMPARE(pages.size(), 1);
        QCOMPARE(counted, 1);
        QVERIFY(!pages.at(0).contains(QStringLiteral("siehe")));
        int reported = 0;
        for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
            reported += box.text.contains(QStringLiteral("get_photo_idents")) ? 1 : 0;
        QCOMPARE(reported, 2);
    }

    void photoNote_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("note");
        QTest::newRow("none") << 0 << 1 << "";
        QTest::newRow("one") << 1 << 1 << "(siehe Foto)";
        QTest::newRow("three") << 3 << 1 << "(siehe 3 Fotos)";
        QTest::newRow("other category only") << 3 << 2 << "";
    }
    void photoNote()
    {
        QFETCH(int, count);
        QFETCH(int, key);
        QFETCH(QString, note);
        PhotoMap map;
        if (count > 0)
            map.insert(key, QList<CPhoto>() << QVector<CPhoto>(count).toList());
        CKzPrintoutReport printout(nullptr, {first});
        QCOMPARE(printout.getImagesCountText(map, 1), note);
    }
};

KVZ_TEST_MAIN(TestReportAlbums)
#include "tst_reportalbums.moc"
