/*
 * Builds the menus and hands them to the caller, who owns them and must keep them alive while
 * run() shows them. The chosen action reaches the edit through its slots.
 */
#include "kvzspellingmenu.h"

#include "kvzdialogs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QTextEdit>

std::unique_ptr<QMenu> KVZSpellingMenu::spellingMenu(QObject* edit, const QStringList& suggestions)
{
    auto menu = std::make_unique<QMenu>();
    QFont bold = menu->font();
    bold.setWeight(QFont::Bold);
    for (const QString& suggestion : suggestions) {
        QAction* action = menu->addAction(suggestion);
        action->setFont(bold);
        // Connected by name because the edit is known only as a QObject here: a renamed slot shows
        // up at run time, not at compile time.
        QObject::connect(action, SIGNAL(triggered()), edit, SLOT(slot_replaceWordBySuggestion()));
    }
    if (!suggestions.isEmpty())
        menu->addSeparator();
    QAction* add =
        menu->addAction(QCoreApplication::translate("KVZSpellCheckerTextEdit", "Zum Wörterbuch hinzufügen"));
    QObject::connect(add, SIGNAL(triggered()), edit, SLOT(slot_add2Dictionary()));
    return menu;
}

std::unique_ptr<QMenu> KVZSpellingMenu::standardMenu(QTextEdit* edit, bool offerCheck)
{
    // Qt leaves the deletion of this menu to the caller, hence the owning pointer.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    if (offerCheck) {
        menu->addSeparator();
        QAction* check =
            menu->addAction(QCoreApplication::translate("KVZSpellCheckerTextEdit", "Rechtschreibung prüfen"));
        QObject::connect(check, SIGNAL(triggered()), edit, SLOT(slot_checkSpelling()));
    }
    return menu;
}

void KVZSpellingMenu::run(QMenu* menu)
{
    KVZDialogs::execMenu(menu, QCursor::pos());
}
