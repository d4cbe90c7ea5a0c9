// The five photo windows of the report shown and the photo window of one deficiency.
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzimagemanagerwidget.h"
#include "kvzmainwindow.h"
#include "kvzshellhooks.h"

#include <QLabel>

namespace {
// The deficiency picker of a photo window looks up the deficiencies of the window's
// report while the window runs.
class CurrentReportScope
{
public:
    // Keeps a copy of the present handler before replacing it, so scopes can nest: an inner window
    // puts back the outer window's report when it ends.
    explicit CurrentReportScope(int reportId) : saved(KVZShellHooks::instance().currentReport)
    {
        // The id is captured by value, so the handler does not depend on the constructor's
        // argument staying alive.
        KVZShellHooks::instance().currentReport = [reportId] { return reportId; };
    }
    // Runs however the surrounding block is left, so the temporary handler does not outlast the
    // window.
    ~CurrentReportScope() { KVZShellHooks::instance().currentReport = saved; }
    // A copy would restore the saved handler a second time, possibly while another scope is
    // active.
    CurrentReportScope(const CurrentReportScope&) = delete;
    CurrentReportScope& operator=(const CurrentReportScope&) = delete;

private:
    std::function<int()> saved;
};
} // namespace

void KVZMainWindow::buildPhotoWindows()
{
    const QStringList titles{tr("Bilder Leistungsstand"), tr("Bilder Mängel"), tr("Bilder Behinderungen"),
                             tr("Bilder Wichtige Baumaßnahmen"), tr("Bilder Baustoffe")};
    // Holds the addresses of the member pointers, so the loop can assign the new windows to the
    // members. Titles and members must keep the same order: index 1 is the deficiency window and
    // gets type 2.
    KVZImageManagerWidget** windows[] = {&imageManagerWidget1, &imageManagerWidget2, &imageManagerWidget3,
                                         &imageManagerWidget4, &imageManagerWidget5};
    for (int i = 0; i < titles.size(); ++i) {
        *windows[i] = new KVZImageManagerWidget(i + 1, this);
        (*windows[i])->setWindowTitle(titles.at(i));
    }
}

void KVZMainWindow::connectPhotoWindows()
{
    KVZEntryWidget* editor = ui.widgetEntry;
    using Request = void (KVZEntryWidget::*)(int);
    // Same order as the windows below, since the loop pairs both by index: displayPhotos3 opens
    // imageManagerWidget3.
    const Request requests[] = {&KVZEntryWidget::displayPhotos1, &KVZEntryWidget::displayPhotos2,
                                &KVZEntryWidget::displayPhotos3, &KVZEntryWidget::displayPhotos4,
                                &KVZEntryWidget::displayPhotos5};
    // Copies the pointers as they are now, so buildPhotoWindows must have run before.
    const QList<KVZImageManagerWidget*> windows{imageManagerWidget1, imageManagerWidget2, imageManagerWidget3,
                                                imageManagerWidget4, imageManagerWidget5};
    for (int i = 0; i < windows.size(); ++i) {
        KVZImageManagerWidget* window = windows.at(i);
        connect(editor, &KVZEntryWidget::currentRowChanged, window,
                &KVZImageManagerWidget::slot_entryWidget_currentRowChanged);
        connect(document, &KVZDocument::documentOpened, window, &KVZImageManagerWidget::slotDocumentOpened);
        connect(document, &KVZDocument::documentClosed, window, &KVZImageManagerWidget::slotDocumentClosed);
        // The window is captured by value; a reference to the loop's local variable would dangle
        // when the signal arrives.
        connect(editor, requests[i], this, [this, window](int row) { runPhotoWindow(window, row); });
        connect(window, &KVZImageManagerWidget::uploadPhotoAlbumRequested, this,
                &KVZMainWindow::uploadPhotoAlbum);
    }

    // Builds a fresh window for each call, in contrast to the five lasting ones. The third
    // argument is unnamed because only the report id is used.
    KVZShellHooks::instance().showDeficiencyPhotos = [this](QWidget* parent, KVZDocument* doc, int,
                                                            int reportId) {
        KVZImageManagerWidget window(2, parent);
        window.setWindowTitle(tr("Bilder Mängel"));
        connect(&window, &KVZImageManagerWidget::uploadPhotoAlbumRequested, this,
                &KVZMainWindow::uploadPhotoAlbum);
        // This local window is not connected to the document's signals, so the document is passed
        // by hand before the model is set.
        window.slotDocumentOpened(doc);
        window.setModel(2, reportId);
        // Declared after the window and therefore destroyed before it; it must stay a named
        // variable to last through exec.
        const CurrentReportScope scope(reportId);
        KVZDialogs::exec(&window);
    };
}

// Row -1 means no particular photo: the reorder hint is shown and no row is set. Any other value
// preselects that row before the window runs.
void KVZMainWindow::runPhotoWindow(KVZImageManagerWidget* window, int row)
{
    if (row == -1)
        window->getReorderHintLabel()->show();
    else
        window->setSelectedRow(row);
    KVZDialogs::exec(window);
}
