#include "kvzcompanyimports.h"

#include "kvzcompanyimportdialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"

bool KVZCompanyImports::importAddressFile(KVZDocument* document, const QString& path, QWidget* parent)
{
    if (path.isEmpty())
        return false;
    KVZCompanyImportDialog wizard(document, path, parent);
    if (KVZDialogs::exec(&wizard) != QDialog::Accepted)
        return false;
    document->masterDataModified = true;
    return true;
}
