#pragma once

#include "kvzeditingdialog.h"
#include "ui_kvztimerecordingwidget.h"

#include <QList>

class KVZDocument;
class KVZSqlTableModel;

// "Baustellenbesetzung und Zeiterfassung": the time records of one workforce row.
// Computes each record's hours from its times and breaks and, on OK, the totals
// that the caller writes into the workforce row.
class KVZTimeRecordingWidget : public KVZEditingDialog
{
    Q_OBJECT
public:
    static const QString TimeRecordingWidgetWidthKey;
    static const QString TimeRecordingWidgetHeightKey;
    static const QString TimeRecordingWidgetColumnsKey;
    static const QString TimeRecordingWidgetRowsKey;

    explicit KVZTimeRecordingWidget(QWidget* parent = nullptr);
    ~KVZTimeRecordingWidget() override;

    // Runs the dialog for the workforce row and, on OK, writes its totals into
    // the row (a finished report's row keeps its own); answers the dialog result.
    static int run(QWidget* parent, KVZDocument* document, int workforceId, int entryId);

    void setDocument(KVZDocument* doc) { document = doc; }
    void setModel(KVZSqlTableModel* m) { model = m; }
    void setEntryID(int id) { entryId = id; }
    void setWorkforceID(int id) { workforceId = id; }

    // Binds the model to the view; false when there is nothing to edit. exec()
    // does this itself; done once.
    bool prepare();
    int exec() override;

    int totalPersonCount() const { return sumPersonCount; }
    double totalHours() const { return sumHours; }
    bool totalHoursIsValid() const { return sumHoursValid; }
    QString personTypes() const { return unitedPersonTypes; }
    bool isModified() const { return modified; }
    // The report is finished: its records are shown read-only and stay as they are.
    bool isLocked() const { return locked; }

    Ui_KVZTimeRecordingWidgetClass ui;

public slots:
    void on_pushButtonOk_clicked();
    void slot_addButtonClicked();
    void slot_removeButtonClicked();
    void dataChangedHandler(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void slotUpdateHours(const QModelIndex& index, bool cleared);
    void slotHoursChangedByUser(const QModelIndex& index);
    void slotCalculateTotalHours();
    void slotRowCountChanged(int oldCount, int newCount);
    void saveResizedSizes(int, int, int);
    void update_header();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool hasChanges() const override { return modified; }
    void dropChanges() override;

private:
    void calculateHours(const QModelIndex& index);
    void calculateTotalHours();
    int calculateTotalPersonCount() const;
    void unitePersonTypes();
    void setNormalState();
    bool hasValidTime(int row, const QString& column) const;
    void save_current_sizes();
    void restore_current_sizes();
    bool sizes_from_settings();
    void sizes_to_settings();
    void resizeTable();
    // At least as wide as the note a key typed at once gets needs on one line.
    void widenToNote();

    KVZDocument* document = nullptr;
    KVZSqlTableModel* model = nullptr;
    int entryId = 0;
    int workforceId = 0;
    bool modified = false;
    // What a row added for typing finds, for when it is taken back untouched.
    bool modifiedBeforeAdd = false;
    int sumPersonCount = 0;
    double sumHours = 0;
    bool sumHoursValid = false;
    QString unitedPersonTypes;
    bool resizeColumnsPending = false;
    bool prepared = false;
    bool locked = false;
    QList<int> columnWidths;
    QList<int> rowHeights;
};
