#pragma once

#include <QObject>
#include <QScriptValue>
#include <QScriptable>
#include <QVariant>

class KVZSqlTableModel;
class QScriptEngine;

// A document table model as layout scripts see it: rows and fields by name,
// values converted for the script. Never owns the model.
class KVZScriptSqlTableModel : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    KVZScriptSqlTableModel(KVZSqlTableModel* model, QObject* parent);

    // A stored value as a script value: null stays null, rich texts become plain
    // texts, dates and times ISO texts.
    static QScriptValue workaroundVariant2ScriptValue(QScriptEngine* engine, const QVariant& value);

    Q_INVOKABLE int rowCount();
    Q_INVOKABLE int rowById(int id);
    Q_INVOKABLE int fieldIndex(const QString& field);
    Q_INVOKABLE bool setData(int row, const QString& field, const QScriptValue& value);
    Q_INVOKABLE QScriptValue data(int row, const QString& field);
    Q_INVOKABLE bool setDataById(int id, const QString& field, const QScriptValue& value);
    Q_INVOKABLE QScriptValue dataById(int id, const QString& field);
    Q_INVOKABLE bool submitAll();
    Q_INVOKABLE bool revertAll();

private:
    KVZSqlTableModel* model;
};
