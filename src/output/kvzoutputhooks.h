#pragma once

#include <QList>
#include <QString>

#include <functional>

class KVZDocument;
class QWidget;

// The dialogs that the output commands hand over to: the file-exists question,
// and the table export dialog. The area that
// provides one fills its member; an empty member does nothing (and a question
// answers as cancelled).
struct KVZOutputHooks
{
    // The replace-or-keep question of the exports that write into a folder (filled at
    // start-up): QDialog::Accepted replaces, Rejected keeps; forAll receives the state of
    // "Für alle" (false after Escape).
    std::function<int(QWidget* parent, const QString& title, const QString& message, bool& forAll)>
        askFileExists;
    std::function<void(QWidget* parent, int reportId, int tableIndex, KVZDocument* document,
                       const QString& projectName)>
        runDataExport;

    static KVZOutputHooks& instance();
    // Back to the empty hooks (tests).
    static void reset();
};
