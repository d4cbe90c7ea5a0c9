/*
 * Supplies only the constructor arguments for delays, including two date labels;
 * CKzProgressListPrintout does the rest.
 */
#include "ckzprintoutdelays.h"

#include "kvzsections.h"

CKzPrintoutDelays::CKzPrintoutDelays(QObject* parent, int entryId)
    : CKzProgressListPrintout(parent, entryId, KVZSections::ProgressDelay, 11, tr("Erfasst am: "),
                              tr("Aufarbeitung bis: "))
{
}
