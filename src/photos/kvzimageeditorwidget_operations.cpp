// The image editor window's commands on what is already drawn: turning the picture,
// turning, enlarging, reducing and recolouring the selected items.
#include "kvzdialogs.h"
#include "kvzimageeditoritems.h"
#include "kvzimageeditorwidget.h"
#include "kvzmessagebox.h"

#include <QGraphicsPixmapItem>
#include <QTransform>

// ---- the picture ----

// A quarter turn of the picture; drawn items keep their places.
void KVZImageEditorWidget::turnPicture(int degrees)
{
    picture = picture.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    pictureItem->setPixmap(picture);
    pictureRotated = true;
    const QRect visible = calcSceneRect();
    scene.setSceneRect(visible);
    ui.graphicsViewImageEditor->setSceneRect(visible);
    fitPicture();
}

void KVZImageEditorWidget::on_toolButtonImageRotateLeft_clicked()
{
    turnPicture(270);
}

void KVZImageEditorWidget::on_toolButtonImageRotateRight_clicked()
{
    turnPicture(90);
}

// ---- the selected items ----

// Every item command first drops the drawing tool and closes the boxes; an empty
// selection is explained.
bool KVZImageEditorWidget::selectionForCommand(const QString& title, QList<QGraphicsItem*>& selection)
{
    abortMarkerCreation();
    ui.graphicsViewImageEditor->setMarkerType(0);
    selection = scene.selectedItems();
    if (!selection.isEmpty())
        return true;
    KVZMessageBox::information(
        this, title,
        tr("Sie haben kein Objekt ausgewählt.\nSie wählen ein Objekt aus, indem Sie es anklicken.\nSie "
           "wählen "
           "mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.\n"));
    return false;
}

void KVZImageEditorWidget::turnSelection(const QString& title, qreal degrees)
{
    QList<QGraphicsItem*> selection;
    if (!selectionForCommand(title, selection))
        return;
    for (QGraphicsItem* item : selection) {
        if (!qgraphicsitem_cast<QGraphicsPixmapItem*>(item))
            item->setRotation(item->rotation() + degrees);
    }
}

void KVZImageEditorWidget::resizeSelection(const QString& title, bool enlarge)
{
    QList<QGraphicsItem*> selection;
    if (!selectionForCommand(title, selection))
        return;
    for (QGraphicsItem* item : selection)
        KVZImageEditorItems::resize(item, enlarge);
}

void KVZImageEditorWidget::on_toolButtonRotateLeft_clicked()
{
    turnSelection(tr("Objekte drehen"), -15);
}

void KVZImageEditorWidget::on_toolButtonRotateRight_clicked()
{
    turnSelection(tr("Objekte drehen"), 15);
}

void KVZImageEditorWidget::on_toolButtonUpscale_clicked()
{
    resizeSelection(tr("Objekt vergrößern"), true);
}

void KVZImageEditorWidget::on_toolButtonDownscale_clicked()
{
    resizeSelection(tr("Objekt verkleinern"), false);
}

// The chosen colour is the colour of every marker from now on, and of the selected items.
void KVZImageEditorWidget::on_toolButtonColor_clicked()
{
    abortMarkerCreation();
    ui.graphicsViewImageEditor->setMarkerType(0);
    const QColor colour = KVZDialogs::getColor(scene.markerColor(), this, tr("Objektfarbe wählen"),
                                               QColorDialog::DontUseNativeDialog);
    if (!colour.isValid())
        return;
    scene.setMarkerColor(colour);
    for (QGraphicsItem* item : scene.selectedItems())
        KVZImageEditorItems::recolour(item, colour);
}
