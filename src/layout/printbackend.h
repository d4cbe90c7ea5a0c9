#pragma once

#include "printtypes.h"

namespace print {
class PrintManager;

namespace output {
namespace common {
struct ImageItem;
}
namespace fixed {
class FixedTextItem;
class FixedImageItem;
class FixedLineItem;
} // namespace fixed
} // namespace output

namespace backend {
// What the engine needs of a drawing back end: measuring and drawing in the
// print unit. Every answer but the unit is true for success.
class BackendInterface
{
public:
    virtual bool initialize(PrintManager* manager) = 0;
    virtual bool terminate(PrintManager* manager) = 0;
    virtual bool printingInitialize(PrintManager* manager) = 0;
    virtual bool printingTerminate(PrintManager* manager) = 0;
    virtual helper::flags::UNIT getPrintUnit(PrintManager* manager) = 0;
    virtual bool getPageSize(PrintManager* manager, helper::Scale& width, helper::Scale& height) = 0;
    virtual bool prepareFont(PrintManager* manager, const helper::Font& font) = 0;
    virtual bool getLineCharacterCount(PrintManager* manager, const string& font, const string& text,
                                       const helper::Scale& width, long& count) = 0;
    virtual bool getTextWidth(PrintManager* manager, const string& font, const string& text,
                              helper::Scale& width) = 0;
    virtual bool getFontHeight(PrintManager* manager, const string& font, helper::Scale& height) = 0;
    virtual bool drawText(PrintManager* manager, const output::fixed::FixedTextItem& item) = 0;
    virtual bool getImageSize(PrintManager* manager, const output::common::ImageItem& item,
                              helper::Scale& width, helper::Scale& height) = 0;
    virtual bool drawImage(PrintManager* manager, const output::fixed::FixedImageItem& item) = 0;
    virtual bool drawLine(PrintManager* manager, const output::fixed::FixedLineItem& item) = 0;
    virtual void resetViewport(int value) = 0;

protected:
    ~BackendInterface() = default;
};
} // namespace backend

namespace adapter {
// How the manager reaches its back end, asked anew at every use.
class PrintAdapter
{
public:
    virtual backend::BackendInterface* getBackend() = 0;

protected:
    ~PrintAdapter() = default;
};
} // namespace adapter
} // namespace print
