<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>CKzConfigDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Sample header</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Sample headings</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Sample body text</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Sample footer</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Body text</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
</context>
<context>
    <name>CKzMangelListeDialog</name>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Selection of defects</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>By &amp;date</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>By rectification date</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>By company name</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>Additional company &amp;list with total hours</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Photos within the list</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Photos as an appendix</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Photos not assigned to defects</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defects of &amp;all reports</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defects from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>&amp;Only defects of the company</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defects &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of hindrances</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Selection of hindrances</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Hindrances of &amp;all reports</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Hindrances from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>&amp;Only hindrances of the company</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Hindrances &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Selection of delays</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Delays of &amp;all reports</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Delays from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>&amp;Only delays of the company</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Delays &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of instructions</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Selection of instructions</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Instructions of &amp;all reports</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Instructions from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>&amp;Only instructions of the company</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Instructions &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional work</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Selection of additional work</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Additional work of &amp;all reports</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Additional work from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>&amp;Only additional work of the company</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Additional work &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of materials</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Selection of materials</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Materials of &amp;all reports</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Materials from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>&amp;Only materials of the company</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materials &amp;without company</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Print list of key construction activities</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Selection of construction activities</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Construction activities of &amp;all reports</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Construction activities from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>&amp;Only construction activities of the company</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Construction activities &amp;without company</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Print list of drawings and documents</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Selection of drawings and documents</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Drawings and documents of &amp;all reports</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Drawings and documents from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>&amp;Only drawings and documents of the company</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Drawings and documents &amp;without company</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Site staffing and timesheets</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Selection of site staffing</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Site staffing of &amp;all reports</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Site staffing from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>&amp;Only site staffing of the company</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>Also site staffing &amp;without company</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Selection of equipment and machinery</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Equipment and machinery of &amp;all reports</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Equipment and machinery from current &amp;report</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>&amp;Only equipment and machinery of the company</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>Also equipment and machinery &amp;without company</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>Additional company &amp;list with total operating times</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date recorded</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>By recovery date</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>You have not selected a company!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Einträge!</source>
        <translation>The selected date range contains no entries!</translation>
    </message>
    <message>
        <source>Der aktuelle Baubericht enthält keine Einträge für diese Liste!</source>
        <translation>The current report contains no entries for this list!</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keine Einträge für diese Liste!</source>
        <translation>The construction diary contains no entries for this list!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!</source>
        <translation>The selected date range contains only entries without a company, and these are not included!</translation>
    </message>
    <message>
        <source>Es gibt nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!</source>
        <translation>There are only entries without a company, and these are not included!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben im ausgewählten Datumsbereich keine Einträge!</source>
        <translation>The selected companies have no entries in the selected date range!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben keine Einträge!</source>
        <translation>The selected companies have no entries!</translation>
    </message>
    <message>
        <source>Mängelliste.pdf</source>
        <translation>Defect list.pdf</translation>
    </message>
    <message>
        <source>Behinderungen.pdf</source>
        <translation>Hindrances.pdf</translation>
    </message>
    <message>
        <source>Verzüge.pdf</source>
        <translation>Delays.pdf</translation>
    </message>
    <message>
        <source>Weisungen.pdf</source>
        <translation>Instructions.pdf</translation>
    </message>
    <message>
        <source>Zusatzleistungen.pdf</source>
        <translation>Additional work.pdf</translation>
    </message>
    <message>
        <source>Baustoffe.pdf</source>
        <translation>Materials.pdf</translation>
    </message>
    <message>
        <source>Baumaßnahmen.pdf</source>
        <translation>Construction activities.pdf</translation>
    </message>
    <message>
        <source>Pläne_Dokumente.pdf</source>
        <translation>Drawings_Documents.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung.pdf</source>
        <translation>Site staffing.pdf</translation>
    </message>
    <message>
        <source>Geräteeinsatz.pdf</source>
        <translation>Equipment use.pdf</translation>
    </message>
</context>
<context>
    <name>CKzMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Rectify by: </translation>
    </message>
</context>
<context>
    <name>CKzPhotoRowReader</name>
    <message>
        <source>Bild nicht gedruckt, zu groß (%1)</source>
        <translation>Photo not printed, too large (%1)</translation>
    </message>
</context>
<context>
    <name>CKzPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Cell phone:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
</context>
<context>
    <name>CKzPrintPreview</name>
    <message>
        <source>Seite %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>CKzPrintout</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Seitenränder lassen keinen Platz für den Inhalt.</source>
        <translation>The page margins leave no room for the content.</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Save as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>The file
%1
already exists and cannot be overwritten.
Please check
- whether the file is already open
- your write permissions for the file.</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Headings</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Body text</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>Die Schriftgrößen lassen keinen Platz für den Inhalt: %1.
Wählen Sie unter „Schriftarten ändern“ kleinere Schriften.</source>
        <translation>The font sizes leave no room for the content: %1.
Choose smaller fonts under "Change fonts".</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recover by: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDeliveries</name>
    <message>
        <source>Übergeben am: </source>
        <translation>Handed over on: </translation>
    </message>
    <message>
        <source>Plandatum: </source>
        <translation>Drawing date: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Print equipment use</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>The selected date range contains no equipment use!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Downtime: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Operating times: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Productive times: </translation>
    </message>
    <message>
        <source>Der aktuelle Baubericht enthält keinen Geräteeinsatz!</source>
        <translation>The current report contains no equipment use!</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keinen Geräteeinsatz!</source>
        <translation>The construction diary contains no equipment use!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!</source>
        <translation>The selected date range contains only equipment use without a company, and it is not included!</translation>
    </message>
    <message>
        <source>Es gibt nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!</source>
        <translation>There is only equipment use without a company, and it is not included!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben im ausgewählten Datumsbereich keinen Geräteeinsatz!</source>
        <translation>The selected companies have no equipment use in the selected date range!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben keinen Geräteeinsatz!</source>
        <translation>The selected companies have no equipment use!</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Recorded on: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Rectify by: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutReport</name>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recover by: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Rectify by: </translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
    <message>
        <source>/Kelvodex.pdf</source>
        <translation>/Kelvodex.pdf</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>The file
%1
cannot be written.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>The section %1 could not be formatted.
Please choose a font size smaller than 6 points.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>The section %1 could not be formatted.
 The font size has been reduced.</translation>
    </message>
    <message>
        <source>[Text gekürzt: gedruckt sind die ersten %1 von %2 Zeichen.]</source>
        <translation>[Text shortened: the first %1 of %2 characters are printed.]</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutSettings</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Bottom:</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutTimeRecording</name>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Print site staffing</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>The selected date range contains no reports!</translation>
    </message>
</context>
<context>
    <name>CKzProjectLogoDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Show logos below the header</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Logo height in print:</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Edit logo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>First logo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Second logo</translation>
    </message>
</context>
<context>
    <name>CKzProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insert new logo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Remove current logo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centered</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alignment:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Select logo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Images (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Das Bild
%1
ist zu groß (%2) und wird nicht als Logo übernommen.</source>
        <translation>The image
%1
is too large (%2) and is not taken as a logo.</translation>
    </message>
    <message>
        <source>Das gespeicherte Logo ist zu groß (%1) und kann weder angezeigt noch gedruckt werden.</source>
        <translation>The stored logo is too large (%1) and can be neither shown nor printed.</translation>
    </message>
    <message>
        <source>Das gespeicherte Logo kann nicht gelesen werden und wird nicht gedruckt.</source>
        <translation>The stored logo cannot be read and is not printed.</translation>
    </message>
    <message>
        <source>Es bleibt gespeichert, bis Sie es entfernen oder ersetzen.</source>
        <translation>It stays stored until you remove or replace it.</translation>
    </message>
</context>
<context>
    <name>CKzSummaryPrintout</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>The file
%1
cannot be written.</translation>
    </message>
</context>
<context>
    <name>CKzTablePrintout</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>The table could not be formatted.
Please choose a font size smaller than 6 points.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>The table could not be formatted.
 The font size has been reduced.</translation>
    </message>
    <message>
        <source>usw...</source>
        <translation>etc...</translation>
    </message>
</context>
<context>
    <name>CKzWorkforceCells</name>
    <message>
        <source>Person</source>
        <extracomment>A row's sum of persons, beside its count: written as in the printout text "%1 Personen"</extracomment>
        <translation>person</translation>
    </message>
    <message>
        <source>Personen</source>
        <extracomment>A row's sum of persons, beside its count: written as in the printout text "%1 Personen"</extracomment>
        <translation>persons</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <extracomment>After hours, as in "7,50 Mannstunden": written as in the printout text "%1 Mannstunden"</extracomment>
        <translation>man-hours</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>CompleterEditor</name>
    <message>
        <source>Beispiel "Beton":</source>
        <translation>Example "concrete":</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>partly cloudy</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>mostly cloudy</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>overcast</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Precipitation</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>dry</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>drizzle</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>rain</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>showers</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>hail</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>snow</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>thunderstorm</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>fog</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>windy</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>gusty</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>stormy</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cement, aggregates, admixtures, additions</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Site-mixed concrete..., with aggregate..., additives..., cement content...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Ready-mixed concrete..., list of concrete mixes..., list of vehicles...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Precast concrete elements..., component..., construction phase...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Reinforcing steel..., grade...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>delivered</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>stored</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>Delivery ticket no.:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>Batch no.:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Storage location:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Installation location:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction activities</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Placing concrete, concrete temp., air temp., weather...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Stripping formwork...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curing, method, duration...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Concrete test specimens..., designation..., component..., test result...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Fresh concrete testing..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Structural interventions</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>General foreman(s)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Foreman</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Laborer</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Stairwell</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Edit auto-complete</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Enable text suggestions:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Switches all auto-complete lists on</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Switches all auto-complete lists off</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Adds an entry to the current auto-complete list</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Removes the selected entry from the auto-complete list</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Deletes all entries of the current auto-complete list</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Resets everything to the factory settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;New entry&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Reset all auto-complete lists</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>All auto-complete lists will be reset to the factory settings.
All text suggestions you have entered will be deleted!</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Kelvodex
Version %1

Das Bautagebuch für Bauleiter.
© Tramveld - Software. Alle Rechte vorbehalten.</source>
        <translation>Kelvodex
Version %1

The construction diary for site managers.
© Tramveld - Software. All rights reserved.</translation>
    </message>
    <message>
        <source>Für Kelvodex ist keine Online-Hilfe eingerichtet.
Tipps zur Bedienung zeigt „Hilfe › Tips und Tricks“.</source>
        <translation>No online help is set up for Kelvodex.
Tips on its use are shown under “Help › Tips and tricks”.</translation>
    </message>
</context>
<context>
    <name>KVZAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Play voice recording</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Set volume</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Playback position</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Total length of the recording</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Set playback position</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Skip back 5 seconds
You can also use the key combination Ctrl + Left arrow</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Play / Pause
You can also use the key combination Ctrl + Down arrow</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Skip forward 5 seconds
You can also use the key combination Ctrl + Right arrow</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Delete recording</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Close and keep the text</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Close and discard the text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>recorded on %1 at %2</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Audio player</translation>
    </message>
    <message>
        <source>Die Aufnahme kann nicht abgespielt werden.
%1</source>
        <translation>The recording cannot be played.
%1</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>Should the %1be deleted?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>The text has been changed.

Discard the changes?</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Delete dictation</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>Should the %1really be deleted?</translation>
    </message>
    <message>
        <source>Es wurde kein Gerät zur Tonausgabe gefunden.
Die Aufnahme läuft, ist aber nicht zu hören. Schließen Sie Lautsprecher oder Kopfhörer an oder prüfen Sie die Toneinstellungen des Systems.</source>
        <translation>No sound output device was found.
The recording is playing but cannot be heard. Connect speakers or headphones or check the system's sound settings.</translation>
    </message>
    <message>
        <source>Strg + Pfeil unten</source>
        <translation>Ctrl + Down arrow</translation>
    </message>
    <message>
        <source>Diktat anhalten / fortsetzen</source>
        <translation>pause / resume dictation</translation>
    </message>
    <message>
        <source>Strg + Pfeil links</source>
        <translation>Ctrl + Left arrow</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen</source>
        <translation>skip back 5 seconds</translation>
    </message>
    <message>
        <source>Strg + Pfeil rechts</source>
        <translation>Ctrl + Right arrow</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen</source>
        <translation>skip forward 5 seconds</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:</source>
        <translation>Please play the dictation and type the text into the text field. The following key combinations are available:</translation>
    </message>
    <message>
        <source>Sie ist keine Tonaufnahme im mp3-Format.</source>
        <translation>It is not a sound recording in mp3 format.</translation>
    </message>
</context>
<context>
    <name>KVZAudioRecordDialog</name>
    <message>
        <source>Mit der Tramveld App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>With the Tramveld app you can easily dictate texts on site and transcribe them later in the office. There is no audio dictation for this field yet.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Tramveld App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Please use the Tramveld app to record dictations directly on site.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Kelvodex hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Kelvodex starten:</source>
        <translation>Alternatively, you can record dictations in mp3 format with another program and add the mp3 file to the Kelvodex file.

To do so, you can register your preferred recording program and start it directly from Kelvodex in future:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Click to register your preferred recording program</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Start program</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Click to start your preferred recording program</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Kelvodex hinzu:</source>
        <translation>Once you have recorded the dictation, please add the mp3 file to the Kelvodex file:</translation>
    </message>
    <message>
        <source>Tramveld App</source>
        <translation>Tramveld app</translation>
    </message>
    <message>
        <source>Anklicken um die Tramveld App Seite im Play Store zu öffnen</source>
        <translation>Click to open the Tramveld app page in the Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Add recording</translation>
    </message>
    <message>
        <source>Anklicken um dem Kelvodex ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Click to add a dictation in mp3 format to the Kelvodex file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Diktat erstellen</source>
        <translation>Record dictation</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Select recording program</translation>
    </message>
    <message>
        <source>Programmdateien (*.desktop);;Alle Dateien (*.*)</source>
        <translation>Program files (*.desktop);;All files (*.*)</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Start recording program</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf 'Programm wählen'.</source>
        <translation>No recording program has been registered.
To register your preferred recording program, click 'Choose program'.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Select dictation</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictations (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Add dictation</translation>
    </message>
    <message>
        <source>Das Diktat wurde dem Kelvodex hinzugefügt.</source>
        <translation>The dictation has been added to the Kelvodex file.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tonaufnahme im mp3-Format und wurde nicht hinzugefügt.</source>
        <translation>The file %1 is not a sound recording in mp3 format and was not added.</translation>
    </message>
</context>
<context>
    <name>KVZBackupConfigDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Hier legen Sie fest, wieviele Backup-Dateien maximal erzeugt werden.
Eine neue Backup-Datei wird immer dann erzeugt, wenn Sie das
Kelvodex speichern.
Sie dient der Wiederherstellung vorheriger Versionen durch
Umbenennen der Dateiendung.
Je höher die Anzahl, desto ältere Versionen können
wiederhergestellt werden aber desto größer ist der Speicherbedarf.
</source>
        <translation>Here you set the maximum number of backup files to be created.
A new backup file is created every time you save the
Kelvodex file.
It lets you restore earlier versions by
renaming the file extension.
The higher the number, the older the versions that can
be restored, but the more storage space is needed.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Number of backup files:</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport</name>
    <message>
        <source>Die Auswahl enthält keine Datensätze.</source>
        <translation>The selection contains no records.</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei für den Datenexport</source>
        <translation>Choose the file for the data export</translation>
    </message>
    <message>
        <source>Export-Dateien (*csv)</source>
        <translation>Export files (*csv)</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze exportiert.</source>
        <translation>%1 records were exported.</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Es wurde 1 Datensatz exportiert.</source>
        <translation>1 record was exported.</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Acceptances</name>
    <message>
        <source>Datenexport der Tabelle 'Abnahmen'</source>
        <translation>Data export of the table 'Acceptances'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Attendees</name>
    <message>
        <source>Datenexport der Tabelle 'Anwesende Personen'</source>
        <translation>Data export of the table 'Persons present'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Person present</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4AuxiliaryServices</name>
    <message>
        <source>Datenexport der Tabelle 'Zusatzleistungen'</source>
        <translation>Data export of the table 'Additional work'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Concerns</name>
    <message>
        <source>Datenexport der Tabelle 'Bedenkenanmeldungen'</source>
        <translation>Data export of the table 'Notices of concern'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Deficiencies</name>
    <message>
        <source>Datenexport der Tabelle 'Mängel'</source>
        <translation>Data export of the table 'Defects'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Rectification</translation>
    </message>
    <message>
        <source>Bilderanzahl</source>
        <translation>Number of photos</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Delays</name>
    <message>
        <source>Aufarbeitung</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Datenexport der Tabelle 'Verzüge'</source>
        <translation>Data export of the table 'Delays'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Deliveries</name>
    <message>
        <source>Datenexport der Tabelle 'Pläne und Dokumente'</source>
        <translation>Data export of the table 'Drawings and documents'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Received by</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Directives</name>
    <message>
        <source>Datenexport der Tabelle 'Weisungen'</source>
        <translation>Data export of the table 'Instructions'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Equipment</name>
    <message>
        <source>Datenexport der Tabelle 'Geräte und Maschinen'</source>
        <translation>Data export of the table 'Equipment and machinery'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Reasons for downtime</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Material</name>
    <message>
        <source>Datenexport der Tabelle 'Baustoffe'</source>
        <translation>Data export of the table 'Materials'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Work sequence</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Measures</name>
    <message>
        <source>Datenexport der Tabelle 'Wichtige Baumaßnahmen'</source>
        <translation>Data export of the table 'Key construction activities'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>From (time)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>To (time)</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Obstructions</name>
    <message>
        <source>Beseitigung</source>
        <translation>Rectification</translation>
    </message>
    <message>
        <source>Datenexport der Tabelle 'Behinderungen'</source>
        <translation>Data export of the table 'Hindrances'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4TelephoneNotices</name>
    <message>
        <source>Datenexport der Tabelle 'Telefonnotizen'</source>
        <translation>Data export of the table 'Phone notes'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Date recorded</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>KVZCDataExportDialog</name>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>By rectification date</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>By recovery date</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Abnahmen.csv</source>
        <translation>Acceptances.csv</translation>
    </message>
    <message>
        <source>Anwesende Personen</source>
        <translation>Persons present</translation>
    </message>
    <message>
        <source>Anwesende Personen.csv</source>
        <translation>Persons present.csv</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Mängel.csv</source>
        <translation>Defects.csv</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Verzüge.csv</source>
        <translation>Delays.csv</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Behinderungen.csv</source>
        <translation>Hindrances.csv</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Key construction activities</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen.csv</source>
        <translation>Key construction activities.csv</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Weisungen.csv</source>
        <translation>Instructions.csv</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional work</translation>
    </message>
    <message>
        <source>Zusatzleistungen.csv</source>
        <translation>Additional work.csv</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Phone notes</translation>
    </message>
    <message>
        <source>Telefonnotizen.csv</source>
        <translation>Phone notes.csv</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notices of concern</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen.csv</source>
        <translation>Notices of concern.csv</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoffe.csv</source>
        <translation>Materials.csv</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Drawings and documents</translation>
    </message>
    <message>
        <source>Pläne und Dokumente.csv</source>
        <translation>Drawings and documents.csv</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machinery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen.csv</source>
        <translation>Equipment and machinery.csv</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Export tables</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Data selection</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Companies</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Daten aller Bauberichte</source>
        <translation>Data of all reports</translation>
    </message>
    <message>
        <source>Daten aus aktuellem Baubericht</source>
        <translation>Data from the current report</translation>
    </message>
    <message>
        <source>Nur Daten der Firma</source>
        <translation>Only data of the company</translation>
    </message>
    <message>
        <source>Daten ohne Firmenzuordnung</source>
        <translation>Data not assigned to a company</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>By date</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>By company name</translation>
    </message>
    <message>
        <source>Tabelle für den Export auswählen</source>
        <translation>Select the table for the export</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>By date recorded</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>You have not selected a company!</translation>
    </message>
</context>
<context>
    <name>KVZCloudSelectDialog</name>
    <message>
        <source>Dateien verschieben</source>
        <translation>Move files</translation>
    </message>
    <message>
        <source>Die Dateien werden verschoben.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The files are being moved.

Do not interrupt this operation and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Wählen Sie die Cloud für die automatische Synchronisation.
Diese Einstellung gilt für ALLE Dateien, die automatisch synchronisiert werden.
</source>
        <translation>Choose the cloud for automatic synchronization.
This setting applies to ALL files that are synchronized automatically.
</translation>
    </message>
    <message>
        <source>Cloud wählen</source>
        <translation>Choose cloud</translation>
    </message>
    <message>
        <source>Sie haben keine Cloud ausgewählt.
</source>
        <translation>You have not chosen a cloud.
</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 cannot be used as the cloud because the %1 folder could not be found.
Install the %1 software on your PC.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>%1 cannot be used as the cloud because the %1 folder %2 could not be found.
Install the %1 software on your PC.
</translation>
    </message>
    <message>
        <source>Sie haben die Cloud für die automatische Synchronisation geändert.
Diese Änderung gilt für ALLE Dateien, die automatisch synchronisiert werden.
Die Dateien werden in die gewählte Cloud verschoben und stehen anschließend zur Synchronisation über %1 zur Verfügung.

Wichtig:
Sie müssen alle an der automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!
</source>
        <translation>You have changed the cloud for automatic synchronization.
This change applies to ALL files that are synchronized automatically.
The files will be moved to the chosen cloud and will then be available for synchronization via %1.

Important:
You must switch all devices taking part in automatic synchronization to the %1 cloud!
</translation>
    </message>
    <message>
        <source>Cloud wechseln</source>
        <translation>Switch cloud</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der %1 Ordner wurde nicht gefunden.
Die %1 Dateien können daher nicht in den %2 Ordner verschoben werden.
</source>
        <translation>The %1 folder was not found.
The %1 files therefore cannot be moved to the %2 folder.
</translation>
    </message>
    <message>
        <source>%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.</source>
        <translation>%1 is now set up as the cloud for automatic synchronization.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Google Drive Software herunterladen</source>
        <translation>Download Google Drive software</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 verschoben werden.
Verschieben Sie diese Dateien manuell.</source>
        <translation>Not all files could be moved from %1 to the new cloud folder %2.
Move these files by hand.</translation>
    </message>
    <message>
        <source>Um über Google Drive synchronisieren zu können, benötigen Sie ein Google Drive Konto und ein Programm, das einen Ordner auf diesem Computer mit Ihrem Google Drive abgleicht.
Wenn dieser Ordner eingerichtet ist, klicken Sie auf 'Weiter' und wählen Sie ihn aus.</source>
        <translation>To synchronize via Google Drive, you need a Google Drive account and a program that keeps a folder on this computer in step with your Google Drive.
Once this folder is set up, click 'Next' and select it.</translation>
    </message>
    <message>
        <source>Dateien kopieren</source>
        <translation>Copy files</translation>
    </message>
    <message>
        <source>Die Dateien werden kopiert.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The files are being copied.

Do not interrupt this operation and do not switch off the computer.
</translation>
    </message>
</context>
<context>
    <name>KVZCloudSync</name>
    <message>
        <source>Für folgende Dokumente ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>Automatic synchronization is switched on for the following documents:
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation für diese Dokumente jetzt ausschalten?</source>
        <translation>Switch off automatic synchronization for these documents now?</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Switch off synchronization</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>manual synchronization</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.

Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>For the file
%1
automatic synchronization is switched on.

If you synchronize the file manually, automatic synchronization is switched off. After the manual synchronization you can register the file for automatic synchronization again.

Switch off automatic synchronization now and synchronize the file manually?</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorization</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Tramveld-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>Synchronization cannot be switched on for this document,
because the Dropbox subfolder for exchanging the Tramveld files does not exist
in your Dropbox folder yet.

Repeat the operation as soon as the Dropbox software has updated your Dropbox folder.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Dropbox authorization error</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tramveld-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>The Dropbox authorization of the Tramveld software was canceled with the following error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tramveld-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>The Dropbox authorization of the Tramveld software was not carried out.
The operation is canceled.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
</source>
        <translation>Automatic synchronization is switched on for the file
%1
.
</translation>
    </message>
    <message>
        <source>Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>As the file does not exist, automatic synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.

Soll die zugehörige Cloud-Datei gelöscht werden?</source>
        <translation>As the file does not exist, automatic synchronization is switched off for this file.

Should the matching cloud file be deleted?</translation>
    </message>
    <message>
        <source>Cloud-Datei löschen</source>
        <translation>Delete cloud file</translation>
    </message>
    <message>
        <source>Cloud-Datei behalten</source>
        <translation>Keep cloud file</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Cloud error</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>The file
%1
could not be deleted.
You must delete the file manually.</translation>
    </message>
    <message>
        <source>Da die Cloud-Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>As the cloud file does not exist, automatic synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Cloud synchronization error</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Cloud-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>The file
%1
could not be synchronized because there is no date of the last synchronization.
Cloud synchronization is switched off for this file.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>The date of the file
%1
is older than at the last synchronization.
(Possible cause: a backup file was restored.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Cloud-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Both the local file
%1
and the cloud file
%2
have been changed since the last synchronization.
</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>A file conflict has occurred:

</translation>
    </message>
    <message>
        <source>
Die Cloud-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Cloud-Datei finden Sie unter
%1</source>
        <translation>
The cloud file is replaced by the local file.
You will find a backup of the cloud file at
%1</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Cloud-Datei ist fehlgeschlagen.
Die Cloud Synchronisation wurde abgebrochen.</source>
        <translation>File error!
Backup of the cloud file failed.
Cloud synchronization was canceled.</translation>
    </message>
    <message>
        <source>Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.
Installieren Sie die Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen' klicken.
</source>
        <translation>If the cloud used for automatic synchronization was changed on another device, you must change the cloud on this device too.
Install the software for the new cloud and select the cloud by clicking 'Synchronization-&gt;Automatic-&gt;Select cloud' in the main window's menu.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für 1 Kelvodex eingeschaltet.
Diese Kelvodex-Datei existiert jedoch nicht in Ihrem %1 Ordner.
</source>
        <translation>Automatic synchronization is switched on for 1 Kelvodex file.
However, this Kelvodex file does not exist in your %1 folder.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.
Diese Kelvodex-Dateien existieren jedoch nicht in Ihrem %2 Ordner.
</source>
        <translation>Automatic synchronization is switched on for %1 Kelvodex files.
However, these Kelvodex files do not exist in your %2 folder.
</translation>
    </message>
    <message>
        <source>Die Cloud für die automatische Synchronisation wurde von %1 auf %2 geändert.</source>
        <translation>The cloud for automatic synchronization was changed from %1 to %2.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.
%2 dieser Kelvodex-Dateien existieren nicht in Ihrem %3 Ordner.
</source>
        <translation>Automatic synchronization is switched on for %1 Kelvodex files.
%2 of these Kelvodex files do not exist in your %3 folder.
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation läuft.</source>
        <translation>Automatic synchronization is running.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:
</source>
        <translation>Automatic synchronization was switched off for the following documents:
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the document!</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The document is now being uploaded in the background by the cloud software.
This can take several minutes (file size: %1 MB)
Then the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>The document is now being uploaded in the background by the cloud software.
Then the document is available for editing on the mobile device.
</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>The document file was not found!</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Synchronization is already switched on for this document.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>Automatic synchronization is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>Automatic synchronization cannot be switched on for this document,
because the file %1 is write-protected.</translation>
    </message>
    <message>
        <source>Mit der Synchronisation über eine Cloud tauschen Sie das Kelvodex über Ihren Cloud-Ordner mit anderen Geräten aus.
Auf Seiten des Computers erfolgt die Synchronisation automatisch. Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen werden (Seitenmenü - Synchronisation).
Stellen Sie bitte sicher, dass das Dokument nie gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.

Vorgang fortsetzen?</source>
        <translation>With synchronization through a cloud you exchange the Kelvodex file with other devices through your cloud folder.
On the computer, synchronization is automatic. On the smartphone or tablet, synchronization must always be started manually in the app (side menu - Synchronization).
Please make sure that the document is never changed on both devices at the same time, as conflicts will arise otherwise.

Continue?</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
To synchronize the document, it must now be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>new document</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>The document has not been saved yet.
You must save the document to release it for synchronization.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für das Dokument
%1
nicht eingeschaltet werden.
Sie haben die Synchronisation bereits für ein anderes Dokument gleichen Namens eingeschaltet
( %2 )
Schalten Sie die vorhandene Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>Automatic synchronization cannot be switched on for the document
%1
.
You have already switched on synchronization for another document of the same name
( %2 )
Switch off the existing synchronization and try again.</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Dokument %1 im Cloud Ordner.
Sie haben folgende Möglichkeiten:

1. Das lokale Dokument (im Ordner %2) wird zur aktuellen Dokument-Version.
  Letzte Änderung: %3
  Dateigröße: %4 KB
  Die Cloud-Version wird dann unter 
  %5
  gesichert.

2. Die Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.
  Letzte Änderung: %6
  Dateigröße: %7 KB
  Ihre Änderungen werden dann unter 
  %8
  gesichert.
</source>
        <translation>A document %1 already exists in the cloud folder.
You have the following options:

1. The local document (in the folder %2) becomes the current document version.
  Last change: %3
  File size: %4 KB
  The cloud version is then backed up at 
  %5
  .

2. The cloud version of the document becomes the current document version.
  Last change: %6
  File size: %7 KB
  Your changes are then backed up at 
  %8
  .
</translation>
    </message>
    <message>
        <source>Lokales Dokument behalten</source>
        <translation>Keep local document</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Keep cloud version</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Backup of the cloud file</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>The backup of the cloud file failed.
Copying the file
%1
to
%2
was not possible.</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup copy of the cloud file
%1
has been created as
%2.</translation>
    </message>
    <message>
        <source>Fehler Automatische Synchronisation</source>
        <translation>Automatic synchronization error</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error closing the document.
Copying the cloud file %1 to the folder
%2
was not possible.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
Copying the cloud file %1 to the folder
%2
was not possible.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document changed</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The document has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>The document is being saved.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Automatic synchronization could not be switched on for the document
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Cloud-Ordner kopiert.</source>
        <translation>The document is being copied to the cloud folder.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 to the cloud folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei kann nicht ersetzt werden.</source>
        <translation>The cloud file cannot be replaced.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Copying the document %1 to the folder
 %2
 failed.

</translation>
    </message>
    <message>
        <source>Die Datei kann nicht kopiert werden.</source>
        <translation>The file cannot be copied.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Automatic synchronization was switched off.
The document is no longer available for editing on a mobile device (smartphone, tablet PC, notebook).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>When automatic synchronization is switched off, the document is no longer available for editing on a mobile device (smartphone, tablet PC, notebook).

Continue?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>Synchronization is not switched on for this document.</translation>
    </message>
    <message>
        <source>Fehler im Cloud-Ordner:
Die Datei %1 existiert nicht im Cloud-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error in the cloud folder:
The file %1 does not exist in the cloud folder
 %2.

Switch off synchronization anyway?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>An exchange file is still waiting to be imported.
You can
- import the exchange file now (recommended!)
- delete it from the cloud folder.
- leave it in the cloud folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>%1 exchange files are still waiting to be imported.
You can
- import the exchange files now (recommended!)
- delete them from the cloud folder.
- leave them in the cloud folder for a later manual import.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Import exchange file</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Delete exchange file</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Import exchange files</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Delete exchange files</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange file from the cloud folder?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>Do you really want to delete the exchange files from the cloud folder?
</translation>
    </message>
    <message>
        <source>Cloud Konflikt</source>
        <translation>Cloud conflict</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>You have made changes to the document although changes from the mobile device are waiting to be synchronized.

Continue?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>discard current changes</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Discard the mobile device's changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>Do you want to save the changes now?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Save changes now</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Save changes later</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while saving the document!
Automatic synchronization could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>Error while closing the document.
Automatic synchronization could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Beim Öffnen des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>An error occurred while opening the document!
Automatic synchronization could not be switched off for the document
%1
.
</translation>
    </message>
    <message>
        <source>Dropbox Ordner ändern</source>
        <translation>Change Dropbox folder</translation>
    </message>
    <message>
        <source>Der bisherige Dropbox-Ordner wurde nicht gefunden.
Die Cloud-Dateien der synchronisierten Kelvodexe können daher nicht in den neuen Ordner %1 kopiert werden.
</source>
        <translation>The previous Dropbox folder was not found.
The cloud files of the synchronized Kelvodex files can therefore not be copied to the new folder %1.
</translation>
    </message>
    <message>
        <source>Die Cloud-Dateien der synchronisierten Kelvodexe liegen im bisherigen Ordner
%1

Sollen sie in den neuen Ordner
%2
kopiert werden? Der bisherige Ordner bleibt dabei unverändert.

Ohne Kopie fehlen sie im neuen Ordner: ein Kelvodex wird dort erst beim Speichern neu abgelegt, und wird es vorher geöffnet, wird seine automatische Synchronisation ausgeschaltet.</source>
        <translation>The cloud files of the synchronized Kelvodex files are in the previous folder
%1

Should they be copied into the following new folder?
%2
The previous folder stays unchanged.

Without a copy they are missing from the new folder: a Kelvodex file is only placed there again when it is saved, and if it is opened before that, its automatic synchronization is switched off.</translation>
    </message>
    <message>
        <source>Dateien kopieren</source>
        <translation>Copy files</translation>
    </message>
    <message>
        <source>Nicht kopieren</source>
        <translation>Do not copy</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 kopiert werden.
Kopieren Sie diese Dateien manuell.</source>
        <translation>Not all files could be copied from %1 to the new cloud folder %2.
Copy these files by hand.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1.
</source>
        <translation>Error opening the document
%1.
</translation>
    </message>
</context>
<context>
    <name>KVZCommandLine</name>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>%1 needs a value.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>%1 ist zweimal angegeben: %2</source>
        <translation>%1 is given twice: %2</translation>
    </message>
    <message>
        <source>Eine Datei zu viel: %1</source>
        <translation>One file too many: %1</translation>
    </message>
    <message>
        <source>Hilfe zum Aufruf: %1 --help</source>
        <translation>For usage help: %1 --help</translation>
    </message>
</context>
<context>
    <name>KVZCompanyDialog</name>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Add project participant / construction company</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Add project participant</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Add trade / construction company</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Trade:</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Please select</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Add trade/construction company</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Last name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportDialog</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Add address file to the company list</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Please set the separator and the origin of the imported file.
If the first line holds column names, you can start the import at the second line. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Start import at line</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Choose the separator that the address file uses between its fields</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by commas</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by tabs</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Click here if the fields of the address data are separated by semicolons</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Click here to choose another separator</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Other:</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Enter the separator here</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>File origin</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Choose the encoding of the address file here</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Data preview</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Preview of the address data with the chosen separator</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Assign the fields of the address file to the company list</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei hat mehr als %2 Felder. Mit diesem Trennzeichen ist die Datei keine Adressdatei und kann nicht importiert werden.</source>
        <translation>Line %1 of the file has more than %2 fields. With this separator the file is not an address file and cannot be imported.</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportKdxDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/construction companies</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error while opening the import database:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Company import</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>The company list of the import database is empty.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Table company missing</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Table company invalid</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>You have not selected any records to import</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht importiert werden: Die Spalte company.%2 enthält zu lange Texte.</source>
        <translation>The file
%1
cannot be imported: the column company.%2 holds texts that are too long.</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportSelectDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Add the imported addresses to the list of persons involved in the project</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Add the imported addresses to the list of trades / construction companies</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Both lists (assign manually)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>In the table, assign the fields of the import file to the fields of the company list.</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: </source>
        <translation>Record of the import file shown: </translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Previous record</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Next record</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Record of the import file shown: %1</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/Trade</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>do not assign</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>incorrect assignment of fields</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>You have not selected any fields of the company list!</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Assignment to the company list</translation>
    </message>
    <message>
        <source>Das Kelvodex verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Kelvodex keeps the addresses in two separate lists: a trade list for the contractors carrying out the work and a participant list for everyone else. When importing, you decide which list the new entries go into.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Select all addresses: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear selection</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Start the import</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>do not import</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Person involved in the project</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Trade/construction company</translation>
    </message>
    <message>
        <source>Import-Ziel</source>
        <translation>Import target</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Import of addresses</translation>
    </message>
</context>
<context>
    <name>KVZCompanyListWriter</name>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>%1 addresses were added to the company list.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Texts were shortened in %1 address fields because they were too long for the company list.</translation>
    </message>
</context>
<context>
    <name>KVZCompleterField</name>
    <message>
        <source>Autotexte</source>
        <translation>Auto-texts</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>This function inserts the texts previously entered in this field.
There are no saved entries for this field yet. As soon as text has been entered, it will be offered for selection in this field in future reports.

You can also delete or change your text blocks, or add new texts manually.
</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Edit auto-texts</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
</context>
<context>
    <name>KVZCompleterLineEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>This function inserts the 
texts previously entered in this field.</translation>
    </message>
</context>
<context>
    <name>KVZCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>This function inserts the 
texts previously entered in this field.</translation>
    </message>
</context>
<context>
    <name>KVZDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Select date</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <extracomment>Kurz-Format zum Parsen eines Datum-Strings</extracomment>
        <translation>M/d/yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <extracomment>Lang-Format zum Parsen eines Datum-Strings</extracomment>
        <translation>M/d/yyyy</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>Lang-Format zum Generieren eines Datum-Strings</extracomment>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>The date entered is not valid. Please use the format MM/DD/YYYY!</translation>
    </message>
</context>
<context>
    <name>KVZDeficiencyAssignDialog</name>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Assign photos to a defect</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Mängel im Bericht:</source>
        <translation>Defects in the report:</translation>
    </message>
    <message>
        <source>Bilder dem Mangel zuordnen</source>
        <translation>Assign photos to the defect</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>
Wählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.
</source>
        <translation>
Select the defect to which the photos are to be assigned.
</translation>
    </message>
    <message>
        <source>
Sie können die importierten Bilder einem Mangel zuordnen.
Wählen Sie dazu einen Mangel aus der Liste und klicken Sie auf 'Bilder dem Mangel zuordnen'.
Klicken Sie auf 'Abbrechen', um die importierten Bilder keinem Mangel zuzuordnen.
</source>
        <translation>
You can assign the imported photos to a defect.
To do so, select a defect from the list and click 'Assign photos to the defect'.
Click 'Cancel' if you do not want to assign the imported photos to a defect.
</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Description:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Room name: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
Room schedule no.: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Company: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Deadline: </translation>
    </message>
    <message>
        <source>
Anzahl Bilder: </source>
        <translation>
Number of photos: </translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>You have not selected a defect.</translation>
    </message>
</context>
<context>
    <name>KVZDesktop</name>
    <message>
        <source>Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen übernommen. Sie liegt hier:
%1</source>
        <translation>The file could not be shown: no program took it. It is here:
%1</translation>
    </message>
    <message>
        <source>Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse übernommen:
%1</source>
        <translation>The page could not be opened: no program took the address:
%1</translation>
    </message>
    <message>
        <source>Der Ordner ließ sich nicht öffnen: Kein Programm hat ihn übernommen. Er liegt hier:
%1</source>
        <translation>The folder could not be opened: no program took it. It is here:
%1</translation>
    </message>
    <message>
        <source>Das Programm ließ sich nicht starten:
%1</source>
        <translation>The program could not be started:
%1</translation>
    </message>
</context>
<context>
    <name>KVZDiscardQuestion</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>Do you want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>KVZDocument</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Database initialization failed.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>m³</source>
        <translation>m³</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Room name</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Office</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Kitchen</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>WC</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Stairwell</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>Room schedule no.</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>B-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>GF-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>1F-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>AT-001</translation>
    </message>
    <message>
        <source>Neues Kelvodex</source>
        <translation>New Kelvodex</translation>
    </message>
    <message>
        <source>Tramveld</source>
        <translation>Tramveld</translation>
    </message>
    <message>
        <source>Kelvodex</source>
        <translation>Kelvodex</translation>
    </message>
    <message>
        <source>www.tramveld.de</source>
        <translation>www.tramveld.de</translation>
    </message>
    <message>
        <source>Bauherr</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Site management</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>To</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>BCC</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Type/Trade</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Defect description</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>The file
%1
cannot be read.</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>The file
%1
does not exist.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Kelvodex-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>The last editing session of the Kelvodex file did not end properly.
The last edited state will be opened. Save the file if you want to keep this state.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>File warning</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.</source>
        <translation>You do not have write permission for the file %1.
If you want to save the file, you can only do so under a different name or in a different folder.
To do this, choose 'Save as' from the 'File' menu.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>The working copy file could not be created.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>The file cannot be opened because it was created with a newer version of the program.</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Damaged database file</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>The internal structure of the database is damaged.
If you continue working with this database, data may be lost!
The backup files are damaged as well. If you have backup copies of this file, restore them.
Otherwise, open the damaged file, copy the master data into a new file and continue working with that file.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>The internal structure of the database is damaged.
If you continue working with this database, data may be lost!
There are no backup files. If you have backup copies of this file, restore them.
Otherwise, open the damaged file, copy the master data into a new file and continue working with that file.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Open damaged file</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>The internal structure of the database is damaged.
If you continue working with this database, data may be lost!
The most recent undamaged backup is from %1.
Do you want to restore this backup (recommended)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhegestellt werden.
</source>
        <translation>The file could not be restored.
</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>The file was restored successfully and will now be opened.
The damaged file was renamed to %2.</translation>
    </message>
    <message>
        <source>Speicherplatz nicht ausreichend</source>
        <translation>Insufficient disk space</translation>
    </message>
    <message>
        <source>Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Kelvodex zu öffnen.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>There is not enough free space on drive %1 to open the Kelvodex file.
Free up at least %2 MB and try again.</translation>
    </message>
    <message>
        <source>Speicherplatz</source>
        <translation>Disk space</translation>
    </message>
    <message>
        <source>Sie sollten auf dem Laufwerk %1 Speicherplatz freigeben, da es sonst zu Problemen beim Speichern des Kelvodexs kommen kann.</source>
        <translation>You should free up space on drive %1, otherwise problems may occur when saving the Kelvodex file.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird gerade von einem anderen Programm bearbeitet und kann jetzt nicht geöffnet werden.
Versuchen Sie es später erneut.</source>
        <translation>The file
%1
is currently being edited by another program and cannot be opened now.
Please try again later.</translation>
    </message>
    <message>
        <source>Tabelle kvz fehlt</source>
        <translation>Table kvz is missing</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Table entry_photo is missing</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Table entry_scheduleddelivery is missing</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
The structure of the document will now be extended.

When you save the document, it will be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Synchronization with a mobile device is switched on for this document.
To ensure error-free synchronization, you must install the latest version of the Kelvodex app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
The structure of the document will now be extended.

When you save the document, it will be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

If you want to synchronize the document with a mobile device, you must install the latest version of the Kelvodex app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>You are opening a document that was created with an earlier version of the program.
When you save the document, it will be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.
</translation>
    </message>
    <message>
        <source>Dokumente Datei</source>
        <translation>Documents file</translation>
    </message>
    <message>
        <source>Diese Meldung für dieses Kelvodex nicht mehr anzeigen</source>
        <translation>Do not show this message again for this Kelvodex file</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-size:13pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;Das Kelvodex enthält Verweise auf zuvor hinzugefügte Dokumente.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Dokumente werden in einer separaten Datei (%1) gespeichert. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Diese Datei existiert nicht im Ordner %2.&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Mögliche Ursachen: &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;1. Die Kelvodex-Datei (.kz2) wurde umbenannt.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Benennen Sie die Dokumente-Datei (.kzd) ebenfalls um.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Beide Dateien müssen denselben Namen (abgesehen von der Endung .kzd) haben.&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;2. Die Kelvodex-Datei  (.kz2)  wurde in einen anderen Ordner verschoben oder kopiert. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Verschieben / Kopieren Sie die Dokumente-Datei (.kzd) ebenfalls in diesen Ordner.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;3. Die Dokumente-Datei (.kzd) wurde umbenannt oder in einen anderen Ordner verschoben. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Machen Sie diese Änderung rückgängig.&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;4. Die Dokumente-Datei (.kzd) wurde gelöscht.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Stellen Sie die Dokumente-Datei aus dem Papierkorb oder einem Backup wieder her.&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd"&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name="qrichtext" content="1" /&gt;&lt;style type="text/css"&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=" font-size:13pt; font-weight:400; font-style:normal;"&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;The Kelvodex file contains references to previously added documents.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Documents are stored in a separate file (%1). &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;This file does not exist in the folder %2.&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Possible causes: &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;1. The Kelvodex file (.kz2) was renamed.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Rename the documents file (.kzd) as well.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Both files must have the same name (apart from the extension .kzd).&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;2. The Kelvodex file (.kz2) was moved or copied to a different folder. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Move / copy the documents file (.kzd) to this folder as well.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;3. The documents file (.kzd) was renamed or moved to a different folder. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Undo this change.&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;4. The documents file (.kzd) was deleted.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Restore the documents file from the trash or from a backup.&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
This can reduce the file size, in some cases considerably.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.</source>
        <translation>Several photos have been deleted.</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.</source>
        <translation>Several dictations have been deleted.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Kelvodex zu speichern.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>There is not enough free space on the target drive %1 to save the Kelvodex file.
Free up at least %2 MB and try again.</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zum geöffneten Dokument und kann nicht überschrieben werden.</source>
        <translation>The file
%1
belongs to the open document and cannot be overwritten.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>You cannot save the file %1 because you do not have write permission.
Choose 'Save as' from the 'File' menu
to save the file under a different name or in a different folder.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
If you save the document now, it will be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>File name missing.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>Copying the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>Renaming the backup file
%1
 failed.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.</source>
        <translation>The file
%1
could not be deleted.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error copying the working copy file.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error copying the documents database.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error copying the user data file.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Documents database error</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-DB</source>
        <translation>Documents DB error</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank bereinigen</source>
        <translation>Clean up documents database</translation>
    </message>
    <message>
        <source>Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.
Dadurch werden ca. %1 MB freigegeben.</source>
        <translation>You can now compact the documents database to save disk space.
This will free up about %1 MB.</translation>
    </message>
    <message>
        <source>Datenbank komprimieren</source>
        <translation>Compact database</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank komprimieren</source>
        <translation>Compact documents database</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wird jetzt komprimiert.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The documents database is now being compacted.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 existiert nicht.</source>
        <translation>The documents database %1 does not exist.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation>The documents database %1 could not be opened.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database was cleaned up successfully.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The documents database was cleaned up successfully.
The file size was reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot create a report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 has already been used in the previous file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>New address list</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Person present</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Day's work</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Breaks</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Recovery</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Rectification</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>From (time)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>To (time)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Activity</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Work sequence</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Received by</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Area of use</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Operating time</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Downtime</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Reasons for downtime</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>The folder %1 
for saving the settings could not be created!</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (draft)</translation>
    </message>
    <message>
        <source>Umstellung der Datenbank</source>
        <translation>Database conversion</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Report no. %1 is being created. The database is now being converted to %2-digit report numbers.
This can take a few minutes.</translation>
    </message>
</context>
<context>
    <name>KVZDropboxAuthorizationDialog</name>
    <message>
        <source>Autorisierung abschließen</source>
        <translation>Complete authorization</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Dropbox authorization</translation>
    </message>
    <message>
        <source>Dropbox-Code hier eingeben:</source>
        <translation>Enter the Dropbox code here:</translation>
    </message>
    <message>
        <source>Sie müssen die Tramveld-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Anschließend erhalten Sie einen Code.
Kopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf 'Autorisierung abschließen'.

Dropbox wird dann einen Unterordner für den Austausch der Tramveld-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.
</source>
        <translation>You must authorize the Tramveld software for your Dropbox once.
Your web browser will now open and you will be asked to authorize the software.
You will then receive a code.
Copy this code into the input field below and click 'Complete authorization'.

Dropbox will then create a subfolder for exchanging the Tramveld files
with a mobile device (smartphone, tablet PC, notebook).
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie haben keinen Autorisierungs-Code eingegeben!</source>
        <translation>You have not entered an authorization code!</translation>
    </message>
</context>
<context>
    <name>KVZEntryDateWidgetClass</name>
    <message>
        <source>KVZEntryDateWidget</source>
        <translation>KVZEntryDateWidget</translation>
    </message>
</context>
<context>
    <name>KVZEntryInsertDialog</name>
    <message>
        <source>Geben Sie die neue Bauberichtsnummer ein</source>
        <translation>Enter the new report number</translation>
    </message>
</context>
<context>
    <name>KVZEntryNumberDialog</name>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Assign a new report number here if you wish.</translation>
    </message>
    <message>
        <source>Nummer vergeben</source>
        <translation>Assign number</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Index (optional):</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidget4Audio</name>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Work_progress_dictation</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not selected a daily report!</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Export dictations</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>A file
%1
already exists in the target folder.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>%1 dictations were exported.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>%1 dictations were deleted.</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Delete dictations</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>%1 dictations were deleted.

Deleting data fragments the database file.
Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
This can reduce the file size considerably.
Your changes are saved while the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidget4AudioClass</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Please select the reports whose dictations are to be exported / deleted.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Specific daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>completed dictations only</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>export the selected dictations in mp3 format</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Export dictations</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>delete the selected dictations</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Delete dictations</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Select daily reports</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please select the daily reports here:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All finalized daily reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Specific daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZEntryWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Site status</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Disruptions</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Site operations</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Drawings and documents</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machinery</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Precipitation</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Interventions</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Delete report</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>You cannot delete a finalized report!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>Do you really want to delete the report?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Once you finalize the report, you can no longer make changes to it.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a completed dictation. This dictation will be deleted when the report is finalized.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a pending dictation. This dictation will be deleted when the report is finalized.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
The report contains a dictation. This dictation will be deleted when the report is finalized.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> Continue?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Finalize report</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;No report selected.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, report %1 dated %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Project: %0, report %1 dated %2&lt;br&gt;Report created by: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>The number %1 is already in use!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>The number %1 has already been used in the previous file %2!
Use the number anyway?</translation>
    </message>
    <message>
        <source>Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Enter the user ID (max. 2 characters) of the current author here. The user ID is entered automatically in new reports.</translation>
    </message>
    <message>
        <source>Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Change the user ID (max. 2 characters) of the current author here. The user ID is entered automatically in new reports.</translation>
    </message>
    <message>
        <source>Benutzer-ID ändern</source>
        <translation>Change user ID</translation>
    </message>
    <message>
        <source>Benutzer-ID:</source>
        <translation>User ID:</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Change author</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.</source>
        <translation>You cannot change the author of report %1 because the report has been finalized.</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen Gerät erstellt wurde.</source>
        <translation>You cannot change the author of report %1 because the report was created on a mobile device.</translation>
    </message>
    <message>
        <source>Autor des Berichts ändern</source>
        <translation>Change the report's author</translation>
    </message>
    <message>
        <source>Ändern Sie hier den Autor des Berichts %1.</source>
        <translation>Change the author of report %1 here.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictation on work progress</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (report %1)</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Audio player</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Initializing the audio player failed.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Synchronisieren gespeichert!
Synchronisieren fortsetzen?</source>
        <translation>The file will be saved before synchronizing!
Continue synchronizing?</translation>
    </message>
    <message>
        <source>Es liegen keine Importdateien vor.</source>
        <translation>There are no import files.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
    <message>
        <source>Sie können das aktuelle Dokument nicht mit dem ausgewählten Vondramat Projekt verbinden, da dieses Projekt bereits mit einem anderen Kelvodex verbunden ist.
Ein Wechsel dieser Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Vondramat Projekt führen würde.</source>
        <translation>You cannot link the current document to the selected Vondramat project, because this project is already linked to another Kelvodex file.
Changing this link is not possible, as it would make the data in the Vondramat project inconsistent.</translation>
    </message>
    <message>
        <source>Sie können das aktuelle Dokument nicht mit dem ausgewählten Vondramat Projekt verbinden, da dieses Projekt bereits mit einem anderen Kelvodex verbunden ist.
Ein Wechsel dieser Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Vondramat Projekt führen würde.

Falls Sie die Kelvodex-Datei umbenannt oder in einen anderen Ordner verschoben haben, gehen Sie folgendermaßen vor:
1. Starten Sie den Vondramat über das Desktop-Icon.
2. Öffnen Sie das Vondramat Projekt %1.
3. Starten Sie den Kelvodex-Import.
4. Wählen Sie die umbenannte/verschobene Kelvodex-Datei aus.
5. Speichern Sie das Vondramat Projekt.
6. Klicken Sie erneut auf 'Tramveld Vondramat'</source>
        <translation>You cannot link the current document to the selected Vondramat project, because this project is already linked to another Kelvodex file.
Changing this link is not possible, as it would make the data in the Vondramat project inconsistent.

If you have renamed the Kelvodex file or moved it to another folder, proceed as follows:
1. Start Vondramat from the desktop icon.
2. Open the Vondramat project %1.
3. Start the Kelvodex import.
4. Select the renamed/moved Kelvodex file.
5. Save the Vondramat project.
6. Click 'Tramveld Vondramat' again</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>here</translation>
    </message>
    <message>
        <source>Es wurde keine Installation der Tramveld Vondramat Software gefunden.</source>
        <translation>No installation of the Tramveld Vondramat software was found.</translation>
    </message>
    <message>
        <source>Bitte installieren Sie die Tramveld Vondramat Software.</source>
        <translation>Please install the Tramveld Vondramat software.</translation>
    </message>
    <message>
        <source>Sie können die Software </source>
        <translation>You can download the software </translation>
    </message>
    <message>
        <source> als Vadarora herunterladen.</source>
        <translation> as Vadarora.</translation>
    </message>
    <message>
        <source>Das Starten des Tramveld Vondramats ist für das Musterprojekt nicht möglich.</source>
        <translation>Tramveld Vondramat cannot be started for the sample project.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>The document file was not found!</translation>
    </message>
    <message>
        <source>Der Tramveld Vondramat konnte nicht gestartet werden.</source>
        <translation>Tramveld Vondramat could not be started.</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, bevor Sie eine Verbindung zum Tramveld Vondramat erstellen.</source>
        <translation>The document has not been saved yet.
You must save the document before you create a link to Tramveld Vondramat.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the document!</translation>
    </message>
    <message>
        <source>Der Vondramat wurde verschoben oder gelöscht.
Wenn Sie den Vondramat in einen anderen Ordner verschoben haben, starten Sie den Vondramat manuell.
Anschließend können Sie diese Funktion wieder nutzen.
</source>
        <translation>Vondramat has been moved or deleted.
If you have moved Vondramat to another folder, start Vondramat manually.
Afterwards you can use this function again.
</translation>
    </message>
    <message>
        <source>Die dem Kelvodex zugeordnete Vondramat-Projektdatei %1 wurde gelöscht, umbenannt oder in einen anderen Ordner verschoben.
Falls die Vondramat-Projektdatei gelöscht wurde, klicken Sie auf 'Zuordnung aufheben'.
Falls die Vondramat-Projektdatei umbenannt oder verschoben wurde, klicken Sie auf 'Projekt neu zuordnen'.
Wählen Sie anschließend die Vondramat-Projektdatei aus.
</source>
        <translation>The Vondramat project file %1 assigned to the Kelvodex file has been deleted, renamed or moved to another folder.
If the Vondramat project file was deleted, click 'Remove assignment'.
If the Vondramat project file was renamed or moved, click 'Reassign project'.
Then select the Vondramat project file.
</translation>
    </message>
    <message>
        <source>Zuordnung aufheben</source>
        <translation>Remove assignment</translation>
    </message>
    <message>
        <source>Projekt neu zuordnen</source>
        <translation>Reassign project</translation>
    </message>
    <message>
        <source>Zuordnung der zum Kelvodex gehörigen Vondramat-Projektdatei (.vdx):
Klicken Sie auf 'Neues Projekt erstellen', um eine neue Vondramat-Projektdatei zu erstellen.
Klicken Sie auf 'Projekt zuordnen', um dem Kelvodex eine bestehende Vondramat-Projektdatei zuzuordnen.
</source>
        <translation>Assignment of the Kelvodex file's Vondramat project file (.vdx):
Click 'Create new project' to create a new Vondramat project file.
Click 'Assign project' to assign an existing Vondramat project file to the Kelvodex file.
</translation>
    </message>
    <message>
        <source>Neues Projekt erstellen</source>
        <translation>Create new project</translation>
    </message>
    <message>
        <source>Projekt zuordnen</source>
        <translation>Assign project</translation>
    </message>
    <message>
        <source>Projekt in Bearbeitung</source>
        <translation>Project in use</translation>
    </message>
    <message>
        <source>Das Vondramat Projekt ist bereits in Bearbeitung von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The Vondramat project is already being edited by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Das Vondramat Projekt konnte nicht geöffnet werden.
</source>
        <translation>The Vondramat project could not be opened.
</translation>
    </message>
    <message>
        <source>Dateinamen der neuen Vondramat-Projektdatei wählen</source>
        <translation>Choose the file name of the new Vondramat project file</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Create file</translation>
    </message>
    <message>
        <source>Vondramat-Projektdatei wählen</source>
        <translation>Choose Vondramat project file</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Vondramat Projekt (*.vdx)</source>
        <translation>Vondramat project (*.vdx)</translation>
    </message>
</context>
<context>
    <name>KVZEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Daily report</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Synchronize</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Save change</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Finalize report</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Site status</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Day's data:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Date of the site inspection</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Start of the site inspection</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>End of the site inspection</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Cloud cover</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitation:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitation</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humidity:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Wind:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Time of measurement:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Time of the measurement</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Companies affected by acceptance</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Work progress:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click to play a dictation recorded with the mobile app&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Click to edit photos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Click to create a sketch</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Enter work progress here</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special incidents:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Enter other incidents here</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Persons present:</translation>
    </message>
    <message>
        <source>Anwesende "Am Bau Beteiligte"</source>
        <translation>Attending "project participants"</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Print staffing timesheets</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Companies on site</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Disruptions</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Tramveld Vondramat</source>
        <translation>Tramveld Vondramat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Startet den Tramveld Vondramat, wo die Mängel in Plänen verortet und mit Status, Fristen, Prioritäten und Fotos versehen werden und verwaltet werden können.&lt;br&gt;Wenn im Vondramat der automatische Import für dieses Kelvodex eingeschaltet ist, werden die Mängel automatisch exportiert und aktualisiert.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Starts Tramveld Vondramat, where defects can be located on drawings, given a status, deadlines, priorities and photos, and managed.&lt;br&gt;If automatic import is switched on in Vondramat for this Kelvodex file, the defects are exported and updated automatically.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Print defect list</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>company-related defects in the work</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Print list of delays</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Hindrances:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Print list of hindrances</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Companies in delay</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Companies affected by hindrances</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Site operations</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Key construction activities:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Print list of key construction activities</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Enter construction activities</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instructions:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Print list of instructions</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in load-bearing structures:</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Instruction / request to desist</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Enter structural interventions here</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Additional orders:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Print list of additional work</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Phone notes:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Payment agreement</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Record phone calls here</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Concerns raised by companies</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Enter tests and measurements here</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Enter other notes here</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materials:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Print list of materials</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Enter materials here</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Test specimens made.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Check if test specimens were made</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designation, date, component, construction phase, requirements and date of the results: &lt;br&gt;see copy of the attached site note (original on site).</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Drawings and documents</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Handover of drawings and documents:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Print list of drawings and documents handed over</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Enter drawing deliveries here</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machinery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machinery:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Print list of equipment and machinery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Enter equipment and machinery here</translation>
    </message>
</context>
<context>
    <name>KVZExchangeSettingsDialog</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>unerwartetes Dateiende in Zeile %1!</source>
        <translation>unexpected end of file in line %1!</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Settings exchange files (*.sxf)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>restore the automatic backup of the settings</translation>
    </message>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>The current settings will be overwritten and lost.
Do you still want to load settings?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>There are no saved settings.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>unknown data type in the auto-complete texts section (line %1).</translation>
    </message>
    <message>
        <source>Die Datei ist keine UTF-8-Textdatei: Zeile %1 enthält ungültige Zeichen.</source>
        <translation>The file is not a UTF-8 text file: line %1 contains invalid characters.</translation>
    </message>
    <message>
        <source>Der Wert in Zeile %1 ist länger als %2 Zeichen.</source>
        <translation>The value in line %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Der Wert in Zeile %1 liegt außerhalb des erlaubten Bereichs von %2 bis %3.</source>
        <translation>The value in line %1 is outside the allowed range of %2 to %3.</translation>
    </message>
    <message>
        <source>Es wurden keine Einstellungen geladen.</source>
        <translation>No settings were loaded.</translation>
    </message>
</context>
<context>
    <name>KVZExportoptionsDialog</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>Export completed successfully!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Export company list</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Export files (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>KVZFileDialogHelper</name>
    <message>
        <source>Die Datei
%1
besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>The file
%1
already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Kelvodex (*.kz2)</source>
        <translation>Kelvodex (*.kz2)</translation>
    </message>
    <message>
        <source>Unter dem Namen
%1
besteht bereits ein Ordner.
Bitte wählen Sie einen anderen Namen.</source>
        <translation>A folder named
%1
already exists.
Please choose a different name.</translation>
    </message>
    <message>
        <source>Der Name
%1
enthält keinen Dateinamen.
Bitte geben Sie einen Namen für die Datei ein.</source>
        <translation>The name
%1
contains no file name.
Please enter a name for the file.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht speichern: Der Ordner „%2“ existiert nicht.</source>
        <translation>The file “%1” cannot be saved: the folder “%2” does not exist.</translation>
    </message>
</context>
<context>
    <name>KVZFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file with this name already exists.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>For all</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Keep file</translation>
    </message>
</context>
<context>
    <name>KVZFileLineEdit</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p { margin: 0; text-indent: 0; white-space: pre-wrap; font-size: 13pt; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Das Kelvodex enthält Verweise auf zuvor hinzugefügte Dokumente. &lt;/p&gt;&lt;p&gt;Dokumente werden in einer separaten Datei (%1) gespeichert. &lt;/p&gt;&lt;p&gt;Diese Datei existiert nicht im Ordner %2.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Mögliche Ursachen: &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;1. Die Kelvodex-Datei (.kz2) wurde umbenannt.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Benennen Sie die Dokumente-Datei (.kzd) ebenfalls um.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Beide Dateien müssen denselben Namen (abgesehen von der Endung .kzd) haben.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;2. Die Kelvodex-Datei  (.kz2)  wurde in einen anderen Ordner verschoben oder kopiert. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Verschieben / Kopieren Sie die Dokumente-Datei (.kzd) ebenfalls in diesen Ordner.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;3. Die Dokumente-Datei (.kzd) wurde umbenannt oder in einen anderen Ordner verschoben. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Machen Sie diese Änderung rückgängig.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;4. Die Dokumente-Datei (.kzd) wurde gelöscht.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Stellen Sie die Dokumente-Datei aus dem Papierkorb oder einem Backup wieder her.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie auf &lt;b&gt;Abbrechen&lt;/b&gt;, wenn Sie die fehlende Datei %3 wiederherstellen können. &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie auf&lt;i&gt; &lt;/i&gt;&lt;b&gt;Datei erstellen&lt;/b&gt;, um eine neue Dokumente-Datei anzulegen.&lt;/p&gt;&lt;p&gt;In diesem Fall können Sie auf die bisher gespeicherten Pläne/Dokumente nicht mehr zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p { margin: 0; text-indent: 0; white-space: pre-wrap; font-size: 13pt; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;The Kelvodex file contains references to previously added documents. &lt;/p&gt;&lt;p&gt;Documents are stored in a separate file (%1). &lt;/p&gt;&lt;p&gt;This file does not exist in the folder %2.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Possible causes: &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;1. The Kelvodex file (.kz2) was renamed.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Rename the documents file (.kzd) as well.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Both files must have the same name (apart from the extension .kzd).&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;2. The Kelvodex file (.kz2) was moved or copied to a different folder. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Move / copy the documents file (.kzd) to this folder as well.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;3. The documents file (.kzd) was renamed or moved to a different folder. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Undo this change.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;4. The documents file (.kzd) was deleted.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Restore the documents file from the trash or from a backup.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Click &lt;b&gt;Cancel&lt;/b&gt; if you can restore the missing file %3. &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Click&lt;i&gt; &lt;/i&gt;&lt;b&gt;Create file&lt;/b&gt; to create a new documents file.&lt;/p&gt;&lt;p&gt;In that case you will no longer have access to the drawings/documents saved so far.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dokument auswählen</source>
        <translation>Select document</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Remove document</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Documents database error</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Please save the project first; you can then add documents.</translation>
    </message>
    <message>
        <source>Dokument einfügen</source>
        <translation>Insert document</translation>
    </message>
    <message>
        <source>Die Dokumentdatei %1 konnte nicht geöffnet werden!</source>
        <translation>The document file %1 could not be opened!</translation>
    </message>
    <message>
        <source>Dokumente Datei</source>
        <translation>Documents file</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Create file</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.
</source>
        <translation>The selected file cannot be imported because of its size (%1 MB).
The maximum file size for importing documents is %2 MB.
</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Import document</translation>
    </message>
    <message>
        <source>Neues Dokument wählen</source>
        <translation>Choose new document</translation>
    </message>
    <message>
        <source>Dokument anzeigen</source>
        <translation>Show document</translation>
    </message>
    <message>
        <source>Der temporäre Userordner konnte nicht geöffnet werden.</source>
        <translation>The temporary user folder could not be opened.</translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation>The file name is missing.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 existiert bereits.</source>
        <translation>The temporary document file %1 already exists.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.</source>
        <translation>The temporary document file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Fehler Dokumente-Datenbank</source>
        <translation>Documents database error</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>The document cannot be shown because the documents database %1 does not exist.</translation>
    </message>
    <message>
        <source>Das Dokument enthält keine Daten.</source>
        <translation>The document contains no data.</translation>
    </message>
    <message>
        <source>Schreibfehler beim Erstellen der temporären Dokumentdatei %1.</source>
        <translation>Write error while creating the temporary document file %1.</translation>
    </message>
    <message>
        <source>Dokument löschen</source>
        <translation>Delete document</translation>
    </message>
    <message>
        <source>Soll das Dokument tatsächlich gelöscht werden?</source>
        <translation>Do you really want to delete the document?</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>The document cannot be deleted because the documents database %1 does not exist.</translation>
    </message>
</context>
<context>
    <name>KVZFileOps</name>
    <message>
        <source>Das Laufwerk kann eine Datei nicht umbenennen, ohne eine gleichnamige Datei zu ersetzen.</source>
        <translation>The drive cannot rename a file without replacing a file of the same name.</translation>
    </message>
</context>
<context>
    <name>KVZFileSizeConfigDialog</name>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Master data export settings</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Here you set the file size above which, on opening, a
prompt to create a follow-on file is shown.
This keeps the file from growing excessively.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>File size (in MB):</translation>
    </message>
</context>
<context>
    <name>KVZFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>File information</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>do not show again for this file</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>This file has a size of %1 MB.
You can create a follow-on file by exporting the master data.</translation>
    </message>
</context>
<context>
    <name>KVZFotoConfigDialog</name>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Here you can set the number of pixels to which large photos are compressed.
Higher values increase both the image quality and the file size.
Only newly added photos are compressed.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Compress photos to:</translation>
    </message>
</context>
<context>
    <name>KVZFtpFailure</name>
    <message>
        <source>Der Server wurde nicht gefunden.</source>
        <translation>The server was not found.</translation>
    </message>
    <message>
        <source>Der Server nimmt keine Verbindung an.</source>
        <translation>The server does not accept connections.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server kam nicht zustande.</source>
        <translation>The connection to the server could not be established.</translation>
    </message>
    <message>
        <source>Die Adresse des Servers ist ungültig.</source>
        <translation>The server address is invalid.</translation>
    </message>
    <message>
        <source>Der Server hat die Anmeldung abgelehnt.</source>
        <translation>The server refused the login.</translation>
    </message>
    <message>
        <source>Der Ordner ist auf dem Server nicht vorhanden oder nicht zugänglich.</source>
        <translation>The folder does not exist on the server or cannot be accessed.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner fehlt auf dem Server.</source>
        <translation>The file or folder is missing on the server.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht angenommen.</source>
        <translation>The server did not accept the file.</translation>
    </message>
    <message>
        <source>Der Server hat den Befehl abgelehnt.</source>
        <translation>The server refused the command.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>Der Server antwortet nicht, oder die Übertragung stockt.</source>
        <translation>The server does not answer, or the transfer has stalled.</translation>
    </message>
    <message>
        <source>Die Datenverbindung zum Server kam nicht zustande.</source>
        <translation>The data connection to the server could not be established.</translation>
    </message>
    <message>
        <source>Der Server hat unerwartet geantwortet.</source>
        <translation>The server gave an unexpected reply.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen.</source>
        <translation>The connection to the server was lost.</translation>
    </message>
    <message>
        <source>Die Übertragung ist fehlgeschlagen.</source>
        <translation>The transfer failed.</translation>
    </message>
</context>
<context>
    <name>KVZFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The target file name is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The temporary HTML file could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Connecting to the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Logging in to the FTP server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Access to the file list of the server:
 %1
failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>Uploading the file failed.
FTP error:
</translation>
    </message>
    <message>
        <source>Datei %1 konnte auf dem Server nicht gelöscht werden.
FTP-Fehler:
</source>
        <translation>The file %1 could not be deleted on the server.
FTP error:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>The folder %1 could not be created on the server.
FTP error:
</translation>
    </message>
</context>
<context>
    <name>KVZFtpWorker</name>
    <message>
        <source>Der Vorgang wurde abgebrochen.</source>
        <translation>The operation was canceled.</translation>
    </message>
    <message>
        <source>Es besteht keine Verbindung zum Server.</source>
        <translation>There is no connection to the server.</translation>
    </message>
    <message>
        <source>Der Name %1 ist ungültig.</source>
        <translation>The name %1 is invalid.</translation>
    </message>
    <message>
        <source>Die Begrüßung des Servers ist zu lang.</source>
        <translation>The server's greeting is too long.</translation>
    </message>
    <message>
        <source>Der Server hat sich nicht gemeldet.</source>
        <translation>The server did not respond.</translation>
    </message>
    <message>
        <source>Der Server lehnt die Verbindung ab.</source>
        <translation>The server refuses the connection.</translation>
    </message>
    <message>
        <source>Es ist keine Datei zum Hochladen angegeben.</source>
        <translation>No file to upload was given.</translation>
    </message>
    <message>
        <source>Die Dateiliste enthält mehr als %L1 Einträge.</source>
        <translation>The file list holds more than %L1 entries.</translation>
    </message>
    <message>
        <source>Die Antwort des Servers ist zu lang.</source>
        <translation>The server's reply is too long.</translation>
    </message>
    <message>
        <source>Die Dateiliste ist größer als %L1 MB.</source>
        <translation>The file list is larger than %L1 MB.</translation>
    </message>
    <message>
        <source>Eine Zeile der Dateiliste ist zu lang.</source>
        <translation>A line of the file list is too long.</translation>
    </message>
</context>
<context>
    <name>KVZImageEditorWidget</name>
    <message>
        <source>Skizze erstellen</source>
        <translation>Create sketch</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>You have not selected an object.
To select an object, click it.
To select several objects, click them while holding down the Ctrl key.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Rotate objects</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Enlarge object</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reduce object</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Choose object color</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Apply changes</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Your changes will now be applied to the image.
This cannot be undone.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>The image could not be saved.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Create your own symbol</translation>
    </message>
    <message>
        <source>Klicken Sie in das Bild, wo der Text stehen soll. Esc oder ein anderes Werkzeug verwirft ihn.</source>
        <translation>Click in the picture where the text should go. Esc or another tool discards it.</translation>
    </message>
    <message>
        <source>Klicken Sie in das Bild, wo das Symbol stehen soll. Esc oder ein anderes Werkzeug verwirft es.</source>
        <translation>Click in the picture where the symbol should go. Esc or another tool discards it.</translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Der eingegebene Text steht noch nicht im Bild. Ein Klick in das Bild setzt ihn dorthin.</source>
        <translation>The text you entered is not in the picture yet. A click into the picture places it there.</translation>
    </message>
    <message>
        <source>In die Bildmitte setzen</source>
        <translation>Place in the middle of the picture</translation>
    </message>
    <message>
        <source>Text verwerfen</source>
        <translation>Discard text</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Back to the picture</translation>
    </message>
</context>
<context>
    <name>KVZImageEditorWidgetClass</name>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Edit photo</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Rotate background to the left</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Rotate background to the right</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Draw freehand</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insert line</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insert polyline</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insert text</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insert circle</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insert ellipse</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insert square</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insert rectangle</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insert arrow</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insert double arrow</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insert triangle</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insert symbol</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insert number symbol</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insert another symbol</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Change color</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Change line width</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Rotate selected objects to the right</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Rotate selected objects to the left</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Enlarge selected objects</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reduce selected objects</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Photo</translation>
    </message>
</context>
<context>
    <name>KVZImageExportFolder</name>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
</context>
<context>
    <name>KVZImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Photo export</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>You have not selected a report.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>You have not selected a photo category.</translation>
    </message>
</context>
<context>
    <name>KVZImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Photo export</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please select the daily reports here:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>All daily reports</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>All finalized daily reports</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>All drafts</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Specific daily reports (report no.):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Please select the photo categories here:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Key construction activities</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Please select the file format here:</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Photo export</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Choose the file format for the photo export</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KVZImageFormats</name>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>Joint Photographic Experts Group (*.jpg)</source>
        <translation>Joint Photographic Experts Group (*.jpg)</translation>
    </message>
    <message>
        <source>Tagged Image File (*.tif)</source>
        <translation>Tagged Image File (*.tif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp)</source>
        <translation>Windows Bitmap (*.bmp)</translation>
    </message>
</context>
<context>
    <name>KVZImageManagerWidget</name>
    <message>
        <source>Hinweis:
Sie können in der Bildertabelle mehrere Bilder auswählen, indem Sie bei gedrückter Strg-/Shift-Taste auf die Zeilen klicken.</source>
        <translation>Note:
You can select several photos in the photo table by clicking the rows while holding down the Ctrl or Shift key.</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Bilder
lässt sich per Drag &amp; Drop ändern,
indem Sie den Eintrag in der Liste
mit der Maus anklicken
 und an die gewünschte Stelle ziehen.</source>
        <translation>You can change the order of the photos
by drag and drop:
click the entry in the list
with the mouse
 and drag it to the position you want.</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>You have selected 1 photo for deletion.
Do you really want to delete this photo?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>You have selected %1 photos for deletion.
Do you really want to delete these photos?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Delete photo</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Delete all photos</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>Do you really want to delete ALL photos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Rotate photo 90° to the left</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Rotate photo 90° to the right</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Rotate photo 180°</translation>
    </message>
    <message>
        <source>Sie haben dem Kelvodex bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um Ihr Projekt für andere sichtbar zu machen?
Tramveld stellt ihnen kostenlosen Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.

Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.</source>
        <translation>You have already added %1 photos to the Kelvodex file. Would you like to upload a photo album to the internet to make your project visible to others?
Tramveld provides free storage for this. You do not need to register: the upload starts as soon as you confirm the upload dialog, and you then receive a link to your photo album.

Note: your photos will then be publicly accessible, so in the long term you should use your own storage.</translation>
    </message>
    <message>
        <source>Kostenloser Tramveld Speicher</source>
        <translation>Free Tramveld storage</translation>
    </message>
    <message>
        <source>Fotoalbum jetzt hochladen</source>
        <translation>Upload photo album now</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Select photos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Photos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Choose photo folder</translation>
    </message>
    <message>
        <source>Bilder Import</source>
        <translation>Photo import</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht gelesen werden:
%1</source>
        <translation>The following files could not be read:
%1</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Please take photos in portrait format only when the subject allows nothing else. Landscape photos make the best use of space in the report. Portrait photos with an aspect ratio greater than 4:3 may be cropped for reasons of space.</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Assign photos to a defect</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>You have not selected a photo!</translation>
    </message>
    <message>
        <source>Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen Mangel enthält.</source>
        <translation>You cannot assign the selected photos to a defect because the daily report contains no defects.</translation>
    </message>
    <message>
        <source>Sollen die Bilder dem Mangel 
'%1'
 zugeordnet werden?</source>
        <translation>Do you want to assign the photos 
to the defect
'%1'?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden.</source>
        <translation>Not all selected photos could be assigned to the defect.</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Photo export</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export photo</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
</context>
<context>
    <name>KVZImageManagerWidgetClass</name>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Assign photos to a defect</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Add folder</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Remove photos</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Remove all photos</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export photos</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Draw and write on the photo</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Photo size</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch size</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KVZImageReader</name>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>KVZImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Choose source</translation>
    </message>
    <message>
        <source>Anderes &amp;Kelvodex</source>
        <translation>&amp;Other Kelvodex file</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>&amp;External address file</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>KVZInvalidValue</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ab %1 ein.</source>
        <translation>Please enter a whole number of at least %1.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl bis %1 ein.</source>
        <translation>Please enter a whole number up to %1.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>einer Nachkommastelle</source>
        <translation>one decimal place</translation>
    </message>
    <message>
        <source>%1 Nachkommastellen</source>
        <translation>%1 decimal places</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl von %1 bis %2 mit höchstens %3 ein.</source>
        <translation>Please enter a number from %1 to %2 with at most %3.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ab %1 mit höchstens %2 ein.</source>
        <translation>Please enter a number of at least %1 with at most %2.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl bis %1 mit höchstens %2 ein.</source>
        <translation>Please enter a number up to %1 with at most %2.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl mit höchstens %1 ein.</source>
        <translation>Please enter a number with at most %1.</translation>
    </message>
    <message>
        <source>Die Spalte „%1“ enthält einen ungültigen Wert.</source>
        <translation>The column “%1” contains an invalid value.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Wert eingegeben.</source>
        <translation>You have entered an invalid value.</translation>
    </message>
    <message>
        <source>Das Feld „%1“ enthält einen ungültigen Wert.</source>
        <translation>The field “%1” contains an invalid value.</translation>
    </message>
</context>
<context>
    <name>KVZItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>New...</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Defect table</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.
Bitte ändern Sie die Beschreibung.</source>
        <translation>A defect with this description already exists.
Please change the description.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Dauer in Stunden und Minuten im Format h:mm ein, z. B. 1:30 oder 26:00.</source>
        <translation>Please enter the duration in hours and minutes as h:mm, e.g. 1:30 or 26:00.</translation>
    </message>
    <message>
        <source>Dieser Wert wird vom Programm ermittelt und kann nicht eingegeben werden.</source>
        <translation>This value is determined by the program and cannot be entered.</translation>
    </message>
    <message>
        <source>Dieser Bericht ist abgeschlossen und kann nicht mehr geändert werden.</source>
        <translation>This report is finalized and can no longer be changed.</translation>
    </message>
    <message>
        <source>Dieser Wert wird vom Programm ermittelt.</source>
        <translation>This value is determined by the program.</translation>
    </message>
    <message>
        <source>Ein Klick, die Eingabe- oder die Leertaste öffnet die Zeiterfassung.</source>
        <translation>A click, Return or the space bar opens the time recording.</translation>
    </message>
    <message>
        <source>Ein Klick, die Eingabe- oder die Leertaste öffnet die Bilder des Mangels.</source>
        <translation>A click, Return or the space bar opens the defect's photos.</translation>
    </message>
</context>
<context>
    <name>KVZLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Language changed</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>Do you want to restart the program now?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(The new language setting requires a restart of the program)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Restart later</translation>
    </message>
</context>
<context>
    <name>KVZLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Language selection</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>English USA</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>The selected language will be activated after the application is restarted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Deutsch (Anwender)</source>
        <translation>German (user)</translation>
    </message>
    <message>
        <source>Spanisch (Anwender)</source>
        <translation>Spanish (user)</translation>
    </message>
    <message>
        <source>Englisch (Anwender)</source>
        <translation>English (user)</translation>
    </message>
</context>
<context>
    <name>KVZMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$ProjectName, daily report $Number dated $Date</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

Please find attached, as a PDF file, daily report $Number dated $Date for your information and, where applicable, for action on the tasks recorded in it.

Best regards

Site management</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Address list added</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>Do you want to prefill the new address list with the company entries?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the selected entry?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset email</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the text and subject of the email?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>Please select an address list to define the recipients!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>You have not specified any recipients!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>You must specify at least one recipient who does not receive the email as BCC!
It is advisable to enter yourself as the only NON-BCC recipient.</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Anhang speichern als PDF-Dokument</source>
        <translation>Save attachment as PDF document</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$ProjectName</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Number</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Date</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>

Dokumente im Anhang:</source>
        <translation>

Attached documents:</translation>
    </message>
    <message>
        <source>Sie müssen den Anhang 
%1
 der Email manuell hinzufügen!</source>
        <translation>You must add the attachment 
%1
 to the email manually!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>Sending failed! Please check whether you have a default email program enabled and an email account set up!</translation>
    </message>
    <message>
        <source>Die Anhänge der E-Mail liegen hier:
%1</source>
        <translation>The email's attachments are here:
%1</translation>
    </message>
</context>
<context>
    <name>KVZMailDialogClass</name>
    <message>
        <source>E-Mail senden</source>
        <translation>Send email</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Email subject:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Email text:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore default text</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Import company list into current address list</translation>
    </message>
    <message>
        <source>Zum Baubericht hinzugefügte Dokumente mitsenden</source>
        <translation>Also send documents added to the report</translation>
    </message>
    <message>
        <source>angefügte Dokumente im Email-Text auflisten</source>
        <translation>list attached documents in the email text</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Save &amp;&amp; Send</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Save &amp;&amp; Close</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZMainWindow</name>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>The database was cleaned up successfully.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>The database was cleaned up successfully.
The file size was reduced from %1 to %2.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>The database could not be cleaned up because of an SQL error.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the cleaned-up database!</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>The database is now being cleaned up.
For larger databases this can take several minutes.

Do not interrupt this process and do not switch off the computer.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>The database of the sample project cannot be cleaned up.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Reducing the database size by cleaning up the database

Certain database operations, such as deleting data, fragment the database file.
Cleaning up the database arranges the table data contiguously and reorganizes the structure of the database file.
This can reduce the file size, in some cases considerably, especially after photos have been deleted.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>The document has been changed.
The changes will be saved before the database is cleaned up.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Save and clean up the database</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>An error occurred while saving the document!
The database could not be cleaned up.
</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily reports</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Report calendar</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Neues Dokument</source>
        <translation>New document</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Showing the daily reports again</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the list of daily reports again by right-clicking the toolbar or the menu bar.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Showing the report calendar again</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>You can show the report calendar again by right-clicking the toolbar or the menu bar.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Switch spell check off</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Switch spell check on</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Open document</translation>
    </message>
    <message>
        <source>Kelvodex (*.kz2)</source>
        <translation>Kelvodex (*.kz2)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Sie können kein Kelvodex aus Ihrem Cloud-Ordner öffnen.
Um die automatische Synchronisation für die Datei %1 einzuschalten, klicken Sie:
Synchronisation-&gt;Automatisch-&gt;Erst-Import eines Kelvodexs von anderem Gerät per Cloud</source>
        <translation>You cannot open a Kelvodex file from your cloud folder.
To switch on automatic synchronization for the file %1, click:
Synchronization-&gt;Automatic-&gt;Initial import of a Kelvodex file from another device via the cloud</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while opening the selected document!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while creating a new document!</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while closing the document!</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>New versions are available for the following files:

</translation>
    </message>
    <message>
        <source>
Automatische Synchronisation jetzt starten?
</source>
        <translation>
Start automatic synchronization now?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Automatische Synchronisation starten</source>
        <translation>Start automatic synchronization</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>You have not selected a daily report!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Please select the daily reports here:</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error opening the report template</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>Could not open the report template %1; please select a report file.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Select report template</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Report template files (*.xml)</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Please select the reports whose photos are to be included in the photo album.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>The daily report contains no photos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>The selected daily report contains no photos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>The selected daily reports contain no photos!</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Work progress photos</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect photos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Hindrance photos</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Key construction activity photos</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Material photos</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Document changed</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>The document has been changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document has been changed.
However, the file 
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Das Dokument wurde nicht gespeichert.</source>
        <translation>The document has not been saved.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Save document</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>The document cannot be saved because the file
%1
is write-protected.

Do you want to save the changes in a new file?</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>You are saving a document whose structure has been extended.
Synchronization with a mobile device is switched on for this document.
To ensure error-free synchronization, you must install the latest version of the Kelvodex app on the mobile device!
</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist automatische Synchronisation ausgeschaltet.</source>
        <translation>You are saving a file with automatic synchronization switched on under a different name / in a different folder.
Automatic synchronization is switched off for this new file.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the document!</translation>
    </message>
    <message>
        <source>Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>The file in the cloud folder was changed while the local file was being edited.
</translation>
    </message>
    <message>
        <source>Dadurch ist ein Konflikt entstanden.Sie haben folgende Möglichkeiten, den Konflikt zu beheben:

1. Das von Ihnen geänderte Dokument wird zur aktuellen Dokument-Version.
  Die Cloud-Version wird dann unter 
  %1
  gesichert.

2. Die Cloud-Version des Dokuments wird zur aktuellen Dokument-Version.
  Ihre Änderungen werden dann unter 
  %2
  gesichert.
</source>
        <translation>This has caused a conflict. You have the following options for resolving it:

1. The document you changed becomes the current version.
  The cloud version is then saved 
  to %1
  as a backup.

2. The cloud version of the document becomes the current version.
  Your changes are then saved 
  to %2
  as a backup.
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Keep current changes</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Keep cloud version</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Cloud synchronization error</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Cloud Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
Copying the document %1 to the cloud folder
%2
was not possible.</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Backup of the cloud file</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>The backup of the cloud file failed.
Copying the file
%1
to
%2
was not possible.</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup copy of the cloud file
%1
has been created as
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>File backup</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>A backup copy of the file
%1
 has been created as
%2.</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error closing the document.
Copying the cloud file %1 to the folder
%2
was not possible.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Automatic synchronization failed.
Copying the cloud file %1 to the folder
%2
was not possible.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>The sample project cannot be saved.</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>The spell check module is not loaded!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>spell check is not possible for the active input field!</translation>
    </message>
    <message>
        <source>Kelvodex-Datei auswählen</source>
        <translation>Select Kelvodex file</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Select the address file to import</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Address files (*.csv *.txt *asc *.tab *.prn);;All files (*.*)</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Reports %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - finalized reports.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - drafts.pdf</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction activities</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exporting photos...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Photo export</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>The selection contained no photos.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No photos were exported.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>%1 photos were exported.</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error exporting the file
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>A file
%1
already exists in the target folder.
Do you want to replace the file?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error synchronizing the auto-complete texts</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error reading the exchange file for auto-complete texts
%1:
%2

The auto-complete texts could not be synchronized.</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>You have switched on synchronization with a mobile device for a document whose structure has been extended.
To make sure synchronization works without errors, you must install the latest version of the Kelvodex app on the mobile device!
</translation>
    </message>
    <message>
        <source>Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.
Sie wählen eine Cloud aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen' klicken.
</source>
        <translation>You have not yet chosen a cloud for automatic synchronization.
To choose a cloud, click 'Synchronization-&gt;Automatic-&gt;Select cloud' in the main window's menu.
</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 exisitert nicht.
Automatische Synchronisation ist nicht möglich.
</source>
        <translation>The cloud folder %1 does not exist.
Automatic synchronization is not possible.
</translation>
    </message>
    <message>
        <source>Google Drive Fehler</source>
        <translation>Google Drive error</translation>
    </message>
    <message>
        <source>Es ist kein Google Drive Ordner für die Synchronisation festgelegt.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>No Google Drive folder has been set for synchronization.
Automatic synchronization is not possible.</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner %1 existiert nicht.
Die automatische Synchronisation ist nicht möglich.
Sie können den Google Drive Ordner ändern über Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern.</source>
        <translation>The Google Drive folder %1 does not exist.
Automatic synchronization is not possible.
You can change the Google Drive folder under Synchronization-&gt;Automatic-&gt;Change Google Drive folder.</translation>
    </message>
    <message>
        <source>Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre Schreibrechte auf den Ordner %2.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>The Google Drive subfolder %1 could not be created. Check your write permissions for the folder %2.
Automatic synchronization is not possible.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Dropbox error</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um über Dropbox synchronisieren zu können, müssen Sie sich auf </source>
        <translation>No Dropbox folder was found on your system!
To synchronize via Dropbox, you must sign up at </translation>
    </message>
    <message>
        <source> registrieren und die Dropbox-Software installieren.
</source>
        <translation> and install the Dropbox software.
</translation>
    </message>
    <message>
        <source>Dropbox Software herunterladen</source>
        <translation>Download Dropbox software</translation>
    </message>
    <message>
        <source>Google Drive Ordner ändern</source>
        <translation>Change Google Drive folder</translation>
    </message>
    <message>
        <source>WICHTIG:
Wählen Sie KEINEN Unterordner.
Ihre Kelvodexe werden immer über den Unterordner %1 synchronisiert. Dieser Ordner wird automatisch angelegt.

</source>
        <translation>IMPORTANT:
Do NOT select a subfolder.
Your Kelvodex files are always synchronized through the subfolder %1. This folder is created automatically.

</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Google Drive Ordner wählen</source>
        <translation>Choose Google Drive folder</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 to the cloud folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Cloud synchronization</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Cloud Ordner
%2
kopiert.</source>
        <translation>The document %1 is being copied to the cloud folder
%2
.</translation>
    </message>
    <message>
        <source>Die Cloud-Datei kann nicht ersetzt werden.</source>
        <translation>The cloud file cannot be replaced.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht kopiert werden.</source>
        <translation>The file cannot be copied.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Copying the document %1 to the folder
%2
failed.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>The document %1 is being copied to the folder
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The target file is currently open for editing.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Deleting the backup file
%1
 failed.

</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelöscht werden.</source>
        <translation>The file cannot be deleted.</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Creating the backup file
%1
 failed.

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei ist unvollständig oder beschädigt.</source>
        <translation>The cloud file is incomplete or damaged.</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht ersetzt werden.</source>
        <translation>The document cannot be replaced.</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Change cloud</translation>
    </message>
    <message>
        <source>%1 wird jetzt als Cloud verwendet.
Sie können die automatische Synchronisation für Ihre Kelvodexe über 'Synchronisation-&gt;Automatisch' einschalten.
</source>
        <translation>%1 is now used as the cloud.
You can switch on automatic synchronization for your Kelvodex files via 'Synchronization-&gt;Automatic'.
</translation>
    </message>
    <message>
        <source>Google Drive Ordner</source>
        <translation>Google Drive folder</translation>
    </message>
    <message>
        <source>Sollen die synchronisierten Kelvodexe in den neuen Google Drive Ordner verschoben werden?</source>
        <translation>Should the synchronized Kelvodex files be moved to the new Google Drive folder?</translation>
    </message>
    <message>
        <source>Dateien verschieben</source>
        <translation>Move files</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für keine Datei eingeschaltet.</source>
        <translation>Automatic synchronization is not switched on for any file.</translation>
    </message>
    <message>
        <source>Kurzanleitung automatische Synchronisation</source>
        <translation>Quick guide: automatic synchronization</translation>
    </message>
    <message>
        <source>Kurzanleitung Google Drive Ordner</source>
        <translation>Quick guide: Google Drive folder</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Reports have been finalized.
As finalizing reports causes internal changes to the master data,  you must export the master data manually and synchronize it with the mobile devices.

Export master data now?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The order of the companies in the company list has been changed.
If you want to apply this change to the mobile devices, you must export the master data manually and synchronize it with the mobile devices.

Export master data now?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>The master data of the document has been changed.
If this change is to be transferred to the mobile devices, you must export the master data manually and import it into the mobile devices.

Export master data now?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>switch off manual synchronization for this document</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Please save the file in the Pocket PC folder provided by ActiveSync. Continue?</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Choose exchange file</translation>
    </message>
    <message>
        <source>Austauschdatei (*.kze)</source>
        <translation>Exchange file (*.kze)</translation>
    </message>
    <message>
        <source>Austauschdatei von externem Gerät</source>
        <translation>Exchange file from an external device</translation>
    </message>
    <message>
        <source>Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt vor:
Kopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte Datei wie zuvor.
Oder schließen Sie das Programm und starten Sie den Import direkt vom USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.
</source>
        <translation>To import exchange files from external USB devices, please proceed as follows:
Copy the exchange file to your hard disk and import the copied file as before.
Or close the program and start the import directly from the USB device by double-clicking the file in your operating system's file manager.
</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronization error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Manual synchronization</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Soll die Kelvodex-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Kelvodex file %1.
Should the Kelvodex file be opened now to import the exchange file?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.

</source>
        <translation>The chosen exchange file contains neither company data nor project data.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Projektdaten.

</source>
        <translation>The chosen exchange file contains no project data.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Firmendaten.

</source>
        <translation>The chosen exchange file contains no company data.

</translation>
    </message>
    <message>
        <source>Möchten Sie die Austauschdatei dennoch importieren?</source>
        <translation>Do you still want to import the exchange file?</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Kelvodex?
Oder möchten Sie ein mit der App erstelltes Kelvodex erstmals importieren?</source>
        <translation>Does this import belong to a Kelvodex file that exists on this computer?
Or do you want to import a Kelvodex file created with the app for the first time?</translation>
    </message>
    <message>
        <source>Vorhandenes Kelvodex auswählen</source>
        <translation>Select existing Kelvodex file</translation>
    </message>
    <message>
        <source>Neues Kelvodex von App importieren</source>
        <translation>Import new Kelvodex file from the app</translation>
    </message>
    <message>
        <source>Kelvodex-Datei wählen</source>
        <translation>Choose Kelvodex file</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>You must select a file named %1.
Select the file again?
</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>In the following dialog, choose the folder in which you want to save the document.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>The file %1 already exists in the chosen folder.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Replace file</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Choose another folder</translation>
    </message>
    <message>
        <source>Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the Kelvodex file!</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Kelvodex mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Kelvodexs per Cloud auf jedem beteiligten PC aus.</source>
        <translation>You must choose a local folder outside the cloud folder.
If you want to synchronize the Kelvodex file with other PCs, carry out the initial import of the Kelvodex file via the cloud on each PC involved.</translation>
    </message>
    <message>
        <source>Sie können ein neues Kelvodex von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Kelvodexdatei (.kz2), die Sie mit der App in die Cloud hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.kze), die Sie aus der App per Cloud exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Kelvodex mit den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen angemeldet.</source>
        <translation>You can synchronize a new Kelvodex file from another device in two ways:

1. Choose the Kelvodex file (.kz2) that you uploaded to the cloud with the app (import/export mode).

2. Choose the exchange file (.kze) that you exported from the app via the cloud (report export mode).

In both cases, a new Kelvodex file with the existing contents is created on this computer and registered for future automatic synchronization.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>Kelvodex (*.kz2 *.kze)</source>
        <translation>Kelvodex (*.kz2 *.kze)</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>Synchronization is already switched on for this document.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>The document will be copied to a local folder, where it will be available for editing.
Always edit the file in this folder and never in the cloud folder!
Make sure that the document is never edited on both devices at the same time, otherwise a conflict will occur.

Continue?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>In the following dialog, choose the folder in which you want to edit and save the document.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 already exists.
</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Copying the document %1 to the folder
 %2
 failed.

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>The document is currently open for editing.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>The document %1 is being copied to the folder
 %2
 .</translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die automatische Synchronisation wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Cloud freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>The document %1 is now available for editing in the folder %2.
Automatic synchronization has been switched on for the document.
If mobile editing of the document is no longer needed for good, switch off synchronization to free the storage space in your cloud.

Make sure that the document is never edited on both devices at the same time, otherwise a conflict will occur.

Open the document for editing?</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur automatischen Synchronisation entspricht.</source>
        <translation>The file %1 cannot be synchronized because the file name does not follow the rules for automatic synchronization.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open.
Switch on automatic synchronization to import the data.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>The target file %1 is already open and automatic synchronization is switched on.
Save the file to import the data.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Für diese Kelvodex-Datei ist die automatische Synchronisation bereits aktiviert.
Soll die Kelvodex-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Kelvodex file %1.
Automatic synchronization is already switched on for this Kelvodex file.
Should the Kelvodex file be opened now to import the exchange file?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Für diese Kelvodex-Datei ist die manuelle Synchronisation aktiviert.
Soll die Kelvodex-Datei geöffnet und die automatische Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>The chosen exchange file belongs to the Kelvodex file %1.
Manual synchronization is switched on for this Kelvodex file.
Should the Kelvodex file be opened and automatic synchronization switched on to import the exchange file?</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>A master data export is not possible for the sample project.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>The master data export cannot be carried out for this document,
because the file %1 is write-protected.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>The document was created with an earlier version of the program.
To carry out the master data export, it must now be saved in the current file format.
You will then no longer be able to edit the document with earlier versions of the program.

Continue?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>The master data of this file has already been exported to %0.
Continue exporting the master data?</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>The file will be saved before the master data is exported!
Continue exporting the master data?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>You cannot export to the original file!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Automatische Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>Automatic synchronization is switched on for the file
%1
.

Switch off automatic synchronization now and switch it on for the file 
%2
?</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Der gewählte Dropbox-Ordner %1 existiert nicht.
</source>
        <translation>The chosen Dropbox folder %1 does not exist.
</translation>
    </message>
    <message>
        <source>Ihr Dropbox-Ordner konnte nicht ermittelt werden.
</source>
        <translation>Your Dropbox folder could not be determined.
</translation>
    </message>
    <message>
        <source>Wählen Sie den Ordner, den die Dropbox-Software oder ein anderes Programm auf diesem Computer mit Ihrer Dropbox abgleicht. Der Ordner wird für die weitere Synchronisation gespeichert.</source>
        <translation>Choose the folder that the Dropbox software or another program on this computer keeps in step with your Dropbox. The folder is remembered for all further synchronization.</translation>
    </message>
    <message>
        <source>Ordner wählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Dropbox Ordner wählen</source>
        <translation>Choose Dropbox folder</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Google Drive Ordner aus, über den Sie Ihre Kelvodexe synchronisieren: den Ordner, den ein Programm auf diesem Computer mit Ihrem Google Drive abgleicht (gleicht es mehrere Ordner ab, den Ordner 'Meine Ablage').

</source>
        <translation>In the following dialog, select the Google Drive folder through which you synchronize your Kelvodex files: the folder that a program on this computer keeps in step with your Google Drive (if it keeps several folders in step, the folder 'My Drive').

</translation>
    </message>
    <message>
        <source>So finden Sie den Google Drive Ordner:
Öffnen Sie die Einstellungen des Programms, das Ihr Google Drive abgleicht; dort ist der Ordner auf diesem Computer angegeben.
</source>
        <translation>How to find the Google Drive folder:
Open the settings of the program that keeps your Google Drive in step; they name the folder on this computer.
</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner wurde erfolgreich umgestellt.

WICHTIGER HINWEIS
Sie müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern), wenn Sie
- über ein anderes Google Drive Konto synchronisieren wollen
- Ihr Google Drive in einem anderen Ordner abgleichen lassen.
</source>
        <translation>The Google Drive folder has been changed successfully.

IMPORTANT NOTE
You must change the Google Drive folder in Kelvodex (Synchronization-&gt;Automatic-&gt;Change Google Drive folder) if you
- want to synchronize through a different Google Drive account
- have your Google Drive kept in step in another folder.
</translation>
    </message>
    <message>
        <source>

%1

Die Cloud-Datei wurde nicht überschrieben, Ihre Änderungen sind nur lokal gespeichert.
Beheben Sie die Ursache (z. B. durch Freigeben von Speicherplatz) und speichern Sie das Dokument erneut.</source>
        <translation>

%1

The cloud file was not overwritten; your changes are saved locally only.
Fix the cause (for example by freeing up disk space) and save the document again.</translation>
    </message>
    <message>
        <source>

Das Dokument bleibt unverändert; die Cloud-Version wurde nicht übernommen.</source>
        <translation>

The document is unchanged; the cloud version was not taken over.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann im Dropbox-Ordner %2 nicht angelegt werden:
%3
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>The folder %1 cannot be created in the Dropbox folder %2:
%3
Automatic synchronization is not possible.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1.
</source>
        <translation>Error opening the document
%1.
</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da das Dokument noch nicht gespeichert wurde.</source>
        <translation>The master data export cannot be carried out for this document,
because the document has not been saved yet.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden:
%1</source>
        <translation>The file cannot be opened:
%1</translation>
    </message>
    <message>
        <source>Firmenliste.pdf</source>
        <translation>Company list.pdf</translation>
    </message>
    <message>
        <source>Projektdatenblatt.pdf</source>
        <translation>Project data sheet.pdf</translation>
    </message>
    <message>
        <source>Alle Namen für die Sicherungskopie sind vergeben.</source>
        <translation>All names for the backup copy are taken.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>The export was canceled.</translation>
    </message>
</context>
<context>
    <name>KVZMainWindowClass</name>
    <message>
        <source>Kelvodex</source>
        <translation>Kelvodex</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Recent files...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Synchronized files...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Synchronization</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Kelvodexs</source>
        <translation>Export of the Kelvodex file</translation>
    </message>
    <message>
        <source>Export der Stammdaten</source>
        <translation>Export of the master data</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Company import/export</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Erstellt ein neues Kelvodex</source>
        <translation>Creates a new Kelvodex file</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Kelvodex </source>
        <translation>Opens an existing Kelvodex file </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert das aktive Kelvodex</source>
        <translation>Saves the active Kelvodex file</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Current daily report</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Prints the current daily report</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Prints several or all daily reports</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Blank form</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Prints a blank form</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Prints the company list</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Report print preview</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Shows the print preview</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>PDF file of the current daily report</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Creates a new daily report</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copies an existing daily report</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Deletes an existing daily report</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Send by email</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Sends the current daily report by email</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import aus anderem Kelvodex</source>
        <translation>Import from another Kelvodex file</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Edit project data</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Opens the project data for editing</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Add / edit logo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Starts the search</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Opens the photo album</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Startet die Kelvodex Hilfe</source>
        <translation>Starts the Kelvodex help</translation>
    </message>
    <message>
        <source>Info über Kelvodex</source>
        <translation>About Kelvodex</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Placeholder</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Change number</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Change fonts</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Change texts - print</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Change texts - input</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Set photo size</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Print settings</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Edit company list</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Data backup</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Add retrospectively</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserts a new daily report</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Kelvodex Folgedatei anlegen</source>
        <translation>Create Kelvodex follow-on file</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Switch spell check off</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional work</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Key construction activities</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Drawings and documents</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Save/load settings</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Staffing timesheets</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Equipment use</translation>
    </message>
    <message>
        <source>Für geöffnetes Kelvodex Cloud-Synchronisation einschalten</source>
        <translation>Switch on cloud synchronization for the open Kelvodex file</translation>
    </message>
    <message>
        <source>Für geöffnetes Kelvodex Cloud-Synchronisation ausschalten</source>
        <translation>Switch off cloud synchronization for the open Kelvodex file</translation>
    </message>
    <message>
        <source>Erst-Import eines Kelvodexs von anderem Gerät per Cloud</source>
        <translation>Initial import of a Kelvodex file from another device via the cloud</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Kelvodexe mit einem Mobilgerät?</source>
        <translation>How do I synchronize Kelvodex files with a mobile device?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Kelvodexe mit einem Notebook?</source>
        <translation>How do I synchronize Kelvodex files with a laptop?</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Show list of files with synchronization switched on</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Clean up database</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Set sketch size</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Export photos</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Open sample project</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Opens the sample project</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Daily reports</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Report calendar</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Import from external address file</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Imports external address data into the company list</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Manage dictations</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Import of reports</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>SD card</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Change author</translation>
    </message>
    <message>
        <source>Benutzer-ID des aktuellen Autors</source>
        <translation>User ID of the current author</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Export tables</translation>
    </message>
    <message>
        <source>Cloud auswählen</source>
        <translation>Select cloud</translation>
    </message>
    <message>
        <source>Google Drive Ordner ändern</source>
        <translation>Change Google Drive folder</translation>
    </message>
    <message>
        <source>Wann muss ich den Google Drive Ordner ändern?</source>
        <translation>When do I need to change the Google Drive folder?</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Report for Pocket PC</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Company list for Pocket PC</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Report from Pocket PC</translation>
    </message>
    <message>
        <source>Dropbox Ordner ändern</source>
        <translation>Change Dropbox folder</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Project data sheet</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Custom reports...</translation>
    </message>
</context>
<context>
    <name>KVZMasterDataUpdate</name>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Die Stammdaten-Datei
%1
konnte nicht geschrieben werden:
%2

Die mobile App behält ihre bisherigen Stammdaten bis zum nächsten Speichern.</source>
        <translation>The master data file
%1
could not be written:
%2

The mobile app keeps its previous master data until the next save.</translation>
    </message>
</context>
<context>
    <name>KVZOkCancelButtons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZOutputSelectDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>&amp;Save PDF</translation>
    </message>
    <message>
        <source>&amp;Listen mit Seitenumbruch trennen</source>
        <translation>Separate &amp;lists with page breaks</translation>
    </message>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Choose output</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Open photo album</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Choose the layout of the photo album:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumUploadDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Photo album layout:</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Photos per page:</translation>
    </message>
    <message>
        <source>Tramveld Server</source>
        <translation>Tramveld server</translation>
    </message>
    <message>
        <source>Eigener Server</source>
        <translation>Own server</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Save password</translation>
    </message>
    <message>
        <source>z.B.: </source>
        <translation>e.g.: </translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>User ID</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>e.g.: projects/project-1/photos.html</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Target file name 
(incl. path)</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Photo table with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Photo column with texts</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Photo column with photo comments only</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Choose own layout</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>The photo album contains %1 photos.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>Do you really want to cancel uploading the photo album?</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Upload canceled.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>Error in file %1 line %2!

Message:
%3</translation>
    </message>
    <message>
        <source>Das eigene Fotoalbum-Layout
%1
wurde mit einer Einstellungsdatei übernommen. Layout-Skripte können Dateien lesen und schreiben und Programme öffnen.
Soll dieses Skript ausgeführt werden?</source>
        <translation>The custom photo album layout
%1
was taken over with a settings file. Layout scripts can read and write files and open programs.
Should this script be run?</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The source file is empty.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Uploading: </translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Connection failed.</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Upload-Fehler</source>
        <translation>Upload error</translation>
    </message>
    <message>
        <source>Upload-Fehler 1: keine Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Upload error 1: no server data.
Please contact support.</translation>
    </message>
    <message>
        <source>Upload-Fehler 2: keine Serverdaten.
Sie benötigen Leserechte auf den Ordner %1.</source>
        <translation>Upload error 2: no server data.
You need read access to the folder %1.</translation>
    </message>
    <message>
        <source>Upload-Fehler 3: Fehler in den Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Upload error 3: error in the server data.
Please contact support.</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>File access failed.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>Cannot upload because a folder named %1 exists!</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>Cannot upload because a file named %1 exists!</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>The path 
 %1 
does not exist on the server!
Should the required folders be created?</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Upload failed.</translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Uploading:  %1</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>FTP error</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Upload finished.</translation>
    </message>
    <message>
        <source>Es ist kein Kelvodex geöffnet.</source>
        <translation>No Kelvodex file is open.</translation>
    </message>
    <message>
        <source>Ihr Fotoalbum enthält %1 Fotos
Auf den Tramveld-Server können maximal %2 Fotos hochgeladen werden.
Es werden also nicht alle Fotos hochgeladen.</source>
        <translation>Your photo album contains %1 photos.
A maximum of %2 photos can be uploaded to the Tramveld server.
So not all photos will be uploaded.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des User-Ordners.
 Das Fotoalbum konnte nicht hochgeladen werden.</source>
        <translation>Error creating the user folder.
 The photo album could not be uploaded.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>You must choose a layout!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>You must enter a host name!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>You must enter a user ID!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>You must enter a password!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>You must enter a file name!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Missing entry</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparing the upload.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>The layout script
%1
could not be opened.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the HTML file was not created.
The photo album could not be created.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error in the layout script: the photo folder was not created.
The photo album could not be created.</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Browser starten</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Upload photo album</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>The photo album was uploaded successfully.

You can now open the browser at the photo album's URL.
</translation>
    </message>
</context>
<context>
    <name>KVZPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation>Bold text</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Italic text</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Underlined text</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Enter the text here</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KVZPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Page 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error in parameters</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>The number or format of the parameters is wrong!
Do you want to change the text anyway?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Change text</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Printed text</translation>
    </message>
    <message>
        <source>(leer: Text links in der Fußzeile)</source>
        <translation>(empty: text on the left of the footer)</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextsEditor</name>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten Sie wirklich zurücksetzen?</source>
        <translation>Resetting discards all changes made so far to the standard texts. Do you really want to reset?</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Change print texts</translation>
    </message>
    <message>
        <source>Hier können die standardmäßig im Ausdruck der Berichte verwendeten Texte geändert werden. In der linken Spalte stehen die voreingestellten Texte, in der rechten Spalte können diese geändert, durch eigene Texte ersetzt, oder auch gelöscht werden. Die Platzhalter %1, %2 etc. werden im Ausdruck mit entsprechenden Zählern belegt und sollten nicht verändert werden. Die Liste der Texte ist alphabetisch sortiert.</source>
        <translation>Here you can change the texts used by default when printing the reports. The left column shows the preset texts; in the right column they can be changed, replaced by your own texts or deleted. The placeholders %1, %2 etc. are filled with the corresponding counters when printing and should not be changed. The list of texts is sorted alphabetically.</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>Please remember to place the project name in the header (recommended)!</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the selected entry?</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- empty -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Trade</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Cell phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Architect</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>John</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>Smith</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>Smith &amp; Sons</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>99 Sample Street</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>12345</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Sampletown</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Tel. 0123-45678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Fax 0123-456789</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Cell 0178-7654321</translation>
    </message>
    <message>
        <source>karl.mustermann@example.com</source>
        <translation>john.smith@example.com</translation>
    </message>
</context>
<context>
    <name>KVZProjectDataWidgetClass</name>
    <message>
        <source>Projektdaten</source>
        <translation>Project data</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Project name:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Project number:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Center:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Show empty categories (persons present, daily data, etc.) in the printout and in the PDF output.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Choose the data for the project data sheet</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Project number</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Header left</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Header center</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Header right</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Footer left</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Footer center</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Footer right</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Project address</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Project description</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Project participants</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Address 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Address 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Address 3</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Trades/construction companies</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Company data output format</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Person output format</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person
und nicht nur einer Firma zugeordnet wird. </source>
        <translation>The person format is used in all tables in which an entry is assigned directly to a person
and not just to a company. </translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Text 1:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 1 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 1 of the person format.
 Choose '- empty -' to leave this field out.</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Text 2:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 2 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 2 of the person format.
 Choose '- empty -' to leave this field out.</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Text 3:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 3 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Choose field 3 of the person format.
 Choose '- empty -' to leave this field out.</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Put this field in parentheses</translation>
    </message>
    <message>
        <source>Text 4:</source>
        <translation>Text 4:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Reset to factory settings</translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Company output format</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Import companies</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZReportSynchronisation</name>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Synchronization error</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>The import is not possible because the master data were not exported to the mobile device after reports were finalized.
Please update the master data in the app first and then repeat the synchronization.</translation>
    </message>
    <message>
        <source>Stammdaten werden aktualisiert ...</source>
        <translation>Updating master data ...</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Master data synchronization</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Kelvodexs gelöscht werden?</source>
        <translation>The company list in the import file is empty.
Do you want to delete the entire company list of the Kelvodex file?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Delete company list</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error importing the import file 
%1.
The company list could not be deleted.

 Please contact support.</translation>
    </message>
    <message>
        <source>Update der Tabelle 'id_generator' ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Updating the table 'id_generator' failed. (Import file %1)
The company list was not imported.

%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error importing the company list of the import file
%1.
Creating a company entry failed.
The company list was not imported.</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Cloud synchronization</translation>
    </message>
    <message>
        <source>Cloud-Synchronisation läuft.</source>
        <translation>Cloud synchronization in progress.</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file 
%1
cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Kelvodex Software nicht kompatibel.
Für den Import ist ein Update der Kelvodex Software erforderlich.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Kelvodex software.
The import requires an update of the Kelvodex software.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Kelvodex Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Kelvodex Software erstellt.</source>
        <translation>The format of the exchange file 
%1
is not compatible with this version of the Kelvodex software.
The exchange file was created with an older version of the Kelvodex software.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>The file %1 cannot be imported because it is not a valid exchange file.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Kelvodex %2 importiert werden.

Bitte beachten Sie, dass Kelvodex-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>The file %1 can only be imported into the Kelvodex file %2.

Please note that for this reason Kelvodex files must not be renamed while synchronization is in use.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error opening the file
%1:
%2</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>The creation date of the exchange file is missing.
The file %1 cannot be imported because it is not a valid exchange file.
</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Kelvodex importiert wurden.</source>
        <translation>The master data of the exchange file %1 are not imported because more recent master data have already been imported into the Kelvodex file.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Faulty project data in the exchange file 
%1.
The project data could not be imported.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>The file
%1
 contains no valid report.
%2</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importing report %1 of %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Report synchronization</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>The imported report %1 is newer than the report with the highest report number: %2.
Should it be numbered consecutively and renamed to %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Rename report</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Treat all others the same way</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Invalid report number </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>You cannot create a report with a report number greater than 99999.
Reduce the highest report number or create a new file.</translation>
    </message>
    <message>
        <source>Die Tabelle '%1' der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>The table '%1' of the file
%2
 could not be imported.
%3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>The export database could not be created!</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Because of errors while importing the exchange file 
%1.
synchronization was canceled.
Please contact support.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die importierte Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>The imported exchange file
%1
could not be deleted.
Please delete this file by hand.</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Result of the synchronization</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Import of an exchange file</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Importing the exchange file.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Kelvodex gespeichert werden.
</source>
        <translation>
After importing reports, the Kelvodex file should be saved.
</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>The exchange file
%1
could not be deleted.
Please delete this file by hand.</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Delete imported exchange file %1</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Save now</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Save later</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Report %1
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Report %1-%2
</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Report %1 as report %2 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Report %1-%2 as report %3-%4 
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>The following reports were imported successfully:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>The following reports were not imported because the report has been finalized:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>The following reports were not imported because of database errors:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>The following reports were not imported because a more recent version of the report has already been imported:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>The following reports were not imported because they have already been deleted:

</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Because of an import error, not all exchange files could be imported.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>The following exchange files were imported:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
The following exchange files were not imported or only partly imported:

</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>The master data export cannot be carried out for this document,
because you do not have write permission for the file 
%1
.</translation>
    </message>
    <message>
        <source>Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!</source>
        <translation>An error occurred while saving the Kelvodex file!</translation>
    </message>
    <message>
        <source>Neues Kelvodex</source>
        <translation>New Kelvodex</translation>
    </message>
    <message>
        <source>Das Kelvodex wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>The Kelvodex file has not been saved yet.
You must save the document before the export.</translation>
    </message>
    <message>
        <source>Kelvodex speichern</source>
        <translation>Save Kelvodex file</translation>
    </message>
    <message>
        <source>Die Kelvodex-Datei wurde nicht gefunden!</source>
        <translation>The Kelvodex file was not found!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Choose export folder</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zum geöffneten Kelvodex und kann nicht als Export-Datei verwendet werden.
Bitte wählen Sie einen anderen Namen.</source>
        <translation>The file
%1
belongs to the open Kelvodex file and cannot be used as the export file.
Please choose a different name.</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Database export</translation>
    </message>
    <message>
        <source>Das Kelvodex wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>The Kelvodex file was copied to the export folder successfully.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device with a USB cable now and copy the file %1 to the device.</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>The master data export could not be carried out!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Exchange file (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Master data export</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>The master data export was carried out successfully.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Please connect your device with a USB cable now and move the file %1 to the device.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann nicht durchgeführt werden.
Die temporäre Export-Datei 
%1
existiert bereits und kann nicht gelöscht werden.</source>
        <translation>The master data export cannot be carried out.
The temporary export file 
%1
already exists and cannot be deleted.</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden: Die Spalte %2 enthält zu lange Texte.</source>
        <translation>The file 
%1
cannot be imported: the column %2 holds texts that are too long.</translation>
    </message>
    <message>
        <source>Der Baubericht %1 wird nicht importiert.
Ein Baubericht kann keine Bauberichtnummer größer 99999 haben.</source>
        <translation>The report %1 is not imported.
A report cannot have a report number greater than 99999.</translation>
    </message>
    <message>
        <source>Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex beibehalten:

</source>
        <translation>The following companies are missing from the exchange file and were kept in the Kelvodex file:

</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1.
Die Stammdatentabelle 'kvz' ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error in the import file 
%1.
The master data table 'kvz' is empty.

 Please contact support.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 – %2 (%3)</source>
        <translation>%1 – %2 (%3)</translation>
    </message>
    <message>
        <source>Tel. %1</source>
        <translation>Tel. %1</translation>
    </message>
    <message>
        <source>Mobil %1</source>
        <translation>Cell %1</translation>
    </message>
    <message>
        <source>Fax %1</source>
        <translation>Fax %1</translation>
    </message>
    <message>
        <source>E-Mail %1</source>
        <translation>Email %1</translation>
    </message>
    <message>
        <source>Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex gelöscht. Wird eine davon noch gebraucht, tragen Sie sie unter „Projektdaten“ wieder ein:

</source>
        <translation>The following companies are missing from the exchange file and were deleted from the Kelvodex file. If you still need one of them, enter it again under "Project data":

</translation>
    </message>
</context>
<context>
    <name>KVZRichTextEditClass</name>
    <message>
        <source>Fett</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Text markieren</source>
        <translation>Highlight text</translation>
    </message>
    <message>
        <source>Format übertragen</source>
        <translation>Copy formatting</translation>
    </message>
    <message>
        <source>Aufzählung</source>
        <translation>Bullets</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>Alphabetisch</source>
        <translation>Alphabetical</translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation>Decrease indent</translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation>Increase indent</translation>
    </message>
    <message>
        <source>F</source>
        <comment>letter on the bold button</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>K</source>
        <comment>letter on the italic button</comment>
        <translation>I</translation>
    </message>
</context>
<context>
    <name>KVZRichTextEditDialog</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Special incidents</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Interventions in load-bearing structures</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Tests / measurements</translation>
    </message>
    <message>
        <source>Sonstige Notizen</source>
        <translation>Other notes</translation>
    </message>
</context>
<context>
    <name>KVZSaveFile</name>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.
%2</source>
        <translation>The file %1 could not be written.
%2</translation>
    </message>
</context>
<context>
    <name>KVZScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>back</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>next</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Photo album: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Key construction activities:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Work sequences: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens were made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Drawings and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machinery:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Reasons for downtime: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Photo %1 of %2, defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2, key construction activities</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Photo %1 of %2 from defects</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2 from key construction activities</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Photos of the recorded defects</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Photo %1 of %2, defects</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Photos of key construction activities</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2, key construction activities</translation>
    </message>
</context>
<context>
    <name>KVZScriptEnv</name>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>One or two parameters expected (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>The first parameter must be a string</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>The second parameter must be a string</translation>
    </message>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>The script file %1 was not found!</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Choose layout file</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Photo album layout files (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Report %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Form.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Create PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>KVZScriptGuiAPI</name>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>KVZScriptWatchdog</name>
    <message>
        <source>Script abgebrochen: Es belegte mehr als %1 MB Speicher.</source>
        <translation>Script stopped: it took up more than %1 MB of memory.</translation>
    </message>
    <message>
        <source>Script läuft</source>
        <translation>Script running</translation>
    </message>
    <message>
        <source>Das Script %1 läuft seit %2 Sekunden, ohne fertig zu werden.

Soll es abgebrochen werden?</source>
        <translation>The script %1 has been running for %2 seconds without finishing.

Do you want to stop it?</translation>
    </message>
    <message>
        <source>Script abgebrochen: Es lief %1 Sekunden, ohne fertig zu werden.</source>
        <translation>Script stopped: it ran for %1 seconds without finishing.</translation>
    </message>
</context>
<context>
    <name>KVZSearchWidget</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>You have not entered a search term!</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Site status</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Disruptions</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Site operations</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Drawing delivery</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machinery</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Report %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Test specimens</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Die Berichte werden durchsucht.</source>
        <translation>Searching the reports.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Full-text search</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Search text</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf "Suchen".</source>
        <translation>Please enter the search text here and click "Search".</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Match whole word</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Search result</translation>
    </message>
</context>
<context>
    <name>KVZSizeConfigLayout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>KVZSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Sketch size</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Sketch width (in pixels):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Sketch height (in pixels):</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Here you set the size with which new sketches are created.
Higher values increase both the image quality and the file size.
</translation>
    </message>
</context>
<context>
    <name>KVZSpellChecker</name>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>The user dictionary in %1 could not be opened</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>The user dictionary in %1 could not be opened.
(Write permission may be missing)
The word cannot be added!</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Editor vergrößern</source>
        <translation>Enlarge editor</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>Not in dictionary:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Ignore all</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Change all</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Suggestions:</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerTextEdit</name>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>The spell check is complete.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>The spell check found no errors.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Spell check</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Add to dictionary</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Check spelling</translation>
    </message>
</context>
<context>
    <name>KVZSplash</name>
    <message>
        <source>Bautagebuch</source>
        <translation>Construction diary</translation>
    </message>
</context>
<context>
    <name>KVZSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Work progress photos</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Defect photos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Hindrance photos</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional work</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction activities</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Handovers</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>KVZ</source>
        <translation>KVZ</translation>
    </message>
    <message>
        <source>Firma1</source>
        <translation>Company1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Company2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Phone notes</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notices of concern</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipment and machinery</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Construction activity photos</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Material photos</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Drag&amp;Drop error</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>You can only move single photos or contiguous ranges!</translation>
    </message>
    <message>
        <source>Adressliste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Recipients</translation>
    </message>
</context>
<context>
    <name>KVZSyncListDialog</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Automatic synchronization</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Double-click a file name to open the file.
</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>Automatic synchronization is switched on for the following files:
</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Please select a file first.</translation>
    </message>
</context>
<context>
    <name>KVZSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>
Synchronisation von Kelvodexen mit einem Mobilgerät (Smartphone, Tablet-PC)

Voraussetzungen:
 1. Sie benötigen ein Konto bei der Cloud (Dropbox oder Google Drive).
 2. Richten Sie auf Ihrem Computer ein Programm ein, das einen Ordner mit der
    Cloud abgleicht (für Dropbox die Dropbox-Software).
 3. Wählen Sie die Cloud über 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen'; wird ihr
    Ordner nicht gefunden, wählen Sie ihn dort selbst.
 4. Installieren Sie die App der Cloud auf Ihrem Mobilgerät.
 5. Installieren Sie die "Tramveld App" auf Ihrem Mobilgerät.

Synchronisation bestehender Kelvodexe:
 1. Öffnen Sie das Kelvodex mit der "Tramveld-Software".
 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.
 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.
 4. Starten Sie die App auf Ihrem Mobilgerät.
 5. Wählen Sie 'Synchronisation'.
 6. Wählen Sie die Cloud.
 7. Wählen Sie die Datei aus der Dateiliste und laden Sie sie herunter.
 8. Die Datei steht jetzt auf dem Mobilgerät zur Bearbeitung bereit.
 9. Laden Sie die Datei nach der Bearbeitung wieder hoch.
10. Der Computer synchronisiert die Datei automatisch, bis Sie die Synchronisation
    für die Datei ausschalten.
11. Wiederholen Sie die Schritte 1-9 für beliebig viele Kelvodexe.

Synchronisation von Kelvodexen, die auf dem Mobilgerät erstellt wurden:
 1. Erstellen Sie das Kelvodex auf dem Mobilgerät und laden Sie es über
    'Synchronisation' hoch.
 2. Klicken Sie am Computer im Menü auf 'Synchronisation' und dann auf 'Automatisch'.
 3. Klicken Sie auf 'Erst-Import eines Kelvodexs von anderem Gerät per Cloud' und folgen
    Sie den Anweisungen.

WARNUNG
Stellen Sie sicher, dass ein Kelvodex NIE gleichzeitig auf beiden Geräten bearbeitet wird,
da sonst ein Konflikt auftritt.
</source>
        <translation>
Synchronizing Kelvodex files with a mobile device (smartphone, tablet)

Requirements:
 1. You need an account with the cloud (Dropbox or Google Drive).
 2. Set up a program on your computer that keeps a folder in step with the
    cloud (for Dropbox, the Dropbox software).
 3. Choose the cloud under 'Synchronization-&gt;Automatic-&gt;Select cloud'; if its
    folder is not found, choose the folder there yourself.
 4. Install the cloud's app on your mobile device.
 5. Install the "Tramveld app" on your mobile device.

Synchronizing existing Kelvodex files:
 1. Open the Kelvodex file with the "Tramveld software".
 2. In the menu, click 'Synchronization' and then 'Automatic'.
 3. Click 'Switch on cloud synchronization for the open Kelvodex file'.
 4. Start the app on your mobile device.
 5. Choose 'Synchronization'.
 6. Choose the cloud.
 7. Choose the file in the file list and download it.
 8. The file is now ready for editing on the mobile device.
 9. Upload the file again once you have finished editing it.
10. The computer synchronizes the file automatically until you switch off
    synchronization for the file.
11. Repeat steps 1-9 for as many Kelvodex files as you like.

Synchronizing Kelvodex files created on the mobile device:
 1. Create the Kelvodex file on the mobile device and upload it via
    'Synchronization'.
 2. On the computer, click 'Synchronization' in the menu and then 'Automatic'.
 3. Click 'Initial import of a Kelvodex file from another device via the cloud' and follow
    the instructions.

WARNING
Make sure that a Kelvodex file is NEVER edited on both devices at the same time,
otherwise a conflict will occur.
</translation>
    </message>
    <message>
        <source>
Synchronisation von Kelvodexen mit einem Notebook

Voraussetzungen:
 1. Sie benötigen ein Konto bei der Cloud (Dropbox oder Google Drive).
 2. Richten Sie auf Ihrem Computer und auf Ihrem Notebook ein Programm ein, das einen Ordner
    mit der Cloud abgleicht (für Dropbox die Dropbox-Software).
 3. Wählen Sie auf beiden Geräten die Cloud über 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen';
    wird ihr Ordner nicht gefunden, wählen Sie ihn dort selbst.

Synchronisation bestehender Kelvodexe:
 1. Öffnen Sie am Computer das Kelvodex mit der "Tramveld-Software".
 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.
 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.
 4. Starten Sie auf dem Notebook die "Tramveld-Software".
 5. Klicken Sie im Menü auf 'Synchronisation', 'Automatisch' und dann auf
    'Erst-Import eines Kelvodexs von anderem Gerät per Cloud'.
 6. Die Datei steht jetzt auf dem Notebook zur Bearbeitung bereit.
 7. Die Datei wird automatisch synchronisiert, bis Sie die Synchronisation ausschalten;
    schalten Sie sie auf beiden Geräten aus.
 8. Wiederholen Sie die Schritte 1-6 für beliebig viele Kelvodexe.

Synchronisation von Kelvodexen, die auf dem Notebook erstellt wurden:
 1. Erstellen Sie das Kelvodex auf dem Notebook und öffnen Sie es mit der "Tramveld-Software".
 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.
 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.
 4. Starten Sie am Computer die "Tramveld-Software".
 5. Klicken Sie im Menü auf 'Synchronisation', 'Automatisch' und dann auf
    'Erst-Import eines Kelvodexs von anderem Gerät per Cloud'.
 6. Die Datei steht jetzt am Computer zur Bearbeitung bereit.
 7. Die Datei wird automatisch synchronisiert, bis Sie die Synchronisation ausschalten;
    schalten Sie sie auf beiden Geräten aus.
 8. Wiederholen Sie die Schritte 1-6 für beliebig viele Kelvodexe.

WARNUNG
Stellen Sie sicher, dass ein Kelvodex NIE gleichzeitig auf beiden Geräten bearbeitet wird,
da sonst ein Konflikt auftritt.
</source>
        <translation>
Synchronizing Kelvodex files with a laptop

Requirements:
 1. You need an account with the cloud (Dropbox or Google Drive).
 2. Set up a program on your computer and on your laptop that keeps a folder
    in step with the cloud (for Dropbox, the Dropbox software).
 3. On both devices, choose the cloud under 'Synchronization-&gt;Automatic-&gt;Select cloud';
    if its folder is not found, choose the folder there yourself.

Synchronizing existing Kelvodex files:
 1. On the computer, open the Kelvodex file with the "Tramveld software".
 2. In the menu, click 'Synchronization' and then 'Automatic'.
 3. Click 'Switch on cloud synchronization for the open Kelvodex file'.
 4. On the laptop, start the "Tramveld software".
 5. In the menu, click 'Synchronization', 'Automatic' and then
    'Initial import of a Kelvodex file from another device via the cloud'.
 6. The file is now ready for editing on the laptop.
 7. The file is synchronized automatically until you switch off synchronization;
    switch it off on both devices.
 8. Repeat steps 1-6 for as many Kelvodex files as you like.

Synchronizing Kelvodex files created on the laptop:
 1. Create the Kelvodex file on the laptop and open it with the "Tramveld software".
 2. In the menu, click 'Synchronization' and then 'Automatic'.
 3. Click 'Switch on cloud synchronization for the open Kelvodex file'.
 4. On the computer, start the "Tramveld software".
 5. In the menu, click 'Synchronization', 'Automatic' and then
    'Initial import of a Kelvodex file from another device via the cloud'.
 6. The file is now ready for editing on the computer.
 7. The file is synchronized automatically until you switch off synchronization;
    switch it off on both devices.
 8. Repeat steps 1-6 for as many Kelvodex files as you like.

WARNING
Make sure that a Kelvodex file is NEVER edited on both devices at the same time,
otherwise a conflict will occur.
</translation>
    </message>
    <message>
        <source>
Sie müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern), wenn Sie

- über ein anderes Google Drive Konto synchronisieren wollen

- Ihr Google Drive in einem anderen Ordner abgleichen lassen.
</source>
        <translation>
You must change the Google Drive folder in Kelvodex (Synchronization-&gt;Automatic-&gt;Change Google Drive folder) if you

- want to synchronize through a different Google Drive account

- have your Google Drive kept in step in another folder.
</translation>
    </message>
</context>
<context>
    <name>KVZSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>Email for synchronization</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Enter the site managers' email addresses here.
Separate several recipients with a comma or semicolon.</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Enter the subject of the email here.</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Enter the text of the email here.</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restore default text</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Email recipients:</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Email subject:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Email text:</translation>
    </message>
    <message>
        <source>Tramveld Synchronisation: %1 vom %2 Uhr</source>
        <translation>Tramveld synchronization: %1 of %2</translation>
    </message>
    <message>
        <source>Tramveld Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Tramveld synchronization: %1 master data of %2</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Tramveld Kelvodex %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

Please find attached the Tramveld Kelvodex file %1 of %2 for synchronization with other devices and further editing.

Best regards

Site management</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Tramveld Kelvodex %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Dear Sir or Madam,

Please find attached the current master data for the Tramveld Kelvodex file %1 of %2 for synchronization with other devices.

Best regards

Site management</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>The following recipients are not valid email addresses

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Invalid email recipients</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Reset email</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>Do you really want to reset the text and subject of the email?</translation>
    </message>
</context>
<context>
    <name>KVZTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Remove entry</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Enlarge table</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Double-click for a new row</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>Do you really want to remove the selected entry?</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Documents database error</translation>
    </message>
    <message>
        <source>Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein eingegebener Wert leert die Zeiten.</source>
        <translation>This value is calculated from the row's times. A value typed here clears the times.</translation>
    </message>
    <message>
        <source>Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein Doppelklick oder F2 öffnet ihn zur Eingabe; ein eingegebener Wert leert die Zeiten.</source>
        <translation>This value is calculated from the row's times. A double-click or F2 opens it for typing; a value typed there clears the times.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Zelle: mit einem Klick, den Pfeiltasten oder der Tabulatortaste.</source>
        <translation>Please choose a cell first: with a click, the arrow keys or the Tab key.</translation>
    </message>
    <message>
        <source>Bitte legen Sie mit „+“ oder einem Doppelklick eine Zeile an.</source>
        <translation>Please add a row with “+” or a double-click.</translation>
    </message>
</context>
<context>
    <name>KVZTableViewDialogClass</name>
    <message>
        <source>KVZTableViewDialog</source>
        <translation>KVZTableViewDialog</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KVZTextEditComboBox</name>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Select the defect to which the photo is to be assigned.</translation>
    </message>
    <message>
        <source>&lt;p style='white-space:pre'&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style='white-space:pre'&gt;&lt;b&gt;Assigning a photo to an existing defect:&lt;/b&gt;&lt;br&gt;Select a defect by clicking the arrow at the top right of this field.&lt;br&gt;&lt;br&gt;&lt;b&gt;Removing the assignment:&lt;/b&gt;&lt;br&gt;Delete the text in the defect description field.&lt;br&gt;&lt;br&gt;&lt;b&gt;Recording a new defect:&lt;/b&gt;&lt;br&gt;Enter a new defect description. The photo is assigned to the new defect.&lt;br&gt;&lt;br&gt;&lt;b&gt;Changing the defect description:&lt;/b&gt;&lt;br&gt;Change the text of the defect description.&lt;br&gt;The defect description is changed in the defect&lt;br&gt;and in all photos assigned to the defect.</translation>
    </message>
</context>
<context>
    <name>KVZTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Open defect selection list</translation>
    </message>
</context>
<context>
    <name>KVZTextEditor</name>
    <message>
        <source>So geben Sie im Texteditor ein Symbol ein:</source>
        <translation>How to enter a symbol in the text editor:</translation>
    </message>
    <message>
        <source>Öffnen Sie die Zeichentabelle Ihres Desktops (im Anwendungsmenü unter Zubehör).</source>
        <translation>Open your desktop's character map (in the applications menu under Accessories).</translation>
    </message>
    <message>
        <source>Wählen Sie ein Zeichen aus und kopieren Sie es.</source>
        <translation>Select a character and copy it.</translation>
    </message>
    <message>
        <source>Klicken Sie in den Textbereich des Texteditors.</source>
        <translation>Click in the text area of the text editor.</translation>
    </message>
    <message>
        <source>Fügen Sie das Zeichen mit Strg+V in den Texteditor ein.</source>
        <translation>Paste the character into the text editor with Ctrl+V.</translation>
    </message>
    <message>
        <source>Ist keine Zeichentabelle installiert, finden Sie sie in der Software-Verwaltung Ihres Desktops.</source>
        <translation>If no character map is installed, you will find one in your desktop's software manager.</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Enter text</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Edit text</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Create symbol</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Create your own symbol</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Choose text color</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>Do you really want to discard the changes?</translation>
    </message>
</context>
<context>
    <name>KVZTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Select time</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Uhrzeit im Format h:mm zwischen 0:00 und 23:59 ein, z. B. 7:30.</source>
        <translation>Please enter the time as h:mm between 0:00 and 23:59, e.g. 7:30.</translation>
    </message>
</context>
<context>
    <name>KVZTimeRecordingWidget</name>
    <message>
        <source>Bis dahin hat die Zeile keine Mannstunden und zählt nicht zur Gesamtsumme.</source>
        <translation>Until then the row has no man-hours and does not count toward the grand total.</translation>
    </message>
</context>
<context>
    <name>KVZTimeRecordingWidgetClass</name>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Recording of persons and hours for site staffing</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Man-hours</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung</source>
        <translation>Site staffing and time recording</translation>
    </message>
</context>
<context>
    <name>KVZTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Getting started</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Show at start-up</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Show tips</translation>
    </message>
    <message>
        <source>&lt;span style=" font-weight:600;"&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;span style=" line-height:1.5;"&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="openDemoProject"&gt;Musterprojekt öffnen&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="startHelp"&gt;Kurzlehrgang starten&lt;/a&gt;</source>
        <translation>&lt;span style=" font-weight:600;"&gt;Welcome!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;How would you like to start?&lt;span style=" line-height:1.5;"&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="openDemoProject"&gt;Open sample project&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="startHelp"&gt;Start the short tutorial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;            &lt;a href="startProgram"&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;&lt;br /&gt;            &lt;a href="startProgram"&gt;Go straight to the program&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung.</source>
        <translation>Note: to get help on an input field, move the mouse pointer over it; a short description then appears.</translation>
    </message>
    <message>
        <source>Als Bauleiter kritisieren Sie oftmals die Arbeit anderer. Kritisieren Sie die Sache, nie die Person.</source>
        <translation>As a site manager you often criticize other people's work. Criticize the matter, never the person.</translation>
    </message>
    <message>
        <source>Müssen Sie deutliche Kritik an der Leistung anderer üben, so tun Sie dies möglichst unter vier Augen. Vor Zuschauern verteidigt sich jeder hartnäckiger.</source>
        <translation>If you have to criticize someone's work strongly, do it in private if possible. In front of an audience, everyone defends themselves more stubbornly.</translation>
    </message>
    <message>
        <source>Um bei erforderlicher Kritik den anderen nicht sofort in eine Abwehrhaltung zu treiben, kann man mit anerkennenden Worten beginnen: "Die Schalung steht sauber, an der Bewehrung müssen wir noch nacharbeiten."</source>
        <translation>So that necessary criticism does not immediately put the other person on the defensive, you can begin with words of appreciation: "The formwork is spot on; we still need to rework the reinforcement."</translation>
    </message>
    <message>
        <source>Jeder möchte in einer Auseinandersetzung derjenige sein, der Recht behält. Lassen Sie Ihrem Gegenüber einen Weg, ohne Gesichtsverlust einzulenken.</source>
        <translation>In an argument, everyone wants to be the one who is right. Leave the other person a way to back down without losing face.</translation>
    </message>
    <message>
        <source>Damit bei notwendigen Korrekturen Ihr Gegenüber das Gesicht wahren kann, können Sie versuchen ihn die Korrektur selbst vornehmen zu lassen, indem Sie ihn nur an das Problem heranführen:
"Wie schließen wir hier an die Abdichtung an?"</source>
        <translation>So that the other person can save face when corrections are needed, try letting them make the correction themselves by simply leading them to the problem:
"How do we connect to the waterproofing here?"</translation>
    </message>
    <message>
        <source>Anordnungen, die den Betroffenen zu einem Mehraufwand veranlassen sollen, brauchen Durchsetzungskraft und Autorität. Begründen Sie sie kurz und bleiben Sie dabei.</source>
        <translation>Instructions that mean extra work for the person concerned need assertiveness and authority. Give a brief reason and stick to it.</translation>
    </message>
    <message>
        <source>Gespräche über Privates, Intimes oder Witzeleien können die Autorität reduzieren. Bleiben Sie freundlich, aber sachlich.</source>
        <translation>Conversations about private or intimate matters, or joking around, can undermine your authority. Stay friendly but businesslike.</translation>
    </message>
    <message>
        <source>Auf Bildung und akademische Grade kann man zurecht stolz sein. Auf der Baustelle überzeugen Sie jedoch durch Sachkenntnis und Verlässlichkeit.</source>
        <translation>You can rightly be proud of your education and degrees. On site, however, you win people over with expertise and reliability.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und in kurzen, einfachen Sätzen. So werden Anweisungen auch bei Lärm und Zeitdruck verstanden.</source>
        <translation>Speak slowly and in short, simple sentences. That way instructions are understood even amid noise and time pressure.</translation>
    </message>
    <message>
        <source>Ist eine Diskussion unvermeidlich, verzichten Sie auf Formulierungen, die den anderen herabwürdigen:
"Das weiß doch jeder!" oder "Das habe ich Ihnen schon dreimal gesagt!"</source>
        <translation>If a discussion is unavoidable, avoid phrases that belittle the other person:
"Everybody knows that!" or "I've already told you that three times!"</translation>
    </message>
    <message>
        <source>Wiederholen Sie Ihre Forderungen, ohne dabei ungehalten oder gar wütend zu werden. Ruhige Beharrlichkeit wirkt stärker als Lautstärke.</source>
        <translation>Repeat your demands without becoming irritated, let alone angry. Calm persistence is more effective than volume.</translation>
    </message>
    <message>
        <source>Vergessen Sie Sprichworte wie "Der Ton macht die Musik" nicht: Auf der Baustelle gelten sie genauso wie im Büro.</source>
        <translation>Do not forget sayings such as "It's not what you say, it's how you say it": they apply on site just as much as in the office.</translation>
    </message>
    <message>
        <source>Wenn fremdsprachigen Bautätigen in Anbetracht Ihrer Anweisungen plötzlich die Deutschkenntnisse verloren gehen, scheuen Sie sich nicht davor, auf einen deutschsprachigen Ansprechpartner zu bestehen.</source>
        <translation>If workers who speak another language suddenly lose their English when faced with your instructions, do not hesitate to insist on an English-speaking contact person.</translation>
    </message>
    <message>
        <source>Durch Lob können Sie Motivation herbeiführen, tragen Sie jedochnicht zu dick auf, sonst werden Sie schnell unglaubwürdig.</source>
        <translation>Praise can motivate people, but do not lay it on too thick, or you will quickly lose credibility.</translation>
    </message>
    <message>
        <source>Verstöße gegen Vorschriften werden oft mit der Frage nach dem Sinn der Vorschrift begründet:
Erklären Sie den Sinn, wenn Sie ihn kennen; die Vorschrift gilt in jedem Fall.</source>
        <translation>Breaches of regulations are often justified by questioning the point of the regulation:
Explain the point if you know it; the regulation applies in any case.</translation>
    </message>
    <message>
        <source>Abweichungen von Vorschriften werden oft über lange Zeiträume mittels Salami-Taktik etabliert:
Achten Sie von Anfang an auf die Einhaltung, auch bei kleinen Abweichungen.</source>
        <translation>Departures from regulations are often established gradually over long periods, slice by slice:
Insist on compliance from the start, even with small departures.</translation>
    </message>
    <message>
        <source>Diskussionen sind zeitraubend und oftmals erfolglos. Halten Sie Entscheidungen fest und verweisen Sie darauf.</source>
        <translation>Discussions are time-consuming and often fruitless. Record decisions and refer to them.</translation>
    </message>
    <message>
        <source>Trotz der Rauheit der Baustelle sollte man seinen Mitmenschen stets mit Höflichkeit und Achtung begegnen.</source>
        <translation>However rough things get on site, always treat others with courtesy and respect.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf, indem Sie Gemeinsamkeiten verdeutlichen:
"Wir wollen beide, dass der Bau pünktlich und mängelfrei fertig wird."</source>
        <translation>Build goodwill and trust by pointing out what you have in common:
"We both want the building finished on time and free of defects."</translation>
    </message>
    <message>
        <source>Ist Ihr Gegenüber mit allen Wassern gewaschen, jemand, der Anweisungen selten vorbehaltlos ausführt, dann kann es manchmal sinnvoll sein, hart heranzugehen:
Setzen Sie klare Fristen und dokumentieren Sie diese im Bautagebuch.</source>
        <translation>If the other person knows every trick in the book and rarely carries out instructions without reservation, it can sometimes make sense to take a hard line:
Set clear deadlines and record them in the construction diary.</translation>
    </message>
</context>
<context>
    <name>KVZTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Tips and tricks</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Show tips at start-up</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Next tip</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>KVZUpdateDialog</name>
    <message>
        <source>Der Update-Server ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>The update server cannot be reached.
Please try again later.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Versionsdatei!
Bitte wenden Sie sich an den Support.</source>
        <translation>Error reading the version file!
Please contact support.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Versionsdatei!
Es wurde kein Versionseintrag für MacOS gefunden.
Bitte wenden Sie sich an den Support.</source>
        <translation>Error reading the version file!
No version entry for MacOS was found.
Please contact support.</translation>
    </message>
    <message>
        <source>Fehler bei der Versionsprüfung!
Fehlercode: %1
Bitte wenden Sie sich an den Support.</source>
        <translation>Error checking the version!
Error code: %1
Please contact support.</translation>
    </message>
    <message>
        <source>Ihr Kelvodex ist auf dem neuesten Stand.</source>
        <translation>Your Kelvodex is up to date.</translation>
    </message>
    <message>
        <source>Kelvodex MacOS
Installiert: %1
Verfügbar: %2</source>
        <translation>Kelvodex MacOS
Installed: %1
Available: %2</translation>
    </message>
    <message>
        <source>Der Update-Server ist nicht erreichbar.
Bitte beachten Sie, dass für die Prüfung auf Updates eine Internetverbindung erforderlich ist.
</source>
        <translation>The update server cannot be reached.
Please note that checking for updates requires an internet connection.
</translation>
    </message>
    <message>
        <source>Mit OK wird der Download der Setup-Datei %1 gestartet.
Bitte schließen Sie danach das Programm Kelvodex, öffnen Sie die Setup-Datei und kopieren Sie die App daraus in den Programme-Ordner.</source>
        <translation>Click OK to start downloading the setup file %1.
Then close Kelvodex, open the setup file and copy the app from it into the Applications folder.</translation>
    </message>
    <message>
        <source>Der Download der Setup-Datei ist fehlgeschlagen.
Mit OK wird die Download-Seite geöffnet.</source>
        <translation>Downloading the setup file failed.
Click OK to open the download page.</translation>
    </message>
    <message>
        <source>Das Öffnen der Download-Seite&lt;br&gt;%1&lt;br&gt;ist fehlgeschlagen.</source>
        <translation>Opening the download page&lt;br&gt;%1&lt;br&gt;failed.</translation>
    </message>
</context>
<context>
    <name>KVZUpdateDialogClass</name>
    <message>
        <source>Tramveld Update Manager</source>
        <translation>Tramveld Update Manager</translation>
    </message>
    <message>
        <source>Es ist eine neue Programmversion verfügbar:</source>
        <translation>A new version of the program is available:</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Update...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>KVZWorkShift</name>
    <message>
        <source>Die Pausen von %1 min müssen kürzer sein als die Zeit von %2 bis %3 (%4 Std.).</source>
        <translation>The breaks of %1 min must be shorter than the time from %2 to %3 (%4 h).</translation>
    </message>
</context>
<context>
    <name>KVZXmlSettingsFormat</name>
    <message>
        <source>Die Datei enthält in Zeile %1 eine Dokumenttypdefinition.</source>
        <translation>In line %1 the file contains a document type definition.</translation>
    </message>
    <message>
        <source>Die Datei ist in Zeile %1 kein gültiges XML-Dokument:
%2</source>
        <translation>In line %1 the file is not a valid XML document:
%2</translation>
    </message>
    <message>
        <source>In Zeile %1 sind die Elemente tiefer als %2 Ebenen verschachtelt.</source>
        <translation>In line %1 the elements are nested deeper than %2 levels.</translation>
    </message>
    <message>
        <source>In Zeile %1 hat eine Liste mehr als %2 Einträge.</source>
        <translation>In line %1 a list has more than %2 entries.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ein Elementname länger als %2 Zeichen.</source>
        <translation>In line %1 an element name is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Ungültiger Elementname in Zeile %1.</source>
        <translation>Invalid element name in line %1.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Zeichen.</source>
        <translation>The file is too large: up to line %1 it holds more than %2 characters.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Werte.</source>
        <translation>The file is too large: up to line %1 it holds more than %2 values.</translation>
    </message>
    <message>
        <source>In Zeile %1 passt die Größe einer Liste nicht zu ihren Einträgen.</source>
        <translation>In line %1 the size of a list does not match its entries.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ein Wert länger als %2 Zeichen.</source>
        <translation>In line %1 a value is longer than %2 characters.</translation>
    </message>
</context>
<context>
    <name>KvzExportoptionsDialogClass</name>
    <message>
        <source>Firmenliste export</source>
        <translation>Company list export</translation>
    </message>
    <message>
        <source>-&gt;</source>
        <translation>-&gt;</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>available fields</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Selected fields</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>;</source>
        <translation>;</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>|</source>
        <translation>|</translation>
    </message>
    <message>
        <source>Trennzeichen:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Here you can set which fields are exported</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Persons involved in the project</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Trades / construction companies</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wörterbuch-Datei %1 exisitert nicht.</source>
        <translation>Dictionary file %1 does not exist.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Time recording</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Site staffing</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Site manager</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>General foreman(s)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Foreman</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Skilled worker</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Laborer</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Your QT installation does not support SQLITE. Please contact the software vendor.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen] [DATEI]
Öffnet das Bautagebuch DATEI (.kz2) oder importiert die Austauschdatei DATEI (.kze) in das Bautagebuch, zu dem sie gehört.

Optionen:
  -file DATEI  öffnet DATEI wie oben
  --           was folgt, ist ein Dateiname, auch wenn es mit - beginnt
  -h, --help   zeigt diese Hilfe
  --version    zeigt die Version</source>
        <translation>Usage: %1 [options] [FILE]
Opens the construction diary FILE (.kz2), or imports the exchange file FILE (.kze) into the construction diary it belongs to.

Options:
  -file FILE   opens FILE as above
  --           what follows is a file name, even when it begins with -
  -h, --help   shows this help
  --version    shows the version</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch es ist keine Anzeige eingestellt (DISPLAY).</source>
        <translation>Kelvodex needs a graphical desktop, but no display is set (DISPLAY).</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch die eingestellte Anzeige ist nicht erreichbar.</source>
        <translation>Kelvodex needs a graphical desktop, but the display set cannot be reached.</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch das Fenstersystem „%1“ lässt sich nicht starten.</source>
        <translation>Kelvodex needs a graphical desktop, but the window system “%1” cannot be started.</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Export company list to Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.kzm)</source>
        <translation>Export files (*.kzm)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Die Datei
%1
ist so stark beschädigt, dass sie nicht geöffnet werden kann.
Stellen Sie ein Backup oder eine Sicherungskopie dieser Datei wieder her.</source>
        <translation>The file
%1
is so badly damaged that it cannot be opened.
Restore a backup or a backup copy of this file.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Database error</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Documents database error</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht angelegt werden.</source>
        <translation>The documents database could not be created.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht geöffnet werden.</source>
        <translation>The documents database could not be opened.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Import document</translation>
    </message>
    <message>
        <source>Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.
</source>
        <translation>The document file %1 cannot be imported because of its size (%2 MB).
The maximum file size for importing documents is %3 MB.
</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>File error</translation>
    </message>
    <message>
        <source>Die externe Dokumentendatei %1 konnte aufgrund eines Lesefehlers nicht importiert werden.
</source>
        <translation>The external document file %1 could not be imported because of a read error.
</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:

</source>
        <translation>The following external documents could not be imported because they do not exist:

</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>The file %1 could not be renamed to %2.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error copying the backup file %1.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>Deleting the file
%1
 failed.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>The file could not be opened because it is being edited.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>The file could not be opened because it is being edited by
User: %1
Computer: %2
since %3 %4.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Database in use</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Table %1 is missing</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Weather:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperature: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humidity: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> at %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperature: %1°C, humidity: %2% at %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Attendance:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Site staffing:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 persons</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Work progress:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(see photos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Delays:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Hindrances:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Acceptances:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Defect list</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defects:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defects not assigned to a company:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instructions:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Additional work:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Key construction activities:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Tests / measurements:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Interventions in load-bearing structures:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Special incidents:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materials:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>by company: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Material temperature: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Processing conditions: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Work sequences: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Test specimens:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Test specimens were made. See the attached record.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Drawings and documents:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Handed over to: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Photo %1 of %2, work progress</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Photo %1 of %2, defects</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Photo %1 of %2, hindrances</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1 %2</source>
        <translation>Report no.: %1 %2</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Page ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count} </source>
        <translation>Page ${page.cur}/${page.count} </translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Report no.:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Site inspection on %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Site inspection on:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Place        Date        Signature site management</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Other notes:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Phone notes:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notices of concern:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 man-hours</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Site staffing and timesheets:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Site staffing on %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Total hours by company:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>on %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>from %2 to %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- not assigned to a company -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no hours recorded</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipment and machinery:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Arrival: %1</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Departure: %1</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Downtime: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Operating time: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Reasons for downtime: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Operating times:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Downtimes:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Productive time: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totals:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Equipment use summary</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Equipment use by company</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Photo %1 of %2, key construction activities</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Photo %1 of %2, materials</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Photos of the work progress</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Photos of the recorded defects</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Photos of hindrances</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Photos of key construction activities</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Photos of materials</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 photo attached</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 photos attached</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Photo %1 of %2 for defect:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Photos assigned to defects</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Photos not assigned to defects</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(see photo)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(see %1 photos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Photo title: </translation>
    </message>
</context>
<context>
    <name>QSpinBoxLetter</name>
    <message>
        <source>Bitte geben Sie einen Kleinbuchstaben von a bis z ein.</source>
        <translation>Please enter a lowercase letter from a to z.</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Arbeitsabläufe</source>
        <translation>Work sequences</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defects</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Hindrances</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Key construction activities</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Photo album</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keine Fotos.</source>
        <translation>The construction diary contains no photos.</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Berichtsdatei.</source>
        <translation>The file %1 is not a report file.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>The report could not be saved.</translation>
    </message>
    <message>
        <source>Berichtsdateien (*.txt)</source>
        <translation>Report files (*.txt)</translation>
    </message>
    <message>
        <source>vom</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Company list</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Daily report</translation>
    </message>
    <message>
        <source>Bericht Nr.</source>
        <translation>Report no.</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Weather</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Attendance</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Workforce</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Work progress</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Verzögerungen</source>
        <translation>Delays</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Acceptances</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Additional work</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Concerns</translation>
    </message>
    <message>
        <source>Bericht Nr. %1</source>
        <translation>Report no. %1</translation>
    </message>
    <message>
        <source>Datum: %1, %2 bis %3 Uhr</source>
        <translation>Date: %1, %2 to %3</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>humidity</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Interventions</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Special incidents</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Einsatzort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Construction activities</translation>
    </message>
    <message>
        <source>Lieferungen</source>
        <translation>Deliveries</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Phone notes</translation>
    </message>
</context>
</TS>