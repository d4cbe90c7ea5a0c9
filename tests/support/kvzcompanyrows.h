#pragma once

#include "kvzdialogs.h"
#include "kvzdocument.h"

#include <QDialog>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <functional>

namespace KvzTest {
// The companies of the category in the open diary, in list order, each as its values of
// the columns ("type|lastname") joined by "|".
inline QStringList companyRows(int category, const QString& columns)
{
    QSqlQuery query(*KVZDocument::database());
    query.exec(QStringLiteral("SELECT %1 FROM company WHERE category = %2 ORDER BY pos")
                   .arg(QString(columns).replace(QLatin1Char('|'), QLatin1Char(',')))
                   .arg(category));
    QStringList result;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

// Answers the next dialog run through KVZDialogs with the handler; the result is the
// dialog's own.
inline void whenShown(const std::function<void(QDialog*)>& handler)
{
    KVZDialogs::setNextHandler([handler](QDialog* dialog) {
        handler(dialog);
        return dialog->result();
    });
}
} // namespace KvzTest
