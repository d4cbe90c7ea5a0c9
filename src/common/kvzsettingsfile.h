#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QIODevice;
class QTextStream;
class QWidget;

// Set when a settings file was read in: the project data dialog applies the imported
// company column widths again at its next show and clears it.
extern bool importedSettings;

// The settings file (*.sxf): UTF-8 text, one token line ("$KVZ$...") per section
// followed by that section's value lines, each ended by LF. The areas that keep
// settings register the sections of their keys at start-up, each at its fixed
// place, with a writer and a reader; the writer emits them in place order, the
// reader takes them in any order and skips every line that is no section token.
class KVZSettingsFile
{
public:
    KVZSettingsFile() = delete;

    // The sections in file order.
    enum Place
    {
        ExportCompanyList,
        PrintoutTable,
        SelectedCompanies,
        NumberOfBackups,
        FileSize4Warning,
        ImageSize,
        SketchSize,
        TipSetting,
        PhotoalbumUpload,
        Language,
        PrintSettings,
        UserTexts,
        CompleterTexts,
        CompanyFormat,
        Company1Widths,
        Company2Widths
    };

    static const QString TOK_StringEnd;
    // The language codes of the printout-text and auto-text blocks, in file order.
    static const QVector<int> LanguageCodes;

    // The value lines of one import: counted from 1 over the whole file.
    class Reader
    {
    public:
        Reader(QTextStream& stream, QWidget* parent, bool restore);
        // The next line; at the end of the file the box with the missing line's
        // number, and false.
        bool next(QString& line);
        // Lines up to the first "$KVZ$StringEnd", joined by LF.
        bool nextText(QString& text);
        int lineNo() const { return lineNumber; }
        // The import's one settings object, at the top level.
        QSettings& settings() { return store; }
        bool restore() const { return restoring; }
        QWidget* parent() const { return parentWidget; }

    private:
        QTextStream& stream;
        QSettings store;
        QWidget* parentWidget;
        bool restoring;
        int lineNumber = 0;
    };

    using SectionWriter = std::function<void(QTextStream&)>;
    using SectionReader = std::function<bool(Reader&)>;

    // A second registration of a place replaces the first. An optional section
    // (present answers false) is left out of the file, token included.
    static void registerSection(Place place, const QString& token, const SectionWriter& writer,
                                const SectionReader& reader, const std::function<bool()>& present = {});
    // Steps that take up what a complete import stored (by name; a second
    // registration replaces the first). They run in the order of registration.
    static void registerAfterImport(const QString& name, const std::function<void()>& step);

    // Writes every section, replacing any file of that name only once it is
    // complete. False for an empty name and when the file could not be written.
    static bool write(const QString& fileName);
    // The whole file into the device; false when it could not be written.
    static bool writeTo(QIODevice& device);

    enum ReadResult
    {
        Complete,
        CannotOpen,
        Stopped
    };
    // Reads a file into the application settings. A complete import sets
    // importedSettings and runs the after-import steps; what a stopped one stored stays.
    static ReadResult read(const QString& fileName, QWidget* parent, bool restore);

    // The next line of the stream, counted; at its end the box "unerwartetes
    // Dateiende in Zeile %1!" under parent, and false.
    static bool readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent);

    // Value forms shared by the sections.
    // One line: a line break inside a value would shift every following line.
    static QString valueLine(const QVariant& value);
    // A text over as many lines as it holds, closed by "$KVZ$StringEnd".
    static void writeText(QTextStream& out, const QString& text);
    // A decimal 32-bit number; 0 for any other line.
    static int toInt(const QString& line);

    // A section of one key per value line.
    struct Row
    {
        enum Kind
        {
            Text,    // stored as read
            Integer, // 0 for a line that is no number
            Code,    // stored only when the line is a number
            Date,    // "yyyy-MM-dd"
            List     // each element followed by the separator
        };
        QString key;
        Kind kind = Text;
        QVariant absent;                                 // written when the key is not stored
        QChar separator = u';';                          // of a list
        std::function<void(const QString&)> loaded = {}; // after the value was stored
    };
    static void registerRows(Place place, const QString& token, const QVector<Row>& rows,
                             const std::function<bool()>& present = {});
};
