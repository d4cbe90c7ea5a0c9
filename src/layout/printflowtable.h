#pragma once

#include "printflowitems.h"

#include <deque>
#include <vector>

namespace print {
namespace output {
namespace flow {

// A grid of cells, each a small frame of its own flow items, laid out row by row
// through the frames; a row that does not fit continues in the next frame.
class FlowTableItem : public FlowItemBase
{
public:
    struct CELL_INFO
    {
        helper::Position spacing; // undefined unit: no spacing
    };

    FlowTableItem() = default;
    void dispose() override { delete this; }

    bool addColumn(const helper::Scale& width);
    bool addRow();
    // Takes the item only when the last row has that cell; otherwise it stays with the caller.
    bool addFlowItem(unsigned long column, FlowItemPtr& item);
    void setCellInfo(const CELL_INFO& info) { cellInfo = info; }
    void setDrawBorder(bool flag) { drawBorder = flag; }
    void setDrawCellBorder(bool flag) { drawCellBorder = flag; }
    void setBorder(const common::LineItem& line) { border = line; }

    bool arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool continued) override;

    size_t rowCount() const { return rows.size(); }

protected:
    ~FlowTableItem() override = default;

private:
    using Cell = std::deque<FlowItemPtr>;

    std::vector<helper::Scale> columns;
    std::deque<std::vector<Cell>> rows;
    bool drawBorder = false;
    bool drawCellBorder = false;
    common::LineItem border;
    CELL_INFO cellInfo;
    std::vector<bool> continuedFlags;
};

FlowTableItem* createTable(helper::flags::POSITION_FLAGS position, const helper::Scale& width);
} // namespace flow
} // namespace output
} // namespace print
