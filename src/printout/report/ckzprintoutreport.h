#pragma once

#include "ckzprintabletext.h"
#include "ckzprintout.h"
#include "cphoto.h"
#include "ctext.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QVector>

#include <array>
#include <functional>

class QPainter;
class QTextDocument;

// The printout of one or more daily reports: every report is laid out twice, once
// to count its pages and once to draw them.
class CKzPrintoutReport : public CKzPrintout
{
    Q_OBJECT
public:
    CKzPrintoutReport(QObject* parent, const QList<int>& entryIds);
    ~CKzPrintoutReport() override;

    static const QString TimeFormat;                    // "hh:mm"
    static const double ImagePageVerticalSpacingFactor; // 0.3

    // Date texts of progress items: a label and the date, or empty for no valid ISO date.
    QString reformatDate4Delays(const QString& isoDate) const;
    QString reformatDate4Deficiencies(const QString& isoDate) const;
    // Appends the cells of a position map to a column in ascending position order.
    void map2data(const QMap<int, QList<CText>>& map, QList<QList<CText>>& column) const;

    // Line metrics of a run, measured from the box of TestText in the contents font.
    struct RunMetrics
    {
        int gapWidth = 0;
        int halfGapWidth = 0;
        int lineHeight = 0;
        int halfLineHeight = 0;
        int headingWidth = 0;
    };
    static RunMetrics runMetrics(const QSize& testTextBox, int printWidth);
    // Antialiased, with a black pen 2 px wide.
    static void preparePainter(QPainter& painter);
    // The run's metrics from the contents font and the print width.
    void measureRun(QPainter& painter);

    // The print run: every report counted, then drawn. An empty id list does nothing.
    void print(CKzPrintout::Output output, const QString& path, bool ask, const QString& dir);
    bool init(CKzPrintout::Output output, QString dir, const QString& path, bool ask, int pdfKind);
    void first_page(QPainter& painter);
    // The page start of every page after the first; printouts with their own page head replace it.
    virtual void next_page(QPainter& painter);
    // The page change of every page start: in the drawing pass the old page's foot, a
    // new sheet and its head; the page counted, the page-break flag set.
    void turnSheet(QPainter& painter);
    void print_document(QPainter& painter);
    void draw_separator(QPainter& painter);
    // The first content line of every page, below the info line.
    int firstContentY() const { return contentTop + infoHeight + lineHeight; }
    // Delay before a PDF written for the printer is opened (100 ms; tests set 0).
    static int pdfOpenDelay;

    // Cells.
    QRect cell_rect(QPainter& painter, const QFont& font, int width, const QList<CText>& cell);
    QRect cell_rect(QPainter& painter, const QFont& font, QRect rect, const QList<CText>& cell);
    QRect cellRect4Workforce(QPainter& painter, const QFont& font, int width, const QList<CText>& cell,
                             int flags);
    int draw_cell(QPainter& painter, const QFont& font, const QPoint& topLeft, int width,
                  const QList<CText>& cell, int breakAfterLine, int flags, bool useGivenFont);
    bool is_empty(const QList<QList<CText>>& rows) const;

    // Info line.
    struct InfoPlacement
    {
        QRect number;
        QRect date;
        QRect page;
    };
    static InfoPlacement placeInfo(const QSize& number, const QSize& date, const QSize& page, int left,
                                   int width, int gap, int top);
    // The report number split at its first "(": the head (with "-" and the user id) and the rest.
    static QPair<QString, QString> splitReportNumber(const QString& number, const QString& userId);
    static QString reportNumberLine(const QString& pattern, const QString& head, const QString& rest);
    void draw_info(QPainter& painter, int top);
    QString get_report_number() const;
    QString get_inspection_datime() const;
    QString get_page_number() const;
    QString reformat_time(const QString& isoTime) const;

    // Rich-text sections.
    bool drawRichText(QPainter& painter, const QList<CText>& heading, const QList<QList<CText>>& rows);
    bool checkRichTextBlock4DrawOnPage(QPainter& painter, const QList<QList<CText>>& cells);

    // Section readers (one file each under report/): const, they read the report
    // with the given id and append to the columns they are given.
    void get_weather(int entryId, QList<QList<CText>>& rows) const;
    void get_progress(int entryId, QList<QList<CText>>& rows) const;
    void get_incidents(int entryId, QList<QList<CText>>& rows) const;
    void get_interventions(int entryId, QList<QList<CText>>& rows) const;
    void get_tests(int entryId, QList<QList<CText>>& rows) const;
    void get_notice(int entryId, QList<QList<CText>>& rows) const;
    void get_sample(int entryId, QList<QList<CText>>& rows) const;
    bool get_printStatus4Notice(int entryId) const;

    QList<int> entryIds;
    int currentEntryId = -1;
    int gapWidth = 0;
    int halfGapWidth = 0;
    int lineHeight = 0;
    int halfLineHeight = 0;
    int headingWidth = 0;
    QFont headingFont;
    QFont smallFont;
    int infoHeight = 0;
    int albumInfoHeight = 0;
    bool drawingPass = false;
    bool printed = false;
    int curY = 0;
    int ruleTop = 0;
    int ruleBottom = 0;
    bool pageBreak = false;
    QSet<int> photoIds1;
    QSet<int> photoIds2;
    QSet<int> photoIds3;
    QSet<int> photoIds4;
    QSet<int> photoIds5;

    // ---- section and photo readers (report/ckzprintoutreport_<section>.cpp) ----
    using Column = QList<QList<CText>>;
    void get_attendee(int entryId, Column& companies, Column& comments) const;
    // Returns the persons of the report; manHours receives its man-hours.
    int get_workforce(int entryId, Column& companiesAndComments, Column& persons, Column& personTypes,
                      Column& workingTimes, Column& breaks, Column& hours, double& manHours) const;
    void get_acceptance(int entryId, Column& companies, Column& descriptions) const;
    void get_defects(int entryId, Column& companies, Column& descriptions, Column& remedies) const;
    void get_advantage(int entryId, Column& companies, Column& descriptions, Column& dueDates) const;
    void get_invalidities(int entryId, Column& companies, Column& descriptions, Column& removalDates) const;
    void get_measures(int entryId, Column& left, Column& right) const;
    void get_tasks(int entryId, int type, Column& companies, Column& descriptions) const;
    void get_concerns(int entryId, Column& companies, Column& descriptions) const;
    void get_telephone_notice(int entryId, Column& companies, Column& descriptions, Column& times) const;
    bool get_printStatus4TelephoneNotice(int entryId) const;
    void get_materials(int entryId, Column& rows) const;
    void get_documents(int entryId, Column& numbers, Column& dates, Column& recipients) const;
    // Adds the operating and down times of the rows read to the two sums.
    void get_equipment(int entryId, Column& equipment, Column& times, Column& remarks, int& operatingMinutes,
                       int& downtimeMinutes) const;
    void get_anonymous_defects(int entryId, Column& rows) const;
    // Decode a photo and append its five caption parts; false when no image was decoded.
    bool get_photo(int photoId, QImage& image, QList<CText>& caption) const;
    bool getDfcyImage(int photoId, QImage& image, QList<CText>& caption) const;
    // The photos of one category (1 to 5) in ascending pos: fills its photo-id set
    // and the places that the captions count from.
    void setAlbumPhotos(int type, const QList<int>& photoIdsByPos);
    // "%1:%2" of a duration in minutes (hours not wrapped, minutes two digits).
    static QString durationText(int minutes);

    QHash<int, int> photoPlaces; // photo id -> place from 1 in its category

    // ---- photo albums (report/ckzprintoutreport_albums.cpp, _captions.cpp) ----
    using PhotoMap = QMap<int, QList<CPhoto>>; // category -> its photos in pos order
    static const int MaxTextRows4Portrait;     // 5
    static const int MaxTextRows4DfcyPortrait; // 5
    // Reads the report's photos with a stored image into the maps of categories 1
    // to 5 and makes the photo-id sets and places describe this report alone.
    void get_photos_info(int entryId, PhotoMap& map1, PhotoMap& map2, PhotoMap& map3, PhotoMap& map4,
                         PhotoMap& map5);
    // The five albums in category order, each from a new page.
    void drawAlbums(QPainter& painter, const PhotoMap (&maps)[5]);
    void drawAlbum(QPainter& painter, PhotoMap photos, QString title);
    int drawAlbumTitle(QPainter& painter, QString title);
    // "(siehe Foto)", "(siehe %1 Fotos)" or empty for the heading of a photo category's section.
    QString getImagesCountText(PhotoMap photos, int type) const;
    void draw_photo_page1(QPainter& painter, int layoutCode, const QList<CPhoto>& photos, int photoType,
                          int titleHeight);
    void draw_photo_page10(QPainter& painter, int layoutCode, const QList<CPhoto>& photos, int photoType,
                           int titleHeight);
    // The page drawer behind both: reads, lays out and draws one album page.
    void drawPhotoPage(QPainter& painter, int layoutCode, const QList<CPhoto>& photos, int photoType,
                       int titleHeight);
    // Caption cells: cut to the rectangle and marked "usw..."; the deficiency form
    // always draws the lines from the one that starts with "$" on.
    void draw_cell(QPainter& painter, const QRect& rect, const QString& text) const;
    void drawCell4DfcyPortrait(QPainter& painter, const QRect& rect, const QString& text) const;

    // ---- page-break checks (report/ckzprintoutreport_pagebreak.cpp) and table rows
    //      (report/ckzprintoutreport_rows.cpp) ----
    // Orphans: true when the cell or row would cross the page bottom before two of
    // its lines stand on the page. Widows: -1 for no forced break, else the line
    // count after which draw_cell or draw_row is to begin the next page (0: move
    // the whole row, forces nothing). The widow checks lay out without painting and
    // restore every pagination field they touched.
    bool checkCell4OrphanLines(QPainter& painter, const QFont& font, const QPoint& topLeft, int width,
                               const QList<CText>& cell);
    int checkCell4WidowLines(QPainter& painter, const QFont& font, const QPoint& topLeft, int width,
                             const QList<CText>& cell);
    bool checkRow4FormFeed(QPainter& painter, const QFont& font, int x1, int width1,
                           const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2);
    bool checkRow4FormFeed(QPainter& painter, const QFont& font, int x1, int width1,
                           const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2, int x3,
                           int width3, const QList<CText>& cell3);
    bool checkRow4OrphanLines(QPainter& painter, const QFont& font, int x1, int width1,
                              const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2);
    bool checkRow4OrphanLines(QPainter& painter, const QFont& font, int x1, int width1,
                              const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                              int x3, int width3, const QList<CText>& cell3);
    int checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                            const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2);
    int checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                            const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2, int x3,
                            int width3, const QList<CText>& cell3);
    int checkRow4WidowLines(QPainter& painter, const QFont& font, int x1, int width1,
                            const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2, int x3,
                            int width3, const QList<CText>& cell3, int x4, int width4,
                            const QList<CText>& cell4);
    // Draws the cells side by side from curY, each column breaking to the next page
    // on its own; answers the y below the tallest column on the row's last page.
    int draw_row(QPainter& painter, const QFont& font, int x1, int width1, const QList<CText>& cell1, int x2,
                 int width2, const QList<CText>& cell2, int breakLine);
    int draw_row(QPainter& painter, const QFont& font, int x1, int width1, const QList<CText>& cell1, int x2,
                 int width2, const QList<CText>& cell2, int x3, int width3, const QList<CText>& cell3,
                 int breakLine);
    int draw_row(QPainter& painter, const QFont& font, int x1, int width1, const QList<CText>& cell1, int x2,
                 int width2, const QList<CText>& cell2, int x3, int width3, const QList<CText>& cell3, int x4,
                 int width4, const QList<CText>& cell4, int breakLine);

    // One cell of a row: the column's x, its width and the cell, the flags it is
    // measured and drawn with, and whether its items are measured in the row's font
    // (their line boxes level with the other columns') and drawn in their own.
    struct RowCell
    {
        int x = 0;
        int width = 0;
        const QList<CText>* cell = nullptr;
        int flags = MultiLineFlags;
        bool givenFont = false;
    };
    using RowCells = QVector<RowCell>;
    // Lines placed by a trial layout of one cell or row column.
    struct WidowCount
    {
        int total = 0;
        int sinceBreak = 0;
        int paragraphsSinceBreak = 0;
        int totalAtBreak = 0;
        QList<int> placed; // line counts of the placed paragraphs, newest first
        void place(int lines);
        void pageBroken();
        void dropSinceBreak();
    };
    // How the rows of two columns treat an empty paragraph (one line, untested)
    // differs from three and four columns (measured and tested like others).
    enum class EmptyParagraphs
    {
        Untested,
        Measured
    };
    // How a row is laid out: the forced-break line, the empty paragraphs, whether
    // each cell's items stand one below the other (else the i-th items of all cells
    // start level), the x of the column rules drawn down to the page bottom before a
    // page break; counts receives the placed lines of every column, bottoms the y at
    // which each column ends on the row's last page.
    struct RowLayout
    {
        int breakLine = -1;
        EmptyParagraphs empties = EmptyParagraphs::Measured;
        bool stacked = false;
        QVector<int> rules;
        QVector<WidowCount>* counts = nullptr;
        QVector<int>* bottoms = nullptr;
    };
    bool rowFormFeed(QPainter& painter, const QFont& font, const RowCells& cells);
    bool rowOrphanLines(QPainter& painter, const QFont& font, const RowCells& cells);
    int rowWidowLines(QPainter& painter, const QFont& font, const RowCells& cells, EmptyParagraphs empties);
    // The row layout behind draw_row, its widow check and the workforce and equipment
    // rows: the columns side by side from curY, each breaking to the next page on its
    // own at paragraph or, for a paragraph taller than a page, line boundaries.
    // Answers the y below the tallest column on the row's last page.
    int layRow(QPainter& painter, const QFont& font, const RowCells& cells, const RowLayout& layout);
    // The rules between the columns of a section table row.
    QVector<int> columnRules(const RowCells& cells) const;
    // The measuring box of a paragraph at a width with the given flags.
    QRect paragraphBox(QPainter& painter, int width, const QString& paragraph,
                       int flags = MultiLineFlags) const;
    // ---- end of page-break checks and table rows ----

    // ---- one- and two-column section tables (report/ckzprintoutreport_tables.cpp) ----
    // How the two columns share the width right of the heading column.
    enum Alignment
    {
        EqualColumns = 0,
        FitLeftColumn = 1,
        FitRightColumn = 2
    };
    struct TwoColumns
    {
        int leftX = 0;
        int leftWidth = 0;
        int rightX = 0;
        int rightWidth = 0;
        int ruleX = 0; // the column rule, in the middle of the gap
    };
    // The width at which the cells of a two-column table are measured for fitting.
    static int halfColumnWidth(int printWidth, int headingWidth, int gapWidth);
    // Widest cells are those measured at halfColumnWidth.
    static TwoColumns twoColumns(int printLeft, int printWidth, int headingWidth, int gapWidth,
                                 int halfGapWidth, Alignment alignment, int widestLeft, int widestRight);
    // A section of one cell per row, or of two cells side by side; 1 when it was
    // laid out, 0 when it was skipped as empty. A word wider than its column is
    // broken into pieces that fit.
    int draw_table(QPainter& painter, const QList<CText>& heading, const QList<QList<CText>>& rows);
    int draw_table(QPainter& painter, const QList<CText>& heading, const QList<QList<CText>>& left,
                   const QList<QList<CText>>& right, Alignment alignment);
    // ---- end of section tables ----

    // ---- section tables of three to six columns ----
    // A three-column section: the heading cell from title and extraHeading, the
    // contents font lowered a point at a time down to 6 pt while the columns do not
    // fit. Answers 0 nothing to print, 1 printed, 2 printed with a lowered font.
    int drawTable4ThreeColumns(QPainter& painter, const QString& title, const QString& extraHeading,
                               const Column& c1, const Column& c2, const Column& c3, double r1, double r2,
                               double r3);
    // The fallback of drawTable4ThreeColumns around any table: table() answers as
    // the three-column draw_table; atLastSize() lays the section out when even the
    // last size tried does not fit. The contents font is back at its entry size after.
    int fitThreeColumns(const QString& title, const std::function<int()>& table,
                        const std::function<void()>& atLastSize);
    // The cells with every word wider than width broken into pieces that fit, each
    // item measured in its own font or else in the cell font (the contents font).
    Column breakWideWords(QPainter& painter, const Column& column, int width) const;
    Column breakWideWords(QPainter& painter, const Column& column, int width, const QFont& cellFont) const;
    // A section's heading cell with every word broken that would reach the table.
    QList<CText> fitHeading(QPainter& painter, const QList<CText>& heading) const;
    QStringList wordPieces(QPainter& painter, const QString& word, int width) const;
    // The three-column table (0 printed, -1 nothing to print, -2 columns do not fit).
    int draw_table(QPainter& painter, const QList<CText>& heading, const Column& column1,
                   const Column& column2, const Column& column3, double ratio1, double ratio2, double ratio3);
    // The rows of a three-column table at the given widths, with heading and rules.
    void drawThreeColumnRows(QPainter& painter, const QList<CText>& heading, const Column& column1,
                             const Column& column2, const Column& column3, const std::array<int, 3>& widths);
    // The four-column table; false when all four columns are empty and not shown.
    bool draw_table(QPainter& painter, const QList<CText>& heading, const Column& column1,
                    const Column& column2, const Column& column3, const Column& column4, Alignment alignment);
    // The rows of a three- or four-column table: their count, the x of the column
    // rules, and the checks and the drawing of row i.
    struct SectionRows
    {
        int count = 0;
        QVector<int> rules;
        std::function<bool(int)> formFeedOrOrphans; // none for four columns
        std::function<int(int)> widow;
        std::function<int(int, int)> draw;
    };
    void drawSectionRows(QPainter& painter, const QList<CText>& heading, const SectionRows& rows);
    bool draw_table4Workforce(QPainter& painter, const QList<CText>& heading, const Column& companyCells,
                              const Column& countCells, const Column& typeCells, const Column& timeCells,
                              const Column& breakCells, const Column& hourCells);
    // The heading cell of a section table at curY, after a new page when it does not
    // fit; answers its height. curY stays at the heading's top and pageBreak is cleared.
    int drawSectionHeading(QPainter& painter, const QList<CText>& heading);
    void drawWorkforceRows(QPainter& painter, const std::array<const Column*, 6>& columns, int rowCount);
    // The workforce rows at the given column positions and widths: a row moves whole
    // to the next page when it fits there; the sum rules stand where a cell reaches
    // threshold below its row's top; a rule under every row, the last one only
    // when asked; the column rules at the persons and time columns.
    void layWorkforceRows(QPainter& painter, const std::array<const Column*, 6>& columns, int rowCount,
                          const std::array<int, 6>& x, const std::array<int, 6>& widths, double threshold,
                          bool ruleUnderLastRow);
    // The workforce and equipment sections of the current report with their headings.
    void printWorkforce(QPainter& painter);
    void printEquipment(QPainter& painter);
    bool draw_table4Equipment(QPainter& painter, const QList<CText>& heading, const Column& equipmentCells,
                              const Column& timeCells, const Column& noteCells);

private:
    // A paragraph measured at width into box, drawn from y and cut at line
    // boundaries over the pages it needs; answers the y below it.
    int paragraphSlices(QPainter& painter, int x, int width, const QRect& box, const QString& text, int y,
                        int flags = MultiLineFlags);
    bool printToPdfForViewer(const QString& path, const QString& dir);
    bool runPasses();
    // A report text laid out in the contents font at the width, once for both passes.
    std::shared_ptr<QTextDocument> richTextDocument(QPainter& painter, const QString& html, int width);

    CKzLayoutCache<QTextDocument> richTexts{CKzPrintableText::MaxCharacters};
};
