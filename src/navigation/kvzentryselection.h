#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One report as the output selection sees it (a row of the all-reports model).
struct KVZSelectionReport
{
    int id = -1;
    QString numberText;       // stored number text, draft mark included
    QString bareNumber;       // digits and index letter
    QString userId;           // author id, may be empty
    int locked = 0;           // 1 locked, 0 draft
    QString numberWithUserId; // number text with "-" and the author id, its draft mark as shown
};

// The choice made in the report selection dialog, turned into report ids and,
// for PDF output, a file name. No widgets, no document: the rows are given.
class KVZEntrySelection
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    struct Choice
    {
        int mode = 4;
        QString from;
        QString to;
        int currentRow = -1; // row of the report shown in the editor
        int outputKind = 0;  // 0 printer, 1 PDF
        QString projectName;
    };

    struct Outcome
    {
        int result = -1; // -1 nothing matched, 1 at least one id
        QList<int> ids;
        bool fileNameSet = false;
        QString fileName;
    };

    // The "Von:"/"Bis:" presets: the lowest and the highest bare number, string
    // ordered, without leading zeros ("99999" and "0" for no reports).
    static void rangePresets(const QList<KVZSelectionReport>& reports, QString& from, QString& to);
    // Puts "0" in front of the bound until it has the digit count of the first report.
    static QString padBound(const QString& bound, int digits);
    static Outcome choose(const QList<KVZSelectionReport>& reports, const Choice& choice);

private:
    static QString fileName(const QList<KVZSelectionReport>& reports, const Choice& choice,
                            const QString& from, const QString& to, bool* set);
};
