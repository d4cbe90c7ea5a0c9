// Writes both company lists into a UTF-8 text file for the handheld, one company a line.
(function () {
    var path = gui.api.getSaveFileName(handheldFilter);
    if (path === "")
        return;
    var stream = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);
    if (stream === null)
        return;
    var columns = ["company", "firstname", "lastname", "street", "plz", "city", "telephone", "mobile"];
    var lists = [document.modelCompany1(), document.modelCompany2()];
    var lines = ["KELVODEX-COMPANIES 1"];
    for (var l = 0; l < lists.length; ++l) {
        var count = lists[l].rowCount();
        for (var row = 0; row < count; ++row) {
            var fields = [String(l + 1)];
            for (var c = 0; c < columns.length; ++c)
                fields.push(handheldEscape(lists[l].data(row, columns[c])).replace(/\t/g, " "));
            lines.push(fields.join("\t"));
        }
    }
    stream.write(lines.join("\n") + "\n");
    stream.flush();
})();
