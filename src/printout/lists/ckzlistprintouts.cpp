/*
 * Maps a list kind to a new printout object of the matching class. The object is only constructed
 * here; the caller reads, sorts and prints through the CKzListPrintout interface.
 */
#include "ckzlistprintouts.h"

#include "ckzmangelprintout.h"
#include "ckzprintoutauxiliaryservices.h"
#include "ckzprintoutdelays.h"
#include "ckzprintoutdeliveries.h"
#include "ckzprintoutdirectives.h"
#include "ckzprintoutmaterials.h"
#include "ckzprintoutmeasures.h"
#include "ckzprintoutobstructions.h"

namespace CKzListPrintouts {

// The kind arrives as a plain int, so a value outside the enumeration is possible. A new list
// needs both an enumerator and a case here.
std::unique_ptr<CKzListPrintout> create(int kind, QObject* parent, int entryId)
{
    switch (kind) {
    case Deficiencies:
        return std::make_unique<CKzMangelPrintout>(parent, entryId);
    case Obstructions:
        return std::make_unique<CKzPrintoutObstructions>(parent, entryId);
    case Delays:
        return std::make_unique<CKzPrintoutDelays>(parent, entryId);
    case Directives:
        return std::make_unique<CKzPrintoutDirectives>(parent, entryId);
    case AuxiliaryServices:
        return std::make_unique<CKzPrintoutAuxiliaryServices>(parent, entryId);
    case Materials:
        return std::make_unique<CKzPrintoutMaterials>(parent, entryId);
    case Measures:
        return std::make_unique<CKzPrintoutMeasures>(parent, entryId);
    case Deliveries:
        return std::make_unique<CKzPrintoutDeliveries>(parent, entryId);
    }
    // Reached for kinds without a case; callers must test the pointer before using it.
    return nullptr;
}

} // namespace CKzListPrintouts
