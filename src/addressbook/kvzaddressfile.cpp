/*
 * Turns a delimited address file into records of fields. readFromFile decodes and normalises the
 * text, parse splits it in one pass, and columnCount finds the widest record. parse stores a
 * record only at a line feed outside quotes, so it depends on the final line feed that initString
 * adds.
 */
#include "kvzaddressfile.h"

#include <QFile>
#include <QTextCodec>
#include <QTextStream>

namespace KVZAddressFile {
QString readFromFile(const QString& fileName, const QString& codecName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream in(&file);
    QTextCodec* codec = QTextCodec::codecForName(codecName.toLatin1());
    // A codec name Qt does not know falls back to UTF-8.
    in.setCodec(codec ? codec : QTextCodec::codecForName("UTF-8"));
    // Carriage returns go after decoding, so that two-byte encodings stay intact.
    QString text = in.readAll();
    text.remove(QLatin1Char('\r'));
    return initString(text);
}

QString initString(const QString& text)
{
    QString result = text;
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    return result;
}

QList<QStringList> parse(const QString& text, QChar separator, int* tooWideLine)
{
    const QChar quote = QLatin1Char('"');
    const QChar lineFeed = QLatin1Char('\n');
    if (tooWideLine)
        *tooWideLine = 0;
    QList<QStringList> records;
    QStringList record;
    QString field = QLatin1String("");
    bool quoted = false;
    int line = 1;
    int recordLine = 1;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        // Line feeds inside quotes count too, so that recordLine stays a line of the text and not
        // a record number.
        if (c == lineFeed)
            ++line;
        if (quoted) {
            // Inside quotes, a doubled quote stands for one: "b ""x"", c" becomes the single field
            // b "x", c.
            if (c == quote && i + 1 < length && text.at(i + 1) == quote) {
                field += quote;
                ++i;
            } else if (c == quote) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == lineFeed) {
            record << field;
            records << record;
            record.clear();
            field = QLatin1String("");
            recordLine = line;
        } else if (c == separator) {
            record << field;
            field = QLatin1String("");
            // A separator is always followed by one more field, so 1000 stored fields at this
            // point already mean a record of at least 1001.
            if (record.size() >= MaxColumns) {
                if (tooWideLine)
                    *tooWideLine = recordLine;
                return {};
            }
        } else if (c == quote) {
            quoted = true;
        } else {
            field += c;
        }
    }
    return records;
}

int columnCount(const QList<QStringList>& records)
{
    int columns = 0;
    for (const QStringList& record : records)
        columns = qMax(columns, record.size());
    return columns;
}
} // namespace KVZAddressFile
