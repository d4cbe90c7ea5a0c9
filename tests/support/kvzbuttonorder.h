#pragma once

#include <QDialogButtonBox>
#include <QProxyStyle>

namespace KvzTest {
// The button order of the GNOME desktop's dialogs, as its platform theme gives it:
// the button that throws the work away comes first.
class GnomeButtonOrder : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonLayout)
            return QDialogButtonBox::GnomeLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace KvzTest
