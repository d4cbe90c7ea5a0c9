#pragma once

#include "ui_kvzimageexportselectordialog.h"

#include <QBitArray>
#include <QDialog>
#include <QList>
#include <QString>

class KVZDocument;

// "Bilder Export" of the main window: the reports, the photo categories, the picture
// format and the folder of a batch photo export. OK resolves the report choice into
// report ids.
class KVZImageExportSelectorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KVZImageExportSelectorDialog(QWidget* parent);

    void setDocument(KVZDocument* document) { this->document = document; }

    QList<int> selectedEntries() const { return entries; }
    QBitArray selectedPhotoCategories() const { return categories; }
    QString selectedExportFolder() const { return folder; }
    int selectedFileFormat() const { return fileFormat; }

    // 1 all, 2 locked, 3 drafts, 4 the current report, 5 a number range; -1 none.
    int selectedEntryMode() const;
    // The range fields as decimal numbers; 0 for a text that is no number.
    int fromEntryNumber() const;
    int toEntryNumber() const;
    void setFromEntryNumber(int number);
    void setToEntryNumber(int number);
    void resetFromEntryNumber();
    void resetToEntryNumber();

    void getSelectedEntries();
    void getSelectedCategories();
    bool getSelectedFileFormat();

    QString readImageExportPathFromSettings(const QString& path) const;
    void saveImageExportPathToSettings(const QString& path) const;

    Ui_KVZImageExportSelectorDialogClass ui;

public slots:
    void on_pbExportFolder_clicked();
    void on_pbCancel_clicked();
    void on_pbOk_clicked();
    void slotEntriesByRangeToggled(bool on);

private:
    KVZDocument* document = nullptr;
    QList<int> entries;
    QBitArray categories{5};
    QString folder;
    int fileFormat = 0;
};
