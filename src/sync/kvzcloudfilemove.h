#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Carries the files of the synchronised diaries from one cloud folder into another: each
// diary's copy, master data and exchange files move or are copied (the newer copy wins),
// "Completer.xml" is copied. A target is replaced only by a complete copy and a source deleted
// only after that; a file that is its own target stays.
class KVZCloudFileMove
{
    Q_DECLARE_TR_FUNCTIONS(KVZCloudSelectDialog)

public:
    static constexpr const char* CompleterFile = "Completer.xml";
    // From this many whole megabytes to move on, a notice stays up while they move.
    static constexpr qint64 NoticeFromMegabytes = 201;

    // baseNames: the synchronised diaries' file names without ".kz2".
    KVZCloudFileMove(QWidget* noticeParent, QStringList baseNames);
    // The base names of the synchronised diaries' file names.
    static QStringList baseNamesOf(const QStringList& fileNames);

    // Answers the number of files that could not be moved.
    int move(const QString& oldFolder, const QString& newFolder) { return carry(oldFolder, newFolder, Move); }
    // The same files copied, the old folder left as it was; each copy keeps the modification time
    // of its source, so that the next synchronisation finds the diary in step as before. Answers
    // the number of files that could not be copied.
    int copy(const QString& oldFolder, const QString& newFolder) { return carry(oldFolder, newFolder, Copy); }

    // Whether a file of the cloud folder belongs to one of the diaries (copy, master data,
    // "<base>.<time>.kze").
    static bool belongsTo(const QString& fileName, const QStringList& baseNames);
    // The sum of each size in whole megabytes (1,000,000 bytes, remainder dropped).
    static qint64 wholeMegabytes(const QList<qint64>& sizes);
    static bool showsNotice(const QList<qint64>& sizes)
    {
        return wholeMegabytes(sizes) >= NoticeFromMegabytes;
    }

private:
    enum Way
    {
        Move,
        Copy
    };
    int carry(const QString& oldFolder, const QString& newFolder, Way way);

    QWidget* parent;
    QStringList bases;
};
