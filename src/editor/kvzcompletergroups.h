#pragma once

class KVZSqlTableModel;
class QObject;
class QString;

// Makes sure that every auto-text list the program knows has its complete group in the
// settings (table id, column id, register index), so that an exchange carries it.
class KVZCompleterGroups
{
public:
    KVZCompleterGroups() = delete;

    // Every auto-text list and every table model below root: three register repairs of the
    // report's text fields, and the groups written that lack their table or column id.
    static void initCompleters4Sync(QObject* root);
    // The group of the list of one field of one table model.
    static void initCompleter4Sync(int registerIndex, KVZSqlTableModel* model, const QString& fieldName,
                                   bool resetRegisterIndex);
};
