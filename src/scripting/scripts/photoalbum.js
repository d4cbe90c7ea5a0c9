// Photo album: one column of photos under the heading of their report, each
// with its category, caption and comment.
(function () {
    var photos = collectAlbumPhotos();
    var parts = [albumPageStart(albumTitle())];
    var lastEntry = null;
    for (var i = 0; i < photos.length; ++i) {
        var photo = photos[i];
        if (photo.entryId !== lastEntry) {
            parts.push("<h2>", htmlEscape(tr("Bericht") + " " + photo.number + " " + tr("vom") + " " + photo.date),
                       "</h2>\n");
            lastEntry = photo.entryId;
        }
        parts.push("<div><img src=\"", fileAddress(photo.image), "\" alt=\"\"><p><span class=\"meta\">",
                   htmlEscape(photoCategoryName(photo.type)), "</span><br><span class=\"caption\">",
                   htmlEscape(photo.caption), "</span>");
        if (photo.comment)
            parts.push("<br>", htmlEscape(photo.comment));
        parts.push("</p></div>\n");
    }
    parts.push(albumPageEnd(photos.length));
    showAlbumPage(parts.join(""));
})();
