// Uploaded photo album: one column of photos under the heading of their report, each with its
// category, caption and comment.
writeUploadAlbum(collectUploadPhotos(), function (photos, address) {
    var parts = [];
    var lastEntry = null;
    for (var i = 0; i < photos.length; ++i) {
        var photo = photos[i];
        if (photo.entryId !== lastEntry) {
            parts.push("<h2>", htmlEscape(tr("Bericht") + " " + photo.number + " " + tr("vom") + " " + photo.date),
                       "</h2>\n");
            lastEntry = photo.entryId;
        }
        parts.push("<div><a href=\"", address(photo.image), "\"><img src=\"", address(photo.thumbnail),
                   "\" alt=\"\"></a><p><span class=\"meta\">", htmlEscape(photoCategoryName(photo.type)),
                   "</span><br><span class=\"caption\">", htmlEscape(photo.caption), "</span>");
        if (photo.comment)
            parts.push("<br>", htmlEscape(photo.comment));
        parts.push("</p></div>\n");
    }
    return parts.join("");
});
