// The report file exchanged with the handheld: UTF-8 text, a first line naming
// the format, then one "key=value" line per text, line breaks escaped.

var handheldFormat = "KELVODEX-REPORT 1";

var handheldReportFields = ["inspection_date", "inspection_time_from", "inspection_time_to",
                            "env_weather1", "env_weather2", "env_weather3", "env_temperature",
                            "env_humidity", "progress", "deficiencies", "tests", "interventions",
                            "special_incidents", "notice"];

// Section rows carried along: key, model method, append method, text column.
var handheldSections = [["delay", "modelEntryDelay", "appendEntryDelay", "description"],
                        ["obstruction", "modelEntryObstruction", "appendEntryObstruction", "description"],
                        ["deficiency", "modelEntryDfcy", "appendEntryDfcy", "description"],
                        ["acceptance", "modelEntryAcceptance", "appendEntryAcceptance", "description"],
                        ["directive", "modelEntryDirective", "appendEntryDirective", "description"],
                        ["auxiliaryservice", "modelEntryAuxiliaryservice", "appendEntryAuxiliaryservice",
                         "description"]];

function handheldEscape(text) {
    if (text === null || text === undefined)
        return "";
    return String(text).replace(/\\/g, "\\\\").replace(/\r/g, "\\r").replace(/\n/g, "\\n");
}

function handheldUnescape(text) {
    return text.replace(/\\(.)/g, function (all, c) {
        return c === "n" ? "\n" : c === "r" ? "\r" : c;
    });
}

var handheldFilter = tr("Berichtsdateien (*.txt)");
