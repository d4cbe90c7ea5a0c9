#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The diaries exchanged with mobile devices by hand: absolute paths in the order they were
// added, stored in the settings group "manualSynch" (array "syncFiles"). Like the list of
// automatically synchronised diaries it keeps no copy: questions read the stored list, and each
// change reads it, makes its change and writes it back at once, so two copies of the program
// keep each other's entries. Paths are compared exactly, as absolute paths.
class KVZManualSyncList
{
public:
    static constexpr const char* Group = "manualSynch";
    static constexpr const char* Array = "syncFiles";
    static constexpr const char* PathKey = "filePath";

    // Drops the entries whose file no longer exists; true (and written) when one was dropped.
    bool purge();
    // Appends the absolute path unless it is there; false (nothing written) when it was there.
    bool add(const QString& path);
    void remove(const QString& path);

    QStringList all() const;
    bool isEmpty() const { return all().isEmpty(); }
    bool contains(const QString& path) const;
    // The first entry that contains name (case-sensitive); empty when none does.
    QString findContaining(const QString& name) const;

private:
    static QStringList read(QSettings& settings);
    // Replaces the array whole; the group's other keys stay.
    static void write(QSettings& settings, const QStringList& paths);
};
