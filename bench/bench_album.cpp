// The local photo album (table layout) written by the shipped layout scripts against
// C++ making the same document calls (model reads, getImagePath and
// getImageThumbnailPath per photo) and writing the same page. Each side runs on a
// freshly opened copy of the diary, in turn; the ratio is taken pair by pair.
//
//   bench_album [--pairs N] [--reports 300] [--photos 5] [--dir FOLDER]
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzallentrytablemodel.h"
#include "kvzappfolders.h"
#include "kvzdesktop.h"
#include "kvzdocument.h"
#include "kvzscriptenv.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {
// The apostrophe is replaced after toHtmlEscaped, which leaves it alone. In the other order the
// ampersand of the new entity would itself be escaped and the reader would see the entity's text.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// Percent-encodes the UTF-8 bytes of a path for href and src. The slash is exempt so that folders
// stay separated: "a b/c.jpg" becomes "a%20b/c.jpg". The result is plain ASCII, and escaping it
// afterwards keeps it valid inside an attribute.
QString address(const QString& path)
{
    return escaped(QString::fromUtf8(QUrl::toPercentEncoding(path, "/-_.~")));
}

// The same reads and the same page as the table layout script.
void albumInCpp(KVZDocument& doc)
{
    KVZAllEntryTableModel* all = doc.modelEntryAll();
    // Comes before rowCount is asked, since that count bounds the loop over the reports.
    all->fetch_all();
    QString page = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
                   escaped(doc.modelKvz()->dataById(1, QStringLiteral("name"), Qt::EditRole).toString()) +
                   QStringLiteral("</title>\n</head>\n<body>\n<table>\n");
    // Counts the photos written on the whole page, not per report or section, so a table row can
    // hold photos of several reports.
    int shown = 0;
    for (int row = 0; row < all->rowCount(); ++row) {
        const int entryId = all->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        const QString number = doc.entryNumberWithUserId(row);
        const QString date =
            all->data(row, QStringLiteral("inspection_date"), Qt::EditRole).toDate().toString(Qt::ISODate);
        // The section is found by adding 0 to 4 to SectionPhoto1, so the five photo sections must
        // stay consecutive in the enum.
        for (int type = 0; type < 5; ++type) {
            KVZSqlTableModel* model =
                doc.modelEntrySection(KVZDocument::EntrySection(KVZDocument::SectionPhoto1 + type), entryId);
            model->fetch_all();
            for (int p = 0; p < model->rowCount(); ++p) {
                const QVariant imageId = model->data(p, QStringLiteral("photo_image_id"), Qt::EditRole);
                // Rows without an image are skipped before any path is asked for and do not
                // advance the counter, so they leave no gap in the grid.
                if (imageId.isNull())
                    continue;
                const QString image = doc.getImageTempPath(imageId.toInt());
                if (image.isEmpty())
                    continue;
                const QString caption = model->data(p, QStringLiteral("caption"), Qt::EditRole).toString();
                // The value is dropped on purpose: the read is there because both sides must make
                // the same document calls, and removing it would favour the C++ side.
                model->data(p, QStringLiteral("comment"), Qt::EditRole);
                const QString thumbnail = doc.getImageThumbnailTempPath(imageId.toInt());
                // Three cells make a table row: photos 0, 3 and 6 open one, photos 2, 5 and 8
                // close it.
                if (shown % 3 == 0)
                    page += QStringLiteral("<tr>\n");
                page += QStringLiteral("<td><a href=\"") + address(image) + QStringLiteral("\"><img src=\"") +
                        address(thumbnail) + QStringLiteral("\" alt=\"\"></a><br><span class=\"caption\">") +
                        escaped(caption) + QStringLiteral("</span><br><span class=\"meta\">") +
                        escaped(QStringLiteral("Bericht ") + number + QStringLiteral(", ") + date) +
                        QStringLiteral("</span></td>\n");
                if (shown % 3 == 2)
                    page += QStringLiteral("</tr>\n");
                ++shown;
            }
        }
    }
    page += QStringLiteral("</table>\n</body>\n</html>\n");
    QFile file(doc.getFreeTempFile(QStringLiteral("html")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream out(&file);
        // Must match the charset declared in the page's head. Without it, QTextStream in Qt 5
        // would write in the locale's encoding.
        out.setCodec("UTF-8");
        out << page;
    }
}

// Returns the milliseconds of run alone; copying, opening and closing the diary stay outside the
// clock. A copy that does not open ends the whole program, so callers need not check the result.
double timedOnCopy(const QString& diary, const QString& folder, const std::function<void(KVZDocument&)>& run)
{
    const QString copy = QDir(folder).filePath(QStringLiteral("copy.kz2"));
    QFile::remove(copy);
    KvzBench::plainCopy(diary, copy);
    KVZDocument document;
    bool ok = true;
    if (!document.openDocument(copy, ok)) {
        std::fprintf(stderr, "cannot open the copy\n");
        std::exit(1);
    }
    const double ms = KvzBench::timeMs([&] { run(document); });
    document.closeDocument();
    QFile::remove(copy);
    return ms;
}
} // namespace

constexpr char Usage[] = "bench_album [--pairs N] [--reports 300] [--photos 5] [--dir FOLDER]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    KvzBench::Options options;
    // Set before the options are parsed, so that it is only the default.
    options.pairs = 7;
    const QStringList args = app->arguments();
    const int answered = KvzBench::parseOptions(args, options, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int reports = KvzBench::intOption(args, QStringLiteral("--reports"), 300);
    const int photos = KvzBench::intOption(args, QStringLiteral("--photos"), 5);
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    // The name carries both sizes, so a diary generated once is reused by later runs with the same
    // numbers, such as album-300-5.kz2. After a change to the generator, delete the old file or it
    // will still be measured.
    const QString diary =
        QDir(options.folder).filePath(QStringLiteral("album-%1-%2.kz2").arg(reports).arg(photos));
    if (!QFile::exists(diary)) {
        KVZDocument doc;
        if (!doc.createDocument(false) || !KvzBench::fillDiary(doc, {reports, 1, photos}) ||
            doc.saveDocument(diary) != 0) {
            std::fprintf(stderr, "cannot generate the diary\n");
            return 1;
        }
        doc.closeDocument();
    }

    // Holds the scripts and each run's diary copy, and is removed when main returns.
    QTemporaryDir program;
    QDir(program.path()).mkpath(QStringLiteral("bin"));
    QDir(program.path()).mkpath(QStringLiteral("Scripts"));
    for (const QFileInfo& info : QDir(QStringLiteral(KVZ_SHIPPED_SCRIPTS)).entryInfoList(QDir::Files))
        QFile::copy(info.filePath(), program.filePath(QStringLiteral("Scripts/") + info.fileName()));
    // The base folder is bin, with Scripts beside it rather than inside. It is set before the
    // first script run.
    KVZAppFolders::setBaseFolder(program.filePath(QStringLiteral("bin")));
    KVZDesktop::setRecording(true);

    std::vector<double> baseline, scripted;
    for (int i = 0; i <= options.pairs; ++i) { // the first pair warms up and is not counted
        const double b = timedOnCopy(diary, program.path(), albumInCpp);
        // The script environment is built inside the timed call, so its setup and teardown count
        // towards the script's time.
        const double s = timedOnCopy(diary, program.path(), [](KVZDocument& doc) {
            KVZScriptEnv env;
            env.processPhotoAlbum(&doc, 0);
        });
        // Both lists skip round 0 together, so equal indexes belong to the same pair, as the
        // ratios need. With 7 pairs, 8 rounds run and 7 are kept.
        if (i > 0) {
            baseline.push_back(b);
            scripted.push_back(s);
        }
    }
    std::printf(
        "%d reports, %d photos each, %d pairs: C++ %s, script %s, script/C++ %s\n", reports, photos,
        options.pairs, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(baseline), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(scripted), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(scripted, baseline)), "")));
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));
    return 0;
}
