#include "diarygenerator.h"

#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>

namespace KvzBench {
namespace {
QByteArray jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// A small real picture with its thumbnail, stored as one image row.
struct Picture
{
    QImage image;
    QByteArray jpeg;
    QImage thumbnail;
    QByteArray thumbnailJpeg;
};

Picture makePicture()
{
    Picture picture;
    picture.image = QImage(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture.image);
    QLinearGradient gradient(0, 0, 640, 480);
    gradient.setColorAt(0, QColor(90, 120, 160));
    gradient.setColorAt(1, QColor(200, 180, 140));
    painter.fillRect(picture.image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawText(picture.image.rect(), Qt::AlignCenter, QStringLiteral("Baustelle"));
    painter.end();
    picture.jpeg = jpegOf(picture.image);
    picture.thumbnail = picture.image.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.thumbnailJpeg = jpegOf(picture.thumbnail);
    return picture;
}

int insertImage(const Picture& picture)
{
    QSqlQuery query(*KVZDocument::database());
    query.prepare(QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, "
                                 "thumbnail_ct, thumbnail_width, thumbnail_height) "
                                 "VALUES (:image, :ct, :w, :h, :thumb, :tct, :tw, :th)"));
    query.bindValue(QStringLiteral(":image"), picture.jpeg);
    query.bindValue(QStringLiteral(":ct"), QStringLiteral("image/jpeg"));
    query.bindValue(QStringLiteral(":w"), picture.image.width());
    query.bindValue(QStringLiteral(":h"), picture.image.height());
    query.bindValue(QStringLiteral(":thumb"), picture.thumbnailJpeg);
    query.bindValue(QStringLiteral(":tct"), QStringLiteral("image/jpeg"));
    query.bindValue(QStringLiteral(":tw"), picture.thumbnail.width());
    query.bindValue(QStringLiteral(":th"), picture.thumbnail.height());
    if (!query.exec()) {
        std::fprintf(stderr, "image insert failed: %s\n", qPrintable(query.lastError().text()));
        return 0;
    }
    return query.lastInsertId().toInt();
}

constexpr KVZDocument::EntrySection PhotoSections[] = {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2,
                                                       KVZDocument::SectionPhoto3, KVZDocument::SectionPhoto4,
                                                       KVZDocument::SectionPhoto5};

bool isPhotoSection(int section)
{
    return section >= KVZDocument::SectionPhoto1 && section <= KVZDocument::SectionPhoto5;
}

// Fills one report: rows in every section but the photos, then its photos
// spread over the five categories; every model of the report is stored.
void fillReport(KVZDocument& doc, int entryId, const DiarySize& options, const Picture& picture)
{
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section) {
        if (isPhotoSection(section))
            continue;
        for (int i = 0; i < options.rowsPerSection; ++i)
            KvzTest::appendSectionRow(&doc, KVZDocument::EntrySection(section), entryId);
    }
    for (int i = 0; i < options.photosPerReport; ++i)
        KvzTest::appendSectionRow(&doc, PhotoSections[i % 5], entryId, insertImage(picture));
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
        doc.modelEntrySection(KVZDocument::EntrySection(section), entryId)->submitAll();
}

// Reports are added through appendEntry. The all-reports model is stored once
// per batch (each store reads all reports again), and the per-report models are
// let go with it, so that memory and signal look-ups stay flat on large diaries.
bool generate(KVZDocument& doc, const DiarySize& options)
{
    const Picture picture = makePicture();
    constexpr int ModelBatch = 100;
    doc.beginTransaction();
    for (int n = 0; n < options.reports; ++n) {
        int entryId = 1; // the first report comes with the new diary
        if (n > 0) {
            const int row = doc.appendEntry();
            if (row < 0) {
                std::fprintf(stderr, "report %d refused\n", n + 1);
                doc.endTransaction();
                return false;
            }
            entryId = doc.modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        }
        fillReport(doc, entryId, options, picture);
        if ((n + 1) % ModelBatch == 0) {
            doc.modelEntryAll()->submitAll();
            doc.destroyModels();
            doc.initModels();
        }
    }
    doc.modelEntryAll()->submitAll();
    doc.endTransaction();
    return true;
}

} // namespace

bool fillDiary(KVZDocument& doc, const DiarySize& size)
{
    return generate(doc, size);
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    QStandardPaths::setTestModeEnabled(true);
    KVZMessageBox::setTestMode(true); // a benchmark never waits for an answer
    return app;
}
} // namespace KvzBench
