/*
 * Works the dialog for the two project logos against a fixture diary and checks what reaches the
 * kvz record, the image table and the settings. Typically a case queues a file name in
 * KVZFileDialogHelper, clicks the panel button that takes that name, closes the dialog and reads
 * the outcome back by SQL. Database, settings, shown message boxes and temporary directory are
 * shared by the cases; init() resets what they use of the first three, while files stay in the
 * directory. Alignments are stored as numbers: 2 is centre, 3 is right, and 0 goes with no logo.
 */
#include "ckzconfig.h"
#include "ckzprojectlogodialog.h"
#include "ckzprojectlogopanel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzhostilepictures.h"
#include "kvzimagereader.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvztestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {
// Gives the first column of the first row. A failed statement and an empty result both give an
// invalid QVariant, which toInt() turns into 0 and toString() into an empty string, the same
// values an unset logo leads to.
QVariant scalar(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

// The stored size of the first logo, "WIDTHxHEIGHT".
QString firstLogoSize()
{
    // With logo_image_id 0 and no image row of that id the subselect matches nothing, so the text
    // is empty and not "0x0".
    return scalar("SELECT image_width || 'x' || image_height FROM image WHERE id=(SELECT logo_image_id FROM "
                  "kvz)")
        .toString();
}

// An image row holding the bytes as they are, as an earlier version or a hand may have stored them.
int storeImage(const QByteArray& bytes)
{
    // Width and height are fixed at 1000x1000 whatever the bytes hold, so the row itself looks
    // like a normal logo and the trouble shows up only on reading the bytes. A failed insert gives
    // 0, which no stored row is expected to have.
    QSqlQuery query(*KVZDocument::database());
    query.prepare("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                  "thumbnail_width, thumbnail_height) VALUES (:image, 'image/jpeg', 1000, 1000, x'', "
                  "'image/jpeg', 240, 240)");
    query.bindValue(":image", bytes);
    return query.exec() ? query.lastInsertId().toInt() : 0;
}

// The logo columns of the project record, "ID/ALIGN/ID2/ALIGN2".
QString logoColumns()
{
    // In SQL a NULL in one of the four columns makes the whole || expression NULL and the text
    // empty, so a match with "0/0/0/0" also shows that none of them is NULL.
    return scalar("SELECT logo_image_id || '/' || logo_align || '/' || logo2_image_id || '/' || logo2_align "
                  "FROM kvz")
        .toString();
}

// The note a panel shows in place of a picture. The text is empty when the scroll area holds no
// label and also when its label has no text, so an empty result means that no note is shown.
QString shownText(const CKzProjectLogoPanel& panel)
{
    const auto* label = qobject_cast<const QLabel*>(panel.scrollArea->widget());
    return label ? label->text() : QString();
}

// QImage::save() picks the format from the suffix, so the name must end in one that Qt can write.
// A file of the same name is overwritten, as happens when a case with data rows runs once per row.
QString pictureFile(const QTemporaryDir& dir, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}
} // namespace

// One diary, made in initTestCase(), serves the whole run. The cases mostly act through the
// widgets, such as buttonAppend and radioCenter, so the connections behind the buttons are tested
// along with the saving.
class TestProjectLogos : public QObject
{
    Q_OBJECT
    std::unique_ptr<KvzTest::DiaryFixture> diary;
    // Removed with its contents when the test object goes. Its path is also the folder expected in
    // logoDir after a picture was chosen from it.
    QTemporaryDir dir;

    // Runs the dialog once: the action on it, then OK.
    void withDialog(const std::function<void(CKzProjectLogoDialog&)>& act)
    {
        // The dialog is built anew from the stored state and is neither shown nor executed. A
        // QVERIFY or QCOMPARE that fails inside the action returns from the lambda alone: OK is
        // still clicked and the calling case goes on.
        CKzProjectLogoDialog dialog(nullptr);
        act(dialog);
        dialog.buttonOk->click();
    }

private slots:
    void initTestCase()
    {
        diary = std::make_unique<KvzTest::DiaryFixture>();
        QVERIFY(diary->created());
    }

    void init()
    {
        // The ids are cleared before the image rows are deleted, so the record does not point to
        // missing pictures in between.
        QSqlQuery(*KVZDocument::database())
            .exec("UPDATE kvz SET logo_image_id=0, logo_align=0, logo2_image_id=0, logo2_align=0");
        QSqlQuery(*KVZDocument::database()).exec("DELETE FROM image");
        // Removing the group takes its keys with it, so a dialog built next starts from its
        // defaults, a print height of 25 and logos under the header.
        QSettings().remove("Logo");
        QSettings().remove("foto");
        // Cleared here so that a later isModified() can be put down to the case itself.
        KVZDocument::setModified(false);
        KVZMessageBox::clearShown();
    }

    void emptyDiaryWritesNoLogo()
    {
        // Nothing is chosen here, so the values checked in the dialog are its defaults, and OK has
        // to write the settings but no picture.
        withDialog([](CKzProjectLogoDialog& dialog) {
            QVERIFY(dialog.panelFirst->radioLeft->isChecked());
            QVERIFY(dialog.panelSecond->radioLeft->isChecked());
            QVERIFY(dialog.buttonOk->isDefault());
            QCOMPARE(dialog.spinBoxPrintHeight->value(), 25);
        });
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 0);
        // Left is checked in both panels, yet 0 is stored as alignment, because there is no logo
        // to align.
        QCOMPARE(logoColumns(), QString("0/0/0/0"));
        // init() removed both keys, so finding them shows that OK writes the settings even when
        // nothing was changed.
        QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 25);
        QCOMPARE(QSettings().value("Logo/printLogosUnderHeader").toBool(), true);
    }

    // Qt Test runs the case of the same name once per row, with init() before each. A picture is
    // fitted into 1000x1000 and shrunk only: 3000x1500 becomes 1000x500, while 100x50 stays. The
    // thumbnail is fitted into 240x240 and also enlarged: 100x50 times 2.4 gives 240x120.
    void newPictureStoredScaledWithThumbnail_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("above the limit") << QSize(3000, 1500) << QSize(1000, 500) << QSize(240, 120);
        QTest::newRow("small, thumbnail enlarged") << QSize(100, 50) << QSize(100, 50) << QSize(240, 120);
    }

    void newPictureStoredScaledWithThumbnail()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, stored);
        QFETCH(QSize, thumbnail);
        const QString file = pictureFile(dir, "logo.png", picture);
        withDialog([&](CKzProjectLogoDialog& dialog) {
            // The name has to be queued before the click, since the click asks for the file at
            // once.
            KVZFileDialogHelper::setNextFileName(file);
            dialog.panelSecond->buttonAppend->click();
            // In an empty diary this panel starts with left checked; taking a picture moves it to
            // right, which is stored as 3 below.
            QVERIFY(dialog.panelSecond->radioRight->isChecked());
            QCOMPARE(dialog.panelSecond->logoImage.size(), stored);
        });
        QCOMPARE(CKzConfig::self()->logoDir, dir.path());
        const int id = scalar("SELECT logo2_image_id FROM kvz").toInt();
        QVERIFY(id > 0);
        QCOMPARE(scalar("SELECT logo2_align FROM kvz").toInt(), 3);
        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(
            QString("SELECT image_width, image_height, thumbnail_width, thumbnail_height, image_ct "
                    "FROM image WHERE id=%1")
                .arg(id)));
        QVERIFY(query.next());
        QCOMPARE(QSize(query.value(0).toInt(), query.value(1).toInt()), stored);
        QCOMPARE(QSize(query.value(2).toInt(), query.value(3).toInt()), thumbnail);
        // The file was a PNG; the picture is encoded anew as JPEG on its way into the database.
        QCOMPARE(query.value(4).toString(), QString("image/jpeg"));
        QVERIFY(KVZDocument::isModified());
    }

    // A picture declaring more pixels than the bound is named and refused before it is
    // decoded; the panel keeps the logo it had.
    void aHugeLogoIsRefusedBeforeDecoding_data() { KvzTest::addHostilePictureRows(); }

    void aHugeLogoIsRefusedBeforeDecoding()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, declared);
        // A good logo goes into the panel first, so that the refusal can be seen to leave it in
        // place.
        const QString kept = pictureFile(dir, "kept.png", QSize(300, 100));
        // The suffix follows the signature in the first bytes, so that name and content agree;
        // what is not a PNG is taken for a JPEG.
        const QString file = dir.filePath(picture.startsWith("\x89PNG") ? "huge.png" : "huge.jpg");
        QVERIFY(KvzTest::writeBytes(file, picture));
        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZFileDialogHelper::setNextFileName(kept);
            dialog.panelFirst->buttonAppend->click();
            // Cleared after the good picture, so the single box counted below belongs to the
            // refused one. The memory measurement starts here too, so decoding the kept picture is
            // not part of it.
            KVZMessageBox::clearShown();
            const KvzTest::MemoryPeak memory;
            KVZFileDialogHelper::setNextFileName(file);
            dialog.panelFirst->buttonAppend->click();
            // Not decoded at all: fitted to the logo's size, JPEG decodes at an eighth and still
            // takes tens of megabytes for these sizes.
            QVERIFY2(memory.riseKb() < 16 * 1024, qPrintable(QString::number(memory.riseKb())));
            QCOMPARE(KVZMessageBox::shown().size(), 1);
            const KVZMessageBox::Shown box = KVZMessageBox::lastShown();
            QCOMPARE(box.icon, QMessageBox::Warning);
            // Both values go into one arg() call, which replaces the markers in a single pass, so
            // a "%2" within the path would stay as it is.
            QCOMPARE(box.text, QString("Das Bild\n%1\nist zu groß (%2) und wird nicht als Logo übernommen.")
                                   .arg(QDir::toNativeSeparators(file), KVZImageReader::sizeText(declared)));
            QCOMPARE(dialog.panelFirst->logoImage.size(), QSize(300, 100));
        });
        // OK after the refusal stores the kept picture, not an empty logo.
        QCOMPARE(firstLogoSize(), QString("300x100"));
    }

    // A picture within the bound but larger than a stored logo is decoded at the stored size.
    void aLargeLogoIsReadAtTheStoredSize()
    {
        const QString file = dir.filePath("large.jpg");
        // 12000x9000 are 108 million pixels, about 412 MB at four bytes each. The limit of 100 MB
        // below is therefore missed if the picture is decoded in full before scaling. Divided by
        // 12 it gives the expected 1000x750.
        QVERIFY(KvzTest::writeBytes(file, KvzTest::jpegDeclaring(QSize(12000, 9000))));
        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZMessageBox::clearShown();
            const KvzTest::MemoryPeak memory;
            KVZFileDialogHelper::setNextFileName(file);
            dialog.panelFirst->buttonAppend->click();
            QVERIFY2(memory.riseKb() < 100 * 1024, qPrintable(QString::number(memory.riseKb())));
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QCOMPARE(dialog.panelFirst->logoImage.size(), QSize(1000, 750));
        });
        QCOMPARE(firstLogoSize(), QString("1000x750"));
    }

    // A stored logo the panel cannot read (over the picture bound, or no picture at all)
    // stays as stored through OK, in both logos; remove and replace still work on it.
    void aStoredLogoItCannotReadStays_data()
    {
        KvzTest::addHostilePictureRows();
        // QSize() is invalid, which makes the case expect the note about unreadable bytes in place
        // of the one naming a size.
        QTest::newRow("bytes that are no picture") << QByteArray("kein Bild") << QSize();
    }

    void aStoredLogoItCannotReadStays()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, declared);
        // The same bytes are stored twice, so that each logo has a row of its own and the two can
        // be told apart by id.
        const int first = storeImage(picture), second = storeImage(picture);
        QVERIFY(first > 0 && second > 0);
        QVERIFY(QSqlQuery(*KVZDocument::database())
                    .exec(QString("UPDATE kvz SET logo_image_id=%1, logo_align=2, logo2_image_id=%2, "
                                  "logo2_align=3")
                              .arg(first)
                              .arg(second)));
        const QString stored = logoColumns();
        const QString note =
            (declared.isValid()
                 ? QString("Das gespeicherte Logo ist zu groß (%1) und kann weder angezeigt noch gedruckt "
                           "werden.")
                       .arg(KVZImageReader::sizeText(declared))
                 : QString("Das gespeicherte Logo kann nicht gelesen werden und wird nicht gedruckt.")) +
            "\nEs bleibt gespeichert, bis Sie es entfernen oder ersetzen.";
        KVZMessageBox::clearShown();
        withDialog([&](CKzProjectLogoDialog& dialog) {
            for (CKzProjectLogoPanel* panel : {dialog.panelFirst, dialog.panelSecond}) {
                QVERIFY(panel->logoImage.isNull());
                // The dialog is not shown here, so the display is asked for directly before the
                // note is read.
                panel->display_image();
                QCOMPARE(shownText(*panel), note);
            }
            QVERIFY(dialog.panelFirst->radioCenter->isChecked());
            QVERIFY(dialog.panelSecond->radioRight->isChecked());
        });
        // The first pass clicks OK without touching anything: ids, alignments and bytes have to
        // come out as they went in, and the notes in the panels are the only notice given, without
        // a message box.
        QCOMPARE(logoColumns(), stored);
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 2);
        for (const int id : {first, second})
            QCOMPARE(scalar(QString("SELECT image FROM image WHERE id=%1").arg(id)).toByteArray(), picture);
        QVERIFY(KVZMessageBox::shown().isEmpty());

        // The second pass treats the two logos differently: the first is removed, the second
        // replaced. Both notes have to vanish at once, before OK.
        withDialog([&](CKzProjectLogoDialog& dialog) {
            dialog.panelFirst->buttonDelete->click();
            QVERIFY(shownText(*dialog.panelFirst).isEmpty());
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "neu.png", QSize(200, 100)));
            dialog.panelSecond->buttonAppend->click();
            QCOMPARE(shownText(*dialog.panelSecond), QString());
        });
        const int replaced = scalar("SELECT logo2_image_id FROM kvz").toInt();
        QVERIFY(replaced != 0 && replaced != second);
        QCOMPARE(logoColumns(), QString("0/0/%1/3").arg(replaced));
        // The list holds a single id, so the rows of the removed and of the replaced logo are both
        // gone.
        QCOMPARE(scalar("SELECT group_concat(id) FROM image").toString(), QString::number(replaced));
        QCOMPARE(
            scalar(QString("SELECT image_width || 'x' || image_height FROM image WHERE id=%1").arg(replaced))
                .toString(),
            QString("200x100"));
    }

    // Logos whose pictures could not be looked up at all are not taken for gone.
    void storedLogosStayWhenTheirPicturesCannotBeLookedUp()
    {
        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "eins.png", QSize(300, 100)));
            dialog.panelFirst->buttonAppend->click();
            dialog.panelFirst->radioCenter->setChecked(true);
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "zwei.png", QSize(100, 300)));
            dialog.panelSecond->buttonAppend->click();
        });
        const QString stored = logoColumns();
        // Split at "/", the text has the first alignment at index 1 and the second at index 3. The
        // 2 was set by hand, the 3 came with the picture.
        QCOMPARE(stored.section('/', 1, 1), QString("2"));
        QCOMPARE(stored.section('/', 3, 3), QString("3"));
        QSqlQuery query(*KVZDocument::database());
        // Renaming the table makes every query on image fail while its rows stay intact, which
        // differs from a look-up that works and finds nothing.
        QVERIFY(query.exec("ALTER TABLE image RENAME TO image_away"));
        KVZMessageBox::clearShown();
        withDialog([](CKzProjectLogoDialog& dialog) {
            QVERIFY(dialog.panelFirst->logoImage.isNull());
            QVERIFY(dialog.panelSecond->logoImage.isNull());
        });
        // The boxes are copied and the table renamed back before anything is compared: a failing
        // check leaves the function at once and would hand the renamed table on to the next cases.
        const QList<KVZMessageBox::Shown> shown = KVZMessageBox::shown();
        QVERIFY(query.exec("ALTER TABLE image_away RENAME TO image"));
        QCOMPARE(shown.size(), 2); // the failed look-up of each logo
        for (const KVZMessageBox::Shown& box : shown)
            QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(logoColumns(), stored);
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 2);
    }

    void unchangedOkKeepsTheRowAndWritesTheAlignment()
    {
        const QString file = pictureFile(dir, "keep.png", QSize(300, 100));
        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZFileDialogHelper::setNextFileName(file);
            dialog.panelFirst->buttonAppend->click();
        });
        const int id = scalar("SELECT logo_image_id FROM kvz").toInt();
        const QByteArray stored =
            scalar(QString("SELECT image FROM image WHERE id=%1").arg(id)).toByteArray();
        withDialog([](CKzProjectLogoDialog& dialog) {
            QVERIFY(dialog.panelFirst->radioLeft->isChecked());
            // Only the alignment changes. Saving has to update the record and leave the picture
            // alone, as the unchanged id and the identical bytes show; encoding a JPEG again could
            // alter them.
            dialog.panelFirst->radioCenter->setChecked(true);
        });
        QCOMPARE(scalar("SELECT logo_image_id FROM kvz").toInt(), id);
        QCOMPARE(scalar("SELECT logo_align FROM kvz").toInt(), 2);
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 1);
        QCOMPARE(scalar(QString("SELECT image FROM image WHERE id=%1").arg(id)).toByteArray(), stored);
    }

    void replaceAndRemoveLeaveNoOrphans()
    {
        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "a.png", QSize(200, 100)));
            dialog.panelFirst->buttonAppend->click();
        });
        const int first = scalar("SELECT logo_image_id FROM kvz").toInt();

        // Cancel after a replacement changes nothing.
        {
            // Built by hand because withDialog() ends with OK.
            CKzProjectLogoDialog dialog(nullptr);
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "b.png", QSize(100, 200)));
            dialog.panelFirst->buttonAppend->click();
            dialog.buttonCancel->click();
        }
        QCOMPARE(scalar("SELECT logo_image_id FROM kvz").toInt(), first);
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 1);

        withDialog([&](CKzProjectLogoDialog& dialog) {
            KVZFileDialogHelper::setNextFileName(pictureFile(dir, "c.png", QSize(100, 200)));
            dialog.panelFirst->buttonAppend->click();
            // After the replacement the panel still knows the id of the stored row, the one that
            // has to be deleted on OK.
            QCOMPARE(dialog.panelFirst->oldImageId, first);
        });
        const int second = scalar("SELECT logo_image_id FROM kvz").toInt();
        // A new id together with a count of 1 shows that the new row was added and the old one
        // deleted.
        QVERIFY(second != first);
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 1);

        withDialog([](CKzProjectLogoDialog& dialog) { dialog.panelFirst->buttonDelete->click(); });
        QCOMPARE(scalar("SELECT logo_image_id || '/' || logo_align FROM kvz").toString(), QString("0/0"));
        QCOMPARE(scalar("SELECT count(*) FROM image").toInt(), 0);
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void settingsOnlyOnOk()
    {
        // 150 lies above the largest value of the spin box, which shows 99 instead. Cancel leaves
        // the stored 150 untouched; OK writes the 99 that is shown.
        QSettings().setValue("Logo/LogoPrintHeight", 150);
        {
            CKzProjectLogoDialog dialog(nullptr);
            QCOMPARE(dialog.spinBoxPrintHeight->value(), 99);
            dialog.checkBoxUnderHeader->setChecked(false);
            dialog.buttonCancel->click();
        }
        QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 150);
        QVERIFY(!QSettings().contains("Logo/printLogosUnderHeader"));
        withDialog([](CKzProjectLogoDialog& dialog) { dialog.checkBoxUnderHeader->setChecked(false); });
        QCOMPARE(QSettings().value("Logo/LogoPrintHeight").toInt(), 99);
        QCOMPARE(QSettings().value("Logo/printLogosUnderHeader").toBool(), false);
    }

    void unreadableFileLeavesThePanel()
    {
        QFile broken(dir.filePath("broken.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture");
        // Closing writes the buffered text to disk before the panel reads the file.
        broken.close();
        CKzProjectLogoPanel panel(0, nullptr);
        KVZFileDialogHelper::setNextFileName(broken.fileName());
        panel.append_clicked();
        QVERIFY(panel.logoImage.isNull());
        QCOMPARE(panel.logoAlign, 0);
        // An empty name is what a cancelled file dialog returns; the panel has to stay without a
        // logo here too.
        KVZFileDialogHelper::setNextFileName(QString());
        panel.append_clicked();
        QVERIFY(panel.logoImage.isNull());
    }
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
KVZ_TEST_MAIN(TestProjectLogos)
#include "tst_projectlogos.moc"
