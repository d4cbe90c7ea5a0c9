/*
 * Supplies the draft mark in the user's language and swaps a stored mark of another language for
 * it at the end of a number.
 */
#include "kvzdraftmark.h"

#include <QStringList>

namespace {
// The marks the program's languages have stored: German, English, Spanish.
const QStringList& storedMarks()
{
    static const QStringList marks{QStringLiteral(" (Entwurf)"), QStringLiteral(" (draft)"),
                                   QStringLiteral(" (borrador)")};
    return marks;
}
} // namespace

QString KVZDraftMark::text()
{
    return tr(" (Entwurf)");
}

QString KVZDraftMark::shown(const QString& numberText)
{
    const QString mark = text();
    if (numberText.endsWith(mark))
        return numberText;
    // With " (draft)" as the user's mark, "12 (Entwurf)" becomes "12 (draft)".
    for (const QString& stored : storedMarks()) {
        if (numberText.endsWith(stored))
            return numberText.left(numberText.size() - stored.size()) + mark;
    }
    return numberText;
}
