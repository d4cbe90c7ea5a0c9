#pragma once

#include "ckztasklistprintout.h"

// The auxiliary services of all reports.
class CKzPrintoutAuxiliaryServices : public CKzTaskListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutAuxiliaryServices(QObject* parent, int entryId);
};
