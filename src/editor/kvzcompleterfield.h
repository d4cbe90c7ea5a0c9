#pragma once

#include <QString>

class QKeyEvent;
class QWidget;

// What the completing line edit and text edit share: the keys that close or open
// the pop-up, the explanation of an empty list and the way into the auto-text editor.
namespace KVZCompleterField {
// A key whose text ends in one of these closes the pop-up.
extern const QString WordEndCharacters;
// "Messages/dontShowCompleterMsg"
extern const QString DontShowMessageKey;

// Control-E (Command-E on macOS) opens the pop-up.
bool isShortcut(const QKeyEvent* event);
// Whether the key closes the pop-up instead of updating it.
bool closesPopup(const QKeyEvent* event, const QString& prefix);

// The box for a field whose list is still empty, the same for both kinds of field.
// Leads into the auto-text editor on request.
void explainEmptyList(QWidget* field);

// Stores every learned list below the main window, runs the auto-text editor and,
// when it was accepted, lets every field reload its list.
void editAutoTexts(QWidget* field);
} // namespace KVZCompleterField
