#include "ckztimevalidator.h"

namespace {
bool digitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char('.');
}

// Hour and minute texts of an input, split at its first colon or point.
void splitAtSeparator(const QString& input, QString* hour, QString* minute)
{
    int separator = 0;
    while (separator < input.size() && !isSeparator(input.at(separator)))
        ++separator;
    *hour = input.left(separator);
    *minute = input.mid(separator + 1);
}

// Hour and minute texts of four digits ("hhmm") or of three digits from 24 on ("hmm");
// false for any other text.
bool splitDigits(const QString& input, QString* hour, QString* minute)
{
    if (!digitsOnly(input))
        return false;
    if (input.size() == 4) {
        *hour = input.left(2);
        *minute = input.mid(2);
        return true;
    }
    if (input.size() != 3 || input.toInt() < 24)
        return false;
    *hour = input.left(1);
    *minute = input.mid(1);
    return true;
}
} // namespace

CKzTimeValidator::CKzTimeValidator(QObject* parent) : QValidator(parent) {}

bool CKzTimeValidator::are_only_digits(const QString& text) const
{
    return digitsOnly(text);
}

bool CKzTimeValidator::read(const QString& input, int* hour, int* minute)
{
    QString hourText, minuteText;
    if (!splitDigits(input, &hourText, &minuteText))
        splitAtSeparator(input, &hourText, &minuteText);
    if (hourText.isEmpty() || !digitsOnly(hourText) || hourText.toInt() >= 24)
        return false;
    // Minutes are two digits or none: "7:3" is more likely 7:30 cut short than 07:03.
    if ((!minuteText.isEmpty() && minuteText.size() != 2) || !digitsOnly(minuteText) ||
        minuteText.toInt() > 59)
        return false;
    *hour = hourText.toInt();
    *minute = minuteText.toInt();
    return true;
}

QValidator::State CKzTimeValidator::validate(QString& input, int&) const
{
    int hour = 0;
    int minute = 0;
    return input.isEmpty() || read(input, &hour, &minute) ? Acceptable : Intermediate;
}
