#pragma once

#include <QStringList>

#include <memory>

class QMenu;
class QObject;
class QTextEdit;

// The two context menus of the spelling text edits. Their actions call the edit's
// slots slot_replaceWordBySuggestion(), slot_add2Dictionary() and slot_checkSpelling().
namespace KVZSpellingMenu {
// The setting "language" value whose fields offer no spell-check run.
constexpr int NoSpellCheckLanguage = 36;

// The suggestions in bold, a separator when there are any, and "Zum Wörterbuch hinzufügen".
std::unique_ptr<QMenu> spellingMenu(QObject* edit, const QStringList& suggestions);
// The edit's standard context menu, with "Rechtschreibung prüfen" added when offerCheck is set.
std::unique_ptr<QMenu> standardMenu(QTextEdit* edit, bool offerCheck);
// Runs the menu at the mouse pointer.
void run(QMenu* menu);
} // namespace KVZSpellingMenu
