#pragma once

#include <QSqlDatabase>
#include <QString>

class KVZDocument;

// Keeps the reports in their current form: the draft mark of each number and the
// long texts as HTML. A file written by a save records a stamp saying that all its
// reports are in that form, so the open scans only files without a valid stamp;
// during a session the connection records which reports were written, so the save
// brings only those into form.
class KVZEntryForm
{
public:
    // The meta key of the stamp.
    static constexpr const char* StampKey = "entryFormStamp";

    KVZEntryForm(KVZDocument& doc, QSqlDatabase db);

    // At create, open and the reopen after a save: every report unless the stamp
    // matches the file, then the stamp goes (the working copy changes from here on)
    // and the recording of written reports starts. True when the stamp matched.
    bool bringIntoFormAtOpen();
    // At save, before the copy: the reports written since the open, then the stamp
    // unless a deficiency text was left in a report row.
    void bringChangedIntoForm();

    // The stamp the reports of this connection have now.
    QString currentStamp() const;

private:
    enum class Scope
    {
        All,
        Changed
    };
    void bringIntoForm(Scope scope);
    bool stampMatches() const;
    void removeStamp();
    void writeStamp();
    void recordChanges();

    KVZDocument& doc;
    QSqlDatabase db;
};
