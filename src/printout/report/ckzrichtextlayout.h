#pragma once

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QVector>

#include <memory>

class QPaintDevice;

// Rich text laid out for printing: the HTML forced to the contents font, a document
// that loads nothing from outside, and the cutting of a laid-out text into pages.
namespace CKzRichText {

struct FontFacts
{
    QString family;
    int pointSize = 0;
    int weight = 0;
    QString style;
};
// The family, weight and style that the system matched for the font, and its
// point size (the matched one for a font sized in pixels).
FontFacts fontFacts(const QFont& font);

// Rewrites the body style, every font-family and font-size and drops every
// line-height, in markup only (tags and <style> elements); text between tags
// stays as typed.
QString rewriteFonts(const QString& html, const FontFacts& facts);

// The rewritten HTML laid out at the given width on the device, margin 0, tabs of
// twelve blanks of the font, kept within a page of that width and pageHeight.
std::unique_ptr<QTextDocument> layoutDocument(const QString& html, const QFont& font, QPaintDevice* device,
                                              int width, int pageHeight);

// A text block in document rows: its top, its bottom (exclusive) and the top of
// each of its lines after the first.
struct Block
{
    int top = 0;
    int bottom = 0;
    QVector<int> lineTops;
};
QVector<Block> blocks(QTextDocument& document);
int documentHeight(QTextDocument& document);

// One page's share of a document: rows top to bottom (exclusive), and whether a
// new page begins before it.
struct Slice
{
    int top = 0;
    int bottom = 0;
    bool newPageBefore = false;
};
// Cuts the document into pages: whole blocks while they fit, a block taller than
// a fresh page at line boundaries; nothing is placed beyond a page's room. The
// first page has firstRoom rows (firstIsFresh when it holds nothing else yet),
// every further page freshRoom rows.
QVector<Slice> pageSlices(const QVector<Block>& blocks, int docHeight, int firstRoom, bool firstIsFresh,
                          int freshRoom);

} // namespace CKzRichText
