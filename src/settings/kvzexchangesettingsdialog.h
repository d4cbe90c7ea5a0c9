#pragma once

#include <QString>

class QTextStream;
class QWidget;

// The settings file (*.sxf): the user's configuration as UTF-8 text, one token line
// ("$KVZ$...") per section followed by that section's value lines, each ended by LF.
// Sections may stand in any order; a reader skips every line that is no section token.
class KVZExchangeSettingsDialog
{
public:
    static const QString TOK_CompanyFormatSettings;

    // Registers this area's sections with the settings-file writer (start-up).
    static void registerSections();

    // Writes the settings file, replacing any file of that name only once it is
    // complete. False for an empty name and when the file could not be written.
    static bool exportSettings(const QString& fileName);

    // Reads a settings file into the application settings and applies what takes
    // effect at once. False when the file cannot be opened or ends inside a section;
    // what was read before then stays stored.
    static bool readSettingsFile(const QString& fileName, QWidget* parent = nullptr);

    // Reads the next line and counts it; at the end of the file it reports the
    // missing line's number under parent and returns false.
    static bool readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent = nullptr);

private:
    static void writeCompanyFormatSection(QTextStream& out);
    static bool readCompanyFormatSection(QTextStream& in, int& lineNo, QWidget* parent);
};
