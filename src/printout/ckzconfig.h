#pragma once

#include "ckzsettings.h"
#include "kvzphotosize.h"

#include <QFont>
#include <QObject>
#include <QString>

// The print configuration: printout fonts, page margins (mm) and the last PDF and
// logo folders. One per process, read from the settings when it is created and
// written back by save().
class CKzConfig : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* PrintoutGroup = "Printout/";
    static constexpr const char* HeaderFontKey = "Kopfzeile";
    static constexpr const char* TitleFontKey = "Überschriften";
    static constexpr const char* ContentsFontKey = "Normaltext";
    static constexpr const char* FooterFontKey = "Fußzeile";
    static constexpr const char* CopyrightFontKey = "Fußzeile klein";
    static constexpr const char* PdfDirectoryKey = "PDF directory";
    static constexpr const char* LeftMarginKey = "Left Margin";
    static constexpr const char* RightMarginKey = "Right Margin";
    static constexpr const char* TopMarginKey = "Top Margin";
    static constexpr const char* BottomMarginKey = "Bottom Margin";
    static constexpr const char* LogoGroup = "Logo/";
    static constexpr const char* LogoDirectoryKey = "logo directory";

    static constexpr const char* PrintDefaultHeaderFont = "Arial, 10,-1,5,75,0,0,0,0,0";
    static constexpr const char* PrintDefaultTitleFont = "Arial,17,-1,5,75,0,0,0,0,0";
    static constexpr const char* PrintDefaultContentsFont = "Arial,9,-1,5,50,0,0,0,0,0";
    static constexpr const char* PrintDefaultFooterFont = "Arial, 7,-1,5,50,0,0,0,0,0";
    static constexpr const char* PrintDefaultCopyrightFont = "Arial, 5,-1,5,50,0,0,0,0,0";

    static constexpr int DefaultMarginL = 15;
    static constexpr int DefaultMarginR = 15;
    static constexpr int DefaultMarginT = 10;
    static constexpr int DefaultMarginB = 10;
    // The margins the margin dialog offers, in mm.
    static constexpr int MinimumMargin = 0;
    static constexpr int MaximumMargin = 70;
    // The point sizes the font dialog offers.
    static constexpr int MinimumFontSize = 1;
    static constexpr int MaximumFontSize = 512;

    static constexpr int DefaultImageSize = KVZPhotoSize::DefaultImageSize;
    static constexpr int DefaultSketchWidth = KVZPhotoSize::DefaultSketchWidth;
    static constexpr int DefaultSketchHeight = KVZPhotoSize::DefaultSketchHeight;

    // Created on first use, owned by the application object.
    static CKzConfig* self();
    ~CKzConfig() override;

    void set_default_values();
    // Reads every stored value over the current ones; also after another writer
    // (the settings-file import) changed the keys, so that the next save keeps them.
    void read_saved_values();
    void save();

    QFont printout_default_header_font();
    QFont printout_default_title_font();
    QFont printout_default_contents_font();
    QFont printout_default_footer_font();

    // Sets the contents font; the small font takes its face at its own size.
    void printout_contents_font(const QFont& font);

    CKzSettings settings;
    QFont headerFont;
    QFont titleFont;
    QFont contentsFont;
    QFont footerFont;
    QFont smallFont;
    QFont defaultFont;
    int leftMargin = DefaultMarginL;
    int rightMargin = DefaultMarginR;
    int topMargin = DefaultMarginT;
    int bottomMargin = DefaultMarginB;
    QString pdfDir;
    QString logoDir;

private:
    CKzConfig();
    QFont defaultFrom(const char* description);
};
