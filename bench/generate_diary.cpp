// Builds a large diary through the document's own operations, for measuring
// open, save, print and search on realistic sizes.
//
//   generate_diary OUTPUT REPORTS ROWS_PER_SECTION PHOTOS_PER_REPORT

#include "kvzallentrytablemodel.h"
#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>

namespace {
struct Options
{
    QString output;
    int reports = 0;
    int rowsPerSection = 0;
    int photosPerReport = 0;
};

bool parseOptions(const QStringList& args, Options& options)
{
    if (args.size() != 5)
        return false;
    bool okReports = false, okRows = false, okPhotos = false;
    options.output = args.at(1);
    options.reports = args.at(2).toInt(&okReports);
    options.rowsPerSection = args.at(3).toInt(&okRows);
    options.photosPerReport = args.at(4).toInt(&okPhotos);
    return okReports && okRows && okPhotos && options.reports >= 1 && options.reports <= 99999 &&
           options.rowsPerSection >= 0 && options.photosPerReport >= 0 && !options.output.isEmpty();
}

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
void fillReport(KVZDocument& doc, int entryId, const Options& options, const Picture& picture)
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
bool generate(KVZDocument& doc, const Options& options)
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

bool writeOutput(KVZDocument& doc, const QString& output)
{
    const QString workingCopy = doc.getFilepathWorkingCopy();
    doc.destroyModels();
    KVZDocument::database()->close();
    *KVZDocument::database() = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(KVZDocument::ConnectionName));
    QFile::remove(output);
    const bool copied = QFile::copy(workingCopy, output);
    QFile::remove(workingCopy);
    return copied;
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tramveld - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvodex"));
    // keep the user's own settings (auto-text lists, author id) out of it
    QStandardPaths::setTestModeEnabled(true);

    Options options;
    if (!parseOptions(app.arguments(), options)) {
        std::fprintf(stderr, "usage: generate_diary OUTPUT REPORTS ROWS_PER_SECTION PHOTOS_PER_REPORT\n");
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    KVZDocument doc;
    if (!doc.createDocument(false)) {
        std::fprintf(stderr, "cannot create the diary\n");
        return 1;
    }
    if (!generate(doc, options))
        return 1;
    if (!writeOutput(doc, options.output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options.output));
        return 1;
    }
    std::printf("%d reports, %d rows per section, %d photos per report written to %s in %.1f s\n",
                options.reports, options.rowsPerSection, options.photosPerReport, qPrintable(options.output),
                timer.elapsed() / 1000.0);
    return 0;
}
