/*
 * Writes and reads the auto-text lists of a settings file as a run of entries: a key line, a type
 * line and the value. registerSection() hooks this in by handing the start token, the writer and
 * the reader to KVZSettingsFile. On export the type comes from the key's name through typeOf(); on
 * import the type line in the file decides how the value is read and stored. Both sides have to
 * agree on the lines each type takes, or the next key is read from the wrong line.
 */
#include "kvzcompletersettingsblock.h"

#include "kvzautotexts.h"
#include "kvzautotextsbroadcast.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

const QString KVZCompleterSettingsBlock::TOK_CompleterTexts = QStringLiteral("$KVZ$CompleterTexts");
const QString KVZCompleterSettingsBlock::TOK_CompleterTextsEnd = QStringLiteral("$KVZ$CompleterTextsEnd");

namespace {
const QString IntType = QStringLiteral("int");
const QString LongType = QStringLiteral("qlonglong");
const QString BoolType = QStringLiteral("bool");
const QString StringType = QStringLiteral("QString");

void writeBlock(QTextStream& out)
{
    for (const int code : KVZSettingsFile::LanguageCodes)
        KVZCompleterSettingsBlock::exportCompleterSettings(out, code);
    out << KVZCompleterSettingsBlock::TOK_CompleterTextsEnd << '\n';
}

// A list's size only grows: the file's count is taken when it is the greater. A line
// that is no number counts 0; a count beyond the entries a list is read with refuses the file.
bool mergeSize(KVZSettingsFile::Reader& in, const QString& key, const QString& line, bool longType)
{
    qint64 size = 0;
    if (!in.number(line, 0, KVZAutoTexts::MaximumEntries, size))
        return false;
    QSettings& settings = in.settings();
    // A key that is not stored yet reads as 0, so a file count of 0 creates nothing. With 5
    // stored, a 3 in the file leaves the 5 and an 8 replaces it.
    if (size <= settings.value(key).toLongLong())
        return true;
    if (longType)
        settings.setValue(key, size);
    else
        settings.setValue(key, int(size));
    return true;
}

bool readBlock(KVZSettingsFile::Reader& in)
{
    // Clearing comes before the first key, so the sizes of a restored language are merged against
    // 0 and not against the old count. A checking pass must not clear.
    if (in.restore() && !in.checking())
        KVZCompleterSettingsBlock::removeCompleterSettings();
    QSettings& settings = in.settings();
    QString line;
    for (;;) {
        if (!in.next(line))
            return false;
        // The end token counts only where a key is due, and only as an exact line, since the
        // comparison comes before the trimming.
        if (line == KVZCompleterSettingsBlock::TOK_CompleterTextsEnd)
            return true;
        const QString key = line.trimmed();
        // A key outside the auto-text groups is not stored, but its type and value are still read
        // to keep the following entries in step.
        const bool store = KVZCompleterSettingsBlock::isAutoTextKey(key);
        if (!in.next(line))
            return false;
        const QString type = line.trimmed();
        // Kept for the message below, because reading the value moves the line number on.
        const int typeLine = in.lineNo();
        // Texts are written by writeText() and need its counterpart nextText(), so they branch off
        // before a plain value line is taken.
        if (type == StringType) {
            QString text;
            if (!in.nextText(text))
                return false;
            if (store)
                settings.setValue(key, text);
            continue;
        }
        // Every other type, an unknown one included, takes one value line; an unknown type thus
        // costs only its own entry and the loop goes on.
        if (!in.next(line))
            return false;
        if (type == IntType || type == LongType) {
            if (store && key.endsWith(QLatin1String("size")) && !mergeSize(in, key, line, type == LongType))
                return false;
        } else if (type == BoolType) {
            if (store)
                settings.setValue(key, line.trimmed());
        } else if (!in.checking()) {
            KVZMessageBox::critical(
                nullptr, QCoreApplication::translate("KVZExchangeSettingsDialog", "Fehler"),
                QCoreApplication::translate("KVZExchangeSettingsDialog",
                                            "unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).")
                    .arg(typeLine));
        }
    }
}
} // namespace

void KVZCompleterSettingsBlock::registerSection()
{
    KVZSettingsFile::registerSection(KVZSettingsFile::CompleterTexts, TOK_CompleterTexts, &writeBlock,
                                     &readBlock);
    // The open fields offer the lists that a settings file brought.
    KVZSettingsFile::registerAfterImport(QStringLiteral("autoTextFields"),
                                         [] { emit KVZAutoTextsBroadcast::instance()->listsReplaced(); });
}

QString KVZCompleterSettingsBlock::typeOf(const QString& key)
{
    // Only the part behind the last slash counts: "list/size" gives "size" and so int, and a key
    // without a slash is compared whole. The stored value is not looked at, and qlonglong is never
    // answered, though the reader accepts it.
    const QString last = key.section(QLatin1Char('/'), -1);
    if (last == QLatin1String("size") || last == KVZAutoTexts::TableIdKey ||
        last == KVZAutoTexts::RegisterIndexSettingsKey || last == KVZAutoTexts::ColumnIdKey)
        return IntType;
    if (last == KVZAutoTexts::EnabledKey)
        return BoolType;
    return StringType;
}

bool KVZCompleterSettingsBlock::isAutoTextKey(const QString& key)
{
    for (const int code : KVZSettingsFile::LanguageCodes) {
        // The slash closes the code: without it the group of code 1 would also admit keys of a
        // code 12.
        if (key.startsWith(KVZAutoTexts::GroupPattern.arg(code) + QLatin1Char('/')))
            return true;
    }
    return false;
}

void KVZCompleterSettingsBlock::exportCompleterSettings(QTextStream& stream, int language)
{
    QSettings settings;
    const QString group = KVZAutoTexts::GroupPattern.arg(language);
    settings.beginGroup(group);
    // Inside the group allKeys() answers keys relative to it, so the group is put in front again
    // to give the full key that isAutoTextKey() expects.
    for (const QString& key : settings.allKeys()) {
        const QString type = typeOf(key);
        stream << group << '/' << key << '\n' << type << '\n';
        const QString value = settings.value(key).toString();
        if (type == StringType)
            KVZSettingsFile::writeText(stream, value);
        else
            stream << KVZSettingsFile::valueLine(value) << '\n';
    }
    settings.endGroup();
}

void KVZCompleterSettingsBlock::removeCompleterSettings()
{
    // The last code keeps its lists: a restore merges them.
    for (const int code : KVZSettingsFile::LanguageCodes.mid(0, KVZSettingsFile::LanguageCodes.size() - 1))
        removeCompleterSettings4Language(code);
}

void KVZCompleterSettingsBlock::removeCompleterSettings4Language(int language)
{
    QSettings settings;
    settings.beginGroup(KVZAutoTexts::GroupPattern.arg(language));
    // An empty key removes everything in the current group; without the beginGroup() above it
    // would empty the whole settings store.
    settings.remove(QString());
    settings.endGroup();
}
