/*
 * Edits the stored width and height of new sketches in two spin boxes. The constructor fills them
 * with defaults, showEvent then replaces these with the stored values, and only slotSaveClicked
 * writes to the settings. The defaults button changes just the boxes, so Cancel afterwards leaves
 * the stored size as it was.
 */
#include "kvzsketchsizedialog.h"

#include "ckzsettings.h"
#include "kvzdialogs.h"
#include "kvzphotosize.h"
#include "kvzsizeconfiglayout.h"

#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

const QString KVZSketchSizeDialog::SketchWidthSettingsKey =
    QLatin1String(KVZPhotoSize::SketchWidthSettingsKey);
const QString KVZSketchSizeDialog::SketchHeightSettingsKey =
    QLatin1String(KVZPhotoSize::SketchHeightSettingsKey);

namespace {
QSpinBox* sizeSpinBox(QDialog* dialog, int value)
{
    auto* spin = new QSpinBox(dialog);
    // The range must come before the value: a new QSpinBox ends at 99 and would cut a larger value
    // down to that.
    spin->setRange(KVZPhotoSize::MinSketchSide, KVZPhotoSize::MaxSketchSide);
    spin->setSingleStep(10);
    spin->setValue(value);
    spin->setFixedWidth(10 * dialog->fontMetrics().horizontalAdvance(QLatin1Char('X')));
    return spin;
}
} // namespace

// The spin boxes are made after the QDialog base, which they need as parent and for its font
// metrics.
KVZSketchSizeDialog::KVZSketchSizeDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      widthSpin(sizeSpinBox(this, KVZPhotoSize::DefaultSketchWidth)),
      heightSpin(sizeSpinBox(this, KVZPhotoSize::DefaultSketchHeight))
{
    setWindowTitle(tr("Bildgröße Skizzen"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/03-einstellungen-zeichnungen.ico")));

    auto* sizes = new QFormLayout;
    sizes->setContentsMargins(4, 20, 4, 10);
    sizes->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizes->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    sizes->addRow(new QLabel(tr("Skizzenbreite (in Pixel):"), this), widthSpin);
    sizes->addRow(new QLabel(tr("Skizzenhöhe (in Pixel):"), this), heightSpin);

    KVZSizeConfigLayout::Buttons buttons{};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt "
                                    "werden.\nMit höheren Werten steigt sowohl die Bildqualität als auch die "
                                    "Dateigröße.\n"),
                                 this));
    layout->addLayout(sizes);
    // buttonRow() fills in the button pointers, so it has to run before the connects below use
    // them.
    layout->addLayout(KVZSizeConfigLayout::buttonRow(this, buttons, true));

    connect(buttons.defaults, &QPushButton::clicked, this, &KVZSketchSizeDialog::slotDefaultClicked);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.ok, &QPushButton::clicked, this, &KVZSketchSizeDialog::slotSaveClicked);
}

void KVZSketchSizeDialog::run(QWidget* parent)
{
    // The dialog lives on the stack, and its child widgets go with it when run() returns.
    KVZSketchSizeDialog dialog(parent);
    KVZDialogs::exec(&dialog);
}

void KVZSketchSizeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A stored text that is no number shows as 0.
    const CKzSettings settings;
    // A missing key gives the default. The spin box moves a number outside its range to the
    // nearest limit, and OK then stores that limit.
    widthSpin->setValue(settings.value(SketchWidthSettingsKey, KVZPhotoSize::DefaultSketchWidth).toInt());
    heightSpin->setValue(settings.value(SketchHeightSettingsKey, KVZPhotoSize::DefaultSketchHeight).toInt());
}

void KVZSketchSizeDialog::slotSaveClicked()
{
    CKzSettings settings;
    settings.setValue(SketchWidthSettingsKey, widthSpin->value());
    settings.setValue(SketchHeightSettingsKey, heightSpin->value());
    accept();
}

void KVZSketchSizeDialog::slotDefaultClicked()
{
    widthSpin->setValue(KVZPhotoSize::DefaultSketchWidth);
    heightSpin->setValue(KVZPhotoSize::DefaultSketchHeight);
}
