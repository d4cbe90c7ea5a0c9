/*
 * Finds where a line of UTF-8 text breaks with few calls to the measuring callback. Doubling
 * probes first bracket the answer between a length to fall back on and one that is too wide; the
 * candidates in between are then listed and narrowed by binary search. Both steps rely on width
 * growing with length. Non-empty text yields at least one byte, so a caller that cuts off the
 * result moves forward.
 */
#include "linefit.h"

#include <algorithm>
#include <vector>

namespace print {
namespace helper {

namespace {
bool continuationByte(char c)
{
    // The top two bits of a continuation byte are 10, so a cut just before such a byte would split
    // a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest prefix length at most `length` that ends between two characters.
size_t characterStartAtOrBelow(const std::string& text, size_t length)
{
    while (length > 0 && length < text.size() && continuationByte(text[length]))
        --length;
    return length;
}
} // namespace

long fitLineBytes(const std::string& text, const std::function<bool(size_t)>& fits)
{
    const size_t lineFeed = text.find('\n');
    const size_t full = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
    if (full == 0)
        return 0;
    size_t firstCharacter = 1;
    while (firstCharacter < full && continuationByte(text[firstCharacter]))
        ++firstCharacter;

    size_t chosen = full;
    if (full > firstCharacter) {
        // The longest candidate of at most `length` bytes, for length < full.
        const auto candidateAtOrBelow = [&](size_t length) {
            const size_t blank = text.rfind(' ', length);
            if (blank != std::string::npos)
                return blank;
            return std::max(firstCharacter, characterStartAtOrBelow(text, length));
        };
        // A leading blank makes the empty stretch the last resort. The loop at the end then counts
        // that blank, so the result is still above zero.
        size_t fitting = text[0] == ' ' ? 0 : firstCharacter;
        size_t tooWide = full;
        bool fullFits = false;
        for (size_t probe = 32;; probe *= 2) {
            const size_t candidate = probe >= full ? full : candidateAtOrBelow(probe);
            if (candidate > fitting) {
                if (!fits(candidate)) {
                    tooWide = candidate;
                    break;
                }
                fitting = candidate;
                if (candidate == full) {
                    fullFits = true;
                    break;
                }
            }
        }
        if (!fullFits) {
            std::vector<size_t> between;
            // Beyond the first blank only a cut before another blank is a candidate; single
            // characters count only while no blank lies before them.
            bool blankBefore = fitting > 0 && text.rfind(' ', fitting - 1) != std::string::npos;
            for (size_t length = fitting; length < tooWide; ++length) {
                const bool blank = text[length] == ' ';
                if (length > fitting &&
                    (blank || (!blankBefore && length >= firstCharacter && !continuationByte(text[length]))))
                    between.push_back(length);
                blankBefore = blankBefore || blank;
            }
            // Here low at -1 stands for the current fitting length and high for the one too wide.
            // For "aaa bbb ccc" with room for 8 bytes, between holds 2, 3 and 7; 3 and 7 fit, so 7
            // is chosen and the blank after it makes the result 8.
            long low = -1;
            long high = long(between.size());
            while (high - low > 1) {
                const long middle = (low + high) / 2;
                if (fits(between[size_t(middle)]))
                    low = middle;
                else
                    high = middle;
            }
            if (low >= 0)
                fitting = between[size_t(low)];
        }
        chosen = fitting;
    }
    while (chosen < text.size() && text[chosen] == ' ')
        ++chosen;
    return long(chosen);
}
} // namespace helper
} // namespace print
