#pragma once

#include <QDialog>

class KVZCloudSync;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Lists the automatically synchronised diaries and opens the one chosen.
class KVZSyncListDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char* ListIcon = ":/KVZMainWindow/Resources/3 Synch/06-synchronisieren-liste.ico";

    explicit KVZSyncListDialog(QWidget* parent);
    // The synchronisation whose list is shown and whose window opens the diaries.
    void setCloudSync(KVZCloudSync* cloudSync) { sync = cloudSync; }
    QListWidget* list() const { return lwSyncFiles; }

public slots:
    void cancelClicked();
    void openFileClicked();
    void SyncFileDoubleClicked(QListWidgetItem* item);

protected:
    // Appends the listed paths (each showing adds them again).
    void showEvent(QShowEvent* event) override;

private:
    KVZCloudSync* sync = nullptr;
    QPushButton* pbCancel = nullptr;
    QPushButton* pbOpenFile = nullptr;
    QLabel* lblHint = nullptr;
    QLabel* lblHeader = nullptr;
    QListWidget* lwSyncFiles = nullptr;
};
