/*
 * Writes through a QSaveFile, which collects the contents in a temporary file and puts it in the
 * target's place at the commit; the form for a byte array wraps its bytes in a callback for the
 * other.
 */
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
    QString reason;
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        fill(file);
        // The commit closes the file first, which forgets why a write failed.
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        ok = file.commit(); // false after any failed write
    }
    // With no reason kept from the writing, the text comes from the failed open or commit.
    if (!ok)
        KVZMessageBox::plain(
            parent, QMessageBox::Warning, tr("Dateifehler"),
            tr("Die Datei %1 konnte nicht geschrieben werden.\n%2")
                .arg(QDir::toNativeSeparators(path), reason.isEmpty() ? file.errorString() : reason));
    return ok;
}
