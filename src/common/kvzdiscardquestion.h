#pragma once

#include <QCoreApplication>

class QWidget;

// "Änderungen verwerfen": the one question before changes the user made are dropped, the same
// wherever it comes up. OK lets them go; Abort keeps them and is the default, the answer of
// Return, Escape and the box's close button.
class KVZDiscardQuestion
{
    Q_DECLARE_TR_FUNCTIONS(KVZDiscardQuestion)

public:
    KVZDiscardQuestion() = delete;

    // Whether the user lets the changes go.
    static bool letsGo(QWidget* parent);
};
