/*
 * Appends texts, images, lines, spaces and tables to one flowing output, in the order of the
 * script's calls. Each call converts its arguments, builds the item with a flow function and gives
 * it away in an owning FlowItemPtr. There is no column here and no refusal to handle, unlike in a
 * table's cells. The manager is kept for the wrappers of tables, which need it for items that find
 * no cell.
 */
#include "scriptlayoutoutput.h"

#include "printflowtable.h"
#include "printoutput.h"
#include "printscriptenv.h"
#include "scriptflowtableitem.h"

namespace print {
namespace scriptenv {

using namespace helper::flags;
namespace flow = output::flow;

ScriptLayoutOutput::ScriptLayoutOutput(output::LayoutOutput& output, PrintManager& manager, QObject* parent)
    : QObject(parent), output(output), manager(manager)
{
}

void ScriptLayoutOutput::createText(const QString& font, const QString& color, const QString& content)
{
    output.addFlowItem(FlowItemPtr(flow::createText(font, color, content)));
}

void ScriptLayoutOutput::createExternalImage(uint pos, uint fitting, const QVariantList& width,
                                             const QVariantList& height, const QString& path)
{
    output.addFlowItem(FlowItemPtr(flow::createExternalImage(
        POSITION_FLAGS(pos), FITTING(fitting), convertListToScale(width), convertListToScale(height), path)));
}

void ScriptLayoutOutput::createLine(uint pos, const QVariantList& width, const QString& color,
                                    const QVariantList& thickness)
{
    output.addFlowItem(FlowItemPtr(flow::createLine(POSITION_FLAGS(pos), convertListToScale(width), color,
                                                    convertListToScale(thickness))));
}

void ScriptLayoutOutput::createSpace(uint pos, const QVariantList& width, const QVariantList& height)
{
    output.addFlowItem(FlowItemPtr(
        flow::createSpace(POSITION_FLAGS(pos), convertListToScale(width), convertListToScale(height))));
}

void ScriptLayoutOutput::createNewSpace()
{
    output.addFlowItem(FlowItemPtr(flow::createNewSpace()));
}

QObject* ScriptLayoutOutput::createTable(uint pos, const QVariantList& width)
{
    flow::FlowTableItem* table = flow::createTable(POSITION_FLAGS(pos), convertListToScale(width));
    // The table is appended while still empty and filled later through the wrapper. FlowItemPtr
    // takes it over, so the wrapper's reference holds only as long as the output keeps the item.
    output.addFlowItem(FlowItemPtr(table));
    return new ScriptFlowTableItem(*table, manager, this);
}

void ScriptLayoutOutput::setResetPageNumber(bool r)
{
    output.setResetPageNumber(r);
}
} // namespace scriptenv
} // namespace print
