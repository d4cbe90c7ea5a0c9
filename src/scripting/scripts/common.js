// Helpers shared by every layout script.

function htmlEscape(text) {
    if (text === null || text === undefined)
        return "";
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
        .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
}

// A local file path as the address of an HTML attribute.
function fileAddress(path) {
    return htmlEscape(encodeURI(path).replace(/#/g, "%23").replace(/\?/g, "%3F"));
}

var photoCategoryTexts = [tr("Arbeitsabläufe"), tr("Mängel"), tr("Behinderungen"),
                          tr("Wichtige Baumaßnahmen"), tr("Baustoffe")];

function photoCategoryName(type) {
    return type >= 1 && type <= 5 ? photoCategoryTexts[type - 1] : "";
}

// Every photo of the diary's reports, report by report, category by category.
function collectAlbumPhotos() {
    var photos = [];
    var reports = document.modelEntryAll();
    var count = reports.rowCount();
    for (var row = 0; row < count; ++row) {
        var entryId = reports.data(row, "id");
        var number = document.shownNumber(document.entryNumberWithUserId(row));
        var date = reports.data(row, "inspection_date");
        var models = [document.modelEntryPhoto1(entryId), document.modelEntryPhoto2(entryId),
                      document.modelEntryPhoto3(entryId), document.modelEntryPhoto4(entryId),
                      document.modelEntryPhoto5(entryId)];
        for (var type = 1; type <= 5; ++type) {
            var model = models[type - 1];
            var rows = model.rowCount();
            for (var p = 0; p < rows; ++p) {
                var imageId = model.data(p, "photo_image_id");
                if (imageId === null)
                    continue;
                var image = document.getImagePath(imageId);
                if (image === "")
                    continue;
                photos.push({
                    entryId: entryId, number: number, date: date, type: type,
                    caption: model.data(p, "caption"), comment: model.data(p, "comment"),
                    image: image, thumbnail: document.getImageThumbnailPath(imageId)
                });
            }
        }
    }
    return photos;
}

function albumTitle() {
    var project = document.modelKvz().dataById(1, "name");
    return tr("Fotoalbum") + (project ? ": " + project : "");
}

function albumPageStart(title) {
    return ["<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>", htmlEscape(title),
            "</title>\n<style>body{font-family:sans-serif;margin:2em}img{max-width:100%}",
            "td{vertical-align:top;padding:0.5em}.caption{font-weight:bold}.meta{color:#555}</style>\n",
            "</head>\n<body>\n<h1>", htmlEscape(title), "</h1>\n"].join("");
}

function albumPageEnd(photoCount) {
    if (photoCount === 0)
        return "<p>" + htmlEscape(tr("Das Bautagebuch enthält keine Fotos.")) + "</p>\n</body>\n</html>\n";
    return "</body>\n</html>\n";
}

function photoMeta(photo) {
    return htmlEscape(tr("Bericht") + " " + photo.number + ", " + photo.date + ", " +
                      photoCategoryName(photo.type));
}

// Writes the page into a temporary file and opens it in the browser.
function showAlbumPage(html) {
    var path = document.getFreeTempFile("html");
    if (path === "")
        return;
    var stream = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);
    if (stream === null)
        return;
    stream.write(html);
    stream.flush();
    gui.api.shellExec(path);
}

// The photos of the album's reports for an upload: image and thumbnail are file names inside
// the album's image folder; on the maker's server at most its cap.
function collectUploadPhotos() {
    var photos = [];
    var cap = document.getUpload2TramveldServer() ? document.getMaxTramveldServerImageCount() : -1;
    var reports = document.modelEntryAll();
    var count = reports.rowCount();
    for (var row = 0; row < count; ++row) {
        var entryId = reports.data(row, "id");
        if (!document.checkPhotoAlbumEntryId(entryId))
            continue;
        var number = document.shownNumber(document.entryNumberWithUserId(row));
        var date = reports.data(row, "inspection_date");
        var models = [document.modelEntryPhoto1(entryId), document.modelEntryPhoto2(entryId),
                      document.modelEntryPhoto3(entryId), document.modelEntryPhoto4(entryId),
                      document.modelEntryPhoto5(entryId)];
        for (var type = 1; type <= 5; ++type) {
            var model = models[type - 1];
            var rows = model.rowCount();
            for (var p = 0; p < rows; ++p) {
                if (cap >= 0 && photos.length >= cap)
                    return photos;
                var imageId = model.data(p, "photo_image_id");
                if (imageId === null)
                    continue;
                var image = document.getImagePath4Upload(imageId);
                if (image === "")
                    continue;
                photos.push({
                    entryId: entryId, number: number, date: date, type: type,
                    caption: model.data(p, "caption"), comment: model.data(p, "comment"),
                    image: image, thumbnail: document.getImageThumbnailPath4Upload(imageId)
                });
            }
        }
    }
    return photos;
}

// Writes the uploaded album: the main page into a new temporary file, page n beside it as
// "_n.html"; renderPhotos(photos, address) gives the HTML of one page's photos, address(name)
// the address of a picture in the image folder.
function writeUploadAlbum(photos, renderPhotos) {
    var perPage = document.getPhotoAlbumPhotosPerPage();
    if (perPage <= 0)
        perPage = Math.max(photos.length, 1);
    var pageCount = Math.max(1, Math.ceil(photos.length / perPage));
    var main = document.getFreeTempFile("html");
    if (main === "")
        return;
    var folder = document.getPhotoAlbumDir();
    var base = document.getPhotoAlbumFileName();
    var suffix = document.getPhotoAlbumFileSuffix();
    var address = function (name) {
        return htmlEscape(encodeURIComponent(folder) + "/" + encodeURIComponent(name));
    };
    var pageName = function (n) {
        return n === 0 ? base + "." + suffix : base + "_" + n + "." + suffix;
    };
    for (var n = 0; n < pageCount; ++n) {
        var parts = [albumPageStart(albumTitle())];
        parts.push(renderPhotos(photos.slice(n * perPage, (n + 1) * perPage), address));
        if (pageCount > 1) {
            parts.push("<p class=\"pages\">");
            for (var k = 0; k < pageCount; ++k) {
                parts.push(k === n ? "<b>" + (k + 1) + "</b> "
                                   : "<a href=\"" + htmlEscape(encodeURIComponent(pageName(k))) + "\">" + (k + 1) + "</a> ");
            }
            parts.push("</p>\n");
        }
        parts.push(albumPageEnd(photos.length));
        var path = n === 0 ? main : main.substring(0, main.length - 5) + "_" + n + ".html";
        var stream = io.api.openFileStream(path, io.flags.WriteOnly | io.flags.Truncate);
        if (stream === null)
            return;
        stream.write(parts.join(""));
        stream.flush();
    }
    document.setPhotoAlbumPageCnt(pageCount);
}
