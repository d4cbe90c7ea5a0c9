#include "kvzinvalidvalue.h"

#include "kvzmessagebox.h"

#include <QVariant>
#include <QWidget>

void KVZInvalidValue::warn(const QWidget* widget)
{
    QString text = tr("Sie haben eine ungültigen Wert eingegeben.");
    const QString hint = widget ? widget->property(FormatHint).toString() : QString();
    if (!hint.isEmpty())
        text += QLatin1Char('\n') + hint;
    KVZMessageBox::warning(nullptr, tr("Warnung"), text);
}
