/*
 * Declares the object through which layout scripts work with an open document. Q_INVOKABLE enters
 * a method into Qt's meta-object, so Qt Script can call it by name; the constructor and safeSuffix
 * lack the mark and stay callable from C++ only. Scripts name a report by its entry_id: the model
 * calls hand back a QObject for its rows, and the append calls answer with an int. Arguments and
 * results are types that Qt Script converts without registration.
 */
#pragma once

#include <QObject>
#include <QScriptable>
#include <QVariant>
#include <QVariantMap>

// Only pointers to the document are used here, so the forward declaration is enough and the header
// stays free of the document's own includes.
class KVZDocument;

// The open diary as the layout scripts' global "document": table models wrapped
// for scripts, new rows, images, the photo album values, fixed labels,
// temporary names and transactions. Every failure is an answer, never a message.
class KVZScriptDocument : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    KVZScriptDocument(KVZDocument* document, QObject* parent);

    // Letters and digits only: a suffix never leaves the temporary folder.
    static QString safeSuffix(const QString& suffix);

    // This is the one image call that takes a file path; the others that concern a single image
    // address it by number.
    Q_INVOKABLE int createImage(const QString& imagepath);
    Q_INVOKABLE bool deleteImage(int id);
    Q_INVOKABLE QVariantMap getImageMetadata(int id);
    Q_INVOKABLE QString getImagePath(int id);
    Q_INVOKABLE QString getImagePath4Upload(int id);
    Q_INVOKABLE QString getPhotoAlbumDir();
    Q_INVOKABLE QString getPhotoAlbumFileName();
    Q_INVOKABLE QString getPhotoAlbumFileSuffix();
    Q_INVOKABLE int checkPhotoAlbumEntryId(int entryId);
    Q_INVOKABLE int getPhotoAlbumPhotosPerPage();
    // The value runs against the direction of the album getters: here the script supplies the
    // number.
    Q_INVOKABLE void setPhotoAlbumPageCnt(int photoAlbumPageCnt);
    Q_INVOKABLE QString getTranslation(int idx);
    Q_INVOKABLE QString getImageThumbnailPath(int id);
    Q_INVOKABLE QString getImageThumbnailPath4Upload(int id);
    Q_INVOKABLE bool getUpload2TramveldServer();
    Q_INVOKABLE int getMaxTramveldServerImageCount();

    Q_INVOKABLE QObject* modelMeta();
    Q_INVOKABLE QObject* modelKvz();
    Q_INVOKABLE QObject* modelCompany1();
    Q_INVOKABLE QObject* modelCompany2();
    Q_INVOKABLE QObject* modelEntryAll();
    // Section calls take the entry_id of one report, while modelEntryAll and the company models
    // above take no key.
    Q_INVOKABLE QObject* modelEntryAttendee(int entry_id);
    Q_INVOKABLE QObject* modelEntryWorkforce(int entry_id);
    Q_INVOKABLE QObject* modelEntryTimeRecording(int entry_id);
    Q_INVOKABLE QObject* modelEntryDelay(int entry_id);
    Q_INVOKABLE QObject* modelEntryObstruction(int entry_id);
    Q_INVOKABLE QObject* modelEntryDfcy(int entry_id);
    Q_INVOKABLE QObject* modelEntryAcceptance(int entry_id);
    Q_INVOKABLE QObject* modelEntryPhoto1(int entry_id);
    Q_INVOKABLE QObject* modelEntryPhoto2(int entry_id);
    Q_INVOKABLE QObject* modelEntryPhoto3(int entry_id);
    Q_INVOKABLE QObject* modelEntryPhoto4(int entry_id);
    Q_INVOKABLE QObject* modelEntryPhoto5(int entry_id);
    Q_INVOKABLE QObject* modelEntryDirective(int entry_id);
    Q_INVOKABLE QObject* modelEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE QObject* modelEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE QObject* modelEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE QObject* modelEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE QObject* modelEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE QObject* modelEntryConcern(int entry_id);
    Q_INVOKABLE QObject* modelEntryEquipment(int entry_id);

    Q_INVOKABLE int appendCompany1();
    Q_INVOKABLE int appendCompany2();
    Q_INVOKABLE int appendEntry();
    Q_INVOKABLE int appendEntryAttendee(int entry_id);
    Q_INVOKABLE int appendEntryWorkforce(int entry_id);
    // Needs a second key, because a time recording row has a workforce_id column besides its
    // entry_id.
    Q_INVOKABLE int appendEntryTimeRecording(int entry_id, int workforce_id);
    Q_INVOKABLE int appendEntryDelay(int entry_id);
    Q_INVOKABLE int appendEntryObstruction(int entry_id);
    Q_INVOKABLE int appendEntryDfcy(int entry_id);
    Q_INVOKABLE int appendEntryAcceptance(int entry_id);
    // The five photo sections share the table entry_photo and differ by a type code from 1 to 5,
    // hence five calls with the same signature.
    Q_INVOKABLE int appendEntryPhoto1(int entry_id, const QString& caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto2(int entry_id, const QString& caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto3(int entry_id, const QString& caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto4(int entry_id, const QString& caption, int photo_image_id);
    Q_INVOKABLE int appendEntryPhoto5(int entry_id, const QString& caption, int photo_image_id);
    Q_INVOKABLE int appendEntryDirective(int entry_id);
    Q_INVOKABLE int appendEntryAuxiliaryservice(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmeasure(int entry_id);
    Q_INVOKABLE int appendEntryConstructionmaterial(int entry_id);
    Q_INVOKABLE int appendEntryScheduleddelivery(int entry_id);
    Q_INVOKABLE int appendEntryTelephoneNotice(int entry_id);
    Q_INVOKABLE int appendEntryConcern(int entry_id);
    Q_INVOKABLE int appendEntryEquipment(int entry_id);

    Q_INVOKABLE QString getFreeTempFile(const QString& suffix);
    Q_INVOKABLE void beginTransaction();
    Q_INVOKABLE void endTransaction();
    // QVariant lets a script pass a number, a text or nothing through one signature.
    Q_INVOKABLE QString number2Locale(const QVariant& value);
    // Takes a row, not an entry_id as the section calls do; the two must not be mixed up.
    Q_INVOKABLE QString entryNumberWithUserId(int row);
    // A stored number text with its draft mark in the user's language.
    Q_INVOKABLE QString shownNumber(const QString& numberText);
    Q_INVOKABLE int isWindows();

private:
    // The word class in the parameter declares the type on the spot, so no separate forward
    // declaration is needed.
    QObject* wrap(class KVZSqlTableModel* model);
    // The kind is an int because KVZDocument is incomplete here and its nested EntrySection cannot
    // be named.
    QObject* section(int kind, int entryId);

    KVZDocument* document;
};
