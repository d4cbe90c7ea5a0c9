/*
 * Asks the extra rule only about numbers the spin box's own validation accepts, so validation and
 * hint agree on when it applies.
 */
#include "kvzcheckedspinbox.h"

QValidator::State KVZCheckedSpinBox::validate(QString& input, int& position) const
{
    const QValidator::State state = QSpinBox::validate(input, position);
    return state == QValidator::Acceptable && !refusal(input).isEmpty() ? QValidator::Intermediate : state;
}

QString KVZCheckedSpinBox::formatHint() const
{
    return refusal(text());
}

QString KVZCheckedSpinBox::refusal(const QString& input) const
{
    // The base validate() may rewrite its arguments, so it works on a copy.
    QString number = input;
    int position = 0;
    if (!check || QSpinBox::validate(number, position) != QValidator::Acceptable)
        return QString();
    return check(valueFromText(number));
}
