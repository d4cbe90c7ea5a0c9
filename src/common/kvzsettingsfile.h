#pragma once

#include <QString>

#include <functional>

class QTextStream;

// Set when a settings file was read in: the project data dialog applies the imported
// company column widths again at its next show and clears it.
extern bool importedSettings;

// Writes the settings file (*.sxf): one token line per section followed by that
// section's value lines, each ended by LF, UTF-8. The areas that keep settings
// register their sections at start-up; sections are written in registration order.
class KVZSettingsFile
{
public:
    KVZSettingsFile() = delete;

    using SectionWriter = std::function<void(QTextStream&)>;

    // A second registration of a token replaces the writer and keeps its place.
    static void registerSection(const QString& token, const SectionWriter& writer);
    static bool hasSection(const QString& token);

    // Writes every registered section, replacing any file of that name only once it
    // is complete. False for an empty name and when the file could not be written.
    static bool write(const QString& fileName);
};
