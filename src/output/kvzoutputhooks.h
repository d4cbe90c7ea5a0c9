#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// The dialog that the output commands hand over to: the file-exists question. The
// area that provides it fills the member; an empty member answers as cancelled.
struct KVZOutputHooks
{
    // The replace-or-keep question of the exports that write into a folder (filled at
    // start-up): QDialog::Accepted replaces, Rejected keeps; forAll receives the state of
    // "Für alle" (false after Escape).
    std::function<int(QWidget* parent, const QString& title, const QString& message, bool& forAll)>
        askFileExists;

    static KVZOutputHooks& instance();
    // Back to the empty hooks (tests).
    static void reset();
};
