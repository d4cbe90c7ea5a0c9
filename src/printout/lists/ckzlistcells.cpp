/*
 * Builds the multi-part texts of list cells. The functions join their parts through append(), so a
 * missing part leaves no stray separator or empty line behind.
 */
#include "ckzlistcells.h"

#include "ckztexts.h"

namespace {
constexpr int HourText = 4;
constexpr int HandedToText = 33;
constexpr int DocumentText = 46;
} // namespace

namespace CKzListCells {

void append(QString& text, const QString& separator, const QString& piece)
{
    if (piece.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += piece;
}

QString measureTime(const QString& start, const QString& end)
{
    QString text = start;
    append(text, QStringLiteral(" - "), end);
    // The unit follows only when a time is present; an end time alone gets no dash, because
    // append() finds the text still empty.
    if (!text.isEmpty())
        text += QLatin1Char(' ') + CKzTexts::self()->text(HourText);
    return text;
}

QString lines(const QStringList& parts)
{
    QString text;
    for (const QString& part : parts)
        append(text, QStringLiteral("\n"), part);
    return text;
}

QString planText(const QString& number, const QString& index, const QString& document)
{
    QString text = number;
    append(text, QStringLiteral(" "), index);
    // Tested here because the label makes the piece non-empty even without a document, and
    // append() would then add it.
    if (!document.isEmpty())
        append(text, QStringLiteral("\n"), CKzTexts::self()->text(DocumentText).arg(document));
    return text;
}

QString handoverText(bool companyRow, const QString& company, const QString& comment)
{
    if (!companyRow)
        return comment;
    // The label is written even when the company name is empty; companyRow alone decides.
    QString text = CKzTexts::self()->text(HandedToText).arg(company);
    append(text, QStringLiteral("\n"), comment);
    return text;
}

} // namespace CKzListCells
