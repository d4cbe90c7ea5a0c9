/*
 * Moves auto-text lists between the local settings and an XML file in the cloud folder.
 * syncCompleterTexts compares the file's time with the time stored at the last exchange and
 * chooses import, export, both or neither. An import parses the whole file first, then splits its
 * keys by language and merges list by list. An export rewrites the file from the local settings,
 * so entries of other computers survive only if they were imported before. Both finish by storing
 * the file's own time, which keeps a computer from taking its own export for a foreign one.
 */
#include "kvzcompleterexchange.h"

#include "kvzautotexts.h"
#include "kvzautotextsbroadcast.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"
#include "kvzsyncfiletime.h"
#include "kvzxmlsettingsformat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>

#include <memory>

namespace {
const QString ValuesSizeSuffix = QStringLiteral("/values/size");

bool hasAutoSyncFiles()
{
    const auto& hook = KVZShellHooks::instance().hasAutoSyncFiles;
    // A hook that is not set counts as no.
    return hook && hook();
}

std::unique_ptr<QSettings> bindExchangeFile(const QString& folder)
{
    const QSettings::Format format = KVZXmlSettingsFormat::format();
    // setPath does not reach QSettings objects that already exist, so it must come before the
    // construction below.
    QSettings::setPath(format, QSettings::UserScope, folder);
    return std::make_unique<QSettings>(format, QSettings::UserScope,
                                       QString::fromLatin1(KVZCompleterExchange::FileBaseName));
}

// Read directly, not through the settings' file cache, so that a broken file is reported
// at every import and not only at the first read of the run.
bool readExchangeFile(const QString& path, QSettings::SettingsMap& map)
{
    importSettingsFromXMLFileErrorString.clear();
    QFile file(path);
    // A missing file counts as an empty one, not as an error.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        importSettingsFromXMLFileErrorString =
            KVZCompleterExchange::tr("Die Datei kann nicht geöffnet werden:\n%1").arg(file.errorString());
        return false;
    }
    return KVZXmlSettingsFormat::readXmlFile(file, map);
}

// One auto-text list of the file: its entries by index. Blank entries do not survive the
// file format, so an index may be missing, the first among them.
using FileList = QMap<int, QString>;

// Appends the file's entries that the local list lacks, up to the entries a list may hold;
// a local entry is never removed, replaced or moved.
void mergeList(QSettings& local, const QString& group, const FileList& file)
{
    local.beginGroup(group);
    if (file.isEmpty()) {
        // An empty list in the file only creates the list where it is missing here; an existing
        // one keeps its entries.
        if (!local.contains(KVZAutoTexts::ValuesArray + QStringLiteral("/size")))
            KVZAutoTexts::writeValues(local, {});
        local.endGroup();
        return;
    }
    QStringList merged = KVZAutoTexts::readStoredValues(local);
    const int before = merged.size();
    // Also takes in each appended entry, so a text that stands twice in the file is added once.
    QSet<QString> known(merged.cbegin(), merged.cend());
    for (const QString& entry : file) {
        if (merged.size() >= KVZAutoTexts::MaximumEntries)
            break;
        if (!known.contains(entry)) {
            known.insert(entry);
            merged << entry;
        }
    }
    // A list that gained nothing is not written again.
    if (merged.size() > before)
        KVZAutoTexts::writeValues(local, merged);
    local.endGroup();
}

void mergeLanguage(QSettings& local, const QSettings::SettingsMap& keys)
{
    // Example: "a/b/values/10/centry" puts its text at index 10 of list "a/b". The integer map
    // restores the numeric order, as the text keys sort 10 before 2. A size key alone still
    // creates its list, so empty lists are merged too. Every other key overwrites the local value.
    static const QRegularExpression entryKey(QStringLiteral("^(.*)/values/(\\d+)/centry$"));
    QMap<QString, FileList> lists;
    for (auto it = keys.constBegin(); it != keys.constEnd(); ++it) {
        const QString& key = it.key();
        const QRegularExpressionMatch entry = entryKey.match(key);
        if (entry.hasMatch())
            lists[entry.captured(1)].insert(entry.captured(2).toInt(), it.value().toString());
        else if (key.endsWith(ValuesSizeSuffix))
            lists[key.left(key.size() - ValuesSizeSuffix.size())];
        else
            local.setValue(key, it.value());
    }
    for (auto it = lists.constBegin(); it != lists.constEnd(); ++it)
        mergeList(local, it.key(), it.value());
}

// The keys of one language group of the file, relative to that group.
QSettings::SettingsMap languageKeys(const QSettings::SettingsMap& map, const QString& group)
{
    // The slash keeps a group from matching another whose name merely begins the same. The map is
    // sorted, so the group's keys lie together from lowerBound on.
    const QString prefix = group + QLatin1Char('/');
    QSettings::SettingsMap keys;
    for (auto it = map.lowerBound(prefix); it != map.constEnd() && it.key().startsWith(prefix); ++it)
        keys.insert(it.key().mid(prefix.size()), it.value());
    return keys;
}
} // namespace

const QVector<KVZCompleterExchange::Language>& KVZCompleterExchange::languages()
{
    static const QVector<Language> table{
        {31, QStringLiteral("English")}, {36, QStringLiteral("Finnish")},  {42, QStringLiteral("German")},
        {43, QStringLiteral("Greek")},   {51, QStringLiteral("USA")},      {95, QStringLiteral("Romanian")},
        {96, QStringLiteral("Russian")}, {111, QStringLiteral("Spanish")},
    };
    return table;
}

KVZCompleterExchange::KVZCompleterExchange(QWidget* messageParent, std::function<QString(bool)> folder)
    : parent(messageParent), cloudFolder(std::move(folder))
{
}

QString KVZCompleterExchange::activeCloudFolder(bool silent) const
{
    // The function given to the constructor goes before the hook; with neither, the folder is
    // empty, which the callers treat as none.
    const auto& lookUp = cloudFolder ? cloudFolder : KVZShellHooks::instance().activeCloudFolder;
    return lookUp ? lookUp(silent) : QString();
}

QString KVZCompleterExchange::exchangeFilePath(const QString& folder)
{
    return QDir::toNativeSeparators(folder + QLatin1Char('/') + QLatin1String(FileBaseName) +
                                    QStringLiteral(".xml"));
}

void KVZCompleterExchange::saveCompleterSyncModifiedDate(const QDateTime& time)
{
    QSettings().setValue(QLatin1String(LastSyncKey), time);
}

QDateTime KVZCompleterExchange::readCompleterSyncModifiedDate()
{
    return QSettings().value(QLatin1String(LastSyncKey)).toDateTime();
}

bool KVZCompleterExchange::syncCompleterTexts()
{
    if (!hasAutoSyncFiles())
        return true;
    const QString folder = activeCloudFolder(true);
    if (folder.isEmpty())
        return false;
    const QString path = exchangeFilePath(folder);
    const QDateTime lastExchange = readCompleterSyncModifiedDate();

    // Example: last exchange 9:00, file time 10:00 leads to an import and then an export. With
    // equal times only completer_modified leads to an export.
    bool exportNow = completer_modified;
    if (!QFileInfo::exists(path)) {
        exportNow = true;
    } else if (!lastExchange.isValid()) {
        // The first exchange only imports. completer_modified stays as it is, so local changes go
        // out at a later call.
        return importSettingsFromXML(folder);
    } else if (lastExchange < KVZSyncFileTime::of(path)) {
        // Another computer wrote the file since: take its entries, then give it ours.
        if (!importSettingsFromXML(folder))
            return false;
        exportNow = true;
    }
    if (!exportNow)
        return true;
    if (!exportSettings2XML(folder))
        return false;
    // Reset only after a successful export, so a failed one is tried again at the next call.
    completer_modified = false;
    return true;
}

bool KVZCompleterExchange::exportSettings2XML(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = exchangeFilePath(folder);
    // The settings keep the first error they met: an unreadable old file would hide a failed
    // write. Its contents are replaced anyway.
    QSettings::SettingsMap old;
    // The contents read here are not used; the call only tests whether the file can be parsed.
    if (QFileInfo(path).isFile() && !readExchangeFile(path, old))
        QFile::remove(path);
    {
        const std::unique_ptr<QSettings> file = bindExchangeFile(folder);
        // Removes keys that no longer exist locally, which setValue alone would leave in the file.
        file->clear();
        QSettings local;
        for (const Language& language : languages()) {
            local.beginGroup(KVZAutoTexts::GroupPattern.arg(language.code));
            for (const QString& key : local.allKeys())
                file->setValue(language.group + QLatin1Char('/') + key, local.value(key));
            local.endGroup();
        }
        // Writes now, so that status covers the write and the time read below is that of the
        // finished file.
        file->sync();
        if (file->status() != QSettings::NoError)
            return false;
    }
    saveCompleterSyncModifiedDate(KVZSyncFileTime::of(path));
    return true;
}

bool KVZCompleterExchange::importSettingsFromXML(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = exchangeFilePath(folder);
    QSettings::SettingsMap map;
    if (!readExchangeFile(path, map)) {
        KVZMessageBox::plain(
            parent, QMessageBox::Critical, tr("Fehler bei Synchronisation der Autovervollständigen-Texte"),
            tr("Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte\n%1:\n%2\n\n"
               "Die Autovervollständigen-Texte konnten nicht synchronisiert werden.")
                .arg(path, importSettingsFromXMLFileErrorString));
        return false;
    }
    QSettings local;
    for (const Language& language : languages()) {
        const QSettings::SettingsMap keys = languageKeys(map, language.group);
        // A language that the file lacks stays untouched.
        if (keys.isEmpty())
            continue;
        local.beginGroup(KVZAutoTexts::GroupPattern.arg(language.code));
        // Without any local list there is nothing to merge with, so the keys are taken as they
        // stand, with their indexes and sizes.
        if (local.childGroups().isEmpty()) {
            for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
                local.setValue(it.key(), it.value());
        } else {
            mergeLanguage(local, keys);
        }
        local.endGroup();
    }
    local.sync();
    // Stored even when no entry was new, so that the same file is not imported again at the next
    // exchange.
    saveCompleterSyncModifiedDate(KVZSyncFileTime::of(path));
    // Sent after the merge is stored, so that a receiver reading the settings finds the new
    // entries.
    emit KVZAutoTextsBroadcast::instance()->listsReplaced();
    return true;
}

bool KVZCompleterExchange::createCompleterXMLFile()
{
    const QString folder = activeCloudFolder(false);
    // False also means that a file already exists; it is never overwritten here.
    if (folder.isEmpty() || QFileInfo::exists(exchangeFilePath(folder)))
        return false;
    return exportSettings2XML(folder);
}

bool KVZCompleterExchange::deleteCompleterXMLFile()
{
    const QString folder = activeCloudFolder(false);
    if (folder.isEmpty() || !QFile::remove(exchangeFilePath(folder)))
        return false;
    // Without this time, a file that appears later is treated as a first exchange and imported,
    // not overwritten.
    QSettings().remove(QLatin1String(LastSyncKey));
    return true;
}
