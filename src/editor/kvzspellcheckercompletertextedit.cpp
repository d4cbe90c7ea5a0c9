/*
 * Adds a spelling context menu and a small button for the large editor to the completing text
 * edit. The spelling slots and the context menu hand their work to m_spelling. The button floats
 * over the lower right corner without a layout, so resizing and cursor moves place it anew. A
 * click on it opens a modal dialog on the cell described by the public fields model, columnName,
 * modelIndex and fieldNumber, which must be set before.
 */
#include "kvzspellcheckercompletertextedit.h"

#include "kvzautotexts.h"
#include "kvzcompleter.h"
#include "kvzdialogs.h"
#include "kvzdocumenthooks.h"
#include "kvzrichtextedit.h"
#include "kvzrichtexteditdialog.h"
#include "kvzspellingmenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

// The large editor button starts hidden and shows after enableLargeEditorButton(true).
KVZSpellCheckerCompleterTextEdit::KVZSpellCheckerCompleterTextEdit(QWidget* parent)
    : KVZCompleterTextEdit(parent), largeButton(new QPushButton(this))
{
    Q_INIT_RESOURCE(editoricons);
    largeButton->setObjectName(QStringLiteral("largeEditorButton"));
    largeButton->setMinimumSize(16, 16);
    largeButton->setMaximumSize(16, 16);
    largeButton->setIconSize(QSize(10, 10));
    largeButton->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-tableview-zoom1.png")));
    // As a child of the text edit the button would otherwise show the text cursor.
    largeButton->setCursor(Qt::ArrowCursor);
    largeButton->setToolTip(tr("Editor vergrößern"));
    largeButton->hide();
    connect(largeButton, &QPushButton::clicked, this,
            &KVZSpellCheckerCompleterTextEdit::on_largeEditorButton_clicked);
    connect(this, &QTextEdit::cursorPositionChanged, this,
            &KVZSpellCheckerCompleterTextEdit::checkCursorPosition4LargeEditorButton);
}

void KVZSpellCheckerCompleterTextEdit::setCompleterButtonText()
{
    // The font and text are set before the size, because the size hint below depends on them.
    QToolButton* button = completerButton();
    QFont font = QApplication::font();
    font.setPointSize(10);
    button->setFont(font);
    button->setText(QStringLiteral("AutoText"));
    button->setArrowType(Qt::NoArrow);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // 51 pixels, or what the text needs in the font of this system.
    button->setMinimumWidth(0);
    // setFixedSize() sets both limits again. A hint of 60 gives a width of 60, while a hint of 40
    // gives the floor of 51.
    button->setMaximumWidth(QWIDGETSIZE_MAX);
    button->setFixedSize(qMax(CompleterButtonWidth, button->sizeHint().width()), CompleterButtonHeight);
}

void KVZSpellCheckerCompleterTextEdit::enableLargeEditorButton(bool on)
{
    largeEditorEnabled = on;
    largeButton->setVisible(on);
}

// Moves the button to the lower right corner, in from the right by the scroll bar's width and in
// from both edges by the given number of frame widths. In a field of 200 by 100 with a 16 pixel
// button, a scroll bar of 17, three frames and a frame width of 1, it goes to x = 200 - 16 - 17 -
// 3 = 164 and y = 100 - 16 + 1 - 3 = 82.
void KVZSpellCheckerCompleterTextEdit::placeLargeEditorButton(int scrollBar, int frames)
{
    const int frame = largeButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    largeButton->move(width() - largeButton->width() - scrollBar - frames * frame,
                      height() - largeButton->height() + 1 - frames * frame);
}

void KVZSpellCheckerCompleterTextEdit::positionLargeEditorButton()
{
    placeLargeEditorButton(verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + 2 : 0, 1);
}

void KVZSpellCheckerCompleterTextEdit::checkCursorPosition4LargeEditorButton()
{
    // Without the focus nobody types here, so the button stays as it is; a disabled one must not
    // be shown by a cursor move.
    if (!hasFocus() || !largeEditorEnabled)
        return;
    placeLargeEditorButton(verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0, 3);
    // The button never covers the place where the user types.
    largeButton->setVisible(!cursorRect().intersects(largeButton->geometry()));
}

// Tab in the text types a tab character; on the large editor button it goes on as on
// any other button.
bool KVZSpellCheckerCompleterTextEdit::focusNextPrevChild(bool next)
{
    // Qt passes a child's Tab up through its parents' focusNextPrevChild(), so the button's Tab
    // arrives here too. The text edit's own version would keep it for the text.
    if (largeButton->hasFocus())
        return QWidget::focusNextPrevChild(next);
    return KVZCompleterTextEdit::focusNextPrevChild(next);
}

void KVZSpellCheckerCompleterTextEdit::resizeEvent(QResizeEvent* event)
{
    // The base class lays out the text first, which can show or hide the scroll bar that the
    // position depends on.
    KVZCompleterTextEdit::resizeEvent(event);
    if (largeEditorEnabled)
        placeLargeEditorButton(verticalScrollBar()->isVisible() ? verticalScrollBar()->width() + 2 : 0, 3);
}

void KVZSpellCheckerCompleterTextEdit::on_largeEditorButton_clicked()
{
    // Takes the focus out of the text before the dialog opens; it returns to the text once the
    // dialog has closed.
    largeButton->setFocus();
    KVZRichTextEditDialog dialog(model, columnName, modelIndex, fieldNumber,
                                 KVZDocumentHooks::parentWidget());
    // The dialog gets a completer of its own, built from the same register, table and field data,
    // and the field keeps its own. A field without a completer opens the dialog without one.
    if (KVZCompleter* own = completer()) {
        dialog.setCompleter(new KVZCompleter(own->registerIndex(), own->tableTitle(), own->tableId(),
                                             own->fieldTitle(), own->columnId(), this));
    }
    KVZDialogs::exec(&dialog);
    setFocus();
}

void KVZSpellCheckerCompleterTextEdit::slot_replaceWordBySuggestion()
{
    // The suggestion is the text of the menu action that sent the signal; called directly, the
    // slot has no such sender and does nothing.
    if (auto* action = qobject_cast<QAction*>(sender()))
        m_spelling.replaceBySuggestion(action->text());
}

void KVZSpellCheckerCompleterTextEdit::slot_add2Dictionary()
{
    m_spelling.addToDictionary();
}

void KVZSpellCheckerCompleterTextEdit::slot_checkSpelling()
{
    m_spelling.checkSpelling();
}

void KVZSpellCheckerCompleterTextEdit::slot_rehighlight()
{
    m_spelling.rehighlight();
}

void KVZSpellCheckerCompleterTextEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Listeners are told before the base class handles the release, so they see the state from
    // before it.
    emit mouseReleased();
    KVZCompleterTextEdit::mouseReleaseEvent(event);
}

void KVZSpellCheckerCompleterTextEdit::enterEvent(QEvent* event)
{
    // The marks are renewed whenever the pointer enters the field.
    slot_rehighlight();
    KVZCompleterTextEdit::enterEvent(event);
}

void KVZSpellCheckerCompleterTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The language setting decides only about the menu entry that checks the whole text; the
    // context menu itself comes either way.
    const bool offerCheck = KVZAutoTexts::currentLanguage() != KVZSpellingMenu::NoSpellCheckLanguage;
    m_spelling.contextMenu(event, offerCheck);
}
