/*
 * Tests the path of photos into a report, from the click in KVZImageManagerWidget to the stored
 * rows, and the linking of deficiency photos to a deficiency. Every test run works on a fresh
 * PhotoReport made by init(), and window() opens the widget on it for one photo category. Answers
 * to file dialogs, message boxes and the choice dialog are set before the click that needs them,
 * because the click handler runs through before it returns. Afterwards the tests compare model
 * columns, database counts and the recorded boxes. The free functions build pictures whose file
 * time, size or declared size is known.
 */
#include "kvzdeficiencyassigndialog.h"
#include "kvzdialogs.h"
#include "kvzfiledialoghelper.h"
#include "kvzfilefixtures.h"
#include "kvzimagemanagerwidget.h"
#include "kvzjpegfiles.h"
#include "kvzmemorypeak.h"
#include "kvzmessagebox.h"
#include "kvzphotoimport.h"
#include "kvzphotoreport.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztestsupport.h"
#include "kvzviewselection.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// A fixed day in the past, so that a date taken from the file time can be told from today's date.
const QDateTime Modified(QDate(2016, 5, 6), QTime(12, 0));

// Returns the target path, so the call can stand directly in a list of chosen files.
QString copyWithTime(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite, so the target name must still be free.
    QFile::copy(from, to);
    QFile file(to);
    // setFileTime works only on an open file.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(Modified, QFileDevice::FileModificationTime);
    return to;
}

QString cameraFile(const QString& name)
{
    return KvzTest::dataDir() + QStringLiteral("/exif/") + name;
}

QImage plain(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::darkCyan);
    return image;
}

// The largest difference of a channel between the two pictures, compared at the
// centres of the cells of a coarse grid (away from the colour edges).
int worstCellDifference(const QImage& a, const QImage& b)
{
    // The sizes may differ, since each position is a share of the picture's own width and height.
    // At a width of 1000 the columns are read at 125, 375, 625 and 875, at 96 they are read at 12,
    // 36, 60 and 84.
    int worst = 0;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const QRgb pa = a.pixel(a.width() * (2 * column + 1) / 8, a.height() * (2 * row + 1) / 8);
            const QRgb pb = b.pixel(b.width() * (2 * column + 1) / 8, b.height() * (2 * row + 1) / 8);
            worst = std::max({worst, qAbs(qRed(pa) - qRed(pb)), qAbs(qGreen(pa) - qGreen(pb)),
                              qAbs(qBlue(pa) - qBlue(pb))});
        }
    return worst;
}

// The CRC-32 that PNG uses for its chunks, computed bit by bit.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be widened
        // with ones and disturb the upper bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small picture in the format whose header then declares 30000 x 30000 pixels.
QByteArray hugeDeclared(const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A real, small picture comes first, so that everything but the declared size is as a writer
    // produces it.
    plain(64, 48).save(&buffer, format);
    // Overwrites bytes in place, highest first, and leaves the length unchanged. 30000 is 0x7530,
    // so two bytes become 75 30 and four become 00 00 75 30.
    const auto putBigEndian = [&](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + i] = char((value >> (8 * (size - 1 - i))) & 0xFF);
    };
    if (qstrcmp(format, "JPEG") == 0) {
        const int frame = bytes.indexOf("\xFF\xC0"); // start of frame: precision, height, width
        // Marker and segment length take two bytes each and the precision one, so the height
        // starts at 5 and the width at 7.
        putBigEndian(frame + 5, 30000, 2);
        putBigEndian(frame + 7, 30000, 2);
    } else { // PNG: width and height lead the header chunk, whose checksum follows it
        // Signature (8), chunk length (4) and chunk type (4) come before the width at 16.
        putBigEndian(16, 30000, 4);
        putBigEndian(20, 30000, 4);
        // Must follow the two writes above, because the checksum covers them: 4 bytes of type and
        // 13 of data from 12 on, ending at 29, where the checksum stands. With a stale checksum
        // the file could be refused as damaged and not for its size.
        putBigEndian(29, crc32(bytes.mid(12, 17)), 4);
    }
    return bytes;
}
} // namespace

// Adding files and folders to a report's photos, and linking deficiency photos to a
// deficiency.
class TstAddPhotos : public QObject
{
    Q_OBJECT

    std::unique_ptr<KvzTest::PhotoReport> f;
    // The id of the fixture's report, set anew by init().
    int report = 0;

    KVZDocument* doc() { return f->doc(); }

    // The number selects the photo list, matching modelEntryPhoto1 to modelEntryPhoto5; 2 is the
    // list of deficiency photos. The caller owns the window, so it is gone before cleanup() drops
    // the fixture under it.
    std::unique_ptr<KVZImageManagerWidget> window(int category)
    {
        auto w = f->window(category);
        w->show();
        return w;
    }

    QString path(const QString& name) const { return f->file(name); }

    // All values of one column as text in row order, so numbers, dates and ids can be compared
    // with a plain string list.
    QStringList column(KVZSqlTableModel* model, const char* name)
    {
        QStringList values;
        // Before the count, so that rows not loaded yet are not left out.
        model->fetch_all();
        for (int row = 0; row < model->rowCount(); ++row)
            values << model->data(row, QLatin1String(name), Qt::EditRole).toString();
        return values;
    }

    // Deficiencies of the report with their descriptions and firms.
    QList<int> addDeficiencies(const QStringList& descriptions, int companyId = 0)
    {
        // The ids come back in the order of the descriptions, which lets a test address the second
        // deficiency as at(1).
        KVZSqlTableModel* model = doc()->modelEntryDfcy(report);
        QList<int> ids;
        for (const QString& description : descriptions) {
            const int row = doc()->appendEntryDfcy(report);
            model->setData(row, "description", description);
            // Assigning photos changes this number, so it has to start from a known value.
            model->setData(row, "image_cnt", 0);
            // With 0 the company is left unset.
            if (companyId)
                model->setData(row, "company_id", companyId);
            // Read before submitAll(), so the appended row must already have its id here.
            ids << model->data(row, "id", Qt::EditRole).toInt();
        }
        model->submitAll();
        return ids;
    }

    // `count` deficiency photos, each with its own picture.
    void addDeficiencyPhotos(int count)
    {
        for (int i = 0; i < count; ++i) {
            QPixmap picture(20, 10);
            picture.fill(Qt::blue);
            // No deficiency is given, and the tests expect "-1" as relation_id of such a row.
            doc()->appendEntryPhoto2(report, QDate(2024, 2, 3), QStringLiteral("Riss %1").arg(i),
                                     doc()->createImage(picture));
        }
        doc()->modelEntryPhoto2(report)->submitAll();
    }

    // Reads the count from the model. Whether it also reached the database has to be asked with a
    // query, as buttonAssignsTheSelectedPhotos() does.
    int imageCount(int deficiencyId)
    {
        return doc()->modelEntryDfcy(report)->dataById(deficiencyId, "image_cnt", Qt::EditRole).toInt();
    }

private slots:
    // Qt Test calls this before every test function and again for each data row, so no row sees
    // the photos of another.
    void init()
    {
        f = std::make_unique<KvzTest::PhotoReport>();
        QVERIFY(f->created());
        report = f->report;
    }

    // Also runs after a failed test.
    void cleanup() { f.reset(); }

    void folderListing()
    {
        // All five hold JPEG data, so only the name can decide: "notes.txt" is left out in spite
        // of its content and the hidden file in spite of its suffix.
        for (const char* name : {"b.jpg", "A.JPG", "a.png", "notes.txt", ".hidden.jpg"})
            KvzTest::writeJpeg(path(name), plain(4, 4));
        // A folder with a picture's name must not be listed.
        QDir(f->folder.path()).mkpath("sub.jpg");
        QDir(f->folder.path()).mkpath("sub");
        // Lies one level deeper and stays out, since subfolders are not searched.
        KvzTest::writeJpeg(path("sub/x.gif"), plain(4, 4));
        QCOMPARE(KVZPhotoImport::pictureFiles(f->folder.path()), (QStringList{"A.JPG", "a.png", "b.jpg"}));
    }

    void portraitRule_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("portrait");
        // 563 / 1000 is 0.563 and counts as portrait, 750 / 1000 is 0.75 and does not. The limit
        // lies between them, so being higher than wide is not enough.
        QTest::newRow("9:16") << QSize(563, 1000) << true;
        QTest::newRow("3:4") << QSize(750, 1000) << false;
        QTest::newRow("square") << QSize(800, 800) << false;
        QTest::newRow("landscape") << QSize(1000, 563) << false;
        // A picture that could not be loaded has this size and must not bring the portrait hint.
        QTest::newRow("nothing loaded") << QSize(0, 0) << false;
    }

    void portraitRule()
    {
        QFETCH(QSize, size);
        QFETCH(bool, portrait);
        QCOMPARE(KVZPhotoImport::isPortrait(size), portrait);
    }

    // The camera files carry an orientation but no date taken.
    void cameraFolderImportsInNameOrder()
    {
        // Deliberately unsorted, so that the order of the rows must come from the import.
        const QStringList names{"Landscape_8.jpg", "Landscape_1.jpg", "Landscape_6.jpg", "Landscape_3.jpg"};
        for (const QString& name : names)
            copyWithTime(cameraFile(name), path(name));
        QDir(f->folder.path()).mkpath("x.jpg");
        auto w = window(1);
        // Cleared after the window is open, so the check below sees only the change made by the
        // import.
        KVZDocument::setModified(false);
        // The folder the next file dialog returns; it has to be set before the click.
        KVZFileDialogHelper::setNextFileName(f->folder.path());
        w->on_toolButtonAddFolder_clicked();
        QCOMPARE(KVZFileDialogHelper::requests().last().caption, QStringLiteral("Fotos-Ordner wählen"));
        KVZSqlTableModel* model = doc()->modelEntryPhoto1(report);
        QCOMPARE(column(model, "caption"),
                 (QStringList{"Landscape_1.jpg", "Landscape_3.jpg", "Landscape_6.jpg", "Landscape_8.jpg"}));
        QCOMPARE(column(model, "pos"), (QStringList{"1", "2", "3", "4"}));
        // Without a date taken, the date comes from the file time set by copyWithTime().
        for (const QString& date : column(model, "date"))
            QCOMPARE(date, QStringLiteral("2016-05-06"));
        // Whatever orientation the file carried, the stored picture must be wider than high.
        for (const QString& id : column(model, "photo_image_id")) {
            const QSize size = doc()->getImagePixmap(id.toInt()).size();
            QVERIFY2(size.width() > size.height(), qPrintable(id));
        }
        QVERIFY(KVZMessageBox::shown().isEmpty()); // no portrait hint, the folder named x.jpg not listed
        QVERIFY(KVZDocument::isModified());
        QCOMPARE(w->ui.tableViewImages->currentIndex().row(), 0);
        QVERIFY(!w->getCurrentPixmap().isNull());
        // The chosen folder is remembered for the next dialog.
        QCOMPARE(QSettings().value("fileDialogPaths/imageAddDirectoryPath").toString(), f->folder.path());
    }

    // A photo added from a file is titled with the file's name: a click on the chosen row's
    // title opens it selected whole, so that the title typed replaces it. A title the user wrote
    // takes the typing at the click.
    void typingAfterAClickOnTheTitle_data()
    {
        QTest::addColumn<QString>("title");      // empty: the file's name, as added
        QTest::addColumn<QString>("clickAfter"); // the text left of the click
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The click falls inside the name, yet the typed text replaces all of it because the whole
        // title is selected.
        QTest::newRow("the file's name") << ""
                                         << "foto1.j"
                                         << "Bodenplatte Nord"
                                         << "Bodenplatte Nord";
        // The typed text goes in at the click: "Boden" + "ecke " + "platte".
        QTest::newRow("a title written") << "Bodenplatte"
                                         << "Boden"
                                         << "ecke "
                                         << "Bodenecke platte";
    }

    void typingAfterAClickOnTheTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, clickAfter);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto w = window(1);
        w->resize(1000, 700);
        KVZFileDialogHelper::setNextFileNames(
            {copyWithTime(cameraFile("Landscape_1.jpg"), path("foto1.jpg"))});
        w->on_toolButtonAddImages_clicked();
        KVZSqlTableModel* model = doc()->modelEntryPhoto1(report);
        QCOMPARE(column(model, "caption"), QStringList{"foto1.jpg"});
        KVZTableView* table = w->ui.tableViewImages;
        const int caption = model->fieldIndex("caption");
        // Written through the view's model, the way an edit in the table would go, and submitted
        // before the click.
        if (!title.isEmpty()) {
            QVERIFY(table->model()->setData(table->model()->index(0, caption), title));
            QVERIFY(model->submitAll());
        }
        const QModelIndex cell = table->model()->index(0, caption);
        QApplication::setActiveWindow(w.get());
        // Typed keys reach the cell editor only in an active window, so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        table->setFocus();
        // Must come before the click: the title is opened by a click on a row that is already
        // chosen.
        table->selectRow(0); // the row chosen
        QVERIFY(table->selectionModel()->isSelected(cell));

        // Between two letters, as a line edit in the cell shows them.
        const QRect place = table->visualRect(cell);
        // The cell's left edge, 3 pixels of margin and the width of the text that shall be left of
        // the click.
        const QPoint at(place.left() + 3 + table->fontMetrics().horizontalAdvance(clickAfter),
                        place.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        KvzTest::typeKeys(typed);
        // Return closes the editor and puts the text into the model.
        KvzTest::pressKey(Qt::Key_Return);
        QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
        model->submitAll();
        QCOMPARE(column(model, "caption"), QStringList{stored});
    }

    void dateTakenWinsOverTheFileTime()
    {
        // The date taken is in 2015 while the file has just been written, so the two sources give
        // different days.
        const QString dated = KvzTest::writeJpeg(path("IMG_0007.JPG"), QImage(cameraFile("Landscape_1.jpg")),
                                                 KvzTest::exifWithDateTaken("2015:03:04 10:11:12"));
        copyWithTime(cameraFile("Landscape_1.jpg"), path("undated.jpg"));
        auto w = window(3);
        KVZFileDialogHelper::setNextFileNames({dated, path("undated.jpg")});
        w->on_toolButtonAddImages_clicked();
        const auto request = KVZFileDialogHelper::requests().last();
        QCOMPARE(request.caption, QStringLiteral("Fotos auswählen"));
        QCOMPARE(request.filter, QStringLiteral("Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)"));
        KVZSqlTableModel* model = doc()->modelEntryPhoto3(report);
        QCOMPARE(column(model, "caption"), (QStringList{"IMG_0007.JPG", "undated.jpg"}));
        // The first date comes from the EXIF data, the second from the file time.
        QCOMPARE(column(model, "date"), (QStringList{"2015-03-04", "2016-05-06"}));
        // The function gives the time of day too, of which the date column shows nothing.
        QCOMPARE(KVZImageManagerWidget::getExifDateTime(dated),
                 QDateTime(QDate(2015, 3, 4), QTime(10, 11, 12)));
    }

    void portraitHintOnce_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("hints");
        // Three portrait files bring one hint: it belongs to the import, not to the single
        // picture.
        QTest::newRow("9:16") << QSize(563, 1000) << 1;
        QTest::newRow("3:4") << QSize(750, 1000) << 0;
    }

    void portraitHintOnce()
    {
        QFETCH(QSize, size);
        QFETCH(int, hints);
        QStringList chosen;
        for (int i = 0; i < 3; ++i)
            chosen << KvzTest::writeJpeg(path(QStringLiteral("p%1.jpg").arg(i)),
                                         plain(size.width(), size.height()));
        auto w = window(5);
        KVZFileDialogHelper::setNextFileNames(chosen);
        w->on_toolButtonAddImages_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), hints);
        if (hints)
            QVERIFY(
                KVZMessageBox::lastShown().text.startsWith("Bitte nehmen Sie nur dann Fotos im Hochformat"));
        // The hint is only advice; all three photos are added all the same.
        QCOMPARE(doc()->modelEntryPhoto5(report)->rowCount(), 3);
    }

    // A camera's picture under each orientation, added through "Bilder hinzufügen":
    // stored upright at the size of the scene, and only a portrait scene brings the hint.
    void everyOrientationStoredUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("scene");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<bool>("hint");
        // 1 to 8 are the orientation values EXIF defines; four of them swap width and height.
        for (int orientation = 1; orientation <= 8; ++orientation) {
            // The longer side becomes 1000 even though the scene is smaller: 54 * 1000 / 96 is
            // 562.5, stored as 562.
            QTest::addRow("landscape %d", orientation)
                << orientation << QSize(96, 54) << QSize(1000, 562) << false;
            QTest::addRow("portrait %d", orientation)
                << orientation << QSize(54, 96) << QSize(562, 1000) << true;
        }
    }

    void everyOrientationStoredUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, scene);
        QFETCH(QSize, stored);
        QFETCH(bool, hint);
        const QImage upright = KvzTest::quadrants(scene);
        // The pixels are written turned or mirrored, as a camera leaves them, and the header says
        // how to set them upright. Both must use the same orientation value.
        const QString file = KvzTest::writeJpeg(path("IMG_0001.JPG"), KvzTest::asStored(upright, orientation),
                                                KvzTest::exifWithOrientation(orientation));
        auto w = window(1);
        KVZFileDialogHelper::setNextFileNames({file});
        w->on_toolButtonAddImages_clicked();
        const int imageId = doc()->modelEntryPhoto1(report)->data(0, "photo_image_id", Qt::EditRole).toInt();
        const QImage picture = doc()->getImagePixmap(imageId).toImage();
        QCOMPARE(picture.size(), stored);
        const int worst = worstCellDifference(picture, upright);
        // JPEG compression and scaling shift the colours a little, so up to 39 of 255 is accepted
        // per channel.
        QVERIFY2(worst < 40, qPrintable(QString::number(worst)));
        // The pixels are upright already. An orientation left in the stored data could make a
        // viewer turn them a second time. The length 6 is given because the marker ends in two
        // zero bytes.
        QVERIFY(!doc()->getImageData(imageId).contains(QByteArray("Exif\0\0", 6)));
        QCOMPARE(w->getCurrentPixmap().size(), stored);
        QCOMPARE(KVZMessageBox::shown().size(), hint ? 1 : 0);
    }

    // A header that asks for gigabytes is refused before decoding, with little memory, and
    // named among the files that could not be read.
    void hugeDeclaredPicturesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("JPEG") << QByteArray("JPEG");
        QTest::newRow("PNG") << QByteArray("PNG");
    }

    void hugeDeclaredPicturesAreRefused()
    {
        QFETCH(QByteArray, format);
        // The suffix follows the format, so the file is "riesig.jpeg" or "riesig.png".
        const QString huge = path("riesig." + format.toLower());
        QVERIFY(KvzTest::writeBytes(huge, hugeDeclared(format.constData())));
        // Checks the prepared file itself: the header must be readable and declare the large size,
        // otherwise the refusal below would prove nothing.
        QCOMPARE(QImageReader(huge).size(), QSize(30000, 30000));
        const QString good = KvzTest::writeJpeg(path("gut.jpg"), plain(40, 30));
        // Compared as a difference, so pictures already in the diary do not matter.
        const int imagesBefore = f->diary.scalar("SELECT COUNT(*) FROM image").toInt();
        auto w = window(1);
        KVZFileDialogHelper::setNextFileNames({huge, good});
        // Created directly before the click, so the preparation of the files is not part of the
        // measured rise.
        KvzTest::MemoryPeak memory;
        w->on_toolButtonAddImages_clicked();
        // The limit is 200 MB. Decoded at 4 bytes per pixel, 30000 x 30000 would need 3.6 GB.
        QVERIFY2(memory.riseKb() < 200 * 1024, qPrintable(QString::number(memory.riseKb())));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 "Folgende Dateien konnten nicht gelesen werden:\nriesig." + format.toLower());
        QCOMPARE(column(doc()->modelEntryPhoto1(report), "caption"), QStringList{"gut.jpg"});
        // One new image for the good file and no orphan left by the refused one.
        QCOMPARE(f->diary.scalar("SELECT COUNT(*) FROM image").toInt(), imagesBefore + 1);
    }

    void unreadableFilesAddNoRow()
    {
        // Starts like a JPEG and goes on with plain text, so a look at the first two bytes does
        // not reveal the damage.
        KvzTest::writeBytes(path("damaged.jpg"), QByteArray("\xFF\xD8 not a picture", 16));
        QDir(f->folder.path()).mkpath("x.jpg");
        const QString good = KvzTest::writeJpeg(path("good.jpg"), plain(40, 30));
        auto w = window(1);
        // An older photo takes row 0, which makes the first new one row 1 and tells "first new"
        // from "first of all".
        doc()->appendEntryPhoto1(report, QDate(2024, 1, 1), QStringLiteral("alt"),
                                 doc()->createImage(QPixmap::fromImage(plain(8, 8))));
        doc()->modelEntryPhoto1(report)->submitAll();
        KVZFileDialogHelper::setNextFileNames({path("damaged.jpg"), path("x.jpg"), good});
        w->on_toolButtonAddImages_clicked();
        QCOMPARE(column(doc()->modelEntryPhoto1(report), "caption"), (QStringList{"alt", "good.jpg"}));
        // One box for the whole import, listing both names.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bilder Import"));
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Folgende Dateien konnten nicht gelesen werden:\ndamaged.jpg\nx.jpg"));
        // The first new photo is current and shown.
        QCOMPARE(w->ui.tableViewImages->currentIndex().row(), 1);
        QCOMPARE(w->getShownImageId(),
                 doc()->modelEntryPhoto1(report)->data(1, "photo_image_id", Qt::EditRole).toInt());
        // No photo row may point to an image that was not stored.
        QCOMPARE(
            f->diary
                .scalar("SELECT COUNT(*) FROM entry_photo WHERE photo_image_id NOT IN (SELECT id FROM image)")
                .toInt(),
            0);
    }

    void cancelledDialogsChangeNothing()
    {
        auto w = window(1);
        KVZDocument::setModified(false);
        // An empty list stands for a dialog closed without a choice.
        KVZFileDialogHelper::setNextFileNames({});
        w->on_toolButtonAddImages_clicked();
        w->on_toolButtonAddFolder_clicked();
        QVERIFY(!KVZDocument::isModified());
        QCOMPARE(doc()->modelEntryPhoto1(report)->rowCount(), 0);
    }

    void importedDeficiencyPhotosAskOnce()
    {
        // The company 7 is there to be found again in the photos after the assignment.
        const QList<int> deficiency = addDeficiencies({"Riss in Wand"}, 7);
        QStringList chosen;
        for (int i = 0; i < 3; ++i)
            chosen << KvzTest::writeJpeg(path(QStringLiteral("d%1.jpg").arg(i)), plain(40, 30));
        auto w = window(2);
        KVZFileDialogHelper::setNextFileNames(chosen);
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        w->on_toolButtonAddImages_clicked();
        // One question for the three photos together. With a single deficiency no choice dialog is
        // needed, only its confirmation.
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().text,
                 QStringLiteral("Sollen die Bilder dem Mangel \n'Riss in Wand'\n zugeordnet werden?"));
        QCOMPARE(imageCount(deficiency.first()), 3);
        const QString id = QString::number(deficiency.first());
        QCOMPARE(column(doc()->modelEntryPhoto2(report), "relation_id"), (QStringList{id, id, id}));
        // The photos take over the company of the deficiency along with its id.
        QCOMPARE(column(doc()->modelEntryPhoto2(report), "company_id"), (QStringList{"7", "7", "7"}));
    }

    void noDeficiencyNoQuestion()
    {
        auto w = window(2);
        KVZFileDialogHelper::setNextFileNames({KvzTest::writeJpeg(path("d.jpg"), plain(40, 30))});
        w->on_toolButtonAddImages_clicked();
        // Without a deficiency there is nothing to link to, so neither the question nor the choice
        // dialog may appear.
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
    }

    void buttonAssignsTheSelectedPhotos()
    {
        const QList<int> deficiency = addDeficiencies({"Riss in Wand"});
        addDeficiencyPhotos(4);
        auto w = window(2);
        // Clears the selection explicitly, so the test does not depend on what the window selects
        // when it opens.
        KvzTest::selectRows(w->ui.tableViewImages, {});
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben kein Bild ausgewählt!"));
        // Drops the warning, so that the count further down holds only the two questions.
        KVZMessageBox::clearShown();

        KvzTest::selectRows(w->ui.tableViewImages, {0, 2, 3});
        KVZDocument::setModified(false);
        // First refused, then confirmed with the same selection: the refusal must leave count and
        // modified flag untouched.
        KVZMessageBox::setNextAnswer(QMessageBox::Abort);
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(imageCount(deficiency.first()), 0);
        QVERIFY(!KVZDocument::isModified());
        KVZMessageBox::setNextAnswer(QMessageBox::Ok);
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(KVZMessageBox::shown().size(), 2);
        QCOMPARE(imageCount(deficiency.first()), 3);
        QVERIFY(KVZDocument::isModified());
        const QString id = QString::number(deficiency.first());
        // Row 1 was not selected and keeps "-1".
        QCOMPARE(column(doc()->modelEntryPhoto2(report), "relation_id"), (QStringList{id, "-1", id, id}));
        // Asks the database directly, which shows that the count was written and does not live in
        // the model alone.
        QCOMPARE(f->diary.scalar(QStringLiteral("SELECT image_cnt FROM entry_progress WHERE id = %1").arg(id))
                     .toInt(),
                 3);
    }

    void severalDeficienciesOpenTheChoice()
    {
        const QList<int> deficiencies = addDeficiencies({"Riss", "Fleck", "Kratzer"});
        addDeficiencyPhotos(2);
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {1});
        QString hint;
        int radios = 0;
        // The handler takes the user's place while the dialog is up, and its return value is the
        // dialog's result. The checks stand after the click, because QVERIFY and QCOMPARE cannot
        // leave a lambda that returns a value.
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* choice = qobject_cast<KVZDeficiencyAssignDialog*>(dialog);
            radios = choice->radioButtons.size();
            hint = choice->hintLabel->text();
            choice->slotAssignDeficiencyClicked(); // nothing checked: a warning, still open
            choice->radioButtons.at(1)->setChecked(true);
            choice->slotAssignDeficiencyClicked();
            return choice->result();
        });
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(radios, 3);
        QVERIFY(hint.startsWith("Hinweis:\nSie können in der Bildertabelle mehrere Bilder auswählen"));
        QCOMPARE(KVZMessageBox::lastShown().text, QStringLiteral("Sie haben keinen Mangel ausgewählt."));
        QCOMPARE(KVZMessageBox::lastShown().buttons, QStringList{"Schließen"});
        // The second radio button stands for the second deficiency, so the choices follow the
        // order of creation.
        QCOMPARE(imageCount(deficiencies.at(1)), 1);
        QCOMPARE(imageCount(deficiencies.at(0)), 0);

        // Moved on to another deficiency, then to its own one again.
        KVZSqlTableModel* deficiencyModel = doc()->modelEntryDfcy(report);
        const int photoId = doc()->modelEntryPhoto2(report)->data(1, "id", Qt::EditRole).toInt();
        // Set so that the check below can show that assigning a photo empties its comment.
        doc()->modelEntryPhoto2(report)->setData(1, "comment", QStringLiteral("alt"));
        // Moving a photo takes it off the old deficiency's count and adds it to the new one.
        QCOMPARE(w->assignImage2Deficiency(deficiencyModel, photoId, deficiencies.at(2)), 0);
        QCOMPARE(imageCount(deficiencies.at(1)), 0);
        QCOMPARE(imageCount(deficiencies.at(2)), 1);
        // Assigning to the same deficiency again succeeds, but must not count the photo twice.
        QCOMPARE(w->assignImage2Deficiency(deficiencyModel, photoId, deficiencies.at(2)), 0);
        QCOMPARE(imageCount(deficiencies.at(2)), 1);
        QCOMPARE(doc()->modelEntryPhoto2(report)->data(1, "comment", Qt::EditRole).toString(), QString());
        // An unknown deficiency and a missing model both give -1, where success gives 0.
        QCOMPARE(w->assignImage2Deficiency(deficiencyModel, photoId, 99999), -1);
        QCOMPARE(w->assignImage2Deficiency(nullptr, photoId, deficiencies.at(0)), -1);
    }

    // Return gives the choice's main action from the opening on: with nothing chosen the
    // warning, once a deficiency is chosen (Space on the first choice) the assignment, also
    // from a details button.
    void returnAssignsTheChoice()
    {
        const QList<int> deficiencies = addDeficiencies({"Riss", "Fleck"});
        addDeficiencyPhotos(1);
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0});
        QString warned;
        bool stayedOpen = false;
        KVZDialogs::setNextHandler([&](QDialog* dialog) {
            auto* choice = qobject_cast<KVZDeficiencyAssignDialog*>(dialog);
            // Key presses need a visible, active dialog. If it does not become active, the handler
            // gives up with Rejected, and the checks after the click fail.
            dialog->show();
            QApplication::setActiveWindow(dialog);
            if (!QTest::qWaitForWindowActive(dialog))
                return int(QDialog::Rejected);
            KvzTest::pressKey(Qt::Key_Return);
            warned = KVZMessageBox::lastShown().text;
            stayedOpen = dialog->isVisible();
            // Relies on the focus being on the first choice, still after the warning.
            KvzTest::pressKey(Qt::Key_Space);
            KvzTest::pressKey(Qt::Key_Tab);
            // Makes sure that the next Return really comes from the details button of the first
            // deficiency and not from the choice itself.
            if (QApplication::focusWidget() != choice->detailButtons.value(0))
                return int(QDialog::Rejected);
            KvzTest::pressKey(Qt::Key_Return);
            return dialog->result();
        });
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(warned, QStringLiteral("Sie haben keinen Mangel ausgewählt."));
        QVERIFY(stayedOpen);
        QCOMPARE(imageCount(deficiencies.at(0)), 1);
    }

    void cancelledChoiceChangesNothing()
    {
        addDeficiencies({"Riss", "Fleck"});
        addDeficiencyPhotos(2);
        auto w = window(2);
        KvzTest::selectRows(w->ui.tableViewImages, {0, 1});
        // Answers the choice dialog as cancelled without running any of its controls.
        KVZDialogs::setNextResult(QDialog::Rejected);
        w->on_pbAssignImages2Deficiency_clicked();
        QCOMPARE(column(doc()->modelEntryPhoto2(report), "relation_id"), (QStringList{"-1", "-1"}));
        QVERIFY(KVZMessageBox::shown().isEmpty());
    }

    void choiceTexts_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shown");
        const QString long150 = QString(150, QLatin1Char('x'));
        // Cut to 97 characters plus three dots, so the shown text has 100.
        QTest::newRow("150 characters") << long150 << QString(97, QLatin1Char('x')) + "...";
        // Exactly as long as the part kept above, and shown without dots.
        QTest::newRow("97 characters") << QString(97, 'y') << QString(97, 'y');
        // "\n" and "\r\n" each become a single blank, so the text fits on one line.
        QTest::newRow("line breaks") << "Riss\nin der\r\nWand"
                                     << "Riss in der Wand";
    }

    void choiceTexts()
    {
        QFETCH(QString, description);
        QFETCH(QString, shown);
        QCOMPARE(KVZDeficiencyAssignDialog::choiceText(description), shown);
    }

    void detailsOfAnEmptyDeficiency()
    {
        const QList<int> ids = addDeficiencies({"Riss"});
        // Built directly and never run, since only its texts are looked at.
        KVZDeficiencyAssignDialog dialog(doc(), report, 1, QString(), nullptr);
        QVERIFY(dialog.infoLabel->text().contains("importierten Bilder"));
        // The advice on selecting several photos in the table is hidden here, while the choice
        // opened by the button shows it.
        QVERIFY(dialog.hintLabel->isHidden());
        // Fields without a value appear as "-", but the number of pictures as 0.
        QCOMPARE(
            dialog.deficiencyDetails(ids.first()),
            QStringLiteral("\nBeschreibung:\nRiss\nRaumname: -\nRaumbuch-Nr.: -\nFirma: -\nFrist: -\nAnzahl "
                           "Bilder: 0"));
        dialog.showDeficiencyMessage(ids.first());
        QCOMPARE(KVZMessageBox::lastShown().icon, QMessageBox::Information);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Bilder einem Mangel zuordnen"));
    }
};

// As the class is declared in this .cpp file, its moc output has to be included below.
KVZ_TEST_MAIN(TstAddPhotos)
#include "tst_addphotos.moc"
