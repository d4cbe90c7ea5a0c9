#pragma once

#include <optional>

// Whether playback reaches a sound output. Qt Multimedia plays through GStreamer's automatic
// audio sink, which opens the first sound server or device that answers and, where none does,
// puts a fake sink in its place that plays on in silence without any error. The check opens that
// sink as playback does and looks at what it chose. A test gives the answer instead.
class KVZSoundOutput
{
public:
    KVZSoundOutput() = delete;

    // False only when the automatic sink found no output; true also when that cannot be told
    // (GStreamer not found, a sink of the user's own through QT_GSTREAMER_PLAYBIN_AUDIOSINK).
    static bool available();
    // The answer available() gives from now on; no value asks GStreamer again.
    static void setAvailableForTest(std::optional<bool> available);
};
