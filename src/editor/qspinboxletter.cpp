/*
 * Converts between numbers and lower-case letters by character code, so that 1 is a and 26 is z.
 * validate accepts a text only if it survives the trip to a number and back.
 */
#include "qspinboxletter.h"

#include "kvzinvalidvalue.h"

QSpinBoxLetter::QSpinBoxLetter(QWidget* parent) : QSpinBox(parent)
{
    setProperty(KVZInvalidValue::FormatHint, tr("Bitte geben Sie einen Kleinbuchstaben von a bis z ein."));
}

QString QSpinBoxLetter::textFromValue(int value) const
{
    return value == 0 ? QString() : QString(QChar(value + 96));
}

int QSpinBoxLetter::valueFromText(const QString& text) const
{
    if (text.isEmpty() || text.at(0).isNull())
        return 0;
    return int(uchar(text.at(0).toLatin1())) - 96;
}

QValidator::State QSpinBoxLetter::validate(QString& input, int&) const
{
    const int value = valueFromText(input);
    // "ab" reads as 1, but 1 is shown as "a", so the comparison refuses it.
    return value >= minimum() && value <= maximum() && textFromValue(value) == input ? QValidator::Acceptable
                                                                                     : QValidator::Invalid;
}
