/*
 * Reads the diary name stored in an exchange file and judges names and folders by text alone. The
 * name comes from the file's content, so read() accepts it only after isPlainFileName() has ruled
 * out path parts. The two cloud rules compare strings and never touch the disk.
 */
#include "kvzexchangefileowner.h"

#include "kvzexchangefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

KVZExchangeFileOwner KVZExchangeFileOwner::read(const QString& path)
{
    KVZExchangeFileOwner owner;
    const KVZExchangeFile file(path);
    if (file.state() == KVZExchangeFile::OpenFailed) {
        owner.errorText = file.errorText();
        return owner;
    }
    // From here on the file did not fail to open, so each early return reports NoDiaryName; the
    // two flags are filled only once the name has passed.
    owner.state = NoDiaryName;
    if (!file.isOpen())
        return owner;
    QSqlDatabase db = file.database();
    const QString name = KVZExchangeFile::metaValue(db, QStringLiteral("database"));
    if (!isPlainFileName(name))
        return owner;
    owner.state = Read;
    owner.diaryName = name;
    owner.hasCompanies = KVZExchangeFile::count(db, KVZExchangeFile::Companies) > 0;
    owner.hasProject = KVZExchangeFile::count(db, KVZExchangeFile::ProjectRecords) > 0;
    return owner;
}

bool KVZExchangeFileOwner::isPlainFileName(const QString& name)
{
    constexpr int MaxFileNameBytes = 255;
    // The byte count can exceed the character count: 200 letters "ä" pass the first limit but take
    // 400 bytes in UTF-8 and are refused.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.size() > MaxFileNameBytes || QFile::encodeName(name).size() > MaxFileNameBytes)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return QFileInfo(name).fileName() == name;
}

bool KVZExchangeFileOwner::followsCloudNameRule(const QString& fileName, const QString& diaryName)
{
    static const QRegularExpression stamp(
        QStringLiteral("\\A[0-9]{4}[-][0-1][0-9][-][0-3][0-9][T][0-2][0-9][-][0-5][0-9][-][0-5][0-9]\\z"));
    // For the diary "Haus.2024.x" the base is "Haus.2024." (10 characters), so a matching name has
    // exactly 10 + 19 + 4 = 33. The exact length leaves no room for extra text between base, stamp
    // and suffix.
    const QString base = QFileInfo(diaryName).completeBaseName() + QLatin1Char('.');
    const QString suffix = QStringLiteral(".kze");
    constexpr int StampLength = 19;
    return fileName.size() == base.size() + StampLength + suffix.size() &&
           fileName.startsWith(base, Qt::CaseSensitive) && fileName.endsWith(suffix, Qt::CaseSensitive) &&
           stamp.match(fileName.mid(base.size(), StampLength)).hasMatch();
}

bool KVZExchangeFileOwner::isInsideCloud(const QString& folder, const QString& cloudFolder)
{
    QString root = cloudFolder;
    root.remove(QStringLiteral("/Apps/Tramveld"), Qt::CaseSensitive);
    return folder.startsWith(root, Qt::CaseSensitive);
}
