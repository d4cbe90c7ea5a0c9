// Writes the chosen report into a report file for the handheld.
(function () {
    var reports = document.modelEntryAll();
    var row = reports.rowById(task.entry_id);
    if (row < 0)
        return;
    var path = gui.api.getSaveFileName(handheldFilter);
    if (path === "")
        return;
    var stream = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);
    if (stream === null) {
        gui.api.critical(tr("Fehler"), tr("Die Datei %1 kann nicht geschrieben werden.").replace("%1", path),
                         gui.flags.Ok);
        return;
    }
    var lines = [handheldFormat, "number=" + handheldEscape(reports.data(row, "number"))];
    for (var i = 0; i < handheldReportFields.length; ++i)
        lines.push(handheldReportFields[i] + "=" + handheldEscape(reports.data(row, handheldReportFields[i])));
    for (var s = 0; s < handheldSections.length; ++s) {
        var section = handheldSections[s];
        var model = document[section[1]](task.entry_id);
        var count = model.rowCount();
        for (var r = 0; r < count; ++r)
            lines.push(section[0] + "=" + handheldEscape(model.data(r, section[3])));
    }
    stream.write(lines.join("\n") + "\n");
    stream.flush();
})();
