/*
 * Maps each distinct default text to the text printed in its place and offers the pairs as an
 * editable two-column table. initSettings builds the rows from the defaults, readSettings lays the
 * stored replacements over them, and text finds a row again by its default text, not by its
 * position. The first column is therefore the key for lookup and storage and is not editable.
 * Edits stay in memory until writeSettings, and takeTexts carries the rows of an edited copy into
 * the model in use.
 */
#include "kvzprinttextmodel.h"

#include "kvzautotexts.h"

#include "ckzsettings.h"
#include "ckztexts.h"
#include "kvzmessagebox.h"
#include "kvzsystemlanguage.h"

#include <QBrush>
#include <QRegularExpression>

#include <algorithm>

namespace {
// The placeholders in order of appearance, repeats included: "%1 von %2, %1" gives %1, %2, %1.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("(%[0-9]+)"));
    QStringList found;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(text, from);
        if (!match.hasMatch())
            break;
        found << match.captured(1);
        // Searching on just behind the percent sign cannot find the same placeholder twice, as
        // every match has to begin with one.
        from = match.capturedStart() + 1;
    }
    return found;
}

// Every placeholder of the standard text once in the new text, and no other one.
bool placeholdersMatch(const QString& standardText, const QString& newText)
{
    // Each placeholder of the standard text strikes one from this list, so order is free but the
    // count matters. For "%1 von %2", the text "%2: %1" passes; "%1" fails for the missing %2, and
    // "%1 %2 %2" fails because one %2 is left over.
    QStringList remaining = placeholders(newText);
    bool mismatch = false;
    for (const QString& placeholder : placeholders(standardText)) {
        if (!remaining.removeOne(placeholder))
            mismatch = true;
    }
    return !mismatch && remaining.isEmpty();
}
} // namespace

// Upper-casing makes "apfel" sort before "Birne", but code units put "Übersicht" behind "Zustand",
// as Ü has a higher code than Z.
bool entryListItemLessThan(const KVZPrintTextModel::Entry& a, const KVZPrintTextModel::Entry& b)
{
    return a.first.trimmed().toUpper() < b.first.trimmed().toUpper();
}

KVZPrintTextModel::KVZPrintTextModel(const QStringList& defaultTexts, QObject* parent)
    : QAbstractTableModel(parent), defaultTexts(defaultTexts)
{
    // The rows must exist before readSettings, which keeps only stored entries whose default text
    // it finds among them. If nothing usable is stored, these defaults stay.
    initSettings(defaultTexts);
    readSettings();
    beginResetModel();
    // Stored entries come back in their stored order, so the rows are sorted once more.
    std::stable_sort(rows.begin(), rows.end(), entryListItemLessThan);
    endResetModel();
}

KVZPrintTextModel::KVZPrintTextModel(const KVZPrintTextModel& texts, QObject* parent)
    : QAbstractTableModel(parent), rows(texts.rows), defaultTexts(texts.defaultTexts)
{
}

void KVZPrintTextModel::takeTexts(const KVZPrintTextModel& texts)
{
    // Only the rows are taken, not the list of defaults; both models should come from the same
    // defaults, because text looks rows up by default text.
    beginResetModel();
    rows = texts.rows;
    endResetModel();
}

QString KVZPrintTextModel::settingsGroup()
{
    // The language setting wins over the system's language; a number 7 would give the group
    // "printTexts_7".
    QVariant language;
    const int number = CKzSettings().read(KVZAutoTexts::LanguageSettingsKey, language)
                           ? language.toInt()
                           : KVZSystemLanguage::code();
    return QString::fromLatin1(GroupPattern).arg(number);
}

void KVZPrintTextModel::initSettings(const QStringList& texts)
{
    beginResetModel();
    rows.clear();
    QStringList seen;
    for (const QString& text : texts) {
        // Ids with the same default text share one row, so a replacement applies to all of them.
        if (seen.contains(text))
            continue;
        seen << text;
        rows.append({text, text});
    }
    std::stable_sort(rows.begin(), rows.end(), entryListItemLessThan);
    endResetModel();
}

bool KVZPrintTextModel::readSettings()
{
    CKzSettings settings;
    settings.beginGroup(settingsGroup());
    // A missing version reads as -1 and counts as too old, so the rows stay as they are.
    if (settings.value(QLatin1String(VersionKey), -1).toInt() < StoredVersion)
        return false;
    const int size = settings.beginReadArray(QLatin1String(ValuesKey));
    if (size == 0)
        return false;

    // Default texts not yet met in the settings. Each stored entry takes its text off this list,
    // so an entry for an unknown text, or a second one for the same text, is skipped.
    const QVector<Entry> oldRows = rows;
    QStringList pending;
    for (const Entry& row : oldRows)
        pending << row.first;

    QVector<Entry> read;
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const QString standardText = settings.value(QLatin1String(StandardTextKey)).toString();
        if (!pending.removeOne(standardText))
            continue;
        read.append({standardText, settings.value(QLatin1String(PrintTextKey)).toString()});
    }
    // Defaults without a stored entry return to their old position, or to the end if the list is
    // shorter. With rows A, B, C and A, C stored, B goes in at index 1 and gives A, B, C again.
    for (int j = 0; j < oldRows.size(); ++j) {
        if (!pending.contains(oldRows.at(j).first))
            continue;
        read.insert(std::min(j, int(read.size())), oldRows.at(j));
    }
    settings.endArray();
    settings.endGroup();

    beginResetModel();
    rows = read;
    endResetModel();
    return true;
}

bool KVZPrintTextModel::writeSettings() const
{
    CKzSettings settings;
    settings.beginGroup(settingsGroup());
    // Clears the group first, so that entries of a longer array written earlier do not linger
    // behind the new ones.
    settings.remove(QString());
    settings.setValue(QLatin1String(VersionKey), StoredVersion);
    settings.beginWriteArray(QLatin1String(ValuesKey));
    for (int i = 0; i < rows.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(StandardTextKey), rows.at(i).first);
        settings.setValue(QLatin1String(PrintTextKey), rows.at(i).second);
    }
    settings.endArray();
    settings.endGroup();
    return true;
}

QString KVZPrintTextModel::text(int id) const
{
    if (id < 0 || id >= defaultTexts.size())
        return QString();
    const QString& standardText = defaultTexts.at(id);
    // An empty replacement is returned as it is and does not fall back to the default; the default
    // serves only where no row has this text.
    for (const Entry& row : rows) {
        if (row.first == standardText)
            return row.second;
    }
    return standardText;
}

QMap<QString, QString> KVZPrintTextModel::entries() const
{
    // Sorted by default text, so two models can be compared whatever their row order.
    QMap<QString, QString> map;
    for (const Entry& row : rows)
        map.insert(row.first, row.second);
    return map;
}

QMap<QString, QString> KVZPrintTextModel::getValues()
{
    // The map is empty as long as the catalogue has no model.
    const KVZPrintTextModel* model = CKzTexts::self()->textModel;
    return model ? model->entries() : QMap<QString, QString>();
}

int KVZPrintTextModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : rows.size();
}

int KVZPrintTextModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant KVZPrintTextModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size() || index.column() < 0 ||
        index.column() > 1)
        return QVariant();
    const Entry& row = rows.at(index.row());
    const QString& text = index.column() == 0 ? row.first : row.second;
    // The left slot of the page foot has no default text: its row says what it is for.
    const bool footSlot = index.column() == 0 && text.isEmpty();
    // Only the display shows the hint; the edit role still gives the real, empty text.
    switch (role) {
    case Qt::DisplayRole:
        return footSlot ? tr("(leer: Text links in der Fußzeile)") : text;
    case Qt::EditRole:
        return text;
    case Qt::ForegroundRole:
        if (footSlot)
            return QBrush(Qt::darkGray);
        return QBrush(index.column() == 0 ? Qt::black : Qt::red);
    default:
        return QVariant();
    }
}

bool KVZPrintTextModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != 1 || index.row() >= rows.size())
        return false;
    const QString newText = value.toString();
    if (!fitsPlaceholders(index, newText)) {
        // The question is asked while the delegate waits for the result. Any answer but the first
        // button returns false, which makes the delegate reopen the cell with the typed text.
        const int choice = KVZMessageBox::choose(
            nullptr, QMessageBox::Warning, tr("Fehler in Parametern"),
            tr("Anzahl oder Format der Parameter stimmt nicht!\nMöchten Sie den Text trotzdem ändern?"),
            {tr("Text ändern"), tr("Abbrechen")}, 0, 1);
        if (choice != 0)
            return false;
    }
    rows[index.row()].second = newText;
    emit dataChanged(index, index);
    return true;
}

bool KVZPrintTextModel::fitsPlaceholders(const QModelIndex& index, const QString& text) const
{
    return index.row() >= 0 && index.row() < rows.size() &&
           placeholdersMatch(rows.at(index.row()).first, text);
}

QVariant KVZPrintTextModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    // Row numbers shown to the user start at 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0)
        return tr("Vorlage");
    if (section == 1)
        return tr("Druckausgabe");
    return QVariant();
}

Qt::ItemFlags KVZPrintTextModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::NoItemFlags;
}
