#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

namespace print {
namespace elements {
class Layout;
}

namespace scriptenv {
// A layout for scripts: its chain of frames.
class ScriptLayout : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayout(elements::Layout& layout, QObject* parent);

    Q_INVOKABLE void createElement(const QString& name, const QString& next, const QVariantList& pos);

private:
    elements::Layout& layout;
};
} // namespace scriptenv
} // namespace print
