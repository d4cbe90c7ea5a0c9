#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// Keeps the learned auto-text lists of several computers in step through "Completer.xml"
// in the cloud folder: an import only appends entries that a list lacks, an export writes
// every exchanged language. Runs only while some diary is synchronised automatically.
class KVZCompleterExchange
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    static constexpr const char* FileBaseName = "Completer";
    static constexpr const char* LastSyncKey = "syncCompleter/lastSyncCompleter";

    struct Language
    {
        int code;
        QString group; // the language's group in the exchange file
    };
    // The exchanged languages, by ascending code.
    static const QVector<Language>& languages();

    // The boxes have messageParent as parent; cloudFolder(silent) gives the active cloud folder
    // (by default KVZShellHooks::activeCloudFolder).
    explicit KVZCompleterExchange(QWidget* messageParent = nullptr,
                                  std::function<QString(bool silent)> cloudFolder = {});

    // One exchange as the file, the last exchange time and completer_modified decide;
    // true when there was nothing to do or everything worked.
    bool syncCompleterTexts();
    // Writes every exchanged language into the folder's exchange file; false for an empty
    // folder or a file that could not be written (completer_modified and the time then stay).
    bool exportSettings2XML(const QString& folder);
    // Merges the folder's exchange file into the local lists; false for an empty folder or
    // an unreadable file (after a box; nothing local changes).
    bool importSettingsFromXML(const QString& folder);
    // Exports into the active cloud folder when no exchange file lies there yet.
    bool createCompleterXMLFile();
    // Deletes the exchange file of the active cloud folder and the last exchange time; false
    // when there is no folder or the file cannot be removed (the time then stays).
    bool deleteCompleterXMLFile();

    static QString exchangeFilePath(const QString& folder);
    static void saveCompleterSyncModifiedDate(const QDateTime& time);
    static QDateTime readCompleterSyncModifiedDate();

private:
    QString activeCloudFolder(bool silent) const;

    QPointer<QWidget> parent;
    std::function<QString(bool)> cloudFolder;
};
