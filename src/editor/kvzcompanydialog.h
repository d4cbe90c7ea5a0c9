#pragma once

#include "kvzeditingdialog.h"

class KVZDocument;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Creates a person involved or a trade/firm from a company picker: collects firm,
// last name and type and the list the entry goes to. Left without OK, it asks before
// the texts typed into it are dropped.
class KVZCompanyDialog : public KVZEditingDialog
{
    Q_OBJECT
public:
    // Layouts.
    static constexpr int companyLayout = 1;
    static constexpr int personLayout = 2;
    static constexpr int bothLayout = 3;
    // Modes: the company list the entry goes to.
    static constexpr int addPerson = 1;
    static constexpr int addCompany = 2;

    KVZCompanyDialog(int layout, QWidget* parent, KVZDocument* document = nullptr);

    QString company() const { return m_company; }
    QString name() const { return m_name; }
    QString type() const { return m_type; }
    int mode() const { return m_mode; }

    // The personal-data notice, at most once a run; shown before the form, never after its OK.
    void showDataProtectionMessage();
    // The text typed into a company picker: a person's last name, else the firm, the
    // cursor after it.
    void beginWith(const QString& typed);
    // Showing a dialog selects its focused field's text; a typed start stays unselected, so
    // that the keys typed after it add to it.
    void setVisible(bool visible) override;

    QGroupBox* gBx_changeType;
    QRadioButton* rdBt_addPerson;
    QRadioButton* rdBt_addCompany;
    QLabel* lbl_company;
    QLineEdit* le_company;
    QLabel* lbl_name;
    QLineEdit* le_name;
    QLabel* lbl_type;
    QLineEdit* le_type;
    QPushButton* pBt_ok;
    QPushButton* pBt_cancel;

public slots:
    void on_pBt_ok_clicked();
    void on_pBt_cancel_clicked();
    void on_rdBt_addPerson_toggled(bool on);
    void on_rdBt_addCompany_toggled(bool on);

protected:
    // The fields hold other texts than they opened with.
    bool hasChanges() const override;

private:
    void buildForm();
    QStringList texts() const;
    QLineEdit* addField(class QFormLayout* form, QLabel** label, const QString& text, const char* name);

    KVZDocument* document;
    QLineEdit* typedField = nullptr;
    QStringList openedWith;
    QString m_company;
    QString m_name;
    QString m_type;
    int m_mode = addCompany;
};
