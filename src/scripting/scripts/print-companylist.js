// The company list: every company of both lists with its address and phone.
(function () {
    createPageTemplate("companies", tr("Firmenliste"));
    createBodyLayout("companies", "companies");
    var output = manager.createOutputLayout("companies");
    var lists = [document.modelCompany1(), document.modelCompany2()];
    var table = addTable(output, [35, 40, 25], [tr("Firma"), tr("Anschrift"), tr("Telefon")]);
    for (var l = 0; l < lists.length; ++l) {
        var model = lists[l];
        for (var r = 0; r < model.rowCount(); ++r)
            addTableRow(table, [model.data(r, "company"),
                                [textOf(model.data(r, "street")), textOf(model.data(r, "plz")) + " " +
                                 textOf(model.data(r, "city"))].join(", "),
                                model.data(r, "telephone")]);
    }
})();
