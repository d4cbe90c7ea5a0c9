#include "kvzexchangesettingsdialog.h"

#include "ckzshared.h"
#include "kvzmessagebox.h"
#include "kvzsettingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTextStream>

const QString KVZExchangeSettingsDialog::TOK_CompanyFormatSettings =
    QStringLiteral("$KVZ$TOK_CompanyFormatSettings");

namespace {
// A value line holds one line: a line break inside a value would shift every
// following value of the file.
QString valueLine(const QVariant& value)
{
    QString text = value.toString();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}
} // namespace

void KVZExchangeSettingsDialog::registerSections()
{
    KVZSettingsFile::registerSection(TOK_CompanyFormatSettings, &writeCompanyFormatSection);
}

bool KVZExchangeSettingsDialog::exportSettings(const QString& fileName)
{
    registerSections();
    return KVZSettingsFile::write(fileName);
}

void KVZExchangeSettingsDialog::writeCompanyFormatSection(QTextStream& out)
{
    // The stored settings, not the format state in use: a dialog's unconfirmed
    // changes are not part of the configuration.
    const QSettings settings;
    for (const QString& key : CKzShared::companyOutputFormatSettingKeys()) {
        const QString path = CKzShared::CompanyOutputFormatSettingsGroup + QLatin1Char('/') + key;
        const QVariant value = settings.contains(path) ? settings.value(path)
                                                       : CKzShared::companyOutputFormatSettingDefault(key);
        out << valueLine(value) << '\n';
    }
}

bool KVZExchangeSettingsDialog::readSettingsFile(const QString& fileName, QWidget* parent)
{
    if (fileName.isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNo = 0;
    QString line;
    while (!in.atEnd()) {
        if (!readNextLine(in, lineNo, line, parent))
            return false;
        if (line.trimmed() == TOK_CompanyFormatSettings && !readCompanyFormatSection(in, lineNo, parent))
            return false;
    }
    return true;
}

bool KVZExchangeSettingsDialog::readNextLine(QTextStream& stream, int& lineNo, QString& line, QWidget* parent)
{
    ++lineNo;
    if (stream.atEnd()) {
        KVZMessageBox::critical(
            parent, QCoreApplication::translate("KVZExchangeSettingsDialog", "Fehler"),
            QCoreApplication::translate("KVZExchangeSettingsDialog", "unerwartetes Dateiende in Zeile %1!")
                .arg(lineNo));
        return false;
    }
    line = stream.readLine();
    return true;
}

bool KVZExchangeSettingsDialog::readCompanyFormatSection(QTextStream& in, int& lineNo, QWidget* parent)
{
    QSettings settings;
    settings.beginGroup(CKzShared::CompanyOutputFormatSettingsGroup);
    QString line;
    for (const QString& key : CKzShared::companyOutputFormatSettingKeys()) {
        if (!readNextLine(in, lineNo, line, parent))
            return false;
        // Stored as read, so the next export writes the same text back.
        settings.setValue(key, line);
        CKzShared::applyCompanyOutputFormatSetting(key, line);
    }
    return true;
}
