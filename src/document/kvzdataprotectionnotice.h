#pragma once

// The notice on recording personal data, shown before the first company or person is
// recorded, at most once a run; German only, until the user ticks "nicht mehr anzeigen".
class KVZDataProtectionNotice
{
public:
    // Address of the sample declaration of consent linked from the notice; empty: no link.
    static constexpr const char* ConsentSampleUrlKey = "links/consentSample";

    KVZDataProtectionNotice() = delete;
    static void show();
    // A new run as far as the notice goes: it may come once more (tests start runs).
    static void forgetShown();
};
