#pragma once

#include "kvzautotexts.h"
#include "ui_kvzentrywidget.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class KVZDataWidgetMapper;
class KVZDocument;
class KVZSqlTableModel;
class KVZTableView;
class QSqlTableModel;

// The editor of one daily report: header fields, formatted texts and the fourteen
// section tables on eight tabs, bound to the shown row of the all-reports model.
class KVZEntryWidget : public QWidget
{
    Q_OBJECT
public:
    enum RegisterNames
    {
        REGISTER_PROGRESS = KVZAutoTexts::REGISTER_PROGRESS,
        REGISTER_ATTENDANCE = KVZAutoTexts::REGISTER_ATTENDEES,
        REGISTER_DISRUPTIONS = KVZAutoTexts::REGISTER_DISTURBANCES,
        REGISTER_SITE_PROCESS = KVZAutoTexts::REGISTER_SCHEDULE,
        REGISTER_NOTES = KVZAutoTexts::REGISTER_NOTES,
        REGISTER_MATERIALS = KVZAutoTexts::REGISTER_MATERIALS,
        REGISTER_PLANS_DOCUMENTS = KVZAutoTexts::REGISTER_PLANS,
        REGISTER_EQUIPMENT = KVZAutoTexts::REGISTER_EQUIPMENT
    };

    // The application setting with the computer's author id.
    static const QString UIDSettingsKey;

    explicit KVZEntryWidget(QWidget* parent = nullptr);
    ~KVZEntryWidget() override;

    static QString registerName(RegisterNames n);

    void AddMappings();
    void RemoveMappings();
    // Shows the report now at the row after the shown report's edits were written; the
    // target is held by its id across that write, which may move the rows. False when the
    // shown report stays: its edits could not be written, or a header field holds a text
    // it cannot take.
    bool gotoRow(int row);
    // The same, for the report list.
    void goto_record(int row);

    bool is_not_first() const;
    bool is_not_last() const;
    void enableGui(bool on);
    void updateGuiWorkforceCount();

    // Writes what the shown report's fields and open cell editors show and the report
    // does not hold yet, wherever the focus is, before the editor leaves the report; false,
    // with the report kept (reportKept()), when it could not be written or a header field
    // or an open cell holds a text it cannot take (which keeps the text and gets the focus;
    // the user is told).
    bool submitBeforeLeaving();
    // The same for a command that stays on the report (a save, an output): the user is left
    // where they were (KVZEditingPlace).
    bool submitInPlace();
    // Whether a field or a cell of the shown report shows a value other than the one it was
    // filled with, or its models hold a change not yet written.
    bool hasUnwrittenEdits() const;
    // A header field or an open cell editor holding a text it cannot take; null for none.
    QWidget* refusedInput() const;
    // The report a document opened again (by a save) shows instead of the first, without a
    // move of the report list or the tables; -1 for the first. Set while a KVZEditingPlace
    // lives.
    void setReportToReopen(int id) { reopenId = id; }
    int reportToReopen() const { return reopenId; }
    // Lets go of the shown report before a command changes the rows under it; its id.
    int releaseReport();

    // State read by the window and by tests.
    KVZDocument* document() const { return doc; }
    KVZDataWidgetMapper* formMapper() const { return mapper; }
    int currentRow() const { return entryRow; }
    int currentReportId() const { return entryId; }
    bool isDirty() const { return dirty; }
    // The resource of the dictation button's icon for a recording status (0 for none).
    static QString dictationIcon(int status);
    QString dictationIconName() const { return dictationIconPath; }
    // The fourteen section views in binding order.
    QList<KVZTableView*> sectionViews() const;
    // The editor's widgets in the order Tab reaches them, beginning with the first page's date.
    QList<QWidget*> tabStops() const;

    // The defect-manager program named by the path files, empty after a box told why
    // there is none; which diary a project belongs to (-1 unreadable, 0 none or this
    // one, 1 another).
    QString getVondrasuiteInstallationPath();
    int checkVondrasuiteProjectConnection(const QString& projectPath);

    Ui_KVZEntryWidgetClass ui;

signals:
    void currentRowChanged(int row);
    // The editor kept its report against a move to another (a refused text, edits that
    // could not be written): whatever moved along (the report list) shows it again.
    void reportKept();
    void displayPhotos1(int row);
    void displayPhotos2(int row);
    void displayPhotos3(int row);
    void displayPhotos4(int row);
    void displayPhotos5(int row);
    void doOpenHelp(int page);

public slots:
    void slotDocumentOpened(KVZDocument* document);
    void slotDocumentClosed(KVZDocument* document);
    void actionGoto(int row, int tab = -1);

    void actionToFirst();
    void actionToLast();
    void actionToNext();
    void actionToPrevious();
    void actionToInvalid();
    bool actionGotoNumber(const QString& number);
    bool actionGotoDate(const QDate& date);
    void actionAskForSubmit();
    bool actionSubmit();
    void actionRevert();
    void dataChangedHandler(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void updateGui();

    // Whole reports: new, copy, delete, finish, renumber, insert under a number.
    void actionNew();
    void actionCopy();
    void actionDelete();
    void on_pushButtonFinish_clicked();
    void actionAlterNumber();
    void actionInsert();
    // Author ids of the computer and of the shown report.
    void actionSettingsChangeUID();
    void actionEntryChangeUID();

    // Section gestures, media and synchronisation.
    void slot_entrydataWorkforce_startTimeRecording(int row, int workforceId, int reportId);
    void slot_entrydataDfcy_startImageAssignDialog(int row, int recordId, int reportId);
    void startSketcher(int category);
    void on_pbAudio_clicked();
    void on_pbSynch_clicked();
    // The defect-manager link: links the diary to a project and starts the program.
    void on_pbStartVondrasuite_clicked();
    void setSyncButtonVisible(bool visible);
    void on_pushButtonRevert_clicked();
    void slot_rehighlight();

protected:
    void customEvent(QEvent* event) override;

private:
    struct Section;
    static const QList<Section>& sections();
    QList<KVZSqlTableModel*> sectionModels(int reportId) const;
    int reportIdOfRow(int row) const;
    // The id of the report at the row, -1 for a row outside the all-reports model.
    int idAtRow(int row) const;
    // Finds the shown report's row again after the all-reports model was reset, sorted
    // or changed its rows: the editor, the form mapper and the large editors follow it.
    void followShownReport();
    void moveTo(int target);
    void bindSections(int reportId);
    void orderDeficiencyColumns();
    void connectModels(int reportId);
    void disconnectModels(int reportId);
    void setLargeEditorData(int row);
    QString headerLine() const;
    void updateDictationIcon();
    void configureViews(bool editable);
    bool holdRefusedInput();
    bool gotoFirstMatch(const std::function<bool(int)>& matches);
    void markDirty();
    void connectSectionButtons();
    void appendSectionRow(int section);
    void printList(int listKind);
    void emitDisplayPhotos(int category, int row);
    // The recording status of a dictation, -1 when it cannot be read.
    static int dictationStatus(int audioId);
    QString finishQuestion(int audioId) const;
    // The shown report's value of a column of the all-reports model (edit role).
    QVariant shownValue(const char* column) const;
    bool shownIsLocked() const;
    // A number zero-padded to the document's digit count.
    QString numberText(int number) const;
    // Shows the report with the highest number, the one just created.
    void showHighestReport();
    // Writes pending edits, appends a report and shows it; false when nothing was appended.
    bool appendAndShowReport();
    // Writes the shown report's pending edits; false when they stay unwritten.
    bool writePendingEdits();
    bool submitChecked(QSqlTableModel* model, const char* function, int line);
    QString chosenNumber(const class KVZEntryNumberDialog& dialog) const;
    bool numberIsFree(const QString& number, int ownRow, QWidget* predecessorParent);
    void raiseEntryCounter(const QString& number);
    bool storeNumber(int row, const QString& number);
    void showNumber(const QString& number);
    void showReportWithId(int id);

    KVZDocument* doc = nullptr;
    KVZDataWidgetMapper* mapper = nullptr;
    int entryRow = -1;
    // The shown report's id; entryRow is where the all-reports model holds it now.
    int entryId = -1;
    // The report shown last, also while a save shows none.
    int lastShownId = -1;
    // Set while actionGoto lets go of the shown report, which sets the row itself.
    bool rebinding = false;
    bool dirty = false;
    int reopenId = -1;
    // What a row added for typing finds, for when it is taken back untouched.
    bool dirtyBeforeAdd = false;
    QString dictationIconPath = dictationIcon(0);
};
