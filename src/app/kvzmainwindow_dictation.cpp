// The dictations of the reports: the editor's recording dialog and player, and the manager.
#include "kvzaudioplayer.h"
#include "kvzaudiorecorddialog.h"
#include "kvzdialogs.h"
#include "kvzentryselectorwidget4audio.h"
#include "kvzentrywidget.h"
#include "kvzmainwindow.h"
#include "kvzshellhooks.h"

// Lets other code record and play dictations through two callbacks in the shared KVZShellHooks
// instance, without knowing the dialog classes. clearDictationHooks takes both out again. The
// manager command needs no hook and opens its dialog for the entry widget's current row.
void KVZMainWindow::buildDictationHooks()
{
    KVZShellHooks& hooks = KVZShellHooks::instance();
    hooks.recordDictation = [](QWidget* parent, KVZDocument* document, int row) {
        KVZAudioRecordDialog dialog(document, row, parent);
        KVZDialogs::exec(&dialog);
        // Tells the caller whether a dictation was added, not how the dialog was closed.
        return dialog.added();
    };
    hooks.playDictation = [](QWidget* parent, KVZDocument* document, KVZSqlTableModel* model,
                             const QModelIndex& audioId, const QModelIndex& text, const QString& title) {
        KVZAudioPlayer player(document, parent);
        // When the player cannot be set up, no dialog appears and -1 is returned, a value apart
        // from Qt's usual dialog codes 0 and 1.
        if (!player.initPlayer(model, audioId, text, title))
            return -1;
        return KVZDialogs::exec(&player);
    };
}

void KVZMainWindow::clearDictationHooks()
{
    KVZShellHooks& hooks = KVZShellHooks::instance();
    hooks.recordDictation = nullptr;
    hooks.playDictation = nullptr;
}

void KVZMainWindow::on_actionDictationManager_triggered()
{
    KVZEntrySelectorWidget4Audio manager(document, ui.widgetEntry->currentRow(), this);
    KVZDialogs::exec(&manager);
}
