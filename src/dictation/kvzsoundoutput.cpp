#include "kvzsoundoutput.h"

#include <QLibrary>

namespace {
std::optional<bool>& testAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// The few calls of the GStreamer library that Qt's playback has loaded; no headers are needed
// for them, and without the library nothing can be told.
class GStreamer
{
public:
    GStreamer() : library(QStringLiteral("gstreamer-1.0"), 0)
    {
        resolved = library.load() && resolve(initCheck, "gst_init_check") &&
                   resolve(makeElement, "gst_element_factory_make") &&
                   resolve(findFactory, "gst_element_factory_find") &&
                   resolve(factoryOf, "gst_element_get_factory") && resolve(refSink, "gst_object_ref_sink") &&
                   resolve(unref, "gst_object_unref") && resolve(setState, "gst_element_set_state") &&
                   resolve(childCount, "gst_child_proxy_get_children_count") &&
                   resolve(childAt, "gst_child_proxy_get_child_by_index") &&
                   initCheck(nullptr, nullptr, nullptr);
    }

    // Whether the automatic audio sink, opened, chose a sink that plays; no value when unknown.
    std::optional<bool> automaticSinkPlays()
    {
        if (!resolved)
            return std::nullopt;
        void* sink = makeElement("autoaudiosink", nullptr);
        if (!sink)
            return std::nullopt;
        refSink(sink);
        std::optional<bool> plays;
        // Made ready, the sink has tried the servers and devices and holds the one it chose.
        if (setState(sink, StateReady) != StateChangeFailure && childCount(sink) > 0) {
            void* fakeSink = findFactory("fakesink");
            void* chosen = childAt(sink, 0);
            plays = factoryOf(chosen) != fakeSink;
            unref(chosen);
            if (fakeSink)
                unref(fakeSink);
        }
        setState(sink, StateNull);
        unref(sink);
        return plays;
    }

private:
    // GstState and GstStateChangeReturn values.
    static constexpr int StateNull = 1;
    static constexpr int StateReady = 2;
    static constexpr int StateChangeFailure = 0;

    template <typename F> bool resolve(F& function, const char* name)
    {
        function = reinterpret_cast<F>(library.resolve(name));
        return function != nullptr;
    }

    QLibrary library;
    bool resolved = false;
    int (*initCheck)(int*, char***, void**) = nullptr;
    void* (*makeElement)(const char* factory, const char* name) = nullptr;
    void* (*findFactory)(const char* name) = nullptr;
    void* (*factoryOf)(void* element) = nullptr;
    void* (*refSink)(void* object) = nullptr;
    void (*unref)(void* object) = nullptr;
    int (*setState)(void* element, int state) = nullptr;
    unsigned (*childCount)(void* parent) = nullptr;
    void* (*childAt)(void* parent, unsigned index) = nullptr;
};
} // namespace

bool KVZSoundOutput::available()
{
    if (testAnswer())
        return *testAnswer();
    // Qt's playback takes the sink named there instead; what it does is not known here.
    if (!qEnvironmentVariableIsEmpty("QT_GSTREAMER_PLAYBIN_AUDIOSINK"))
        return true;
    return GStreamer().automaticSinkPlays().value_or(true);
}

void KVZSoundOutput::setAvailableForTest(std::optional<bool> available)
{
    testAnswer() = available;
}
