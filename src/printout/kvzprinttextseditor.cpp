#include "kvzprinttextseditor.h"

#include "ckzsettings.h"
#include "ckztexts.h"
#include "kvzmessagebox.h"
#include "kvzprinttextmodel.h"

#include <QCloseEvent>
#include <QHeaderView>

KVZPrintTextsEditor::KVZPrintTextsEditor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    ui.setupUi(this);
    model = CKzTexts::self()->textModel;

    CKzSettings settings;
    settings.beginGroup(QLatin1String(GeometryGroup));
    settings.beginGroup(QLatin1String(DialogGroup));
    restoreGeometry(settings.value(QLatin1String(GeometryKey), QByteArray()).toByteArray());
    ui.tableView->horizontalHeader()->restoreState(
        settings.value(QLatin1String(HeaderHKey), QByteArray()).toByteArray());
    ui.tableView->verticalHeader()->restoreState(
        settings.value(QLatin1String(HeaderVKey), QByteArray()).toByteArray());
    settings.endGroup();
    settings.endGroup();

    ui.tableView->setModel(model);
    ui.tableView->resizeColumnsToContents();
    ui.tableView->horizontalHeader()->setStretchLastSection(true);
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

bool KVZPrintTextsEditor::allowClose()
{
    if (!model || !model->changed)
        return true;
    return KVZMessageBox::question(
               nullptr, tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?"),
               QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Abort) == QMessageBox::Ok;
}

void KVZPrintTextsEditor::on_pushButtonOk_clicked()
{
    model->writeSettings();
    accept();
}

void KVZPrintTextsEditor::on_pushButtonCancel_clicked()
{
    if (!allowClose())
        return;
    dropEdits();
    reject();
}

void KVZPrintTextsEditor::closeEvent(QCloseEvent* event)
{
    if (!allowClose()) {
        event->ignore();
        return;
    }
    dropEdits();
    event->accept();
    QDialog::closeEvent(event);
}

void KVZPrintTextsEditor::dropEdits()
{
    // With nothing stored the defaults are what is stored.
    if (!model->readSettings())
        CKzTexts::self()->resetModel();
}

void KVZPrintTextsEditor::on_pb_factoryDefaults_clicked()
{
    const QMessageBox::StandardButton answer =
        KVZMessageBox::question(nullptr, tr("Auf Werkseinstellungen zurücksetzen"),
                                tr("Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten "
                                   "verloren. Möchten Sie wirklich "
                                   "zurücksetzen?"),
                                QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Abort);
    if (answer != QMessageBox::Ok)
        return;
    CKzTexts::self()->resetModel();
    ui.tableView->setModel(model);
}
