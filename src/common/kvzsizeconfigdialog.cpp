/*
 * Edits one integer setting through a spin box. The constructor creates the box and buildLayout
 * places it, so buildLayout must run afterwards. Each show loads the stored value over what the
 * box held; OK writes it back, while cancelling leaves the setting as it was.
 */
#include "kvzsizeconfigdialog.h"

#include "kvzsizeconfiglayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

KVZSizeConfigDialog::KVZSizeConfigDialog(QWidget* parent, const QString& key, int defaults, int minimum,
                                         int maximum)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), settingsKey(key),
      defaultValue(defaults)
{
    spin = new QSpinBox(this);
    // The range comes before the value: a new QSpinBox spans 0 to 99, so a default of 400 set
    // first would be cut to 99.
    spin->setRange(minimum, maximum);
    spin->setValue(defaultValue);
    spin->setSingleStep(10);
}

void KVZSizeConfigDialog::buildLayout(QWidget* leading, const QString& explanation, const QString& label)
{
    auto* upper = new QHBoxLayout;
    if (leading)
        upper->addWidget(leading);
    upper->addLayout(KVZSizeConfigLayout::settingsColumn(this, explanation, label, spin));

    KVZSizeConfigLayout::Buttons buttons{};
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(KVZSizeConfigLayout::buttonRow(this, buttons, true));

    connect(buttons.ok, &QPushButton::clicked, this, &KVZSizeConfigDialog::save_clicked);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.defaults, &QPushButton::clicked, this, &KVZSizeConfigDialog::default_clicked);
}

void KVZSizeConfigDialog::save_clicked()
{
    QSettings().setValue(settingsKey, spin->value());
    accept();
}

void KVZSizeConfigDialog::default_clicked()
{
    // Changes only the box; the stored setting keeps its value until OK is clicked.
    spin->setValue(defaultValue);
}

void KVZSizeConfigDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A stored value outside the range shows (and is saved) at the nearest bound.
    spin->setValue(QSettings().value(settingsKey, defaultValue).toInt());
}
