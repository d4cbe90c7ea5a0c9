#pragma once

#include <QSettings>
#include <QString>

class QIODevice;

// Why the last read of an XML settings file failed, in the user's language and with the
// line (the parser's own message after the program's); empty after a read that worked.
extern QString importSettingsFromXMLFileErrorString;

// A settings file as a tree of XML elements below the root "Settings": one element per key
// segment, the value as the innermost element's text. Every value is read back as text.
class KVZXmlSettingsFormat
{
public:
    KVZXmlSettingsFormat() = delete;

    // What one file may hold in all, far above any real use: 100,000 auto texts of a usual
    // length come to some fourteen million characters of an exported file. Bounded by it are
    // both the characters read of the file, markup, comments, instructions and blanks
    // included, and the keys and values it brings, each key counted whole for each value.
    // A file that passes either is refused there, unread beyond it.
    static constexpr qint64 MaximumTotalCharacters = 32000000;
    static constexpr int MaximumValues = 1000000;

    // The settings format "xml", registered at the first call and kept for the run.
    static QSettings::Format format();

    static bool writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map);
    static bool readXmlFile(QIODevice& device, QSettings::SettingsMap& map);

    // A key segment as an element name and back. Integers get "value_", two fixed Spanish
    // segments and blanks get their short forms, and a character that an XML name cannot
    // hold at its place becomes "_xHHHH_" (its UTF-16 code).
    static QString elementName(const QString& segment);
    // One element name with its "_xHHHH_" codes decoded, "value_" dropped and the Spanish
    // segments restored; the underscores are turned into blanks on the joined key.
    static QString segmentOfElement(const QString& name);
};
