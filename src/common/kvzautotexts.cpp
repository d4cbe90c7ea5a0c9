#include "kvzautotexts.h"

#include <QLocale>
#include <QSettings>

const QString KVZAutoTexts::LanguageSettingsKey = QStringLiteral("language");
const QString KVZAutoTexts::GroupPattern = QStringLiteral("completer_%1");
const QString KVZAutoTexts::SimpleColumnGroup = QStringLiteral("simple");
const QString KVZAutoTexts::RegisterIndexSettingsKey = QStringLiteral("regIdx");
const QString KVZAutoTexts::ValuesArray = QStringLiteral("values");
const QString KVZAutoTexts::EntryKey = QStringLiteral("centry");

int KVZAutoTexts::currentLanguage()
{
    return QSettings().value(LanguageSettingsKey, int(QLocale::system().language())).toInt();
}

void KVZAutoTexts::writeEntry(int registerIndex, const QString& table, const QString& column,
                              const QStringList& values)
{
    QSettings settings;
    settings.beginGroup(GroupPattern.arg(currentLanguage()));
    settings.beginGroup(table);
    settings.beginGroup(column.isEmpty() ? SimpleColumnGroup : column);
    settings.setValue(RegisterIndexSettingsKey, registerIndex);
    // A shorter list must not leave the entries of a longer one behind it.
    settings.remove(ValuesArray);
    settings.beginWriteArray(ValuesArray, values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(EntryKey, values.at(i));
    }
    settings.endArray();
}
