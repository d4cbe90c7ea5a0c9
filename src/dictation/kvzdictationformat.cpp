#include "kvzdictationformat.h"

namespace {
// The first frame may stand a little after the tag: encoders pad it.
constexpr int FirstFrameSearch = 64 * 1024;
constexpr int ChainedFrames = 3;

// Kilobits per second by bitrate index 1 to 14.
constexpr int Mpeg1Layer1[] = {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
constexpr int Mpeg1Layer2[] = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
constexpr int Mpeg1Layer3[] = {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int Mpeg2Layer1[] = {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256};
constexpr int Mpeg2Layer23[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// Samples per second by version (2.5, reserved, 2, 1) and sample-rate index 0 to 2.
constexpr int SampleRates[4][3] = {
    {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};

quint8 byteAt(const QByteArray& bytes, int at)
{
    return static_cast<quint8>(bytes.at(at));
}
} // namespace

int KVZDictationFormat::frameLength(const QByteArray& bytes, int at)
{
    if (at < 0 || at + 4 > bytes.size() || byteAt(bytes, at) != 0xFF ||
        (byteAt(bytes, at + 1) & 0xE0) != 0xE0)
        return 0;
    const int version = (byteAt(bytes, at + 1) >> 3) & 3;     // 0: 2.5, 1: reserved, 2: 2, 3: 1
    const int layer = 4 - ((byteAt(bytes, at + 1) >> 1) & 3); // 4: reserved
    const int bitrateIndex = byteAt(bytes, at + 2) >> 4;
    const int rateIndex = (byteAt(bytes, at + 2) >> 2) & 3;
    const int padding = (byteAt(bytes, at + 2) >> 1) & 1;
    // A free or a bad bitrate, a reserved version, layer or sample rate: no frame.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    const bool mpeg1 = version == 3;
    const int* kilobits = mpeg1 ? (layer == 1   ? Mpeg1Layer1
                                   : layer == 2 ? Mpeg1Layer2
                                                : Mpeg1Layer3)
                                : (layer == 1 ? Mpeg2Layer1 : Mpeg2Layer23);
    const int bitrate = kilobits[bitrateIndex - 1] * 1000;
    const int sampleRate = SampleRates[version][rateIndex];
    if (layer == 1)
        return (12 * bitrate / sampleRate + padding) * 4;
    const int samplesPerEight = layer == 3 && !mpeg1 ? 72 : 144;
    return samplesPerEight * bitrate / sampleRate + padding;
}

int KVZDictationFormat::audioStart(const QByteArray& bytes)
{
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return 0;
    // The tag's size in four bytes of seven bits each, without its header and footer.
    int size = 0;
    for (int i = 6; i < 10; ++i) {
        if (byteAt(bytes, i) & 0x80)
            return 0;
        size = (size << 7) | byteAt(bytes, i);
    }
    const bool footer = byteAt(bytes, 5) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

bool KVZDictationFormat::isMp3(const QByteArray& bytes)
{
    const int start = audioStart(bytes);
    const int last = qMin(bytes.size() - 4, start + FirstFrameSearch);
    for (int first = start; first <= last; ++first) {
        // Frames follow each other to the end or for a few frames: no chance match of bytes.
        int at = first;
        int frames = 0;
        for (int length = frameLength(bytes, at); length > 0; length = frameLength(bytes, at)) {
            at += length;
            if (++frames == ChainedFrames || at == bytes.size())
                return true;
        }
    }
    return false;
}
