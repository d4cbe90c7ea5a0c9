/*
 * Forwards script calls to a table model and converts values on the way. Reads pass through
 * workaroundVariant2ScriptValue, writes through QScriptValue::toVariant, and both use
 * Qt::EditRole, so scripts work on edit values and not on display texts. Rows are found by
 * position or by id, fields by name.
 */
#include "kvzscriptsqltablemodel.h"

#include "kvzdocument.h"
#include "kvzrichtextdocument.h"
#include "kvzsqltablemodel.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QTextDocument>
#include <QTime>

// The pointer is used unchecked by the calls below: it must not be null and must outlive this
// wrapper. The parent governs the wrapper alone.
KVZScriptSqlTableModel::KVZScriptSqlTableModel(KVZSqlTableModel* model, QObject* parent)
    : QObject(parent), model(model)
{
}

namespace {
// Rich text as its plain text; a plain text (a caption "Riss < 2 mm & Fuge") as it stands.
QString scriptText(const QString& text)
{
    // Catches texts with entities but no tags, such as "A &amp; B". A lone & without a closing
    // semicolon does not match.
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z]+);"));
    if (Qt::mightBeRichText(text) || text.contains(entity))
        return KVZRichTextDocument::plainText(text);
    return text;
}
} // namespace

QScriptValue KVZScriptSqlTableModel::workaroundVariant2ScriptValue(QScriptEngine* engine,
                                                                   const QVariant& value)
{
    // Must come first: a typed null, such as a null Int, would otherwise reach the script as 0.
    if (!value.isValid() || value.isNull())
        return QScriptValue(engine, QScriptValue::NullValue);
    switch (int(value.type())) {
    case QVariant::Bool:
        return QScriptValue(engine, value.toBool());
    case QVariant::Int:
    case QVariant::LongLong:
        // QScriptValue has no 64 bit constructor, so the value must fit an int.
        return QScriptValue(engine, int(value.toLongLong()));
    case QVariant::UInt:
        return QScriptValue(engine, value.toUInt());
    case QVariant::Double:
        return QScriptValue(engine, value.toDouble());
    case QVariant::String:
        return QScriptValue(engine, scriptText(value.toString()));
    case QVariant::Date:
        return QScriptValue(engine, value.toDate().toString(Qt::ISODate));
    case QVariant::Time:
        return QScriptValue(engine, value.toTime().toString(Qt::ISODate));
    case QVariant::DateTime:
        return QScriptValue(engine, value.toDateTime().toString(Qt::ISODate));
    default:
        // Other types arrive as text: an unsigned 64 bit 5 becomes "5", and adding 1 in a script
        // gives "51".
        return QScriptValue(engine, value.toString());
    }
}

int KVZScriptSqlTableModel::rowCount()
{
    // A Qt SQL model may count only the rows fetched so far, so all are fetched first.
    model->fetch_all();
    return model->rowCount();
}

int KVZScriptSqlTableModel::rowById(int id)
{
    return model->rowById(id);
}

int KVZScriptSqlTableModel::fieldIndex(const QString& field)
{
    return model->fieldIndex(field);
}

bool KVZScriptSqlTableModel::setData(int row, const QString& field, const QScriptValue& value)
{
    return model->setData(row, field, value.toVariant(), Qt::EditRole);
}

QScriptValue KVZScriptSqlTableModel::data(int row, const QString& field)
{
    // Rich text is read as plain text, so writing the result back stores it without its
    // formatting.
    return workaroundVariant2ScriptValue(engine(), model->data(row, field, Qt::EditRole));
}

bool KVZScriptSqlTableModel::setDataById(int id, const QString& field, const QScriptValue& value)
{
    return model->setDataById(id, field, value.toVariant(), Qt::EditRole);
}

QScriptValue KVZScriptSqlTableModel::dataById(int id, const QString& field)
{
    return workaroundVariant2ScriptValue(engine(), model->dataById(id, field, Qt::EditRole));
}

bool KVZScriptSqlTableModel::submitAll()
{
    return model->submitAll();
}

bool KVZScriptSqlTableModel::revertAll()
{
    model->revertAll();
    // Scripts get true in every case; the model's call is not asked for an outcome.
    return true;
}
