#pragma once

#include "ckzlayoutcache.h"
#include "ckzparagraphlines.h"
#include "ckztextinfo.h"
#include "ctext.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QVector>

class QPainter;
class QPrinter;

// The base of every printout: the output of one print run (printer, PDF file or
// page images for the own preview), the A4 page frame within the configured
// margins, and the text, cell, date and image helpers. A run goes: construct,
// set up the output, open a painter, before_print, per page before_print_page /
// content / after_print_page with new_page between pages, end the painter,
// after_print.
class CKzPrintout : public QObject
{
    Q_OBJECT
public:
    enum Output
    {
        Printer = 0,
        Pdf = 1,
        Picture = 2
    };

    static const QString TestText;
    static constexpr double LogoSpacingFactor = 0.75;
    static constexpr double AreaVerticalMarginFactor4Header = 0.25;
    static constexpr double AreaVerticalMarginFactor4Footer = 0.025;
    static constexpr int ColSpacing = 30;
    static constexpr int SingleLineFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
    static constexpr int MultiLineFlags =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;

    static constexpr const char* PdfExportGroup = "PDFExport";
    static constexpr const char* CompanyListPdfDirKey = "stdCompanyListPDFDir";
    static constexpr const char* DeficiencyListPdfDirKey = "stdDeficiencyListPDFDir";
    static constexpr const char* EntryPdfDirKey = "stdEntryPDFDir";
    static constexpr const char* LogoPrintHeightKey = "Logo/LogoPrintHeight";
    static constexpr const char* PrintLogosUnderHeaderKey = "Logo/printLogosUnderHeader";
    static constexpr int DefaultLogoPrintHeight = 25;
    static constexpr int PrinterResolution = 300;
    static constexpr int FileResolution = 150;
    static constexpr int PreviewPageWidth = 1024;

    CKzPrintout(QObject* parent, const QString& title);
    ~CKzPrintout() override;

    void read_page_info();
    void read_image(int imageId, QImage& image) const;

    void setOutput(Output kind);
    void setDir(const QString& folder);
    void setPath(const QString& path);
    void timeout();

    // Output set-up; false ends the run (cancelled or the file cannot be written).
    bool init(Output kind, const QString& path, bool ask);
    bool init_printer();
    bool set_output(const QString& path, bool ask);
    bool setOutput4PDF(const QString& path, bool ask, int pdfKind, QString dir);
    bool save_picture();
    void update_margins();
    void new_page(QPainter& painter);
    void after_print();
    // Ends the run as failed: the printer job is aborted where the printer
    // allows it, and after_print removes the output and opens no viewer.
    void abandon_output();

    // Page frame. before_print answers false (after an error box) when the
    // margins and bands leave no room for one contents line; the run then ends
    // without a page and after_print neither opens nor previews anything.
    bool before_print(QPainter& painter);
    // The error box that the margins and bands leave no room for the content, or,
    // when fonts are named, that these fonts leave none; the run is marked failed,
    // so that after_print leaves nothing behind.
    void refuse_without_room(const QStringList& fonts = QStringList());
    // The frame's fonts that are larger than their defaults, by the names of the font
    // dialog, when at the default sizes the page would leave room; none otherwise.
    QStringList fonts_taking_the_room(QPainter& painter);
    bool has_room(QPainter& painter);
    void compute_print_area(QPainter& painter);
    QSize page_size() const;
    void before_print_page(QPainter& painter);
    void print_header(QPainter& painter);
    void print_logo(QPainter& painter, const QImage& image, int alignment) const;
    void print_title(QPainter& painter) const;
    void after_print_page(QPainter& painter);
    void print_footer(QPainter& painter) const;
    void print_copyright(QPainter& painter) const;
    void reset_clipping(QPainter& painter);

    // Antialiased text and a black pen two pixels wide, for the rules of a run.
    static void prepare_painter(QPainter& painter);

    // Text, cell, date and image helpers.
    QRect text_area_sl(QPainter& painter, const QString& text) const;
    QRect text_area_ml(QPainter& painter, const QRect& rect, const QString& text, int flags) const;
    void draw_text_sl(QPainter& painter, const QRect& rect, const QString& text) const;
    void draw_text_ml(QPainter& painter, const QRect& rect, const QString& text, int flags) const;
    // A paragraph measured at a width (box: its text_area_ml at (0, 0, width, 0)) drawn
    // at x, y at that same width, so that it wraps where it was measured; the clip
    // is the box, widened as draw_text_ml widens it.
    void draw_paragraph(QPainter& painter, int x, int y, int width, const QRect& box, const QString& text,
                        int flags) const;
    int compute_text_info(QPainter& painter, const QFont& font, QVector<CKzTextInfo>& infos);
    void print_text_info(QPainter& painter, const QFont& font, const QVector<CKzTextInfo>& infos, int y);
    QStringList break_line(QPainter& painter, int width, const QString& text) const;
    static QString cell2str(const QList<CText>& cell);
    static QString cell2str4Portrait(const QList<CText>& cell);
    static QString cell2str4DfcyPortrait(const QList<CText>& cell, int mode);
    static QString getDate4Language(const QDate& date);
    static QString reformat_date(const QString& isoDate);
    static QImage scale_image(int width, int height, QImage& image);
    static QImage cropImage(QImage image);

    // The line height of a font: the single-line box of TestText.
    int lineHeight(QPainter& painter, const QFont& font) const;

    // A paragraph of this many characters or more is laid out once per printout and
    // measured and drawn from those lines (see paragraphLines).
    static constexpr int LongParagraph = 2000;
    // The paragraph wrapped at the width in the painter's font, laid out once for
    // the printout's life.
    std::shared_ptr<const CKzParagraphLines> paragraphLines(QPainter& painter, const QString& text, int width,
                                                            int flags) const;

    QPrinter* printer = nullptr;
    QString title;
    QImage logo1;
    QImage logo2;
    QVector<CKzTextInfo> headerInfos;
    QVector<QString> footerTexts;
    QList<QVector<QString>> rows;
    QFont contentsFont;
    QFont titleFont;
    QFont headerFont;
    QFont footerFont;
    QFont smallFont;
    int pages = 0;
    int page = 0;
    int logo1Align = 0;
    int logo2Align = 0;
    int printWidth = 0;
    int printHeight = 0;
    int headerHeight = 0;
    int logoHeight = 0;
    int logoPrintHeightPx = 0;
    int titleHeight = 0;
    int titleSpacing = 0;
    int footerLineHeight = 0;
    int smallLineHeight = 0;
    int contentTop = 0;
    int contentBottom = 0;
    Output output = Pdf;
    bool displayEmptyCategories = false;
    bool printSignatureLine = false;
    QString pdfDir;
    QString pdfPath;
    QRect paperRect;
    QImage pageImage;
    QStringList pageFiles;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool openPdf = true;
    bool printLogosUnderHeader = true;
    int logoPrintHeight = DefaultLogoPrintHeight;

private:
    bool finishPdf(QString file);
    bool removeOrReport(const QString& file);
    void discardOutput();

    QString pageFolder; // private folder of this run's page images
    bool runFailed = false;
    // About one report text of the longest printed size (2 Mi characters).
    mutable CKzLayoutCache<const CKzParagraphLines> longParagraphs{2 * 1024 * 1024};
};
