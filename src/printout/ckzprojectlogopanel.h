#pragma once

#include <QImage>
#include <QWidget>

class QPushButton;
class QRadioButton;
class QScrollArea;

// One project logo in the logos dialog: the picture, its alignment and what OK
// must write to the project record.
class CKzProjectLogoPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ThumbnailSide = 240;

    CKzProjectLogoPanel(int logoNumber, QWidget* parent);

    bool read_1_image();
    bool read_2_image();
    bool read_image(int id, int align);
    void display_image();
    int alignment() const;
    bool delete_old_image(int id) const;
    int append_new_image(const QImage& image) const;
    bool update_kvz(int id, int align) const;
    // Writes the logo in one transaction: an unchanged stored picture keeps its
    // row, a replaced or removed one loses its row.
    void accept();

    QScrollArea* scrollArea;
    QPushButton* buttonAppend;
    QPushButton* buttonDelete;
    QRadioButton* radioLeft;
    QRadioButton* radioCenter;
    QRadioButton* radioRight;
    QImage logoImage;
    // The stored picture's id while the panel holds it, also one it could not read.
    int imageId = 0;
    int logoAlign = 0;
    int oldImageId = 0;
    // Shown in place of a stored picture the panel could not read; empty otherwise.
    QString unreadNote;
    const int logoNumber;

public slots:
    void append_clicked();
    void delete_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool readStored(const QString& idColumn, const QString& alignColumn, const QString& function);
    void checkAlignment();
    void dropPicture(const QImage& replacement);
};
