#pragma once

#include "kvzsizeconfigdialog.h"

// "Einstellungen Stammdaten Export": the size in MB of a diary file above which opening
// it suggests a follow-up file (setting "file/FileSize").
class KVZFileSizeConfigDialog : public KVZSizeConfigDialog
{
    Q_OBJECT

public:
    static const QString FileSizeSettingsKey;
    static constexpr int DefaultFileSize = 100;
    static constexpr int MinimumFileSize = 0;
    static constexpr int MaximumFileSize = 2000;

    explicit KVZFileSizeConfigDialog(QWidget* parent);
};
