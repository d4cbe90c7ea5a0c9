#pragma once

#include <QVector>

#include <functional>

// The marks by which the program knows what the open diary holds unsaved: its changed flag and
// the marks of its master data, company list and documents file. The document, which holds
// them, lends them here, so that a window below it can take them as it opens and give back those
// it set when its changes are dropped, as a row taken back does.
class KVZChangeMarks
{
public:
    struct Lender
    {
        std::function<QVector<bool>()> read;
        std::function<void(const QVector<bool>& marks)> write;
        // Grows with every write into the diary's file that dropping a window's changes does not
        // take back.
        std::function<qint64()> writes;
    };
    static void lend(Lender lender);

    // The marks as they are now; none while nothing lends them.
    static KVZChangeMarks take();

    // Clears the marks set since they were taken, unless the diary's file took a write since:
    // what was written keeps them. A mark cleared since (by a save) stays clear.
    void restore() const;
    // Whether the diary's file took a write since the marks were taken.
    bool diaryWritten() const;

private:
    QVector<bool> marks;
    qint64 writes = 0;
};
