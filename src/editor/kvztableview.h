#pragma once

#include "kvzcompanysort.h"
#include "kvzprovisionalrow.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <functional>

class KVZSqlTableModel;
class QKeyEvent;
class QLabel;
class QToolButton;

// The table view of every section table: add/remove/enlarge buttons over the
// scroll bar, a hint over an empty table, per-column layout rules, column widths
// and row heights kept per report, and the bus events of the report editor.
class KVZTableView : public QTableView
{
    Q_OBJECT
public:
    enum COLUMNWIDTH_TYPE
    {
        COLUMNWIDTH_FIXED = 0,
        COLUMNWIDTH_MINIMUM = 1,
        COLUMNWIDTH_PERCENT = 2
    };

    struct COLUMNWIDTH
    {
        COLUMNWIDTH_TYPE type;
        int width;
    };

    // Pixel widths of the eleven company columns, written by the project record window.
    static const QString Company1ColumnsKey;
    static const QString Company2ColumnsKey;
    // The company columns in the order of those stored widths.
    static const QStringList CompanyWidthColumns;
    // A stored width lies within 0 to the widest section a header view takes; wider
    // ones would overflow the sums of the layout.
    static constexpr int MaximumColumnWidth = 1048575;

    explicit KVZTableView(QWidget* parent = nullptr);
    ~KVZTableView() override;

    KVZSqlTableModel* kvzModel() const;

    void set_current_row(int row);
    // Makes the cell current as the view does when it follows the editor: nothing is
    // announced on the bus, no provisional row is taken back and nothing scrolls.
    void setCurrentQuietly(const QModelIndex& cell);
    void disable_editors(bool enable);

    // Whether the view is making a row current itself (following the editor, keeping
    // the current record across a sort) rather than for the user.
    bool isSettingCurrent() const { return settingCurrent; }
    // Whether rows may be added: the add button's state (enabled and not hidden), which
    // the double click and the hint follow too, and Tab from the last cell where rows are
    // added for typing (setDropsUntouchedRows).
    bool addsRows() const;

    void setFlagAutodelete(bool on) { flagAutodelete = on; }
    bool isFlagAutodelete() const { return flagAutodelete; }
    void setButtonAddVisible(bool visible);
    void setButtonDeleteVisible(bool visible);
    void setButtonBigviewVisible(bool visible);

    int getColumnIndex(const char* name) const;
    void setAllColumnsHidden();
    void setColumnHidden(const QString& name, bool hide);
    void setColumnHidden(int column, bool hide) { QTableView::setColumnHidden(column, hide); }
    void set_sort_order(int column, Qt::SortOrder order);

    // Gives the view a delegate of its own for the model's columns. The selection model and
    // the delegate the view had go with the model before (a selection model another view
    // shares stays), so that a view shown one model after another holds one of each.
    void setModel(QAbstractItemModel* model) override;
    using QTableView::edit;
    // Opens the cell's editor again where the user had it open (after the rows were read
    // anew): a list it has comes closed, and the diary's change mark stays as it was.
    void reopenEditor(const QModelIndex& cell);
    // True while reopenEditor opens one.
    bool isReopeningEditor() const { return reopeningEditor; }
    // The cells whose text the user did not write (a new photo's title, its file name): a
    // click opens them with the text selected whole, as a key does, so that typing replaces
    // it; other text cells open with the caret at the click.
    void setUnwrittenText(std::function<bool(const QModelIndex& cell)> unwritten)
    {
        unwrittenText = std::move(unwritten);
    }
    // Sorting by a header click goes through sortByColumn(int).
    void setSortingEnabled(bool enable);
    using QTableView::sortByColumn;

    // Column layout (kvztableview_layout.cpp).
    void setColumnWidth(const QString& column, COLUMNWIDTH_TYPE type, int width);
    void setColumnWidth(int column, COLUMNWIDTH_TYPE type, int width);
    using QTableView::setColumnWidth;
    QMap<int, COLUMNWIDTH> columnWidthRules() const { return columnWidths; }
    // The narrowest a column is laid out, whatever its rule, so that its header and its
    // widest usual value show whole. A percent column that would fall below its floor
    // keeps the floor and the others share the rest.
    void setColumnFloor(const QString& column, int width);
    // Raises the floor of every shown column to the width its header's text needs.
    void floorColumnsAtHeaders();
    // Raises the floor of a date column to the width its header and the widest date need,
    // in the form the cells show dates in (KVZDateText).
    void floorDateColumn(const QString& column);
    // Raises the floor of a column to the width its widest shown value needs.
    void floorColumnAtValues(const QString& column);
    // The width at which every shown column gets its floor or its fixed width.
    int floorWidth() const;
    // The width at which every shown column also shows each of its values whole.
    int wholeValuesWidth() const;
    // Makes the table wide enough for its headers and, within the width of the window its
    // dialog opens over, for its values whole; the dialog grows for it before it shows, and
    // never narrows for a later model. From then on the table keeps its values whole
    // (keepValuesWhole) as they change, within the width of the dialog shown: its columns
    // share that width anew, and a value that does not fit shows whole at the next opening.
    void widenToValues();
    // Widens the table to its values where a shown column cuts one of them, and keeps doing
    // so as they change; columns that show their values whole keep their widths.
    void keepValuesWhole();
    // Lays the columns out by their rules and floors: a company column of a report table is
    // first floored at its companies, which show whole, and where the width allows, the
    // columns that share it show their values whole too.
    void resizeColumns();
    // Lays the given columns out over the room in proportion to their weights, none
    // below its floor (a wider floor takes its width from the others).
    void spreadColumns(const QMap<int, int>& weights, int room);
    void save_metrics(int key);
    void restore_metrics(int key);
    void setSaveMetricsFlag(bool on) { saveMetricsFlag = on; }
    bool isLayoutDone() const { return layoutDone; }
    void save_col_widths(QHash<int, int>& hash) const;
    void save_row_heights(QHash<int, int>& hash) const;
    void restore_col_widths(const QHash<int, int>& hash);
    void restore_row_heights(const QHash<int, int>& hash);

    // The stored company widths as rules for the eleven columns: the first eleven of a
    // list of at least eleven whole numbers within 0 to MaximumColumnWidth (the dialog
    // also stores the hidden position column's); false for any other value.
    static bool companyWidthsFromSetting(const QVariant& stored, QList<int>* widths);
    // Gives the company columns the widths stored under the key; without usable stored
    // widths the percentage rules (9, the firm 10) when withDefaults, else nothing.
    // Answers whether stored widths were applied.
    bool applyCompanyWidths(const QString& key, bool withDefaults);

    // What a cell's value comes from: the time recording of a workforce row's persons and
    // hours, the photos of a deficiency; None where nothing takes the request to open it.
    enum class ValueSource
    {
        None,
        TimeRecording,
        DeficiencyPhotos
    };
    ValueSource valueSource(const QModelIndex& index) const;
    // Opens what the cell's value comes from, as a click, Return or Space on the cell does;
    // false when it has no such source.
    bool openValueSource(const QModelIndex& index);

    // Rows added for the user (Tab past the last cell, only in such a table; the add
    // button, a double click) stay provisional until something is typed or chosen in
    // them; left untouched, they are removed (kvztableview_newrow.cpp). Off by default.
    void setDropsUntouchedRows(bool on) { dropsUntouchedRows = on; }
    // Removes the provisional row if it is still untouched, with its dependent records and
    // without a question; the owner calls it before it writes the rows, a window left calls
    // it by name (KVZOpenCellEditors::leave). The diary's change mark goes back to what it
    // was before the row came, unless another window had the focus meanwhile; the owner
    // restores its own marks on untouchedRowTakenBack(). Answers whether a row was removed.
    Q_INVOKABLE bool dropUntouchedRow();

    QToolButton* addButton() const { return buttonAdd; }
    QToolButton* deleteButton() const { return buttonDelete; }
    QToolButton* bigviewButton() const { return buttonBigview; }
    QLabel* hintLabel() const { return msgLabel; }
    // Whether the view draws a focus frame of its own: it has the focus and no current cell
    // that would show it, as an empty table.
    bool drawsFocusFrame() const;

    // A one-line note next to the cell it is about (the current cell when none is given),
    // not a window: typing goes on past it, and a text wider than the rows wraps. It goes
    // when the current row changes, the rows scroll, another note comes, Escape is pressed or
    // the focus leaves the view (kvztableview_keys.cpp).
    void showNote(const QString& text, const QModelIndex& cell = QModelIndex());
    void hideNote();
    QLabel* noteLabel() const { return note; }
    // The width at which the view shows the note's text on one line.
    int noteWidth(const QString& text) const;
    // The note a typed key gets while the view waits for a chosen cell: to choose one, or
    // where there is none, to add a row.
    QString chooseCellNote() const;
    // Until the user chooses a cell (a click on one, a key that moves or F2, a row added),
    // a typed key opens no editor but gets a note: a window opened by a click takes no keys
    // meant for the table behind it.
    void setTypingAwaitsChosenCell(bool on) { awaitingChosenCell = on; }

signals:
    void right_mouse_btn_signal(const QModelIndex& index);
    void mouseClick4TimeRecording(int row, int id, int entryId);
    void mouseClick4DeficienyImageDialog(int row, int id, int entryId);
    void signalButtonAddClicked();
    void signalButtonDeleteClicked();
    void beforeSorting();
    // An untouched provisional row was removed: what its adding marked as changed is not.
    void untouchedRowTakenBack();

public slots:
    void slotButtonAddClicked();
    void slotButtonDeleteClicked();
    void slotButtonBigviewClicked();
    void sortByColumn(int column);
    void rowCountChanged(int oldCount, int newCount);
    void slotHideMsgLabel();
    void slotSetItemFocus(int row, int column);
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    // Tab from the last cell that takes typing starts a new row; Shift+Tab from the first
    // one, and Tab where no row is added for typing, leave the table (kvztableview_keys.cpp).
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // A commit that writes only what the editor showed, as Tab passing a cell does, leaves
    // a provisional row provisional.
    void commitData(QWidget* editor) override;

protected:
    // Remembers where a click opened a cell, so that its text editor puts the cursor there
    // (kvztableview_keys.cpp).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Tab and Shift+Tab pass over the cells that take no typing.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    // Return and Space open what a computed cell's value comes from; Escape removes an
    // untouched provisional row; a typed key waits for a chosen cell, and on a table without
    // rows starts the first one; Ctrl+Tab goes on as from a formatted text.
    void keyPressEvent(QKeyEvent* event) override;
    // A menu opening takes the keys without taking the focus: the note goes with them.
    void focusOutEvent(QFocusEvent* event) override;
    void customEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    // A value of a table that keeps its values whole widens it where its column cuts the
    // value; elsewhere a company chosen or made in a cell after the layout, which its column
    // would cut, lays the columns out anew (resizeColumns), so that it shows whole.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;

private:
    // A row asked for by a gesture in this view (add button, double click outside the
    // rows or on the hint): an open editor is written first, and the row the owner adds
    // becomes current with its first editable cell open, so that typing goes into it.
    // Answers whether the owner added a row. A key typed to ask for it (on a table without
    // rows) goes into that cell as its first character.
    bool addRowForUser(QKeyEvent* typed = nullptr);
    void commitOpenEditor();
    // The record id shown in a row of the view; 0 for a model without ids.
    int recordIdOfRow(int row) const;
    QSet<int> recordIds() const;
    // The row of a record not among the given ids, found by its id wherever a sort put
    // it; -1 for none.
    int rowOfNewRecord(const QSet<int>& earlier) const;
    void editFirstCell(int row, QKeyEvent* typed = nullptr);
    // Whether the table shows the hint for its first row: it has none and takes rows typed
    // (not the report list, not a photo table, whose rows come with their pictures).
    bool awaitsFirstRow() const;
    // Typing and Tab (kvztableview_keys.cpp): a cell takes typing when a typed key opens its
    // editor.
    bool takesTyping(const QModelIndex& cell) const;
    // The next cell beyond this one, in the order Tab goes, that takes typing; invalid
    // for none.
    QModelIndex nextTypingCell(const QModelIndex& cell, bool forward) const;
    // Whether no cell beyond this one, in the order Tab goes, takes typing.
    bool isEdgeCell(const QModelIndex& cell, bool forward) const;
    void leaveByTab(bool forward);
    // The focus to the field after or before the table, past the table's own buttons.
    void leaveTable(bool forward);
    // Ctrl+Tab and Ctrl+Shift+Tab go on as from a formatted text (KVZCtrlTab), an open
    // editor written first.
    void ctrlTab(QKeyEvent* event, bool forward);
    // A key that reaches the table while its editor is a window of its own, before that
    // window has the keyboard, is the editor's; true when it was passed to it.
    bool passToOwnWindowEditor(QKeyEvent* event);
    // A click on the chosen cell opens it after the double-click time: a key typed meanwhile
    // opens it at once and goes into it, at the place clicked; true when it did.
    bool typeIntoClickedCell(QKeyEvent* event);
    // The key as typed, into a cell editor: its field where it has one.
    static void typeInto(QWidget* editor, const QKeyEvent& key);
    // A key on a cell whose value the row's times give opens no editor, with a note on how
    // to open it; false where the key may open the cell.
    bool refuseComputedFromTimes(const QModelIndex& cell, EditTrigger trigger);
    void placeNote();
    void placeCursorAtClick(QWidget* editor, const QModelIndex& cell) const;
    QToolButton* makeButton(const QString& icon, const QString& toolTip);
    int findRegisterIndex() const;
    bool isCurrentDeficiencyModel() const;
    void firstTimeLayout();
    void updateHint();
    void drawFocusFrame();
    // Dependent records of the row; false when the row must stay.
    bool removeDependents(KVZSqlTableModel* model, int row);
    // Removes the view's row with its dependent records; false when the row must stay.
    bool removeRowWithDependents(int row);
    bool markAttachedDocumentRemoved(KVZSqlTableModel* model, int row);
    void recordCompanySort(KVZSqlTableModel* model, int column, Qt::SortOrder order);

    // The provisional row (kvztableview_newrow.cpp).
    void startProvisionalRow(int row, bool diaryWasModified);
    // The view's row of the provisional record; -1 for none.
    int provisionalRow() const;
    bool isOnProvisionalRow() const;
    bool isProvisionalUntouched() const;
    // The focus left a widget of the view: the note goes. To another place of this window
    // the user left the table, to another window (a dialog, a list, a menu) or to none not.
    void focusMoved(QWidget* old, QWidget* now);

    QToolButton* buttonAdd = nullptr;
    QToolButton* buttonDelete = nullptr;
    QToolButton* buttonBigview = nullptr;
    bool flagAutodelete = true;
    // The width a fixed or minimum column takes, and a percent column at least.
    int leastWidth(int column) const;
    // The width at which each value of the column shows on one line; 0 for none.
    int valuesWidth(int column) const;
    int cellTextMargins() const;
    void resizeShares(const QMap<int, int>& shares);

    QMap<int, COLUMNWIDTH> columnWidths;
    QHash<int, int> columnFloors;
    bool dropsUntouchedRows = false;
    // The last key was typed on a cell that takes no typing (keyPressEvent).
    bool typingRefused = false;
    KVZProvisionalRow newRow;
    bool droppingRow = false;
    bool settingCurrent = false;
    bool reopeningEditor = false;
    bool layoutDone = false;
    bool keepsValuesWhole = false;
    bool saveMetricsFlag = false;
    QHash<int, QHash<int, int>> rowHeightsByKey;
    QHash<int, QHash<int, int>> columnWidthsByKey;
    QLabel* msgLabel = nullptr;
    QLabel* note = nullptr;
    QPersistentModelIndex noteCell;
    bool awaitingChosenCell = false;
    // The cell a click asked to edit and where, until its editor opens (after the double
    // click interval for a click on the selected row).
    QPersistentModelIndex clickedCell;
    QPoint clickedAt;
    std::function<bool(const QModelIndex&)> unwrittenText;
    // Where the focus came from as it came to the view just now.
    QPointer<QWidget> focusCameFrom;
};
