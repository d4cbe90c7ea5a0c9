#pragma once

#include <QPicture>
#include <QWidget>

// One page of a script printout on a white A4 sheet, 3 pixels to the millimetre.
class KVZPrintPreviewA4PageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KVZPrintPreviewA4PageWidget(QWidget* parent = nullptr);

    // A null path empties the sheet; any other loads that picture file.
    void setDisplayPicFile(const QString& path);
    QSize sizeHint() const override;
    const QPicture& picture() const { return shown; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture shown;
};
