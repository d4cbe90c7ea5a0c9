#pragma once

#include "ckzprogresslistprintout.h"

// The obstructions of all reports.
class CKzPrintoutObstructions : public CKzProgressListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutObstructions(QObject* parent, int entryId);
};
