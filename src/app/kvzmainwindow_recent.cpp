// The recent-files list and its sub-menu of the File menu.
#include "kvzmainwindow.h"

#include "ckzsettings.h"

#include <QFileInfo>

// Keeps the newest path first: an added file loses its earlier entries before it goes to the
// front, so a, b, c becomes c, a, b when c is opened again. Paths are made absolute before they
// are compared, and each change is stored and the menu rebuilt at once.
void KVZMainWindow::addRecentFile(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recentFileList.removeAll(absolute);
    recentFileList.prepend(absolute);
    CKzSettings().setValue(RecentFileListKey, recentFileList);
    updateGuiRecentFileList();
}

void KVZMainWindow::removeRecentFile(const QString& path)
{
    recentFileList.removeAll(QFileInfo(path).absoluteFilePath());
    CKzSettings().setValue(RecentFileListKey, recentFileList);
    updateGuiRecentFileList();
}

void KVZMainWindow::updateGuiRecentFileList()
{
    ui.menuFileRecent->clear();
    const QIcon icon(QString::fromLatin1(RecentFileIcon));
    for (const QString& path : qAsConst(recentFileList)) {
        QAction* action = ui.menuFileRecent->addAction(icon, QFileInfo(path).fileName());
        // The entry shows only the file name, so the full path travels in the action's data for
        // the slot to open.
        action->setData(path);
        connect(action, &QAction::triggered, this, &KVZMainWindow::slot_actionRecentFile_triggered);
    }
}

void KVZMainWindow::slot_actionRecentFile_triggered()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (openDocument(action->data().toString(), true, false) == 2)
        createDocument(true);
}
