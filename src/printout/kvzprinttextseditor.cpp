/*
 * Runs the dialog that edits the printout texts on its own copy of the catalogue's model. The
 * constructor makes the copy and restores the window's layout, and the destructor saves that
 * layout however the dialog was closed. OK first brings the open cell's text into the copy, and
 * only when no refused text remains does it store the copy and hand it to the catalogue.
 * hasChanges compares the copy with the catalogue's model, which stays untouched until then.
 */
#include "kvzprinttextseditor.h"

#include "ckzsettings.h"
#include "ckztexts.h"
#include "kvzmessagebox.h"
#include "kvzopencelleditors.h"
#include "kvzprinttextdelegate.h"
#include "kvzprinttextmodel.h"
#include "kvztextroom.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

// The catalogue's text model must exist before this dialog is built, as it is dereferenced for the
// copy.
KVZPrintTextsEditor::KVZPrintTextsEditor(QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model(new KVZPrintTextModel(*CKzTexts::self()->textModel, this))
{
    // setupUi also connects the on_..._clicked slots by object name, so a button and its slot have
    // to be renamed together.
    ui.setupUi(this);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &KVZPrintTextsEditor::reject);

    CKzSettings settings;
    settings.beginGroup(QLatin1String(GeometryGroup));
    settings.beginGroup(QLatin1String(DialogGroup));
    const bool placed =
        restoreGeometry(settings.value(QLatin1String(GeometryKey), QByteArray()).toByteArray());
    ui.tableView->horizontalHeader()->restoreState(
        settings.value(QLatin1String(HeaderHKey), QByteArray()).toByteArray());
    ui.tableView->verticalHeader()->restoreState(
        settings.value(QLatin1String(HeaderVKey), QByteArray()).toByteArray());
    settings.endGroup();
    settings.endGroup();

    ui.tableView->setModel(model);
    ui.tableView->setItemDelegate(new KVZPrintTextDelegate(ui.tableView));
    ui.tableView->resizeColumnsToContents();
    // The printed texts keep the width they need; where the window is narrower, the table scrolls.
    KVZTextRoom::stretchLastColumn(ui.tableView);
    if (!placed)
        widenToColumns();
}

// The first time, the dialog opens wide enough for both columns.
void KVZPrintTextsEditor::widenToColumns()
{
    const QTableView* table = ui.tableView;
    const QMargins margins = layout()->contentsMargins();
    // Adds up everything beside and between the columns: margins of 9 and 9, a frame of 1 on both
    // sides, a row header of 30, columns of 500 and a scroll bar of 17 make 567. A window already
    // that wide is left alone.
    const int wanted = margins.left() + margins.right() + 2 * table->frameWidth() +
                       table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() +
                       table->verticalScrollBar()->sizeHint().width();
    if (width() < wanted)
        resize(wanted, height());
}

KVZPrintTextsEditor::~KVZPrintTextsEditor()
{
    CKzSettings settings;
    settings.beginGroup(QLatin1String(GeometryGroup));
    settings.beginGroup(QLatin1String(DialogGroup));
    settings.setValue(QLatin1String(GeometryKey), saveGeometry());
    settings.setValue(QLatin1String(HeaderHKey), ui.tableView->horizontalHeader()->saveState());
    settings.setValue(QLatin1String(HeaderVKey), ui.tableView->verticalHeader()->saveState());
    settings.endGroup();
    settings.endGroup();
}

bool KVZPrintTextsEditor::hasChanges() const
{
    // Typing that never reached the copy counts as a change too, otherwise it would be lost
    // without a question.
    return model->entries() != CKzTexts::self()->textModel->entries() || holdsRefusedText();
}

// An open cell holding a text other than its cell's after it was written: one the placeholder
// check questions, left there by the way out or refused by the user.
bool KVZPrintTextsEditor::holdsRefusedText() const
{
    const QModelIndex cell = ui.tableView->currentIndex();
    // Without an open line editor in the current cell the cast gives null, and nothing counts as
    // refused.
    const auto* open = qobject_cast<const QLineEdit*>(ui.tableView->indexWidget(cell));
    return open && open->text() != cell.data(Qt::EditRole).toString();
}

void KVZPrintTextsEditor::on_pushButtonOk_clicked()
{
    // Has to come before the check below, which compares the editor's text with what the copy now
    // holds.
    KVZOpenCellEditors::commit(this);
    if (holdsRefusedText()) {
        // Refused at "Fehler in Parametern": the typing goes on in the cell.
        ui.tableView->indexWidget(ui.tableView->currentIndex())->setFocus();
        return;
    }
    model->writeSettings();
    CKzTexts::self()->textModel->takeTexts(*model);
    accept();
}

void KVZPrintTextsEditor::on_pb_factoryDefaults_clicked()
{
    const QMessageBox::StandardButton answer =
        KVZMessageBox::question(nullptr, tr("Auf Werkseinstellungen zurücksetzen"),
                                tr("Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten "
                                   "verloren. Möchten Sie wirklich "
                                   "zurücksetzen?"),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // Resets only the edited copy; the stored texts and those in force change with OK, and Cancel
    // still keeps them.
    model->initSettings(CKzTexts::TextList);
}
