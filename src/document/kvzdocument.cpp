#include "kvzdocument.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

bool doc_modified = false;

KVZDocument* KVZDocument::theDocument = nullptr;
QSqlDatabase KVZDocument::db;

namespace {
std::function<quint32()>& tempRandomSource()
{
    static std::function<quint32()> source;
    return source;
}

qint64 secondsSinceBoot()
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    return ts.tv_sec;
}

quint32 nextTempRandom()
{
    if (tempRandomSource())
        return tempRandomSource()();
    return QRandomGenerator::global()->bounded(quint32(RAND_MAX));
}

bool createExclusively(const QString& path, KVZDocument::TempKind kind)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == KVZDocument::TempKind::Folder)
        return ::mkdir(native.constData(), 0700) == 0;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}
} // namespace

KVZDocument::KVZDocument(QObject* parent) : QObject(parent)
{
    theDocument = this;
}

KVZDocument::~KVZDocument()
{
    for (const QString& name : qAsConst(tempFiles))
        QFile::remove(name);
    for (const QString& name : qAsConst(documentFilesToRemove))
        QFile::remove(name);
    if (theDocument == this)
        theDocument = nullptr;
}

QSqlDatabase* KVZDocument::database()
{
    return &db;
}

QString KVZDocument::tempRoot()
{
    const QString root = QDir::tempPath() + QStringLiteral("/kelvodex-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(root);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        qWarning() << "cannot create temporary folder" << root;
    struct stat st{};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        qWarning() << "temporary folder is not ours:" << root;
        return QString();
    }
    ::chmod(native.constData(), 0700);
    return root;
}

QString KVZDocument::findFreeTempFile(const QString& suffix, TempKind kind)
{
    const QString root = tempRoot();
    if (root.isEmpty())
        return QString();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString name = root + QStringLiteral("/kdx_temp.") + QString::number(secondsSinceBoot()) +
                       QLatin1Char('.') + QString::number(nextTempRandom());
        if (!suffix.isNull())
            name += QLatin1Char('.') + suffix;
        if (createExclusively(name, kind))
            return name;
    }
    qWarning() << "no free temporary name found";
    return QString();
}

QString KVZDocument::getFreeTempFile(const QString& suffix)
{
    const QString name = findFreeTempFile(suffix);
    if (!name.isEmpty())
        tempFiles.append(name);
    return name;
}

void KVZDocument::setTempRandomSource(std::function<quint32()> source)
{
    tempRandomSource() = std::move(source);
}

void KVZDocument::beginTransaction()
{
    if (transactionDepth == 0)
        QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    ++transactionDepth;
}

void KVZDocument::endTransaction()
{
    if (transactionDepth <= 0) {
        qWarning() << "endTransaction without beginTransaction";
        transactionDepth = 0;
        return;
    }
    if (--transactionDepth == 0) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("COMMIT TRANSACTION")))
            qDebug() << query.lastError();
    }
}

void KVZDocument::resetMasterDataModifiedFlags()
{
    masterDataModified = false;
    companiesModified = false;
    companyOrderModified = false;
    companySnapshotModified = false;
}

void KVZDocument::addFileToDocumentFilesToRemove(const QString& path)
{
    documentFilesToRemove.append(path);
}

void KVZDocument::prepareConnection(QSqlDatabase& connection)
{
    QSqlQuery query(connection);
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // Reading a large diary right after it was opened costs far less through a map.
    query.exec(QStringLiteral("PRAGMA mmap_size = 1073741824"));
}

QStringList KVZDocument::schemaStatements()
{
    Q_INIT_RESOURCE(schema);
    QFile file(QString::fromLatin1(SchemaResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList statements;
    const QStringList parts = QString::fromUtf8(file.readAll()).split(QLatin1Char(';'));
    for (const QString& part : parts) {
        if (!part.trimmed().isEmpty())
            statements << part.trimmed();
    }
    return statements;
}
