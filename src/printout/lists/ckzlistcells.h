#pragma once

#include <QString>
#include <QStringList>

// The composed cells of the lists across reports.
namespace CKzListCells {
// Appends piece after separator (the separator only when text is not empty);
// an empty piece adds nothing.
void append(QString& text, const QString& separator, const QString& piece);
// "F - T Uhr", "F Uhr", "T Uhr" or empty, from the formatted start and end times.
QString measureTime(const QString& start, const QString& end);
// The non-empty lines, one below the other.
QString lines(const QStringList& parts);
// Number, index after a blank, then the document label on a line of its own.
QString planText(const QString& number, const QString& index, const QString& document);
// "Übergeben an: <company>" and the comment below it; without a company row,
// the comment alone.
QString handoverText(bool companyRow, const QString& company, const QString& comment);
} // namespace CKzListCells
