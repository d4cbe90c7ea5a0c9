#include "kvzsettingsfile.h"

#include <QFile>
#include <QList>
#include <QPair>
#include <QSaveFile>
#include <QTextStream>

bool importedSettings = false;

namespace {
QList<QPair<QString, KVZSettingsFile::SectionWriter>>& sections()
{
    static QList<QPair<QString, KVZSettingsFile::SectionWriter>> registered;
    return registered;
}
} // namespace

void KVZSettingsFile::registerSection(const QString& token, const SectionWriter& writer)
{
    for (auto& section : sections()) {
        if (section.first == token) {
            section.second = writer;
            return;
        }
    }
    sections().append({token, writer});
}

bool KVZSettingsFile::hasSection(const QString& token)
{
    for (const auto& section : sections()) {
        if (section.first == token)
            return true;
    }
    return false;
}

bool KVZSettingsFile::write(const QString& fileName)
{
    if (fileName.isEmpty())
        return false;
    const auto write = [](QIODevice& device) {
        QTextStream out(&device);
        out.setCodec("UTF-8");
        for (const auto& section : sections()) {
            out << section.first << '\n';
            section.second(out);
        }
        out.flush();
        return out.status() == QTextStream::Ok;
    };
    // An existing file is replaced only by a complete one. A new name (the
    // backups at every save) has nothing to protect, and skips the disk sync.
    QFile fresh(fileName);
    if (fresh.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const bool ok = write(fresh) && fresh.flush();
        fresh.close();
        if (!ok)
            fresh.remove();
        return ok;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !write(file))
        return false;
    return file.commit();
}
