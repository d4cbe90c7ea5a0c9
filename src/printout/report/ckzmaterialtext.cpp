/*
 * Builds the running text of a material from the fields of one record. Both public texts start
 * from pieces(), which joins the non-empty parts with commas, so sentence and list cell differ
 * only in how they end.
 */
#include "ckzmaterialtext.h"

#include "ckzsqlrow.h"
#include "ckztexts.h"

#include <QLocale>

CKzMaterialText CKzMaterialText::fromRecord(const CKzSqlRow& record, const QString& companyBlock)
{
    CKzMaterialText text;
    text.material = record.text(QStringLiteral("material"));
    text.quantity = record.text(QStringLiteral("quantity"));
    // The quantity is kept as text and as number: the text decides the form, the number is used
    // for formatting.
    text.quantityValue = record.real(QStringLiteral("quantity"));
    text.unit = record.text(QStringLiteral("unit"));
    text.process = record.text(QStringLiteral("process"));
    text.companyBlock = companyBlock;
    text.temperature = record.text(QStringLiteral("material_temperature"));
    text.conditions = record.text(QStringLiteral("conditions"));
    text.workflow = record.text(QStringLiteral("workflow"));
    text.note = record.text(QStringLiteral("note"));
    text.document = record.text(QStringLiteral("document"));
    return text;
}

QString CKzMaterialText::compose() const
{
    return pieces() + QLatin1Char('.');
}

QString CKzMaterialText::listCell() const
{
    QString text = pieces();
    if (!document.isEmpty()) {
        // The line break is needed only when something stands before the document label.
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += CKzTexts::self()->text(46).arg(document);
    }
    return text;
}

QString CKzMaterialText::pieces() const
{
    QString text = material;
    // The separator depends on the text so far, so a missing material leaves no leading comma.
    const auto clause = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += part;
    };

    // "2.5" becomes "2,50" in a German locale, while "3" is kept as read.
    const QString amount =
        quantity.contains(QLatin1Char('.')) ? QLocale().toString(quantityValue, 'f', 2) : quantity;
    if (!amount.isEmpty() || !unit.isEmpty())
        clause(amount + QLatin1Char(' ') + unit);
    if (!process.isEmpty())
        clause(process);
    if (!companyBlock.isEmpty())
        clause(CKzTexts::self()->text(26).arg(companyBlock));
    bool whole = false;
    // "-5" gives the clause; "0", an empty text and "4.5", which is no whole number, do not.
    const int degrees = temperature.toInt(&whole, 10);
    if (whole && degrees != 0)
        clause(CKzTexts::self()->text(27).arg(temperature));
    if (!conditions.isEmpty())
        clause(CKzTexts::self()->text(28).arg(conditions));
    if (!workflow.isEmpty())
        clause(CKzTexts::self()->text(29).arg(workflow));
    if (!note.isEmpty())
        clause(note);
    return text;
}
