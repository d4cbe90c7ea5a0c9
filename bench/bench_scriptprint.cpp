// One daily report of about 100 pages rendered by the printing scripts into one
// picture file per page (the search-hit preview, a term marked) against the same
// texts drawn word-wrapped with a bare QPainter into pictures saved the same way:
// each section's heading, then its rows, cells side by side, a new picture when
// the next row would not fit. The baseline's texts are read before it is timed.
// Runs are taken in pairs, in turn; the first pair warms up. Each round also runs the
// scripts once without their watchdog (KVZScriptLimits::watched off), in turn with the
// watched run, for the watchdog's share. Last, a script without end runs under the watchdog
// until it asks (after two seconds) whether to stop it, once a pair, while a timer of 10 ms
// notes every turn of the event loop: the longest pause between two is how long the windows
// went without a repaint, against the interval the watchdog keeps.
//
//   bench_scriptprint [--pairs N] [--rows N] [--term TEXT] [--pdf FILE]
//
// The term ("Riss" unless given) stands in every row, the worst case for marking.
#include "benchsupport.h"
#include "diarygenerator.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"
#include "kvzscriptenv.h"
#include "kvzscriptfolder.h"
#include "kvzscriptlimits.h"
#include "kvzsqltablemodel.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPicture>
#include <QScriptEngine>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {
struct Section
{
    QString heading;
    QList<QStringList> rows;
};

using KvzBench::execSql;

const QString Sentence = QStringLiteral(
    "'Fuge im Bodenbelag des Treppenhauses offen, Riss an der Kante, Abdichtung nacharbeiten und Kanten "
    "gegen Beschädigung schützen (Zeile ' || id || ')'");

bool fillTexts()
{
    return execSql("UPDATE entry_progress SET description=" + Sentence) &&
           execSql("UPDATE entry_task SET description=" + Sentence) &&
           execSql("UPDATE entry_concern SET description=" + Sentence) &&
           execSql("UPDATE entry_attendee SET comment='Bauleitung vor Ort'") &&
           execSql("UPDATE entry_workforce SET person_type='Maurer', comment='Decke über EG'") &&
           execSql("UPDATE entry_telephone_notice SET time='14:05', description=" + Sentence) &&
           execSql("UPDATE entry_constructionmeasure SET timefrom='07:00', timeto='12:00', description=" +
                   Sentence) &&
           execSql("UPDATE entry_equipment SET equipment='Bagger ' || id, operating_zone='Baugrube', "
                   "entry_time='07:00', exit_time='16:30', comment='Regen'") &&
           execSql("UPDATE entry_photo SET caption='Schalung Treppenhaus', comment='Ansicht von Norden'");
}

QList<QStringList> rowsOf(const QString& sql)
{
    QList<QStringList> rows;
    QSqlQuery query(*KVZDocument::database());
    query.exec(sql);
    while (query.next()) {
        QStringList cells;
        for (int c = 0; c < query.record().count(); ++c)
            cells << query.value(c).toString();
        rows << cells;
    }
    return rows;
}

// The texts the report script prints, section by section.
QList<Section> readSections(int id)
{
    const QString of = QStringLiteral(" WHERE entry_id=%1 ORDER BY pos").arg(id);
    QList<Section> sections;
    sections << Section{"Anwesende", rowsOf("SELECT '', comment FROM entry_attendee" + of)};
    sections << Section{"Arbeitskräfte",
                        rowsOf("SELECT '', person_count, person_type, comment FROM entry_workforce" + of)};
    for (int type = 1; type <= 4; ++type)
        sections << Section{
            "Abschnitt", rowsOf(QStringLiteral("SELECT description FROM entry_progress WHERE entry_id=%1 AND "
                                               "type=%2 ORDER BY pos")
                                    .arg(id)
                                    .arg(type))};
    for (int type = 1; type <= 2; ++type)
        sections << Section{"Aufgaben", rowsOf(QStringLiteral("SELECT description FROM entry_task WHERE "
                                                              "entry_id=%1 AND type=%2 ORDER BY pos")
                                                   .arg(id)
                                                   .arg(type))};
    sections << Section{"Bedenken", rowsOf("SELECT description FROM entry_concern" + of)};
    sections << Section{"Baumaßnahmen",
                        rowsOf("SELECT timefrom || ' – ' || timeto || ' – ' || description FROM "
                               "entry_constructionmeasure" +
                               of)};
    sections << Section{"Telefonnotizen",
                        rowsOf("SELECT time || ' – ' || description FROM entry_telephone_notice" + of)};
    sections << Section{"Geräte",
                        rowsOf("SELECT equipment, operating_zone, entry_time, exit_time, comment FROM "
                               "entry_equipment" +
                               of)};
    sections << Section{"Fotos", rowsOf("SELECT caption || ' – ' || comment FROM entry_photo" + of)};
    return sections;
}

// The longest the event loop went without a turn while step ran, in milliseconds.
double longestPauseMs(const std::function<void()>& step)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    turns.start(10);
    clock.start();
    step();
    return double(std::max(longest, clock.elapsed() - last));
}

double drawBare(const QList<Section>& sections, KVZDocument& doc, int* pages)
{
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    return KvzBench::timeMs([&] {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(325);
        QFont heading(font);
        heading.setBold(true);
        const int left = 2000, width = 17000, top = 2500, bottom = 27700;
        auto picture = std::make_unique<QPicture>();
        auto painter = std::make_unique<QPainter>(picture.get());
        int y = top;
        *pages = 1;
        const auto newPage = [&] {
            painter.reset();
            picture->save(doc.getFreeTempFile(QStringLiteral("pic")));
            picture = std::make_unique<QPicture>();
            painter = std::make_unique<QPainter>(picture.get());
            ++*pages;
            y = top;
        };
        const auto drawRow = [&](const QStringList& cells, const QFont& with) {
            painter->setFont(with);
            const int columnWidth = width / int(cells.size());
            int height = 0;
            for (const QString& cell : cells)
                height = std::max(height,
                                  painter->boundingRect(QRect(0, 0, columnWidth, 0), flags, cell).height());
            if (y + height > bottom)
                newPage();
            painter->setFont(with);
            for (int c = 0; c < cells.size(); ++c)
                painter->drawText(QRect(left + c * columnWidth, y, columnWidth, height), flags, cells.at(c));
            y += height;
        };
        for (const Section& section : sections) {
            if (section.rows.isEmpty())
                continue;
            drawRow({section.heading}, heading);
            for (const QStringList& row : section.rows)
                drawRow(row, font);
        }
        painter.reset();
        picture->save(doc.getFreeTempFile(QStringLiteral("pic")));
    });
}
} // namespace

constexpr char Usage[] = "bench_scriptprint [--pairs N] [--rows N] [--term TEXT] [--pdf FILE]";

int main(int argc, char* argv[])
{
    const auto app = KvzBench::startApplication(argc, argv);
    const QStringList args = app->arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int rowsPerSection = KvzBench::intOption(args, QStringLiteral("--rows"), 160);
    const int pdfAt = args.indexOf(QStringLiteral("--pdf"));
    const int termAt = args.indexOf(QStringLiteral("--term"));
    const QString term =
        termAt > 0 && termAt + 1 < args.size() ? args.at(termAt + 1) : QStringLiteral("Riss");
    KvzTest::ScriptFolder folder;
    folder.copyShipped(QStringLiteral(KVZ_SHIPPED_SCRIPTS));
    KVZDocument doc;
    if (!doc.createDocument(false) || !KvzBench::fillDiary(doc, {1, rowsPerSection, 0}) || !fillTexts()) {
        std::fprintf(stderr, "cannot make the diary\n");
        return 1;
    }
    QSqlQuery first(*KVZDocument::database());
    const int id =
        first.exec(QStringLiteral("SELECT min(id) FROM entry")) && first.next() ? first.value(0).toInt() : -1;
    // The document's models were read before the texts were written.
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
        doc.modelEntrySection(KVZDocument::EntrySection(section), id)->select();
    std::printf("load: %s\n", qPrintable(KvzBench::loadAverage()));

    KVZScriptEnv env;
    QObject::connect(&env, &KVZScriptEnv::scriptErrorOccured,
                     [](const QString& file, int line, const QString& text) {
                         std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file), line, qPrintable(text));
                     });
    std::vector<double> script, unwatched, bare;
    int scriptPages = 0;
    int barePages = 0;
    const auto printScript = [&](bool watched) {
        KVZScriptLimits::current().watched = watched;
        QList<QString> pictures;
        const double ms = KvzBench::timeMs([&] {
            env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PICTURES, KVZScriptEnv::PRINTING_MODE_ENTRIES,
                                &doc, {id}, QString(), &pictures, term, false, false);
        });
        KVZScriptLimits::current().watched = true;
        scriptPages = pictures.size();
        return ms;
    };
    for (int i = 0; i <= pairs; ++i) {
        // The two script runs swap places each round, so that neither always goes first.
        double s = 0;
        double u = 0;
        if (i % 2) {
            u = printScript(false);
            s = printScript(true);
        } else {
            s = printScript(true);
            u = printScript(false);
        }
        const QList<Section> sections = readSections(id);
        const double b = drawBare(sections, doc, &barePages);
        if (i > 0) {
            script.push_back(s);
            unwatched.push_back(u);
            bare.push_back(b);
        }
    }
    std::printf("%d rows per section, %d pairs: script preview %s (%d pages), bare QPainter %s (%d pages), "
                "ratio %s\n",
                rowsPerSection, pairs, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(script), " ms")),
                scriptPages, qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(bare), " ms")), barePages,
                qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(script, bare)), "")));
    std::printf(
        "watchdog: watched %s, unwatched %s, ratio %s\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(script), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(unwatched), " ms")),
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(script, unwatched)), "")));

    folder.write(QStringLiteral("endless.js"), "for (;;) {}");
    KVZScriptLimits::current().askAfterMs = 2000;
    std::vector<double> pauses;
    for (int i = 0; i < pairs; ++i) {
        QScriptEngine engine;
        KVZMessageBox::setNextAnswer(QMessageBox::Yes);
        pauses.push_back(longestPauseMs(
            [&] { env.execScriptFile(engine, QStringLiteral("endless.js"), folder.scripts()); }));
    }
    KVZScriptLimits::current() = KVZScriptLimits();
    std::printf(
        "script without end, 2 s: longest pause of the event loop %s, the watchdog's interval %d ms\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(pauses), " ms")),
        KVZScriptLimits::current().eventsEveryMs);
    if (pdfAt > 0 && pdfAt + 1 < args.size())
        env.processPrinting(KVZScriptEnv::PRINTING_TARGET_PDF, KVZScriptEnv::PRINTING_MODE_ENTRIES, &doc,
                            {id}, args.at(pdfAt + 1), nullptr, QString(), false, false);
    doc.closeDocument();
    return 0;
}
