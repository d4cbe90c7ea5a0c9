/*
 * Supplies only the constructor arguments for directives; CKzTaskListPrintout does the rest.
 */
#include "ckzprintoutdirectives.h"

#include "kvzsections.h"

CKzPrintoutDirectives::CKzPrintoutDirectives(QObject* parent, int entryId)
    : CKzTaskListPrintout(parent, entryId, KVZSections::TaskDirective, 18, tr("Erfasst am: "))
{
}
