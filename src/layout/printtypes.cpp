/*
 * Turns numbers into text and lengths into plain numbers: a unit's factor by lookup, a percentage
 * as its share of a reference.
 */
#include "printtypes.h"

#include <sstream>

namespace print {

string conv2str(unsigned long number)
{
    std::ostringstream out;
    out << number;
    return out.str();
}

namespace helper {

long unitFactor(flags::UNIT unit)
{
    switch (unit) {
    case flags::UNIT_PIXEL:
    case flags::UNIT_POINT:
        return 353;
    case flags::UNIT_CENTIMETRE:
        return 1000;
    case flags::UNIT_MILLIMETRE:
        return 100;
    case flags::UNIT_LOMETRIC:
        return 10;
    case flags::UNIT_HIMETRIC:
        return 1;
    default:
        return 0;
    }
}

long Scale::getAbsolutScale(long reference) const
{
    // Multiplying before the integer division keeps the fraction longest: 33 per cent of 250 is
    // 8250 / 100 = 82.
    if (unit == flags::UNIT_PERCENT)
        return value * reference / 100;
    return value;
}
} // namespace helper
} // namespace print
