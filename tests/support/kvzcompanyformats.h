#pragma once

#include "ckzshared.h"

#include <QList>

namespace KvzTest {
// Sets one company output format: its field indexes (three for format 1, four for
// format 2) and whether its last two positions are bracketed.
inline void setCompanyFormat(int format, const QList<int>& fields, bool penultimateInBrackets,
                             bool lastInBrackets)
{
    if (format == 1) {
        CKzShared::setCompanyOutputFormat1FieldIdx1(fields.at(0));
        CKzShared::setCompanyOutputFormat1FieldIdx2(fields.at(1));
        CKzShared::setCompanyOutputFormat1FieldIdx3(fields.at(2));
        CKzShared::setCompanyOutputFormat1Field2InBrackets(penultimateInBrackets);
        CKzShared::setCompanyOutputFormat1Field3InBrackets(lastInBrackets);
    } else {
        CKzShared::setCompanyOutputFormat2FieldIdx1(fields.at(0));
        CKzShared::setCompanyOutputFormat2FieldIdx2(fields.at(1));
        CKzShared::setCompanyOutputFormat2FieldIdx3(fields.at(2));
        CKzShared::setCompanyOutputFormat2FieldIdx4(fields.at(3));
        CKzShared::setCompanyOutputFormat2Field3InBrackets(penultimateInBrackets);
        CKzShared::setCompanyOutputFormat2Field4InBrackets(lastInBrackets);
    }
}
} // namespace KvzTest
