#pragma once

#include "ckztasklistprintout.h"

// The directives of all reports.
class CKzPrintoutDirectives : public CKzTaskListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutDirectives(QObject* parent, int entryId);
};
