#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

// "Bildgröße Fotos": the edge in pixels of the square into which new photos are fitted
// when they are stored (setting "foto/imagesize").
class KVZFotoConfigDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString PicturePath;
    static const QString ImageSizeSettingsKey;
    static const QString Suffix;
    // The edge used while nothing is stored (the printout configuration's default).
    static constexpr int DefaultImageSize = 1000;
    static constexpr int MinimumImageSize = 300;
    static constexpr int MaximumImageSize = 5000;

    explicit KVZFotoConfigDialog(QWidget* parent);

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
