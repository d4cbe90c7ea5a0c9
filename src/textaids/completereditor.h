#pragma once

#include "kvzautotexts.h"

// The auto-text list editor. The lists themselves are stored by KVZAutoTexts.
class CompleterEditor : public KVZAutoTexts
{
public:
    static void writeEntry(int registerIndex, const QString& table, const QString& column,
                           const QStringList& values);
};
