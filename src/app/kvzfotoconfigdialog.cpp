/*
 * Lets the user choose the pixel size to which newly added photos are compressed. The constructor
 * builds the field and the buttons, and each show loads the stored size into the field. From there
 * the value lives in the spin box alone: the default button changes just the field, and OK writes
 * it to the settings. Cancel rejects without writing.
 */
#include "kvzfotoconfigdialog.h"

#include "kvzsizeconfiglayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

const QString KVZFotoConfigDialog::PicturePath = QStringLiteral(":/KVZMainWindow/Resources/splash.jpg");
const QString KVZFotoConfigDialog::ImageSizeSettingsKey = QStringLiteral("foto/imagesize");
const QString KVZFotoConfigDialog::Suffix = QStringLiteral(" Pixel");

KVZFotoConfigDialog::KVZFotoConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Bildgröße Fotos"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-fotos.ico")));

    spin = new QSpinBox(this);
    // The range has to come before the value: a new spin box ends at 99 and would cut the default
    // of 1000 down to that.
    spin->setRange(MinimumImageSize, MaximumImageSize);
    spin->setValue(DefaultImageSize);
    spin->setSuffix(Suffix);
    spin->setSingleStep(10);
    spin->setFixedWidth(12 * fontMetrics().horizontalAdvance(QLatin1Char('X')));

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(PicturePath).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* upper = new QHBoxLayout;
    upper->addWidget(picture);
    upper->addLayout(
        KVZSizeConfigLayout::settingsColumn(this,
                                            tr("Hier können Sie festlegen auf welche Pixelanzahl große Fotos "
                                               "komprimiert werden sollen.\nMit höheren "
                                               "Werten steigt sowohl die Bildqualität als auch die "
                                               "Dateigröße.\nDie Komprimierung erfolgt nur für neu "
                                               "hinzugefügte Fotos."),
                                            tr("Fotos komprimieren auf:"), spin));

    KVZSizeConfigLayout::Buttons buttons{};
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(KVZSizeConfigLayout::buttonRow(this, buttons, true));
    // buttonRow() fills the struct it is given, so the pointers can be taken over only after that
    // call; the connections below depend on them.
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.defaults;

    connect(okButton, &QPushButton::clicked, this, &KVZFotoConfigDialog::save_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaultButton, &QPushButton::clicked, this, &KVZFotoConfigDialog::default_clicked);
}

void KVZFotoConfigDialog::save_clicked()
{
    // value() is the bare number without the " Pixel" suffix, and the spin box keeps it within 300
    // to 5000.
    QSettings().setValue(ImageSizeSettingsKey, spin->value());
    accept();
}

void KVZFotoConfigDialog::default_clicked()
{
    // Nothing is stored yet: Cancel after this leaves the setting as it was.
    spin->setValue(DefaultImageSize);
}

// Reloading here drops a number left in the field by an earlier cancelled run. A stored text that
// is no number reads as 0 and so shows as 300.
void KVZFotoConfigDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A stored value outside the range shows (and is saved) at the nearest bound.
    spin->setValue(QSettings().value(ImageSizeSettingsKey, DefaultImageSize).toInt());
}
