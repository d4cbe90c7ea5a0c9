#pragma once

#include "ui_kvzprintpreviewwidget.h"

#include <QList>
#include <QString>
#include <QWidget>

class KVZPrintPreviewA4PageWidget;

// The pages of a script printout, one picture file each, shown one at a time.
class KVZPrintPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KVZPrintPreviewWidget(QWidget* parent = nullptr);
    ~KVZPrintPreviewWidget() override;

    // Starts again at the first page of the new files.
    void setPreviewFiles(QList<QString> files);
    // An index outside the files changes nothing.
    void displayPage(int page);

    int currentPage() const { return current; }
    KVZPrintPreviewA4PageWidget* pageWidget() const { return page; }

    Ui_KVZPrintPreviewWidgetClass ui;

private slots:
    void on_pushButtonNext_clicked();
    void on_pushButtonPrev_clicked();

private:
    int current = -1;
    QList<QString> files;
    KVZPrintPreviewA4PageWidget* page = nullptr;
};
