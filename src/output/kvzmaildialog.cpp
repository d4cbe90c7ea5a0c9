/*
 * Edits a diary's address lists, their recipients and the mail texts, and starts the sending.
 * slotDocumentOpened brings in the document whose models the two tables show; choosing a list sets
 * currentAddresslistId_, where -1 means none, and attaches that list's recipients to the second
 * table. The buttons end in accept() or reject(), whose signals run actionSubmit or actionRevert
 * over the models of every list, not just the chosen one. Sending comes after a successful store:
 * the send button accepts first and then reads lastStoreOk_.
 */
#include "kvzmaildialog.h"

#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzctrltab.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzmailcomposer.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"
#include "kvztextroom.h"
#include "kvztypedkeys.h"

#include <QKeyEvent>
#include <QSqlError>

#include <algorithm>

namespace {
const QString Id = QStringLiteral("id");
const QString Name = QStringLiteral("name");
// The order matters: the import builds its values in this order and matches them by position. The
// list also decides which columns count for the duplicate check and which share the table's width,
// four times 25 percent, so a further column changes all three.
const QStringList CopiedColumns{QStringLiteral("type"), QStringLiteral("lastname"), QStringLiteral("company"),
                                QStringLiteral("email")};
} // namespace

KVZMailDialog::KVZMailDialog(QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // setupUi also connects the on_<widget>_<signal> slots by their names. Renaming a widget or
    // such a slot breaks the connection without a compile error.
    ui.setupUi(this);
    // Stays disabled until slotDocumentOpened supplies the models that the controls work on.
    setEnabled(false);
    ui.tableViewAddresslist->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    ui.tableViewAddresslist->setFlagAutodelete(false);
    // A recipient added for typing and left untouched is taken back. A new address list is
    // no row for typing: it comes named and may be filled from the companies.
    ui.tableViewAddresslistItem->setDropsUntouchedRows(true);
    ui.textEditMailContent->installEventFilter(this);
    // Both signals are emitted inside accept() and reject() and the slots run directly, so the
    // models are already stored or reverted when those calls return. on_pushButtonSend_clicked
    // depends on this.
    connect(this, &QDialog::accepted, this, &KVZMailDialog::actionSubmit);
    connect(this, &QDialog::rejected, this, &KVZMailDialog::actionRevert);
}

// Tab types a tab in the mail text; Ctrl+Tab and Ctrl+Shift+Tab go on to the next and the
// previous field, as Tab does elsewhere.
bool KVZMailDialog::eventFilter(QObject* watched, QEvent* event)
{
    bool forward = true;
    if (watched == ui.textEditMailContent && event->type() == QEvent::KeyPress &&
        KVZCtrlTab::is(*static_cast<QKeyEvent*>(event), &forward)) {
        focusNextPrevChild(forward);
        // Returning true keeps the key from the text edit, which would otherwise handle it as well
        // after the focus has moved.
        return true;
    }
    return KVZEditingDialog::eventFilter(watched, event);
}

// Needs setSendEntryId beforehand, because the document names are read for that entry. The
// preparation runs once per showing; running_ marks the nested call from KVZDialogs::exec, which
// without it would prepare and start the runner again without end.
int KVZMailDialog::exec()
{
    // The dialog runner calls back here to show the dialog.
    if (running_)
        return QDialog::exec();
    getDocumentFiles();
    const bool documents = !documentFiles_.isEmpty();
    if (documents) {
        const CKzSettings settings;
        // Listing the names makes sense only with the documents attached, so the second box is
        // enabled just when the first is set. This covers the opening; later clicks go through
        // on_cbAttachDocuments_stateChanged.
        if (!settings.value(QLatin1String(AttachDocumentsSettingsKey), false).toBool()) {
            ui.cbListDocumentNames->setEnabled(false);
        } else {
            ui.cbAttachDocuments->setChecked(true);
            if (settings.value(QLatin1String(ListDocumentNamesSettingsKey), false).toBool())
                ui.cbListDocumentNames->setChecked(true);
            ui.cbListDocumentNames->setEnabled(true);
        }
    }
    // Without documents both boxes are hidden, and storeCheckBoxStates then leaves their settings
    // alone.
    ui.cbAttachDocuments->setVisible(documents);
    ui.cbListDocumentNames->setVisible(documents);
    sizeToEveryList();
    running_ = true;
    const int result = KVZDialogs::exec(this);
    running_ = false;
    return result;
}

QString KVZMailDialog::removeIndexFromDocumentFileName(const QString& path, const QStringList& listed)
{
    return KVZMailComposer::removeIndexFromDocumentFileName(path, listed);
}

// Takes over the document without owning it. The columns are set up after setModel because they
// are addressed by names that come from the model. actionRevert then does the initial fill: it
// discards edits pending in the models and shows the stored mail.
void KVZMailDialog::slotDocumentOpened(KVZDocument* doc)
{
    document_ = doc;
    KVZAdressTableView* lists = ui.tableViewAddresslist;
    lists->setModel(doc->modelAddresslist());
    lists->setColumnHidden(Id, true);
    lists->setColumnWidth(Name, KVZTableView::COLUMNWIDTH_PERCENT, 100);
    lists->resizeColumns();
    unchooseList();
    actionRevert();
    setEnabled(true);
}

// Detaches both views from the document's models. With document_ null, hasChanges reports no edits
// and the slots that need a document return early.
void KVZMailDialog::slotDocumentClosed(KVZDocument*)
{
    document_ = nullptr;
    currentAddresslistId_ = -1;
    setEnabled(false);
    ui.tableViewAddresslist->setModel(nullptr);
    ui.tableViewAddresslistItem->setModel(nullptr);
    ui.lineEditMailSubject->clear();
    ui.textEditMailContent->clear();
}

// The counterpart of chooseList. Import and the recipients table are switched off together with
// the id, since both work on the chosen list.
void KVZMailDialog::unchooseList()
{
    currentAddresslistId_ = -1;
    ui.tableViewAddresslistItem->setModel(nullptr);
    ui.tableViewAddresslistItem->setEnabled(false);
    ui.pushButtonImportCompanies->setEnabled(false);
}

// Needs an open document. It fetches the list's recipient model by id and sets the columns up
// again on each call; the two check columns keep a fixed 30 while the copied ones share the rest.
void KVZMailDialog::chooseList(int listId)
{
    currentAddresslistId_ = listId;
    KVZAdressTableView* view = ui.tableViewAddresslistItem;
    view->setModel(document_->modelAddresslistItem(listId));
    view->setColumnHidden(Id, true);
    view->setColumnHidden(QStringLiteral("addresslist_id"), true);
    view->setColumnWidth(QStringLiteral("active"), KVZTableView::COLUMNWIDTH_FIXED, 30);
    view->setColumnWidth(QStringLiteral("bcc"), KVZTableView::COLUMNWIDTH_FIXED, 30);
    for (const QString& column : CopiedColumns)
        view->setColumnWidth(column, KVZTableView::COLUMNWIDTH_PERCENT, 25);
    view->widenToValues();
    view->setSortingEnabled(false);
    view->setEnabled(true);
    ui.pushButtonImportCompanies->setEnabled(true);
}

// Runs through chooseList for every list so that widenToValues sees each list's contents, then
// returns to the list chosen before, or to none. Skipped while the dialog is visible, where the
// switching would show and could change its size.
void KVZMailDialog::sizeToEveryList()
{
    if (!document_ || isVisible())
        return;
    const int chosen = currentAddresslistId_;
    KVZSqlTableModel* lists = document_->modelAddresslist();
    lists->fetch_all();
    for (int row = 0; row < lists->rowCount(); ++row)
        chooseList(lists->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
    if (chosen >= 0)
        chooseList(chosen);
    else
        unchooseList();
}

void KVZMailDialog::resizeEvent(QResizeEvent* event)
{
    KVZEditingDialog::resizeEvent(event);
    // Without a chosen list the recipients table has no model and so no columns to fit.
    if (currentAddresslistId_ >= 0)
        ui.tableViewAddresslistItem->resizeColumns();
}

// Needs an open document. The ids come from the address list model as it stands now, so lists
// added but not yet stored are included.
QList<KVZSqlTableModel*> KVZMailDialog::recipientLists() const
{
    QList<KVZSqlTableModel*> recipients;
    KVZSqlTableModel* lists = document_->modelAddresslist();
    lists->fetch_all();
    for (int row = 0; row < lists->rowCount(); ++row)
        recipients << document_->modelAddresslistItem(lists->data(row, Id, Qt::EditRole).toInt());
    return recipients;
}

void KVZMailDialog::actionRevert()
{
    unchooseList();
    if (!document_)
        return;
    // The recipients go first: recipientLists finds them through the ids in the address list
    // model, and reverting that model first would drop newly added lists, leaving their recipients
    // out of reach.
    for (KVZSqlTableModel* recipients : recipientLists())
        recipients->revertAll();
    document_->modelAddresslist()->revertAll();
    showStoredMail();
}

void KVZMailDialog::showStoredMail()
{
    KVZSqlTableModel* kvz = document_->modelKvz();
    const QString subject = kvz->dataById(1, QStringLiteral("email_subject"), Qt::EditRole).toString();
    const QString body = kvz->dataById(1, QStringLiteral("email_body"), Qt::EditRole).toString();
    // The default texts appear only when both fields are empty; a stored subject with an empty
    // text is shown as it is.
    if (subject.isEmpty() && body.isEmpty()) {
        revertMailContent();
    } else {
        ui.lineEditMailSubject->setText(subject);
        ui.textEditMailContent->setText(body);
    }
    // The snapshot is read back from the widgets, not taken from the stored strings, so that
    // nothing a widget changes on setting the text, nor the default texts, counts as an edit in
    // hasChanges.
    shownMail_ = mailTexts();
    // The subject shows whole as the dialog opens.
    ui.lineEditMailSubject->setMinimumWidth(KVZTextRoom::lineEditWidth(ui.lineEditMailSubject));
}

QStringList KVZMailDialog::mailTexts() const
{
    return {ui.lineEditMailSubject->text(), ui.textEditMailContent->toPlainText()};
}

// The cheap text comparison comes first; only when the texts are equal are the models of all lists
// gone through.
bool KVZMailDialog::hasChanges() const
{
    if (!document_)
        return false;
    if (mailTexts() != shownMail_)
        return true;
    const QList<KVZSqlTableModel*> recipients = recipientLists();
    return document_->modelAddresslist()->isDirty() ||
           std::any_of(recipients.cbegin(), recipients.cend(),
                       [](const KVZSqlTableModel* list) { return list->isDirty(); });
}

// Shows an error for the first failure of a run only, since lastStoreOk_ is false from then on. If
// two of five models fail, one box appears and the result is still false. actionSubmit has to set
// the flag to true before the first call.
bool KVZMailDialog::storeModel(KVZSqlTableModel* model, int line)
{
    if (model->submitAll())
        return true;
    if (lastStoreOk_)
        CKzShared::check_sql_error(model->lastError(), QStringLiteral("KVZMailDialog"),
                                   QStringLiteral("actionSubmit"), line);
    lastStoreOk_ = false;
    return false;
}

bool KVZMailDialog::actionSubmit()
{
    // Must come before unchooseList, which takes the model holding the untouched row away from the
    // view.
    ui.tableViewAddresslistItem->dropUntouchedRow();
    unchooseList();
    // Reset even when no document is open, so that a failure of an earlier run does not linger.
    lastStoreOk_ = true;
    if (!document_)
        return true;
    // Every model is stored even after a failure, so that no further edit is lost.
    for (KVZSqlTableModel* recipients : recipientLists())
        storeModel(recipients, __LINE__);
    storeModel(document_->modelAddresslist(), __LINE__);
    // The texts as they were shown (the default ones where the diary holds none) are not
    // written: only what the user changed is.
    if (mailTexts() != shownMail_) {
        KVZSqlTableModel* kvz = document_->modelKvz();
        kvz->setDataById(1, QStringLiteral("email_subject"), ui.lineEditMailSubject->text(), Qt::EditRole);
        kvz->setDataById(1, QStringLiteral("email_body"), ui.textEditMailContent->toPlainText(),
                         Qt::EditRole);
        storeModel(kvz, __LINE__);
    }
    shownMail_ = mailTexts();
    return lastStoreOk_;
}

// Changes the fields only. Called from the button, the new texts differ from shownMail_ and are
// written on accepting; called from showStoredMail, the snapshot follows at once and they do not
// count as an edit. sendEmail has the $ placeholders replaced, so translations must keep them
// unchanged.
void KVZMailDialog::revertMailContent()
{
    ui.lineEditMailSubject->setText(tr("$Projektname, Bautagesbericht $Nummer vom $Datum"));
    ui.textEditMailContent->setPlainText(
        tr("Sehr geehrte Damen und Herren,\n\nmit anliegender PDF-Datei erhalten Sie den Bautagesbericht "
           "$Nummer "
           "vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.\n\nMit "
           "freundlichen Grüßen\n\nDie Bauleitung"));
}

void KVZMailDialog::on_tableViewAddresslist_clicked(const QModelIndex& index)
{
    if (!document_ || !index.isValid())
        return;
    chooseList(document_->modelAddresslist()->data(index.row(), Id, Qt::EditRole).toInt());
}

void KVZMailDialog::on_tableViewAddresslist_signalButtonAddClicked()
{
    if (!document_)
        return;
    KVZSqlTableModel* lists = document_->modelAddresslist();
    const int row = document_->appendAddresslist();
    if (row < 0)
        return;
    // Moving the current index emits no clicked signal, so the new list has to be chosen
    // explicitly below.
    ui.tableViewAddresslist->selectionModel()->setCurrentIndex(lists->index(row, Name),
                                                               QItemSelectionModel::ClearAndSelect);
    chooseList(lists->data(row, Id, Qt::EditRole).toInt());
    if (askToFill())
        on_pushButtonImportCompanies_clicked();
}

// Any answer but No fills the list, and Yes is the default. The questions that delete or reset
// work the other way round: they go on only after an explicit Yes.
bool KVZMailDialog::askToFill()
{
    // The user who made the list goes on typing its name through the question.
    const KVZBoxKind unasked(KVZTypedKeys::Kind::Unasked);
    return KVZMessageBox::question(this, tr("Adressliste hinzugefügt"),
                                   tr("Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::No;
}

// Needs an open document and a chosen list; the callers check both.
int KVZMailDialog::recipientCount() const
{
    return document_->modelAddresslistItem(currentAddresslistId_)->rowCount();
}

// Copies the companies of both company models into the chosen list and skips those already in it.
// Nothing is removed or overwritten, so a second import adds only what is new.
void KVZMailDialog::on_pushButtonImportCompanies_clicked()
{
    if (!document_ || currentAddresslistId_ < 0)
        return;
    KVZSqlTableModel* items = document_->modelAddresslistItem(currentAddresslistId_);
    items->fetch_all();
    // A row is a duplicate when all four copied columns match exactly; the active and bcc marks
    // play no part. The rows are read live, so a company added a moment ago counts too: one that
    // is in both company models with the same values is added once.
    const auto contains = [items](const QStringList& values) {
        for (int row = 0; row < items->rowCount(); ++row) {
            bool same = true;
            for (int i = 0; i < CopiedColumns.size() && same; ++i)
                same = items->data(row, CopiedColumns.at(i), Qt::EditRole).toString() == values.at(i);
            if (same)
                return true;
        }
        return false;
    };
    for (KVZSqlTableModel* companies : {document_->modelCompany1(), document_->modelCompany2()}) {
        companies->fetch_all();
        for (int row = 0; row < companies->rowCount(); ++row) {
            // Rows with a negative category are left out. An empty category reads as 0 and is
            // copied.
            if (companies->data(row, QStringLiteral("category"), Qt::EditRole).toInt() < 0)
                continue;
            QStringList values;
            for (const QString& column : CopiedColumns)
                values << companies->data(row, column, Qt::EditRole).toString();
            if (contains(values))
                continue;
            // Counted anew for each company, because the two flags depend on it: into an empty
            // list the first company goes with true and false, the second, at count 1, with false
            // and true. The add button follows the same rule.
            const int count = recipientCount();
            const int added = document_->appendAddresslistItem(currentAddresslistId_, count == 0, count != 0);
            for (int i = 0; i < CopiedColumns.size(); ++i)
                items->setData(added, CopiedColumns.at(i), values.at(i), Qt::EditRole);
        }
    }
    ui.tableViewAddresslistItem->widenToValues();
}

void KVZMailDialog::on_tableViewAddresslist_signalButtonDeleteClicked()
{
    if (!document_)
        return;
    // The view has no selection model as long as it has no model, hence the null test.
    const QModelIndexList selected = ui.tableViewAddresslist->selectionModel()
                                         ? ui.tableViewAddresslist->selectionModel()->selectedIndexes()
                                         : QModelIndexList();
    if (selected.isEmpty())
        return;
    if (KVZMessageBox::question(this, tr("Eintrag entfernen"),
                                tr("Soll der gewählte Eintrag tatsächlich entfernt werden?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    KVZSqlTableModel* lists = document_->modelAddresslist();
    const int row = selected.first().row();
    // The id has to be read before the row is removed, as it is the only way to the list's
    // recipients.
    KVZSqlTableModel* items = document_->modelAddresslistItem(lists->data(row, Id, Qt::EditRole).toInt());
    items->removeRows(0, items->rowCount());
    lists->removeRows(row, 1);
    unchooseList();
}

void KVZMailDialog::on_tableViewAddresslistItem_signalButtonAddClicked()
{
    if (!document_ || currentAddresslistId_ < 0)
        return;
    const int count = recipientCount();
    document_->appendAddresslistItem(currentAddresslistId_, count == 0, count != 0);
}

void KVZMailDialog::on_cbAttachDocuments_stateChanged(int state)
{
    ui.cbListDocumentNames->setEnabled(state == Qt::Checked);
}

void KVZMailDialog::on_pushButtonRevertMailContent_clicked()
{
    if (KVZMessageBox::question(
            this, tr("E-Mail zurücksetzen"),
            tr("Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        revertMailContent();
}

// isVisibleTo asks whether a box was hidden on its own account, regardless of whether the dialog
// itself is showing. A box hidden for lack of documents keeps the setting from the last time it
// was offered.
void KVZMailDialog::storeCheckBoxStates()
{
    CKzSettings settings;
    if (ui.cbAttachDocuments->isVisibleTo(this))
        settings.setValue(QLatin1String(AttachDocumentsSettingsKey), ui.cbAttachDocuments->isChecked());
    if (ui.cbListDocumentNames->isVisibleTo(this))
        settings.setValue(QLatin1String(ListDocumentNamesSettingsKey), ui.cbListDocumentNames->isChecked());
}

// Checks the recipients before anything is stored, so that after a warning the dialog stays open
// with its edits intact.
void KVZMailDialog::on_pushButtonSend_clicked()
{
    if (currentAddresslistId_ < 0 || !document_) {
        KVZMessageBox::plain(this, QMessageBox::Warning, tr("Hinweis"),
                             tr("Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!"),
                             windowIcon());
        return;
    }
    KVZSqlTableModel* items = document_->modelAddresslistItem(currentAddresslistId_);
    items->fetch_all();
    // Only active rows with an address count. An active ordinary row, an active bcc row and an
    // inactive one give ordinary 1 and blind 1, which may be sent; with the bcc row alone ordinary
    // is 0 and the user is warned.
    int ordinary = 0;
    int blind = 0;
    for (int row = 0; row < items->rowCount(); ++row) {
        if (!items->data(row, QStringLiteral("active"), Qt::EditRole).toBool() ||
            items->data(row, QStringLiteral("email"), Qt::EditRole).toString().isEmpty())
            continue;
        if (items->data(row, QStringLiteral("bcc"), Qt::EditRole).toBool())
            ++blind;
        else
            ++ordinary;
    }
    if (ordinary == 0 && blind == 0) {
        KVZMessageBox::warning(this, tr("Hinweis"), tr("Sie haben keine Empfänger festgelegt!"));
        return;
    }
    if (ordinary == 0) {
        KVZMessageBox::warning(this, tr("Hinweis"),
                               tr("Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als "
                                  "BCC empfängt!\nEs empfiehlt sich, sich persönlich als einzigen NICHT-BCC "
                                  "Empfänger einzutragen."));
        return;
    }
    // Kept in a local because accept() runs actionSubmit, whose unchooseList sets
    // currentAddresslistId_ to -1.
    const int listId = currentAddresslistId_;
    storeCheckBoxStates();
    accept();
    // Nothing is sent when the lists could not be stored.
    if (lastStoreOk_)
        sendEmail(listId);
}

void KVZMailDialog::on_pushButtonClose_clicked()
{
    storeCheckBoxStates();
    accept();
}

void KVZMailDialog::on_pushButtonCancel_clicked()
{
    reject();
}
