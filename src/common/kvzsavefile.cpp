#include "kvzsavefile.h"

#include "kvzmessagebox.h"

#include <QDir>
#include <QSaveFile>

bool KVZSaveFile::write(QWidget* parent, const QString& path, const QByteArray& bytes)
{
    return write(parent, path, [&bytes](QIODevice& file) { file.write(bytes); });
}

bool KVZSaveFile::write(QWidget* parent, const QString& path, const std::function<void(QIODevice& file)>& fill)
{
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        fill(file);
        ok = file.commit(); // false after any failed write
    }
    if (!ok)
        KVZMessageBox::plain(parent, QMessageBox::Warning, tr("Dateifehler"),
                             tr("Die Datei %1 konnte nicht geschrieben werden.\n%2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
    return ok;
}
