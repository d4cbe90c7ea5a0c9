/*
 * Lets the user edit the page margins kept in the shared configuration. The constructor copies
 * them into the spin boxes, and changes stay there until save_clicked writes them back and closes
 * the dialog. default_clicked touches the boxes alone, so cancelling afterwards still leaves the
 * configuration as it was.
 */
#include "ckzprintoutsettings.h"

#include "ckzbuttonrow.h"
#include "ckzconfig.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CKzPrintoutSettings::CKzPrintoutSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      buttonOk(new QPushButton(tr("OK"))), buttonCancel(new QPushButton(tr("Abbrechen"))),
      buttonDefaults(new QPushButton(tr("Standardeinstellungen"))), spinBoxLeft(new QSpinBox),
      spinBoxRight(new QSpinBox), spinBoxTop(new QSpinBox), spinBoxBottom(new QSpinBox)
{
    setWindowTitle(tr("Druckeinstellungen"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/05-einstellungen-drucken.ico")));
    buttonOk->setDefault(true);

    const CKzConfig* config = CKzConfig::self();
    // Boxes and labels are matched by their index, so both lists must keep the same order: left,
    // right, top, bottom.
    const QList<QPair<QSpinBox*, int>> boxes = {{spinBoxLeft, config->leftMargin},
                                                {spinBoxRight, config->rightMargin},
                                                {spinBoxTop, config->topMargin},
                                                {spinBoxBottom, config->bottomMargin}};
    const QStringList labels = {tr("Links:"), tr("Rechts:"), tr("Oben:"), tr("Unten:")};
    auto* group = new QGroupBox(tr("Seitenränder"));
    auto* grid = new QGridLayout(group);
    for (int row = 0; row < boxes.size(); ++row) {
        QSpinBox* box = boxes.at(row).first;
        box->setSuffix(tr(" mm"));
        // The range comes before the value, because a spin box cuts a value to its current range,
        // which is 0 to 99 at first. A stored margin outside the limits is shown as the nearest
        // limit, and OK then saves that.
        box->setRange(CKzConfig::MinimumMargin, CKzConfig::MaximumMargin);
        box->setValue(boxes.at(row).second);
        grid->addWidget(new QLabel(labels.at(row)), row, 0);
        grid->addWidget(box, row, 1);
    }

    QHBoxLayout* buttons = CKzButtonRow::make(buttonDefaults, buttonOk, buttonCancel);

    // The widgets were created without a parent; the layouts place them under the dialog, which
    // deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOk, &QPushButton::clicked, this, &CKzPrintoutSettings::save_clicked);
    connect(buttonDefaults, &QPushButton::clicked, this, &CKzPrintoutSettings::default_clicked);
}

void CKzPrintoutSettings::save_clicked()
{
    CKzConfig* config = CKzConfig::self();
    config->leftMargin = spinBoxLeft->value();
    config->rightMargin = spinBoxRight->value();
    config->topMargin = spinBoxTop->value();
    config->bottomMargin = spinBoxBottom->value();
    // The new values are in the shared object before it is saved, and update_margins reads the
    // same members for the next print run.
    config->save();
    accept();
}

void CKzPrintoutSettings::default_clicked()
{
    spinBoxLeft->setValue(CKzConfig::DefaultMarginL);
    spinBoxRight->setValue(CKzConfig::DefaultMarginR);
    spinBoxTop->setValue(CKzConfig::DefaultMarginT);
    spinBoxBottom->setValue(CKzConfig::DefaultMarginB);
}
