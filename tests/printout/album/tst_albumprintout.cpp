/*
 * Checks the photo albums that CKzTablePrintout appends to a deficiency list: captions, numbering,
 * page counts and the finished PDF. initTestCase() fills a diary database once with deficiencies,
 * firms and photos under fixed ids, and the tests after it work from those rows. Captions and
 * images are looked up there by photo id, while the page layout works from the CPhoto sizes that a
 * test puts into relatedImages_ and unrelatedImages_ by hand. A test that prints therefore has to
 * keep ids, sizes and image counts in step. init() resets the configuration and the recorded
 * messages before the next test.
 */
#include "ckzconfig.h"
#include "ckzshared.h"
#include "ckztableprintout.h"
#include "ckztexts.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvztestsupport.h"

#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// A deficiency list of its own: four columns and the two photo albums.
class TestList : public CKzTablePrintout
{
public:
    TestList() : CKzTablePrintout(nullptr, 0, QStringLiteral("Mängelliste")) {}

    void add(const QString& text) { rows << QVector<QString>{text, QStringLiteral("b"), "c", "d"}; }

    void printPdf(const QString& file)
    {
        KVZFileDialogHelper::setNextFileName(file);
        print(true, QBitArray(), {}, file, 0.28, 0.28, 0.2, 0.24, QString());
    }
};

void exec(const QString& sql, const QVariantList& values = {})
{
    // Values are bound by position, so their order must follow the question marks. A failing
    // statement just logs its text and error, and the test goes on.
    QSqlQuery query(*KVZDocument::database());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        qWarning() << sql << query.lastError().text();
}

// Deficiencies, companies and photos under fixed ids.
enum : int
{
    // The image_cnt figures are stored by hand and needn't match the photo rows: Crack has 3 but
    // owns four photos, counting CrackBad.
    Crack = 17,      // image_cnt 3
    Joint = 23,      // image_cnt 2
    NoCount = 30,    // image_cnt NULL
    Firm = 5,        // "Estrich Meyer GmbH"
    DeletedFirm = 6, // removed after its photo was stored
    BlankFirm = 7,   // every field empty
    Crack1 = 101,    // title, date, firm
    Crack2 = 102,    // empty title, malformed date, deleted firm
    Crack3 = 103,    // no firm
    CrackBad = 104,  // image that does not decode
    Joint1 = 111,
    Joint2 = 112, // blank firm
    NoCount1 = 121,
    Unlinked1 = 131, // relation -1
    Unlinked2 = 132, // relation NULL
    Unlinked3 = 133,
    Unlinked4 = 134,
    Missing = 999
};

int storeImage(KVZDocument* doc, const QSize& size, Qt::GlobalColor color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return doc->createImage(pixmap);
}

int storeBrokenImage()
{
    // Written with plain SQL, since createImage() takes a pixmap and these bytes don't decode to
    // one. The row still claims 400 by 300, so its stored size doesn't reveal that the image is
    // unreadable.
    exec(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                        "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, 'image/jpeg', 400, "
                        "300, ?, 'image/jpeg', 40, 30)"),
         {QByteArray("kein Bild"), QByteArray("kein Bild")});
    QSqlQuery query(QStringLiteral("SELECT max(id) FROM image"), *KVZDocument::database());
    query.next();
    return query.value(0).toInt();
}

void storePhoto(int id, int entryId, QVariant relation, int imageId, const QString& caption,
                const QString& date, QVariant company)
{
    // The order of the values differs from that of the parameters: the firm comes before the date,
    // and the relation last. The photo's id also serves as its pos, so positions rise with the
    // ids.
    exec(QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                        "company_id, date, relation_id) VALUES (?, ?, ?, 2, ?, ?, '', ?, ?, ?)"),
         {id, entryId, id, imageId, caption, company, date, relation});
}

CPhoto photo(int id, const QSize& size)
{
    // Carries an id, a type and a size; title, date and firm have to come from the database row
    // with that id.
    CPhoto p;
    p.id = id;
    p.type = 2;
    p.width = size.width();
    p.height = size.height();
    return p;
}

const QSize Land(400, 300);
const QSize Port(300, 400);

QString header(int textId, int number, int count)
{
    // The first arg() fills the lowest place marker and the second the next one, so the order of
    // the calls matters. Taking the pattern from CKzTexts keeps the expectations free of the
    // actual wording.
    return CKzTexts::self()->text(textId).arg(number).arg(count);
}
} // namespace

class TestAlbumPrintout : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        // The expected captions contain German weekday names such as "Montag, 15.03.2021", which
        // depend on this default.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        CKzShared::setCompanyOutputFormat1FieldIdx1(
            CKzShared::getListIdxByCompanyField(QStringLiteral("company")));
        // With the second and third field at 0 the firm line is the company name alone, although
        // the record also has the type 'Estrichleger'.
        CKzShared::setCompanyOutputFormat1FieldIdx2(0);
        CKzShared::setCompanyOutputFormat1FieldIdx3(0);
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
        KVZDocument* doc = diary->doc();
        const int entry = diary->addReport();
        QVERIFY(entry > 0);
        const QString deficiency = QStringLiteral(
            "INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, pos, "
            "image_cnt) VALUES (?, ?, 4, ?, '', '', ?, ?)");
        exec(deficiency, {int(Crack), entry, QStringLiteral(" Riss im Estrich "), 1, 3});
        exec(deficiency, {int(Joint), entry, QStringLiteral("Fuge offen"), 2, 2});
        // A null QVariant of type Int is stored as SQL NULL, not as 0; the header for this
        // deficiency still shows a count of 0.
        exec(deficiency, {int(NoCount), entry, QStringLiteral("Putz lose"), 3, QVariant(QVariant::Int)});
        const QString company = QStringLiteral(
            "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
            "telephone, telefax, mobile, email, pos) VALUES (?, 2, 'Estrichleger', '', '', ?, '', '', '', "
            "'', "
            "'', '', '', ?)");
        exec(company, {int(Firm), QStringLiteral("Estrich Meyer GmbH"), 1});
        exec(company, {int(DeletedFirm), QStringLiteral("Abbruch AG"), 2});
        exec(company, {int(BlankFirm), QString(""), 3});

        const int land = storeImage(doc, Land, Qt::darkGreen);
        const int port = storeImage(doc, Port, Qt::darkBlue);
        const QVariant none(QVariant::Int);
        storePhoto(Crack1, entry, int(Crack), land, QStringLiteral(" Nordwand "), "2021-03-15", int(Firm));
        // The date isn't in the year-month-day form of the other photos, so the caption shows its
        // label with nothing after it.
        storePhoto(Crack2, entry, int(Crack), port, "", "15.03.2021", int(DeletedFirm));
        storePhoto(Crack3, entry, int(Crack), land, QStringLiteral("Ecke"), "2021-03-16", none);
        storePhoto(CrackBad, entry, int(Crack), storeBrokenImage(), "defekt", "2021-03-16", none);
        storePhoto(Joint1, entry, int(Joint), port, QStringLiteral("Fuge Süd"), "2021-03-17", none);
        storePhoto(Joint2, entry, int(Joint), port, QStringLiteral("Fuge West"), "2021-03-17",
                   int(BlankFirm));
        storePhoto(NoCount1, entry, int(NoCount), land, QStringLiteral("Putz"), "2021-03-18", none);
        // -1, NULL and 0 all occur here as the relation of a photo without a deficiency.
        storePhoto(Unlinked1, entry, -1, land, QStringLiteral("Ohne Bezug 1"), "2021-03-19", none);
        storePhoto(Unlinked2, entry, none, port, QStringLiteral("Ohne Bezug 2"), "2021-03-19", none);
        storePhoto(Unlinked3, entry, 0, land, QStringLiteral("Ohne Bezug 3"), "2021-03-19", none);
        storePhoto(Unlinked4, entry, -1, land, QStringLiteral("Ohne Bezug 4"), "2021-03-19", none);
        // Has to come after the photos, so that Crack2 was stored while its firm still existed.
        // Its caption must then have an empty firm part.
        exec(QStringLiteral("DELETE FROM company WHERE id=?"), {int(DeletedFirm)});
    }

    void init()
    {
        CKzConfig::self()->set_default_values();
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
    }

    // Headers of photos read one after the other; an empty entry for a photo
    // that cannot be read.
    void numbering_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<QStringList>("headers");
        // The number starts again at 1 with a new deficiency: 1, 2, 3 of 3, then 1, 2 of 2.
        QTest::newRow("per deficiency") << 1 << QVector<int>{Crack1, Crack2, Crack3, Joint1, Joint2}
                                        << QStringList{header(84, 1, 3), header(84, 2, 3), header(84, 3, 3),
                                                       header(84, 1, 2), header(84, 2, 2)};
        // An unreadable photo uses up no number: after CrackBad, Crack2 is still 2 of 3.
        QTest::newRow("undecodable skipped") << 1 << QVector<int>{Crack1, CrackBad, Crack2, Missing}
                                             << QStringList{header(84, 1, 3), "", header(84, 2, 3), ""};
        QTest::newRow("image count NULL") << 1 << QVector<int>{NoCount1} << QStringList{header(84, 1, 0)};
        // Unlinked photos go on counting after the linked ones: from 5 + 1 = 6 up to 5 + 4 = 9,
        // which is also the total shown.
        QTest::newRow("unlinked after 5 linked")
            << 2 << QVector<int>{Unlinked1, Unlinked2, Unlinked3, Unlinked4}
            << QStringList{header(35, 6, 9), header(35, 7, 9), header(35, 8, 9), header(35, 9, 9)};
    }

    void numbering()
    {
        QFETCH(int, kind);
        QFETCH(QVector<int>, ids);
        QFETCH(QStringList, headers);
        // One list serves the whole row, because the running number is kept in it between calls; a
        // new list for each photo would begin the count again.
        TestList list;
        list.relatedImageCount_ = 5;
        list.unrelatedImageCount_ = 4;
        QStringList got;
        for (int id : ids) {
            QImage image;
            QList<CText> parts;
            const bool ok = list.getDfcyImage(id, image, parts, kind);
            QCOMPARE(ok, !image.isNull());
            QCOMPARE(parts.size(), ok ? 5 : 0);
            got << (ok ? parts.first().text : QString());
        }
        QCOMPARE(got, headers);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void captionParts_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("all parts") << int(Crack1)
                                   << QStringList{"Riss im Estrich", "Fototitel: Nordwand",
                                                  "Datum: Montag, 15.03.2021", "Firma: Estrich Meyer GmbH"};
        // An empty title drops its label as well, while a malformed date keeps "Datum: ". Missing
        // parts stay as empty strings, so the positions of the others don't shift.
        QTest::newRow("deleted firm, empty title, malformed date")
            << int(Crack2) << QStringList{"Riss im Estrich", "", "Datum: ", ""};
        QTest::newRow("firm of empty fields")
            << int(Joint2)
            << QStringList{"Fuge offen", "Fototitel: Fuge West", "Datum: Mittwoch, 17.03.2021", ""};
        QTest::newRow("no deficiency")
            << int(Unlinked2) << QStringList{"", "Fototitel: Ohne Bezug 2", "Datum: Freitag, 19.03.2021", ""};
    }

    void captionParts()
    {
        QFETCH(int, id);
        QFETCH(QStringList, parts);
        TestList list;
        QImage image;
        QList<CText> caption;
        QVERIFY(list.getDfcyImage(id, image, caption, 1));
        QStringList texts;
        // Starts at 1 because part 0 is the numbered header, which numbering() checks.
        for (int k = 1; k < caption.size(); ++k)
            texts << caption.at(k).text;
        QCOMPARE(texts, parts);
    }

    // Pages counted from the stored sizes alone, album by album.
    void albumPages_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("photoNumber");
        // Starting from 7, the linked album leaves the number alone, the unlinked one sets it to
        // 0, and kind 3 changes nothing and reports no pages.
        QTest::newRow("linked: two deficiencies share a page") << 1 << 2 << 7;
        QTest::newRow("unlinked resets the numbering") << 2 << 1 << 0;
        QTest::newRow("other kind") << 3 << 0 << 7;
    }

    void albumPages()
    {
        QFETCH(int, kind);
        QFETCH(int, pages);
        QFETCH(int, photoNumber);
        TestList list;
        // L | L, P, P, P: pages of codes 2 (across the deficiencies) and 11.
        list.relatedImages_[4] = {photo(Joint1, Port), photo(Joint2, Port)};
        // The lists are filled out of key order, but the photos are expected by rising key: 1
        // gives L, 2 gives L, P and 4 gives P, P. The two landscapes share the first page although
        // they belong to different deficiencies, and the three portraits fill the second, which
        // makes 2 pages.
        list.relatedImages_[1] = {photo(Crack1, Land)};
        list.relatedImages_[2] = {photo(Crack3, Land), photo(Crack2, Port)};
        list.unrelatedImages_[2] = {photo(Unlinked1, Land)};
        list.dfcyPhotoNo_ = 7;
        // The last argument of printAlbum() asks for counting without printing, so a tiny image
        // will do as the device, and page must still be 0 afterwards.
        QImage device(10, 10, QImage::Format_RGB32);
        QPainter painter(&device);
        QCOMPARE(list.printAlbum(painter, QStringLiteral("Titel"), kind, true), pages);
        QCOMPARE(list.dfcyPhotoNo_, photoNumber);
        QCOMPARE(list.page, 0);
    }

    // A list with rows and both albums: every page counted is printed and numbered.
    void appendixPrints()
    {
        const QString file = dir.filePath(QStringLiteral("appendix.pdf"));
        // Declared outside the block because the list is destroyed before the PDF is read.
        int counted = 0;
        {
            TestList list;
            list.add(QStringLiteral("Riss im Estrich"));
            list.add(QStringLiteral("Fuge offen"));
            list.relatedImages_[0] = {photo(Crack1, Land), photo(Crack2, Port), photo(Crack3, Land)};
            list.relatedImages_[1] = {photo(Joint1, Port), photo(Joint2, Port)};
            list.relatedImageCount_ = 5;
            list.unrelatedImages_[2] = {photo(Unlinked1, Land), photo(Unlinked2, Port),
                                        photo(Unlinked3, Land), photo(Unlinked4, Land)};
            list.unrelatedImageCount_ = 4;
            list.printPdf(file);
            counted = list.pages;
            // pages is the total counted beforehand and page the last one printed; if they
            // differed, the "Seite 1/5" lines would give a wrong total.
            QCOMPARE(list.page, counted);
        }
        // Table; album 1 L, P | L, P, P (codes 3, 5); album 2 L, P | L, L (codes 3, 2).
        QCOMPARE(counted, 5);
        QCOMPARE(KvzTest::pdfPages(file), counted);
        for (int page = 1; page <= counted; ++page)
            QVERIFY2(KvzTest::pdfPageText(file, page)
                         .contains(QStringLiteral("Seite %1/%2").arg(page).arg(counted)),
                     qPrintable(QString::number(page)));
        // Page 1 is the table, so the first album begins on page 2 with its title; page 3
        // continues it without the title.
        const QString second = KvzTest::pdfPageText(file, 2);
        QVERIFY(second.contains(CKzTexts::self()->text(85)));
        QVERIFY(second.contains(header(84, 1, 3)));
        QVERIFY(second.contains(QStringLiteral("Fototitel: Nordwand")));
        QVERIFY(second.contains(QStringLiteral("Firma: Estrich Meyer GmbH")));
        QVERIFY(!KvzTest::pdfPageText(file, 3).contains(CKzTexts::self()->text(85)));
        // The second album starts on page 4, after one table page and two album pages. Its first
        // photo is number 6 because relatedImageCount_ is 5.
        const QString fourth = KvzTest::pdfPageText(file, 4);
        QVERIFY(fourth.contains(CKzTexts::self()->text(86)));
        QVERIFY(fourth.contains(header(35, 6, 9)));
        QVERIFY(KvzTest::pdfPageText(file, 5).contains(header(35, 9, 9)));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    // Without rows the album starts on the first sheet, its page line from 1.
    void albumFirst()
    {
        const QString file = dir.filePath(QStringLiteral("albumfirst.pdf"));
        {
            TestList list;
            // L and P share the first page and the third photo goes to a second one, which gives 2
            // pages with no table sheet in front.
            list.unrelatedImages_[2] = {photo(Unlinked1, Land), photo(Unlinked2, Port),
                                        photo(Unlinked3, Land)};
            list.unrelatedImageCount_ = 3;
            list.printPdf(file);
            QCOMPARE(list.pages, 2);
        }
        QCOMPARE(KvzTest::pdfPages(file), 2);
        const QString first = KvzTest::pdfPageText(file, 1);
        QVERIFY(first.contains(CKzTexts::self()->text(86)));
        QVERIFY(first.contains(QStringLiteral("Seite 1/2")));
        QVERIFY(first.contains(QStringLiteral("Fototitel: Ohne Bezug 1")));
        QVERIFY(KvzTest::pdfPageText(file, 2).contains(QStringLiteral("Seite 2/2")));
    }
};

KVZ_TEST_MAIN(TestAlbumPrintout)
#include "tst_albumprintout.moc"
