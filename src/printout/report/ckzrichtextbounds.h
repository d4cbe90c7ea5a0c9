#pragma once

#include "ckzrichtextlayout.h"

#include <QString>

class QFont;
class QPaintDevice;
class QTextDocument;

// What keeps a report text from someone else's diary on the page: every size,
// spacing, indent, margin and image the text states brought within the content
// column. A text made with the editor's formatting bar stays as it is.
namespace CKzRichTextBounds {

// On a parsed document, in one edit: every character in the family and point size
// of facts without a pixel size, size step, letter or word spacing of its own; the
// default line spacing; margins, paddings and borders of at most two lines of font
// on the device (above and below) or a quarter of the width (beside); indents that
// leave the text half the width; images and tables no larger than width by pageHeight.
void keepWithinPage(QTextDocument& document, const CKzRichText::FontFacts& facts, const QFont& font,
                    QPaintDevice* device, int width, int pageHeight);

} // namespace CKzRichTextBounds
