#include "kvzfotoconfigdialog.h"

#include "kvzphotosize.h"

#include <QIcon>
#include <QLabel>
#include <QSpinBox>

const QString KVZFotoConfigDialog::PicturePath = QStringLiteral(":/KVZMainWindow/Resources/splash.jpg");
const QString KVZFotoConfigDialog::ImageSizeSettingsKey = QStringLiteral("foto/imagesize");
const QString KVZFotoConfigDialog::Suffix = QStringLiteral(" Pixel");

KVZFotoConfigDialog::KVZFotoConfigDialog(QWidget* parent)
    : KVZSizeConfigDialog(parent, ImageSizeSettingsKey, DefaultImageSize, KVZPhotoSize::MinImageSize,
                          KVZPhotoSize::MaxImageSize)
{
    setWindowTitle(tr("Bildgröße Fotos"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-fotos.ico")));

    spinBox()->setSuffix(Suffix);
    spinBox()->setFixedWidth(12 * fontMetrics().horizontalAdvance(QLatin1Char('X')));

    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(PicturePath).scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    buildLayout(picture,
                tr("Hier können Sie festlegen auf welche Pixelanzahl große Fotos "
                   "komprimiert werden sollen.\nMit höheren "
                   "Werten steigt sowohl die Bildqualität als auch die "
                   "Dateigröße.\nDie Komprimierung erfolgt nur für neu "
                   "hinzugefügte Fotos."),
                tr("Fotos komprimieren auf:"));
}
