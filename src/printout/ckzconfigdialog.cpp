/*
 * Edits the four printout fonts on a working copy, which is held nowhere but in the sample
 * widgets. The samples are filled from CKzConfig at construction, then changed by the font buttons
 * or by the defaults button. Only accept_clicked writes them back to the configuration; every
 * other way out leaves it as it was.
 */
#include "ckzconfigdialog.h"

#include "ckzbuttonrow.h"
#include "ckzconfig.h"
#include "ckzshared.h"
#include "ckztextdemo.h"
#include "kvzdialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CKzConfigDialog::CKzConfigDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      buttonCancel(new QPushButton(tr("&Abbrechen"))), buttonOk(new QPushButton(tr("&OK"))),
      buttonDefaults(new QPushButton(tr("&Standardeinstellungen"))),
      demoHeader(new CKzTextDemo(tr("Beispiel Kopfzeile"), nullptr)),
      demoTitle(new CKzTextDemo(tr("Beispiel Überschriften"), nullptr)),
      demoContents(new CKzTextDemo(tr("Beispiel Normaltext"), nullptr)),
      demoFooter(new CKzTextDemo(tr("Beispiel Fußzeile"), nullptr)),
      buttonHeader(new QPushButton(tr("Kopfzeile"))), buttonTitle(new QPushButton(tr("Überschriften"))),
      buttonContents(new QPushButton(tr("Normaltext"))), buttonFooter(new QPushButton(tr("Fußzeile")))
{
    setWindowTitle(tr("Schriftarten ändern"));
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/06-einstellungen-schriftarten.ico")));
    // Without auto-default, focus on one of these buttons does not take the default role from OK,
    // so Enter still means OK. The four font buttons are left out and keep Qt's auto-default, so
    // Enter opens the font choice of the focused one.
    for (QPushButton* button : {buttonCancel, buttonOk, buttonDefaults})
        button->setAutoDefault(false);
    buttonOk->setDefault(true);

    auto* group = new QGroupBox;
    auto* grid = new QGridLayout(group);
    const QList<QPair<CKzTextDemo*, QPushButton*>> rows = {{demoHeader, buttonHeader},
                                                           {demoTitle, buttonTitle},
                                                           {demoContents, buttonContents},
                                                           {demoFooter, buttonFooter}};
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(rows.at(row).first, row, 0);
        grid->addWidget(rows.at(row).second, row, 1);
    }

    QHBoxLayout* buttons = CKzButtonRow::make(buttonDefaults, buttonOk, buttonCancel);

    // Widgets and nested layouts were created without a parent; putting them into this layout
    // makes the dialog, or the group box inside it, their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Goes straight to reject, so fonts chosen in the samples are dropped without touching the
    // configuration.
    connect(buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttonOk, &QPushButton::clicked, this, &CKzConfigDialog::accept_clicked);
    connect(buttonDefaults, &QPushButton::clicked, this, &CKzConfigDialog::default_clicked);
    connect(buttonHeader, &QPushButton::clicked, this, &CKzConfigDialog::header_clicked);
    connect(buttonTitle, &QPushButton::clicked, this, &CKzConfigDialog::title_clicked);
    connect(buttonContents, &QPushButton::clicked, this, &CKzConfigDialog::contents_clicked);
    connect(buttonFooter, &QPushButton::clicked, this, &CKzConfigDialog::footer_clicked);

    // Needs the samples to exist. It runs here and not in showEvent, so hiding and showing the
    // same dialog object keeps choices that were not saved.
    restore_settings();
}

void CKzConfigDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CKzShared::resize_width(this, DefaultDialogWidth, true);
}

void CKzConfigDialog::restore_settings()
{
    const CKzConfig* config = CKzConfig::self();
    demoHeader->setFont(config->headerFont);
    demoTitle->setFont(config->titleFont);
    demoContents->setFont(config->contentsFont);
    demoFooter->setFont(config->footerFont);
}

void CKzConfigDialog::save_settings()
{
    CKzConfig* config = CKzConfig::self();
    config->headerFont = demoHeader->font();
    config->titleFont = demoTitle->font();
    // The contents font goes through a function of the configuration, while the other three are
    // plain member writes.
    config->printout_contents_font(demoContents->font());
    config->footerFont = demoFooter->font();
    // Comes last so that all four fonts are set before the configuration is saved.
    config->save();
}

void CKzConfigDialog::accept_clicked()
{
    // Saved before accept(), so whoever reacts to the accepted dialog already finds the new fonts
    // in CKzConfig.
    save_settings();
    accept();
}

void CKzConfigDialog::default_clicked()
{
    // Fills the samples but does not save, so the defaults can still be cancelled.
    CKzConfig* config = CKzConfig::self();
    demoHeader->setFont(config->printout_default_header_font());
    demoTitle->setFont(config->printout_default_title_font());
    demoContents->setFont(config->printout_default_contents_font());
    demoFooter->setFont(config->printout_default_footer_font());
}

void CKzConfigDialog::chooseFont(CKzTextDemo* sample, const QString& title)
{
    const QFont initial = sample->font();
    bool ok = false;
    const QFont chosen = KVZDialogs::getFont(&ok, initial, this, title);
    // A cancelled choice leaves ok false and its returned font is ignored; an unchanged font does
    // not touch the sample.
    if (ok && chosen != initial)
        sample->setFont(chosen);
}

void CKzConfigDialog::header_clicked()
{
    chooseFont(demoHeader, tr("Kopfzeile"));
}

void CKzConfigDialog::title_clicked()
{
    chooseFont(demoTitle, tr("Überschriften"));
}

void CKzConfigDialog::contents_clicked()
{
    chooseFont(demoContents, tr("Normaltext"));
}

void CKzConfigDialog::footer_clicked()
{
    chooseFont(demoFooter, tr("Fußzeile"));
}
