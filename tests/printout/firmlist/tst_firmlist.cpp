#include "ckzconfig.h"
#include "ckzfirmlistgeometry.h"
#include "ckzprintfirmlist.h"
#include "kvzcompanysort.h"
#include "kvzdesktop.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzpdftools.h"
#include "kvzsectionrows.h"
#include "kvztestsupport.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

using namespace KvzTest;
using Geometry = CKzFirmListGeometry::Columns;

Q_DECLARE_METATYPE(Geometry)

namespace {
const QString LongMail =
    QStringLiteral("bauleitung.nordabschnitt.tiefgarage@ingenieurbuero-sonnleitner-und-partner.example.com");

// Persons P01..P16 (category 1) and firms F01..F14 (category 2); the last names
// descend where the list position ascends, so a sort by last name reverses them.
void addCompany(int id, int category, int pos, const QString& tag, const QString& email = {})
{
    insert(
        QStringLiteral("company"),
        {{"id", id},
         {"category", category},
         {"type", QStringLiteral("Typ%1").arg(tag)},
         {"firstname", pos % 3 == 0 ? QStringLiteral("") : QStringLiteral("Vorname%1").arg(tag)},
         {"lastname", QStringLiteral("Name%1").arg(99 - pos, 2, 10, QLatin1Char('0'))},
         {"company", QStringLiteral("  Firma%1\nGmbH  und   Co ").arg(tag)},
         {"street", QStringLiteral("Hauptstraße %1").arg(pos)},
         {"plz", pos % 4 == 0 ? QStringLiteral("") : QStringLiteral("8%1").arg(pos, 4, 10, QLatin1Char('0'))},
         {"city", QStringLiteral("Ort%1").arg(tag)},
         {"telephone", pos % 5 == 0 ? QStringLiteral("") : QStringLiteral("089-%1").arg(pos)},
         {"telefax", QStringLiteral("089-9%1").arg(pos)},
         {"mobile", QStringLiteral("0170-%1").arg(pos)},
         {"email", email.isEmpty() ? QStringLiteral("mail%1@bau.example").arg(tag) : email},
         {"pos", pos}});
}

QStringList tagsOf(const QList<QVector<QString>>& rows)
{
    QStringList tags;
    for (const QVector<QString>& row : rows)
        tags << row.at(CKzPrintFirmList::Type).mid(3);
    return tags;
}

QStringList tagRange(QChar letter, int from, int to)
{
    QStringList tags;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        tags << QStringLiteral("%1%2").arg(letter).arg(i, 2, 10, QLatin1Char('0'));
    return tags;
}

// The words the blocks of the tags print, block by block.
QStringList blockWords(const QStringList& tags)
{
    QStringList words;
    for (const QString& tag : tags)
        words << QStringLiteral("Typ%1").arg(tag) << QStringLiteral("Firma%1").arg(tag)
              << QStringLiteral("Telefon:") << QStringLiteral("Telefax:") << QStringLiteral("Handy:")
              << QStringLiteral("E-mail:");
    return words;
}
} // namespace

class TestFirmList : public QObject
{
    Q_OBJECT
    std::unique_ptr<DiaryFixture> diary;
    QTemporaryDir dir;

    QString printToPdf(bool both, const QString& name, CKzPrintFirmList* list = nullptr)
    {
        const QString file = dir.filePath(name);
        KVZFileDialogHelper::setNextFileName(file);
        if (list) {
            list->print(both, true, name, dir.path());
        } else {
            CKzPrintFirmList own(nullptr);
            own.print(both, true, name, dir.path());
        }
        return file;
    }

private slots:
    void initTestCase()
    {
        diary = std::make_unique<DiaryFixture>();
        QVERIFY(diary->created());
        exec(QStringLiteral("DELETE FROM company"));
        for (int i = 1; i <= 16; ++i)
            addCompany(i, 1, i, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
        for (int i = 1; i <= 14; ++i)
            addCompany(100 + i, 2, i, QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')),
                       i == 7 ? LongMail : QString());
        // Frozen copies of locked reports never print.
        addCompany(200, -1, 1, QStringLiteral("X01"));
        addCompany(201, -2, 2, QStringLiteral("X02"));
    }

    void cleanupTestCase() { diary.reset(); }

    void init()
    {
        KVZCompanySort::reset();
        CKzConfig::self()->set_default_values();
        QSettings().remove(QStringLiteral("PDFExport"));
        KVZMessageBox::clearShown();
        KVZDesktop::clearCalls();
    }

    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QVector<int>>("natural");
        QTest::addColumn<QVector<int>>("expected");
        // 1000: start widths 200, 370, 370.
        QTest::newRow("start widths hold")
            << 1000 << QVector<int>{200, 370, 370} << QVector<int>{200, 370, 370};
        QTest::newRow("narrow texts keep the start")
            << 1000 << QVector<int>{10, 10, 10} << QVector<int>{200, 370, 370};
        QTest::newRow("odd width") << 1001 << QVector<int>{0, 0, 0} << QVector<int>{200, 370, 371};
        // 940 for the columns: the rest 40 shared by thirds.
        QTest::newRow("wide type shares the rest")
            << 1000 << QVector<int>{300, 300, 300} << QVector<int>{313, 313, 313};
        QTest::newRow("one over, the rest shared")
            << 1000 << QVector<int>{100, 100, 400} << QVector<int>{213, 213, 513};
        QTest::newRow("natural widths fill")
            << 1000 << QVector<int>{300, 300, 500} << QVector<int>{300, 300, 340};
        QTest::newRow("contact keeps its quarter")
            << 1000 << QVector<int>{600, 200, 300} << QVector<int>{517, 173, 250};
        QTest::newRow("first two over the width")
            << 1000 << QVector<int>{2000, 2000, 50} << QVector<int>{345, 345, 250};
    }

    void columns()
    {
        QFETCH(int, width);
        QFETCH(QVector<int>, natural);
        QFETCH(QVector<int>, expected);
        const Geometry c = CKzFirmListGeometry::columns(width, natural.at(0), natural.at(1), natural.at(2));
        QCOMPARE((QVector<int>{c.type, c.address, c.contact}), expected);
        QVERIFY(c.type + c.address + c.contact + 2 * CKzPrintout::ColSpacing <= width);
    }

    void pagination_data()
    {
        QTest::addColumn<int>("contentHeight");
        QTest::addColumn<int>("blockHeight");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("perPage");
        QTest::addColumn<int>("pages");
        QTest::newRow("exact multiple") << 1000 << 100 << 30 << 10 << 3;
        QTest::newRow("one over") << 1000 << 100 << 31 << 10 << 4;
        QTest::newRow("rounded down") << 1099 << 100 << 11 << 10 << 2;
        QTest::newRow("none") << 1000 << 100 << 0 << 10 << 0;
        QTest::newRow("block taller than the page") << 300 << 400 << 3 << 1 << 3;
        QTest::newRow("no block height") << 300 << 0 << 2 << 1 << 2;
    }

    void pagination()
    {
        QFETCH(int, contentHeight);
        QFETCH(int, blockHeight);
        QFETCH(int, records);
        QFETCH(int, perPage);
        QFETCH(int, pages);
        QCOMPARE(CKzFirmListGeometry::blocksPerPage(contentHeight, blockHeight), perPage);
        QCOMPARE(CKzFirmListGeometry::pageCount(records, perPage), pages);
    }

    void linesAndMail()
    {
        QCOMPARE(CKzFirmListGeometry::lineTops(40, 30), (QVector<int>{40, 70, 100, 130}));
        const QRect cell(700, 10, 300, 40);
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 300, 100, 900), cell);
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 450, 100, 900), QRect(550, 10, 450, 40));
        QCOMPARE(CKzFirmListGeometry::emailRect(cell, 5000, 100, 900), QRect(100, 10, 900, 40));
        QCOMPARE(CKzPrintFirmList::FillColor, QColor(235, 235, 235, 255));
    }

    void reads()
    {
        CKzPrintFirmList list(nullptr);
        QVERIFY(list.read_data(0));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 1, 16) + tagRange('F', 1, 14));
        const QVector<QString>& first = list.rows.first();
        QCOMPARE(first.size(), int(CKzPrintFirmList::CellCount));
        QCOMPARE(first.at(CKzPrintFirmList::Company), QStringLiteral("FirmaP01 GmbH und Co"));
        // No first name, no postcode: no leading blank.
        const QVector<QString>& twelfth = list.rows.at(11);
        QCOMPARE(CKzPrintFirmList::nameText(twelfth), QStringLiteral("Name87"));
        QCOMPARE(CKzPrintFirmList::plzCityText(twelfth), QStringLiteral("OrtP12"));
        QCOMPARE(list.contactLines(list.rows.at(4)).first(), QStringLiteral("Telefon: "));

        list.rows.clear();
        sortColumnCompany1 = QStringLiteral("lastname");
        sortOrderCompany1 = Qt::DescendingOrder;
        sortColumnCompany2 = QStringLiteral("city");
        sortOrderCompany2 = Qt::DescendingOrder;
        QVERIFY(list.read_data(1));
        QVERIFY(list.read_data(2));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 1, 16) + tagRange('F', 14, 1));
        list.rows.clear();
        sortOrderCompany1 = Qt::AscendingOrder;
        // A column that is no company field sorts by the list position.
        sortColumnCompany2 = QStringLiteral("pos; DROP TABLE company");
        QVERIFY(list.read_data(0));
        QCOMPARE(tagsOf(list.rows), tagRange('P', 16, 1) + tagRange('F', 14, 1));
        list.rows.clear();
        QVERIFY(list.read_data(3));
        QVERIFY(list.rows.isEmpty());
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void failedPersonsStatement()
    {
        // A diary whose company table lacks a column the persons were sorted by.
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("ALTER TABLE company RENAME TO company_all"));
        exec(
            QStringLiteral("CREATE TABLE company AS SELECT id, category, type, firstname, lastname, company, "
                           "street, plz, city, telephone, telefax, email, pos FROM company_all"));
        sortColumnCompany1 = QStringLiteral("mobile");
        CKzPrintFirmList list(nullptr);
        QVERIFY(!list.read_data(0));
        QVERIFY(list.rows.isEmpty());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(KVZMessageBox::shown().first().text.contains(QStringLiteral("read_data")));

        KVZMessageBox::clearShown();
        const QString file = printToPdf(true, QStringLiteral("teil.pdf"));
        QCOMPARE(KVZMessageBox::shown().size(), 2); // the counting and the printing read
        QVERIFY(firstMissingInOrder(pdfWords(file), QStringList{"Gewerke", "TypF01", "TypF14"}).isEmpty());
        QVERIFY(!pdfPageText(file, 0).contains(QStringLiteral("TypP01")));
        QVERIFY(db->rollback());
    }

    void printsOneList()
    {
        sortColumnCompany1 = QStringLiteral("lastname");
        sortOrderCompany1 = Qt::DescendingOrder;
        const QString folder = dir.filePath(QStringLiteral("listen"));
        QVERIFY(QDir().mkpath(folder));
        QSettings().setValue(QStringLiteral("PDFExport/stdCompanyListPDFDir"), folder);
        const QString file = folder + QStringLiteral("/Neubau -  Firmenliste.pdf");
        KVZFileDialogHelper::setNextFileName(file);
        CKzPrintFirmList list(nullptr);
        list.print(false, true, QStringLiteral("Neubau -  Firmenliste.pdf"), dir.path());
        QCOMPARE(KVZFileDialogHelper::requests().last().startPath, file);
        QCOMPARE(KVZDesktop::calls().size(), 1);

        const int perPage = CKzFirmListGeometry::blocksPerPage(list.printHeight, list.blockHeight);
        QVERIFY(perPage < 30);
        QCOMPARE(pdfPages(file), (30 + perPage - 1) / perPage);
        QCOMPARE(list.pages, pdfPages(file));
        const QStringList stream = pdfWords(file);
        const QString missing = firstMissingInOrder(
            stream, QStringList{"Firmenliste"} + blockWords(tagRange('P', 1, 16) + tagRange('F', 1, 14)));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        for (const QString& word : QStringList{"Name84", "VornameP01", "Hauptstraße", "80001", "0170-16",
                                               "mailP01@bau.example", LongMail})
            QVERIFY2(stream.contains(word), qPrintable(word));
        QVERIFY(!stream.contains(QStringLiteral("TypX01")));
        QVERIFY(!stream.contains(QStringLiteral("Gewerke")));
        QVERIFY(
            pdfPageText(file, pdfPages(file)).contains(QStringLiteral("Seite %1/%1").arg(pdfPages(file))));

        // Every word lies inside the print area, the long address too.
        QList<QSizeF> sizes;
        const QList<PdfWord> words = pdfWordBoxes(file, &sizes);
        const CKzConfig* config = CKzConfig::self();
        const double left = config->leftMargin * 72 / 25.4 - 0.5;
        const double right = sizes.first().width() - config->rightMargin * 72 / 25.4 + 0.5;
        bool mailSeen = false;
        for (const PdfWord& word : words) {
            mailSeen = mailSeen || word.text == LongMail;
            QVERIFY2(word.box.left() >= left && word.box.right() <= right,
                     qPrintable(QStringLiteral("%1 at %2..%3 outside %4..%5")
                                    .arg(word.text)
                                    .arg(word.box.left())
                                    .arg(word.box.right())
                                    .arg(left)
                                    .arg(right)));
        }
        QVERIFY(mailSeen);
    }

    void printsTwoSections()
    {
        const QString file = printToPdf(true, QStringLiteral("zwei.pdf"));
        const int pages = pdfPages(file);
        int firmsPage = 0;
        for (int page = 1; page <= pages && firmsPage == 0; ++page) {
            if (pdfPageText(file, page).contains(QStringLiteral("Gewerke / Baufirmen")))
                firmsPage = page;
        }
        QVERIFY(firmsPage > 1);
        QVERIFY(pdfPageText(file, firmsPage - 1).contains(QStringLiteral("Am Bau beteiligte Personen")));
        QVERIFY(pdfPageText(file, firmsPage).contains(QStringLiteral("TypF01")));
        QVERIFY(!pdfPageText(file, firmsPage).contains(QStringLiteral("TypP")));
        QVERIFY(pdfPageText(file, pages).contains(QStringLiteral("Seite %1/%1").arg(pages)));

        // Without persons the firms start on page 1; without either no file is left.
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("DELETE FROM company WHERE category = 1"));
        const QString firms = printToPdf(true, QStringLiteral("firmen.pdf"));
        QCOMPARE(pdfPages(firms), pages - firmsPage + 1);
        QVERIFY(pdfPageText(firms, 1).contains(QStringLiteral("Gewerke / Baufirmen")));
        exec(QStringLiteral("DELETE FROM company"));
        KVZDesktop::clearCalls();
        const QString none = printToPdf(true, QStringLiteral("leer.pdf"));
        QVERIFY(!QFileInfo::exists(none));
        QVERIFY(KVZDesktop::calls().isEmpty());
        QVERIFY(db->rollback());
    }

    void blockTallerThanThePage()
    {
        CKzConfig::self()->contentsFont.setPointSize(150);
        CKzPrintFirmList list(nullptr);
        const QString file = dir.filePath(QStringLiteral("gross.pdf"));
        KVZFileDialogHelper::setNextFileName(file);
        QSqlDatabase* db = KVZDocument::database();
        QVERIFY(db->transaction());
        exec(QStringLiteral("DELETE FROM company WHERE pos > 2"));
        list.print(true, true, QStringLiteral("gross.pdf"), dir.path());
        QVERIFY(db->rollback());
        QVERIFY(list.blockHeight > list.printHeight);
        QCOMPARE(pdfPages(file), 4);
        QCOMPARE(list.page, 4);
    }

    void emptyTitlesKeepTheirBand()
    {
        CKzPrintFirmList list(nullptr);
        QImage image(1000, 1000, QImage::Format_RGB32);
        QPainter painter(&image);
        QVector<QString> blank(CKzPrintFirmList::CellCount);
        int typeWidth = -1, addressWidth = -1, title = 0, line = 0;
        list.compute_block_metrics(painter, {blank, blank}, typeWidth, addressWidth, title, line);
        QCOMPARE(title, list.lineHeight(painter, list.boldFont));
        QVERIFY(title > 0);
        QVERIFY(line > 0);
        QCOMPARE(typeWidth, 0);
    }
};

KVZ_TEST_MAIN(TestFirmList)
#include "tst_firmlist.moc"
