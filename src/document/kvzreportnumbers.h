#pragma once

#include <QChar>
#include <QCoreApplication>
#include <QString>

class KVZSqlTableModel;

// The report numbers of a diary: "012", "012b", "012 (Entwurf)" for an open
// report; read from the reports model and, for the numbers of the predecessor
// file, from the external numbers model.
class KVZReportNumbers
{
    Q_DECLARE_TR_FUNCTIONS(KVZDocument)

public:
    // The highest number a report of a diary can have, and its digit count.
    static constexpr int Highest = 99999;
    static constexpr int HighestDigits = 5;

    KVZReportNumbers(KVZSqlTableModel* reports, KVZSqlTableModel* externalNumbers);

    // The count of leading digits, -1 without any.
    static int digits(const QString& text);
    // The number text with the draft mark for an open report, without it for a locked one.
    static QString currentNumberText(const QString& text, bool locked);
    // The text cut after its digits and an index letter ("012a (Entwurf)" -> "012a");
    // empty when it does not begin with a digit.
    static QString numberPart(const QString& text);
    // The value of the leading ASCII digits (0 without any) and the index letter after
    // the digits (null without one).
    static int valueOf(const QString& text);
    static QChar letterOf(const QString& text);
    // The text with zeros before its leading digits up to `width` of them; a text
    // without leading digits or with as many stays as it is.
    static QString widened(const QString& text, int width);
    // At equal numbers a letter beats none, and a higher letter code a lower one.
    static bool letterBeats(QChar candidate, QChar best);

    int digits(int row) const;
    QString numberString(int row) const;
    QString externalNumberString(int row) const;
    QChar letter(int row) const;
    int number(int row) const;
    QString withUserId(int row) const;
    int maxNumber() const;
    // The row of the highest number; a letter beats none at equal numbers.
    int maxNumber(int& number, QChar& letter) const;
    void setNumberText(int row);
    // Puts zeros before every number of fewer digits than `width` (4 or 5), so that
    // all numbers have one width again, and writes them; false when the write fails.
    // Texts without leading digits are no numbers and stay.
    bool addDigit(int width);
    bool anyUserId() const;

private:
    QString text(int row) const;

    KVZSqlTableModel* reports;
    KVZSqlTableModel* externalNumbers;
};
