#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The pictures and dictations of a diary, in its "image" and "audio" tables.
// Pictures are stored upright, as JPEG with a thumbnail.
class KVZImageStore
{
public:
    explicit KVZImageStore(QSqlDatabase db);

    // A picture file read, turned upright and fitted to the photo size; null when unreadable.
    static QImage preparedPicture(const QString& path);

    // The new picture's id, or -1.
    int insert(const QImage& picture);
    // 0 when replaced, -1 on failure.
    int exchange(int id, const QPixmap& pixmap, bool scale);
    QList<int> ids();
    QByteArray data(int id, bool thumbnail);
    QPixmap pixmap(int id, bool thumbnail);
    bool metadata(int id, QMap<QString, QVariant>& map);
    // 0 written, 1 no picture, 2 not written.
    int exportTo(int id, const QString& path);
    bool remove(int id);
    // How many photo rows name the picture; -1 when it cannot be read.
    int useCount(int id);
    bool removeAudio(int id);

private:
    bool deleteRow(const QString& statement, int id);

    QSqlDatabase db;
};
