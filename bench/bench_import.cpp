// The report exchange import of a file of 1,000 reports with 5,000 photos (a) into a
// new diary, (b) into a diary of 8,000 reports and (c) a second time into the diary
// of (a), every report replacing its first import. The baseline writes the same
// rows, blobs included, read from the same open file, into a copy of the same diary
// with prepared INSERTs and new ids, one transaction per report, on the document's
// own connection with its memory map off, as the import has it. Every run starts on
// a fresh copy opened by the document, with what earlier reads mapped of it let go;
// all runs of a pair follow one another, the ratios are taken pair by pair.
//
//   bench_import [--pairs N] [--reports 1000] [--diary 8000] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzexchangebuilder.h"
#include "kvzexchangefile.h"
#include "kvzmessagebox.h"
#include "kvzreportsynchronisation.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {
// Goes both into the exchange file when it is built and into importReports when it is read, so the
// two agree on the time of creation.
const QDateTime FileCreated(QDate(2016, 12, 31), QTime(18, 0));

// Random pixels hardly compress, so the JPEG grows steadily with the dimensions. The generator is
// seeded from width and height, so one size gives the same picture in every run: 32 x 24 seeds
// with 32 * 7919 + 24 = 253432.
QByteArray noiseJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 keeps each pixel in 32 bits, so a scan line can be filled as quint32
        // values; the top byte is set to 0xff and only the lower 24 bits are random.
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0x00ffffffu);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 60);
    return bytes;
}

// The smallest noise picture of 4:3 whose JPEG reaches the size.
QByteArray jpegOfAbout(int bytes, QSize& size)
{
    // Tries 32x24, 40x30, 48x36 and so on; steps of 8 keep three quarters of the width a whole
    // number. The loop has no upper limit and ends because noise JPEGs grow with their area. The
    // size is set before encoding, so on return it belongs to the picture returned.
    for (int width = 32;; width += 8) {
        size = QSize(width, width * 3 / 4);
        const QByteArray jpeg = noiseJpeg(size.width(), size.height());
        if (jpeg.size() >= bytes)
            return jpeg;
    }
}

// Per report: two workforce rows with a time record each, a deficiency with its
// photo and four progress photos (each its own picture), a material, an equipment
// row; a dictation on every tenth report.
bool writeExchangeFile(const QString& path, int reports)
{
    QSize imageSize, thumbSize;
    const QByteArray picture = jpegOfAbout(100 * 1024, imageSize);
    const QByteArray thumbnail = jpegOfAbout(8 * 1024, thumbSize);
    const QByteArray dictation(50 * 1024, '\x5a');
    // Written under another name and renamed at the end: main reuses an exchange file that already
    // exists, and must not find one that was interrupted halfway.
    const QString tmp = path + QStringLiteral(".part");
    {
        // The builder has a block of its own, so it is destroyed before the file is renamed below.
        KvzTest::ExchangeFileBuilder file(tmp, QStringLiteral("bench.kz2"), FileCreated);
        if (!file.isValid())
            return false;
        // Each call adds a new image row, though the bytes are the same. With one deficiency photo
        // and four progress photos a report brings five rows, the number main checks after a run.
        auto addImage = [&] {
            return file.addRow(QStringLiteral("image"), {{"image", picture},
                                                         {"image_ct", "image/jpeg"},
                                                         {"image_width", imageSize.width()},
                                                         {"image_height", imageSize.height()},
                                                         {"thumbnail", thumbnail},
                                                         {"thumbnail_ct", "image/jpeg"},
                                                         {"thumbnail_width", thumbSize.width()},
                                                         {"thumbnail_height", thumbSize.height()}});
        };
        const QDate firstDay(2016, 1, 4);
        for (int i = 0; i < reports; ++i) {
            // Creation times lie one minute apart, from 06:00 of the first day on: i = 60 gives
            // 07:00. The inspection dates lie one day apart, so no two reports share a date.
            QHash<QString, QVariant> values{
                {"user_id", "BENCH"},
                {"creation_date", QDateTime(firstDay, QTime(6, 0)).addSecs(60 * i).toString(Qt::ISODate)},
                {"inspection_time_from", "07:00:00"},
                {"inspection_time_to", "16:30:00"},
                {"env_weather1", "bewölkt"},
                {"env_temperature", "12"},
                {"progress", QStringLiteral("Bodenplatte Achse %1 bis %2 bewehrt und betoniert; Schalung "
                                            "der Wände im Erdgeschoss begonnen.")
                                 .arg(i % 12 + 1)
                                 .arg(i % 12 + 3)},
                {"deficiencies", "Abstandhalter fehlen an der Nordseite."},
            };
            // The dictation goes in before its report, because the report's values need the id of
            // the audio row. 1,000 reports get 100 dictations.
            if (i % 10 == 0)
                values.insert("progress_audio_id", file.addAudio(dictation));
            // Numbers are padded to four digits, 0001 to 1000 for 1,000 reports. The id returned
            // ties all child rows below to this report.
            const int entry = file.addReport(QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                                             firstDay.addDays(i), values);
            for (int w = 0; w < 2; ++w) {
                // The id is kept for the time record that follows, which refers to its workforce
                // row by workforce_id.
                const int workforce = file.addChild("entry_workforce", entry,
                                                    {{"comment", "Rohbau"},
                                                     {"person_count", 4 + w},
                                                     {"person_type", "Facharbeiter"},
                                                     {"pos", w + 1}});
                file.addChild("entry_time_recording", entry,
                              {{"workforce_id", workforce},
                               {"person_count", 4 + w},
                               {"person_type", "Facharbeiter"},
                               {"time_from", "07:00:00"},
                               {"time_to", "16:00:00"},
                               {"breaks", 60},
                               {"hours", 8.0},
                               {"pos", 1}});
            }
            // Added before its photo, which points back to this row through relation_id.
            const int deficiency = file.addChild("entry_progress", entry,
                                                 {{"type", 4},
                                                  {"description", "Betondeckung zu gering, Stütze C4"},
                                                  {"roomname", "EG"},
                                                  {"roombook_number", "0.12"},
                                                  {"pos", 1}});
            file.addChild("entry_photo", entry,
                          {{"type", 2},
                           {"pos", 1},
                           {"photo_image_id", addImage()},
                           {"caption", "Stütze C4"},
                           {"relation_id", deficiency}});
            for (int p = 0; p < 4; ++p)
                file.addChild("entry_photo", entry,
                              {{"type", 1},
                               {"pos", p + 1},
                               {"photo_image_id", addImage()},
                               {"caption", QStringLiteral("Ansicht %1").arg(p + 1)}});
            file.addChild(
                "entry_constructionmaterial", entry,
                {{"material", "Transportbeton C25/30"}, {"quantity", 12.5}, {"unit", "m³"}, {"pos", 1}});
            file.addChild("entry_equipment", entry,
                          {{"equipment", "Autokran 40 t"},
                           {"operating_zone", "Achse A"},
                           {"entry_time", "07:30:00"},
                           {"exit_time", "12:00:00"},
                           {"operating_time", 270},
                           {"downtime", 0},
                           {"pos", 1}});
        }
        file.finish();
    }
    // QFile::rename does not overwrite, so a file already at the path has to go first.
    QFile::remove(path);
    return QFile::rename(tmp, path);
}

// The diary columns a table of the file fills: both have them, id aside.
QStringList sharedColumns(QSqlDatabase exchange, const QString& table)
{
    QSqlQuery diary(*KVZDocument::database());
    diary.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList diaryColumns;
    while (diary.next())
        diaryColumns << diary.value(1).toString();
    QSqlQuery file(exchange);
    file.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QStringList columns;
    while (file.next()) {
        const QString column = file.value(1).toString();
        // The id is left out so that the diary assigns its own. The rest keeps the order of the
        // file's table, which both statements of TableCopy then share.
        if (column != QLatin1String("id") && diaryColumns.contains(column))
            columns << column;
    }
    return columns;
}

// One table copied row by row: a SELECT on the file and a prepared INSERT on the diary.
class TableCopy
{
public:
    TableCopy(QSqlDatabase exchange, const QString& table, const QString& condition)
        : columns(sharedColumns(exchange, table)), select(exchange), insert(*KVZDocument::database())
    {
        // Rows are read once from first to last, so the query need not keep earlier ones, with
        // their blobs, in memory.
        select.setForwardOnly(true);
        // The file's id comes first and the shared columns after it, so column i of the list is
        // field i + 1 of the SELECT and placeholder i of the INSERT.
        select.prepare(QStringLiteral("SELECT id, %1 FROM %2 WHERE %3")
                           .arg(columns.join(QLatin1String(", ")), table, condition));
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    }

    // Copies the rows the condition's value selects, columns replaced by the maps
    // given (a value the map lacks stays); the new ids by file id.
    bool copy(const QVariant& key, const QHash<QString, QHash<int, int>>& maps,
              QHash<int, int>* newIds = nullptr)
    {
        // Each condition passed to the constructor holds exactly one placeholder: the report's id,
        // or the audio row's id for the audio table.
        select.bindValue(0, key);
        if (!select.exec())
            return fail(select);
        while (select.next()) {
            for (int i = 0; i < columns.size(); ++i) {
                QVariant value = select.value(i + 1);
                // Only columns named in the maps are translated. If the file's report 7 became
                // 8007 in the diary, an entry_id of 7 is written as 8007, while a caption or a
                // blob passes unchanged.
                const auto map = maps.constFind(columns.at(i));
                if (map != maps.cend())
                    value = map->value(value.toInt(), value.toInt());
                insert.bindValue(i, value);
            }
            if (!insert.exec())
                return fail(insert);
            // The new id must be fetched here, before the next INSERT on the connection replaces
            // it.
            if (newIds)
                newIds->insert(select.value(0).toInt(), insert.lastInsertId().toInt());
        }
        // Selecting no rows counts as success too: a report without attendees or tasks simply
        // copies nothing from those tables.
        return true;
    }

private:
    static bool fail(const QSqlQuery& query)
    {
        std::fprintf(stderr, "baseline: %s\n", qPrintable(query.lastError().text()));
        return false;
    }

    QStringList columns;
    QSqlQuery select;
    QSqlQuery insert;
};

// The import writes with the diary's memory map off: so does the baseline.
class NoMemoryMap
{
public:
    // The old size is read while the member is initialised, before the body sets 0, and the
    // destructor puts it back. Both work on the document's current connection, so the document
    // must stay open as long as the object lives.
    NoMemoryMap() : size(mapSize()) { setMapSize(0); }
    ~NoMemoryMap() { setMapSize(size); }
    static qint64 mapSize()
    {
        QSqlQuery query(*KVZDocument::database());
        // If the size cannot be read, 0 is returned, and the destructor then leaves the map off.
        return query.exec(QStringLiteral("PRAGMA mmap_size")) && query.next() ? query.value(0).toLongLong()
                                                                              : 0;
    }
    static void setMapSize(qint64 bytes)
    {
        QSqlQuery(*KVZDocument::database()).exec(QStringLiteral("PRAGMA mmap_size = %1").arg(bytes));
    }

private:
    qint64 size;
};

// Prepares the statements for each table once, then walks the file's reports by inspection date
// and copies each with its rows in one transaction. Rows that others refer to go first, and the
// ids they receive are passed on as maps to the tables that refer to them. The first failure ends
// the loop.
bool baselineWrite(KVZDocument& doc, QSqlDatabase exchange)
{
    const NoMemoryMap noMap;
    const QString ofReport = QStringLiteral("entry_id = ?");
    TableCopy audio(exchange, QStringLiteral("audio"), QStringLiteral("id = ?"));
    TableCopy entry(exchange, QStringLiteral("entry"), QStringLiteral("id = ?"));
    // The image table has no entry_id, so its rows are found through the report's photos. An image
    // used by two photos of a report is selected only once.
    TableCopy images(exchange, QStringLiteral("image"),
                     QStringLiteral("id IN (SELECT photo_image_id FROM entry_photo WHERE entry_id = ?)"));
    TableCopy workforce(exchange, QStringLiteral("entry_workforce"), ofReport);
    TableCopy progress(exchange, QStringLiteral("entry_progress"), ofReport);
    TableCopy timeRecords(exchange, QStringLiteral("entry_time_recording"), ofReport);
    TableCopy photos(exchange, QStringLiteral("entry_photo"), ofReport);
    // These tables refer to nothing but their report, so one loop with the same map serves them
    // all. They are created with new and deleted after the loop over the reports.
    QList<TableCopy*> plain;
    for (const char* table :
         {"entry_attendee", "entry_task", "entry_constructionmeasure", "entry_constructionmaterial",
          "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern", "entry_equipment"})
        plain << new TableCopy(exchange, QLatin1String(table), ofReport);

    QSqlQuery reports(exchange);
    reports.setForwardOnly(true);
    bool ok =
        reports.exec(QStringLiteral("SELECT id, progress_audio_id FROM entry ORDER BY inspection_date"));
    while (ok && reports.next()) {
        const int fileEntry = reports.value(0).toInt();
        doc.beginTransaction();
        // The maps start empty for each report, so they stay small and an id is only ever
        // translated within its own report.
        QHash<int, int> audioIds, entryIds, imageIds, workforceIds, deficiencyIds;
        // A report without a dictation reads as 0 here, and nothing is copied. With the test file
        // that is nine reports out of ten.
        if (reports.value(1).toInt() > 0)
            ok = audio.copy(reports.value(1), {}, &audioIds);
        // The report comes after its dictation, whose new id it stores, and before all its child
        // rows, which need the report's new id.
        ok = ok && entry.copy(fileEntry, {{QStringLiteral("progress_audio_id"), audioIds}}, &entryIds);
        const QHash<QString, QHash<int, int>> ofEntry{{QStringLiteral("entry_id"), entryIds}};
        // Images, workforce rows and deficiencies are copied before the photos and time records
        // that refer to them; otherwise their maps would still be empty and the file's old ids
        // would be written.
        ok = ok && images.copy(fileEntry, {}, &imageIds);
        ok = ok && workforce.copy(fileEntry, ofEntry, &workforceIds);
        ok = ok && timeRecords.copy(fileEntry, {{QStringLiteral("entry_id"), entryIds},
                                                {QStringLiteral("workforce_id"), workforceIds}});
        ok = ok && progress.copy(fileEntry, ofEntry, &deficiencyIds);
        ok = ok && photos.copy(fileEntry, {{QStringLiteral("entry_id"), entryIds},
                                           {QStringLiteral("photo_image_id"), imageIds},
                                           {QStringLiteral("relation_id"), deficiencyIds}});
        for (TableCopy* table : qAsConst(plain))
            ok = ok && table->copy(fileEntry, ofEntry);
        // endTransaction stands first so that it runs even when a copy has failed; with ok in
        // front, the short circuit would skip it and leave the transaction open.
        ok = doc.endTransaction() && ok;
    }
    qDeleteAll(plain);
    return ok;
}

struct Import
{
    int merged = 0;
    int replaced = 0;
};

// Runs the program's own import on the open file and counts the reports recorded as merged. A
// report with any other result lowers the count, and main then treats the pair as failed.
Import importFile(KVZDocument& doc, const KVZExchangeFile& file, int reports)
{
    KVZReportSynchronisation sync(&doc);
    sync.renameForAll = true; // numbers are kept without a question
    sync.renameAnswer = false;
    int counter = 0;
    sync.importReports(file.database(), QStringLiteral("bench.kze"), reports, 0, counter, FileCreated);
    Import result;
    for (const KVZReportSynchronisationResult* record : qAsConst(sync.resultList)) {
        if (record->resultCode == KVZReportSynchronisationResult::Merged)
            ++result.merged;
    }
    return result;
}

// A fresh copy of the diary, open as the program holds it: all reports read.
bool openCopy(KVZDocument& doc, const QString& diary, const QString& copy)
{
    QFile::remove(copy);
    bool ok = true;
    // The open has to succeed both by its return value and by the flag it is given; the flag is
    // looked at only after the call.
    if (!KvzBench::plainCopy(diary, copy) || !doc.openDocument(copy, ok) || !ok)
        return false;
    doc.modelEntryAll()->fetch_all();
    return true;
}

// The document lets go of the file before it is deleted. The next run puts its copy at the same
// path.
void closeCopy(KVZDocument& doc, const QString& copy)
{
    doc.closeDocument();
    QFile::remove(copy);
}

// The resident memory of the process in MB: all of it, or its own heap and stacks
// (without the pages of files it maps).
double residentMb(const char* field)
{
    // Linux lists the values by name in kB: a line "VmRSS: 204800 kB" gives 204800 / 1024 = 200
    // MB. A file that cannot be opened or a field that is not there gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// The highest resident memory while a step runs, read every 5 ms.
class PeakMemory
{
public:
    PeakMemory()
        : start(residentMb("VmRSS:")), sampler([this] {
              // Runs on the sampler's own thread until stop sets the flag, so the thread that does
              // the work is never interrupted for a reading.
              while (!done) {
                  update();
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~PeakMemory() { stop(); }
    // Can be called more than once: main calls it before printing and the destructor calls it
    // again, when the thread is no longer joinable. The last reading is taken after the join, so
    // the state at the end of the step counts even if the sampler was asleep.
    void stop()
    {
        done = true;
        if (sampler.joinable())
            sampler.join();
        update();
    }
    double atStart() const { return start; }
    double total() const { return peakTotal; }
    double anonymous() const { return peakAnon; }

private:
    void update()
    {
        // Reading the old peak and storing the new one are two separate steps. That is enough
        // because only one thread updates at a time: the sampler while it runs, the caller after
        // the join. A failed reading of -1 never replaces the initial 0.
        peakTotal = std::max(peakTotal.load(), residentMb("VmRSS:"));
        peakAnon = std::max(peakAnon.load(), residentMb("RssAnon:"));
    }
    double start;
    std::atomic<bool> done{false};
    std::atomic<double> peakTotal{0};
    std::atomic<double> peakAnon{0};
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the flag and the peaks, which must exist by then.
    std::thread sampler;
};

// Unmaps what earlier reads mapped of the diary (the open's check, the counts
// between steps), so that a step's peak memory is its own.
void unmapDiary()
{
    // The constructor sets the map size to 0 and the end of the function sets it back, so the next
    // step starts with nothing mapped but may map again.
    const NoMemoryMap unmapped;
}

void printMemory(const QString& step, const PeakMemory& memory)
{
    std::printf("  %s: RSS %.0f MB at the start, peak %.0f MB (%.0f MB without mapped files)\n",
                qPrintable(step), memory.atStart(), memory.total(), memory.anonymous());
}

// Gives -1 when the query fails. If it fails both before and after a run the difference is 0,
// which never equals the expected five per report, as main insists on at least one report.
int imageCount()
{
    QSqlQuery query(*KVZDocument::database());
    return query.exec(QStringLiteral("SELECT count(*) FROM image")) && query.next() ? query.value(0).toInt()
                                                                                    : -1;
}
} // namespace

constexpr char Usage[] = "bench_import [--pairs N] [--reports 1000] [--diary 8000] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 3);
    const int reports = KvzBench::intOption(args, QStringLiteral("--reports"), 1000);
    const int diaryReports = KvzBench::intOption(args, QStringLiteral("--diary"), 8000);
    // indexOf gives -1 when the option is absent, and index 0 is the program itself. An option
    // without a folder after it falls back to the temporary one.
    const int dirAt = args.indexOf(QStringLiteral("--dir"));
    // Deleted with its contents when main returns. In a folder given by --dir the exchange file
    // and the new diary stay and are reused by the next run.
    QTemporaryDir temporary;
    const QString folder = dirAt > 0 && dirAt + 1 < args.size() ? args.at(dirAt + 1) : temporary.path();
    if (pairs < 1 || reports < 1 || diaryReports < 1 || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return 2;
    }
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    // The number of reports is part of the name, so a file made for 1,000 reports is not taken for
    // a run with 200.
    const QString exchangePath = QDir(folder).filePath(QStringLiteral("import-%1.kze").arg(reports));
    if (!QFile::exists(exchangePath) && !writeExchangeFile(exchangePath, reports)) {
        std::fprintf(stderr, "cannot write the exchange file\n");
        return 1;
    }
    const QString newDiary = QDir(folder).filePath(QStringLiteral("new.kz2"));
    if (!QFile::exists(newDiary)) {
        KVZDocument doc;
        if (!doc.createDocument(false) || doc.saveDocument(newDiary) != 0)
            return 1;
        doc.closeDocument();
    }
    const QString largeDiary = KvzBench::diaryOf(folder, diaryReports);
    if (largeDiary.isEmpty()) {
        std::fprintf(stderr, "cannot make the diary of %d reports\n", diaryReports);
        return 1;
    }
    std::printf("exchange file %.0f MB, %d reports; diary of %d reports %.0f MB\n",
                QFileInfo(exchangePath).size() / 1e6, reports, diaryReports,
                QFileInfo(largeDiary).size() / 1e6);

    // Opened once and shared by all runs, so import and baseline read through the same connection.
    const KVZExchangeFile file(exchangePath);
    if (!file.isOpen()) {
        std::fprintf(stderr, "cannot open the exchange file: %s\n", qPrintable(file.errorText()));
        return 1;
    }
    const QString copy = QDir(folder).filePath(QStringLiteral("run.kz2"));
    std::vector<double> baseNew, importNew, reimport, baseLarge, importLarge;
    // Keeps the highest values over all pairs, separately for import and baseline; the two highs
    // of one side may come from different runs.
    struct Peak
    {
        double total = 0;
        double anonymous = 0;
        void add(const PeakMemory& memory)
        {
            total = std::max(total, memory.total());
            anonymous = std::max(anonymous, memory.anonymous());
        }
    } peakImport, peakBaseline;
    for (int pair = 0; pair < pairs; ++pair) {
        KVZDocument doc;
        bool ok = true;
        // One timed run on a fresh copy: open, count, measure, check, close. After a failure ok
        // stays false and the remaining calls of the pair return at once. The expected number of
        // merged reports matters only for imports, so baselines pass 0.
        auto measure = [&](const QString& diary, bool import, std::vector<double>& times, int expected) {
            if (!ok || !openCopy(doc, diary, copy)) {
                ok = false;
                return;
            }
            const int imagesBefore = imageCount();
            Import result;
            {
                // Comes after the images are counted, since counting reads the diary, and before
                // PeakMemory takes its starting value.
                unmapDiary();
                PeakMemory memory;
                times.push_back(KvzBench::timeMs([&] {
                    if (import)
                        result = importFile(doc, file, reports);
                    else
                        ok = baselineWrite(doc, file.database());
                }));
                // Ends the sampling before the figures are printed, so they no longer change.
                memory.stop();
                printMemory(QStringLiteral("%1 into %2")
                                .arg(import ? QStringLiteral("import") : QStringLiteral("baseline"),
                                     diary == newDiary ? QStringLiteral("a new diary")
                                                       : QStringLiteral("%1 reports").arg(diaryReports)),
                            memory);
                (import ? peakImport : peakBaseline).add(memory);
            }
            // Baseline and import must both have added five images per report, 5,000 for 1,000
            // reports; a run that wrote less would otherwise pass as a fast one.
            if ((import && result.merged != expected) || imageCount() - imagesBefore != 5 * reports)
                ok = false;
            // The address of the vector tells the import into the new diary from the one into the
            // large diary. Its copy is still open and holds the reports just imported, which is
            // what (c) needs.
            if (import && &times == &importNew) {
                // (c): the same file again, every report replacing its first import
                unmapDiary();
                PeakMemory memory;
                reimport.push_back(KvzBench::timeMs([&] { result = importFile(doc, file, reports); }));
                memory.stop();
                printMemory(QStringLiteral("import again"), memory);
                peakImport.add(memory);
                if (result.merged != reports)
                    ok = false;
            }
            // Also reached when a check has failed, so the copy is closed and removed before the
            // pair is reported.
            closeCopy(doc, copy);
        };
        // Each baseline runs right before the import it is compared with, so both meet much the
        // same load on the machine.
        measure(newDiary, false, baseNew, 0);
        measure(newDiary, true, importNew, reports);
        measure(largeDiary, false, baseLarge, 0);
        measure(largeDiary, true, importLarge, reports);
        if (!ok) {
            std::fprintf(stderr, "pair %d failed (%d boxes shown)\n", pair + 1,
                         KVZMessageBox::shown().size());
            // The import may have explained itself in message boxes, so their texts are printed,
            // cut to 300 characters each.
            for (const KVZMessageBox::Shown& box : KVZMessageBox::shown())
                std::fprintf(stderr, "  %s: %s\n", qPrintable(box.title), qPrintable(box.text.left(300)));
            return 1;
        }
        std::printf(
            "pair %d: baseline new %.0f ms, import new %.0f ms, again %.0f ms, baseline large %.0f ms, "
            "import large %.0f ms\n",
            pair + 1, baseNew.back(), importNew.back(), reimport.back(), baseLarge.back(),
            importLarge.back());
        // Output sent to a file or pipe is buffered; flushing shows each pair as soon as it is
        // done.
        std::fflush(stdout);
    }
    using KvzBench::formatSpread;
    using KvzBench::ratios;
    using KvzBench::spreadOf;
    std::printf("%d pairs, %d reports, %d photos\n", pairs, reports, 5 * reports);
    std::printf("baseline into a new diary      %s\n", qPrintable(formatSpread(spreadOf(baseNew), " ms")));
    std::printf("(a) import into a new diary    %s\n", qPrintable(formatSpread(spreadOf(importNew), " ms")));
    std::printf("(b) import into %d reports   %s\n", diaryReports,
                qPrintable(formatSpread(spreadOf(importLarge), " ms")));
    std::printf("(c) import again (replacing)   %s\n", qPrintable(formatSpread(spreadOf(reimport), " ms")));
    std::printf("baseline into %d reports     %s\n", diaryReports,
                qPrintable(formatSpread(spreadOf(baseLarge), " ms")));
    // Divides pair by pair, which works because every vector gains one value per successful pair
    // and a failed pair ends the program. An import of 3000 ms over a baseline of 1200 ms gives
    // 2.5. The targets are only printed and do not affect the exit code.
    std::printf("(a)/baseline %s (target <= 3)\n",
                qPrintable(formatSpread(spreadOf(ratios(importNew, baseNew)), "")));
    std::printf("(b)/(a)      %s (target <= 1.3)\n",
                qPrintable(formatSpread(spreadOf(ratios(importLarge, importNew)), "")));
    std::printf("(c)/(a)      %s (target <= 2)\n",
                qPrintable(formatSpread(spreadOf(ratios(reimport, importNew)), "")));
    std::printf("(b)/its baseline %s\n",
                qPrintable(formatSpread(spreadOf(ratios(importLarge, baseLarge)), "")));
    std::printf("peak RSS (all / without mapped files): import %.0f / %.0f MB, baseline %.0f / %.0f MB "
                "(target < 150 MB)\n",
                peakImport.total, peakImport.anonymous, peakBaseline.total, peakBaseline.anonymous);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
