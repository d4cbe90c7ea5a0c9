/*
 * Runs a company picker whose entry 0 starts the creation of a record instead of being a choice.
 * The index slots and offerCompany() differ only in the dialog layout they ask for and meet in
 * createCompany(), which runs the dialog and passes accepted values to addCompany(). That stores
 * the row through one of the document's two company models, then adds and selects the matching
 * entry. The owner has to set document first, or no dialog opens, and editorKind, which decides
 * the layout for typed names and the wording of new entries.
 */
#include "ckzcompanycombobox.h"

#include "ckzshared.h"
#include "kvzcompanydialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzitemdelegate.h"
#include "kvzlog.h"
#include "kvzsqltablemodel.h"
#include "kvzfrontwindow.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QApplication>
#include <QMouseEvent>
#include <QSqlError>

namespace {
bool usesFormat2(int kind)
{
    return kind == KVZItemDelegate::EditorCompany1 || kind == KVZItemDelegate::EditorCompany2Format2 ||
           kind == KVZItemDelegate::EditorCompany1And2;
}
} // namespace

CKzCompanyComboBox::CKzCompanyComboBox(QWidget* parent) : QComboBox(parent)
{
    // What the box held before "Neu...": it makes "Neu..." its choice before it tells that it
    // was chosen.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // With no entry chosen the index is -1, which leaves held invalid.
        if (index != 0)
            held = model()->index(index, modelColumn(), rootModelIndex());
    });
}

void CKzCompanyComboBox::slot_selectedCompanyChanged(int index)
{
    if (index == 0)
        chooseNew(KVZCompanyDialog::companyLayout);
}

void CKzCompanyComboBox::slot_selectedPersonChanged(int index)
{
    if (index == 0)
        chooseNew(KVZCompanyDialog::personLayout);
}

void CKzCompanyComboBox::slot_selectedEntryChanged(int index)
{
    if (index == 0)
        chooseNew(KVZCompanyDialog::bothLayout);
}

void CKzCompanyComboBox::chooseNew(int layout)
{
    // Moving back to a held entry changes the index again, but the slots above react to 0 alone,
    // so no second dialog follows.
    if (!createCompany(layout, QString()))
        setCurrentIndex(held.isValid() ? held.row() : -1);
}

// The result can be ignored here: the index never moved to entry 0, so there is no choice to put
// back.
void CKzCompanyComboBox::offerCompany(const QString& typed)
{
    const int layout = editorKind == KVZItemDelegate::EditorCompany1       ? KVZCompanyDialog::personLayout
                       : editorKind == KVZItemDelegate::EditorCompany1And2 ? KVZCompanyDialog::bothLayout
                                                                           : KVZCompanyDialog::companyLayout;
    createCompany(layout, typed);
}

bool CKzCompanyComboBox::createCompany(int layout, const QString& typed)
{
    if (!document)
        return false;
    dialogOpen = true;
    auto* dialog = new KVZCompanyDialog(layout, this, document);
    if (!typed.isEmpty())
        dialog->beginWith(typed);
    int result = QDialog::Rejected;
    {
        // The keys typed on while it comes up go into its field.
        const KVZFrontWindow typedOn(dialog, KVZTypedKeys::Kind::Form);
        // Those typed so far go to the rule before the form shows.
        QCoreApplication::processEvents();
        // Before the form, never between its OK and the row's next cell.
        dialog->showDataProtectionMessage();
        result = KVZDialogs::exec(dialog);
    }
    dialogOpen = false;
    // Nothing is stored after a rejected dialog. The fields are read from the dialog, so it may be
    // deleted only after this.
    const bool created = result == QDialog::Accepted && addCompany(layout, dialog->mode(), dialog->company(),
                                                                   dialog->name(), dialog->type());
    delete dialog;
    if (created)
        emit companyCreated();
    return created;
}

bool CKzCompanyComboBox::addCompany(int layout, int mode, const QString& company, const QString& name,
                                    const QString& type)
{
    // With both lists on offer the mode picked in the dialog decides; otherwise the layout alone
    // does.
    const bool person = layout == KVZCompanyDialog::personLayout ||
                        (layout == KVZCompanyDialog::bothLayout && mode == KVZCompanyDialog::addPerson);
    KVZSqlTableModel* model = person ? document->modelCompany1() : document->modelCompany2();
    if (!model)
        return false;
    const int row = person ? document->appendCompany1(type) : document->appendCompany2();
    if (row < 0) {
        CKzShared::check_sql_error(model->lastError(), QStringLiteral("CKzCompanyComboBox"),
                                   QStringLiteral("addCompany"), __LINE__);
        return false;
    }
    model->setData(row, QStringLiteral("lastname"), name, Qt::EditRole);
    model->setData(row, QStringLiteral("company"), company, Qt::EditRole);
    if (!person)
        model->setData(row, QStringLiteral("type"), type, Qt::EditRole);
    // Read before the submit, because a successful submitAll() repopulates the model and the row
    // number may then mean another record.
    const QVariant id = model->data(row, QStringLiteral("id"), Qt::EditRole);
    if (!model->submitAll()) {
        // Nothing unsaved may reach a cell: drop the row and keep the cell's company.
        CKzShared::check_sql_error(model->lastError(), QStringLiteral("CKzCompanyComboBox"),
                                   QStringLiteral("addCompany"), __LINE__);
        model->revertRow(row);
        return false;
    }
    const QString text = usesFormat2(editorKind) ? CKzShared::getCompanyFormat2(company, name, type)
                                                 : CKzShared::getCompanyFormat1(company, name, type);
    // In the mixed list a new person goes right below entry 0, anything else to the end: with 5
    // entries a person lands at 1, a company at 5.
    const int at = layout == KVZCompanyDialog::bothLayout && person ? 1 : count();
    insertItem(at, text, id.toInt());
    setCurrentIndex(at);
    document->masterDataModified = true;
    return true;
}

void CKzCompanyComboBox::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
    qCDebug(kvzLog) << "Combo offen";
    if (!listOnShow)
        return;
    // QComboBox takes this made-up press for a click on itself and opens the list. sendEvent()
    // delivers it at once, so the event can live on the stack.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1.0, 1.0), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

void CKzCompanyComboBox::showPopup()
{
    // Lets the list grow wider than the box for long names; it has to be set before the base class
    // sizes the popup.
    view()->setMinimumWidth(view()->sizeHintForColumn(0));
    qCDebug(kvzLog) << "ShowPopup";
    QComboBox::showPopup();
}

// Calls QComboBox directly and so passes over the parent's version, which makes setListOnShow()
// without effect here.
void CKzCompanyComboBox4ProjectData::showEvent(QShowEvent* event)
{
    QComboBox::showEvent(event);
}
