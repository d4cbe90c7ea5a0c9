#pragma once

#include <QRegExp>
#include <QString>

// A search term typed as a regular expression that must stand between word
// boundaries ("\b" + term + "\b", case-sensitive). The work is bounded: a term
// too long, too deeply nested or expanding into too many states by its
// repetitions finds nothing, like an invalid one, and a long text is searched
// in overlapping windows, so that a match is found when it spans at most
// reach() characters.
class KVZWholeWordExpression
{
public:
    static constexpr int MaxTermLength = 256;
    static constexpr int MaxNesting = 32;
    static constexpr int MaxStates = 10000;

    KVZWholeWordExpression() = default;
    explicit KVZWholeWordExpression(const QString& term);

    // Whether the term stays within the length, nesting and state bounds.
    static bool withinBounds(const QString& term);

    bool isUsable() const { return usable; }
    int reach() const { return reachLength; }
    bool foundIn(const QString& text) const;
    // The most characters one search of the expression engine was given so far: a short text,
    // or a window of a long one (for the tests of the bounded work).
    int longestSearched() const { return longestText; }

private:
    int windowEnd(const QString& text, int start, bool* exact) const;
    bool foundInWindow(const QString& text, int start, int end, bool exactEnd) const;
    int search(const QString& text, int offset, QRegExp::CaretMode caret) const;

    QRegExp expression;
    bool usable = false;
    bool endAnchor = false;
    int reachLength = 0;
    mutable int longestText = 0;
};
