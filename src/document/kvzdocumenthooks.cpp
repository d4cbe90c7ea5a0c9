/*
 * Routes the document's calls to whatever the shell has put into one shared set of hooks. Each
 * helper tests its hook first, because calling an empty std::function throws.
 */
#include "kvzdocumenthooks.h"

#include <QStorageInfo>
#include <QWidget>

KVZDocumentHooks& KVZDocumentHooks::instance()
{
    static KVZDocumentHooks hooks;
    return hooks;
}

void KVZDocumentHooks::callRemoveRecentFile(const QString& path)
{
    if (instance().removeRecentFile)
        instance().removeRecentFile(path);
}

void KVZDocumentHooks::callAddRecentFile(const QString& path)
{
    if (instance().addRecentFile)
        instance().addRecentFile(path);
}

bool KVZDocumentHooks::callIsInSyncFilelist(const QString& path)
{
    return instance().isInSyncFilelist ? instance().isInSyncFilelist(path) : false;
}

KVZDocumentHooks::VolumeSpace KVZDocumentHooks::callVolumeSpace(const QString& folder)
{
    // A set hook replaces the platform's answer completely, including usable.
    if (instance().volumeSpace)
        return instance().volumeSpace(folder);
    const QStorageInfo storage(folder);
    VolumeSpace space;
    space.usable = storage.isValid() && storage.isReady();
    space.name = storage.name().isEmpty() ? storage.rootPath() : storage.name();
    // This is -1 for an invalid volume, so callers should look at usable first.
    space.bytesAvailable = storage.bytesAvailable();
    return space;
}

QWidget* KVZDocumentHooks::parentWhileShown(const QPointer<QWidget>& window)
{
    // QPointer turns null once the window is destroyed.
    return window && window->isVisible() ? window.data() : parentWidget();
}
