/*
 * Lets a script fill a flow table: the calls convert its arrays and numbers and pass them to the
 * wrapped table. Calls that make an item build it first and hand it to add, which offers it to the
 * cell and falls back on the print manager. A nested table gets a wrapper of its own, a child of
 * the outer one with the same manager. The wrappers hold references, so the table and the manager
 * must outlive them.
 */
#include "scriptflowtableitem.h"

#include "printflowtable.h"
#include "printscriptenv.h"

namespace print {
namespace scriptenv {

using namespace helper::flags;
namespace flow = output::flow;

ScriptFlowTableItem::ScriptFlowTableItem(flow::FlowTableItem& table, PrintManager& manager, QObject* parent)
    : QObject(parent), table(table), manager(manager)
{
}

void ScriptFlowTableItem::add(uint col, flow::FlowItemBase* item)
{
    // The item is owned from here on, whatever the table answers. Refused items are kept and not
    // deleted because createTable returns a wrapper that refers to its nested table even when the
    // cell does not exist.
    FlowItemPtr owned(item);
    if (!table.addFlowItem(col, owned))
        manager.keep(std::move(owned));
}

void ScriptFlowTableItem::addColumn(const QVariantList& width)
{
    table.addColumn(convertListToScale(width));
}

void ScriptFlowTableItem::addRow()
{
    table.addRow();
}

void ScriptFlowTableItem::setCellSpacing(const QVariantList& spacing)
{
    // Starts from a new CELL_INFO, so the table receives its initial values for whatever else the
    // structure holds.
    flow::FlowTableItem::CELL_INFO info;
    info.spacing = convertListToPosition(spacing);
    table.setCellInfo(info);
}

void ScriptFlowTableItem::setDrawBorder(bool d)
{
    table.setDrawBorder(d);
}

void ScriptFlowTableItem::setDrawCellBorder(bool d)
{
    table.setDrawCellBorder(d);
}

void ScriptFlowTableItem::setBorder(const QString& color, const QVariantList& thickness)
{
    output::common::LineItem line;
    line.color = color;
    line.thickness = convertListToScale(thickness);
    table.setBorder(line);
}

void ScriptFlowTableItem::createText(uint col, const QString& font, const QString& color,
                                     const QString& content)
{
    add(col, flow::createText(font, color, content));
}

void ScriptFlowTableItem::createTextRightAligned(uint col, const QString& font, const QString& color,
                                                 const QString& content)
{
    add(col, flow::createTextRightAligned(font, color, content));
}

void ScriptFlowTableItem::createExternalImage(uint col, uint pos, uint fitting, const QVariantList& width,
                                              const QVariantList& height, const QString& path)
{
    // The flag numbers are cast as they come, so a script has to pass values of print.flags here.
    add(col, flow::createExternalImage(POSITION_FLAGS(pos), FITTING(fitting), convertListToScale(width),
                                       convertListToScale(height), path));
}

void ScriptFlowTableItem::createLine(uint col, uint pos, const QVariantList& width, const QString& color,
                                     const QVariantList& thickness)
{
    add(col, flow::createLine(POSITION_FLAGS(pos), convertListToScale(width), color,
                              convertListToScale(thickness)));
}

void ScriptFlowTableItem::createSpace(uint col, uint pos, const QVariantList& width,
                                      const QVariantList& height)
{
    add(col, flow::createSpace(POSITION_FLAGS(pos), convertListToScale(width), convertListToScale(height)));
}

void ScriptFlowTableItem::createNewSpace(uint col)
{
    add(col, flow::createNewSpace());
}

QObject* ScriptFlowTableItem::createTable(uint col, uint pos, const QVariantList& width)
{
    // The raw pointer stays usable after add has taken ownership, since either the table or the
    // manager then holds the item.
    flow::FlowTableItem* nested = flow::createTable(POSITION_FLAGS(pos), convertListToScale(width));
    add(col, nested);
    return new ScriptFlowTableItem(*nested, manager, this);
}
} // namespace scriptenv
} // namespace print
