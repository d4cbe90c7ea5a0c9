#pragma once

#include <QDialog>

class QSpinBox;

// "Bildgröße Skizzen": the width and height in pixels of the blank picture of a new sketch.
class KVZSketchSizeDialog : public QDialog
{
    Q_OBJECT

public:
    static const QString SketchWidthSettingsKey;
    static const QString SketchHeightSettingsKey;

    explicit KVZSketchSizeDialog(QWidget* parent);
    // Runs the dialog over the parent (the settings menu and the photo window).
    static void run(QWidget* parent);

    QSpinBox* widthSpinBox() const { return widthSpin; }
    QSpinBox* heightSpinBox() const { return heightSpin; }

public slots:
    void slotSaveClicked();
    void slotDefaultClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSpinBox* widthSpin;
    QSpinBox* heightSpin;
};
