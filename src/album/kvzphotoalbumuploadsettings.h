#pragma once

#include <QString>

// The photo album upload's settings and their section in the settings file. The
// password and the server choice stay out of the file.
class KVZPhotoAlbumUploadSettings
{
public:
    KVZPhotoAlbumUploadSettings() = delete;

    static const QString TOK_PhotoalbumUploadSettings;
    static const QString photoAlbumLayoutIndexSettingsKey; // "PhotoAlbumUploadDialog/Layout-Index"
    static const QString photoAlbumLayoutSettingsKey;      // "PhotoAlbumUploadDialog/Layout"
    static const QString hostNameSettingsKey;              // "PhotoAlbumUploadDialog/Host"
    static const QString userIDSettingsKey;                // "PhotoAlbumUploadDialog/User-ID"
    static const QString filenameSettingsKey;              // "PhotoAlbumUploadDialog/Filename"
    // Set when a layout script came in with a settings file: the upload asks once
    // before it runs it.
    static const QString layoutUnconfirmedSettingsKey; // "PhotoAlbumUploadDialog/LayoutUnconfirmed"
    static constexpr int defaultLayoutIndex = 0;

    static void registerSection();
};
