// A blank report form: the head and empty ruled fields to fill in by hand.
(function () {
    createPageTemplate("form", tr("Bautagesbericht"));
    var output = manager.createOutputPage("form");
    var fields = [tr("Bericht Nr."), tr("Datum"), tr("Wetter"), tr("Anwesende"), tr("Arbeitskräfte"),
                  tr("Leistungsstand"), tr("Mängel"), tr("Behinderungen"), tr("Hinweise")];
    var top = 30;
    for (var i = 0; i < fields.length; ++i) {
        var height = i < 3 ? 12 : 30;
        output.createText([mm, 20, top, 190, top + 6], "f2b", "black", print.flags.ALIGN_LEFT,
                          print.flags.VALIGN_TOP, fields[i], false, true);
        output.createLine([mm, 20, top + height, 190, top + height], "grey", [hm, 20]);
        top += height + 2;
    }
})();
