#include "pdfreadertimer.h"

#include "kvzdesktop.h"
#include "kvzdocumenthooks.h"

#include <QTimer>

PDFReaderTimer::PDFReaderTimer(const QString& path) : QObject(nullptr), pdfPath_(path) {}

void PDFReaderTimer::openLater(const QString& path, int delayMs)
{
    QTimer::singleShot(delayMs, new PDFReaderTimer(path), SLOT(sl_openPDF()));
}

// Without a program for it the file would wait unseen in the temporary folder.
void PDFReaderTimer::sl_openPDF()
{
    KVZDesktop::showFile(KVZDocumentHooks::parentWidget(), tr("Drucken"), pdfPath_);
    deleteLater();
}
