#include "kvzitemdelegate.h"

#include <QSqlTableModel>

QString KVZItemDelegate::lastEditedText;

KVZItemDelegate::KVZItemDelegate(int registerIndex, QObject* parent)
    : QStyledItemDelegate(parent), registerIdx(registerIndex)
{
    lastEditedText.clear();
}

void KVZItemDelegate::setEditorType(int column, EDITOR kind)
{
    editorTypes.insert(column, kind);
}

void KVZItemDelegate::setEditorType(QSqlTableModel* model, const QString& column, EDITOR kind)
{
    editorTypes.insert(model ? model->fieldIndex(column) : -1, kind);
}
