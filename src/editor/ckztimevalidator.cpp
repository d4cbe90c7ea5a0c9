#include "ckztimevalidator.h"

#include <QTime>

namespace {
bool digitsOnly(const QString& text)
{
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// Hour and minute texts of an input, split at its first colon.
void splitAtColon(const QString& input, QString* hour, QString* minute)
{
    const int colon = input.indexOf(QLatin1Char(':'));
    *hour = colon < 0 ? input : input.left(colon);
    *minute = colon < 0 ? QString() : input.mid(colon + 1);
}

// Hour and minute texts of a text of three or four digits; false for any other text.
bool splitDigits(const QString& input, QString* hour, QString* minute)
{
    if (input.contains(QLatin1Char(':')) || !digitsOnly(input))
        return false;
    if (input.size() == 4) {
        *hour = input.left(2);
        *minute = input.mid(2);
        return true;
    }
    if (input.size() != 3 || input.toInt() < 24)
        return false;
    if (input.mid(1).toInt() <= 59) {
        *hour = input.left(1);
        *minute = input.mid(1);
    } else {
        *hour = input.left(2);
        *minute = input.mid(2) + QLatin1Char('0');
    }
    return true;
}

// The time the text becomes with one more digit, the smallest that makes it one
// ("83" on its way to "830"); false when no digit does.
bool readWithNextDigit(const QString& input, int* hour, int* minute)
{
    for (char digit = '0'; digit <= '9'; ++digit)
        if (CKzTimeValidator::read(input + QLatin1Char(digit), hour, minute))
            return true;
    return false;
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
        splitAtColon(input, &hourText, &minuteText);
    if (hourText.isEmpty() || !digitsOnly(hourText) || hourText.toInt() >= 24)
        return false;
    if (!digitsOnly(minuteText) || minuteText.toInt() > 59)
        return false;
    *hour = hourText.toInt();
    *minute = minuteText.toInt();
    return true;
}

QValidator::State CKzTimeValidator::validate(QString& input, int&) const
{
    int hour = 0;
    int minute = 0;
    if (input.isEmpty() || read(input, &hour, &minute))
        return Acceptable;
    return readWithNextDigit(input, &hour, &minute) ? Intermediate : Invalid;
}

void CKzTimeValidator::fixup(QString& input) const
{
    int hour = 0;
    int minute = 0;
    if (!read(input, &hour, &minute) && readWithNextDigit(input, &hour, &minute))
        input = QTime(hour, minute).toString(QStringLiteral("hh:mm"));
}
