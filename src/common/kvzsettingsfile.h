#pragma once

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <limits>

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
// A file is taken whole or not at all: one that is no UTF-8, ends inside a section
// or brings a value outside its bounds is refused with the line, nothing changed.
// A text of several lines carries each line as it stands, except one that would read as
// structure or lose a character: see writeText.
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
    // What every token line begins with.
    static const QString TokenPrefix;
    // Stands before a text line that the file carries escaped (see writeText).
    static const QString EscapedLine;
    // The file name suffix, without the dot.
    static constexpr const char* Suffix = "sxf";
    // The longest value a file may bring, one line or a text of several: far above any
    // real setting, so that no file can fill the settings and with them every backup.
    static constexpr int MaximumValueLength = 1 << 20;
    // The language codes of the printout-text and auto-text blocks, in file order.
    static const QVector<int> LanguageCodes;

    // The value lines of one reading of a file: counted from 1 over the whole file. A
    // file is read twice: first into a scratch store only to find a line to refuse,
    // then into the application settings.
    class Reader
    {
    public:
        Reader(QTextStream& stream, QSettings& store, QWidget* parent, bool restore, bool checking);
        // The next line; at the end of the file the box with the missing line's
        // number, and false; so too for a line beyond MaximumValueLength.
        bool next(QString& line);
        // Lines up to the first "$KVZ$StringEnd", unescaped and joined by LF.
        bool nextText(QString& text);
        // The line as a decimal whole number (0 for a line that is no number); outside
        // minimum to maximum the box naming the line and the range, and false.
        bool number(const QString& line, qint64 minimum, qint64 maximum, qint64& value);
        // The box that refuses the value of the line last read, and false.
        bool outOfRange(qint64 minimum, qint64 maximum);
        int lineNo() const { return lineNumber; }
        // The reading's one settings object, at the top level.
        QSettings& settings() { return store; }
        bool restore() const { return restoring; }
        // The first reading: what takes effect beside the settings (a format in use,
        // removed lists, a message that lets the reading go on) waits for the second.
        bool checking() const { return check; }
        QWidget* parent() const { return parentWidget; }

    private:
        QTextStream& stream;
        QSettings& store;
        QWidget* parentWidget;
        bool restoring;
        bool check;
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
    // importedSettings and runs the after-import steps; a stopped one (the box named
    // the line) changed nothing.
    static ReadResult read(const QString& fileName, QWidget* parent, bool restore);

    // The next line of the stream, counted; at its end the box "unerwartetes
    // Dateiende in Zeile %1!" under parent, and false.
    static bool readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent);

    // Value forms shared by the sections.
    // One line: a line break inside a value would shift every following line.
    static QString valueLine(const QVariant& value);
    // A text over as many lines as it holds, closed by "$KVZ$StringEnd". A line that
    // begins with TokenPrefix (so also one that begins with EscapedLine) or holds a
    // carriage return, which the reader would drop, is written behind EscapedLine with
    // each backslash doubled and each carriage return as "\r"; so no line of a text
    // reads as a token, and every text reads back as it was. Files of earlier versions
    // hold no line that begins with EscapedLine and read as they always did.
    static void writeText(QTextStream& out, const QString& text);
    // A decimal 32-bit number; 0 for any other line.
    static int toInt(const QString& line);
    // Whether the point and pixel sizes of a font description (the toolkit's text form),
    // where they are set, lie within minimum to maximum.
    static bool fontSizesWithin(const QString& description, double minimum, double maximum);

    // A section of one key per value line.
    struct Row
    {
        enum Kind
        {
            Text,    // stored as read
            Integer, // 0 for a line that is no number
            Code,    // stored only when the line is a number
            Date,    // "yyyy-MM-dd"
            List,    // each element followed by the separator
            Numbers, // a list of whole numbers
            Font     // a font description, stored as read
        };
        QString key;
        Kind kind = Text;
        QVariant absent;                                 // written when the key is not stored
        QChar separator = u';';                          // of a list
        std::function<void(const QString&)> loaded = {}; // after the value was stored
        // The range of a number, of each of the numbers and of a font's sizes, as the
        // key's own dialog offers it: a value outside refuses the file.
        qint64 minimum = std::numeric_limits<int>::min();
        qint64 maximum = std::numeric_limits<int>::max();

        static Row integer(const QString& key, int absent, qint64 minimum, qint64 maximum);
        static Row code(const QString& key, qint64 minimum, qint64 maximum);
        static Row numbers(const QString& key, QChar separator, qint64 minimum, qint64 maximum);
        static Row font(const QString& key, const QString& absent, qint64 minimum, qint64 maximum);
    };
    static void registerRows(Place place, const QString& token, const QVector<Row>& rows,
                             const std::function<bool()>& present = {});
};
