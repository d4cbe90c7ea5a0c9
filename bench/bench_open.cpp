// Opening a large diary compared with what any open must at least do: copy the file
// and check its integrity. Prints the ratio; the aim is at most 1.5.
//
//   bench_open [DIARY]   (without DIARY: 2,000 reports built with SQL)
#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int Reports = 2000;
constexpr int Images = 400;

bool exec(QSqlQuery& q, const QString& sql)
{
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

void insertReportRows(QSqlQuery& q, int report, int& rowId)
{
    const QString r = QString::number(report);
    auto id = [&rowId] { return QString::number(++rowId); };
    for (int i = 0; i < 3; ++i) {
        exec(q, "INSERT INTO entry_attendee VALUES (" + id() + "," + r + ",1,'anwesend'," +
                    QString::number(i) + ")");
        exec(q, "INSERT INTO entry_workforce VALUES (" + id() + "," + r + ",1,'',4,'Maurer',NULL," +
                    QString::number(i) + ")");
        exec(q, "INSERT INTO entry_progress VALUES (" + id() + "," + r + "," + QString::number(i % 4 + 1) +
                    ",'Leistung " + r + "',1,NULL,'',''," + QString::number(i) + ",0)");
        exec(q, "INSERT INTO entry_photo VALUES (" + id() + "," + r + ",1," + QString::number(i % 5 + 1) +
                    "," + QString::number(report % Images + 1) + ",'Bild','',1,'2026-01-01',NULL)");
    }
    exec(q, "INSERT INTO entry_constructionmaterial VALUES (" + id() + "," + r +
                ",'Beton',2.5,'m3','giessen',1,12,'trocken','zuegig','',NULL,1)");
    exec(q, "INSERT INTO entry_scheduleddelivery VALUES (" + id() + "," + r +
                ",'L-1','a','2026-01-01',1,'',NULL,1)");
}

bool buildLargeDiary(const QString& path)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "BENCHBUILD");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        for (const QString& s : KVZDocument::schemaStatements())
            ok = exec(q, s) && ok;
        exec(q, "BEGIN");
        exec(q, "INSERT INTO meta VALUES ('fileversion','0.4')");
        exec(q, "INSERT INTO meta VALUES ('documentImport','noAction')");
        exec(q, "INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right, "
                "footer_left, "
                "footer_center, footer_right, createdate, entrycounter, email_subject, email_body, "
                "display_empty_categories) VALUES (1,'Gross',1,'','','','','','','2026-01-01',0,'','',0)");
        exec(q, "INSERT INTO company VALUES (1,1,'','','','Bau GmbH','','','','','','','',1)");
        QSqlQuery image(db);
        image.prepare(
            "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
            "thumbnail_width, thumbnail_height) VALUES (?, 'jpg', 800, 600, ?, 'jpg', 80, 60)");
        for (int i = 0; i < Images; ++i) {
            QByteArray bytes(64 * 1024, Qt::Uninitialized);
            for (char& c : bytes)
                c = char(QRandomGenerator::global()->generate());
            image.addBindValue(bytes);
            image.addBindValue(bytes.left(4096));
            image.exec();
        }
        int rowId = 0;
        for (int report = 1; report <= Reports; ++report) {
            const QString r = QString::number(report);
            exec(q,
                 "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                 "inspection_time_to, "
                 "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, "
                 "progress, "
                 "deficiencies, tests, interventions, special_incidents, notice, "
                 "construction_material_sample, "
                 "print_notice, print_telephone_notice) VALUES (" +
                     r + ",1,'" + QString("%1").arg(report, 4, 10, QLatin1Char('0')) +
                     "','2026-01-01','07:00','16:00','12:00','sonnig','','','20','50','<p>Arbeiten</p>','',"
                     "'<p></p>','<p></p>','<p></p>','<p></p>',0,1,1)");
            insertReportRows(q, report, rowId);
        }
        exec(q, "COMMIT");
        db.close();
    }
    QSqlDatabase::removeDatabase("BENCHBUILD");
    return ok;
}

double copyAndCheck(const QString& path, const QString& target)
{
    QElapsedTimer timer;
    timer.start();
    QFile::copy(path, target);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "BENCHCHECK");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec("PRAGMA quick_check");
        q.next();
        db.close();
    }
    QSqlDatabase::removeDatabase("BENCHCHECK");
    const double ms = timer.nsecsElapsed() / 1e6;
    QFile::remove(target);
    return ms;
}

double openOnce(const QString& path)
{
    KVZDocument document;
    QElapsedTimer timer;
    timer.start();
    bool ok = true;
    const bool opened = document.openDocument(path, ok);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!opened)
        std::fprintf(stderr, "open failed\n");
    document.closeDocument();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KVZMessageBox::setTestMode(true); // never wait for a box
    QTemporaryDir dir;
    // A diary made by generate_diary may be given; otherwise one is built here with SQL.
    QString diary = dir.filePath("gross.kz2");
    if (argc > 1) {
        if (!QFile::copy(QString::fromLocal8Bit(argv[1]), diary))
            return 1;
    } else if (!buildLargeDiary(diary)) {
        return 1;
    }
    std::printf("diary: %.1f MB\n", QFileInfo(diary).size() / 1e6);

    std::vector<double> baseline, open;
    for (int i = 0; i < 5; ++i) {
        baseline.push_back(copyAndCheck(diary, dir.filePath("copy.kz2")));
        open.push_back(openOnce(diary));
    }
    const double b = median(baseline), o = median(open);
    std::printf("copy + quick_check: %.1f ms\nopenDocument:       %.1f ms\nratio:              %.2f (target "
                "<= 1.5)\n",
                b, o, o / b);
    return 0;
}
