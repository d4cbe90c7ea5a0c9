#include "kvzfilesizeconfigdialog.h"

#include "kvzsizeconfiglayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

const QString KVZFileSizeConfigDialog::FileSizeSettingsKey = QStringLiteral("file/FileSize");

KVZFileSizeConfigDialog::KVZFileSizeConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Einstellungen Stammdaten Export"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/10-einstellungen-stammdaten.ico")));

    spin = new QSpinBox(this);
    spin->setRange(MinimumFileSize, MaximumFileSize);
    spin->setValue(DefaultFileSize);
    spin->setSingleStep(10);
    spin->setFixedWidth(10 * fontMetrics().horizontalAdvance(QLatin1Char('X')));

    auto* upper = new QHBoxLayout;
    upper->addLayout(KVZSizeConfigLayout::settingsColumn(
        this,
        tr("Hier stellen Sie die Dateigröße ein, ab der beim Laden eine\nAufforderung zum Anlegen einer "
           "Folgedatei "
           "angezeigt wird.\nHiermit wird das übermäßige Anwachsen der Datei vermieden.\n"),
        tr("Dateigröße (in MB):"), spin));

    KVZSizeConfigLayout::Buttons buttons{};
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(upper);
    layout->addLayout(KVZSizeConfigLayout::buttonRow(this, buttons, true));
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    defaultButton = buttons.defaults;

    connect(okButton, &QPushButton::clicked, this, &KVZFileSizeConfigDialog::save_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(defaultButton, &QPushButton::clicked, this, &KVZFileSizeConfigDialog::default_clicked);
}

void KVZFileSizeConfigDialog::save_clicked()
{
    QSettings().setValue(FileSizeSettingsKey, spin->value());
    accept();
}

void KVZFileSizeConfigDialog::default_clicked()
{
    spin->setValue(DefaultFileSize);
}

void KVZFileSizeConfigDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    spin->setValue(QSettings().value(FileSizeSettingsKey, DefaultFileSize).toInt());
}
