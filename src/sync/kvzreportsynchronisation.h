#pragma once

#include "kvzexchangefile.h"
#include "kvzreportsynchronisationresult.h"

#include <QDateTime>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class KVZBusyNotice;
class KVZDocument;
class QWidget;

// An attached document of a diary row that the report merge removes, kept so that
// the merge can link it to the row that replaces it.
struct KVZRecordWithInternalDocument
{
    int entryId = 0;
    int recordId = 0;
    QString tableName;
    QString documentName;
};

// The worker of the report exchange import, made for one user action with the open
// document: it finds the exchange files waiting for the diary, checks and imports
// them (master data first, then the reports) and keeps what a run needs across its
// files: the progress box, the result records and the merge's scratch lists.
class KVZReportSynchronisation : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* ProgressIcon =
        ":/KVZMainWindow/Resources/3 Synch/01-synchronisieren-auto.ico";

    // window is the parent of every box the import shows.
    explicit KVZReportSynchronisation(KVZDocument* document, QWidget* window = nullptr,
                                      QObject* parent = nullptr);
    ~KVZReportSynchronisation() override;

    // Deletes every record of the list and empties it.
    void clearResultList(QList<KVZReportSynchronisationResult*>& list);

    // The names of the exchange files of the diary in the cloud folder, oldest first:
    // the diary's name without its last suffix, ".", 19 characters, ".kze".
    QStringList getCloudReportExchangeFiles(const QString& diaryPath, const QString& cloudFolder);

    // Checks and imports one exchange file: 0 imported, 1 it could not be opened,
    // 2 its master data failed, 3 a check or the report merge failed.
    int importReportExchangeFile(const QString& path, int reportTotal, int reportOffset, int& reportCounter,
                                 bool& masterDataImported);

    // The checks of an exchange file; the first two show their message on failure.
    bool checkFileVersion(QSqlDatabase db, const QString& path);
    bool checkDatabaseName(QSqlDatabase db, const QString& databaseName, const QString& path);
    // -1 no valid creation time, 0 master data older than the diary's, 1 may be imported.
    int checkMasterDataVersion(QSqlDatabase db, QDateTime& creationDateTime);
    // false when the creation time is valid.
    bool getImportVersion(QSqlDatabase db, QDateTime& creationDateTime);

    // Project texts and both company lists of the file: 0 done, 1 refused, 2 failed
    // (nothing kept), 3 the diary has no project record of the file's id.
    int importMasterData(QSqlDatabase db, const QString& path, bool& masterDataImported);

    // The merge of the file's reports into the diary: 0, or 1 when they cannot be read.
    int importReports(QSqlDatabase db, const QString& path, int reportTotal, int reportOffset,
                      int& reportCounter, const QDateTime& importVersion);

    // The progress box of a run: hidden until shown, its text kept while hidden.
    void showProgress();
    void hideProgress();
    void setProgressText(const QString& text);
    QString progressText() const { return progressLine; }

    // A box with the busy cursor lifted while it shows; its answer.
    QMessageBox::StandardButton showMessage(QMessageBox::Icon icon, const QString& title,
                                            const QString& text);
    QWidget* window() const { return dialogParent; }

    // A file's text as a message shows it: long values are cut.
    static QString shownText(const QString& text);

public slots:
    void slotRenameCheckboxStateChanged(int state);

public:
    KVZDocument* document;
    QList<KVZReportSynchronisationResult*> resultList;
    QList<int> replacedImageIds;
    QList<int> replacedAudioIds;
    bool renameAnswer = false;
    bool renameForAll = false;
    QList<KVZRecordWithInternalDocument> internalDocuments;

private:
    // The steps after the file passed its format and owner checks.
    int importCheckedFile(QSqlDatabase db, const QString& path, int reportTotal, int reportOffset,
                          int& reportCounter, bool& masterDataImported);

    QPointer<QWidget> dialogParent;
    QString progressTitle;
    QString progressLine;
    std::unique_ptr<KVZBusyNotice> progressBox;
    // The files this object has checked, so that a run checks each once.
    KVZExchangeFile::CheckedFiles checkedFiles;
};
