#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class KVZDocument;
class QSqlError;
class KVZSqlTableModel;
class QWidget;

// Appends new entries to the document's company lists (1 persons, 2 firms) and
// writes them, for the imports.
class KVZCompanyListWriter
{
    Q_DECLARE_TR_FUNCTIONS(KVZCompanyListWriter)

public:
    explicit KVZCompanyListWriter(KVZDocument* document);

    // A new empty entry at the end of the list (list 1 with the type); its row, or -1.
    int append(int list, const QString& type = QString());
    void setValue(int list, int row, const QString& column, const QString& value);
    // An entry from an address record: for each company field of the map (field ->
    // file column, in field order) the record's value, cut to the field's width.
    void appendRecord(int list, const QMap<int, int>& fieldMap, const QStringList& record);
    // How many values appendRecord cut so far.
    int cutCount() const { return cut; }

    // Writes the lists in this order, each in one transaction, and marks the document
    // changed; true when all were written. On a failure *error holds the list's error:
    // an earlier list stays written (and marks the document changed, master data
    // included), and the entries appended to every list not written are taken back.
    bool submit(const QList<int>& lists, QSqlError* error);

    int appendedCount(int list) const { return appended.value(list).size(); }

    // Submits the lists and restores the busy cursor; a failure shows the SQL error
    // box with the import dialog's class name and the line of the call.
    bool submitOrShowError(const QList<int>& lists, const QString& className, int line);
    // The count of added addresses and, when values were cut, the count of cut values.
    void reportAdded(QWidget* dialog, const QString& title, int added, const QIcon& icon = QIcon()) const;

private:
    KVZSqlTableModel* model(int list) const;
    bool submitList(int list);
    void takeBack(int list);

    KVZDocument* document;
    QMap<int, QList<int>> appended; // list -> rows appended, in order
    int cut = 0;
};
