#pragma once

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>

#include <algorithm>

class QPlatformTheme;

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

// GNOME's dialogs while it lives: the platform theme Qt loads on that desktop, so that the boxes
// made meanwhile have its button order and its standard buttons' texts and letters, in the
// language of Qt's texts installed ("S&peichern", "Schließen ohne zu Speichern").
class GnomeDialogs
{
public:
    GnomeDialogs();
    ~GnomeDialogs();
    GnomeDialogs(const GnomeDialogs&) = delete;
    GnomeDialogs& operator=(const GnomeDialogs&) = delete;

private:
    QPlatformTheme* before;
};

// The letters that several buttons of the window share, a line each with the buttons' texts
// ("Alt+S: &Speichern, &Schließen"); empty when each has its own.
QStringList sharedLetters(const QWidget* window);

// The texts GNOME's platform theme gives the standard buttons it names itself, each with
// its mnemonic, put on the box's buttons as that desktop shows them.
inline void useGnomeButtonTexts(QMessageBox& box)
{
    const QList<std::pair<QMessageBox::StandardButton, const char*>> texts{{QMessageBox::Ok, "&OK"},
                                                                           {QMessageBox::Save, "&Save"},
                                                                           {QMessageBox::Cancel, "&Cancel"},
                                                                           {QMessageBox::Close, "&Close"}};
    for (const auto& [standard, text] : texts) {
        if (QAbstractButton* button = box.button(standard))
            button->setText(QString::fromLatin1(text));
    }
}

// Whether a button of the box is being pressed or the box answered: a mnemonic presses its
// button down at once and clicks it a moment later.
inline bool pressing(const QMessageBox& box)
{
    if (box.clickedButton() || !box.isVisible())
        return true;
    const QList<QAbstractButton*> buttons = box.buttons();
    return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
}
} // namespace KvzTest
