#pragma once

#include "kvzentrynumberdialog.h"

// The number dialog for a report inserted later under a chosen number.
class KVZEntryInsertDialog : public KVZEntryNumberDialog
{
    Q_OBJECT
public:
    explicit KVZEntryInsertDialog(QWidget* parent = nullptr);
};
