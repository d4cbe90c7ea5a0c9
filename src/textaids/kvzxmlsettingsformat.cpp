#include "kvzxmlsettingsformat.h"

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

bool isWhiteSpace(const QString& text)
{
    return text.trimmed().isEmpty();
}

constexpr int MaxDepth = 32;       // the keys of the auto-text lists have seven levels
constexpr int MaxEntries = 100000; // entries of one list, or children of one group
const QString SizeSegment = QStringLiteral("size");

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
// or the time of the program: nesting depth, children per element, and an array's "size",
// which may not lie beyond its highest entry.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(KVZXmlSettingsFormat)

public:
    Reader(QIODevice& device, QSettings::SettingsMap& map) : xml(&device), map(map)
    {
        open.emplace_back(); // the level above the first segment
    }

    bool read()
    {
        while (!xml.atEnd() && !xml.hasError()) {
            switch (xml.readNext()) {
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
        }
        if (!xml.hasError())
            checkSize(open.front());
        if (!xml.hasError())
            return true;
        importSettingsFromXMLFileErrorString = xml.errorString() + QStringLiteral(" at line ") +
                                               QString::number(refusedLine ? refusedLine : xml.lineNumber());
        return false;
    }

private:
    void startElement()
    {
        if (++depth > MaxDepth)
            return refuse(tr("Die Elemente sind tiefer als %1 Ebenen verschachtelt.").arg(MaxDepth));
        OpenElement& parent = open.back();
        parent.hasChild = true;
        // "Settings" is the root; at any depth it stands for no segment.
        if (xml.name() == RootElement)
            return;
        if (++parent.children > MaxEntries + 1)
            return refuse(tr("Eine Liste hat mehr als %1 Einträge.").arg(MaxEntries));
        OpenElement element;
        element.segment = KVZXmlSettingsFormat::segmentOfElement(xml.name().toString());
        element.segment.replace(QLatin1Char('_'), QLatin1Char(' '));
        element.line = xml.lineNumber();
        // A decoded separator would put the value under another key than its elements say.
        if (element.segment.isEmpty() || element.segment.contains(QLatin1Char('/')) ||
            element.segment.contains(QLatin1Char('\\')))
            return refuse(tr("Ungültiger Elementname."));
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
        if (!element.hasChild)
            insert(element.text);
        else if (!element.lastText.isNull())
            insert(element.lastText);
        if (!checkSize(element))
            return;
        open.pop_back();
    }

    void characters()
    {
        if (open.size() < 2)
            return;
        const QString text = xml.text().toString();
        open.back().text += text;
        if (!isWhiteSpace(text))
            open.back().lastText = text;
    }

    void insert(const QString& value)
    {
        QStringList segments;
        for (auto it = open.cbegin() + 1; it != open.cend(); ++it)
            segments << it->segment;
        map.insert(segments.join(QLatin1Char('/')), value);
        if (open.back().segment == SizeSegment) {
            OpenElement& array = open.at(open.size() - 2);
            array.hasSize = true;
            array.declaredSize = value;
            array.sizeLine = open.back().line;
        }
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
        refuse(tr("Die Größe einer Liste passt nicht zu ihren Einträgen."), array.sizeLine);
        return false;
    }

    void refuse(const QString& message, qint64 line = 0)
    {
        refusedLine = line ? line : xml.lineNumber();
        xml.raiseError(message);
    }

    QXmlStreamReader xml;
    QSettings::SettingsMap& map;
    std::vector<OpenElement> open;
    int depth = 0;
    qint64 refusedLine = 0;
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
        writer.writeCharacters(it.value().toString());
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
