/*
 * Copies one list's loaded values into a plain record; the entry model and the change mark start
 * out unset.
 */
#include "completerinfo.h"

CompleterInfo::CompleterInfo(int registerIndex, const QString& tableTitle, const QString& fieldTitle,
                             bool enabled, bool simple, const QStringList& values, QObject* parent)
    : QObject(parent), registerIndex(registerIndex), tableTitle(tableTitle), fieldTitle(fieldTitle),
      isEnabled(enabled), isSimple(simple), entryList(values)
{
}
