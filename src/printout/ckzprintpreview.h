#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QScrollArea;

// "Druck-Ansicht": the page images of one print run, one page at a time, scaled to
// the window's width. Deletes the page files when it is destroyed.
class CKzPrintPreview : public QDialog
{
    Q_OBJECT
public:
    CKzPrintPreview(QWidget* parent, const QStringList& files);
    ~CKzPrintPreview() override;

    void display(int index);

    QStringList pageFiles;
    QScrollArea* scrollArea;
    QLabel* labelPage;
    QPushButton* buttonPrevious;
    QPushButton* buttonNext;
    QPushButton* buttonOk;
    int currentPage = 0;

public slots:
    void next();
    void previous();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
