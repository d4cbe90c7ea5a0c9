/*
 * Sets up the shared progress list for obstructions through its section, number and two labels.
 */
#include "ckzprintoutobstructions.h"

#include "kvzsections.h"

CKzPrintoutObstructions::CKzPrintoutObstructions(QObject* parent, int entryId)
    : CKzProgressListPrintout(parent, entryId, KVZSections::ProgressObstruction, 12, tr("Erfasst am: "),
                              tr("Beseitigung bis: "))
{
}
