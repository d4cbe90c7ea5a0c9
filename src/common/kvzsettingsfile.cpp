#include "kvzsettingsfile.h"

#include "kvzmessagebox.h"

#include <QDate>
#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>

#include <algorithm>
#include <map>

bool importedSettings = false;

const QString KVZSettingsFile::TOK_StringEnd = QStringLiteral("$KVZ$StringEnd");
const QVector<int> KVZSettingsFile::LanguageCodes = {42, 31, 111, 95, 53, 54, 55, 51, 43, 96, 36};

namespace {
struct Section
{
    QString token;
    KVZSettingsFile::SectionWriter writer;
    KVZSettingsFile::SectionReader reader;
    std::function<bool()> present;
};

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

QString rowText(const KVZSettingsFile::Row& row, const QVariant& value)
{
    switch (row.kind) {
    case KVZSettingsFile::Row::Date: {
        const QDate date = value.toDate();
        return date.isValid() ? date.toString(DateFormat) : QString();
    }
    case KVZSettingsFile::Row::List: {
        QString line;
        for (const QString& element : value.toStringList())
            line += KVZSettingsFile::valueLine(element) + row.separator;
        return line;
    }
    default:
        return KVZSettingsFile::valueLine(value);
    }
}

void storeRow(QSettings& settings, const KVZSettingsFile::Row& row, const QString& line)
{
    switch (row.kind) {
    case KVZSettingsFile::Row::Text:
        settings.setValue(row.key, line);
        break;
    case KVZSettingsFile::Row::Integer:
        settings.setValue(row.key, KVZSettingsFile::toInt(line));
        break;
    case KVZSettingsFile::Row::Code: {
        bool ok = false;
        const int code = line.toInt(&ok, 10);
        if (ok)
            settings.setValue(row.key, code);
        break;
    }
    case KVZSettingsFile::Row::Date:
        settings.setValue(row.key, QDate::fromString(line, DateFormat));
        break;
    case KVZSettingsFile::Row::List:
        settings.setValue(row.key, line.split(row.separator, Qt::SkipEmptyParts));
        break;
    }
    if (row.loaded)
        row.loaded(line);
}
} // namespace

KVZSettingsFile::Reader::Reader(QTextStream& stream, QWidget* parent, bool restore)
    : stream(stream), parentWidget(parent), restoring(restore)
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
    for (;;) {
        if (!next(line))
            return false;
        if (line == TOK_StringEnd)
            break;
        lines << line;
    }
    text = lines.join(QLatin1Char('\n'));
    return true;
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
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const bool ok = writeTo(fresh) && fresh.flush();
        fresh.close();
        if (!ok)
            fresh.remove();
        return ok;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !writeTo(file))
        return false;
    return file.commit();
}

KVZSettingsFile::ReadResult KVZSettingsFile::read(const QString& fileName, QWidget* parent, bool restore)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return CannotOpen;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    Reader reader(in, parent, restore);
    QString line;
    while (!in.atEnd()) {
        if (!reader.next(line))
            return Stopped;
        const QString token = line.trimmed();
        for (const auto& entry : sections()) {
            if (entry.second.token != token)
                continue;
            if (entry.second.reader && !entry.second.reader(reader))
                return Stopped;
            break;
        }
    }
    file.close();
    reader.settings().sync();
    importedSettings = true;
    for (const auto& step : afterImportSteps())
        step.second();
    return Complete;
}

bool KVZSettingsFile::readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent)
{
    ++lineNo;
    if (stream.atEnd()) {
        KVZMessageBox::critical(
            parent, QCoreApplication::translate("KVZExchangeSettingsDialog", "Fehler"),
            QCoreApplication::translate("KVZExchangeSettingsDialog", "unerwartetes Dateiende in Zeile %1!")
                .arg(lineNo));
        return false;
    }
    line = stream.readLine();
    return true;
}

QString KVZSettingsFile::valueLine(const QVariant& value)
{
    QString text = value.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

void KVZSettingsFile::writeText(QTextStream& out, const QString& text)
{
    out << text << '\n' << TOK_StringEnd << '\n';
}

int KVZSettingsFile::toInt(const QString& line)
{
    bool ok = false;
    const int value = line.toInt(&ok, 10);
    return ok ? value : 0;
}

void KVZSettingsFile::registerRows(Place place, const QString& token, const QVector<Row>& rows,
                                   const std::function<bool()>& present)
{
    const auto writer = [rows](QTextStream& out) {
        const QSettings settings;
        for (const Row& row : rows)
            out << rowText(row, settings.contains(row.key) ? settings.value(row.key) : row.absent) << '\n';
    };
    const auto reader = [rows](Reader& in) {
        QSettings& settings = in.settings();
        QString line;
        for (const Row& row : rows) {
            if (!in.next(line))
                return false;
            storeRow(settings, row, line);
        }
        return true;
    };
    registerSection(place, token, writer, reader, present);
}
