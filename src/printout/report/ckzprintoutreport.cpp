/*
 * Sets up the fonts of a report printout and supplies small helpers that turn dates and position
 * maps into cell content.
 */
#include "ckzprintoutreport.h"

#include <QDate>

const QString CKzPrintoutReport::TimeFormat = QStringLiteral("hh:mm");
const double CKzPrintoutReport::ImagePageVerticalSpacingFactor = 0.3;

CKzPrintoutReport::CKzPrintoutReport(QObject* parent, const QList<int>& ids)
    : CKzPrintout(parent, QString()), entryIds(ids)
{
    printSignatureLine = true;
    // Both fonts are copies of contentsFont, so a later change to it does not reach them.
    headingFont = contentsFont;
    headingFont.setWeight(75);
    smallFont = contentsFont;
    smallFont.setPointSize(contentsFont.pointSize() - 2);
}

CKzPrintoutReport::~CKzPrintoutReport() = default;

namespace {
QString labelledDate(const QString& label, const QString& isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    // An empty or invalid date drops the label too, so no label stands without its date.
    if (isoDate.isEmpty() || !date.isValid())
        return QString();
    return label + CKzPrintout::getDate4Language(date);
}
} // namespace

QString CKzPrintoutReport::reformatDate4Delays(const QString& isoDate) const
{
    return labelledDate(tr("Aufarbeitung bis: "), isoDate);
}

QString CKzPrintoutReport::reformatDate4Deficiencies(const QString& isoDate) const
{
    return labelledDate(tr("Beseitigung bis: "), isoDate);
}

void CKzPrintoutReport::map2data(const QMap<int, QList<CText>>& map, QList<QList<CText>>& column) const
{
    // QMap iterates by ascending key; a gap in the positions adds no empty cell.
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        column << it.value();
}
