/*
 * Builds a bus event whose type is the given number itself and whose values lie in a vector in the
 * order given, to be read back by index.
 */
#include "kzevent.h"

KzEvent::KzEvent(int number) : QEvent(QEvent::Type(number)) {}

KzEvent::KzEvent(int number, const QVariant& a1) : QEvent(QEvent::Type(number)), arguments{a1} {}

KzEvent::KzEvent(int number, const QVariant& a1, const QVariant& a2)
    : QEvent(QEvent::Type(number)), arguments{a1, a2}
{
}

KzEvent::KzEvent(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3)
    : QEvent(QEvent::Type(number)), arguments{a1, a2, a3}
{
}

KzEvent::KzEvent(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3, const QVariant& a4)
    : QEvent(QEvent::Type(number)), arguments{a1, a2, a3, a4}
{
}

KzEvent::~KzEvent() = default;

QVariant KzEvent::argument(int index) const
{
    // The count given at construction is the limit: with two values, indexes 0 and 1 are valid.
    if (index < 0 || index >= arguments.size())
        return QVariant();
    return arguments.at(index);
}
