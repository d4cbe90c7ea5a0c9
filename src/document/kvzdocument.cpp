/*
 * Gives the program one object for the open diary and hands most of the work to helper classes.
 * Such a helper is typically built for a single call on the document, its models or the shared
 * connection, so what must last between calls lives in the document's members. Worked out here are
 * temporary names, nested transactions, connection settings and the splitting of schema files.
 * initModels has to run before numbers, diary settings or rows are asked for, because those
 * functions use the model pointers as they stand at the call. Create, open, save and close run
 * under an Unmarked guard, which keeps the program's own writes from counting as changes to the
 * diary.
 */
#include "kvzdocument.h"

#include "kvzallentrytablemodel.h"
#include "kvzdataprotectionnotice.h"
#include "kvzdocumentcreate.h"
#include "kvzdocumenthooks.h"
#include "kvzdocumentimages.h"
#include "kvzdocumentmarks.h"
#include "kvzdocumentmodels.h"
#include "kvzdocumentopen.h"
#include "kvzdocumentsave.h"
#include "kvzdocumentsdb.h"
#include "kvzdocumentsdbcompaction.h"
#include "kvzdraftmark.h"
#include "kvzidgenerator.h"
#include "kvzimagestore.h"
#include "kvzlog.h"
#include "kvzmetasettings.h"
#include "kvznewrows.h"
#include "kvzreportnumbers.h"
#include "kvzreportoperations.h"
#include "kvzrichtext.h"
#include "kvzscriptdocument.h"
#include "kvzsettingsbackup.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScriptEngine>
#include <QSqlError>
#include <QSqlQuery>

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

bool doc_modified = false;

KVZDocument* KVZDocument::theDocument = nullptr;
// Static, so every KVZDocument works on the same connection, whereas transactionDepth is counted
// per object.
QSqlDatabase KVZDocument::db;

void KVZDocument::setModified(bool modified)
{
    doc_modified = modified;
}

// The hook may be unset, so it is tested before it is called. It runs only while doc_modified is
// false; once the mark is set, the answer is true without asking the editor.
bool KVZDocument::isModified()
{
    const auto& unwritten = KVZDocumentHooks::instance().unwrittenEdits;
    return doc_modified || (unwritten && unwritten());
}

namespace {
// A static inside a function is built on the first call, so it can be used from other static
// initialisers too. While it holds no function it tests as false, and nextTempRandom falls back to
// Qt's generator.
std::function<quint32()>& tempRandomSource()
{
    static std::function<quint32()> source;
    return source;
}

// CLOCK_BOOTTIME goes on during suspend and does not jump when the wall clock is set. Fractions
// are dropped, so 500.9 s gives 500. If the clock cannot be read the result is 0, and names then
// differ by their random part alone. The count starts again at each boot, so an old file may
// already bear the same number; the exclusive creation settles that.
qint64 secondsSinceBoot()
{
    timespec ts{};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0)
        return 0;
    return ts.tv_sec;
}

// bounded() excludes its upper limit, so the result lies between 0 and RAND_MAX - 1. A number from
// the test source is passed on as it is, without that limit.
quint32 nextTempRandom()
{
    if (tempRandomSource())
        return tempRandomSource()();
    return QRandomGenerator::global()->bounded(quint32(RAND_MAX));
}

// Tests and claims the name in one step: mkdir fails on an existing name, and NewOnly makes open
// fail likewise. Asking first whether the name exists and creating it afterwards would let two
// processes get the same one. The QFile closes when it leaves scope, and the empty file stays
// behind as the claim.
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
    // The object constructed last becomes theDocument, even while an earlier one still lives.
    theDocument = this;
    KVZDocumentMarks::lend();
}

// Only files go here: QFile::remove does not delete folders. Names taken straight from the static
// findFreeTempFile are not entered in tempFiles, so whoever asked for them has to remove them.
KVZDocument::~KVZDocument()
{
    for (const QString& name : qAsConst(tempFiles))
        QFile::remove(name);
    for (const QString& name : qAsConst(documentFilesToRemove))
        QFile::remove(name);
    // A newer object may have taken over the pointer, and it must not lose it when the older one
    // dies. With A built before B, deleting A leaves B in place; deleting B first sets null and
    // does not bring A back.
    if (theDocument == this)
        theDocument = nullptr;
}

// The address is that of the static handle, so a pointer kept by a caller stays the same while
// open and close change the database behind it.
QSqlDatabase* KVZDocument::database()
{
    return &db;
}

QString KVZDocument::tempRoot()
{
    // The user id in the name gives each user a folder of their own, for example
    // /tmp/kelvodex-1000 for user id 1000.
    const QString root = QDir::tempPath() + QStringLiteral("/kelvodex-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(root);
    // EEXIST is the usual case after the first call. Other errors are only logged here, because
    // the check that follows decides whether the folder can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        qCWarning(kvzLog) << "cannot create temporary folder" << root;
    struct stat st
    {
    };
    // lstat looks at the name itself and does not follow a link, so a symbolic link fails S_ISDIR
    // even if it points to a folder. A folder of another user is refused as well. The empty result
    // makes findFreeTempFile give up, so no temporary file is put elsewhere.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        qCWarning(kvzLog) << "temporary folder is not ours:" << root;
        return QString();
    }
    ::chmod(native.constData(), 0700);
    return root;
}

// Returns a name that already exists on disk as an empty file or folder, or an empty string when
// there is no usable root or no attempt succeeded. The caller has to check for the empty string
// before using it as a path.
QString KVZDocument::findFreeTempFile(const QString& suffix, TempKind kind)
{
    const QString root = tempRoot();
    if (root.isEmpty())
        return QString();
    // The limit ends the loop when creation fails for a reason other than a taken name, such as a
    // full disk, since createExclusively does not tell these apart. Clock and random number are
    // read anew each time; with a test source that repeats one number, the name changes only when
    // the second does.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        QString name = root + QStringLiteral("/kdx_temp.") + QString::number(secondsSinceBoot()) +
                       QLatin1Char('.') + QString::number(nextTempRandom());
        // Only a null suffix leaves out the last part. With 500 seconds and the random number 77,
        // QString() gives kdx_temp.500.77 and "jpg" gives kdx_temp.500.77.jpg. The suffix is
        // passed without its dot.
        if (!suffix.isNull())
            name += QLatin1Char('.') + suffix;
        if (createExclusively(name, kind))
            return name;
    }
    qCWarning(kvzLog) << "no free temporary name found";
    return QString();
}

// The name is listed in tempFiles, and the destructor removes what is still listed there. The kind
// stays at its default, File, which that removal relies on. A failed search gives an empty string,
// which is not listed.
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

// Calls may be nested. SQLite refuses a BEGIN inside an open transaction, so only the outermost
// level sends one and inner levels just raise the count. EXCLUSIVE takes the lock at once and not
// at the first write. Each call needs its own endTransaction.
void KVZDocument::beginTransaction()
{
    if (transactionDepth == 0)
        QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    ++transactionDepth;
}

bool KVZDocument::endTransaction()
{
    // Also reached when rollbackTransaction has set the depth to 0 and an outer level still calls
    // its endTransaction. The depth stays at 0, so the next beginTransaction opens a real
    // transaction again.
    if (transactionDepth <= 0) {
        qCWarning(kvzLog) << "endTransaction without beginTransaction";
        transactionDepth = 0;
        return false;
    }
    // From depth 2 this goes to 1 and returns true with nothing committed; from 1 it goes to 0 and
    // commits. So true from an inner level says nothing about whether the data will be kept; only
    // the outermost answer does.
    if (--transactionDepth > 0)
        return true;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("COMMIT TRANSACTION")))
        return true;
    qCDebug(kvzLog) << query.lastError();
    // A failed COMMIT can leave the transaction open in SQLite. Without the rollback, the next
    // BEGIN would fail because it would run inside the old transaction.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK TRANSACTION"));
    return false;
}

// The wrapper gets no parent because ScriptOwnership lets the engine's garbage collector delete
// it; the document itself stays with its C++ owner.
void KVZDocument::setupScriptEngine(QScriptEngine* engine)
{
    QScriptValue object = engine->newQObject(new KVZScriptDocument(this, nullptr), QScriptEngine::ScriptOwnership);
    engine->globalObject().setProperty(QStringLiteral("document"), object);
}

// Clears only the four flags on master data and companies. The documentsDbModified flag and the
// diary's own changed mark are left as they are.
void KVZDocument::resetMasterDataModifiedFlags()
{
    masterDataModified = false;
    companiesModified = false;
    companyOrderModified = false;
    companySnapshotModified = false;
}

// Nothing is deleted now: the destructor removes the listed files. A path added twice does no
// harm, since the second removal merely fails.
void KVZDocument::addFileToDocumentFilesToRemove(const QString& path)
{
    documentFilesToRemove.append(path);
}

void KVZDocument::prepareConnection(QSqlDatabase& connection)
{
    QSqlQuery query(connection);
    // With this mode SQLite keeps its file locks after a transaction ends; by default it would
    // give them up each time.
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The working copy is scratch: only the save's copy of it is forced to disk.
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    // Reading a large diary right after it was opened costs far less through a map.
    query.exec(QStringLiteral("PRAGMA mmap_size = 1073741824"));
    KVZDocumentMarks::watch(connection);
}

// Cuts at every semicolon without parsing SQL, so a schema file must not contain one inside a text
// literal, a comment or a trigger body. "CREATE TABLE a(x); CREATE TABLE b(y);" and a final line
// break give three parts; the last is only white space and is dropped, leaving two statements
// without their semicolons. An empty list means that the resource could not be opened.
QStringList KVZDocument::schemaStatements(const QString& resource)
{
    // Registers the resource by hand, which is needed when it is linked in from a static library.
    // Repeated calls do no harm.
    Q_INIT_RESOURCE(schema);
    QFile file(resource);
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

// ---- row ids (KVZIdGenerator) ----

void KVZDocument::sqlTableIdGenerator(int row, QSqlRecord& record)
{
    // The table is known only through sender(), so this slot has to be triggered by a signal of a
    // KVZSqlTableModel. In a direct call sender() is null, and so is the model passed on.
    Q_UNUSED(row)
    KVZIdGenerator(*this).giveId(qobject_cast<KVZSqlTableModel*>(sender()), record);
}

// ---- models (KVZDocumentModels) ----

void KVZDocument::initModels()
{
    KVZDocumentModels(*this).init();
}

void KVZDocument::destroyModels()
{
    KVZDocumentModels(*this).destroy();
}

void KVZDocument::initAddresslistModels(int listId)
{
    KVZDocumentModels(*this).initAddresslist(listId);
}

void KVZDocument::initEntryModels(int entryId)
{
    KVZDocumentModels(*this).initEntry(entryId);
}

// Takes the report out of all section maps together, which keeps hasEntryModels right although it
// looks at the first map only. take() gives null for an id it does not hold, and deleting null
// does nothing, so a report without models may be passed. Pointers fetched earlier for this report
// are invalid afterwards.
void KVZDocument::releaseEntryModels(int entryId)
{
    for (QMap<int, KVZSqlTableModel*>& registry : m_modelEntrySections)
        delete registry.take(entryId);
}

void KVZDocument::releaseEntryModelsBut(int keptId)
{
    KVZDocumentModels(*this).releaseEntriesBut(keptId);
}

// Asks for the list's models to be built before looking them up. The result is null if none is
// registered for this id.
KVZSqlTableModel* KVZDocument::modelAddresslistItem(int listId)
{
    initAddresslistModels(listId);
    return m_modelAddresslistItems.value(listId);
}

// value() is used and not operator[], because the latter would enter a null model for an unknown
// id, and hasEntryModels would then count that report as built. Callers should fetch the pointer
// again after a release and not keep it.
KVZSqlTableModel* KVZDocument::modelEntrySection(EntrySection section, int entryId)
{
    initEntryModels(entryId);
    return m_modelEntrySections[section].value(entryId);
}

KVZSqlTableModel* KVZDocument::modelEntryAttendee(int entryId)
{
    return modelEntrySection(SectionAttendee, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryWorkforce(int entryId)
{
    return modelEntrySection(SectionWorkforce, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryTimeRecording(int entryId)
{
    return modelEntrySection(SectionTimeRecording, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryDelay(int entryId)
{
    return modelEntrySection(SectionDelay, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryObstruction(int entryId)
{
    return modelEntrySection(SectionObstruction, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryDfcy(int entryId)
{
    return modelEntrySection(SectionDfcy, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryAcceptance(int entryId)
{
    return modelEntrySection(SectionAcceptance, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryPhoto1(int entryId)
{
    return modelEntrySection(SectionPhoto1, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryPhoto2(int entryId)
{
    return modelEntrySection(SectionPhoto2, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryPhoto3(int entryId)
{
    return modelEntrySection(SectionPhoto3, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryPhoto4(int entryId)
{
    return modelEntrySection(SectionPhoto4, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryPhoto5(int entryId)
{
    return modelEntrySection(SectionPhoto5, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryDirective(int entryId)
{
    return modelEntrySection(SectionDirective, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryAuxiliaryservice(int entryId)
{
    return modelEntrySection(SectionAuxiliaryservice, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryTelephoneNotice(int entryId)
{
    return modelEntrySection(SectionTelephoneNotice, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryConcern(int entryId)
{
    return modelEntrySection(SectionConcern, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryConstructionmeasure(int entryId)
{
    return modelEntrySection(SectionConstructionmeasure, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryConstructionmaterial(int entryId)
{
    return modelEntrySection(SectionConstructionmaterial, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryScheduleddelivery(int entryId)
{
    return modelEntrySection(SectionScheduleddelivery, entryId);
}
KVZSqlTableModel* KVZDocument::modelEntryEquipment(int entryId)
{
    return modelEntrySection(SectionEquipment, entryId);
}

void KVZDocument::setFileVersion(const QString& version)
{
    KVZDocumentModels(*this).setFileVersion(version);
}

// Returns nothing despite its name: it refreshes documentFileVersion, which fileVersion() then
// hands out. Until it is called, fileVersion() may still show the earlier text.
void KVZDocument::getFileVersion()
{
    documentFileVersion = KVZDocumentModels(*this).readFileVersion();
}

// ---- create (KVZDocumentCreate) ----

bool KVZDocument::createDocument(bool hideSyncButton)
{
    // The guard needs a name: an unnamed temporary would end at its semicolon, before the work
    // starts. As a local variable it lasts until the return value has been computed.
    const KVZDocumentMarks::Unmarked own;
    return KVZDocumentCreate(*this).create(hideSyncButton);
}

// ---- save and close (KVZDocumentSave) ----

int KVZDocument::saveDocument(const QString& newPath)
{
    const KVZDocumentMarks::Unmarked own;
    return KVZDocumentSave(*this).save(newPath);
}

void KVZDocument::reopenWorkingCopyAfterError()
{
    const KVZDocumentMarks::Unmarked own;
    KVZDocumentSave(*this).reopenWorkingCopyAfterError();
}

bool KVZDocument::closeDocument()
{
    const KVZDocumentMarks::Unmarked own;
    return KVZDocumentSave(*this).close();
}

// ---- open (KVZDocumentOpen) ----

bool KVZDocument::openDocument(const QString& path, bool& ok)
{
    const KVZDocumentMarks::Unmarked own;
    return KVZDocumentOpen(*this).open(path, ok);
}

QString KVZDocument::missingDocumentsDbText()
{
    return KVZDocumentOpen::missingDocumentsDbText();
}

// ---- report numbers ----

KVZReportNumbers KVZDocument::reportNumbers() const
{
    // Built anew for each call, so it works with the current models and does not hold on to
    // pointers that destroyModels has made invalid.
    return KVZReportNumbers(m_modelEntryAll, m_modelExternalEntryNumber);
}

int KVZDocument::entryNumberDigits(const QString& text)
{
    return KVZReportNumbers::digits(text);
}

int KVZDocument::entryNumberDigits(int row)
{
    return reportNumbers().digits(row);
}

QString KVZDocument::entryNumberString(int row)
{
    return reportNumbers().numberString(row);
}

QChar KVZDocument::entryNumberLetter(int row)
{
    return reportNumbers().letter(row);
}

int KVZDocument::entryNumberInt(int row)
{
    return reportNumbers().number(row);
}

QString KVZDocument::entryNumberWithUserId(int row)
{
    return reportNumbers().withUserId(row);
}

// For display only: the text differs with the user's language, so comparisons and storage should
// use entryNumberWithUserId.
QString KVZDocument::entryNumberShown(int row)
{
    return KVZDraftMark::shown(entryNumberWithUserId(row));
}

QString KVZDocument::externalEntryNumberString(int row)
{
    return reportNumbers().externalNumberString(row);
}

int KVZDocument::maxEntryNumber()
{
    return reportNumbers().maxNumber();
}

int KVZDocument::maxEntryNumber(int& number, QChar& letter)
{
    return reportNumbers().maxNumber(number, letter);
}

int KVZDocument::maxEntryID()
{
    // Goes straight to the model, which is null in a new object, so the models must have been
    // built before.
    return m_modelEntryAll->last_id();
}

void KVZDocument::entrySetNumberText(int row)
{
    reportNumbers().setNumberText(row);
}

QString KVZDocument::currentNumberText(const QString& text, bool locked)
{
    return KVZReportNumbers::currentNumberText(text, locked);
}

bool KVZDocument::entryNumbersAddDigit(int digits)
{
    return reportNumbers().addDigit(digits);
}

bool KVZDocument::checkDocument4UserId()
{
    return reportNumbers().anyUserId();
}

// ---- images and dictations (KVZImageStore, KVZDocumentImages) ----

int KVZDocument::createImage(const QString& path)
{
    return KVZDocumentImages(*this).create(path);
}

// Takes the picture from memory and needs only the connection, while the variant with a path goes
// through KVZDocumentImages.
int KVZDocument::createImage(const QPixmap& pixmap)
{
    return KVZImageStore(db).insert(pixmap.toImage());
}

int KVZDocument::exchangeImage(int id, const QPixmap& pixmap, bool scale)
{
    return KVZImageStore(db).exchange(id, pixmap, scale);
}

QList<int> KVZDocument::getImageIds()
{
    return KVZImageStore(db).ids();
}

bool KVZDocument::getImageMetadata(int id, QMap<QString, QVariant>& map)
{
    return KVZImageStore(db).metadata(id, map);
}

int KVZDocument::countImageAccess(int id)
{
    return KVZImageStore(db).useCount(id);
}

QByteArray KVZDocument::getImageData(int id)
{
    // The flag chooses between the two stored forms: false for the picture, true for its
    // thumbnail. The pixmap functions below use it in the same way.
    return KVZImageStore(db).data(id, false);
}

QByteArray KVZDocument::getImageThumbnailData(int id)
{
    return KVZImageStore(db).data(id, true);
}

QPixmap KVZDocument::getImagePixmap(int id)
{
    return KVZImageStore(db).pixmap(id, false);
}

QPixmap KVZDocument::getImageThumbnailPixmap(int id)
{
    return KVZImageStore(db).pixmap(id, true);
}

int KVZDocument::exportImage(int id, const QString& path)
{
    return KVZImageStore(db).exportTo(id, path);
}

QString KVZDocument::getImageTempPath(int id)
{
    return KVZDocumentImages(*this).tempFile(id, false);
}

QString KVZDocument::getImageThumbnailTempPath(int id)
{
    return KVZDocumentImages(*this).tempFile(id, true);
}

// Beyond providing a path, this records the file for the upload. getListOfUploadImages reports
// such files until clearListOfUploadImages is called, so a path wanted for other purposes should
// come from getImageTempPath.
QString KVZDocument::getImageTempPath4Upload(int id)
{
    return KVZDocumentImages(*this).recordUpload(id, false);
}

QString KVZDocument::getImageThumbnailTempPath4Upload(int id)
{
    return KVZDocumentImages(*this).recordUpload(id, true);
}

QList<QString> KVZDocument::getListOfUploadImages() const
{
    return KVZDocumentImages::uploads(*this);
}

void KVZDocument::clearListOfUploadImages()
{
    KVZDocumentImages(*this).clearUploads();
}

bool KVZDocument::deleteImage(int id)
{
    return KVZDocumentImages(*this).remove(id);
}

bool KVZDocument::deleteAudioRecord(int id)
{
    return KVZDocumentImages(*this).removeAudio(id);
}

void KVZDocument::decrementCompactDbImageCnt()
{
    KVZDocumentImages(*this).decrementImageCount();
}

void KVZDocument::decrementCompactDbAudioCnt()
{
    KVZDocumentImages(*this).decrementAudioCount();
}

void KVZDocument::resetCompactDbAudioCnt()
{
    KVZDocumentImages(*this).resetAudioCount();
}

// ---- settings of this diary ----

KVZMetaSettings KVZDocument::metaSettings() const
{
    return KVZMetaSettings(m_modelMeta);
}

void KVZDocument::setNoFileSizeWarning()
{
    // A note of the program's own: it stores nothing of the user's.
    const KVZDocumentMarks::Unmarked own;
    metaSettings().setValue(KVZMetaSettings::NoFileSizeWarning, 1);
}

int KVZDocument::noFileSizeWarning()
{
    // toInt turns an invalid or non-numeric value into 0, so only a stored number counts as set.
    // The two upload messages are read in the same way.
    return metaSettings().value(KVZMetaSettings::NoFileSizeWarning).toInt();
}

// Only the presence of the setting counts, not its value: a stored 0 or empty text answers true as
// well. The same holds for exportedFrom.
bool KVZDocument::exportedTo()
{
    return metaSettings().contains(KVZMetaSettings::ExportedTo);
}

bool KVZDocument::exportedFrom()
{
    return metaSettings().contains(KVZMetaSettings::ExportedFrom);
}

// An invalid time is ignored and the version stored before stays. There is no Unmarked guard here,
// unlike in the notes on messages shown, so this write can mark the diary as changed.
void KVZDocument::setMasterDataImportVersion(const QDateTime& version)
{
    if (version.isValid())
        metaSettings().setValue(KVZMetaSettings::MasterDataImportVersion,
                                version.toString(KVZMetaSettings::TimeStampFormat));
}

// Reading needs the same format as writing. Text that does not match it, or no text, gives an
// invalid QDateTime, so callers should test isValid() before comparing.
QDateTime KVZDocument::masterDataImportVersion()
{
    return QDateTime::fromString(metaSettings().value(KVZMetaSettings::MasterDataImportVersion).toString(),
                                 KVZMetaSettings::TimeStampFormat);
}

void KVZDocument::setImageUploadAdvertisingMessage1Shown()
{
    // A note of the program's own: it stores nothing of the user's.
    const KVZDocumentMarks::Unmarked own;
    metaSettings().setValue(KVZMetaSettings::ImageUploadMessage1, 1);
}

void KVZDocument::setImageUploadAdvertisingMessage2Shown()
{
    // A note of the program's own: it stores nothing of the user's.
    const KVZDocumentMarks::Unmarked own;
    metaSettings().setValue(KVZMetaSettings::ImageUploadMessage2, 1);
}

int KVZDocument::imageUploadAdvertisingMessage1Shown()
{
    return metaSettings().value(KVZMetaSettings::ImageUploadMessage1).toInt();
}

int KVZDocument::imageUploadAdvertisingMessage2Shown()
{
    return metaSettings().value(KVZMetaSettings::ImageUploadMessage2).toInt();
}

void KVZDocument::setVondrasuiteDatabasePath(const QString& path)
{
    metaSettings().setValue(KVZMetaSettings::DefectManagerPath, path);
}

void KVZDocument::removeVondrasuiteDatabasePath()
{
    metaSettings().remove(KVZMetaSettings::DefectManagerPath);
}

QString KVZDocument::getVondrasuiteDatabasePath()
{
    return metaSettings().value(KVZMetaSettings::DefectManagerPath).toString();
}

void KVZDocument::showDataProtectionMessage()
{
    KVZDataProtectionNotice::show();
}

bool KVZDocument::saveSettings()
{
    return KVZSettingsBackup::save();
}

// ---- new rows (KVZNewRows) ----

QString KVZDocument::plainText2RichText(const QString& text)
{
    return KVZRichText::fromPlainText(text);
}

int KVZDocument::appendEntry()
{
    return KVZNewRows(*this).report();
}

int KVZDocument::appendEntryAttendee(int entryId)
{
    return KVZNewRows(*this).attendee(entryId);
}

int KVZDocument::appendEntryWorkforce(int entryId)
{
    return KVZNewRows(*this).workforce(entryId);
}

int KVZDocument::appendEntryTimeRecording(int entryId, int workforceId)
{
    return KVZNewRows(*this).timeRecording(entryId, workforceId);
}

// Delay, obstruction and Dfcy rows share one builder, so a change to KVZNewRows::progress affects
// all three. Likewise the five photo sections share photo(), and directives and auxiliary services
// share task().
int KVZDocument::appendEntryDelay(int entryId)
{
    return KVZNewRows(*this).progress(SectionDelay, entryId);
}

int KVZDocument::appendEntryObstruction(int entryId)
{
    return KVZNewRows(*this).progress(SectionObstruction, entryId);
}

int KVZDocument::appendEntryDfcy(int entryId)
{
    return KVZNewRows(*this).progress(SectionDfcy, entryId);
}

int KVZDocument::appendEntryAcceptance(int entryId)
{
    return KVZNewRows(*this).acceptance(entryId);
}

int KVZDocument::appendEntryPhoto1(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return KVZNewRows(*this).photo(SectionPhoto1, entryId, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto2(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return KVZNewRows(*this).photo(SectionPhoto2, entryId, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto3(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return KVZNewRows(*this).photo(SectionPhoto3, entryId, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto4(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return KVZNewRows(*this).photo(SectionPhoto4, entryId, date, caption, imageId);
}

int KVZDocument::appendEntryPhoto5(int entryId, const QDate& date, const QString& caption, int imageId)
{
    return KVZNewRows(*this).photo(SectionPhoto5, entryId, date, caption, imageId);
}

int KVZDocument::appendEntryDirective(int entryId)
{
    return KVZNewRows(*this).task(SectionDirective, entryId);
}

int KVZDocument::appendEntryAuxiliaryservice(int entryId)
{
    return KVZNewRows(*this).task(SectionAuxiliaryservice, entryId);
}

int KVZDocument::appendEntryConstructionmeasure(int entryId)
{
    return KVZNewRows(*this).constructionMeasure(entryId);
}

int KVZDocument::appendEntryConstructionmaterial(int entryId)
{
    return KVZNewRows(*this).constructionMaterial(entryId);
}

int KVZDocument::appendEntryScheduleddelivery(int entryId)
{
    return KVZNewRows(*this).scheduledDelivery(entryId);
}

int KVZDocument::appendEntryTelephoneNotice(int entryId)
{
    return KVZNewRows(*this).telephoneNotice(entryId);
}

int KVZDocument::appendEntryConcern(int entryId)
{
    return KVZNewRows(*this).concern(entryId);
}

int KVZDocument::appendEntryEquipment(int entryId)
{
    return KVZNewRows(*this).equipment(entryId);
}

int KVZDocument::appendSectionRow(EntrySection section, int entryId, int imageId, const QString& caption)
{
    return KVZNewRows(*this).sectionRow(section, entryId, imageId, caption);
}

// The number names the company list, 1 or 2. Only list 1 takes a type; appendCompany2 passes an
// empty one.
int KVZDocument::appendCompany1(const QString& type)
{
    return KVZNewRows(*this).company(1, type);
}

int KVZDocument::appendCompany2()
{
    return KVZNewRows(*this).company(2, QString());
}

int KVZDocument::appendAddresslist()
{
    return KVZNewRows(*this).addresslist();
}

int KVZDocument::appendAddresslistItem(int addresslistId, bool active, bool bcc)
{
    return KVZNewRows(*this).addresslistItem(addresslistId, active, bcc);
}

// ---- whole-report operations ----

int KVZDocument::copyEntryAll(int row)
{
    return KVZReportOperations(*this).copyReport(row);
}

bool KVZDocument::lockEntry(int row, bool lock)
{
    return KVZReportOperations(*this).lock(row, lock);
}

void KVZDocument::lockCompanyRecords4lockedEntry(int row)
{
    KVZReportOperations(*this).snapshotCompanies(row);
}

// The caller owns the map and passes the same one through three steps in this order: collect the
// report's companies, copy them with copyCompanyRecords4lockedEntry, then let
// updateCompanyRecords4lockedEntry point the report to the copies. The last step needs the copies
// to have been made.
void KVZDocument::getCompanyRecords4lockedEntry(int row, QMap<int, int>* map)
{
    KVZReportOperations(*this).companiesOf(row, map);
}

void KVZDocument::copyCompanyRecords4lockedEntry(QMap<int, int>* map)
{
    KVZReportOperations(*this).copyCompanies(map);
}

int KVZDocument::copyCompany(int row, int list)
{
    return KVZReportOperations(*this).copyCompany(row, list);
}

void KVZDocument::updateCompanyRecords4lockedEntry(int row, QMap<int, int>* map)
{
    KVZReportOperations(*this).pointToCopies(row, map);
}

bool KVZDocument::removeEntryAll(int row)
{
    return KVZReportOperations(*this).removeReport(row);
}

// ---- attached-documents side database ----

QString KVZDocument::documentsDbPath(const QString& diaryPath)
{
    return KVZDocumentsDb::pathFor(diaryPath);
}

int KVZDocument::createDocumentsDb(const QString& path)
{
    return KVZDocumentsDb::create(path);
}

// QSqlDatabase is a handle, so passing it by value still works on the caller's connection and
// copies no data.
bool KVZDocument::setFileVersionOnDocumentsDb(QSqlDatabase sideDb)
{
    return KVZDocumentsDb::setFileVersion(sideDb);
}

int KVZDocument::importDocumentFile(const QString& path, QByteArray& content)
{
    return KVZDocumentsDb::importFile(path, content);
}

int KVZDocument::getNewRecordId4TableOnDocumentsDb(QSqlDatabase sideDb, const QString& table)
{
    return KVZDocumentsDb::newRecordId(sideDb, table);
}

void KVZDocument::setNewRecordId4TableOnDocumentsDb(QSqlDatabase sideDb, const QString& table, int id)
{
    KVZDocumentsDb::setNewRecordId(sideDb, table, id);
}

int KVZDocument::setStatus4DocumentRecord(QSqlDatabase sideDb, const QString& table, int recordId, int status)
{
    return KVZDocumentsDb::setStatus(sideDb, table, recordId, status);
}

bool KVZDocument::deleteRecordsOnDocumentsDb4RecordId(QSqlDatabase sideDb, const QString& table, int recordId)
{
    return KVZDocumentsDb::deleteRecords(sideDb, table, recordId);
}

// Works on the document passed in, not on the object it is called on; the two may differ.
// storeChangesOnDocumentsDb does the same, whereas closeChangesOnDocumentsDb uses this object.
int KVZDocument::removeRecordsOnDocumentsDb4Entry(KVZDocument* doc, int entryId)
{
    return KVZDocumentsDb::removeForReport(doc, entryId);
}

int KVZDocument::storeChangesOnDocumentsDb(KVZDocument* doc)
{
    return KVZDocumentsDb::store(doc);
}

int KVZDocument::resetChangesOnDocumentsDb(const QString& path)
{
    return KVZDocumentsDb::reset(path);
}

int KVZDocument::closeChangesOnDocumentsDb()
{
    return KVZDocumentsDb::closeChanges(*this);
}

// Looks in the diary's own connection, not in the side database, so the diary has to be open.
int KVZDocument::checkDatabase4Documents()
{
    return KVZDocumentsDb::referencesIn(db);
}

void KVZDocument::checkDocumentDBsFreeSpace(bool afterSave)
{
    KVZDocumentsDbCompaction(*this).offerIfWorthwhile(afterSave);
}

void KVZDocument::compactDocumentDB(bool interactive, bool removeDeadRecords)
{
    KVZDocumentsDbCompaction(*this).compact(interactive, removeDeadRecords);
}

QString KVZDocument::compactionResultText(qint64 bytesBefore, qint64 bytesAfter)
{
    return KVZDocumentsDbCompaction::resultText(bytesBefore, bytesAfter);
}
