/*
 * Stores lists of suggested texts in QSettings, one group per interface language with a sub-group
 * per table and one per column below it. The open group is what the methods share: reading,
 * writing and changing values work on whichever group the caller has open on the QSettings it
 * passes, while writeEntry and resetToDefaults open their own. A reset clears the language's
 * group, sends each factory list through writeEntry, which also raises completer_modified, and
 * tells the listeners once at the end.
 */
#include "kvzautotexts.h"

#include "kvzautotextsbroadcast.h"
#include "kvzsystemlanguage.h"

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>

bool completer_modified = false;

// These words are the stored format: with one changed, lists already saved would not be found.
// They are filled while the program's statics are built, so a static object of another source file
// must not rely on them in its constructor.
const QString KVZAutoTexts::LanguageSettingsKey = QStringLiteral("language");
const QString KVZAutoTexts::GroupPattern = QStringLiteral("completer_%1");
const QString KVZAutoTexts::SimpleColumnGroup = QStringLiteral("simple");
const QString KVZAutoTexts::RegisterIndexSettingsKey = QStringLiteral("regIdx");
const QString KVZAutoTexts::ValuesArray = QStringLiteral("values");
const QString KVZAutoTexts::EntryKey = QStringLiteral("centry");
const QString KVZAutoTexts::EnabledKey = QStringLiteral("enabled");
const QString KVZAutoTexts::TableIdKey = QStringLiteral("tableID");
const QString KVZAutoTexts::ColumnIdKey = QStringLiteral("columnID");
const QString KVZAutoTexts::UpdateTimeKey = QStringLiteral("updateTime");
const QString KVZAutoTexts::InitKey = QStringLiteral("init");

int KVZAutoTexts::currentLanguage()
{
    // The default counts only while the key is absent; a stored value that is no number gives 0.
    return QSettings().value(LanguageSettingsKey, KVZSystemLanguage::code()).toInt();
}

QString KVZAutoTexts::currentGroup()
{
    return GroupPattern.arg(currentLanguage());
}

QString KVZAutoTexts::registerName(int n)
{
    // The order has to follow RegisterNames, as the page number is the index: 5 is
    // REGISTER_MATERIALS and gives "Baustoffe". A page added to the enum without a title here
    // would leave a null pointer at the end.
    static const char* const names[REGISTER_COUNT] = {
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Bautenstand"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Anwesende"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Störungen"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Bauablauf"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Vermerke"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Baustoffe"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Pläne und Dokumente"),
        QT_TRANSLATE_NOOP("KVZEntryWidget", "Geräte und Maschinen"),
    };
    if (n < 0 || n >= REGISTER_COUNT)
        return QString();
    return QCoreApplication::translate("KVZEntryWidget", names[n]);
}

QStringList KVZAutoTexts::readValues(QSettings& settings)
{
    QStringList values = readStoredValues(settings);
    // simplified() serves the test alone: " " is dropped, while " Regen " stays with its spaces.
    values.erase(std::remove_if(values.begin(), values.end(),
                                [](const QString& text) { return text.simplified().isEmpty(); }),
                 values.end());
    return values;
}

QStringList KVZAutoTexts::readStoredValues(QSettings& settings)
{
    // A size from elsewhere (two billion, with no entries) must not make the reading
    // run on without end.
    settings.beginGroup(ValuesArray);
    int present = 0;
    // QSettings stores array entry i in the sub-group i + 1, so the highest number found is how
    // far the entries reach; a name that is no number counts as 0. With sub-groups 1 and 3 and a
    // stored size of 2000000000, present is 3 and three values are read, the second one empty.
    for (const QString& index : settings.childGroups())
        present = std::max(present, index.toInt());
    // Has to be closed first, or beginReadArray would look for "values" inside "values".
    settings.endGroup();
    QStringList values;
    const int size = std::min(settings.beginReadArray(ValuesArray), present);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        values << settings.value(EntryKey).toString();
    }
    settings.endArray();
    return values;
}

void KVZAutoTexts::writeValues(QSettings& settings, const QStringList& values)
{
    // A shorter list must not leave the entries of a longer one behind it.
    settings.remove(ValuesArray);
    // Passing the size stores it at once, so an empty list is kept as an array of size 0.
    settings.beginWriteArray(ValuesArray, values.size());
    for (int i = 0; i < values.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(EntryKey, values.at(i));
    }
    settings.endArray();
}

QStringList KVZAutoTexts::changeValues(QSettings& settings,
                                       const std::function<QStringList(QStringList)>& change)
{
    // The change sees no blank entries, and as its result replaces the array, stored blanks go
    // too.
    const QStringList values = change(readValues(settings));
    writeValues(settings, values);
    return values;
}

void KVZAutoTexts::writeEntry(int registerIndex, const QString& table, const QString& column,
                              const QStringList& values)
{
    QSettings settings;
    // Each beginGroup goes a level deeper: register 5, table "Baustoffe" and column "Einheit" in
    // language 49 store 5 at "completer_49/Baustoffe/Einheit/regIdx" and the first text at
    // "values/1/centry" beside it.
    settings.beginGroup(currentGroup());
    settings.beginGroup(table);
    settings.beginGroup(column.isEmpty() ? SimpleColumnGroup : column);
    settings.setValue(RegisterIndexSettingsKey, registerIndex);
    writeValues(settings, values);
    completer_modified = true;
}

namespace {
// The texts are kept untranslated, as the table is built once while the language can change
// between two resets.
struct FactoryList
{
    int registerIndex;
    const char* table;
    // Empty for a list without a column, but not null, as the reset reads its first character.
    const char* column;
    std::initializer_list<const char*> values;
};

QString tr(const char* text)
{
    // The context has to be the one given to QT_TRANSLATE_NOOP in the table; a text without a
    // translation comes back unchanged.
    return QCoreApplication::translate("CompleterEditor", text);
}
} // namespace

void KVZAutoTexts::resetToDefaults(bool onlyIfMissing)
{
    const QString group = currentGroup();
    {
        QSettings settings;
        // No group is open here, so childGroups() lists the top level; a group holding a single
        // list is enough to keep the defaults out.
        if (onlyIfMissing && settings.childGroups().contains(group))
            return;
        // Takes the whole language group, learned texts included, so tables that the factory lists
        // don't name vanish too; other languages keep theirs.
        settings.remove(group);
        settings.setValue(InitKey, 1);
    }
    static const char* const example = QT_TRANSLATE_NOOP("CompleterEditor", "Beispiel \"Beton\":");
    static const FactoryList lists[] = {
        {REGISTER_PROGRESS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Bewölkung"),
         "",
         {QT_TRANSLATE_NOOP("CompleterEditor", "wolkenlos"), QT_TRANSLATE_NOOP("CompleterEditor", "heiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "wolkig"),
          QT_TRANSLATE_NOOP("CompleterEditor", "stark bewölkt"),
          QT_TRANSLATE_NOOP("CompleterEditor", "bedeckt")}},
        {REGISTER_PROGRESS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Niederschlag"),
         "",
         {QT_TRANSLATE_NOOP("CompleterEditor", "trocken"), QT_TRANSLATE_NOOP("CompleterEditor", "Niesel"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Regen"), QT_TRANSLATE_NOOP("CompleterEditor", "Schauer"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Hagel"), QT_TRANSLATE_NOOP("CompleterEditor", "Schnee"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Gewitter"), QT_TRANSLATE_NOOP("CompleterEditor", "Nebel")}},
        {REGISTER_PROGRESS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Witterung Wind"),
         "",
         {QT_TRANSLATE_NOOP("CompleterEditor", "windstill"), QT_TRANSLATE_NOOP("CompleterEditor", "windig"),
          QT_TRANSLATE_NOOP("CompleterEditor", "böig"), QT_TRANSLATE_NOOP("CompleterEditor", "stürmisch")}},
        {REGISTER_MATERIALS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Baustoff"),
         {example, QT_TRANSLATE_NOOP("CompleterEditor", "Zement, Zuschläge, Zusatzmittel, Zusatzstoffe"),
          QT_TRANSLATE_NOOP("CompleterEditor",
                            "Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Betonfertigteile..., Bauteil..., Bauabschnitt..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Betonstahl..., Sorte...")}},
        {REGISTER_MATERIALS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Vorgang"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "geliefert"), QT_TRANSLATE_NOOP("CompleterEditor", "gelagert"),
          QT_TRANSLATE_NOOP("CompleterEditor", "eingebaut")}},
        {REGISTER_MATERIALS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Memo"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Lieferschein-Nr.:"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Chargen-Nr.:"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Lagerplatz:"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Einbauort:")}},
        {REGISTER_MATERIALS,
         QT_TRANSLATE_NOOP("CompleterEditor", "Baustoffe"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Einheit"),
         {"m", "m²", "m³", "kg", "t"}},
        {REGISTER_SCHEDULE,
         QT_TRANSLATE_NOOP("CompleterEditor", "Baumaßnahmen"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Beschreibung"),
         {example,
          QT_TRANSLATE_NOOP("CompleterEditor", "Beton einbringen, Betontemp., LuftTemp., Witterung..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Ausschal-Arbeiten..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Nachbehandlung, Methode, Dauer..."),
          QT_TRANSLATE_NOOP("CompleterEditor",
                            "Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis..."),
          QT_TRANSLATE_NOOP("CompleterEditor", "Frischbetonuntersuchung..., "),
          QT_TRANSLATE_NOOP("CompleterEditor", "Tragwerk-Eingriffe")}},
        {REGISTER_ATTENDEES,
         QT_TRANSLATE_NOOP("CompleterEditor", "Zeiterfassung"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Personen"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Personen"), QT_TRANSLATE_NOOP("CompleterEditor", "Bauleiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Polier/e"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Vorarbeiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Facharbeiter"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Helfer")}},
        {REGISTER_DISTURBANCES,
         QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Raumname"),
         {QT_TRANSLATE_NOOP("CompleterEditor", "Büro"), QT_TRANSLATE_NOOP("CompleterEditor", "Küche"),
          QT_TRANSLATE_NOOP("CompleterEditor", "WC"), QT_TRANSLATE_NOOP("CompleterEditor", "Flur"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Treppenhaus"),
          QT_TRANSLATE_NOOP("CompleterEditor", "Zimmer")}},
        {REGISTER_DISTURBANCES,
         QT_TRANSLATE_NOOP("CompleterEditor", "Mängel"),
         QT_TRANSLATE_NOOP("CompleterEditor", "Raumbuch-Nr."),
         {"UG-001", "EG-001", "OG-001", "DG-001"}},
    };
    for (const FactoryList& list : lists) {
        QStringList values;
        for (const char* value : list.values)
            values << tr(value);
        // Table and column names are stored translated, so the installed translator should match
        // the language setting that names the group. An empty column ends up under "simple".
        writeEntry(list.registerIndex, tr(list.table), *list.column ? tr(list.column) : QString(), values);
    }
    // Sent after the last list is written, so a listener that reads the settings finds the full
    // set; the early return above sends nothing.
    emit KVZAutoTextsBroadcast::instance()->listsReplaced();
}
