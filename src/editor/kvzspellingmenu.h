#pragma once

#include <functional>

class QTextEdit;

namespace KVZSpellingMenu {
// The setting "language" value whose fields offer no spell-check run.
constexpr int NoSpellCheckLanguage = 36;

// The edit's standard context menu, with "Rechtschreibung prüfen" added when
// offerCheck is set, run at the mouse pointer.
void showStandardMenu(QTextEdit* edit, bool offerCheck, const std::function<void()>& checkSpelling);
} // namespace KVZSpellingMenu
