/*
 * Stands in for a real print backend in layout tests: it measures text by plain arithmetic and
 * records drawing calls as lines of text through note(). Each character is charWidth wide whatever
 * the font, so line breaks can be worked out by hand. Sizes of fonts and images come from tables
 * the test fills, with fallbacks for unknown entries.
 */
#include "kvzfakelayoutbackend.h"

#include "printmanager.h"

namespace KvzTest {

using print::helper::Scale;

namespace {
// In UTF-8 the bytes after the first of a character have the form 10xxxxxx: "ü" is C3 BC, and BC
// is such a byte.
bool continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

QString rectText(const print::helper::Position& p)
{
    return QStringLiteral("%1,%2,%3,%4").arg(p.left).arg(p.top).arg(p.right).arg(p.bottom);
}

// Counts characters, not bytes: "Tür" has 4 bytes and gives 3.
long FakeLayoutBackend::characters(const std::string& text)
{
    long count = 0;
    for (const char c : text) {
        if (!continuation(c))
            ++count;
    }
    return count;
}

bool FakeLayoutBackend::initialize(print::PrintManager*)
{
    note(QStringLiteral("initialize"));
    return true;
}

bool FakeLayoutBackend::terminate(print::PrintManager*)
{
    note(QStringLiteral("terminate"));
    return true;
}

bool FakeLayoutBackend::printingInitialize(print::PrintManager*)
{
    return true;
}

bool FakeLayoutBackend::printingTerminate(print::PrintManager*)
{
    return true;
}

print::helper::flags::UNIT FakeLayoutBackend::getPrintUnit(print::PrintManager*)
{
    return print::helper::flags::UNIT_HIMETRIC;
}

bool FakeLayoutBackend::getPageSize(print::PrintManager*, Scale& width, Scale& height)
{
    // 21000 by 29700 hundredths of a millimetre is A4 upright.
    width = Scale(print::helper::flags::UNIT_HIMETRIC, 21000);
    height = Scale(print::helper::flags::UNIT_HIMETRIC, 29700);
    return true;
}

bool FakeLayoutBackend::prepareFont(print::PrintManager*, const print::helper::Font& font)
{
    note(QStringLiteral("prepareFont %1").arg(QString::fromStdString(font.getIndexName())));
    return true;
}

// Answers in count how many bytes of text belong on the next line, including a line feed or the
// blanks at the break. With charWidth 200 and width 1000, "aaa bbb ccc" is first cut to "aaa bbb"
// (1400), then to "aaa" (600); with the blank after it, count is 4.
bool FakeLayoutBackend::getLineCharacterCount(print::PrintManager*, const print::string& font,
                                              const print::string& text, const Scale& width, long& count)
{
    Q_UNUSED(font)
    // Only the characters that could fit matter (and one more to see that they do not).
    const long window = std::max(0L, width.value / charWidth) + 1;
    size_t cut = 0;
    // Cutting first keeps the cost low for long texts; the cut falls between characters, not
    // inside one.
    for (long chars = 0; cut < text.size(); ++cut) {
        if (!continuation(text[cut]) && chars++ == window + 1)
            break;
    }
    const size_t feed = text.find('\n');
    // A line feed ends the line and stays part of it.
    std::string candidate = text.substr(0, std::min(cut, feed == std::string::npos ? cut : feed + 1));
    count = 0;
    if (candidate.empty())
        return true;
    auto measure = [&](const std::string& part) {
        long chars = characters(part);
        // The line feed takes no width.
        if (!part.empty() && part.back() == '\n')
            --chars;
        return chars * charWidth;
    };
    // Breaks at the last blank as long as there is one, then character by character. A single
    // character is kept even if it is too wide, so that the caller moves forward.
    while (characters(candidate) > 1 && measure(candidate) > width.value) {
        const size_t blank = candidate.rfind(' ');
        if (blank != std::string::npos) {
            candidate.resize(blank);
            continue;
        }
        size_t last = candidate.size() - 1;
        // Steps back to the first byte of the last character, so a multi-byte one is removed
        // whole.
        while (last > 0 && continuation(candidate[last]))
            --last;
        candidate.resize(last);
    }
    size_t end = candidate.size();
    // Blanks at the break go with this line, so the next one starts with a word.
    while (end < text.size() && text[end] == ' ')
        ++end;
    count = long(end);
    return true;
}

bool FakeLayoutBackend::getTextWidth(print::PrintManager*, const print::string&, const print::string& text,
                                     Scale& width)
{
    width = Scale(print::helper::flags::UNIT_HIMETRIC, characters(text) * charWidth);
    return true;
}

bool FakeLayoutBackend::getFontHeight(print::PrintManager*, const print::string& font, Scale& height)
{
    // A font without an entry of its own gets lineHeight.
    const auto own = fontHeights.find(font);
    height = Scale(print::helper::flags::UNIT_HIMETRIC, own == fontHeights.end() ? lineHeight : own->second);
    return true;
}

bool FakeLayoutBackend::drawText(print::PrintManager* manager,
                                 const print::output::fixed::FixedTextItem& item)
{
    // The item is const, so the variables are handled in a copy, and the note shows the text after
    // that step.
    print::string text = item.text;
    if (item.useVars)
        manager->getVarPool().prepareString(text);
    note(QStringLiteral("text %1 %2 %3")
             .arg(rectText(item.position), QString::fromStdString(item.color), QString::fromStdString(text)));
    return true;
}

bool FakeLayoutBackend::getImageSize(print::PrintManager*, const print::output::common::ImageItem& item,
                                     Scale& width, Scale& height)
{
    const auto known = imageSizes.find(item.path);
    // An unknown path gives 0 by 0 pixels and still reports success.
    const std::pair<long, long> size = known == imageSizes.end() ? std::make_pair(0L, 0L) : known->second;
    width = Scale(print::helper::flags::UNIT_PIXEL, size.first);
    height = Scale(print::helper::flags::UNIT_PIXEL, size.second);
    return true;
}

bool FakeLayoutBackend::drawImage(print::PrintManager*, const print::output::fixed::FixedImageItem& item)
{
    note(QStringLiteral("image %1 %2").arg(rectText(item.position), QString::fromStdString(item.path)));
    return true;
}

bool FakeLayoutBackend::drawLine(print::PrintManager*, const print::output::fixed::FixedLineItem& item)
{
    note(QStringLiteral("line %1 %2").arg(rectText(item.position), QString::fromStdString(item.color)));
    return true;
}

void FakeLayoutBackend::resetViewport(int value)
{
    note(QStringLiteral("resetViewport %1").arg(value));
}
} // namespace KvzTest
