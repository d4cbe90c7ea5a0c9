#pragma once

#include <QList>
#include <QString>

namespace KvzTest {
// A sound exchange file of the diary: the project record, persons and firms, and two
// reports with rows in every child table, a photo and a dictation.
QString writeSoundExchangeFile(const QString& path, const QString& diaryName = QStringLiteral("Bau.kz2"));

struct DamagedExchangeFile
{
    QString name;
    QString path;
};

// Damaged exchange files of the diary, in folder, each made from a sound one:
// "truncated", "pages overwritten", "not SQLite", "empty", "missing tables",
// "view named entry", "text in integer columns", "NULLs in NOT NULL columns",
// "10 MB meta value", "folder named kze"; and sound files whose report rows are
// damaged: "photo without image", "time record of another report", "type out of
// range", "20 MB blob".
QList<DamagedExchangeFile> writeDamagedExchangeFiles(const QString& folder,
                                                     const QString& diaryName = QStringLiteral("Bau.kz2"));
} // namespace KvzTest
