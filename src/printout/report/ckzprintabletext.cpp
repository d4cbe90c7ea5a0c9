/*
 * Limits report texts to MaxCharacters QChar units and appends the note from cutNote; texts within
 * the limit come back unchanged, and the note comes on top of the limit.
 */
#include "ckzprintabletext.h"

#include <QCoreApplication>
#include <QLocale>

namespace CKzPrintableText {

QString cutNote(int kept, int total)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    return QCoreApplication::translate("CKzPrintoutReport",
                                       "[Text gekürzt: gedruckt sind die ersten %1 von %2 Zeichen.]")
        .arg(german.toString(kept), german.toString(total));
}

QString plain(const QString& text)
{
    if (text.size() <= MaxCharacters)
        return text;
    return text.left(MaxCharacters) + QLatin1Char('\n') + cutNote(MaxCharacters, text.size());
}

QString html(const QString& text)
{
    if (text.size() <= MaxCharacters)
        return text;
    int cut = MaxCharacters;
    // A last "<" behind the last ">" among the kept characters means the limit splits a tag, so
    // the cut moves back to that "<".
    const int open = text.lastIndexOf(QLatin1Char('<'), cut - 1);
    if (open > text.lastIndexOf(QLatin1Char('>'), cut - 1))
        cut = open;
    return text.left(cut) + QStringLiteral("<p>") + cutNote(cut, text.size()).toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace CKzPrintableText
