/*
 * Declares one model class that serves many tables, told apart by tableName(), tableId and
 * sectionKind instead of by subclasses. Callers declare column types and display kinds by column,
 * and the read and write paths look these up. Rows move between callers as row numbers or record
 * ids; ids stay valid across a submit, row numbers need not. Drops work on the same class: they
 * rewrite positions or copy values, then ask the views through signals to restore focus and
 * selection.
 */
#pragma once

#include <QHash>
#include <QMap>
#include <QSqlTableModel>

#include <functional>

class KVZDocument;

// The model behind every table of the diary: addressed by row and column name
// and by record id; pending rows are kept until submitAll.
class KVZSqlTableModel : public QSqlTableModel
{
    Q_OBJECT
public:
    // The values are indexes into the title list of resolveTableName, so they must stay without
    // gaps and in that order.
    enum TABLE_NAMES
    {
        TableWorkforce = 0,
        TableDelays = 1,
        TableObstructions = 2,
        TableDeficiencies = 3,
        TableAcceptances = 4,
        TablePhotosProgress = 5,
        TablePhotosDeficiencies = 6,
        TablePhotosObstructions = 7,
        TableDirectives = 8,
        TableAuxiliaryServices = 9,
        TableConstructionMeasures = 10,
        TableConstructionMaterials = 11,
        TableScheduledDeliveries = 12,
        TableMeta = 13,
        TableKvz = 14,
        TableAddresslist = 15,
        TableCompany1 = 16,
        TableCompany2 = 17,
        TableAddresslistItem = 18,
        TableAttendees = 19,
        TableTelephoneNotices = 20,
        TableConcerns = 21,
        // Has a slot in the numbering but no title: resolveTableName returns a null string for it.
        TableEntryAll = 22,
        TableTimeRecording = 23,
        TableEquipment = 24,
        TablePhotosConstructionMeasures = 25,
        TablePhotosConstructionMaterials = 26
    };

    // Tells displayKindText how to turn a stored value into text. Numbering starts at 1 because
    // displayroleType uses 0 for a column without a kind.
    enum DISPLAYROLE_TYPE
    {
        DisplayCompany1Format2 = 1,
        DisplayCompany2Format1 = 2,
        DisplayCompany2Format2 = 3,
        // The cell's text is empty, so that nothing stands beside the check box.
        DisplayCheckBoxOnly = 4,
        DisplayCompany1Or2Format2 = 5,
        DisplayMeasureLocation = 6,
        DisplayMeasureKks = 7,
        DisplayMinutes = 8,
        DisplayDeficiencyDescription = 9,
        DisplayDeficiencyPhotoCompany = 10,
        DisplayDeficiencyCompany = 11,
        DisplayReportNumber = 12
    };

    KVZSqlTableModel(TABLE_NAMES kind, KVZDocument* document, QSqlDatabase db);
    ~KVZSqlTableModel() override;

    // Takes an int, so a tableId of -1 may be passed too; numbers outside the enum give a null
    // string.
    static QString resolveTableName(int kind);
    // A value as a model stores it in a column of the declared type (Invalid: as given).
    static QVariant storedValue(QVariant::Type declared, const QVariant& value);
    KVZDocument* getDocument() const { return document; }

    void setType(int column, QVariant::Type type);
    void setType(const QString& column, QVariant::Type type);
    // Invalid means that no type was declared for the column.
    QVariant::Type type(int column) const { return columnTypes.value(column, QVariant::Invalid); }
    void setDisplayroleType(int column, DISPLAYROLE_TYPE kind);
    void setDisplayroleType(const QString& column, DISPLAYROLE_TYPE kind);
    int displayroleType(int column) const
    {
        return displayKinds.contains(column) ? int(displayKinds.value(column)) : 0;
    }
    using QSqlTableModel::setHeaderData;
    // Resolves the column name first, so the table's columns must be known. The using lines here
    // and below keep the base class's overloads visible, which the ones taking a name would
    // otherwise hide.
    bool setHeaderData(const QString& column, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole);

    using QSqlTableModel::index;
    QModelIndex index(int row, const QString& column) const;
    using QSqlTableModel::data;
    QVariant data(int row, const QString& column, int role = Qt::DisplayRole) const;
    using QSqlTableModel::setData;
    bool setData(int row, const QString& column, const QVariant& value, int role = Qt::EditRole);

    void fetch_all();

    // Not const, because the search may have to load further rows.
    int rowById(int id);
    QModelIndex indexById(int id, const QString& column);
    QVariant dataById(int id, const QString& column, int role = Qt::DisplayRole);
    bool setDataById(int id, const QString& column, const QVariant& value, int role = Qt::EditRole);
    // The highest id among the rows, not necessarily the one inserted last; 0 for an empty table.
    int last_id();
    int maxPos();
    int record_position(int id);
    int record_position(const QSqlRecord& record, bool fetch);

    // Returns the number of the new row, or -1 if the row or one of its values was refused.
    int appendRow(const QHash<QString, QVariant>& values);
    bool insertRow(int row, const QHash<QString, QVariant>& values);
    using QSqlTableModel::insertRow;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Hides the base class's function, which is not virtual: a call through a QSqlTableModel
    // pointer skips the fetching and logging done here.
    bool submitAll();

    // Presentation of cells (kvzsqltablemodel_roles.cpp).
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool isUserCheckable() const { return userCheckable; }
    void setUserCheckable(bool on) { userCheckable = on; }
    // Columns with a declared type or a display kind (the item delegate reads them).
    QMap<int, QVariant::Type> columnTypeMap() const { return columnTypes; }
    QMap<int, int> displayKindMap() const;

    // Reordering and copying rows by drag and drop (kvzsqltablemodel_dragdrop.cpp).
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // Company ids and photo relations over all rows (kvzsqltablemodel_companies.cpp).
    void getCompanyIds(QMap<int, int>* ids);
    void updateCompanyIds(QMap<int, int>* ids);
    void updateCompany4PhotoModel(int relationId, int companyId, int exceptRow);
    void removeRelationsFromPhotoModel(int deficiencyId);
    QStringList construction_measure_locations() const;
    QStringList construction_measure_kks() const;

    // Signal blocking is a single flag and does not count, so the first block_off ends it even
    // after several block_on calls.
    void block_on() { blockSignals(true); }
    void block_off() { blockSignals(false); }

    // Set from outside; with KVZSections::ModelDeficiency an "entry_progress" model offers moving
    // but no copying.
    int sectionKind = 0;
    // Filled by the setType that takes a name; columns typed by number do not appear here.
    QMap<int, QString> columnNames;
    int tableId = -1;

signals:
    void update_header();
    // Row and column of the cell to focus, sent after a block of photos was moved; the overload
    // with an index follows a row drop.
    void setItemFocus(int, int);
    void setItemFocus(const QModelIndex&);
    // First row and number of rows, not first and last.
    void reselectRows(int, int);
    void timeRecordingTimeChangedByUser(const QModelIndex&, bool);
    void hoursChangedByUser(const QModelIndex&);
    // Sent after a row was copied in "entry_time_recording", whose new values are still
    // unsubmitted then.
    void calculateHours4TimeRecording();

public slots:
    // These slots just pass a change on as the signal of similar name, so that listeners connect
    // to the model instead of to the sender.
    void slotHoursChangedByUser(const QModelIndex& index);
    void slotTimeRecordingTimeChangedByUser(const QModelIndex& index, bool flag);

protected:
    void announceRows(int row, int count);
    int maxOfColumn(const QString& column);

    // Returns the value unchanged for kinds it has no case for.
    QVariant displayKindText(int kind, const QVariant& value, const QModelIndex& index) const;
    QVariant convertedForRead(int column, const QVariant& value) const;
    QVariant convertedForWrite(int column, const QVariant& value) const;
    QVariant photoTooltip(const QModelIndex& index) const;
    QVariant deficiencyDescription(int id, const QModelIndex& index) const;
    bool hasCompanyIdColumn() const;
    // Calls visit with row and company id, in row order.
    bool forEachCompanyId(const QMap<int, int>* ids, const std::function<void(int, int)>& visit);
    QStringList distinctMeasureTexts(const QString& column) const;

    // Tables whose rows are moved and copied one by one (kvzsqltablemodel_dragdrop.cpp).
    static bool isRowTable(const QString& table);
    bool acceptsDrop(const QMimeData* data) const;
    bool dropPhotoBlock(const QMimeData* data, const QModelIndex& parent);
    bool dropMoveRow(const QMimeData* data, const QModelIndex& parent);
    bool dropCopyRow(const QMimeData* data, const QModelIndex& parent);
    // ok must not be null: it is written at once and stays false when no number can be read.
    int payloadSourceRow(const QByteArray& payload, bool* ok) const;
    int droppedSourceRow(const QByteArray& payload, const QModelIndex& parent) const;
    bool isOwnRow(int row) const;
    void copyRowValues(int source, int target);
    // The step runs before the call returns, so a lambda may capture local variables by reference.
    void runSilently(const std::function<void()>& step);
    bool payloadTypeMatches(const QByteArray& payload, int targetRow);
    bool dropStillApplies(const QByteArray& payload, int source, int target, const QString& column);
    bool moveRowPositions(int source, int target);
    // Returns the row where the moved block starts afterwards.
    int movePhotoPositions(int first, int last, int target);

    // Also the QObject parent. It may be null, so the display and drop code checks it before use.
    KVZDocument* document;
    // Keyed by column number, like displayKinds; a column without an entry has no declared type.
    QMap<int, QVariant::Type> columnTypes;
    QMap<int, DISPLAYROLE_TYPE> displayKinds;
    bool userCheckable = false;
};
