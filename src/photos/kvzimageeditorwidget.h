#pragma once

#include "kvzeditingdialog.h"
#include "kvzimageeditorscene.h"
#include "ui_kvzimageeditorwidget.h"

#include <QHash>
#include <QList>
#include <QPixmap>

class KVZDocument;
class QGraphicsPixmapItem;
class QMenu;
class QPushButton;
class QTextDocument;
class QToolButton;

// The window in which the user annotates a stored photo or draws a new sketch. The
// picture is the bottom item of the scene, every annotation a further item; OK paints
// them into the picture and stores it. A stored photo has its image id and no report;
// a new sketch has image id -1, the report and the photo category (1 to 3) it joins.
class KVZImageEditorWidget : public KVZEditingDialog
{
    Q_OBJECT
public:
    KVZImageEditorWidget(KVZDocument* document, int imageId, int entryId, QPixmap picture, int photoCategory,
                         QWidget* parent = nullptr);
    ~KVZImageEditorWidget() override;

    // The image id OK stored a new sketch under; -1 until then.
    int getNewImageId() const { return newImageId; }
    QPixmap getPicture() const { return picture; }
    bool isPictureRotated() const { return pictureRotated; }
    KVZImageEditorGraphicsScene& editorScene() { return scene; }

    // The visible picture area of the picture.
    QRect calcSceneRect() const;
    // Hides the open pop-up box; true when one was open.
    bool hideButtonboxes();
    void abortMarkerCreation();
    // The line width of the markers and shapes drawn from now on, and of the selected
    // outlines (widths below 1 become 1).
    void setLineWidth(int width);
    // Takes every item, the picture's included, out of the scene and forgets the picture.
    void clearGraphicsScene();

    // The runner of the report editor's sketch buttons: the window on a blank picture for
    // the report; answers the window's result and sets the new image id (-1 for none).
    static int drawSketch(QWidget* parent, KVZDocument* document, int reportId, const QPixmap& picture,
                          int category, int& imageId);

    // The buttons of a pop-up box, in layout order.
    QList<QPushButton*> boxButtons(QWidget* box) const { return buttonsOfBox.value(box); }
    // The boxes in the order hideButtonboxes looks at them.
    QList<QWidget*> buttonBoxes() const;

    // A marker begun is dropped before the drawing is asked for.
    void reject() override;

    Ui_KVZImageEditorWidgetClass ui;

    QWidget* arrowBox1;
    QWidget* arrowBox2;
    QWidget* arrowBox3;
    QWidget* arrowBox4;
    QWidget* arrowBox5;
    QWidget* arrowBox6;
    QWidget* arrowBox7;
    QWidget* triangleBox;
    QWidget* numberSymbolsBox;
    QWidget* textSymbolsBox;
    QMenu* lineWidthMenu;

public slots:
    void slotTextDocumentChanged(QTextDocument* document);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool hasChanges() const override;

private slots:
    // Tools (kvzimageeditorwidget_tools.cpp).
    void on_toolButtonText_clicked();
    void slotTextSymbol16Clicked();

    // Picture and item operations (kvzimageeditorwidget_operations.cpp).
    void on_toolButtonImageRotateLeft_clicked();
    void on_toolButtonImageRotateRight_clicked();
    void on_toolButtonRotateLeft_clicked();
    void on_toolButtonRotateRight_clicked();
    void on_toolButtonUpscale_clicked();
    void on_toolButtonDownscale_clicked();
    void on_toolButtonColor_clicked();

    // Saving and leaving (kvzimageeditorwidget_save.cpp).
    void on_pushButtonOk_clicked();

private:
    // Tools.
    void createButtonBoxes();
    void createLineWidthMenu();
    void connectTools();
    void createIconButtonBox(QWidget* box, const QList<QPushButton*>& buttons);
    void installBox(QWidget* box, const QList<QPushButton*>& buttons, int perRow);
    void createCharacterButtonBox(QWidget* box, char32_t first, char32_t last, int pointSize,
                                  QSize buttonSize, int perRow);
    void createTextSymbolsButtonBox();
    void connectBoxButtons(QWidget* box, const QList<int>& markerTypes);
    void showArrowButtonBox(QToolButton* button, QWidget* box, int buttonCount);
    void toggleBox(QToolButton* button, QWidget* box, int buttonCount);
    void armMarker(int markerType, int rubberbandingType = 0);
    void showMarkerHint(int markerType);
    void runTextEditor(int mode);

    // Operations.
    void turnPicture(int degrees);
    bool selectionForCommand(const QString& title, QList<QGraphicsItem*>& selection);
    void turnSelection(const QString& title, qreal degrees);
    void resizeSelection(const QString& title, bool enlarge);
    void fitPicture();

    // Saving.
    bool placeWaitingText();
    bool hasDrawnItems() const;
    bool store(const QPixmap& painted);

    KVZImageEditorGraphicsScene scene;
    KVZDocument* document;
    int photoCategory;
    int imageId;
    int entryId;
    int newImageId = -1;
    QPixmap picture;
    QGraphicsPixmapItem* pictureItem = nullptr;
    bool pictureRotated = false;
    QHash<QWidget*, QList<QPushButton*>> buttonsOfBox;
};
