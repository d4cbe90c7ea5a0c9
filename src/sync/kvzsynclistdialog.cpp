/*
 * Shows the paths of the automatically synchronised files in a list and opens the one picked. The
 * object given to setCloudSync() supplies both the paths, read when the dialog is shown, and the
 * hooks that open or create a document. It therefore has to be set before showing; without it the
 * list stays empty. The open button and a double click end in the same method.
 */
#include "kvzsynclistdialog.h"

#include "kvzcloudsync.h"
#include "kvzmessagebox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

KVZSyncListDialog::KVZSyncListDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Automatische Synchronisation"));
    pbCancel = new QPushButton(tr("Abbrechen"));
    pbOpenFile = new QPushButton(tr("Datei öffnen"));
    lblHint = new QLabel(tr("Doppelklick auf einen Dateinamen öffnet die Datei.\n"));
    lblHeader = new QLabel(tr("Für folgende Dateien ist die automatische Synchronisation eingeschaltet:\n"));
    lwSyncFiles = new QListWidget;

    auto* layout = new QVBoxLayout(this);
    // The row starts with a stretch. Without further stretches the widgets are pushed to the right
    // edge; with one after each widget, a single widget is centred and two are spread evenly.
    const auto row = [](std::initializer_list<QWidget*> widgets, bool stretchBetween) {
        auto* line = new QHBoxLayout;
        line->addStretch();
        for (QWidget* widget : widgets) {
            line->addWidget(widget);
            if (stretchBetween)
                line->addStretch();
        }
        return line;
    };
    layout->addStretch();
    layout->addLayout(row({lblHeader}, false));
    layout->addStretch();
    auto* listBox = new QVBoxLayout;
    listBox->setSpacing(0);
    listBox->addWidget(lwSyncFiles);
    layout->addLayout(listBox);
    layout->addStretch();
    layout->addLayout(row({lblHint}, true));
    layout->addStretch();
    layout->addLayout(row({pbCancel, pbOpenFile}, true));

    connect(pbCancel, &QPushButton::clicked, this, &KVZSyncListDialog::cancelClicked);
    connect(pbOpenFile, &QPushButton::clicked, this, &KVZSyncListDialog::openFileClicked);
    connect(lwSyncFiles, &QListWidget::itemDoubleClicked, this, &KVZSyncListDialog::SyncFileDoubleClicked);
}

void KVZSyncListDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!sync)
        return;
    for (const QString& path : sync->getSyncFilePathList())
        lwSyncFiles->addItem(path);
}

void KVZSyncListDialog::cancelClicked()
{
    accept();
}

void KVZSyncListDialog::openFileClicked()
{
    if (!sync)
        return;
    QListWidgetItem* item = lwSyncFiles->currentItem();
    // An item can be current without being selected, so both are asked.
    if (item && item->isSelected()) {
        SyncFileDoubleClicked(item);
        return;
    }
    KVZMessageBox::warning(this, tr("Automatische Synchronisation"),
                           tr("Bitte wählen Sie zunächst eine Datei aus."));
}

void KVZSyncListDialog::SyncFileDoubleClicked(QListWidgetItem* item)
{
    if (!item || !sync || !sync->hooks().openDocument)
        return;
    // No recent entry; the open diary is offered for saving first.
    const int opened = sync->hooks().openDocument(item->text(), true, false);
    // A result of 1 leaves the dialog open, so that another file can be picked. With 2 a document
    // is created first, if that hook is set, and the dialog closes; other results just close it.
    if (opened == 1)
        return;
    if (opened == 2 && sync->hooks().createDocument)
        sync->hooks().createDocument(true);
    accept();
}
