#pragma once

#include <QDialog>

class QSpinBox;
class QWidget;

// What the two size settings dialogs share: one spin box bound to one integer
// setting, loaded on every show, stored by "OK" and reset by "Standardeinstellung".
class KVZSizeConfigDialog : public QDialog
{
    Q_OBJECT

public:
    QSpinBox* spinBox() const { return spin; }

public slots:
    void save_clicked();
    void default_clicked();

protected:
    // Creates the spin box (range, default value, step 10); the subclass finishes it
    // and then calls buildLayout.
    KVZSizeConfigDialog(QWidget* parent, const QString& key, int defaults, int minimum, int maximum);

    // The explanation, the labelled spin box and the button row; `leading` (may be
    // null) stands left of the explanation.
    void buildLayout(QWidget* leading, const QString& explanation, const QString& label);

    void showEvent(QShowEvent* event) override;

private:
    const QString settingsKey;
    const int defaultValue;
    QSpinBox* spin = nullptr;
};
