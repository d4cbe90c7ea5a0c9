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

    // The end of an import dialog: submits the lists, then shows the SQL error (with
    // the dialog's class name and the line of the call) or the count of added
    // addresses and of cut values. True when all lists were written.
    bool submitAndReport(QWidget* dialog, const QList<int>& lists, int added, const QString& className,
                         int line, const QIcon& icon = QIcon());

private:
    KVZSqlTableModel* model(int list) const;
    bool submitList(int list);
    void takeBack(int list);

    KVZDocument* document;
    QMap<int, QList<int>> appended; // list -> rows appended, in order
    int cut = 0;
};
