/*
 * Hands the editor's defect-manager requests to a link object built anew for each call from the
 * document, this widget and the button's icon, keeping no state between calls.
 */
#include "kvzdefectmanagerlink.h"
#include "kvzentrywidget.h"

void KVZEntryWidget::on_pbStartVondrasuite_clicked()
{
    KVZDefectManagerLink(doc, this, ui.pbStartVondrasuite->icon()).start();
}

QString KVZEntryWidget::getVondrasuiteInstallationPath()
{
    return KVZDefectManagerLink(doc, this, ui.pbStartVondrasuite->icon()).installationPath();
}

int KVZEntryWidget::checkVondrasuiteProjectConnection(const QString& projectPath)
{
    return KVZDefectManagerLink(doc, this, ui.pbStartVondrasuite->icon()).projectOwner(projectPath);
}
