#pragma once

#include <QProxyStyle>

// The platform style with scroll bars that never overlay the content.
class MyProxyStyle : public QProxyStyle
{
public:
    MyProxyStyle();
    ~MyProxyStyle() override;

    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
};
