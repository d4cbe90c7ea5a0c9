// The third page: the two company output formats with their example lines.
#include "ckzshared.h"
#include "kvzprojectdatawidget.h"

// The page edits the company output formats directly in the static settings of CKzShared; the
// widgets hold no copy of their own. setUpOutputFormats() loads the settings, fills the boxes and
// connects them. From then on a change in a control runs a slot that writes the one value to
// CKzShared and then formats the example company anew for the example line. The defaults buttons
// go the other way, from CKzShared into the controls. Field codes tie it together: a code is at
// once the row in a field box, the position in exampleCompany and the index kept in the settings.
QStringList KVZProjectDataWidget::exampleCompany;

namespace {
// The labels of the field codes 0 to 11, the entries of every field box.
QStringList fieldLabels()
{
    // The order is fixed, because a label's row is used as its field code: choosing "Stadt" in row
    // 7 stores 7. Moving or inserting an entry would change the meaning of stored indexes and must
    // be matched in createExampleCompany().
    return {KVZProjectDataWidget::tr("- leer -"),
            KVZProjectDataWidget::tr("Typ") + QLatin1Char('/') + KVZProjectDataWidget::tr("Gewerk"),
            KVZProjectDataWidget::tr("Vorname"),
            KVZProjectDataWidget::tr("Nachname"),
            KVZProjectDataWidget::tr("Firma"),
            KVZProjectDataWidget::tr("Straße"),
            KVZProjectDataWidget::tr("PLZ"),
            KVZProjectDataWidget::tr("Stadt"),
            KVZProjectDataWidget::tr("Telefon"),
            KVZProjectDataWidget::tr("Fax"),
            KVZProjectDataWidget::tr("Handy"),
            KVZProjectDataWidget::tr("E-Mail")};
}

// The example value of every field, by field name.
QMap<QString, QString> exampleValues()
{
    // Filled on first use, so both example functions also work before any dialog has been set up.
    if (KVZProjectDataWidget::exampleCompany.isEmpty())
        KVZProjectDataWidget::createExampleCompany();
    QMap<QString, QString> values;
    // Starts at 1 because code 0 is the empty field and has no value to offer. Code 7, for
    // instance, puts "Musterstadt" under the name that CKzShared gives for index 7.
    for (int code = 1; code < KVZProjectDataWidget::exampleCompany.size(); ++code)
        values.insert(CKzShared::getCompanyFieldByIndex(code), KVZProjectDataWidget::exampleCompany.at(code));
    return values;
}

bool isChecked(int state)
{
    // A partially checked box counts as checked too.
    return state != Qt::Unchecked;
}
} // namespace

void KVZProjectDataWidget::createExampleCompany()
{
    // Twelve entries, with the empty one at position 0 keeping the others at their field codes 1
    // to 11. The texts are translated at the time of this call and then stay in the static list,
    // so a later change of language shows only after another call.
    exampleCompany = QStringList{QString(),
                                 tr("Architekt"),
                                 tr("Karl"),
                                 tr("Mustermann"),
                                 tr("Mustermann & Söhne"),
                                 tr("Musterstraße. 99"),
                                 tr("12345"),
                                 tr("Musterstadt"),
                                 tr("Tel. 0123-45678"),
                                 tr("Fax 0123-456789"),
                                 tr("Mobil 0178-7654321"),
                                 tr("karl.mustermann@example.com")};
}

QString KVZProjectDataWidget::format2Example()
{
    // Only the values are passed in; which fields appear and which are bracketed comes from the
    // settings in CKzShared. A setting must therefore be written before this is called.
    return CKzShared::getCompanyFormat2(exampleValues());
}

QString KVZProjectDataWidget::format1Example()
{
    return CKzShared::getCompanyFormat1(exampleValues());
}

// Meant to run once per widget: a second run would append the labels again and double the
// connections.
void KVZProjectDataWidget::setUpOutputFormats()
{
    restoreCompanyOutputFormat2Settings();
    restoreCompanyOutputFormat1Settings();
    const QStringList labels = fieldLabels();
    // Adding items to an empty combo box selects row 0 and emits currentIndexChanged. As the slots
    // are connected only further down, this does not overwrite the restored indexes with 0.
    for (QComboBox* box : {ui.cbxFormat2Field1, ui.cbxFormat2Field2, ui.cbxFormat2Field3, ui.cbxFormat2Field4,
                           ui.cbxFormat1Field1, ui.cbxFormat1Field2, ui.cbxFormat1Field3})
        box->addItems(labels);
    // Needs the filled boxes, since an index can only be selected once its row exists.
    updateFormat2Controls();
    updateFormat1Controls();

    using W = KVZProjectDataWidget;
    // Picks the int overload, as currentIndexChanged also has a QString overload in Qt 5.
    const auto index = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui.cbxFormat2Field1, index, this, &W::slot_updateCompanyOutputFormat2FieldIdx1);
    connect(ui.cbxFormat2Field2, index, this, &W::slot_updateCompanyOutputFormat2FieldIdx2);
    connect(ui.cbxFormat2Field3, index, this, &W::slot_updateCompanyOutputFormat2FieldIdx3);
    connect(ui.cbxFormat2Field4, index, this, &W::slot_updateCompanyOutputFormat2FieldIdx4);
    connect(ui.chbxFormat2Field3InBrackets, &QCheckBox::stateChanged, this,
            &W::slot_updateCompanyOutputFormat2Field3InBrackets);
    connect(ui.chbxFormat2Field4InBrackets, &QCheckBox::stateChanged, this,
            &W::slot_updateCompanyOutputFormat2Field4InBrackets);
    connect(ui.cbxFormat1Field1, index, this, &W::slot_updateCompanyOutputFormat1FieldIdx1);
    connect(ui.cbxFormat1Field2, index, this, &W::slot_updateCompanyOutputFormat1FieldIdx2);
    connect(ui.cbxFormat1Field3, index, this, &W::slot_updateCompanyOutputFormat1FieldIdx3);
    connect(ui.chbxFormat1Field2InBrackets, &QCheckBox::stateChanged, this,
            &W::slot_updateCompanyOutputFormat1Field2InBrackets);
    connect(ui.chbxFormat1Field3InBrackets, &QCheckBox::stateChanged, this,
            &W::slot_updateCompanyOutputFormat1Field3InBrackets);
    // The controls were set before the connections existed, so no slot has written the example
    // lines yet.
    updateFormat2Example();
    updateFormat1Example();
}

void KVZProjectDataWidget::restoreCompanyOutputFormat2Settings()
{
    CKzShared::restoreCompanyOutputFormat2Settings();
}

void KVZProjectDataWidget::restoreCompanyOutputFormat1Settings()
{
    CKzShared::restoreCompanyOutputFormat1Settings();
}

void KVZProjectDataWidget::saveCompanyOutputFormat2Settings()
{
    CKzShared::saveCompanyOutputFormat2Settings();
}

void KVZProjectDataWidget::saveCompanyOutputFormat1Settings()
{
    CKzShared::saveCompanyOutputFormat1Settings();
}

// Once the slots are connected, each control that changes here calls its slot, which writes back
// the value just read from CKzShared. The settings stay the same, and the example line is merely
// refreshed along the way.
void KVZProjectDataWidget::updateFormat2Controls()
{
    ui.cbxFormat2Field1->setCurrentIndex(CKzShared::companyOutputFormat2FieldIdx1());
    ui.cbxFormat2Field2->setCurrentIndex(CKzShared::companyOutputFormat2FieldIdx2());
    ui.cbxFormat2Field3->setCurrentIndex(CKzShared::companyOutputFormat2FieldIdx3());
    ui.cbxFormat2Field4->setCurrentIndex(CKzShared::companyOutputFormat2FieldIdx4());
    ui.chbxFormat2Field3InBrackets->setChecked(CKzShared::companyOutputFormat2Field3InBrackets());
    ui.chbxFormat2Field4InBrackets->setChecked(CKzShared::companyOutputFormat2Field4InBrackets());
}

void KVZProjectDataWidget::updateFormat1Controls()
{
    ui.cbxFormat1Field1->setCurrentIndex(CKzShared::companyOutputFormat1FieldIdx1());
    ui.cbxFormat1Field2->setCurrentIndex(CKzShared::companyOutputFormat1FieldIdx2());
    ui.cbxFormat1Field3->setCurrentIndex(CKzShared::companyOutputFormat1FieldIdx3());
    ui.chbxFormat1Field2InBrackets->setChecked(CKzShared::companyOutputFormat1Field2InBrackets());
    ui.chbxFormat1Field3InBrackets->setChecked(CKzShared::companyOutputFormat1Field3InBrackets());
}

void KVZProjectDataWidget::updateFormat2Example()
{
    ui.ldtFormat2Example->setText(format2Example());
}

void KVZProjectDataWidget::updateFormat1Example()
{
    ui.ldtFormat1Example->setText(format1Example());
}

QList<int> KVZProjectDataWidget::formatState()
{
    using S = CKzShared;
    // The position gives the meaning: three indexes and two flags of format 1, then four indexes
    // and two flags of format 2. Flags become 0 or 1, so format 1 with fields 4, 2, 3 and only the
    // last in brackets starts 4, 2, 3, 0, 1. Two snapshots can thus be compared as whole lists.
    return {S::companyOutputFormat1FieldIdx1(),        S::companyOutputFormat1FieldIdx2(),
            S::companyOutputFormat1FieldIdx3(),        S::companyOutputFormat1Field2InBrackets(),
            S::companyOutputFormat1Field3InBrackets(), S::companyOutputFormat2FieldIdx1(),
            S::companyOutputFormat2FieldIdx2(),        S::companyOutputFormat2FieldIdx3(),
            S::companyOutputFormat2FieldIdx4(),        S::companyOutputFormat2Field3InBrackets(),
            S::companyOutputFormat2Field4InBrackets()};
}

// Brings the page in line with CKzShared after the settings were changed by something other than
// its controls. It reads the current values and does not restore stored ones.
void KVZProjectDataWidget::updateCurrentState()
{
    updateFormat2Controls();
    updateFormat1Controls();
    updateFormat2Example();
    updateFormat1Example();
}

void KVZProjectDataWidget::on_pbFormat2Defaults_clicked()
{
    // The defaults go into CKzShared first, because the controls and the example are both read
    // from there. The save method is not called here.
    CKzShared::setCompanyOutputFormat2Defaults();
    updateFormat2Controls();
    updateFormat2Example();
}

void KVZProjectDataWidget::on_pbFormat1Defaults_clicked()
{
    CKzShared::setCompanyOutputFormat1Defaults();
    updateFormat1Controls();
    updateFormat1Example();
}

// The box's row is stored unchanged as the field code; row 0 leaves the field empty. The setter
// has to come before the example, which is built from the stored setting.
void KVZProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx1(int index)
{
    CKzShared::setCompanyOutputFormat2FieldIdx1(index);
    updateFormat2Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx2(int index)
{
    CKzShared::setCompanyOutputFormat2FieldIdx2(index);
    updateFormat2Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx3(int index)
{
    CKzShared::setCompanyOutputFormat2FieldIdx3(index);
    updateFormat2Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat2FieldIdx4(int index)
{
    CKzShared::setCompanyOutputFormat2FieldIdx4(index);
    updateFormat2Example();
}

// Brackets can be chosen for fields 3 and 4 in this format, and for fields 2 and 3 in format 1.
void KVZProjectDataWidget::slot_updateCompanyOutputFormat2Field3InBrackets(int state)
{
    CKzShared::setCompanyOutputFormat2Field3InBrackets(isChecked(state));
    updateFormat2Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat2Field4InBrackets(int state)
{
    CKzShared::setCompanyOutputFormat2Field4InBrackets(isChecked(state));
    updateFormat2Example();
}

// The format 1 slots touch only format 1 settings and its example line, so the two formats can be
// edited independently.
void KVZProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx1(int index)
{
    CKzShared::setCompanyOutputFormat1FieldIdx1(index);
    updateFormat1Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx2(int index)
{
    CKzShared::setCompanyOutputFormat1FieldIdx2(index);
    updateFormat1Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat1FieldIdx3(int index)
{
    CKzShared::setCompanyOutputFormat1FieldIdx3(index);
    updateFormat1Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat1Field2InBrackets(int state)
{
    CKzShared::setCompanyOutputFormat1Field2InBrackets(isChecked(state));
    updateFormat1Example();
}

void KVZProjectDataWidget::slot_updateCompanyOutputFormat1Field3InBrackets(int state)
{
    CKzShared::setCompanyOutputFormat1Field3InBrackets(isChecked(state));
    updateFormat1Example();
}
