#pragma once

#include <QString>

class KVZDocument;
class QDialog;
class QWidget;

// The company imports as the menu commands and the import choice start them: the
// import's dialogs on a chosen file, and the master-data mark after a completed import.
class KVZCompanyImports
{
public:
    KVZCompanyImports() = delete;

    // Runs the address file wizard on the file (nothing for an empty path). True when
    // it ended Accepted; the document's master data is then marked changed.
    static bool importAddressFile(KVZDocument* document, const QString& path, QWidget* parent);
    // The same for the company import from another diary, which shows no table when the
    // file fails its checks.
    static bool importOtherDiary(KVZDocument* document, const QString& path, QWidget* parent);

private:
    static bool run(KVZDocument* document, QDialog* import);
};
