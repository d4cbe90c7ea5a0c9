/*
 * Carries one list's register, titles, switch and texts as open data, which the table model reads
 * and changes in place.
 */
#pragma once

#include <QObject>
#include <QStringList>

class CompleterStringListModel;

// One auto-text list as the list editor loaded it.
class CompleterInfo : public QObject
{
public:
    CompleterInfo(int registerIndex, const QString& tableTitle, const QString& fieldTitle, bool enabled,
                  bool simple, const QStringList& values, QObject* parent = nullptr);

    void setStrings(const QStringList& values) { entryList = values; }

    int registerIndex;
    QString tableTitle;
    QString fieldTitle;
    bool isEnabled;
    bool isSimple;
    // Set by the table model whenever the switch is written, and not cleared there.
    bool enabledChanged = false;
    QStringList entryList;
    CompleterStringListModel* entryModel = nullptr;
};
