#pragma once

#include "ctext.h"

#include <QCoreApplication>
#include <QFont>
#include <QList>
#include <QString>

// The five time cells of the workforce row being read: one line per time row,
// then, when the row has persons or hours, an empty line and its sums.
class CKzWorkforceCells
{
    Q_DECLARE_TR_FUNCTIONS(CKzWorkforceCells)

public:
    using Column = QList<QList<CText>>;
    // The translated words of the cells and the clock word after a working time.
    struct Words
    {
        QString person;
        QString persons;
        QString manHours;
        QString minutes;
        QString clock;
    };
    static const int MaxPersonTypeStringLength; // 25

    // The words in the program's language, as the report and the hour list print them;
    // clock is the word after a working time.
    static Words printedWords(const QString& clock);

    CKzWorkforceCells(const Words& words, const QFont& smallFont);

    // from and to are "hh:mm" texts, empty for no time.
    void addTimeRow(int persons, const QString& type, const QString& from, const QString& to, int breaks,
                    double hours);
    // Appends the row's five cells, with its sums, and starts the next row.
    void closeRow(Column& persons, Column& types, Column& times, Column& breaks, Column& hours);

    // Hours in the default locale with two decimals and the man-hours word.
    QString hoursText(double hours) const;
    // A person type longer than the maximum: its first characters and "...".
    static QString personType(const QString& type);

private:
    Words words;
    QFont smallFont;
    QList<CText> personCells, typeCells, timeCells, breakCells, hourCells;
    int personSum = 0;
    double hourSum = 0;
};
