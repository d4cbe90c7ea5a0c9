#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

// The one form in which the program shows a date, in the language of the default locale: its
// short form with days and months of two digits and years of four (German 14.12.2026, British
// and Spanish 14/12/2026, American 12/14/2026), as the date fields take it.
namespace KVZDateText {
QString format(const QLocale& locale = QLocale());
QString of(const QDate& date, const QLocale& locale = QLocale());
// The date as of() writes it, then the locale's short time.
QString of(const QDateTime& moment, const QLocale& locale = QLocale());
} // namespace KVZDateText
