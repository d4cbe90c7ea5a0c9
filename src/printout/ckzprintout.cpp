/*
 * Sets up and tears down the state that a print run works on. Construction copies fonts and the
 * PDF folder from the configuration, reads the logo settings and then loads header texts, footer
 * texts and logos from the database. The setters choose the output before the run starts.
 * Destruction stores the folder again and closes whatever the run left behind.
 */
#include "ckzprintout.h"

#include "ckzconfig.h"
#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzimagereader.h"

#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

const QString CKzPrintout::TestText = QStringLiteral("Xy");

// Both vectors get their three entries here, because read_page_info may return early without a
// database while the frame code indexes 0 to 2 regardless.
CKzPrintout::CKzPrintout(QObject* parent, const QString& title)
    : QObject(parent), title(title), headerInfos(3), footerTexts(3)
{
    const CKzConfig* config = CKzConfig::self();
    contentsFont = config->contentsFont;
    titleFont = config->titleFont;
    headerFont = config->headerFont;
    footerFont = config->footerFont;
    smallFont = config->smallFont;
    pdfDir = config->pdfDir;
    CKzSettings settings;
    printLogosUnderHeader = settings.value(QLatin1String(PrintLogosUnderHeaderKey), true).toBool();
    logoPrintHeight = settings.value(QLatin1String(LogoPrintHeightKey), DefaultLogoPrintHeight).toInt();
    read_page_info();
}

CKzPrintout::~CKzPrintout()
{
    // A folder chosen through setDir is kept for the next printout by this save. after_print also
    // runs at the end of a normal run, so it has to bear a second call.
    CKzConfig* config = CKzConfig::self();
    config->pdfDir = pdfDir;
    config->save();
    after_print();
}

void CKzPrintout::read_page_info()
{
    QSqlDatabase* db = KVZDocument::database();
    if (!db || !db->isOpen())
        return;
    QSqlQuery query(*db);
    if (query.exec(QStringLiteral("SELECT * FROM kvz"))) {
        const QSqlRecord record = query.record();
        if (query.next()) {
            // A column the table does not have reads as an invalid QVariant, which becomes 0,
            // false or an empty text instead of an error.
            const auto value = [&](const char* column) {
                const int index = record.indexOf(QLatin1String(column));
                return index < 0 ? QVariant() : query.value(index);
            };
            const int logo1Id = value("logo_image_id").toInt();
            const int logo2Id = value("logo2_image_id").toInt();
            logo1Align = value("logo_align").toInt();
            logo2Align = value("logo2_align").toInt();
            const char* const headers[] = {"headline_left", "headline_center", "headline_right"};
            const char* const footers[] = {"footer_left", "footer_center", "footer_right"};
            for (int i = 0; i < 3; ++i) {
                headerInfos[i] = CKzTextInfo{value(headers[i]).toString(), 0, 0, 0};
                footerTexts[i] = value(footers[i]).toString();
            }
            displayEmptyCategories = value("display_empty_categories").toBool();
            if (logo1Id != 0)
                read_image(logo1Id, logo1);
            if (logo2Id != 0)
                read_image(logo2Id, logo2);
            // Two logos with the same alignment would cover each other, so the second moves one
            // place on: 1 becomes 2, 2 becomes 3 and 3 wraps to 1. An alignment of 0 is left
            // alone, since print_logo draws nothing for it.
            if (logo2Align != 0 && logo2Align == logo1Align)
                logo2Align = logo2Align < 3 ? logo2Align + 1 : 1;
        }
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintout"),
                               QStringLiteral("read_page_info"), __LINE__);
}

void CKzPrintout::read_image(int imageId, QImage& image) const
{
    static const QString statement = QStringLiteral("SELECT image FROM image WHERE id=:id");
    // Cleared first, so that a missing row, a failed query or empty data leaves a null image,
    // which the frame code treats as no logo.
    image = QImage();
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), imageId);
    if (query.exec() && query.next()) {
        const QByteArray data = query.value(query.record().indexOf(QStringLiteral("image"))).toByteArray();
        if (!data.isEmpty())
            image = KVZImageReader::fromData(data).image;
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintout"), QStringLiteral("read_image"),
                               __LINE__);
}

void CKzPrintout::setOutput(Output kind)
{
    output = kind;
}

void CKzPrintout::setDir(const QString& folder)
{
    pdfDir = folder;
}

void CKzPrintout::setPath(const QString& path)
{
    pdfPath = path;
}

void CKzPrintout::timeout() {}
