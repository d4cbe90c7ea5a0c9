#pragma once

#include <QBitArray>
#include <QDate>
#include <QList>

// What the list dialog asks of a list across reports.
struct CKzListRequest
{
    QBitArray options; // bit 0: the current report only; 1: also rows without company; 2: chosen companies
    bool dateFilter = false;
    QDate from;
    QDate to;
    QList<int> companyIds;

    bool currentOnly() const { return options.size() > 0 && options.testBit(0); }
    bool withoutCompany() const { return options.size() > 1 && options.testBit(1); }
    bool chosenCompanies() const { return options.size() > 2 && options.testBit(2); }
};
