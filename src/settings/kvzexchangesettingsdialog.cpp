/*
 * Lets the user save the settings to a file, load them from one or restore an automatic backup,
 * and supplies the company format section of that file. The dialog only chooses the file and
 * reports errors; KVZSettingsFile does the writing and reading and calls back the two section
 * functions, which registerSections must have entered before. Both functions walk the same key
 * list, so a value is found by its position. The static functions do the same work without asking
 * for a file.
 */
#include "kvzexchangesettingsdialog.h"

#include "ckzshared.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"
#include "kvzsavefile.h"
#include "kvzsettingsfile.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QVBoxLayout>

// Identifies the company format section when registerSections enters it with the settings file.
const QString KVZExchangeSettingsDialog::TOK_CompanyFormatSettings =
    QStringLiteral("$KVZ$TOK_CompanyFormatSettings");

namespace {
// The macro only marks the text for translation; tr(FileFilter) looks it up when a file dialog
// opens. The context named here therefore has to stay the class name.
const char* const FileFilter =
    QT_TRANSLATE_NOOP("KVZExchangeSettingsDialog", "Settings Exchange Files (*.sxf)");

void writeCompanyFormatSection(QTextStream& out)
{
    // The stored settings, not the format state in use: a dialog's unconfirmed
    // changes are not part of the configuration.
    const QSettings settings;
    // Writes one line per key without the key's name, so the order of the list is part of the file
    // format. A key that is not stored still gets a line with its default; otherwise the later
    // values would move up to the wrong keys.
    for (const QString& key : CKzShared::companyOutputFormatSettingKeys()) {
        const QString path = CKzShared::CompanyOutputFormatSettingsGroup + QLatin1Char('/') + key;
        const QVariant value = settings.contains(path) ? settings.value(path)
                                                       : CKzShared::companyOutputFormatSettingDefault(key);
        out << KVZSettingsFile::valueLine(value) << '\n';
    }
}

bool readCompanyFormatSection(KVZSettingsFile::Reader& in)
{
    // The reader decides which settings receive the values. While it is checking, they are stored
    // there but not applied to the running program.
    QSettings& settings = in.settings();
    settings.beginGroup(CKzShared::CompanyOutputFormatSettingsGroup);
    QString line;
    for (const QString& key : CKzShared::companyOutputFormatSettingKeys()) {
        if (!in.next(line)) {
            // Closed on this path too, because the settings object belongs to the reader and an
            // open group would prefix the keys used after it.
            settings.endGroup();
            return false;
        }
        // Stored as read, so the next export writes the same text back.
        settings.setValue(key, line);
        if (!in.checking())
            CKzShared::applyCompanyOutputFormatSetting(key, line);
    }
    settings.endGroup();
    return true;
}
} // namespace

KVZExchangeSettingsDialog::KVZExchangeSettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    buttonCancel = new QPushButton(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    buttonOk = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                               tr("OK"), this);
    buttonOk->setDefault(true);
    // The three radio buttons exclude each other because they share this dialog as parent,
    // although the layout sets the third apart.
    radioSave = new QRadioButton(tr("Einstellungen speichern"), this);
    radioLoad = new QRadioButton(tr("Einstellungen laden"), this);
    radioRestore = new QRadioButton(tr("automatische Sicherung der Einstellungen wiederherstellen"), this);
    setWindowTitle(tr("Einstellungen speichern/laden"));
    setWindowIcon(QIcon(QLatin1String(IconPath)));

    auto* choices = new QVBoxLayout;
    choices->addWidget(radioSave);
    choices->addWidget(radioLoad);
    choices->addStretch();
    choices->addWidget(radioRestore);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonOk);
    buttons->addWidget(buttonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addLayout(buttons);

    // Saving is preselected, so a plain OK does not start by overwriting the settings.
    radioSave->setChecked(true);
    connect(buttonOk, &QPushButton::clicked, this, &KVZExchangeSettingsDialog::accept_clicked);
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void KVZExchangeSettingsDialog::registerSections()
{
    // Has to run before the first settings file is written or read, or this section takes no part
    // in it.
    KVZSettingsFile::registerSection(KVZSettingsFile::CompanyFormat, TOK_CompanyFormatSettings,
                                     &writeCompanyFormatSection, &readCompanyFormatSection);
}

void KVZExchangeSettingsDialog::accept_clicked()
{
    bool done = false;
    if (radioSave->isChecked())
        done = exportSettings();
    else
        done = importSettings(radioRestore->isChecked());
    // After a cancelled or failed action the dialog stays open, so the user can choose again.
    if (done)
        accept();
}

bool KVZExchangeSettingsDialog::exportSettings()
{
    const QString fileName = KVZFileDialogHelper::getSaveFileName(
        this, tr("Einstellungen speichern"), KVZFileDialogHelper::documentsOrHome(), tr(FileFilter), nullptr,
        QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault, QLatin1String(KVZSettingsFile::Suffix));
    if (fileName.isEmpty())
        return false;
    // The file is written through a callback, which leaves opening, finishing and the outcome to
    // KVZSaveFile.
    return KVZSaveFile::write(this, fileName, [](QIODevice& file) { KVZSettingsFile::writeTo(file); });
}

bool KVZExchangeSettingsDialog::exportSettings(const QString& fileName)
{
    return KVZSettingsFile::write(fileName);
}

bool KVZExchangeSettingsDialog::importSettings(bool restore)
{
    // Cancel is the default button, so pressing Enter leaves the settings as they are. The
    // question comes before the choice of a file, for loading and restoring alike.
    if (KVZMessageBox::question(
            this, tr("Einstellungen laden"),
            tr("Vorhandene Einstellungen werden überschrieben und gehen verloren.\nMöchten "
               "Sie dennoch Einstellungen laden?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    QString start = KVZFileDialogHelper::documentsOrHome();
    if (restore) {
        // A restore starts in the program's data folder and not in the documents. If that folder
        // does not exist there is nothing to offer, and the file dialog is not opened.
        start = QStandardPaths::writableLocation(QStandardPaths::DataLocation);
        if (!QDir(start).exists()) {
            KVZMessageBox::critical(this, tr("Fehler"),
                                    tr("Es existieren keine gespeicherten Einstellungen."));
            return false;
        }
    }
    const QString fileName =
        KVZFileDialogHelper::getOpenFileName(this, tr("Einstellungen laden"), start, tr(FileFilter), nullptr,
                                             QFileDialog::Options(), KVZFileDialogHelper::FileDialogDefault);
    if (fileName.isEmpty())
        return false;
    return readChosenFile(fileName, restore);
}

bool KVZExchangeSettingsDialog::readChosenFile(const QString& fileName, bool restore)
{
    // Only a file that cannot be opened gets a message here; a stopped reading returns false
    // without one.
    switch (KVZSettingsFile::read(fileName, this, restore)) {
    case KVZSettingsFile::Complete:
        return true;
    case KVZSettingsFile::CannotOpen:
        KVZMessageBox::critical(
            this, tr("Dateifehler"),
            tr("Die Datei %1 konnte nicht geöffnet werden.").arg(QDir::toNativeSeparators(fileName)));
        return false;
    case KVZSettingsFile::Stopped:
        break;
    }
    return false;
}

bool KVZExchangeSettingsDialog::readSettingsFile(const QString& fileName, QWidget* parent, bool restore)
{
    // A file that cannot be opened and a stopped reading both give false, and no message is added
    // here.
    return KVZSettingsFile::read(fileName, parent, restore) == KVZSettingsFile::Complete;
}

bool KVZExchangeSettingsDialog::readNextLine(QTextStream& stream, int& lineNo, QString& line)
{
    return KVZSettingsFile::readNextLine(stream, lineNo, line, this);
}
