/*
 * Edits the formatted text of one model cell in a window of its own, with the stored font size
 * swapped for a larger one while it is open. The constructor loads the text, enlarges it and keeps
 * the resulting HTML as the reference for hasChanges(). slotAccepted() goes the way back: it
 * learns the text, restores the stored size, writes the cell and submits the model.
 */
#include "kvzrichtexteditdialog.h"

#include "kvzcompleter.h"
#include "kvzdocument.h"
#include "kvzdocumenthooks.h"
#include "kvzhtmlnesting.h"
#include "kvzrichtextedit.h"
#include "kvzspellcheckercompletertextedit.h"
#include "kvzsqltablemodel.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Both are matched letter for letter against the HTML that the text edit writes, so spacing and
// the semicolon count. LargeSize and LargePointSize have to name the same size.
const QString StoredSize = QStringLiteral("font-size:13pt;");
const QString LargeSize = QStringLiteral("font-size:16pt;");
constexpr int LargePointSize = 16;

QString titleOf(int kind)
{
    static const char* const titles[] = {
        QT_TRANSLATE_NOOP("KVZRichTextEditDialog", "Leistungsstand"),
        QT_TRANSLATE_NOOP("KVZRichTextEditDialog", "Besondere Vorkommnisse"),
        QT_TRANSLATE_NOOP("KVZRichTextEditDialog", "Eingriffe in Tragwerke"),
        QT_TRANSLATE_NOOP("KVZRichTextEditDialog", "Prüfungen / Messungen"),
        QT_TRANSLATE_NOOP("KVZRichTextEditDialog", "Sonstige Notizen"),
    };
    // A kind outside the table, below 0 or above 4, gives an empty title.
    if (kind < 0 || kind >= int(sizeof(titles) / sizeof(titles[0])))
        return QString();
    return KVZRichTextEditDialog::tr(titles[kind]);
}
} // namespace

// Swaps every occurrence of the stored size; other sizes, such as 11pt, pass unchanged.
QString KVZRichTextEditDialog::toLargeFont(QString html)
{
    return html.replace(StoredSize, LargeSize);
}

QString KVZRichTextEditDialog::toStoredFont(QString html)
{
    return html.replace(LargeSize, StoredSize);
}

KVZRichTextEditDialog::KVZRichTextEditDialog(KVZSqlTableModel* model, QString column, QModelIndex index,
                                             int kind, QWidget* parent)
    : KVZEditingDialog(parent), m_editor(new KVZRichTextEdit(this)),
      buttonBox(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)), model(model)
{
    setWindowFlags(Qt::Window);
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-texte.png")));
    setWindowTitle(titleOf(kind));
    QWidget* main = KVZDocumentHooks::parentWidget();
    if (!main)
        main = parent;
    // Three quarters of the main window, or of the parent when there is none: 1200 by 800 gives
    // 900 by 600.
    if (main)
        resize(int(main->width() * 0.75), int(main->height() * 0.75));
    KVZSpellCheckerCompleterTextEdit* edit = m_editor->editor();
    edit->setFontPointSize(LargePointSize);
    // Tab goes on to the buttons, as it leaves the report's own field.
    edit->setTabChangesFocus(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttonBox);
    layout->addLayout(buttons);
    buttonBox->button(QDialogButtonBox::Cancel)
        ->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    buttonBox->button(QDialogButtonBox::Ok)
        ->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    connect(buttonBox, &QDialogButtonBox::rejected, this, &KVZRichTextEditDialog::reject);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &KVZRichTextEditDialog::slotAccepted);

    if (model) {
        // The cell to write is found by the column's name in the row of the given index. Being
        // persistent, the index follows its row when others are inserted or removed while the
        // dialog is open.
        stored = model->index(index.row(), model->fieldIndex(column));
        edit->setText(KVZHtmlNesting::flatten(model->data(index, Qt::DisplayRole).toString()));
    }
    // The first setText() lets the document parse the text, so that toHtml() returns it in the
    // toolkit's own spelling, the one in which toLargeFont() finds the sizes.
    edit->setText(toLargeFont(edit->toHtml()));
    // Read back from the edit, not taken from the model: the toolkit rewrites HTML, and a
    // comparison with the stored string could report changes nobody made.
    shownText = edit->toHtml();
    edit->setFocus();
}

// The completer must not be null, as it is used here directly. The guarded pointer covers its
// being deleted before OK.
void KVZRichTextEditDialog::setCompleter(KVZCompleter* completer)
{
    m_editor->setCompleter(completer);
    completer->setLearnsOnLeaving(false);
    learning = completer;
}

bool KVZRichTextEditDialog::hasChanges() const
{
    // Comparing HTML makes a change of formatting alone count as well.
    return m_editor->editor()->toHtml() != shownText;
}

void KVZRichTextEditDialog::slotAccepted()
{
    KVZSpellCheckerCompleterTextEdit* edit = m_editor->editor();
    if (learning)
        learning->appendEntry(edit->toPlainText());
    // The sizes go back through the edit, so what is stored is again HTML written by the document
    // itself.
    edit->setText(toStoredFont(edit->toHtml()));
    edit->update();
    // The index turns invalid if its row was removed in the meantime; nothing is written then.
    if (model && stored.isValid()) {
        model->setData(stored, edit->toHtml(), Qt::EditRole);
        model->submit();
    }
    accept();
}
