/*
 * Holds the key texts of the album upload's settings and registers five of them as rows of one
 * section with KVZSettingsFile. The layoutUnconfirmedSettingsKey gets no row of its own: it is
 * written here only by the callback attached to the layout row. Stored values are found by these
 * texts, so a changed text leaves the old value behind.
 */
#include "kvzphotoalbumuploadsettings.h"

#include "kvzsettingsfile.h"

#include <QSettings>

const QString KVZPhotoAlbumUploadSettings::TOK_PhotoalbumUploadSettings =
    QStringLiteral("$KVZ$TOK_PhotoalbumUploadSettings");
const QString KVZPhotoAlbumUploadSettings::photoAlbumLayoutIndexSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/Layout-Index");
const QString KVZPhotoAlbumUploadSettings::photoAlbumLayoutSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/Layout");
const QString KVZPhotoAlbumUploadSettings::hostNameSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/Host");
const QString KVZPhotoAlbumUploadSettings::userIDSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/User-ID");
const QString KVZPhotoAlbumUploadSettings::filenameSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/Filename");
const QString KVZPhotoAlbumUploadSettings::layoutUnconfirmedSettingsKey =
    QStringLiteral("PhotoAlbumUploadDialog/LayoutUnconfirmed");

void KVZPhotoAlbumUploadSettings::registerSection()
{
    using Row = KVZSettingsFile::Row;
    const auto markLayout = [](const QString& layout) {
        // An empty layout names no script to run, so it sets no mark; nor does it clear one set
        // earlier.
        if (!layout.isEmpty())
            QSettings().setValue(layoutUnconfirmedSettingsKey, true);
    };
    KVZSettingsFile::registerRows(
        KVZSettingsFile::PhotoalbumUpload, TOK_PhotoalbumUploadSettings,
        {{photoAlbumLayoutIndexSettingsKey, Row::Text, defaultLayoutIndex},
         {photoAlbumLayoutSettingsKey, Row::Text, QString(), QLatin1Char(';'), markLayout},
         {hostNameSettingsKey, Row::Text, QString()},
         {userIDSettingsKey, Row::Text, QString()},
         {filenameSettingsKey, Row::Text, QString()}});
}
