/*
 * Runs an import dialog to its end and marks the document's master data as changed only if the
 * dialog was accepted.
 */
#include "kvzcompanyimports.h"

#include "kvzcompanyimportdialog.h"
#include "kvzcompanyimportkdxdialog.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"

bool KVZCompanyImports::run(KVZDocument* document, QDialog* import)
{
    if (KVZDialogs::exec(import) != QDialog::Accepted)
        return false;
    document->masterDataModified = true;
    return true;
}

bool KVZCompanyImports::importAddressFile(KVZDocument* document, const QString& path, QWidget* parent)
{
    if (path.isEmpty())
        return false;
    KVZCompanyImportDialog wizard(document, path, parent);
    return run(document, &wizard);
}

bool KVZCompanyImports::importOtherDiary(KVZDocument* document, const QString& path, QWidget* parent)
{
    KVZCompanyImportKdxDialog import(document, parent);
    // init must come first because it fills the tables that run shows; any other code than 0 ends
    // here.
    return import.init(path) == 0 && run(document, &import);
}
