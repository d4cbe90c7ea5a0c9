#include "ckzmaterialtext.h"

#include "ckztexts.h"

#include <QLocale>

QString CKzMaterialText::compose() const
{
    QString text = material;
    const auto clause = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += part;
    };

    const QString amount =
        quantity.contains(QLatin1Char('.')) ? QLocale().toString(quantityValue, 'f', 2) : quantity;
    if (!amount.isEmpty() || !unit.isEmpty())
        clause(amount + QLatin1Char(' ') + unit);
    if (!process.isEmpty())
        clause(process);
    if (!companyBlock.isEmpty())
        clause(CKzTexts::self()->text(26).arg(companyBlock));
    bool whole = false;
    const int degrees = temperature.toInt(&whole, 10);
    if (whole && degrees != 0)
        clause(CKzTexts::self()->text(27).arg(temperature));
    if (!conditions.isEmpty())
        clause(CKzTexts::self()->text(28).arg(conditions));
    if (!workflow.isEmpty())
        clause(CKzTexts::self()->text(29).arg(workflow));
    if (!note.isEmpty())
        clause(note);
    return text + QLatin1Char('.');
}
