#include "kvzxmlsettingsformat.h"

#include "kvzautotexts.h"
#include "kvzsettingsfile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

QString importSettingsFromXMLFileErrorString;

namespace {
const QString RootElement = QStringLiteral("Settings");
const QString IndexPrefix = QStringLiteral("value_");
const QString SpanishMachine = QStringLiteral("Equipo, máquina");
const QString SpanishMachineElement = QStringLiteral("Equipo_máquina");
const QString SpanishIndex = QStringLiteral("Nº índice");
const QString SpanishIndexElement = QStringLiteral("No_índice");

bool inRanges(uint c, std::initializer_list<std::pair<uint, uint>> ranges)
{
    for (const auto& range : ranges) {
        if (c >= range.first && c <= range.second)
            return true;
    }
    return false;
}

// XML 1.0 name characters, without the colon, which a namespace-aware reader takes for a prefix.
bool isNameStartChar(uint c)
{
    return inRanges(c, {{'A', 'Z'},
                        {'_', '_'},
                        {'a', 'z'},
                        {0xC0, 0xD6},
                        {0xD8, 0xF6},
                        {0xF8, 0x2FF},
                        {0x370, 0x37D},
                        {0x37F, 0x1FFF},
                        {0x200C, 0x200D},
                        {0x2070, 0x218F},
                        {0x2C00, 0x2FEF},
                        {0x3001, 0xD7FF},
                        {0xF900, 0xFDCF},
                        {0xFDF0, 0xFFFD},
                        {0x10000, 0xEFFFF}});
}

bool isNameChar(uint c)
{
    return isNameStartChar(c) ||
           inRanges(c, {{'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}});
}

// A carriage return written as it is would be read back as a line feed: it goes as a
// character reference.
void writeText(QXmlStreamWriter& writer, const QString& text)
{
    const QVector<QStringRef> pieces = text.splitRef(QLatin1Char('\r'));
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        writer.writeCharacters(pieces.at(i).toString());
    }
}

QString hexCode(ushort unit)
{
    return QStringLiteral("_x%1_").arg(
        QString::number(unit, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString encodeInvalidChars(const QString& name)
{
    QString encoded;
    for (int i = 0; i < name.size(); ++i) {
        const QChar ch = name.at(i);
        if (ch.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            const uint code = QChar::surrogateToUcs4(ch, name.at(i + 1));
            if (encoded.isEmpty() ? isNameStartChar(code) : isNameChar(code)) {
                encoded += ch;
                encoded += name.at(++i);
                continue;
            }
        }
        const uint code = ch.unicode();
        const bool valid =
            !ch.isSurrogate() && (encoded.isEmpty() ? isNameStartChar(code) : isNameChar(code));
        encoded += valid ? QString(ch) : hexCode(ch.unicode());
    }
    return encoded;
}

QString decodeInvalidChars(const QString& name)
{
    static const QRegularExpression code(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString decoded;
    int from = 0;
    auto match = code.globalMatch(name);
    while (match.hasNext()) {
        const QRegularExpressionMatch hit = match.next();
        decoded += name.midRef(from, hit.capturedStart() - from);
        decoded += QChar(ushort(hit.captured(1).toUInt(nullptr, 16)));
        from = hit.capturedEnd();
    }
    decoded += name.midRef(from);
    return decoded;
}

bool isWhiteSpace(const QStringRef& text)
{
    return text.trimmed().isEmpty();
}

constexpr int MaxDepth = 32;                             // the keys of the auto-text lists have seven levels
constexpr int MaxEntries = KVZAutoTexts::MaximumEntries; // entries of one list, or children of one group
constexpr int MaxTextLength = KVZAutoTexts::MaximumTextLength;
// Table and field titles are words; a key of MaxDepth names stays one line of the settings file.
constexpr int MaxNameLength = 1000;
static_assert(MaxTextLength < KVZSettingsFile::MaximumValueLength &&
                  (MaxDepth + 1) * (MaxNameLength + 1) < KVZSettingsFile::MaximumValueLength,
              "whatever an exchange file brings, the settings file takes");
// The bytes a text of MaxTextLength characters can take in a file: "&quot;" for each, and room
// for the reader's look-ahead.
constexpr qint64 MaxTokenBytes = 6 * qint64(MaxTextLength) + (64 << 10);
const QString SizeSegment = QStringLiteral("size");

// The source's bytes for the XML reader, but no more than MaxTokenBytes since the reader last
// reported a token. The reader gathers a token whole before it reports it: without the bound
// a text of any length would be read into memory entire before anything could refuse it.
class TokenBudget : public QIODevice
{
public:
    explicit TokenBudget(QIODevice& source) : source(source)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    void tokenReported() { sinceToken = 0; }
    // Whether the reader stopped at the bound rather than at the end of the source.
    bool exceeded() const { return stopped; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (sinceToken >= MaxTokenBytes) {
            stopped = true;
            return 0;
        }
        const qint64 read = source.read(data, std::min(maxSize, MaxTokenBytes - sinceToken));
        if (read > 0)
            sinceToken += read;
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& source;
    qint64 sinceToken = 0;
    bool stopped = false;
};

// Characters that would break the line structure of the settings file that carries the key.
bool hasControlCharacter(const QString& segment)
{
    return std::any_of(segment.cbegin(), segment.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

struct OpenElement
{
    QString segment;  // the key segment, underscores already blanks
    qint64 line = 0;  // where the element starts
    QString text;     // all character data, for a leaf
    QString lastText; // the last character data that is not only white space
    bool hasChild = false;
    int children = 0;
    int highestIndex = 0; // of the children that are array indexes
    bool hasSize = false; // a child "size" holds the array's size
    QString declaredSize;
    qint64 sizeLine = 0;
};

// Reads one document into the map. The bounds keep a hostile file from taking the memory
// or the time of the program, and keep what it brings within what the settings file
// carries: nesting depth, children per element, the length of names and texts (no
// document type, whose entities would lengthen them), the characters read of the whole
// file and what it brings, and an array's "size", which may not lie beyond its highest
// entry. Each refusal names the line it met.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(KVZXmlSettingsFormat)

public:
    Reader(QIODevice& device, QSettings::SettingsMap& map) : budget(device), xml(&budget), map(map)
    {
        open.emplace_back(); // the level above the first segment
    }

    // False with the reason in the error text.
    bool read()
    {
        while (!xml.atEnd() && !xml.hasError()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (xml.hasError())
                break;
            budget.tokenReported();
            // Markup, comments, instructions and blanks count as much as the texts: a file
            // of them alone would otherwise be read to its end.
            if (xml.characterOffset() > KVZXmlSettingsFormat::MaximumTotalCharacters) {
                refuseTooManyCharacters(xml.lineNumber());
                continue;
            }
            switch (token) {
            case QXmlStreamReader::DTD:
                // Its entities would let a few bytes stand for texts of any length.
                refuse(tr("Die Datei enthält in Zeile %1 eine Dokumenttypdefinition.").arg(xml.lineNumber()));
                break;
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                characters();
                break;
            default:
                break;
            }
            lineOfLastToken = xml.lineNumber();
        }
        // The next token starts where the last one ended.
        if (budget.exceeded())
            refuseLongText(lineOfLastToken);
        if (!xml.hasError())
            checkSize(open.front());
        if (!xml.hasError())
            return true;
        // A refusal of the reader's own is the whole sentence; the parser's message follows
        // the program's.
        importSettingsFromXMLFileErrorString =
            xml.error() == QXmlStreamReader::CustomError
                ? xml.errorString()
                : tr("Die Datei ist in Zeile %1 kein gültiges XML-Dokument:\n%2")
                      .arg(xml.lineNumber())
                      .arg(xml.errorString());
        return false;
    }

private:
    void startElement()
    {
        if (++depth > MaxDepth)
            return refuse(tr("In Zeile %1 sind die Elemente tiefer als %2 Ebenen verschachtelt.")
                              .arg(xml.lineNumber())
                              .arg(MaxDepth));
        OpenElement& parent = open.back();
        parent.hasChild = true;
        parent.text.clear(); // the value of a leaf only
        // "Settings" is the root; at any depth it stands for no segment.
        if (xml.name() == RootElement)
            return;
        if (++parent.children > MaxEntries + 1)
            return refuse(
                tr("In Zeile %1 hat eine Liste mehr als %2 Einträge.").arg(xml.lineNumber()).arg(MaxEntries));
        if (xml.name().size() > MaxNameLength)
            return refuse(tr("In Zeile %1 ist ein Elementname länger als %2 Zeichen.")
                              .arg(xml.lineNumber())
                              .arg(MaxNameLength));
        OpenElement element;
        element.segment = KVZXmlSettingsFormat::segmentOfElement(xml.name().toString());
        element.segment.replace(QLatin1Char('_'), QLatin1Char(' '));
        element.line = xml.lineNumber();
        // A decoded separator would put the value under another key than its elements say.
        if (element.segment.isEmpty() || element.segment.contains(QLatin1Char('/')) ||
            element.segment.contains(QLatin1Char('\\')) || hasControlCharacter(element.segment))
            return refuse(tr("Ungültiger Elementname in Zeile %1.").arg(xml.lineNumber()));
        bool isIndex = false;
        const int index = element.segment.toInt(&isIndex);
        if (isIndex)
            parent.highestIndex = std::max(parent.highestIndex, index);
        open.push_back(std::move(element));
    }

    void endElement()
    {
        --depth;
        if (open.size() < 2)
            return;
        const OpenElement& element = open.back();
        // A leaf's text is its value, also when empty; an element with children holds a
        // value only in text that is not formatting.
        if (!element.hasChild && !insert(element.text))
            return;
        if (element.hasChild && !element.lastText.isNull() && !insert(element.lastText))
            return;
        if (!checkSize(element))
            return;
        open.pop_back();
    }

    void characters()
    {
        if (open.size() < 2)
            return;
        OpenElement& element = open.back();
        const QStringRef text = xml.text();
        if (!element.hasChild)
            element.text += text;
        if (!isWhiteSpace(text))
            element.lastText = text.toString();
        if (element.text.size() > MaxTextLength || element.lastText.size() > MaxTextLength)
            refuseLongText(element.line);
    }

    // False when the value was refused.
    bool insert(const QString& value)
    {
        const qint64 line = open.back().line;
        QStringList segments;
        for (auto it = open.cbegin() + 1; it != open.cend(); ++it)
            segments << it->segment;
        const QString key = segments.join(QLatin1Char('/'));
        // A key given again counts again: what is read, not what is kept, is bounded.
        broughtCharacters += key.size() + value.size();
        if (broughtCharacters > KVZXmlSettingsFormat::MaximumTotalCharacters) {
            refuseTooManyCharacters(line);
            return false;
        }
        if (++broughtValues > KVZXmlSettingsFormat::MaximumValues) {
            refuse(tr("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Werte.")
                       .arg(line)
                       .arg(KVZXmlSettingsFormat::MaximumValues));
            return false;
        }
        map.insert(key, value);
        if (open.back().segment == SizeSegment) {
            OpenElement& array = open.at(open.size() - 2);
            array.hasSize = true;
            array.declaredSize = value;
            array.sizeLine = line;
        }
        return true;
    }

    bool checkSize(const OpenElement& array)
    {
        if (!array.hasSize)
            return true;
        bool isNumber = false;
        const int size = array.declaredSize.toInt(&isNumber);
        // A smaller size only hides entries; a larger one would send a reader of the
        // list past every entry there is.
        if (isNumber && size >= 0 && size <= MaxEntries && size <= array.highestIndex)
            return true;
        refuse(tr("In Zeile %1 passt die Größe einer Liste nicht zu ihren Einträgen.").arg(array.sizeLine));
        return false;
    }

    void refuseTooManyCharacters(qint64 line)
    {
        refuse(tr("Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Zeichen.")
                   .arg(line)
                   .arg(KVZXmlSettingsFormat::MaximumTotalCharacters));
    }

    void refuseLongText(qint64 line)
    {
        refuse(tr("In Zeile %1 ist ein Wert länger als %2 Zeichen.").arg(line).arg(MaxTextLength));
    }

    // Stops the reading; the message names the line.
    void refuse(const QString& message) { xml.raiseError(message); }

    TokenBudget budget;
    QXmlStreamReader xml;
    QSettings::SettingsMap& map;
    std::vector<OpenElement> open;
    int depth = 0;
    qint64 lineOfLastToken = 1;
    qint64 broughtCharacters = 0;
    int broughtValues = 0;
};
} // namespace

QSettings::Format KVZXmlSettingsFormat::format()
{
    static const QSettings::Format registered =
        QSettings::registerFormat(QStringLiteral("xml"), readXmlFile, writeXmlFile, Qt::CaseSensitive);
    return registered;
}

QString KVZXmlSettingsFormat::elementName(const QString& segment)
{
    QString name = segment;
    bool isInteger = false;
    name.toInt(&isInteger);
    if (isInteger)
        name.prepend(IndexPrefix);
    if (name == SpanishMachine)
        name = SpanishMachineElement;
    else if (name == SpanishIndex)
        name = SpanishIndexElement;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return encodeInvalidChars(name);
}

QString KVZXmlSettingsFormat::segmentOfElement(const QString& name)
{
    QString segment = decodeInvalidChars(name);
    segment.remove(IndexPrefix);
    if (segment == SpanishIndexElement)
        return SpanishIndex;
    if (segment == SpanishMachineElement)
        return SpanishMachine;
    return segment;
}

bool KVZXmlSettingsFormat::writeXmlFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    QXmlStreamWriter writer(&device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(RootElement);

    QStringList previous;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QStringList names;
        for (const QString& segment : it.key().split(QLatin1Char('/')))
            names << elementName(segment);
        int common = 0;
        while (common < names.size() && common < previous.size() && names.at(common) == previous.at(common))
            ++common;
        for (int i = previous.size(); i > common; --i)
            writer.writeEndElement();
        for (int i = common; i < names.size(); ++i)
            writer.writeStartElement(names.at(i));
        writeText(writer, it.value().toString());
        previous = names;
    }
    writer.writeEndDocument();
    return true;
}

bool KVZXmlSettingsFormat::readXmlFile(QIODevice& device, QSettings::SettingsMap& map)
{
    importSettingsFromXMLFileErrorString.clear();
    if (Reader(device, map).read())
        return true;
    map.clear();
    return false;
}
