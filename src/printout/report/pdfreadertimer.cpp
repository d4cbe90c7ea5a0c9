#include "pdfreadertimer.h"

#include "kvzdesktop.h"

#include <QTimer>

PDFReaderTimer::PDFReaderTimer(const QString& path) : QObject(nullptr), pdfPath_(path) {}

void PDFReaderTimer::openLater(const QString& path, int delayMs)
{
    QTimer::singleShot(delayMs, new PDFReaderTimer(path), SLOT(sl_openPDF()));
}

void PDFReaderTimer::sl_openPDF()
{
    KVZDesktop::openFile(pdfPath_);
    deleteLater();
}
