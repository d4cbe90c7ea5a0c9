/*
 * Pages through a list of picture files, showing one on the sheet with its number in the label.
 * Page changes go through displayPage, which checks the index and keeps current in step; current
 * is -1 while no page is shown.
 */
#include "kvzprintpreviewwidget.h"

#include "kvzprintpreviewa4pagewidget.h"

KVZPrintPreviewWidget::KVZPrintPreviewWidget(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    page = new KVZPrintPreviewA4PageWidget;
    // The scroll area takes ownership of the page.
    ui.scrollArea->setWidget(page);
}

KVZPrintPreviewWidget::~KVZPrintPreviewWidget() = default;

void KVZPrintPreviewWidget::setPreviewFiles(QList<QString> newFiles)
{
    // Reset before displayPage, which returns early for an empty list; current then stays -1 and
    // the sheet blank.
    current = -1;
    files = std::move(newFiles);
    page->setDisplayPicFile(QString());
    displayPage(0);
}

void KVZPrintPreviewWidget::displayPage(int index)
{
    if (index < 0 || index >= files.size())
        return;
    current = index;
    page->setDisplayPicFile(files.at(index));
    ui.labelPage->setText(tr("<b>Seite %1/%2</b>").arg(index + 1).arg(files.size()));
}

void KVZPrintPreviewWidget::on_pushButtonPrev_clicked()
{
    if (current >= 1)
        displayPage(current - 1);
}

void KVZPrintPreviewWidget::on_pushButtonNext_clicked()
{
    // With no files this compares -1 with -1, so nothing happens.
    if (current < files.size() - 1)
        displayPage(current + 1);
}
