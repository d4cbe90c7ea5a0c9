/*
 * Compares what an editor shows now with a copy stored on the editor itself as a dynamic property.
 */
#include "kvzshownvalue.h"

#include <QMetaProperty>
#include <QWidget>

namespace {
constexpr const char* ShownProperty = "kvzShownValue";
} // namespace

QVariant KVZShownValue::of(const QWidget* widget)
{
    // A class without a user property gives an invalid QMetaProperty, hence the empty QVariant.
    const QMetaProperty property = widget->metaObject()->userProperty();
    return property.isValid() ? property.read(widget) : QVariant();
}

void KVZShownValue::remember(QWidget* editor)
{
    if (editor)
        editor->setProperty(ShownProperty, of(editor));
}

// Compares values, not keystrokes: a line filled with "12", changed to "13" and back to "12",
// counts as unchanged. In doubt, as with a null editor, the answer is true.
bool KVZShownValue::isChanged(const QWidget* editor)
{
    if (!editor)
        return true;
    const QVariant shown = editor->property(ShownProperty);
    const QVariant now = of(editor);
    return !shown.isValid() || !now.isValid() || shown != now;
}
