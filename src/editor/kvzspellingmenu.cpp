/*
 * Runs the text edit's standard context menu, with an optional entry that starts the spell check
 * through the caller's function.
 */
#include "kvzspellingmenu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QTextEdit>

#include <memory>

void KVZSpellingMenu::showStandardMenu(QTextEdit* edit, bool offerCheck,
                                       const std::function<void()>& checkSpelling)
{
    // createStandardContextMenu() leaves the menu to its caller; the pointer deletes it when
    // exec() has returned.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    if (offerCheck) {
        menu->addSeparator();
        QAction* check =
            menu->addAction(QCoreApplication::translate("KVZSpellCheckerTextEdit", "Rechtschreibung prüfen"));
        // With the edit as context, the connection ends if the edit is destroyed.
        QObject::connect(check, &QAction::triggered, edit, checkSpelling);
    }
    menu->exec(QCursor::pos());
}
