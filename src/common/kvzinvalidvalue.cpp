#include "kvzinvalidvalue.h"

#include "kvzmessagebox.h"
#include "kvzopencelleditors.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {
bool bounds(double value)
{
    return std::fabs(value) < double(std::numeric_limits<int>::max());
}

// A bound as the box would take it typed: no group separator, no trailing zeros.
QString boundText(double value, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString wholeNumberHint(const QString& from, const QString& to)
{
    if (!from.isEmpty() && !to.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.").arg(from, to);
    if (!from.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine ganze Zahl ab %1 ein.").arg(from);
    if (!to.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine ganze Zahl bis %1 ein.").arg(to);
    return KVZInvalidValue::tr("Bitte geben Sie eine ganze Zahl ein.");
}

// A format such as "DD/MM/YYYY" stays on one line when the box wraps the hint: a word joiner
// after each slash within a word takes away the break the slash allows.
QString withFormatsWhole(QString hint)
{
    for (int at = hint.size() - 2; at >= 0; --at) {
        if (hint.at(at) == QLatin1Char('/') && !hint.at(at + 1).isSpace())
            hint.insert(at + 1, QChar(0x2060));
    }
    return hint;
}

QString decimalNumberHint(int decimals, const QString& from, const QString& to)
{
    const QString places = decimals == 1 ? KVZInvalidValue::tr("einer Nachkommastelle")
                                         : KVZInvalidValue::tr("%1 Nachkommastellen").arg(decimals);
    if (!from.isEmpty() && !to.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine Zahl von %1 bis %2 mit höchstens %3 ein.")
            .arg(from, to, places);
    if (!from.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine Zahl ab %1 mit höchstens %2 ein.").arg(from, places);
    if (!to.isEmpty())
        return KVZInvalidValue::tr("Bitte geben Sie eine Zahl bis %1 mit höchstens %2 ein.").arg(to, places);
    return KVZInvalidValue::tr("Bitte geben Sie eine Zahl mit höchstens %1 ein.").arg(places);
}

// Which field holds the value: a cell by its column's header, a field by the name it is
// known by (its tool tip in the report's form).
QString refusingField(const QWidget* widget)
{
    if (const QAbstractItemView* view = KVZOpenCellEditors::viewOf(widget)) {
        const QString header =
            view->model()->headerData(view->currentIndex().column(), Qt::Horizontal).toString();
        if (!header.isEmpty())
            return KVZInvalidValue::tr("Die Spalte „%1“ enthält einen ungültigen Wert.").arg(header);
    }
    QString name = widget->accessibleName();
    if (name.isEmpty())
        name = widget->toolTip();
    if (name.isEmpty())
        return KVZInvalidValue::tr("Sie haben einen ungültigen Wert eingegeben.");
    return KVZInvalidValue::tr("Das Feld „%1“ enthält einen ungültigen Wert.").arg(name);
}

void showWarning(const QWidget* widget, QString text)
{
    const QString line = KVZInvalidValue::hint(widget);
    if (!line.isEmpty())
        text += QLatin1Char('\n') + withFormatsWhole(line);
    KVZMessageBox::warning(nullptr, KVZInvalidValue::tr("Warnung"), text);
}
} // namespace

QString KVZInvalidValue::numberHint(int decimals, double minimum, double maximum, const QLocale& locale)
{
    const QString from = bounds(minimum) ? boundText(minimum, locale) : QString();
    const QString to = bounds(maximum) ? boundText(maximum, locale) : QString();
    return decimals > 0 ? decimalNumberHint(decimals, from, to) : wholeNumberHint(from, to);
}

QString KVZInvalidValue::hint(const QWidget* widget)
{
    if (!widget)
        return QString();
    const QString own = widget->property(FormatHint).toString();
    if (!own.isEmpty())
        return own;
    if (auto* box = qobject_cast<const QSpinBox*>(widget))
        return numberHint(0, box->minimum(), box->maximum(), box->locale());
    if (auto* box = qobject_cast<const QDoubleSpinBox*>(widget))
        return numberHint(box->decimals(), box->minimum(), box->maximum(), box->locale());
    auto* line = qobject_cast<const QLineEdit*>(widget);
    const QValidator* validator = line ? line->validator() : nullptr;
    if (auto* numbers = qobject_cast<const QIntValidator*>(validator))
        return numberHint(0, numbers->bottom(), numbers->top(), numbers->locale());
    if (auto* numbers = qobject_cast<const QDoubleValidator*>(validator))
        return numberHint(numbers->decimals(), numbers->bottom(), numbers->top(), numbers->locale());
    return QString();
}

void KVZInvalidValue::warn(const QWidget* widget)
{
    showWarning(widget, tr("Sie haben einen ungültigen Wert eingegeben."));
}

void KVZInvalidValue::warnStopped(const QWidget* widget, const QString& stopped)
{
    showWarning(widget, stopped + QLatin1Char('\n') + refusingField(widget));
}
