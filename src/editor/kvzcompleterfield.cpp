/*
 * Decides which keys open or close the auto-text pop-up and leads the user from a field with an
 * empty list to the auto-text editor. A field's key handler asks isShortcut and closesPopup. Its
 * arrow button calls explainEmptyList when the list has no entries, and that goes on to
 * editAutoTexts if the user asks for it. An accepted run of the editor renews the list objects
 * below the main widget.
 */
#include "kvzcompleterfield.h"

#include "kvzcompleter.h"
#include "kvzcompleterlineedit.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvzshellhooks.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

namespace KVZCompleterField {

const QString WordEndCharacters = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-=");
const QString DontShowMessageKey = QStringLiteral("Messages/dontShowCompleterMsg");

bool isShortcut(const QKeyEvent* event)
{
    return (event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_E;
}

// The prefix is the field's text after the key has changed it. With the prefix "Wand" a typed "d"
// keeps the pop-up open; "Wand," closes it because of the comma, and so does a key without text or
// one that empties the field.
bool closesPopup(const QKeyEvent* event, const QString& prefix)
{
    // Tested first: in an empty field the empty prefix would otherwise close the pop-up that
    // Ctrl+E asks for.
    if (isShortcut(event))
        return false;
    const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier);
    const QString text = event->text();
    return others != Qt::NoModifier || text.isEmpty() || prefix.isEmpty() ||
           WordEndCharacters.contains(text.right(1));
}

namespace {
QWidget* mainWidget(QWidget* field)
{
    QWidget* main = KVZDocumentHooks::parentWidget();
    return main ? main : field->window();
}
} // namespace

void explainEmptyList(QWidget* field)
{
    // Once the message is switched off, the call ends here and does not lead into the editor
    // either.
    if (QSettings().value(DontShowMessageKey, false).toBool())
        return;
    QMessageBox box(
        QMessageBox::Information, QCoreApplication::translate("KVZCompleterField", "Autotexte"),
        QCoreApplication::translate(
            "KVZCompleterField",
            "Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld "
            "eingetragen wurden.\nFür dieses Feld stehen noch keine gespeicherten Eingaben zur "
            "Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in "
            "diesem Feld zur Auswahl angeboten.\n\nSie können Ihre Textblöcke auch löschen, ändern, "
            "oder manuell neue Texte hinzufügen.\n"),
        QMessageBox::Ok | QMessageBox::Close, KVZDocumentHooks::parentWidget());
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("KVZCompleterField", "Autotexte bearbeiten"));
    box.button(QMessageBox::Close)->setText(QCoreApplication::translate("KVZCompleterField", "Schließen"));
    box.setDefaultButton(QMessageBox::Close);
    auto* check = new QCheckBox(
        QCoreApplication::translate("KVZCompleterField", "Diese Meldung nicht mehr anzeigen"), &box);
    box.setCheckBox(check);
    const int answer = KVZMessageBox::exec(box);
    // The tick counts whichever button closed the box, so it is stored before the answer is looked
    // at.
    if (check->isChecked())
        QSettings().setValue(DontShowMessageKey, true);
    if (answer == QMessageBox::Ok)
        editAutoTexts(field);
}

void editAutoTexts(QWidget* field)
{
    // Every list object has written its changes at once, so the editor reads them.
    QWidget* root = mainWidget(field);
    const auto& run = KVZShellHooks::instance().editAutoTexts;
    if (!run || run() != QDialog::Accepted)
        return;
    // The line edits replace their list objects first. The search below then finds the new ones,
    // together with those of the other fields, and none that was deleted here.
    for (KVZCompleterLineEdit* lineEdit : root->findChildren<KVZCompleterLineEdit*>())
        lineEdit->createCompleter();
    for (KVZCompleter* completer : root->findChildren<KVZCompleter*>())
        completer->updateStatus();
}

} // namespace KVZCompleterField
