#include "kvzinvalidvalue.h"

#include "kvzmessagebox.h"
#include "kvzopencelleditors.h"
#include "kvztypedkeys.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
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

// The layout below `layout` that holds the widget itself; null for none.
QLayout* layoutHolding(QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return nullptr;
    if (layout->indexOf(const_cast<QWidget*>(widget)) >= 0)
        return layout;
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

// The label shown next to the widget in its form: the form layout's label of the field, else
// the one in the cell of a grid or the place of a row before it.
const QLabel* labelBeside(const QWidget* widget)
{
    QLayout* layout =
        layoutHolding(widget->parentWidget() ? widget->parentWidget()->layout() : nullptr, widget);
    if (!layout)
        return nullptr;
    auto* field = const_cast<QWidget*>(widget);
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        return qobject_cast<const QLabel*>(form->labelForField(field));
    const int index = layout->indexOf(field);
    QLayoutItem* before = nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        before = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
    } else if (qobject_cast<QBoxLayout*>(layout) && index > 0) {
        before = layout->itemAt(index - 1);
    }
    return before ? qobject_cast<const QLabel*>(before->widget()) : nullptr;
}

// The text of the label the user reads the field by: its buddy's, else the one beside it;
// without its mnemonic and colon. Empty for none shown.
QString labelOf(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QLabel* label = nullptr;
    for (const QLabel* candidate : window->findChildren<const QLabel*>()) {
        if (candidate->buddy() == widget)
            label = candidate;
    }
    if (!label)
        label = labelBeside(widget);
    if (!label || !label->isVisibleTo(window))
        return QString();
    QString text = label->text();
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// Which field holds the value: a cell by its column's header, a field by the name it is
// known by: its accessible name, the label the user sees it by, or its tool tip.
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
        name = labelOf(widget);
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
    const KVZBoxKind refusal(KVZTypedKeys::Kind::Refusal);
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
