#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

// "Einstellungen Stammdaten Export": the size in MB of a diary file above which opening
// it suggests a follow-up file (setting "file/FileSize").
class KVZFileSizeConfigDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString FileSizeSettingsKey;
    static constexpr int DefaultFileSize = 100;
    static constexpr int MinimumFileSize = 0;
    static constexpr int MaximumFileSize = 2000;

    explicit KVZFileSizeConfigDialog(QWidget* parent);

    QSpinBox* spinBox() const { return spin; }

public slots:
    void save_clicked();
    void default_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* defaultButton = nullptr;
    QSpinBox* spin = nullptr;
};
