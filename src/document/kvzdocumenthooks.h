#pragma once

#include <functional>

class QWidget;

// Calls from the document to the main window. Each hook is empty until the
// main window fills it, so the document works (and is tested) without one.
struct KVZDocumentHooks
{
    std::function<QWidget*()> messageParent;     // parent of the document's message boxes
    std::function<void(bool)> compactDB;         // the main window's database clean-up
    std::function<void(bool)> setSyncButtonVisible;

    static KVZDocumentHooks& instance()
    {
        static KVZDocumentHooks hooks;
        return hooks;
    }
    static QWidget* parent()
    {
        const auto& hook = instance().messageParent;
        return hook ? hook() : nullptr;
    }
};
