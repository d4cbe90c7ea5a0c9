#include "ckztimevalidator.h"

CKzTimeValidator::CKzTimeValidator(QObject* parent) : QValidator(parent) {}

void CKzTimeValidator::split(const QString& input, QString* hour, QString* minute)
{
    const int colon = input.indexOf(QLatin1Char(':'));
    *hour = colon < 0 ? input : input.left(colon);
    *minute = colon < 0 ? QString() : input.mid(colon + 1);
}

bool CKzTimeValidator::are_only_digits(const QString& text) const
{
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

QValidator::State CKzTimeValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Acceptable;
    QString hour, minute;
    split(input, &hour, &minute);
    if (hour.isEmpty() || !are_only_digits(hour) || hour.toInt() >= 24)
        return Invalid;
    if (minute.isEmpty())
        return Acceptable;
    if (!are_only_digits(minute) || minute.toInt() > 59)
        return Invalid;
    return Acceptable;
}
