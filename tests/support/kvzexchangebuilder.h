#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace KvzTest {
// A report exchange file as the mobile app writes it, built from the program's own
// schema resource: meta values, reports with rows in every child table, small
// JPEGs, dictation bytes, the project record and companies. Every NOT NULL column
// that a call leaves out gets a plain value of its type. All is written in one
// transaction, committed by finish() (or when the builder goes).
class ExchangeFileBuilder
{
public:
    static QDateTime defaultCreationTime() { return QDateTime(QDate(2015, 3, 1), QTime(10, 15, 30)); }

    // A new file at path for the diary of that file name ("database"), with the
    // format version 0.2 and the given creation time; without the NOT NULL rules its
    // columns take NULLs anywhere (damaged files).
    explicit ExchangeFileBuilder(const QString& path, const QString& diaryName = QStringLiteral("Bau.kz2"),
                                 const QDateTime& created = defaultCreationTime(), bool notNullRules = true);
    ~ExchangeFileBuilder();
    ExchangeFileBuilder(const ExchangeFileBuilder&) = delete;
    ExchangeFileBuilder& operator=(const ExchangeFileBuilder&) = delete;

    bool isValid() const { return ok; }
    QString path() const { return filePath; }

    // A meta value; a null value removes the key.
    void setMeta(const QString& key, const QVariant& value);

    // One row of a table; the values name columns, the rest get defaults. Answers
    // the row's id (-1 when the insert failed).
    int addRow(const QString& table, const QHash<QString, QVariant>& values = {});
    // A report (table entry) with the number, date and values given.
    int addReport(const QString& number, const QDate& date, const QHash<QString, QVariant>& values = {});
    // A child row of a report.
    int addChild(const QString& table, int entryId, const QHash<QString, QVariant>& values = {});
    // A picture with its thumbnail (small JPEGs when left empty).
    int addImage(const QByteArray& jpeg = QByteArray(), const QByteArray& thumbnail = QByteArray());
    // A dictation of the given bytes.
    int addAudio(const QByteArray& recording, int status = 1);
    // The project record, id 1 unless given.
    int setProjectRecord(const QHash<QString, QVariant>& values = {});
    // A company of the category (1 or -1 persons, 2 or -2 firms).
    int addCompany(int id, int category, const QString& name, const QHash<QString, QVariant>& values = {});

    // Any statement, values bound in order.
    bool exec(const QString& sql, const QVariantList& values = {});
    QVariant scalar(const QString& sql, const QVariantList& values = {});

    // Commits and closes the file: it may be imported now.
    void finish();

    // A small JPEG of the given size and colour.
    static QByteArray jpeg(int width, int height, Qt::GlobalColor color = Qt::darkCyan);

private:
    bool open(const QStringList& schema);
    QVariant defaultValue(const QString& table, const QString& column, const QString& type) const;

    QString filePath;
    QString connection;
    QSqlDatabase db;
    bool ok = false;
};
} // namespace KvzTest
