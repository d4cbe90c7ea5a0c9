#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class KVZDocument;
class KVZSqlTableModel;
class QModelIndex;
class QPixmap;
class QWidget;

// The points where the document commands of the main window hand over to the
// cloud synchronisation, the exchange import, the master-data export, the
// report editor and the document's meta values. Each area fills its members
// before the main window is built; an empty member does nothing and answers as
// if that area had nothing to do (no cloud, no sync list, no exchange files, no
// editor).
struct KVZShellHooks
{
    // Cloud synchronisation. The window fills the first three for the report editor's sync
    // button and the auto-text exchange.
    std::function<bool()> hasAutoSyncFiles;
    std::function<bool(const QString& path)> isInSyncFilelist;
    std::function<QString(bool silent)> activeCloudFolder;

    // Runs the auto-text list editor; answers its dialog result.
    std::function<int()> editAutoTexts;

    // Report exchange files waiting in the cloud folder.
    std::function<QStringList(const QString& path, const QString& cloudFolder)> cloudReportExchangeFiles;
    std::function<void(const QString& cloudFolder, const QStringList& files, bool& masterDataImported)>
        importCloudReportExchangeFiles;


    // The report editor.
    // Writes the shown report's pending edits; false when they could not be written (already reported).
    std::function<bool()> submitEdits;
    std::function<int()> currentRow;
    std::function<void(int row)> gotoRow;
    std::function<void()> showFirstReport;
    std::function<void()> refreshNumberTexts;
    // Lets go of the shown report (its edits written before), so that an import may replace it.
    std::function<void()> releaseReport;
    // The window after a manual import that is saved at once: the first report shown.
    std::function<void()> updateGui4ManualReportExchangeFileImport;
    std::function<void()> alterNumber;
    std::function<void()> copyReport;
    std::function<void()> deleteReport;
    std::function<void()> changeReportAuthor;
    std::function<bool(const QDate& date)> gotoDate;
    // The report whose deficiencies the table cells look up (deficiency picker, company
    // of a deficiency photo); -1 for none.
    std::function<int()> currentReport;
    // Gestures of the table views: the time recording of a workforce row and the photo
    // window of a deficiency, with the dialog that asks as parent.
    std::function<void(QWidget* parent, KVZDocument* document, int workforceId, int reportId)>
        startTimeRecording;
    std::function<void(QWidget* parent, KVZDocument* document, int deficiencyId, int reportId)>
        showDeficiencyPhotos;
    // The report editor's media: a new sketch drawn on the picture (answers the dialog's
    // result and sets the id of the image it stored, -1 for none), a dictation added
    // (whether one was) and played while it is typed out (-1 when the player could not
    // start), and a list printout across reports (kind 0 deficiencies ... 9 equipment).
    std::function<int(QWidget* parent, KVZDocument* document, int reportId, const QPixmap& picture,
                      int category, int& imageId)>
        drawSketch;
    std::function<bool(QWidget* parent, KVZDocument* document, int row)> recordDictation;
    std::function<int(QWidget* parent, KVZDocument* document, KVZSqlTableModel* model,
                      const QModelIndex& audioId, const QModelIndex& text, const QString& title)>
        playDictation;
    std::function<void(QWidget* parent, KVZDocument* document, int reportId, int listKind,
                       const QString& projectName)>
        printList;

    // The window's title refresh and its user-level save (0 saved or nothing to save,
    // 1 cancelled, 2 failed).
    std::function<void()> updateGui;
    std::function<int(bool saveAs, bool explicitSave)> saveDocument;
    // The one road of a save the window's own save does not run: the editor's pending edits
    // written first (refused edits stop it with 1), then `save` (KVZDocument::saveDocument or a
    // step around it, answering 0, 1 or 2), then the report shown before shown again.
    std::function<int(const std::function<int()>& save)> saveOpenDiary;

    // The answer of currentReport, -1 while it is empty.
    static int callCurrentReport();
    // The answer of submitEdits, true while it is empty (no editor, nothing to write).
    static bool callSubmitEdits();
    // Runs `save` through saveOpenDiary; while it is empty, after callSubmitEdits.
    static int callSaveOpenDiary(const std::function<int()>& save);

    static KVZShellHooks& instance();
    // Back to the empty hooks (tests).
    static void reset();
};
