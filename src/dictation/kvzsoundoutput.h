#pragma once

#include <optional>

// Whether the system offers a device that plays sound; a test gives the answer instead.
class KVZSoundOutput
{
public:
    KVZSoundOutput() = delete;

    static bool available();
    // The answer available() gives from now on; no value asks the system again.
    static void setAvailableForTest(std::optional<bool> available);
};
