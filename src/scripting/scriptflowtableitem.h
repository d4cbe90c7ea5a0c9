#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

namespace print {
class PrintManager;
namespace output {
namespace flow {
class FlowItemBase;
class FlowTableItem;
} // namespace flow
} // namespace output

namespace scriptenv {
// A flow table for scripts: columns, rows, and items into cell col of the last row.
class ScriptFlowTableItem : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptFlowTableItem(output::flow::FlowTableItem& table, PrintManager& manager, QObject* parent);

    Q_INVOKABLE void addColumn(const QVariantList& width);
    Q_INVOKABLE void addRow();
    Q_INVOKABLE void setCellSpacing(const QVariantList& spacing);
    Q_INVOKABLE void setDrawBorder(bool d);
    Q_INVOKABLE void setDrawCellBorder(bool d);
    Q_INVOKABLE void setBorder(const QString& color, const QVariantList& thickness);
    Q_INVOKABLE void createText(uint col, const QString& font, const QString& color, const QString& content);
    Q_INVOKABLE void createTextRightAligned(uint col, const QString& font, const QString& color,
                                            const QString& content);
    Q_INVOKABLE void createExternalImage(uint col, uint pos, uint fitting, const QVariantList& width,
                                         const QVariantList& height, const QString& path);
    Q_INVOKABLE void createLine(uint col, uint pos, const QVariantList& width, const QString& color,
                                const QVariantList& thickness);
    Q_INVOKABLE void createSpace(uint col, uint pos, const QVariantList& width, const QVariantList& height);
    Q_INVOKABLE void createNewSpace(uint col);
    Q_INVOKABLE QObject* createTable(uint col, uint pos, const QVariantList& width);

private:
    // A cell the table does not have leaves the item with the manager, in no output.
    void add(uint col, output::flow::FlowItemBase* item);

    output::flow::FlowTableItem& table;
    PrintManager& manager;
};
} // namespace scriptenv
} // namespace print
