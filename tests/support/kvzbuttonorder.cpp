/*
 * Swaps Qt's global platform theme for the GNOME one and back, and groups a window's visible
 * buttons by shortcut to find letters used more than once.
 */
#include "kvzbuttonorder.h"

#include <private/qgenericunixthemes_p.h>
#include <private/qguiapplication_p.h>

#include <QMap>

#include <utility>

namespace KvzTest {
GnomeDialogs::GnomeDialogs()
    : before(std::exchange(QGuiApplicationPrivate::platform_theme,
                           QGenericUnixTheme::createUnixTheme(QStringLiteral("gnome"))))
{
}

GnomeDialogs::~GnomeDialogs()
{
    // Deletes the GNOME theme and puts back the one found at construction, so nested objects must
    // end in reverse order.
    delete std::exchange(QGuiApplicationPrivate::platform_theme, before);
}

QStringList sharedLetters(const QWidget* window)
{
    QMap<QString, QStringList> byLetter;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->window() == window && button->isVisibleTo(window) && !button->shortcut().isEmpty())
            byLetter[button->shortcut().toString()] << button->text();
    }
    QStringList shared;
    for (auto letter = byLetter.cbegin(); letter != byLetter.cend(); ++letter) {
        // One button to a letter is no clash.
        if (letter->size() > 1)
            shared << letter.key() + QStringLiteral(": ") + letter->join(QStringLiteral(", "));
    }
    return shared;
}
} // namespace KvzTest
