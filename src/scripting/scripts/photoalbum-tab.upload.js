// Uploaded photo album: a table of thumbnails, each with its caption and report.
writeUploadAlbum(collectUploadPhotos(), function (photos, address) {
    var columns = 3;
    var parts = [];
    if (photos.length > 0)
        parts.push("<table>\n");
    for (var i = 0; i < photos.length; ++i) {
        var photo = photos[i];
        if (i % columns === 0)
            parts.push("<tr>\n");
        parts.push("<td><a href=\"", address(photo.image), "\"><img src=\"", address(photo.thumbnail),
                   "\" alt=\"\"></a><br><span class=\"caption\">", htmlEscape(photo.caption),
                   "</span><br><span class=\"meta\">", photoMeta(photo), "</span></td>\n");
        if (i % columns === columns - 1 || i === photos.length - 1)
            parts.push("</tr>\n");
    }
    if (photos.length > 0)
        parts.push("</table>\n");
    return parts.join("");
});
