/*
 * Joins a text edit and a tool bar into one field, with control running both ways. A button's slot
 * changes the format of the selection or of the text typed next, then gives the focus back to the
 * edit. Moves of the cursor and changes of the selection run the other way, through
 * updateToolbar(), which sets the buttons to the format found there. That update also decides
 * which colour the marker button paints next, so painting and tool bar share this state.
 */
#include "kvzrichtextedit.h"

#include "kvzcompleter.h"
#include "kvzdialogs.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvztaborder.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>

const QString KVZRichTextEdit::IconFolder = QStringLiteral(":/KVZMainWindow/Resources/RichTextEditor/");

namespace {
constexpr int IndentWidth = 20;
}

KVZRichTextEdit::KVZRichTextEdit(QWidget* parent) : QWidget(parent)
{
    ui.setupUi(this);
    ui.textedit->setCompleterButtonText();
    // The tool bar follows the text in the tab order, left to right.
    QWidget* last = KVZTabOrder::parts(ui.textedit).constLast();
    for (QAbstractButton* button : ui.toolbar->findChildren<QAbstractButton*>())
        last = KVZTabOrder::follow(last, button);
    // A tab stop is as wide as twelve spaces in the font the edit has now: with spaces of 4
    // pixels, 48 pixels. It is not worked out again when the font changes.
    ui.textedit->setTabStopDistance(
        ui.textedit->fontMetrics().horizontalAdvance(QString(12, QLatin1Char(' '))));

    QPalette white = palette();
    // Each colour group has its own brush; one left out would give the frame another colour when
    // the window is inactive or the field disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setBrush(group, QPalette::Window, QBrush(Qt::white));
    setPalette(white);
    // A plain child widget does not paint its palette's window colour unless told to.
    setAutoFillBackground(true);
    ui.toolbar->setPalette(white);

    connect(ui.textedit, &QTextEdit::cursorPositionChanged, this,
            &KVZRichTextEdit::slotCursorPositionChanged);
    connect(ui.textedit, &QTextEdit::selectionChanged, this, &KVZRichTextEdit::slotSelectionChanged);
    // Applies a format picked up with btnCopyFormat once the mouse has finished selecting;
    // copyTextFormat() returns at once when none is waiting.
    connect(ui.textedit, &KVZSpellCheckerCompleterTextEdit::mouseReleased, this,
            &KVZRichTextEdit::copyTextFormat);
    connect(ui.btnCopyFormat, &QPushButton::clicked, this, &KVZRichTextEdit::slotCopyFormat);
    connect(ui.btnBold, &QToolButton::clicked, this, &KVZRichTextEdit::setTextBold);
    connect(ui.btnItalic, &QToolButton::clicked, this, &KVZRichTextEdit::setTextItalic);
    connect(ui.btnUnderline, &QToolButton::clicked, this, &KVZRichTextEdit::setTextUnderlined);
    connect(ui.btnStrikeOut, &QToolButton::clicked, this, &KVZRichTextEdit::setTextStrikeOut);
    connect(ui.btnForegroundColor, &QPushButton::clicked, this, &KVZRichTextEdit::setForegroundColor);
    connect(ui.btnMarker, &QPushButton::clicked, this, &KVZRichTextEdit::slotMarkText);
    // clicked() carries the button's new checked state. The list slots take it as their argument,
    // while the bold, italic, underline and strike-out slots ask the button.
    connect(ui.btnListBullet, &QToolButton::clicked, this, &KVZRichTextEdit::setListBullet);
    connect(ui.btnListNum, &QToolButton::clicked, this, &KVZRichTextEdit::setListNum);
    connect(ui.btnListAbc, &QToolButton::clicked, this, &KVZRichTextEdit::setListAbc);
    connect(ui.btnListSquare, &QToolButton::clicked, this, &KVZRichTextEdit::setListSquare);
    connect(ui.btnIncreaseIndent, &QPushButton::clicked, this, &KVZRichTextEdit::slotIncreaseIndent);
    connect(ui.btnDecreaseIndent, &QPushButton::clicked, this, &KVZRichTextEdit::slotDecreaseIndent);
    ui.textedit->document()->setIndentWidth(IndentWidth);
}

// The text and its tool bar are one field, which the user leaves only from either to
// elsewhere.
void KVZRichTextEdit::setCompleter(KVZCompleter* completer)
{
    ui.textedit->setCompleter(completer);
    if (completer)
        completer->setFieldFrame(this);
}

void KVZRichTextEdit::slot_rehighlight()
{
    ui.textedit->slot_rehighlight();
}

void KVZRichTextEdit::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason)
        ui.textedit->setFocus(Qt::TabFocusReason);
    else if (event->reason() == Qt::BacktabFocusReason)
        focusPreviousChild();
}

// Merging changes only the properties set in the format, so making text bold keeps its italics.
// textCursor() returns a copy: its merge reaches selected text, but without a selection it is lost
// with the copy, and the call on the edit is what sets the format for the text typed next.
void KVZRichTextEdit::mergeCharFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = ui.textedit->textCursor();
    cursor.mergeCharFormat(format);
    ui.textedit->mergeCurrentCharFormat(format);
    ui.textedit->setFocus();
}

void KVZRichTextEdit::setTextBold()
{
    QTextCharFormat format;
    format.setFontWeight(ui.btnBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeCharFormat(format);
}

void KVZRichTextEdit::setTextItalic()
{
    QTextCharFormat format;
    format.setFontItalic(ui.btnItalic->isChecked());
    mergeCharFormat(format);
}

void KVZRichTextEdit::setTextUnderlined()
{
    QTextCharFormat format;
    format.setFontUnderline(ui.btnUnderline->isChecked());
    mergeCharFormat(format);
}

void KVZRichTextEdit::setTextStrikeOut()
{
    QTextCharFormat format;
    format.setFontStrikeOut(ui.btnStrikeOut->isChecked());
    mergeCharFormat(format);
}

void KVZRichTextEdit::setForegroundColor()
{
    // An invalid colour must not reach colorText(), which would take it as the order to remove the
    // text colour.
    const QColor color = KVZDialogs::getColor(ui.textedit->textColor(), this);
    // A cancelled dialog changes nothing.
    if (color.isValid())
        colorText(QTextFormat::ForegroundBrush, color);
    else
        ui.textedit->setFocus();
}

// One button both marks and unmarks: updateToolbar() keeps m_markerColor at white while the text
// at the cursor is yellow, and at yellow otherwise. Unmarking therefore paints white over the
// yellow and does not remove the brush.
void KVZRichTextEdit::slotMarkText()
{
    setBackgroundColor(m_markerColor);
    ui.textedit->setFocus();
}

// An invalid colour removes the background property from the text.
void KVZRichTextEdit::setBackgroundColor(QColor color)
{
    colorText(QTextFormat::BackgroundBrush, color);
}

namespace {
void setBrush(QTextCharFormat& format, int property, const QColor& color)
{
    if (color.isValid())
        format.setProperty(property, QBrush(color));
    else
        format.clearProperty(property);
}
} // namespace

// The colour is taken by value: the tool-bar update changes the marker colour while
// the characters are painted one by one.
void KVZRichTextEdit::colorText(int property, QColor color)
{
    QTextEdit* edit = ui.textedit;
    QTextCursor cursor = edit->textCursor();
    // Without a selection only the format for the text typed next changes. The cursor is a copy,
    // so it has to be handed back to the edit to take effect.
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        setBrush(format, property, color);
        cursor.setCharFormat(format);
        edit->setTextCursor(cursor);
        edit->setFocus();
        return;
    }
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    // qMin and qMax also cover a selection drawn backwards: anchor 7 and position 3 paint
    // characters 3 to 6.
    for (int i = qMin(anchor, position); i < qMax(anchor, position); ++i) {
        QTextCursor one(edit->document());
        // charFormat() describes the character before the cursor, so character 3 is read from
        // position 4 and then selected from 3 to 4. Going one by one lets each character keep its
        // own weight, size and other properties, as only the one colour is replaced.
        one.setPosition(i + 1);
        QTextCharFormat format = one.charFormat();
        one.setPosition(i);
        one.setPosition(i + 1, QTextCursor::KeepAnchor);
        const QString selected = one.selectedText();
        const ushort unit = selected.isEmpty() ? 0 : selected.at(0).unicode();
        // Separators, objects and characters beyond Latin-1 keep their format.
        if (unit < 1 || unit > 255)
            continue;
        setBrush(format, property, color);
        one.setCharFormat(format);
        edit->setTextCursor(one);
    }
    // The anchor goes first and the position follows with KeepAnchor, which restores the user's
    // selection in the direction it was drawn.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->setFocus();
}

// Makes the four list buttons exclude each other while still letting all of them be off.
// setChecked() does not emit clicked(), so releasing the others does not run their slots and
// change the text again.
void KVZRichTextEdit::checkListButton(QAbstractButton* chosen, bool checked)
{
    if (!checked)
        return;
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui.btnListBullet), static_cast<QAbstractButton*>(ui.btnListSquare),
          static_cast<QAbstractButton*>(ui.btnListNum), static_cast<QAbstractButton*>(ui.btnListAbc)}) {
        if (button != chosen)
            button->setChecked(false);
    }
}

void KVZRichTextEdit::setListBullet(bool checked)
{
    checkListButton(ui.btnListBullet, checked);
    list(checked, QTextListFormat::ListDisc);
}

void KVZRichTextEdit::setListSquare(bool checked)
{
    checkListButton(ui.btnListSquare, checked);
    list(checked, QTextListFormat::ListSquare);
}

void KVZRichTextEdit::setListNum(bool checked)
{
    checkListButton(ui.btnListNum, checked);
    list(checked, QTextListFormat::ListDecimal);
}

void KVZRichTextEdit::setListAbc(bool checked)
{
    checkListButton(ui.btnListAbc, checked);
    list(checked, QTextListFormat::ListLowerAlpha);
}

void KVZRichTextEdit::list(bool on, QTextListFormat::Style style)
{
    QTextCursor cursor = ui.textedit->textCursor();
    // The edit block makes the whole change one undo step.
    cursor.beginEditBlock();
    if (on) {
        // Inside a list its format is taken over, so the new list keeps the indent and differs
        // only in style.
        QTextListFormat format = cursor.currentList() ? cursor.currentList()->format() : QTextListFormat();
        format.setStyle(style);
        cursor.createList(format);
    } else {
        // setBlockFormat() replaces the whole block format. A fresh one belongs to no list, which
        // takes the block out of its list; the indent is carried over so that the text stays where
        // it was.
        QTextBlockFormat plain;
        plain.setIndent(cursor.blockFormat().indent());
        cursor.setBlockFormat(plain);
    }
    cursor.endEditBlock();
    ui.textedit->setFocus();
}

void KVZRichTextEdit::setIndent(int step)
{
    QTextCursor cursor = ui.textedit->textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat format = cursor.blockFormat();
    const int indent = format.indent() + step;
    // The level never goes below zero: 2 with step -1 becomes 1, while 0 with step -1 would give
    // -1 and is left at 0.
    if (indent >= 0)
        format.setIndent(indent);
    cursor.setBlockFormat(format);
    cursor.endEditBlock();
    ui.textedit->setFocus();
}

void KVZRichTextEdit::slotIncreaseIndent()
{
    setIndent(+1);
}

void KVZRichTextEdit::slotDecreaseIndent()
{
    setIndent(-1);
}

// Only picks the format up; copyTextFormat() applies it at the next mouse release in the text.
void KVZRichTextEdit::slotCopyFormat()
{
    copiedFormat = ui.textedit->textCursor().charFormat();
}

// Replaces the whole character format instead of merging, so properties the source lacks disappear
// from the target. An empty property map means nothing was picked up. The format is emptied after
// use, so one press of the button serves for one application.
void KVZRichTextEdit::copyTextFormat()
{
    if (copiedFormat.properties().isEmpty())
        return;
    QTextCursor cursor = ui.textedit->textCursor();
    cursor.setCharFormat(copiedFormat);
    ui.textedit->setCurrentCharFormat(copiedFormat);
    copiedFormat = QTextCharFormat();
}

// Without a selection the format at the cursor counts; with one, slotSelectionChanged() sets the
// buttons.
void KVZRichTextEdit::slotCursorPositionChanged()
{
    const QTextCursor cursor = ui.textedit->textCursor();
    if (!cursor.hasSelection())
        updateToolbar(cursor.charFormat());
}

void KVZRichTextEdit::slotSelectionChanged()
{
    QTextCursor cursor = ui.textedit->textCursor();
    if (!cursor.hasSelection())
        return;
    // A cursor of its own, so that moving it leaves the user's selection alone.
    QTextCursor probe(ui.textedit->document());
    probe.setPosition(qMin(cursor.anchor() + 1, cursor.position()));
    updateToolbar(probe.charFormat());
}

// Brings the buttons in line with the format given and with the list at the edit's cursor. The
// text-format and list slots hang on clicked(), which setChecked() does not emit, so showing a
// state never formats the text.
void KVZRichTextEdit::updateToolbar(const QTextCharFormat& format)
{
    const QFont font = format.font();
    ui.btnItalic->setChecked(format.fontItalic());
    // Counts as bold only what is more than 7 above the normal weight, which takes in QFont::Bold.
    ui.btnBold->setChecked(font.weight() > QFont::Normal + 7);
    ui.btnUnderline->setChecked(font.underline());
    ui.btnStrikeOut->setChecked(font.strikeOut());

    // Only pure yellow counts as marked. A format without a background yields a default brush,
    // whose colour is black, and so reads as unmarked.
    const bool marked = format.background().color() == QColor(Qt::yellow);
    // The picture follows the state only: a new icon of the same picture would be scaled and
    // cached anew at every move of the cursor and every report shown.
    if (marked != (m_markerColor == QColor(Qt::white))) {
        ui.btnMarker->setIcon(QIcon(IconFolder + (marked ? QStringLiteral("RichTextEditor-markieren-aus.ico")
                                                         : QStringLiteral("RichTextEditor-markieren.ico"))));
        m_markerColor = marked ? QColor(Qt::white) : QColor(Qt::yellow);
    }

    // Setting the list buttons is skipped where the list seen last already decides them: moving
    // from one bullet list to another leaves them alone, moving to a numbered list sets them anew.
    // listLastSeen is a QPointer, so it turns null when its list is deleted, and its format is not
    // read from a dead object.
    QTextList* current = ui.textedit->textCursor().currentList();
    if (!listLastSeen) {
        listLastSeen = current;
        setListButtons(current);
    } else if (current == listLastSeen) {
        return;
    } else if (!current) {
        listLastSeen = nullptr;
        setListButtons(nullptr);
    } else if (current->format().style() != listLastSeen->format().style()) {
        listLastSeen = current;
        setListButtons(current);
    }
}

// No list gives the undefined style, which matches none of the four and so releases them all.
void KVZRichTextEdit::setListButtons(const QTextList* list)
{
    const QTextListFormat::Style style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
    ui.btnListBullet->setChecked(style == QTextListFormat::ListDisc);
    ui.btnListNum->setChecked(style == QTextListFormat::ListDecimal);
    ui.btnListAbc->setChecked(style == QTextListFormat::ListLowerAlpha);
    ui.btnListSquare->setChecked(style == QTextListFormat::ListSquare);
}
