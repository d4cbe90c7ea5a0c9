#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class QIODevice;
class QWidget;

// Writes an export file whole or not at all: an existing file is replaced only by a
// complete new one. A file that cannot be opened or fully written gives the box
// "Dateifehler" with the path and the reason, and false.
class KVZSaveFile
{
    Q_DECLARE_TR_FUNCTIONS(KVZSaveFile)

public:
    KVZSaveFile() = delete;

    static bool write(QWidget* parent, const QString& path, const QByteArray& bytes);
    // fill writes the contents into the open device.
    static bool write(QWidget* parent, const QString& path, const std::function<void(QIODevice& file)>& fill);
};
