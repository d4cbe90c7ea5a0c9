#pragma once

#include <QDialog>

#include <functional>

class KVZDocument;
class QPushButton;

// Where new companies come from: another diary or a delimited address file. Asks for
// the file, runs the chosen import and ends Accepted when it ran to its end.
class KVZImportSelectDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks for a file; an empty answer means none was chosen.
    using FileChooser = std::function<QString(QWidget* parent)>;

    KVZImportSelectDialog(KVZDocument* document, FileChooser chooseOtherDiary, FileChooser chooseAddressFile,
                          QWidget* parent = nullptr);

    QPushButton* otherDiaryButton() const { return otherDiary; }
    QPushButton* addressFileButton() const { return addressFile; }
    QPushButton* cancelButton() const { return cancel; }

private slots:
    void btnImportKdxData_clicked();
    void btnImportExternalData_clicked();

private:
    void finish(bool imported);

    KVZDocument* document;
    FileChooser chooseOtherDiary;
    FileChooser chooseAddressFile;
    QPushButton* otherDiary;
    QPushButton* addressFile;
    QPushButton* cancel;
};
