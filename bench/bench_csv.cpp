// The deficiencies export of a diary of 50,000 deficiencies, sorted by remedy date,
// against one plain pass over the same two statements written in the same CSV form
// without sorting, in turn. Prints medians with their range and the ratio; the aim
// is at most 2.
//
//   bench_csv [--pairs N] [--rows N]
#include "benchsupport.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>

namespace {
// Deficiencies spread over 500 reports; every fifth without company, every third without remedy date.
bool fill(int rows)
{
    QSqlQuery query(*KVZDocument::database());
    const QStringList steps{
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
        "telephone, "
        "telefax, mobile, email, pos) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE "
        "i<40) "
        "SELECT 1000+i, 2, 'Ausbau', '', 'Name' || i, 'Firma ' || (41-i) || ' GmbH', 'Weg 1', '12345', "
        "'Ort', "
        "'', '', '', '', i FROM n",
        "UPDATE entry SET inspection_date = date('2014-01-01', '+' || (id % 700) || ' day')",
        QString(
            "INSERT INTO entry_progress (entry_id, type, description, company_id, date, roomname, "
            "roombook_number, pos, image_cnt) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
            "WHERE i<%1) SELECT (SELECT MIN(id) FROM entry) + i % (SELECT COUNT(*) FROM entry), 4, "
            "'Riss in der Wand, \"Achse ' || i || '\"', CASE WHEN i % 5 = 0 THEN NULL ELSE 1001 + i % 40 "
            "END, "
            "CASE WHEN i % 3 = 0 THEN NULL ELSE date('2014-03-01', '+' || (i % 400) || ' day') END, "
            "'EG Raum ' || (i % 30), 'R ' || i, i, i % 4 FROM n")
            .arg(rows)};
    for (const QString& step : steps)
        if (!query.exec(step)) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
    return true;
}

// The same columns in the same CSV form, unsorted, straight into the file.
int plainExport(const QString& path)
{
    static const QString statement = QStringLiteral(
        "SELECT entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, "
        "entry_progress.image_cnt, entry.inspection_date, entry.number, company.company, entry_progress.date "
        "FROM entry_progress JOIN entry ON entry.id=entry_progress.entry_id LEFT JOIN company ON "
        "company.id=entry_progress.company_id WHERE entry_progress.type=4");
    KVZCDataExport4Deficiencies escaper(nullptr, 0);
    // Committed as the export commits its file (the same sync).
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    const QString comma = QStringLiteral(",");
    out << "Baubericht,Erfassungsdatum,Beschreibung,Raumname,Raumbuch-Nr.,Firma,Beseitigung,Bilderanzahl,\n";
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.exec(statement);
    const QLocale locale;
    const auto date = [&](const QVariant& value) {
        const QDate d = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
        return d.isValid() ? locale.toString(d, QLocale::ShortFormat) : QString();
    };
    int rows = 0;
    while (query.next()) {
        const QString fields[] = {query.value(5).toString(),
                                  date(query.value(4)),
                                  query.value(0).toString().trimmed(),
                                  query.value(1).toString().trimmed(),
                                  query.value(2).toString().trimmed(),
                                  query.value(6).toString().trimmed(),
                                  date(query.value(7)),
                                  QString::number(query.value(3).toInt())};
        for (const QString& field : fields)
            out << escaper.makeStringCSVCompatible(field, comma) << comma;
        out << '\n';
        ++rows;
    }
    out.flush();
    file.commit();
    return rows;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KVZMessageBox::setTestMode(true);
    KVZFileDialogHelper::setTestMode(true);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList args = app.arguments();
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 7);
    const int rowCount = KvzBench::intOption(args, QStringLiteral("--rows"), 50000);

    KvzTest::DiaryFixture diary;
    for (int i = 0; i < 499; ++i)
        diary.addReport();
    if (!diary.created() || !fill(rowCount)) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("export.csv"));
    const QString plain = dir.filePath(QStringLiteral("plain.csv"));
    QBitArray options(3), ascending(2);
    options.setBit(1);
    ascending.setBit(1);
    std::vector<double> exportMs, plainMs;
    int rows = 0, plainRows = 0;
    for (int i = 0; i <= pairs; ++i) {
        const double writer = KvzBench::timeMs([&] {
            KVZFileDialogHelper::setNextFileName(exported);
            KVZCDataExport4Deficiencies deficiencies(nullptr, 0);
            deficiencies.writeData2File(options, false, QDate(), QDate(), {}, 1, ascending, "m.csv");
            rows = deficiencies.records_.size();
        });
        const double baseline = KvzBench::timeMs([&] { plainRows = plainExport(plain); });
        if (i == 0)
            continue; // warm-up pair
        exportMs.push_back(writer);
        plainMs.push_back(baseline);
    }
    std::printf("rows %d (plain %d), %d pairs, load %s\n", rows, plainRows, pairs,
                qPrintable(KvzBench::loadAverage()));
    std::printf("export %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(exportMs), "ms")));
    std::printf("plain  %s\n", qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(plainMs), "ms")));
    std::printf(
        "ratio  %s (target <= 2)\n",
        qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(exportMs, plainMs)), "")));
    return 0;
}
