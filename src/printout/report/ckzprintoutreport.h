#pragma once

#include "ckzprintout.h"
#include "ctext.h"

#include <QFont>
#include <QList>
#include <QMap>
#include <QSet>

// The printout of one or more daily reports: every report is laid out twice, once
// to count its pages and once to draw them.
class CKzPrintoutReport : public CKzPrintout
{
    Q_OBJECT
public:
    CKzPrintoutReport(QObject* parent, const QList<int>& entryIds);
    ~CKzPrintoutReport() override;

    static const QString TimeFormat;                    // "hh:mm"
    static const int MaxPersonTypeStringLength;         // 25
    static const double ImagePageVerticalSpacingFactor; // 0.3

    // Date texts of progress items: a label and the date, or empty for no valid ISO date.
    QString reformatDate4Delays(const QString& isoDate) const;
    QString reformatDate4Deficiencies(const QString& isoDate) const;
    // Appends the cells of a position map to a column in ascending position order.
    void map2data(const QMap<int, QList<CText>>& map, QList<QList<CText>>& column) const;

    // Section readers (one file each under report/): const, they read the report
    // with the given id and append to the columns they are given.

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
};
