#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The delimited address file as the import wizard reads it: one record per line,
// fields split at the separator, double quotes around stretches that may hold the
// separator, line feeds and doubled quotes.
namespace KVZAddressFile {
// The codec names of the two origins.
const QString AppleCodec = QStringLiteral("UTF-8");
const QString WindowsCodec = QStringLiteral("LATIN-1");

// The file's text in the codec (a byte-order mark decides over it), carriage returns
// dropped, normalised by initString; a null string when the file cannot be opened.
QString readFromFile(const QString& fileName, const QString& codecName);
// CR LF becomes LF, and the text ends with LF (an empty text becomes "\n").
QString initString(const QString& text);
// Records and their fields, in file order. A record whose quoted stretch is still
// open at the end of the text is dropped with everything after its opening quote.
QList<QStringList> parse(const QString& text, QChar separator);
// The largest number of fields of a record; 0 without records.
int columnCount(const QList<QStringList>& records);
} // namespace KVZAddressFile
