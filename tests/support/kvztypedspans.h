#pragma once

#include <QMetaType>
#include <QTime>
#include <QVector>

namespace KvzTest {
// A start and an end time as a user types them into two time fields one after
// the other, and the times they stand for.
struct TypedSpan
{
    const char* from = "";
    const char* to = "";
    QTime fromTime;
    QTime toTime;
};

// Three and four digits, a colon, a point, an hour alone, and a span past midnight.
inline const QVector<TypedSpan>& typedSpans()
{
    static const QVector<TypedSpan> spans{{"700", "1630", QTime(7, 0), QTime(16, 30)},
                                          {"0615", "1400", QTime(6, 15), QTime(14, 0)},
                                          {"7:45", "12", QTime(7, 45), QTime(12, 0)},
                                          {"7.30", "16.45", QTime(7, 30), QTime(16, 45)},
                                          {"22", "530", QTime(22, 0), QTime(5, 30)}};
    return spans;
}
} // namespace KvzTest

Q_DECLARE_METATYPE(KvzTest::TypedSpan)
