#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>

class KVZSqlTableModel;
class QModelIndex;

// Maps the columns of one model row to widget properties. Unlike the toolkit's
// mapper it writes only fields whose value differs from the model and from what the field
// showed when it was filled (a field left as it opened writes nothing, also where it
// shows the stored value shortened, a time without its seconds), writes the whole
// row when a mapped widget loses the focus (not to another window, a pop-up or a
// menu, which it only lends the focus to), stores a formatted
// text without visible text as "" and keeps a written field's caret (KVZCaret).
// A field whose validator refuses its text (a time field's "24") is never written.
// With automatic writing it is held as the report tables hold such a cell: the user
// leaving it is warned and brought back (a click does not go on), anything else taking
// the focus lets the text wait, and Escape shows the stored value again.
class KVZDataWidgetMapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow)
    Q_PROPERTY(SubmitPolicy submitPolicy READ submitPolicy WRITE setSubmitPolicy)
public:
    enum SubmitPolicy
    {
        SUBMIT_AUTO = 0,
        SUBMIT_MANUAL = 1
    };
    Q_ENUM(SubmitPolicy)

    explicit KVZDataWidgetMapper(QObject* parent = nullptr);

    void setModel(KVZSqlTableModel* m);
    KVZSqlTableModel* modelOf() const { return model; }
    void clearMapping();
    void addMapping(QWidget* widget, int column, const QByteArray& property);
    void addMapping(QWidget* widget, const QString& column, const QByteArray& property);

    bool setCurrentRow(int row);
    int currentRow();
    bool submit();
    bool revert();
    bool toFirst();
    bool toLast();
    bool toNext();
    bool toPrevious();
    // Whether a mapped field shows a value other than the one it was filled with.
    bool hasChangedField() const;
    // A mapped field holding a text it cannot take; null for none.
    QWidget* refusedField() const;
    void setSubmitPolicy(SubmitPolicy policy) { submitPolicy_ = policy; }
    SubmitPolicy submitPolicy() const { return submitPolicy_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void currentRowChanged(int row);

public slots:
    void slot_model_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    bool isValidRow(int row);
    // The current row after the range check (-1 when it dropped out).
    int checkedRow();
    bool populate(int row, int firstColumn, int lastColumn);
    void populateEmpty();
    bool commit(int row);
    // Whether the value is what the column's field showed when it was filled.
    bool isAsShown(int column, const QVariant& value) const;
    // The column a widget is mapped to; -1 for none.
    int columnOf(const QObject* object) const;
    bool isMapped(QObject* object) const;
    // Holds a field with a refused text on the event; true when the event is used up.
    bool holdRefused(QWidget* widget, QEvent* event);

    KVZSqlTableModel* model = nullptr;
    QMap<int, QPointer<QWidget>> widgetMap;
    QMap<int, QByteArray> propertyMap;
    QMap<int, QVariant> shownValues;
    SubmitPolicy submitPolicy_ = SUBMIT_MANUAL;
    int currentRow_ = -1;
};
