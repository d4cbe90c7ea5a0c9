#pragma once

#include "kvzautotexts.h"
#include "kvzeditingdialog.h"

#include <functional>

class CompleterModel;
class CompleterStringListModel;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QTableView;
class QToolButton;

// The dialog "Autovervollständigen bearbeiten": all auto-text lists of the current
// language, switched on or off, edited, and reset to the factory lists.
class CompleterEditor : public KVZEditingDialog
{
    Q_OBJECT

public:
    static const QString GeometryGroup; // "Geometries/CompleterEditor"
    static constexpr int FormatVersion = 3;

    // completeGroups runs before the lists are read and after they were stored, so that every
    // list the program knows has its complete group in the settings.
    explicit CompleterEditor(QWidget* parent = nullptr, std::function<void()> completeGroups = {});
    ~CompleterEditor() override;

    void initCompleters();
    CompleterModel* model() const { return completerModel; }
    QTableView* fieldsView() const { return tvFields; }
    QListView* valuesView() const { return lvValues; }

    static void writeEntry(int registerIndex, const QString& table, const QString& column,
                           const QStringList& values);
    static void resetToDefaults(bool onlyIfMissing);

public slots:
    void on_pushButtonOk_clicked();
    void sl_activateFieldsForTable(const QModelIndex& index);
    void sl_addItem();
    void sl_deleteItem();
    void sl_deleteAllItems();
    void sl_resetToDefaults();
    void sl_toggleAll();
    void sl_updateButtons();

protected:
    bool hasChanges() const override;

private:
    void setupUi();
    bool storeChanges();
    CompleterStringListModel* shownEntries() const;

    std::function<void()> completeGroups;
    CompleterModel* completerModel = nullptr;
    QLabel* label;
    QToolButton* tb_allCompletersOn;
    QToolButton* tb_allCompletersOff;
    QToolButton* tb_addItem;
    QToolButton* tb_deleteItem;
    QToolButton* tb_deleteAllItems;
    QToolButton* tb_resetDefaults;
    QTableView* tvFields;
    QListView* lvValues;
    QPushButton* pushButtonOk;
    QPushButton* pushButtonCancel;
};
