// The image editor window's OK and leaving: OK paints the drawn items into the picture
// and stores it; every other way out asks before drawn items or a turn are lost.
#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzimageeditorpainter.h"
#include "kvzimageeditorwidget.h"
#include "kvzmessagebox.h"
#include "kvzsqltablemodel.h"

#include <QGraphicsPixmapItem>

namespace {
using AppendPhoto = int (KVZDocument::*)(int, const QDate&, const QString&, int);
using PhotoModel = KVZSqlTableModel* (KVZDocument::*)(int);
} // namespace

bool KVZImageEditorWidget::hasDrawnItems() const
{
    return scene.items().size() >= 2;
}

// A text typed but not placed yet goes where the user last clicked into the picture;
// without such a click the user chooses: the picture's middle, dropped, or back to place
// it by a click, when this answers false and the window stays open.
bool KVZImageEditorWidget::placeWaitingText()
{
    KVZImageEditorGraphicsView* view = ui.graphicsViewImageEditor;
    if (!view->hasWaitingText())
        return true;
    if (const std::optional<QPointF> clicked = view->lastFreeClick()) {
        view->placeWaitingText(*clicked);
        return true;
    }
    enum { Middle, Drop, Back };
    const int answer = KVZMessageBox::choose(
        this, QMessageBox::Question, tr("Text einfügen"),
        tr("Der eingegebene Text steht noch nicht im Bild. Ein Klick in das Bild setzt ihn dorthin."),
        {tr("In die Bildmitte setzen"), tr("Text verwerfen"), tr("Zurück zum Bild")}, Middle, Back);
    if (answer == Middle)
        view->placeWaitingText(QRectF(calcSceneRect()).center());
    return answer == Middle || answer == Drop;
}

void KVZImageEditorWidget::on_pushButtonOk_clicked()
{
    if (!placeWaitingText())
        return;
    abortMarkerCreation();
    QList<QGraphicsItem*> items = scene.items(Qt::AscendingOrder);
    if (!hasDrawnItems() && !pictureRotated) {
        accept();
        return;
    }
    if (imageId != -1 && KVZMessageBox::question(
                             this, tr("Änderungen übernehmen"),
                             tr("Ihre Änderungen werden jetzt in das Bild übernommen.\nDieser Vorgang lässt "
                                "sich nicht rückgängig machen."),
                             QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Abort) != QMessageBox::Ok)
        return;

    items.removeAll(pictureItem);
    QPixmap painted = picture;
    KVZImageEditorPainter::paintItems(painted, items, calcSceneRect());
    if (!store(painted)) {
        KVZMessageBox::critical(this, tr("Fehler"), tr("Das Bild konnte nicht gespeichert werden."));
        return;
    }
    picture = painted;
    pictureItem->setPixmap(picture);
    pictureItem->update();
    accept();
}

// Writes the painted picture: over the stored photo, or as a new sketch photo of the
// report. False when the picture could not be stored; then nothing refers to it.
bool KVZImageEditorWidget::store(const QPixmap& painted)
{
    if (imageId != -1)
        return document->exchangeImage(imageId, painted, false) != -1;

    static const AppendPhoto appends[] = {&KVZDocument::appendEntryPhoto1, &KVZDocument::appendEntryPhoto2,
                                          &KVZDocument::appendEntryPhoto3};
    static const PhotoModel models[] = {&KVZDocument::modelEntryPhoto1, &KVZDocument::modelEntryPhoto2,
                                        &KVZDocument::modelEntryPhoto3};
    if (photoCategory < 1 || photoCategory > 3)
        return false;
    const int stored = document->createImage(painted);
    if (stored == -1)
        return false;
    newImageId = stored;
    (document->*appends[photoCategory - 1])(entryId, KVZClock::today(), tr("Zeichnung"), newImageId);
    if (KVZSqlTableModel* photos = (document->*models[photoCategory - 1])(entryId))
        photos->submitAll();
    return true;
}

bool KVZImageEditorWidget::hasChanges() const
{
    return hasDrawnItems() || pictureRotated;
}

void KVZImageEditorWidget::reject()
{
    abortMarkerCreation();
    KVZEditingDialog::reject();
}
