/*
 * Adds success results to QSettings, taken from its status after the access.
 */
#include "ckzsettings.h"

CKzSettings::CKzSettings(QObject* parent) : QSettings(parent) {}

bool CKzSettings::save(const QString& key, const QVariant& value)
{
    setValue(key, value);
    return status() == QSettings::NoError;
}

bool CKzSettings::read(const QString& key, QVariant& value)
{
    // Cleared first, so a missing key leaves no old value behind.
    value = QVariant();
    if (!contains(key))
        return false;
    value = QSettings::value(key);
    return status() == QSettings::NoError;
}
