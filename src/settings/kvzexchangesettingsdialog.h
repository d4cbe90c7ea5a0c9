#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QRadioButton;
class QTextStream;

// "Einstellungen speichern/laden": saves the user's configuration into a settings
// file (*.sxf), loads one, or restores one of the automatic backups that every save
// of a diary writes. The file itself is KVZSettingsFile's; each area registers the
// sections of its keys.
class KVZExchangeSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString TOK_CompanyFormatSettings;
    static constexpr const char* IconPath =
        ":/KVZMainWindow/Resources/6 Einstellungen/12-einstellungen-sichern-laden.ico";

    explicit KVZExchangeSettingsDialog(QWidget* parent);

    // Asks for the file and writes it; false when cancelled or not written.
    bool exportSettings();
    // Asks, then for the file, and reads it; false when cancelled, when there is
    // nothing to restore or when the reading stopped.
    bool importSettings(bool restore);

    // Registers this area's sections with the settings file (start-up).
    static void registerSections();
    // Writes the settings file without asking (the backups at every save).
    static bool exportSettings(const QString& fileName);
    // Reads a settings file without asking; false when it cannot be opened or was
    // refused (nothing of it is stored then).
    static bool readSettingsFile(const QString& fileName, QWidget* parent = nullptr, bool restore = false);
    bool readNextLine(QTextStream& stream, int& lineNo, QString& line);

    QRadioButton* radioSave = nullptr;
    QRadioButton* radioLoad = nullptr;
    QRadioButton* radioRestore = nullptr;
    QPushButton* buttonOk = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    void accept_clicked();

private:
    bool readChosenFile(const QString& fileName, bool restore);
};
