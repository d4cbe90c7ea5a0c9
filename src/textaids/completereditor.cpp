#include "completereditor.h"

void CompleterEditor::writeEntry(int registerIndex, const QString& table, const QString& column,
                                 const QStringList& values)
{
    KVZAutoTexts::writeEntry(registerIndex, table, column, values);
}
