/*
 * Fills an open diary with benchmark data in two stages. fillDiary first builds up to 100 template
 * reports through KVZDocument, with their rows, photos and submitted models, then multiplies them
 * with INSERT ... SELECT statements that shift ids and references. Both stages work on the
 * connection that KVZDocument::database() hands out, so the models are destroyed before the SQL
 * stage and set up again after it. startApplication prepares the Qt application for such a run.
 */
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
// The buffer writes straight into bytes, so the array holds the whole file as soon as save
// returns.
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

// The thumbnail is scaled from the finished painting; 640 x 480 fits 160 x 120 exactly, so keeping
// the aspect ratio shortens neither side.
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
    // The painter has to let go of the image before it is encoded and scaled.
    painter.end();
    picture.jpeg = jpegOf(picture.image);
    picture.thumbnail = picture.image.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.thumbnailJpeg = jpegOf(picture.thumbnail);
    return picture;
}

// Stores the encoded bytes beside the pixel sizes of the images they came from and answers the new
// row's id, which fillReport passes on with the photo. A failed insert is printed and answers 0,
// the value the copier leaves unshifted as no reference.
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

// fillReport picks from this list with i % 5, so the 5 there has to match the number of entries
// here.
constexpr KVZDocument::EntrySection PhotoSections[] = {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2,
                                                       KVZDocument::SectionPhoto3, KVZDocument::SectionPhoto4,
                                                       KVZDocument::SectionPhoto5};

// The range test relies on the five photo values following each other in the enum with no other
// section between them.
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
    // With 7 photos the categories get 2, 2, 1, 1 and 1, as i % 5 comes back to 0 and 1 for the
    // last two. Each photo gets an image row of its own, though all rows hold the same picture.
    for (int i = 0; i < options.photosPerReport; ++i)
        KvzTest::appendSectionRow(&doc, PhotoSections[i % 5], entryId, insertImage(picture));
    // This pass has no photo test, so it also submits the photo models that the first loop passed
    // over.
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
        doc.modelEntrySection(KVZDocument::EntrySection(section), entryId)->submitAll();
}

// Prints a failed statement together with the database's error, so that callers only need to pass
// the false on.
bool run(QSqlQuery& query, const QString& sql)
{
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(query.lastError().text()));
    return false;
}

// Answers the first column of the first row, or an invalid QVariant when the statement fails or
// gives no row. max(id) of an empty table does give a row, holding NULL; toInt turns both cases
// into 0.
QVariant scalar(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    return run(query, sql) && query.next() ? query.value(0) : QVariant();
}

// Tables with per-report rows.
QStringList reportTables()
{
    QStringList tables;
    QSqlQuery query(*KVZDocument::database());
    run(query, QStringLiteral("SELECT m.name FROM sqlite_master AS m, pragma_table_info(m.name) AS c "
                              "WHERE m.type = 'table' AND c.name = 'entry_id'"));
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

// copy uses these names as the column list of its INSERT and builds one value expression from each
// in the same order, which keeps the two lists aligned.
QStringList columnsOf(const QString& table)
{
    QStringList columns;
    QSqlQuery query(*KVZDocument::database());
    run(query, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
    while (query.next())
        columns << query.value(0).toString();
    return columns;
}

// Reports are added through appendEntry. The all-reports model is stored once
// per batch (each store reads all reports again), and the per-report models are
// let go with it, so that memory and signal look-ups stay flat.
bool fillTemplate(KVZDocument& doc, int reports, const DiarySize& options)
{
    const Picture picture = makePicture();
    constexpr int ModelBatch = 100;
    doc.beginTransaction();
    for (int n = 0; n < reports; ++n) {
        int entryId = 1; // the first report comes with the new diary
        if (n > 0) {
            const int row = doc.appendEntry();
            if (row < 0) {
                std::fprintf(stderr, "report %d refused\n", n + 1);
                // The transaction has to be closed on this early way out too.
                doc.endTransaction();
                return false;
            }
            entryId = doc.modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        }
        fillReport(doc, entryId, options, picture);
        // n counts from 0, so a batch closes after report 100, 200 and so on. The model is asked
        // for anew after initModels; no pointer to it may be kept across this block.
        if ((n + 1) % ModelBatch == 0) {
            doc.modelEntryAll()->submitAll();
            doc.destroyModels();
            doc.initModels();
        }
    }
    // Stores what was added since the last full batch, which is everything when fewer than 100
    // reports are made.
    doc.modelEntryAll()->submitAll();
    doc.endTransaction();
    return true;
}

// Copies of the template reports 1..T with their rows and pictures, made with SQL:
// copy k shifts every id of a table by k times the table's highest template id,
// and the references along with it. Report numbers go on from the template's.
class TemplateCopier
{
public:
    // digits is the wider of the template's number width and the width of the total: with 12000
    // reports and a template of 4 digits it becomes 5. The spans are measured here, before the
    // first copy, and must stay as they are, because copying raises max(id) while the shifts are
    // multiples of the template's value.
    TemplateCopier(int templateReports, int totalReports, int templateDigits)
        : templateReports(templateReports), templateDigits(templateDigits),
          digits(qMax(templateDigits, int(QString::number(totalReports).size())))
    {
        tables << QStringLiteral("entry") << QStringLiteral("image") << reportTables();
        for (const QString& table : qAsConst(tables))
            span.insert(table, scalar(QStringLiteral("SELECT max(id) FROM %1").arg(table)).toInt());
    }

    // Copy k of the template's first `reports` reports.
    bool copy(int k, int reports) const
    {
        QSqlQuery query(*KVZDocument::database());
        for (const QString& table : tables) {
            const QStringList columns = columnsOf(table);
            QStringList values;
            for (const QString& column : columns)
                values << valueOf(table, column, k);
            // The filters pick template rows only, since copied reports have ids above the
            // template's. For a last copy of 50 reports they take entries 1 to 50, the rows that
            // belong to these and the pictures their photos refer to.
            const QString filter = table == QLatin1String("entry") ? QStringLiteral("id <= %1").arg(reports)
                                   : table == QLatin1String("image")
                                       ? QStringLiteral("id IN (SELECT photo_image_id FROM entry_photo "
                                                        "WHERE entry_id <= %1)")
                                             .arg(reports)
                                       : QStringLiteral("entry_id <= %1").arg(reports);
            // All four texts go in with one arg call, which does not search inserted text for
            // place markers. The values may hold a printf format with a percent sign, which later
            // arg calls could take for a marker.
            if (!run(query, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                                .arg(table, columns.join(','), values.join(','), filter)))
                return false;
        }
        return true;
    }

    // Counters and numbers as appendEntry would have left them.
    bool finish(int copiedReports) const
    {
        QSqlQuery query(*KVZDocument::database());
        for (const QString& table : tables) {
            // max keeps a counter that is already higher. ifnull is needed for an empty table,
            // because SQLite's two-argument max answers NULL as soon as one argument is NULL.
            if (!run(query, QStringLiteral("UPDATE id_generator SET id_counter = max(id_counter, "
                                           "ifnull((SELECT max(id) FROM %1), 0)) "
                                           "WHERE id_table = '%1'")
                                .arg(table)))
                return false;
        }
        // The template's own numbers are rewritten only when the width has grown; numberOf(0) then
        // changes the padding alone. This has to follow the copying, because numberOf cuts the
        // numbers at the template's old width.
        return run(query,
                   QStringLiteral("UPDATE kvz SET entrycounter = entrycounter + %1").arg(copiedReports)) &&
               (digits == templateDigits ||
                run(query, QStringLiteral("UPDATE entry SET number = %1 WHERE id <= %2")
                               .arg(numberOf(0), QString::number(templateReports))));
    }

private:
    // Builds the SQL for a shifted report number. With 100 template reports, 4 old and 5 new
    // digits, copy 2 turns '0007-x' into '00207-x': the cast reads the leading 7, 200 is added,
    // printf pads to five digits, and substr from position 5 brings back the rest.
    QString numberOf(int k) const
    {
        const QString format = QStringLiteral("'%0") + QString::number(digits) + QStringLiteral("d'");
        return QStringLiteral("printf(%1, CAST(number AS INTEGER) + %2) || substr(number, %3)")
            .arg(format, QString::number(k * templateReports), QString::number(templateDigits + 1));
    }

    QString valueOf(const QString& table, const QString& column, int k) const
    {
        // Columns that hold an id of another table. They shift by the span of the table they point
        // to, not of the one being copied: with a highest entry id of 100, entry_id 7 becomes 207
        // in copy 2.
        static const QHash<QString, QString> references{
            {QStringLiteral("entry_id"), QStringLiteral("entry")},
            {QStringLiteral("photo_image_id"), QStringLiteral("image")},
            {QStringLiteral("workforce_id"), QStringLiteral("entry_workforce")},
            {QStringLiteral("relation_id"), QStringLiteral("entry_progress")}};
        // With a highest template id of 40, copy 1 takes the ids 41 to 80 and copy 2 takes 81 to
        // 120, so copies never collide.
        if (column == QLatin1String("id"))
            return QStringLiteral("id + %1").arg(k * span.value(table));
        if (table == QLatin1String("entry") && column == QLatin1String("number"))
            return numberOf(k);
        // A column missing from references gives a null target, which is no key of span, and so
        // falls through to the plain copy.
        const QString target = references.value(column);
        if (span.contains(target)) // 0 and -1 mean none
            return QStringLiteral("CASE WHEN %1 > 0 THEN %1 + %2 ELSE %1 END")
                .arg(column)
                .arg(k * span.value(target));
        return column;
    }

    QStringList tables;
    QHash<QString, int> span;
    int templateReports;
    int templateDigits;
    int digits;
};
} // namespace

// The first reports are made through the document's own operations; the rest are
// copies of them, so that large diaries take time in proportion to their size.
bool fillDiary(KVZDocument& doc, const DiarySize& size)
{
    constexpr int TemplateReports = 100;
    const int made = qMin(size.reports, TemplateReports);
    bool ok = fillTemplate(doc, made, size);
    // Up to 100 reports, the template is the whole diary and nothing is copied.
    if (!ok || made == size.reports)
        return ok;

    const int digits = KVZDocument::entryNumberDigits(
        scalar(QStringLiteral("SELECT number FROM entry WHERE id = 1")).toString());
    // The SQL below changes the tables without the models knowing, so none is kept across it.
    // initModels runs after the transaction has ended, even when a copy failed.
    doc.destroyModels();
    doc.beginTransaction();
    const TemplateCopier copier(made, size.reports, digits);
    // With 250 reports, k = 1 copies min(100, 150) = 100 and k = 2 copies min(100, 50) = 50; k = 3
    // ends the loop, as 300 is not below 250.
    for (int k = 1; ok && k * made < size.reports; ++k)
        ok = copier.copy(k, qMin(made, size.reports - k * made));
    ok = ok && copier.finish(size.reports - made);
    doc.endTransaction();
    doc.initModels();
    return ok;
}

// QApplication keeps referring to argc and argv, so both have to live as long as the returned
// application; hence argc comes in by reference.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv)
{
    // Has to be set before QApplication is constructed, since that is when Qt picks its platform
    // plugin.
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
