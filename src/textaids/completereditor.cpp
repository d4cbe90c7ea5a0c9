#include "completereditor.h"

#include <QLocale>
#include <QSettings>

const QString CompleterEditor::LanguageSettingsKey = QStringLiteral("language");
const QString CompleterEditor::GroupPattern = QStringLiteral("completer_%1");
const QString CompleterEditor::SimpleColumnGroup = QStringLiteral("simple");
const QString CompleterEditor::RegisterIndexSettingsKey = QStringLiteral("regIdx");
const QString CompleterEditor::ValuesArray = QStringLiteral("values");
const QString CompleterEditor::EntryKey = QStringLiteral("centry");

int CompleterEditor::currentLanguage()
{
    return QSettings().value(LanguageSettingsKey, int(QLocale::system().language())).toInt();
}

void CompleterEditor::writeEntry(int registerIndex, const QString& table, const QString& column,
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
