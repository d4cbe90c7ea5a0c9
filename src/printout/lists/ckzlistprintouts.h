#pragma once

#include "ckzlistprintout.h"

#include <memory>

// The lists across reports by the kind the list dialog is opened with.
namespace CKzListPrintouts {
enum Kind
{
    Deficiencies = 0,
    Obstructions = 1,
    Delays = 2,
    Directives = 3,
    AuxiliaryServices = 4,
    Materials = 5,
    Measures = 6,
    Deliveries = 7
};
// Null for a kind that is no table list (the hour and equipment lists).
std::unique_ptr<CKzListPrintout> create(int kind, QObject* parent, int entryId);
} // namespace CKzListPrintouts
