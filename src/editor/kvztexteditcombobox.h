#pragma once

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QWidget>

class KVZDocument;
class KVZIntModel;
class KVZTableView;
class KVZTextEditComboBoxListView;
class KVZTextEditComboBoxTextEdit;
class QKeyEvent;

// The cell editor of a photo's deficiency: a frameless window with the description
// and a list of the report's deficiencies. A listed text, letter case and blanks around
// aside, selects its deficiency; any other text is kept for the delegate to create one or
// to rename the one chosen.
class KVZTextEditComboBox : public QWidget
{
    Q_OBJECT
public:
    KVZTextEditComboBox(KVZTableView* view, QWidget* parent, bool showHint);

    void setDocument(KVZDocument* document) { m_document = document; }
    KVZDocument* document() const { return m_document; }

    // Blank texts are not added.
    void addItem(const QString& text, int id);
    void setText(const QString& text);
    bool setCurrentId(int id);
    // The deficiency of the text as typed (KVZIntModel::idOfTyped), its description shown;
    // false, and nothing changed, for a text that is none's.
    bool setCurrentId(const QString& text);
    int currentId() const { return m_currentId; }
    QString currentText() const;
    QStringList getLvModelStringList() const;

    // Lays the picker over its cell, given by its top left in the parent's coordinates (the
    // view's viewport), with the text field of the given size and the list twice as large.
    void placeOver(const QPoint& cell, const QSize& field);

    KVZTableView* tableView() const { return m_view; }
    KVZIntModel* model() const { return m_model; }
    KVZTextEditComboBoxTextEdit* textEdit() const { return m_textEdit; }
    KVZTextEditComboBoxListView* listView() const { return m_listView; }

    static QString longToolTip();

public slots:
    void slot_tbOpenBoxClicked();
    void slot_itemClicked(const QModelIndex& index);
    // Ends the typing: the text chooses its deficiency (setCurrentId), unless it is the
    // description of the one chosen.
    void chooseTyped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // At the size of the part shown (the text field or the open list), over its cell; moved up
    // by that size and left where it would run off the screen.
    void place();
    void selectRow(const QModelIndex& index);
    void closeList();
    // The keys of the open list; true for a key it took.
    bool listKey(const QKeyEvent& key);

    KVZTableView* m_view;
    KVZDocument* m_document = nullptr;
    KVZTextEditComboBoxListView* m_listView;
    KVZIntModel* m_model;
    KVZTextEditComboBoxTextEdit* m_textEdit;
    QWidget* m_parent;
    QPoint cellAt;
    int m_currentId = -1;
    // The open list's highlight was moved by the cursor keys: Tab takes that deficiency.
    bool highlightByKeys = false;
};
