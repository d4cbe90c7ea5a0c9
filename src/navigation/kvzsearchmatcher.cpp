/*
 * Answers whether one cell value contains the term by first turning it into display text and then
 * testing that text. The constructor fixes the kind of test; matches() formats through text() with
 * the member locale and hands the result to the whole-word expression or to a plain substring
 * test.
 */
#include "kvzsearchmatcher.h"

#include <QCoreApplication>
#include <QDateTime>

KVZSearchMatcher::KVZSearchMatcher(const QString& term, bool caseSensitive, bool wholeWord)
    : term(term), sensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive), wholeWord(wholeWord),
      expression(wholeWord ? KVZWholeWordExpression(term) : KVZWholeWordExpression())
{
}

QString KVZSearchMatcher::text(const QVariant& value, const QLocale& locale)
{
    switch (value.type()) {
    case QVariant::Bool:
        return value.toBool() ? QCoreApplication::translate("KVZSearchWidget", "Ja")
                              : QCoreApplication::translate("KVZSearchWidget", "Nein");
    case QVariant::Date:
        return locale.toString(value.toDate(), QLocale::ShortFormat);
    case QVariant::Time:
        return locale.toString(value.toTime(), QLocale::ShortFormat);
    case QVariant::DateTime:
        return locale.toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

bool KVZSearchMatcher::matches(const QVariant& value) const
{
    const QString shown = text(value, locale);
    if (wholeWord)
        return expression.foundIn(shown);
    // QString::contains() finds an empty term in any text, so an empty term matches every value
    // here.
    return shown.contains(term, sensitivity);
}
