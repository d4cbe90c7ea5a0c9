/*
 * Builds the one-line and report texts for a company from two configurable formats and keeps those
 * formats in the application settings. The format state is a set of static field indexes and
 * bracket flags; every text form takes a fresh snapshot of it, wraps its data source in a lookup
 * by field name and hands both to compose, which alone decides on separators and brackets. Indexes
 * become field names through a list filled on first use. A single table of settings ties each
 * stored key to its default, getter and setter, and drives loading, saving and the key queries
 * alike. Changing the state in memory writes nothing until one of the save methods runs.
 */
#include "ckzshared.h"

#include <QSettings>
#include <QSqlTableModel>
#include <QVector>

#include <functional>

// Stands for "no field" in the stored settings, where index 0 is written as this word. It must not
// reach a data lookup as a column name, which is why positionFieldName handles index 0 itself.
const QString CKzShared::EmptyField_ = QStringLiteral("empty");
// Starts out empty; each reader in this file fills it through createListIdx2CompanyField when it
// finds it empty.
QMap<int, QString> CKzShared::listIdx2CompanyField;

// Group and key texts are the storage contract: after a rename, values saved under the old text
// are no longer found and the setting reads as its default.
const QString CKzShared::CompanyOutputFormatSettingsGroup = QStringLiteral("CompanyOutputFormats");
const QString CKzShared::CompanyOutputFormat1Field1SettingsKey = QStringLiteral("format1Field1");
const QString CKzShared::CompanyOutputFormat1Field2SettingsKey = QStringLiteral("format1Field2");
const QString CKzShared::CompanyOutputFormat1Field3SettingsKey = QStringLiteral("format1Field3");
const QString CKzShared::CompanyOutputFormat1Field2InBracketsSettingsKey =
    QStringLiteral("format1Field2InBrackets");
const QString CKzShared::CompanyOutputFormat1Field3InBracketsSettingsKey =
    QStringLiteral("format1Field3InBrackets");
const QString CKzShared::CompanyOutputFormat2Field1SettingsKey = QStringLiteral("format2Field1");
const QString CKzShared::CompanyOutputFormat2Field2SettingsKey = QStringLiteral("format2Field2");
const QString CKzShared::CompanyOutputFormat2Field3SettingsKey = QStringLiteral("format2Field3");
const QString CKzShared::CompanyOutputFormat2Field4SettingsKey = QStringLiteral("format2Field4");
const QString CKzShared::CompanyOutputFormat2Field3InBracketsSettingsKey =
    QStringLiteral("format2Field3InBrackets");
const QString CKzShared::CompanyOutputFormat2Field4InBracketsSettingsKey =
    QStringLiteral("format2Field4InBrackets");

// Start values, replaced from the settings at start-up.
int CKzShared::companyOutputFormat2FieldIdx1_ = 0;
int CKzShared::companyOutputFormat2FieldIdx2_ = 3;
int CKzShared::companyOutputFormat2FieldIdx3_ = 4;
int CKzShared::companyOutputFormat2FieldIdx4_ = 1;
bool CKzShared::companyOutputFormat2Field3InBrackets_ = false;
bool CKzShared::companyOutputFormat2Field4InBrackets_ = false;
int CKzShared::companyOutputFormat1FieldIdx1_ = 0;
int CKzShared::companyOutputFormat1FieldIdx2_ = 3;
int CKzShared::companyOutputFormat1FieldIdx3_ = 4;
bool CKzShared::companyOutputFormat1Field2InBrackets_ = false;
bool CKzShared::companyOutputFormat1Field3InBrackets_ = false;

namespace {
// The positions of one format: the plain ones, then the two bracketable ones.
struct FormatPositions
{
    // One index for format 1, two for format 2, shown in list order and never bracketed.
    QList<int> plain;
    int penultimate;
    int last;
    bool penultimateInBrackets;
    bool lastInBrackets;
};

// The builders fill this by position, so reordering the fields silently swaps separators. None of
// them is put in front of the first value shown.
struct Separators
{
    QString join;  // before a plain or the penultimate value
    QString last;  // before the last value
    QString inner; // before the last value while a bracket is open
};

using ValueOf = std::function<QString(const QString& fieldName)>;

// Reads the current state on each call, so a changed index or flag shows in the next text built.
FormatPositions format1()
{
    return {{CKzShared::companyOutputFormat1FieldIdx1()},
            CKzShared::companyOutputFormat1FieldIdx2(),
            CKzShared::companyOutputFormat1FieldIdx3(),
            CKzShared::companyOutputFormat1Field2InBrackets(),
            CKzShared::companyOutputFormat1Field3InBrackets()};
}

FormatPositions format2()
{
    return {{CKzShared::companyOutputFormat2FieldIdx1(), CKzShared::companyOutputFormat2FieldIdx2()},
            CKzShared::companyOutputFormat2FieldIdx3(),
            CKzShared::companyOutputFormat2FieldIdx4(),
            CKzShared::companyOutputFormat2Field3InBrackets(),
            CKzShared::companyOutputFormat2Field4InBrackets()};
}

// Name of the field a position shows; empty for no field (index 0 or unknown).
QString positionFieldName(int index)
{
    // Index 0 maps to the word "empty" in the list. Without this exit that word would be looked up
    // as if it were a real field.
    if (index == 0)
        return QString();
    if (CKzShared::listIdx2CompanyField.isEmpty())
        CKzShared::createListIdx2CompanyField();
    // An index outside the list yields a default-constructed, thus empty, name, so the position is
    // treated like one without a field.
    return CKzShared::listIdx2CompanyField.value(index);
}

// A value as it is shown: blanks at its ends and runs of blanks inside it go, so that a
// value of blanks only counts as empty and no text shows two blanks in a row.
QString positionValue(int index, const ValueOf& valueOf)
{
    const QString field = positionFieldName(index);
    // A position without a field never calls valueOf, so the lookups only have to deal with real
    // field names.
    return field.isEmpty() ? QString() : valueOf(field).simplified();
}

// The one composition rule of all forms. A missing value adds neither separator nor
// brackets; with both flags set the last two values share one pair of brackets.
QString compose(const FormatPositions& format, const ValueOf& valueOf, const Separators& separators)
{
    // Example with last name "Meier" as plain value, firm "Bau GmbH", type "Maler" and line
    // separators: only the last flag set gives "Meier Bau GmbH (Maler)", only the penultimate flag
    // "Meier (Bau GmbH) Maler", both flags "Meier (Bau GmbH, Maler)".
    QString text;
    for (int index : format.plain) {
        const QString value = positionValue(index, valueOf);
        if (value.isEmpty())
            continue;
        if (!text.isEmpty())
            text += separators.join;
        text += value;
    }

    // True only while a "(" written for the penultimate value still waits for its ")", which
    // happens when both flags are set.
    bool bracketOpen = false;
    const QString penultimate = positionValue(format.penultimate, valueOf);
    if (!penultimate.isEmpty()) {
        if (!text.isEmpty())
            text += separators.join;
        if (format.penultimateInBrackets) {
            text += QLatin1Char('(');
            bracketOpen = true;
        }
        text += penultimate;
        // Closed at once unless the last value wants brackets too; then the pair stays open for it
        // to share.
        if (format.penultimateInBrackets && !format.lastInBrackets) {
            text += QLatin1Char(')');
            bracketOpen = false;
        }
    }

    const QString last = positionValue(format.last, valueOf);
    if (!last.isEmpty()) {
        // An open bracket means both values sit in one pair, so the inner separator applies rather
        // than the one that may be a line break.
        if (!text.isEmpty())
            text += bracketOpen ? separators.inner : separators.last;
        // With both flags set but no penultimate value, no bracket is open yet and the last value
        // opens its own: "Meier (Maler)".
        if (format.lastInBrackets && !bracketOpen)
            text += QLatin1Char('(');
        text += last;
        if (format.lastInBrackets) {
            text += QLatin1Char(')');
            bracketOpen = false;
        }
    }
    // Reached with an open bracket when both flags are set and the last value is empty: "Meier
    // (Bau GmbH" still gets its closing bracket.
    if (bracketOpen)
        text += QLatin1Char(')');
    return text;
}

// Every one-line form (table cells, pickers, the format examples) joins its parts with one
// blank; inside shared brackets a comma keeps the two values apart.
Separators lineSeparators()
{
    return {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(", ")};
}

// Multi-line moves only the last value to a new line: "Meier, Bau GmbH", then "(Maler)" below it.
// The inner separator stays a comma in both modes, so a shared pair of brackets is never split
// across lines.
Separators reportSeparators(bool multiLine)
{
    return {QStringLiteral(", "), multiLine ? QStringLiteral("\n") : QStringLiteral(" "),
            QStringLiteral(", ")};
}

QString rowForm(const FormatPositions& format, const QSqlTableModel* model, int row)
{
    if (!model || row < 0)
        return QString();
    // The lookup captures the model pointer and is used only during the compose call below, so the
    // model has to live no longer than that.
    const ValueOf valueOf = [model, row](const QString& field) {
        // fieldIndex gives -1 for a column the model does not have; the position is then left out
        // like an empty value.
        const int column = model->fieldIndex(field);
        if (column < 0)
            return QString();
        // EditRole asks for the stored value rather than a text formatted for display.
        return model->data(model->index(row, column), Qt::EditRole).toString();
    };
    return compose(format, valueOf, lineSeparators());
}

// Only three fields are known here. A format position set to any other field, such as "city",
// stays empty and drops out of the line together with its separator.
QString valueForm(const FormatPositions& format, const QString& company, const QString& lastName,
                  const QString& type)
{
    // Captures the parameters by reference, which holds because the lookup does not outlive this
    // call.
    const ValueOf valueOf = [&](const QString& field) {
        if (field == QLatin1String("company"))
            return company;
        if (field == QLatin1String("lastname"))
            return lastName;
        if (field == QLatin1String("type"))
            return type;
        return QString();
    };
    return compose(format, valueOf, lineSeparators());
}

// A field missing from the map reads as an empty string and is skipped by compose.
QString fieldForm(const FormatPositions& format, const QMap<QString, QString>& values)
{
    const ValueOf valueOf = [&values](const QString& field) { return values.value(field); };
    return compose(format, valueOf, lineSeparators());
}

QString reportForm(const FormatPositions& format, const QMap<QString, QString>& values, bool multiLine)
{
    // A shortcut only: with no values compose would return an empty text as well.
    if (values.isEmpty())
        return QString();
    const ValueOf valueOf = [&values](const QString& field) { return values.value(field); };
    return compose(format, valueOf, reportSeparators(multiLine));
}
} // namespace

// The position in the names list is the index, so the DefaultValue constants depend on this order:
// 3 is "lastname", 4 is "company", 1 is "type". EmptyField_ has to stay first because 0 means no
// field throughout. New fields are best appended; clearing first makes repeated calls harmless.
void CKzShared::createListIdx2CompanyField()
{
    listIdx2CompanyField.clear();
    const QStringList names = {EmptyField_,
                               QStringLiteral("type"),
                               QStringLiteral("firstname"),
                               QStringLiteral("lastname"),
                               QStringLiteral("company"),
                               QStringLiteral("street"),
                               QStringLiteral("plz"),
                               QStringLiteral("city"),
                               QStringLiteral("telephone"),
                               QStringLiteral("telefax"),
                               QStringLiteral("mobile"),
                               QStringLiteral("email")};
    for (int index = 0; index < names.size(); ++index)
        listIdx2CompanyField.insert(index, names.at(index));
}

// Unlike positionFieldName, this returns the word in EmptyField_ for index 0 and for unknown
// indexes, which makes the result fit for storing.
QString CKzShared::getCompanyFieldByIndex(int index)
{
    if (listIdx2CompanyField.isEmpty())
        createListIdx2CompanyField();
    return listIdx2CompanyField.value(index, EmptyField_);
}

// Inverse of getCompanyFieldByIndex, by a case-sensitive search: "company" gives 4. An unknown
// name and EmptyField_ itself both give 0.
int CKzShared::getListIdxByCompanyField(const QString& fieldName)
{
    if (listIdx2CompanyField.isEmpty())
        createListIdx2CompanyField();
    for (auto it = listIdx2CompanyField.cbegin(); it != listIdx2CompanyField.cend(); ++it) {
        if (it.value() == fieldName)
            return it.key();
    }
    return 0;
}

// Changes the state in memory only; the stored settings keep their values until a save. The two
// flags are literals here and again in the rows of formatSettings, so a new factory value has to
// be entered in both places.
void CKzShared::setCompanyOutputFormat2Defaults()
{
    companyOutputFormat2FieldIdx1_ = CompanyOutputFormat2FieldIdx1DefaultValue;
    companyOutputFormat2FieldIdx2_ = CompanyOutputFormat2FieldIdx2DefaultValue;
    companyOutputFormat2FieldIdx3_ = CompanyOutputFormat2FieldIdx3DefaultValue;
    companyOutputFormat2FieldIdx4_ = CompanyOutputFormat2FieldIdx4DefaultValue;
    companyOutputFormat2Field3InBrackets_ = false;
    companyOutputFormat2Field4InBrackets_ = true;
}

void CKzShared::setCompanyOutputFormat1Defaults()
{
    companyOutputFormat1FieldIdx1_ = CompanyOutputFormat1FieldIdx1DefaultValue;
    companyOutputFormat1FieldIdx2_ = CompanyOutputFormat1FieldIdx2DefaultValue;
    companyOutputFormat1FieldIdx3_ = CompanyOutputFormat1FieldIdx3DefaultValue;
    companyOutputFormat1Field2InBrackets_ = false;
    companyOutputFormat1Field3InBrackets_ = true;
}

// The field name getters return an empty string for no field, not the word in EmptyField_, so
// callers can test them with isEmpty.
QString CKzShared::getCompanyFormat2OutputFieldName1()
{
    return positionFieldName(companyOutputFormat2FieldIdx1_);
}
QString CKzShared::getCompanyFormat2OutputFieldName2()
{
    return positionFieldName(companyOutputFormat2FieldIdx2_);
}
QString CKzShared::getCompanyFormat2OutputFieldName3()
{
    return positionFieldName(companyOutputFormat2FieldIdx3_);
}
QString CKzShared::getCompanyFormat2OutputFieldName4()
{
    return positionFieldName(companyOutputFormat2FieldIdx4_);
}
QString CKzShared::getCompanyFormat1OutputFieldName1()
{
    return positionFieldName(companyOutputFormat1FieldIdx1_);
}
QString CKzShared::getCompanyFormat1OutputFieldName2()
{
    return positionFieldName(companyOutputFormat1FieldIdx2_);
}
QString CKzShared::getCompanyFormat1OutputFieldName3()
{
    return positionFieldName(companyOutputFormat1FieldIdx3_);
}

QString CKzShared::getCompanyFormat2(const QSqlTableModel* model, int row)
{
    return rowForm(format2(), model, row);
}

QString CKzShared::getCompanyFormat1(const QSqlTableModel* model, int row)
{
    return rowForm(format1(), model, row);
}

QString CKzShared::getCompanyFormat2(const QString& company, const QString& lastName, const QString& type)
{
    return valueForm(format2(), company, lastName, type);
}

QString CKzShared::getCompanyFormat1(const QString& company, const QString& lastName, const QString& type)
{
    return valueForm(format1(), company, lastName, type);
}

QString CKzShared::getCompanyFormat2(const QMap<QString, QString>& values)
{
    return fieldForm(format2(), values);
}

QString CKzShared::getCompanyFormat1(const QMap<QString, QString>& values)
{
    return fieldForm(format1(), values);
}

QString CKzShared::getCompany4ReportFormat2(const QMap<QString, QString>& values, bool multiLine)
{
    return reportForm(format2(), values, multiLine);
}

QString CKzShared::getCompany4ReportFormat1(const QMap<QString, QString>& values, bool multiLine)
{
    return reportForm(format1(), values, multiLine);
}

namespace {
// One stored format setting: its key, what it reads as when absent, and the format
// state it belongs to.
struct FormatSetting
{
    // A reference, not a copy: it is bound to the static key constants, which last as long as the
    // program.
    const QString& key;
    int format;
    // Decides which pair of function pointers may be called: setFlag and flag when true, setIndex
    // and index when false. The other pair is null.
    bool isFlag;
    // A field name for an index row and a bool for a flag row, in the form saveFormat writes.
    QVariant defaultValue;
    void (*setIndex)(int);
    int (*index)();
    void (*setFlag)(bool);
    bool (*flag)();
};

// In the order the settings file carries them. A missing key reads as no field,
// company, (type) and no field, last name, company, (type).
const QVector<FormatSetting>& formatSettings()
{
    using S = CKzShared;
    // Built once, on the first call, which also fills the field list because the defaults are
    // translated from index to name, for example 4 to "company". A new setting needs just one row
    // here to be loaded, saved and listed.
    static const QVector<FormatSetting> rows = {
        {S::CompanyOutputFormat1Field1SettingsKey, 1, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat1FieldIdx1DefaultValue),
         &S::setCompanyOutputFormat1FieldIdx1, &S::companyOutputFormat1FieldIdx1, nullptr, nullptr},
        {S::CompanyOutputFormat1Field2SettingsKey, 1, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat1FieldIdx2DefaultValue),
         &S::setCompanyOutputFormat1FieldIdx2, &S::companyOutputFormat1FieldIdx2, nullptr, nullptr},
        {S::CompanyOutputFormat1Field3SettingsKey, 1, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat1FieldIdx3DefaultValue),
         &S::setCompanyOutputFormat1FieldIdx3, &S::companyOutputFormat1FieldIdx3, nullptr, nullptr},
        {S::CompanyOutputFormat1Field2InBracketsSettingsKey, 1, true, false, nullptr, nullptr,
         &S::setCompanyOutputFormat1Field2InBrackets, &S::companyOutputFormat1Field2InBrackets},
        {S::CompanyOutputFormat1Field3InBracketsSettingsKey, 1, true, true, nullptr, nullptr,
         &S::setCompanyOutputFormat1Field3InBrackets, &S::companyOutputFormat1Field3InBrackets},
        {S::CompanyOutputFormat2Field1SettingsKey, 2, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat2FieldIdx1DefaultValue),
         &S::setCompanyOutputFormat2FieldIdx1, &S::companyOutputFormat2FieldIdx1, nullptr, nullptr},
        {S::CompanyOutputFormat2Field2SettingsKey, 2, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat2FieldIdx2DefaultValue),
         &S::setCompanyOutputFormat2FieldIdx2, &S::companyOutputFormat2FieldIdx2, nullptr, nullptr},
        {S::CompanyOutputFormat2Field3SettingsKey, 2, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat2FieldIdx3DefaultValue),
         &S::setCompanyOutputFormat2FieldIdx3, &S::companyOutputFormat2FieldIdx3, nullptr, nullptr},
        {S::CompanyOutputFormat2Field4SettingsKey, 2, false,
         S::getCompanyFieldByIndex(S::CompanyOutputFormat2FieldIdx4DefaultValue),
         &S::setCompanyOutputFormat2FieldIdx4, &S::companyOutputFormat2FieldIdx4, nullptr, nullptr},
        {S::CompanyOutputFormat2Field3InBracketsSettingsKey, 2, true, false, nullptr, nullptr,
         &S::setCompanyOutputFormat2Field3InBrackets, &S::companyOutputFormat2Field3InBrackets},
        {S::CompanyOutputFormat2Field4InBracketsSettingsKey, 2, true, true, nullptr, nullptr,
         &S::setCompanyOutputFormat2Field4InBrackets, &S::companyOutputFormat2Field4InBrackets},
    };
    return rows;
}

// The pointer refers into the static table, which is never changed after it is built, so it stays
// valid. Null means the key is unknown.
const FormatSetting* findFormatSetting(const QString& key)
{
    for (const FormatSetting& row : formatSettings()) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Accepts what a stored bool turns into as text, "true" or "false", and also "0" and any casing
// such as "False". Other text, even "no", counts as true.
bool flagFromText(const QString& text)
{
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

// A key that is absent takes its default through the same text conversion as a stored one, so each
// setting of the format is overwritten and no earlier state survives. The group ends with the
// local settings object.
void restoreFormat(int format)
{
    QSettings settings;
    settings.beginGroup(CKzShared::CompanyOutputFormatSettingsGroup);
    for (const FormatSetting& row : formatSettings()) {
        if (row.format == format)
            CKzShared::applyCompanyOutputFormatSetting(row.key,
                                                       settings.value(row.key, row.defaultValue).toString());
    }
}

void saveFormat(int format)
{
    QSettings settings;
    settings.beginGroup(CKzShared::CompanyOutputFormatSettingsGroup);
    for (const FormatSetting& row : formatSettings()) {
        if (row.format != format)
            continue;
        // Fields are stored by name, not by index, so saved settings survive a change in the order
        // of the field list. An index outside the list is saved as EmptyField_ and comes back as
        // 0.
        if (row.isFlag)
            settings.setValue(row.key, row.flag());
        else
            settings.setValue(row.key, CKzShared::getCompanyFieldByIndex(row.index()));
    }
}
} // namespace

QStringList CKzShared::companyOutputFormatSettingKeys()
{
    QStringList keys;
    for (const FormatSetting& row : formatSettings())
        keys << row.key;
    return keys;
}

// An unknown key gives an invalid QVariant, which differs from the valid false of a flag that is
// off by default.
QVariant CKzShared::companyOutputFormatSettingDefault(const QString& key)
{
    const FormatSetting* row = findFormatSetting(key);
    return row ? row->defaultValue : QVariant();
}

// Takes effect in memory only, and an unknown key is ignored. restoreFormat sends each loaded
// value through here, so text from settings and text from other callers is read by the same rules.
void CKzShared::applyCompanyOutputFormatSetting(const QString& key, const QString& text)
{
    const FormatSetting* row = findFormatSetting(key);
    if (!row)
        return;
    if (row->isFlag)
        row->setFlag(flagFromText(text));
    else
        row->setIndex(getListIdxByCompanyField(text));
}

void CKzShared::restoreCompanyOutputFormat1Settings()
{
    restoreFormat(1);
}

void CKzShared::restoreCompanyOutputFormat2Settings()
{
    restoreFormat(2);
}

// The two formats share no key, so the order of the calls does not matter.
void CKzShared::restoreCompanyOutputFormatSettings()
{
    restoreFormat(1);
    restoreFormat(2);
}

void CKzShared::saveCompanyOutputFormat1Settings()
{
    saveFormat(1);
}

void CKzShared::saveCompanyOutputFormat2Settings()
{
    saveFormat(2);
}

// Writes the state of both formats, including settings that still hold their defaults; from then
// on those keys exist and a later change of a default no longer reaches them.
void CKzShared::saveCompanyOutputFormatSettings()
{
    saveFormat(1);
    saveFormat(2);
}
