#pragma once

#include "ckzprogresslistprintout.h"

// The delays of all reports.
class CKzPrintoutDelays : public CKzProgressListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutDelays(QObject* parent, int entryId);
};
