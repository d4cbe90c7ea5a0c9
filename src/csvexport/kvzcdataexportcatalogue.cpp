/*
 * Lists the exports on offer and tells how to start each one. A table entry joins the labels, the
 * suggested file name and the kind of company list to a function pointer, through which a caller
 * runs the matching writer class without knowing it. The kind leads on to companyList(), which
 * gives the filter text and settings key for that selection. Both lists are built once and only
 * read afterwards.
 */
#include "kvzcdataexportcatalogue.h"

#include "kvzcdataexport4acceptances.h"
#include "kvzcdataexport4attendees.h"
#include "kvzcdataexport4auxiliaryservices.h"
#include "kvzcdataexport4concerns.h"
#include "kvzcdataexport4deficiencies.h"
#include "kvzcdataexport4delays.h"
#include "kvzcdataexport4deliveries.h"
#include "kvzcdataexport4directives.h"
#include "kvzcdataexport4equipment.h"
#include "kvzcdataexport4material.h"
#include "kvzcdataexport4measures.h"
#include "kvzcdataexport4obstructions.h"
#include "kvzcdataexport4telephonenotices.h"

namespace {
// Turns a writer class into a plain function that fits a table entry. It compiles for W only if
// the class has this constructor and a writeData2File() taking these arguments in this order.
template <class W> bool write(QObject* parent, int reportId, const KVZCDataExport::Request& r)
{
    // The writer lives on the stack, so it is destroyed on return and thereby removes itself from
    // parent's children.
    W writer(parent, reportId);
    return writer.writeData2File(r.options, r.dateFilter, r.from, r.to, r.companyIds, r.sortCriterion,
                                 r.sortFlags, r.fileName);
}

// The macro only marks the text for translation and yields it untranslated; a lookup has to use
// the context KVZCDataExportDialog.
const char* const Remedy = QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Nach Beseitigungsdatum");
const char* const Reworking = QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Nach Aufarbeitungsdatum");
const int Persons = 1, Companies = 2, Both = 3;
} // namespace

const QVector<KVZCDataExportCatalogue::Table>& KVZCDataExportCatalogue::tables()
{
    // Built on the first call and kept until the program ends. An entry's first number equals its
    // position, so a new entry belongs at the end with the next number. The label for a second
    // date is set for deficiencies, delays and obstructions, the three writers that set
    // remedyDateIdx_, and is null for the others.
    static const QVector<Table> all{
        {0, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Abnahmen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Abnahmen.csv"), nullptr, Companies,
         write<KVZCDataExport4Acceptances>},
        {1, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Anwesende Personen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Anwesende Personen.csv"), nullptr, Persons,
         write<KVZCDataExport4Attendees>},
        {2, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Mängel"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Mängel.csv"), Remedy, Companies,
         write<KVZCDataExport4Deficiencies>},
        {3, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Verzüge"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Verzüge.csv"), Reworking, Companies,
         write<KVZCDataExport4Delays>},
        {4, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Behinderungen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Behinderungen.csv"), Remedy, Companies,
         write<KVZCDataExport4Obstructions>},
        {5, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Wichtige Baumaßnahmen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Wichtige Baumaßnahmen.csv"), nullptr, Companies,
         write<KVZCDataExport4Measures>},
        {6, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Weisungen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Weisungen.csv"), nullptr, Companies,
         write<KVZCDataExport4Directives>},
        {7, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Zusatzleistungen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Zusatzleistungen.csv"), nullptr, Companies,
         write<KVZCDataExport4AuxiliaryServices>},
        {8, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Telefonnotizen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Telefonnotizen.csv"), nullptr, Both,
         write<KVZCDataExport4TelephoneNotices>},
        {9, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Bedenkenanmeldungen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Bedenkenanmeldungen.csv"), nullptr, Companies,
         write<KVZCDataExport4Concerns>},
        {10, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Baustoffe"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Baustoffe.csv"), nullptr, Companies,
         write<KVZCDataExport4Material>},
        {11, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Pläne und Dokumente"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Pläne und Dokumente.csv"), nullptr, Both,
         write<KVZCDataExport4Deliveries>},
        {12, QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Geräte und Maschinen"),
         QT_TRANSLATE_NOOP("KVZCDataExportDialog", "Geräte und Maschinen.csv"), nullptr, Companies,
         write<KVZCDataExport4Equipment>},
    };
    return all;
}

const KVZCDataExportCatalogue::Table* KVZCDataExportCatalogue::table(int index)
{
    const QVector<Table>& all = tables();
    // Valid indexes are 0 to 12; -1 or 13 gives nullptr, which callers must check for. The pointer
    // stays valid because the list is static and constant.
    return index >= 0 && index < all.size() ? &all[index] : nullptr;
}

const KVZCDataExportCatalogue::CompanyList* KVZCDataExportCatalogue::companyList(int kind)
{
    // The brackets in the third condition keep the OR together when the text is joined to other
    // conditions by AND.
    static const CompanyList lists[] = {
        {Persons, " category=1", "DataExportDialog/SelectedPersons"},
        {Companies, " category=2", "DataExportDialog/SelectedCompanies"},
        {Both, " (category=1 OR category=2)", "DataExportDialog/SelectedPersonsAndCompanies"},
    };
    // Kinds are compared as whole values, not as bits: 3 finds the combined list, while 0 or 4
    // matches nothing and ends in nullptr.
    for (const CompanyList& list : lists)
        if (list.kind == kind)
            return &list;
    return nullptr;
}
