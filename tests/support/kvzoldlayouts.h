#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// Diary layouts of older program versions, built with plain SQL, and small diary
// files for the open.
namespace KvzTest {
// The oldest layout: progress dates mandatory, workforce with three count/type pairs,
// materials with their OK flags, none of the later columns and tables.
QStringList oldestLayout();
// The current layout without the position column of the workforce table.
QStringList layoutWithoutWorkforcePos();

// Writes a diary file on a connection of its own (closed again) from the statements.
bool writeDiaryFile(const QString& path, const QStringList& statements);
// A current diary with its meta rows ("fileversion", "documentImport") and project row.
bool writeCurrentDiary(const QString& path, const QString& fileVersion = QStringLiteral("0.4"));
// Runs statements on a file that is not open elsewhere.
bool execOnFile(const QString& path, const QStringList& statements);
QVariant scalarOnFile(const QString& path, const QString& statement);

// Statements that give a table an index of a newer program, one on a function this
// program lacks: every insert into the table and every delete from it fails, updates
// of other columns work. "DROP INDEX refused" takes it away.
QStringList refusingIndex(const QString& table, const QString& column);

// An INSERT of a report row of the current layout.
QString insertEntry(int id, bool locked = false, const QString& deficiencies = QString());

// Table -> column names of the current schema.
QHash<QString, QStringList> currentColumns();
QHash<QString, QStringList> columnsOf(QSqlDatabase db);
} // namespace KvzTest
