#pragma once

#include <QSettings>

// The application settings, with save and read that say whether they worked.
class CKzSettings : public QSettings
{
    Q_OBJECT
public:
    explicit CKzSettings(QObject* parent = nullptr);

    bool save(const QString& key, const QVariant& value);
    bool read(const QString& key, QVariant& value);
};
