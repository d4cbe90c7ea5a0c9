#pragma once

#include "kvzwholewordexpression.h"

#include <QLocale>
#include <QString>
#include <QVariant>

// Whether one value contains the search term. Values are compared as the
// user sees them: flags as "Ja"/"Nein", dates and times in the locale's short
// forms. A whole-word term is a regular expression between word boundaries,
// with bounded work; any other term is plain text.
class KVZSearchMatcher
{
public:
    KVZSearchMatcher(const QString& term, bool caseSensitive, bool wholeWord);

    bool matches(const QVariant& value) const;
    static QString text(const QVariant& value, const QLocale& locale = QLocale());

private:
    QString term;
    Qt::CaseSensitivity sensitivity;
    bool wholeWord;
    KVZWholeWordExpression expression;
    QLocale locale;
};
