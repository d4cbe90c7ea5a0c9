#pragma once

#include <functional>

class QWidget;

// Calls from the document into the main window. The document runs without a
// window (tests, tools), so every hook is empty by default and the helpers
// below then do nothing. The shell sets the members when its window exists.
struct KVZDocumentHooks
{
    // Parent widget of the document's message boxes (the main window).
    std::function<QWidget*()> messageParent;
    // Shows or hides the report editor's cloud-synchronisation button.
    std::function<void(bool)> setSyncButtonVisible;
    // The main window's database clean-up, offered by a save.
    std::function<void(bool)> compactDB;

    static KVZDocumentHooks& instance();

    static QWidget* parentWidget()
    {
        const KVZDocumentHooks& hooks = instance();
        return hooks.messageParent ? hooks.messageParent() : nullptr;
    }
    static void syncButtonVisible(bool visible)
    {
        const KVZDocumentHooks& hooks = instance();
        if (hooks.setSyncButtonVisible)
            hooks.setSyncButtonVisible(visible);
    }
};
