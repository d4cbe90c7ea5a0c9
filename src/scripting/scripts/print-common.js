// Colours, fonts, page templates and layouts shared by the printouts. Lengths are
// in millimetres on an A4 page; the body frame lies between head and foot.

var mm = print.flags.UNIT_MILLIMETRE;
var pct = print.flags.UNIT_PERCENT;
var hm = print.flags.UNIT_HIMETRIC;
var manager = print.manager;

manager.createColor("black", [0, 0, 0]);
manager.createColor("grey", [90, 90, 90]);
manager.createColor("mark", [255, 255, 0]);
manager.setFlowHighlightColor("mark");
createFonts();

function projectName() {
    var name = document.modelKvz().dataById(1, "name");
    return name === null || name === undefined ? "" : String(name);
}

// A page template with the head (title left, project right, a rule) and the foot
// (page number of the run).
function createPageTemplate(name, title) {
    var page = manager.createPage(name);
    page.createText([mm, 20, 10, 120, 20], "f2b", "black", print.flags.ALIGN_LEFT, print.flags.VALIGN_BOTTOM,
                    title, true, true);
    page.createText([mm, 120, 10, 190, 20], "f2", "black", print.flags.ALIGN_RIGHT, print.flags.VALIGN_BOTTOM,
                    projectName(), false, true);
    page.createLine([mm, 20, 21, 190, 21], "black", [hm, 30]);
    page.createLine([mm, 20, 280, 190, 280], "grey", [hm, 20]);
    page.createText([mm, 20, 282, 190, 290], "f4", "grey", print.flags.ALIGN_CENTER, print.flags.VALIGN_TOP,
                    "${page.cur}/${page.count}", true, true);
    return page;
}

// A layout on that template whose one frame is the body; it follows itself page after page.
function createBodyLayout(name, page) {
    var layout = manager.createLayout(name, name, page, "body");
    layout.createElement("body", "", [mm, 20, 25, 190, 277]);
    return layout;
}

function textOf(value) {
    return value === null || value === undefined ? "" : String(value);
}

function companyName(id) {
    if (id === null || id === undefined || id === "")
        return "";
    var lists = [document.modelCompany1(), document.modelCompany2()];
    for (var i = 0; i < lists.length; ++i) {
        var row = lists[i].rowById(id);
        if (row >= 0)
            return textOf(lists[i].data(row, "company"));
    }
    return "";
}

function addHeading(output, text) {
    output.createSpace(print.flags.POSITION_LEFT, [pct, 100], [mm, 3]);
    output.createText("f3", "black", text);
    output.createLine(print.flags.POSITION_LEFT, [pct, 100], "grey", [hm, 20]);
}

// A table of the given column widths (per cent) with a header row.
function addTable(output, widths, headers) {
    var table = output.createTable(print.flags.POSITION_LEFT, [pct, 100]);
    for (var c = 0; c < widths.length; ++c)
        table.addColumn([pct, widths[c]]);
    table.setCellSpacing([hm, 100, 50, 100, 50]);
    table.setDrawBorder(true);
    table.setDrawCellBorder(true);
    table.setBorder("grey", [hm, 15]);
    table.addRow();
    for (var h = 0; h < headers.length; ++h)
        table.createText(h, "f2b", "black", headers[h]);
    return table;
}

function addTableRow(table, cells) {
    table.addRow();
    for (var c = 0; c < cells.length; ++c)
        table.createText(c, "f2", "black", textOf(cells[c]));
}
