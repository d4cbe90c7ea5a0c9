// Photo album: one column of photos with their captions only.
(function () {
    var photos = collectAlbumPhotos();
    var parts = [albumPageStart(albumTitle())];
    for (var i = 0; i < photos.length; ++i) {
        parts.push("<div><img src=\"", fileAddress(photos[i].image), "\" alt=\"\"><p class=\"caption\">",
                   htmlEscape(photos[i].caption), "</p></div>\n");
    }
    parts.push(albumPageEnd(photos.length));
    showAlbumPage(parts.join(""));
})();
