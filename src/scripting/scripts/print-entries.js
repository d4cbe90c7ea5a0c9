// The daily reports of task.entry_ids, each starting on a new page with its own
// page numbers: the head, every section's rows as text or tables, photo captions.

(function () {
    createPageTemplate("report", tr("Bautagesbericht"));
    createBodyLayout("report", "report");

    var reports = document.modelEntryAll();

    // Sections read row by row: heading, model, column of the text, whether the company leads.
    var textSections = [
        [tr("Verzögerungen"), "modelEntryDelay", "description"],
        [tr("Behinderungen"), "modelEntryObstruction", "description"],
        [tr("Mängel"), "modelEntryDfcy", "description"],
        [tr("Abnahmen"), "modelEntryAcceptance", "description"],
        [tr("Anordnungen"), "modelEntryDirective", "description"],
        [tr("Zusatzleistungen"), "modelEntryAuxiliaryservice", "description"],
        [tr("Bedenken"), "modelEntryConcern", "description"]
    ];
    var photoSections = [
        [tr("Arbeitsabläufe"), "modelEntryPhoto1"], [tr("Mängel"), "modelEntryPhoto2"],
        [tr("Behinderungen"), "modelEntryPhoto3"], [tr("Wichtige Baumaßnahmen"), "modelEntryPhoto4"],
        [tr("Baustoffe"), "modelEntryPhoto5"]
    ];

    function field(row, name) {
        return textOf(reports.data(row, name));
    }

    function head(output, row) {
        output.createText("f1", "black", tr("Bericht Nr. %1").replace("%1", document.shownNumber(field(row, "number"))));
        output.createText("f2", "black", tr("Datum: %1, %2 bis %3 Uhr")
                                             .replace("%1", field(row, "inspection_date"))
                                             .replace("%2", field(row, "inspection_time_from"))
                                             .replace("%3", field(row, "inspection_time_to")));
        var weather = [field(row, "env_weather1"), field(row, "env_weather2"), field(row, "env_weather3")];
        if (field(row, "env_temperature") !== "")
            weather.push(field(row, "env_temperature") + " °C");
        if (field(row, "env_humidity") !== "")
            weather.push(field(row, "env_humidity") + " % " + tr("Luftfeuchte"));
        weather = weather.filter(function (w) { return w !== ""; });
        if (weather.length > 0)
            output.createText("f2", "black", tr("Wetter") + ": " + weather.join(", "));
    }

    function reportTexts(output, row) {
        var texts = [[tr("Leistungsstand"), "progress"], [tr("Mängel"), "deficiencies"],
                     [tr("Prüfungen"), "tests"], [tr("Eingriffe"), "interventions"],
                     [tr("Besondere Vorkommnisse"), "special_incidents"], [tr("Hinweise"), "notice"]];
        for (var i = 0; i < texts.length; ++i) {
            var text = field(row, texts[i][1]);
            if (text === "")
                continue;
            addHeading(output, texts[i][0]);
            output.createText("f2", "black", text);
        }
    }

    // A section as a table: one row of cells per record.
    function tableSection(output, heading, model, widths, headers, cells) {
        var count = model.rowCount();
        if (count === 0)
            return;
        addHeading(output, heading);
        var table = addTable(output, widths, headers);
        for (var r = 0; r < count; ++r)
            addTableRow(table, cells(model, r));
    }

    function tables(output, id) {
        tableSection(output, tr("Anwesende"), document.modelEntryAttendee(id), [40, 60],
                     [tr("Firma"), tr("Bemerkung")], function (model, r) {
            return [companyName(model.data(r, "company_id")), model.data(r, "comment")];
        });
        tableSection(output, tr("Arbeitskräfte"), document.modelEntryWorkforce(id), [35, 15, 20, 30],
                     [tr("Firma"), tr("Anzahl"), tr("Art"), tr("Bemerkung")], function (model, r) {
            return [companyName(model.data(r, "company_id")), model.data(r, "person_count"),
                    model.data(r, "person_type"), model.data(r, "comment")];
        });
    }

    function equipment(output, id) {
        tableSection(output, tr("Geräte"), document.modelEntryEquipment(id), [30, 25, 15, 15, 15],
                     [tr("Gerät"), tr("Einsatzort"), tr("Von"), tr("Bis"), tr("Bemerkung")],
                     function (model, r) {
            return [model.data(r, "equipment"), model.data(r, "operating_zone"), model.data(r, "entry_time"),
                    model.data(r, "exit_time"), model.data(r, "comment")];
        });
    }

    function textSection(output, id, section) {
        var model = document[section[1]](id);
        var count = model.rowCount();
        if (count === 0)
            return;
        addHeading(output, section[0]);
        for (var r = 0; r < count; ++r) {
            var text = textOf(model.data(r, section[2]));
            var company = companyName(model.data(r, "company_id"));
            output.createText("f2", "black", company === "" ? text : company + ": " + text);
        }
    }

    function listSection(output, heading, model, columns) {
        var count = model.rowCount();
        if (count === 0)
            return;
        addHeading(output, heading);
        for (var r = 0; r < count; ++r) {
            var parts = [];
            for (var c = 0; c < columns.length; ++c) {
                var value = textOf(model.data(r, columns[c]));
                if (value !== "")
                    parts.push(value);
            }
            output.createText("f2", "black", parts.join(" – "));
        }
    }

    function photoCaptions(output, id) {
        for (var s = 0; s < photoSections.length; ++s) {
            var model = document[photoSections[s][1]](id);
            var count = model.rowCount();
            if (count === 0)
                continue;
            addHeading(output, tr("Fotos") + ": " + photoSections[s][0]);
            for (var r = 0; r < count; ++r) {
                var caption = textOf(model.data(r, "caption"));
                var comment = textOf(model.data(r, "comment"));
                output.createText("f2i", "black", (r + 1) + ". " + caption + (comment === "" ? "" : " – " + comment));
            }
        }
    }

    for (var i = 0; i < task.entry_ids.length; ++i) {
        var id = task.entry_ids[i];
        var row = reports.rowById(id);
        if (row < 0)
            continue;
        var output = manager.createOutputLayout("report");
        output.setResetPageNumber(true);
        head(output, row);
        reportTexts(output, row);
        tables(output, id);
        for (var t = 0; t < textSections.length; ++t)
            textSection(output, id, textSections[t]);
        listSection(output, tr("Baumaßnahmen"), document.modelEntryConstructionmeasure(id),
                    ["timefrom", "timeto", "description", "location"]);
        listSection(output, tr("Baustoffe"), document.modelEntryConstructionmaterial(id),
                    ["material", "quantity", "unit", "process", "note"]);
        listSection(output, tr("Lieferungen"), document.modelEntryScheduleddelivery(id),
                    ["deliverynumber", "deliverydate", "comment"]);
        listSection(output, tr("Telefonnotizen"), document.modelEntryTelephoneNotice(id),
                    ["time", "description"]);
        equipment(output, id);
        photoCaptions(output, id);
    }
})();
