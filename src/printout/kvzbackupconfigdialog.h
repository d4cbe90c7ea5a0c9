#pragma once

#include "kvzbackupgenerations.h"
#include "kvzintegritycheck.h"

#include <QDialog>

class QPushButton;
class QSpinBox;

// "Datensicherung Backups": how many backup files a save keeps.
class KVZBackupConfigDialog : public QDialog
{
    Q_OBJECT
public:
    // The key the save reads when it rotates the backups.
    static constexpr const char* NumberOfBackupsSettingsKey = KVZIntegrityCheck::NumberOfBackupsKey;
    static constexpr int DefaultNumberOfBackups = 4;

    explicit KVZBackupConfigDialog(QWidget* parent);

    QSpinBox* spinBox() const { return spinBoxBackups; }

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void save_clicked();
    void default_clicked();

private:
    QPushButton* buttonOk;
    QPushButton* buttonCancel;
    QPushButton* buttonDefaults;
    QSpinBox* spinBoxBackups;
};
