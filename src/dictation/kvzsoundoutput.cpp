#include "kvzsoundoutput.h"

#include <QAudioDeviceInfo>

namespace {
std::optional<bool>& testAnswer()
{
    static std::optional<bool> answer;
    return answer;
}
} // namespace

bool KVZSoundOutput::available()
{
    if (testAnswer())
        return *testAnswer();
    return !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
}

void KVZSoundOutput::setAvailableForTest(std::optional<bool> available)
{
    testAnswer() = available;
}
