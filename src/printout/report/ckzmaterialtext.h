#pragma once

#include <QString>

class CKzSqlRow;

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
    QString document; // the list cell's last line

    // The material columns of a record (material, quantity, unit, process,
    // material_temperature, conditions, workflow, note, document).
    static CKzMaterialText fromRecord(const CKzSqlRow& record, const QString& companyBlock);

    // The report's sentence, closed by a full stop.
    QString compose() const;
    // The list cell: the same pieces without the stop, the document label on a
    // line of its own.
    QString listCell() const;

private:
    QString pieces() const;
};
