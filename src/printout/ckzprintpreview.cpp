/*
 * Shows the picture files of a print run in a scroll area and lets the user turn the pages. The
 * constructor just builds the widgets; the first page appears in showEvent, when the window gets
 * its size. Turning a page, resizing and showing all end in display, which loads the file anew.
 * The files must therefore stay on disk as long as the dialog lives.
 */
#include "ckzprintpreview.h"

#include "ckzshared.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

// The label starts as page 0 of 0 and keeps that text if the list is empty, since display then
// returns early.
CKzPrintPreview::CKzPrintPreview(QWidget* parent, const QStringList& files)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), pageFiles(files),
      scrollArea(new QScrollArea), labelPage(new QLabel(tr("Seite %1/%2").arg(0).arg(0))),
      buttonPrevious(new QPushButton(
          QIcon(QStringLiteral(":KVZMainWindow/Resources/icon-navigation-vor.png")), QString())),
      buttonNext(new QPushButton(
          QIcon(QStringLiteral(":KVZMainWindow/Resources/icon-navigation-zurueck.png")), QString())),
      buttonOk(new QPushButton(tr("OK")))
{
    setWindowTitle(tr("Druck-Ansicht"));
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/2 Drucken/01-drucken-seitenvorchau.ico")));
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->setAlignment(Qt::AlignCenter);
    QFont bold = labelPage->font();
    bold.setWeight(QFont::Bold);
    labelPage->setFont(bold);

    const QSize buttonSize = buttonNext->iconSize() + QSize(4, 4);
    for (QPushButton* button : {buttonPrevious, buttonNext}) {
        button->setFlat(true);
        button->setFixedSize(buttonSize);
    }
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(buttonPrevious);
    top->addWidget(labelPage);
    top->addWidget(buttonNext);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    buttonOk->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    // Return closes the preview rather than turning a page.
    buttonOk->setDefault(true);
    bottom->addWidget(buttonOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scrollArea);
    layout->addLayout(bottom);

    connect(buttonNext, &QPushButton::clicked, this, &CKzPrintPreview::next);
    connect(buttonPrevious, &QPushButton::clicked, this, &CKzPrintPreview::previous);
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
}

CKzPrintPreview::~CKzPrintPreview()
{
    // The folder of the files is left to the caller, which can remove it once it is empty.
    for (const QString& file : qAsConst(pageFiles))
        QFile::remove(file);
}

void CKzPrintPreview::display(int index)
{
    // With an empty list no index is valid, so the show and resize events do nothing.
    if (index < 0 || index >= pageFiles.size())
        return;
    CKzShared::disable_updates(this);
    auto* label = new QLabel;
    // The page is made 32 pixels narrower than the scroll area, which leaves room for a vertical
    // scroll bar.
    const int width = scrollArea->width() - 32;
    QPixmap pixmap(pageFiles.at(index));
    // A file that cannot be loaded, or a window too narrow for a page, gives an empty picture,
    // while the page number is still updated.
    if (!pixmap.isNull())
        pixmap = width > 0 ? pixmap.scaledToWidth(width, Qt::SmoothTransformation) : QPixmap();
    label->setPixmap(pixmap);
    // The scroll area takes the label over and deletes the previous one. The pixmap is set before
    // this, as the label gets its size from it here.
    scrollArea->setWidget(label);
    labelPage->setText(tr("Seite %1/%2").arg(index + 1).arg(pageFiles.size()));
    CKzShared::enable_updates(this);
}

void CKzPrintPreview::next()
{
    if (pageFiles.isEmpty())
        return;
    // After the last page comes the first: of 3 pages, index 2 goes to 0.
    currentPage = currentPage + 1 == pageFiles.size() ? 0 : currentPage + 1;
    display(currentPage);
}

void CKzPrintPreview::previous()
{
    if (pageFiles.isEmpty())
        return;
    // Before the first page comes the last: of 3 pages, index 0 goes to 2.
    currentPage = currentPage <= 0 ? pageFiles.size() - 1 : currentPage - 1;
    display(currentPage);
}

void CKzPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Scaling starts from the file and not from the shown picture, so repeated resizing does not
    // blur the page.
    display(currentPage);
}

void CKzPrintPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CKzShared::resize(this, 70, 70, true);
    // The page is scaled to the scroll area's width, so it is shown after the window has been
    // resized.
    display(currentPage);
}
