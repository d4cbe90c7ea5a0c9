/*
 * Keeps small facts about the diary as key and value rows of its meta table, and shows the data
 * protection notice. The setters and getters are thin: writeKey() and readKey() do the work, and
 * both find their row through findKeyRow(). Each write is submitted at once, without waiting for
 * the diary to be saved. The notice does not touch the diary, as its opt-out lives in the
 * application settings.
 */
#include "kvzdocument.h"

#include "ckzsettings.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QCheckBox>
#include <QLocale>
#include <QMessageBox>

namespace {
const QString KeyNoFileSizeWarning = QStringLiteral("NoFileSizeWarning");
const QString KeyExportedTo = QStringLiteral("exportedTo");
const QString KeyExportedFrom = QStringLiteral("exportedFrom");
const QString KeyMasterDataImportVersion = QStringLiteral("masterDataImportVersion");
const QString KeyImageUploadMessage1 = QStringLiteral("ImageUploadAdvertisingMessage1Shown");
const QString KeyImageUploadMessage2 = QStringLiteral("ImageUploadAdvertisingMessage2Shown");
const QString KeyDefectManagerPath = QStringLiteral("vondrasuiteDatabasePath");
// Serves both writing and reading of the import version, so changing it would make stored values
// unreadable. It holds whole seconds; milliseconds are dropped.
const QString TimeStampFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

const QString LanguageSettingsKey = QStringLiteral("language");
const QString DontShowDataProtectionKey = QStringLiteral("Messages/dontShowDataProtectionMsg");
constexpr int LanguageGerman = 42;
constexpr int LanguageGermanUserTexts = 53;
const QString ConsentSampleUrl =
    QStringLiteral("https://www.tramveld.de/download/Muster-Einwilligungserklaerung.txt");

const QString KeyColumn = QStringLiteral("key");
const QString ValueColumn = QStringLiteral("value");

// The first row whose key equals the key exactly, after all rows were fetched; -1 when none.
int findKeyRow(KVZSqlTableModel* model, const QString& key)
{
    // Without a model a key counts as absent, so reads fall back to their defaults.
    if (!model)
        return -1;
    model->fetch_all();
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (model->data(row, KeyColumn, Qt::EditRole).toString() == key)
            return row;
    }
    return -1;
}

// An absent key gives an invalid QVariant, which converts to 0 or an empty string. The int getters
// therefore cannot tell a stored 0 from no entry.
QVariant readKey(KVZSqlTableModel* model, const QString& key)
{
    const int row = findKeyRow(model, key);
    return row < 0 ? QVariant() : model->data(row, ValueColumn, Qt::EditRole);
}

// Sets or appends the key and writes the meta table at once.
void writeKey(KVZSqlTableModel* model, const QString& key, const QVariant& value)
{
    if (!model)
        return;
    // An existing row is updated in place, so writing a key again does not add a second row for
    // it.
    const int row = findKeyRow(model, key);
    if (row >= 0)
        model->setData(row, ValueColumn, value.toString(), Qt::EditRole);
    else
        model->appendRow({{KeyColumn, key}, {ValueColumn, value}});
    model->submitAll();
}

QString dataProtectionText()
{
    // The placeholder stands twice in the text, as link target and as visible label; the one arg()
    // call fills both.
    return QStringLiteral(
               "<p>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen "
               "Daten "
               "veröffentlichen, oder per Cloud synchronisieren, müssen die betroffenen Personen sich zuvor "
               "damit "
               "einverstanden erklärt haben.<br><br>Muster-Einwilligungserklärung: "
               "<a href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\">%1</span></a>"
               "<br><br>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in "
               "generalisierter Form, z.B.: \"Architekt\", \"Bauherr\" oder über Initialen, z.B. "
               "\"Mitarbeiter M.M. der Firma Mustermann\".</p>")
        .arg(ConsentSampleUrl.toHtmlEscaped());
}
} // namespace

void KVZDocument::setNoFileSizeWarning()
{
    writeKey(modelMeta(), KeyNoFileSizeWarning, 1);
}

int KVZDocument::noFileSizeWarning()
{
    return readKey(modelMeta(), KeyNoFileSizeWarning).toInt();
}

bool KVZDocument::exportedTo()
{
    // Only the presence of the key counts. Its value is not read, so even an empty one gives true.
    return findKeyRow(modelMeta(), KeyExportedTo) >= 0;
}

bool KVZDocument::exportedFrom()
{
    return findKeyRow(modelMeta(), KeyExportedFrom) >= 0;
}

void KVZDocument::setMasterDataImportVersion(const QDateTime& version)
{
    // An invalid date would be formatted as an empty string and overwrite the version stored
    // before.
    if (!version.isValid())
        return;
    writeKey(modelMeta(), KeyMasterDataImportVersion, version.toString(TimeStampFormat));
}

QDateTime KVZDocument::masterDataImportVersion()
{
    // An absent key or a text in another format gives an invalid QDateTime, so callers have to
    // test isValid().
    return QDateTime::fromString(readKey(modelMeta(), KeyMasterDataImportVersion).toString(),
                                 TimeStampFormat);
}

void KVZDocument::setImageUploadAdvertisingMessage1Shown()
{
    writeKey(modelMeta(), KeyImageUploadMessage1, 1);
}

void KVZDocument::setImageUploadAdvertisingMessage2Shown()
{
    writeKey(modelMeta(), KeyImageUploadMessage2, 1);
}

int KVZDocument::imageUploadAdvertisingMessage1Shown()
{
    return readKey(modelMeta(), KeyImageUploadMessage1).toInt();
}

int KVZDocument::imageUploadAdvertisingMessage2Shown()
{
    return readKey(modelMeta(), KeyImageUploadMessage2).toInt();
}

void KVZDocument::setVondrasuiteDatabasePath(const QString& path)
{
    writeKey(modelMeta(), KeyDefectManagerPath, path);
    // Unlike the message flags above, a new path sets the modified flag here, and so does its
    // removal below.
    doc_modified = true;
}

void KVZDocument::removeVondrasuiteDatabasePath()
{
    KVZSqlTableModel* model = modelMeta();
    const int row = findKeyRow(model, KeyDefectManagerPath);
    // With no such key there is nothing to remove, and the document is not marked as modified.
    if (row < 0)
        return;
    model->removeRows(row, 1);
    model->submitAll();
    doc_modified = true;
}

QString KVZDocument::getVondrasuiteDatabasePath()
{
    return readKey(modelMeta(), KeyDefectManagerPath).toString();
}

void KVZDocument::showDataProtectionMessage()
{
    CKzSettings settings;
    // A language stored in the settings wins; the system language is only the default.
    const int language = settings.value(LanguageSettingsKey, int(QLocale::system().language())).toInt();
    // The notice exists in German only.
    if (language != LanguageGerman && language != LanguageGermanUserTexts)
        return;
    if (settings.value(DontShowDataProtectionKey, false).toBool())
        return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Erfassung personenbezogener Daten"),
                    dataProtectionText(), QMessageBox::Ok, KVZDocumentHooks::parentWidget());
    box.setTextFormat(Qt::RichText);
    // Lets the user follow the link in the text with mouse or keyboard.
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The box owns the check box, so its state must be read while the box still exists.
    auto* dontShow = new QCheckBox(QStringLiteral("Diese Meldung nicht mehr anzeigen"), &box);
    box.setCheckBox(dontShow);
    KVZMessageBox::exec(box);
    if (dontShow->isChecked())
        settings.setValue(DontShowDataProtectionKey, true);
}
