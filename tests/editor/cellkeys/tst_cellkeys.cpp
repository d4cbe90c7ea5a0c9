#include "ckzcompanycombobox.h"
#include "ckzshared.h"
#include "kvzautotexts.h"
#include "kvzcellwindow.h"
#include "kvzclock.h"
#include "kvzcompanydialog.h"
#include "kvzcuttexts.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzeditorfixture.h"
#include "kvzentrywidget.h"
#include "kvzitemdelegate.h"
#include "kvzleave.h"
#include "kvzmessagebox.h"
#include "kvzprogramlanguage.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"
#include "kvztableviewdialog.h"
#include "kvztestsupport.h"
#include "kvztexteditcombobox.h"
#include "kvztexteditcomboboxlistview.h"
#include "kvztexteditcomboboxtextedit.h"
#include "kvztimerecordingwidget.h"
#include "kvztypist.h"
#include "kvzwhenfree.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSqlQuery>
#include <QTextEdit>
#include <QWindow>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
using Section = KVZDocument::EntrySection;

const QString Invalid = QStringLiteral("Warnung");
const QString InvalidValue = QStringLiteral("Sie haben einen ungültigen Wert eingegeben.");
const QString TimeHint =
    QStringLiteral("Bitte geben Sie die Uhrzeit im Format h:mm zwischen 0:00 und 23:59 ein, z. B. 7:30.");
const QString DateHint =
    QStringLiteral("Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!");
const QString DurationHint = QStringLiteral(
    "Bitte geben Sie die Dauer in Stunden und Minuten im Format h:mm ein, z. B. 1:30 oder 26:00.");
const QDate Today(2024, 6, 10);

QVariant stored(const QString& table, const QString& column, int id)
{
    QSqlQuery query(*KVZDocument::database());
    return query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3").arg(column, table).arg(id)) &&
                   query.next()
               ? query.value(0)
               : QVariant();
}

// The text an editor shows, whatever its kind.
QString shownText(QWidget* editor)
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
        return spin->text();
    if (auto* text = qobject_cast<QTextEdit*>(editor))
        return text->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* picker = qobject_cast<KVZTextEditComboBox*>(editor))
        return picker->currentText();
    return QString();
}

// A value as a text to compare, read as the expected value's type: a time as hh:mm, a date
// as a date.
QString valueText(const QVariant& value, const QVariant& like)
{
    if (like.type() == QVariant::Time)
        return value.toTime().toString(QStringLiteral("hh:mm"));
    if (like.type() == QVariant::Date)
        return value.toDate().toString(Qt::ISODate);
    return value.toString();
}

// Queued commits and deferred warnings run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Replaces an editor's text key by key: everything selected, then typed over (or
// deleted when the text is empty).
void typeOver(QWidget* editor, const QString& text)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Backspace);
    else
        QTest::keyClicks(editor, text);
}

using KvzTest::Leave;
const QList<KvzTest::LeaveWay> ways = KvzTest::leaveWays();

// The tables besides the report's sections (those are given by their section).
constexpr int ReportList = -1;
constexpr int CompanyList = -2;

// What a user types into a cell and what the cell then holds; nothing typed: the cell
// keeps its value.
struct Sample
{
    QString typed;
    QVariant stored;
};

const Sample Text{QStringLiteral("Kante"), QStringLiteral("Kante")};
const Sample Time{QStringLiteral("730"), QTime(7, 30)};
const Sample Date{QStringLiteral("5.6.24"), QDate(2024, 6, 5)};
const Sample Count{QStringLiteral("4"), 4};
const Sample Decimal{QStringLiteral("7,5"), 7.5};
const Sample Duration{QStringLiteral("1:30"), 90};
const Sample Minutes{QStringLiteral("45"), 45};
const Sample Nothing{};

// A cell of each editor kind: its table and place, the cells before and after it in Tab
// order, and what is typed into it. The kinds no table gives are given here to the text
// column "Stillstandsgründe" or to "Dokument".
struct KindCell
{
    KVZItemDelegate::EDITOR kind;
    int table;
    const char* column;
    int row;
    int previousRow;
    const char* previous;
    int nextRow;
    const char* next;
    Sample sample;
    bool given;
};

const QList<KindCell>& kindCells()
{
    using K = KVZItemDelegate;
    const int attendee = KVZDocument::SectionAttendee, workforce = KVZDocument::SectionWorkforce,
              times = KVZDocument::SectionTimeRecording, delay = KVZDocument::SectionDelay,
              obstruction = KVZDocument::SectionObstruction, dfcy = KVZDocument::SectionDfcy,
              acceptance = KVZDocument::SectionAcceptance, photo1 = KVZDocument::SectionPhoto1,
              photo2 = KVZDocument::SectionPhoto2, directive = KVZDocument::SectionDirective,
              auxiliary = KVZDocument::SectionAuxiliaryservice, notice = KVZDocument::SectionTelephoneNotice,
              concern = KVZDocument::SectionConcern, measure = KVZDocument::SectionConstructionmeasure,
              material = KVZDocument::SectionConstructionmaterial,
              delivery = KVZDocument::SectionScheduleddelivery, equipment = KVZDocument::SectionEquipment;
    static const QList<KindCell> cells{
        {K::EditorDefault, material, "material_temperature", 0, 0, "company_id", 0, "conditions", Count,
         false},
        {K::EditorCompany1, attendee, "company_id", 1, 0, "comment", 1, "comment", Nothing, false},
        {K::EditorCompany2, equipment, "company_id", 0, 0, "operating_zone", 0, "entry_time", Nothing, false},
        {K::EditorCompany2Format2, directive, "company_id", 0, 0, "description", 1, "description", Nothing,
         false},
        {K::EditorBool, ReportList, "construction_material_sample", 0, 0, "special_incidents", 0, "notice",
         Nothing, false},
        {K::EditorPersonType, times, "person_type", 0, 0, "person_count", 0, "time_from", Text, false},
        {K::EditorMeasureDescription, measure, "description", 1, 0, "kks", 1, "timefrom", Text, false},
        {K::EditorMaterial, material, "material", 1, 0, "document", 1, "quantity", Text, false},
        {K::EditorProcess, material, "process", 0, 0, "unit", 0, "company_id", Text, false},
        {K::EditorMaterialNote, material, "note", 0, 0, "workflow", 0, "document", Text, false},
        {K::EditorConditions, material, "conditions", 0, 0, "material_temperature", 0, "workflow", Text,
         false},
        {K::EditorWorkflow, material, "workflow", 0, 0, "conditions", 0, "note", Text, false},
        {K::EditorDescription, equipment, "downtime_reasons", 0, 0, "downtime", 0, "comment", Text, true},
        {K::EditorDate, delivery, "deliverydate", 0, 0, "deliveryindex", 0, "company_id", Date, false},
        {K::EditorTime, measure, "timefrom", 0, 0, "description", 0, "timeto", Time, false},
        {K::EditorPersonCount, times, "person_count", 1, 0, "hours", 1, "person_type", Count, false},
        {K::EditorCompany1And2, notice, "company_id", 0, 0, "description", 0, "time", Nothing, false},
        {K::EditorObstruction, obstruction, "description", 1, 0, "date", 1, "company_id", Text, false},
        {K::EditorDeficiency, dfcy, "roomname", 0, 0, "description", 0, "roombook_number", Text, false},
        {K::EditorDelay, delay, "description", 1, 0, "date", 1, "company_id", Text, false},
        {K::EditorAcceptance, acceptance, "description", 1, 0, "company_id", 1, "company_id", Text, false},
        {K::EditorAuxiliaryService, auxiliary, "description", 1, 0, "company_id", 1, "company_id", Text,
         false},
        {K::EditorDirective, directive, "description", 1, 0, "company_id", 1, "company_id", Text, false},
        {K::EditorAttendeeComment, attendee, "comment", 0, 0, "company_id", 1, "company_id", Text, false},
        {K::EditorWorkforceComment, workforce, "comment", 0, 0, "company_id", 1, "company_id", Text, false},
        {K::EditorDeliveryNumber, delivery, "deliverynumber", 1, 0, "document", 1, "deliveryindex", Text,
         false},
        {K::EditorDeliveryIndex, delivery, "deliveryindex", 0, 0, "deliverynumber", 0, "deliverydate", Text,
         false},
        {K::EditorDeliveryComment, delivery, "comment", 0, 0, "company_id", 0, "document", Text, false},
        {K::EditorTextLine, equipment, "downtime_reasons", 0, 0, "downtime", 0, "comment", Text, true},
        {K::EditorPhotoComment, photo1, "comment", 0, 0, "caption", 0, "company_id", Text, false},
        {K::EditorDocument, material, "document", 0, 0, "note", 1, "material", Nothing, false},
        {K::EditorDocumentOpenOnly, material, "document", 0, 0, "note", 1, "material", Nothing, true},
        {K::EditorMeasureLocation, measure, "location", 0, 0, "company_id", 0, "kks", Text, false},
        {K::EditorMeasureKks, measure, "kks", 0, 0, "location", 1, "description", Text, false},
        {K::EditorProgressDate, delay, "date", 0, 0, "company_id", 1, "description", Date, false},
        {K::EditorTelephoneNotice, notice, "description", 1, 0, "time", 1, "company_id", Text, false},
        {K::EditorConcern, concern, "description", 1, 0, "company_id", 1, "company_id", Text, false},
        {K::EditorQuantity, material, "quantity", 0, 0, "material", 0, "unit", Decimal, false},
        {K::EditorTimeField, equipment, "downtime_reasons", 0, 0, "downtime", 0, "comment", Text, true},
        {K::EditorBreaks, times, "breaks", 0, 0, "time_to", 0, "hours", Minutes, false},
        {K::EditorHours, times, "hours", 0, 0, "breaks", 1, "person_count", Decimal, false},
        {K::EditorRecordingTime, times, "time_from", 0, 0, "person_type", 0, "time_to", Time, false},
        {K::EditorUnit, material, "unit", 0, 0, "quantity", 0, "process", Text, false},
        {K::EditorEquipmentText, equipment, "operating_zone", 0, 0, "equipment", 0, "company_id", Text,
         false},
        {K::EditorEntryTime, equipment, "entry_time", 0, 0, "company_id", 0, "exit_time", Time, false},
        {K::EditorExitTime, equipment, "exit_time", 0, 0, "entry_time", 0, "operating_time", Time, false},
        {K::EditorOperatingTime, equipment, "operating_time", 0, 0, "exit_time", 0, "downtime", Duration,
         false},
        {K::EditorDowntime, equipment, "downtime", 0, 0, "operating_time", 0, "downtime_reasons", Duration,
         false},
        {K::EditorDeficiencyPicker, photo2, "relation_id", 0, 0, "date", 1, "caption", Nothing, false},
        {K::EditorDeficiencyPhotoCompany, photo2, "company_id", 0, 0, "caption", 0, "date", Nothing, false},
        {K::EditorDeficiencyDescription, dfcy, "description", 1, 0, "date", 1, "roomname", Text, false},
        {K::EditorDeficiencyCompany, dfcy, "company_id", 0, 0, "roombook_number", 0, "date", Nothing, false},
        {K::EditorCompanyText, CompanyList, "firstname", 0, 0, "type", 0, "lastname", Text, false},
    };
    return cells;
}

const KindCell* kindCell(int kind)
{
    for (const KindCell& cell : kindCells()) {
        if (cell.kind == kind)
            return &cell;
    }
    return nullptr;
}

// The columns other windows show of the tables the report editor does not show; the
// report flags, which no window shows as cells, between two texts of the report.
QStringList ownColumns(int table)
{
    switch (table) {
    case KVZDocument::SectionTimeRecording:
        return {"person_count", "person_type", "time_from", "time_to", "breaks", "hours"};
    case KVZDocument::SectionPhoto1:
        return {"caption", "comment", "company_id", "date"};
    case KVZDocument::SectionPhoto2:
        return {"caption", "company_id", "date", "relation_id"};
    case ReportList:
        return {"special_incidents", "construction_material_sample", "notice"};
    case CompanyList:
        return {"type", "firstname", "lastname", "company", "street", "plz",
                "city", "telephone", "telefax",  "mobile",  "email"};
    default:
        return {};
    }
}

// Whether the focus is in the editor, also in its open list.
bool holdsFocus(const QWidget* editor)
{
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == editor)
            return true;
    }
    return false;
}

// The first letter of an entry of the combo box other than the chosen one, which the
// chosen one does not begin with.
QString letterOfAnotherEntry(const QComboBox* combo)
{
    const int chosen = combo->currentIndex();
    const QString first = chosen >= 0 ? combo->itemText(chosen).left(1).toLower() : QString();
    for (int i = combo->count() - 1; i >= 0; --i) {
        const QString letter = combo->itemText(i).left(1);
        if (i != chosen && letter.toLower() != first)
            return letter;
    }
    return QString();
}

// Presses the keys of a script: "{Tab}", "{Shift+Tab}" (as a test sends it), "{Backtab}" (as
// the platform sends Shift+Tab), "{Return}", "{Enter}" (the keypad's), "{Escape}", "{Down}",
// "{Home}", "{End}", "{Backspace}"; any other text is typed.
void pressScript(const QStringList& script)
{
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> keys{
        {"{Tab}", {Qt::Key_Tab, Qt::NoModifier}},
        {"{Shift+Tab}", {Qt::Key_Tab, Qt::ShiftModifier}},
        {"{Backtab}", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"{Return}", {Qt::Key_Return, Qt::NoModifier}},
        {"{Enter}", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"{Escape}", {Qt::Key_Escape, Qt::NoModifier}},
        {"{Down}", {Qt::Key_Down, Qt::NoModifier}},
        {"{Home}", {Qt::Key_Home, Qt::NoModifier}},
        {"{End}", {Qt::Key_End, Qt::NoModifier}},
        {"{Backspace}", {Qt::Key_Backspace, Qt::NoModifier}}};
    for (const QString& step : script) {
        if (keys.contains(step))
            KvzTest::pressKey(keys.value(step).first, keys.value(step).second);
        else
            KvzTest::typeKeys(step);
    }
}
// Calls typed with each run of a text: plain keys, or letters in brackets, composed.
void forEachTyped(const QString& text, const std::function<void(const QString&, bool composed)>& typed)
{
    const QStringList runs = text.split(QRegularExpression(QStringLiteral("[\\[\\]]")));
    for (int i = 0; i < runs.size(); ++i) {
        if (!runs.at(i).isEmpty())
            typed(runs.at(i), i % 2 == 1);
    }
}

// The keys of the text all waiting in the queue for the receiver at once, the letters in
// brackets as an input method's texts.
void postTyping(QWidget* receiver, const QString& text)
{
    forEachTyped(text, [receiver](const QString& run, bool composed) {
        for (const QChar c : run) {
            if (composed) {
                auto* letter = new QInputMethodEvent;
                letter->setCommitString(QString(c));
                QCoreApplication::postEvent(receiver, letter);
                continue;
            }
            const auto key = Qt::Key(c.toUpper().unicode());
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(receiver, new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
        }
    });
}
// Counts the events of a kind that an object receives once watched.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : type(type) {}
    void watch(QObject* watched) { watched->installEventFilter(this); }
    int count() const { return seen; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen += event->type() == type ? 1 : 0;
        return false;
    }

private:
    const QEvent::Type type;
    int seen = 0;
};
} // namespace

// Typing in the report editor's tables as a user does: a double click opens a cell, the
// keys go in one by one, and Tab, Return or a click on another cell leaves it.
class TstCellKeys : public QObject, KvzTest::EditorFixture
{
    Q_OBJECT

    std::unique_ptr<KVZTableView> ownView;

    // A section table of the report editor, made anew (in the program's language), on
    // the first report.
    KVZTableView* editorTable(const QString& name)
    {
        reopenEditor();
        editor->actionGoto(0);
        auto* table = editor->findChild<KVZTableView*>(name);
        if (table)
            showWith(table);
        return table;
    }

    // A row added by a double click below the rows; its editor opens on its first cell.
    static int addRowBelow(KVZTableView* table)
    {
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, QPoint(5, table->viewport()->height() - 5));
        return table->kvzModel()->rowCount() - 1;
    }

    // The first report's table (a section, the report list or company list 2).
    KVZSqlTableModel* tableModel(int table)
    {
        if (table == ReportList)
            return all();
        if (table == CompanyList)
            return doc()->modelCompany2();
        return doc()->modelEntrySection(Section(table), ids.at(0));
    }

    // The report editor's view of the table; the tables it does not show get a view of
    // their own here, with the columns the program's other windows show.
    KVZTableView* tableView(int table)
    {
        KVZSqlTableModel* model = tableModel(table);
        for (KVZTableView* view : editor->sectionViews()) {
            if (view->kvzModel() == model) {
                showWith(view);
                return view;
            }
        }
        ownView = std::make_unique<KVZTableView>();
        ownView->setModel(model);
        ownView->setAllColumnsHidden();
        for (const QString& column : ownColumns(table))
            ownView->setColumnHidden(column, false);
        ownView->resize(900, 300);
        ownView->show();
        QApplication::setActiveWindow(ownView.get());
        if (!QTest::qWaitForWindowActive(ownView.get()))
            return nullptr;
        return ownView.get();
    }

    KVZTableView* sectionView(Section section) { return tableView(section); }

    // Two firms in list 2 and two persons in list 1, of different first letters; the ids of
    // the first of each.
    QPair<int, int> addCompanies()
    {
        QList<int> first;
        for (int list : {1, 2}) {
            KVZSqlTableModel* companies = list == 1 ? doc()->modelCompany1() : doc()->modelCompany2();
            const QStringList names =
                list == 1 ? QStringList{"Amann", "Berger"} : QStringList{"Alpha Bau", "Beta Bau"};
            const QStringList types =
                list == 1 ? QStringList{"Polier", "Bauleiter"} : QStringList{"Abbruch", "Bedachung"};
            for (int i = 0; i < names.size(); ++i) {
                const int row = list == 1 ? doc()->appendCompany1(types.at(i)) : doc()->appendCompany2();
                companies->setData(row, QStringLiteral("company"), names.at(i));
                companies->setData(row, QStringLiteral("lastname"), names.at(i));
                companies->setData(row, QStringLiteral("type"), types.at(i));
                if (i == 0)
                    first << companies->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
            }
            if (!companies->submitAll())
                return {};
        }
        return {first.at(0), first.at(1)};
    }

    // Two rows in the table, each company cell on the first company of its list; for the
    // deficiency photos a deficiency to pick.
    bool fillTable(int table, KVZTableView* view)
    {
        KVZSqlTableModel* model = tableModel(table);
        while (table >= 0 && model->rowCount() < 2)
            KvzTest::appendSectionRow(doc(), Section(table), ids.at(0));
        const QPair<int, int> companies = addCompanies();
        const int company = model->fieldIndex(QStringLiteral("company_id"));
        auto* delegate = qobject_cast<KVZItemDelegate*>(view->itemDelegate());
        const int kind = company >= 0 ? int(delegate->editorType(company)) : -1;
        const bool person =
            kind == KVZItemDelegate::EditorCompany1 || kind == KVZItemDelegate::EditorCompany1And2;
        for (int row = 0; company >= 0 && row < model->rowCount(); ++row)
            model->setData(row, QStringLiteral("company_id"), person ? companies.first : companies.second);
        if (table == KVZDocument::SectionPhoto2) {
            KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(ids.at(0));
            dfcy->setData(0, QStringLiteral("description"), QStringLiteral("Riss"));
            if (!dfcy->submitAll())
                return false;
        }
        return model->submitAll() && model->rowCount() >= 2;
    }

    // A stored value as the user reads it: a company by its name, else as valueText.
    QString storedAsText(const QString& table, const QString& column, int id, const QVariant& expected)
    {
        const QVariant value = stored(table, column, id);
        if (column == QLatin1String("company_id"))
            return diary
                ->scalar(QStringLiteral("SELECT company FROM company WHERE id = %1").arg(value.toInt()))
                .toString();
        return valueText(value, expected);
    }

    // Firms of company list 2, stored; their ids by name.
    QHash<QString, int> addFirms(const QStringList& names)
    {
        QHash<QString, int> firms;
        KVZSqlTableModel* companies = doc()->modelCompany2();
        for (const QString& name : names) {
            const int row = doc()->appendCompany2();
            companies->setData(row, QStringLiteral("company"), name);
        }
        if (!companies->submitAll())
            return {};
        for (int row = 0; row < companies->rowCount(); ++row)
            firms.insert(companies->data(row, QStringLiteral("company"), Qt::EditRole).toString(),
                         companies->data(row, QStringLiteral("id"), Qt::EditRole).toInt());
        return firms;
    }

    // The keys of typeQueued not yet typed; a dialog opened meanwhile takes them, as it does
    // from a user who goes on typing.
    QString pendingKeys;
    void typeQueued(const QString& text)
    {
        pendingKeys = text;
        while (!pendingKeys.isEmpty()) {
            const QString key = pendingKeys.left(1);
            pendingKeys.remove(0, 1);
            KvzTest::typeKeys(key);
        }
    }

    // The mouse resting on the entry of the open list.
    static void hover(QWidget* edit, const QString& entry)
    {
        auto* combo = qobject_cast<QComboBox*>(edit);
        QVERIFY(combo && combo->view()->isVisible());
        QAbstractItemView* list = combo->view();
        const QModelIndex target = list->model()->index(combo->findText(entry), 0);
        const QPoint at = list->visualRect(target).center();
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QCOMPARE(list->currentIndex(), target);
    }

    static bool listShown(QWidget* edit)
    {
        if (auto* combo = qobject_cast<QComboBox*>(edit))
            return combo->view()->isVisible();
        auto* picker = qobject_cast<KVZTextEditComboBox*>(edit);
        return picker && picker->listView()->isVisible();
    }

    QWidget* openCell(KVZTableView* view, const QModelIndex& cell)
    {
        view->scrollTo(cell);
        KvzTest::doubleClickCell(view, cell);
        QCoreApplication::processEvents();
        return view->indexWidget(cell);
    }

    // A shown cell of the row other than the given one, to click on.
    static QModelIndex otherCell(const KVZTableView* view, const QModelIndex& cell)
    {
        const QHeaderView* header = view->horizontalHeader();
        for (int visual = 0; visual < header->count(); ++visual) {
            const int column = header->logicalIndex(visual);
            if (!header->isSectionHidden(column) && column != cell.column())
                return cell.sibling(cell.row(), column);
        }
        return QModelIndex();
    }

    // Opens the list of a combo box (Alt+Down) or of the deficiency picker (its arrow).
    static void openList(QWidget* edit)
    {
        if (auto* combo = qobject_cast<QComboBox*>(edit)) {
            if (!combo->view()->isVisible())
                KvzTest::pressKey(Qt::Key_Down, Qt::AltModifier);
            QVERIFY(combo->view()->isVisible());
        } else if (auto* picker = qobject_cast<KVZTextEditComboBox*>(edit)) {
            QTest::mouseClick(picker->textEdit()->openButton(), Qt::LeftButton);
            QVERIFY(picker->listView()->isVisible());
        }
    }

    // The first report's value typed into: of the report form (section -1), or of the first
    // row of a table.
    QModelIndex typedCell(int section, const QString& column)
    {
        if (section < 0)
            return all()->index(editor->currentRow(), column);
        return doc()->modelEntrySection(Section(section), ids.at(0))->index(0, column);
    }

    // Opens the field for typing as a user does, everything in it selected: a click into
    // "Uhrzeit von" of the report form (section -1), a double click on the first report's
    // cell of the column in its first row.
    QWidget* openForTyping(int section, const QString& column, KVZTableView** table = nullptr)
    {
        QWidget* edit = nullptr;
        if (section < 0 && column == QLatin1String("inspection_time_from")) {
            edit = editor->ui.entrydataInspectionTimeFrom;
            showWith(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
        } else if (KVZTableView* view = sectionView(Section(section))) {
            edit = openCell(view, view->kvzModel()->index(0, column));
            if (table)
                *table = view;
        }
        if (!edit || QApplication::focusWidget() != edit)
            return nullptr;
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        return edit;
    }

    // Another program's window taken up, as a click on it does.
    static bool activate(QWidget* otherProgram)
    {
        otherProgram->show();
        QApplication::setActiveWindow(otherProgram);
        const bool active = QTest::qWaitForWindowActive(otherProgram);
        settle();
        return active;
    }

    void leave(QWidget* widget, Leave how, QWidget* clickTarget, const QPoint& at)
    {
        if (how == Leave::Tab)
            QTest::keyClick(widget, Qt::Key_Tab);
        else if (how == Leave::Return)
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::mouseClick(clickTarget, Qt::LeftButton, {}, at);
        settle();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void init()
    {
        QSettings().clear(); // no learned texts of an earlier row
        KVZMessageBox::clearShown();
        KVZClock::setNow(QDateTime(Today, QTime(9, 0)));
        KVZShellHooks::reset();
        QVERIFY(setUpEditor(2));
        editor->actionGoto(0);
    }

    void cleanup()
    {
        // An editor left open writes its cell when it loses the focus: while the report
        // editor is still whole.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        ownView.reset();
        tearDownEditor();
        KVZClock::reset();
        KVZShellHooks::reset();
    }

    // "45" is no duration and "2400" no entry time: Tab, Return and a click elsewhere warn,
    // saying how to type the value, and keep the editor open with the text and the focus
    // for the correction (also while the box has the focus); the cell keeps its value.
    void typedDurationWarns_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("corrected");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<Leave>("how");
        const struct
        {
            const char* column;
            QVariant before;
            const char* typed;
            QString hint;
            const char* corrected;
            QVariant after;
        } cases[] = {{"operating_time", 30, "45", DurationHint, "0:45", 45},
                     {"downtime", 30, "45", DurationHint, "0:45", 45},
                     {"entry_time", QTime(6, 0), "2400", TimeHint, "7:30", QTime(7, 30)}};
        for (const auto& c : cases)
            for (const auto& way : ways)
                QTest::addRow("%s, %s", c.column, way.name)
                    << c.column << c.before << c.typed << c.hint << c.corrected << c.after << way.how;
    }

    void typedDurationWarns()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QString, hint);
        QFETCH(QString, corrected);
        QFETCH(QVariant, after);
        QFETCH(Leave, how);
        KVZTableView* view = sectionView(KVZDocument::SectionEquipment);
        QVERIFY(view);
        KVZSqlTableModel* equipment = view->kvzModel();
        equipment->setData(0, column, before);
        QVERIFY(equipment->submitAll());
        const int id = equipment->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        const QModelIndex cell = equipment->index(0, column);
        const QModelIndex other = otherCell(view, cell);
        const QPoint clickAt = view->visualRect(other).center();

        QPointer<QWidget> edit = openCell(view, cell);
        QVERIFY(qobject_cast<QLineEdit*>(edit.data()));
        typeOver(edit, typed);
        QCOMPARE(shownText(edit), typed);
        KvzTest::answerLikeAShownBox();
        leave(edit, how, view->viewport(), clickAt);

        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, Invalid);
        QCOMPARE(KVZMessageBox::lastShown().text, InvalidValue + '\n' + hint);
        QVERIFY(!KVZMessageBox::lastShown().hadParent);
        QCOMPARE(equipment->data(0, column, Qt::EditRole), before);
        QCOMPARE(view->indexWidget(cell), edit.data());
        QCOMPARE(shownText(edit), typed);
        QCOMPARE(QApplication::focusWidget(), edit.data());

        // The corrected text goes in by the same way, without a further word.
        typeOver(edit, corrected);
        leave(edit, how, view->viewport(), clickAt);
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(equipment->data(0, column, Qt::EditRole), after);
        QVERIFY(editor->actionSubmit());
        QVariant written = stored("entry_equipment", column, id);
        QVERIFY(written.convert(after.userType()));
        QCOMPARE(written, after);
    }

    // The warning about a value that a cell cannot take says how to type it, in the
    // program's language: a time, a duration, and a number, whole or with decimals, from
    // the least the cell takes.
    void warningSaysHowToType_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char* name;
            const char* file;
            QString title;
            QString invalid;
            QString time;
            QString duration;
            QString whole;
            QString wholeFromZero;
            QString decimalFromZero;
            QString date;
        } languages[] = {
            {"German", "", Invalid, InvalidValue, TimeHint, DurationHint,
             "Bitte geben Sie eine ganze Zahl ein.", "Bitte geben Sie eine ganze Zahl ab 0 ein.",
             "Bitte geben Sie eine Zahl ab 0 mit höchstens 2 Nachkommastellen ein.", DateHint},
            {"English", "kvz_en", "Warning", "You have entered an invalid value.",
             "Please enter the time as h:mm between 0:00 and 23:59, e.g. 7:30.",
             "Please enter the duration in hours and minutes as h:mm, e.g. 1:30 or 26:00.",
             "Please enter a whole number.", "Please enter a whole number of at least 0.",
             "Please enter a number of at least 0 with at most 2 decimal places.",
             "The date entered is not valid. Please use the format DD/MM/YYYY!"},
            {"English USA", "kvz_usa", "Warning", "You have entered an invalid value.",
             "Please enter the time as h:mm between 0:00 and 23:59, e.g. 7:30.",
             "Please enter the duration in hours and minutes as h:mm, e.g. 1:30 or 26:00.",
             "Please enter a whole number.", "Please enter a whole number of at least 0.",
             "Please enter a number of at least 0 with at most 2 decimal places.",
             "The date entered is not valid. Please use the format MM/DD/YYYY!"},
            {"Spanish", "kvz_es", "Advertencia", "Ha introducido un valor no válido.",
             "Introduzca la hora con el formato h:mm entre 0:00 y 23:59, p. ej. 7:30.",
             "Introduzca la duración en horas y minutos con el formato h:mm, p. ej. 1:30 o 26:00.",
             "Introduzca un número entero.", "Introduzca un número entero a partir de 0.",
             "Introduzca un número a partir de 0 con 2 decimales como máximo.",
             "La fecha introducida no es correcta. ¡Utilice el formato DD/MM/AAAA!"}};
        const int equipment = KVZDocument::SectionEquipment,
                  material = KVZDocument::SectionConstructionmaterial,
                  times = KVZDocument::SectionTimeRecording;
        for (const auto& l : languages) {
            const auto add = [&l](const char* what, int section, const char* column, const char* typed,
                                  const QString& hint) {
                QTest::addRow("%s %s", l.name, what)
                    << l.file << section << column << typed << l.title << l.invalid + '\n' + hint;
            };
            add("time", equipment, "entry_time", "24:00", l.time);
            add("time 7:3", equipment, "entry_time", "7:3", l.time);
            add("duration", equipment, "downtime", "1:", l.duration);
            add("temperature", material, "material_temperature", "-3,5", l.whole);
            add("quantity", material, "quantity", "1a5", l.decimalFromZero);
            add("breaks", times, "breaks", "1,5", l.wholeFromZero);
            add("hours", times, "hours", "7:30", l.decimalFromZero);
            add("date", KVZDocument::SectionDfcy, "date", "31.02.2026", l.date);
        }
    }

    void warningSaysHowToType()
    {
        QFETCH(QString, language);
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        KVZTableView* view = sectionView(Section(section));
        QVERIFY(view);
        QPointer<QWidget> edit = openCell(view, view->kvzModel()->index(0, column));
        QVERIFY(edit);
        typeOver(edit, typed);
        leave(edit, Leave::Tab, nullptr, QPoint());
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, title);
        // The joiners that keep a format on one line show nothing.
        QCOMPARE(QString(KVZMessageBox::lastShown().text).remove(QChar(0x2060)), text);
    }

    // Every cell editor and form field with a validator, left by Tab, Return and a
    // click: a text it takes is written (an empty one as no value where that is
    // allowed), one it cannot take is warned about and never written. The field or the
    // cell keeps such a text and the focus; Escape then gives back the stored value.
    void validatedEditors_data()
    {
        QTest::addColumn<int>("section"); // the cell's table; -1: the report form
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("warning"); // the title of the box; empty: none
        QTest::addColumn<QVariant>("after");  // the value written; invalid: none
        QTest::addColumn<Leave>("how");
        const int form = -1, equipment = KVZDocument::SectionEquipment,
                  material = KVZDocument::SectionConstructionmaterial,
                  times = KVZDocument::SectionTimeRecording, notice = KVZDocument::SectionTelephoneNotice,
                  delivery = KVZDocument::SectionScheduleddelivery, dfcy = KVZDocument::SectionDfcy;
        const struct
        {
            const char* name;
            int section;
            const char* column;
            QVariant before;
            const char* typed;
            QString warning;
            QVariant after;
        } cases[] = {
            {"duration 1:", equipment, "downtime", 30, "1:", Invalid, 30},
            {"duration 1:3", equipment, "operating_time", 30, "1:3", Invalid, 30},
            {"duration 1:30", equipment, "operating_time", 30, "1:30", {}, 90},
            {"duration emptied", equipment, "downtime", 30, "", {}, {}},
            {"quantity 1.5", material, "quantity", 3.0, "1.5", Invalid, 3.0},
            {"quantity comma", material, "quantity", 3.0, ",", Invalid, 3.0},
            {"quantity 7,5", material, "quantity", 3.0, "7,5", {}, 7.5},
            {"quantity emptied", material, "quantity", 3.0, "", {}, {}},
            {"hours 1.5", times, "hours", 8.0, "1.5", Invalid, 8.0},
            {"hours emptied", times, "hours", 8.0, "", {}, {}},
            {"hours 1a5", times, "hours", 8.0, "1a5", Invalid, 8.0},
            {"hours abc", times, "hours", 8.0, "abc", Invalid, 8.0},
            {"quantity 1a5", material, "quantity", 3.0, "1a5", Invalid, 3.0},
            {"count emptied", times, "person_count", 3, "", Invalid, 3},
            {"count 4", times, "person_count", 3, "4", {}, 4},
            {"count 1,5", times, "person_count", 3, "1,5", Invalid, 3},
            {"count 1.5", times, "person_count", 3, "1.5", Invalid, 3},
            {"breaks emptied", times, "breaks", 30, "", {}, {}},
            {"breaks 45", times, "breaks", 30, "45", {}, 45},
            {"breaks 45 min", times, "breaks", 30, "45 min", {}, 45},
            {"breaks 1,5", times, "breaks", 30, "1,5", Invalid, 30},
            {"breaks 1.5", times, "breaks", 30, "1.5", Invalid, 30},
            {"breaks abc", times, "breaks", 30, "abc", Invalid, 30},
            {"temperature -5", material, "material_temperature", 20, "-5", {}, -5},
            {"temperature 1,5", material, "material_temperature", 20, "1,5", Invalid, 20},
            {"temperature emptied", material, "material_temperature", 20, "", Invalid, 20},
            {"recording time 83", times, "time_from", QTime(7, 0), "83", Invalid, QTime(7, 0)},
            {"recording time 0830", times, "time_from", QTime(7, 0), "0830", {}, QTime(8, 30)},
            {"recording time emptied", times, "time_from", QTime(7, 0), "", {}, {}},
            {"date 31.2.24", delivery, "deliverydate", QDate(2024, 6, 3), "31.2.24", Invalid,
             QDate(2024, 6, 3)},
            {"date 5.6.24", delivery, "deliverydate", QDate(2024, 6, 3), "5.6.24", {}, QDate(2024, 6, 5)},
            {"date emptied", delivery, "deliverydate", QDate(2024, 6, 3), "", Invalid, QDate(2024, 6, 3)},
            {"progress date 31.2.24", dfcy, "date", QDate(2024, 6, 3), "31.2.24", Invalid, QDate(2024, 6, 3)},
            {"progress date emptied", dfcy, "date", QDate(2024, 6, 3), "", {}, {}},
            {"form weather time 9", form, "env_time", QTime(7, 0), "9", {}, QTime(9, 0)},
            {"form date 31.2.24", form, "inspection_date", QDate(2024, 6, 3), "31.2.24", Invalid,
             QDate(2024, 6, 3)},
            {"form date emptied", form, "inspection_date", QDate(2024, 6, 3), "", Invalid, QDate(2024, 6, 3)},
        };
        // Texts typed into the time fields: a time, or no time, which is never completed
        // into one (an invalid time: the warning).
        const struct
        {
            const char* typed;
            QTime time;
        } typedTimes[] = {{"7", QTime(7, 0)},
                          {"730", QTime(7, 30)},
                          {"0730", QTime(7, 30)},
                          {"7:30", QTime(7, 30)},
                          {"7.30", QTime(7, 30)},
                          {"700", QTime(7, 0)},
                          {"1630", QTime(16, 30)},
                          {"7:3", {}},
                          {"7.3", {}},
                          {"24", {}},
                          {"2400", {}},
                          {"24:00", {}},
                          {"45", {}},
                          {"90", {}},
                          {"83", {}},
                          {"083", {}},
                          {"1,5", {}}};
        const QTime before(12, 15);
        const struct
        {
            const char* name;
            int section;
            const char* column;
            QVariant empty; // written for an emptied field
        } timeFields[] = {{"form time", form, "inspection_time_from", QTime(0, 0, 10)},
                          {"time", notice, "time", QTime(0, 0, 10)},
                          {"entry time", equipment, "entry_time", QVariant()}};
        const auto addRows = [form](const QByteArray& name, int section, const char* column,
                                    const QVariant& before, const char* typed, const QString& warning,
                                    const QVariant& after) {
            for (const auto& way : ways) {
                // Return does not leave a form field; on a text it cannot take it warns.
                if (section == form && way.how == Leave::Return && warning != Invalid)
                    continue;
                QTest::addRow("%s, %s", name.constData(), way.name)
                    << section << column << before << typed << warning << after << way.how;
            }
        };
        for (const auto& c : cases)
            addRows(c.name, c.section, c.column, c.before, c.typed, c.warning, c.after);
        for (const auto& field : timeFields) {
            for (const auto& t : typedTimes)
                addRows(QByteArray(field.name) + ' ' + t.typed, field.section, field.column, before, t.typed,
                        t.time.isValid() ? QString() : Invalid, t.time.isValid() ? QVariant(t.time) : before);
            addRows(QByteArray(field.name) + " emptied", field.section, field.column, before, "", {},
                    field.empty);
        }
    }

    void validatedEditors()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QString, typed);
        QFETCH(QString, warning);
        QFETCH(QVariant, after);
        QFETCH(Leave, how);
        const bool form = section < 0;
        QPointer<QWidget> edit;
        QWidget* clickTarget = nullptr;
        QPoint clickAt;
        KVZTableView* view = nullptr;
        QModelIndex cell;
        KVZSqlTableModel* model = form ? all() : doc()->modelEntrySection(Section(section), ids.at(0));
        const int row = form ? editor->currentRow() : 0;
        model->setData(row, column, before);
        QVERIFY(model->submitAll());
        if (form) {
            editor->actionGoto(row);
            const QHash<QString, QWidget*> fields{
                {"inspection_time_from", editor->ui.entrydataInspectionTimeFrom},
                {"env_time", editor->ui.entrydataEnvTime},
                {"inspection_date", editor->ui.entrydataInspectionDate}};
            edit = fields.value(column);
            showWith(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), edit.data());
            clickTarget = editor->ui.entrydataEnvTemperature;
            clickAt = clickTarget->rect().center();
        } else {
            view = sectionView(Section(section));
            QVERIFY(view);
            cell = model->index(row, column);
            clickTarget = view->viewport();
            clickAt = view->visualRect(otherCell(view, cell)).center();
            edit = openCell(view, cell);
            QVERIFY(edit);
        }
        typeOver(edit, typed);
        const QString shown = shownText(edit);
        KvzTest::answerLikeAShownBox();
        leave(edit, how, clickTarget, clickAt);

        const QList<KVZMessageBox::Shown> boxes = KVZMessageBox::shown();
        QCOMPARE(boxes.size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(boxes.last().title, warning);
        const QVariant value = model->data(row, column, Qt::EditRole);
        QCOMPARE(value.isNull(), after.isNull());
        if (!after.isNull())
            QCOMPARE(value.toString(), after.toString());
        // Only a refused text keeps the editor, whichever way the user leaves.
        const bool kept = warning == Invalid;
        if (!form)
            QCOMPARE(view->indexWidget(cell) != nullptr, kept);
        if (!kept)
            return;
        QCOMPARE(shownText(edit), shown);
        QCOMPARE(QApplication::focusWidget(), edit.data());

        QTest::keyClick(edit, Qt::Key_Escape);
        settle();
        QCOMPARE(model->data(row, column, Qt::EditRole), before);
        if (form) {
            QCOMPARE(shownText(edit), before.type() == QVariant::Date
                                          ? before.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                          : before.toTime().toString(QStringLiteral("hh:mm")));
            leave(edit, Leave::Tab, clickTarget, clickAt);
            QVERIFY(QApplication::focusWidget() != edit.data());
            QCOMPARE(model->data(row, column, Qt::EditRole), before);
        } else {
            QVERIFY(!view->indexWidget(cell));
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
    }

    // A date that cannot be read, typed key by key into the report's "Datum" or a date
    // cell (a deficiency's deadline, the last cell of its table, where Tab starts a row)
    // and left by Tab, Shift+Tab, Return, a click elsewhere or, from "Datum", the way to
    // another report, is refused: a shown warning says how to type a date, the field
    // keeps the text and the focus, the date stays as stored, no row is started, and the
    // correction typed after the warning goes into the field. A readable date is stored;
    // an emptied deadline is none, an emptied required date is refused.
    void unreadableDateIsKept_data()
    {
        QTest::addColumn<int>("section"); // -1: the report form
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QDate>("after"); // what is stored when the date is taken
        const int form = -1, dfcy = KVZDocument::SectionDfcy,
                  delivery = KVZDocument::SectionScheduleddelivery;
        const struct
        {
            const char* name;
            int section;
            const char* column;
            bool mayBeEmpty;
        } fields[] = {{"Datum", form, "inspection_date", false},
                      {"Frist", dfcy, "date", true},
                      {"Lieferdatum", delivery, "deliverydate", false}};
        const QDate corrected(2026, 12, 23);
        const struct
        {
            const char* typed;
            QDate date; // null: no date
        } texts[] = {{"31.02.2026", {}},        {"3112", {}},           {"23122026", {}}, {"", {}},
                     {"23.12.2026", corrected}, {"23.12.26", corrected}};
        for (const auto& field : fields) {
            for (const auto& text : texts) {
                const bool refused = text.date.isNull() && (*text.typed || !field.mayBeEmpty);
                QStringList ways{"Tab", "Shift+Tab", "Return", "click"};
                if (field.section == form) {
                    ways << "report switch";
                    // Return does not leave a form field.
                    if (!refused)
                        ways.removeOne("Return");
                }
                for (const QString& how : ways)
                    QTest::addRow("%s '%s', %s", field.name, text.typed, qPrintable(how))
                        << field.section << field.column << text.typed << how << refused << text.date;
            }
        }
    }

    void unreadableDateIsKept()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(bool, refused);
        QFETCH(QDate, after);
        const QDate before(2026, 12, 17);
        const bool form = section < 0;
        KVZSqlTableModel* model = form ? all() : tableModel(section);
        const int row = form ? editor->currentRow() : model->rowCount() - 1;
        model->setData(row, column, before);
        QVERIFY(model->submitAll());
        const int id = model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        QPointer<QWidget> edit;
        QWidget* clickTarget = nullptr;
        QPoint clickAt;
        KVZTableView* view = nullptr;
        const QModelIndex cell = model->index(row, column);
        if (form) {
            editor->actionGoto(row);
            edit = editor->ui.entrydataInspectionDate;
            showWith(edit);
            QTest::mouseClick(edit, Qt::LeftButton);
            clickTarget = editor->ui.entrydataEnvTemperature;
            clickAt = clickTarget->rect().center();
        } else {
            view = sectionView(Section(section));
            QVERIFY(view);
            clickTarget = view->viewport();
            clickAt = view->visualRect(otherCell(view, cell)).center();
            edit = openCell(view, cell);
        }
        QVERIFY(edit);
        QCOMPARE(QApplication::focusWidget(), edit.data());
        const int rows = model->rowCount();
        const QString table = model->tableName();
        const auto storedRows = [&] {
            return diary->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        };
        const int rowsStored = storedRows();
        const int otherReport = form ? (row + 1) % all()->rowCount() : -1;

        typeOver(edit, typed);
        QCOMPARE(shownText(edit), typed);
        // The warning comes up as a real box and is answered by Return.
        KVZMessageBox::setNextBoxHandler([](QMessageBox& box) {
            QWidget* window = QApplication::activeWindow();
            box.show();
            QApplication::setActiveWindow(&box);
            QTest::keyClick(&box, Qt::Key_Return);
            settle();
            box.hide();
            if (window)
                QApplication::setActiveWindow(window);
            return int(QMessageBox::Ok);
        });
        if (how == "Tab")
            QTest::keyClick(edit, Qt::Key_Tab);
        else if (how == "Shift+Tab")
            QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
        else if (how == "Return")
            QTest::keyClick(edit, Qt::Key_Return);
        else if (how == "click")
            QTest::mouseClick(clickTarget, Qt::LeftButton, {}, clickAt);
        else
            QCOMPARE(editor->gotoRow(otherReport), !refused);
        settle();

        if (!refused) {
            QVERIFY(KVZMessageBox::shown().isEmpty());
            QCOMPARE(model->data(row, column, Qt::EditRole).toDate(), after);
            // Tab from the deadline of the last deficiency starts a row.
            if (section == KVZDocument::SectionDfcy)
                QCOMPARE(model->rowCount(), how == "Tab" ? rows + 1 : rows);
            QVERIFY(editor->actionSubmit());
            QCOMPARE(valueText(stored(table, column, id), after), valueText(after, after));
            return;
        }
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, Invalid);
        QCOMPARE(KVZMessageBox::lastShown().text, InvalidValue + '\n' + DateHint);
        QCOMPARE(model->data(row, column, Qt::EditRole).toDate(), before);
        QCOMPARE(model->rowCount(), rows);
        if (form)
            QCOMPARE(editor->currentRow(), row);
        else
            QCOMPARE(view->indexWidget(cell), edit.data());
        QTRY_COMPARE(QApplication::focusWidget(), edit.data());
        QCOMPARE(shownText(edit), typed);

        // The correction goes where it is typed, and in by Tab without a further word.
        typeOver(edit, QStringLiteral("23.12.2026"));
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(model->data(row, column, Qt::EditRole).toDate(), QDate(2026, 12, 23));
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored(table, column, id).toDate(), QDate(2026, 12, 23));
        QCOMPARE(storedRows(), rowsStored);
    }

    // Another program's window taken up for a moment while a cell or a header field is
    // typed into is no leaving: the editor stays open with its text, nothing is warned,
    // and the typing goes on after the switch. Left by Tab, it holds all that was typed.
    void windowSwitchWhileTyping_data()
    {
        QTest::addColumn<int>("section"); // the cell's table; -1: the report form
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("before"); // keys before the switch, after all is selected
        QTest::addColumn<QStringList>("after");  // keys after it
        QTest::addColumn<QVariant>("stored");
        const int form = -1, equipment = KVZDocument::SectionEquipment, dfcy = KVZDocument::SectionDfcy,
                  times = KVZDocument::SectionTimeRecording;
        QTest::newRow("entry time 7.3, 0")
            << equipment << "entry_time" << QStringList{"7.3"} << QStringList{"0"} << QVariant(QTime(7, 30));
        QTest::newRow("entry time 7,3, corrected")
            << equipment << "entry_time" << QStringList{"7,3"}
            << QStringList{"{Backspace}", "{Backspace}", ".30"} << QVariant(QTime(7, 30));
        QTest::newRow("operating zone") << equipment << "operating_zone" << QStringList{"Bau"}
                                        << QStringList{"grube"} << QVariant("Baugrube");
        QTest::newRow("room name, several lines")
            << dfcy << "roomname" << QStringList{"Flur "} << QStringList{"Nord"} << QVariant("Flur Nord");
        QTest::newRow("breaks 4, 5") << times << "breaks" << QStringList{"4"} << QStringList{"5"}
                                     << QVariant(45);
        QTest::newRow("form time 7.3, 0") << form << "inspection_time_from" << QStringList{"7.3"}
                                          << QStringList{"0"} << QVariant(QTime(7, 30));
    }

    void windowSwitchWhileTyping()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QVariant, stored);
        const QModelIndex cell = typedCell(section, column);
        KVZTableView* view = nullptr;
        QPointer<QWidget> edit = openForTyping(section, column, &view);
        QVERIFY(edit);
        pressScript(before);
        const QString typed = shownText(edit);

        QWidget* diary = edit->window();
        QLineEdit otherProgram;
        QVERIFY(activate(&otherProgram));
        QApplication::setActiveWindow(diary);
        QVERIFY(QTest::qWaitForWindowActive(diary));
        settle();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(edit);
        QCOMPARE(QApplication::focusWidget(), edit.data());
        QCOMPARE(shownText(edit), typed);
        if (view)
            QCOMPARE(view->indexWidget(cell), edit.data());

        pressScript(after);
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(valueText(cell.data(Qt::EditRole), stored), valueText(stored, stored));
    }

    // The report written while the user is in another program (a save, a synchronisation)
    // takes what a cell or a header field being typed into holds, without a word.
    void writtenWhileInAnotherWindow_data()
    {
        QTest::addColumn<int>("section"); // the cell's table; -1: the report form
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("expected");
        const int form = -1, equipment = KVZDocument::SectionEquipment, dfcy = KVZDocument::SectionDfcy;
        QTest::newRow("entry time") << equipment << "entry_time"
                                    << "730" << QVariant(QTime(7, 30));
        QTest::newRow("operating zone") << equipment << "operating_zone"
                                        << "Baugrube" << QVariant("Baugrube");
        QTest::newRow("room name, several lines") << dfcy << "roomname"
                                                  << "Flur Nord" << QVariant("Flur Nord");
        QTest::newRow("form time") << form << "inspection_time_from"
                                   << "730" << QVariant(QTime(7, 30));
    }

    void writtenWhileInAnotherWindow()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QVariant, expected);
        const QModelIndex cell = typedCell(section, column);
        KVZSqlTableModel* model = KVZItemDelegate::kvzModel(cell.model());
        const int id = model->data(cell.row(), QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(openForTyping(section, column));
        KvzTest::typeKeys(typed);
        QLineEdit otherProgram;
        QVERIFY(activate(&otherProgram));

        // What the window's commands ask of the editor before they write the diary.
        QVERIFY(editor->submitBeforeLeaving());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(valueText(stored(model->tableName(), column, id), expected), valueText(expected, expected));
    }

    // Tab moves from a text cell to the next cell of the row, the time cells too, and
    // every value lands in its own cell.
    void tabMovesOnThroughTheRow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("important measures")
            << "entrydataConstructionMeasures" << QStringList{"Betonage Decke", "800", "1630"}
            << QStringList{"description", "timefrom", "timeto"}
            << QVariantList{"Betonage Decke", QTime(8, 0), QTime(16, 30)};
        QTest::newRow("deficiencies") << "entrydataDfcy" << QStringList{"Riss im Putz", "Bad", "R 1.04"}
                                      << QStringList{"description", "roomname", "roombook_number"}
                                      << QVariantList{"Riss im Putz", "Bad", "R 1.04"};
    }

    void tabMovesOnThroughTheRow()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, columns);
        QFETCH(QVariantList, values);
        auto* table = editor->findChild<KVZTableView*>(view);
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        showWith(table);
        const int rows = model->rowCount();
        QCOMPARE(addRowBelow(table), rows);
        QCOMPARE(KvzTest::typeCellByCell(typed, KvzTest::editedColumn(table)), columns);
        QVERIFY(editor->actionSubmit());

        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = (SELECT MAX(id) FROM %2)")
                               .arg(columns.join(QLatin1Char(',')), model->tableName())));
        QVERIFY(query.next());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = query.value(i);
            QVERIFY2(!value.toString().contains(QLatin1Char('\t')), qPrintable(value.toString()));
            if (values.at(i).type() == QVariant::Time)
                QCOMPARE(value.toTime(), values.at(i).toTime());
            else
                QCOMPARE(value.toString(), values.at(i).toString());
        }
    }

    // "Tagewerk" of the workforce: Tab writes the text and passes over the persons and the
    // man-hours, which the time recording makes, to the next row; no key opens that window.
    void tabLeavesTheWorkforceText()
    {
        KVZTableView* view = sectionView(KVZDocument::SectionWorkforce);
        QVERIFY(view);
        int timeRecordings = 0;
        KVZShellHooks::instance().startTimeRecording = [&timeRecordings](QWidget*, KVZDocument*, int, int) {
            ++timeRecordings;
        };
        KVZSqlTableModel* workforce = view->kvzModel();
        KvzTest::appendSectionRow(doc(), KVZDocument::SectionWorkforce, ids.at(0));
        QVERIFY(workforce->submitAll());
        const int id = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        const QModelIndex cell = workforce->index(0, QStringLiteral("comment"));
        QVERIFY(openCell(view, cell));
        QCOMPARE(KvzTest::typeCellByCell({QStringLiteral("Schalung Decke")}, KvzTest::editedColumn(view)),
                 QStringList{QStringLiteral("comment")});
        QCOMPARE(view->currentIndex(), workforce->index(1, QStringLiteral("company_id")));
        QVERIFY(holdsFocus(view->indexWidget(view->currentIndex())));
        QCOMPARE(timeRecordings, 0);
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored("entry_workforce", "comment", id).toString(), QStringLiteral("Schalung Decke"));
    }

    // F2 on "Personen" or "Mannstunden" of a workforce row, which the time recording makes,
    // opens no editor: the table's note says why. The keys typed on reach no cell: letters
    // and digits open nothing, Escape takes the note away, Return opens the time recording as
    // the note says, and Tab goes on to the next row's company, whose list holds its firm
    // (no "42" in it, no company form). No value changes and no other window comes.
    void keysAfterF2AtAReadOnlyCell_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("movesOn");
        QTest::addColumn<int>("timeRecordings");
        for (const char* column : {"person_type", "man_hours"}) {
            const QString name = QLatin1String(column);
            QTest::addRow("%s, letters", column) << name << QStringList{"Maurer"} << false << 0;
            QTest::addRow("%s, digits", column) << name << QStringList{"42"} << false << 0;
            QTest::addRow("%s, digits, Tab", column) << name << QStringList{"42", "{Tab}"} << true << 0;
            QTest::addRow("%s, F2 again, digits", column) << name << QStringList{"{F2}", "42"} << false << 0;
            QTest::addRow("%s, Backspace", column) << name << QStringList{"{Backspace}"} << false << 0;
            QTest::addRow("%s, Escape, digits", column) << name << QStringList{"{Escape}", "7"} << false << 0;
            QTest::addRow("%s, Return", column) << name << QStringList{"{Return}"} << false << 1;
        }
    }

    void keysAfterF2AtAReadOnlyCell()
    {
        QFETCH(QString, column);
        QFETCH(QStringList, keys);
        QFETCH(bool, movesOn);
        QFETCH(int, timeRecordings);
        int opened = 0;
        KVZShellHooks::instance().startTimeRecording = [&opened](QWidget*, KVZDocument*, int, int) {
            ++opened;
        };
        const QPair<int, int> firms = addCompanies();
        KVZTableView* view = sectionView(KVZDocument::SectionWorkforce);
        QVERIFY(view);
        KVZSqlTableModel* workforce = view->kvzModel();
        const int first = workforce->rowCount();
        for (int row = 0; row < 2; ++row)
            KvzTest::appendSectionRow(doc(), KVZDocument::SectionWorkforce, ids.at(0));
        workforce->setData(first, QStringLiteral("person_count"), 4);
        workforce->setData(first, QStringLiteral("person_type"), QStringLiteral("Maurer"));
        workforce->setData(first, QStringLiteral("man_hours"), 26.0);
        workforce->setData(first + 1, QStringLiteral("company_id"), firms.second);
        QVERIFY(workforce->submitAll());
        QList<QVariantList> before;
        for (int row = 0; row < workforce->rowCount(); ++row) {
            before << QVariantList();
            for (int c = 0; c < workforce->columnCount(); ++c)
                before.last() << workforce->data(workforce->index(row, c), Qt::EditRole);
        }
        const auto shownWindows = [] {
            QWidgetList shown;
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible() && !qobject_cast<QMenu*>(window))
                    shown << window;
            return shown;
        };
        const QWidgetList shownBefore = shownWindows();

        const QModelIndex cell = workforce->index(first, column);
        view->setFocus();
        view->setCurrentIndex(cell);
        KvzTest::pressKey(Qt::Key_F2);
        settle();
        QCOMPARE(view->indexWidget(cell), nullptr);
        QCOMPARE(QApplication::focusWidget(), view);
        QVERIFY(view->noteLabel()->isVisible());
        QVERIFY(view->noteLabel()->text().startsWith(QStringLiteral("Dieser Wert wird vom Programm ermittelt.")));
        for (const QString& step : keys) {
            if (step == QLatin1String("{F2}"))
                KvzTest::pressKey(Qt::Key_F2);
            else
                pressScript({step});
        }
        settle();

        const QModelIndex nextCompany = workforce->index(first + 1, QStringLiteral("company_id"));
        QCOMPARE(view->currentIndex(), movesOn ? nextCompany : cell);
        QCOMPARE(view->indexWidget(cell), nullptr);
        // Where the Tab opens the next company's picker, it shows that row's firm.
        if (QWidget* picker = view->indexWidget(nextCompany)) {
            QCOMPARE(shownText(picker), nextCompany.data().toString());
            KvzTest::pressKey(Qt::Key_Escape);
            settle();
        }
        QCOMPARE(opened, timeRecordings);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QCOMPARE(shownWindows(), shownBefore);
        QCOMPARE(QApplication::activeWindow(), editor.get());
        for (int row = 0; row < workforce->rowCount(); ++row)
            for (int c = 0; c < workforce->columnCount(); ++c)
                QCOMPARE(workforce->data(workforce->index(row, c), Qt::EditRole), before.at(row).at(c));
        QCOMPARE(workforce->rowCount(), first + 2);
    }

    // A click on a computed cell opens what its value comes from: "Mannstunden" of the
    // workforce row "4 | Maurer | 26,00" of a time record (four bricklayers, 7:00 to 14:00,
    // 30 minutes of breaks), its persons, a deficiency's photo count. Keys typed right after
    // the click reach no cell of the time recording, which opens with no editor and waits
    // for a cell to be chosen. Keys typed then on the cell open no window: the table's
    // one-line note says how to open the source, and Return opens it once more. The time
    // record, the workforce row and the deficiency keep their values.
    void keysOnAComputedCell_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Mannstunden, 12") << int(KVZDocument::SectionWorkforce) << "man_hours"
                                         << "12";
        QTest::newRow("Personen, a text") << int(KVZDocument::SectionWorkforce) << "person_type"
                                          << "4 bricklayers, 1 apprentice";
        QTest::newRow("persons total, 4") << int(KVZDocument::SectionWorkforce) << "person_count"
                                          << "4";
        QTest::newRow("Mannstunden, two blanks") << int(KVZDocument::SectionWorkforce) << "man_hours"
                                                 << "4  b";
        QTest::newRow("Bilder, a description") << int(KVZDocument::SectionDfcy) << "image_cnt"
                                               << "Putzriss Flur";
    }

    void keysOnAComputedCell()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        KVZSqlTableModel* workforce = doc()->modelEntryWorkforce(ids.at(0));
        const int workforceId = workforce->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        KVZSqlTableModel* times = doc()->modelEntryTimeRecording(ids.at(0));
        const int timeRow = doc()->appendEntryTimeRecording(ids.at(0), workforceId);
        const QVariantMap record{{"person_count", 4},
                                 {"person_type", "Maurer"},
                                 {"time_from", QTime(7, 0)},
                                 {"time_to", QTime(14, 0)},
                                 {"breaks", 30},
                                 {"hours", 26.0}};
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            times->setData(timeRow, it.key(), it.value());
        QVERIFY(times->submitAll());
        const int timeId = times->data(timeRow, QStringLiteral("id"), Qt::EditRole).toInt();
        workforce->setData(0, QStringLiteral("person_count"), 4);
        workforce->setData(0, QStringLiteral("person_type"), QStringLiteral("Maurer"));
        workforce->setData(0, QStringLiteral("man_hours"), 26.0);
        QVERIFY(workforce->submitAll());

        // The time recording as the window runs it, typed into and closed by OK; the
        // deficiency's photos.
        int timeRecordings = 0;
        int photoWindows = 0;
        bool editorInTimeRecording = false;
        bool timeRowsKept = false;
        QString timeRecordingNote;
        KVZShellHooks::instance().startTimeRecording = [&](QWidget* parent, KVZDocument* document, int id,
                                                           int reportId) {
            ++timeRecordings;
            KVZDialogs::setNextHandler([&](QDialog* d) {
                auto* dialog = static_cast<KVZTimeRecordingWidget*>(d);
                dialog->show();
                QApplication::setActiveWindow(dialog);
                KVZTableView* table = dialog->ui.tableViewTimeRecording;
                QVariantList shownRecord;
                for (int c = 0; c < times->columnCount(); ++c)
                    shownRecord << times->data(times->index(0, c), Qt::EditRole);
                table->setFocus();
                KvzTest::typeKeys(QStringLiteral("Zimmerer 3"));
                editorInTimeRecording = false;
                for (int row = 0; row < table->model()->rowCount(); ++row)
                    for (int c = 0; c < table->model()->columnCount(); ++c)
                        editorInTimeRecording |= table->indexWidget(table->model()->index(row, c)) != nullptr;
                timeRowsKept = table->model()->rowCount() == 1;
                for (int c = 0; c < times->columnCount(); ++c)
                    timeRowsKept &= times->data(times->index(0, c), Qt::EditRole) == shownRecord.at(c);
                timeRecordingNote = table->noteLabel()->isVisible() ? table->noteLabel()->text() : QString();
                QTest::mouseClick(dialog->ui.pushButtonOk, Qt::LeftButton);
                dialog->hide();
                QApplication::setActiveWindow(editor.get());
                return dialog->result();
            });
            KVZTimeRecordingWidget::run(parent, document, id, reportId);
        };
        KVZShellHooks::instance().showDeficiencyPhotos = [&](QWidget*, KVZDocument*, int, int) {
            ++photoWindows;
        };

        KVZTableView* view = sectionView(Section(section));
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const QModelIndex cell = model->index(0, column);
        QVariantList before;
        for (int c = 0; c < model->columnCount(); ++c)
            before << model->data(model->index(0, c), Qt::EditRole);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        settle();
        QCOMPARE(view->currentIndex(), cell);
        const bool workforceCell = section == KVZDocument::SectionWorkforce;
        QCOMPARE(timeRecordings, workforceCell ? 1 : 0);
        QCOMPARE(photoWindows, workforceCell ? 0 : 1);
        if (workforceCell) {
            QVERIFY(!editorInTimeRecording);
            QVERIFY(timeRowsKept);
            QVERIFY(!timeRecordingNote.isEmpty());
        }

        QApplication::setActiveWindow(editor.get());
        view->setFocus();
        KvzTest::typeKeys(typed);
        QCOMPARE(timeRecordings + photoWindows, 1);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        const QString source = workforceCell ? QStringLiteral("die Zeiterfassung")
                                             : QStringLiteral("die Bilder des Mangels");
        QVERIFY(view->noteLabel()->isVisible());
        QCOMPARE(view->noteLabel()->text(),
                 QStringLiteral("Dieser Wert wird vom Programm ermittelt. Ein Klick, die Eingabe- oder die "
                                "Leertaste öffnet %1.")
                     .arg(source));
        KvzTest::pressKey(Qt::Key_Return);
        settle();
        QCOMPARE(timeRecordings, workforceCell ? 2 : 0);
        QCOMPARE(photoWindows, workforceCell ? 0 : 2);
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(!editorInTimeRecording);
        QVERIFY(!view->indexWidget(cell));
        for (int c = 0; c < model->columnCount(); ++c)
            QCOMPARE(model->data(model->index(0, c), Qt::EditRole), before.at(c));
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored("entry_workforce", "person_count", workforceId).toInt(), 4);
        QCOMPARE(stored("entry_workforce", "person_type", workforceId).toString(), QStringLiteral("Maurer"));
        QCOMPARE(stored("entry_workforce", "man_hours", workforceId).toDouble(), 26.0);
        QCOMPARE(
            diary
                ->scalar(QStringLiteral("SELECT COUNT(*) FROM entry_time_recording WHERE workforce_id = %1")
                             .arg(workforceId))
                .toInt(),
            1);
        for (auto it = record.cbegin(); it != record.cend(); ++it)
            QCOMPARE(valueText(stored("entry_time_recording", it.key(), timeId), it.value()),
                     valueText(it.value(), it.value()));
    }

    // A window opened by a click on a cell (the time recording from "Personen" of a workforce
    // row, the photos of a deficiency from its photo count) gives the focus back to that cell
    // when it closes, whichever way it is left: the cell is current with its focus drawn, and
    // Return on it opens the window again.
    void windowFromACellGivesTheFocusBack_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("way");
        for (const char* way : {"OK", "Return", "Escape", "Abbrechen", "close button"}) {
            QTest::addRow("time recording, %s", way)
                << int(KVZDocument::SectionWorkforce) << "person_type" << QString(way);
            QTest::addRow("deficiency photos, %s", way)
                << int(KVZDocument::SectionDfcy) << "image_cnt" << QString(way);
        }
    }
    void windowFromACellGivesTheFocusBack()
    {
        QFETCH(int, section);
        QFETCH(QString, column);
        QFETCH(QString, way);
        KVZTableView* view = sectionView(Section(section));
        QVERIFY(view);
        const QModelIndex cell = view->kvzModel()->index(0, column);
        int opened = 0;
        KVZShellHooks::instance().startTimeRecording = [&](QWidget* parent, KVZDocument* document, int id,
                                                           int reportId) {
            ++opened;
            KVZTimeRecordingWidget::run(parent, document, id, reportId);
        };
        // The photo window's frame: a window with tables and its OK and Cancel.
        KVZShellHooks::instance().showDeficiencyPhotos = [&](QWidget* parent, KVZDocument*, int, int) {
            ++opened;
            KVZCellWindow photos(parent);
            auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &photos);
            buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
            (new QVBoxLayout(&photos))->addWidget(buttons);
            connect(buttons, &QDialogButtonBox::accepted, &photos, &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, &photos, &QDialog::reject);
            KVZDialogs::exec(&photos);
        };
        QPointer<QDialog> window;
        KVZDialogs::setNextHandler([&window](QDialog* dialog) {
            window = dialog;
            return dialog->exec();
        });
        const auto button = [&window](const QString& text) {
            for (QPushButton* b : window->findChildren<QPushButton*>())
                if (b->text() == text)
                    return b;
            return static_cast<QPushButton*>(nullptr);
        };
        KvzTest::Typist user;
        user.waitFor([&window] { return window && QApplication::activeWindow() == window; }).then([&] {
            if (way == "OK" || way == "Abbrechen")
                QTest::mouseClick(button(way), Qt::LeftButton);
            else if (way == "close button")
                KvzTest::requestClose(window);
        });
        if (way == "Return" || way == "Escape")
            user.press(way == "Return" ? Qt::Key_Return : Qt::Key_Escape);
        user.start();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), KvzTest::WatchdogMs);
        settle();
        QCOMPARE(opened, 1);
        QCOMPARE(QApplication::activeWindow(), editor.get());
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentIndex(), cell);
        QVERIFY(KvzTest::focusShown(view));

        KVZDialogs::setNextResult(QDialog::Rejected);
        KvzTest::pressKey(Qt::Key_Return);
        QCOMPARE(opened, 2);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(view->currentIndex(), cell);
    }

    // A user fills a whole row key by key, Tab after each cell; Tab passes over the computed
    // ones (the workforce's persons and hours, a deficiency's photo count, the operating time
    // of an equipment with both its times). Tab from the last
    // cell starts a new row, as "+" does, and what is typed next lands in its first cell; the
    // file holds both rows. Shift+Tab goes back through the cells to the first one and then leaves
    // the table. A company cell takes the company typed (a letter, Tab).
    void tabPastTheLastCell_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("typed"); // the first row, from its first cell to its last
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QStringList>("next"); // typed into the new row
        QTest::addColumn<QVariantMap>("first");
        QTest::addColumn<QVariantMap>("second");
        QTest::newRow("Geräte und Maschinen")
            << "entrydataEquipment"
            << QStringList{"Kran", "Baugrube", "B", "700", "1600", "", "", "Notiz eins"}
            << QStringList{"equipment", "operating_zone",   "company_id", "entry_time",
                           "exit_time", "downtime", "downtime_reasons", "comment"}
            << QStringList{"Bagger", "Aushub"}
            << QVariantMap{{"equipment", "Kran"},
                           {"company_id", "Beta Bau"},
                           {"exit_time", QTime(16, 0)},
                           {"operating_time", 540},
                           {"comment", "Notiz eins"}}
            << QVariantMap{{"equipment", "Bagger"}, {"operating_zone", "Aushub"}};
        QTest::newRow("Wichtige Baumaßnahmen")
            << "entrydataConstructionMeasures"
            << QStringList{"Betonage Decke", "700", "1200", "A", "Achse 3", "Kran"}
            << QStringList{"description", "timefrom", "timeto", "company_id", "location", "kks"}
            << QStringList{"Schalung Wand", "1300", "1600"}
            << QVariantMap{{"description", "Betonage Decke"}, {"company_id", "Alpha Bau"}, {"kks", "Kran"}}
            << QVariantMap{
                   {"description", "Schalung Wand"}, {"timefrom", QTime(13, 0)}, {"timeto", QTime(16, 0)}};
        QTest::newRow("Mängel") << "entrydataDfcy"
                                << QStringList{"Riss im Putz", "Flur", "R 1.04", "", "5.6.24"}
                                << QStringList{"description", "roomname", "roombook_number", "company_id",
                                               "date"}
                                << QStringList{"Fleck", "Bad"}
                                << QVariantMap{{"description", "Riss im Putz"},
                                               {"roombook_number", "R 1.04"},
                                               {"date", QDate(2024, 6, 5)}}
                                << QVariantMap{{"description", "Fleck"}, {"roomname", "Bad"}};
        QTest::newRow("Telefonnotizen")
            << "entrydataTelephoneNotice" << QStringList{"Rückruf Statiker", "", "1030"}
            << QStringList{"description", "company_id", "time"} << QStringList{"Bauherr angerufen"}
            << QVariantMap{{"description", "Rückruf Statiker"}, {"time", QTime(10, 30)}}
            << QVariantMap{{"description", "Bauherr angerufen"}};
        QTest::newRow("Arbeitskräfte")
            << "entrydataWorkforce" << QStringList{"B", "Schalung Decke"}
            << QStringList{"company_id", "comment"} << QStringList{"A", "Mauerwerk"}
            << QVariantMap{{"company_id", "Beta Bau"}, {"comment", "Schalung Decke"}}
            << QVariantMap{{"company_id", "Alpha Bau"}, {"comment", "Mauerwerk"}};
    }

    void tabPastTheLastCell()
    {
        QFETCH(QString, view);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, columns);
        QFETCH(QStringList, next);
        QFETCH(QVariantMap, first);
        QFETCH(QVariantMap, second);
        addCompanies();
        // No key reaches the windows the computed cells open.
        int windows = 0;
        KVZShellHooks::instance().startTimeRecording = [&windows](QWidget*, KVZDocument*, int, int) {
            ++windows;
        };
        KVZShellHooks::instance().showDeficiencyPhotos = [&windows](QWidget*, KVZDocument*, int, int) {
            ++windows;
        };
        KVZTableView* table = editorTable(view);
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(openCell(table, model->index(0, columns.first())));
        // The column the keys go to: the open editor's, or the current cell's where a
        // read-only cell keeps the focus on the table.
        const auto keysGoTo = [table, model](QWidget* focused) {
            return focused == table ? model->record().fieldName(table->currentIndex().column())
                                    : KvzTest::editedColumn(table)(focused);
        };
        QCOMPARE(KvzTest::typeCellByCell(typed, keysGoTo), columns);

        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(table->currentIndex(), model->index(1, columns.first()));
        QVERIFY(holdsFocus(table->indexWidget(table->currentIndex())));
        QCOMPARE(KvzTest::typeCellByCell(next, keysGoTo), columns.mid(0, next.size()));

        // Back to the first cell of the first row, and out of the table.
        QList<QModelIndex> reached;
        const auto inTable = [table] { return holdsFocus(table); };
        for (int step = 0; step < 3 * columns.size() && inTable(); ++step) {
            reached << table->currentIndex();
            KvzTest::pressKey(Qt::Key_Tab, Qt::ShiftModifier);
            settle();
        }
        QVERIFY(!inTable());
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(reached.last(), model->index(0, columns.first()));
        QVERIFY(reached.contains(model->index(0, columns.last())));
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(windows, 0);

        const QList<int> rowIds{model->data(0, QStringLiteral("id"), Qt::EditRole).toInt(),
                                model->data(1, QStringLiteral("id"), Qt::EditRole).toInt()};
        QVERIFY(editor->actionSubmit());
        QCOMPARE(diary
                     ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE entry_id = %2 AND id IN (%3, %4)")
                                  .arg(model->tableName())
                                  .arg(ids.at(0))
                                  .arg(rowIds.at(0))
                                  .arg(rowIds.at(1)))
                     .toInt(),
                 2);
        for (int row = 0; row < 2; ++row) {
            const QVariantMap& expected = row == 0 ? first : second;
            for (auto it = expected.cbegin(); it != expected.cend(); ++it)
                QCOMPARE(storedAsText(model->tableName(), it.key(), rowIds.at(row), it.value()),
                         valueText(it.value(), it.value()));
        }
    }

    // Where no row may be added (no add button, a finished report), Tab from the last cell
    // takes the focus out of the table; the keys typed next never reach the cell left.
    void tabOutWhereNoRowIsAdded_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("add button hidden") << "hidden";
        QTest::newRow("add button disabled") << "disabled";
        QTest::newRow("finished report") << "locked";
    }

    void tabOutWhereNoRowIsAdded()
    {
        QFETCH(QString, why);
        KVZSqlTableModel* equipment = doc()->modelEntryEquipment(ids.at(0));
        equipment->setData(0, QStringLiteral("comment"), QStringLiteral("Notiz eins"));
        QVERIFY(equipment->submitAll());
        if (why == "locked") {
            all()->setData(0, QStringLiteral("locked"), 1);
            QVERIFY(all()->submitAll());
        }
        KVZTableView* table = editorTable(QStringLiteral("entrydataEquipment"));
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        if (why == "hidden")
            table->setButtonAddVisible(false);
        else if (why == "disabled")
            table->addButton()->setEnabled(false);
        const QModelIndex last = model->index(0, QStringLiteral("comment"));
        if (why == "locked") {
            QVERIFY(!table->addsRows());
            table->setCurrentIndex(last);
            table->setFocus();
            QCOMPARE(table->currentIndex(), last);
            QCOMPARE(QApplication::focusWidget(), table);
        } else {
            QVERIFY(openCell(table, last));
            KvzTest::pressKey(Qt::Key_End);
            KvzTest::typeKeys(QStringLiteral(" zwei"));
        }
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QVERIFY(QApplication::focusWidget());
        QVERIFY(!holdsFocus(table));
        QCOMPARE(model->rowCount(), 1);
        const QString kept =
            why == "locked" ? QStringLiteral("Notiz eins") : QStringLiteral("Notiz eins zwei");
        QCOMPARE(model->data(last, Qt::EditRole).toString(), kept);
        KvzTest::typeKeys(QStringLiteral("Kran"));
        settle();
        QVERIFY(!table->indexWidget(last));
        QCOMPARE(model->data(last, Qt::EditRole).toString(), kept);
    }

    // A text cell holding a text: opened by one click (on its selected row) or a double
    // click right of the text it puts the cursor at the end, so that typing adds to the text;
    // reached by Tab or Shift+Tab, or opened by a typed key, it starts with the text
    // selected, so that typing replaces it. Line cells and multi-line cells alike.
    void textCellKeepsItsText_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("neighbour"); // the cell Tab or Shift+Tab comes from
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char* name;
            const char* view;
            const char* column;
            const char* before; // the cell before in Tab order that opens an editor, "" for none
            const char* after;
            const char* value;
            const char* added;
            const char* replacing;
        } cells[] = {
            {"Mängel Raumname", "entrydataDfcy", "roomname", "description", "roombook_number", "Treppenhaus",
             " Nord", "Flur"},
            {"Mängel Beschreibung", "entrydataDfcy", "description", "", "roomname", "Riss", " im Putz",
             "Fleck"},
            {"Telefonnotizen Beschreibung", "entrydataTelephoneNotice", "description", "", "company_id",
             "Rückruf", " Statiker", "Bauherr"},
            {"Arbeitskräfte Tagewerk", "entrydataWorkforce", "comment", "company_id", "", "Schalung",
             " Decke", "Mauerwerk"},
            {"Geräte Gerät", "entrydataEquipment", "equipment", "", "operating_zone", "Kran", " zwei",
             "Bagger"},
            {"Geräte Notiz", "entrydataEquipment", "comment", "downtime_reasons", "", "Notiz", " eins",
             "Pause"},
            {"Baumaßnahmen Beschreibung", "entrydataConstructionMeasures", "description", "", "timefrom",
             "Betonage", " Decke", "Schalung"},
            {"Baumaßnahmen Ort", "entrydataConstructionMeasures", "location", "company_id", "kks", "Achse",
             " 3", "Halle"},
            {"Baustoffe Einheit", "entrydataConstructionMaterial", "unit", "quantity", "process", "Stk", ".",
             "kg"},
        };
        for (const auto& c : cells) {
            const QString value = QString::fromUtf8(c.value);
            const QString added = QString::fromUtf8(c.added);
            const QString replacing = QString::fromUtf8(c.replacing);
            QTest::addRow("%s, click", c.name) << c.view << c.column << ""
                                               << "click" << value << added << value + added;
            QTest::addRow("%s, double click", c.name) << c.view << c.column << ""
                                                      << "double click" << value << added << value + added;
            QTest::addRow("%s, typed key", c.name) << c.view << c.column << ""
                                                   << "key" << value << replacing << replacing;
            if (*c.before)
                QTest::addRow("%s, Tab", c.name)
                    << c.view << c.column << c.before << "Tab" << value << replacing << replacing;
            if (*c.after)
                QTest::addRow("%s, Shift+Tab", c.name)
                    << c.view << c.column << c.after << "Shift+Tab" << value << replacing << replacing;
        }
    }

    void textCellKeepsItsText()
    {
        QFETCH(QString, view);
        QFETCH(QString, column);
        QFETCH(QString, neighbour);
        QFETCH(QString, how);
        QFETCH(QString, value);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        KVZTableView* table = editorTable(view);
        QVERIFY(table);
        // Room for the text in its cell and for a click right of it.
        editor->resize(1600, 1000);
        settle();
        table->resizeColumns();
        KVZSqlTableModel* model = table->kvzModel();
        const QModelIndex cell = model->index(0, column);
        model->setData(cell, value);
        QVERIFY(model->submitAll());
        table->scrollTo(cell);
        // Right of the text, within the cell.
        const QRect rect = table->visualRect(cell);
        QVERIFY(table->fontMetrics().horizontalAdvance(value) < rect.width() - 40);
        const QPoint rightOfText(rect.right() - 4, rect.center().y());
        if (how == "click") {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
            settle();
            QVERIFY(!table->indexWidget(cell));
            QVERIFY(table->selectionModel()->isSelected(cell));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rightOfText);
            // The editor opens once the double-click interval has passed.
            QTRY_VERIFY_WITH_TIMEOUT(table->indexWidget(cell), KvzTest::WatchdogMs);
        } else if (how == "double click") {
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rightOfText);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rightOfText);
        } else if (how == "key") {
            table->setCurrentIndex(cell);
            table->setFocus();
        } else {
            QVERIFY(openCell(table, model->index(0, neighbour)));
            KvzTest::pressKey(Qt::Key_Tab, how == "Tab" ? Qt::NoModifier : Qt::ShiftModifier);
        }
        settle();
        if (how != "key") {
            QWidget* edit = table->indexWidget(cell);
            QVERIFY(edit);
            QVERIFY(holdsFocus(edit));
            QCOMPARE(shownText(edit), value);
        }
        KvzTest::typeKeys(typed);
        QWidget* edit = table->indexWidget(cell);
        QVERIFY(edit);
        QCOMPARE(shownText(edit), expected);
        KvzTest::pressKey(Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        QVERIFY(!table->indexWidget(cell));
        QCOMPARE(model->data(cell, Qt::EditRole).toString(), expected);
    }

    // In a multi-line cell Return makes a new line, the keypad's Enter writes the text,
    // Backtab (or Shift+Tab) goes back to the cell before.
    void multiLineKeys_data()
    {
        QTest::addColumn<int>("backKey");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::NoModifier);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier);
    }

    void multiLineKeys()
    {
        QFETCH(int, backKey);
        QFETCH(int, modifiers);
        KVZTableView* view = sectionView(KVZDocument::SectionDfcy);
        QVERIFY(view);
        KVZSqlTableModel* dfcy = view->kvzModel();
        const QModelIndex room = dfcy->index(0, QStringLiteral("roomname"));
        QPointer<QWidget> edit = openCell(view, room);
        QVERIFY(qobject_cast<QTextEdit*>(edit.data()));
        // Names no learned room name starts with: no pop-up takes the keys.
        typeOver(edit, QStringLiteral("Halle"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("Anbau"));
        settle();
        QCOMPARE(view->indexWidget(room), edit.data());
        QCOMPARE(shownText(edit), QStringLiteral("Halle\nAnbau"));
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        QVERIFY(!view->indexWidget(room));
        QCOMPARE(dfcy->data(0, QStringLiteral("roomname"), Qt::EditRole).toString(),
                 QStringLiteral("Halle\nAnbau"));

        edit = openCell(view, room);
        QTest::keyClick(edit, Qt::Key(backKey), Qt::KeyboardModifiers(modifiers));
        settle();
        QVERIFY(!view->indexWidget(room));
        const QModelIndex description = dfcy->index(0, QStringLiteral("description"));
        QCOMPARE(view->currentIndex(), description);
        QVERIFY(view->indexWidget(description));
        QCOMPARE(QApplication::focusWidget(), view->indexWidget(description));
        QVERIFY(
            !dfcy->data(0, QStringLiteral("roomname"), Qt::EditRole).toString().contains(QLatin1Char('\t')));
    }

    // A deficiency given another one's description: the warning, the editor opens again,
    // and Tab is held there until the description is changed or Escape restores it.
    void tabHeldWhileDescriptionIsDuplicate()
    {
        KVZTableView* view = sectionView(KVZDocument::SectionDfcy);
        QVERIFY(view);
        KVZSqlTableModel* dfcy = view->kvzModel();
        doc()->appendEntryDfcy(ids.at(0));
        dfcy->setData(0, QStringLiteral("description"), QStringLiteral("Fleck"));
        dfcy->setData(1, QStringLiteral("description"), QStringLiteral("Kratzer"));
        QVERIFY(dfcy->submitAll());
        const QModelIndex cell = dfcy->index(1, QStringLiteral("description"));
        QPointer<QWidget> edit = openCell(view, cell);
        typeOver(edit, QStringLiteral("Fleck"));
        QTest::keyClick(edit, Qt::Key_Tab);
        settle();
        QCOMPARE(KVZMessageBox::shown().size(), 1);
        QCOMPARE(KVZMessageBox::lastShown().title, QStringLiteral("Mängeltabelle"));
        QPointer<QWidget> again = view->indexWidget(cell);
        QVERIFY(again);
        QCOMPARE(QApplication::focusWidget(), again.data());

        QTest::keyClick(again, Qt::Key_Tab);
        settle();
        QCOMPARE(view->indexWidget(cell), again.data());
        QCOMPARE(shownText(again), QStringLiteral("Fleck"));
        QCOMPARE(KVZMessageBox::shown().size(), 1);

        QTest::keyClick(again, Qt::Key_Escape);
        settle();
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(dfcy->data(1, QStringLiteral("description"), Qt::EditRole).toString(),
                 QStringLiteral("Kratzer"));
    }

    // The deficiency picker of a photo opens over its cell, and stays there as the window
    // grows; one Tab, its auto-text list open or not, writes the typed description and moves
    // on to the next cell.
    void tabLeavesTheDeficiencyPicker_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("linked");
        QTest::newRow("a new description") << "Kratzer" << "Kratzer";
        QTest::newRow("the start of a listed one, its list open") << "Ri" << "Riss";
    }
    void tabLeavesTheDeficiencyPicker()
    {
        QFETCH(QString, typed);
        QFETCH(QString, linked);
        KVZShellHooks::instance().currentReport = [this] { return ids.at(0); };
        KVZTableView* view = sectionView(KVZDocument::SectionPhoto2);
        QVERIFY(view);
        QVERIFY(fillTable(KVZDocument::SectionPhoto2, view));
        KVZSqlTableModel* photos = view->kvzModel();
        photos->setData(0, QStringLiteral("relation_id"), -1);
        const QModelIndex cell = photos->index(0, QStringLiteral("relation_id"));
        view->setColumnHidden(cell.column(), false);
        auto* picker = qobject_cast<KVZTextEditComboBox*>(openCell(view, cell));
        QVERIFY(picker);
        QWidget* field = picker->textEdit();
        settle();
        QCOMPARE(QApplication::focusWidget(), field);
        // At the cell's top left, or moved left or up as far as it would run off the screen.
        const auto overItsCell = [view, cell, picker] {
            const QPoint at = view->viewport()->mapToGlobal(view->visualRect(cell).topLeft());
            const int right = view->screen()->geometry().right() + 1;
            return picker->x() == qMin(at.x(), right - picker->width()) &&
                   (picker->y() == at.y() || picker->geometry().bottom() + 1 == at.y());
        };
        QVERIFY(overItsCell());
        editor->resize(editor->size() + QSize(40, 30));
        settle();
        QVERIFY(overItsCell());

        KvzTest::typeKeys(typed);
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(photos->record().fieldName(view->currentIndex().column()), QStringLiteral("caption"));
        KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(ids.at(0));
        const int row = dfcy->rowById(photos->data(0, QStringLiteral("relation_id"), Qt::EditRole).toInt());
        QVERIFY(row >= 0);
        QCOMPARE(dfcy->data(row, QStringLiteral("description"), Qt::EditRole).toString(), linked);
    }

    // Every kind of cell editor the delegate makes, in a table cell of that kind: Tab moves
    // on to the next cell, Shift+Tab back to the one before, also from an open list (taking
    // the entry a typed letter reached); what was typed stays in the cell, and what is typed
    // next lands in the cell moved to.
    void tabLeavesEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("back");
        const QMetaEnum kinds = QMetaEnum::fromType<KVZItemDelegate::EDITOR>();
        for (int i = 0; i < kinds.keyCount(); ++i) {
            const int kind = kinds.value(i);
            if (KVZItemDelegate::isReadOnlyKind(KVZItemDelegate::EDITOR(kind)))
                continue; // no editor
            QTest::addRow("%s, Tab", kinds.key(i)) << kind << false;
            QTest::addRow("%s, Shift+Tab", kinds.key(i)) << kind << true;
        }
    }

    void tabLeavesEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, back);
        const KindCell* home = kindCell(kind);
        QVERIFY2(home, "no table cell of this kind");
        KVZShellHooks::instance().currentReport = [this] { return ids.at(0); };
        KVZDialogs::clearShown();
        KVZTableView* view = tableView(home->table);
        QVERIFY(view);
        QVERIFY(fillTable(home->table, view));
        KVZSqlTableModel* model = view->kvzModel();
        auto* delegate = qobject_cast<KVZItemDelegate*>(view->itemDelegate());
        const QModelIndex cell = model->index(home->row, QString::fromLatin1(home->column));
        if (home->given)
            delegate->setEditorType(cell.column(), home->kind);
        QCOMPARE(int(delegate->editorType(cell.column())), kind);
        const QModelIndex target = back ? model->index(home->previousRow, QString::fromLatin1(home->previous))
                                        : model->index(home->nextRow, QString::fromLatin1(home->next));
        QVERIFY(cell.isValid() && target.isValid());
        const QVariant before = model->data(cell, Qt::EditRole);

        // A click makes the cell current, which opens its editor; F2 opens that of the
        // cell that was current already. The user scrolls to it where the companies' column
        // pushes it out of sight.
        settle();
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QCoreApplication::processEvents();
        if (!view->indexWidget(cell))
            KvzTest::pressKey(Qt::Key_F2);
        QPointer<QWidget> edit = view->indexWidget(cell);
        QVERIFY(edit);
        openList(edit);
        QVariant chosen; // the entry a letter reached in an open list, taken by the key leaving it
        if (auto* combo = qobject_cast<QComboBox*>(edit.data())) {
            KvzTest::typeKeys(letterOfAnotherEntry(combo));
            const int reached = combo->view()->currentIndex().row();
            QVERIFY(reached != combo->currentIndex());
            // A company's id; for a yes/no list whether "true" was reached.
            chosen = combo->itemData(reached);
            if (!chosen.isValid())
                chosen = reached == 1;
        } else {
            KvzTest::typeKeys(home->sample.typed);
        }
        KvzTest::pressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        settle();

        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(view->currentIndex(), target);
        // When the deficiency picker's window goes, the window manager activates the table's.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(view->window());
        QVERIFY(KVZMessageBox::shown().isEmpty());
        QVERIFY(KVZDialogs::shown().isEmpty());
        const QVariant after = model->data(cell, Qt::EditRole);
        if (chosen.isValid())
            QCOMPARE(after.toInt(), chosen.toInt());
        else if (home->sample.typed.isEmpty())
            QCOMPARE(after, before);
        else
            QCOMPARE(after.toString(), home->sample.stored.toString());

        const KindCell* there = kindCell(delegate->editorType(target.column()));
        QWidget* next = view->indexWidget(target);
        QCOMPARE(next != nullptr, there != nullptr);
        if (!there)
            return;
        QVERIFY(holdsFocus(next));
        if (there->sample.typed.isEmpty() || qobject_cast<QComboBox*>(next))
            return;
        KvzTest::typeKeys(there->sample.typed);
        KvzTest::pressKey(Qt::Key_Enter, Qt::KeypadModifier);
        settle();
        QVERIFY(!view->indexWidget(target));
        QCOMPARE(model->data(target, Qt::EditRole).toString(), there->sample.stored.toString());
    }

    // The steps of a user who fills a row Tab by Tab: the company cell opens with its list,
    // Tab goes on from it, and the values typed after it land in the cells after it; the
    // company stays as it was (none in a new row).
    void companyListPassesTheRow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("newRow"); // else the first row, on a company
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("columns"); // those typed before, company_id, those typed after
        QTest::addColumn<QVariantList>("values"); // the company's: none written
        QTest::newRow("Geräte und Maschinen")
            << "entrydataEquipment"
            << "" << true << QStringList{"Minibagger", "Baugrube"} << QStringList{"730", "1600"}
            << QStringList{"equipment", "operating_zone", "company_id", "entry_time", "exit_time"}
            << QVariantList{"Minibagger", "Baugrube", QVariant(), QTime(7, 30), QTime(16, 0)};
        QTest::newRow("Wichtige Baumaßnahmen, after bis")
            << "entrydataConstructionMeasures"
            << "" << false << QStringList{"Betonage Decke", "730", "1600"} << QStringList{"Achse 3", "Kran"}
            << QStringList{"description", "timefrom", "timeto", "company_id", "location", "kks"}
            << QVariantList{"Betonage Decke", QTime(7, 30), QTime(16, 0), QVariant(), "Achse 3", "Kran"};
        QTest::newRow("defects in English")
            << "entrydataDfcy"
            << "kvz_en" << false << QStringList{"Crack in the plaster", "Corridor", "R 1.04"}
            << QStringList{"5/6/24"}
            << QStringList{"description", "roomname", "roombook_number", "company_id", "date"}
            << QVariantList{"Crack in the plaster", "Corridor", "R 1.04", QVariant(), QDate(2024, 6, 5)};
    }

    void companyListPassesTheRow()
    {
        QFETCH(QString, view);
        QFETCH(QString, language);
        QFETCH(bool, newRow);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, columns);
        QFETCH(QVariantList, values);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        KVZTableView* table = editorTable(view);
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        const int firm = addCompanies().second;
        int row = 0;
        if (newRow) {
            row = addRowBelow(table);
        } else {
            model->setData(row, QStringLiteral("company_id"), firm);
            QVERIFY(model->submitAll());
            QVERIFY(openCell(table, model->index(row, columns.first())));
        }
        const QVariant company = model->data(row, QStringLiteral("company_id"), Qt::EditRole);
        QCOMPARE(KvzTest::typeCellByCell(before, KvzTest::editedColumn(table)),
                 columns.mid(0, before.size()));
        auto* picker = qobject_cast<CKzCompanyComboBox*>(table->indexWidget(table->currentIndex()));
        QVERIFY(picker);
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->parentWidget(), picker);
        KvzTest::pressKey(Qt::Key_Tab);
        QCOMPARE(KvzTest::typeCellByCell(after, KvzTest::editedColumn(table)),
                 columns.mid(before.size() + 1));
        const int id = model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(editor->actionSubmit());

        QSqlQuery query(*KVZDocument::database());
        QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM %2 WHERE id = %3")
                               .arg(columns.join(QLatin1Char(',')), model->tableName())
                               .arg(id)));
        QVERIFY(query.next());
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = query.value(i);
            const QVariant& expected = values.at(i);
            if (columns.at(i) == QLatin1String("company_id"))
                QCOMPARE(value.toInt(), company.toInt());
            else if (expected.type() == QVariant::Time)
                QCOMPARE(value.toTime(), expected.toTime());
            else if (expected.type() == QVariant::Date)
                QCOMPARE(value.toDate(), expected.toDate());
            else
                QCOMPARE(value.toString(), expected.toString());
        }
    }

    // Keys pressed in a list cell: the company cells of "Geräte und Maschinen" (on "Beton
    // Schmid") and of the workforce (none yet), and a photo's deficiency picker (on "Riss",
    // its list opened by the arrow). The entry reached by typing ("Ba" goes on to "Bauer
    // GmbH", "Gm" to its word "GmbH") or by the cursor keys is what Tab and Shift+Tab keep,
    // one under the mouse is not, and "Neu..." never opens on Tab; Return chooses, Escape
    // closes the list and then the editor. A name that begins no company nor word of one goes
    // to the quick-create dialog, with the keys typed after it, never to another column. A
    // dialog cancelled, from the list or from a typed name, leaves the cell on what it held,
    // never on "Neu...". "shows": what the editor shows while it stays open; "holds": what
    // the cell holds once left (by Tab if the keys left it open).
    void keysInAListCell_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("dialog"); // the quick-create dialog's text when it opened
        // How the dialog is left: "OK", "Escape" or, with text typed into it, "Escape, discard"
        // (its question answered with letting the text go); "" for no dialog.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("editing"); // an editor open on the current cell
        QTest::addColumn<QString>("shows");
        QTest::addColumn<QString>("holds");
        // "Geräte und Maschinen", the workforce and the photos of deficiencies.
        const QString firm = "equipment", crew = "workforce", photo = "photo";
        const struct
        {
            const char* name;
            QString cell;
            QStringList keys;
            const char* dialog;
            const char* answer;
            const char* current;
            bool editing;
            const char* shows;
            const char* holds;
        } rows[] = {
            {"letter, Tab", firm, {"K", "{Tab}"}, "", "", "entry_time", true, "", "Keller Kranbau"},
            {"letter, Shift+Tab",
             firm,
             {"K", "{Shift+Tab}"},
             "",
             "",
             "operating_zone",
             true,
             "",
             "Keller Kranbau"},
            {"letter, Backtab",
             firm,
             {"K", "{Backtab}"},
             "",
             "",
             "operating_zone",
             true,
             "",
             "Keller Kranbau"},
            {"letter, Return, Tab",
             firm,
             {"K", "{Return}", "{Tab}"},
             "",
             "",
             "entry_time",
             true,
             "",
             "Keller Kranbau"},
            {"typed ahead, Tab", firm, {"Ba", "{Tab}"}, "", "", "entry_time", true, "", "Bauer GmbH"},
            {"letter again, Tab", firm, {"B", "B", "{Tab}"}, "", "", "entry_time", true, "", "Bauer GmbH"},
            {"other letter, cancelled, Tab",
             firm,
             {"B", "K", "{Tab}"},
             "BK",
             "Escape",
             "entry_time",
             true,
             "",
             "Beton Schmid"},
            {"Down, Tab", firm, {"{Down}", "{Tab}"}, "", "", "entry_time", true, "", "Bauer GmbH"},
            {"Down, Shift+Tab",
             firm,
             {"{Down}", "{Shift+Tab}"},
             "",
             "",
             "operating_zone",
             true,
             "",
             "Bauer GmbH"},
            {"hovered, Tab",
             firm,
             {"{Hover:Keller Kranbau}", "{Tab}"},
             "",
             "",
             "entry_time",
             true,
             "",
             "Beton Schmid"},
            {"letter, hovered, Tab",
             firm,
             {"Ba", "{Hover:Keller Kranbau}", "{Tab}"},
             "",
             "",
             "entry_time",
             true,
             "",
             "Bauer GmbH"},
            {"New... by Home, Tab",
             firm,
             {"{Home}", "{Tab}"},
             "",
             "",
             "entry_time",
             true,
             "",
             "Beton Schmid"},
            {"letter, Escape",
             firm,
             {"K", "{Escape}"},
             "",
             "",
             "company_id",
             true,
             "Beton Schmid",
             "Beton Schmid"},
            {"letter, Escape, Escape",
             firm,
             {"K", "{Escape}", "{Escape}"},
             "",
             "",
             "company_id",
             false,
             "",
             "Beton Schmid"},
            {"digits, cancelled, Tab",
             firm,
             {"730", "{Tab}"},
             "7",
             "Escape, discard",
             "entry_time",
             true,
             "",
             "Beton Schmid"},
            {"letter, cancelled",
             firm,
             {"Z"},
             "Z",
             "Escape",
             "company_id",
             true,
             "Beton Schmid",
             "Beton Schmid"},
            {"word of an entry, Tab", firm, {"Gm", "{Tab}"}, "", "", "entry_time", true, "", "Bauer GmbH"},
            {"New... by the list, cancelled",
             firm,
             {"{Home}", "{Return}"},
             "",
             "Escape",
             "company_id",
             true,
             "Beton Schmid",
             "Beton Schmid"},
            {"New... by the list, cancelled, Tab",
             firm,
             {"{Home}", "{Return}", "{Tab}"},
             "",
             "Escape",
             "entry_time",
             true,
             "",
             "Beton Schmid"},
            {"Müller Bau, Tab", crew, {"Müller Bau", "{Tab}"}, "M", "OK", "comment", true, "", "Müller Bau"},
            {"Müller Bau, cancelled, Tab",
             crew,
             {"Müller Bau", "{Tab}"},
             "M",
             "Escape, discard",
             "comment",
             true,
             "",
             ""},
            {"workforce New... by the list, cancelled",
             crew,
             {"{Home}", "{Return}"},
             "",
             "Escape",
             "company_id",
             true,
             "",
             ""},
            {"workforce letter, Tab", crew, {"K", "{Tab}"}, "", "", "comment", true, "", "Keller Kranbau"},
            {"workforce blank, letter, Tab",
             crew,
             {" ", "B", "{Tab}"},
             "",
             "",
             "comment",
             true,
             "",
             "Beton Schmid"},
            {"deficiency Tab", photo, {"{Tab}"}, "", "", "caption", true, "", "Riss"},
            {"deficiency Backtab", photo, {"{Backtab}"}, "", "", "date", true, "", "Riss"},
            {"deficiency Shift+Tab", photo, {"{Shift+Tab}"}, "", "", "date", true, "", "Riss"},
            {"deficiency Down, Tab", photo, {"{Down}", "{Tab}"}, "", "", "caption", true, "", "Fleck"},
            {"deficiency Down, Shift+Tab",
             photo,
             {"{Down}", "{Shift+Tab}"},
             "",
             "",
             "date",
             true,
             "",
             "Fleck"},
            {"deficiency Down, Return",
             photo,
             {"{Down}", "{Return}"},
             "",
             "",
             "relation_id",
             true,
             "Fleck",
             "Fleck"},
            {"deficiency typed", photo, {"e"}, "", "", "relation_id", true, "Risse", "Risse"},
            {"deficiency Escape", photo, {"{Escape}"}, "", "", "relation_id", true, "Riss", "Riss"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << r.cell << r.keys << r.dialog << r.answer << r.current << r.editing
                                  << r.shows << r.holds;
    }

    void keysInAListCell()
    {
        QFETCH(QString, cell);
        QFETCH(QStringList, keys);
        QFETCH(QString, dialog);
        QFETCH(QString, answer);
        QFETCH(QString, current);
        QFETCH(bool, editing);
        QFETCH(QString, shows);
        QFETCH(QString, holds);
        KVZDialogs::clearShown();
        KVZShellHooks::instance().currentReport = [this] { return ids.at(0); };
        const bool photo = cell == QLatin1String("photo");
        const Section section = photo                                ? KVZDocument::SectionPhoto2
                                : cell == QLatin1String("workforce") ? KVZDocument::SectionWorkforce
                                                                     : KVZDocument::SectionEquipment;
        const QHash<QString, int> firms = addFirms({"Keller Kranbau", "Beton Schmid", "Bauer GmbH"});
        KVZTableView* view = sectionView(section);
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        KVZSqlTableModel* dfcy = doc()->modelEntryDfcy(ids.at(0));
        QModelIndex listCell;
        std::function<QString()> held;
        if (photo) {
            QVERIFY(fillTable(KVZDocument::SectionPhoto2, view));
            const int fleck = doc()->appendEntryDfcy(ids.at(0));
            dfcy->setData(fleck, QStringLiteral("description"), QStringLiteral("Fleck"));
            QVERIFY(dfcy->submitAll());
            model->setData(0, QStringLiteral("relation_id"),
                           dfcy->data(0, QStringLiteral("id"), Qt::EditRole));
            listCell = model->index(0, QStringLiteral("relation_id"));
            held = [=] {
                const int row = dfcy->rowById(model->data(listCell, Qt::EditRole).toInt());
                return row < 0 ? QString()
                               : dfcy->data(row, QStringLiteral("description"), Qt::EditRole).toString();
            };
        } else {
            model->setData(0, QStringLiteral("company_id"),
                           section == KVZDocument::SectionEquipment ? QVariant(firms.value("Beton Schmid"))
                                                                    : QVariant());
            listCell = model->index(0, QStringLiteral("company_id"));
            KVZSqlTableModel* companies = doc()->modelCompany2();
            held = [=] {
                const int row = companies->rowById(model->data(listCell, Qt::EditRole).toInt());
                return row < 0 ? QString()
                               : companies->data(row, QStringLiteral("company"), Qt::EditRole).toString();
            };
        }
        QVERIFY(model->submitAll());

        QString dialogText;
        const bool asked = answer == QLatin1String("Escape, discard");
        KVZDialogs::setNextHandler([&](QDialog* shown) {
            auto* form = qobject_cast<KVZCompanyDialog*>(shown);
            if (!form || !form->focusWidget())
                return int(QDialog::Rejected);
            QWidget* window = QApplication::activeWindow();
            form->show();
            // The user goes on typing into the dialog, then leaves it.
            auto* field = qobject_cast<QLineEdit*>(form->focusWidget());
            dialogText = field ? field->text() : QString();
            const QString rest = pendingKeys;
            pendingKeys.clear();
            for (const QChar c : rest)
                KvzTest::typeKey(form->focusWidget(), c);
            if (answer == QLatin1String("OK")) {
                form->pBt_ok->click();
            } else {
                if (asked)
                    KVZMessageBox::setNextAnswer(QMessageBox::Ok);
                QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
            }
            form->hide();
            QCoreApplication::processEvents();
            QApplication::setActiveWindow(window);
            return form->result();
        });

        QPointer<QWidget> edit = openCell(view, listCell);
        QVERIFY(edit);
        settle();
        if (photo)
            openList(edit);
        else
            QVERIFY(qobject_cast<QComboBox*>(edit.data())->view()->isVisible());
        for (const QString& step : keys) {
            if (step.startsWith(QLatin1String("{Hover:")))
                hover(edit, step.mid(7).chopped(1));
            else if (step.startsWith(QLatin1Char('{')))
                pressScript({step});
            else
                typeQueued(step);
        }
        settle();
        // When the deficiency picker's window goes, the window manager activates the table's.
        if (!QApplication::activeWindow())
            QApplication::setActiveWindow(view->window());

        QCOMPARE(dialogText, dialog);
        QCOMPARE(KVZDialogs::shown().size(), answer.isEmpty() ? 0 : 1);
        const QModelIndex now = view->currentIndex();
        QCOMPARE(model->record().fieldName(now.column()), current);
        QWidget* open = view->indexWidget(now);
        QCOMPARE(open != nullptr, editing);
        if (editing)
            QVERIFY(holdsFocus(open));
        if (open && now != listCell) {
            // Nothing typed in the list cell reached the cell after it.
            for (const QString& step : keys) {
                if (!step.startsWith(QLatin1Char('{')) && !step.trimmed().isEmpty())
                    QVERIFY2(!shownText(open).contains(step.trimmed()), qPrintable(shownText(open)));
            }
        }
        if (open && now == listCell) {
            QVERIFY(!listShown(open));
            QCOMPARE(shownText(open), shows);
            KvzTest::pressKey(Qt::Key_Tab);
            settle();
            QVERIFY(!view->indexWidget(listCell));
        }
        QCOMPARE(held(), holds);
        if (asked)
            QCOMPARE(KVZMessageBox::shown().value(0).title, QStringLiteral("Änderungen verwerfen"));
        QVERIFY(KVZMessageBox::shown().size() == (asked ? 1 : 0) || answer == QLatin1String("OK"));
    }

    // In a list that puts the person first ("Huber Müller Bau GmbH (Rohbau)"), the firm typed
    // goes on from an entry that begins with its first letter to the entry with a word it
    // begins; Tab takes it, and the keys typed next land in the row's cells, none in a
    // quick-create dialog.
    void firmTypedInAPersonFirstList()
    {
        KVZDialogs::clearShown();
        CKzShared::setCompanyOutputFormat2Defaults();
        KVZSqlTableModel* companies = doc()->modelCompany2();
        const QStringList names{"Maurer", "Huber"}, firms{"Schmitt", "Müller Bau GmbH"},
            trades{"Mauerwerk", "Rohbau"};
        for (int i = 0; i < names.size(); ++i) {
            const int row = doc()->appendCompany2();
            companies->setData(row, QStringLiteral("lastname"), names.at(i));
            companies->setData(row, QStringLiteral("company"), firms.at(i));
            companies->setData(row, QStringLiteral("type"), trades.at(i));
        }
        QVERIFY(companies->submitAll());
        const int huber =
            companies->data(companies->rowCount() - 1, QStringLiteral("id"), Qt::EditRole).toInt();
        const int firmRows = companies->rowCount();
        KVZTableView* table = editorTable(QStringLiteral("entrydataTelephoneNotice"));
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        auto* picker =
            qobject_cast<QComboBox*>(openCell(table, model->index(0, QStringLiteral("company_id"))));
        QVERIFY(picker);
        settle();
        KvzTest::typeKeys(QStringLiteral("M"));
        QCOMPARE(picker->view()->currentIndex().data().toString(),
                 QStringLiteral("Maurer Schmitt (Mauerwerk)"));
        KvzTest::typeKeys(QStringLiteral("ü"));
        QCOMPARE(picker->view()->currentIndex().data().toString(),
                 QStringLiteral("Huber Müller Bau GmbH (Rohbau)"));
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QCOMPARE(KvzTest::typeCellByCell({"1430", "Rückruf Bauherr"}, KvzTest::editedColumn(table)),
                 (QStringList{"time", "description"}));

        QVERIFY(KVZDialogs::shown().isEmpty());
        const int id = model->data(0, QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored(model->tableName(), QStringLiteral("company_id"), id).toInt(), huber);
        QCOMPARE(stored(model->tableName(), QStringLiteral("time"), id).toTime(), QTime(14, 30));
        QCOMPARE(companies->rowCount(), firmRows);
    }

    // The first new company of a run typed as a user types it: key by key, as the window
    // system sends the keys to the window that has the focus, or all keys waiting in the queue
    // before the event loop runs. The letter that begins no entry opens the quick-create form;
    // in German the personal-data notice comes before it (once a run), shown as in the program,
    // and the user answers it with Return once it is up. No key is lost to it: the keys typed
    // while it comes up, while it is up and while the form comes up, letters composed by an
    // input method or a dead key among them, reach the form's field in order, none the list
    // under it, and Return there makes the whole name the cell's company. Nothing of the
    // program's own accord opens over the form.
    // A Tab typed on with the name ends the burst: it moves nothing in the form, and what is typed
    // after it goes nowhere, also when the program gets to the keys late.
    // Script: the texts typed in turn, a letter in brackets composed; "{tab}" the Tab key;
    // "{notice}" and "{form}": the user waits for the box, reads it and answers it with Return;
    // "{up}": the user types on once the box or the form is up, without reading it; between
    // "{busy}" and "{late}" the program is busy and gets to the keys 1.2 s late.
    void keysTypedWhileTheFormComesUp_data()
    {
        QTest::addColumn<QString>("language"); // the translation file, "" for German
        QTest::addColumn<bool>("person");
        QTest::addColumn<bool>("queued"); // the keys before the first box wait at once
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("name");
        const QString notice = QStringLiteral("{notice}"), form = QStringLiteral("{form}");
        QTest::newRow("German, a firm") << "" << false << false << QStringList{"Zimmerei Holz", notice, form}
                                        << "Zimmerei Holz";
        QTest::newRow("German, typed on after the notice")
            << "" << false << false << QStringList{"Zimmerei Ho", notice, "lz", form} << "Zimmerei Holz";
        QTest::newRow("German, after letters of an entry")
            << "" << false << false << QStringList{"Kranich", notice, form} << "Kranich";
        QTest::newRow("German, a blank in it") << "" << false << false << QStringList{"Xaver Bau", notice, form}
                                               << "Xaver Bau";
        QTest::newRow("German, after a word of an entry")
            << "" << false << false << QStringList{"Hase", notice, form} << "Hase";
        QTest::newRow("German, a composed letter") << "" << false << false
                                                   << QStringList{"Jos[é] Bau", notice, form} << "José Bau";
        QTest::newRow("German, composed while the form comes up")
            << "" << false << false << QStringList{"Jos", notice, "[é] Bau", form} << "José Bau";
        QTest::newRow("German, a person") << "" << true << false << QStringList{"Pe[ñ]a", notice, form}
                                          << "Peña";
        QTest::newRow("German, all at once") << "" << false << true
                                             << QStringList{"Zimmerei Holz", notice, form} << "Zimmerei Holz";
        QTest::newRow("German, all at once, composed")
            << "" << false << true << QStringList{"Pe[ñ]a Bau", notice, form} << "Peña Bau";
        QTest::newRow("German, capitals and accents")
            << "" << false << false << QStringList{"José Peña SL", notice, form} << "José Peña SL";
        QTest::newRow("German, capitals and composed accents")
            << "" << false << false << QStringList{"Jos[é] Pe[ñ]a SL", notice, form} << "José Peña SL";
        QTest::newRow("German, a first letter typed twice")
            << "" << false << false << QStringList{"Aalto Bau", notice, form} << "Aalto Bau";
        QTest::newRow("English, after a letter of an entry")
            << "kvz_en" << false << false << QStringList{"Miller Concrete Ltd", form} << "Miller Concrete Ltd";
        QTest::newRow("Spanish, composed") << "kvz_es" << false << false
                                           << QStringList{"Pe[ñ]a Obras SL", form} << "Peña Obras SL";
        const QString tab = QStringLiteral("{tab}"), up = QStringLiteral("{up}"), busy = QStringLiteral("{busy}"),
                      late = QStringLiteral("{late}");
        QTest::newRow("English, Tab and a text typed on")
            << "kvz_en" << false << false << QStringList{"Maler Schmidt", tab, "Spachteln 2.OG", form}
            << "Maler Schmidt";
        QTest::newRow("English, a person, Tab and a text typed on")
            << "kvz_en" << true << false << QStringList{"Maler Schmidt", tab, "Spachteln 2.OG", form}
            << "Maler Schmidt";
        QTest::newRow("English, Tab and a text typed on, got to late")
            << "kvz_en" << false << false
            << QStringList{"Ma", up, busy, "ler Schmidt", tab, "Spachteln 2.OG", late, form} << "Maler Schmidt";
        QTest::newRow("German, Tab and a text typed on through the notice, got to late")
            << "" << false << false
            << QStringList{"Ma", up, busy, "ler Schmidt", tab, "Spachteln 2.OG", late, notice, form}
            << "Maler Schmidt";
    }
    void keysTypedWhileTheFormComesUp()
    {
        QFETCH(QString, language);
        QFETCH(bool, person);
        QFETCH(bool, queued);
        QFETCH(QStringList, script);
        QFETCH(QString, name);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        const bool german = language.isEmpty();
        QSettings().setValue(KVZAutoTexts::LanguageSettingsKey, german ? int(QLocale::German)
                                                                       : int(QLocale::English));
        KVZDataProtectionNotice::forgetShown();
        KVZDialogs::clearShown();
        addFirms({"Keller Kranbau", "Müller Bau", "Haustechnik Huber", "Adler Gerüstbau"});
        KVZTableView* view = sectionView(person ? KVZDocument::SectionAttendee : KVZDocument::SectionWorkforce);
        QVERIFY(view);
        KVZSqlTableModel* model = view->kvzModel();
        const QModelIndex cell = model->index(0, QStringLiteral("company_id"));
        QPointer<QWidget> picker = openCell(view, cell);
        QVERIFY(picker);
        settle();
        const int companies = diary->scalar(QStringLiteral("SELECT COUNT(*) FROM company")).toInt();

        // The notice and the form show as in the program, and the user answers them.
        KvzTest::showNextBox();
        KVZDialogs::setNextHandler([](QDialog* form) { return form->exec(); });
        bool freeWhileShown = true;
        QString shownWith;
        QString shownElsewhere; // the form's other fields
        KvzTest::Typist user;
        QStringList typing = script;
        if (queued)
            postTyping(KvzTest::keyReceiver(), typing.takeFirst());
        for (const QString& step : typing) {
            if (step == QLatin1String("{notice}")) {
                user.waitFor([] { return KvzTest::boxOnScreen(); }).pause().press(Qt::Key_Return);
            } else if (step == QLatin1String("{form}")) {
                user.waitFor([] { return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()); }).then([&] {
                    auto* form = qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow());
                    freeWhileShown = KVZWhenFree::now();
                    QLineEdit* typedInto = person ? form->le_name : form->le_company;
                    shownWith = typedInto->text();
                    for (QLineEdit* field : {form->le_company, form->le_name, form->le_type}) {
                        if (field != typedInto)
                            shownElsewhere += field->text();
                    }
                });
                // The user reads the form; a Return typed on with the name would end the burst.
                user.pause().press(Qt::Key_Return);
            } else if (step == QLatin1String("{tab}")) {
                user.press(Qt::Key_Tab);
            } else if (step == QLatin1String("{up}")) {
                user.waitFor([] {
                    return KvzTest::boxOnScreen() ||
                           qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow());
                });
            } else if (step == QLatin1String("{busy}")) {
                user.busy(60);
            } else if (step == QLatin1String("{late}")) {
                user.getsTo(1200);
            } else {
                forEachTyped(step, [&user](const QString& text, bool composed) {
                    composed ? user.compose(text) : user.type(text);
                });
            }
        }
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);

        QVERIFY(!freeWhileShown);
        QCOMPARE(shownWith, name);
        QCOMPARE(shownElsewhere, QString());
        QCOMPARE(KVZDialogs::shown(), QStringList{QStringLiteral("KVZCompanyDialog")});
        QCOMPARE(KVZMessageBox::shown().size(), german ? 1 : 0);
        // The focus is back in the table, and Tab takes the company made.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), view->window(), KvzTest::WatchdogMs);
        KvzTest::pressKey(Qt::Key_Tab);
        settle();
        QVERIFY(!view->indexWidget(cell));
        QCOMPARE(diary->scalar(QStringLiteral("SELECT COUNT(*) FROM company")).toInt(), companies + 1);
        const int company = model->data(cell, Qt::EditRole).toInt();
        QCOMPARE(diary->scalar(QStringLiteral("SELECT %1 FROM company WHERE id = %2")
                                   .arg(person ? "lastname" : "company")
                                   .arg(company))
                     .toString(),
                 name);
    }

    // The quick-create form opened from a company cell of a modal window, the large table view:
    // it stays above that window, and a click into the window brings the form back to the
    // front with the focus in its field, where the keys typed next go; the company typed is
    // stored whole as the cell's.
    void formStaysInFrontOfAModalWindow()
    {
        QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
        addFirms({"Keller Kranbau"});
        KVZTableView* view = sectionView(KVZDocument::SectionWorkforce);
        QVERIFY(view);
        QPointer<QDialog> big;
        QPointer<KVZCompanyDialog> form;
        KVZDialogs::setNextHandler([&big](QDialog* dialog) {
            big = dialog;
            return dialog->exec();
        });
        KVZDialogs::setNextHandler([&form](QDialog* dialog) {
            form = qobject_cast<KVZCompanyDialog*>(dialog);
            return dialog->exec();
        });
        EventCounter bigActivated(QEvent::WindowActivate), formRaised(QEvent::ZOrderChange);
        KVZTableView* bigView = nullptr;
        QModelIndex cell;
        bool inFront = false;
        QString focusAfterClick;
        bool formAboveBig = false;
        KvzTest::Typist user;
        user.waitFor([&big] { return big && QApplication::activeWindow() == big; })
            .then([&] {
                bigView = big->findChild<KVZTableView*>();
                cell = bigView->model()->index(0, bigView->kvzModel()->fieldIndex(QStringLiteral("company_id")));
                KvzTest::doubleClickCell(bigView, cell);
            })
            .type(QStringLiteral("Xaver B"))
            .waitFor([&form] { return form && QApplication::activeWindow() == form; })
            .then([&] {
                bigActivated.watch(big);
                formRaised.watch(form);
                formAboveBig = form->windowHandle()->transientParent() == big->windowHandle();
                // The window system takes the clicked window up, and the click reaches it.
                big->activateWindow();
                const QPoint at = bigView->visualRect(cell.sibling(1, cell.column())).center();
                QTest::mouseClick(bigView->viewport(), Qt::LeftButton, {}, at);
            })
            .waitFor([&] { return bigActivated.count() > 0 && QApplication::activeWindow() == form; })
            .then([&] {
                inFront = formRaised.count() > 0;
                focusAfterClick = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            })
            .type(QStringLiteral("au"))
            .press(Qt::Key_Return)
            .waitFor([&] { return !form && QApplication::activeWindow() == big; })
            .then([&] { qobject_cast<KVZTableViewDialog*>(big.data())->closeButton()->click(); });
        user.start();
        view->bigviewButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);

        QVERIFY(inFront);
        QVERIFY(formAboveBig);
        QCOMPARE(focusAfterClick, QStringLiteral("le_company"));
        const int company = view->kvzModel()->data(0, QStringLiteral("company_id"), Qt::EditRole).toInt();
        QCOMPARE(diary->scalar(QStringLiteral("SELECT company FROM company WHERE id = %1").arg(company)).toString(),
                 QStringLiteral("Xaver Bau"));
    }

    // A firm of a long name chosen in a company cell of a report table, from its list or made
    // there through "Neu…", shows whole in its column once the cell is left, as the report
    // shown anew would show it.
    void companyShowsWholeOnceChosen_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("made");
        const QList<QPair<const char*, int>> tables{{"workforce", KVZDocument::SectionWorkforce},
                                                    {"equipment", KVZDocument::SectionEquipment},
                                                    {"deficiencies", KVZDocument::SectionDfcy}};
        for (const auto& table : tables) {
            QTest::addRow("%s, from the list", table.first) << table.second << false;
            QTest::addRow("%s, made with Neu...", table.first) << table.second << true;
        }
    }

    void companyShowsWholeOnceChosen()
    {
        QFETCH(int, section);
        QFETCH(bool, made);
        const QString firm = QStringLiteral("Rohbau Maier Hoch- und Tiefbau GmbH");
        QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
        if (!made)
            addFirms({firm});
        KVZSqlTableModel* rows = tableModel(section);
        if (rows->rowCount() == 0)
            KvzTest::appendSectionRow(doc(), Section(section), ids.at(0));
        QVERIFY(rows->submitAll());
        editor->resize(1200, 800);
        KVZTableView* view = sectionView(Section(section));
        QVERIFY(view);
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        settle();
        QVERIFY(view->isLayoutDone());
        const QModelIndex cell = view->kvzModel()->index(0, QStringLiteral("company_id"));
        QVERIFY(openCell(view, cell));
        settle();

        KVZDialogs::setNextHandler([](QDialog* form) { return form->exec(); });
        const auto formShown = [] { return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()); };
        KvzTest::Typist user;
        if (made)
            user.type(firm)
                .waitFor(formShown)
                .pause()
                .press(Qt::Key_Tab)
                .press(Qt::Key_Tab)
                .type(QStringLiteral("Rohbau"))
                .press(Qt::Key_Return)
                .waitFor([&] { return !formShown() && QApplication::activeWindow() == view->window(); });
        else
            user.type(QStringLiteral("Roh"));
        user.press(Qt::Key_Tab);
        user.start();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);
        settle();

        QVERIFY(!view->indexWidget(cell));
        const QString shown = view->kvzModel()->index(0, QStringLiteral("company_id")).data().toString();
        QVERIFY2(shown.startsWith(firm), qPrintable(shown));
        QStringList cut;
        for (const KvzTest::CutText& text : KvzTest::cutTexts(view, true)) {
            if (text.text == shown)
                cut << text.toString();
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A company made through the quick-create form from a company cell of the large table view
    // is the cell's once the form is taken, as one picked from the list is: the Escapes that
    // then leave the cell and close the window keep it.
    void companyMadeInTheLargeTableStaysThroughEscape_data()
    {
        QTest::addColumn<bool>("fromTheList"); // "Neu..." chosen, else a name typed that begins none
        QTest::newRow("name typed") << false;
        QTest::newRow("Neu... from the list") << true;
    }

    void companyMadeInTheLargeTableStaysThroughEscape()
    {
        QFETCH(bool, fromTheList);
        QSettings().setValue(QStringLiteral("Messages/dontShowDataProtectionMsg"), true);
        addFirms({"Keller Kranbau"});
        KVZTableView* view = sectionView(KVZDocument::SectionWorkforce);
        QVERIFY(view);
        QPointer<QDialog> big;
        KVZDialogs::setNextHandler([&big](QDialog* dialog) {
            big = dialog;
            return dialog->exec();
        });
        KVZDialogs::setNextHandler([](QDialog* dialog) { return dialog->exec(); });
        const auto formShown = [] { return qobject_cast<KVZCompanyDialog*>(QApplication::activeWindow()); };
        QPersistentModelIndex cell;
        KvzTest::Typist user;
        user.waitFor([&big] { return big && QApplication::activeWindow() == big; }).then([&] {
            auto* bigView = big->findChild<KVZTableView*>();
            cell = bigView->model()->index(0, bigView->kvzModel()->fieldIndex(QStringLiteral("company_id")));
            KvzTest::doubleClickCell(bigView, cell);
        });
        if (fromTheList)
            user.press(Qt::Key_Home)
                .press(Qt::Key_Return)
                .waitFor(formShown)
                .type(QStringLiteral("Xaver Bau"));
        else
            user.type(QStringLiteral("Xaver Bau")).waitFor(formShown).pause();
        user.press(Qt::Key_Return)
            .waitFor([&] { return !formShown() && QApplication::activeWindow() == big; })
            .press(Qt::Key_Escape)
            .waitFor([&] { return !big->findChild<KVZTableView*>()->indexWidget(cell); })
            .press(Qt::Key_Escape);
        user.start();
        view->bigviewButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(user.done(), KvzTest::WatchdogMs);

        QVERIFY(!big || !big->isVisible());
        const int company = view->kvzModel()->data(0, QStringLiteral("company_id"), Qt::EditRole).toInt();
        QCOMPARE(diary->scalar(QStringLiteral("SELECT company FROM company WHERE id = %1").arg(company))
                     .toString(),
                 QStringLiteral("Xaver Bau"));
        QCOMPARE(view->kvzModel()->index(0, QStringLiteral("company_id")).data().toString(),
                 QStringLiteral("Xaver Bau"));
    }

    // The text cells of a new row hold exactly what was typed: no blank before or after it,
    // also after the cursor moved and while learned texts pop up, however the cell is left.
    // A cell left empty holds what an empty cell of its kind holds: one blank in a
    // multi-line cell, nothing in a one-line cell.
    void newRowTextAsTyped_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("learned"); // "Betonage Wand" learned in the column before
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<QString>("expected");
        const struct
        {
            const char* name;
            const char* view;
            const char* column;
            const char* empty;
        } cells[] = {{"measure description", "entrydataConstructionMeasures", "description", " "},
                     {"room name", "entrydataDfcy", "roomname", " "},
                     {"operating zone", "entrydataEquipment", "operating_zone", ""},
                     {"unit", "entrydataConstructionMaterial", "unit", ""}};
        const QStringList typed{"Betonage Decke"};
        const QStringList popping{"Betonage ", "Decke"};
        const QStringList moved{"Decke", "{Home}", "Betonage ", "{End}"};
        for (const auto& c : cells) {
            for (const auto& way : ways) {
                QTest::addRow("%s, typed, %s", c.name, way.name)
                    << c.view << c.column << "" << false << typed << way.how << "Betonage Decke";
                QTest::addRow("%s, typed with a learned text, %s", c.name, way.name)
                    << c.view << c.column << "" << true << popping << way.how << "Betonage Decke";
                QTest::addRow("%s, Home and End, %s", c.name, way.name)
                    << c.view << c.column << "" << false << moved << way.how << "Betonage Decke";
            }
            QTest::addRow("%s, untouched", c.name)
                << c.view << c.column << "" << false << QStringList{} << Leave::Tab << c.empty;
            QTest::addRow("%s, emptied", c.name) << c.view << c.column << "" << false
                                                 << QStringList{"x", "{Backspace}"} << Leave::Tab << c.empty;
        }
        QTest::newRow("room name in English")
            << "entrydataDfcy"
            << "roomname"
            << "kvz_en" << false << QStringList{"Corridor"} << Leave::Tab << "Corridor";
        QTest::newRow("room name in English, Home and End")
            << "entrydataDfcy"
            << "roomname"
            << "kvz_en" << false << QStringList{"dor", "{Home}", "Corri"} << Leave::Return << "Corridor";
    }

    void newRowTextAsTyped()
    {
        QFETCH(QString, view);
        QFETCH(QString, column);
        QFETCH(QString, language);
        QFETCH(bool, learned);
        QFETCH(QStringList, keys);
        QFETCH(Leave, how);
        QFETCH(QString, expected);
        const KvzTest::ProgramLanguage translation(language);
        QVERIFY(translation.ready());
        KVZTableView* table = editorTable(view);
        QVERIFY(table);
        KVZSqlTableModel* model = table->kvzModel();
        if (learned) {
            QVERIFY(openCell(table, model->index(0, column)));
            KvzTest::typeKeys(QStringLiteral("Betonage Wand"));
            KvzTest::pressKey(Qt::Key_Tab);
            settle();
        }
        const int row = addRowBelow(table);
        // Another cell of the row holds a text, so that the row is kept however this one is left.
        const QHash<QString, QString> otherText{{"entrydataConstructionMeasures", "location"},
                                                {"entrydataDfcy", "roombook_number"},
                                                {"entrydataEquipment", "equipment"},
                                                {"entrydataConstructionMaterial", "material"}};
        model->setData(row, otherText.value(view), QStringLiteral("Achse 3"));
        const QModelIndex cell = model->index(row, column);
        QWidget* edit = table->indexWidget(cell);
        if (!edit)
            edit = openCell(table, cell);
        QVERIFY(edit);
        QVERIFY(holdsFocus(edit));
        QVERIFY(model->data(cell, Qt::EditRole).toString().isEmpty());
        const bool multiLine = qobject_cast<QTextEdit*>(edit) != nullptr;
        for (const QString& step : keys) {
            pressScript({step});
            // The learned text pops up while the text begins like it.
            if (learned)
                QCOMPARE(QApplication::activePopupWidget() != nullptr, step == keys.first());
        }
        if (how == Leave::Tab)
            KvzTest::pressKey(Qt::Key_Tab);
        else if (how == Leave::Return)
            KvzTest::pressKey(multiLine ? Qt::Key_Enter : Qt::Key_Return,
                              multiLine ? Qt::KeypadModifier : Qt::NoModifier);
        else
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(otherCell(table, cell)).center());
        settle();
        QVERIFY(!table->indexWidget(cell));
        const int id = model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
        QVERIFY(editor->actionSubmit());
        QCOMPARE(stored(model->tableName(), column, id).toString(), expected);
    }
};

KVZ_TEST_MAIN(TstCellKeys)
#include "tst_cellkeys.moc"
