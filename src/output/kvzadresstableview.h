#pragma once

#include "kvztableview.h"

// The table view of the mail dialog: stays editable when the report editor
// switches the editors of its table views off.
class KVZAdressTableView : public KVZTableView
{
    Q_OBJECT
public:
    using KVZTableView::KVZTableView;

protected:
    void customEvent(QEvent* event) override;
};
