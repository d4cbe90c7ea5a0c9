#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class KVZDocument;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;

// The choice of the deficiency to which photos are linked: the report's deficiencies
// with a radio button and a details button each.
class KVZDeficiencyAssignDialog : public QDialog
{
    Q_OBJECT

public:
    // mode 0: photos chosen in the table; any other: photos just imported.
    KVZDeficiencyAssignDialog(KVZDocument* document, int entryId, int mode, const QString& hint,
                              QWidget* parent);
    ~KVZDeficiencyAssignDialog() override;

    // The radio button's text: one line, cut to 97 characters and "...".
    static QString choiceText(const QString& description);
    // The details box's text of one deficiency; empty when it is not found.
    QString deficiencyDetails(int deficiencyId) const;
    void showDeficiencyMessage(int deficiencyId);

    // Set by a confirmed choice; -1 before.
    int selectedDeficiencyId = -1;

    QLabel* infoLabel;
    QLabel* hintLabel;
    QLabel* listLabel;
    QGroupBox* deficiencyGroupBox;
    QPushButton* assignButton;
    QPushButton* cancelButton;
    QList<int> deficiencyIds;
    QList<QRadioButton*> radioButtons;
    QList<QPushButton*> detailButtons;
    QList<QHBoxLayout*> rowLayouts;

public slots:
    void slotAssignDeficiencyClicked();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(int mode, const QString& hint);

    KVZDocument* document;
    int entryId;
};
