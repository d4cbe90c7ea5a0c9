/*
 * Exports construction materials through the run inherited from KVZCDataExport. The constructor
 * sets the slots for date and company, description() maps the query columns to record slots and
 * headings, and writeData2File() passes the description to run(). While a record is filled,
 * quantityText() brings the quantity into its written form.
 */
#include "kvzcdataexport4material.h"

#include "ckzshared.h"

#include <QLocale>

KVZCDataExport4Material::KVZCDataExport4Material(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    // Nine query columns plus company, report number and entry date make twelve slots, 0 to 11.
    recordSize_ = 12;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Material::description()
{
    const QString table = QStringLiteral("entry_constructionmaterial");
    const QStringList columns{QStringLiteral("material"),
                              QStringLiteral("quantity"),
                              QStringLiteral("unit"),
                              QStringLiteral("process"),
                              QStringLiteral("material_temperature"),
                              QStringLiteral("conditions"),
                              QStringLiteral("workflow"),
                              QStringLiteral("note"),
                              QStringLiteral("document")};
    Description d = describe(table, columns);
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("material"));
        record[1] = withCompany ? row.company(CKzShared::getCompany4ReportFormat1) : QString();
        record[2] = row.reportNumber(!withCompany);
        // The raw value is passed on instead of text(), so that quantityText() can try the number
        // conversion itself. It has to be static, as this lambda has no object to call it on.
        record[4] = quantityText(row.value(QStringLiteral("quantity")));
        record[5] = row.text(QStringLiteral("unit"));
        record[6] = row.text(QStringLiteral("process"));
        record[7] = row.text(QStringLiteral("material_temperature"));
        record[8] = row.text(QStringLiteral("conditions"));
        record[9] = row.text(QStringLiteral("workflow"));
        record[10] = row.text(QStringLiteral("note"));
        record[11] = row.text(QStringLiteral("document"));
    };
    d.lineA = 4003;
    d.lineB = 4104;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Baustoffe'");
    d.columns = {{QT_TR_NOOP("Baubericht"), 2},   {QT_TR_NOOP("Erfassungsdatum"), 3},
                 {QT_TR_NOOP("Baustoff"), 0},     {QT_TR_NOOP("Menge"), 4},
                 {QT_TR_NOOP("Einheit"), 5},      {QT_TR_NOOP("Vorgang"), 6},
                 {QT_TR_NOOP("Firma"), 1},        {QT_TR_NOOP("°C"), 7},
                 {QT_TR_NOOP("Verarbeitung"), 8}, {QT_TR_NOOP("Arbeitsablauf"), 9},
                 {QT_TR_NOOP("Memo"), 10},        {QT_TR_NOOP("Dokument"), 11}};
    return d;
}

bool KVZCDataExport4Material::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                             QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                             const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}

QString KVZCDataExport4Material::quantityText(const QVariant& quantity)
{
    const QString text = quantity.toString().trimmed();
    // Whole numbers keep their form: "12" stays "12" and gets no decimals. A text with a decimal
    // comma, such as "12,5", also returns here unchanged, and a null value gives an empty text.
    if (!text.contains(QLatin1Char('.')))
        return text;
    bool number = false;
    const double value = quantity.toDouble(&number);
    // With a German default locale "12.5" becomes "12,50" and "1.239" becomes "1,24", so further
    // decimals are rounded away. A text such as "approx. 3" holds a point but fails the conversion
    // and is returned trimmed.
    return number ? QLocale().toString(value, 'f', 2) : text;
}
