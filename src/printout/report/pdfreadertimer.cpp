#include "pdfreadertimer.h"

#include "kvzdesktop.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QTimer>

PDFReaderTimer::PDFReaderTimer(const QString& path) : QObject(nullptr), pdfPath_(path) {}

void PDFReaderTimer::openLater(const QString& path, int delayMs)
{
    QTimer::singleShot(delayMs, new PDFReaderTimer(path), SLOT(sl_openPDF()));
}

// Without a program for it the file would wait unseen in the temporary folder.
void PDFReaderTimer::sl_openPDF()
{
    if (!KVZDesktop::openFile(pdfPath_))
        KVZMessageBox::warning(KVZDocumentHooks::parentWidget(), tr("Drucken"),
                               tr("Die PDF-Datei konnte nicht geöffnet werden. Sie wurde hier "
                                  "gespeichert:\n%1")
                                   .arg(QDir::toNativeSeparators(pdfPath_)));
    deleteLater();
}
