#pragma once

#include "printbackend.h"
#include "printitems.h"

#include <QStringList>

#include <map>
#include <string>

namespace KvzTest {
// A back end for the layout engine with fixed measures: every character is
// charWidth wide (a line feed 0), every font lineHeight high unless fontHeights
// names it, image sizes come from imageSizes (0 × 0 for any other path). Every
// call is recorded in calls.
class FakeLayoutBackend : public print::backend::BackendInterface, public print::adapter::PrintAdapter
{
public:
    long charWidth = 100;
    long lineHeight = 500;
    std::map<std::string, long> fontHeights;
    std::map<std::string, std::pair<long, long>> imageSizes;
    bool record = true;
    mutable QStringList calls;

    print::backend::BackendInterface* getBackend() override { return this; }

    bool initialize(print::PrintManager*) override;
    bool terminate(print::PrintManager*) override;
    bool printingInitialize(print::PrintManager*) override;
    bool printingTerminate(print::PrintManager*) override;
    print::helper::flags::UNIT getPrintUnit(print::PrintManager*) override;
    bool getPageSize(print::PrintManager*, print::helper::Scale& width,
                     print::helper::Scale& height) override;
    bool prepareFont(print::PrintManager*, const print::helper::Font& font) override;
    bool getLineCharacterCount(print::PrintManager*, const print::string& font, const print::string& text,
                               const print::helper::Scale& width, long& count) override;
    bool getTextWidth(print::PrintManager*, const print::string& font, const print::string& text,
                      print::helper::Scale& width) override;
    bool getFontHeight(print::PrintManager*, const print::string& font,
                       print::helper::Scale& height) override;
    bool drawText(print::PrintManager*, const print::output::fixed::FixedTextItem& item) override;
    bool getImageSize(print::PrintManager*, const print::output::common::ImageItem& item,
                      print::helper::Scale& width, print::helper::Scale& height) override;
    bool drawImage(print::PrintManager*, const print::output::fixed::FixedImageItem& item) override;
    bool drawLine(print::PrintManager*, const print::output::fixed::FixedLineItem& item) override;
    void resetViewport(int value) override;

    // Characters of a UTF-8 text (a line feed counts as one).
    static long characters(const std::string& text);

private:
    void note(const QString& call) const
    {
        if (record)
            calls << call;
    }
};

// "left,top,right,bottom" of a rectangle.
QString rectText(const print::helper::Position& position);
} // namespace KvzTest
