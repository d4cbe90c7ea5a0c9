#pragma once

#include <QVariantList>

class QAbstractItemModel;

// A row the program added for the user, held by its record id with the values the
// program gave it. It stays provisional while it holds those values: what the user types
// or chooses into it, also through another window, makes it a row of its own.
class KVZProvisionalRow
{
public:
    // Takes the values of the record at the model's row, and whether the diary was marked
    // as changed before the row came.
    void start(const QAbstractItemModel* model, int row, int recordId, bool diaryWasModified);
    // Takes the row's values anew: those a cell's editor wrote as it was passed over,
    // the suggestion it showed, count as the program's.
    void retake(const QAbstractItemModel* model, int row);
    void clear();
    bool isActive() const { return recordId != 0; }
    int id() const { return recordId; }
    // Whether the row holds the values taken; an empty text, a blank, no date and no
    // value count as one.
    bool isUntouched(const QAbstractItemModel* model, int row) const;
    // Whether taking the row back leaves the diary unchanged: it was so before the row came,
    // and nothing but the row may have changed it since.
    bool restoresUnchangedDiary() const { return !diaryWasModified; }
    // Something else may have changed the diary while the row stood (another window).
    void keepDiaryMark() { diaryWasModified = true; }

private:
    static QVariantList valuesOf(const QAbstractItemModel* model, int row);

    int recordId = 0;
    QVariantList values;
    bool diaryWasModified = true;
};
