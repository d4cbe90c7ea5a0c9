/*
 * Writes and reads a line-based settings file through a registry of sections, each with a token, a
 * writer, a reader and an optional test of presence. Sections have to be registered before a file
 * is written or read, since both walk the registry. Writing follows the order of the places;
 * reading compares a line with the tokens and hands the stream to the matching section's reader,
 * which takes its own value lines from it. A read goes over the file twice, first into a scratch
 * store, so that a bad value is found before the application settings are touched.
 */
#include "kvzsettingsfile.h"

#include "kvzmessagebox.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <map>

bool importedSettings = false;

const QString KVZSettingsFile::TOK_StringEnd = QStringLiteral("$KVZ$StringEnd");
const QString KVZSettingsFile::TokenPrefix = QStringLiteral("$KVZ$");
const QString KVZSettingsFile::EscapedLine = QStringLiteral("$KVZ$\\");
const QVector<int> KVZSettingsFile::LanguageCodes = {42, 31, 111, 95, 53, 54, 55, 51, 43, 96, 36};

namespace {
// Each of the three functions may be empty: without a writer the token stands alone, without a
// reader the lines after it are skipped like unknown ones, and without a presence test the section
// is written.
struct Section
{
    QString token;
    KVZSettingsFile::SectionWriter writer;
    KVZSettingsFile::SectionReader reader;
    std::function<bool()> present;
};

// Built at the first call, so a registration that runs while other static objects are still being
// set up finds it ready. The map sorts by place, which gives the file order.
std::map<KVZSettingsFile::Place, Section>& sections()
{
    static std::map<KVZSettingsFile::Place, Section> registered;
    return registered;
}

QList<QPair<QString, std::function<void()>>>& afterImportSteps()
{
    static QList<QPair<QString, std::function<void()>>> steps;
    return steps;
}

const QString DateFormat = QStringLiteral("yyyy-MM-dd");

// The texts of the reading, in the exchange dialog's context.
const char* const Failure = QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "Fehler");
const char* const EndOfFile =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "unerwartetes Dateiende in Zeile %1!");
const char* const NotUtf8 =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "Die Datei ist keine UTF-8-Textdatei: Zeile %1 enthält "
                                                   "ungültige Zeichen.");
const char* const TooLong =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "Der Wert in Zeile %1 ist länger als %2 Zeichen.");
const char* const OutOfRange =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog",
                      "Der Wert in Zeile %1 liegt außerhalb des erlaubten Bereichs von %2 bis %3.");
const char* const NothingLoaded =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "Es wurden keine Einstellungen geladen.");

// The constants above hold only the source texts; the translation is looked up when a box is
// shown, so it follows the translator installed then.
QString tr(const char* text)
{
    return QCoreApplication::translate("KVZExchangeSettingsDialog", text);
}

// The answer is false in every case, so a reader can report and give up in one return statement.
bool refuse(QWidget* parent, const QString& why)
{
    KVZMessageBox::critical(parent, tr(Failure), why + QLatin1Char('\n') + tr(NothingLoaded));
    return false;
}

bool refuseLongValue(QWidget* parent, int lineNo)
{
    return refuse(parent, tr(TooLong).arg(lineNo).arg(KVZSettingsFile::MaximumValueLength));
}

// A line of a text as the file carries it (see writeText).
QString escapedTextLine(const QStringRef& line)
{
    // A backslash alone is no reason to escape: C:\new goes out unchanged and, lacking the marker,
    // is read back unchanged.
    if (!line.startsWith(KVZSettingsFile::TokenPrefix) && !line.contains(QLatin1Char('\r')))
        return line.toString();
    QString escaped = KVZSettingsFile::EscapedLine;
    for (const QChar c : line) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString unescapedTextLine(const QString& line)
{
    if (!line.startsWith(KVZSettingsFile::EscapedLine))
        return line;
    QString text;
    text.reserve(line.size());
    // The text line $KVZ$a\b stands in the file as $KVZ$\$KVZ$a\\b; dropping the marker and
    // halving the doubled backslash gives it back.
    for (int i = KVZSettingsFile::EscapedLine.size(); i < line.size(); ++i) {
        const QChar c = line.at(i);
        // Past the end this is a null character, which forms no pair, so a single backslash at the
        // end of the line is kept.
        const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
        if (c == QLatin1Char('\\') && next == QLatin1Char('\\')) {
            text += c;
            // Steps over the second half of the pair. Without it, the second backslash of \\r
            // would pair with the r and give a carriage return instead of a backslash and an r.
            ++i;
        } else if (c == QLatin1Char('\\') && next == QLatin1Char('r')) {
            text += QLatin1Char('\r');
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

// Takes the digits 0 to 9 only, with an optional sign. A space fails too, so callers that allow
// one trim first.
bool isDecimal(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The number of the first line that is no UTF-8 (overlong forms, surrogates and code
// points past U+10FFFF included), or 0. Reads the device to its end, piece by piece.
int firstLineNotUtf8(QIODevice& device)
{
    int line = 1;
    int pending = 0; // continuation bytes still due
    // The range of the next continuation byte. Some lead bytes narrow it for the byte right after
    // them; it then goes back to 80 to BF. It lives outside the loop with the count, so that a
    // character split between two pieces is still checked as one.
    uchar low = 0x80, high = 0xBF;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (qint64 n; (n = device.read(buffer.data(), buffer.size())) > 0;) {
        for (qint64 i = 0; i < n; ++i) {
            const uchar byte = uchar(buffer.at(i));
            if (pending > 0) {
                // A line feed inside an unfinished character fails here as well, so the line
                // reported is the one where the character began.
                if (byte < low || byte > high)
                    return line;
                low = 0x80;
                high = 0xBF;
                --pending;
            } else if (byte == '\n') {
                ++line;
            } else if (byte >= 0x80) {
                // C0 and C1 could only begin overlong forms, nothing valid begins with F5 or
                // above, and 80 to BF are continuation bytes with no lead before them.
                if (byte >= 0xC2 && byte <= 0xDF)
                    pending = 1;
                else if (byte >= 0xE0 && byte <= 0xEF)
                    pending = 2;
                else if (byte >= 0xF0 && byte <= 0xF4)
                    pending = 3;
                else
                    return line;
                // The bytes ED A0 80 would be the surrogate U+D800: ED lowers the upper limit to
                // 9F, so A0 is refused. E2 82 AC, the euro sign, keeps the full range and passes.
                if (byte == 0xE0)
                    low = 0xA0;
                else if (byte == 0xED)
                    high = 0x9F;
                else if (byte == 0xF0)
                    low = 0x90;
                else if (byte == 0xF4)
                    high = 0x8F;
            }
        }
    }
    // A file that breaks off inside a character is refused at its last line; an empty file gives
    // 0.
    return pending > 0 ? line : 0;
}

// A byte-order mark of UTF-16 (or 32): the text stream reads such a file in its own
// encoding.
bool startsWithWideMark(QIODevice& device)
{
    // Peeking leaves the position alone, so the UTF-8 check after it still starts at the first
    // byte.
    const QByteArray start = device.peek(2);
    return start == QByteArray("\xff\xfe") || start == QByteArray("\xfe\xff");
}

QString rowText(const KVZSettingsFile::Row& row, const QVariant& value)
{
    switch (row.kind) {
    case KVZSettingsFile::Row::Date: {
        const QDate date = value.toDate();
        // An invalid date still gives a line, an empty one, so that the rows after it keep their
        // places.
        return date.isValid() ? date.toString(DateFormat) : QString();
    }
    case KVZSettingsFile::Row::List:
    case KVZSettingsFile::Row::Numbers: {
        QString line;
        // The separator also follows the last element: 10 and 20 give "10;20;". The reading skips
        // empty parts, so the last separator adds no element.
        for (const QString& element : value.toStringList())
            line += KVZSettingsFile::valueLine(element) + row.separator;
        return line;
    }
    default:
        return KVZSettingsFile::valueLine(value);
    }
}

// False when the line was refused.
bool storeRow(KVZSettingsFile::Reader& in, const KVZSettingsFile::Row& row, const QString& line)
{
    using Row = KVZSettingsFile::Row;
    QSettings& settings = in.settings();
    qint64 number = 0;
    switch (row.kind) {
    case Row::Text:
        settings.setValue(row.key, line);
        break;
    case Row::Font:
        if (!KVZSettingsFile::fontSizesWithin(line, row.minimum, row.maximum))
            return in.outOfRange(row.minimum, row.maximum);
        settings.setValue(row.key, line);
        break;
    case Row::Integer:
        if (!in.number(line, row.minimum, row.maximum, number))
            return false;
        // The cast loses nothing while the row's range stays within int, as the default range
        // does.
        settings.setValue(row.key, int(number));
        break;
    case Row::Code:
        // A line that is no number keeps the stored code.
        if (!isDecimal(line.trimmed()))
            break;
        if (!in.number(line, row.minimum, row.maximum, number))
            return false;
        settings.setValue(row.key, int(number));
        break;
    case Row::Date:
        // A line in another form is not refused but gives an invalid date, which rowText() writes
        // as an empty line.
        settings.setValue(row.key, QDate::fromString(line, DateFormat));
        break;
    case Row::Numbers:
        for (const QString& piece : line.split(row.separator, Qt::SkipEmptyParts)) {
            // Tested here because number() would take such a piece as 0. The piece is not trimmed,
            // so "3; 5" is refused for the space before the 5.
            if (!isDecimal(piece))
                return in.outOfRange(row.minimum, row.maximum);
            if (!in.number(piece, row.minimum, row.maximum, number))
                return false;
        }
        Q_FALLTHROUGH();
    case Row::List:
        settings.setValue(row.key, line.split(row.separator, Qt::SkipEmptyParts));
        break;
    }
    // Gets the line as read, also where a Code row has just kept its stored value.
    if (row.loaded && !in.checking())
        row.loaded(line);
    return true;
}

// One reading of the whole file from its start; false when it was refused.
bool readSections(QFile& file, QSettings& store, QWidget* parent, bool restore, bool checking)
{
    // The UTF-8 check and the first reading leave the file at its end. The new stream and reader
    // below start with an empty buffer and a line count of 0.
    file.seek(0);
    QTextStream in(&file);
    in.setCodec("UTF-8");
    KVZSettingsFile::Reader reader(in, store, parent, restore, checking);
    QString line;
    while (!in.atEnd()) {
        if (!reader.next(line))
            return false;
        const QString token = line.trimmed();
        for (const auto& entry : sections()) {
            if (entry.second.token != token)
                continue;
            // The reader takes the section's value lines from the shared stream, so these are not
            // compared with the tokens; the loop goes on with the line after them.
            if (entry.second.reader && !entry.second.reader(reader))
                return false;
            break;
        }
    }
    return true;
}
} // namespace

KVZSettingsFile::Reader::Reader(QTextStream& stream, QSettings& store, QWidget* parent, bool restore,
                                bool checking)
    : stream(stream), store(store), parentWidget(parent), restoring(restore), check(checking)
{
}

bool KVZSettingsFile::Reader::next(QString& line)
{
    return readNextLine(stream, lineNumber, line, parentWidget);
}

bool KVZSettingsFile::Reader::nextText(QString& text)
{
    QStringList lines;
    QString line;
    int length = 0;
    for (;;) {
        if (!next(line))
            return false;
        // Compared before the unescaping: a text line that itself reads $KVZ$StringEnd was written
        // behind the marker, so it does not end the text here.
        if (line == TOK_StringEnd)
            break;
        lines << unescapedTextLine(line);
        // The 1 stands for the line feed that joins the lines. The last line has none, which the
        // bound below makes up for: a single line of exactly MaximumValueLength characters counts
        // one more and still passes.
        length += lines.last().size() + 1;
        if (length > MaximumValueLength + 1)
            return refuseLongValue(parentWidget, lineNumber);
    }
    text = lines.join(QLatin1Char('\n'));
    return true;
}

bool KVZSettingsFile::Reader::number(const QString& line, qint64 minimum, qint64 maximum, qint64& value)
{
    const QString text = line.trimmed();
    bool fits = true;
    // A number beyond 64 bits clears the flag and is refused. A line that is no number counts as 0
    // but still has to lie in the range: "abc" gives 0 for 0 to 10 and is refused for 1 to 10.
    value = isDecimal(text) ? text.toLongLong(&fits, 10) : 0;
    if (fits && value >= minimum && value <= maximum)
        return true;
    return outOfRange(minimum, maximum);
}

bool KVZSettingsFile::Reader::outOfRange(qint64 minimum, qint64 maximum)
{
    return refuse(parentWidget, tr(OutOfRange).arg(lineNumber).arg(minimum).arg(maximum));
}

void KVZSettingsFile::registerSection(Place place, const QString& token, const SectionWriter& writer,
                                      const SectionReader& reader, const std::function<bool()>& present)
{
    sections()[place] = Section{token, writer, reader, present};
}

void KVZSettingsFile::registerAfterImport(const QString& name, const std::function<void()>& step)
{
    for (auto& registered : afterImportSteps()) {
        if (registered.first == name) {
            // The replaced step keeps its position, so registering it again does not change the
            // order of the run.
            registered.second = step;
            return;
        }
    }
    afterImportSteps().append({name, step});
}

bool KVZSettingsFile::writeTo(QIODevice& device)
{
    QTextStream out(&device);
    out.setCodec("UTF-8");
    for (const auto& entry : sections()) {
        const Section& section = entry.second;
        if (section.present && !section.present())
            continue;
        out << section.token << '\n';
        if (section.writer)
            section.writer(out);
    }
    // The stream holds text back in its buffer, so a failed write may show in the status only
    // after this.
    out.flush();
    return out.status() == QTextStream::Ok;
}

bool KVZSettingsFile::write(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    // An existing file is replaced only by a complete one. A new name (the
    // backups at every save) has nothing to protect, and skips the disk sync.
    QFile fresh(fileName);
    // NewOnly makes the open fail when the name exists, and the writing then goes on to the
    // QSaveFile below.
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The stream's flush only reaches the file's own buffer; this second one hands the bytes
        // to the system, so that a failure shows in the result.
        const bool ok = writeTo(fresh) && fresh.flush();
        fresh.close();
        // A partial file would otherwise stay under the name and look like a finished one.
        if (!ok)
            fresh.remove();
        return ok;
    }
    QSaveFile file(fileName);
    // Leaving without a commit discards the temporary file and keeps the existing one as it was.
    if (!file.open(QIODevice::WriteOnly) || !writeTo(file))
        return false;
    return file.commit();
}

KVZSettingsFile::ReadResult KVZSettingsFile::read(const QString& fileName, QWidget* parent, bool restore)
{
    QFile file(fileName);
    QTemporaryDir scratchFolder;
    // The text mode lets line ends of CR LF read as LF. No scratch folder means no checking pass,
    // so that ends the read too; this return shows no box.
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text) || !scratchFolder.isValid())
        return CannotOpen;
    if (!startsWithWideMark(file)) {
        if (const int line = firstLineNotUtf8(file)) {
            refuse(parent, tr(NotUtf8).arg(line));
            return Stopped;
        }
    }
    {
        // The scratch store lives only in this block, so it is gone before the second reading
        // starts and before its folder is removed.
        QSettings scratch(scratchFolder.filePath(QStringLiteral("check.ini")), QSettings::IniFormat);
        const bool checked = readSections(file, scratch, parent, restore, true);
        // Nothing reads the scratch store back: emptied, it leaves its sync nothing to write.
        scratch.clear();
        if (!checked)
            return Stopped;
    }
    QSettings settings;
    if (!readSections(file, settings, parent, restore, false))
        return Stopped;
    file.close();
    settings.sync();
    // Set, like the synced values, before the first step runs, so that the steps find the import
    // finished.
    importedSettings = true;
    for (const auto& step : afterImportSteps())
        step.second();
    return Complete;
}

bool KVZSettingsFile::readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent)
{
    ++lineNo;
    if (stream.atEnd()) {
        KVZMessageBox::critical(parent, tr(Failure), tr(EndOfFile).arg(lineNo));
        return false;
    }
    // Read no further than one character past the bound of an escaped line, which may be
    // twice as long as the text it carries, whatever the line's length.
    line = stream.readLine(2 * MaximumValueLength + EscapedLine.size() + 1);
    // The stream keeps a byte-order mark as the first character; it is no part of the line.
    if (lineNo == 1 && line.startsWith(QChar(0xFEFF)))
        line.remove(0, 1);
    // An escaped line is measured by the text it carries, since doubled backslashes may take its
    // form in the file past the bound.
    const int length = line.startsWith(EscapedLine) ? unescapedTextLine(line).size() : line.size();
    if (length > MaximumValueLength)
        return refuseLongValue(parent, lineNo);
    return true;
}

QString KVZSettingsFile::valueLine(const QVariant& value)
{
    QString text = value.toString();
    // The pair goes first, so that it becomes one space; the two replacements below would make two
    // of it.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void KVZSettingsFile::writeText(QTextStream& out, const QString& text)
{
    // The split keeps empty parts: an empty text gives one empty line, and "a" with a line feed
    // behind it gives two lines. The join in nextText() restores both.
    for (const QStringRef& line : text.splitRef(QLatin1Char('\n')))
        out << escapedTextLine(line) << '\n';
    out << TOK_StringEnd << '\n';
}

int KVZSettingsFile::toInt(const QString& line)
{
    bool ok = false;
    const int value = line.toInt(&ok, 10);
    return ok ? value : 0;
}

bool KVZSettingsFile::fontSizesWithin(const QString& description, double minimum, double maximum)
{
    // The toolkit takes the point size (second field) and the pixel size (third) where
    // they read as a number above 0.
    const QStringList fields = description.split(QLatin1Char(','));
    // Field 0 is the family. A field that is no number reads as 0 and counts as not set, like a
    // negative one: with 6 to 72, "Sans,10,-1" passes and "Sans,200,-1" does not.
    for (int i = 1; i <= 2 && i < fields.size(); ++i) {
        const double size = fields.at(i).toDouble();
        if (size > 0 && !(size >= minimum && size <= maximum))
            return false;
    }
    return true;
}

namespace {
// Sets the range afterwards, because it comes last in the struct: the functions below can then
// fill the leading fields by position and leave the separator and the callback at their defaults.
KVZSettingsFile::Row withRange(KVZSettingsFile::Row row, qint64 minimum, qint64 maximum)
{
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}
} // namespace

KVZSettingsFile::Row KVZSettingsFile::Row::integer(const QString& key, int absent, qint64 minimum,
                                                   qint64 maximum)
{
    return withRange({key, Integer, absent}, minimum, maximum);
}

KVZSettingsFile::Row KVZSettingsFile::Row::code(const QString& key, qint64 minimum, qint64 maximum)
{
    // An absent code is written as an empty line, which is no number, so reading it back leaves
    // the stored code alone.
    return withRange({key, Code, QString()}, minimum, maximum);
}

KVZSettingsFile::Row KVZSettingsFile::Row::numbers(const QString& key, QChar separator, qint64 minimum,
                                                   qint64 maximum)
{
    return withRange({key, Numbers, QStringList(), separator}, minimum, maximum);
}

KVZSettingsFile::Row KVZSettingsFile::Row::font(const QString& key, const QString& absent, qint64 minimum,
                                                qint64 maximum)
{
    return withRange({key, Font, absent}, minimum, maximum);
}

void KVZSettingsFile::registerRows(Place place, const QString& token, const QVector<Row>& rows,
                                   const std::function<bool()>& present)
{
    // Both functions hold their own copy of the rows, since the registry keeps them beyond this
    // call.
    const auto writer = [rows](QTextStream& out) {
        const QSettings settings;
        for (const Row& row : rows)
            out << rowText(row, settings.contains(row.key) ? settings.value(row.key) : row.absent) << '\n';
    };
    const auto reader = [rows](Reader& in) {
        QString line;
        // The lines carry no keys, so a value belongs to a row by position alone. Adding, removing
        // or moving a row shifts the values of files already written: with a new first row, it
        // would take the line of the old first one.
        for (const Row& row : rows) {
            if (!in.next(line) || !storeRow(in, row, line))
                return false;
        }
        return true;
    };
    registerSection(place, token, writer, reader, present);
}
