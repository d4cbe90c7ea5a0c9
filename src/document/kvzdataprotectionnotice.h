#pragma once

// The notice on recording personal data, shown when a company is added; German
// only, until the user ticks "nicht mehr anzeigen".
class KVZDataProtectionNotice
{
public:
    // Address of the sample declaration of consent linked from the notice; empty: no link.
    static constexpr const char* ConsentSampleUrlKey = "links/consentSample";

    KVZDataProtectionNotice() = delete;
    static void show();
};
