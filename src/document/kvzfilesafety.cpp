/*
 * Replaces a file by way of a finished copy beside it, so that the target's name leads to either
 * the old or the new contents. replaceWithCopy runs copyBeside and, only on Ready, moveOver; the
 * name of the copy passes between them in part. The copy is synced before the move, since
 * otherwise a crash could leave the target's name on contents not yet on disk.
 */
#include "kvzfilesafety.h"

#include "kvzfileops.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

QString KVZFileSafety::partNameFor(const QString& target)
{
    // For "x.db" the names tried are "x.db.part", "x.db.1.part" and so on up to "x.db.99.part";
    // after that a random id makes the name.
    for (int i = 0; i < 100; ++i) {
        const QString name =
            target + (i ? QStringLiteral(".%1").arg(i) : QString()) + QLatin1String(KVZFileOps::PartSuffix);
        if (!QFileInfo::exists(name))
            return name;
    }
    return target + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128) +
           QLatin1String(KVZFileOps::PartSuffix);
}

KVZFileSafety::Result KVZFileSafety::replaceWithCopy(const QString& source, const QString& target,
                                                     const Check& check)
{
    QString part;
    const Result copied = copyBeside(source, target, check, part);
    return copied == Ready ? moveOver(part, target) : copied;
}

KVZFileSafety::Result KVZFileSafety::copyBeside(const QString& source, const QString& target,
                                                const Check& check, QString& part)
{
    KVZFileOps* ops = KVZFileOps::instance();
    part = partNameFor(target);
    if (!ops->copy(source, part) || !ops->syncFile(part)) {
        // Its destructor runs at the return, after remove, and puts back the reason that a failing
        // remove would have overwritten.
        const KVZFileOps::KeepError keep;
        ops->remove(part);
        return CopyFailed;
    }
    if (check && !check(part)) {
        ops->remove(part);
        return CheckFailed;
    }
    return Ready;
}

KVZFileSafety::Result KVZFileSafety::moveOver(const QString& part, const QString& target)
{
    KVZFileOps* ops = KVZFileOps::instance();
    if (!ops->replace(part, target)) {
        const KVZFileOps::KeepError keep;
        ops->remove(part);
        return ReplaceFailed;
    }
    // The target is already replaced here, so the answer of the folder sync does not alter the
    // result.
    ops->syncFolder(QFileInfo(target).absolutePath());
    return Replaced;
}

bool KVZFileSafety::sameFile(const QString& a, const QString& b)
{
    // Two empty paths would otherwise compare as equal.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const auto canonical = [](const QString& path) {
        const QFileInfo info(path);
        const QString resolved = info.canonicalFilePath();
        return resolved.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : resolved;
    };
    return canonical(a) == canonical(b);
}

bool KVZFileSafety::quickCheck(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString name = QStringLiteral("KVZQUICKCHECK");
    bool sound = false;
    {
        // The inner block ends the life of the connection object and the query before
        // removeDatabase, which otherwise warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            // A sound file yields exactly one row, "ok"; problems come as other text or further
            // rows.
            sound = query.exec(QStringLiteral("PRAGMA quick_check")) && query.next() &&
                    query.value(0).toString() == QLatin1String("ok") && !query.next();
            query.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}
