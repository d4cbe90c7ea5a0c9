#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

class KVZDocument;
class QWidget;

// Builds the follow-up document of the open diary in an empty database: its master
// data, meta settings and id counters, the numbers of every earlier report with the
// path of the diary that used them, and one draft numbered after the highest report.
// The open diary gets the mark "exportedTo" naming the target, unless it has one.
class KVZFollowUpWriter
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    KVZFollowUpWriter(KVZDocument& document, QWidget* window);

    // db: registered, not yet open, on the new file; left open. Three committed stages
    // (schema, master data and marks, draft); false after the box of the failing step.
    bool write(QSqlDatabase db, const QString& targetPath);

    // The diary's "exportedTo" value; found tells whether the key is there.
    static QString exportedTo(const KVZDocument& document, bool& found);
    // Takes the mark out of the diary again; false when it had none.
    static bool removeExportedTo(const KVZDocument& document);

    // "Export-Datenbank konnte nicht erstellt werden!" over the window.
    static void showExportFailure(QWidget* window);

    // The draft's number after the highest report number: at least three digits.
    static QString draftNumber(int highestNumber);

private:
    bool createSchema(QSqlDatabase db);
    bool copyMasterData(QSqlDatabase db, const QString& targetPath);
    bool copyMeta(QSqlDatabase db);
    bool copyProjectRecord(QSqlDatabase db);
    bool copyLogo(QSqlDatabase db, const QString& idColumn);
    bool copyReportNumbers(QSqlDatabase db);
    bool markBoth(QSqlDatabase db, const QString& targetPath);
    bool addDraft(QSqlDatabase db);

    KVZDocument& document;
    QWidget* window;
};
