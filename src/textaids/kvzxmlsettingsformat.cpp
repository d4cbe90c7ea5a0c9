#include "kvzxmlsettingsformat.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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

QString keyOfPath(const QStringList& names)
{
    QStringList segments;
    segments.reserve(names.size());
    for (const QString& name : names)
        segments << KVZXmlSettingsFormat::segmentOfElement(name);
    return segments.join(QLatin1Char('/')).replace(QLatin1Char('_'), QLatin1Char(' '));
}

bool isWhiteSpace(const QString& text)
{
    return text.trimmed().isEmpty();
}

struct OpenElement
{
    QString name;
    QString text;     // all character data, for a leaf
    QString lastText; // the last character data that is not only white space
    bool hasChild = false;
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
    QXmlStreamReader reader(&device);
    std::vector<OpenElement> open;
    auto path = [&open] {
        QStringList names;
        for (const OpenElement& element : open)
            names << element.name;
        return names;
    };

    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.empty())
                open.back().hasChild = true;
            // "Settings" is the root; at any depth it stands for no segment.
            if (reader.name() != RootElement)
                open.push_back({reader.name().toString(), QString(), QString(), false});
            break;
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                const OpenElement& element = open.back();
                // A leaf's text is its value, also when empty; an element with children
                // holds a value only in text that is not formatting.
                if (!element.hasChild)
                    map.insert(keyOfPath(path()), element.text);
                else if (!element.lastText.isNull())
                    map.insert(keyOfPath(path()), element.lastText);
                open.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) {
                const QString text = reader.text().toString();
                open.back().text += text;
                if (!isWhiteSpace(text))
                    open.back().lastText = text;
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        importSettingsFromXMLFileErrorString =
            reader.errorString() + QStringLiteral(" at line ") + QString::number(reader.lineNumber());
        map.clear();
        return false;
    }
    return true;
}
