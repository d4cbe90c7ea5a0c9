/*
 * Gives a script its handle on one LayoutOutput, as returned by createOutputLayout of the script
 * print manager.
 */
#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

namespace print {
class PrintManager;
namespace output {
class LayoutOutput;
}

namespace scriptenv {
// Flowing content for scripts: each call appends one flow item.
class ScriptLayoutOutput : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayoutOutput(output::LayoutOutput& output, PrintManager& manager, QObject* parent);

    Q_INVOKABLE void createText(const QString& font, const QString& color, const QString& content);
    // pos and fitting are numbers of print.flags; width and height are [unit, value] arrays.
    Q_INVOKABLE void createExternalImage(uint pos, uint fitting, const QVariantList& width,
                                         const QVariantList& height, const QString& path);
    Q_INVOKABLE void createLine(uint pos, const QVariantList& width, const QString& color,
                                const QVariantList& thickness);
    Q_INVOKABLE void createSpace(uint pos, const QVariantList& width, const QVariantList& height);
    Q_INVOKABLE void createNewSpace();
    // The returned wrapper is a child of this object and is deleted with it at the latest.
    Q_INVOKABLE QObject* createTable(uint pos, const QVariantList& width);
    Q_INVOKABLE void setResetPageNumber(bool r);

private:
    output::LayoutOutput& output;
    // Not used for items appended here, only handed to the table wrappers.
    PrintManager& manager;
};
} // namespace scriptenv
} // namespace print
