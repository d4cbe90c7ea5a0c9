#pragma once

#include <QSettings>
#include <QString>

class QIODevice;

// The reader's message of the last failed read of an XML settings file, with " at line "
// and the line; empty after a read that worked.
extern QString importSettingsFromXMLFileErrorString;

// A settings file as a tree of XML elements below the root "Settings": one element per key
// segment, the value as the innermost element's text. Every value is read back as text.
class KVZXmlSettingsFormat
{
public:
    KVZXmlSettingsFormat() = delete;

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
