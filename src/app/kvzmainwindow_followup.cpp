// The follow-up document: the command and the writer it runs on the open diary.
#include "kvzmainwindow.h"

#include "kvzdocument.h"
#include "kvzfollowupcommand.h"
#include "kvzfollowupwriter.h"

void KVZMainWindow::on_actionExportMasterData_triggered()
{
    KVZFollowUpCommand{
        cloudSync, this,
        [this](QSqlDatabase db, const QString& target) { return ExportMasterData(db, target); }}
        .run();
}

bool KVZMainWindow::ExportMasterData(QSqlDatabase db, const QString& targetPath)
{
    return KVZFollowUpWriter(*document, this).write(db, targetPath);
}

QString KVZMainWindow::check4ExportedMasterData(bool& found) const
{
    return KVZFollowUpWriter::exportedTo(*document, found);
}
