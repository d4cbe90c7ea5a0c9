/*
 * Sets up the annotation window around one scene and its view, with the picture as the bottom item
 * and sizes derived from the picture. The view reports each change of the armed marker, which
 * drives the status hint, and calls back into the window to close pop-up boxes on Escape. Key
 * presses that reach the window itself delete selected items or undo the tool state step by step.
 * Showing and resizing fit the visible picture area into the view again.
 */
#include "kvzimageeditorwidget.h"

#include "kvzdialogs.h"
#include "kvzimageeditorlayout.h"

#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMenu>

KVZImageEditorWidget::KVZImageEditorWidget(KVZDocument* document, int imageId, int entryId, QPixmap picture,
                                           int photoCategory, QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      document(document), photoCategory(photoCategory), imageId(imageId), entryId(entryId),
      picture(std::move(picture))
{
    // The boxes come first because hideButtonboxes uses their pointers unchecked, and connectTools
    // below needs the finished form as well.
    createButtonBoxes();
    lineWidthMenu = new QMenu(this);

    ui.setupUi(this);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &KVZImageEditorWidget::reject);
    const QString resources = QStringLiteral(":/KVZMainWindow/Resources/");
    // An image id of -1 means a new sketch, which gets its own title, icon, label and a grey
    // surround.
    if (imageId != -1) {
        setWindowIcon(QIcon(resources + QStringLiteral("icon-fotos.ico")));
    } else {
        setWindowTitle(tr("Skizze erstellen"));
        setWindowIcon(QIcon(resources + QStringLiteral("6 Einstellungen/03-einstellungen-zeichnungen.ico")));
        ui.graphicsViewImageEditor->setBackgroundBrush(QBrush(Qt::gray));
        ui.lbl_Foto->setText(tr("Skizze"));
    }
    // An empty widget as title bar hides the dock's normal one.
    ui.dockWidget->setTitleBarWidget(new QWidget(ui.dockWidget));
    setEnabled(true);

    const QRect visible = calcSceneRect();
    KVZImageEditorGraphicsView* view = ui.graphicsViewImageEditor;
    view->setScene(&scene);
    // The parameter of the same name has been moved from, so in this constructor the picture must
    // be reached through this.
    pictureItem = scene.addPixmap(this->picture);
    view->setSceneRect(visible);
    view->resetTransform();
    scene.setSceneRect(visible);
    view->setActScene(&scene);
    view->setBoxCloser([this] { return hideButtonboxes(); });
    connect(view, &KVZImageEditorGraphicsView::markerTypeChanged, this,
            &KVZImageEditorWidget::showMarkerHint);

    const QSize size = this->picture.size();
    scene.setDefaultMarkerScaleFactor(KVZImageEditorLayout::markerScaleFactor(size));
    scene.setMarkerLineWidth(KVZImageEditorLayout::initialMarkerLineWidth(size));
    scene.setMarkerBorderWidth(3.0);

    connectTools();
    createLineWidthMenu();
}

KVZImageEditorWidget::~KVZImageEditorWidget()
{
    // The scene is a member and dies before the base class destroys the child widgets. The view
    // therefore outlives it for a moment and must hold neither the scene nor a callback into this
    // window.
    ui.graphicsViewImageEditor->setActScene(nullptr);
    ui.graphicsViewImageEditor->setBoxCloser(nullptr);
}

int KVZImageEditorWidget::drawSketch(QWidget* parent, KVZDocument* document, int reportId,
                                     const QPixmap& picture, int category, int& imageId)
{
    KVZImageEditorWidget window(document, -1, reportId, picture, category, parent);
    const int result = KVZDialogs::exec(&window);
    // Set whatever the result was: it stays -1 unless the sketch was stored.
    imageId = window.getNewImageId();
    return result;
}

// A text or own symbol waits for the click that places it; the status line says so
// until it is placed or dropped.
void KVZImageEditorWidget::showMarkerHint(int markerType)
{
    // Any type other than 64 and 65, including 0, leaves the hint empty and so clears the old one.
    QString hint;
    if (markerType == 65)
        hint = tr("Klicken Sie in das Bild, wo der Text stehen soll. Esc oder ein anderes Werkzeug "
                  "verwirft ihn.");
    else if (markerType == 64)
        hint = tr("Klicken Sie in das Bild, wo das Symbol stehen soll. Esc oder ein anderes Werkzeug "
                  "verwirft es.");
    ui.labelStatusHint->setText(hint);
}

QRect KVZImageEditorWidget::calcSceneRect() const
{
    return KVZImageEditorLayout::visiblePictureArea(picture.size());
}

QList<QWidget*> KVZImageEditorWidget::buttonBoxes() const
{
    return {arrowBox1, arrowBox2, arrowBox3,   arrowBox4,        arrowBox5,
            arrowBox6, arrowBox7, triangleBox, numberSymbolsBox, textSymbolsBox};
}

bool KVZImageEditorWidget::hideButtonboxes()
{
    bool hidden = false;
    // Goes through all the boxes without stopping at the first open one; the answer tells the
    // Escape handlers whether the key has been used.
    for (QWidget* box : buttonBoxes()) {
        if (box->isVisible()) {
            box->hide();
            hidden = true;
        }
    }
    return hidden;
}

void KVZImageEditorWidget::abortMarkerCreation()
{
    ui.graphicsViewImageEditor->abortMarkerCreation();
    hideButtonboxes();
}

void KVZImageEditorWidget::clearGraphicsScene()
{
    // The shape in progress is dropped before clear deletes the items, so the scene keeps no
    // pointer to a deleted one. The picture item is deleted too, hence the null below.
    scene.resetTempBuffers();
    scene.clear();
    pictureItem = nullptr;
    picture = QPixmap();
}

void KVZImageEditorWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        // selectedItems returns a list of its own, so items can be deleted while looping over it.
        // The key is consumed even if nothing is selected.
        for (QGraphicsItem* item : scene.selectedItems()) {
            scene.removeItem(item);
            delete item;
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // One press does one step: first the armed marker together with the boxes, then a box
        // alone. Only when neither applies does QDialog get the key, and it answers Escape with
        // reject.
        if (ui.graphicsViewImageEditor->markerType() != 0) {
            abortMarkerCreation();
            return;
        }
        if (hideButtonboxes())
            return;
    }
    QDialog::keyPressEvent(event);
}

void KVZImageEditorWidget::fitPicture()
{
    ui.graphicsViewImageEditor->fitInView(calcSceneRect(), Qt::KeepAspectRatio);
}

void KVZImageEditorWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Fitted after the base class, and again on showing, because the scale depends on the view's
    // current size.
    fitPicture();
}

void KVZImageEditorWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    fitPicture();
}
