// Uploaded photo album: one column of photos with their captions only.
writeUploadAlbum(collectUploadPhotos(), function (photos, address) {
    var parts = [];
    for (var i = 0; i < photos.length; ++i) {
        parts.push("<div><a href=\"", address(photos[i].image), "\"><img src=\"", address(photos[i].thumbnail),
                   "\" alt=\"\"></a><p class=\"caption\">", htmlEscape(photos[i].caption), "</p></div>\n");
    }
    return parts.join("");
});
