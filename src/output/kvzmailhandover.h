#pragma once

#include "kvzmailcomposer.h"

#include <QCoreApplication>

#include <functional>

class QWidget;

// Hands a mail to the desktop: through xdg-email, which opens a new message in the
// user's mail program, or, where that cannot carry it, as a "mailto:" URL. The
// desktop attaches files for some mail programs only, so the user is told which
// files to attach by hand unless the message trusts the mail program with them.
class KVZMailHandOver
{
    Q_DECLARE_TR_FUNCTIONS(KVZMailDialog)

public:
    static constexpr const char* MailProgram = "xdg-email";

    // The path of xdg-email; empty when it is not installed. Tests replace it.
    static std::function<QString()>& mailProgramProbe();

    // Hands the mail on and returns at once: false when there was nothing to send or the hand-over
    // failed at once. A mail program or opener that refuses it shows the failure box; whenTaken
    // runs once it took the mail (KVZDesktop::openUrl).
    static bool send(QWidget* parent, const KVZMailMessage& message, std::function<void()> whenTaken = {});
};
