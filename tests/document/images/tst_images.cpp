/*
 * Checks how pictures get into the image table, how they are read back, exported and handed out as
 * temporary files, and how the counters for deleted rows move. Tests that touch the table first
 * open a fresh schema database, then a document, call the document and compare the rows with what
 * it returned. The rows are read by SQL, so a mistake in the document's own getters can't hide one
 * in its writing. The photo size setting and the folder for test files are shared by the tests, so
 * the setting is removed after each one.
 */
#include "kvzdocument.h"
#include "kvzexifreader.h"
#include "kvzfilefixtures.h"
#include "kvzhostilepictures.h"
#include "kvzjpegfiles.h"
#include "kvzmemorypeak.h"
#include "kvzphotosize.h"
#include "kvzrichtextdocument.h"
#include "kvzschemadb.h"
#include "kvztestsupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSettings>
#include <QSqlQuery>

#include <cstdlib>

using KvzTest::exifWithDateTaken;
using KvzTest::writeJpeg;

namespace {
QString exifFile(const QString& name)
{
    return KvzTest::dataDir() + QStringLiteral("/exif/") + name;
}

// Gives a null image, of size 0 x 0, for empty or undecodable bytes, so a bad blob fails the size
// comparisons instead of stopping the test.
QImage decode(const QByteArray& bytes)
{
    return QImage::fromData(bytes);
}

// Mean difference per channel of two pictures compared at a coarse grid.
double difference(const QImage& a, const QImage& b)
{
    // Both pictures are forced to 30 x 20 whatever their proportions, so pictures of different
    // sizes can be compared. The common pixel format drops differences in depth or alpha.
    const QImage sa = a.scaled(30, 20).convertToFormat(QImage::Format_RGB32);
    const QImage sb = b.scaled(30, 20).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb pa = sa.pixel(x, y), pb = sb.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
        }
    // The sum covers 30 * 20 * 3 = 1800 channel values, so the result lies between 0 and 255. If a
    // quarter of the grid is red in one picture and white in the other, 150 cells differ by 510
    // each: 76500 / 1800 = 42.5, far above the limit of 8 used below.
    return sum / (30 * 20 * 3);
}

// A picture whose halves differ, so that turning it shows.
QImage testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Only the top left quarter turns red, for 64 x 48 the area 32 x 24; the rest stays white.
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    return image;
}

// Lets a test choose the folder for temporary picture files directly on the document; documents of
// the base class are used where no such files are needed.
class ImageDocument : public KVZDocument
{
public:
    void setImageTempFolder(const QString& folder) { imageTempFolder = folder; }
};
} // namespace

// Qt Test runs all functions and data rows on one object, so the temporary folder lives as long as
// the whole run. Files written under the same name, such as oriented.jpg, are replaced from row to
// row.
class TestImages : public QObject
{
    Q_OBJECT
    QTemporaryDir files;

    // Holds the decoded blobs next to the sizes the row claims for them, so a test can show that
    // both agree. For a missing row the sizes stay at -1 x -1 and the images null, which matches
    // no expected size.
    struct Stored
    {
        QImage image;
        QImage thumbnail;
        QString imageCt;
        QSize imageSize;
        QSize thumbnailSize;
    };

    // Reads through the connection the documents share, so a schema database must be open while
    // this is called. A failing query is not reported here; it shows as an empty result in the
    // caller's comparisons.
    static Stored stored(int id)
    {
        QSqlQuery q(*KVZDocument::database());
        q.prepare("SELECT image, thumbnail, image_ct, image_width, image_height, thumbnail_width,"
                  " thumbnail_height FROM image WHERE id = ?");
        q.addBindValue(id);
        Stored s;
        if (q.exec() && q.next()) {
            // The positions follow the column list of the SELECT above; a column added in the
            // middle shifts every later index.
            s.image = decode(q.value(0).toByteArray());
            s.thumbnail = decode(q.value(1).toByteArray());
            s.imageCt = q.value(2).toString();
            s.imageSize = QSize(q.value(3).toInt(), q.value(4).toInt());
            s.thumbnailSize = QSize(q.value(5).toInt(), q.value(6).toInt());
        }
        return s;
    }

    static int imageRows(const KvzTest::SchemaDatabase& db)
    {
        return db.scalar("SELECT COUNT(*) FROM image").toInt();
    }

private slots:
    // Qt Test calls this after each data row too, also after a failed one. Without it a size of
    // 5000 set by one row would still apply to the next row, which may expect the default.
    void cleanup() { QSettings().remove(KVZPhotoSize::SettingsKey); }

    void exifOrientation_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("orientation");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%d", orientation)
                << QStringLiteral("Landscape_%1.jpg").arg(orientation) << orientation;
        // Without a usable tag the answer is 0, which lies outside the EXIF values 1 to 8. A
        // missing file and a file without EXIF data are not told apart from a missing tag.
        QTest::newRow("no orientation tag") << "Landscape_0.jpg" << 0;
        QTest::newRow("no such file") << "missing.jpg" << 0;
        QTest::newRow("no exif") << "LICENSE" << 0;
    }

    void exifOrientation()
    {
        QFETCH(QString, file);
        QFETCH(int, orientation);
        QCOMPARE(KVZExifReader::orientation(exifFile(file)), orientation);
    }

    void dateTaken()
    {
        // EXIF separates the date parts with colons, so the text has to be parsed in that form:
        // 2019:07:14 is 14 July 2019.
        const QString with = writeJpeg(files.filePath("dated.jpg"), testPicture(64, 48),
                                       exifWithDateTaken("2019:07:14 08:15:30"));
        QCOMPARE(KVZExifReader::dateTimeOriginal(with), QDateTime(QDate(2019, 7, 14), QTime(8, 15, 30)));

        // The text has the right shape, but there is no month 0 or day 0. It must come out as an
        // invalid time stamp, not as some early date.
        const QString garbled = writeJpeg(files.filePath("garbled.jpg"), testPicture(64, 48),
                                          exifWithDateTaken("0000:00:00 00:00:00"));
        QVERIFY(!KVZExifReader::dateTimeOriginal(garbled).isValid());
        // the camera files carry an orientation but no date
        QVERIFY(!KVZExifReader::dateTimeOriginal(exifFile("Landscape_6.jpg")).isValid());
        QVERIFY(!KVZExifReader::dateTimeOriginal(files.filePath("none.jpg")).isValid());
        // a date-taken block does not invent an orientation
        QCOMPARE(KVZExifReader::orientation(with), 0);
    }

    // Every camera file shows the same scene; stored upright, each must match the one
    // without an orientation tag, at the same landscape size.
    void createImageTurnsUpright_data()
    {
        QTest::addColumn<QString>("file");
        for (int orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("%d", orientation) << QStringLiteral("Landscape_%1.jpg").arg(orientation);
    }

    void createImageTurnsUpright()
    {
        QFETCH(QString, file);
        KvzTest::SchemaDatabase db;
        QVERIFY(db.isValid());
        KVZDocument doc;
        // The untagged picture goes through the same scaling and JPEG encoding as the tagged one,
        // so what differs afterwards comes from the turning and not from the processing.
        const int reference = doc.createImage(exifFile("Landscape_0.jpg"));
        const int id = doc.createImage(exifFile(file));
        QVERIFY(reference > 0);
        QVERIFY(id > reference);

        const Stored ref = stored(reference);
        const Stored pic = stored(id);
        QCOMPARE(pic.imageSize, QSize(1000, 666));
        QCOMPARE(pic.image.size(), QSize(1000, 666));
        // The thumbnail follows from the stored size with the fraction dropped: 240 * 666 / 1000 =
        // 159.84 becomes 159. Rounding to the nearest pixel would give 160 and fail here.
        QCOMPARE(pic.thumbnailSize, QSize(240, 159));
        QCOMPARE(pic.thumbnail.size(), QSize(240, 159));
        const double diff = difference(pic.image, ref.image);
        // The limit of 8 out of 255 leaves room for JPEG loss. The second argument prints the
        // measured value when the check fails.
        QVERIFY2(diff < 8, qPrintable(QString::number(diff)));
        QVERIFY(difference(pic.thumbnail, ref.thumbnail) < 8);
    }

    // A picture whose quadrants differ, stored by a camera under each orientation:
    // turned and mirrored back exactly once, with no orientation tag left.
    void createImageAppliesEveryOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("upright");
        QTest::addColumn<QSize>("picture");
        for (int orientation = 1; orientation <= 8; ++orientation) {
            // The sizes are those of the upright scene. The longer side becomes 1000: 64 x 48
            // gives 1000 x 750, and 36 x 64 gives 562.5 x 1000, cut to 562.
            QTest::addRow("landscape %d", orientation) << orientation << QSize(64, 48) << QSize(1000, 750);
            QTest::addRow("portrait %d", orientation) << orientation << QSize(36, 64) << QSize(562, 1000);
        }
    }

    // Runs a full circle: the scene is turned into the form a camera would store, written with the
    // matching tag, taken in by the document and compared with the scene it started from.
    void createImageAppliesEveryOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, upright);
        QFETCH(QSize, picture);
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        const QImage scene = KvzTest::quadrants(upright);
        const QString path = writeJpeg(files.filePath("oriented.jpg"), KvzTest::asStored(scene, orientation),
                                       KvzTest::exifWithOrientation(orientation));
        // Makes sure the test file really carries the tag. Otherwise a failure below could come
        // from the fixture and not from the document.
        QCOMPARE(KVZExifReader::orientation(path), orientation);
        const int id = doc.createImage(path);
        QVERIFY(id > 0);
        const Stored s = stored(id);
        QCOMPARE(s.imageSize, picture);
        QCOMPARE(s.image.size(), picture);
        const double diff = difference(s.image, scene);
        QVERIFY2(diff < 8, qPrintable(QString::number(diff)));
        const QByteArray blob = doc.getImageData(id);
        // The length is given because the marker contains zero bytes; without it the byte array
        // would end after "Exif". A tag left in the blob would make a viewer turn the upright
        // picture a second time.
        QVERIFY(!blob.contains(QByteArray("Exif\0\0", 6)));
        // The EXIF reader takes a path, so the stored blob has to go through a file before it can
        // be asked for its orientation.
        QVERIFY(KvzTest::writeBytes(files.filePath("stored.jpg"), blob));
        QCOMPARE(KVZExifReader::orientation(files.filePath("stored.jpg")), 0);
    }

    void createImageScales_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("thumbnail");
        // An invalid QVariant means that the setting is not written at all, which is a different
        // case from a stored 0.
        const QVariant unset;
        QTest::newRow("large") << QSize(4000, 3000) << unset << QSize(1000, 750) << QSize(240, 180);
        // The size is a target for the longer side, not an upper limit, so smaller pictures grow:
        // 640 x 480 becomes 1000 x 750.
        QTest::newRow("small is enlarged") << QSize(640, 480) << unset << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("portrait") << QSize(300, 600) << unset << QSize(500, 1000) << QSize(120, 240);
        QTest::newRow("setting 500") << QSize(800, 600) << QVariant(500) << QSize(500, 375)
                                     << QSize(240, 180);
        // Both ends of the range 300 to 5000 are accepted. At 300 the height is 600 * 300 / 800 =
        // 225; the thumbnail keeps its own size of 240 whatever the setting.
        QTest::newRow("lower bound") << QSize(800, 600) << QVariant(300) << QSize(300, 225)
                                     << QSize(240, 180);
        QTest::newRow("upper bound") << QSize(800, 600) << QVariant(5000) << QSize(5000, 3750)
                                     << QSize(240, 180);
        // A value outside the range is replaced by the default of 1000, not moved to the nearest
        // bound: 299 gives 1000 and not 300, 5001 gives 1000 and not 5000.
        QTest::newRow("0 falls back")
            << QSize(800, 600) << QVariant(0) << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("negative") << QSize(800, 600) << QVariant(-5) << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("299") << QSize(800, 600) << QVariant(299) << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("5001") << QSize(400, 300) << QVariant(5001) << QSize(1000, 750) << QSize(240, 180);
        QTest::newRow("not a number")
            << QSize(400, 300) << QVariant("gross") << QSize(1000, 750) << QSize(240, 180);
    }

    void createImageScales()
    {
        QFETCH(QSize, source);
        QFETCH(QVariant, setting);
        QFETCH(QSize, picture);
        QFETCH(QSize, thumbnail);
        // Has to be written before the picture is created, since that is when the size must take
        // effect.
        if (setting.isValid())
            QSettings().setValue(KVZPhotoSize::SettingsKey, setting);
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        // Starts above zero so that the decrease is visible; the counter does not go below zero.
        // One picture taken from a file lowers it from 2 to 1.
        doc.compactDbImageCnt = 2;
        const QString path =
            writeJpeg(files.filePath("scale.jpg"), testPicture(source.width(), source.height()));
        const int id = doc.createImage(path);
        QVERIFY(id > 0);
        QCOMPARE(doc.compactDbImageCnt, 1);
        const Stored s = stored(id);
        QCOMPARE(s.imageSize, picture);
        QCOMPARE(s.image.size(), picture);
        QCOMPARE(s.thumbnailSize, thumbnail);
        QCOMPARE(s.thumbnail.size(), thumbnail);
        QCOMPARE(s.imageCt, QString("image/jpeg"));
    }

    // Three kinds of bad input are refused alike: a file that is no picture, a missing file and a
    // null pixmap. Each gives -1, adds no row and leaves the counter at 3, unlike a picture whose
    // INSERT fails.
    void createImageRefusesNonImages()
    {
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        doc.compactDbImageCnt = 3;
        QCOMPARE(doc.createImage(exifFile("LICENSE")), -1);
        QCOMPARE(doc.createImage(files.filePath("does-not-exist.jpg")), -1);
        QCOMPARE(doc.createImage(QPixmap()), -1);
        QCOMPARE(imageRows(db), 0);
        QCOMPARE(doc.compactDbImageCnt, 3);
    }

    // Whatever road a picture takes (a chosen file, a stored row shown or exported, a
    // report text), one declaring more pixels than the bound is never decoded.
    void hugePicturesAreNotDecoded_data() { KvzTest::addHostilePictureRows(); }

    void hugePicturesAreNotDecoded()
    {
        QFETCH(QByteArray, picture);
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        // The file gets the suffix that fits its first bytes, so the name does not contradict the
        // content.
        const QString file = files.filePath(picture.startsWith("\x89PNG") ? "huge.png" : "huge.jpg");
        QVERIFY(KvzTest::writeBytes(file, picture));
        // The row is inserted by SQL because the document would refuse the picture. Its columns
        // claim 1 x 1, so the check on stored rows can't rely on them and has to look at the size
        // the picture itself declares.
        QVERIFY(
            db.exec("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                    "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (7, ?, 'image/jpeg', 1, 1, ?, "
                    "'image/jpeg', 1, 1)",
                    {picture, picture}));
        const QString exported = files.filePath("exported.png");
        const QUrl inText(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(picture.toBase64()));

        // Created only after the test data is in place, so that the rise covers the calls below
        // and not the building of the picture, its file and its base64 text.
        const KvzTest::MemoryPeak memory;
        QCOMPARE(doc.createImage(file), -1);
        QVERIFY(doc.getImagePixmap(7).isNull());
        QVERIFY(doc.getImageThumbnailPixmap(7).isNull());
        // The same code as for an id without a row: there is no picture to export, and the target
        // file is not even created.
        QCOMPARE(doc.exportImage(7, exported), 1);
        // A report text gets a 1 x 1 image in place of the refused picture, not a null one.
        QCOMPARE(
            KVZRichTextDocument::ownResource(QTextDocument::ImageResource, inText).value<QImage>().size(),
            QSize(1, 1));
        // The bound is 300 * 1024 KB, that is 300 MB. It catches a decoder that allocates the full
        // picture and gives up only afterwards, which the return values alone would not show.
        QVERIFY2(memory.riseKb() < 300 * 1024, qPrintable(QString::number(memory.riseKb())));
        QVERIFY(!QFile::exists(exported));
        QCOMPARE(imageRows(db), 1);
    }

    // With the table gone the picture still decodes and only the INSERT fails. The result is -1,
    // yet the counter drops from 3 to 2, so it follows the attempt to store and not its success.
    void createImageFailingInsertStillCounts()
    {
        KvzTest::SchemaDatabase db;
        QVERIFY(db.exec("DROP TABLE image"));
        KVZDocument doc;
        doc.compactDbImageCnt = 3;
        QCOMPARE(doc.createImage(exifFile("Landscape_1.jpg")), -1);
        QCOMPARE(doc.compactDbImageCnt, 2);
    }

    void pixmapsAndExchange()
    {
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        doc.compactDbImageCnt = 1;
        // A pixmap is stored at its own size, 3000 x 2000, and leaves the counter at 1. Scaling to
        // the photo size and lowering the counter belong to the way through a file; only the
        // thumbnail is scaled here too.
        const int id = doc.createImage(QPixmap::fromImage(testPicture(3000, 2000)));
        QVERIFY(id > 0);
        QCOMPARE(doc.compactDbImageCnt, 1);
        QCOMPARE(stored(id).imageSize, QSize(3000, 2000));
        QCOMPARE(stored(id).thumbnailSize, QSize(240, 160));

        // The last argument decides about the size: false keeps 800 x 400, true brings the longer
        // side to the photo size, here 1000 x 500. The thumbnail is renewed along with the
        // picture.
        QCOMPARE(doc.exchangeImage(id, QPixmap::fromImage(testPicture(800, 400)), false), 0);
        QCOMPARE(stored(id).imageSize, QSize(800, 400));
        QCOMPARE(stored(id).image.size(), QSize(800, 400));
        QCOMPARE(stored(id).thumbnailSize, QSize(240, 120));
        QCOMPARE(doc.exchangeImage(id, QPixmap::fromImage(testPicture(800, 400)), true), 0);
        QCOMPARE(stored(id).imageSize, QSize(1000, 500));

        QSettings().setValue(KVZPhotoSize::SettingsKey, "kaputt");
        QCOMPARE(doc.exchangeImage(id, QPixmap::fromImage(testPicture(400, 800)), true), 0);
        QCOMPARE(stored(id).imageSize, QSize(500, 1000));

        QCOMPARE(doc.exchangeImage(id, QPixmap(), true), -1);
        // An unknown id is not an error: the exchange reports 0 although no row changes, and it
        // does not add one either. Callers can't use the result to learn whether the picture
        // exists.
        QCOMPARE(doc.exchangeImage(id + 100, QPixmap::fromImage(testPicture(10, 10)), false), 0);
        QCOMPARE(imageRows(db), 1);
    }

    void readBack()
    {
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        const int id = doc.createImage(writeJpeg(files.filePath("read.jpg"), testPicture(4000, 3000)));
        const int other = doc.createImage(QPixmap::fromImage(testPicture(20, 10)));
        // Both ids come back in ascending order.
        QCOMPARE(doc.getImageIds(), QList<int>({id, other}));

        QMap<QString, QVariant> map;
        QVERIFY(doc.getImageMetadata(id, map));
        QCOMPARE(map.value("image_ct").toString(), QString("image/jpeg"));
        QCOMPARE(map.value("image_width").toInt(), 1000);
        QCOMPARE(map.value("image_height").toInt(), 750);
        QCOMPARE(map.value("thumbnail_ct").toString(), QString("image/jpeg"));
        QCOMPARE(map.value("thumbnail_width").toInt(), 240);
        QCOMPARE(map.value("thumbnail_height").toInt(), 180);
        // Exactly the six keys checked above; neither the id nor the blobs are part of the
        // metadata.
        QCOMPARE(map.size(), 6);
        // For a missing row the caller's map must stay as it was, neither cleared nor filled with
        // empty values.
        QMap<QString, QVariant> untouched{{"keep", 1}};
        QVERIFY(!doc.getImageMetadata(999, untouched));
        QCOMPARE(untouched, (QMap<QString, QVariant>{{"keep", 1}}));

        // FF D8 are the first two bytes of every JPEG file, so this shows that the encoded bytes
        // are returned.
        QVERIFY(doc.getImageData(id).startsWith("\xFF\xD8"));
        QVERIFY(doc.getImageData(999).isNull());
        QVERIFY(doc.getImageThumbnailData(999).isNull());
        QCOMPARE(doc.getImagePixmap(id).size(), QSize(1000, 750));
        QCOMPARE(doc.getImageThumbnailPixmap(id).size(), QSize(240, 180));
        QVERIFY(doc.getImagePixmap(999).isNull());
        QVERIFY(doc.getImageThumbnailPixmap(999).isNull());
        // a thumbnail that is no picture decodes to nothing
        QVERIFY(db.exec("UPDATE image SET thumbnail = ? WHERE id = ?", {QByteArray("not a jpeg"), other}));
        QVERIFY(doc.getImageThumbnailPixmap(other).isNull());

        // The result tells the cases apart: 0 for a written file, 1 when there is no picture for
        // the id, 2 when the target can't be written, here because its folder is missing.
        QCOMPARE(doc.exportImage(id, files.filePath("export.png")), 0);
        QCOMPARE(QImage(files.filePath("export.png")).size(), QSize(1000, 750));
        QCOMPARE(doc.exportImage(999, files.filePath("none.png")), 1);
        QCOMPARE(doc.exportImage(id, files.filePath("no/such/folder/x.png")), 2);
        QVERIFY(!QFile::exists(files.filePath("none.png")));

        // Without the table the getters give the same empty answers as for an unknown id, so a
        // caller can't tell a database error from a missing picture.
        QVERIFY(db.exec("DROP TABLE image"));
        QVERIFY(doc.getImageIds().isEmpty());
        QVERIFY(doc.getImageData(id).isNull());
    }

    void tempFiles()
    {
        KvzTest::SchemaDatabase db;
        ImageDocument doc;
        const int id = doc.createImage(QPixmap::fromImage(testPicture(200, 100)));
        QVERIFY(doc.getImageTempPath(id).isEmpty()); // no temporary folder yet
        QTemporaryDir folder;
        doc.setImageTempFolder(folder.path());

        const QString path = doc.getImageTempPath(id);
        QCOMPARE(path, QDir(folder.path()).filePath(QString("image-%1.jpg").arg(id)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the stored bytes unchanged; encoding the picture again would alter them.
        QCOMPARE(file.readAll(), doc.getImageData(id));
        // Closed before the next open, because a QFile that is already open refuses to be opened
        // again.
        file.close();

        // written once: a second request and an exchange leave the file alone
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Stands in for the picture so that a rewrite would be noticed: if the later request wrote
        // the file anew, the marker would be gone.
        file.write("marker");
        file.close();
        QCOMPARE(doc.exchangeImage(id, QPixmap::fromImage(testPicture(50, 50)), false), 0);
        QCOMPARE(doc.getImageTempPath(id), path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("marker"));
        file.close();

        const QString thumb = doc.getImageThumbnailTempPath(id);
        QVERIFY(thumb.endsWith(QString("/image-%1-thumbnail.jpg").arg(id)));
        // The thumbnail file is first asked for after the exchange, so it shows the new 50 x 50
        // picture, enlarged to 240 x 240. The old 200 x 100 picture would have given 240 x 120.
        QCOMPARE(QImage(thumb).size(), QSize(240, 240));
        QVERIFY(doc.getImageTempPath(999).isEmpty());
    }

    void tempFileFailureIsRetried()
    {
        KvzTest::SchemaDatabase db;
        ImageDocument doc;
        const int id = doc.createImage(QPixmap::fromImage(testPicture(20, 20)));
        QTemporaryDir folder;
        // The folder does not exist yet, so writing fails and the path is empty. Once the folder
        // is there, the same call must work: a failure must not be remembered as done.
        doc.setImageTempFolder(folder.filePath("later"));
        QVERIFY(doc.getImageTempPath(id).isEmpty());
        QVERIFY(QDir().mkpath(folder.filePath("later")));
        QVERIFY(QFile::exists(doc.getImageTempPath(id)));
    }

    void uploadLists()
    {
        KvzTest::SchemaDatabase db;
        ImageDocument doc;
        QTemporaryDir folder;
        doc.setImageTempFolder(folder.path());
        // Only looks like a JPEG at its start. That is enough, because writing a temporary file
        // copies the blob without decoding it.
        const QByteArray blob("\xFF\xD8 blob");
        for (int id : {3, 9, 7})
            QVERIFY(
                db.exec("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail,"
                        " thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', 1, 1,"
                        " ?, 'image/jpeg', 1, 1)",
                        {id, blob, blob}));
        QCOMPARE(doc.getImageTempPath(7), folder.filePath("image-7.jpg"));
        QCOMPARE(doc.getImageTempPath(7), folder.filePath("image-7.jpg"));
        // The upload variant returns the bare file name, while the list holds full paths. Asking
        // twice for the same picture adds it once.
        QCOMPARE(doc.getImageTempPath4Upload(7), QString("image-7.jpg"));
        QCOMPARE(doc.getImageTempPath4Upload(7), QString("image-7.jpg"));
        QCOMPARE(doc.getListOfUploadImages(), QList<QString>({folder.filePath("image-7.jpg")}));
        // Forgets which files are to be uploaded but leaves them on disk, so paths handed out
        // earlier stay valid.
        doc.clearListOfUploadImages();
        QVERIFY(QFile::exists(folder.filePath("image-7.jpg")));

        // Asked for as 9 and then 3, but listed as 3 and then 9: pictures come in ascending id
        // order, followed by the thumbnails. The id 7 is gone from the list since the clearing.
        QCOMPARE(doc.getImageTempPath4Upload(9), QString("image-9.jpg"));
        QCOMPARE(doc.getImageTempPath4Upload(3), QString("image-3.jpg"));
        QCOMPARE(doc.getImageThumbnailTempPath4Upload(3), QString("image-3-thumbnail.jpg"));
        QCOMPARE(doc.getListOfUploadImages(),
                 QList<QString>({folder.filePath("image-3.jpg"), folder.filePath("image-9.jpg"),
                                 folder.filePath("image-3-thumbnail.jpg")}));
        QVERIFY(doc.getImageTempPath4Upload(999).isEmpty());
        QCOMPARE(doc.getListOfUploadImages().size(), 3);
    }

    void deletionCounters()
    {
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        const int id = doc.createImage(QPixmap::fromImage(testPicture(20, 20)));
        QVERIFY(doc.deleteImage(id));
        QCOMPARE(imageRows(db), 0);
        // One real deletion and four of missing rows make 5: the counter follows each statement
        // that ran without error, not the rows it removed.
        for (int i = 0; i < 4; ++i)
            QVERIFY(doc.deleteImage(500 + i)); // no such row: still counted
        QCOMPARE(doc.compactDbImageCnt, 5);

        QVERIFY(db.exec("INSERT INTO audio (recording, recording_date, recording_time, recording_status)"
                        " VALUES (?, '2020-01-01', '10:00:00', 0)",
                        {QByteArray("wav")}));
        const int audioId = db.scalar("SELECT id FROM audio").toInt();
        QVERIFY(doc.deleteAudioRecord(audioId));
        QCOMPARE(db.scalar("SELECT COUNT(*) FROM audio").toInt(), 0);
        // Ids of 0 and below succeed without being counted, so the counter stays at 1 from the
        // real deletion. A positive id without a row, such as 77 below, is counted.
        QVERIFY(doc.deleteAudioRecord(0));
        QVERIFY(doc.deleteAudioRecord(-3));
        QCOMPARE(doc.compactDbAudioCnt, 1);
        QVERIFY(doc.deleteAudioRecord(77));
        QCOMPARE(doc.compactDbAudioCnt, 2);

        doc.decrementCompactDbAudioCnt();
        QCOMPARE(doc.compactDbAudioCnt, 1);
        doc.resetCompactDbAudioCnt();
        QCOMPARE(doc.compactDbAudioCnt, 0);
        // Lowering a counter that is already 0 leaves it there. The image counter behaves alike
        // below: seven steps down from 5 end at 0, not at -2.
        doc.decrementCompactDbAudioCnt();
        QCOMPARE(doc.compactDbAudioCnt, 0);
        for (int i = 0; i < 7; ++i)
            doc.decrementCompactDbImageCnt();
        QCOMPARE(doc.compactDbImageCnt, 0);

        // With the tables gone the statements fail; a failed deletion returns false and is not
        // counted.
        QVERIFY(db.exec("DROP TABLE audio"));
        QVERIFY(db.exec("DROP TABLE image"));
        QVERIFY(!doc.deleteAudioRecord(4));
        QVERIFY(!doc.deleteImage(4));
        QCOMPARE(doc.compactDbAudioCnt, 0);
        QCOMPARE(doc.compactDbImageCnt, 0);
    }

    void countImageAccess()
    {
        KvzTest::SchemaDatabase db;
        KVZDocument doc;
        for (int row = 1; row <= 3; ++row)
            QVERIFY(
                db.exec("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment,"
                        " date) VALUES (?, 1, ?, 1, ?, '', '', '2020-01-01')",
                        {row, row, row == 3 ? 8 : 5}));
        QCOMPARE(doc.countImageAccess(5), 2);
        QCOMPARE(doc.countImageAccess(8), 1);
        QCOMPARE(doc.countImageAccess(6), 0);
        QVERIFY(db.exec("DROP TABLE entry_photo"));
        // A failed query gives -1, which keeps it apart from 0, the answer for a picture nobody
        // uses. Code that deletes unused pictures must test for 0 and not for "less than 1".
        QCOMPARE(doc.countImageAccess(5), -1);
    }
};

// The .moc file has to be included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
KVZ_TEST_MAIN(TestImages)
#include "tst_images.moc"
