#pragma once

#include <QString>

// Start folders of the output dialogs.
class KVZOutputFolders
{
public:
    // The user's documents folder, or the home folder where there is none.
    static QString documentsOrHome();
    // A default folder beside the program ("attachments", "reports"): used when it
    // exists and can be written, else documentsOrHome().
    static QString usableDefault(const QString& folder);
};
