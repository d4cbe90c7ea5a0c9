/*
 * Lets the user edit the auto-text lists kept in the settings: a table of lists on the left, the
 * entries of the chosen list on the right. initCompleters reads the lists into CompleterInfo
 * objects behind a sorted proxy, and choosing a row gives that list an entry model. Edits and
 * switches stay in these objects until OK, when storeChanges writes the changed lists and a
 * broadcast announces them. Resetting to the defaults is different: it acts on the settings at
 * once and loads everything anew.
 */
#include "completereditor.h"

#include "completerdelegate.h"
#include "completeredits.h"
#include "completerinfo.h"
#include "completermodel.h"
#include "completerstringlistmodel.h"
#include "kvzautotextsbroadcast.h"
#include "kvzclock.h"
#include "kvzmessagebox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>

const QString CompleterEditor::GeometryGroup = QStringLiteral("Geometries/CompleterEditor");

namespace {
const QString VersionKey = QStringLiteral("Version");
const QString GeometryKey = QStringLiteral("Geometry");
const QString HeaderKey = QStringLiteral("HeaderFieldsV");

QToolButton* toolButton(QWidget* parent, const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(tip);
    return button;
}
} // namespace

void CompleterEditor::writeEntry(int registerIndex, const QString& table, const QString& column,
                                 const QStringList& values)
{
    KVZAutoTexts::writeEntry(registerIndex, table, column, values);
}

void CompleterEditor::resetToDefaults(bool onlyIfMissing)
{
    KVZAutoTexts::resetToDefaults(onlyIfMissing);
}

// The callback may be empty. It runs before the lists are read and again on OK, so it must bear
// repeated calls. setupUi has to come first, because all that follows uses its widgets.
CompleterEditor::CompleterEditor(QWidget* parent, std::function<void()> groups)
    : KVZEditingDialog(parent), completeGroups(std::move(groups))
{
    setupUi();
    setWindowFlags(windowFlags() ^ Qt::WindowContextHelpButtonHint);
    tvFields->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These act on a shown list, and none is shown yet. sl_updateButtons turns them on once a list
    // is chosen.
    for (QToolButton* button : {tb_addItem, tb_deleteItem, tb_deleteAllItems})
        button->setEnabled(false);
    connect(tb_addItem, &QToolButton::clicked, this, &CompleterEditor::sl_addItem);
    connect(tb_deleteItem, &QToolButton::clicked, this, &CompleterEditor::sl_deleteItem);
    connect(tb_deleteAllItems, &QToolButton::clicked, this, &CompleterEditor::sl_deleteAllItems);
    connect(tb_resetDefaults, &QToolButton::clicked, this, &CompleterEditor::sl_resetToDefaults);
    // Both buttons share one slot, which tells them apart by the sender.
    connect(tb_allCompletersOn, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);
    connect(tb_allCompletersOff, &QToolButton::clicked, this, &CompleterEditor::sl_toggleAll);

    // An older or missing editor format only skips the stored geometry; the lists stay.
    QSettings settings;
    settings.beginGroup(GeometryGroup);
    if (settings.value(VersionKey, -1).toInt() == FormatVersion) {
        restoreGeometry(settings.value(GeometryKey).toByteArray());
        tvFields->verticalHeader()->restoreState(settings.value(HeaderKey).toByteArray());
    }
    initCompleters();
    // Has to follow initCompleters: before the table has its model, the header has no sections
    // whose mode could be set.
    QHeaderView* header = tvFields->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Every list's name whole.
    int names = 2 * tvFields->frameWidth() + tvFields->verticalHeader()->sizeHint().width() +
                tvFields->verticalScrollBar()->sizeHint().width();
    // Each column adds the wider of its title and its contents: a title of 60 pixels over entries
    // of 140 adds 140. The cast is needed because QTableView makes sizeHintForColumn protected
    // while its base class has it public; the call still reaches the version of QTableView.
    for (int column = 0; column < header->count(); ++column)
        names += qMax(header->sectionSizeHint(column),
                      static_cast<QAbstractItemView*>(tvFields)->sizeHintForColumn(column));
    tvFields->setMinimumWidth(names);
    // The view does not take ownership of a delegate, so the dialog is its parent and deletes it.
    lvValues->setItemDelegate(new CompleterDelegate(this));
    lvValues->setResizeMode(QListView::Adjust);
}

// Keeps size and row header however the dialog was closed, after Cancel too. The version is
// written along with them, since the constructor ignores a geometry without the matching number.
CompleterEditor::~CompleterEditor()
{
    QSettings settings;
    settings.beginGroup(GeometryGroup);
    settings.setValue(VersionKey, FormatVersion);
    settings.setValue(GeometryKey, saveGeometry());
    settings.setValue(HeaderKey, tvFields->verticalHeader()->saveState());
}

// Builds the widgets on a grid of eight columns: the buttons for the lists in row 0, the two views
// with four columns each in row 1, OK and Cancel across all eight in row 4.
void CompleterEditor::setupUi()
{
    setObjectName(QStringLiteral("CompleterEditorClass"));
    resize(758, 397);
    setWindowIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/6 Einstellungen/08-einstellungen-texte-input.ico")));
    setWindowTitle(tr("Autovervollständigen bearbeiten"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    label = new QLabel(tr("Textvorschläge aktivieren:"), this);
    label->setObjectName(QStringLiteral("label"));
    tb_allCompletersOn =
        toolButton(this, "tb_allCompletersOn", tr("Alle"), tr("Schaltet alle Completer ein"));
    tb_allCompletersOff =
        toolButton(this, "tb_allCompletersOff", tr("Keine"), tr("Schaltet alle Completer aus"));
    tb_addItem = toolButton(this, "tb_addItem", tr("Eintrag hinzufügen"),
                            tr("Fügt dem aktuellen Completer einen Eintrag hinzu"));
    tb_deleteItem = toolButton(this, "tb_deleteItem", tr("Eintrag löschen"),
                               tr("Entfernt den selektierten Eintrag aus dem Completer"));
    tb_deleteAllItems = toolButton(this, "tb_deleteAllItems", tr("Alles löschen"),
                                   tr("Löscht alle Einträge des aktuellen Completers"));
    tb_resetDefaults = toolButton(this, "tb_resetDefaults", tr("Zurücksetzen"),
                                  tr("Setzt alles auf den Auslieferzustand zurück"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(tb_allCompletersOn, 0, 1);
    grid->addWidget(tb_allCompletersOff, 0, 2);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    grid->addWidget(tb_addItem, 0, 4);
    grid->addWidget(tb_deleteItem, 0, 5);
    grid->addWidget(tb_deleteAllItems, 0, 6);
    grid->addWidget(tb_resetDefaults, 0, 7);

    tvFields = new QTableView(this);
    tvFields->setObjectName(QStringLiteral("tvFields"));
    tvFields->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tvFields->setSelectionMode(QAbstractItemView::SingleSelection);
    tvFields->setSortingEnabled(false);
    grid->addWidget(tvFields, 1, 0, 1, 4);
    lvValues = new QListView(this);
    lvValues->setObjectName(QStringLiteral("lvValues"));
    // Typing on a selected entry starts editing too, not only a double click or the edit key.
    lvValues->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                              QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    lvValues->setDragEnabled(true);
    // Entries can be dragged only within this list, to change their order.
    lvValues->setDragDropMode(QAbstractItemView::InternalMove);
    lvValues->setAlternatingRowColors(true);
    lvValues->setResizeMode(QListView::Adjust);
    grid->addWidget(lvValues, 1, 4, 1, 4);
    grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0);

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    pushButtonOk = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                                   tr("OK"), this);
    pushButtonOk->setObjectName(QStringLiteral("pushButtonOk"));
    pushButtonCancel = new QPushButton(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")), tr("Abbrechen"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    // Rejecting needs no undoing of edits: they exist only in the models and go with the dialog.
    connect(pushButtonCancel, &QPushButton::clicked, this, &CompleterEditor::reject);
    buttons->addWidget(pushButtonOk);
    buttons->addWidget(pushButtonCancel);
    grid->addLayout(buttons, 4, 0, 1, 8);
    // Ties on_pushButtonOk_clicked to its button by the object name, so it must run after the
    // names are set. Renaming the button or the slot alone would leave OK without effect.
    QMetaObject::connectSlotsByName(this);
}

// Loads all lists from the settings, at the start and again after a reset. Edits not yet stored
// are lost, because the models holding them are replaced.
void CompleterEditor::initCompleters()
{
    if (completeGroups)
        completeGroups();
    // The proxy and the entry models are children of completerModel and are deleted with it, so
    // the entry view lets go of its list first.
    lvValues->setModel(nullptr);
    delete completerModel;
    completerModel = nullptr;

    QList<CompleterInfo*> infos;
    QSettings settings;
    settings.beginGroup(KVZAutoTexts::currentGroup());
    // childGroups names the groups below the one currently open: first the tables, then, inside a
    // table, its fields. Each beginGroup therefore needs its endGroup before the next name is
    // taken, or the paths would nest ever deeper.
    for (const QString& table : settings.childGroups()) {
        settings.beginGroup(table);
        for (const QString& field : settings.childGroups()) {
            settings.beginGroup(field);
            // A list that has no stored switch counts as enabled, and one without a register index
            // gets 0.
            const bool enabled = settings.value(KVZAutoTexts::EnabledKey, true).toBool();
            const int registerIndex = settings.value(KVZAutoTexts::RegisterIndexSettingsKey, 0).toInt();
            const QStringList values = KVZAutoTexts::readValues(settings);
            infos << new CompleterInfo(registerIndex, table, field, enabled,
                                       field == KVZAutoTexts::SimpleColumnGroup, values, this);
            settings.endGroup();
        }
        settings.endGroup();
    }

    completerModel = new CompleterModel(infos, this);
    auto* proxy = new QSortFilterProxyModel(completerModel);
    proxy->setSourceModel(completerModel);
    // The table shows the lists ordered by register, so its row numbers differ from those of
    // completerModel. Code that starts from a table row must go through mapToSource; hasChanges
    // and storeChanges count the rows of the source directly.
    proxy->setSortRole(CompleterModel::RegisterRole);
    tvFields->setModel(proxy);
    tvFields->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    proxy->sort(0, Qt::AscendingOrder);
    // Setting a model gives the view a new selection model, so the connection is made after
    // setModel and anew at each load.
    connect(tvFields->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CompleterEditor::sl_activateFieldsForTable);
}

void CompleterEditor::sl_activateFieldsForTable(const QModelIndex& index)
{
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(tvFields->model());
    CompleterInfo* info = proxy ? completerModel->info(proxy->mapToSource(index).row()) : nullptr;
    if (!info)
        return;
    // Created when the list is first shown and then kept, so edits survive a change to another
    // list. A list without an entry model was never shown and cannot have changed entries.
    if (!info->entryModel)
        info->entryModel = new CompleterStringListModel(info->entryList, completerModel);
    lvValues->setModel(info->entryModel);
    // The selection model belongs to the list just set, so the buttons must be connected to it
    // here and not once in the constructor.
    connect(lvValues->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CompleterEditor::sl_updateButtons);
    sl_updateButtons();
}

// Adding needs only a shown list, while both ways of deleting also need a current entry. In an
// empty list only adding is possible.
void CompleterEditor::sl_updateButtons()
{
    const bool shown = lvValues->model() != nullptr;
    const bool current = shown && lvValues->currentIndex().isValid();
    tb_addItem->setEnabled(shown);
    tb_deleteItem->setEnabled(current);
    tb_deleteAllItems->setEnabled(current);
}

// Null while no list is shown; the slots that change entries then do nothing.
CompleterStringListModel* CompleterEditor::shownEntries() const
{
    return qobject_cast<CompleterStringListModel*>(lvValues->model());
}

void CompleterEditor::sl_addItem()
{
    CompleterStringListModel* entries = shownEntries();
    if (!entries)
        return;
    const QModelIndex current = lvValues->currentIndex();
    // The new entry goes below the current one, or to the end without one: in a list of four,
    // current row 1 gives row 2, and no current entry gives row 4.
    const int row = current.isValid() ? current.row() + 1 : entries->rowCount();
    if (!entries->insertRows(row, 1))
        return;
    entries->setModified();
    const QModelIndex added = entries->index(row);
    // The placeholder is stored before the editor opens, so leaving the editor without committing
    // keeps the entry with this text.
    entries->setData(added, tr("<Neuer Eintrag>"), Qt::EditRole);
    lvValues->setCurrentIndex(added);
    lvValues->edit(added);
}

void CompleterEditor::sl_deleteItem()
{
    CompleterStringListModel* entries = shownEntries();
    if (!entries)
        return;
    // The row is not checked here, because sl_updateButtons turns the button on only while an
    // entry is current.
    entries->removeRows(lvValues->currentIndex().row(), 1);
    entries->setModified();
}

void CompleterEditor::sl_deleteAllItems()
{
    CompleterStringListModel* entries = shownEntries();
    if (!entries)
        return;
    // The list itself remains, without entries. Marking it as modified makes OK store the
    // emptying.
    entries->removeRows(0, entries->rowCount());
    entries->setModified();
}

// Cancel is the preselected answer because the reset does not wait for OK: cancelling the dialog
// afterwards does not bring the old lists back.
void CompleterEditor::sl_resetToDefaults()
{
    if (KVZMessageBox::question(this, tr("Alle Completer zurücksetzen"),
                                tr("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\nAlle "
                                   "eingegebenen Textvorschläge werden dabei gelöscht!"),
                                QMessageBox::Ok | QMessageBox::Cancel,
                                QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    resetToDefaults(false);
    initCompleters();
    // initCompleters has taken the list from the entry view without a signal that reaches the
    // buttons, so they are turned off here.
    sl_updateButtons();
}

// Works only as a slot of the two buttons: any sender other than the "on" button, or none,
// switches all lists off.
void CompleterEditor::sl_toggleAll()
{
    if (completerModel)
        completerModel->toggleAllCompleters(sender() == tb_allCompletersOn);
}

// Goes through all lists, not only the shown one, since edits wait in the model of each list
// visited. Without a loaded model there is nothing to change and the answer is false.
bool CompleterEditor::hasChanges() const
{
    for (int row = 0; completerModel && row < completerModel->rowCount(); ++row) {
        const CompleterInfo* info = completerModel->info(row);
        if (info->enabledChanged || (info->entryModel && info->entryModel->isModified()))
            return true;
    }
    return false;
}

// Each changed list gets only the changes made here, onto the list as stored now.
bool CompleterEditor::storeChanges()
{
    bool written = false;
    QSettings settings;
    settings.beginGroup(KVZAutoTexts::currentGroup());
    for (int row = 0; completerModel && row < completerModel->rowCount(); ++row) {
        CompleterInfo* info = completerModel->info(row);
        const bool entriesChanged = info->entryModel && info->entryModel->isModified();
        // An unchanged list is not touched at all, so it keeps its update time and whatever was
        // stored for it meanwhile.
        if (!info->enabledChanged && !entriesChanged)
            continue;
        // The slash opens table and field in one step, the same path that initCompleters reads,
        // and a single endGroup closes both.
        settings.beginGroup(info->tableTitle + QLatin1Char('/') + info->fieldTitle);
        settings.setValue(KVZAutoTexts::UpdateTimeKey, KVZClock::now().toString(Qt::TextDate));
        if (info->enabledChanged)
            settings.setValue(KVZAutoTexts::EnabledKey, info->isEnabled);
        if (entriesChanged) {
            const QStringList edited = info->entryModel->stringList();
            // Three lists meet here: the entries as loaded, as edited, and as stored now. With A,
            // B loaded, A, B, C edited and A, B, D stored meanwhile, only the addition of C is
            // carried over and D stays. The info takes the list that changeValues returns, not the
            // edited one.
            info->setStrings(KVZAutoTexts::changeValues(settings, [info, &edited](const QStringList& stored) {
                return CompleterEdits::applied(info->entryList, edited, stored);
            }));
        }
        settings.endGroup();
        written = true;
    }
    return written;
}

// The flag and the broadcast follow only when something was written, and after the writing, so a
// listener that reads the settings finds the new lists. The callback runs in either case, before
// the dialog closes.
void CompleterEditor::on_pushButtonOk_clicked()
{
    if (storeChanges()) {
        completer_modified = true;
        emit KVZAutoTextsBroadcast::instance()->listsReplaced();
    }
    if (completeGroups)
        completeGroups();
    accept();
}
