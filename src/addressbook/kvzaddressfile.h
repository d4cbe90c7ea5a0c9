#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The delimited address file as the import wizard reads it: one record per line,
// fields split at the separator, double quotes around stretches that may hold the
// separator, line feeds and doubled quotes.
namespace KVZAddressFile {
// The codec names of the two origins. A file of origin "Windows" is the code page
// of Western European Windows, which agrees with ISO 8859-1 except that it has
// letters and signs (euro, dashes, quotes) where ISO 8859-1 has control characters.
const QString AppleCodec = QStringLiteral("UTF-8");
const QString WindowsCodec = QStringLiteral("Windows-1252");
// More fields than any address export has; a record beyond it is no address.
const int MaxColumns = 1000;

// The file's text in the codec (a byte-order mark decides over it), carriage returns
// dropped, normalised by initString; a null string when the file cannot be opened.
QString readFromFile(const QString& fileName, const QString& codecName);
// CR LF becomes LF, and the text ends with LF (an empty text becomes "\n").
QString initString(const QString& text);
// Records and their fields, in file order. A record whose quoted stretch is still
// open at the end of the text is dropped with everything after its opening quote.
// A record of more than MaxColumns fields ends the parse: no records are answered,
// and tooWideLine (when given) gets the line of the text the record starts on
// (from 1); it is 0 otherwise.
QList<QStringList> parse(const QString& text, QChar separator, int* tooWideLine = nullptr);
// The largest number of fields of a record; 0 without records.
int columnCount(const QList<QStringList>& records);
} // namespace KVZAddressFile
