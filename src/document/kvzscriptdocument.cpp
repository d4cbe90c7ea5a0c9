/*
 * Offers scripts a narrow view of a KVZDocument: images, photo album values, table models, new
 * rows, temporary files and transactions. Most calls are forwarded to the document, which holds
 * the state. Models leave through wrap(), so a script receives a KVZScriptSqlTableModel and not
 * the document's own model; the entry sections reach wrap() by way of section(). A few calls add
 * something of their own: a filtered suffix, today's date, a fixed table of texts, or number
 * formatting.
 */
#include "kvzscriptdocument.h"

#include "kvzallentrytablemodel.h"
#include "kvzclock.h"
#include "kvzdocument.h"
#include "kvzdraftmark.h"
#include "kvzscriptsqltablemodel.h"
#include "kvzsqltablemodel.h"

#include <QLocale>

// The pointer is used without a null test throughout, so a valid document must be passed in and
// has to outlive this object.
KVZScriptDocument::KVZScriptDocument(KVZDocument* document, QObject* parent)
    : QObject(parent), document(document)
{
}

// Keeps letters and digits only: ".tar.gz" becomes "targz" and "a/b" becomes "ab". A null suffix
// is returned as null, so getFreeTempFile() passes on the difference between no suffix and an
// empty one.
QString KVZScriptDocument::safeSuffix(const QString& suffix)
{
    if (suffix.isNull())
        return suffix;
    QString kept;
    for (const QChar c : suffix) {
        if (c.isLetterOrNumber())
            kept.append(c);
    }
    return kept;
}

int KVZScriptDocument::createImage(const QString& imagepath)
{
    return document->createImage(imagepath);
}

bool KVZScriptDocument::deleteImage(int id)
{
    return document->deleteImage(id);
}

QVariantMap KVZScriptDocument::getImageMetadata(int id)
{
    // The document fills the map through a reference, while the script gets it as a return value.
    // If nothing is filled in, the script sees an empty map.
    QMap<QString, QVariant> map;
    document->getImageMetadata(id, map);
    return map;
}

QString KVZScriptDocument::getImagePath(int id)
{
    return document->getImageTempPath(id);
}

QString KVZScriptDocument::getImagePath4Upload(int id)
{
    return document->getImageTempPath4Upload(id);
}

QString KVZScriptDocument::getPhotoAlbumDir()
{
    return document->photoAlbumDir;
}

QString KVZScriptDocument::getPhotoAlbumFileName()
{
    return document->photoAlbumFileName;
}

QString KVZScriptDocument::getPhotoAlbumFileSuffix()
{
    return document->photoAlbumFileSuffix;
}

int KVZScriptDocument::checkPhotoAlbumEntryId(int entryId)
{
    return document->photoAlbumEntryIds.contains(entryId) ? 1 : 0;
}

int KVZScriptDocument::getPhotoAlbumPhotosPerPage()
{
    return document->photoAlbumPhotosPerPage;
}

void KVZScriptDocument::setPhotoAlbumPageCnt(int photoAlbumPageCnt)
{
    // This album value goes the other way: the script reports it and the document stores it.
    document->photoAlbumPageCnt = photoAlbumPageCnt;
}

// Numbers start at 1, so idx 4 reads texts[3], "Mängel:". The last valid number is 22; 0, 23 and
// negative values give an empty string. Callers address the texts by position, so inserting or
// moving a line would shift the meaning of later numbers; new texts belong at the end.
QString KVZScriptDocument::getTranslation(int idx)
{
    // QT_TR_NOOP only marks the literals for translation. tr() looks them up at the time of the
    // call, so the translation installed at that moment counts. Placeholders such as %1 are
    // returned unfilled.
    static const char* const texts[] = {
        QT_TR_NOOP("zur&uumlck"),
        QT_TR_NOOP("weiter"),
        QT_TR_NOOP("Fotoalbum: "),
        QT_TR_NOOP("Mängel:"),
        QT_TR_NOOP("Verzüge:"),
        QT_TR_NOOP("Wichtige Baumaßnahmen:"),
        QT_TR_NOOP("Prüfungen / Messungen:"),
        QT_TR_NOOP("Arbeitsabläufe: %1"),
        QT_TR_NOOP("Probekörper:"),
        QT_TR_NOOP("Es wurden Probekörper hergestellt. Siehe hierzu anliegendes Protokoll."),
        QT_TR_NOOP("Pläne und Dokumente:"),
        QT_TR_NOOP("Übergeben an: %1"),
        QT_TR_NOOP("Geräte und Maschinen:"),
        QT_TR_NOOP("Stillstandsgründe: "),
        QT_TR_NOOP("Foto %1 von %2 von Mängel"),
        QT_TR_NOOP("Foto %1 von %2 von Wichtige Baumaßnahmen"),
        QT_TR_NOOP("Foto %1 von %2 aus Mängel"),
        QT_TR_NOOP("Foto %1 von %2 aus Wichtige Baumaßnahmen"),
        QT_TR_NOOP("Bilder zur Mängelerfassung"),
        QT_TR_NOOP("Bild %1 von %2 von Mängel"),
        QT_TR_NOOP("Bilder zu Wichtige Baumaßnahmen"),
        QT_TR_NOOP("Bild %1 von %2 von Wichtige Baumaßnahmen"),
    };
    if (idx < 1 || idx > int(sizeof texts / sizeof texts[0]))
        return QString("");
    return tr(texts[idx - 1]);
}

QString KVZScriptDocument::getImageThumbnailPath(int id)
{
    return document->getImageThumbnailTempPath(id);
}

QString KVZScriptDocument::getImageThumbnailPath4Upload(int id)
{
    return document->getImageThumbnailTempPath4Upload(id);
}

bool KVZScriptDocument::getUpload2TramveldServer()
{
    return document->upload2TramveldServer;
}

int KVZScriptDocument::getMaxTramveldServerImageCount()
{
    return document->maxTramveldServerImageCount;
}

// Hands a null model on as null, so a script can test for it. Otherwise each call creates a new
// wrapper, even for the same model.
QObject* KVZScriptDocument::wrap(KVZSqlTableModel* model)
{
    if (!model)
        return nullptr;
    return new KVZScriptSqlTableModel(model, this);
}

// kind is cast without a range check, so callers have to pass one of the KVZDocument section
// constants, as the modelEntry methods below do.
QObject* KVZScriptDocument::section(int kind, int entryId)
{
    return wrap(document->modelEntrySection(KVZDocument::EntrySection(kind), entryId));
}

// The models from here to modelEntryAll() belong to no single entry, so they go to wrap() directly
// and not through section().
QObject* KVZScriptDocument::modelMeta()
{
    return wrap(document->modelMeta());
}
QObject* KVZScriptDocument::modelKvz()
{
    return wrap(document->modelKvz());
}
QObject* KVZScriptDocument::modelCompany1()
{
    return wrap(document->modelCompany1());
}
QObject* KVZScriptDocument::modelCompany2()
{
    return wrap(document->modelCompany2());
}
QObject* KVZScriptDocument::modelEntryAll()
{
    return wrap(document->modelEntryAll());
}
// From here to modelEntryEquipment() each method fixes one section constant and hands the entry id
// through.
QObject* KVZScriptDocument::modelEntryAttendee(int entry_id)
{
    return section(KVZDocument::SectionAttendee, entry_id);
}
QObject* KVZScriptDocument::modelEntryWorkforce(int entry_id)
{
    return section(KVZDocument::SectionWorkforce, entry_id);
}
QObject* KVZScriptDocument::modelEntryTimeRecording(int entry_id)
{
    return section(KVZDocument::SectionTimeRecording, entry_id);
}
QObject* KVZScriptDocument::modelEntryDelay(int entry_id)
{
    return section(KVZDocument::SectionDelay, entry_id);
}
QObject* KVZScriptDocument::modelEntryObstruction(int entry_id)
{
    return section(KVZDocument::SectionObstruction, entry_id);
}
QObject* KVZScriptDocument::modelEntryDfcy(int entry_id)
{
    return section(KVZDocument::SectionDfcy, entry_id);
}
QObject* KVZScriptDocument::modelEntryAcceptance(int entry_id)
{
    return section(KVZDocument::SectionAcceptance, entry_id);
}
// The photos are kept in five separate sections; appendEntryPhoto1() to appendEntryPhoto5() use
// the same numbering.
QObject* KVZScriptDocument::modelEntryPhoto1(int entry_id)
{
    return section(KVZDocument::SectionPhoto1, entry_id);
}
QObject* KVZScriptDocument::modelEntryPhoto2(int entry_id)
{
    return section(KVZDocument::SectionPhoto2, entry_id);
}
QObject* KVZScriptDocument::modelEntryPhoto3(int entry_id)
{
    return section(KVZDocument::SectionPhoto3, entry_id);
}
QObject* KVZScriptDocument::modelEntryPhoto4(int entry_id)
{
    return section(KVZDocument::SectionPhoto4, entry_id);
}
QObject* KVZScriptDocument::modelEntryPhoto5(int entry_id)
{
    return section(KVZDocument::SectionPhoto5, entry_id);
}
QObject* KVZScriptDocument::modelEntryDirective(int entry_id)
{
    return section(KVZDocument::SectionDirective, entry_id);
}
QObject* KVZScriptDocument::modelEntryAuxiliaryservice(int entry_id)
{
    return section(KVZDocument::SectionAuxiliaryservice, entry_id);
}
QObject* KVZScriptDocument::modelEntryConstructionmeasure(int entry_id)
{
    return section(KVZDocument::SectionConstructionmeasure, entry_id);
}
QObject* KVZScriptDocument::modelEntryConstructionmaterial(int entry_id)
{
    return section(KVZDocument::SectionConstructionmaterial, entry_id);
}
QObject* KVZScriptDocument::modelEntryScheduleddelivery(int entry_id)
{
    return section(KVZDocument::SectionScheduleddelivery, entry_id);
}
QObject* KVZScriptDocument::modelEntryTelephoneNotice(int entry_id)
{
    return section(KVZDocument::SectionTelephoneNotice, entry_id);
}
QObject* KVZScriptDocument::modelEntryConcern(int entry_id)
{
    return section(KVZDocument::SectionConcern, entry_id);
}
QObject* KVZScriptDocument::modelEntryEquipment(int entry_id)
{
    return section(KVZDocument::SectionEquipment, entry_id);
}

// The document's appendCompany1() takes a text that a script cannot choose here; appendCompany2()
// takes none.
int KVZScriptDocument::appendCompany1()
{
    return document->appendCompany1(QString(""));
}
int KVZScriptDocument::appendCompany2()
{
    return document->appendCompany2();
}
int KVZScriptDocument::appendEntry()
{
    return document->appendEntry();
}
int KVZScriptDocument::appendEntryAttendee(int entry_id)
{
    return document->appendEntryAttendee(entry_id);
}
int KVZScriptDocument::appendEntryWorkforce(int entry_id)
{
    return document->appendEntryWorkforce(entry_id);
}
// Needs a workforce_id besides the entry, matching entry_time_recording, where each row names the
// entry_workforce row it belongs to.
int KVZScriptDocument::appendEntryTimeRecording(int entry_id, int workforce_id)
{
    return document->appendEntryTimeRecording(entry_id, workforce_id);
}
int KVZScriptDocument::appendEntryDelay(int entry_id)
{
    return document->appendEntryDelay(entry_id);
}
int KVZScriptDocument::appendEntryObstruction(int entry_id)
{
    return document->appendEntryObstruction(entry_id);
}
int KVZScriptDocument::appendEntryDfcy(int entry_id)
{
    return document->appendEntryDfcy(entry_id);
}
int KVZScriptDocument::appendEntryAcceptance(int entry_id)
{
    return document->appendEntryAcceptance(entry_id);
}
// The script supplies caption and image id, but the date is KVZClock::today(), so a photo cannot
// be added for another day this way. The same holds for photo sections 2 to 5.
int KVZScriptDocument::appendEntryPhoto1(int entry_id, const QString& caption, int photo_image_id)
{
    return document->appendEntryPhoto1(entry_id, KVZClock::today(), caption, photo_image_id);
}
int KVZScriptDocument::appendEntryPhoto2(int entry_id, const QString& caption, int photo_image_id)
{
    return document->appendEntryPhoto2(entry_id, KVZClock::today(), caption, photo_image_id);
}
int KVZScriptDocument::appendEntryPhoto3(int entry_id, const QString& caption, int photo_image_id)
{
    return document->appendEntryPhoto3(entry_id, KVZClock::today(), caption, photo_image_id);
}
int KVZScriptDocument::appendEntryPhoto4(int entry_id, const QString& caption, int photo_image_id)
{
    return document->appendEntryPhoto4(entry_id, KVZClock::today(), caption, photo_image_id);
}
int KVZScriptDocument::appendEntryPhoto5(int entry_id, const QString& caption, int photo_image_id)
{
    return document->appendEntryPhoto5(entry_id, KVZClock::today(), caption, photo_image_id);
}
int KVZScriptDocument::appendEntryDirective(int entry_id)
{
    return document->appendEntryDirective(entry_id);
}
int KVZScriptDocument::appendEntryAuxiliaryservice(int entry_id)
{
    return document->appendEntryAuxiliaryservice(entry_id);
}
int KVZScriptDocument::appendEntryConstructionmeasure(int entry_id)
{
    return document->appendEntryConstructionmeasure(entry_id);
}
int KVZScriptDocument::appendEntryConstructionmaterial(int entry_id)
{
    return document->appendEntryConstructionmaterial(entry_id);
}
int KVZScriptDocument::appendEntryScheduleddelivery(int entry_id)
{
    return document->appendEntryScheduleddelivery(entry_id);
}
int KVZScriptDocument::appendEntryTelephoneNotice(int entry_id)
{
    return document->appendEntryTelephoneNotice(entry_id);
}
int KVZScriptDocument::appendEntryConcern(int entry_id)
{
    return document->appendEntryConcern(entry_id);
}
int KVZScriptDocument::appendEntryEquipment(int entry_id)
{
    return document->appendEntryEquipment(entry_id);
}

QString KVZScriptDocument::getFreeTempFile(const QString& suffix)
{
    // The suffix is filtered first, so dots and path separators in it do not reach the document.
    // lastScriptTempFile is overwritten on each call and names only the latest file; a script that
    // needs several has to keep the returned paths.
    const QString path = document->getFreeTempFile(safeSuffix(suffix));
    document->lastScriptTempFile = path;
    return path;
}

void KVZScriptDocument::beginTransaction()
{
    // Uses the same document transaction calls as the schema rebuilds; a script that begins one
    // has to end it with endTransaction().
    document->beginTransaction();
}

void KVZScriptDocument::endTransaction()
{
    document->endTransaction();
}

QString KVZScriptDocument::number2Locale(const QVariant& value)
{
    return QLocale().toString(value.toDouble(), 'f', 2);
}

QString KVZScriptDocument::entryNumberWithUserId(int row)
{
    // Takes a row, unlike the append and section methods, which take an entry id.
    return document->entryNumberWithUserId(row);
}

QString KVZScriptDocument::shownNumber(const QString& numberText)
{
    return KVZDraftMark::shown(numberText);
}

int KVZScriptDocument::isWindows()
{
    return 0;
}
