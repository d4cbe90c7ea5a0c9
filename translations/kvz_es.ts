<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CKzConfigDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Standardeinstellungen</source>
        <translation>Valores &amp;predeterminados</translation>
    </message>
    <message>
        <source>Beispiel Kopfzeile</source>
        <translation>Ejemplo de encabezado</translation>
    </message>
    <message>
        <source>Beispiel Überschriften</source>
        <translation>Ejemplo de títulos</translation>
    </message>
    <message>
        <source>Beispiel Normaltext</source>
        <translation>Ejemplo de texto normal</translation>
    </message>
    <message>
        <source>Beispiel Fußzeile</source>
        <translation>Ejemplo de pie de página</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
</context>
<context>
    <name>CKzMangelListeDialog</name>
    <message>
        <source>Auswahl der Mängel</source>
        <translation>Selección de defectos</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>Alle wählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Nach &amp;Datum</source>
        <translation>Por &amp;fecha</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Por fecha de subsanación</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Por nombre de empresa</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtstundenanzahl</source>
        <translation>&amp;Lista adicional de empresas con total de horas</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder innerhalb der Liste</source>
        <translation>Fotos dentro de la lista</translation>
    </message>
    <message>
        <source>Ausgabe der Bilder als Anhang</source>
        <translation>Fotos como anexo</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Fotos sin defecto asignado</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>&amp;Mängel aller Bauberichte</source>
        <translation>Defectos de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Mängel aus aktuellem &amp;Baubericht</source>
        <translation>Defectos del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Mängel der &amp;Firma</source>
        <translation>Solo defectos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Mängel &amp;ohne Firmenzuordnung</source>
        <translation>Defectos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de impedimentos</translation>
    </message>
    <message>
        <source>Auswahl der Behinderungen</source>
        <translation>Selección de impedimentos</translation>
    </message>
    <message>
        <source>&amp;Behinderungen aller Bauberichte</source>
        <translation>Impedimentos de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Behinderungen aus &amp;aktuellem Baubericht</source>
        <translation>Impedimentos del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Behinderungen der &amp;Firma</source>
        <translation>Solo impedimentos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Behinderungen &amp;ohne Firmenzuordnung</source>
        <translation>Impedimentos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source>Auswahl der Verzüge</source>
        <translation>Selección de retrasos</translation>
    </message>
    <message>
        <source>&amp;Verzüge aller Bauberichte</source>
        <translation>Retrasos de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Verzüge aus aktuellem &amp;Baubericht</source>
        <translation>Retrasos del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Verzüge der &amp;Firma</source>
        <translation>Solo retrasos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Verzüge &amp;ohne Firmenzuordnung</source>
        <translation>Retrasos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source>Auswahl der Weisungen</source>
        <translation>Selección de instrucciones</translation>
    </message>
    <message>
        <source>&amp;Weisungen aller Bauberichte</source>
        <translation>Instrucciones de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Weisungen aus aktuellem &amp;Baubericht</source>
        <translation>Instrucciones del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Weisungen der &amp;Firma</source>
        <translation>Solo instrucciones de la &amp;empresa</translation>
    </message>
    <message>
        <source>Weisungen &amp;ohne Firmenzuordnung</source>
        <translation>Instrucciones &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de trabajos adicionales</translation>
    </message>
    <message>
        <source>Auswahl der Zusatzleistungen</source>
        <translation>Selección de trabajos adicionales</translation>
    </message>
    <message>
        <source>&amp;Zusatzleistungen aller Bauberichte</source>
        <translation>Trabajos adicionales de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Zusatzleistungen aus aktuellem &amp;Baubericht</source>
        <translation>Trabajos adicionales del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Zusatzleistungen der &amp;Firma</source>
        <translation>Solo trabajos adicionales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Zusatzleistungen &amp;ohne Firmenzuordnung</source>
        <translation>Trabajos adicionales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source>Auswahl der Baustoffe</source>
        <translation>Selección de materiales</translation>
    </message>
    <message>
        <source>&amp;Baustoffe aller Bauberichte</source>
        <translation>Materiales de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Baustoffe aus &amp;aktuellem Baubericht</source>
        <translation>Materiales del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baustoffe der &amp;Firma</source>
        <translation>Solo materiales de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baustoffe &amp;ohne Firmenzuordnung</source>
        <translation>Materiales &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der wichtigen Baumaßnahmen drucken</source>
        <translation>Imprimir lista de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Auswahl der Baumaßnahmen</source>
        <translation>Selección de actividades de obra</translation>
    </message>
    <message>
        <source>&amp;Baumaßnahmen aller Bauberichte</source>
        <translation>Actividades de obra de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Baumaßnahmen aus &amp;aktuellem Baubericht</source>
        <translation>Actividades de obra del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baumaßnahmen der &amp;Firma</source>
        <translation>Solo actividades de obra de la &amp;empresa</translation>
    </message>
    <message>
        <source>Baumaßnahmen &amp;ohne Firmenzuordnung</source>
        <translation>Actividades de obra &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Liste der Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos</translation>
    </message>
    <message>
        <source>Auswahl der Pläne und Dokumente</source>
        <translation>Selección de planos y documentos</translation>
    </message>
    <message>
        <source>&amp;Pläne und Dokumente aller Bauberichte</source>
        <translation>Planos y documentos de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Pläne und Dokumente aus aktuellem &amp;Baubericht</source>
        <translation>Planos y documentos del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Pläne und Dokumente der &amp;Firma</source>
        <translation>Solo planos y documentos de la &amp;empresa</translation>
    </message>
    <message>
        <source>Pläne und Dokumente &amp;ohne Firmenzuordnung</source>
        <translation>Planos y documentos &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten</source>
        <translation>Personal en obra y partes de horas</translation>
    </message>
    <message>
        <source>Auswahl der Baubesetzung</source>
        <translation>Selección del personal en obra</translation>
    </message>
    <message>
        <source>&amp;Baubesetzung aller Bauberichte</source>
        <translation>Personal en obra de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Baubesetzung aus aktuellem &amp;Baubericht</source>
        <translation>Personal en obra del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Baubesetzung der &amp;Firma</source>
        <translation>Solo personal en obra de la &amp;empresa</translation>
    </message>
    <message>
        <source>Auch Baubesetzung &amp;ohne Firmenzuordnung</source>
        <translation>También personal en obra &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de equipos</translation>
    </message>
    <message>
        <source>Auswahl der Geräte und Maschinen</source>
        <translation>Selección de equipos y maquinaria</translation>
    </message>
    <message>
        <source>&amp;Geräte und Maschinen aller Bauberichte</source>
        <translation>Equipos y maquinaria de &amp;todos los partes</translation>
    </message>
    <message>
        <source>Geräte und Maschinen aus aktuellem &amp;Baubericht</source>
        <translation>Equipos y maquinaria del parte &amp;actual</translation>
    </message>
    <message>
        <source>Nur Geräte und Maschinen der &amp;Firma</source>
        <translation>Solo equipos y maquinaria de la &amp;empresa</translation>
    </message>
    <message>
        <source>Auch Geräte und Maschinen &amp;ohne Firmenzuordnung</source>
        <translation>También equipos y maquinaria &amp;sin empresa asignada</translation>
    </message>
    <message>
        <source>&amp;Zusätzliche Firmenliste mit Gesamtleistungszeiten</source>
        <translation>&amp;Lista adicional de empresas con total de tiempos de servicio</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Por fecha de recuperación</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Baubesetzung drucken</source>
        <translation>Imprimir personal en obra</translation>
    </message>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de equipos</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>¡No ha seleccionado ninguna empresa!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Einträge!</source>
        <translation>¡El intervalo de fechas seleccionado no contiene entradas!</translation>
    </message>
    <message>
        <source>Der aktuelle Baubericht enthält keine Einträge für diese Liste!</source>
        <translation>¡El parte actual no contiene entradas para esta lista!</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keine Einträge für diese Liste!</source>
        <translation>¡El diario de obra no contiene entradas para esta lista!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!</source>
        <translation>¡El intervalo de fechas seleccionado solo contiene entradas sin empresa asignada, y estas no están incluidas!</translation>
    </message>
    <message>
        <source>Es gibt nur Einträge ohne Firmenzuordnung, und diese sind nicht einbezogen!</source>
        <translation>¡Solo hay entradas sin empresa asignada, y estas no están incluidas!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben im ausgewählten Datumsbereich keine Einträge!</source>
        <translation>¡Las empresas seleccionadas no tienen entradas en el intervalo de fechas seleccionado!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben keine Einträge!</source>
        <translation>¡Las empresas seleccionadas no tienen entradas!</translation>
    </message>
    <message>
        <source>Mängelliste.pdf</source>
        <translation>Lista de defectos.pdf</translation>
    </message>
    <message>
        <source>Behinderungen.pdf</source>
        <translation>Impedimentos.pdf</translation>
    </message>
    <message>
        <source>Verzüge.pdf</source>
        <translation>Retrasos.pdf</translation>
    </message>
    <message>
        <source>Weisungen.pdf</source>
        <translation>Instrucciones.pdf</translation>
    </message>
    <message>
        <source>Zusatzleistungen.pdf</source>
        <translation>Trabajos adicionales.pdf</translation>
    </message>
    <message>
        <source>Baustoffe.pdf</source>
        <translation>Materiales.pdf</translation>
    </message>
    <message>
        <source>Baumaßnahmen.pdf</source>
        <translation>Actividades de obra.pdf</translation>
    </message>
    <message>
        <source>Pläne_Dokumente.pdf</source>
        <translation>Planos_Documentos.pdf</translation>
    </message>
    <message>
        <source>Baubesetzung.pdf</source>
        <translation>Personal en obra.pdf</translation>
    </message>
    <message>
        <source>Geräteeinsatz.pdf</source>
        <translation>Uso de equipos.pdf</translation>
    </message>
</context>
<context>
    <name>CKzMangelPrintout</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar hasta: </translation>
    </message>
</context>
<context>
    <name>CKzPhotoRowReader</name>
    <message>
        <source>Bild nicht gedruckt, zu groß (%1)</source>
        <translation>Foto no impresa, demasiado grande (%1)</translation>
    </message>
</context>
<context>
    <name>CKzPrintFirmList</name>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Telefon:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Handy:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
</context>
<context>
    <name>CKzPrintPreview</name>
    <message>
        <source>Seite %1/%2</source>
        <translation>Página %1/%2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista previa de impresión</translation>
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
        <translation>Los márgenes de página no dejan espacio para el contenido.</translation>
    </message>
    <message>
        <source>Speichern als PDF-Dokument</source>
        <translation>Guardar como documento PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert bereits und kann nicht überschrieben werden.
Überprüfen Sie
- ob die Datei bereits geöffnet ist
- Ihre Schreibrechte für die Datei.</source>
        <translation>El archivo
%1
ya existe y no se puede sobrescribir.
Compruebe
- si el archivo ya está abierto
- sus permisos de escritura para el archivo.</translation>
    </message>
    <message>
        <source>Kopfzeile</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Überschriften</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>Normaltext</source>
        <translation>Texto normal</translation>
    </message>
    <message>
        <source>Fußzeile</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Die Schriftgrößen lassen keinen Platz für den Inhalt: %1.
Wählen Sie unter „Schriftarten ändern“ kleinere Schriften.</source>
        <translation>Los tamaños de fuente no dejan espacio para el contenido: %1.
Elija fuentes más pequeñas en "Cambiar fuentes".</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutAuxiliaryServices</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDelays</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recuperar hasta: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDeliveries</name>
    <message>
        <source>Übergeben am: </source>
        <translation>Entregado el: </translation>
    </message>
    <message>
        <source>Plandatum: </source>
        <translation>Fecha del plano: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutDirectives</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutEquipment</name>
    <message>
        <source>Geräteeinsatz drucken</source>
        <translation>Imprimir uso de equipos</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!</source>
        <translation>¡El intervalo de fechas seleccionado no contiene ningún uso de equipos!</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeiten: </source>
        <translation>Tiempos de uso: </translation>
    </message>
    <message>
        <source>Leistungszeiten: </source>
        <translation>Tiempos productivos: </translation>
    </message>
    <message>
        <source>Der aktuelle Baubericht enthält keinen Geräteeinsatz!</source>
        <translation>¡El parte actual no contiene ningún uso de equipos!</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keinen Geräteeinsatz!</source>
        <translation>¡El diario de obra no contiene ningún uso de equipos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!</source>
        <translation>¡El intervalo de fechas seleccionado solo contiene uso de equipos sin empresa asignada, y este no está incluido!</translation>
    </message>
    <message>
        <source>Es gibt nur Geräteeinsatz ohne Firmenzuordnung, und dieser ist nicht einbezogen!</source>
        <translation>¡Solo hay uso de equipos sin empresa asignada, y este no está incluido!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben im ausgewählten Datumsbereich keinen Geräteeinsatz!</source>
        <translation>¡Las empresas seleccionadas no tienen uso de equipos en el intervalo de fechas seleccionado!</translation>
    </message>
    <message>
        <source>Die gewählten Firmen haben keinen Geräteeinsatz!</source>
        <translation>¡Las empresas seleccionadas no tienen uso de equipos!</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutMaterials</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutObstructions</name>
    <message>
        <source>Erfasst am: </source>
        <translation>Registrado el: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar hasta: </translation>
    </message>
</context>
<context>
    <name>CKzPrintoutReport</name>
    <message>
        <source>Aufarbeitung bis: </source>
        <translation>Recuperar hasta: </translation>
    </message>
    <message>
        <source>Beseitigung bis: </source>
        <translation>Subsanar hasta: </translation>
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
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>El archivo
%1
no se puede escribir.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
Bitte wählen Sie eine Schriftgröße kleiner als 6-Punktschrift.</source>
        <translation>No se ha podido dar formato a la sección %1.
Elija un tamaño de fuente menor de 6 puntos.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Der Bereich %1 konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>No se ha podido dar formato a la sección %1.
 Se ha reducido el tamaño de fuente.</translation>
    </message>
    <message>
        <source>[Text gekürzt: gedruckt sind die ersten %1 von %2 Zeichen.]</source>
        <translation>[Texto acortado: se imprimen los primeros %1 de %2 caracteres.]</translation>
    </message>
</context>
<context>
    <name>CKzPrintoutSettings</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Standardeinstellungen</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Oben:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Unten:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Márgenes de página</translation>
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
        <translation>Imprimir personal en obra</translation>
    </message>
    <message>
        <source>Der ausgewählte Datumsbereich enthält keine Berichte!</source>
        <translation>¡El intervalo de fechas seleccionado no contiene partes!</translation>
    </message>
</context>
<context>
    <name>CKzProjectLogoDialog</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Logos unter Kopfzeile anzeigen</source>
        <translation>Mostrar logotipos debajo del encabezado</translation>
    </message>
    <message>
        <source>Logohöhe im Druck:</source>
        <translation>Altura del logotipo en la impresión:</translation>
    </message>
    <message>
        <source>Logo bearbeiten</source>
        <translation>Editar logotipo</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Erstes Logo</source>
        <translation>Primer logotipo</translation>
    </message>
    <message>
        <source>Zweites Logo</source>
        <translation>Segundo logotipo</translation>
    </message>
</context>
<context>
    <name>CKzProjectLogoPanel</name>
    <message>
        <source>Neues Logo einfügen</source>
        <translation>Insertar nuevo logotipo</translation>
    </message>
    <message>
        <source>Aktuelles Logo entfernen</source>
        <translation>Quitar el logotipo actual</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Logo auswählen</source>
        <translation>Seleccionar logotipo</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Imágenes (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Das Bild
%1
ist zu groß (%2) und wird nicht als Logo übernommen.</source>
        <translation>La imagen
%1
es demasiado grande (%2) y no se adopta como logotipo.</translation>
    </message>
    <message>
        <source>Das gespeicherte Logo ist zu groß (%1) und kann weder angezeigt noch gedruckt werden.</source>
        <translation>El logotipo guardado es demasiado grande (%1) y no se puede mostrar ni imprimir.</translation>
    </message>
    <message>
        <source>Das gespeicherte Logo kann nicht gelesen werden und wird nicht gedruckt.</source>
        <translation>El logotipo guardado no se puede leer y no se imprime.</translation>
    </message>
    <message>
        <source>Es bleibt gespeichert, bis Sie es entfernen oder ersetzen.</source>
        <translation>Seguirá guardado hasta que lo quite o lo sustituya.</translation>
    </message>
</context>
<context>
    <name>CKzSummaryPrintout</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht geschrieben werden.</source>
        <translation>El archivo
%1
no se puede escribir.</translation>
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
        <translation>No se ha podido dar formato a la tabla.
Elija un tamaño de fuente menor de 6 puntos.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht formatiert werden.
 Die Schriftgröße wurde herabgesetzt.</source>
        <translation>No se ha podido dar formato a la tabla.
 Se ha reducido el tamaño de fuente.</translation>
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
        <translation>persona</translation>
    </message>
    <message>
        <source>Personen</source>
        <extracomment>A row's sum of persons, beside its count: written as in the printout text "%1 Personen"</extracomment>
        <translation>personas</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <extracomment>After hours, as in "7,50 Mannstunden": written as in the printout text "%1 Mannstunden"</extracomment>
        <translation>horas-hombre</translation>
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
        <translation>Ejemplo "hormigón":</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>wolkenlos</source>
        <translation>despejado</translation>
    </message>
    <message>
        <source>heiter</source>
        <translation>poco nuboso</translation>
    </message>
    <message>
        <source>wolkig</source>
        <translation>nuboso</translation>
    </message>
    <message>
        <source>stark bewölkt</source>
        <translation>muy nuboso</translation>
    </message>
    <message>
        <source>bedeckt</source>
        <translation>cubierto</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Precipitaciones</translation>
    </message>
    <message>
        <source>trocken</source>
        <translation>seco</translation>
    </message>
    <message>
        <source>Niesel</source>
        <translation>llovizna</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>lluvia</translation>
    </message>
    <message>
        <source>Schauer</source>
        <translation>chubascos</translation>
    </message>
    <message>
        <source>Hagel</source>
        <translation>granizo</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>nieve</translation>
    </message>
    <message>
        <source>Gewitter</source>
        <translation>tormenta</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>niebla</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>windstill</source>
        <translation>en calma</translation>
    </message>
    <message>
        <source>windig</source>
        <translation>ventoso</translation>
    </message>
    <message>
        <source>böig</source>
        <translation>racheado</translation>
    </message>
    <message>
        <source>stürmisch</source>
        <translation>temporal</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Zement, Zuschläge, Zusatzmittel, Zusatzstoffe</source>
        <translation>Cemento, áridos, aditivos, adiciones</translation>
    </message>
    <message>
        <source>Baustellenbeton..., mit Zuschlag..., Zusätze..., Zementgehalt...</source>
        <translation>Hormigón de obra..., con árido..., aditivos..., contenido de cemento...</translation>
    </message>
    <message>
        <source>Transportbeton..., Betonsortenverzeichnis..., Fahrzeugvz...</source>
        <translation>Hormigón preparado..., relación de tipos de hormigón..., relación de vehículos...</translation>
    </message>
    <message>
        <source>Betonfertigteile..., Bauteil..., Bauabschnitt...</source>
        <translation>Prefabricados de hormigón..., elemento..., fase de obra...</translation>
    </message>
    <message>
        <source>Betonstahl..., Sorte...</source>
        <translation>Acero para armar..., tipo...</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>geliefert</source>
        <translation>entregado</translation>
    </message>
    <message>
        <source>gelagert</source>
        <translation>almacenado</translation>
    </message>
    <message>
        <source>eingebaut</source>
        <translation>colocado</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Lieferschein-Nr.:</source>
        <translation>N.º de albarán:</translation>
    </message>
    <message>
        <source>Chargen-Nr.:</source>
        <translation>N.º de lote:</translation>
    </message>
    <message>
        <source>Lagerplatz:</source>
        <translation>Lugar de almacenamiento:</translation>
    </message>
    <message>
        <source>Einbauort:</source>
        <translation>Lugar de colocación:</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Actividades de obra</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Beton einbringen, Betontemp., LuftTemp., Witterung...</source>
        <translation>Vertido de hormigón, temp. del hormigón, temp. del aire, tiempo...</translation>
    </message>
    <message>
        <source>Ausschal-Arbeiten...</source>
        <translation>Desencofrado...</translation>
    </message>
    <message>
        <source>Nachbehandlung, Methode, Dauer...</source>
        <translation>Curado, método, duración...</translation>
    </message>
    <message>
        <source>Betonprobekörper..., Bezeichnung..., Bauteil..., Prüfergebnis...</source>
        <translation>Probetas de hormigón..., designación..., elemento..., resultado del ensayo...</translation>
    </message>
    <message>
        <source>Frischbetonuntersuchung..., </source>
        <translation>Ensayo de hormigón fresco..., </translation>
    </message>
    <message>
        <source>Tragwerk-Eingriffe</source>
        <translation>Intervenciones en la estructura</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado(s)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Caja de escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de estancia</translation>
    </message>
    <message>
        <source>Autovervollständigen bearbeiten</source>
        <translation>Editar autocompletado</translation>
    </message>
    <message>
        <source>Textvorschläge aktivieren:</source>
        <translation>Activar sugerencias de texto:</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Schaltet alle Completer ein</source>
        <translation>Activa todas las listas de autocompletado</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Schaltet alle Completer aus</source>
        <translation>Desactiva todas las listas de autocompletado</translation>
    </message>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Fügt dem aktuellen Completer einen Eintrag hinzu</source>
        <translation>Añade una entrada a la lista de autocompletado actual</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Entfernt den selektierten Eintrag aus dem Completer</source>
        <translation>Quita la entrada seleccionada de la lista de autocompletado</translation>
    </message>
    <message>
        <source>Alles löschen</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Löscht alle Einträge des aktuellen Completers</source>
        <translation>Elimina todas las entradas de la lista de autocompletado actual</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Setzt alles auf den Auslieferzustand zurück</source>
        <translation>Restablece todo a la configuración de fábrica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;Neuer Eintrag&gt;</source>
        <translation>&lt;Nueva entrada&gt;</translation>
    </message>
    <message>
        <source>Alle Completer zurücksetzen</source>
        <translation>Restablecer todas las listas de autocompletado</translation>
    </message>
    <message>
        <source>Alle Completer werden auf den Auslieferungszustand zurückgesetzt.
Alle eingegebenen Textvorschläge werden dabei gelöscht!</source>
        <translation>Todas las listas de autocompletado se restablecerán a la configuración de fábrica.
¡Se eliminarán todas las sugerencias de texto introducidas!</translation>
    </message>
</context>
<context>
    <name>CompleterModel</name>
    <message>
        <source>Feld</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>Info</name>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Kelvodex
Version %1

Das Bautagebuch für Bauleiter.
© Tramveld - Software. Alle Rechte vorbehalten.</source>
        <translation>Kelvodex
Versión %1

El diario de obra para jefes de obra.
© Tramveld - Software. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Für Kelvodex ist keine Online-Hilfe eingerichtet.
Tipps zur Bedienung zeigt „Hilfe › Tips und Tricks“.</source>
        <translation>Kelvodex no tiene configurada ninguna ayuda en línea.
En «Ayuda › Trucos y consejos» encontrará consejos de uso.</translation>
    </message>
</context>
<context>
    <name>KVZAudioPlayer</name>
    <message>
        <source>Sprachaufnahme abspielen</source>
        <translation>Reproducir grabación de voz</translation>
    </message>
    <message>
        <source>Lautstärke einstellen</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>Geben Sie hier den Text ein</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>Abspielpostion</source>
        <translation>Posición de reproducción</translation>
    </message>
    <message>
        <source>Gesamtlänge der Aufnahme</source>
        <translation>Duración total de la grabación</translation>
    </message>
    <message>
        <source>Abspielposition einstellen</source>
        <translation>Ajustar posición de reproducción</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen
Sie können auch die Tastenkombination Strg + Pfeil links verwenden</source>
        <translation>Retroceder 5 segundos
También puede usar la combinación de teclas Ctrl + flecha izquierda</translation>
    </message>
    <message>
        <source>Play / Pause
Sie können auch die Tastenkombination Strg + Pfeil unten verwenden</source>
        <translation>Reproducir / pausa
También puede usar la combinación de teclas Ctrl + flecha abajo</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen
Sie können auch die Tastenkombination Strg + Pfeil rechts verwenden</source>
        <translation>Avanzar 5 segundos
También puede usar la combinación de teclas Ctrl + flecha derecha</translation>
    </message>
    <message>
        <source>Aufnahme löschen</source>
        <translation>Eliminar grabación</translation>
    </message>
    <message>
        <source>Beenden und Text übernehmen</source>
        <translation>Cerrar y conservar el texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Beenden und Text verwerfen</source>
        <translation>Cerrar y descartar el texto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>aufgenommen am %1 um %2 Uhr</source>
        <translation>grabado el %1 a las %2 h</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Die Aufnahme kann nicht abgespielt werden.
%1</source>
        <translation>No se puede reproducir la grabación.
%1</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Soll das %1gelöscht werden?</source>
        <translation>¿Desea que el %1se elimine?</translation>
    </message>
    <message>
        <source>Der Text wurde geändet.

Änderungen verwerfen?</source>
        <translation>El texto se ha modificado.

¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>Diktat löschen</source>
        <translation>Eliminar dictado</translation>
    </message>
    <message>
        <source>Soll das %1tatsächlich gelöscht werden?</source>
        <translation>¿Desea realmente que el %1se elimine?</translation>
    </message>
    <message>
        <source>Es wurde kein Gerät zur Tonausgabe gefunden.
Die Aufnahme läuft, ist aber nicht zu hören. Schließen Sie Lautsprecher oder Kopfhörer an oder prüfen Sie die Toneinstellungen des Systems.</source>
        <translation>No se ha encontrado ningún dispositivo de salida de sonido.
La grabación se está reproduciendo, pero no se oye. Conecte altavoces o auriculares o compruebe la configuración de sonido del sistema.</translation>
    </message>
    <message>
        <source>Strg + Pfeil unten</source>
        <translation>Ctrl + flecha abajo</translation>
    </message>
    <message>
        <source>Diktat anhalten / fortsetzen</source>
        <translation>pausar / reanudar el dictado</translation>
    </message>
    <message>
        <source>Strg + Pfeil links</source>
        <translation>Ctrl + flecha izquierda</translation>
    </message>
    <message>
        <source>5 Sekunden zurückspringen</source>
        <translation>retroceder 5 segundos</translation>
    </message>
    <message>
        <source>Strg + Pfeil rechts</source>
        <translation>Ctrl + flecha derecha</translation>
    </message>
    <message>
        <source>5 Sekunden vorspringen</source>
        <translation>avanzar 5 segundos</translation>
    </message>
    <message>
        <source>Bitte spielen Sie das Diktat ab und schreiben Sie den Text in das Text-Feld. Folgende Tastenkombinationen stehen zur Verfügung:</source>
        <translation>Reproduzca el dictado y escriba el texto en el campo de texto. Dispone de las siguientes combinaciones de teclas:</translation>
    </message>
    <message>
        <source>Sie ist keine Tonaufnahme im mp3-Format.</source>
        <translation>No es una grabación de sonido en formato mp3.</translation>
    </message>
</context>
<context>
    <name>KVZAudioRecordDialog</name>
    <message>
        <source>Mit der Tramveld App können Sie bequem auf der Baustelle Texte diktieren, die später im Büro transkribiert werden können. Zu diesem Feld ist noch kein Audio-Diktat vorhanden.</source>
        <translation>Con la app Tramveld puede dictar cómodamente textos en la obra y transcribirlos después en la oficina. Este campo todavía no tiene ningún dictado de audio.</translation>
    </message>
    <message>
        <source>Bitte benutzen Sie die Tramveld App, um Diktate direkt auf der Baustelle zu erstellen.</source>
        <translation>Utilice la app Tramveld para grabar dictados directamente en la obra.</translation>
    </message>
    <message>
        <source>Alternativ können Sie Diktate im mp3 - Format mit einem anderen Programm erstellen und die mp3 - Datei zum Kelvodex hinzufügen.

Hierzu können Sie Ihr bevorzugtes Aufnahmeprogramm hinterlegen und es künftig direkt aus dem Kelvodex starten:</source>
        <translation>También puede grabar dictados en formato mp3 con otro programa y añadir el archivo mp3 al archivo Kelvodex.

Para ello puede registrar su programa de grabación preferido e iniciarlo en adelante directamente desde Kelvodex:</translation>
    </message>
    <message>
        <source>Programm wählen</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen</source>
        <translation>Haga clic para registrar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Programm starten</source>
        <translation>Iniciar programa</translation>
    </message>
    <message>
        <source>Anklicken um Ihr bevorzugtes Aufnahmeprogramm zu starten</source>
        <translation>Haga clic para iniciar su programa de grabación preferido</translation>
    </message>
    <message>
        <source>Nachdem Sie das Diktat erstellt haben, fügen Sie bitte die mp3-Datei dem Kelvodex hinzu:</source>
        <translation>Una vez grabado el dictado, añada el archivo mp3 al archivo Kelvodex:</translation>
    </message>
    <message>
        <source>Tramveld App</source>
        <translation>App Tramveld</translation>
    </message>
    <message>
        <source>Anklicken um die Tramveld App Seite im Play Store zu öffnen</source>
        <translation>Haga clic para abrir la página de la app Tramveld en Play Store</translation>
    </message>
    <message>
        <source>Aufnahme hinzufügen</source>
        <translation>Añadir grabación</translation>
    </message>
    <message>
        <source>Anklicken um dem Kelvodex ein Diktat im mp3-Format hizuzufügen</source>
        <translation>Haga clic para añadir un dictado en formato mp3 al archivo Kelvodex</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Diktat erstellen</source>
        <translation>Grabar dictado</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm auswählen</source>
        <translation>Seleccionar programa de grabación</translation>
    </message>
    <message>
        <source>Programmdateien (*.desktop);;Alle Dateien (*.*)</source>
        <translation>Archivos de programa (*.desktop);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Aufnahmeprogramm starten</source>
        <translation>Iniciar programa de grabación</translation>
    </message>
    <message>
        <source>Es ist kein Aufnahmeprogramm hinterlegt.
Um Ihr bevorzugtes Aufnahmeprogramm zu hinterlegen, klicken Sie auf 'Programm wählen'.</source>
        <translation>No hay ningún programa de grabación registrado.
Para registrar su programa de grabación preferido, haga clic en 'Elegir programa'.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Diktat auswählen</source>
        <translation>Seleccionar dictado</translation>
    </message>
    <message>
        <source>Diktate (*.mp3)</source>
        <translation>Dictados (*.mp3)</translation>
    </message>
    <message>
        <source>Diktat hinzufügen</source>
        <translation>Añadir dictado</translation>
    </message>
    <message>
        <source>Das Diktat wurde dem Kelvodex hinzugefügt.</source>
        <translation>El dictado se ha añadido al archivo Kelvodex.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Tonaufnahme im mp3-Format und wurde nicht hinzugefügt.</source>
        <translation>El archivo %1 no es una grabación de sonido en formato mp3 y no se ha añadido.</translation>
    </message>
</context>
<context>
    <name>KVZBackupConfigDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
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
        <translation>Aquí se define el número máximo de copias de seguridad que se crean.
Se crea una nueva copia de seguridad cada vez que guarda el
archivo Kelvodex.
Sirve para restaurar versiones anteriores
cambiando la extensión del archivo.
Cuanto mayor sea el número, más antiguas serán las versiones que
se pueden restaurar, pero más espacio de almacenamiento se necesita.
</translation>
    </message>
    <message>
        <source>Anzahl der Sicherungs-Dateien:</source>
        <translation>Número de copias de seguridad:</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport</name>
    <message>
        <source>Die Auswahl enthält keine Datensätze.</source>
        <translation>La selección no contiene ningún registro.</translation>
    </message>
    <message>
        <source>Wählen Sie die Datei für den Datenexport</source>
        <translation>Elija el archivo para la exportación de datos</translation>
    </message>
    <message>
        <source>Export-Dateien (*csv)</source>
        <translation>Archivos de exportación (*csv)</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze exportiert.</source>
        <translation>Se han exportado %1 registros.</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Es wurde 1 Datensatz exportiert.</source>
        <translation>Se ha exportado 1 registro.</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Acceptances</name>
    <message>
        <source>Datenexport der Tabelle 'Abnahmen'</source>
        <translation>Exportación de datos de la tabla 'Recepciones'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Attendees</name>
    <message>
        <source>Datenexport der Tabelle 'Anwesende Personen'</source>
        <translation>Exportación de datos de la tabla 'Personas presentes'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Persona presente</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4AuxiliaryServices</name>
    <message>
        <source>Datenexport der Tabelle 'Zusatzleistungen'</source>
        <translation>Exportación de datos de la tabla 'Trabajos adicionales'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Concerns</name>
    <message>
        <source>Datenexport der Tabelle 'Bedenkenanmeldungen'</source>
        <translation>Exportación de datos de la tabla 'Notificaciones de reparos'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Deficiencies</name>
    <message>
        <source>Datenexport der Tabelle 'Mängel'</source>
        <translation>Exportación de datos de la tabla 'Defectos'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de estancia</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Bilderanzahl</source>
        <translation>Número de fotos</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Delays</name>
    <message>
        <source>Aufarbeitung</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Datenexport der Tabelle 'Verzüge'</source>
        <translation>Exportación de datos de la tabla 'Retrasos'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Deliveries</name>
    <message>
        <source>Datenexport der Tabelle 'Pläne und Dokumente'</source>
        <translation>Exportación de datos de la tabla 'Planos y documentos'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Recibido por</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Directives</name>
    <message>
        <source>Datenexport der Tabelle 'Weisungen'</source>
        <translation>Exportación de datos de la tabla 'Instrucciones'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Equipment</name>
    <message>
        <source>Datenexport der Tabelle 'Geräte und Maschinen'</source>
        <translation>Exportación de datos de la tabla 'Equipos y maquinaria'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de trabajo</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motivos de parada</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Material</name>
    <message>
        <source>Datenexport der Tabelle 'Baustoffe'</source>
        <translation>Exportación de datos de la tabla 'Materiales'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Secuencia de trabajo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Measures</name>
    <message>
        <source>Datenexport der Tabelle 'Wichtige Baumaßnahmen'</source>
        <translation>Exportación de datos de la tabla 'Actividades de obra importantes'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Desde (hora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Hasta (hora)</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4Obstructions</name>
    <message>
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Datenexport der Tabelle 'Behinderungen'</source>
        <translation>Exportación de datos de la tabla 'Impedimentos'</translation>
    </message>
</context>
<context>
    <name>KVZCDataExport4TelephoneNotices</name>
    <message>
        <source>Datenexport der Tabelle 'Telefonnotizen'</source>
        <translation>Exportación de datos de la tabla 'Notas telefónicas'</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Erfassungsdatum</source>
        <translation>Fecha de registro</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>KVZCDataExportDialog</name>
    <message>
        <source>Nach Beseitigungsdatum</source>
        <translation>Por fecha de subsanación</translation>
    </message>
    <message>
        <source>Nach Aufarbeitungsdatum</source>
        <translation>Por fecha de recuperación</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Abnahmen.csv</source>
        <translation>Recepciones.csv</translation>
    </message>
    <message>
        <source>Anwesende Personen</source>
        <translation>Personas presentes</translation>
    </message>
    <message>
        <source>Anwesende Personen.csv</source>
        <translation>Personas presentes.csv</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Mängel.csv</source>
        <translation>Defectos.csv</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Verzüge.csv</source>
        <translation>Retrasos.csv</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Behinderungen.csv</source>
        <translation>Impedimentos.csv</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Actividades de obra importantes</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen.csv</source>
        <translation>Actividades de obra importantes.csv</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Weisungen.csv</source>
        <translation>Instrucciones.csv</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Zusatzleistungen.csv</source>
        <translation>Trabajos adicionales.csv</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Telefonnotizen.csv</source>
        <translation>Notas telefónicas.csv</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notificaciones de reparos</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen.csv</source>
        <translation>Notificaciones de reparos.csv</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoffe.csv</source>
        <translation>Materiales.csv</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Pläne und Dokumente.csv</source>
        <translation>Planos y documentos.csv</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y maquinaria</translation>
    </message>
    <message>
        <source>Geräte und Maschinen.csv</source>
        <translation>Equipos y maquinaria.csv</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Exportar tablas</translation>
    </message>
    <message>
        <source>Datenauswahl</source>
        <translation>Selección de datos</translation>
    </message>
    <message>
        <source>Firmen</source>
        <translation>Empresas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Daten exportieren</source>
        <translation>Exportar datos</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Auswahl umkehren</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>Daten aller Bauberichte</source>
        <translation>Datos de todos los partes</translation>
    </message>
    <message>
        <source>Daten aus aktuellem Baubericht</source>
        <translation>Datos del parte actual</translation>
    </message>
    <message>
        <source>Nur Daten der Firma</source>
        <translation>Solo datos de la empresa</translation>
    </message>
    <message>
        <source>Daten ohne Firmenzuordnung</source>
        <translation>Datos sin empresa asignada</translation>
    </message>
    <message>
        <source>Nach Datum</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Aufsteigend</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Absteigend</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Nach Firmenname</source>
        <translation>Por nombre de empresa</translation>
    </message>
    <message>
        <source>Tabelle für den Export auswählen</source>
        <translation>Seleccione la tabla para la exportación</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Nach Erfassungsdatum</source>
        <translation>Por fecha de registro</translation>
    </message>
    <message>
        <source>Sie haben keine Firma gewählt!</source>
        <translation>¡No ha seleccionado ninguna empresa!</translation>
    </message>
</context>
<context>
    <name>KVZCloudSelectDialog</name>
    <message>
        <source>Dateien verschieben</source>
        <translation>Mover archivos</translation>
    </message>
    <message>
        <source>Die Dateien werden verschoben.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Se están moviendo los archivos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Wählen Sie die Cloud für die automatische Synchronisation.
Diese Einstellung gilt für ALLE Dateien, die automatisch synchronisiert werden.
</source>
        <translation>Elija la nube para la sincronización automática.
Este ajuste se aplica a TODOS los archivos que se sincronizan automáticamente.
</translation>
    </message>
    <message>
        <source>Cloud wählen</source>
        <translation>Elegir nube</translation>
    </message>
    <message>
        <source>Sie haben keine Cloud ausgewählt.
</source>
        <translation>No ha elegido ninguna nube.
</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Cambiar de nube</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>No se puede usar %1 como nube porque no se ha encontrado la carpeta de %1.
Instale el software de %1 en su PC.
</translation>
    </message>
    <message>
        <source>%1 kann nicht als Cloud verwendet werden, da der %1 Ordner %2 nicht gefunden werden konnte.
Installieren Sie die %1 Software auf Ihrem PC.
</source>
        <translation>No se puede usar %1 como nube porque no se ha encontrado la carpeta de %1 %2.
Instale el software de %1 en su PC.
</translation>
    </message>
    <message>
        <source>Sie haben die Cloud für die automatische Synchronisation geändert.
Diese Änderung gilt für ALLE Dateien, die automatisch synchronisiert werden.
Die Dateien werden in die gewählte Cloud verschoben und stehen anschließend zur Synchronisation über %1 zur Verfügung.

Wichtig:
Sie müssen alle an der automatischen Synchronisation beteiligten Geräte auf die Cloud %1 umstellen!
</source>
        <translation>Ha cambiado la nube para la sincronización automática.
Este cambio se aplica a TODOS los archivos que se sincronizan automáticamente.
Los archivos se moverán a la nube elegida y después estarán disponibles para la sincronización a través de %1.

Importante:
¡Debe cambiar a la nube %1 todos los dispositivos que participan en la sincronización automática!
</translation>
    </message>
    <message>
        <source>Cloud wechseln</source>
        <translation>Cambiar de nube</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Der %1 Ordner wurde nicht gefunden.
Die %1 Dateien können daher nicht in den %2 Ordner verschoben werden.
</source>
        <translation>No se ha encontrado la carpeta de %1.
Por lo tanto, los archivos de %1 no se pueden mover a la carpeta de %2.
</translation>
    </message>
    <message>
        <source>%1 ist jetzt als Cloud für die automatische Synchronisation eingerichtet.</source>
        <translation>%1 está configurado ahora como nube para la sincronización automática.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Google Drive Software herunterladen</source>
        <translation>Descargar el software de Google Drive</translation>
    </message>
    <message>
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 verschoben werden.
Verschieben Sie diese Dateien manuell.</source>
        <translation>No se han podido mover todos los archivos de %1 a la nueva carpeta de la nube %2.
Mueva estos archivos manualmente.</translation>
    </message>
    <message>
        <source>Um über Google Drive synchronisieren zu können, benötigen Sie ein Google Drive Konto und ein Programm, das einen Ordner auf diesem Computer mit Ihrem Google Drive abgleicht.
Wenn dieser Ordner eingerichtet ist, klicken Sie auf 'Weiter' und wählen Sie ihn aus.</source>
        <translation>Para sincronizar a través de Google Drive, necesita una cuenta de Google Drive y un programa que mantenga sincronizada una carpeta de este ordenador con su Google Drive.
Cuando esa carpeta esté configurada, haga clic en 'Siguiente' y selecciónela.</translation>
    </message>
    <message>
        <source>Dateien kopieren</source>
        <translation>Copiar archivos</translation>
    </message>
    <message>
        <source>Die Dateien werden kopiert.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Se están copiando los archivos.

No interrumpa este proceso ni apague el ordenador.
</translation>
    </message>
</context>
<context>
    <name>KVZCloudSync</name>
    <message>
        <source>Für folgende Dokumente ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>La sincronización automática está activada para los siguientes documentos:
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation für diese Dokumente jetzt ausschalten?</source>
        <translation>¿Desactivar ahora la sincronización automática para estos documentos?</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Synchronisation ausschalten</source>
        <translation>Desactivar sincronización</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>manuelle Synchronisation</source>
        <translation>sincronización manual</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Wenn Sie die Datei manuell synchronisieren, wird die automatische Synchronisation ausgeschaltet. Sie können nach der manuellen Synchronisation die Datei wieder zur automatische Synchronisation anmelden.

Automatische Synchronisation jetzt ausschalten und die Datei manuell synchronisieren?</source>
        <translation>Para el archivo
%1
está activada la sincronización automática.

Si sincroniza el archivo manualmente, se desactiva la sincronización automática. Después de la sincronización manual puede volver a registrar el archivo para la sincronización automática.

¿Desactivar ahora la sincronización automática y sincronizar el archivo manualmente?</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Die Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da der Dropbox-Unterordner für den Austausch der Tramveld-Dateien noch nicht
in Ihrem Dropbox Ordner existiert.

Wiederholen Sie den Vorgang, sobald die Dropbox-Software Ihren Dropbox-Ordner aktualisiert hat.</source>
        <translation>La sincronización no se puede activar para este documento,
porque la subcarpeta de Dropbox para el intercambio de los archivos de Tramveld todavía no existe
en su carpeta de Dropbox.

Repita la operación en cuanto el software de Dropbox haya actualizado su carpeta de Dropbox.</translation>
    </message>
    <message>
        <source>Dropbox Autorisierungsfehler</source>
        <translation>Error de autorización de Dropbox</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tramveld-Software wurde mit folgendem Fehler abgebrochen: 

Fehler: %1 - %2</source>
        <translation>La autorización de Dropbox del software de Tramveld se ha cancelado con el siguiente error: 

Error: %1 - %2</translation>
    </message>
    <message>
        <source>Die Dropbox-Autorisierung der Tramveld-Software wurde nicht durchgeführt.
Der Vorgang wird abgebrochen.</source>
        <translation>La autorización de Dropbox del software de Tramveld no se ha realizado.
Se cancela la operación.</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.
</source>
        <translation>Para el archivo
%1
está activada la sincronización automática.
</translation>
    </message>
    <message>
        <source>Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Como el archivo no existe, se desactiva la sincronización automática para este archivo.</translation>
    </message>
    <message>
        <source>Da die Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.

Soll die zugehörige Cloud-Datei gelöscht werden?</source>
        <translation>Como el archivo no existe, se desactiva la sincronización automática para este archivo.

¿Desea eliminar el archivo correspondiente de la nube?</translation>
    </message>
    <message>
        <source>Cloud-Datei löschen</source>
        <translation>Eliminar el archivo de la nube</translation>
    </message>
    <message>
        <source>Cloud-Datei behalten</source>
        <translation>Conservar el archivo de la nube</translation>
    </message>
    <message>
        <source>Cloud Fehler</source>
        <translation>Error de la nube</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.
Sie müssen die Datei manuell löschen.</source>
        <translation>El archivo
%1
no se ha podido eliminar.
Debe eliminar el archivo manualmente.</translation>
    </message>
    <message>
        <source>Da die Cloud-Datei nicht existiert, wird die automatische Synchronisation für diese Datei ausgeschaltet.</source>
        <translation>Como el archivo de la nube no existe, se desactiva la sincronización automática para este archivo.</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Error de sincronización con la nube</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht synchronisiert werden, da kein Datum der letzten Synchronisation existiert.
Die Cloud-Synchronisation wird für diese Datei ausgeschaltet.</source>
        <translation>El archivo
%1
no se ha podido sincronizar porque no existe fecha de la última sincronización.
La sincronización con la nube se desactiva para este archivo.</translation>
    </message>
    <message>
        <source>Das Datum der Datei
%1
ist älter als bei der letzten Synchronisation.
(Mögliche Ursache: eine Backup-Datei wurde wiederhergestellt.)
</source>
        <translation>La fecha del archivo
%1
es anterior a la de la última sincronización.
(Posible causa: se ha restaurado una copia de seguridad.)
</translation>
    </message>
    <message>
        <source>Sowohl die lokale Datei
%1
als auch die Cloud-Datei
%2
wurden seit der letzten Synchronisation geändert.
</source>
        <translation>Tanto el archivo local
%1
como el archivo de la nube
%2
se han modificado desde la última sincronización.
</translation>
    </message>
    <message>
        <source>Es ist ein Datei-Konflikt entstanden:

</source>
        <translation>Se ha producido un conflicto de archivos:

</translation>
    </message>
    <message>
        <source>
Die Cloud-Datei wird durch die lokale Datei ersetzt.
Ein Backup der Cloud-Datei finden Sie unter
%1</source>
        <translation>
El archivo de la nube se sustituye por el archivo local.
Encontrará una copia de seguridad del archivo de la nube en
%1</translation>
    </message>
    <message>
        <source>Dateifehler!
Backup der Cloud-Datei ist fehlgeschlagen.
Die Cloud Synchronisation wurde abgebrochen.</source>
        <translation>¡Error de archivo!
Ha fallado la copia de seguridad del archivo de la nube.
Se ha cancelado la sincronización con la nube.</translation>
    </message>
    <message>
        <source>Wenn die Cloud, über die die automatische Synchronisation durchgeführt wird, auf einem anderen Gerät gewechselt wurde, müssen Sie auch auf diesem Gerät die Cloud wechseln.
Installieren Sie die Software für die neue Cloud und wählen Sie die Cloud aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen' klicken.
</source>
        <translation>Si la nube a través de la que se realiza la sincronización automática se ha cambiado en otro dispositivo, también debe cambiar la nube en este dispositivo.
Instale el software de la nueva nube y seleccione la nube haciendo clic en 'Sincronización-&gt;Automática-&gt;Seleccionar nube' en el menú de la ventana principal.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für 1 Kelvodex eingeschaltet.
Diese Kelvodex-Datei existiert jedoch nicht in Ihrem %1 Ordner.
</source>
        <translation>La sincronización automática está activada para 1 Kelvodex.
Sin embargo, este archivo Kelvodex no existe en su carpeta de %1.
</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.
Diese Kelvodex-Dateien existieren jedoch nicht in Ihrem %2 Ordner.
</source>
        <translation>La sincronización automática está activada para %1 Kelvodex.
Sin embargo, estos archivos Kelvodex no existen en su carpeta de %2.
</translation>
    </message>
    <message>
        <source>Die Cloud für die automatische Synchronisation wurde von %1 auf %2 geändert.</source>
        <translation>La nube para la sincronización automática se ha cambiado de %1 a %2.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für %1 Kelvodexe eingeschaltet.
%2 dieser Kelvodex-Dateien existieren nicht in Ihrem %3 Ordner.
</source>
        <translation>La sincronización automática está activada para %1 Kelvodex.
%2 de estos archivos Kelvodex no existen en su carpeta de %3.
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation läuft.</source>
        <translation>Sincronización automática en curso.</translation>
    </message>
    <message>
        <source>Für folgende Dokumente wurde die automatische Synchronisation ausgeschaltet:
</source>
        <translation>Se ha desactivado la sincronización automática para los siguientes documentos:
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el documento!</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Dieser Vorgang kann mehrere Minuten dauern (Dateigröße: %1 MB)
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>El software de la nube está subiendo ahora el documento en segundo plano.
Este proceso puede tardar varios minutos (tamaño del archivo: %1 MB)
A continuación, el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Das Dokument wird jetzt im Hintergrund von der Cloud-Software hochgeladen.
Anschließend steht das Dokument zur Bearbeitung auf dem Mobilgerät zur Verfügung.
</source>
        <translation>El software de la nube está subiendo ahora el documento en segundo plano.
A continuación, el documento estará disponible para su edición en el dispositivo móvil.
</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo del documento!</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>La sincronización ya está activada para este documento.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für das Musterprojekt nicht möglich.</source>
        <translation>La sincronización automática no es posible para el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für dieses Dokument nicht eingeschaltet werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>La sincronización automática no se puede activar para este documento,
porque el archivo %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Mit der Synchronisation über eine Cloud tauschen Sie das Kelvodex über Ihren Cloud-Ordner mit anderen Geräten aus.
Auf Seiten des Computers erfolgt die Synchronisation automatisch. Am Smartphone oder Tablet muss die Synchronisation mit der App stets manuell angestoßen werden (Seitenmenü - Synchronisation).
Stellen Sie bitte sicher, dass das Dokument nie gleichzeitig auf beiden Geräten verändert wird, da sonst Konflikte auftreten.

Vorgang fortsetzen?</source>
        <translation>Con la sincronización a través de una nube, intercambia el Kelvodex con otros dispositivos mediante su carpeta de la nube.
En el ordenador, la sincronización es automática. En el smartphone o la tableta, la sincronización siempre debe iniciarse manualmente en la app (menú lateral - Sincronización).
Asegúrese de que el documento nunca se modifique a la vez en ambos dispositivos, ya que de lo contrario se producirán conflictos.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um das Dokument synchronisieren zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder sincronizarlo, ahora debe guardarse en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>neues Dokument</source>
        <translation>documento nuevo</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, um es zur Synchronisation freizugeben.</source>
        <translation>El documento todavía no se ha guardado.
Debe guardar el documento para habilitarlo para la sincronización.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation kann für das Dokument
%1
nicht eingeschaltet werden.
Sie haben die Synchronisation bereits für ein anderes Dokument gleichen Namens eingeschaltet
( %2 )
Schalten Sie die vorhandene Synchronisation aus und versuchen Sie es erneut.</source>
        <translation>La sincronización automática no se puede activar para el documento
%1
.
Ya ha activado la sincronización para otro documento con el mismo nombre
( %2 )
Desactive la sincronización existente y vuelva a intentarlo.</translation>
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
        <translation>Ya existe un documento %1 en la carpeta de la nube.
Tiene las siguientes opciones:

1. El documento local (en la carpeta %2) pasa a ser la versión actual del documento.
  Última modificación: %3
  Tamaño del archivo: %4 KB
  La versión de la nube se guarda entonces en 
  %5
  .

2. La versión de la nube pasa a ser la versión actual del documento.
  Última modificación: %6
  Tamaño del archivo: %7 KB
  Sus cambios se guardan entonces en 
  %8
  .
</translation>
    </message>
    <message>
        <source>Lokales Dokument behalten</source>
        <translation>Conservar el documento local</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Conservar la versión de la nube</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Copia de seguridad del archivo de la nube</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>La copia de seguridad del archivo de la nube ha fallado.
La copia del archivo
%1
en
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo de la nube
%1
en
%2.</translation>
    </message>
    <message>
        <source>Fehler Automatische Synchronisation</source>
        <translation>Error de sincronización automática</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error al cerrar el documento.
La copia del archivo de la nube %1 en la carpeta
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
La copia del archivo de la nube %1 en la carpeta
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El documento se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Das Dokument wird gespeichert.</source>
        <translation>Se está guardando el documento.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht eingeschaltet werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido activar la sincronización automática para el documento
%1
.
</translation>
    </message>
    <message>
        <source>Das Dokument wird in den Cloud-Ordner kopiert.</source>
        <translation>Se está copiando el documento en la carpeta de la nube.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>Ha fallado la copia del documento %1 en la carpeta de la nube
%2
.

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei kann nicht ersetzt werden.</source>
        <translation>El archivo de la nube no se puede sustituir.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Ha fallado la copia del documento %1 en la carpeta
 %2
 .

</translation>
    </message>
    <message>
        <source>Die Datei kann nicht kopiert werden.</source>
        <translation>El archivo no se puede copiar.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation wurde ausgeschaltet.
Das Dokument steht nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.</source>
        <translation>Se ha desactivado la sincronización automática.
El documento ya no está disponible para su edición en un dispositivo móvil (smartphone, tableta, portátil).</translation>
    </message>
    <message>
        <source>Mit dem Ausschalten der automatischen Synchronisation steht das Dokument nicht mehr zur Bearbeitung auf einem Mobilgerät (Smartphone, Tablet-PC, Notebook) zur Verfügung.

Vorgang fortsetzen?</source>
        <translation>Al desactivar la sincronización automática, el documento ya no estará disponible para su edición en un dispositivo móvil (smartphone, tableta, portátil).

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument nicht eingeschaltet.</source>
        <translation>La sincronización no está activada para este documento.</translation>
    </message>
    <message>
        <source>Fehler im Cloud-Ordner:
Die Datei %1 existiert nicht im Cloud-Ordner
 %2.

Synchronisation trotzdem ausschalten?</source>
        <translation>Error en la carpeta de la nube:
El archivo %1 no existe en la carpeta de la nube
 %2.

¿Desea desactivar la sincronización de todos modos?</translation>
    </message>
    <message>
        <source>Es steht noch eine Austauschdatei zum Import an.
Sie können die Austauschdatei
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>Hay un archivo de intercambio pendiente de importar.
Puede
- importar ahora el archivo de intercambio (¡recomendado!)
- eliminarlo de la carpeta de la nube.
- dejarlo en la carpeta de la nube para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Es stehen noch %1 Austauschdateien zum Import an.
Sie können die Austauschdateien
- jetzt importieren (empfohlen!)
- aus dem Cloud-Ordner löschen.
- für einen späteren manuellen Import im Cloud-Ordner belassen.
</source>
        <translation>Hay %1 archivos de intercambio pendientes de importar.
Puede
- importar ahora los archivos de intercambio (¡recomendado!)
- eliminarlos de la carpeta de la nube.
- dejarlos en la carpeta de la nube para una importación manual posterior.
</translation>
    </message>
    <message>
        <source>Austauschdatei importieren</source>
        <translation>Importar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei löschen</source>
        <translation>Eliminar archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien importieren</source>
        <translation>Importar archivos de intercambio</translation>
    </message>
    <message>
        <source>Austauschdateien löschen</source>
        <translation>Eliminar archivos de intercambio</translation>
    </message>
    <message>
        <source>Soll die Austauschdatei wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>¿Desea realmente eliminar el archivo de intercambio de la carpeta de la nube?
</translation>
    </message>
    <message>
        <source>Sollen die Austauschdateien wirklich aus dem Cloud-Ordner gelöscht werden?
</source>
        <translation>¿Desea realmente eliminar los archivos de intercambio de la carpeta de la nube?
</translation>
    </message>
    <message>
        <source>Cloud Konflikt</source>
        <translation>Conflicto de la nube</translation>
    </message>
    <message>
        <source>Sie haben Änderungen am Dokument vorgenommen, obwohl Änderungen vom Mobilgerät zur Synchronisation anstehen.

Vorgang fortsetzen?</source>
        <translation>Ha realizado cambios en el documento aunque hay cambios del dispositivo móvil pendientes de sincronizar.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>aktuelle Änderungen verwerfen</source>
        <translation>descartar los cambios actuales</translation>
    </message>
    <message>
        <source>Änderungen des Mobilgeräts verwerfen</source>
        <translation>Descartar los cambios del dispositivo móvil</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen jetzt speichern?</source>
        <translation>¿Desea guardar los cambios ahora?</translation>
    </message>
    <message>
        <source>Änderungen jetzt speichern</source>
        <translation>Guardar los cambios ahora</translation>
    </message>
    <message>
        <source>Änderungen später speichern</source>
        <translation>Guardar los cambios más tarde</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die automatische Synchronisation konnte für das Dokument
%1
nicht ausgeschaltet werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido desactivar la sincronización automática para el documento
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
        <translation>Error al cerrar el documento.
No se ha podido desactivar la sincronización automática para el documento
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
        <translation>¡Se ha producido un error al abrir el documento!
No se ha podido desactivar la sincronización automática para el documento
%1
.
</translation>
    </message>
    <message>
        <source>Dropbox Ordner ändern</source>
        <translation>Cambiar carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Der bisherige Dropbox-Ordner wurde nicht gefunden.
Die Cloud-Dateien der synchronisierten Kelvodexe können daher nicht in den neuen Ordner %1 kopiert werden.
</source>
        <translation>No se ha encontrado la carpeta de Dropbox anterior.
Por eso, los archivos de la nube de los archivos Kelvodex sincronizados no se pueden copiar en la nueva carpeta %1.
</translation>
    </message>
    <message>
        <source>Die Cloud-Dateien der synchronisierten Kelvodexe liegen im bisherigen Ordner
%1

Sollen sie in den neuen Ordner
%2
kopiert werden? Der bisherige Ordner bleibt dabei unverändert.

Ohne Kopie fehlen sie im neuen Ordner: ein Kelvodex wird dort erst beim Speichern neu abgelegt, und wird es vorher geöffnet, wird seine automatische Synchronisation ausgeschaltet.</source>
        <translation>Los archivos de la nube de los archivos Kelvodex sincronizados están en la carpeta anterior
%1

¿Desea copiarlos en la siguiente carpeta nueva?
%2
La carpeta anterior no se modifica.

Sin copia faltan en la nueva carpeta: un archivo Kelvodex solo vuelve a colocarse allí cuando se guarda, y si se abre antes, se desactiva su sincronización automática.</translation>
    </message>
    <message>
        <source>Dateien kopieren</source>
        <translation>Copiar archivos</translation>
    </message>
    <message>
        <source>Nicht kopieren</source>
        <translation>No copiar</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Dateien aus %1 in den neuen Cloud-Ordner %2 kopiert werden.
Kopieren Sie diese Dateien manuell.</source>
        <translation>No se han podido copiar todos los archivos de %1 a la nueva carpeta de la nube %2.
Copie estos archivos manualmente.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1.
</source>
        <translation>Error al abrir el documento
%1.
</translation>
    </message>
</context>
<context>
    <name>KVZCommandLine</name>
    <message>
        <source>Nach %1 fehlt der Wert.</source>
        <translation>Falta el valor después de %1.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>%1 ist zweimal angegeben: %2</source>
        <translation>%1 se ha indicado dos veces: %2</translation>
    </message>
    <message>
        <source>Eine Datei zu viel: %1</source>
        <translation>Un archivo de más: %1</translation>
    </message>
    <message>
        <source>Hilfe zum Aufruf: %1 --help</source>
        <translation>Ayuda sobre el uso: %1 --help</translation>
    </message>
</context>
<context>
    <name>KVZCompanyDialog</name>
    <message>
        <source>Am Bau beteiligte Person / Baufirma anlegen</source>
        <translation>Añadir participante en la obra / empresa constructora</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person anlegen</source>
        <translation>Añadir participante en la obra</translation>
    </message>
    <message>
        <source>Gewerk / Baufirma anlegen</source>
        <translation>Añadir gremio / empresa constructora</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Gewerk:</source>
        <translation>Gremio:</translation>
    </message>
    <message>
        <source>Bitte auswählen</source>
        <translation>Seleccione</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma anlegen</source>
        <translation>Añadir gremio/empresa constructora</translation>
    </message>
    <message>
        <source>Firma:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Nachname:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportDialog</name>
    <message>
        <source>Adressdatei zur Firmenliste hinzufügen</source>
        <translation>Añadir archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>Bitte stellen Sie das Trennzeichen und den Ursprung der importierten Datei ein.
Wenn die erste Zeile Spaltennamen enthält, können Sie den Import bei zweiten Zeile beginnen. </source>
        <translation>Ajuste el separador y el origen del archivo importado.
Si la primera línea contiene los nombres de las columnas, puede empezar la importación en la segunda línea. </translation>
    </message>
    <message>
        <source>Import beginnen in Zeile</source>
        <translation>Empezar la importación en la línea</translation>
    </message>
    <message>
        <source>Wählen Sie hier das Trennzeichen, das in der Adressdatei zum Trennen der Felder verwendet wird</source>
        <translation>Elija aquí el separador que usa el archivo de direcciones entre los campos</translation>
    </message>
    <message>
        <source>Trennzeichen</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Kommas getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por comas</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Tabstopps getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por tabuladores</translation>
    </message>
    <message>
        <source>Tabstopp</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Klicken Sie hier, wenn die Felder der Adressdaten durch Semikolons getrennt sind</source>
        <translation>Haga clic aquí si los campos de las direcciones están separados por punto y coma</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Klicken Sie hier, um ein anderes Trennzeichen auszuwählen</source>
        <translation>Haga clic aquí para elegir otro separador</translation>
    </message>
    <message>
        <source>Andere:</source>
        <translation>Otro:</translation>
    </message>
    <message>
        <source>Geben Sie hier das Trennzeichen ein</source>
        <translation>Introduzca aquí el separador</translation>
    </message>
    <message>
        <source>Dateiursprung</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Wählen Sie hier die Kodierung der Adressdatei</source>
        <translation>Elija aquí la codificación del archivo de direcciones</translation>
    </message>
    <message>
        <source>Datenvorschau</source>
        <translation>Vista previa de los datos</translation>
    </message>
    <message>
        <source>Vorschau der Adressdaten bei gewähltem Trennzeichen</source>
        <translation>Vista previa de las direcciones con el separador elegido</translation>
    </message>
    <message>
        <source>Felder der Adressdatei der Firmenliste zuordnen</source>
        <translation>Asignar los campos del archivo de direcciones a la lista de empresas</translation>
    </message>
    <message>
        <source>&amp;Weiter</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el archivo.</translation>
    </message>
    <message>
        <source>Zeile %1 der Datei hat mehr als %2 Felder. Mit diesem Trennzeichen ist die Datei keine Adressdatei und kann nicht importiert werden.</source>
        <translation>La línea %1 del archivo tiene más de %2 campos. Con este separador el archivo no es un archivo de direcciones y no se puede importar.</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportKdxDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Import-Datenbank:
%1</source>
        <translation>Error al abrir la base de datos de importación:
%1</translation>
    </message>
    <message>
        <source>Firmen-Import</source>
        <translation>Importación de empresas</translation>
    </message>
    <message>
        <source>Die Firmenliste der Import-Datenbank ist leer.</source>
        <translation>La lista de empresas de la base de datos de importación está vacía.</translation>
    </message>
    <message>
        <source>Tabelle company fehlt</source>
        <translation>Falta la tabla company</translation>
    </message>
    <message>
        <source>Tabelle company ungültig</source>
        <translation>Tabla company no válida</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Sie haben keine Datensätze zum Import ausgewählt</source>
        <translation>No ha seleccionado ningún registro para importar</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht importiert werden: Die Spalte company.%2 enthält zu lange Texte.</source>
        <translation>El archivo
%1
no se puede importar: la columna company.%2 contiene textos demasiado largos.</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportSelectDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Ziel des Imports</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der am Bau beteiligten Personen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de personas que participan en la obra</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Die importierten Adressen der Liste der Gewerke / Baufirmen hinzufügen</source>
        <translation>Añadir las direcciones importadas a la lista de gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Beide Listen (manuell zuordnen)</source>
        <translation>Ambas listas (asignar manualmente)</translation>
    </message>
    <message>
        <source>Ordnen Sie in der Tabelle die Felder der Import-Datei den Feldern der Firmenliste zu.</source>
        <translation>En la tabla, asigne los campos del archivo de importación a los campos de la lista de empresas.</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: </source>
        <translation>Registro mostrado del archivo de importación: </translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Vorheriger Datensatz</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Nächster Datensatz</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Angezeigter Datensatz der Import-Datei: %1</source>
        <translation>Registro mostrado del archivo de importación: %1</translation>
    </message>
    <message>
        <source>Import-Datei</source>
        <translation>Archivo de importación</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>nicht zuordnen</source>
        <translation>no asignar</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>fehlerhafte Zuordnung der Felder</source>
        <translation>asignación de campos incorrecta</translation>
    </message>
    <message>
        <source>Sie haben keine Felder der Firmenliste ausgewählt!</source>
        <translation>¡No ha seleccionado ningún campo de la lista de empresas!</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
</context>
<context>
    <name>KVZCompanyImportSelectRecordsDialog</name>
    <message>
        <source>Zuordnung zur Firmenliste</source>
        <translation>Asignación a la lista de empresas</translation>
    </message>
    <message>
        <source>Das Kelvodex verwaltet die Adressen in zwei getrennten Listen, einer Gewerkeliste für ausführende Baufirmen und einer Beteiligtenliste für die übrigen Teilnehmer. Beim Import müssen Sie entscheiden, in welche Liste die neuen Einträge importiert werden.</source>
        <translation>Kelvodex gestiona las direcciones en dos listas separadas: una lista de gremios para las empresas constructoras que ejecutan la obra y una lista de participantes para los demás. Al importar debe decidir a qué lista se importan las nuevas entradas.</translation>
    </message>
    <message>
        <source>Alle Adressen auswählen: </source>
        <translation>Seleccionar todas las direcciones: </translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Anular selección</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Starten des Imports</source>
        <translation>Iniciar la importación</translation>
    </message>
    <message>
        <source>&amp;Importieren</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Abbrechen des Imports</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>nicht importieren</source>
        <translation>no importar</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Person</source>
        <translation>Participante en la obra</translation>
    </message>
    <message>
        <source>Gewerk/Baufirma</source>
        <translation>Gremio/empresa constructora</translation>
    </message>
    <message>
        <source>Import-Ziel</source>
        <translation>Destino de la importación</translation>
    </message>
    <message>
        <source>Import von Adressen</source>
        <translation>Importación de direcciones</translation>
    </message>
</context>
<context>
    <name>KVZCompanyListWriter</name>
    <message>
        <source>%1 Adressen wurden der Firmenliste hinzugefügt.</source>
        <translation>Se han añadido %1 direcciones a la lista de empresas.</translation>
    </message>
    <message>
        <source>Für %1 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste zu lang waren.</source>
        <translation>Se han acortado los textos de %1 campos de dirección porque eran demasiado largos para la lista de empresas.</translation>
    </message>
</context>
<context>
    <name>KVZCompleterField</name>
    <message>
        <source>Autotexte</source>
        <translation>Textos automáticos</translation>
    </message>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der Texte, die bisher in dieses Feld eingetragen wurden.
Für dieses Feld stehen noch keine gespeicherten Eingaben zur Verfügung. Sobald einmal Text eingegeben wurde, wird dieser für künftige Berichte in diesem Feld zur Auswahl angeboten.

Sie können Ihre Textblöcke auch löschen, ändern, oder manuell neue Texte hinzufügen.
</source>
        <translation>Esta función permite insertar automáticamente los textos introducidos anteriormente en este campo.
Todavía no hay entradas guardadas para este campo. En cuanto se introduzca un texto, se ofrecerá para su selección en este campo en los partes futuros.

También puede eliminar o modificar sus bloques de texto, o añadir textos nuevos manualmente.
</translation>
    </message>
    <message>
        <source>Autotexte bearbeiten</source>
        <translation>Editar textos automáticos</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>KVZCompleterLineEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>Esta función permite insertar automáticamente los 
textos introducidos anteriormente en este campo.</translation>
    </message>
</context>
<context>
    <name>KVZCompleterTextEdit</name>
    <message>
        <source>Diese Funktion erlaubt das automatische Einfügen der 
Texte, die bisher in dieses Feld eingetragen wurden.</source>
        <translation>Esta función permite insertar automáticamente los 
textos introducidos anteriormente en este campo.</translation>
    </message>
</context>
<context>
    <name>KVZDateEdit</name>
    <message>
        <source>Datum auswählen</source>
        <translation>Seleccionar fecha</translation>
    </message>
    <message>
        <source>d.M.yy</source>
        <extracomment>Kurz-Format zum Parsen eines Datum-Strings</extracomment>
        <translation>d/M/yy</translation>
    </message>
    <message>
        <source>d.M.yyyy</source>
        <extracomment>Lang-Format zum Parsen eines Datum-Strings</extracomment>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>Lang-Format zum Generieren eines Datum-Strings</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!</source>
        <translation>La fecha introducida no es correcta. ¡Utilice el formato DD/MM/AAAA!</translation>
    </message>
</context>
<context>
    <name>KVZDeficiencyAssignDialog</name>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Asignar fotos a un defecto</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Mängel im Bericht:</source>
        <translation>Defectos del parte:</translation>
    </message>
    <message>
        <source>Bilder dem Mangel zuordnen</source>
        <translation>Asignar las fotos al defecto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>
Wählen Sie den Mangel aus, dem die Bilder zugeordnet werden sollen.
</source>
        <translation>
Seleccione el defecto al que se asignarán las fotos.
</translation>
    </message>
    <message>
        <source>
Sie können die importierten Bilder einem Mangel zuordnen.
Wählen Sie dazu einen Mangel aus der Liste und klicken Sie auf 'Bilder dem Mangel zuordnen'.
Klicken Sie auf 'Abbrechen', um die importierten Bilder keinem Mangel zuzuordnen.
</source>
        <translation>
Puede asignar las fotos importadas a un defecto.
Para ello, seleccione un defecto de la lista y haga clic en 'Asignar las fotos al defecto'.
Haga clic en 'Cancelar' si no desea asignar las fotos importadas a ningún defecto.
</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>
Beschreibung:
</source>
        <translation>
Descripción:
</translation>
    </message>
    <message>
        <source>
Raumname: </source>
        <translation>
Nombre de la estancia: </translation>
    </message>
    <message>
        <source>
Raumbuch-Nr.: </source>
        <translation>
N.º de estancia: </translation>
    </message>
    <message>
        <source>
Firma: </source>
        <translation>
Empresa: </translation>
    </message>
    <message>
        <source>
Frist: </source>
        <translation>
Plazo: </translation>
    </message>
    <message>
        <source>
Anzahl Bilder: </source>
        <translation>
Número de fotos: </translation>
    </message>
    <message>
        <source>Sie haben keinen Mangel ausgewählt.</source>
        <translation>No ha seleccionado ningún defecto.</translation>
    </message>
</context>
<context>
    <name>KVZDesktop</name>
    <message>
        <source>Die Datei ließ sich nicht anzeigen: Kein Programm hat sie zum Anzeigen übernommen. Sie liegt hier:
%1</source>
        <translation>No se ha podido mostrar el archivo: ningún programa lo ha aceptado. Se encuentra aquí:
%1</translation>
    </message>
    <message>
        <source>Die Seite ließ sich nicht öffnen: Kein Programm hat die Adresse übernommen:
%1</source>
        <translation>No se ha podido abrir la página: ningún programa ha aceptado la dirección:
%1</translation>
    </message>
    <message>
        <source>Der Ordner ließ sich nicht öffnen: Kein Programm hat ihn übernommen. Er liegt hier:
%1</source>
        <translation>No se ha podido abrir la carpeta: ningún programa la ha aceptado. Se encuentra aquí:
%1</translation>
    </message>
    <message>
        <source>Das Programm ließ sich nicht starten:
%1</source>
        <translation>No se ha podido iniciar el programa:
%1</translation>
    </message>
</context>
<context>
    <name>KVZDiscardQuestion</name>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Sollen die Änderungen verworfen werden?</source>
        <translation>¿Desea descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>KVZDocument</name>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Datenbank-Initialisierung fehlgeschlagen.</source>
        <translation>Error al inicializar la base de datos.</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unidad</translation>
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
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Raumname</source>
        <translation>Nombre de la estancia</translation>
    </message>
    <message>
        <source>Büro</source>
        <translation>Oficina</translation>
    </message>
    <message>
        <source>Küche</source>
        <translation>Cocina</translation>
    </message>
    <message>
        <source>WC</source>
        <translation>Aseo</translation>
    </message>
    <message>
        <source>Flur</source>
        <translation>Pasillo</translation>
    </message>
    <message>
        <source>Treppenhaus</source>
        <translation>Caja de escalera</translation>
    </message>
    <message>
        <source>Zimmer</source>
        <translation>Habitación</translation>
    </message>
    <message>
        <source>Raumbuch-Nr.</source>
        <translation>N.º de estancia</translation>
    </message>
    <message>
        <source>UG-001</source>
        <translation>SOT-001</translation>
    </message>
    <message>
        <source>EG-001</source>
        <translation>PB-001</translation>
    </message>
    <message>
        <source>OG-001</source>
        <translation>P1-001</translation>
    </message>
    <message>
        <source>DG-001</source>
        <translation>BC-001</translation>
    </message>
    <message>
        <source>Neues Kelvodex</source>
        <translation>Nuevo Kelvodex</translation>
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
        <translation>Promotor</translation>
    </message>
    <message>
        <source>Bauleitung</source>
        <translation>Dirección de obra</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>interner Fehler</source>
        <translation>error interno</translation>
    </message>
    <message>
        <source>Adressenliste</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>AN</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>BCC</source>
        <translation>CCO</translation>
    </message>
    <message>
        <source>Typ/Gewerk</source>
        <translation>Tipo/Gremio</translation>
    </message>
    <message>
        <source>Mängelbeschreibung</source>
        <translation>Descripción del defecto</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei
%1
kann nicht gelesen werden.</source>
        <translation>El archivo
%1
no se puede leer.</translation>
    </message>
    <message>
        <source>Die Datei
%1
existiert nicht.</source>
        <translation>El archivo
%1
no existe.</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Die letzte Bearbeitung der Kelvodex-Datei wurde nicht ordnungsgemäß abgeschlossen.
Der letzte Bearbeitungsstand wird geöffnet. Speichern Sie die Datei, wenn Sie diesen Stand behalten wollen.</source>
        <translation>La última edición del archivo Kelvodex no finalizó correctamente.
Se abrirá el último estado de edición. Guarde el archivo si desea conservar este estado.</translation>
    </message>
    <message>
        <source>Datei-Warnung</source>
        <translation>Advertencia de archivo</translation>
    </message>
    <message>
        <source>Sie haben keine Schreibrechte für die Datei %1.
Wenn Sie die Datei speichern wollen, können Sie dies nur unter einem anderen Namen oder in einen anderen Ordner.
Wählen Sie hierzu im Menü 'Datei' den Menüpunkt 'Speichern unter'.</source>
        <translation>No tiene permisos de escritura para el archivo %1.
Si desea guardar el archivo, solo puede hacerlo con otro nombre o en otra carpeta.
Para ello, elija 'Guardar como' en el menú 'Archivo'.</translation>
    </message>
    <message>
        <source>Die Working Copy Datei konnte nicht erstellt werden.</source>
        <translation>No se ha podido crear el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden, da sie mit einer neueren Programmversion erstellt wurde.</source>
        <translation>El archivo no se puede abrir porque se creó con una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Beschädigte Datenbank-Datei</source>
        <translation>Archivo de base de datos dañado</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Die Backup-Dateien sind ebenfalls beschädigt. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>La estructura interna de la base de datos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
Las copias de seguridad también están dañadas. Si dispone de copias de este archivo, restáurelas.
En caso contrario, abra el archivo dañado, copie los datos maestros en un archivo nuevo y siga trabajando con ese archivo.</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Es existieren keine Backup-Dateien. Wenn sie über Sicherungskopien dieser Datei verfügen, stellen Sie diese wieder her.
Ansonsten öffnen Sie die beschädigte Datei, kopieren die Stammdaten in eine neue Datei und arbeiten mit dieser Datei weiter.</source>
        <translation>La estructura interna de la base de datos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
No existen copias de seguridad. Si dispone de copias de este archivo, restáurelas.
En caso contrario, abra el archivo dañado, copie los datos maestros en un archivo nuevo y siga trabajando con ese archivo.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Beschädigte Datei öffnen</source>
        <translation>Abrir archivo dañado</translation>
    </message>
    <message>
        <source>Die interne Struktur der Datenbank ist beschädigt.
Wenn Sie mit dieser Datenbank weiterarbeiten, drohen Datenverluste!
Das neueste unbeschädigte Backup stammt vom %1.
Soll dieses Backup wiederhergestellt werden (empfohlen)?</source>
        <translation>La estructura interna de la base de datos está dañada.
¡Si sigue trabajando con esta base de datos, puede perder datos!
La copia de seguridad sin daños más reciente es del %1.
¿Desea restaurar esta copia de seguridad (recomendado)?</translation>
    </message>
    <message>
        <source>Backup wiederherstellen</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht wiederhegestellt werden.
</source>
        <translation>No se ha podido restaurar el archivo.
</translation>
    </message>
    <message>
        <source>Die Datei wurde erfolgreich wiederhergestellt und wird jetzt geöffnet.
Die beschädigte Datei wurde umbenannt in %2.</source>
        <translation>El archivo se ha restaurado correctamente y se abrirá ahora.
El archivo dañado se ha renombrado como %2.</translation>
    </message>
    <message>
        <source>Speicherplatz nicht ausreichend</source>
        <translation>Espacio de almacenamiento insuficiente</translation>
    </message>
    <message>
        <source>Auf dem Laufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Kelvodex zu öffnen.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>No hay suficiente espacio libre en la unidad %1 para abrir el archivo Kelvodex.
Libere al menos %2 MB y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Speicherplatz</source>
        <translation>Espacio de almacenamiento</translation>
    </message>
    <message>
        <source>Sie sollten auf dem Laufwerk %1 Speicherplatz freigeben, da es sonst zu Problemen beim Speichern des Kelvodexs kommen kann.</source>
        <translation>Debería liberar espacio en la unidad %1; de lo contrario, pueden producirse problemas al guardar el archivo Kelvodex.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>Die Datei
%1
wird gerade von einem anderen Programm bearbeitet und kann jetzt nicht geöffnet werden.
Versuchen Sie es später erneut.</source>
        <translation>El archivo
%1
está siendo editado por otro programa y no se puede abrir ahora.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Tabelle kvz fehlt</source>
        <translation>Falta la tabla kvz</translation>
    </message>
    <message>
        <source>Tabelle entry_photo fehlt</source>
        <translation>Falta la tabla entry_photo</translation>
    </message>
    <message>
        <source>Tabelle entry_scheduleddelivery fehlt</source>
        <translation>Falta la tabla entry_scheduleddelivery</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
La estructura del documento se ampliará ahora.

Al guardar el documento, se guardará en el formato de archivo actual.
A partir de entonces no podrá editar el documento con versiones anteriores del programa.

La sincronización con un dispositivo móvil está activada para este documento.
Para garantizar una sincronización sin errores, ¡debe instalar la versión más reciente de la app Kelvodex en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Die Struktur des Dokuments wird jetzt erweitert.

Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Wenn Sie das Dokument mit einem mobilen Endgerät synchronisieren wollen, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
La estructura del documento se ampliará ahora.

Al guardar el documento, se guardará en el formato de archivo actual.
A partir de entonces no podrá editar el documento con versiones anteriores del programa.

Si desea sincronizar el documento con un dispositivo móvil, ¡debe instalar la versión más reciente de la app Kelvodex en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Sie öffnen ein Dokument, das mit einer früheren Programmversion erstellt wurde.
Wenn Sie das Dokument speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.
</source>
        <translation>Está abriendo un documento creado con una versión anterior del programa.
Al guardar el documento, se guardará en el formato de archivo actual.
A partir de entonces no podrá editar el documento con versiones anteriores del programa.
</translation>
    </message>
    <message>
        <source>Dokumente Datei</source>
        <translation>Archivo de documentos</translation>
    </message>
    <message>
        <source>Diese Meldung für dieses Kelvodex nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje para este archivo Kelvodex</translation>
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
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;El archivo Kelvodex contiene referencias a documentos añadidos anteriormente.&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Los documentos se guardan en un archivo independiente (%1). &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Este archivo no existe en la carpeta %2.&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;Posibles causas: &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;1. Se ha cambiado el nombre del archivo Kelvodex (.kz2).&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Cambie también el nombre del archivo de documentos (.kzd).&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Ambos archivos deben tener el mismo nombre (salvo la extensión .kzd).&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;2. El archivo Kelvodex (.kz2) se ha movido o copiado a otra carpeta. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Mueva / copie también el archivo de documentos (.kzd) a esta carpeta.&lt;/span&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;3. Se ha cambiado el nombre del archivo de documentos (.kzd) o se ha movido a otra carpeta. &lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Deshaga este cambio.&lt;/span&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;4. Se ha eliminado el archivo de documentos (.kzd).&lt;/p&gt;
&lt;p style=" margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;span style=" font-style:italic;"&gt;    Restaure el archivo de documentos desde la papelera o desde una copia de seguridad.&lt;/span&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style="-qt-paragraph-type:empty; margin:0px; -qt-block-indent:0; text-indent:0px;"&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation>

La eliminación de datos fragmenta el archivo de base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo de base de datos.
Este proceso puede reducir el tamaño del archivo, en algunos casos considerablemente.
</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Es wurden mehrere Bilder gelöscht.</source>
        <translation>Se han eliminado varias fotos.</translation>
    </message>
    <message>
        <source>Es wurden mehrere Diktate gelöscht.</source>
        <translation>Se han eliminado varios dictados.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Auf dem Ziellaufwerk %1 steht nicht genügend Speicherplatz zur Verfügung, um das Kelvodex zu speichern.
Geben Sie mindestens %2 MB Speicherplatz frei und versuchen Sie es erneut.</source>
        <translation>No hay suficiente espacio libre en la unidad de destino %1 para guardar el archivo Kelvodex.
Libere al menos %2 MB y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>El proyecto de ejemplo no se puede guardar.</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zum geöffneten Dokument und kann nicht überschrieben werden.</source>
        <translation>El archivo
%1
pertenece al documento abierto y no se puede sobrescribir.</translation>
    </message>
    <message>
        <source>Speicher-Fehler</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Sie können die Datei %1 nicht speichern, da sie keine Schreibrechte besitzen.
Wählen Sie im Menü 'Datei' den Menüpunkt 'Speichern unter',
um die Datei unter einem anderen Namen oder in einen anderen Ordner zu speichern.
</source>
        <translation>No puede guardar el archivo %1 porque no tiene permisos de escritura.
Elija 'Guardar como' en el menú 'Archivo'
para guardar el archivo con otro nombre o en otra carpeta.
</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Wenn Sie das Dokument jetzt speichern, wird es im aktuellen Dateiformat gespeichert.
Sie können das Dokument dann nicht mehr mit früheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Si guarda ahora el documento, se guardará en el formato de archivo actual.
A partir de entonces no podrá editar el documento con versiones anteriores del programa.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Dateiname fehlt.</source>
        <translation>Falta el nombre del archivo.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>La eliminación de la copia de seguridad
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Kopieren der Datei
%1
 fehlgeschlagen.</source>
        <translation>La copia del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Umbenennen der Backup-Datei
%1
 fehlgeschlagen.</source>
        <translation>El cambio de nombre de la copia de seguridad
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Die Datei
%1
konnte nicht gelöscht werden.</source>
        <translation>El archivo
%1
no se ha podido eliminar.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Working Copy Datei.</source>
        <translation>Error al copiar el archivo de copia de trabajo.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Dokumente Datenbank.</source>
        <translation>Error al copiar la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der User Data Datei.</source>
        <translation>Error al copiar el archivo de datos de usuario.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>La eliminación del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de la base de datos de documentos</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-DB</source>
        <translation>Error de la BD de documentos</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank bereinigen</source>
        <translation>Depurar base de datos de documentos</translation>
    </message>
    <message>
        <source>Sie können jetzt die Dokumente-Datenbank komprimieren, um Speicherplatz zu sparen.
Dadurch werden ca. %1 MB freigegeben.</source>
        <translation>Ahora puede compactar la base de datos de documentos para ahorrar espacio.
Así se liberarán aprox. %1 MB.</translation>
    </message>
    <message>
        <source>Datenbank komprimieren</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank komprimieren</source>
        <translation>Compactar base de datos de documentos</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wird jetzt komprimiert.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Se está compactando la base de datos de documentos.
En bases de datos grandes, este proceso puede tardar varios minutos.

No interrumpa el proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 existiert nicht.</source>
        <translation>La base de datos de documentos %1 no existe.</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank %1 konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la base de datos de documentos %1.</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Die Dokumente-Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos de documentos se ha depurado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de parte no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un parte con un número superior a 99999.
Reduzca el número de parte más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Neue Adressliste</source>
        <translation>Nueva lista de direcciones</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Anwesende Person</source>
        <translation>Persona presente</translation>
    </message>
    <message>
        <source>Tagewerk</source>
        <translation>Trabajo del día</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>von</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pausen</source>
        <translation>Pausas</translation>
    </message>
    <message>
        <source>Aufarbeitung</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Beseitigung</source>
        <translation>Subsanación</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Von (Uhrzeit)</source>
        <translation>Desde (hora)</translation>
    </message>
    <message>
        <source>Bis (Uhrzeit)</source>
        <translation>Hasta (hora)</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Baustoff</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Vorgang</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Arbeitsablauf</source>
        <translation>Secuencia de trabajo</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Dokument</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Nummer</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Eingegangen bei</source>
        <translation>Recibido por</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzbereich</source>
        <translation>Zona de trabajo</translation>
    </message>
    <message>
        <source>Zugang</source>
        <translation>Llegada</translation>
    </message>
    <message>
        <source>Abgang</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Einsatzzeit</source>
        <translation>Tiempo de uso</translation>
    </message>
    <message>
        <source>Stillstand</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stillstandsgründe</source>
        <translation>Motivos de parada</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Ordner %1 
zum Speichern der Einstellungen konnte nicht angelegt werden!</source>
        <translation>¡No se ha podido crear la carpeta %1 
para guardar la configuración!</translation>
    </message>
    <message>
        <source> (Entwurf)</source>
        <translation> (borrador)</translation>
    </message>
    <message>
        <source>Umstellung der Datenbank</source>
        <translation>Conversión de la base de datos</translation>
    </message>
    <message>
        <source>Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige Berichtsnummern umgestellt.
Dieser Vorgang kann einige Minuten dauern.</source>
        <translation>Se está creando el parte n.º %1. La base de datos se está convirtiendo a números de parte de %2 cifras.
Este proceso puede tardar unos minutos.</translation>
    </message>
</context>
<context>
    <name>KVZDropboxAuthorizationDialog</name>
    <message>
        <source>Autorisierung abschließen</source>
        <translation>Completar la autorización</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Dropbox Autorisierung</source>
        <translation>Autorización de Dropbox</translation>
    </message>
    <message>
        <source>Dropbox-Code hier eingeben:</source>
        <translation>Introduzca aquí el código de Dropbox:</translation>
    </message>
    <message>
        <source>Sie müssen die Tramveld-Software einmalig für Ihre Dropbox autorisieren.
Ihr Internet-Browser wird nun geöffnet und Sie werden gebeten, die Software zu autorisieren.
Anschließend erhalten Sie einen Code.
Kopieren Sie diesen Code in das Eingabefeld unten und klicken Sie auf 'Autorisierung abschließen'.

Dropbox wird dann einen Unterordner für den Austausch der Tramveld-Dateien
mit einem Mobilgerät (Smartphone, Tablet-PC, Notebook) anlegen.
</source>
        <translation>Debe autorizar una vez el software de Tramveld para su Dropbox.
Ahora se abrirá su navegador de Internet y se le pedirá que autorice el software.
A continuación recibirá un código.
Copie este código en el campo de entrada de abajo y haga clic en 'Completar la autorización'.

Dropbox creará entonces una subcarpeta para el intercambio de los archivos de Tramveld
con un dispositivo móvil (smartphone, tableta, portátil).
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Sie haben keinen Autorisierungs-Code eingegeben!</source>
        <translation>¡No ha introducido ningún código de autorización!</translation>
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
        <translation>Introduzca el nuevo número de parte</translation>
    </message>
</context>
<context>
    <name>KVZEntryNumberDialog</name>
    <message>
        <source>Vergeben Sie hier eine neue Bauberichtsnummer, sofern gewünscht.</source>
        <translation>Asigne aquí un nuevo número de parte si lo desea.</translation>
    </message>
    <message>
        <source>Nummer vergeben</source>
        <translation>Asignar número</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Index (optional):</source>
        <translation>Índice (opcional):</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidget4Audio</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario!</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Exportar dictados</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Soll die Datei ersetzt werden?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Elegir carpeta de exportación</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate exportiert.</source>
        <translation>Se han exportado %1 dictados.</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.</source>
        <translation>Se han eliminado %1 dictados.</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Eliminar dictados</translation>
    </message>
    <message>
        <source>Es wurden %1 Diktate gelöscht.

Das Löschen von Daten führt zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
Im Zuge der Datenbank-Bereinigung werden Ihre Änderungen gespeichert.
</source>
        <translation>Se han eliminado %1 dictados.

Eliminar datos fragmenta el archivo de la base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo.
Este proceso puede reducir considerablemente el tamaño del archivo.
Al depurar la base de datos se guardan sus cambios.
</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Leistungsstand_Diktat</source>
        <translation>Dictado_avance_trabajos</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidget4AudioClass</name>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Diktate exportiert / gelöscht werden sollen.</source>
        <translation>Seleccione aquí los partes cuyos dictados desea exportar / eliminar.</translation>
    </message>
    <message>
        <source>Aktueller Bautagesbericht</source>
        <translation>Parte diario actual</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Partes diarios concretos (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>nur erledigte Diktate</source>
        <translation>solo dictados terminados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate im mp3-Format exportieren</source>
        <translation>exportar los dictados seleccionados en formato mp3</translation>
    </message>
    <message>
        <source>Diktate exportieren</source>
        <translation>Exportar dictados</translation>
    </message>
    <message>
        <source>ausgewählte Diktate löschen</source>
        <translation>eliminar los dictados seleccionados</translation>
    </message>
    <message>
        <source>Diktate löschen</source>
        <translation>Eliminar dictados</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KVZEntrySelectorWidgetClass</name>
    <message>
        <source>Bautagesberichte auswählen</source>
        <translation>Seleccionar partes diarios</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario actual</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los partes diarios cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Partes diarios concretos (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>PDF speichern</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZEntryWidget</name>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y maquinaria</translation>
    </message>
    <message>
        <source>Witterung Bewölkung</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Witterung Niederschlag</source>
        <translation>Precipitaciones</translation>
    </message>
    <message>
        <source>Witterung Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Intervenciones</translation>
    </message>
    <message>
        <source>Vorkommnisse</source>
        <translation>Sucesos</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Bericht löschen</source>
        <translation>Eliminar parte</translation>
    </message>
    <message>
        <source>Sie können einen abgeschlossenen Bericht nicht löschen!</source>
        <translation>¡No puede eliminar un parte cerrado!</translation>
    </message>
    <message>
        <source>Möchten Sie den Bericht wirklich löschen?</source>
        <translation>¿Desea realmente eliminar el parte?</translation>
    </message>
    <message>
        <source>Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr daran vornehmen.</source>
        <translation>Una vez cerrado el parte, ya no podrá modificarlo.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El parte contiene un dictado completado. Este dictado se eliminará al cerrar el parte.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El parte contiene un dictado pendiente. Este dictado se eliminará al cerrar el parte.</translation>
    </message>
    <message>
        <source>
Der Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des Berichts gelöscht.</source>
        <translation>
El parte contiene un dictado. Este dictado se eliminará al cerrar el parte.</translation>
    </message>
    <message>
        <source> Fortsetzen?</source>
        <translation> ¿Continuar?</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar parte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kein Bericht ausgewählt.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ningún parte seleccionado.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, parte %1 del %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Projekt: %0, Baubericht %1 vom %2&lt;br&gt;Bericht erstellt von: %3&lt;/b&gt;</source>
        <translation>&lt;b&gt;Proyecto: %0, parte %1 del %2&lt;br&gt;Parte creado por: %3&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits vergeben!</source>
        <translation>¡El número %1 ya está asignado!</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Die Nummer %1 ist bereits in der Vorgänger-Datei %2 vergeben!
Nummer trotzdem vergeben?</source>
        <translation>¡El número %1 ya está asignado en el archivo anterior %2!
¿Asignar el número de todos modos?</translation>
    </message>
    <message>
        <source>Geben Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors ein. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Introduzca aquí el ID de usuario (máx. 2 caracteres) del autor actual. El ID de usuario se incluye automáticamente en los partes nuevos.</translation>
    </message>
    <message>
        <source>Ändern Sie hier die Benutzer-ID (max. 2 Zeichen) des aktuellen Autors. Die Benutzer-ID wird automatisch in neue Berichte eingetragen.</source>
        <translation>Cambie aquí el ID de usuario (máx. 2 caracteres) del autor actual. El ID de usuario se incluye automáticamente en los partes nuevos.</translation>
    </message>
    <message>
        <source>Benutzer-ID ändern</source>
        <translation>Cambiar ID de usuario</translation>
    </message>
    <message>
        <source>Benutzer-ID:</source>
        <translation>ID de usuario:</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Cambiar autor</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht abgeschlossen ist.</source>
        <translation>No puede cambiar el autor del parte %1 porque el parte está cerrado.</translation>
    </message>
    <message>
        <source>Sie können den Autor für den Bericht %1 nicht ändern, da der Bericht auf einem mobilen Gerät erstellt wurde.</source>
        <translation>No puede cambiar el autor del parte %1 porque el parte se creó en un dispositivo móvil.</translation>
    </message>
    <message>
        <source>Autor des Berichts ändern</source>
        <translation>Cambiar el autor del parte</translation>
    </message>
    <message>
        <source>Ändern Sie hier den Autor des Berichts %1.</source>
        <translation>Cambie aquí el autor del parte %1.</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Diktat zum Leistungsstand</source>
        <translation>Dictado sobre el avance de los trabajos</translation>
    </message>
    <message>
        <source> (Baubericht %1)</source>
        <translation> (parte %1)</translation>
    </message>
    <message>
        <source>Audioplayer</source>
        <translation>Reproductor de audio</translation>
    </message>
    <message>
        <source>Initialisierung des Audioplayers fehlgeschlagen.</source>
        <translation>Error al inicializar el reproductor de audio.</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Synchronisieren gespeichert!
Synchronisieren fortsetzen?</source>
        <translation>¡El archivo se guardará antes de sincronizar!
¿Continuar con la sincronización?</translation>
    </message>
    <message>
        <source>Es liegen keine Importdateien vor.</source>
        <translation>No hay archivos de importación.</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Desea realmente descartar los cambios?</translation>
    </message>
    <message>
        <source>Sie können das aktuelle Dokument nicht mit dem ausgewählten Vondramat Projekt verbinden, da dieses Projekt bereits mit einem anderen Kelvodex verbunden ist.
Ein Wechsel dieser Verbindung ist nicht möglich, da dies zu einem inkonsistenten Datenbestand in dem Vondramat Projekt führen würde.</source>
        <translation>No puede vincular el documento actual con el proyecto de Vondramat seleccionado, porque este proyecto ya está vinculado con otro Kelvodex.
No es posible cambiar este vínculo, ya que los datos del proyecto de Vondramat quedarían inconsistentes.</translation>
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
        <translation>No puede vincular el documento actual con el proyecto de Vondramat seleccionado, porque este proyecto ya está vinculado con otro Kelvodex.
No es posible cambiar este vínculo, ya que los datos del proyecto de Vondramat quedarían inconsistentes.

Si ha cambiado el nombre del archivo Kelvodex o lo ha movido a otra carpeta, proceda de la siguiente manera:
1. Inicie Vondramat desde el icono del escritorio.
2. Abra el proyecto de Vondramat %1.
3. Inicie la importación de Kelvodex.
4. Seleccione el archivo Kelvodex renombrado/movido.
5. Guarde el proyecto de Vondramat.
6. Haga clic de nuevo en 'Tramveld Vondramat'</translation>
    </message>
    <message>
        <source>hier</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>Es wurde keine Installation der Tramveld Vondramat Software gefunden.</source>
        <translation>No se ha encontrado ninguna instalación del software Tramveld Vondramat.</translation>
    </message>
    <message>
        <source>Bitte installieren Sie die Tramveld Vondramat Software.</source>
        <translation>Instale el software Tramveld Vondramat.</translation>
    </message>
    <message>
        <source>Sie können die Software </source>
        <translation>Puede descargar el software </translation>
    </message>
    <message>
        <source> als Vadarora herunterladen.</source>
        <translation> como Vadarora.</translation>
    </message>
    <message>
        <source>Das Starten des Tramveld Vondramats ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible iniciar Tramveld Vondramat para el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Die Dokument-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo del documento!</translation>
    </message>
    <message>
        <source>Der Tramveld Vondramat konnte nicht gestartet werden.</source>
        <translation>No se ha podido iniciar Tramveld Vondramat.</translation>
    </message>
    <message>
        <source>Das Dokument wurde noch nicht gespeichert.
Sie müssen das Dokument speichern, bevor Sie eine Verbindung zum Tramveld Vondramat erstellen.</source>
        <translation>El documento todavía no se ha guardado.
Debe guardar el documento antes de crear un vínculo con Tramveld Vondramat.</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el documento!</translation>
    </message>
    <message>
        <source>Der Vondramat wurde verschoben oder gelöscht.
Wenn Sie den Vondramat in einen anderen Ordner verschoben haben, starten Sie den Vondramat manuell.
Anschließend können Sie diese Funktion wieder nutzen.
</source>
        <translation>Vondramat se ha movido o eliminado.
Si ha movido Vondramat a otra carpeta, inicie Vondramat manualmente.
Después podrá volver a usar esta función.
</translation>
    </message>
    <message>
        <source>Die dem Kelvodex zugeordnete Vondramat-Projektdatei %1 wurde gelöscht, umbenannt oder in einen anderen Ordner verschoben.
Falls die Vondramat-Projektdatei gelöscht wurde, klicken Sie auf 'Zuordnung aufheben'.
Falls die Vondramat-Projektdatei umbenannt oder verschoben wurde, klicken Sie auf 'Projekt neu zuordnen'.
Wählen Sie anschließend die Vondramat-Projektdatei aus.
</source>
        <translation>El archivo de proyecto de Vondramat %1 asignado al Kelvodex se ha eliminado, renombrado o movido a otra carpeta.
Si el archivo de proyecto de Vondramat se ha eliminado, haga clic en 'Anular asignación'.
Si el archivo de proyecto de Vondramat se ha renombrado o movido, haga clic en 'Reasignar proyecto'.
A continuación, seleccione el archivo de proyecto de Vondramat.
</translation>
    </message>
    <message>
        <source>Zuordnung aufheben</source>
        <translation>Anular asignación</translation>
    </message>
    <message>
        <source>Projekt neu zuordnen</source>
        <translation>Reasignar proyecto</translation>
    </message>
    <message>
        <source>Zuordnung der zum Kelvodex gehörigen Vondramat-Projektdatei (.vdx):
Klicken Sie auf 'Neues Projekt erstellen', um eine neue Vondramat-Projektdatei zu erstellen.
Klicken Sie auf 'Projekt zuordnen', um dem Kelvodex eine bestehende Vondramat-Projektdatei zuzuordnen.
</source>
        <translation>Asignación del archivo de proyecto de Vondramat (.vdx) del Kelvodex:
Haga clic en 'Crear proyecto nuevo' para crear un archivo de proyecto de Vondramat nuevo.
Haga clic en 'Asignar proyecto' para asignar al Kelvodex un archivo de proyecto de Vondramat existente.
</translation>
    </message>
    <message>
        <source>Neues Projekt erstellen</source>
        <translation>Crear proyecto nuevo</translation>
    </message>
    <message>
        <source>Projekt zuordnen</source>
        <translation>Asignar proyecto</translation>
    </message>
    <message>
        <source>Projekt in Bearbeitung</source>
        <translation>Proyecto en edición</translation>
    </message>
    <message>
        <source>Das Vondramat Projekt ist bereits in Bearbeitung von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>El proyecto de Vondramat ya está siendo editado por
Usuario: %1
Ordenador: %2
desde el %3 a las %4.</translation>
    </message>
    <message>
        <source>Das Vondramat Projekt konnte nicht geöffnet werden.
</source>
        <translation>No se ha podido abrir el proyecto de Vondramat.
</translation>
    </message>
    <message>
        <source>Dateinamen der neuen Vondramat-Projektdatei wählen</source>
        <translation>Elegir el nombre del nuevo archivo de proyecto de Vondramat</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Vondramat-Projektdatei wählen</source>
        <translation>Elegir archivo de proyecto de Vondramat</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Vondramat Projekt (*.vdx)</source>
        <translation>Proyecto de Vondramat (*.vdx)</translation>
    </message>
</context>
<context>
    <name>KVZEntryWidgetClass</name>
    <message>
        <source>Bautagesbericht</source>
        <translation>Parte diario</translation>
    </message>
    <message>
        <source>Synchronisieren</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Änderung speichern</source>
        <translation>Guardar cambio</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Bericht abschließen</source>
        <translation>Cerrar parte</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Tagesdaten:</source>
        <translation>Datos del día:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Datum der Baubegehung</source>
        <translation>Fecha de la visita de obra</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Beginn der Baubegehung</source>
        <translation>Inicio de la visita de obra</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Ende der Baubegehung</source>
        <translation>Fin de la visita de obra</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Bewölkung</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Temperatur:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Niederschlag:</source>
        <translation>Precipitaciones:</translation>
    </message>
    <message>
        <source>Niederschlag</source>
        <translation>Precipitaciones</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit:</source>
        <translation>Humedad:</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Wind:</source>
        <translation>Viento:</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Messzeitpunkt:</source>
        <translation>Hora de medición:</translation>
    </message>
    <message>
        <source>Uhrzeit der Messung</source>
        <translation>Hora de la medición</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Von Abnahme betroffene Firmen</source>
        <translation>Empresas afectadas por la recepción</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance de los trabajos:</translation>
    </message>
    <message>
        <source>Diktat</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Anklicken um ein mit der App für Mobilgeräte aufgenommenes Diktat abzuspielen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haga clic para reproducir un dictado grabado con la app para dispositivos móviles&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Anklicken um Fotos zu bearbeiten</source>
        <translation>Haga clic para editar fotos</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Anklicken um eine Skizze zu erstellen</source>
        <translation>Haga clic para crear un croquis</translation>
    </message>
    <message>
        <source>Leistungsstand hier eingeben</source>
        <translation>Introduzca aquí el avance de los trabajos</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Sucesos especiales:</translation>
    </message>
    <message>
        <source>Sonstige Vorkommnisse hier eingeben</source>
        <translation>Introduzca aquí otros sucesos</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Anwesende Personen:</source>
        <translation>Personas presentes:</translation>
    </message>
    <message>
        <source>Anwesende "Am Bau Beteiligte"</source>
        <translation>Asistentes "participantes en la obra"</translation>
    </message>
    <message>
        <source>Baustellenbesetzung:</source>
        <translation>Personal en obra:</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten drucken</source>
        <translation>Imprimir partes de horas del personal</translation>
    </message>
    <message>
        <source>Am Bau präsente Firmen</source>
        <translation>Empresas presentes en la obra</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Tramveld Vondramat</source>
        <translation>Tramveld Vondramat</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Startet den Tramveld Vondramat, wo die Mängel in Plänen verortet und mit Status, Fristen, Prioritäten und Fotos versehen werden und verwaltet werden können.&lt;br&gt;Wenn im Vondramat der automatische Import für dieses Kelvodex eingeschaltet ist, werden die Mängel automatisch exportiert und aktualisiert.&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;Inicia Tramveld Vondramat, donde los defectos se pueden ubicar en los planos, completar con estado, plazos, prioridades y fotos, y gestionar.&lt;br&gt;Si en Vondramat está activada la importación automática para este archivo Kelvodex, los defectos se exportan y actualizan automáticamente.&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Mängelliste drucken</source>
        <translation>Imprimir lista de defectos</translation>
    </message>
    <message>
        <source>firmenbezogene Mängel bei der Ausführung</source>
        <translation>defectos de ejecución por empresa</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Liste der Verzüge drucken</source>
        <translation>Imprimir lista de retrasos</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimentos:</translation>
    </message>
    <message>
        <source>Liste der Behinderungen drucken</source>
        <translation>Imprimir lista de impedimentos</translation>
    </message>
    <message>
        <source>Im Verzug befindliche Firmen</source>
        <translation>Empresas con retraso</translation>
    </message>
    <message>
        <source>Von Behinderung betroffene Firmen</source>
        <translation>Empresas afectadas por impedimentos</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Actividades de obra importantes:</translation>
    </message>
    <message>
        <source>Liste der wichtige Baumaßnahmen drucken</source>
        <translation>Imprimir lista de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Baumaßnahmen eingeben</source>
        <translation>Introducir actividades de obra</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Liste der Weisungen drucken</source>
        <translation>Imprimir lista de instrucciones</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras portantes:</translation>
    </message>
    <message>
        <source>Weisung / Unterlassungs-Aufforderung</source>
        <translation>Instrucción / requerimiento de cese</translation>
    </message>
    <message>
        <source>Tragwerkseingriffe hier eingeben</source>
        <translation>Introduzca aquí las intervenciones en la estructura</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Zusatzaufträge:</source>
        <translation>Encargos adicionales:</translation>
    </message>
    <message>
        <source>Liste der Zusatzleistungen drucken</source>
        <translation>Imprimir lista de trabajos adicionales</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Vergütungsvereinbarung</source>
        <translation>Acuerdo de remuneración</translation>
    </message>
    <message>
        <source>Telefongespräche hier dokumentieren</source>
        <translation>Documente aquí las llamadas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notificaciones de reparos:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Von Firmen angemeldete Bedenken</source>
        <translation>Reparos notificados por las empresas</translation>
    </message>
    <message>
        <source>Prüfungen und Messungen hier eingeben</source>
        <translation>Introduzca aquí los ensayos y mediciones</translation>
    </message>
    <message>
        <source>Sonstige Notizen hier eingeben</source>
        <translation>Introduzca aquí otras notas</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>Liste der Baustoffe drucken</source>
        <translation>Imprimir lista de materiales</translation>
    </message>
    <message>
        <source>Baustoffe hier eingeben</source>
        <translation>Introduzca aquí los materiales</translation>
    </message>
    <message>
        <source>Probekörper hergestellt.</source>
        <translation>Probetas realizadas.</translation>
    </message>
    <message>
        <source>Anklicken wenn Probekörper erstellt</source>
        <translation>Marque si se han realizado probetas</translation>
    </message>
    <message>
        <source>Bezeichnung, Datum,  Bauteil, Bauabschnitt,  Anforderungen und Datum der Ergebnisse: &lt;br&gt;siehe Kopie anliegender Baustellennotiz (Original auf der Baustelle).</source>
        <translation>Designación, fecha, elemento, fase de obra, requisitos y fecha de los resultados: &lt;br&gt;véase la copia de la nota de obra adjunta (original en la obra).</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Übergabe von Plänen und Dokumenten:</source>
        <translation>Entrega de planos y documentos:</translation>
    </message>
    <message>
        <source>Liste der übergebenen Pläne und Dokumente drucken</source>
        <translation>Imprimir lista de planos y documentos entregados</translation>
    </message>
    <message>
        <source>Planlieferungen hier eingeben</source>
        <translation>Introduzca aquí las entregas de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y maquinaria</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y maquinaria:</translation>
    </message>
    <message>
        <source>Liste der Geräte und Maschinen drucken</source>
        <translation>Imprimir lista de equipos y maquinaria</translation>
    </message>
    <message>
        <source>Geräte und Maschinen hier eingeben</source>
        <translation>Introduzca aquí los equipos y la maquinaria</translation>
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
        <translation>¡fin de archivo inesperado en la línea %1!</translation>
    </message>
    <message>
        <source>Settings Exchange Files (*.sxf)</source>
        <translation>Archivos de intercambio de configuración (*.sxf)</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Einstellungen laden</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>automatische Sicherung der Einstellungen wiederherstellen</source>
        <translation>restaurar la copia de seguridad automática de la configuración</translation>
    </message>
    <message>
        <source>Einstellungen speichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Vorhandene Einstellungen werden überschrieben und gehen verloren.
Möchten Sie dennoch Einstellungen laden?</source>
        <translation>La configuración actual se sobrescribirá y se perderá.
¿Desea cargar la configuración de todos modos?</translation>
    </message>
    <message>
        <source>Es existieren keine gespeicherten Einstellungen.</source>
        <translation>No hay ninguna configuración guardada.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el archivo %1.</translation>
    </message>
    <message>
        <source>unbekannter Datentyp im Abschnitt Completertexte (Zeile %1).</source>
        <translation>tipo de datos desconocido en la sección de textos de autocompletado (línea %1).</translation>
    </message>
    <message>
        <source>Die Datei ist keine UTF-8-Textdatei: Zeile %1 enthält ungültige Zeichen.</source>
        <translation>El archivo no es un archivo de texto UTF-8: la línea %1 contiene caracteres no válidos.</translation>
    </message>
    <message>
        <source>Der Wert in Zeile %1 ist länger als %2 Zeichen.</source>
        <translation>El valor de la línea %1 tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>Der Wert in Zeile %1 liegt außerhalb des erlaubten Bereichs von %2 bis %3.</source>
        <translation>El valor de la línea %1 está fuera del rango permitido de %2 a %3.</translation>
    </message>
    <message>
        <source>Es wurden keine Einstellungen geladen.</source>
        <translation>No se ha cargado ningún ajuste.</translation>
    </message>
</context>
<context>
    <name>KVZExportoptionsDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export wurde erfolgreich abgeschlossen!</source>
        <translation>¡La exportación ha finalizado correctamente!</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Firmenliste exportieren</source>
        <translation>Exportar lista de empresas</translation>
    </message>
    <message>
        <source>Export-Dateien (*.txt *.csv)</source>
        <translation>Archivos de exportación (*.txt *.csv)</translation>
    </message>
</context>
<context>
    <name>KVZFileDialogHelper</name>
    <message>
        <source>Die Datei
%1
besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>El archivo
%1
ya existe.
¿Desea reemplazarlo?</translation>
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
        <translation>El nombre
%1
pertenece a una carpeta existente.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Der Name
%1
enthält keinen Dateinamen.
Bitte geben Sie einen Namen für die Datei ein.</source>
        <translation>El nombre
%1
no contiene ningún nombre de archivo.
Introduzca un nombre para el archivo.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht speichern: Der Ordner „%2“ existiert nicht.</source>
        <translation>No se puede guardar el archivo «%1»: la carpeta «%2» no existe.</translation>
    </message>
</context>
<context>
    <name>KVZFileExistsDialogClass</name>
    <message>
        <source>Datei existiert</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei mit diesem Namen.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo con este nombre.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Für alle</source>
        <translation>Para todos</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Datei behalten</source>
        <translation>Conservar archivo</translation>
    </message>
</context>
<context>
    <name>KVZFileLineEdit</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p { margin: 0; text-indent: 0; white-space: pre-wrap; font-size: 13pt; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Das Kelvodex enthält Verweise auf zuvor hinzugefügte Dokumente. &lt;/p&gt;&lt;p&gt;Dokumente werden in einer separaten Datei (%1) gespeichert. &lt;/p&gt;&lt;p&gt;Diese Datei existiert nicht im Ordner %2.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Mögliche Ursachen: &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;1. Die Kelvodex-Datei (.kz2) wurde umbenannt.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Benennen Sie die Dokumente-Datei (.kzd) ebenfalls um.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Beide Dateien müssen denselben Namen (abgesehen von der Endung .kzd) haben.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;2. Die Kelvodex-Datei  (.kz2)  wurde in einen anderen Ordner verschoben oder kopiert. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Verschieben / Kopieren Sie die Dokumente-Datei (.kzd) ebenfalls in diesen Ordner.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;3. Die Dokumente-Datei (.kzd) wurde umbenannt oder in einen anderen Ordner verschoben. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Machen Sie diese Änderung rückgängig.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;4. Die Dokumente-Datei (.kzd) wurde gelöscht.&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Stellen Sie die Dokumente-Datei aus dem Papierkorb oder einem Backup wieder her.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie auf &lt;b&gt;Abbrechen&lt;/b&gt;, wenn Sie die fehlende Datei %3 wiederherstellen können. &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Klicken Sie auf&lt;i&gt; &lt;/i&gt;&lt;b&gt;Datei erstellen&lt;/b&gt;, um eine neue Dokumente-Datei anzulegen.&lt;/p&gt;&lt;p&gt;In diesem Fall können Sie auf die bisher gespeicherten Pläne/Dokumente nicht mehr zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style type="text/css"&gt;p { margin: 0; text-indent: 0; white-space: pre-wrap; font-size: 13pt; }&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;El archivo Kelvodex contiene referencias a documentos añadidos anteriormente. &lt;/p&gt;&lt;p&gt;Los documentos se guardan en un archivo independiente (%1). &lt;/p&gt;&lt;p&gt;Este archivo no existe en la carpeta %2.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Posibles causas: &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;1. Se ha cambiado el nombre del archivo Kelvodex (.kz2).&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Cambie también el nombre del archivo de documentos (.kzd).&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Ambos archivos deben tener el mismo nombre (salvo la extensión .kzd).&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;2. El archivo Kelvodex (.kz2) se ha movido o copiado a otra carpeta. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Mueva / copie también el archivo de documentos (.kzd) a esta carpeta.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;3. Se ha cambiado el nombre del archivo de documentos (.kzd) o se ha movido a otra carpeta. &lt;/p&gt;&lt;p&gt;&lt;i&gt;   Deshaga este cambio.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;4. Se ha eliminado el archivo de documentos (.kzd).&lt;/p&gt;&lt;p&gt;&lt;i&gt;   Restaure el archivo de documentos desde la papelera o desde una copia de seguridad.&lt;/i&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Haga clic en &lt;b&gt;Cancelar&lt;/b&gt; si puede restaurar el archivo que falta %3. &lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;Haga clic en&lt;i&gt; &lt;/i&gt;&lt;b&gt;Crear archivo&lt;/b&gt; para crear un nuevo archivo de documentos.&lt;/p&gt;&lt;p&gt;En ese caso, ya no podrá acceder a los planos/documentos guardados hasta ahora.&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;p&gt;&lt;br /&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Dokument auswählen</source>
        <translation>Seleccionar documento</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Dokument entfernen</source>
        <translation>Quitar documento</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de la base de datos de documentos</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Bitte speichern Sie zunächst das Projekt, anschließend können Sie Dokumente hizufügen.</source>
        <translation>Guarde primero el proyecto; después podrá añadir documentos.</translation>
    </message>
    <message>
        <source>Dokument einfügen</source>
        <translation>Insertar documento</translation>
    </message>
    <message>
        <source>Die Dokumentdatei %1 konnte nicht geöffnet werden!</source>
        <translation>¡No se ha podido abrir el archivo de documento %1!</translation>
    </message>
    <message>
        <source>Dokumente Datei</source>
        <translation>Archivo de documentos</translation>
    </message>
    <message>
        <source>Datei erstellen</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die gewählte Datei kann aufgrund der Dateigröße (%1 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %2 MB.
</source>
        <translation>El archivo seleccionado no se puede importar debido a su tamaño (%1 MB).
El tamaño máximo de archivo para importar documentos es de %2 MB.
</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Importar documento</translation>
    </message>
    <message>
        <source>Neues Dokument wählen</source>
        <translation>Elegir nuevo documento</translation>
    </message>
    <message>
        <source>Dokument anzeigen</source>
        <translation>Mostrar documento</translation>
    </message>
    <message>
        <source>Der temporäre Userordner konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la carpeta temporal del usuario.</translation>
    </message>
    <message>
        <source>Der Dateiname fehlt.</source>
        <translation>Falta el nombre del archivo.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 existiert bereits.</source>
        <translation>El archivo temporal de documento %1 ya existe.</translation>
    </message>
    <message>
        <source>Die temporäre Dokumentdatei %1 konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir el archivo temporal de documento %1.</translation>
    </message>
    <message>
        <source>Fehler Dokumente-Datenbank</source>
        <translation>Error de la base de datos de documentos</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht angezeigt werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>El documento no se puede mostrar porque la base de datos de documentos %1 no existe.</translation>
    </message>
    <message>
        <source>Das Dokument enthält keine Daten.</source>
        <translation>El documento no contiene datos.</translation>
    </message>
    <message>
        <source>Schreibfehler beim Erstellen der temporären Dokumentdatei %1.</source>
        <translation>Error de escritura al crear el archivo temporal de documento %1.</translation>
    </message>
    <message>
        <source>Dokument löschen</source>
        <translation>Eliminar documento</translation>
    </message>
    <message>
        <source>Soll das Dokument tatsächlich gelöscht werden?</source>
        <translation>¿Desea realmente eliminar el documento?</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gelöscht werden, da die Dokumente-Datenbank %1 nicht existiert.</source>
        <translation>El documento no se puede eliminar porque la base de datos de documentos %1 no existe.</translation>
    </message>
</context>
<context>
    <name>KVZFileOps</name>
    <message>
        <source>Das Laufwerk kann eine Datei nicht umbenennen, ohne eine gleichnamige Datei zu ersetzen.</source>
        <translation>La unidad no puede cambiar el nombre de un archivo sin sustituir otro archivo del mismo nombre.</translation>
    </message>
</context>
<context>
    <name>KVZFileSizeConfigDialog</name>
    <message>
        <source>Einstellungen Stammdaten Export</source>
        <translation>Configuración de la exportación de datos maestros</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Dateigröße ein, ab der beim Laden eine
Aufforderung zum Anlegen einer Folgedatei angezeigt wird.
Hiermit wird das übermäßige Anwachsen der Datei vermieden.
</source>
        <translation>Aquí se define el tamaño de archivo a partir del cual, al abrirlo, se
muestra una invitación a crear un archivo de continuación.
Así se evita que el archivo crezca en exceso.
</translation>
    </message>
    <message>
        <source>Dateigröße (in MB):</source>
        <translation>Tamaño de archivo (en MB):</translation>
    </message>
</context>
<context>
    <name>KVZFileSizeDialog</name>
    <message>
        <source>Datei-Information</source>
        <translation>Información del archivo</translation>
    </message>
    <message>
        <source>für diese Datei nicht mehr anzeigen</source>
        <translation>no volver a mostrar para este archivo</translation>
    </message>
    <message>
        <source>Diese Datei hat eine Größe von %1 MB.
Sie können eine Folgedatei anlegen, indem Sie die Stammdaten exportieren.</source>
        <translation>Este archivo tiene un tamaño de %1 MB.
Puede crear un archivo de continuación exportando los datos maestros.</translation>
    </message>
</context>
<context>
    <name>KVZFotoConfigDialog</name>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Hier können Sie festlegen auf welche Pixelanzahl große Fotos komprimiert werden sollen.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
Die Komprimierung erfolgt nur für neu hinzugefügte Fotos.</source>
        <translation>Aquí puede definir a qué número de píxeles se comprimen las fotos grandes.
Los valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
Solo se comprimen las fotos que se añadan a partir de ahora.</translation>
    </message>
    <message>
        <source>Fotos komprimieren auf:</source>
        <translation>Comprimir fotos a:</translation>
    </message>
</context>
<context>
    <name>KVZFtpFailure</name>
    <message>
        <source>Der Server wurde nicht gefunden.</source>
        <translation>No se ha encontrado el servidor.</translation>
    </message>
    <message>
        <source>Der Server nimmt keine Verbindung an.</source>
        <translation>El servidor no acepta conexiones.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server kam nicht zustande.</source>
        <translation>No se ha podido establecer la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Die Adresse des Servers ist ungültig.</source>
        <translation>La dirección del servidor no es válida.</translation>
    </message>
    <message>
        <source>Der Server hat die Anmeldung abgelehnt.</source>
        <translation>El servidor ha rechazado el inicio de sesión.</translation>
    </message>
    <message>
        <source>Der Ordner ist auf dem Server nicht vorhanden oder nicht zugänglich.</source>
        <translation>La carpeta no existe en el servidor o no es accesible.</translation>
    </message>
    <message>
        <source>Die Datei oder der Ordner fehlt auf dem Server.</source>
        <translation>Falta el archivo o la carpeta en el servidor.</translation>
    </message>
    <message>
        <source>Der Server hat die Datei nicht angenommen.</source>
        <translation>El servidor no ha aceptado el archivo.</translation>
    </message>
    <message>
        <source>Der Server hat den Befehl abgelehnt.</source>
        <translation>El servidor ha rechazado el comando.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
    <message>
        <source>Der Server antwortet nicht, oder die Übertragung stockt.</source>
        <translation>El servidor no responde o la transferencia se ha detenido.</translation>
    </message>
    <message>
        <source>Die Datenverbindung zum Server kam nicht zustande.</source>
        <translation>No se ha podido establecer la conexión de datos con el servidor.</translation>
    </message>
    <message>
        <source>Der Server hat unerwartet geantwortet.</source>
        <translation>El servidor ha dado una respuesta inesperada.</translation>
    </message>
    <message>
        <source>Die Verbindung zum Server ist abgebrochen.</source>
        <translation>Se ha perdido la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Die Übertragung ist fehlgeschlagen.</source>
        <translation>La transferencia ha fallado.</translation>
    </message>
</context>
<context>
    <name>KVZFtpHandler</name>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Ziel-Dateiname ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El nombre del archivo de destino está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Temporäre HTML-Datei konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>No se ha podido abrir el archivo HTML temporal.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Verbinden mit dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>La conexión con el servidor FTP:
 %1
ha fallado.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Login bei dem FTP server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>El inicio de sesión en el servidor FTP:
 %1
ha fallado.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Zugriff auf die Dateiliste des Server:
 %1
fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>El acceso a la lista de archivos del servidor:
 %1
ha fallado.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Hochladen der Datei fehlgeschlagen.
FTP-Fehler:
</source>
        <translation>No se ha podido subir el archivo.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Datei %1 konnte auf dem Server nicht gelöscht werden.
FTP-Fehler:
</source>
        <translation>No se ha podido eliminar el archivo %1 en el servidor.
Error de FTP:
</translation>
    </message>
    <message>
        <source>Ordner %1 konnte auf dem Server nicht angelegt werden.
FTP-Fehler:
</source>
        <translation>No se ha podido crear la carpeta %1 en el servidor.
Error de FTP:
</translation>
    </message>
</context>
<context>
    <name>KVZFtpWorker</name>
    <message>
        <source>Der Vorgang wurde abgebrochen.</source>
        <translation>Se ha cancelado la operación.</translation>
    </message>
    <message>
        <source>Es besteht keine Verbindung zum Server.</source>
        <translation>No hay conexión con el servidor.</translation>
    </message>
    <message>
        <source>Der Name %1 ist ungültig.</source>
        <translation>El nombre %1 no es válido.</translation>
    </message>
    <message>
        <source>Die Begrüßung des Servers ist zu lang.</source>
        <translation>El saludo del servidor es demasiado largo.</translation>
    </message>
    <message>
        <source>Der Server hat sich nicht gemeldet.</source>
        <translation>El servidor no ha respondido.</translation>
    </message>
    <message>
        <source>Der Server lehnt die Verbindung ab.</source>
        <translation>El servidor rechaza la conexión.</translation>
    </message>
    <message>
        <source>Es ist keine Datei zum Hochladen angegeben.</source>
        <translation>No se ha indicado ningún archivo para subir.</translation>
    </message>
    <message>
        <source>Die Dateiliste enthält mehr als %L1 Einträge.</source>
        <translation>La lista de archivos contiene más de %L1 entradas.</translation>
    </message>
    <message>
        <source>Die Antwort des Servers ist zu lang.</source>
        <translation>La respuesta del servidor es demasiado larga.</translation>
    </message>
    <message>
        <source>Die Dateiliste ist größer als %L1 MB.</source>
        <translation>La lista de archivos ocupa más de %L1 MB.</translation>
    </message>
    <message>
        <source>Eine Zeile der Dateiliste ist zu lang.</source>
        <translation>Una línea de la lista de archivos es demasiado larga.</translation>
    </message>
</context>
<context>
    <name>KVZImageEditorWidget</name>
    <message>
        <source>Skizze erstellen</source>
        <translation>Crear croquis</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Sie haben kein Objekt ausgewählt.
Sie wählen ein Objekt aus, indem Sie es anklicken.
Sie wählen mehrere Objekte aus, indem Sie sie bei gedrückter Strg-Taste anklicken.
</source>
        <translation>No ha seleccionado ningún objeto.
Para seleccionar un objeto, haga clic en él.
Para seleccionar varios objetos, haga clic en ellos manteniendo pulsada la tecla Ctrl.
</translation>
    </message>
    <message>
        <source>Objekte drehen</source>
        <translation>Girar objetos</translation>
    </message>
    <message>
        <source>Objekt vergrößern</source>
        <translation>Ampliar objeto</translation>
    </message>
    <message>
        <source>Objekt verkleinern</source>
        <translation>Reducir objeto</translation>
    </message>
    <message>
        <source>Objektfarbe wählen</source>
        <translation>Elegir color del objeto</translation>
    </message>
    <message>
        <source>Änderungen übernehmen</source>
        <translation>Aplicar cambios</translation>
    </message>
    <message>
        <source>Ihre Änderungen werden jetzt in das Bild übernommen.
Dieser Vorgang lässt sich nicht rückgängig machen.</source>
        <translation>Sus cambios se aplicarán ahora a la imagen.
Esta operación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar la imagen.</translation>
    </message>
    <message>
        <source>Zeichnung</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Crear símbolo propio</translation>
    </message>
    <message>
        <source>Klicken Sie in das Bild, wo der Text stehen soll. Esc oder ein anderes Werkzeug verwirft ihn.</source>
        <translation>Haga clic en la imagen donde debe ir el texto. Esc u otra herramienta lo descarta.</translation>
    </message>
    <message>
        <source>Klicken Sie in das Bild, wo das Symbol stehen soll. Esc oder ein anderes Werkzeug verwirft es.</source>
        <translation>Haga clic en la imagen donde debe ir el símbolo. Esc u otra herramienta lo descarta.</translation>
    </message>
    <message>
        <source>Text einfügen</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Der eingegebene Text steht noch nicht im Bild. Ein Klick in das Bild setzt ihn dorthin.</source>
        <translation>El texto introducido aún no está en la imagen. Un clic en la imagen lo coloca allí.</translation>
    </message>
    <message>
        <source>In die Bildmitte setzen</source>
        <translation>Colocar en el centro de la imagen</translation>
    </message>
    <message>
        <source>Text verwerfen</source>
        <translation>Descartar texto</translation>
    </message>
    <message>
        <source>Zurück zum Bild</source>
        <translation>Volver a la imagen</translation>
    </message>
</context>
<context>
    <name>KVZImageEditorWidgetClass</name>
    <message>
        <source>Foto bearbeiten</source>
        <translation>Editar foto</translation>
    </message>
    <message>
        <source>Zeichnen</source>
        <translation>Dibujar</translation>
    </message>
    <message>
        <source>Hintergrund nach links drehen</source>
        <translation>Girar el fondo a la izquierda</translation>
    </message>
    <message>
        <source>Hintergrund nach rechts drehen</source>
        <translation>Girar el fondo a la derecha</translation>
    </message>
    <message>
        <source>Freihand zeichnen</source>
        <translation>Dibujar a mano alzada</translation>
    </message>
    <message>
        <source>Linie einfügen</source>
        <translation>Insertar línea</translation>
    </message>
    <message>
        <source>Linienzug einfügen</source>
        <translation>Insertar polilínea</translation>
    </message>
    <message>
        <source>Text  einfügen</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Kreis einfügen</source>
        <translation>Insertar círculo</translation>
    </message>
    <message>
        <source>Ellipse einfügen</source>
        <translation>Insertar elipse</translation>
    </message>
    <message>
        <source>Quadrat  einfügen</source>
        <translation>Insertar cuadrado</translation>
    </message>
    <message>
        <source>Rechteck einfügen</source>
        <translation>Insertar rectángulo</translation>
    </message>
    <message>
        <source>Pfeile</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Pfeil einfügen</source>
        <translation>Insertar flecha</translation>
    </message>
    <message>
        <source>Doppelpfeil einfügen</source>
        <translation>Insertar flecha doble</translation>
    </message>
    <message>
        <source>Dreieck einfügen</source>
        <translation>Insertar triángulo</translation>
    </message>
    <message>
        <source>Symbole</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Symbol einfügen</source>
        <translation>Insertar símbolo</translation>
    </message>
    <message>
        <source>Zahlensymbol einfügen</source>
        <translation>Insertar símbolo numérico</translation>
    </message>
    <message>
        <source>weiteres Symbol einfügen</source>
        <translation>Insertar otro símbolo</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Farbe ändern</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Linienstärke ändern</source>
        <translation>Cambiar grosor de línea</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach rechts drehen</source>
        <translation>Girar los objetos seleccionados a la derecha</translation>
    </message>
    <message>
        <source>Selektierte Objekte nach links drehen</source>
        <translation>Girar los objetos seleccionados a la izquierda</translation>
    </message>
    <message>
        <source>Selektierte Objekte vergrößern</source>
        <translation>Ampliar los objetos seleccionados</translation>
    </message>
    <message>
        <source>Selektierte Objekte verkleinern</source>
        <translation>Reducir los objetos seleccionados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Foto</source>
        <translation>Foto</translation>
    </message>
</context>
<context>
    <name>KVZImageExportFolder</name>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Elegir carpeta de exportación</translation>
    </message>
</context>
<context>
    <name>KVZImageExportSelectorDialog</name>
    <message>
        <source>Bilder-Export</source>
        <translation>Exportación de fotos</translation>
    </message>
    <message>
        <source>Sie haben keinen Bericht ausgewählt.</source>
        <translation>No ha seleccionado ningún parte.</translation>
    </message>
    <message>
        <source>Sie haben keine Foto-Kategorie ausgewählt.</source>
        <translation>No ha seleccionado ninguna categoría de fotos.</translation>
    </message>
</context>
<context>
    <name>KVZImageExportSelectorDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de fotos</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios:</translation>
    </message>
    <message>
        <source>Alle Bautagesberichte</source>
        <translation>Todos los partes diarios</translation>
    </message>
    <message>
        <source>Alle abgeschlossenen Bautagesberichte</source>
        <translation>Todos los partes diarios cerrados</translation>
    </message>
    <message>
        <source>Alle Entwürfe</source>
        <translation>Todos los borradores</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario actual</translation>
    </message>
    <message>
        <source>Bestimmte Bautagesberichte (Bautagesbericht-Nr.):</source>
        <translation>Partes diarios concretos (n.º de parte):</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Fotokategorien aus:</source>
        <translation>Seleccione aquí las categorías de fotos:</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Actividades de obra importantes</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier das Datei-Format aus:</source>
        <translation>Seleccione aquí el formato de archivo:</translation>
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
        <translation>Elegir carpeta de exportación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZImageFileFormatDialogClass</name>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de fotos</translation>
    </message>
    <message>
        <source>Wählen Sie das Dateiformat für den Bilder-Export</source>
        <translation>Elija el formato de archivo para la exportación de fotos</translation>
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
        <translation>Aceptar</translation>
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
        <translation>Nota:
Puede seleccionar varias fotos en la tabla de fotos haciendo clic en las filas mientras mantiene pulsada la tecla Ctrl o Mayús.</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Bilder
lässt sich per Drag &amp; Drop ändern,
indem Sie den Eintrag in der Liste
mit der Maus anklicken
 und an die gewünschte Stelle ziehen.</source>
        <translation>El orden de las fotos
se puede cambiar arrastrando y soltando:
haga clic en la entrada de la lista
con el ratón
 y arrástrela a la posición deseada.</translation>
    </message>
    <message>
        <source>Sie haben 1 Bild zum Löschen ausgewählt.
Soll dieses Bild tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado 1 foto para eliminar.
¿Desea realmente eliminar esta foto?</translation>
    </message>
    <message>
        <source>Sie haben %1 Bilder zum Löschen ausgewählt.
Sollen diese Bilder tatsächlich gelöscht werden?</source>
        <translation>Ha seleccionado %1 fotos para eliminar.
¿Desea realmente eliminar estas fotos?</translation>
    </message>
    <message>
        <source>Bild löschen</source>
        <translation>Eliminar foto</translation>
    </message>
    <message>
        <source>Alle Bilder löschen</source>
        <translation>Eliminar todas las fotos</translation>
    </message>
    <message>
        <source>Sollen tatsächlich ALLE Bilder gelöscht werden?</source>
        <translation>¿Desea realmente eliminar TODAS las fotos?</translation>
    </message>
    <message>
        <source>Bild um 90° nach links drehen</source>
        <translation>Girar la foto 90° a la izquierda</translation>
    </message>
    <message>
        <source>Bild um 90° nach rechts drehen</source>
        <translation>Girar la foto 90° a la derecha</translation>
    </message>
    <message>
        <source>Bild um 180° drehen</source>
        <translation>Girar la foto 180°</translation>
    </message>
    <message>
        <source>Sie haben dem Kelvodex bereits %1 Bilder hinzugefügt. Möchten Sie ein Fotoalbum ins Internet hochladen, um Ihr Projekt für andere sichtbar zu machen?
Tramveld stellt ihnen kostenlosen Speicher zur Verfügung. Sie müssen sich hierzu nicht anmelden, der Upload startet sofort nach Bestätigen des Upload-Dialoges und Sie erhalten anschließend einen Link auf Ihr Fotoalbum.

Hinweis: Ihre Fotos sind dann öffentlich zugänglich, langfristig sollten Sie daher Ihren eigenen Speicher verwenden.</source>
        <translation>Ya ha añadido %1 fotos al archivo Kelvodex. ¿Desea subir un álbum de fotos a Internet para que otros puedan ver su proyecto?
Tramveld le ofrece almacenamiento gratuito. No necesita registrarse: la subida comienza en cuanto confirme el diálogo de subida y, a continuación, recibirá un enlace a su álbum de fotos.

Nota: sus fotos serán accesibles públicamente, por lo que a largo plazo debería utilizar su propio almacenamiento.</translation>
    </message>
    <message>
        <source>Kostenloser Tramveld Speicher</source>
        <translation>Almacenamiento gratuito de Tramveld</translation>
    </message>
    <message>
        <source>Fotoalbum jetzt hochladen</source>
        <translation>Subir álbum de fotos ahora</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fotos auswählen</source>
        <translation>Seleccionar fotos</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</source>
        <translation>Fotos (*.png *.jpg  *.jpeg *.bmp *.gif *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Fotos-Ordner wählen</source>
        <translation>Elegir carpeta de fotos</translation>
    </message>
    <message>
        <source>Bilder Import</source>
        <translation>Importación de fotos</translation>
    </message>
    <message>
        <source>Folgende Dateien konnten nicht gelesen werden:
%1</source>
        <translation>No se han podido leer los siguientes archivos:
%1</translation>
    </message>
    <message>
        <source>Bitte nehmen Sie nur dann Fotos im Hochformat auf, wenn das Motiv es nicht anders zulässt. Die beste Platzausnutzung im Bericht erreichen Sie mit Fotos im Querformat. Hochformate mit Seitenverhältnissen größer 4:3 können aus Platzgründen zugeschnitten werden.</source>
        <translation>Tome fotos en vertical solo cuando el motivo no permita otra cosa. Las fotos en horizontal aprovechan mejor el espacio del parte. Las fotos verticales con una relación de aspecto superior a 4:3 pueden recortarse por motivos de espacio.</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Asignar fotos a un defecto</translation>
    </message>
    <message>
        <source>Sie haben kein Bild ausgewählt!</source>
        <translation>¡No ha seleccionado ninguna foto!</translation>
    </message>
    <message>
        <source>Sie können die ausgewählten Bilder keinem Mangel zuordnen, da der Bautagesbericht keinen Mangel enthält.</source>
        <translation>No puede asignar las fotos seleccionadas a ningún defecto porque el parte diario no contiene defectos.</translation>
    </message>
    <message>
        <source>Sollen die Bilder dem Mangel 
'%1'
 zugeordnet werden?</source>
        <translation>¿Desea asignar las fotos 
al defecto
'%1'?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle ausgewählten Bilder dem Mangel zugeordnet werden.</source>
        <translation>No se han podido asignar todas las fotos seleccionadas al defecto.</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de fotos</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Exportar foto</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
</context>
<context>
    <name>KVZImageManagerWidgetClass</name>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bilder einem Mangel zuordnen</source>
        <translation>Asignar fotos a un defecto</translation>
    </message>
    <message>
        <source>Bilder hinzufügen</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <source>Ordner hinzufügen</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Bilder entfernen</source>
        <translation>Quitar fotos</translation>
    </message>
    <message>
        <source>Alle Bilder entfernen</source>
        <translation>Quitar todas las fotos</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar fotos</translation>
    </message>
    <message>
        <source>In das Bild zeichnen und schreiben</source>
        <translation>Dibujar y escribir en la foto</translation>
    </message>
    <message>
        <source>Bildgröße Fotos</source>
        <translation>Tamaño de las fotos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de los croquis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>KVZImageReader</name>
    <message>
        <source>%1 × %2 Pixel</source>
        <translation>%1 × %2 píxeles</translation>
    </message>
</context>
<context>
    <name>KVZImportSelectDialog</name>
    <message>
        <source>Quelle wählen</source>
        <translation>Elegir origen</translation>
    </message>
    <message>
        <source>Anderes &amp;Kelvodex</source>
        <translation>&amp;Otro Kelvodex</translation>
    </message>
    <message>
        <source>&amp;Externe Adress-Datei</source>
        <translation>Archivo de direcciones &amp;externo</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZInvalidValue</name>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl von %1 bis %2 ein.</source>
        <translation>Introduzca un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ab %1 ein.</source>
        <translation>Introduzca un número entero a partir de %1.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl bis %1 ein.</source>
        <translation>Introduzca un número entero hasta %1.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine ganze Zahl ein.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>einer Nachkommastelle</source>
        <translation>un decimal</translation>
    </message>
    <message>
        <source>%1 Nachkommastellen</source>
        <translation>%1 decimales</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl von %1 bis %2 mit höchstens %3 ein.</source>
        <translation>Introduzca un número de %1 a %2 con %3 como máximo.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl ab %1 mit höchstens %2 ein.</source>
        <translation>Introduzca un número a partir de %1 con %2 como máximo.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl bis %1 mit höchstens %2 ein.</source>
        <translation>Introduzca un número hasta %1 con %2 como máximo.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Zahl mit höchstens %1 ein.</source>
        <translation>Introduzca un número con %1 como máximo.</translation>
    </message>
    <message>
        <source>Die Spalte „%1“ enthält einen ungültigen Wert.</source>
        <translation>La columna «%1» contiene un valor no válido.</translation>
    </message>
    <message>
        <source>Sie haben einen ungültigen Wert eingegeben.</source>
        <translation>Ha introducido un valor no válido.</translation>
    </message>
    <message>
        <source>Das Feld „%1“ enthält einen ungültigen Wert.</source>
        <translation>El campo «%1» contiene un valor no válido.</translation>
    </message>
</context>
<context>
    <name>KVZItemDelegate</name>
    <message>
        <source>Neu...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Mängeltabelle</source>
        <translation>Tabla de defectos</translation>
    </message>
    <message>
        <source>Es existiert bereits ein Mangel mit dieser Beschreibung.
Bitte ändern Sie die Beschreibung.</source>
        <translation>Ya existe un defecto con esta descripción.
Cambie la descripción.</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Dauer in Stunden und Minuten im Format h:mm ein, z. B. 1:30 oder 26:00.</source>
        <translation>Introduzca la duración en horas y minutos con el formato h:mm, p. ej. 1:30 o 26:00.</translation>
    </message>
    <message>
        <source>Dieser Wert wird vom Programm ermittelt und kann nicht eingegeben werden.</source>
        <translation>Este valor lo determina el programa y no se puede introducir.</translation>
    </message>
    <message>
        <source>Dieser Bericht ist abgeschlossen und kann nicht mehr geändert werden.</source>
        <translation>Este parte está cerrado y ya no se puede modificar.</translation>
    </message>
    <message>
        <source>Dieser Wert wird vom Programm ermittelt.</source>
        <translation>Este valor lo determina el programa.</translation>
    </message>
    <message>
        <source>Ein Klick, die Eingabe- oder die Leertaste öffnet die Zeiterfassung.</source>
        <translation>Un clic, Intro o la barra espaciadora abre el registro de horas.</translation>
    </message>
    <message>
        <source>Ein Klick, die Eingabe- oder die Leertaste öffnet die Bilder des Mangels.</source>
        <translation>Un clic, Intro o la barra espaciadora abre las fotos del defecto.</translation>
    </message>
</context>
<context>
    <name>KVZLanguageWidget</name>
    <message>
        <source>Sprache wurde geändert</source>
        <translation>Idioma cambiado</translation>
    </message>
    <message>
        <source>Soll das Programm jetzt neu gestartet werden?</source>
        <translation>¿Desea reiniciar el programa ahora?</translation>
    </message>
    <message>
        <source>(Die neue Spracheinstellung erfordert einen Programm-Neustart)</source>
        <translation>(La nueva configuración de idioma requiere reiniciar el programa)</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Später neu starten</source>
        <translation>Reiniciar más tarde</translation>
    </message>
</context>
<context>
    <name>KVZLanguageWidgetClass</name>
    <message>
        <source>Sprachauswahl</source>
        <translation>Selección de idioma</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanisch</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Englisch USA</source>
        <translation>Inglés EE. UU.</translation>
    </message>
    <message>
        <source>Die gewählte Sprache wird nach einem Neustart der Anwendung aktiviert.</source>
        <translation>El idioma seleccionado se activará tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Deutsch (Anwender)</source>
        <translation>Alemán (usuario)</translation>
    </message>
    <message>
        <source>Spanisch (Anwender)</source>
        <translation>Español (usuario)</translation>
    </message>
    <message>
        <source>Englisch (Anwender)</source>
        <translation>Inglés (usuario)</translation>
    </message>
</context>
<context>
    <name>KVZMailDialog</name>
    <message>
        <source>$Projektname, Bautagesbericht $Nummer vom $Datum</source>
        <translation>$NombreProyecto, parte diario $Numero del $Fecha</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

mit anliegender PDF-Datei erhalten Sie den Bautagesbericht $Nummer vom $Datum zur Kenntnisnahme und ggf. Erledigung der dort festgehaltenen Aufgaben.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

les enviamos adjunto en PDF el parte diario $Numero del $Fecha para su conocimiento y, en su caso, para la realización de las tareas que en él se recogen.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Adressliste hinzugefügt</source>
        <translation>Lista de direcciones añadida</translation>
    </message>
    <message>
        <source>Soll die neue Adressliste mit Firmeneinträgen vorausgefüllt werden?</source>
        <translation>¿Desea rellenar la nueva lista de direcciones con las entradas de empresas?</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo electrónico</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Desea realmente restablecer el texto y el asunto del correo electrónico?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Adress-Liste aus, um die Empfänger festzulegen!</source>
        <translation>¡Seleccione una lista de direcciones para definir los destinatarios!</translation>
    </message>
    <message>
        <source>Sie haben keine Empfänger festgelegt!</source>
        <translation>¡No ha definido ningún destinatario!</translation>
    </message>
    <message>
        <source>Sie müssen mindestens einen Empfänger festlegen, der die E-Mail nicht als BCC empfängt!
Es empfiehlt sich, sich persönlich als einzigen NICHT-BCC Empfänger einzutragen.</source>
        <translation>¡Debe definir al menos un destinatario que no reciba el correo electrónico como CCO!
Se recomienda que se incluya usted mismo como único destinatario que NO sea CCO.</translation>
    </message>
    <message>
        <source>%1 - %2.pdf</source>
        <translation>%1 - %2.pdf</translation>
    </message>
    <message>
        <source>Anhang speichern als PDF-Dokument</source>
        <translation>Guardar el adjunto como documento PDF</translation>
    </message>
    <message>
        <source>Pdf files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>$Projektname</source>
        <translation>$NombreProyecto</translation>
    </message>
    <message>
        <source>$Nummer</source>
        <translation>$Numero</translation>
    </message>
    <message>
        <source>$Datum</source>
        <translation>$Fecha</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>

Dokumente im Anhang:</source>
        <translation>

Documentos adjuntos:</translation>
    </message>
    <message>
        <source>Sie müssen den Anhang 
%1
 der Email manuell hinzufügen!</source>
        <translation>¡Debe añadir manualmente el adjunto 
%1
 al correo electrónico!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Der Versand ist fehlgeschlagen! Bitte prüfen Sie, ob Sie ein Standard-E-Mail-Programm aktiviert und ob Sie ein E-Mail-Account eingerichtet haben!</source>
        <translation>¡El envío ha fallado! ¡Compruebe si tiene activado un programa de correo electrónico predeterminado y configurada una cuenta de correo!</translation>
    </message>
    <message>
        <source>Die Anhänge der E-Mail liegen hier:
%1</source>
        <translation>Los archivos adjuntos del correo electrónico se encuentran aquí:
%1</translation>
    </message>
</context>
<context>
    <name>KVZMailDialogClass</name>
    <message>
        <source>E-Mail senden</source>
        <translation>Enviar correo electrónico</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo electrónico:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Texto del correo electrónico:</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurar texto predeterminado</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Firmenliste in aktuelle Adressliste importieren</source>
        <translation>Importar lista de empresas a la lista de direcciones actual</translation>
    </message>
    <message>
        <source>Zum Baubericht hinzugefügte Dokumente mitsenden</source>
        <translation>Enviar también los documentos añadidos al parte</translation>
    </message>
    <message>
        <source>angefügte Dokumente im Email-Text auflisten</source>
        <translation>enumerar los documentos adjuntos en el texto del correo</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Senden</source>
        <translation>Guardar &amp;&amp; Enviar</translation>
    </message>
    <message>
        <source>Speichern &amp;&amp; Schließen</source>
        <translation>Guardar &amp;&amp; Cerrar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZMainWindow</name>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
</source>
        <translation>La base de datos se ha depurado correctamente.
</translation>
    </message>
    <message>
        <source>Die Datenbank wurde erfolgreich bereinigt.
Die Dateigröße wurde von %1 auf %2 reduziert.</source>
        <translation>La base de datos se ha depurado correctamente.
El tamaño del archivo se ha reducido de %1 a %2.</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Aufgrund eines SQL-Fehlers konnte die Datenbank nicht bereinigt werden.</source>
        <translation>No se ha podido depurar la base de datos debido a un error SQL.</translation>
    </message>
    <message>
        <source>Beim Speichern der bereinigten Datenbank ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar la base de datos depurada!</translation>
    </message>
    <message>
        <source>Die Datenbank wird jetzt bereinigt.
Dieser Vorgang kann für größere Datenbanken mehrere Minuten dauern.

Unterbrechen Sie diesen Vorgang nicht und schalten Sie den Computer nicht aus.
</source>
        <translation>Se está depurando la base de datos.
En bases de datos grandes, este proceso puede tardar varios minutos.

No interrumpa el proceso ni apague el ordenador.
</translation>
    </message>
    <message>
        <source>Eine Bereinigung der Datenbank ist für das Musterprojekt nicht möglich.</source>
        <translation>No es posible depurar la base de datos del proyecto de ejemplo.</translation>
    </message>
    <message>
        <source> Verringern der Datenbankgröße durch Bereinigung der Datenbank

Bestimmte Datenbankvorgänge, wie z.B. das Löschen von Daten, führen zur Fragmentierung der Datenbank-Datei.
Durch das Bereinigen der Datenbank werden die Tabellendaten zusammenhängend angeordnet und die Datenbankdatei-Struktur wird neu organisiert.
Dieser Vorgang kann, insbesondere nach dem Löschen von Fotos, zu einer z.T. erheblichen Reduzierung der Dateigröße führen.
</source>
        <translation> Reducción del tamaño de la base de datos mediante su depuración

Determinadas operaciones, como la eliminación de datos, fragmentan el archivo de base de datos.
Al depurar la base de datos, los datos de las tablas se ordenan de forma contigua y se reorganiza la estructura del archivo de base de datos.
Este proceso puede reducir el tamaño del archivo, en algunos casos considerablemente, sobre todo después de eliminar fotos.
</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Vor dem Bereinigen der Datenbank werden die Änderungen gespeichert.
</source>
        <translation>El documento se ha modificado.
Los cambios se guardarán antes de depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Speichern und Bereinigen der Datenbank</source>
        <translation>Guardar y depurar la base de datos</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!
Die Datenbank konnte nicht bereinigt werden.
</source>
        <translation>¡Se ha producido un error al guardar el documento!
No se ha podido depurar la base de datos.
</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Partes diarios</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de partes</translation>
    </message>
    <message>
        <source>Druck-Ansicht</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Neues Dokument</source>
        <translation>Nuevo documento</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
    <message>
        <source>Bautagesberichte wieder einschalten</source>
        <translation>Volver a mostrar los partes diarios</translation>
    </message>
    <message>
        <source>Sie können die Liste der Bautagesberichte über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar la lista de partes diarios haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender wieder einschalten</source>
        <translation>Volver a mostrar el calendario de partes</translation>
    </message>
    <message>
        <source>Sie können den Bauberichts-Kalender über einen rechten Mausklick auf die Symbolleiste oder die Menüleiste wieder einschalten.</source>
        <translation>Puede volver a mostrar el calendario de partes haciendo clic con el botón derecho en la barra de herramientas o en la barra de menús.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung ein</source>
        <translation>Activar corrección ortográfica</translation>
    </message>
    <message>
        <source>Dokument öffnen</source>
        <translation>Abrir documento</translation>
    </message>
    <message>
        <source>Kelvodex (*.kz2)</source>
        <translation>Kelvodex (*.kz2)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Sie können kein Kelvodex aus Ihrem Cloud-Ordner öffnen.
Um die automatische Synchronisation für die Datei %1 einzuschalten, klicken Sie:
Synchronisation-&gt;Automatisch-&gt;Erst-Import eines Kelvodexs von anderem Gerät per Cloud</source>
        <translation>No puede abrir un archivo Kelvodex desde su carpeta en la nube.
Para activar la sincronización automática del archivo %1, haga clic en:
Sincronización-&gt;Automática-&gt;Importación inicial de un archivo Kelvodex desde otro dispositivo a través de la nube</translation>
    </message>
    <message>
        <source>Beim Öffnen des gewählten Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al abrir el documento seleccionado!</translation>
    </message>
    <message>
        <source>Beim Erstellen eines neuen Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al crear un documento nuevo!</translation>
    </message>
    <message>
        <source>Beim Schließen des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al cerrar el documento!</translation>
    </message>
    <message>
        <source>Für folgende Dateien liegen neue Versionen vor:

</source>
        <translation>Hay versiones nuevas de los siguientes archivos:

</translation>
    </message>
    <message>
        <source>
Automatische Synchronisation jetzt starten?
</source>
        <translation>
¿Iniciar ahora la sincronización automática?
</translation>
    </message>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Automatische Synchronisation starten</source>
        <translation>Iniciar sincronización automática</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Parte %2.pdf</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sie haben keinen Bautagesbericht ausgewählt!</source>
        <translation>¡No ha seleccionado ningún parte diario!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bautagesberichte aus:</source>
        <translation>Seleccione aquí los partes diarios:</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Berichtsvorlage</source>
        <translation>Error al abrir la plantilla de informe</translation>
    </message>
    <message>
        <source>Konnte die Berichtsvorlage %1 nicht öffnen, bitte Berichtsdatei auswählen.</source>
        <translation>No se ha podido abrir la plantilla de informe %1; seleccione un archivo de informe.</translation>
    </message>
    <message>
        <source>Berichtsvorlage auswählen</source>
        <translation>Seleccionar plantilla de informe</translation>
    </message>
    <message>
        <source>Berichtsvorlage Dateien (*.xml)</source>
        <translation>Archivos de plantilla de informe (*.xml)</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Bitte wählen Sie hier die Bauberichte aus, deren Fotos in das Fotoalbum übernommen werden sollen.</source>
        <translation>Seleccione aquí los partes cuyas fotos se incluirán en el álbum de fotos.</translation>
    </message>
    <message>
        <source>Der Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El parte diario no contiene fotos!</translation>
    </message>
    <message>
        <source>Der ausgewählte Bautagesbericht enthält keine Fotos!</source>
        <translation>¡El parte diario seleccionado no contiene fotos!</translation>
    </message>
    <message>
        <source>Die ausgewählten Bautagesberichte enthalten keine Fotos!</source>
        <translation>¡Los partes diarios seleccionados no contienen fotos!</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Fotos del avance de los trabajos</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Fotos de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Fotos de impedimentos</translation>
    </message>
    <message>
        <source>Bilder Wichtige Baumaßnahmen</source>
        <translation>Fotos de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Fotos de materiales</translation>
    </message>
    <message>
        <source>Dokument geändert</source>
        <translation>Documento modificado</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?</source>
        <translation>El documento se ha modificado. ¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Das Dokument wurde geändert.
Die Datei 
%1
ist jedoch schreibgeschützt.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El documento se ha modificado.
Sin embargo, el archivo 
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Das Dokument wurde nicht gespeichert.</source>
        <translation>El documento no se ha guardado.</translation>
    </message>
    <message>
        <source>Dokument speichern</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht gespeichert werden, da die Datei
%1
schreibgeschützt ist.

Möchten Sie die Änderungen in einer neuen Datei speichern?</source>
        <translation>El documento no se puede guardar porque el archivo
%1
está protegido contra escritura.

¿Desea guardar los cambios en un archivo nuevo?</translation>
    </message>
    <message>
        <source>Sie speichern ein Dokument, dessen Struktur erweitert wurde.
Für dieses Dokument ist die Synchronisation mit einem mobilen Endgerät eingeschaltet.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>Está guardando un documento cuya estructura se ha ampliado.
La sincronización con un dispositivo móvil está activada para este documento.
Para garantizar una sincronización sin errores, ¡debe instalar la versión más reciente de la app Kelvodex en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Sie speichern eine Datei, für die die automatische Synchronisation eingeschaltet ist unter einem anderen Namen / Ordner.
Für diese neue Datei ist automatische Synchronisation ausgeschaltet.</source>
        <translation>Está guardando con otro nombre / en otra carpeta un archivo con la sincronización automática activada.
Para este archivo nuevo, la sincronización automática está desactivada.</translation>
    </message>
    <message>
        <source>Beim Speichern des Dokuments ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el documento!</translation>
    </message>
    <message>
        <source>Die Datei im Cloud-Ordner wurde während der Bearbeitung der lokalen Datei geändert.
</source>
        <translation>El archivo de la carpeta en la nube se modificó mientras se editaba el archivo local.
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
        <translation>Esto ha provocado un conflicto. Tiene las siguientes opciones para resolverlo:

1. El documento que usted ha modificado pasa a ser la versión actual.
  La versión de la nube se guarda entonces 
  en %1
  como copia de seguridad.

2. La versión de la nube del documento pasa a ser la versión actual.
  Sus cambios se guardan entonces 
  en %2
  como copia de seguridad.
</translation>
    </message>
    <message>
        <source>Aktuelle Änderungen behalten</source>
        <translation>Conservar los cambios actuales</translation>
    </message>
    <message>
        <source>Cloud-Version behalten</source>
        <translation>Conservar la versión de la nube</translation>
    </message>
    <message>
        <source>Fehler Cloud Synchronisation</source>
        <translation>Error de sincronización con la nube</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Das Dokument %1 konnte nicht in den Cloud Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
La copia del documento %1 en la carpeta en la nube
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Backup der Cloud-Datei</source>
        <translation>Copia de seguridad del archivo de la nube</translation>
    </message>
    <message>
        <source>Das Backup der Cloud-Datei ist fehlgeschlagen.
Die Datei
%1
konte nicht nach
%2
kopiert werden.</source>
        <translation>La copia de seguridad del archivo de la nube ha fallado.
La copia del archivo
%1
en
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Von der Cloud-Datei
%1
wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo de la nube
%1
en
%2.</translation>
    </message>
    <message>
        <source>Datei Backup</source>
        <translation>Copia de seguridad del archivo</translation>
    </message>
    <message>
        <source>Von der Datei
%1
 wurde eine Sicherungskopie erstellt unter
%2.</source>
        <translation>Se ha creado una copia de seguridad del archivo
%1
 en
%2.</translation>
    </message>
    <message>
        <source>Fehler beim Schließen des Dokuments.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>Error al cerrar el documento.
La copia del archivo de la nube %1 en la carpeta
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist fehlgeschlagen.
Die Cloud-Datei %1 konnte nicht in den Ordner
%2
kopiert werden.</source>
        <translation>La sincronización automática ha fallado.
La copia del archivo de la nube %1 en la carpeta
%2
no ha sido posible.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Das Musterprojekt kann nicht gespeichert werden.</source>
        <translation>El proyecto de ejemplo no se puede guardar.</translation>
    </message>
    <message>
        <source>Das Modul Rechtschreibprüfung ist nicht geladen!</source>
        <translation>¡El módulo de corrección ortográfica no está cargado!</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>keine Rechtschreibprüfung für das aktive Eingabefeld möglich!</source>
        <translation>¡no es posible la corrección ortográfica en el campo de entrada activo!</translation>
    </message>
    <message>
        <source>Kelvodex-Datei auswählen</source>
        <translation>Seleccionar archivo Kelvodex</translation>
    </message>
    <message>
        <source>Zu importierende Adressdatei auswählen</source>
        <translation>Seleccionar el archivo de direcciones que se va a importar</translation>
    </message>
    <message>
        <source>Adressdateien (*.csv *.txt *asc *.tab *.prn);;alle Dateien (*.*)</source>
        <translation>Archivos de direcciones (*.csv *.txt *asc *.tab *.prn);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>%1 - Berichte %2-%3.pdf</source>
        <translation>%1 - Partes %2-%3.pdf</translation>
    </message>
    <message>
        <source>%1 - geschlossene Berichte.pdf</source>
        <translation>%1 - partes cerrados.pdf</translation>
    </message>
    <message>
        <source>%1 - Entwürfe.pdf</source>
        <translation>%1 - borradores.pdf</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Actividades de obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Bilder werden exportiert...</source>
        <translation>Exportando fotos...</translation>
    </message>
    <message>
        <source>Bilder Export</source>
        <translation>Exportación de fotos</translation>
    </message>
    <message>
        <source>Die Auswahl enthielt keine Bilder.</source>
        <translation>La selección no contenía fotos.</translation>
    </message>
    <message>
        <source>Es wurden keine Bilder exportiert.</source>
        <translation>No se ha exportado ninguna foto.</translation>
    </message>
    <message>
        <source>%1 Bilder wurden exportiert.</source>
        <translation>Se han exportado %1 fotos.</translation>
    </message>
    <message>
        <source>Fehler beim Export der Datei
%1</source>
        <translation>Error al exportar el archivo
%1</translation>
    </message>
    <message>
        <source>Es existiert bereits eine Datei
%1
im Zielordner.
Möchten Sie die Datei ersetzen?</source>
        <translation>Ya existe un archivo
%1
en la carpeta de destino.
¿Desea reemplazar el archivo?</translation>
    </message>
    <message>
        <source>Fehler bei Synchronisation der Autovervollständigen-Texte</source>
        <translation>Error al sincronizar los textos de autocompletado</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Austausch-Datei für Autovervollständigen-Texte
%1:
%2

Die Autovervollständigen-Texte konnten nicht synchronisiert werden.</source>
        <translation>Error al leer el archivo de intercambio de los textos de autocompletado
%1:
%2

No se han podido sincronizar los textos de autocompletado.</translation>
    </message>
    <message>
        <source>Sie haben die Synchronisation mit einem mobilen Endgerät für ein Dokument eingeschaltet, dessen Struktur erweitert wurde.
Um eine fehlerfreie Synchronisation zu gewährleisten, müssen Sie auf dem mobilen Endgerät die neueste Version der Kelvodex-App installieren!
</source>
        <translation>Ha activado la sincronización con un dispositivo móvil para un documento cuya estructura se ha ampliado.
¡Para que la sincronización funcione sin errores, debe instalar la versión más reciente de la app Kelvodex en el dispositivo móvil!
</translation>
    </message>
    <message>
        <source>Sie haben noch keine Cloud für die automatische Synchronisation ausgewählt.
Sie wählen eine Cloud aus, indem Sie im Hauptfenster-Menü auf 'Synchronisation-&gt;Automatisch-&gt;Cloud auswählen' klicken.
</source>
        <translation>Todavía no ha seleccionado ninguna nube para la sincronización automática.
Para seleccionar una nube, haga clic en 'Sincronización-&gt;Automática-&gt;Seleccionar nube' en el menú de la ventana principal.
</translation>
    </message>
    <message>
        <source>Der Cloud-Ordner %1 exisitert nicht.
Automatische Synchronisation ist nicht möglich.
</source>
        <translation>La carpeta de la nube %1 no existe.
La sincronización automática no es posible.
</translation>
    </message>
    <message>
        <source>Google Drive Fehler</source>
        <translation>Error de Google Drive</translation>
    </message>
    <message>
        <source>Es ist kein Google Drive Ordner für die Synchronisation festgelegt.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>No se ha establecido ninguna carpeta de Google Drive para la sincronización.
La sincronización automática no es posible.</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner %1 existiert nicht.
Die automatische Synchronisation ist nicht möglich.
Sie können den Google Drive Ordner ändern über Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern.</source>
        <translation>La carpeta de Google Drive %1 no existe.
La sincronización automática no es posible.
Puede cambiar la carpeta de Google Drive en Sincronización-&gt;Automática-&gt;Cambiar carpeta de Google Drive.</translation>
    </message>
    <message>
        <source>Der Google Drive Unterordner %1 konnte nicht angelegt werden. Überprüfen Sie Ihre Schreibrechte auf den Ordner %2.
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>No se ha podido crear la subcarpeta de Google Drive %1. Compruebe sus permisos de escritura en la carpeta %2.
La sincronización automática no es posible.</translation>
    </message>
    <message>
        <source>Dropbox Fehler</source>
        <translation>Error de Dropbox</translation>
    </message>
    <message>
        <source>Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!
Um über Dropbox synchronisieren zu können, müssen Sie sich auf </source>
        <translation>¡No se ha encontrado ninguna carpeta de Dropbox en su sistema!
Para sincronizar a través de Dropbox, debe registrarse en </translation>
    </message>
    <message>
        <source> registrieren und die Dropbox-Software installieren.
</source>
        <translation> e instalar el software de Dropbox.
</translation>
    </message>
    <message>
        <source>Dropbox Software herunterladen</source>
        <translation>Descargar el software de Dropbox</translation>
    </message>
    <message>
        <source>Google Drive Ordner ändern</source>
        <translation>Cambiar carpeta de Google Drive</translation>
    </message>
    <message>
        <source>WICHTIG:
Wählen Sie KEINEN Unterordner.
Ihre Kelvodexe werden immer über den Unterordner %1 synchronisiert. Dieser Ordner wird automatisch angelegt.

</source>
        <translation>IMPORTANTE:
NO seleccione ninguna subcarpeta.
Sus archivos Kelvodex se sincronizan siempre a través de la subcarpeta %1. Esta carpeta se crea automáticamente.

</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Google Drive Ordner wählen</source>
        <translation>Elegir carpeta de Google Drive</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Cloud Ordner
%2
fehlgeschlagen.

</source>
        <translation>Ha fallado la copia del documento %1 en la carpeta de la nube
%2
.

</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Sincronización en la nube</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Cloud Ordner
%2
kopiert.</source>
        <translation>El documento %1 se está copiando en la carpeta de la nube
%2
.</translation>
    </message>
    <message>
        <source>Die Cloud-Datei kann nicht ersetzt werden.</source>
        <translation>El archivo de la nube no se puede sustituir.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht kopiert werden.</source>
        <translation>El archivo no se puede copiar.</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
%2
fehlgeschlagen.

</source>
        <translation>Ha fallado la copia del documento %1 en la carpeta
%2
.

</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
%2
kopiert.</source>
        <translation>El documento %1 se está copiando en la carpeta
%2
.</translation>
    </message>
    <message>
        <source>Die Zieldatei ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El archivo de destino está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Löschen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Ha fallado la eliminación de la copia de seguridad
%1
 .

</translation>
    </message>
    <message>
        <source>Die Datei kann nicht gelöscht werden.</source>
        <translation>El archivo no se puede eliminar.</translation>
    </message>
    <message>
        <source>Erstellen der Backup-Datei
%1
 fehlgeschlagen.

</source>
        <translation>Ha fallado la creación de la copia de seguridad
%1
 .

</translation>
    </message>
    <message>
        <source>Die Cloud-Datei ist unvollständig oder beschädigt.</source>
        <translation>El archivo de la nube está incompleto o dañado.</translation>
    </message>
    <message>
        <source>Das Dokument kann nicht ersetzt werden.</source>
        <translation>El documento no se puede sustituir.</translation>
    </message>
    <message>
        <source>Cloud ändern</source>
        <translation>Cambiar de nube</translation>
    </message>
    <message>
        <source>%1 wird jetzt als Cloud verwendet.
Sie können die automatische Synchronisation für Ihre Kelvodexe über 'Synchronisation-&gt;Automatisch' einschalten.
</source>
        <translation>%1 se usa ahora como nube.
Puede activar la sincronización automática de sus archivos Kelvodex en 'Sincronización-&gt;Automática'.
</translation>
    </message>
    <message>
        <source>Google Drive Ordner</source>
        <translation>Carpeta de Google Drive</translation>
    </message>
    <message>
        <source>Sollen die synchronisierten Kelvodexe in den neuen Google Drive Ordner verschoben werden?</source>
        <translation>¿Desea mover los archivos Kelvodex sincronizados a la nueva carpeta de Google Drive?</translation>
    </message>
    <message>
        <source>Dateien verschieben</source>
        <translation>Mover archivos</translation>
    </message>
    <message>
        <source>Die automatische Synchronisation ist für keine Datei eingeschaltet.</source>
        <translation>La sincronización automática no está activada para ningún archivo.</translation>
    </message>
    <message>
        <source>Kurzanleitung automatische Synchronisation</source>
        <translation>Guía rápida: sincronización automática</translation>
    </message>
    <message>
        <source>Kurzanleitung Google Drive Ordner</source>
        <translation>Guía rápida: carpeta de Google Drive</translation>
    </message>
    <message>
        <source>Es wurden Berichte abgeschlossen.
Da das Abschließen von Berichten interne Änderungen an den Stammdaten verursacht,  müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se han cerrado partes.
Como el cierre de partes provoca cambios internos en los datos maestros,  debe exportar los datos maestros manualmente y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Reihenfolge der Firmen in der Firmenliste wurde geändert.
Wenn Sie diese Änderung für die mobilen Endgeräte übernehmen wollen, müssen Sie die Stammdaten manuell exportieren und mit den mobilen Endgeräten synchronisieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se ha cambiado el orden de las empresas en la lista de empresas.
Si desea aplicar este cambio en los dispositivos móviles, debe exportar los datos maestros manualmente y sincronizarlos con los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Die Stammdaten des Dokuments wurden geändert.
Wenn diese Änderung auf die mobilen Geräte übertragen werden soll, müssen Sie die Stammdaten manuell exportieren und in die mobilen Geräte importieren.

Stammdaten jetzt exportieren?
</source>
        <translation>Se han modificado los datos maestros del documento.
Si este cambio debe transferirse a los dispositivos móviles, debe exportar los datos maestros manualmente e importarlos en los dispositivos móviles.

¿Exportar ahora los datos maestros?
</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>manuelle Synchronisation für dieses Dokument ausschalten</source>
        <translation>desactivar la sincronización manual para este documento</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Bitte speichern Sie die Datei in dem von ActiveSync zur Verfügung gestellten Pocket PC Ordner. Fortsetzen?</source>
        <translation>Guarde el archivo en la carpeta de Pocket PC que proporciona ActiveSync. ¿Continuar?</translation>
    </message>
    <message>
        <source>Austausch-Datei wählen</source>
        <translation>Elegir archivo de intercambio</translation>
    </message>
    <message>
        <source>Austauschdatei (*.kze)</source>
        <translation>Archivo de intercambio (*.kze)</translation>
    </message>
    <message>
        <source>Austauschdatei von externem Gerät</source>
        <translation>Archivo de intercambio de un dispositivo externo</translation>
    </message>
    <message>
        <source>Zum Importieren von Austauschdateien von externen USB-Geräten gehen Sie bitte wie folgt vor:
Kopieren Sie die Austauschdatei auf Ihre Festplatte und importieren Sie die kopierte Datei wie zuvor.
Oder schließen Sie das Programm und starten Sie den Import direkt vom USB-Gerät durch Doppelklick auf die Datei im Dateimanager Ihres Betriebssystems.
</source>
        <translation>Para importar archivos de intercambio desde dispositivos USB externos, proceda de la siguiente manera:
Copie el archivo de intercambio en su disco duro e importe el archivo copiado como antes.
O bien cierre el programa e inicie la importación directamente desde el dispositivo USB haciendo doble clic en el archivo en el explorador de archivos de su sistema operativo.
</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo %1 no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Manuelle Synchronisation</source>
        <translation>Sincronización manual</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Soll die Kelvodex-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Kelvodex %1.
¿Desea abrir ahora el archivo Kelvodex para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält weder Firmendaten noch Projektdaten.

</source>
        <translation>El archivo de intercambio elegido no contiene datos de empresas ni datos del proyecto.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Projektdaten.

</source>
        <translation>El archivo de intercambio elegido no contiene datos del proyecto.

</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei enthält keine Firmendaten.

</source>
        <translation>El archivo de intercambio elegido no contiene datos de empresas.

</translation>
    </message>
    <message>
        <source>Möchten Sie die Austauschdatei dennoch importieren?</source>
        <translation>¿Desea importar el archivo de intercambio de todos modos?</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Gehört dieser Import zu einem auf diesem Computer vorhandenen Kelvodex?
Oder möchten Sie ein mit der App erstelltes Kelvodex erstmals importieren?</source>
        <translation>¿Pertenece esta importación a un archivo Kelvodex que ya existe en este ordenador?
¿O desea importar por primera vez un archivo Kelvodex creado con la app?</translation>
    </message>
    <message>
        <source>Vorhandenes Kelvodex auswählen</source>
        <translation>Seleccionar archivo Kelvodex existente</translation>
    </message>
    <message>
        <source>Neues Kelvodex von App importieren</source>
        <translation>Importar nuevo archivo Kelvodex desde la app</translation>
    </message>
    <message>
        <source>Kelvodex-Datei wählen</source>
        <translation>Elegir archivo Kelvodex</translation>
    </message>
    <message>
        <source>Sie müssen eine Datei mit dem Namen %1 auswählen.
Datei erneut auswählen?
</source>
        <translation>Debe seleccionar un archivo con el nombre %1.
¿Seleccionar de nuevo el archivo?
</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument speichern wollen.</source>
        <translation>En el siguiente cuadro de diálogo, elija la carpeta en la que desea guardar el documento.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits in dem gewählten Ordner.
</source>
        <translation>El archivo %1 ya existe en la carpeta elegida.
</translation>
    </message>
    <message>
        <source>Datei ersetzen</source>
        <translation>Reemplazar archivo</translation>
    </message>
    <message>
        <source>Anderen Ordner wählen</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el archivo Kelvodex!</translation>
    </message>
    <message>
        <source>Sie müssen einen lokalen Ordner außerhalb des Cloud-Ordners wählen.
Wenn Sie das Kelvodex mit anderen PCs synchronisieren wollen, führen Sie den Erst-Import des Kelvodexs per Cloud auf jedem beteiligten PC aus.</source>
        <translation>Debe elegir una carpeta local fuera de la carpeta de la nube.
Si desea sincronizar el archivo Kelvodex con otros PC, realice la importación inicial del archivo Kelvodex a través de la nube en cada uno de los PC.</translation>
    </message>
    <message>
        <source>Sie können ein neues Kelvodex von einem anderen Gerät über zwei Wege synchronisieren:

1. Sie wählen die Kelvodexdatei (.kz2), die Sie mit der App in die Cloud hochgeladen haben (Import-Export-Modus).

2. Sie wählen die Austauschdatei (.kze), die Sie aus der App per Cloud exportiert haben (Bericht-Export-Modus).

In beiden Fällen wird auf diesem Computer ein neues Kelvodex mit den vorhandenen Inhalten erstellt und für künftige automatische Synchronisationen angemeldet.</source>
        <translation>Puede sincronizar un nuevo archivo Kelvodex desde otro dispositivo de dos maneras:

1. Elija el archivo Kelvodex (.kz2) que ha subido a la nube con la app (modo importación/exportación).

2. Elija el archivo de intercambio (.kze) que ha exportado desde la app a través de la nube (modo exportación de partes).

En ambos casos se crea en este ordenador un nuevo archivo Kelvodex con el contenido existente y se registra para las futuras sincronizaciones automáticas.</translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Kelvodex (*.kz2 *.kze)</source>
        <translation>Kelvodex (*.kz2 *.kze)</translation>
    </message>
    <message>
        <source>Synchronisation ist für dieses Dokument bereits eingeschaltet.</source>
        <translation>La sincronización ya está activada para este documento.</translation>
    </message>
    <message>
        <source>Das Dokument wird in einen lokalen Ordner kopiert und steht dort zur Bearbeitung zur Verfügung.
Bearbeiten Sie immer die Datei in diesem Ordner und nie im Cloud-Ordner!
Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Vorgang fortsetzen?</source>
        <translation>El documento se copiará en una carpeta local, donde estará disponible para editarlo.
¡Edite siempre el archivo en esta carpeta y nunca en la carpeta de la nube!
Asegúrese de que el documento nunca se edite a la vez en los dos dispositivos, ya que de lo contrario se produce un conflicto.

¿Continuar?</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Ordner, in dem Sie das Dokument bearbeiten und speichern wollen.
</source>
        <translation>En el siguiente cuadro de diálogo, elija la carpeta en la que desea editar y guardar el documento.
</translation>
    </message>
    <message>
        <source>%1 besteht bereits.
</source>
        <translation>%1 ya existe.
</translation>
    </message>
    <message>
        <source>Kopieren des Dokuments %1 in den Ordner
 %2
 fehlgeschlagen.

</source>
        <translation>Ha fallado la copia del documento %1 en la carpeta
 %2
 .

</translation>
    </message>
    <message>
        <source>Das Dokument ist momentan zur Bearbeitung geöffnet.</source>
        <translation>El documento está abierto para su edición en este momento.</translation>
    </message>
    <message>
        <source>Das Dokument %1 wird in den Ordner
 %2
 kopiert.</source>
        <translation>El documento %1 se está copiando en la carpeta
 %2
 .</translation>
    </message>
    <message>
        <source>Das Dokument %1 steht jetzt zur Bearbeitung im Ordner %2 zur Verfügung.
Die automatische Synchronisation wurde für das Dokument eingeschaltet.
Wenn die mobile Bearbeitung des Dokuments dauerhaft nicht mehr erforderlich ist, schalten Sie die Synchronisation aus, um den Speicherplatz in Ihrer Cloud freizugeben.

Stellen Sie sicher, dass das Dokument nie gleichzeitig auf beiden Geräten bearbeitet wird, da sonst ein Konflikt auftritt.

Dokument zur Bearbeitung öffnen?</source>
        <translation>El documento %1 ya está disponible para editarlo en la carpeta %2.
Se ha activado la sincronización automática para el documento.
Si ya no va a necesitar editar el documento en el móvil, desactive la sincronización para liberar espacio en su nube.

Asegúrese de que el documento nunca se edite a la vez en los dos dispositivos, ya que de lo contrario se produce un conflicto.

¿Abrir el documento para editarlo?</translation>
    </message>
    <message>
        <source>Die Synchronisation der Datei %1 ist nicht möglich, da der Dateiname nicht den Regeln zur automatischen Synchronisation entspricht.</source>
        <translation>No es posible sincronizar el archivo %1 porque el nombre del archivo no cumple las reglas de la sincronización automática.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet.
Schalten Sie die automatische Synchronisation ein, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto.
Active la sincronización automática para importar los datos.</translation>
    </message>
    <message>
        <source>Die Zieldatei %1 ist bereits geöffnet und die automatische Synchronisation ist eingeschaltet.
Speichern Sie die Datei, um die Daten zu importieren.</source>
        <translation>El archivo de destino %1 ya está abierto y la sincronización automática está activada.
Guarde el archivo para importar los datos.</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Für diese Kelvodex-Datei ist die automatische Synchronisation bereits aktiviert.
Soll die Kelvodex-Datei jetzt geöffnet werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Kelvodex %1.
La sincronización automática ya está activada para este archivo Kelvodex.
¿Desea abrir ahora el archivo Kelvodex para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Die gewählte Austauschdatei gehört zur Kelvodex-Datei %1.
Für diese Kelvodex-Datei ist die manuelle Synchronisation aktiviert.
Soll die Kelvodex-Datei geöffnet und die automatische Synchronisation aktiviert werden, um die Austauschdatei zu importieren?</source>
        <translation>El archivo de intercambio elegido pertenece al archivo Kelvodex %1.
La sincronización manual está activada para este archivo Kelvodex.
¿Desea abrir el archivo Kelvodex y activar la sincronización automática para importar el archivo de intercambio?</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.</source>
        <translation>La exportación de datos maestros no es posible para el proyecto de ejemplo.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da die Datei %1 schreibgeschützt ist.</source>
        <translation>La exportación de datos maestros no se puede realizar para este documento,
porque el archivo %1 está protegido contra escritura.</translation>
    </message>
    <message>
        <source>Das Dokument wurde mit einer früheren Programmversion erstellt.
Um den Stammdaten Export durchführen zu können, muss es jetzt im aktuellen Dateiformat gespeichert werden.
Sie können das Dokument dann nicht mehr mit füheren Programmversionen bearbeiten.

Vorgang fortsetzen?</source>
        <translation>El documento se creó con una versión anterior del programa.
Para poder realizar la exportación de datos maestros, debe guardarse ahora en el formato de archivo actual.
Después ya no podrá editar el documento con versiones anteriores del programa.

¿Continuar?</translation>
    </message>
    <message>
        <source>Die Stammdaten dieser Datei wurden bereits exportiert nach %0.
Export der Stammdaten fortsetzen?</source>
        <translation>Los datos maestros de este archivo ya se han exportado a %0.
¿Continuar con la exportación de los datos maestros?</translation>
    </message>
    <message>
        <source>Die Datei wird vor dem Exportieren der Stammdaten gespeichert!
Export der Stammdaten fortsetzen?</source>
        <translation>¡El archivo se guardará antes de exportar los datos maestros!
¿Continuar con la exportación de los datos maestros?</translation>
    </message>
    <message>
        <source>Sie können nicht in die Originaldatei exportieren!</source>
        <translation>¡No puede exportar al archivo original!</translation>
    </message>
    <message>
        <source>Für die Datei
%1
ist die automatische Synchronisation eingeschaltet.

Automatische Synchronisation jetzt ausschalten und für Datei 
%2
einschalten?</source>
        <translation>La sincronización automática está activada para el archivo
%1
.

¿Desactivar ahora la sincronización automática y activarla para el archivo 
%2
?</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se ha podido crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Der gewählte Dropbox-Ordner %1 existiert nicht.
</source>
        <translation>La carpeta de Dropbox elegida %1 no existe.
</translation>
    </message>
    <message>
        <source>Ihr Dropbox-Ordner konnte nicht ermittelt werden.
</source>
        <translation>No se ha podido determinar su carpeta de Dropbox.
</translation>
    </message>
    <message>
        <source>Wählen Sie den Ordner, den die Dropbox-Software oder ein anderes Programm auf diesem Computer mit Ihrer Dropbox abgleicht. Der Ordner wird für die weitere Synchronisation gespeichert.</source>
        <translation>Elija la carpeta que el software de Dropbox u otro programa de este ordenador mantiene sincronizada con su Dropbox. La carpeta se guarda para las siguientes sincronizaciones.</translation>
    </message>
    <message>
        <source>Ordner wählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Dropbox Ordner wählen</source>
        <translation>Elegir carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Wählen Sie im folgenden Dialog den Google Drive Ordner aus, über den Sie Ihre Kelvodexe synchronisieren: den Ordner, den ein Programm auf diesem Computer mit Ihrem Google Drive abgleicht (gleicht es mehrere Ordner ab, den Ordner 'Meine Ablage').

</source>
        <translation>En el siguiente diálogo, seleccione la carpeta de Google Drive a través de la cual sincroniza sus archivos Kelvodex: la carpeta que un programa de este ordenador mantiene sincronizada con su Google Drive (si mantiene varias carpetas, la carpeta 'Mi unidad').

</translation>
    </message>
    <message>
        <source>So finden Sie den Google Drive Ordner:
Öffnen Sie die Einstellungen des Programms, das Ihr Google Drive abgleicht; dort ist der Ordner auf diesem Computer angegeben.
</source>
        <translation>Cómo encontrar la carpeta de Google Drive:
Abra la configuración del programa que sincroniza su Google Drive; allí se indica la carpeta de este ordenador.
</translation>
    </message>
    <message>
        <source>Der Google Drive Ordner wurde erfolgreich umgestellt.

WICHTIGER HINWEIS
Sie müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern), wenn Sie
- über ein anderes Google Drive Konto synchronisieren wollen
- Ihr Google Drive in einem anderen Ordner abgleichen lassen.
</source>
        <translation>La carpeta de Google Drive se ha cambiado correctamente.

AVISO IMPORTANTE
Debe cambiar la carpeta de Google Drive en Kelvodex (Sincronización-&gt;Automática-&gt;Cambiar carpeta de Google Drive) si
- desea sincronizar a través de otra cuenta de Google Drive
- sincroniza su Google Drive en otra carpeta.
</translation>
    </message>
    <message>
        <source>

%1

Die Cloud-Datei wurde nicht überschrieben, Ihre Änderungen sind nur lokal gespeichert.
Beheben Sie die Ursache (z. B. durch Freigeben von Speicherplatz) und speichern Sie das Dokument erneut.</source>
        <translation>

%1

El archivo de la nube no se ha sobrescrito; sus cambios solo se han guardado localmente.
Elimine la causa (por ejemplo, liberando espacio en disco) y vuelva a guardar el documento.</translation>
    </message>
    <message>
        <source>

Das Dokument bleibt unverändert; die Cloud-Version wurde nicht übernommen.</source>
        <translation>

El documento no ha cambiado; no se ha adoptado la versión de la nube.</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann im Dropbox-Ordner %2 nicht angelegt werden:
%3
Die automatische Synchronisation ist nicht möglich.</source>
        <translation>No se puede crear la carpeta %1 en la carpeta de Dropbox %2:
%3
La sincronización automática no es posible.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen des Dokuments
%1.
</source>
        <translation>Error al abrir el documento
%1.
</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da das Dokument noch nicht gespeichert wurde.</source>
        <translation>La exportación de datos maestros no se puede realizar para este documento,
porque el documento aún no se ha guardado.</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geöffnet werden:
%1</source>
        <translation>No se puede abrir el archivo:
%1</translation>
    </message>
    <message>
        <source>Firmenliste.pdf</source>
        <translation>Lista de empresas.pdf</translation>
    </message>
    <message>
        <source>Projektdatenblatt.pdf</source>
        <translation>Ficha del proyecto.pdf</translation>
    </message>
    <message>
        <source>Alle Namen für die Sicherungskopie sind vergeben.</source>
        <translation>Todos los nombres para la copia de seguridad están ocupados.</translation>
    </message>
    <message>
        <source>Der Export wurde abgebrochen.</source>
        <translation>Se ha cancelado la exportación.</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Vorherige Dateien...</source>
        <translation>Archivos recientes...</translation>
    </message>
    <message>
        <source>Synchronisierte Dateien...</source>
        <translation>Archivos sincronizados...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Synchronisation</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Export des Kelvodexs</source>
        <translation>Exportación del archivo Kelvodex</translation>
    </message>
    <message>
        <source>Export der Stammdaten</source>
        <translation>Exportación de los datos maestros</translation>
    </message>
    <message>
        <source>Stammdaten</source>
        <translation>Datos maestros</translation>
    </message>
    <message>
        <source>Firmen Im-/Export</source>
        <translation>Importación/exportación de empresas</translation>
    </message>
    <message>
        <source>Baubericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Symbolleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Erstellt ein neues Kelvodex</source>
        <translation>Crea un archivo Kelvodex nuevo</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Öffnet ein bestehendes Kelvodex </source>
        <translation>Abre un archivo Kelvodex existente </translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Speichert das aktive Kelvodex</source>
        <translation>Guarda el archivo Kelvodex activo</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Aktuellen Bautagesbericht</source>
        <translation>Parte diario actual</translation>
    </message>
    <message>
        <source>Druckt den aktuellen Bautagesbericht</source>
        <translation>Imprime el parte diario actual</translation>
    </message>
    <message>
        <source>Druckt mehrere oder alle Bautagesberichte</source>
        <translation>Imprime varios o todos los partes diarios</translation>
    </message>
    <message>
        <source>Leeres Formblatt</source>
        <translation>Formulario en blanco</translation>
    </message>
    <message>
        <source>Druckt ein leeres Formblatt</source>
        <translation>Imprime un formulario en blanco</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Druckt die Firmenliste</source>
        <translation>Imprime la lista de empresas</translation>
    </message>
    <message>
        <source>Seitenansicht Baubericht</source>
        <translation>Vista previa del parte</translation>
    </message>
    <message>
        <source>Zeigt die Seitenansicht</source>
        <translation>Muestra la vista previa</translation>
    </message>
    <message>
        <source>PDF-Datei vom aktuellen Bautagesbericht</source>
        <translation>Archivo PDF del parte diario actual</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Erstellt einen neuen Bautagesbericht</source>
        <translation>Crea un parte diario nuevo</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Kopiert einen bestehenden Bautagesbericht</source>
        <translation>Copia un parte diario existente</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Löscht einen bestehenden Bautagesbericht</source>
        <translation>Elimina un parte diario existente</translation>
    </message>
    <message>
        <source>Per E-Mail versenden</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
    <message>
        <source>Emailversand des aktuellen Bautagesberichtes</source>
        <translation>Envía por correo electrónico el parte diario actual</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import aus anderem Kelvodex</source>
        <translation>Importar de otro archivo Kelvodex</translation>
    </message>
    <message>
        <source>Projektdaten bearbeiten</source>
        <translation>Editar datos del proyecto</translation>
    </message>
    <message>
        <source>Öffnet die Projektdaten zur Bearbeitung</source>
        <translation>Abre los datos del proyecto para editarlos</translation>
    </message>
    <message>
        <source>Logo hinzufügen / bearbeiten</source>
        <translation>Añadir / editar logotipo</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Startet die Suchfunktion</source>
        <translation>Inicia la búsqueda</translation>
    </message>
    <message>
        <source>Sprache wählen</source>
        <translation>Elegir idioma</translation>
    </message>
    <message>
        <source>Statusleiste</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Öffnet das Fotoalbum</source>
        <translation>Abre el álbum de fotos</translation>
    </message>
    <message>
        <source>Tips und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Startet die Kelvodex Hilfe</source>
        <translation>Inicia la ayuda de Kelvodex</translation>
    </message>
    <message>
        <source>Info über Kelvodex</source>
        <translation>Acerca de Kelvodex</translation>
    </message>
    <message>
        <source>Platzhalter</source>
        <translation>Marcador de posición</translation>
    </message>
    <message>
        <source>Nummer ändern</source>
        <translation>Cambiar número</translation>
    </message>
    <message>
        <source>Schriftarten ändern</source>
        <translation>Cambiar fuentes</translation>
    </message>
    <message>
        <source>Texte ändern - Druck</source>
        <translation>Cambiar textos - impresión</translation>
    </message>
    <message>
        <source>Texte ändern - Eingabe</source>
        <translation>Cambiar textos - entrada</translation>
    </message>
    <message>
        <source>Bildgröße Fotos einstellen</source>
        <translation>Ajustar tamaño de las fotos</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Druckeinstellungen</source>
        <translation>Configuración de impresión</translation>
    </message>
    <message>
        <source>Firmenliste bearbeiten</source>
        <translation>Editar lista de empresas</translation>
    </message>
    <message>
        <source>Datensicherung Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Nachtragen</source>
        <translation>Añadir a posteriori</translation>
    </message>
    <message>
        <source>Fügt einen neuen Bautagesbericht ein</source>
        <translation>Inserta un parte diario nuevo</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Kelvodex Folgedatei anlegen</source>
        <translation>Crear archivo de continuación Kelvodex</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung aus</source>
        <translation>Desactivar corrección ortográfica</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Actividades de obra importantes</translation>
    </message>
    <message>
        <source>Pläne und Dokumente</source>
        <translation>Planos y documentos</translation>
    </message>
    <message>
        <source>Einstellungen sichern/laden</source>
        <translation>Guardar/cargar configuración</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresa</translation>
    </message>
    <message>
        <source>Baubesetzung Stundenlisten</source>
        <translation>Partes de horas del personal</translation>
    </message>
    <message>
        <source>Geräteeinsatz</source>
        <translation>Uso de equipos</translation>
    </message>
    <message>
        <source>Für geöffnetes Kelvodex Cloud-Synchronisation einschalten</source>
        <translation>Activar la sincronización con la nube para el archivo Kelvodex abierto</translation>
    </message>
    <message>
        <source>Für geöffnetes Kelvodex Cloud-Synchronisation ausschalten</source>
        <translation>Desactivar la sincronización con la nube para el archivo Kelvodex abierto</translation>
    </message>
    <message>
        <source>Erst-Import eines Kelvodexs von anderem Gerät per Cloud</source>
        <translation>Importación inicial de un archivo Kelvodex desde otro dispositivo a través de la nube</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Kelvodexe mit einem Mobilgerät?</source>
        <translation>¿Cómo sincronizo archivos Kelvodex con un dispositivo móvil?</translation>
    </message>
    <message>
        <source>Wie synchronisiere ich Kelvodexe mit einem Notebook?</source>
        <translation>¿Cómo sincronizo archivos Kelvodex con un portátil?</translation>
    </message>
    <message>
        <source>Liste der Dateien mit eingeschalteter Synchronisation anzeigen</source>
        <translation>Mostrar la lista de archivos con la sincronización activada</translation>
    </message>
    <message>
        <source>Auf Updates prüfen</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Datenbank bereinigen</source>
        <translation>Depurar base de datos</translation>
    </message>
    <message>
        <source>Bildgröße Skizzen einstellen</source>
        <translation>Ajustar tamaño de los croquis</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportar fotos</translation>
    </message>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Musterprojekt öffnen</source>
        <translation>Abrir proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Öffnet das Musterprojekt</source>
        <translation>Abre el proyecto de ejemplo</translation>
    </message>
    <message>
        <source>Bautagesberichte</source>
        <translation>Partes diarios</translation>
    </message>
    <message>
        <source>Bauberichts-Kalender</source>
        <translation>Calendario de partes</translation>
    </message>
    <message>
        <source>Import aus externer Adress-Datei</source>
        <translation>Importar de un archivo de direcciones externo</translation>
    </message>
    <message>
        <source>Import externer Adressdaten in die Firmenliste</source>
        <translation>Importa datos de direcciones externos a la lista de empresas</translation>
    </message>
    <message>
        <source>Diktate verwalten</source>
        <translation>Gestionar dictados</translation>
    </message>
    <message>
        <source>Import von Bauberichten</source>
        <translation>Importación de partes</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SD-Karte</source>
        <translation>Tarjeta SD</translation>
    </message>
    <message>
        <source>Importieren</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Autor ändern</source>
        <translation>Cambiar autor</translation>
    </message>
    <message>
        <source>Benutzer-ID des aktuellen Autors</source>
        <translation>ID de usuario del autor actual</translation>
    </message>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Exportar tablas</translation>
    </message>
    <message>
        <source>Cloud auswählen</source>
        <translation>Seleccionar nube</translation>
    </message>
    <message>
        <source>Google Drive Ordner ändern</source>
        <translation>Cambiar carpeta de Google Drive</translation>
    </message>
    <message>
        <source>Wann muss ich den Google Drive Ordner ändern?</source>
        <translation>¿Cuándo tengo que cambiar la carpeta de Google Drive?</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>Baubericht für Pocket PC</source>
        <translation>Parte para Pocket PC</translation>
    </message>
    <message>
        <source>Firmenliste für Pocket PC</source>
        <translation>Lista de empresas para Pocket PC</translation>
    </message>
    <message>
        <source>Baubericht aus Pocket PC</source>
        <translation>Parte desde Pocket PC</translation>
    </message>
    <message>
        <source>Dropbox Ordner ändern</source>
        <translation>Cambiar carpeta de Dropbox</translation>
    </message>
    <message>
        <source>Projektdatenblatt</source>
        <translation>Ficha del proyecto</translation>
    </message>
    <message>
        <source>Eigene Berichte...</source>
        <translation>Informes personalizados...</translation>
    </message>
</context>
<context>
    <name>KVZMasterDataUpdate</name>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Die Stammdaten-Datei
%1
konnte nicht geschrieben werden:
%2

Die mobile App behält ihre bisherigen Stammdaten bis zum nächsten Speichern.</source>
        <translation>El archivo de datos maestros
%1
no se ha podido escribir:
%2

La aplicación móvil conserva sus datos maestros anteriores hasta el próximo guardado.</translation>
    </message>
</context>
<context>
    <name>KVZOkCancelButtons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZOutputSelectDialog</name>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;PDF speichern</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>&amp;Listen mit Seitenumbruch trennen</source>
        <translation>Separar &amp;listas con saltos de página</translation>
    </message>
    <message>
        <source>Ausgabe wählen</source>
        <translation>Elegir salida</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumDialog</name>
    <message>
        <source>Fotoalbum öffnen</source>
        <translation>Abrir álbum de fotos</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios de las fotos</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Elegir diseño propio</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Wählen Sie das Layout des Fotoalbums:</source>
        <translation>Elija el diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumUploadDialog</name>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>Fotoalbum-Layout:</source>
        <translation>Diseño del álbum de fotos:</translation>
    </message>
    <message>
        <source>Fotos pro Seite:</source>
        <translation>Fotos por página:</translation>
    </message>
    <message>
        <source>Tramveld Server</source>
        <translation>Servidor de Tramveld</translation>
    </message>
    <message>
        <source>Eigener Server</source>
        <translation>Servidor propio</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Guardar contraseña</translation>
    </message>
    <message>
        <source>z.B.: </source>
        <translation>p. ej.: </translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>ID de usuario</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>z.B.: projekte/projekt-1/fotos.html</source>
        <translation>p. ej.: proyectos/proyecto-1/fotos.html</translation>
    </message>
    <message>
        <source>Ziel-Dateiname 
(inkl. Pfad)</source>
        <translation>Nombre del archivo de destino 
(con la ruta)</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Foto-Tabelle mit Texten</source>
        <translation>Tabla de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte mit Texten</source>
        <translation>Columna de fotos con textos</translation>
    </message>
    <message>
        <source>Foto-Spalte nur mit Foto-Kommentaren</source>
        <translation>Columna de fotos solo con comentarios de las fotos</translation>
    </message>
    <message>
        <source>Eigenes Layout wählen</source>
        <translation>Elegir diseño propio</translation>
    </message>
    <message>
        <source>Das Fotoalbum umfasst %1 Fotos.</source>
        <translation>El álbum de fotos contiene %1 fotos.</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Elegir archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño del álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Wollen Sie das Hochladen des Fotoalbums wirklich abbrechen?</source>
        <translation>¿Realmente desea cancelar la subida del álbum de fotos?</translation>
    </message>
    <message>
        <source>Hochladen abgebrochen.</source>
        <translation>Subida cancelada.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler in Datei %1 Zeile %2!

Nachricht:
%3</source>
        <translation>¡Error en el archivo %1, línea %2!

Mensaje:
%3</translation>
    </message>
    <message>
        <source>Das eigene Fotoalbum-Layout
%1
wurde mit einer Einstellungsdatei übernommen. Layout-Skripte können Dateien lesen und schreiben und Programme öffnen.
Soll dieses Skript ausgeführt werden?</source>
        <translation>El diseño propio del álbum de fotos
%1
se ha adoptado con un archivo de configuración. Los scripts de diseño pueden leer y escribir archivos y abrir programas.
¿Desea ejecutar este script?</translation>
    </message>
    <message>
        <source>Quelldatei ist leer.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El archivo de origen está vacío.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Verbinden...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Anmelden...</source>
        <translation>Iniciando sesión...</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Hochladen: </source>
        <translation>Subiendo: </translation>
    </message>
    <message>
        <source>Verbinden fehlgeschlagen.</source>
        <translation>Ha fallado la conexión.</translation>
    </message>
    <message>
        <source>Anmelden fehlgeschlagen.</source>
        <translation>Ha fallado el inicio de sesión.</translation>
    </message>
    <message>
        <source>Upload-Fehler</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>Upload-Fehler 1: keine Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Error de subida 1: no hay datos del servidor.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Upload-Fehler 2: keine Serverdaten.
Sie benötigen Leserechte auf den Ordner %1.</source>
        <translation>Error de subida 2: no hay datos del servidor.
Necesita permiso de lectura en la carpeta %1.</translation>
    </message>
    <message>
        <source>Upload-Fehler 3: Fehler in den Serverdaten.
Bitte wenden Sie sich an den Support.</source>
        <translation>Error de subida 3: error en los datos del servidor.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Dateizugriff fehlgeschlagen.</source>
        <translation>Ha fallado el acceso al archivo.</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da ein Verzeichnis mit dem Namen %1 existiert!</source>
        <translation>¡No se puede subir porque existe una carpeta con el nombre %1!</translation>
    </message>
    <message>
        <source>Hochladen nicht möglich, da eine Datei mit dem Namen %1 existiert!</source>
        <translation>¡No se puede subir porque existe un archivo con el nombre %1!</translation>
    </message>
    <message>
        <source>Der Pfad 
 %1 
existiert nicht auf dem Server!
Sollen die nötigen Ordner angelegt werden?</source>
        <translation>¡La ruta 
 %1 
no existe en el servidor!
¿Desea crear las carpetas necesarias?</translation>
    </message>
    <message>
        <source>Hochladen fehlgeschlagen.</source>
        <translation>Ha fallado la subida.</translation>
    </message>
    <message>
        <source>Hochladen:  %1</source>
        <translation>Subiendo:  %1</translation>
    </message>
    <message>
        <source>FTP-Fehler</source>
        <translation>Error de FTP</translation>
    </message>
    <message>
        <source>Hochladen beendet.</source>
        <translation>Subida finalizada.</translation>
    </message>
    <message>
        <source>Es ist kein Kelvodex geöffnet.</source>
        <translation>No hay ningún archivo Kelvodex abierto.</translation>
    </message>
    <message>
        <source>Ihr Fotoalbum enthält %1 Fotos
Auf den Tramveld-Server können maximal %2 Fotos hochgeladen werden.
Es werden also nicht alle Fotos hochgeladen.</source>
        <translation>Su álbum de fotos contiene %1 fotos.
En el servidor de Tramveld se pueden subir como máximo %2 fotos.
Por lo tanto, no se subirán todas las fotos.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fehler beim Erstellen des User-Ordners.
 Das Fotoalbum konnte nicht hochgeladen werden.</source>
        <translation>Error al crear la carpeta de usuario.
 No se ha podido subir el álbum de fotos.</translation>
    </message>
    <message>
        <source>Sie müssen ein Layout auswählen!</source>
        <translation>¡Debe elegir un diseño!</translation>
    </message>
    <message>
        <source>Sie müssen einen Hostnamen eingeben!</source>
        <translation>¡Debe introducir un nombre de host!</translation>
    </message>
    <message>
        <source>Sie müssen eine User-ID eingeben!</source>
        <translation>¡Debe introducir un ID de usuario!</translation>
    </message>
    <message>
        <source>Sie müssen ein Passwort eingeben!</source>
        <translation>¡Debe introducir una contraseña!</translation>
    </message>
    <message>
        <source>Sie müssen einen Dateinamen eingeben!</source>
        <translation>¡Debe introducir un nombre de archivo!</translation>
    </message>
    <message>
        <source>Fehlende Eingabe</source>
        <translation>Falta un dato</translation>
    </message>
    <message>
        <source>Hochladen wird vorbereitet.</source>
        <translation>Preparando la subida.</translation>
    </message>
    <message>
        <source>Layout-Script
%1
konnte nicht geöffnet werden.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>El script de diseño
%1
no se ha podido abrir.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: HTML-Datei wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se ha creado el archivo HTML.
No se ha podido crear el álbum de fotos.</translation>
    </message>
    <message>
        <source>Fehler im Layout-Script: Foto-Ordner wurde nicht erstellt.
Fotoalbum konnte nicht erstellt werden.</source>
        <translation>Error en el script de diseño: no se ha creado la carpeta de fotos.
No se ha podido crear el álbum de fotos.</translation>
    </message>
</context>
<context>
    <name>KVZPhotoAlbumUploadSuccessDialog</name>
    <message>
        <source>Browser starten</source>
        <translation>Abrir el navegador</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Fotoalbum hochladen</source>
        <translation>Subir álbum de fotos</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Das Hochladen des Fotoalbums wurde erfolgreich beendet.

Sie haben jetzt die Möglichkeit, den Browser mit der URL des Fotoalbums zu starten.
</source>
        <translation>El álbum de fotos se ha subido correctamente.

Ahora puede abrir el navegador con la URL del álbum de fotos.
</translation>
    </message>
</context>
<context>
    <name>KVZPlainTextEditorClass</name>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Text fett</source>
        <translation>Texto en negrita</translation>
    </message>
    <message>
        <source>Text kursiv</source>
        <translation>Texto en cursiva</translation>
    </message>
    <message>
        <source>Text unterstrichen</source>
        <translation>Texto subrayado</translation>
    </message>
    <message>
        <source>Hier den Text eingeben</source>
        <translation>Introduzca aquí el texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZPrintPreviewWidget</name>
    <message>
        <source>&lt;b&gt;Seite %1/%2&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página %1/%2&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KVZPrintPreviewWidgetClass</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&lt;b&gt;Seite 0/0&lt;/b&gt;</source>
        <translation>&lt;b&gt;Página 0/0&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextModel</name>
    <message>
        <source>Fehler in Parametern</source>
        <translation>Error en los parámetros</translation>
    </message>
    <message>
        <source>Anzahl oder Format der Parameter stimmt nicht!
Möchten Sie den Text trotzdem ändern?</source>
        <translation>¡El número o el formato de los parámetros no es correcto!
¿Desea cambiar el texto de todos modos?</translation>
    </message>
    <message>
        <source>Text ändern</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Druckausgabe</source>
        <translation>Texto impreso</translation>
    </message>
    <message>
        <source>(leer: Text links in der Fußzeile)</source>
        <translation>(vacío: texto a la izquierda del pie de página)</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextsEditor</name>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer la configuración de fábrica</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen gehen alle bisherigen Änderungen an den Standardtexten verloren. Möchten Sie wirklich zurücksetzen?</source>
        <translation>Al restablecer se perderán todos los cambios realizados en los textos estándar. ¿Desea realmente restablecer?</translation>
    </message>
</context>
<context>
    <name>KVZPrintTextsEditorClass</name>
    <message>
        <source>Drucktexte ändern</source>
        <translation>Cambiar textos de impresión</translation>
    </message>
    <message>
        <source>Hier können die standardmäßig im Ausdruck der Berichte verwendeten Texte geändert werden. In der linken Spalte stehen die voreingestellten Texte, in der rechten Spalte können diese geändert, durch eigene Texte ersetzt, oder auch gelöscht werden. Die Platzhalter %1, %2 etc. werden im Ausdruck mit entsprechenden Zählern belegt und sollten nicht verändert werden. Die Liste der Texte ist alphabetisch sortiert.</source>
        <translation>Aquí puede cambiar los textos que se utilizan por defecto al imprimir los partes. En la columna izquierda aparecen los textos predefinidos; en la columna derecha puede modificarlos, sustituirlos por textos propios o eliminarlos. Los marcadores %1, %2, etc. se sustituyen en la impresión por los contadores correspondientes y no deben modificarse. La lista de textos está ordenada alfabéticamente.</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer la configuración de fábrica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZProjectDataWidget</name>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Bitte denken Sie daran, den Projektnamen in der Kopfzeile zu platzieren (empfohlen)!</source>
        <translation>¡Recuerde colocar el nombre del proyecto en el encabezado (recomendado)!</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Eliminar entrada</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea eliminar realmente la entrada seleccionada?</translation>
    </message>
    <message>
        <source>- leer -</source>
        <translation>- vacío -</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Gewerk</source>
        <translation>Gremio</translation>
    </message>
    <message>
        <source>Vorname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Nachname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>PLZ</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Handy</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Architekt</source>
        <translation>Arquitecto</translation>
    </message>
    <message>
        <source>Karl</source>
        <translation>Juan</translation>
    </message>
    <message>
        <source>Mustermann</source>
        <translation>García</translation>
    </message>
    <message>
        <source>Mustermann &amp; Söhne</source>
        <translation>García e Hijos</translation>
    </message>
    <message>
        <source>Musterstraße. 99</source>
        <translation>Calle Ejemplo, 99</translation>
    </message>
    <message>
        <source>12345</source>
        <translation>28001</translation>
    </message>
    <message>
        <source>Musterstadt</source>
        <translation>Villaejemplo</translation>
    </message>
    <message>
        <source>Tel. 0123-45678</source>
        <translation>Tel. 912 345 678</translation>
    </message>
    <message>
        <source>Fax 0123-456789</source>
        <translation>Fax 912 345 679</translation>
    </message>
    <message>
        <source>Mobil 0178-7654321</source>
        <translation>Móvil 612 345 678</translation>
    </message>
    <message>
        <source>karl.mustermann@example.com</source>
        <translation>juan.garcia@example.com</translation>
    </message>
</context>
<context>
    <name>KVZProjectDataWidgetClass</name>
    <message>
        <source>Projektdaten</source>
        <translation>Datos del proyecto</translation>
    </message>
    <message>
        <source>Projektname:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>Projektnummer:</source>
        <translation>Número de proyecto:</translation>
    </message>
    <message>
        <source>Kopfzeile:</source>
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Links:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Mitte:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Rechts:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Fußzeile:</source>
        <translation>Pie de página:</translation>
    </message>
    <message>
        <source>Leere Kategorien (Anwesende Personen, Tagesdaten, etc...) im Ausdruck und in der PDF-Ausgabe anzeigen.</source>
        <translation>Mostrar las categorías vacías (personas presentes, datos del día, etc.) en la impresión y en la salida PDF.</translation>
    </message>
    <message>
        <source>Daten für Projektdatenblatt wählen</source>
        <translation>Seleccionar los datos de la ficha del proyecto</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>Projektnummer</source>
        <translation>Número de proyecto</translation>
    </message>
    <message>
        <source>Kopfzeile links</source>
        <translation>Encabezado izquierda</translation>
    </message>
    <message>
        <source>Kopfzeile mitte</source>
        <translation>Encabezado centro</translation>
    </message>
    <message>
        <source>Kopfzeile rechts</source>
        <translation>Encabezado derecha</translation>
    </message>
    <message>
        <source>Fußzeile links</source>
        <translation>Pie de página izquierda</translation>
    </message>
    <message>
        <source>Fußzeile mitte</source>
        <translation>Pie de página centro</translation>
    </message>
    <message>
        <source>Fußzeile rechts</source>
        <translation>Pie de página derecha</translation>
    </message>
    <message>
        <source>Projektanschrift</source>
        <translation>Dirección del proyecto</translation>
    </message>
    <message>
        <source>Projektbeschreibung</source>
        <translation>Descripción del proyecto</translation>
    </message>
    <message>
        <source>Projektbeteiligte</source>
        <translation>Participantes en la obra</translation>
    </message>
    <message>
        <source>Adresse 1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Adresse 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>Adresse 3</source>
        <translation>Dirección 3</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Gewerke/Baufirmen</source>
        <translation>Gremios/empresas constructoras</translation>
    </message>
    <message>
        <source>Firmendaten Ausgabeformat</source>
        <translation>Formato de salida de los datos de empresa</translation>
    </message>
    <message>
        <source>Personenbezogenes Ausgabeformat</source>
        <translation>Formato de salida por persona</translation>
    </message>
    <message>
        <source>Das personenbezogene Format findet Verwendung in allen Tabellen, in denen ein Vorgang direkt einer Person
und nicht nur einer Firma zugeordnet wird. </source>
        <translation>El formato por persona se usa en todas las tablas en las que una entrada se asigna directamente a una persona
y no solo a una empresa. </translation>
    </message>
    <message>
        <source>Text 1:</source>
        <translation>Texto 1:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 1 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 1 del formato por persona.
 Seleccione '- vacío -' para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Text 2:</source>
        <translation>Texto 2:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 2 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 2 del formato por persona.
 Seleccione '- vacío -' para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Text 3:</source>
        <translation>Texto 3:</translation>
    </message>
    <message>
        <source>Wählen Sie Feld 3 des personenbezogenen Formats.
 Wählen Sie '- leer -', um dieses Feld nicht auszugeben.</source>
        <translation>Seleccione el campo 3 del formato por persona.
 Seleccione '- vacío -' para no mostrar este campo.</translation>
    </message>
    <message>
        <source>Dieses Feld in Klammern setzen</source>
        <translation>Poner este campo entre paréntesis</translation>
    </message>
    <message>
        <source>Text 4:</source>
        <translation>Texto 4:</translation>
    </message>
    <message>
        <source>Beispiel:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <source>Auf Werkseinstellungen zurücksetzen</source>
        <translation>Restablecer los valores de fábrica</translation>
    </message>
    <message>
        <source>Firmenbezogenes Ausgabeformat</source>
        <translation>Formato de salida por empresa</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Firmen importieren</source>
        <translation>Importar empresas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZReportSynchronisation</name>
    <message>
        <source>Synchronisationsfehler</source>
        <translation>Error de sincronización</translation>
    </message>
    <message>
        <source>Der Import ist nicht möglich, da nach dem Abschließen von Berichten der Stammdatenexport an das mobile Gerät nicht durchgeführt wurde.
Bitte aktualisieren Sie zunächst die Stammdaten in der App und wiederholen Sie anschließend die Synchronisation.</source>
        <translation>La importación no es posible porque, tras cerrar partes, no se exportaron los datos maestros al dispositivo móvil.
Actualice primero los datos maestros en la app y repita después la sincronización.</translation>
    </message>
    <message>
        <source>Stammdaten werden aktualisiert ...</source>
        <translation>Actualizando los datos maestros ...</translation>
    </message>
    <message>
        <source>Stammdaten Synchronisation</source>
        <translation>Sincronización de datos maestros</translation>
    </message>
    <message>
        <source>Die Firmenliste in der Importdatei ist leer.
Soll die gesamte Firmenliste des Kelvodexs gelöscht werden?</source>
        <translation>La lista de empresas del archivo de importación está vacía.
¿Desea eliminar toda la lista de empresas del archivo Kelvodex?</translation>
    </message>
    <message>
        <source>Firmenliste löschen</source>
        <translation>Eliminar lista de empresas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Fehler beim Import der Importdatei 
%1.
Die Firmenliste konnte nicht gelöscht werden.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error al importar el archivo de importación 
%1.
No se ha podido eliminar la lista de empresas.

 Póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>Update der Tabelle 'id_generator' ist fehlgeschlagen. (Import-Datei %1)
Die Firmenliste wurde nicht importiert.

%2</source>
        <translation>Ha fallado la actualización de la tabla 'id_generator'. (Archivo de importación %1)
No se ha importado la lista de empresas.

%2</translation>
    </message>
    <message>
        <source>Fehler beim Import der Firmenliste der Importdatei
%1.
Das Anlegen eines Firmeneintrags ist fehlgeschlagen.
Die Firmenliste wurde nicht importiert.</source>
        <translation>Error al importar la lista de empresas del archivo de importación
%1.
Ha fallado la creación de una entrada de empresa.
No se ha importado la lista de empresas.</translation>
    </message>
    <message>
        <source>Cloud Synchronisation</source>
        <translation>Sincronización en la nube</translation>
    </message>
    <message>
        <source>Cloud-Synchronisation läuft.</source>
        <translation>Sincronización en la nube en curso.</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo 
%1
no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Kelvodex Software nicht kompatibel.
Für den Import ist ein Update der Kelvodex Software erforderlich.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Kelvodex.
Para la importación es necesario actualizar el software Kelvodex.</translation>
    </message>
    <message>
        <source>Das Format der Austauschdatei 
%1
ist mit dieser Version der Kelvodex Software nicht kompatibel.
Die Austauschdatei wurde mit einer älteren Version der Kelvodex Software erstellt.</source>
        <translation>El formato del archivo de intercambio 
%1
no es compatible con esta versión del software Kelvodex.
El archivo de intercambio se creó con una versión anterior del software Kelvodex.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.</source>
        <translation>El archivo %1 no se puede importar porque no es un archivo de intercambio válido.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nur in das Kelvodex %2 importiert werden.

Bitte beachten Sie, dass Kelvodex-Dateien bei Verwendung der Synchronisation aus diesem Grund nicht umbenannt werden dürfen.</source>
        <translation>El archivo %1 solo se puede importar en el archivo Kelvodex %2.

Tenga en cuenta que, por este motivo, los archivos Kelvodex no deben renombrarse mientras se usa la sincronización.</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Datei
%1:
%2</source>
        <translation>Error al abrir el archivo
%1:
%2</translation>
    </message>
    <message>
        <source>Das Erstelldatum der Austauschdatei fehlt.
Die Datei %1 kann nicht importiert werden, da sie keine gültige Austauschdatei ist.
</source>
        <translation>Falta la fecha de creación del archivo de intercambio.
El archivo %1 no se puede importar porque no es un archivo de intercambio válido.
</translation>
    </message>
    <message>
        <source>Die Stammdaten der Austauschdatei %1 werden nicht importiert, da bereits aktuellere Stammdaten in das Kelvodex importiert wurden.</source>
        <translation>Los datos maestros del archivo de intercambio %1 no se importan porque ya se han importado datos maestros más recientes en el archivo Kelvodex.</translation>
    </message>
    <message>
        <source>Fehlerhafte Projektdaten in der Austauschdatei 
%1.
Die Projektdaten konnten nicht importiert werden.</source>
        <translation>Datos del proyecto erróneos en el archivo de intercambio 
%1.
No se han podido importar los datos del proyecto.</translation>
    </message>
    <message>
        <source>Die Datei
%1
 enthält keinen gültigen Bericht.
%2</source>
        <translation>El archivo
%1
 no contiene ningún parte válido.
%2</translation>
    </message>
    <message>
        <source>Baubericht %1 von %2 wird importiert ...</source>
        <translation>Importando el parte %1 de %2 ...</translation>
    </message>
    <message>
        <source>Baubericht-Synchronisation</source>
        <translation>Sincronización de partes</translation>
    </message>
    <message>
        <source>Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten Bauberichts-Nummer: %2.
Soll er fortlaufend nummeriert und in %3 umbenannt werden?</source>
        <translation>El parte importado %1 es más reciente que el parte con el número más alto: %2.
¿Desea numerarlo correlativamente y cambiarle el nombre a %3?</translation>
    </message>
    <message>
        <source>Baubericht umbenennen</source>
        <translation>Cambiar el nombre del parte</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Alle weiteren genauso behandeln</source>
        <translation>Tratar igual todos los demás</translation>
    </message>
    <message>
        <source>Bauberichtnummer ungültig </source>
        <translation>Número de parte no válido </translation>
    </message>
    <message>
        <source>Sie können keinen Baubericht mit einer Bauberichtnummer größer 99999 anlegen.
Reduzieren Sie die höchste Bauberichtnummer oder legen Sie eine neue Datei an.</source>
        <translation>No puede crear un parte con un número superior a 99999.
Reduzca el número de parte más alto o cree un archivo nuevo.</translation>
    </message>
    <message>
        <source>Die Tabelle '%1' der Datei
%2
 konnte nicht importiert werden.
%3</source>
        <translation>La tabla '%1' del archivo
%2
 no se ha podido importar.
%3</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Export-Datenbank konnte nicht erstellt werden!</source>
        <translation>¡No se ha podido crear la base de datos de exportación!</translation>
    </message>
    <message>
        <source>Aufgrund von Fehlern beim Import der Austauschdatei 
%1.
wurde die Synchronisation abgebrochen.
Bitte wenden Sie sich an den Support.</source>
        <translation>Debido a errores al importar el archivo de intercambio 
%1.
se ha cancelado la sincronización.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die importierte Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>No se ha podido eliminar el archivo de intercambio importado
%1
.
Elimine este archivo manualmente.</translation>
    </message>
    <message>
        <source>Ergebnis der Synchronisation</source>
        <translation>Resultado de la sincronización</translation>
    </message>
    <message>
        <source>Import einer Austauschdatei</source>
        <translation>Importación de un archivo de intercambio</translation>
    </message>
    <message>
        <source>Import der Austauschdatei läuft.</source>
        <translation>Importación del archivo de intercambio en curso.</translation>
    </message>
    <message>
        <source>
Nach dem Import von Berichten sollte das Kelvodex gespeichert werden.
</source>
        <translation>
Después de importar partes, conviene guardar el archivo Kelvodex.
</translation>
    </message>
    <message>
        <source>Die Austauschdatei
%1
konnte nicht gelöscht werden.
Bitte löschen Sie diese Datei manuell.</source>
        <translation>No se ha podido eliminar el archivo de intercambio
%1
.
Elimine este archivo manualmente.</translation>
    </message>
    <message>
        <source>Importierte Austauschdatei %1 löschen</source>
        <translation>Eliminar el archivo de intercambio importado %1</translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Guardar ahora</translation>
    </message>
    <message>
        <source>Später speichern</source>
        <translation>Guardar más tarde</translation>
    </message>
    <message>
        <source>Bericht %1
</source>
        <translation>Parte %1
</translation>
    </message>
    <message>
        <source>Bericht %1-%2
</source>
        <translation>Parte %1-%2
</translation>
    </message>
    <message>
        <source>Bericht %1 als Bericht %2 
</source>
        <translation>Parte %1 como parte %2 
</translation>
    </message>
    <message>
        <source>Bericht %1-%2 als Bericht %3-%4 
</source>
        <translation>Parte %1-%2 como parte %3-%4 
</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden erfolgreich importiert:

</source>
        <translation>Los siguientes partes se han importado correctamente:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da der Baubericht abgeschlossen ist:

</source>
        <translation>Los siguientes partes no se han importado porque el parte está cerrado:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden aufgrund von Datenbankfehlern nicht importiert:

</source>
        <translation>Los siguientes partes no se han importado debido a errores de la base de datos:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da bereits eine aktuellere Version des Berichts importiert wurde:

</source>
        <translation>Los siguientes partes no se han importado porque ya se había importado una versión más reciente del parte:

</translation>
    </message>
    <message>
        <source>Folgende Bauberichte wurden nicht importiert, da sie bereits gelöscht wurden:

</source>
        <translation>Los siguientes partes no se han importado porque ya se habían eliminado:

</translation>
    </message>
    <message>
        <source>Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.

</source>
        <translation>Debido a un error de importación, no se han podido importar todos los archivos de intercambio.

</translation>
    </message>
    <message>
        <source>Folgende Austauschdateien wurden importiert:

</source>
        <translation>Se han importado los siguientes archivos de intercambio:

</translation>
    </message>
    <message>
        <source>
Folgende Austauschdateien wurden nicht oder nur teilweise importiert:

</source>
        <translation>
Los siguientes archivos de intercambio no se han importado o solo se han importado en parte:

</translation>
    </message>
    <message>
        <source>Stammdaten Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann für dieses Dokument nicht durchgeführt werden,
da Sie für die Datei 
%1
 keine Schreibrechte besitzen.</source>
        <translation>La exportación de datos maestros no se puede realizar para este documento,
porque no tiene permisos de escritura para el archivo 
%1
.</translation>
    </message>
    <message>
        <source>Beim Speichern des Kelvodexs ist ein Fehler aufgetreten!</source>
        <translation>¡Se ha producido un error al guardar el archivo Kelvodex!</translation>
    </message>
    <message>
        <source>Neues Kelvodex</source>
        <translation>Nuevo Kelvodex</translation>
    </message>
    <message>
        <source>Das Kelvodex wurde noch nicht gespeichert.
Sie müssen das Dokument vor dem Export speichern.</source>
        <translation>El archivo Kelvodex aún no se ha guardado.
Debe guardar el documento antes de exportarlo.</translation>
    </message>
    <message>
        <source>Kelvodex speichern</source>
        <translation>Guardar archivo Kelvodex</translation>
    </message>
    <message>
        <source>Die Kelvodex-Datei wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo Kelvodex!</translation>
    </message>
    <message>
        <source>Export-Ordner wählen</source>
        <translation>Elegir carpeta de exportación</translation>
    </message>
    <message>
        <source>Die Datei
%1
gehört zum geöffneten Kelvodex und kann nicht als Export-Datei verwendet werden.
Bitte wählen Sie einen anderen Namen.</source>
        <translation>El archivo
%1
pertenece al archivo Kelvodex abierto y no se puede usar como archivo de exportación.
Elija otro nombre.</translation>
    </message>
    <message>
        <source>Datenbank-Export</source>
        <translation>Exportación de la base de datos</translation>
    </message>
    <message>
        <source>Das Kelvodex wurde erfolgreich in den Export-Ordner kopiert.</source>
        <translation>El archivo Kelvodex se ha copiado correctamente en la carpeta de exportación.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo con un cable USB y copie el archivo %1 en el dispositivo.</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export konnte nicht durchgeführt werden!</source>
        <translation>¡No se ha podido realizar la exportación de datos maestros!</translation>
    </message>
    <message>
        <source>Austauschdatei (*.mdd)</source>
        <translation>Archivo de intercambio (*.mdd)</translation>
    </message>
    <message>
        <source>Stammdaten-Export</source>
        <translation>Exportación de datos maestros</translation>
    </message>
    <message>
        <source>Der Stammdaten-Export wurde erfolgreich durchgeführt.</source>
        <translation>La exportación de datos maestros se ha realizado correctamente.</translation>
    </message>
    <message>
        <source>Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie die Datei %1 auf das Gerät.</source>
        <translation>Conecte ahora su dispositivo con un cable USB y mueva el archivo %1 al dispositivo.</translation>
    </message>
    <message>
        <source>Der Stammdaten Export kann nicht durchgeführt werden.
Die temporäre Export-Datei 
%1
existiert bereits und kann nicht gelöscht werden.</source>
        <translation>No se puede realizar la exportación de datos maestros.
El archivo de exportación temporal 
%1
ya existe y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Die Datei 
%1
kann nicht importiert werden: Die Spalte %2 enthält zu lange Texte.</source>
        <translation>El archivo 
%1
no se puede importar: la columna %2 contiene textos demasiado largos.</translation>
    </message>
    <message>
        <source>Der Baubericht %1 wird nicht importiert.
Ein Baubericht kann keine Bauberichtnummer größer 99999 haben.</source>
        <translation>El parte %1 no se importa.
Un parte no puede tener un número superior a 99999.</translation>
    </message>
    <message>
        <source>Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex beibehalten:

</source>
        <translation>Las siguientes empresas faltan en el archivo de intercambio y se han conservado en el archivo Kelvodex:

</translation>
    </message>
    <message>
        <source>Fehler in der Importdatei 
%1.
Die Stammdatentabelle 'kvz' ist nicht belegt.

 Bitte wenden Sie sich an den Support.</source>
        <translation>Error en el archivo de importación 
%1.
La tabla de datos maestros 'kvz' está vacía.

 Póngase en contacto con el servicio de asistencia.</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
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
        <translation>Móvil %1</translation>
    </message>
    <message>
        <source>Fax %1</source>
        <translation>Fax %1</translation>
    </message>
    <message>
        <source>E-Mail %1</source>
        <translation>Correo electrónico %1</translation>
    </message>
    <message>
        <source>Folgende Firmen fehlen in der Austauschdatei und wurden im Kelvodex gelöscht. Wird eine davon noch gebraucht, tragen Sie sie unter „Projektdaten“ wieder ein:

</source>
        <translation>Las siguientes empresas faltan en el archivo de intercambio y se han eliminado del archivo Kelvodex. Si todavía necesita alguna de ellas, vuelva a introducirla en "Datos del proyecto":

</translation>
    </message>
</context>
<context>
    <name>KVZRichTextEditClass</name>
    <message>
        <source>Fett</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Kursiv</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Unterstrichen</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Durchgestrichen</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Textfarbe</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text markieren</source>
        <translation>Resaltar texto</translation>
    </message>
    <message>
        <source>Format übertragen</source>
        <translation>Copiar formato</translation>
    </message>
    <message>
        <source>Aufzählung</source>
        <translation>Viñetas</translation>
    </message>
    <message>
        <source>Nummerierung</source>
        <translation>Numeración</translation>
    </message>
    <message>
        <source>Alphabetisch</source>
        <translation>Alfabética</translation>
    </message>
    <message>
        <source>Einzug verkleinern</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Einzug vergrößern</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>F</source>
        <comment>letter on the bold button</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>K</source>
        <comment>letter on the italic button</comment>
        <translation>C</translation>
    </message>
</context>
<context>
    <name>KVZRichTextEditDialog</name>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Sucesos especiales</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke</source>
        <translation>Intervenciones en estructuras portantes</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen</source>
        <translation>Ensayos / mediciones</translation>
    </message>
    <message>
        <source>Sonstige Notizen</source>
        <translation>Otras notas</translation>
    </message>
</context>
<context>
    <name>KVZSaveFile</name>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.
%2</source>
        <translation>El archivo %1 no se ha podido escribir.
%2</translation>
    </message>
</context>
<context>
    <name>KVZScriptDocument</name>
    <message>
        <source>zur&amp;uumlck</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>weiter</source>
        <translation>siguiente</translation>
    </message>
    <message>
        <source>Fotoalbum: </source>
        <translation>Álbum de fotos: </translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Actividades de obra importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Secuencias de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se han realizado probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y maquinaria:</translation>
    </message>
    <message>
        <source>Stillstandsgründe: </source>
        <translation>Motivos de la parada: </translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Mängel</source>
        <translation>Foto %1 de %2, defectos</translation>
    </message>
    <message>
        <source>Foto %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2, actividades de obra importantes</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Mängel</source>
        <translation>Foto %1 de %2 de defectos</translation>
    </message>
    <message>
        <source>Foto %1 von %2 aus Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2 de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Fotos de los defectos registrados</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Foto %1 de %2, defectos</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Fotos de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2, actividades de obra importantes</translation>
    </message>
</context>
<context>
    <name>KVZScriptEnv</name>
    <message>
        <source>Ein oder zwei Parameter erwartet (%1)</source>
        <translation>Se esperaban uno o dos parámetros (%1)</translation>
    </message>
    <message>
        <source>Der erste Parameter muss ein String sein</source>
        <translation>El primer parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Der zweite Parameter muss ein String sein</source>
        <translation>El segundo parámetro debe ser una cadena</translation>
    </message>
    <message>
        <source>Die Script-Datei %1 wurde nicht gefunden!</source>
        <translation>¡No se ha encontrado el archivo de script %1!</translation>
    </message>
    <message>
        <source>Layout-Datei auswählen</source>
        <translation>Elegir archivo de diseño</translation>
    </message>
    <message>
        <source>Fotoalbum Layout Dateien (*.js)</source>
        <translation>Archivos de diseño del álbum de fotos (*.js)</translation>
    </message>
    <message>
        <source>%1.pdf</source>
        <translation>%1.pdf</translation>
    </message>
    <message>
        <source>%1 - Bericht %2.pdf</source>
        <translation>%1 - Parte %2.pdf</translation>
    </message>
    <message>
        <source>%1 - Formular.pdf</source>
        <translation>%1 - Formulario.pdf</translation>
    </message>
    <message>
        <source>PDF erzeugen</source>
        <translation>Crear PDF</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Guardar archivo</translation>
    </message>
</context>
<context>
    <name>KVZScriptWatchdog</name>
    <message>
        <source>Script abgebrochen: Es belegte mehr als %1 MB Speicher.</source>
        <translation>Script detenido: ocupaba más de %1 MB de memoria.</translation>
    </message>
    <message>
        <source>Script läuft</source>
        <translation>Script en ejecución</translation>
    </message>
    <message>
        <source>Das Script %1 läuft seit %2 Sekunden, ohne fertig zu werden.

Soll es abgebrochen werden?</source>
        <translation>El script %1 lleva %2 segundos en ejecución sin terminar.

¿Desea detenerlo?</translation>
    </message>
    <message>
        <source>Script abgebrochen: Es lief %1 Sekunden, ohne fertig zu werden.</source>
        <translation>Script detenido: se ejecutó durante %1 segundos sin terminar.</translation>
    </message>
</context>
<context>
    <name>KVZSearchWidget</name>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Sie haben keinen Suchbegriff eingegeben!</source>
        <translation>¡No ha introducido ningún término de búsqueda!</translation>
    </message>
    <message>
        <source>Bautenstand</source>
        <translation>Estado de la obra</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Störungen</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Vermerke</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Bauablauf</source>
        <translation>Desarrollo de la obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Planlieferung</source>
        <translation>Entrega de planos</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y maquinaria</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Bericht %1</source>
        <translation>Parte %1</translation>
    </message>
    <message>
        <source>Probekörper</source>
        <translation>Probetas</translation>
    </message>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Die Berichte werden durchsucht.</source>
        <translation>Se están buscando los partes.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZSearchWidgetClass</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Búsqueda de texto completo</translation>
    </message>
    <message>
        <source>Suchtext</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier den gewünschten Suchtext ein und klicken Sie auf "Suchen".</source>
        <translation>Introduzca aquí el texto de búsqueda y haga clic en "Buscar".</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Ganzes Wort suchen</source>
        <translation>Buscar palabra completa</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung beachten</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Suchergebnis</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
</context>
<context>
    <name>KVZSizeConfigLayout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Standardeinstellung</source>
        <translation>Valor predeterminado</translation>
    </message>
</context>
<context>
    <name>KVZSketchSizeDialog</name>
    <message>
        <source>Bildgröße Skizzen</source>
        <translation>Tamaño de los croquis</translation>
    </message>
    <message>
        <source>Skizzenbreite (in Pixel):</source>
        <translation>Ancho del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>Skizzenhöhe (in Pixel):</source>
        <translation>Alto del croquis (en píxeles):</translation>
    </message>
    <message>
        <source>Hier stellen Sie die Skizzengröße ein, mit der neue Skizzen angelegt werden.
Mit höheren Werten steigt sowohl die Bildqualität als auch die Dateigröße.
</source>
        <translation>Aquí se define el tamaño con el que se crean los croquis nuevos.
Los valores más altos aumentan tanto la calidad de imagen como el tamaño del archivo.
</translation>
    </message>
</context>
<context>
    <name>KVZSpellChecker</name>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1</translation>
    </message>
    <message>
        <source>Anwender-Wörterbuch in %1 konnte nicht geöffnet werden.
(Evtl. fehlende Schreibrechte)
Hinzufügen des Wortes nicht möglich!</source>
        <translation>No se ha podido abrir el diccionario de usuario en %1.
(Posiblemente faltan permisos de escritura)
¡No es posible añadir la palabra!</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerCompleterTextEdit</name>
    <message>
        <source>Editor vergrößern</source>
        <translation>Ampliar editor</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerDialog</name>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Nicht im Wörterbuch:  </source>
        <translation>No está en el diccionario:  </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Ersetzen durch:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Alle ignorieren</source>
        <translation>Omitir todas</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ändern</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Alle ändern</source>
        <translation>Cambiar todas</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vorschläge:</source>
        <translation>Sugerencias:</translation>
    </message>
</context>
<context>
    <name>KVZSpellCheckerTextEdit</name>
    <message>
        <source>Die Rechtschreibprüfung ist beendet.</source>
        <translation>La corrección ortográfica ha finalizado.</translation>
    </message>
    <message>
        <source>Die Rechtschreibprüfung konnte keinen Fehler finden.</source>
        <translation>La corrección ortográfica no ha encontrado ningún error.</translation>
    </message>
    <message>
        <source>Rechtschreibprüfung</source>
        <translation>Corrección ortográfica</translation>
    </message>
    <message>
        <source>Zum Wörterbuch hinzufügen</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Rechtschreibung prüfen</source>
        <translation>Revisar ortografía</translation>
    </message>
</context>
<context>
    <name>KVZSplash</name>
    <message>
        <source>Bautagebuch</source>
        <translation>Diario de obra</translation>
    </message>
</context>
<context>
    <name>KVZSqlTableModel</name>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal en obra</translation>
    </message>
    <message>
        <source>Verzüge</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Bilder Leistungsstand</source>
        <translation>Fotos del avance de los trabajos</translation>
    </message>
    <message>
        <source>Bilder Mängel</source>
        <translation>Fotos de defectos</translation>
    </message>
    <message>
        <source>Bilder Behinderungen</source>
        <translation>Fotos de impedimentos</translation>
    </message>
    <message>
        <source>Weisungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Actividades de obra</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Übergaben</source>
        <translation>Entregas</translation>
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
        <translation>Empresa1</translation>
    </message>
    <message>
        <source>Firma2</source>
        <translation>Empresa2</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Telefon-Notizen</source>
        <translation>Notas telefónicas</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen</source>
        <translation>Notificaciones de reparos</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen</source>
        <translation>Equipos y maquinaria</translation>
    </message>
    <message>
        <source>Bilder Baumaßnahmen</source>
        <translation>Fotos de actividades de obra</translation>
    </message>
    <message>
        <source>Bilder Baustoffe</source>
        <translation>Fotos de materiales</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Drag&amp;Drop-Fehler</source>
        <translation>Error de Drag&amp;Drop</translation>
    </message>
    <message>
        <source>Sie können nur einzelne Bilder oder geschlossene Bereiche verschieben!</source>
        <translation>¡Solo puede mover fotos individuales o rangos contiguos!</translation>
    </message>
    <message>
        <source>Adressliste</source>
        <translation>Lista de direcciones</translation>
    </message>
    <message>
        <source>Empfänger</source>
        <translation>Destinatarios</translation>
    </message>
</context>
<context>
    <name>KVZSyncListDialog</name>
    <message>
        <source>Automatische Synchronisation</source>
        <translation>Sincronización automática</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Doppelklick auf einen Dateinamen öffnet die Datei.
</source>
        <translation>Haga doble clic en un nombre de archivo para abrirlo.
</translation>
    </message>
    <message>
        <source>Für folgende Dateien ist die automatische Synchronisation eingeschaltet:
</source>
        <translation>La sincronización automática está activada para los siguientes archivos:
</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zunächst eine Datei aus.</source>
        <translation>Seleccione primero un archivo.</translation>
    </message>
</context>
<context>
    <name>KVZSyncShortHelpDialog</name>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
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
Sincronización de archivos Kelvodex con un dispositivo móvil (smartphone, tableta)

Requisitos:
 1. Necesita una cuenta en la nube (Dropbox o Google Drive).
 2. Configure en su ordenador un programa que mantenga una carpeta sincronizada con
    la nube (para Dropbox, el software de Dropbox).
 3. Elija la nube en 'Sincronización-&gt;Automática-&gt;Seleccionar nube'; si no se encuentra
    su carpeta, elíjala usted mismo allí.
 4. Instale la app de la nube en su dispositivo móvil.
 5. Instale la "app Tramveld" en su dispositivo móvil.

Sincronización de archivos Kelvodex existentes:
 1. Abra el archivo Kelvodex con el "software de Tramveld".
 2. En el menú, haga clic en 'Sincronización' y después en 'Automática'.
 3. Haga clic en 'Activar la sincronización con la nube para el archivo Kelvodex abierto'.
 4. Inicie la app en su dispositivo móvil.
 5. Elija 'Sincronización'.
 6. Elija la nube.
 7. Elija el archivo en la lista de archivos y descárguelo.
 8. El archivo ya está listo para editarlo en el dispositivo móvil.
 9. Cuando termine de editarlo, vuelva a subir el archivo.
10. El ordenador sincroniza el archivo automáticamente hasta que usted desactive
    la sincronización para ese archivo.
11. Repita los pasos 1-9 para tantos archivos Kelvodex como desee.

Sincronización de archivos Kelvodex creados en el dispositivo móvil:
 1. Cree el archivo Kelvodex en el dispositivo móvil y súbalo mediante
    'Sincronización'.
 2. En el ordenador, haga clic en el menú en 'Sincronización' y después en 'Automática'.
 3. Haga clic en 'Importación inicial de un archivo Kelvodex desde otro dispositivo a través de la nube' y siga
    las instrucciones.

ADVERTENCIA
Asegúrese de que un archivo Kelvodex NUNCA se edite a la vez en los dos dispositivos,
ya que de lo contrario se produce un conflicto.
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
Sincronización de archivos Kelvodex con un portátil

Requisitos:
 1. Necesita una cuenta en la nube (Dropbox o Google Drive).
 2. Configure en su ordenador y en su portátil un programa que mantenga una carpeta
    sincronizada con la nube (para Dropbox, el software de Dropbox).
 3. En ambos dispositivos, elija la nube en 'Sincronización-&gt;Automática-&gt;Seleccionar nube';
    si no se encuentra su carpeta, elíjala usted mismo allí.

Sincronización de archivos Kelvodex existentes:
 1. En el ordenador, abra el archivo Kelvodex con el "software de Tramveld".
 2. En el menú, haga clic en 'Sincronización' y después en 'Automática'.
 3. Haga clic en 'Activar la sincronización con la nube para el archivo Kelvodex abierto'.
 4. En el portátil, inicie el "software de Tramveld".
 5. En el menú, haga clic en 'Sincronización', 'Automática' y después en
    'Importación inicial de un archivo Kelvodex desde otro dispositivo a través de la nube'.
 6. El archivo ya está listo para editarlo en el portátil.
 7. El archivo se sincroniza automáticamente hasta que usted desactive la sincronización;
    desactívela en los dos dispositivos.
 8. Repita los pasos 1-6 para tantos archivos Kelvodex como desee.

Sincronización de archivos Kelvodex creados en el portátil:
 1. Cree el archivo Kelvodex en el portátil y ábralo con el "software de Tramveld".
 2. En el menú, haga clic en 'Sincronización' y después en 'Automática'.
 3. Haga clic en 'Activar la sincronización con la nube para el archivo Kelvodex abierto'.
 4. En el ordenador, inicie el "software de Tramveld".
 5. En el menú, haga clic en 'Sincronización', 'Automática' y después en
    'Importación inicial de un archivo Kelvodex desde otro dispositivo a través de la nube'.
 6. El archivo ya está listo para editarlo en el ordenador.
 7. El archivo se sincroniza automáticamente hasta que usted desactive la sincronización;
    desactívela en los dos dispositivos.
 8. Repita los pasos 1-6 para tantos archivos Kelvodex como desee.

ADVERTENCIA
Asegúrese de que un archivo Kelvodex NUNCA se edite a la vez en los dos dispositivos,
ya que de lo contrario se produce un conflicto.
</translation>
    </message>
    <message>
        <source>
Sie müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation-&gt;Automatisch-&gt;Google Drive Ordner ändern), wenn Sie

- über ein anderes Google Drive Konto synchronisieren wollen

- Ihr Google Drive in einem anderen Ordner abgleichen lassen.
</source>
        <translation>
Debe cambiar la carpeta de Google Drive en Kelvodex (Sincronización-&gt;Automática-&gt;Cambiar carpeta de Google Drive) si

- desea sincronizar a través de otra cuenta de Google Drive

- sincroniza su Google Drive en otra carpeta.
</translation>
    </message>
</context>
<context>
    <name>KVZSynchronisationMailDialog</name>
    <message>
        <source>E-Mail zur Synchronisation</source>
        <translation>Correo electrónico para la sincronización</translation>
    </message>
    <message>
        <source>Hier die E-Mail-Adressen der Bauleiter eingeben.
Mehrere Empfänger mit Komma oder Semikolon trennen.</source>
        <translation>Introduzca aquí las direcciones de correo electrónico de los jefes de obra.
Separe varios destinatarios con comas o punto y coma.</translation>
    </message>
    <message>
        <source>Hier den Betreff der E-Mail eingeben.</source>
        <translation>Introduzca aquí el asunto del correo electrónico.</translation>
    </message>
    <message>
        <source>Hier den Text der E-Mail eingeben.</source>
        <translation>Introduzca aquí el texto del correo electrónico.</translation>
    </message>
    <message>
        <source>Standardtext wiederherstellen</source>
        <translation>Restaurar texto predeterminado</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Empfänger der E-Mail:</source>
        <translation>Destinatarios del correo electrónico:</translation>
    </message>
    <message>
        <source>Betreff der E-Mail:</source>
        <translation>Asunto del correo electrónico:</translation>
    </message>
    <message>
        <source>Inhalt der E-Mail:</source>
        <translation>Texto del correo electrónico:</translation>
    </message>
    <message>
        <source>Tramveld Synchronisation: %1 vom %2 Uhr</source>
        <translation>Sincronización Tramveld: %1 del %2 h</translation>
    </message>
    <message>
        <source>Tramveld Synchronisation: %1 Stammdaten vom %2 Uhr</source>
        <translation>Sincronización Tramveld: datos maestros de %1 del %2 h</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befindet sich das Tramveld Kelvodex %1 vom %2 Uhr zur Synchronisation mit anderen Geräten und Weiterbearbeitung.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

les enviamos adjunto el archivo Kelvodex de Tramveld %1 del %2 h para sincronizarlo con otros dispositivos y seguir editándolo.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Sehr geehrte Damen und Herren,

anbei befinden sich die aktuellen Stammdaten für das Tramveld Kelvodex %1 vom %2 Uhr zur Synchronisation mit anderen Geräten.

Mit freundlichen Grüßen

Die Bauleitung</source>
        <translation>Estimados señores:

les enviamos adjuntos los datos maestros actuales del archivo Kelvodex de Tramveld %1 del %2 h para sincronizarlos con otros dispositivos.

Atentamente

La dirección de obra</translation>
    </message>
    <message>
        <source>Folgende Empfänger sind keine gültigen E-Mail Adressen

</source>
        <translation>Los siguientes destinatarios no son direcciones de correo electrónico válidas

</translation>
    </message>
    <message>
        <source>E-Mail Empfänger fehlerhaft</source>
        <translation>Destinatarios de correo electrónico no válidos</translation>
    </message>
    <message>
        <source>Ignorieren</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Korrigieren</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>E-Mail zurücksetzen</source>
        <translation>Restablecer correo electrónico</translation>
    </message>
    <message>
        <source>Möchten Sie den Inhalt und den Betreff der E-Mail wirklich zurücksetzen?</source>
        <translation>¿Desea realmente restablecer el texto y el asunto del correo electrónico?</translation>
    </message>
</context>
<context>
    <name>KVZTableView</name>
    <message>
        <source>Eintrag hinzufügen</source>
        <translation>Añadir entrada</translation>
    </message>
    <message>
        <source>Eintrag entfernen</source>
        <translation>Quitar entrada</translation>
    </message>
    <message>
        <source>Tabelle vergrößern</source>
        <translation>Ampliar tabla</translation>
    </message>
    <message>
        <source>Doppelklick für neue Zeile</source>
        <translation>Doble clic para una fila nueva</translation>
    </message>
    <message>
        <source>Soll der gewählte Eintrag tatsächlich entfernt werden?</source>
        <translation>¿Desea realmente quitar la entrada seleccionada?</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de la base de datos de documentos</translation>
    </message>
    <message>
        <source>Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein eingegebener Wert leert die Zeiten.</source>
        <translation>Este valor se calcula a partir de las horas de la fila. Un valor introducido aquí vacía las horas.</translation>
    </message>
    <message>
        <source>Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein Doppelklick oder F2 öffnet ihn zur Eingabe; ein eingegebener Wert leert die Zeiten.</source>
        <translation>Este valor se calcula a partir de las horas de la fila. Un doble clic o F2 lo abre para introducirlo; un valor introducido vacía las horas.</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst eine Zelle: mit einem Klick, den Pfeiltasten oder der Tabulatortaste.</source>
        <translation>Elija primero una celda: con un clic, las teclas de flecha o la tecla Tab.</translation>
    </message>
    <message>
        <source>Bitte legen Sie mit „+“ oder einem Doppelklick eine Zeile an.</source>
        <translation>Añada una fila con «+» o un doble clic.</translation>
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
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KVZTextEditComboBox</name>
    <message>
        <source>Wählen Sie den Mangel aus, dem das Foto zugeordnet werden soll.</source>
        <translation>Seleccione el defecto al que se asignará la foto.</translation>
    </message>
    <message>
        <source>&lt;p style='white-space:pre'&gt;&lt;b&gt;Ein Foto einem vorhandenen Mangel zuordnen:&lt;/b&gt;&lt;br&gt;Wählen Sie einen Mangel durch Klick auf den Pfeil rechts oben in diesem Feld.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Zuordnung wieder aufheben:&lt;/b&gt;&lt;br&gt;Löschen Sie den Text im Feld Mängelbeschreibung.&lt;br&gt;&lt;br&gt;&lt;b&gt;Einen neuen Mangel erfassen:&lt;/b&gt;&lt;br&gt;Geben Sie eine neue Mängelbeschreibung ein. Das Foto wird dem neuen Mangel zugeordnet.&lt;br&gt;&lt;br&gt;&lt;b&gt;Die Mängelbeschreibung ändern:&lt;/b&gt;&lt;br&gt;Ändern Sie den Mängelbeschreibungstext.&lt;br&gt;Der Mängelbeschreibungstext wird im Mangel&lt;br&gt;und bei allen dem Mangel zugeordneten Fotos geändert.</source>
        <translation>&lt;p style='white-space:pre'&gt;&lt;b&gt;Asignar una foto a un defecto existente:&lt;/b&gt;&lt;br&gt;Seleccione un defecto haciendo clic en la flecha de la esquina superior derecha de este campo.&lt;br&gt;&lt;br&gt;&lt;b&gt;Anular la asignación:&lt;/b&gt;&lt;br&gt;Borre el texto del campo Descripción del defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Registrar un defecto nuevo:&lt;/b&gt;&lt;br&gt;Introduzca una nueva descripción del defecto. La foto se asigna al nuevo defecto.&lt;br&gt;&lt;br&gt;&lt;b&gt;Cambiar la descripción del defecto:&lt;/b&gt;&lt;br&gt;Modifique el texto de la descripción del defecto.&lt;br&gt;La descripción se cambia en el defecto&lt;br&gt;y en todas las fotos asignadas a él.</translation>
    </message>
</context>
<context>
    <name>KVZTextEditComboBoxTextEdit</name>
    <message>
        <source>Mängel-Auswahlliste öffnen</source>
        <translation>Abrir lista de selección de defectos</translation>
    </message>
</context>
<context>
    <name>KVZTextEditor</name>
    <message>
        <source>So geben Sie im Texteditor ein Symbol ein:</source>
        <translation>Cómo introducir un símbolo en el editor de texto:</translation>
    </message>
    <message>
        <source>Öffnen Sie die Zeichentabelle Ihres Desktops (im Anwendungsmenü unter Zubehör).</source>
        <translation>Abra el mapa de caracteres de su escritorio (en el menú de aplicaciones, en Accesorios).</translation>
    </message>
    <message>
        <source>Wählen Sie ein Zeichen aus und kopieren Sie es.</source>
        <translation>Seleccione un carácter y cópielo.</translation>
    </message>
    <message>
        <source>Klicken Sie in den Textbereich des Texteditors.</source>
        <translation>Haga clic en el área de texto del editor de texto.</translation>
    </message>
    <message>
        <source>Fügen Sie das Zeichen mit Strg+V in den Texteditor ein.</source>
        <translation>Pegue el carácter en el editor de texto con Ctrl+V.</translation>
    </message>
    <message>
        <source>Ist keine Zeichentabelle installiert, finden Sie sie in der Software-Verwaltung Ihres Desktops.</source>
        <translation>Si no tiene instalado ningún mapa de caracteres, lo encontrará en el gestor de software de su escritorio.</translation>
    </message>
    <message>
        <source>Text eingeben</source>
        <translation>Introducir texto</translation>
    </message>
    <message>
        <source>Text bearbeiten</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Symbol erstellen</source>
        <translation>Crear símbolo</translation>
    </message>
    <message>
        <source>Eigenes Symbol erstellen</source>
        <translation>Crear símbolo propio</translation>
    </message>
    <message>
        <source>Textfarbe wählen</source>
        <translation>Elegir color del texto</translation>
    </message>
    <message>
        <source>Änderungen verwerfen</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>Möchten Sie die Änderungen tatsächlich verwerfen?</source>
        <translation>¿Desea realmente descartar los cambios?</translation>
    </message>
</context>
<context>
    <name>KVZTimeEdit</name>
    <message>
        <source>Uhrzeit auswählen</source>
        <translation>Seleccionar hora</translation>
    </message>
    <message>
        <source>Bitte geben Sie die Uhrzeit im Format h:mm zwischen 0:00 und 23:59 ein, z. B. 7:30.</source>
        <translation>Introduzca la hora con el formato h:mm entre 0:00 y 23:59, p. ej. 7:30.</translation>
    </message>
</context>
<context>
    <name>KVZTimeRecordingWidget</name>
    <message>
        <source>Bis dahin hat die Zeile keine Mannstunden und zählt nicht zur Gesamtsumme.</source>
        <translation>Hasta entonces la fila no tiene horas-hombre y no cuenta en el total general.</translation>
    </message>
</context>
<context>
    <name>KVZTimeRecordingWidgetClass</name>
    <message>
        <source>Personen- und Zeiterfassung zur Baustellenbesetzung</source>
        <translation>Registro de personas y horas del personal en obra</translation>
    </message>
    <message>
        <source>Gesamtsumme</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Mannstunden</source>
        <translation>Horas-hombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Baustellenbesetzung und Zeiterfassung</source>
        <translation>Personal en obra y registro de horas</translation>
    </message>
</context>
<context>
    <name>KVZTipsWidget</name>
    <message>
        <source>Starthilfe</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Beim Start anzeigen</source>
        <translation>Mostrar al iniciar</translation>
    </message>
    <message>
        <source>Tipps anzeigen</source>
        <translation>Mostrar consejos</translation>
    </message>
    <message>
        <source>&lt;span style=" font-weight:600;"&gt;Willkommen!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;Wie möchten Sie beginnen?&lt;span style=" line-height:1.5;"&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="openDemoProject"&gt;Musterprojekt öffnen&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="startHelp"&gt;Kurzlehrgang starten&lt;/a&gt;</source>
        <translation>&lt;span style=" font-weight:600;"&gt;¡Bienvenido!&lt;/span&gt;&lt;br /&gt;&lt;br /&gt;¿Cómo desea empezar?&lt;span style=" line-height:1.5;"&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="openDemoProject"&gt;Abrir proyecto de ejemplo&lt;/a&gt;&lt;br /&gt;&lt;br /&gt;            &lt;a href="startHelp"&gt;Iniciar el curso breve&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;br /&gt;&lt;br /&gt;            &lt;a href="startProgram"&gt;Direkt zum Programm&lt;/a&gt;&lt;/span&gt;</source>
        <translation>&lt;br /&gt;&lt;br /&gt;            &lt;a href="startProgram"&gt;Ir directamente al programa&lt;/a&gt;&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über das entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung.</source>
        <translation>Nota: para obtener ayuda sobre un campo de entrada, sitúe el puntero del ratón sobre él; aparecerá una breve descripción.</translation>
    </message>
    <message>
        <source>Als Bauleiter kritisieren Sie oftmals die Arbeit anderer. Kritisieren Sie die Sache, nie die Person.</source>
        <translation>Como jefe de obra, a menudo tiene que criticar el trabajo de otros. Critique el asunto, nunca a la persona.</translation>
    </message>
    <message>
        <source>Müssen Sie deutliche Kritik an der Leistung anderer üben, so tun Sie dies möglichst unter vier Augen. Vor Zuschauern verteidigt sich jeder hartnäckiger.</source>
        <translation>Si tiene que criticar con claridad el trabajo de otros, hágalo a ser posible en privado. Delante de otros, todo el mundo se defiende con más obstinación.</translation>
    </message>
    <message>
        <source>Um bei erforderlicher Kritik den anderen nicht sofort in eine Abwehrhaltung zu treiben, kann man mit anerkennenden Worten beginnen: "Die Schalung steht sauber, an der Bewehrung müssen wir noch nacharbeiten."</source>
        <translation>Para que una crítica necesaria no ponga enseguida al otro a la defensiva, puede empezar con palabras de reconocimiento: "El encofrado está impecable; en la armadura todavía tenemos que repasar algunas cosas."</translation>
    </message>
    <message>
        <source>Jeder möchte in einer Auseinandersetzung derjenige sein, der Recht behält. Lassen Sie Ihrem Gegenüber einen Weg, ohne Gesichtsverlust einzulenken.</source>
        <translation>En una discusión, todos quieren ser quien tiene razón. Deje a su interlocutor una salida para ceder sin quedar mal.</translation>
    </message>
    <message>
        <source>Damit bei notwendigen Korrekturen Ihr Gegenüber das Gesicht wahren kann, können Sie versuchen ihn die Korrektur selbst vornehmen zu lassen, indem Sie ihn nur an das Problem heranführen:
"Wie schließen wir hier an die Abdichtung an?"</source>
        <translation>Para que su interlocutor no quede mal cuando haya que corregir algo, intente que sea él mismo quien haga la corrección, llevándolo simplemente hasta el problema:
"¿Cómo enlazamos aquí con la impermeabilización?"</translation>
    </message>
    <message>
        <source>Anordnungen, die den Betroffenen zu einem Mehraufwand veranlassen sollen, brauchen Durchsetzungskraft und Autorität. Begründen Sie sie kurz und bleiben Sie dabei.</source>
        <translation>Las órdenes que suponen un trabajo adicional para el afectado requieren firmeza y autoridad. Justifíquelas brevemente y manténgase firme.</translation>
    </message>
    <message>
        <source>Gespräche über Privates, Intimes oder Witzeleien können die Autorität reduzieren. Bleiben Sie freundlich, aber sachlich.</source>
        <translation>Las conversaciones sobre asuntos privados o íntimos, o las bromas, pueden restarle autoridad. Sea amable, pero profesional.</translation>
    </message>
    <message>
        <source>Auf Bildung und akademische Grade kann man zurecht stolz sein. Auf der Baustelle überzeugen Sie jedoch durch Sachkenntnis und Verlässlichkeit.</source>
        <translation>Es lógico estar orgulloso de la formación y los títulos académicos. Sin embargo, en la obra convencerá por sus conocimientos y su fiabilidad.</translation>
    </message>
    <message>
        <source>Sprechen Sie langsam und in kurzen, einfachen Sätzen. So werden Anweisungen auch bei Lärm und Zeitdruck verstanden.</source>
        <translation>Hable despacio y con frases cortas y sencillas. Así se entienden las instrucciones incluso con ruido y prisas.</translation>
    </message>
    <message>
        <source>Ist eine Diskussion unvermeidlich, verzichten Sie auf Formulierungen, die den anderen herabwürdigen:
"Das weiß doch jeder!" oder "Das habe ich Ihnen schon dreimal gesagt!"</source>
        <translation>Si una discusión es inevitable, evite expresiones que menosprecien al otro:
"¡Eso lo sabe todo el mundo!" o "¡Ya se lo he dicho tres veces!"</translation>
    </message>
    <message>
        <source>Wiederholen Sie Ihre Forderungen, ohne dabei ungehalten oder gar wütend zu werden. Ruhige Beharrlichkeit wirkt stärker als Lautstärke.</source>
        <translation>Repita sus exigencias sin impacientarse ni, mucho menos, enfadarse. La insistencia tranquila es más eficaz que levantar la voz.</translation>
    </message>
    <message>
        <source>Vergessen Sie Sprichworte wie "Der Ton macht die Musik" nicht: Auf der Baustelle gelten sie genauso wie im Büro.</source>
        <translation>No olvide refranes como "Lo cortés no quita lo valiente": en la obra valen tanto como en la oficina.</translation>
    </message>
    <message>
        <source>Wenn fremdsprachigen Bautätigen in Anbetracht Ihrer Anweisungen plötzlich die Deutschkenntnisse verloren gehen, scheuen Sie sich nicht davor, auf einen deutschsprachigen Ansprechpartner zu bestehen.</source>
        <translation>Si a los trabajadores de otras lenguas se les olvida de repente el español ante sus instrucciones, no dude en exigir un interlocutor que hable español.</translation>
    </message>
    <message>
        <source>Durch Lob können Sie Motivation herbeiführen, tragen Sie jedochnicht zu dick auf, sonst werden Sie schnell unglaubwürdig.</source>
        <translation>Los elogios motivan, pero no exagere, o perderá credibilidad rápidamente.</translation>
    </message>
    <message>
        <source>Verstöße gegen Vorschriften werden oft mit der Frage nach dem Sinn der Vorschrift begründet:
Erklären Sie den Sinn, wenn Sie ihn kennen; die Vorschrift gilt in jedem Fall.</source>
        <translation>Los incumplimientos de las normas suelen justificarse cuestionando el sentido de la norma:
Explique su sentido si lo conoce; la norma se aplica en cualquier caso.</translation>
    </message>
    <message>
        <source>Abweichungen von Vorschriften werden oft über lange Zeiträume mittels Salami-Taktik etabliert:
Achten Sie von Anfang an auf die Einhaltung, auch bei kleinen Abweichungen.</source>
        <translation>Las desviaciones de las normas suelen implantarse poco a poco durante largos periodos, con la táctica del salami:
Exija su cumplimiento desde el principio, incluso ante pequeñas desviaciones.</translation>
    </message>
    <message>
        <source>Diskussionen sind zeitraubend und oftmals erfolglos. Halten Sie Entscheidungen fest und verweisen Sie darauf.</source>
        <translation>Las discusiones llevan mucho tiempo y a menudo no sirven de nada. Deje constancia de las decisiones y remítase a ellas.</translation>
    </message>
    <message>
        <source>Trotz der Rauheit der Baustelle sollte man seinen Mitmenschen stets mit Höflichkeit und Achtung begegnen.</source>
        <translation>Por dura que sea la obra, trate siempre a los demás con cortesía y respeto.</translation>
    </message>
    <message>
        <source>Bauen Sie Sympathie und Vertrauen auf, indem Sie Gemeinsamkeiten verdeutlichen:
"Wir wollen beide, dass der Bau pünktlich und mängelfrei fertig wird."</source>
        <translation>Gánese la simpatía y la confianza destacando lo que tienen en común:
"Los dos queremos que la obra se termine a tiempo y sin defectos."</translation>
    </message>
    <message>
        <source>Ist Ihr Gegenüber mit allen Wassern gewaschen, jemand, der Anweisungen selten vorbehaltlos ausführt, dann kann es manchmal sinnvoll sein, hart heranzugehen:
Setzen Sie klare Fristen und dokumentieren Sie diese im Bautagebuch.</source>
        <translation>Si su interlocutor se las sabe todas y rara vez cumple las instrucciones sin reservas, a veces puede ser conveniente mostrarse firme:
Fije plazos claros y déjelos registrados en el diario de obra.</translation>
    </message>
</context>
<context>
    <name>KVZTipsWidgetClass</name>
    <message>
        <source>Tipps und Tricks</source>
        <translation>Trucos y consejos</translation>
    </message>
    <message>
        <source>Tipps beim Starten anzeigen</source>
        <translation>Mostrar consejos al iniciar</translation>
    </message>
    <message>
        <source>Nächster Tipp</source>
        <translation>Siguiente consejo</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>KVZUpdateDialog</name>
    <message>
        <source>Der Update-Server ist nicht erreichbar.
Bitte versuchen sie es später erneut.</source>
        <translation>No se puede acceder al servidor de actualizaciones.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Versionsdatei!
Bitte wenden Sie sich an den Support.</source>
        <translation>¡Error al leer el archivo de versión!
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Versionsdatei!
Es wurde kein Versionseintrag für MacOS gefunden.
Bitte wenden Sie sich an den Support.</source>
        <translation>¡Error al leer el archivo de versión!
No se ha encontrado ninguna entrada de versión para MacOS.
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Fehler bei der Versionsprüfung!
Fehlercode: %1
Bitte wenden Sie sich an den Support.</source>
        <translation>¡Error al comprobar la versión!
Código de error: %1
Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Ihr Kelvodex ist auf dem neuesten Stand.</source>
        <translation>Su Kelvodex está actualizado.</translation>
    </message>
    <message>
        <source>Kelvodex MacOS
Installiert: %1
Verfügbar: %2</source>
        <translation>Kelvodex MacOS
Instalada: %1
Disponible: %2</translation>
    </message>
    <message>
        <source>Der Update-Server ist nicht erreichbar.
Bitte beachten Sie, dass für die Prüfung auf Updates eine Internetverbindung erforderlich ist.
</source>
        <translation>No se puede acceder al servidor de actualizaciones.
Tenga en cuenta que para buscar actualizaciones se necesita una conexión a Internet.
</translation>
    </message>
    <message>
        <source>Mit OK wird der Download der Setup-Datei %1 gestartet.
Bitte schließen Sie danach das Programm Kelvodex, öffnen Sie die Setup-Datei und kopieren Sie die App daraus in den Programme-Ordner.</source>
        <translation>Al pulsar Aceptar se inicia la descarga del archivo de instalación %1.
A continuación, cierre Kelvodex, abra el archivo de instalación y copie la app en la carpeta Aplicaciones.</translation>
    </message>
    <message>
        <source>Der Download der Setup-Datei ist fehlgeschlagen.
Mit OK wird die Download-Seite geöffnet.</source>
        <translation>La descarga del archivo de instalación ha fallado.
Al pulsar Aceptar se abre la página de descarga.</translation>
    </message>
    <message>
        <source>Das Öffnen der Download-Seite&lt;br&gt;%1&lt;br&gt;ist fehlgeschlagen.</source>
        <translation>La apertura de la página de descarga&lt;br&gt;%1&lt;br&gt;ha fallado.</translation>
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
        <translation>Hay una nueva versión del programa disponible:</translation>
    </message>
    <message>
        <source>Diese Meldung nicht mehr anzeigen</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Update...</source>
        <translation>Actualizar...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>KVZWorkShift</name>
    <message>
        <source>Die Pausen von %1 min müssen kürzer sein als die Zeit von %2 bis %3 (%4 Std.).</source>
        <translation>Las pausas de %1 min deben ser más cortas que el tiempo de %2 a %3 (%4 h).</translation>
    </message>
</context>
<context>
    <name>KVZXmlSettingsFormat</name>
    <message>
        <source>Die Datei enthält in Zeile %1 eine Dokumenttypdefinition.</source>
        <translation>En la línea %1, el archivo contiene una definición de tipo de documento.</translation>
    </message>
    <message>
        <source>Die Datei ist in Zeile %1 kein gültiges XML-Dokument:
%2</source>
        <translation>En la línea %1, el archivo no es un documento XML válido:
%2</translation>
    </message>
    <message>
        <source>In Zeile %1 sind die Elemente tiefer als %2 Ebenen verschachtelt.</source>
        <translation>En la línea %1, los elementos están anidados a más de %2 niveles.</translation>
    </message>
    <message>
        <source>In Zeile %1 hat eine Liste mehr als %2 Einträge.</source>
        <translation>En la línea %1, una lista tiene más de %2 entradas.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ein Elementname länger als %2 Zeichen.</source>
        <translation>En la línea %1, un nombre de elemento tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>Ungültiger Elementname in Zeile %1.</source>
        <translation>Nombre de elemento no válido en la línea %1.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Zeichen.</source>
        <translation>El archivo es demasiado grande: hasta la línea %1 contiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß: Bis Zeile %1 enthält sie mehr als %2 Werte.</source>
        <translation>El archivo es demasiado grande: hasta la línea %1 contiene más de %2 valores.</translation>
    </message>
    <message>
        <source>In Zeile %1 passt die Größe einer Liste nicht zu ihren Einträgen.</source>
        <translation>En la línea %1, el tamaño de una lista no coincide con sus entradas.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ein Wert länger als %2 Zeichen.</source>
        <translation>En la línea %1, un valor tiene más de %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>KvzExportoptionsDialogClass</name>
    <message>
        <source>Firmenliste export</source>
        <translation>Exportación de la lista de empresas</translation>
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
        <translation>abajo</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>verfügbare Felder</source>
        <translation>campos disponibles</translation>
    </message>
    <message>
        <source>Ausgewählte Felder</source>
        <translation>Campos seleccionados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <translation>Separador:</translation>
    </message>
    <message>
        <source>Hier können Sie einstellen, welche Felder exportiert werden</source>
        <translation>Aquí puede ajustar qué campos se exportan</translation>
    </message>
    <message>
        <source>Am Bau beteiligte Personen</source>
        <translation>Personas que participan en la obra</translation>
    </message>
    <message>
        <source>Gewerke / Baufirmen</source>
        <translation>Gremios / empresas constructoras</translation>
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
        <translation>El archivo de diccionario %1 no existe.</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Registro de horas</translation>
    </message>
    <message>
        <source>Personen</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Bau-Besetzung</source>
        <translation>Personal en obra</translation>
    </message>
    <message>
        <source>Bauleiter</source>
        <translation>Jefe de obra</translation>
    </message>
    <message>
        <source>Polier/e</source>
        <translation>Encargado(s)</translation>
    </message>
    <message>
        <source>Vorarbeiter</source>
        <translation>Capataz</translation>
    </message>
    <message>
        <source>Facharbeiter</source>
        <translation>Oficial</translation>
    </message>
    <message>
        <source>Helfer</source>
        <translation>Peón</translation>
    </message>
    <message>
        <source>Ihre QT-Installation unterstützt SQLITE nicht. Bitte kontaktieren Sie den Softwarehersteller.</source>
        <translation>Su instalación de QT no admite SQLITE. Póngase en contacto con el fabricante del software.</translation>
    </message>
    <message>
        <source>Aufruf: %1 [Optionen] [DATEI]
Öffnet das Bautagebuch DATEI (.kz2) oder importiert die Austauschdatei DATEI (.kze) in das Bautagebuch, zu dem sie gehört.

Optionen:
  -file DATEI  öffnet DATEI wie oben
  --           was folgt, ist ein Dateiname, auch wenn es mit - beginnt
  -h, --help   zeigt diese Hilfe
  --version    zeigt die Version</source>
        <translation>Uso: %1 [opciones] [ARCHIVO]
Abre el diario de obra ARCHIVO (.kz2) o importa el archivo de intercambio ARCHIVO (.kze) en el diario de obra al que pertenece.

Opciones:
  -file ARCHIVO  abre ARCHIVO como arriba
  --             lo que sigue es un nombre de archivo, aunque empiece por -
  -h, --help     muestra esta ayuda
  --version      muestra la versión</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch es ist keine Anzeige eingestellt (DISPLAY).</source>
        <translation>Kelvodex necesita un entorno gráfico, pero no hay ninguna pantalla configurada (DISPLAY).</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch die eingestellte Anzeige ist nicht erreichbar.</source>
        <translation>Kelvodex necesita un entorno gráfico, pero no se puede acceder a la pantalla configurada.</translation>
    </message>
    <message>
        <source>Kelvodex braucht eine grafische Oberfläche, doch das Fenstersystem „%1“ lässt sich nicht starten.</source>
        <translation>Kelvodex necesita un entorno gráfico, pero no se puede iniciar el sistema de ventanas «%1».</translation>
    </message>
</context>
<context>
    <name>PDFReaderTimer</name>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Firmenliste nach Pocket PC exportieren</source>
        <translation>Exportar lista de empresas a Pocket PC</translation>
    </message>
    <message>
        <source>Export-Dateien (*.kzm)</source>
        <translation>Archivos de exportación (*.kzm)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Die Datei
%1
ist so stark beschädigt, dass sie nicht geöffnet werden kann.
Stellen Sie ein Backup oder eine Sicherungskopie dieser Datei wieder her.</source>
        <translation>El archivo
%1
está tan dañado que no se puede abrir.
Restaure una copia de seguridad de este archivo.</translation>
    </message>
    <message>
        <source>Datenbankfehler</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Datenbankfehler Dokumente-Datenbank</source>
        <translation>Error de la base de datos de documentos</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht angelegt werden.</source>
        <translation>No se ha podido crear la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokumente-Datenbank konnte nicht geöffnet werden.</source>
        <translation>No se ha podido abrir la base de datos de documentos.</translation>
    </message>
    <message>
        <source>Dokument importieren</source>
        <translation>Importar documento</translation>
    </message>
    <message>
        <source>Die Dokument-Datei %1 kann aufgrund der Dateigröße (%2 MB) nicht importiert werden.
Die maximale Dateigröße für den Import von Dokumenten beträgt %3 MB.
</source>
        <translation>El archivo de documento %1 no se puede importar debido a su tamaño (%2 MB).
El tamaño máximo de archivo para importar documentos es de %3 MB.
</translation>
    </message>
    <message>
        <source>Dateifehler</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source>Die externe Dokumentendatei %1 konnte aufgrund eines Lesefehlers nicht importiert werden.
</source>
        <translation>El archivo de documento externo %1 no se ha podido importar debido a un error de lectura.
</translation>
    </message>
    <message>
        <source>Folgende externe Dokumente konnten nicht importiert werden, da sie nicht existieren:

</source>
        <translation>Los siguientes documentos externos no se han podido importar porque no existen:

</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht in %2 umbenannt werden.</source>
        <translation>No se ha podido cambiar el nombre del archivo %1 a %2.</translation>
    </message>
    <message>
        <source>Fehler beim Kopieren der Backup-Datei %1.</source>
        <translation>Error al copiar la copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Löschen der Datei
%1
 fehlgeschlagen.</source>
        <translation>La eliminación del archivo
%1
 ha fallado.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.</source>
        <translation>No se ha podido abrir el archivo porque se está editando.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von
User: %1
Computer: %2
seit dem %3 %4 Uhr.</source>
        <translation>No se ha podido abrir el archivo porque lo está editando
Usuario: %1
Ordenador: %2
desde el %3 a las %4.</translation>
    </message>
    <message>
        <source>Datenbank in Bearbeitung</source>
        <translation>Base de datos en uso</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Tabelle %1 fehlt</source>
        <translation>Falta la tabla %1</translation>
    </message>
    <message>
        <source>Wetter:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Temperatur: %1°C</source>
        <translation>Temperatura: %1°C</translation>
    </message>
    <message>
        <source>Luftfeuchtigkeit: %1%</source>
        <translation>Humedad: %1%</translation>
    </message>
    <message>
        <source> um %1 Uhr</source>
        <translation> a las %1</translation>
    </message>
    <message>
        <source>Uhr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Temperatur: %1°C, Luftfeuchtigkeit: %2% um %3 Uhr</source>
        <translation>Temperatura: %1°C, humedad: %2% a las %3</translation>
    </message>
    <message>
        <source>Anwesende:</source>
        <translation>Asistentes:</translation>
    </message>
    <message>
        <source>Bau-Besetzung:</source>
        <translation>Personal en obra:</translation>
    </message>
    <message>
        <source>%1 Personen</source>
        <translation>%1 personas</translation>
    </message>
    <message>
        <source>Leistungsstand:</source>
        <translation>Avance de los trabajos:</translation>
    </message>
    <message>
        <source>(siehe Fotos)</source>
        <translation>(véanse las fotos)</translation>
    </message>
    <message>
        <source>Verzüge:</source>
        <translation>Retrasos:</translation>
    </message>
    <message>
        <source>Behinderungen:</source>
        <translation>Impedimentos:</translation>
    </message>
    <message>
        <source>Abnahmen:</source>
        <translation>Recepciones:</translation>
    </message>
    <message>
        <source>Mängelliste</source>
        <translation>Lista de defectos</translation>
    </message>
    <message>
        <source>Mängel:</source>
        <translation>Defectos:</translation>
    </message>
    <message>
        <source>Mängel ohne Firmenzuordnung:</source>
        <translation>Defectos sin empresa asignada:</translation>
    </message>
    <message>
        <source>Weisungen:</source>
        <translation>Instrucciones:</translation>
    </message>
    <message>
        <source>Zusatzleistungen:</source>
        <translation>Trabajos adicionales:</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen:</source>
        <translation>Actividades de obra importantes:</translation>
    </message>
    <message>
        <source>Prüfungen / Messungen:</source>
        <translation>Ensayos / mediciones:</translation>
    </message>
    <message>
        <source>Eingriffe in Tragwerke:</source>
        <translation>Intervenciones en estructuras portantes:</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse:</source>
        <translation>Sucesos especiales:</translation>
    </message>
    <message>
        <source>Baustoffe:</source>
        <translation>Materiales:</translation>
    </message>
    <message>
        <source>von Firma: %1</source>
        <translation>de la empresa: %1</translation>
    </message>
    <message>
        <source>Baustofftemperatur: %1°C</source>
        <translation>Temperatura del material: %1°C</translation>
    </message>
    <message>
        <source>Verarbeitungsbedingungen: %1</source>
        <translation>Condiciones de puesta en obra: %1</translation>
    </message>
    <message>
        <source>Arbeitsabläufe: %1</source>
        <translation>Secuencias de trabajo: %1</translation>
    </message>
    <message>
        <source>Probekörper:</source>
        <translation>Probetas:</translation>
    </message>
    <message>
        <source>Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll.</source>
        <translation>Se han realizado probetas. Véase el acta adjunta.</translation>
    </message>
    <message>
        <source>Pläne und Dokumente:</source>
        <translation>Planos y documentos:</translation>
    </message>
    <message>
        <source>Übergeben an: %1</source>
        <translation>Entregado a: %1</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Leistungsstand</source>
        <translation>Foto %1 de %2, avance de los trabajos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Mängel</source>
        <translation>Foto %1 de %2, defectos</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Behinderungen</source>
        <translation>Foto %1 de %2, impedimentos</translation>
    </message>
    <message>
        <source>Datum: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Baubericht-Nr.: %1 %2</source>
        <translation>Parte n.º: %1 %2</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count}</source>
        <translation>Página ${page.cur}/${page.count}</translation>
    </message>
    <message>
        <source>Seite ${page.cur}/${page.count} </source>
        <translation>Página ${page.cur}/${page.count} </translation>
    </message>
    <message>
        <source>Baubericht-Nr.:</source>
        <translation>Parte n.º:</translation>
    </message>
    <message>
        <source>Baubegehung vom %1</source>
        <translation>Visita de obra del %1</translation>
    </message>
    <message>
        <source>Baubegehung vom:</source>
        <translation>Visita de obra del:</translation>
    </message>
    <message>
        <source>Ort        Datum        Unterschrift Bauleitung</source>
        <translation>Lugar        Fecha        Firma dirección de obra</translation>
    </message>
    <message>
        <source>Dokument: %1</source>
        <translation>Documento: %1</translation>
    </message>
    <message>
        <source>Sonstige Notizen:</source>
        <translation>Otras notas:</translation>
    </message>
    <message>
        <source>Telefonnotizen:</source>
        <translation>Notas telefónicas:</translation>
    </message>
    <message>
        <source>Bedenkenanmeldungen:</source>
        <translation>Notificaciones de reparos:</translation>
    </message>
    <message>
        <source>%1 Mannstunden</source>
        <translation>%1 horas-hombre</translation>
    </message>
    <message>
        <source>Baubesetzung und Stundenlisten:</source>
        <translation>Personal en obra y partes de horas:</translation>
    </message>
    <message>
        <source>Baustellenbesetzung am %1:</source>
        <translation>Personal en obra el %1:</translation>
    </message>
    <message>
        <source>Gesamtstunden nach Firmen:</source>
        <translation>Horas totales por empresa:</translation>
    </message>
    <message>
        <source>am %2</source>
        <translation>el %2</translation>
    </message>
    <message>
        <source>vom %2 bis %3</source>
        <translation>del %2 al %3</translation>
    </message>
    <message>
        <source>- ohne Firmenzuordnung -</source>
        <translation>- sin empresa asignada -</translation>
    </message>
    <message>
        <source>keine Stunden erfasst</source>
        <translation>no se han registrado horas</translation>
    </message>
    <message>
        <source>Geräte und Maschinen:</source>
        <translation>Equipos y maquinaria:</translation>
    </message>
    <message>
        <source>Zugang: %1 Uhr</source>
        <translation>Llegada: %1 h</translation>
    </message>
    <message>
        <source>Abgang: %1 Uhr</source>
        <translation>Salida: %1 h</translation>
    </message>
    <message>
        <source>Stillstand: </source>
        <translation>Parada: </translation>
    </message>
    <message>
        <source>Einsatzzeit: </source>
        <translation>Tiempo de uso: </translation>
    </message>
    <message>
        <source>Stillstandsgründe: %1</source>
        <translation>Motivos de parada: %1</translation>
    </message>
    <message>
        <source>Einsatzzeiten:
</source>
        <translation>Tiempos de uso:
</translation>
    </message>
    <message>
        <source>Stillstandszeiten:
</source>
        <translation>Tiempos de parada:
</translation>
    </message>
    <message>
        <source>Leistungszeit: </source>
        <translation>Tiempo productivo: </translation>
    </message>
    <message>
        <source>Notiz: </source>
        <translation>Nota: </translation>
    </message>
    <message>
        <source>Summen:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Geräteeinsatz Zusammenfassung</source>
        <translation>Resumen del uso de equipos</translation>
    </message>
    <message>
        <source>Geräteeinsatz nach Firmen</source>
        <translation>Uso de equipos por empresa</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Wichtige Baumaßnahmen</source>
        <translation>Foto %1 de %2, actividades de obra importantes</translation>
    </message>
    <message>
        <source>Bild %1 von %2 von Baustoffe</source>
        <translation>Foto %1 de %2, materiales</translation>
    </message>
    <message>
        <source>Bilder zum Leistungsstand</source>
        <translation>Fotos del avance de los trabajos</translation>
    </message>
    <message>
        <source>Bilder zur Mängelerfassung</source>
        <translation>Fotos de los defectos registrados</translation>
    </message>
    <message>
        <source>Bilder zu Behinderungen</source>
        <translation>Fotos de impedimentos</translation>
    </message>
    <message>
        <source>Bilder zu Wichtige Baumaßnahmen</source>
        <translation>Fotos de actividades de obra importantes</translation>
    </message>
    <message>
        <source>Bilder zu Baustoffen</source>
        <translation>Fotos de materiales</translation>
    </message>
    <message>
        <source>1 Bild im Anhang</source>
        <translation>1 foto adjunta</translation>
    </message>
    <message>
        <source>%1 Bilder im Anhang</source>
        <translation>%1 fotos adjuntas</translation>
    </message>
    <message>
        <source>Bild %1 von %2 zu Mangel:</source>
        <translation>Foto %1 de %2 del defecto:</translation>
    </message>
    <message>
        <source>Bilder mit Mangelzuordnung</source>
        <translation>Fotos asignadas a defectos</translation>
    </message>
    <message>
        <source>Bilder ohne Mangelzuordnung</source>
        <translation>Fotos sin defecto asignado</translation>
    </message>
    <message>
        <source>(siehe Foto)</source>
        <translation>(véase la foto)</translation>
    </message>
    <message>
        <source>(siehe %1 Fotos)</source>
        <translation>(véanse %1 fotos)</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Empresa: </translation>
    </message>
    <message>
        <source>Fototitel: </source>
        <translation>Título de la foto: </translation>
    </message>
</context>
<context>
    <name>QSpinBoxLetter</name>
    <message>
        <source>Bitte geben Sie einen Kleinbuchstaben von a bis z ein.</source>
        <translation>Introduzca una letra minúscula de la a a la z.</translation>
    </message>
</context>
<context>
    <name>Scripts</name>
    <message>
        <source>Arbeitsabläufe</source>
        <translation>Secuencias de trabajo</translation>
    </message>
    <message>
        <source>Mängel</source>
        <translation>Defectos</translation>
    </message>
    <message>
        <source>Behinderungen</source>
        <translation>Impedimentos</translation>
    </message>
    <message>
        <source>Wichtige Baumaßnahmen</source>
        <translation>Actividades de obra importantes</translation>
    </message>
    <message>
        <source>Baustoffe</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Fotoalbum</source>
        <translation>Álbum de fotos</translation>
    </message>
    <message>
        <source>Das Bautagebuch enthält keine Fotos.</source>
        <translation>El diario de obra no contiene fotos.</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>El archivo %1 no se puede escribir.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist keine Berichtsdatei.</source>
        <translation>El archivo %1 no es un archivo de parte.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht gespeichert werden.</source>
        <translation>No se ha podido guardar el parte.</translation>
    </message>
    <message>
        <source>Berichtsdateien (*.txt)</source>
        <translation>Archivos de parte (*.txt)</translation>
    </message>
    <message>
        <source>vom</source>
        <translation>del</translation>
    </message>
    <message>
        <source>Firmenliste</source>
        <translation>Lista de empresas</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Bautagesbericht</source>
        <translation>Parte diario</translation>
    </message>
    <message>
        <source>Bericht Nr.</source>
        <translation>Parte n.º</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Wetter</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Anwesende</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Arbeitskräfte</source>
        <translation>Mano de obra</translation>
    </message>
    <message>
        <source>Leistungsstand</source>
        <translation>Avance de los trabajos</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Verzögerungen</source>
        <translation>Retrasos</translation>
    </message>
    <message>
        <source>Abnahmen</source>
        <translation>Recepciones</translation>
    </message>
    <message>
        <source>Anordnungen</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Zusatzleistungen</source>
        <translation>Trabajos adicionales</translation>
    </message>
    <message>
        <source>Bedenken</source>
        <translation>Reparos</translation>
    </message>
    <message>
        <source>Bericht Nr. %1</source>
        <translation>Parte n.º %1</translation>
    </message>
    <message>
        <source>Datum: %1, %2 bis %3 Uhr</source>
        <translation>Fecha: %1, de %2 a %3 h</translation>
    </message>
    <message>
        <source>Luftfeuchte</source>
        <translation>humedad</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Ensayos</translation>
    </message>
    <message>
        <source>Eingriffe</source>
        <translation>Intervenciones</translation>
    </message>
    <message>
        <source>Besondere Vorkommnisse</source>
        <translation>Sucesos especiales</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Einsatzort</source>
        <translation>Lugar de uso</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Fotos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Baumaßnahmen</source>
        <translation>Actividades de obra</translation>
    </message>
    <message>
        <source>Lieferungen</source>
        <translation>Entregas</translation>
    </message>
    <message>
        <source>Telefonnotizen</source>
        <translation>Notas telefónicas</translation>
    </message>
</context>
</TS>