#pragma once

#include "kvzfocusstyle.h"

// The platform style with scroll bars that never overlay the content and the focus shown
// wherever the keys put it.
class MyProxyStyle : public KVZFocusStyle
{
public:
    MyProxyStyle();
    ~MyProxyStyle() override;

    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
};
