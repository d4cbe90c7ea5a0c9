#pragma once

#include <QString>

// What an exchange file chosen by hand says of the diary it belongs to, read through the
// read-only opener before any diary is chosen: the diary's file name (meta "database") and
// whether the file brings companies and a project record. Also the rules that decide where
// such a diary may be placed.
class KVZExchangeFileOwner
{
public:
    enum State
    {
        Read,
        OpenFailed, // the file could not be opened (errorText says why)
        NoDiaryName // damaged, no "database" value, or one that is no plain file name
    };

    static KVZExchangeFileOwner read(const QString& path);

    State state = OpenFailed;
    QString errorText;
    QString diaryName;
    bool hasCompanies = false;
    bool hasProject = false;

    // A name that can only name a file in the folder it is put in: not empty, not "." or
    // "..", no "/", "\" or control character, at most 255 bytes in the file system's
    // encoding, and its own file name.
    static bool isPlainFileName(const QString& name);
    // Whether a file of the cloud folder is named as the app names the exchange files of
    // the diary: its complete base name, ".", a yyyy-MM-ddThh-mm-ss stamp (digit ranges
    // only) and ".kze", letter case counting.
    static bool followsCloudNameRule(const QString& fileName, const QString& diaryName);
    // Whether a folder lies in the cloud: its path begins, as plain text, with the cloud
    // folder less every "/Apps/Tramveld". An empty cloud folder leaves no folder outside.
    static bool isInsideCloud(const QString& folder, const QString& cloudFolder);
};
