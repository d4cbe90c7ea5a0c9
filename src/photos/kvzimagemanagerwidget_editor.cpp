// The photo window's "In das Bild zeichnen und schreiben": the image editor on the shown
// photo, which is shown again from the document once the editor stored it.
#include "kvzdialogs.h"
#include "kvzimageeditorwidget.h"
#include "kvzimagemanagerwidget.h"

void KVZImageManagerWidget::on_pushButtonStartPhotoEditor_clicked()
{
    if (currentPixmap.isNull() || shownImageId == -1)
        return;
    const int imageId = shownImageId;
    KVZImageEditorWidget editor(document, imageId, 0, currentPixmap.copy(), 0, this);
    if (KVZDialogs::exec(&editor) != QDialog::Accepted)
        return;
    clearGraphicsScene();
    showPicture(imageId);
    enableEditorButton(true);
}
