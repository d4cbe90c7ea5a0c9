#pragma once

#include "ui_kvzcompanyimportdialog.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class KVZDocument;

// Step 1 of the address file import: reads the file, splits it with the chosen
// separator and origin (encoding) into records shown in a preview, and takes the first
// row to import. "Weiter" hands the records to the field assignment.
class KVZCompanyImportDialog : public QDialog
{
    Q_OBJECT
public:
    KVZCompanyImportDialog(KVZDocument* document, const QString& fileName, QWidget* parent = nullptr);
    ~KVZCompanyImportDialog() override;

    Ui_KVZCompanyImportDialog ui;

    QChar separator() const { return fieldSeparator; }
    QList<QStringList> records() const { return addresses; }
    int columnCount() const { return columns; }
    // The first record the import writes, 0-based; always within the records.
    int firstRecord() const;

private slots:
    void slot_rbComma_clicked();
    void slot_rbTabStop_clicked();
    void slot_rbSemicolon_clicked();
    void slot_rbOther_clicked();
    void slot_leSeparator_changed(const QString& text);
    void slot_pbCancel_clicked();
    void slot_pbNext_clicked();
    void slot_cbxCodec_changed(int index);

private:
    void chooseSeparator(QChar separator, bool otherField);
    void updatePreviewData();
    void warnTooWide(int line);
    void setPreviewItems();

    KVZDocument* document;
    QString fileName;
    QChar fieldSeparator = QLatin1Char(',');
    QString codecName;
    QString fileText;
    QList<QStringList> addresses;
    int columns = 0;
};
