#include "completeredits.h"

namespace CompleterEdits {

QStringList applied(const QStringList& loaded, const QStringList& edited, const QStringList& stored)
{
    QStringList unclaimed = loaded; // after the loop: the texts the editor deleted
    QStringList unmatched = stored; // after the loop: the texts it did not place
    QStringList placed;
    for (const QString& text : edited) {
        const bool known = unclaimed.removeOne(text);
        // A new text that arrived meanwhile too is not doubled.
        if (unmatched.removeOne(text) || !known)
            placed << text;
    }
    QStringList arrived;
    for (const QString& text : unmatched) {
        if (!unclaimed.removeOne(text))
            arrived << text;
    }
    return arrived + placed;
}

} // namespace CompleterEdits
