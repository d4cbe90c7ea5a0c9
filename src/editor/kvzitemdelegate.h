#pragma once

#include <QMap>
#include <QPointer>
#include <QStyledItemDelegate>

class KVZDocument;
class KVZSqlTableModel;
class KVZTextEditComboBox;
class QAbstractItemView;
class QComboBox;
class QDate;
class QKeyEvent;
class QSqlTableModel;

// The item delegate of the report editor's tables: one editor kind per column,
// decided by the model's table and columns (forModel).
class KVZItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Cell editor kinds by number. Numbers not named here get the toolkit's default editor.
    enum EDITOR
    {
        EditorDefault = 0,
        EditorCompany1 = 1,
        EditorCompany2 = 2,
        EditorCompany2Format2 = 3,
        EditorBool = 4,
        EditorPersonType = 5,
        EditorMeasureDescription = 6,
        EditorMaterial = 7,
        EditorProcess = 8,
        EditorMaterialNote = 9,
        EditorConditions = 10,
        EditorWorkflow = 11,
        EditorDescription = 12,
        EditorDate = 13,
        EditorTime = 14,
        EditorPersonCount = 15,
        EditorNone = 16,
        EditorCompany1And2 = 17,
        EditorObstruction = 18,
        EditorDeficiency = 19,
        EditorDelay = 20,
        EditorAcceptance = 21,
        EditorAuxiliaryService = 22,
        EditorDirective = 23,
        EditorAttendeeComment = 24,
        EditorWorkforceComment = 25,
        EditorDeliveryNumber = 26,
        EditorDeliveryIndex = 27,
        EditorDeliveryComment = 28,
        EditorTextLine = 29,
        EditorPhotoComment = 30,
        EditorDocument = 31,
        EditorDocumentOpenOnly = 32,
        EditorMeasureLocation = 33,
        EditorMeasureKks = 34,
        EditorProgressDate = 35,
        EditorTelephoneNotice = 36,
        EditorConcern = 37,
        EditorReadOnlyLine = 38,
        EditorQuantity = 39,
        EditorTimeField = 40,
        EditorReadOnlyNumber = 41,
        EditorBreaks = 42,
        EditorHours = 43,
        EditorRecordingTime = 44,
        EditorUnit = 45,
        EditorEquipmentText = 46,
        EditorEntryTime = 47,
        EditorExitTime = 48,
        EditorOperatingTime = 49,
        EditorDowntime = 50,
        EditorImageCount = 51,
        EditorDeficiencyPicker = 52,
        EditorDeficiencyPhotoCompany = 53,
        EditorDeficiencyDescription = 54,
        EditorDeficiencyCompany = 55,
        EditorCompanyText = 56
    };
    Q_ENUM(EDITOR)

    KVZItemDelegate(int registerIndex, QObject* parent);

    // The delegate of a view on the model, with the editor kind of every column;
    // read-only gives no editors but the attached-document opener. The view owns it,
    // the model where no view is given.
    static KVZItemDelegate* forModel(KVZSqlTableModel* model, QAbstractItemView* view, int registerIndex,
                                     bool readOnly);
    void disableEditors(KVZSqlTableModel* model);

    void setEditorType(int column, EDITOR kind);
    // The column is looked up in the model; a name the model lacks is kept under -1.
    void setEditorType(QSqlTableModel* model, const QString& column, EDITOR kind);
    // The kind of a column; a column without a setting counts as EditorDefault.
    EDITOR editorType(int column) const { return editorTypes.value(column, EditorDefault); }
    QMap<int, EDITOR> editorTypeMap() const { return editorTypes; }

    // Whether the cell gets an editor: none for the read-only kinds, nor while the
    // editable flag is off, but for the attached-document fields.
    bool opensEditor(const QModelIndex& index) const;
    // Whether the cell's editor is a text field, a line or several: a click into it puts the
    // cursor where it clicked (a number, a time or a list cell opens selected).
    bool editsText(const QModelIndex& index) const;
    // Whether the cell's editor is a company picker with its list.
    bool picksCompany(const QModelIndex& index) const;

    int registerIndex() const { return registerIdx; }
    bool isEditable() const { return editable; }
    void setEditable(bool on) { editable = on; }

    // A deficiency description rejected as a duplicate: the text it had before and the
    // model to restore it in; shared by all delegates of the program.
    static QString lastEditedText;
    static QPointer<KVZSqlTableModel> lastEditedModel;

    // The table model behind a view's model (itself or a proxy's source); null for none.
    static KVZSqlTableModel* kvzModel(const QAbstractItemModel* model);
    // Runs of blanks become one blank; an empty text becomes one blank.
    static QString check_text(const QString& text);
    // Whether any row of the model has exactly this description.
    static bool checkDfcyDescription(const QString& text, KVZSqlTableModel* model);
    // Fills a company picker: "Neu..." and the companies of the kind's lists.
    static void set_company_data(KVZDocument* document, QComboBox* combo, int kind);
    // Minutes as hours, a colon and two-digit minutes: -90 gives "-1:30".
    static QString durationText(int minutes);
    // Fills the deficiency picker with the described deficiencies of the current report.
    static void setDeficiencyData(KVZDocument* document, KVZTextEditComboBox* picker);
    // Whether the editor holds a text its cell cannot take: one its validator does not
    // accept even after fixup, or a number box text it does not read as typed
    // (KVZNumberBox). The toolkit would drop such a text without a word.
    static bool refusesInput(const QWidget* editor);

    // The kinds whose values the program makes: their cells open no editor.
    static bool isReadOnlyKind(EDITOR kind);
    // The read-only kinds whose cells answer a typed key (editorEvent); EditorNone, that of
    // check-box columns and read-only views, leaves the key to the view.
    static bool answersTyping(EDITOR kind) { return kind != EditorNone && isReadOnlyKind(kind); }
    // Whether a typed key on the cell gets the note that it takes no typing: a value the
    // program makes, or any cell of a finished report that opens no editor.
    bool refusesTyping(const QModelIndex& index) const;
    // A key at a cell that takes no typing (a typed key, F2): a beep, and the table's note
    // says why.
    void refuseKey(const QModelIndex& index) const;
    // Whether the cell holds what its row's times give while the row has both: a time
    // record's hours, an equipment's operating time. A value typed there clears the times.
    bool computedFromTimes(const QModelIndex& index) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // A key typed into a cell that takes no typing opens nothing: the table's one-line note
    // says that the value is the program's, or that the report is finished, and how to open
    // what the value comes from (the time recording, the deficiency's photos).
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

    // The view this delegate serves; set by the model that creates the delegate.
    QAbstractItemView* view = nullptr;

signals:
    void hoursChangedByUser(const QModelIndex& index);
    void timeRecordingTimeChangedByUser(const QModelIndex& index, bool flag);

private:
    void setTableEditorKinds(KVZSqlTableModel* model);
    bool hasKind(const QModelIndex& index) const;

    // Editor creation (kvzitemdelegate.cpp).
    QWidget* createKindEditor(EDITOR kind, QWidget* parent, const QModelIndex& index,
                              KVZSqlTableModel* model) const;
    // The toolkit's editor; a line edit gets the column's learned list.
    QWidget* createDefaultEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                 const QModelIndex& index, KVZSqlTableModel* model) const;
    QWidget* createEditorLine(const QString& title, const int& tableKind, const QString& field,
                              const int& column, QWidget* parent) const;
    QWidget* createSpellCheckEditorText(const QString& title, const int& tableKind, const QString& field,
                                        const int& column, QModelIndex index, QWidget* parent) const;
    QWidget* createCompanyPicker(EDITOR kind, KVZDocument* document, QWidget* parent) const;

    // The note of a typed key on a cell that takes no typing.
    QString typingNote(const QModelIndex& index) const;
    // Shows the cell's value in its editor (kvzitemdelegate_commit.cpp).
    void fillEditor(QWidget* editor, const QModelIndex& index) const;
    // Commits by kind (kvzitemdelegate_commit.cpp).
    void commitCompany(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void commitNumber(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void commitDuration(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void commitEquipmentTime(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void commitDeficiencyLink(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const;
    void commitDeficiencyDescription(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const;

    // Key handling (kvzitemdelegate_paint.cpp): Tab, Backtab and the keypad's Enter
    // leave a text edit, which would type them; a refused text is warned about.
    bool leaveTextEdit(QWidget* editor, const QKeyEvent* key);
    bool leaveByCtrlTab(QWidget* editor, const QKeyEvent* key);
    bool refuseInput(QWidget* editor, QEvent* event);

    QMap<int, EDITOR> editorTypes;
    int registerIdx;
    bool editable = true;
    // While the refusal warning is open the editor loses the focus to it and stays.
    bool warningOpen = false;
    // Set by a commit that opens its cell again (a duplicate description): Tab does not
    // move on to the next cell then.
    mutable bool reopenAsked = false;
};
