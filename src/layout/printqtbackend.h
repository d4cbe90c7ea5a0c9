#pragma once

#include "printbackend.h"

#include <QFont>
#include <QRect>

#include <map>
#include <memory>

class QPainter;
class QPaintDevice;

namespace print {
namespace backend {

// Measures and draws with a QPainter on a printer, a PDF printer or a QPicture,
// in hundredths of a millimetre on an A4 page. A font or colour name that was
// never created measures and draws with the defaults, an unreadable image draws
// nothing.
class PrintQTBackend : public BackendInterface
{
public:
    explicit PrintQTBackend(QPaintDevice* device);
    ~PrintQTBackend();
    PrintQTBackend(const PrintQTBackend&) = delete;
    PrintQTBackend& operator=(const PrintQTBackend&) = delete;

    // Ends painting on the current device and begins on the new one. A printer's
    // window is the page in the print unit; a picture records that unit as it is.
    void replacePaintdev(QPaintDevice* device);
    static void convert2PrintUnit(PrintManager* manager, const helper::Position& position, QRect& rect);

    bool initialize(PrintManager* manager) override;
    bool terminate(PrintManager* manager) override;
    bool printingInitialize(PrintManager* manager) override;
    bool printingTerminate(PrintManager* manager) override;
    helper::flags::UNIT getPrintUnit(PrintManager* manager) override;
    bool getPageSize(PrintManager* manager, helper::Scale& width, helper::Scale& height) override;
    bool prepareFont(PrintManager* manager, const helper::Font& font) override;
    bool getLineCharacterCount(PrintManager* manager, const string& font, const string& text,
                               const helper::Scale& width, long& count) override;
    bool getTextWidth(PrintManager* manager, const string& font, const string& text,
                      helper::Scale& width) override;
    bool getFontHeight(PrintManager* manager, const string& font, helper::Scale& height) override;
    bool drawText(PrintManager* manager, const output::fixed::FixedTextItem& item) override;
    bool getImageSize(PrintManager* manager, const output::common::ImageItem& item, helper::Scale& width,
                      helper::Scale& height) override;
    bool drawImage(PrintManager* manager, const output::fixed::FixedImageItem& item) override;
    bool drawLine(PrintManager* manager, const output::fixed::FixedLineItem& item) override;
    void resetViewport(int value) override;

    QPainter* painter() const { return activePainter.get(); }
    // The font a name draws with (the defaults for a name never prepared).
    const QFont& font(PrintManager* manager, const string& name);

private:
    static QFont makeFont(PrintManager* manager, const helper::Font& font);
    static QRect offsetRect(PrintManager* manager, const helper::Position& position);

    QPaintDevice* device;
    std::unique_ptr<QPainter> activePainter;
    std::map<string, QFont> fonts;
    std::unique_ptr<QFont> defaultFont;
};
} // namespace backend

namespace adapter {
// Owns the painter back end on the run's device.
class PrintQTAdapter : public PrintAdapter
{
public:
    explicit PrintQTAdapter(QPaintDevice* device) : backend(device) {}
    backend::BackendInterface* getBackend() override { return &backend; }
    void replacePaintdev(QPaintDevice* device) { backend.replacePaintdev(device); }
    backend::PrintQTBackend& qtBackend() { return backend; }

private:
    backend::PrintQTBackend backend;
};
} // namespace adapter
} // namespace print
