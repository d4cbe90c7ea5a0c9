#include "kvzsearchmatcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

KVZSearchMatcher::KVZSearchMatcher(const QString& term, bool caseSensitive, bool wholeWord)
    : term(term), sensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive), wholeWord(wholeWord),
      expression(QStringLiteral("\\b") + term + QStringLiteral("\\b"), Qt::CaseSensitive)
{
}

QString KVZSearchMatcher::text(const QVariant& value)
{
    switch (value.type()) {
    case QVariant::Bool:
        return value.toBool() ? QCoreApplication::translate("KVZSearchWidget", "Ja")
                              : QCoreApplication::translate("KVZSearchWidget", "Nein");
    case QVariant::Date:
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    case QVariant::Time:
        return QLocale().toString(value.toTime(), QLocale::ShortFormat);
    case QVariant::DateTime:
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

bool KVZSearchMatcher::matches(const QVariant& value) const
{
    const QString shown = text(value);
    if (wholeWord)
        return expression.isValid() && expression.indexIn(shown) != -1;
    return shown.contains(term, sensitivity);
}
