/*
 * Builds the form for a new person or firm and hands out its texts once OK is pressed. The layout
 * passed in either fixes the mode or leaves it to two radio buttons, whose slots set both the mode
 * and the label of the third field. A snapshot of the three fields, taken at the end of
 * construction and again by beginWith(), is what hasChanges() compares with. The getters' texts
 * are filled only by the OK slot, so they stay empty after a cancel.
 */
#include "kvzcompanydialog.h"

#include "kvzdocument.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString IconPath = QStringLiteral(":/KVZMainWindow/Resources/");
}

KVZCompanyDialog::KVZCompanyDialog(int layout, QWidget* parent, KVZDocument* document)
    : KVZEditingDialog(parent), document(document)
{
    // Comes first because it creates the widgets and connects the slots: checking a radio button
    // below already has to reach its toggled slot, which sets label and mode.
    buildForm();
    if (layout == bothLayout) {
        setWindowTitle(tr("Am Bau beteiligte Person / Baufirma anlegen"));
        rdBt_addPerson->setChecked(false);
        rdBt_addCompany->setChecked(true);
    } else {
        // A layout value other than bothLayout and personLayout is treated as companyLayout. The
        // radio buttons stay untouched here, so label and mode are set directly.
        const bool person = layout == personLayout;
        setWindowTitle(person ? tr("Am Bau beteiligte Person anlegen") : tr("Gewerk / Baufirma anlegen"));
        lbl_type->setText(person ? tr("Typ:") : tr("Gewerk:"));
        m_mode = person ? addPerson : addCompany;
        gBx_changeType->hide();
        resize(width(), 125);
    }
    setToolTip(windowTitle());
    le_company->setFocus();
    // Taken last, when the form is complete; later edits are measured against this state.
    openedWith = texts();
}

void KVZCompanyDialog::buildForm()
{
    setObjectName(QStringLiteral("KVZCompanyDialogClass"));
    resize(416, 243);
    setMinimumSize(400, 100);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(IconPath + QStringLiteral("icon-company-anlegen.png")));

    auto* layout = new QVBoxLayout(this);
    gBx_changeType = new QGroupBox(tr("Bitte auswählen"), this);
    gBx_changeType->setObjectName(QStringLiteral("gBx_changeType"));
    gBx_changeType->setMinimumHeight(75);
    auto* choice = new QVBoxLayout(gBx_changeType);
    rdBt_addPerson = new QRadioButton(tr("Am Bau beteiligte Person anlegen"), gBx_changeType);
    rdBt_addPerson->setObjectName(QStringLiteral("rdBt_addPerson"));
    rdBt_addCompany = new QRadioButton(tr("Gewerk/Baufirma anlegen"), gBx_changeType);
    rdBt_addCompany->setObjectName(QStringLiteral("rdBt_addCompany"));
    choice->addWidget(rdBt_addPerson);
    choice->addWidget(rdBt_addCompany);
    layout->addWidget(gBx_changeType);

    auto* form = new QFormLayout;
    le_company = addField(form, &lbl_company, tr("Firma:"), "company");
    le_name = addField(form, &lbl_name, tr("Nachname:"), "name");
    le_type = addField(form, &lbl_type, tr("Gewerk:"), "type");
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pBt_ok = new QPushButton(QIcon(IconPath + QStringLiteral("icon-allgemein-ok.png")), tr("OK"), this);
    pBt_ok->setObjectName(QStringLiteral("pBt_ok"));
    pBt_cancel =
        new QPushButton(QIcon(IconPath + QStringLiteral("icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    pBt_cancel->setObjectName(QStringLiteral("pBt_cancel"));
    for (QPushButton* button : {pBt_ok, pBt_cancel}) {
        button->setMinimumHeight(24);
        button->setMaximumHeight(35);
        buttons->addWidget(button);
    }
    // Return in a field takes what was typed, as in every dialog; on a focused button it
    // presses that button.
    pBt_ok->setDefault(true);
    layout->addLayout(buttons);

    setTabOrder(rdBt_addPerson, rdBt_addCompany);
    setTabOrder(rdBt_addCompany, le_company);
    setTabOrder(le_company, le_name);
    setTabOrder(le_name, le_type);
    setTabOrder(le_type, pBt_ok);
    setTabOrder(pBt_ok, pBt_cancel);
    // Connects the on_<object name>_<signal> slots, so it has to run after the widgets exist and
    // carry their names. A renamed object silently loses its slot.
    QMetaObject::connectSlotsByName(this);
}

QLineEdit* KVZCompanyDialog::addField(QFormLayout* form, QLabel** label, const QString& text,
                                      const char* name)
{
    *label = new QLabel(text, this);
    (*label)->setObjectName(QStringLiteral("lbl_") + QLatin1String(name));
    (*label)->setMinimumWidth(80);
    (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("le_") + QLatin1String(name));
    edit->setMaximumHeight(20);
    form->addRow(*label, edit);
    return edit;
}

void KVZCompanyDialog::on_rdBt_addPerson_toggled(bool on)
{
    // Changing the choice toggles both buttons, one off and one on; only the one switched on sets
    // label and mode.
    if (!on)
        return;
    lbl_type->setText(tr("Typ:"));
    m_mode = addPerson;
}

void KVZCompanyDialog::on_rdBt_addCompany_toggled(bool on)
{
    if (!on)
        return;
    lbl_type->setText(tr("Gewerk:"));
    m_mode = addCompany;
}

void KVZCompanyDialog::on_pBt_ok_clicked()
{
    m_company = le_company->text();
    m_name = le_name->text();
    m_type = le_type->text();
    // Only fully empty fields count as nothing typed; a single blank is accepted.
    // QDialog::reject() is called directly, past any override in the base class, because a start
    // text that was deleted again would still count as a change.
    if (m_company.isEmpty() && m_name.isEmpty() && m_type.isEmpty()) {
        QDialog::reject(); // nothing typed to keep
        return;
    }
    accept();
}

void KVZCompanyDialog::on_pBt_cancel_clicked()
{
    reject();
}

QStringList KVZCompanyDialog::texts() const
{
    return {le_company->text(), le_name->text(), le_type->text()};
}

bool KVZCompanyDialog::hasChanges() const
{
    return texts() != openedWith;
}

void KVZCompanyDialog::beginWith(const QString& typed)
{
    // The mode at this moment picks the field; a later switch of the radio buttons does not move
    // the text. With addCompany, "Hub" makes the snapshot {"Hub", "", ""}, so the start text alone
    // is no change.
    typedField = m_mode == addPerson ? le_name : le_company;
    typedField->setText(typed);
    typedField->setFocus();
    openedWith = texts();
}

void KVZCompanyDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    // Runs after the base call, which would otherwise select the text again. Without beginWith()
    // there is no typedField and the usual selection stays.
    if (visible && typedField) {
        typedField->deselect();
        typedField->end(false);
    }
}

void KVZCompanyDialog::showDataProtectionMessage()
{
    // Without a document, which is the constructor's default, no notice is shown.
    if (document)
        document->showDataProtectionMessage();
}
