#pragma once

#include <QStringListModel>

// The editable entries of one auto-text list; remembers whether they were changed.
class CompleterStringListModel : public QStringListModel
{
    Q_OBJECT

public:
    CompleterStringListModel(const QStringList& strings, QObject* parent = nullptr);

    bool isModified() const { return entriesChanged; }
    void setModified() { entriesChanged = true; }

public slots:
    void sl_dataChanged();

private:
    bool entriesChanged = false;
};
