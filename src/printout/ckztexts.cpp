/*
 * Supplies the numbered texts of the printouts. A text's id is its position in SourceTexts, and
 * other code names these positions by number, such as 84 and 35 for photo headers, so entries must
 * not be inserted, removed or reordered; an unused position has to keep an empty entry. The first
 * call of self() builds the object, whose constructor translates the defaults into TextList and
 * hands that list to a KVZPrintTextModel. Lookups then go to the model, and resetModel gives it
 * the list again. Placeholders such as %1 stay in the texts for the callers to fill.
 */
#include "ckztexts.h"

#include "kvzprinttextmodel.h"

#include <QCoreApplication>

namespace {
// The default texts in id order (translation context "QObject").
const char* const SourceTexts[CKzTexts::TextCount] = {
    QT_TRANSLATE_NOOP("QObject", "Wetter:"),                                           // 0
    QT_TRANSLATE_NOOP("QObject", "Temperatur: %1°C"),                                  // 1
    QT_TRANSLATE_NOOP("QObject", "Luftfeuchtigkeit: %1%"),                             // 2
    QT_TRANSLATE_NOOP("QObject", " um %1 Uhr"),                                        // 3
    QT_TRANSLATE_NOOP("QObject", "Uhr"),                                               // 4
    QT_TRANSLATE_NOOP("QObject", "Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr"), // 5
    QT_TRANSLATE_NOOP("QObject", "Anwesende:"),                                        // 6
    QT_TRANSLATE_NOOP("QObject", "Bau-Besetzung:"),                                    // 7
    QT_TRANSLATE_NOOP("QObject", "%1 Personen"),                                       // 8
    QT_TRANSLATE_NOOP("QObject", "Leistungsstand:"),                                   // 9
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),                                     // 10
    QT_TRANSLATE_NOOP("QObject", "Verzüge:"),                                          // 11
    QT_TRANSLATE_NOOP("QObject", "Behinderungen:"),                                    // 12
    QT_TRANSLATE_NOOP("QObject", "Abnahmen:"),                                         // 13
    QT_TRANSLATE_NOOP("QObject", "Mängelliste"),                                       // 14
    QT_TRANSLATE_NOOP("QObject", "Mängel:"),                                           // 15
    QT_TRANSLATE_NOOP("QObject", "Mängel ohne Firmenzuordnung:"),                      // 16
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),                                     // 17
    QT_TRANSLATE_NOOP("QObject", "Weisungen:"),                                        // 18
    QT_TRANSLATE_NOOP("QObject", "Zusatzleistungen:"),                                 // 19
    QT_TRANSLATE_NOOP("QObject", "Zusatzleistungen:"),                                 // 20
    QT_TRANSLATE_NOOP("QObject", "Wichtige Baumaßnahmen:"),                            // 21
    QT_TRANSLATE_NOOP("QObject", "Prüfungen / Messungen:"),                            // 22
    QT_TRANSLATE_NOOP("QObject", "Eingriffe in Tragwerke:"),                           // 23
    QT_TRANSLATE_NOOP("QObject", "Besondere Vorkommnisse:"),                           // 24
    QT_TRANSLATE_NOOP("QObject", "Baustoffe:"),                                        // 25
    QT_TRANSLATE_NOOP("QObject", "von Firma: %1"),                                     // 26
    QT_TRANSLATE_NOOP("QObject", "Baustofftemperatur: %1°C"),                          // 27
    QT_TRANSLATE_NOOP("QObject", "Verarbeitungsbedingungen: %1"),                      // 28
    QT_TRANSLATE_NOOP("QObject", "Arbeitsabläufe: %1"),                                // 29
    QT_TRANSLATE_NOOP("QObject", "Probekörper:"),                                      // 30
    QT_TRANSLATE_NOOP("QObject",
                      "Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll."), // 31
    QT_TRANSLATE_NOOP("QObject", "Pläne und Dokumente:"),                                        // 32
    QT_TRANSLATE_NOOP("QObject", "Übergeben an: %1"),                                            // 33
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Leistungsstand"),                           // 34
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Mängel"),                                   // 35
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Behinderungen"),                            // 36
    QT_TRANSLATE_NOOP("QObject", "Datum: %1"),                                                   // 37
    "",                                                    // 38: reserved, the left slot of the page foot
    QT_TRANSLATE_NOOP("QObject", "Baubericht-Nr.: %1 %2"), // 39
    QT_TRANSLATE_NOOP("QObject", "Seite ${page.cur}/${page.count}"),                 // 40
    QT_TRANSLATE_NOOP("QObject", "Seite ${page.cur}/${page.count} "),                // 41
    QT_TRANSLATE_NOOP("QObject", "Baubericht-Nr.:"),                                 // 42
    QT_TRANSLATE_NOOP("QObject", "Baubegehung vom %1"),                              // 43
    QT_TRANSLATE_NOOP("QObject", "Baubegehung vom:"),                                // 44
    QT_TRANSLATE_NOOP("QObject", "Ort        Datum        Unterschrift Bauleitung"), // 45
    QT_TRANSLATE_NOOP("QObject", "Dokument: %1"),                                    // 46
    QT_TRANSLATE_NOOP("QObject", "Sonstige Notizen:"),                               // 47
    QT_TRANSLATE_NOOP("QObject", "Telefonnotizen:"),                                 // 48
    QT_TRANSLATE_NOOP("QObject", "Bedenkenanmeldungen:"),                            // 49
    QT_TRANSLATE_NOOP("QObject", "%1 Mannstunden"),                                  // 50
    QT_TRANSLATE_NOOP("QObject", "Baubesetzung und Stundenlisten:"),                 // 51
    QT_TRANSLATE_NOOP("QObject", "Baustellenbesetzung am %1:"),                      // 52
    QT_TRANSLATE_NOOP("QObject", "Gesamtstunden nach Firmen:"),                      // 53
    QT_TRANSLATE_NOOP("QObject", "am %2"),                                           // 54
    QT_TRANSLATE_NOOP("QObject", "vom %2 bis %3"),                                   // 55
    QT_TRANSLATE_NOOP("QObject", "%1 Mannstunden"),                                  // 56
    QT_TRANSLATE_NOOP("QObject", "- ohne Firmenzuordnung -"),                        // 57
    QT_TRANSLATE_NOOP("QObject", "keine Stunden erfasst"),                           // 58
    QT_TRANSLATE_NOOP("QObject", "Geräte und Maschinen:"),                           // 59
    QT_TRANSLATE_NOOP("QObject", "Zugang: %1 Uhr"),                                  // 60
    QT_TRANSLATE_NOOP("QObject", "Abgang: %1 Uhr"),                                  // 61
    QT_TRANSLATE_NOOP("QObject", "Stillstand: "),                                    // 62
    QT_TRANSLATE_NOOP("QObject", "Einsatzzeit: "),                                   // 63
    QT_TRANSLATE_NOOP("QObject", "Stillstandsgründe: %1"),                           // 64
    QT_TRANSLATE_NOOP("QObject", "Einsatzzeiten:\n"),                                // 65
    QT_TRANSLATE_NOOP("QObject", "Stillstandszeiten:\n"),                            // 66
    QT_TRANSLATE_NOOP("QObject", "Leistungszeit: "),                                 // 67
    QT_TRANSLATE_NOOP("QObject", "Notiz: "),                                         // 68
    QT_TRANSLATE_NOOP("QObject", "Summen:"),                                         // 69
    QT_TRANSLATE_NOOP("QObject", "Geräteeinsatz Zusammenfassung"),                   // 70
    QT_TRANSLATE_NOOP("QObject", "Geräteeinsatz nach Firmen"),                       // 71
    "", // 72: reserved, the left slot of the page foot
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Wichtige Baumaßnahmen"), // 73
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 von Baustoffe"),             // 74
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),                            // 75
    QT_TRANSLATE_NOOP("QObject", "(siehe Fotos)"),                            // 76
    QT_TRANSLATE_NOOP("QObject", "Bilder zum Leistungsstand"),                // 77
    QT_TRANSLATE_NOOP("QObject", "Bilder zur Mängelerfassung"),               // 78
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Behinderungen"),                  // 79
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Wichtige Baumaßnahmen"),          // 80
    QT_TRANSLATE_NOOP("QObject", "Bilder zu Baustoffen"),                     // 81
    QT_TRANSLATE_NOOP("QObject", "1 Bild im Anhang"),                         // 82
    QT_TRANSLATE_NOOP("QObject", "%1 Bilder im Anhang"),                      // 83
    QT_TRANSLATE_NOOP("QObject", "Bild %1 von %2 zu Mangel:"),                // 84
    QT_TRANSLATE_NOOP("QObject", "Bilder mit Mangelzuordnung"),               // 85
    QT_TRANSLATE_NOOP("QObject", "Bilder ohne Mangelzuordnung"),              // 86
    QT_TRANSLATE_NOOP("QObject", "(siehe Foto)"),                             // 87
    QT_TRANSLATE_NOOP("QObject", "(siehe %1 Fotos)"),                         // 88
    QT_TRANSLATE_NOOP("QObject", "Firma: "),                                  // 89
    QT_TRANSLATE_NOOP("QObject", "Fototitel: "),                              // 90
};

// Null until the first call of self(), then the same object for the rest of the run. Nothing here
// deletes or replaces it, so a pointer from self() can be kept.
CKzTexts* instance = nullptr;
} // namespace

// Shared by the class and empty until the constructor has run, so self() has to be called before
// this list is read. Afterwards the constructor has left TextCount entries in it, indexed by id
// from 0 to TextCount - 1.
QStringList CKzTexts::TextList;

// The texts are translated once, during the first call, so the translators have to be installed
// before it. One installed later leaves the list as it is.
CKzTexts* CKzTexts::self()
{
    // instance is assigned only after the constructor has returned. Code that the constructor runs
    // must therefore not call self(), which would still find null and start to build another
    // object.
    if (!instance)
        instance = new CKzTexts();
    return instance;
}

CKzTexts::CKzTexts() : QObject(nullptr)
{
    // The list is static and the loop appends to it. Without the clear, a second construction
    // would put its texts at TextCount and above, while the ids would still find the first set.
    TextList.clear();
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools, so the lookup happens
    // here and must name the same context. An empty entry skips the lookup but still adds a
    // string, which keeps position and id equal for the entries after it. The array is sized by
    // TextCount, so each slot needs an initializer: an omitted one would be a null pointer, which
    // *source dereferences.
    for (const char* source : SourceTexts)
        TextList << (*source ? QCoreApplication::translate("QObject", source) : QString());
    // Has to follow the loop, so that the model starts with the complete list.
    textModel = new KVZPrintTextModel(TextList, this);
}

// Passes the id on without a range check of its own, and the answer may still hold placeholders.
// If the model returns the default for 84, "Bild %1 von %2 zu Mangel:", a caller's arg("2", "5")
// turns it into "Bild 2 von 5 zu Mangel:".
QString CKzTexts::text(int id)
{
    return textModel->text(id);
}

// Initializes the model's settings from TextList once more. The list is not translated again here,
// so the language remains that of the first self() call, and since its order is unchanged the ids
// keep their meaning.
void CKzTexts::resetModel()
{
    textModel->initSettings(TextList);
}
