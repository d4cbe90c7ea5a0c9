#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class KVZDocument;

// One file of an old diary's "_files" folder waiting to move into the side database.
struct KVZDocument2Import
{
    int entryId;
    int recordId;
    QString path;
};

// Old diaries kept the documents of material and delivery rows as files in a folder
// beside the diary. The open moves them into the side database once per diary file.
class KVZExternalDocumentImport
{
public:
    static constexpr const char* MarkerKey = "documentImport";
    static constexpr qint64 MaxFileSize = 51 * 1024000;

    KVZExternalDocumentImport(KVZDocument& document, QSqlDatabase db, const QString& diaryPath);

    // False when the import had to stop (the open then fails).
    bool run();
    bool documentsImported() const { return imported; }

    static QString filesFolder(const QString& diaryPath);
    // Whether the path leads, after links are resolved, to a file inside the diary's
    // "_files" folder.
    static bool isInsideFilesFolder(const QString& diaryPath, const QString& path);
    // Only names that end in a number (Plan_00012.pdf) were written by the old versions.
    static bool isStoredReference(const QString& document);

private:
    enum class Marker
    {
        QueryFailed,
        Present,
        Absent
    };

    Marker marker();
    QList<KVZDocument2Import> collect(const QString& table);
    bool store(const QList<KVZDocument2Import>& list, const QString& table);
    bool storeFile(QSqlDatabase& side, const KVZDocument2Import& item, const QString& table);
    void showMissing();
    void writeMarker();

    KVZDocument& doc;
    QSqlDatabase db;
    QString diary;
    QStringList missing;
    bool imported = false;
};
