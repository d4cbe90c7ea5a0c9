// Each of the thirteen CSV writers on a generated diary of 10,000 rows per table,
// against one plain statement of the same columns (the company joined, no second
// statement) written in the same CSV form through the same field rule, unsorted, in
// turn. Prints per writer the medians with their range and the ratio; the aim is at
// most 2.
//
//   bench_csv [--pairs N] [--rows N] [--only POSITION]
#include "benchsupport.h"
#include "ckzshared.h"
#include "kvzcdataexport4acceptances.h"
#include "kvzcdataexport4attendees.h"
#include "kvzcdataexport4auxiliaryservices.h"
#include "kvzcdataexport4concerns.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzcdataexport4delays.h"
#include "kvzcdataexport4deliveries.h"
#include "kvzcdataexport4directives.h"
#include "kvzcdataexport4equipment.h"
#include "kvzcdataexport4material.h"
#include "kvzcdataexport4measures.h"
#include "kvzcdataexport4obstructions.h"
#include "kvzcdataexport4telephonenotices.h"
#include "kvzdiaryfixture.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QLocale>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>

namespace {
// Spreads the rows over the reports: i modulo the number of entries is added to the lowest entry
// id. With 500 entries, i = 1 gives the second id, i = 500 the first again. This hits existing
// entries only while the ids run without gaps.
const QString Row = QStringLiteral("(SELECT MIN(id) FROM entry) + i % (SELECT COUNT(*) FROM entry)");
// i = 5 gives NULL and i = 7 gives 1008. i = 81 gives 1001 + 40 = 1041, an id that fill never
// creates, so a join on it finds nothing.
const QString Company = QStringLiteral("CASE WHEN i % 5 = 0 THEN NULL ELSE 1001 + i % 41 END");
// Text in the form hh:mm:ss, with hour and minute running independently: i = 61 gives 13:01:00.
const QString Time = QStringLiteral("printf('%02d:%02d:00', i % 24, i % 60)");

// rows * perRow rows of a table: its columns and their values over i.
bool fillTable(const QString& table, int rows, const QString& columns, const QString& values)
{
    // The recursive part counts i from 1 to rows, and i also becomes pos. Its start row is
    // unconditional, so even rows = 0 inserts one row. The values go in last and in one arg call
    // with Row and Company, because the percent signs they carry, such as those of printf, could
    // be taken for place markers by a later arg.
    return KvzBench::execSql(QStringLiteral("INSERT INTO %1 (entry_id, pos, company_id, %2) WITH RECURSIVE "
                                            "n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%3) "
                                            "SELECT %4, i, %5, %6 FROM n")
                                 .arg(table, columns)
                                 .arg(rows)
                                 .arg(Row, Company, values));
}

// 500 reports, 40 companies (company 1041 does not exist), every fifth row without company.
bool fill(int rows)
{
    // For i = 7 this yields: Riss in der Wand, "Achse 7". Having both a comma and double quotes,
    // it makes the CSV field rule do real work on every such row.
    const QString text = QStringLiteral("'Riss in der Wand, \"Achse ' || i || '\"'");
    // The statements are chained with &&, so the first failure ends the filling and gives false.
    // Tables shared by several exports get a multiple of rows: entry_progress has four types
    // through 1 + i % 4 and entry_task two, which leaves each type with exactly rows rows. Company
    // names count down while the ids count up (id 1001 gets number 40), so the order by name
    // differs from the order by id. The quantity is in turn a fraction, a whole number and free
    // text: i = 9 gives 2.25, i = 10 gives 10, i = 11 gives 'ca. 4.5 t'.
    return KvzBench::execSql(
               "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
               "telephone, telefax, mobile, email, pos) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
               "i+1 FROM n WHERE i<40) SELECT 1000+i, 2, 'Ausbau', '', 'Name' || i, 'Firma ' || (41-i) || "
               "' GmbH', 'Weg 1', '12345', 'Ort', '', '', '', '', i FROM n") &&
           KvzBench::execSql("UPDATE entry SET inspection_date = date('2014-01-01', '+' || (id % 700) || ' "
                             "day'), number = printf('%04d', id)") &&
           fillTable(
               "entry_progress", rows * 4, "type, description, date, roomname, roombook_number, image_cnt",
               "1 + i % 4, " + text +
                   ", CASE WHEN i % 3 = 0 THEN NULL ELSE date('2014-03-01', '+' || (i % 400) || ' day') "
                   "END, 'EG Raum ' || (i % 30), 'R ' || i, i % 4") &&
           fillTable("entry_attendee", rows, "comment", "'Bauleiter ' || i") &&
           fillTable("entry_task", rows * 2, "type, description", "1 + i % 2, " + text) &&
           fillTable("entry_constructionmeasure", rows, "description, timefrom, timeto, location, kks",
                     text + ", " + Time + ", " + Time +
                         ", 'Achse ' || (i % 9), CASE WHEN i % 4 = 0 THEN NULL ELSE 'K-' || i END") &&
           fillTable("entry_telephone_notice", rows, "description, time", text + ", " + Time) &&
           fillTable("entry_concern", rows, "description", text) &&
           fillTable(
               "entry_constructionmaterial", rows,
               "material, quantity, unit, process, material_temperature, conditions, workflow, note, "
               "document",
               "'Beton C' || (i % 50), CASE i % 3 WHEN 0 THEN (i % 1000) / 4.0 WHEN 1 THEN i % 100 ELSE "
               "'ca. ' || (i % 7) || '.5 t' END, 'm³', 'eingebaut', i % 30, 'trocken', 'Pumpe', "
               "'Notiz ' || i, 'LS-' || i") &&
           fillTable("entry_scheduleddelivery", rows,
                     "deliverynumber, deliveryindex, deliverydate, comment, document",
                     "'P-' || i, char(65 + i % 26), date('2014-02-01', '+' || (i % 300) || ' day'), "
                     "'Grundriss, Achse ' || i, 'plan' || i || '.pdf'") &&
           fillTable("entry_equipment", rows,
                     "equipment, operating_zone, entry_time, exit_time, operating_time, downtime, "
                     "downtime_reasons, comment",
                     "'Kran ' || (i % 20), 'Nord', " + Time + ", " + Time +
                         ", i % 600, CASE WHEN i % 4 = 0 THEN NULL ELSE i % 90 END, 'Wind', 'Notiz ' || i");
}

// How the baseline turns a column into its field.
enum Kind
{
    // Text as the database returns it, not even trimmed.
    Stored,
    Trimmed,
    // ISO text shown in the default locale's short form; NULL or an invalid date becomes an empty
    // field.
    Date,
    // The underscore keeps this enumerator apart from the constant Time in the same namespace.
    Time_,
    // An integer passed through CKzShared::period2TimeString; NULL counts as 0.
    Period,
    // Goes through the material writer's own quantityText, because the column mixes numbers and
    // free text.
    Quantity,
    // An integer in plain digits; NULL is written as 0.
    Number
};

// Describes one export as data, so that plainExport can build both its SELECT and its field
// conversion from it.
struct Baseline
{
    QString table;
    // SQL for the WHERE clause without the keyword; empty means the whole table.
    QString condition;
    // Each pair is a column name qualified by its table and the conversion for its values. The
    // position in the list is also the column index in the query result.
    QList<QPair<QString, Kind>> fields; // in file order
};

// The columns of each writer's file, in the writer's order of the table choice.
QVector<Baseline> baselines()
{
    // These three columns come from the joined tables and occur in every export, so they are built
    // once here.
    const QPair<QString, Kind> number{"entry.number", Stored}, date{"entry.inspection_date", Date},
        company{"company.company", Trimmed};
    // Prefixes the column with its table. The joined tables share names such as type, which would
    // be ambiguous in the SELECT without the prefix.
    const auto own = [](const QString& table, const QString& column, Kind kind) {
        return qMakePair(table + QLatin1Char('.') + column, kind);
    };
    // The four columns that several exports have in common: number, date, description and company.
    const auto described = [&](const QString& table, const QString& condition) {
        return Baseline{table, condition, {number, date, own(table, "description", Trimmed), company}};
    };
    const QString p = "entry_progress";
    Baseline delays = described(p, "entry_progress.type=1");
    delays.fields << own(p, "date", Date);
    // Copied only after the date column was appended to delays, so both have the same five columns
    // and differ just in the type they select.
    Baseline obstructions = delays;
    obstructions.condition = "entry_progress.type=2";
    const QString m = "entry_constructionmeasure", t = "entry_telephone_notice",
                  c = "entry_constructionmaterial", d = "entry_scheduleddelivery", e = "entry_equipment";
    // The order must match the writers list in main, which pairs the two by index. An entry moved
    // in only one of them would time a writer against another table's statement.
    return {
        described(p, "entry_progress.type=3"),
        {"entry_attendee", {}, {number, date, company, own("entry_attendee", "comment", Trimmed)}},
        {p,
         "entry_progress.type=4",
         {number, date, own(p, "description", Trimmed), own(p, "roomname", Trimmed),
          own(p, "roombook_number", Trimmed), company, own(p, "date", Date), own(p, "image_cnt", Number)}},
        delays,
        obstructions,
        {m,
         {},
         {number, date, own(m, "description", Trimmed), own(m, "timefrom", Time_), own(m, "timeto", Time_),
          company, own(m, "location", Trimmed), own(m, "kks", Trimmed)}},
        described("entry_task", "entry_task.type=1"),
        described("entry_task", "entry_task.type=2"),
        {t, {}, {number, date, own(t, "description", Trimmed), company, own(t, "time", Time_)}},
        described("entry_concern", {}),
        {c,
         {},
         {number, date, own(c, "material", Trimmed), own(c, "quantity", Quantity), own(c, "unit", Trimmed),
          own(c, "process", Trimmed), company, own(c, "material_temperature", Trimmed),
          own(c, "conditions", Trimmed), own(c, "workflow", Trimmed), own(c, "note", Trimmed),
          own(c, "document", Trimmed)}},
        {d,
         {},
         {number, date, own(d, "deliverynumber", Trimmed), own(d, "deliveryindex", Trimmed),
          own(d, "deliverydate", Date), company, own(d, "comment", Trimmed), own(d, "document", Trimmed)}},
        {e,
         {},
         {number, date, own(e, "equipment", Trimmed), own(e, "operating_zone", Trimmed), company,
          own(e, "entry_time", Time_), own(e, "exit_time", Time_), own(e, "operating_time", Period),
          own(e, "downtime", Period), own(e, "downtime_reasons", Trimmed), own(e, "comment", Trimmed)}}};
}

// The baseline's columns in the same CSV form, unsorted, straight into the file.
int plainExport(const Baseline& baseline, const QString& path)
{
    // The SELECT list follows fields one to one, so value(i) below belongs to fields[i].
    QStringList columns;
    for (const auto& field : baseline.fields)
        columns << field.first;
    // The inner join to entry supplies number and date. The company is left joined so that rows
    // with a NULL or unknown company_id stay in the result with an empty company, instead of
    // dropping out and making the baseline's work smaller.
    const QString statement =
        QStringLiteral("SELECT %1 FROM %2 JOIN entry ON entry.id=%2.entry_id LEFT JOIN company ON "
                       "company.id=%2.company_id")
            .arg(columns.join(QStringLiteral(", ")), baseline.table) +
        (baseline.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + baseline.condition);
    // No export is run on this object; it only lends its makeStringCSVCompatible, so that both
    // sides quote fields by the same code.
    KVZCDataExport4Acceptances escaper(nullptr, 0);
    // Committed as the export commits its file (the same sync).
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    // Set explicitly so the output does not depend on the system's codec; the data holds non-ASCII
    // text such as m³.
    out.setCodec(QTextCodec::codecForName("UTF-8"));
    const QString comma = QStringLiteral(",");
    // Placeholder titles, Titel0, Titel1 and so on, one per column. Here as in the data rows each
    // field is followed by a comma, the last one too.
    for (int i = 0; i < baseline.fields.size(); ++i)
        out << "Titel" << i << comma;
    out << '\n';
    QSqlQuery query(*KVZDocument::database());
    // Has to come before exec. Rows are then read strictly in sequence and need not be cached for
    // going back.
    query.setForwardOnly(true);
    // A failing statement is only reported; the loop below then finds no row and the printed count
    // is 0.
    if (!query.exec(statement))
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
    // Picks up the default locale that main sets. It is built once, outside the loop, to keep that
    // cost out of each row.
    const QLocale locale;
    int rows = 0;
    while (query.next()) {
        for (int i = 0; i < baseline.fields.size(); ++i) {
            const QVariant value = query.value(i);
            QString field;
            switch (baseline.fields[i].second) {
            case Stored:
                field = value.toString();
                break;
            case Trimmed:
                field = value.toString().trimmed();
                break;
            case Date: {
                // NULL arrives as an empty string, which gives an invalid date and so an empty
                // field.
                const QDate d = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
                field = d.isValid() ? locale.toString(d, QLocale::ShortFormat) : QString();
                break;
            }
            case Time_:
                field = CKzShared::reformatTime(value.toString().trimmed());
                break;
            case Period:
                // toInt turns NULL into 0, which happens for the downtime of every fourth row.
                field = CKzShared::period2TimeString(value.toInt());
                break;
            case Quantity:
                field = KVZCDataExport4Material::quantityText(value);
                break;
            case Number:
                field = QString::number(value.toInt());
                break;
            }
            // The separator is passed along because whether a field needs quoting depends on it.
            out << escaper.makeStringCSVCompatible(field, comma) << comma;
        }
        out << '\n';
        ++rows;
    }
    // Moves what the text stream still buffers into the file before commit closes it.
    out.flush();
    // Puts the finished temporary file in place of the one from the previous run, at the same
    // path.
    file.commit();
    return rows;
}

// One export by a writer: with the rows without company, sorted ascending.
struct Writer
{
    // Points to the class name in the static meta object, so nothing has to be freed.
    const char* name;
    // Runs the export into path, sorted by criterion, and returns the number of records.
    int (*write)(const QString& path, int criterion);
};

// Builds the table entry for a writer class. The lambda captures nothing, W being known at compile
// time, and so converts to the plain function pointer in Writer.
template <class W> Writer writer()
{
    return {W::staticMetaObject.className(), [](const QString& path, int criterion) {
                // A QBitArray starts with all bits clear, so only bit 1 is set in each of the two.
                QBitArray options(3), ascending(2);
                options.setBit(1);
                ascending.setBit(1);
                // writeData2File has no parameter for the path, so it is handed over through the
                // file dialog helper. This must be done before each export.
                KVZFileDialogHelper::setNextFileName(path);
                // A fresh object per run, so records_ holds this run's rows alone. Its
                // construction and destruction count towards the measured time.
                W w(nullptr, 0);
                w.writeData2File(options, false, QDate(), QDate(), {}, criterion, ascending, "x.csv");
                return int(w.records_.size());
            }};
}
} // namespace

constexpr char Usage[] = "bench_csv [--pairs N] [--rows N] [--only POSITION]";

int main(int argc, char* argv[])
{
    // Must be set before QApplication is created, which reads it; the benchmark then runs without
    // a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both test modes must be on before the first export, as nobody is there to answer a dialog.
    KVZMessageBox::setTestMode(true);
    KVZFileDialogHelper::setTestMode(true);
    // Fixes the date format whatever the machine's settings are; plainExport's QLocale takes this
    // default.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList args = app.arguments();
    const int answered = KvzBench::answerCommandLine(args, Usage);
    // Any other value means the command line has already been dealt with, and it becomes the exit
    // code.
    if (answered != KVZCommandLine::GoOn)
        return answered;
    const int pairs = KvzBench::intOption(args, QStringLiteral("--pairs"), 5);
    const int rowCount = KvzBench::intOption(args, QStringLiteral("--rows"), 10000);
    // Index into the writers below, from 0 to 12; -1 runs them all.
    const int only = KvzBench::intOption(args, QStringLiteral("--only"), -1);

    KvzTest::DiaryFixture diary;
    // The reports must exist before fill, which dates them and spreads its rows over their ids.
    for (int i = 0; i < 499; ++i)
        diary.addReport();
    if (!diary.created() || !fill(rowCount)) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    // The index in this list also selects the baseline, the sort criterion and the writer meant by
    // --only.
    const QVector<Writer> writers{
        writer<KVZCDataExport4Acceptances>(),      writer<KVZCDataExport4Attendees>(),
        writer<KVZCDataExport4Deficiencies>(),     writer<KVZCDataExport4Delays>(),
        writer<KVZCDataExport4Obstructions>(),     writer<KVZCDataExport4Measures>(),
        writer<KVZCDataExport4Directives>(),       writer<KVZCDataExport4AuxiliaryServices>(),
        writer<KVZCDataExport4TelephoneNotices>(), writer<KVZCDataExport4Concerns>(),
        writer<KVZCDataExport4Material>(),         writer<KVZCDataExport4Deliveries>(),
        writer<KVZCDataExport4Equipment>()};
    const QVector<Baseline> plain = baselines();
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("export.csv"));
    const QString baselineFile = dir.filePath(QStringLiteral("plain.csv"));
    std::printf("%d pairs, load %s\n", pairs, qPrintable(KvzBench::loadAverage()));
    for (int position = 0; position < writers.size(); ++position) {
        // A position beyond the list, such as 13, matches nothing, and only the load lines are
        // printed.
        if (only >= 0 && position != only)
            continue;
        // The tables with a remedy date sorted by it, the others by report date.
        const int criterion = position >= 2 && position <= 4 ? 1 : 0;
        std::vector<double> exportMs, plainMs;
        int rows = 0, plainRows = 0;
        // Runs pairs + 1 times: with the default 5, six pairs run and five are kept.
        for (int i = 0; i <= pairs; ++i) {
            const double w = KvzBench::timeMs([&] { rows = writers[position].write(exported, criterion); });
            const double b =
                KvzBench::timeMs([&] { plainRows = plainExport(plain[position], baselineFile); });
            // The first pair bears one-time costs such as cold caches, so its times are dropped on
            // both sides, which keeps the two vectors aligned for the ratios.
            if (i == 0)
                continue; // warm-up pair
            exportMs.push_back(w);
            plainMs.push_back(b);
        }
        // The two row counts stand side by side so that a difference in the amount of work is
        // visible next to the ratio.
        std::printf(
            "%-34s rows %5d/%5d  export %s  plain %s  ratio %s\n", writers[position].name, rows, plainRows,
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(exportMs), "ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(plainMs), "ms")),
            qPrintable(KvzBench::formatSpread(KvzBench::spreadOf(KvzBench::ratios(exportMs, plainMs)), "")));
        // Shows each result as soon as it is there, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    std::printf("load %s (target: every ratio <= 2)\n", qPrintable(KvzBench::loadAverage()));
    // The target is only printed: a ratio above 2 does not change the exit code.
    return 0;
}
