#pragma once

#include <QObject>
#include <QString>

// Opens a PDF written for the printer in the desktop's viewer once the print run
// has returned; it has no parent and deletes itself after its one use.
class PDFReaderTimer : public QObject
{
    Q_OBJECT
public:
    explicit PDFReaderTimer(const QString& path);

    // Starts the single-shot timer that opens the file after delayMs.
    static void openLater(const QString& path, int delayMs);

public slots:
    void sl_openPDF();

private:
    QString pdfPath_;
};
