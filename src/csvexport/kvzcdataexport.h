#pragma once

#include <QBitArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QIODevice;
class QSqlQuery;

// The base of the CSV writers: the records of one export, their order, and the
// procedure that reads them and writes the file, fed by each writer's description.
class KVZCDataExport : public QObject
{
    Q_OBJECT
public:
    using Record = QVector<QString>;
    // The full dates of a record: its short date texts read alike a century apart.
    struct RecordDates
    {
        QDate date;
        QDate remedy;
    };

    explicit KVZCDataExport(QObject* parent);

    // One field made safe for the file: quotes doubled, line feeds as "|", enclosed
    // in quotes once when it held a quote, a line break or the separator.
    QString makeStringCSVCompatible(QString field, QString separator) const;
    // Orders the records: criterion 0 report date, 1 remedy date, 2 company; flags bit 1
    // ascending. Any other criterion leaves the order.
    void sort(int criterion, const QBitArray& flags);
    static bool sortByDateAsc(const Record& a, const Record& b);
    static bool sortByDateDesc(const Record& a, const Record& b);
    static bool sortByRemedyDateAsc(const Record& a, const Record& b);
    static bool sortByRemedyDateDesc(const Record& a, const Record& b);
    static bool sortByCompanyAsc(const Record& a, const Record& b);
    static bool sortByCompanyDesc(const Record& a, const Record& b);

    QString companyCmd(QString table, const QList<int>& companyIds) const;
    // The statement of a table's rows whose company exists: the given columns of the
    // table, the report's date and number, the company's id as "company_key"; the
    // condition, if any, as WHERE clause.
    static QString statementWithCompany(const QString& table, const QStringList& columns,
                                        const QString& condition = QString());
    // The statement of the rows whose company is NULL or no longer exists.
    static QString statementWithoutCompany(const QString& table, const QStringList& columns,
                                           const QString& condition = QString());
    static QString reformatTime(QString timeText);
    static QString period2TimeString(int minutes);

    // The current row of a query, read by column name (each looked up once).
    class Row
    {
    public:
        explicit Row(const QSqlQuery& query);
        QVariant value(const QString& name) const;
        // The column's text as stored: NULL empty, a text stored as bytes read as UTF-8 to its end.
        QString stored(const QString& name) const;
        // The same with white space removed at both ends.
        QString text(const QString& name) const;
        // An ISO date column in the default locale's short form; empty for no date.
        QString date(const QString& name) const;
        // The same column as a date; invalid for no date.
        QDate day(const QString& name) const;
        // A time of day column as "hh:mm"; empty for midnight and for no valid time.
        QString time(const QString& name) const;
        // A column of minutes as hours and minutes; NULL and no number read as 0.
        QString period(const QString& name) const;
        // The report number, trimmed or as stored, its draft mark in the user's language.
        QString reportNumber(bool trimmed) const;
        // The company text of a company format over the company's trimmed fields,
        // formed once per company of the statement (by its "company_key" column).
        QString company(QString (*format)(const QMap<QString, QString>&, bool)) const;

    private:
        int indexOf(const QString& name) const;

        struct Column
        {
            QString name;
            int index;
        };
        const QSqlQuery& query;
        mutable QVector<Column> columns; // looked up once by name
        mutable QHash<qint64, QString> companies;
        struct Day
        {
            QDate date;
            QString text; // short form
        };
        const Day& dayOf(const QString& name) const;
        mutable QHash<QString, Day> days; // by stored text
    };

    // The report date's column in every statement.
    static const QString ReportDateColumn;

    // What a writer exports: its two statements, how a row fills a record, its file.
    // The run fills the slots of the report date and of the remedy date.
    struct Description
    {
        QString statementA;   // rows with an existing company
        QString statementB;   // rows without one
        QString table;        // for the current-report and company pieces
        QString remedyColumn; // the remedy date's column; empty in a table without one
        std::function<void(const Row& row, bool withCompany, Record& record)> fill;
        int lineA = 0;
        int lineB = 0;
        const char* title = nullptr; // the messages' title, in the writer's context (else the base's)
        QList<QPair<const char*, int>> columns; // title and record slot, in file order (titles as the title)
    };
    // A description with the two statements of a table's rows and the table.
    static Description describe(const QString& table, const QStringList& columns,
                                const QString& condition = QString());
    // The options and choices of one export.
    struct Request
    {
        QBitArray options;
        bool dateFilter = false;
        QDate from;
        QDate to;
        QList<int> companyIds;
        int sortCriterion = 0;
        QBitArray sortFlags;
        QString fileName;
    };

    // Layout of the records of the writer constructed last.
    static int dateIdx_;
    static int remedyDateIdx_;
    static int companyIdx_;
    static int recordSize_;

    QList<Record> records_;
    int reportId_ = -1;

protected:
    // The whole export; false after a failed statement or a file that could not be written.
    bool run(const Description& description, const Request& request);
    // The file's lines: the titles, then one line per record.
    void writeFile(const Description& description, QIODevice& file) const;

private:
    QString translated(const char* text) const;
    bool read(QSqlQuery& query, const Description& description, bool withCompany);

    // In step with records_ while the run fills them; records added otherwise are
    // sorted by their texts.
    QList<RecordDates> recordDates_;
};
