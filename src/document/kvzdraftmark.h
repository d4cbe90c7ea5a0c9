#pragma once

#include <QCoreApplication>
#include <QString>

// The mark " (Entwurf)" behind the number of an open report. The file keeps the
// mark in the language the report was made or imported under, so one diary can
// hold the German, the English and the Spanish mark side by side; whatever is
// shown or printed carries the mark in the user's language.
class KVZDraftMark
{
    Q_DECLARE_TR_FUNCTIONS(KVZDocument)

public:
    // The mark in the user's language, as a report that becomes a draft stores it.
    static QString text();
    // A stored number text (also one with the author id put in) as the user reads it:
    // a draft mark of any of the program's languages at its end becomes the user's.
    static QString shown(const QString& numberText);
};
