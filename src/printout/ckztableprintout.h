#pragma once

#include "ckzprintout.h"
#include "cphoto.h"

#include <QBitArray>
#include <QMap>

// The base of the topical list printouts: rows of two to four weighted columns
// fitted to the page, paged twice (counting, then drawing), with the photo
// thumbnails of a row under it and the deficiency photo albums after the table.
// Only one table printout may exist at a time: the key field positions of the
// row records are class-wide, read by the lists' sort functions.
class CKzTablePrintout : public CKzPrintout
{
    Q_OBJECT
public:
    static const QString TimeFormat;

    CKzTablePrintout(QObject* parent, int entryId, const QString& title);
    ~CKzTablePrintout() override;

    // Four-, three- and two-column runs; options and companyIds are the list
    // dialog's choices, which the list's reader has already applied.
    void print(bool pdf, const QBitArray& options, const QList<int>& companyIds, QString fileName,
               double weight1, double weight2, double weight3, double weight4, QString dir);
    void print(bool pdf, const QBitArray& options, const QList<int>& companyIds, QString fileName,
               double weight1, double weight2, double weight3, QString dir);
    void print(bool pdf, const QBitArray& options, const QList<int>& companyIds, QString fileName,
               double weight1, double weight2, QString dir);

    bool init(CKzPrintout::Output output, QString dir, const QString& path, bool ask);
    // No row and no photo for the annex: a run would print a blank page.
    bool nothingToPrint() const
    {
        return rows.isEmpty() && relatedImages_.isEmpty() && unrelatedImages_.isEmpty();
    }

    int calcMinColumnWidth(QPainter& painter, const int& column) const;
    bool calcColumnWidths(int available, int min1, int min2, double weight1, double weight2, int& width1,
                          int& width2) const;
    bool calcColumnWidths(int available, int min1, int min2, int min3, double weight1, double weight2,
                          double weight3, int& width1, int& width2, int& width3) const;
    bool calcColumnWidths(int available, int min1, int min2, int min3, int min4, double weight1,
                          double weight2, double weight3, double weight4, int& width1, int& width2,
                          int& width3, int& width4) const;

    QString reformat_time(const QString& time) const;
    QString firms_cmd(QString table, const QList<int>& companyIds) const;

    // Page layout: one page of rows; true while something remains.
    bool print_page(QPainter& painter, int columnCount, int& row, int& paragraph1, int& paragraph2,
                    int& paragraph3, int& paragraph4, bool countOnly, QVector<QImage>& pendingThumbnails);
    int block_height(QPainter& painter, int row, int columnCount) const;
    int page_count(QPainter& painter, int columnCount) const;

    // Row thumbnails.
    QVector<QImage> getThumbnailsOfRecord(int recordId) const;
    bool checkThumbnails4Page(QVector<QString> row, int recordId, int imageCount, int usedHeight,
                              QVector<QImage> thumbnails) const;
    bool checkThumbnails4Page(QPainter& painter, QVector<QString> row, int columnCount, int rowTop,
                              int usedHeight, int paragraph1, int paragraph2, int paragraph3, int paragraph4,
                              QVector<QImage>& pendingThumbnails) const;
    void printThumbnails(QPainter& painter, QVector<QString> row, int recordId, int imageCount,
                         int& usedHeight, bool countOnly, QVector<QImage>& pendingThumbnails) const;

    // Photo appendix: the pages of album `kind` (1 linked, 2 unlinked photos);
    // counting loads no image.
    int printAlbum(QPainter& painter, QString title, int kind, bool countOnly);
    int printAlbumTitle(QPainter& painter, QString title, bool countOnly);
    void draw_photo_page1(QPainter& painter, int code, const QList<CPhoto>& photos, int photoType,
                          int titleHeight, int kind);
    void draw_photo_page10(QPainter& painter, int code, const QList<CPhoto>& photos, int photoType,
                           int titleHeight, int kind);
    // A deficiency photo's image and its five caption parts; advances the
    // photo numbering. False (nothing appended) when it cannot be read.
    bool getDfcyImage(int photoId, QImage& image, QList<CText>& caption, int kind);
    // Caption cells: cut with "usw..." when the text does not fit; a portrait
    // caption keeps its block from the '$' line on whole.
    void draw_cell(QPainter& painter, const QRect& rect, const QString& text) const;
    void drawCell4Portrait(QPainter& painter, const QRect& rect, const QString& text) const;

    // The paragraphs of a printed cell as paged: split at line feeds; a
    // paragraph taller than the content height further split into its lines.
    QStringList cellPieces(QPainter& painter, const QString& text, int width) const;

    int lastDfcyId_ = 0;
    int dfcyPhotoNo_ = 0;
    int entryId_ = 0;
    int columnWidths_[4] = {0, 0, 0, 0};
    int lineHeight_ = 0;
    int halfLineHeight_ = 0;
    int testTextWidth_ = 0;
    int halfTestTextWidth_ = 0;
    int cellCount_ = 0;
    QMap<int, QList<CPhoto>> relatedImages_;
    int relatedImageCount_ = 0;
    QMap<int, QList<CPhoto>> unrelatedImages_;
    int unrelatedImageCount_ = 0;
    bool showThumbnails_ = false;
    double thumbHeightInch_ = 1.6;
    double thumbWidthInch_ = 1.6;

    static int dateIdx_;
    static int remedyDateIdx_;
    static int companyIdx_;
    static int idIdx_;
    static int imageCntIdx_;

private:
    void run(int columnCount, const QVector<double>& weights, bool pdf, const QString& fileName,
             const QString& dir);
    bool fitColumns(QPainter& painter, int columnCount, const QVector<double>& weights);
    int textHeight(QPainter& painter, const QString& text, int width) const;
    int columnLeft(int column) const;
    bool thumbnailsApply(const QVector<QString>& row) const;
    QSize thumbnailBox() const;
    void drawRowCells(QPainter& painter, const QVector<QString>& row, int columnCount, int y) const;
    void drawRule(QPainter& painter, int y);
    // The end of a row: a gap, its thumbnails, the rule and a gap; false while
    // thumbnails stay pending (the row then gets no rule).
    // The line metrics in the painter's font, unless measured already.
    void measureLines(QPainter& painter);
    void drawPhotoPage(QPainter& painter, int code, const QList<CPhoto>& photos, int photoType,
                       int titleHeight, int kind);
    bool closeRow(QPainter& painter, const QVector<QString>& row, bool thumbnails, int& usedHeight, int& y,
                  bool countOnly, QVector<QImage>& pendingThumbnails);
};
