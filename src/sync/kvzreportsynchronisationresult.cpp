/*
 * Builds the plain record that holds the outcome of one imported report; the values are stored as
 * given, without checks.
 */
#include "kvzreportsynchronisationresult.h"

// Leaves resultCode at 0, which is none of the Code values, so a result made this way says nothing
// until its fields are filled.
KVZReportSynchronisationResult::KVZReportSynchronisationResult(QObject* parent) : QObject(parent) {}

KVZReportSynchronisationResult::KVZReportSynchronisationResult(const QString& exchangeFile,
                                                               const QString& reportNumber,
                                                               const QString& diaryNumber,
                                                               const QString& userId, bool replaced,
                                                               int resultCode, QObject* parent)
    : QObject(parent), exchangeFile(exchangeFile), reportNumber(reportNumber), diaryNumber(diaryNumber),
      userId(userId), replaced(replaced), resultCode(resultCode)
{
}

KVZReportSynchronisationResult::~KVZReportSynchronisationResult() = default;
