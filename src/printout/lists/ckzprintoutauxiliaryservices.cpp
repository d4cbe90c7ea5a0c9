/*
 * Supplies only the constructor arguments for auxiliary services; all other behaviour comes from
 * CKzTaskListPrintout.
 */
#include "ckzprintoutauxiliaryservices.h"

#include "kvzsections.h"

CKzPrintoutAuxiliaryServices::CKzPrintoutAuxiliaryServices(QObject* parent, int entryId)
    : CKzTaskListPrintout(parent, entryId, KVZSections::TaskAuxiliaryService, 19, tr("Erfasst am: "))
{
}
