#pragma once

#include <QPoint>
#include <QPointer>
#include <QTextCursor>

class KVZSpellCheckerHighlighter;
class QContextMenuEvent;
class QTextEdit;

// What every spelling text edit does with its text: marks rejected words, offers
// suggestions and "Zum Wörterbuch hinzufügen" on a right click and runs the spell
// check over the whole text. The edit owns one and forwards its slots to it.
class KVZSpellingField
{
public:
    // busy is set while a spelling action of the edit is under way.
    KVZSpellingField(QTextEdit* edit, bool* busy);

    void rehighlight();
    // The spelling menu on a rejected word while spell checking is on, else the
    // standard menu (with "Rechtschreibung prüfen" when offerCheck is set).
    void contextMenu(QContextMenuEvent* event, bool offerCheck);
    void replaceBySuggestion(const QString& suggestion);
    void addToDictionary();
    // The whole-text run; false without a spell checker.
    bool checkSpelling();

    // The word at a point of the edit's viewport, selected.
    QTextCursor wordAt(const QPoint& position) const;

private:
    QTextEdit* edit;
    bool* busy;
    QPointer<KVZSpellCheckerHighlighter> highlighter;
    QPoint position;
};
