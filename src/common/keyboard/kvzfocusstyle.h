#pragma once

#include <QProxyStyle>

// The platform style with the focus shown where it leaves it unseen: a flat button and a
// dialog's default button (which looks the same with the focus and without) get a focus
// frame, and the menu the keys chose in the menu bar after Alt is highlighted as an open one.
class KVZFocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
