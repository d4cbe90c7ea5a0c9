/*
 * Checks photo export at two levels. The first two tests call static helpers with fixed input and
 * compare the file name, extension and SQL text they return. The last one fills a diary with two
 * photos and runs the whole export repeatedly into one temporary folder, with a hook answering the
 * overwrite question and the recorded message boxes giving the result. Its runs build on each
 * other: the first leaves the files that make the later ones ask.
 */
#include "kvzdiaryfixture.h"
#include "kvzimageexport.h"
#include "kvzmessagebox.h"
#include "kvzoutputhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztestsupport.h"

#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>

// Photo export: generated names, the overwrite answers and the closing summary.
class TstImageExport : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs this table with fileNames() through the _data suffix and runs that test once per
    // row. QFETCH looks columns up by name, so the names and types must match on both sides.
    void fileNames_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("photo");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // Folder, suffix and the draft mark all drop out, the author follows the number after a
        // hyphen, and photo 7 is padded to 0007.
        QTest::newRow("draft with author") << "/a/Neubau Schule.kz2"
                                           << "012 (Entwurf)"
                                           << "AB" << 7 << 2 << "Neubau Schule_Bericht_012-AB_Mängel_0007";
        QTest::newRow("no author") << "/a/Neubau Schule.kz2"
                                   << "012"
                                   << "" << 7 << 2 << "Neubau Schule_Bericht_012_Mängel_0007";
        // An empty document path leaves out the first part together with its underscore, while a
        // letter directly after the digits stays.
        QTest::newRow("never saved") << ""
                                     << "012a (Entwurf)"
                                     << "" << 12 << 1 << "Bericht_012a_Leistungsstand_0012";
        // Type 9 adds no category part, and an id wider than four digits is not cut.
        QTest::newRow("unknown type, long id") << "/a/Bau.kz2"
                                               << "7b"
                                               << "" << 123456 << 9 << "Bau_Bericht_7b_123456";
        QTest::newRow("blank after the digits") << "/a/Bau.kz2"
                                                << "12 x"
                                                << "" << 1 << 5 << "Bau_Bericht_12_Baustoffe_0001";
        QTest::newRow("separators replaced") << "/a/Bau.kz2"
                                             << "7"
                                             << "A/B:C" << 1 << 4 << "Bau_Bericht_7-A_B_C_Baumaßnahmen_0001";
        QTest::newRow("no leading digit kept") << "/a/Bau.kz2"
                                               << "X-3"
                                               << "" << 1 << 3 << "Bau_Bericht_X-3_Behinderungen_0001";
    }

    void fileNames()
    {
        QFETCH(QString, document);
        QFETCH(QString, number);
        QFETCH(QString, user);
        QFETCH(int, photo);
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(KVZImageExport::fileName(document, number, user, photo, type), name);
    }

    void extensionsAndStatement()
    {
        QCOMPARE(KVZImageExport::extension(0), QStringLiteral(".png"));
        QCOMPARE(KVZImageExport::extension(7), QStringLiteral(".png"));
        QCOMPARE(KVZImageExport::extension(3), QStringLiteral(".tif"));
        // Bits count from 0 but the stored types from 1, so bits 1 and 4 become IN (2,5). The
        // types come out ascending although bit 4 is set first; the entry ids keep the order
        // given.
        QBitArray categories(5);
        categories.setBit(4);
        categories.setBit(1);
        QCOMPARE(KVZImageExport::statementTail({12, 3}, categories),
                 QStringLiteral(
                     "FROM entry,entry_photo ON entry.id=entry_photo.entry_id WHERE entry.id IN (12,3) AND "
                     "entry_photo.type IN (2,5);"));
    }

    void exportRunAnswersAndSummaries()
    {
        KvzTest::DiaryFixture diary;
        QVERIFY(diary.created());
        KVZDocument* doc = diary.doc();
        const int report = diary.addReport();
        QPixmap pixmap(8, 8);
        pixmap.fill(Qt::red);
        const int image = doc->createImage(pixmap);
        QVERIFY(image > 0);
        // Both photos share date, text and image, yet the export must still produce two separate
        // files.
        for (int i = 0; i < 2; ++i)
            doc->appendEntryPhoto2(report, QDate(2026, 5, 4), QStringLiteral("Riss"), image);
        QVERIFY(doc->modelEntryPhoto2(report)->submitAll());

        QTemporaryDir dir;
        KVZImageExportChoice choice;
        choice.entryIds = {report};
        choice.categories.setBit(1);
        choice.folder = dir.path();
        choice.fileFormat = 2;
        int asked = 0;
        int answer = QDialog::Rejected;
        bool forAll = true;
        // The counter and the answers are captured by reference, so changing answer or forAll
        // below affects the next run without installing the hook again.
        KVZOutputHooks::instance().askFileExists = [&](QWidget*, const QString& title, const QString& message,
                                                       bool& all) {
            ++asked;
            // On failure QCOMPARE and QVERIFY execute a plain return, which would not compile in a
            // lambda returning int. The inner void lambda takes that return, and the hook still
            // delivers its answer.
            [&] {
                QCOMPARE(title, QStringLiteral("Bilder Export"));
                QVERIFY(message.contains(QLatin1String("\nBericht_")));
                QVERIFY(!message.contains(QLatin1String(".jpg")));
            }();
            all = forAll;
            return answer;
        };
        // Clearing first ensures that the text returned comes from this run and not an earlier
        // one.
        const auto run = [&] {
            KVZMessageBox::clearShown();
            KVZImageExport(nullptr, doc).run(choice);
            return KVZMessageBox::lastShown().text;
        };

        QCOMPARE(run(), QStringLiteral("2 Bilder wurden exportiert."));
        const QStringList files = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(files.size(), 2);
        QVERIFY(files.first().endsWith(QLatin1String(".jpg")));
        QVERIFY(files.first().contains(QStringLiteral("_Mängel_")));
        QCOMPARE(asked, 0);

        // Keep, for all: one question, nothing written.
        QCOMPARE(run(), QStringLiteral("Es wurden keine Bilder exportiert."));
        // The counter is never set back, so the expected values are running totals: 0, 1, 2 and
        // finally 4.
        QCOMPARE(asked, 1);
        // Replace, for all: one question, both written.
        answer = QDialog::Accepted;
        QCOMPARE(run(), QStringLiteral("2 Bilder wurden exportiert."));
        QCOMPARE(asked, 2);
        // Replace, this one only: asked for each.
        forAll = false;
        QCOMPARE(run(), QStringLiteral("2 Bilder wurden exportiert."));
        // Without "for all", each of the two existing files raises its own question: 2 + 2 = 4.
        QCOMPARE(asked, 4);

        // A category without photos.
        choice.categories = QBitArray(5);
        // Bit 0 selects type 1, which neither photo has. This summary differs from the one shown
        // when photos were found but none was written.
        choice.categories.setBit(0);
        QCOMPARE(run(), QStringLiteral("Die Auswahl enthielt keine Bilder."));
        // An unwritable folder: one error box per photo, then the summary.
        choice.categories.setBit(1);
        // filePath() only joins the path and creates nothing, so the target folder does not exist
        // and each write fails.
        choice.folder = dir.filePath(QStringLiteral("fehlt"));
        run();
        const auto shown = KVZMessageBox::shown();
        // Two photos give two error boxes, and the summary makes three.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.first().icon, QMessageBox::Critical);
        QVERIFY(
            shown.first().text.startsWith(QStringLiteral("Fehler beim Export der Datei\n") + choice.folder));
        QCOMPARE(shown.last().text, QStringLiteral("Es wurden keine Bilder exportiert."));
        KVZOutputHooks::reset();
    }
};

KVZ_TEST_MAIN(TstImageExport)
#include "tst_imageexport.moc"
