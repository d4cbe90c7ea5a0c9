#pragma once

#include "kvzsizeconfigdialog.h"

// "Bildgröße Fotos": the edge in pixels of the square into which new photos are fitted
// when they are stored (setting "foto/imagesize").
class KVZFotoConfigDialog : public KVZSizeConfigDialog
{
    Q_OBJECT

public:
    static const QString PicturePath;
    static const QString ImageSizeSettingsKey;
    static const QString Suffix;
    // The edge used while nothing is stored (the printout configuration's default).
    static constexpr int DefaultImageSize = 1000;

    explicit KVZFotoConfigDialog(QWidget* parent);
};
