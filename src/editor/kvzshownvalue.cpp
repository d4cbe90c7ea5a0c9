#include "kvzshownvalue.h"

#include <QMetaProperty>
#include <QWidget>

namespace {
constexpr const char* ShownProperty = "kvzShownValue";

QVariant userValue(const QWidget* editor)
{
    const QMetaProperty property = editor->metaObject()->userProperty();
    return property.isValid() ? property.read(editor) : QVariant();
}
} // namespace

void KVZShownValue::remember(QWidget* editor)
{
    if (editor)
        editor->setProperty(ShownProperty, userValue(editor));
}

bool KVZShownValue::isChanged(const QWidget* editor)
{
    if (!editor)
        return true;
    const QVariant shown = editor->property(ShownProperty);
    const QVariant now = userValue(editor);
    return !shown.isValid() || !now.isValid() || shown != now;
}
