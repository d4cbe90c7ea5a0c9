#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// The connection to the attached-documents side database. It lives for one
// operation only: opened here, closed and unregistered again on destruction,
// so that no connection to the side file stays open between operations.
class KVZDocumentsDbConnection
{
public:
    static constexpr const char* ConnectionName = "DOCUMENTS";

    // The side database beside a diary file: the diary path with its last four
    // characters replaced by ".kzd". Empty when the diary has no usable path.
    static QString pathFor(const QString& diaryPath);

    // The warning "SQL Error" without parent that side-database statements show.
    static void showSqlError(const QSqlError& error);

    explicit KVZDocumentsDbConnection(const QString& path);
    ~KVZDocumentsDbConnection();
    KVZDocumentsDbConnection(const KVZDocumentsDbConnection&) = delete;
    KVZDocumentsDbConnection& operator=(const KVZDocumentsDbConnection&) = delete;

    bool isOpen() const { return db.isOpen(); }
    QString errorText() const { return openError; }
    QSqlDatabase& database() { return db; }
    // Closes and unregisters the connection before the object ends.
    void close();

private:
    QSqlDatabase db;
    QString openError;
    bool registered = false;
};
