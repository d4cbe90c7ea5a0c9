/*
 * Stands between layout scripts and the PrintManager, taking names, arrays and flags and returning
 * wrappers as plain QObjects that scripts can call.
 */
#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

namespace print {
class PrintManager;

namespace scriptenv {
// "print.manager": definitions by name and the outputs of the document.
class ScriptPrintManager : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    // Without a parent the creator must settle who deletes it; setupEngine gives it to the script
    // engine.
    explicit ScriptPrintManager(PrintManager& manager, QObject* parent = nullptr);

    Q_INVOKABLE void createColor(const QString& name, const QVariantList& color);
    Q_INVOKABLE void createFont(const QString& name, const QString& fontname, const QVariantList& fontsize,
                                bool stylebold, bool styleitalic);
    // As with the other calls that return an object, the result belongs to this one and not to the
    // script.
    Q_INVOKABLE QObject* createPage(const QString& name);
    Q_INVOKABLE QObject* createLayout(const QString& name, const QString& next, const QString& page,
                                      const QString& startelement);
    Q_INVOKABLE QObject* createOutputPage(const QString& referencePage);
    Q_INVOKABLE QObject* createOutputLayout(const QString& layout);
    Q_INVOKABLE void setFlowHighlightColor(const QString& name);

private:
    PrintManager& manager;
};
} // namespace scriptenv
} // namespace print
