#pragma once

#include <QByteArray>

// The form a dictation is kept in: an mp3 recording, MPEG audio frames after an optional ID3v2
// tag. A file is taken as a dictation only in this form, which the player plays.
class KVZDictationFormat
{
public:
    KVZDictationFormat() = delete;

    // Whether the bytes begin as MPEG audio does: after the tag, frames that follow each other,
    // each header where the frame before it ends, for three frames or to the end of the bytes.
    static bool isMp3(const QByteArray& bytes);

private:
    // The length of the MPEG audio frame whose header begins at `at`; 0 where none begins.
    static int frameLength(const QByteArray& bytes, int at);
    // Where the audio begins: after an ID3v2 tag, or at 0.
    static int audioStart(const QByteArray& bytes);
};
