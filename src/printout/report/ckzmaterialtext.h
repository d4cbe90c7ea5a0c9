#pragma once

#include <QString>

// The running text of one construction material row ("Beton, 2,50 m³, ..., von
// Firma: ..., Baustofftemperatur: -5°C."), shared by every printout of materials.
struct CKzMaterialText
{
    QString material;
    QString quantity; // as read: a text with a full stop is written in the locale
    double quantityValue = 0;
    QString unit;
    QString process;
    QString companyBlock; // empty: no company clause
    QString temperature;  // any whole number but 0 gives the temperature clause
    QString conditions;
    QString workflow;
    QString note;

    QString compose() const;
};
