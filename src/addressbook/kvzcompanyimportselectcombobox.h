#pragma once

#include <QComboBox>

class KVZCompanyImportSelectDialog;
class QTableWidget;

// The company field choice of one file column in the field assignment. A field is
// held by one column only: when the box loses the focus, the other columns holding
// its field give it up. Fields held by some column show in blue.
class KVZCompanyImportSelectComboBox : public QComboBox
{
    Q_OBJECT
public:
    KVZCompanyImportSelectComboBox(QTableWidget* table, KVZCompanyImportSelectDialog* dialog,
                                   QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QTableWidget* table;
    KVZCompanyImportSelectDialog* dialog;
};
