/*
 * Lays out a table view above a close button and passes two kinds of click in the table on to the
 * shell's hooks. The view is created without a model; whoever opens the dialog sets one through
 * getTableView. The slots take the document from that model at the time of the click, so without a
 * model or a document a click starts nothing.
 */
#include "kvztableviewdialog.h"

#include "kvzdocumenthooks.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// A main window of 1000 by 800 gives a dialog of 900 by 720.
constexpr int SizePercent = 90;
}

KVZTableViewDialog::KVZTableViewDialog(QWidget* parent) : KVZCellWindow(parent)
{
    setObjectName(QStringLiteral("KVZTableViewDialogClass"));
    // Stays in force only if the hooks name no parent widget at the end of the constructor.
    resize(570, 436);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    tableView = new KVZTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    QFont font = tableView->font();
    font.setPointSize(11);
    tableView->setFont(font);
    gridLayout->addWidget(tableView, 0, 0, 1, 2);
    // Takes the spare width of the second row and so keeps the button at the right edge.
    gridLayout->addItem(new QSpacerItem(421, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    pushButtonClose = new QPushButton(this);
    pushButtonClose->setObjectName(QStringLiteral("pushButtonClose"));
    gridLayout->addWidget(pushButtonClose, 1, 1);
    setWindowTitle(QCoreApplication::translate("KVZTableViewDialogClass", "KVZTableViewDialog"));
    pushButtonClose->setText(QCoreApplication::translate("KVZTableViewDialogClass", "Schließen"));
    // Connects the close button to on_pushButtonClose_clicked by its object name. The button must
    // exist and be named by now, and renaming it or the slot breaks the connection without a
    // compile error.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    connect(tableView, &KVZTableView::mouseClick4TimeRecording, this,
            &KVZTableViewDialog::slot_startTimeRecording);
    connect(tableView, &KVZTableView::mouseClick4DeficienyImageDialog, this,
            &KVZTableViewDialog::slot_entrydataDfcy_startImageAssignDialog);
    if (QWidget* window = KVZDocumentHooks::parentWidget())
        resize(window->width() * SizePercent / 100, window->height() * SizePercent / 100);
}

void KVZTableViewDialog::on_pushButtonClose_clicked()
{
    accept();
}

// The hook may be unset, in which case the click has no effect. The row is not needed, as the ids
// name the records.
void KVZTableViewDialog::slot_startTimeRecording(int, int workforceId, int reportId)
{
    KVZSqlTableModel* model = tableView->kvzModel();
    KVZDocument* document = model ? model->getDocument() : nullptr;
    const auto& start = KVZShellHooks::instance().startTimeRecording;
    if (document && start)
        start(this, document, workforceId, reportId);
}

void KVZTableViewDialog::slot_entrydataDfcy_startImageAssignDialog(int, int recordId, int reportId)
{
    KVZSqlTableModel* model = tableView->kvzModel();
    KVZDocument* document = model ? model->getDocument() : nullptr;
    const auto& show = KVZShellHooks::instance().showDeficiencyPhotos;
    if (document && show)
        show(this, document, recordId, reportId);
}
