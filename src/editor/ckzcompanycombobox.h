#pragma once

#include <QComboBox>
#include <QPersistentModelIndex>

class KVZDocument;

// The cell editor of a company column: "Neu..." and the companies of one or both
// company lists, each carrying its record id. Opens its list when shown, unless it comes
// back where the user left it closed (setListOnShow); "Neu..."
// creates a company through the quick-create dialog, as does a typed name that begins no
// company (offerCompany). "Neu..." is never its choice: without a new company it keeps
// the one it held.
class CKzCompanyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CKzCompanyComboBox(QWidget* parent = nullptr);

    KVZDocument* document = nullptr;
    int editorKind = 0;

    // True while the quick-create dialog runs; the delegate keeps the editor open then.
    bool isDialogOpen() const { return dialogOpen; }
    // Whether showing the box opens its list (on by default).
    void setListOnShow(bool on) { listOnShow = on; }

    void showPopup() override;

    // The quick-create dialog with the typed text filled in; the box keeps its choice when
    // no company is made.
    void offerCompany(const QString& typed);

signals:
    // Hides QComboBox::clear: the entries stay, the owner clears the edit text.
    void clear();
    // A company was made in the quick-create dialog and is the box's choice: the user chose it,
    // as one picked from the list, and its cell takes it at once.
    void companyCreated();

public slots:
    void slot_selectedCompanyChanged(int index);
    void slot_selectedPersonChanged(int index);
    void slot_selectedEntryChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // "Neu..." chosen: the quick-create dialog; the choice held before when it makes none.
    void chooseNew(int layout);
    // True when a company was made and chosen. Keys typed at the box while the dialog comes
    // up go into it.
    bool createCompany(int layout, const QString& typed);
    // Appends the dialog's company to its list; false when it could not be stored.
    bool addCompany(int layout, int mode, const QString& company, const QString& name, const QString& type);

    bool dialogOpen = false;
    bool listOnShow = true;
    // The entry chosen last other than "Neu..."; invalid for none.
    QPersistentModelIndex held;
};

// The picker of the project data form: does not open its list by itself.
class CKzCompanyComboBox4ProjectData : public CKzCompanyComboBox
{
    Q_OBJECT
public:
    using CKzCompanyComboBox::CKzCompanyComboBox;

protected:
    void showEvent(QShowEvent* event) override;
};
