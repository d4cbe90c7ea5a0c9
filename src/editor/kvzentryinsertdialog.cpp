/*
 * Gives the number dialog its own object name, explanation and icon for inserting a report.
 */
#include "kvzentryinsertdialog.h"

KVZEntryInsertDialog::KVZEntryInsertDialog(QWidget* parent)
    : KVZEntryNumberDialog(
          parent, QStringLiteral("KVZEntryInsertDialogClass"), tr("Geben Sie die neue Bauberichtsnummer ein"),
          QStringLiteral(":/KVZMainWindow/Resources/5 Baubericht/04-baubericht-nachtragen.ico"))
{
}
