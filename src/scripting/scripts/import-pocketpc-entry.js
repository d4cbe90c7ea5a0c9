// Appends the report of a handheld report file as a new report.
(function () {
    var path = gui.api.getOpenFileName(handheldFilter);
    if (path === "")
        return;
    var stream = io.api.openFileStream(path, io.flags.ReadOnly);
    if (stream === null || stream.readLine() !== handheldFormat) {
        gui.api.critical(tr("Fehler"), tr("Die Datei %1 ist keine Berichtsdatei.").replace("%1", path),
                         gui.flags.Ok);
        return;
    }
    var values = {};
    var rows = [];
    while (!stream.atEnd()) {
        var line = stream.readLine();
        var split = line.indexOf("=");
        if (split <= 0)
            continue;
        var key = line.substring(0, split);
        var value = handheldUnescape(line.substring(split + 1));
        if (handheldReportFields.indexOf(key) >= 0)
            values[key] = value;
        else
            rows.push([key, value]);
    }
    var reports = document.modelEntryAll();
    var row = document.appendEntry();
    if (row < 0)
        return;
    var entryId = reports.data(row, "id");
    for (var field in values)
        reports.setData(row, field, values[field]);
    if (!reports.submitAll()) {
        reports.revertAll();
        gui.api.critical(tr("Fehler"), tr("Der Bericht konnte nicht gespeichert werden."), gui.flags.Ok);
        return;
    }
    for (var r = 0; r < rows.length; ++r) {
        for (var s = 0; s < handheldSections.length; ++s) {
            var section = handheldSections[s];
            if (section[0] !== rows[r][0])
                continue;
            var added = document[section[2]](entryId);
            if (added >= 0)
                document[section[1]](entryId).setData(added, section[3], rows[r][1]);
        }
    }
    for (var t = 0; t < handheldSections.length; ++t)
        document[handheldSections[t][1]](entryId).submitAll();
})();
