#pragma once

#include <QSyntaxHighlighter>

// Underlines every word that the spell checker rejects, dashed and red, while
// spell checking is switched on.
class KVZSpellCheckerHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit KVZSpellCheckerHighlighter(QTextDocument* document);

    // Where a block's text holds rejected words: start and length of each mark.
    struct Mark
    {
        int start;
        int length;
    };
    static QList<Mark> misspellings(const QString& text);

protected:
    void highlightBlock(const QString& text) override;
};
