#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Calls from the document into the main window, the cloud synchronisation and the
// platform. The document runs without a window (tests, tools), so every hook is empty
// by default and the helpers below then do nothing (or answer neutrally). The shell
// sets the members when its window exists.
struct KVZDocumentHooks
{
    struct VolumeSpace
    {
        bool usable = false; // valid and ready
        QString name;
        qint64 bytesAvailable = 0;
    };

    // Parent widget of the document's message boxes (the main window).
    std::function<QWidget*()> messageParent;
    // Shows or hides the report editor's cloud-synchronisation button.
    std::function<void(bool)> setSyncButtonVisible;
    // Takes a file that no longer exists out of the recent-files list.
    std::function<void(const QString&)> removeRecentFile;
    // Puts a diary first in the recent-files list (after a save outside the window's commands).
    std::function<void(const QString&)> addRecentFile;
    // Whether a diary is in the list of automatically synchronised documents.
    std::function<bool(const QString&)> isInSyncFilelist;
    // Storage of the volume that holds a folder; the platform's own answer when unset.
    std::function<VolumeSpace(const QString& folder)> volumeSpace;
    // The main window's database clean-up, offered by a save.
    std::function<void(bool)> compactDB;
    // Whether the report editor or a window of it shows a value other than the one it was
    // filled with, not yet written to the diary.
    std::function<bool()> unwrittenEdits;

    static KVZDocumentHooks& instance();

    static QWidget* parentWidget()
    {
        const KVZDocumentHooks& hooks = instance();
        return hooks.messageParent ? hooks.messageParent() : nullptr;
    }
    // The parent of a box that comes later: the window while it is still shown, else the main window.
    static QWidget* parentWhileShown(const QPointer<QWidget>& window);
    static void syncButtonVisible(bool visible)
    {
        const KVZDocumentHooks& hooks = instance();
        if (hooks.setSyncButtonVisible)
            hooks.setSyncButtonVisible(visible);
    }
    static void callRemoveRecentFile(const QString& path);
    static void callAddRecentFile(const QString& path);
    static bool callIsInSyncFilelist(const QString& path);
    static VolumeSpace callVolumeSpace(const QString& folder);
};
