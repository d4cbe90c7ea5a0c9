/*
 * Lets a double-click edit a text annotation in the modal text editor and swaps the document the
 * item shows. While the dialog runs, its signals write the attributes straight into the item and
 * pass changed documents on to the scene. On OK the item takes the document out of the scene; on
 * any other result the attributes go back to their old values and the shown document stays.
 */
#include "kvzimageeditortextitem.h"

#include "kvzdialogs.h"
#include "kvzimageeditorscene.h"
#include "kvztextitemeditor.h"

#include <QTextDocument>

#include <memory>

KVZGraphicsTextItem::KVZGraphicsTextItem() : QGraphicsTextItem(nullptr) {}

void KVZGraphicsTextItem::takeDocument(QTextDocument* doc)
{
    // The text control frees the document it made itself; one taken earlier is ours.
    QTextDocument* previous = document();
    const bool ownedBefore = previous && previous != doc && previous->parent() == this;
    // The copy keeps the width of the editor's field; on the picture the box fits the
    // text, so that centring the box centres the text.
    doc->setTextWidth(-1);
    // This parent is what the ownership test at the top looks for when the next document arrives.
    doc->setParent(this);
    setDocument(doc);
    // The old document goes last, because the item still shows it until setDocument has switched
    // over.
    if (ownedBefore)
        delete previous;
}

// An edited text stays centred where it was, and still turns about its centre.
void KVZGraphicsTextItem::takeDocumentKeepingCentre(QTextDocument* doc)
{
    const QPointF centre = mapToScene(boundingRect().center());
    takeDocument(doc);
    setTransformOriginPoint(boundingRect().center());
    // The new box may differ in size, so the item moves by the drift of its centre: if the centre
    // was at (100, 50) and now maps to (120, 50), the position shifts by -20 in x.
    setPos(pos() + centre - mapToScene(boundingRect().center()));
}

void KVZGraphicsTextItem::slotTextDocumentChanged(QTextDocument* doc)
{
    if (editorScene)
        editorScene->cloneActualTextDocument(doc);
}

void KVZGraphicsTextItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    if (symbol)
        return;
    auto editor = std::make_unique<KVZTextEditor>(textColor, 2, nullptr);
    QTextDocument* shown = document();
    if (shown && !shown->isEmpty())
        editor->setText(shown->toPlainText());

    // The slots connected below overwrite these members while the dialog is open, so cancelling
    // needs copies.
    const QColor oldColor = textColor;
    const bool oldBold = isBold, oldItalic = isItalic, oldUnderlined = isUnderlined;
    const QString oldFamily = family;
    const int oldSize = size;

    editor->setTextBold(isBold);
    editor->setTextItalic(isItalic);
    editor->setTextUnderline(isUnderlined);
    editor->setTextColor(textColor);
    editor->setTextFontFamily(family);
    if (editorScene)
        editor->setFontScaleFactor(editorScene->defaultMarkerScaleFactor());
    editor->setTextFontSize(size);

    // Connected only after the seeding above, so those setter calls cannot reach the item's slots.
    connect(editor.get(), &KVZTextEditor::textDocumentChanged, this,
            &KVZGraphicsTextItem::slotTextDocumentChanged);
    connect(editor.get(), &KVZTextEditor::textBold, this, &KVZGraphicsTextItem::slotTextBold);
    connect(editor.get(), &KVZTextEditor::textItalic, this, &KVZGraphicsTextItem::slotTextItalic);
    connect(editor.get(), &KVZTextEditor::textUnderline, this, &KVZGraphicsTextItem::slotTextUnderline);
    connect(editor.get(), &KVZTextEditor::colorChanged, this, &KVZGraphicsTextItem::slotTextColor);
    connect(editor.get(), &KVZTextEditor::fontFamilyChanged, this, &KVZGraphicsTextItem::slotTextFontFamily);
    connect(editor.get(), &KVZTextEditor::fontSizeChanged, this, &KVZGraphicsTextItem::slotTextFontSize);

    if (editorScene)
        editorScene->resetActualTextDocument();
    if (KVZDialogs::exec(editor.get()) == QDialog::Accepted) {
        // Without a document in the scene, OK keeps the one shown.
        if (editorScene && editorScene->getActualTextDocument())
            takeDocumentKeepingCentre(editorScene->takeActualTextDocument());
        editor.reset();
        setSelected(false);
        return;
    }
    textColor = oldColor;
    isBold = oldBold;
    isItalic = oldItalic;
    isUnderlined = oldUnderlined;
    family = oldFamily;
    size = oldSize;
}
