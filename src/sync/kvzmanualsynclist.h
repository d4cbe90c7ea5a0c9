#pragma once

#include <QString>
#include <QStringList>

// The diaries exchanged with mobile devices by hand: absolute paths in the order they were
// added, stored in the settings group "manualSynch" (array "syncFiles"). Paths are compared
// exactly, as absolute paths.
class KVZManualSyncList
{
public:
    static constexpr const char* Group = "manualSynch";
    static constexpr const char* Array = "syncFiles";
    static constexpr const char* PathKey = "filePath";

    void read();
    void save() const;

    // Drops the entries whose file no longer exists; true when one was dropped.
    bool purge();
    // Appends the absolute path unless it is there; false when it was there already.
    bool add(const QString& path);
    void remove(const QString& path);
    bool contains(const QString& path) const;
    // The first entry that contains name (case-sensitive); empty when none does.
    QString findContaining(const QString& name) const;

    bool isEmpty() const { return paths.isEmpty(); }
    const QStringList& all() const { return paths; }

private:
    QStringList paths;
};
