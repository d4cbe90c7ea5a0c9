#pragma once

// The notice on recording personal data, shown when a company is added; German
// only, until the user ticks "nicht mehr anzeigen".
class KVZDataProtectionNotice
{
public:
    KVZDataProtectionNotice() = delete;
    static void show();
};
