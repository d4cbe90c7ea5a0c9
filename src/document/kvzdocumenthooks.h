#pragma once

#include <QString>

#include <functional>

class QWidget;

// What the document asks of the main window and of the platform while it opens a
// file. Every call does nothing (or answers neutrally) while no main window is set,
// so the document runs and is tested without one.
struct KVZDocumentHooks
{
    struct VolumeSpace
    {
        bool usable = false; // valid and ready
        QString name;
        qint64 bytesAvailable = 0;
    };

    std::function<QWidget*()> mainWindow;
    std::function<void(const QString&)> removeRecentFile;
    std::function<bool(const QString&)> isInSyncFilelist;
    std::function<void(bool)> setSyncButtonVisible;
    // Storage of the volume that holds a folder; the platform's own answer when unset.
    std::function<VolumeSpace(const QString& folder)> volumeSpace;

    static KVZDocumentHooks& instance();

    static QWidget* parentWidget();
    static void callRemoveRecentFile(const QString& path);
    static bool callIsInSyncFilelist(const QString& path);
    static void callSetSyncButtonVisible(bool visible);
    static VolumeSpace callVolumeSpace(const QString& folder);
};
