/*
 * Edits a text that carries one style throughout. A user's style change reaches a slot, which
 * applies it to the whole document, sets modified and emits a signal; the callers' setters go
 * through the same apply methods. The edit's own font and palette are kept in step with the
 * document, because OK reads the colour, and if need be the size, back from them. OK then merges
 * the scaled size into the text and accepts only a changed text that is not blank.
 */
#include "kvztextitemeditor.h"

#include "kvzautotexts.h"
#include "kvzdialogs.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace {
// The own-symbol hint is shown once per run.
bool symbolHintShown = false;

// The language numbers for which styleIcons() takes the Spanish icon files.
constexpr int SpanishLanguages[] = {54, 111};
} // namespace

QString KVZTextEditor::symbolHint()
{
    return QStringList{tr("So geben Sie im Texteditor ein Symbol ein:"),
                       tr("Öffnen Sie die Zeichentabelle Ihres Desktops (im Anwendungsmenü unter Zubehör)."),
                       tr("Wählen Sie ein Zeichen aus und kopieren Sie es."),
                       tr("Klicken Sie in den Textbereich des Texteditors."),
                       tr("Fügen Sie das Zeichen mit Strg+V in den Texteditor ein."),
                       QString(),
                       tr("Ist keine Zeichentabelle installiert, finden Sie sie in der Software-Verwaltung "
                          "Ihres Desktops.")}
               .join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}

// The constructor takes the icons by position, so the order bold, italic, underline must stay.
QStringList KVZTextEditor::styleIcons(int language)
{
    const bool spanish = std::find(std::begin(SpanishLanguages), std::end(SpanishLanguages), language) !=
                         std::end(SpanishLanguages);
    const QString pattern = spanish
                                ? QStringLiteral(":/KVZMainWindow/Resources/icon-texteditor-%1.spanisch.png")
                                : QStringLiteral(":/KVZMainWindow/Resources/icon-texteditor-%1.png");
    return {pattern.arg(QStringLiteral("fett")), pattern.arg(QStringLiteral("kursiv")),
            pattern.arg(QStringLiteral("unterstrichen"))};
}

KVZTextEditor::KVZTextEditor(QColor initialColor, int mode, QWidget* parent)
    : KVZEditingDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), mode(mode)
{
    // setupUi() also connects the on_..._clicked slots by name, so renaming such a slot or its
    // button breaks the connection.
    ui.setupUi(this);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &KVZTextEditor::reject);
    switch (mode) {
    case 1:
        setWindowTitle(tr("Text eingeben"));
        break;
    case 2:
        setWindowTitle(tr("Text bearbeiten"));
        break;
    case 3:
        setWindowTitle(tr("Symbol erstellen"));
        break;
    default:
        break;
    }

    const QStringList icons = styleIcons(KVZAutoTexts::currentLanguage());
    ui.pushButtonTextBold->setIcon(QIcon(icons.at(0)));
    ui.pushButtonTextItalic->setIcon(QIcon(icons.at(1)));
    ui.pushButtonTextUnderline->setIcon(QIcon(icons.at(2)));

    connect(ui.pushButtonTextBold, &QPushButton::toggled, this, &KVZTextEditor::slotTextBold);
    connect(ui.pushButtonTextItalic, &QPushButton::toggled, this, &KVZTextEditor::slotTextItalic);
    connect(ui.pushButtonTextUnderline, &QPushButton::toggled, this, &KVZTextEditor::slotTextUnderline);

    // The starting colour is applied without setting modified, so it does not count as a change by
    // the user.
    if (initialColor.isValid()) {
        color = initialColor;
        applyColor(initialColor);
    }

    if (mode == 3 && !symbolHintShown) {
        KVZMessageBox::information(this, tr("Eigenes Symbol erstellen"), symbolHint());
        symbolHintShown = true;
    }

    // textActivated reports only a choice made by the user; setCurrentIndex() in the setters and
    // in updateFontUi() does not run the slot.
    connect(ui.comboBoxFont, &QComboBox::textActivated, this, &KVZTextEditor::slotTextFontFamily);
    for (int size : QFontDatabase::standardSizes())
        ui.comboBoxSize->addItem(QString::number(size));
    // findText() gives -1 for a size that is not in the list, which leaves the box without a
    // selection.
    ui.comboBoxSize->setCurrentIndex(
        ui.comboBoxSize->findText(QString::number(QApplication::font().pointSize())));
    connect(ui.comboBoxSize, &QComboBox::textActivated, this, &KVZTextEditor::slotTextSize);

    connect(ui.textEdit, &QTextEdit::textChanged, this, &KVZTextEditor::slotTextChanged);
    ui.textEdit->setFocus();
    updateFontUi(ui.textEdit->font());
}

// ---- whole-text formatting ----

void KVZTextEditor::mergeFormat(const QTextCharFormat& format)
{
    // A cursor of its own selects the whole document, so the user's cursor and selection stay put.
    // Merging changes only the properties set in the format. The last call passes them on to text
    // typed next, which an empty document needs.
    QTextCursor cursor(ui.textEdit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    ui.textEdit->mergeCurrentCharFormat(format);
}

void KVZTextEditor::applyColor(const QColor& c)
{
    QTextCharFormat format;
    format.setForeground(QBrush(c));
    mergeFormat(format);
    // The palette has to follow the text colour, because on_pushButtonOk_clicked() takes the final
    // colour from it.
    QPalette palette = ui.textEdit->palette();
    palette.setColor(QPalette::All, QPalette::Text, c);
    ui.textEdit->setPalette(palette);
    QPixmap swatch(16, 16);
    swatch.fill(c);
    ui.pushButtonTextColor->setIcon(QIcon(swatch));
}

// Applies one font property to the whole text and to the edit's own font.
void KVZTextEditor::applyFont(const std::function<void(QFont&)>& change)
{
    // A fresh QFont has no property marked as set, so after the change only the changed one is,
    // and FontPropertiesSpecifiedOnly copies just that. Starting from the edit's font instead
    // could overwrite family or size along with bold.
    QFont property;
    change(property);
    QTextCharFormat format;
    format.setFont(property, QTextCharFormat::FontPropertiesSpecifiedOnly);
    mergeFormat(format);
    // The same change goes on top of the edit's current font, whose size OK falls back on when the
    // text's format has none.
    QFont font = ui.textEdit->font();
    change(font);
    ui.textEdit->setFont(font);
}

void KVZTextEditor::applyBold(bool on)
{
    applyFont([on](QFont& font) { font.setWeight(on ? QFont::Bold : QFont::Normal); });
}

void KVZTextEditor::applyItalic(bool on)
{
    applyFont([on](QFont& font) { font.setItalic(on); });
}

void KVZTextEditor::applyUnderline(bool on)
{
    applyFont([on](QFont& font) { font.setUnderline(on); });
}

void KVZTextEditor::applyFamily(const QString& family)
{
    applyFont([&family](QFont& font) { font.setFamily(family); });
}

void KVZTextEditor::applyPointSize(qreal points)
{
    applyFont([points](QFont& font) { font.setPointSizeF(points); });
}

void KVZTextEditor::updateFontUi(const QFont& font)
{
    // QFontInfo names the family really in use, which may differ from the requested one if that is
    // not installed.
    ui.comboBoxFont->setCurrentIndex(ui.comboBoxFont->findText(QFontInfo(font).family()));
    ui.comboBoxSize->setCurrentIndex(ui.comboBoxSize->findText(QString::number(font.pointSize())));
    // The blockers last to the end of the method, so setChecked() emits no toggled and showing a
    // font neither sets modified nor formats the text.
    const QSignalBlocker bold(ui.pushButtonTextBold);
    const QSignalBlocker italic(ui.pushButtonTextItalic);
    const QSignalBlocker underline(ui.pushButtonTextUnderline);
    ui.pushButtonTextBold->setChecked(font.weight() >= 58);
    ui.pushButtonTextItalic->setChecked(font.style() != QFont::StyleNormal);
    ui.pushButtonTextUnderline->setChecked(font.underline());
}

// ---- the user's changes ----

void KVZTextEditor::slotTextBold(bool on)
{
    // No method clears modified, so switching bold on and off again still counts as a change.
    modified = true;
    applyBold(on);
    emit textBold(on);
}

void KVZTextEditor::slotTextItalic(bool on)
{
    modified = true;
    applyItalic(on);
    emit textItalic(on);
}

void KVZTextEditor::slotTextUnderline(bool on)
{
    modified = true;
    applyUnderline(on);
    emit textUnderline(on);
}

void KVZTextEditor::slotTextFontFamily(const QString& family)
{
    modified = true;
    applyFamily(family);
    emit fontFamilyChanged(family);
}

void KVZTextEditor::slotTextSize(const QString& size)
{
    // Text that is no number converts to 0, so it is dropped before anything is changed or
    // announced.
    const qreal points = size.toDouble();
    if (points <= 0)
        return;
    modified = true;
    applyPointSize(points);
    emit fontSizeChanged(size.toInt());
}

void KVZTextEditor::on_pushButtonTextColor_clicked()
{
    QColor chosen =
        KVZDialogs::getColor(color, this, tr("Textfarbe wählen"), QColorDialog::DontUseNativeDialog);
    // QColorDialog returns an invalid colour on cancel; the old colour then stays and no signal
    // goes out.
    if (!chosen.isValid())
        return;
    applyColor(chosen);
    color = chosen;
    emit colorChanged(&chosen);
    modified = true;
}

void KVZTextEditor::slotTextChanged()
{
    // QTextEdit reports formatting as well as typing here, so receivers also get the document
    // after a style change.
    emit textDocumentChanged(ui.textEdit->document());
}

// ---- the setters of the callers ----

void KVZTextEditor::setTextBold(bool on)
{
    // If this changes the button's state, toggled runs slotTextBold(), which sets modified and
    // emits textBold. If the state is the same, no signal comes, and the direct call below still
    // formats the text. Italic and underline work alike.
    ui.pushButtonTextBold->setChecked(on);
    applyBold(on);
}

void KVZTextEditor::setTextItalic(bool on)
{
    ui.pushButtonTextItalic->setChecked(on);
    applyItalic(on);
}

void KVZTextEditor::setTextUnderline(bool on)
{
    ui.pushButtonTextUnderline->setChecked(on);
    applyUnderline(on);
}

void KVZTextEditor::setTextColor(const QColor& c)
{
    if (!c.isValid())
        return;
    color = c;
    applyColor(c);
}

void KVZTextEditor::setTextFontFamily(const QString& family)
{
    // A family missing from the box clears the selection but is still applied to the text. No slot
    // runs, so modified stays as it is.
    ui.comboBoxFont->setCurrentIndex(ui.comboBoxFont->findText(family));
    applyFamily(family);
}

void KVZTextEditor::setTextFontSize(int points)
{
    ui.comboBoxSize->setCurrentIndex(ui.comboBoxSize->findText(QString::number(points)));
    // QFont::pointSize() is -1 for a font sized in pixels; such a value leaves the text's size
    // alone.
    if (points > 0)
        applyPointSize(points);
}

void KVZTextEditor::setText(const QString& text)
{
    // Inserts at the cursor in its current format, so a style set beforehand carries over to the
    // text. The edit should be empty, or textUnchanged() compares against only a part of its
    // content.
    ui.textEdit->insertPlainText(text);
    initialText = text;
}

// ---- leaving ----

bool KVZTextEditor::textUnchanged() const
{
    // Compares the characters only; style changes count through modified.
    return ui.textEdit->toPlainText() == initialText;
}

void KVZTextEditor::on_pushButtonOk_clicked()
{
    QTextCursor cursor(ui.textEdit->document());
    cursor.select(QTextCursor::Document);
    // With everything selected the cursor stands at the end, so this is the format of the last
    // character. It can speak for the whole text because the style is uniform.
    const QTextCharFormat last = cursor.charFormat();
    const qreal size = last.hasProperty(QTextFormat::FontPointSize) ? last.fontPointSize()
                                                                    : ui.textEdit->font().pointSizeF();
    QTextCharFormat finalFormat;
    // The lower limit applies before the scaling: with a factor of 1.5, 12 points become 18 and 2
    // points become 4.5.
    finalFormat.setFontPointSize(std::max<qreal>(3.0, size) * scaleFactor);
    finalFormat.setForeground(QBrush(ui.textEdit->palette().color(QPalette::Text)));
    mergeFormat(finalFormat);

    // An empty or unchanged text leaves as Cancel does, without asking.
    const bool takeText = !ui.textEdit->toPlainText().trimmed().isEmpty() && hasChanges();
    done(takeText ? QDialog::Accepted : QDialog::Rejected);
}

KVZDiscardQuestion KVZTextEditor::discardQuestion() const
{
    return {tr("Änderungen verwerfen"), tr("Möchten Sie die Änderungen tatsächlich verwerfen?"),
            QMessageBox::Yes, QMessageBox::No};
}
