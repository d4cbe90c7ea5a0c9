/*
 * Overrides two answers of the base style so that scroll bars keep their own space; other queries
 * go on to KVZFocusStyle.
 */
#include "myproxystyle.h"

MyProxyStyle::MyProxyStyle() : KVZFocusStyle() {}

MyProxyStyle::~MyProxyStyle() = default;

int MyProxyStyle::pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const
{
    // With no overlap, the bar lies beside the content.
    if (metric == QStyle::PM_ScrollView_ScrollBarOverlap)
        return 0;
    return KVZFocusStyle::pixelMetric(metric, option, widget);
}

int MyProxyStyle::styleHint(QStyle::StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    // Transient bars fade out when idle; 0 keeps them in place.
    if (hint == QStyle::SH_ScrollBar_Transient)
        return 0;
    return KVZFocusStyle::styleHint(hint, option, widget, returnData);
}
