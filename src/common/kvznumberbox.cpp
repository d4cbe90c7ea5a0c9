#include "kvznumberbox.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QValidator>

namespace {
QString suffixOf(const QObject* box)
{
    if (auto* spin = qobject_cast<const QSpinBox*>(box))
        return spin->suffix();
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(box))
        return spin->suffix();
    return QString();
}

// The text without the box's prefix, unit and surrounding blanks.
QString numberText(const QAbstractSpinBox* box)
{
    if (auto* spin = qobject_cast<const QSpinBox*>(box))
        return spin->cleanText();
    if (auto* spin = qobject_cast<const QDoubleSpinBox*>(box))
        return spin->cleanText();
    return box->text().trimmed();
}

// "15 min" typed before the unit " min" that the box shows is the number 15 in it.
void dropTypedUnit(const QString& suffix, QString& input, int& position)
{
    const QString unit = suffix.trimmed();
    if (unit.isEmpty() || !input.endsWith(suffix))
        return;
    const QString typed = input.left(input.size() - suffix.size()).trimmed();
    if (typed.size() <= unit.size() || !typed.endsWith(unit, Qt::CaseInsensitive))
        return;
    const QString number = typed.left(typed.size() - unit.size()).trimmed();
    input = number + suffix;
    position = qMin(position, number.size());
}

// The box's own validation, but a text it cannot read is kept as typed instead of
// losing the key.
class TypedTextValidator : public QValidator
{
public:
    TypedTextValidator(QWidget* box, const QValidator* own) : QValidator(box), box(box), own(own) {}

    State validate(QString& input, int& position) const override
    {
        if (!own)
            return Intermediate;
        dropTypedUnit(suffixOf(box), input, position);
        const State state = own->validate(input, position);
        return state == Invalid ? Intermediate : state;
    }

    void fixup(QString& input) const override
    {
        if (own)
            own->fixup(input);
    }

private:
    const QWidget* box;
    QPointer<const QValidator> own;
};
} // namespace

namespace KVZNumberBox {
bool isNumberBox(const QObject* object)
{
    return qobject_cast<const QSpinBox*>(object) || qobject_cast<const QDoubleSpinBox*>(object);
}

void keepTyped(QWidget* box)
{
    if (!isNumberBox(box))
        return;
    auto* line = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line || dynamic_cast<const TypedTextValidator*>(line->validator()))
        return;
    line->setValidator(new TypedTextValidator(box, line->validator()));
}

bool readsAsTyped(const QAbstractSpinBox* box, Empty empty)
{
    const QString number = numberText(box);
    if (number.isEmpty() && empty == Empty::Allowed)
        return true;
    QString text = box->text();
    int position = 0;
    // The box's own reading would remove a group separator and join the digits.
    return box->validate(text, position) == QValidator::Acceptable &&
           !number.contains(box->locale().groupSeparator());
}
} // namespace KVZNumberBox
