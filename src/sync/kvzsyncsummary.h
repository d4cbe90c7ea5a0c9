#pragma once

#include "kvzreportsynchronisationresult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class QMessageBox;

// The texts of an import's result summary: the block of exchange files of a cloud run and
// the sections of the reports by outcome.
class KVZSyncSummary
{
    Q_DECLARE_TR_FUNCTIONS(KVZReportSynchronisation)

public:
    // The sections of merged, locked, failed, newer-imported and deleted reports, in this
    // order; empty when no record has one of these outcomes.
    static QString reportSections(const QList<KVZReportSynchronisationResult*>& results);
    // The companies a master-data import deleted because its file lacked them, then those it
    // kept although its file lacked them; empty for none.
    static QString companySections(const QStringList& deleted, const QStringList& kept);
    // The block naming the files imported and not; empty when every file was imported.
    static QString fileBlock(const QStringList& imported, const QStringList& notImported);
    // A report number as the summary shows it: digits and one following character that is no
    // white space; empty when it does not begin with a digit.
    static QString shortNumber(const QString& number);
    // Whether a record of that outcome is in the list.
    static bool holds(const QList<KVZReportSynchronisationResult*>& results, int resultCode);

    // Shows a result box's text in a view that scrolls, at most half the screen high, so
    // that the box with its buttons fits the screen however many reports it lists. Called
    // once the box has all its parts: adding one lays the box out anew.
    static void fitToScreen(QMessageBox& box);
};
