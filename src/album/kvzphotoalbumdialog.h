#pragma once

#include <QDialog>

class KVZDocument;
class QComboBox;
class QPushButton;

// Builds a photo album of the open diary on this computer: the user picks one
// of four layouts and OK runs its layout script.
class KVZPhotoAlbumDialog : public QDialog
{
    Q_OBJECT
public:
    KVZPhotoAlbumDialog(QWidget* parent, KVZDocument* document);

    QComboBox* layoutBox() const { return layout; }

public slots:
    void ok_clicked();
    void scriptErrorOccured(const QString& file, int line, const QString& message);

private:
    QPushButton* okButton;
    QPushButton* cancelButton;
    QComboBox* layout;
    KVZDocument* document;
};
