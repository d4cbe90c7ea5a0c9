/*
 * Ties the backup count, the print fonts and margins and the user's printout texts to the export
 * and import of the settings file. registerSections hands over rows for the plain values, a writer
 * and a reader for the texts, and a function to run after an import. The texts travel as one
 * record for each language that has keys, closed by a token for the whole section. The reader
 * stores the lines straight into QSettings in the order in which they were written, so writer and
 * reader have to change together.
 */
#include "ckzprintsettingssections.h"

#include "ckzconfig.h"
#include "ckztexts.h"
#include "kvzbackupconfigdialog.h"
#include "kvzbackupgenerations.h"
#include "kvzprinttextmodel.h"
#include "kvzsettingsfile.h"

#include <QSettings>
#include <QTextStream>

// These tokens stand as lines in exported files. With other values, files exported before could no
// longer be read.
const QString CKzPrintSettingsSections::TOK_NumberOfBackups = QStringLiteral("$KVZ$NumberOfBackups");
const QString CKzPrintSettingsSections::TOK_PrintSettings = QStringLiteral("$KVZ$PrintSettings");
const QString CKzPrintSettingsSections::TOK_UserTexts = QStringLiteral("$KVZ$UserTexts");
const QString CKzPrintSettingsSections::TOK_UserTextsEnd = QStringLiteral("$KVZ$UserTextsEnd");
const QString CKzPrintSettingsSections::TOK_GroupEnd = QStringLiteral("$KVZ$GroupEnd");

namespace {
// The prefix names the settings groups and also marks the start of a record in the file.
const QString GroupPrefix = QStringLiteral("printTexts_");

QString printoutKey(const char* key)
{
    return QString::fromUtf8(CKzConfig::PrintoutGroup) + QString::fromUtf8(key);
}

QVector<KVZSettingsFile::Row> printRows()
{
    using Row = KVZSettingsFile::Row;
    const auto font = [](const char* key, const char* absent) {
        return Row::font(printoutKey(key), QString::fromUtf8(absent), CKzConfig::MinimumFontSize,
                         CKzConfig::MaximumFontSize);
    };
    const auto margin = [](const char* key, int absent) {
        // The limits are those of the spin boxes in the print settings dialog.
        return Row::integer(printoutKey(key), absent, CKzConfig::MinimumMargin, CKzConfig::MaximumMargin);
    };
    return {font(CKzConfig::HeaderFontKey, CKzConfig::PrintDefaultHeaderFont),
            font(CKzConfig::TitleFontKey, CKzConfig::PrintDefaultTitleFont),
            font(CKzConfig::ContentsFontKey, CKzConfig::PrintDefaultContentsFont),
            font(CKzConfig::FooterFontKey, CKzConfig::PrintDefaultFooterFont),
            margin(CKzConfig::LeftMarginKey, CKzConfig::DefaultMarginL),
            margin(CKzConfig::RightMarginKey, CKzConfig::DefaultMarginR),
            margin(CKzConfig::TopMarginKey, CKzConfig::DefaultMarginT),
            margin(CKzConfig::BottomMarginKey, CKzConfig::DefaultMarginB)};
}

void writeUserTexts(QTextStream& out)
{
    for (const int code : KVZSettingsFile::LanguageCodes)
        CKzPrintSettingsSections::exportSettingsUserText(out, code);
    // The token is written even if no language has texts, because the reader runs until it finds
    // it.
    out << CKzPrintSettingsSections::TOK_UserTextsEnd << '\n';
}

// Reads what follows the group name: version, array name, count and then two texts per entry. The
// group is taken by value because the caller passes the same string as group and as line; a
// reference would change with the next line read.
bool readGroupRecord(KVZSettingsFile::Reader& in, const QString group, QString& line)
{
    QSettings& settings = in.settings();
    settings.beginGroup(group);
    if (!in.next(line))
        return false;
    settings.setValue(QLatin1String(KVZPrintTextModel::VersionKey), KVZSettingsFile::toInt(line));
    if (!in.next(line))
        return false;
    settings.beginWriteArray(line);
    if (!in.next(line))
        return false;
    const int count = KVZSettingsFile::toInt(line);
    // A count of 0 skips the loop, and the array is stored as empty.
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        QString text;
        if (!in.nextText(text))
            return false;
        settings.setValue(QLatin1String(KVZPrintTextModel::StandardTextKey), text);
        if (!in.nextText(text))
            return false;
        settings.setValue(QLatin1String(KVZPrintTextModel::PrintTextKey), text);
        // nextText does not touch line, so it is set here. The caller's loop needs a value that
        // differs from the token ending the section.
        line = KVZSettingsFile::TOK_StringEnd;
    }
    // No size was given at the start of the array, so QSettings stores it here from the highest
    // index set.
    settings.endArray();
    settings.endGroup();
    return true;
}

bool readUserTexts(KVZSettingsFile::Reader& in)
{
    QString line = CKzPrintSettingsSections::TOK_UserTexts;
    // Running out of lines before the end token counts as a failed import.
    while (line != CKzPrintSettingsSections::TOK_UserTextsEnd) {
        if (!in.next(line))
            return false;
        // Lines without the prefix are passed over, among them the token that closes a record.
        if (line.startsWith(GroupPrefix) && !readGroupRecord(in, line, line))
            return false;
    }
    return true;
}

// What a complete import stored takes effect at once: the configuration's next
// save would otherwise write its old fonts and margins over the loaded ones.
void takeUpImport()
{
    // Both objects keep values in memory and have to read them again. The text model may not
    // exist, and then there is nothing to refresh.
    CKzConfig::self()->read_saved_values();
    if (KVZPrintTextModel* model = CKzTexts::self()->textModel)
        model->readSettings();
}
} // namespace

void CKzPrintSettingsSections::registerSections()
{
    KVZSettingsFile::registerRows(
        KVZSettingsFile::NumberOfBackups, TOK_NumberOfBackups,
        {KVZSettingsFile::Row::integer(QString::fromLatin1(KVZBackupConfigDialog::NumberOfBackupsSettingsKey),
                                       KVZBackupConfigDialog::DefaultNumberOfBackups,
                                       KVZBackupGenerations::MinimumCount,
                                       KVZBackupGenerations::MaximumCount)});
    KVZSettingsFile::registerRows(KVZSettingsFile::PrintSettings, TOK_PrintSettings, printRows());
    // The number of texts varies by language, so this section has its own functions in place of a
    // fixed list of rows.
    KVZSettingsFile::registerSection(KVZSettingsFile::UserTexts, TOK_UserTexts, &writeUserTexts,
                                     &readUserTexts);
    KVZSettingsFile::registerAfterImport(QStringLiteral("printout"), &takeUpImport);
}

void CKzPrintSettingsSections::exportSettingsUserText(QTextStream& stream, int language)
{
    QSettings settings;
    const QString group = GroupPrefix + QString::number(language);
    settings.beginGroup(group);
    // Nothing has been written yet at this point, so a language without keys leaves no trace in
    // the file.
    if (settings.allKeys().isEmpty())
        return;
    stream << group << '\n';
    // A group without a version is exported with -1, which keeps the number of lines in a record
    // the same.
    stream << settings.value(QLatin1String(KVZPrintTextModel::VersionKey), -1).toInt() << '\n';
    stream << KVZPrintTextModel::ValuesKey << '\n';
    // For language 7 with two entries the record reads printTexts_7, the version, the array name,
    // 2, four texts and the closing token. The standard text comes before the user's text, as the
    // reader expects.
    const int count = settings.beginReadArray(QLatin1String(KVZPrintTextModel::ValuesKey));
    stream << count << '\n';
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        KVZSettingsFile::writeText(
            stream, settings.value(QLatin1String(KVZPrintTextModel::StandardTextKey)).toString());
        KVZSettingsFile::writeText(stream,
                                   settings.value(QLatin1String(KVZPrintTextModel::PrintTextKey)).toString());
    }
    settings.endArray();
    settings.endGroup();
    stream << TOK_GroupEnd << '\n';
}
