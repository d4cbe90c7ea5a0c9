#pragma once

#include <QString>

// The data folders beside the program ("../Translations", "../Dictionaries/",
// "../Projects/", "../Scripts/") are taken relative to one base folder: the
// folder of the executable, unless KELVODEX_APP_DIR or setBaseFolder names another.
class KVZAppFolders
{
public:
    static constexpr const char* BaseFolderVariable = "KELVODEX_APP_DIR";

    static QString baseFolder();
    // Empty returns to the environment or the executable's folder.
    static void setBaseFolder(const QString& folder);
    // The base folder joined with the relative path, absolute and cleaned.
    static QString resolve(const QString& relativePath);

private:
    static QString override;
};
