/*
 * Places items on a page for scripts and is the base of the wrapper for output pages.
 */
#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariantList>

namespace print {
namespace elements {
class Page;
}

namespace scriptenv {
// A page template for scripts: texts, lines and images at fixed places.
class ScriptPage : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptPage(elements::Page& page, QObject* parent);

    // A script may leave out the last one or two arguments, as the meta-object registers a shorter
    // form for each default.
    Q_INVOKABLE void createText(const QVariantList& pos, const QString& font, const QString& color,
                                uint align, uint valign, const QString& content, bool useVars = true,
                                bool singleLine = false);
    Q_INVOKABLE void createLine(const QVariantList& pos, const QString& color, const QVariantList& thickness);
    Q_INVOKABLE void createFileImage(const QVariantList& pos, const QString& path, uint align, uint valign,
                                     uint fitting, const QVariantList& width, const QVariantList& height);

protected:
    // Protected because ScriptPageOutput acts on it too; the page must outlive this wrapper.
    elements::Page& page;
};
} // namespace scriptenv
} // namespace print
