#include "kvzclock.h"
#include "kvzdiaryfixture.h"

#include "kvzschemadb.h"

#include "kvzallentrytablemodel.h"
#include "kvzsqltablemodel.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace KvzTest {
int appendSectionRow(KVZDocument* doc, KVZDocument::EntrySection section, int entryId, int imageId)
{
    const QDate today = KVZClock::today();
    const QString caption = QStringLiteral("Bild");
    switch (section) {
    case KVZDocument::SectionAttendee:
        return doc->appendEntryAttendee(entryId);
    case KVZDocument::SectionWorkforce:
        return doc->appendEntryWorkforce(entryId);
    case KVZDocument::SectionTimeRecording:
        return doc->appendEntryTimeRecording(entryId, 0);
    case KVZDocument::SectionDelay:
        return doc->appendEntryDelay(entryId);
    case KVZDocument::SectionObstruction:
        return doc->appendEntryObstruction(entryId);
    case KVZDocument::SectionDfcy:
        return doc->appendEntryDfcy(entryId);
    case KVZDocument::SectionAcceptance:
        return doc->appendEntryAcceptance(entryId);
    case KVZDocument::SectionPhoto1:
        return doc->appendEntryPhoto1(entryId, today, caption, imageId);
    case KVZDocument::SectionPhoto2:
        return doc->appendEntryPhoto2(entryId, today, caption, imageId);
    case KVZDocument::SectionPhoto3:
        return doc->appendEntryPhoto3(entryId, today, caption, imageId);
    case KVZDocument::SectionPhoto4:
        return doc->appendEntryPhoto4(entryId, today, caption, imageId);
    case KVZDocument::SectionPhoto5:
        return doc->appendEntryPhoto5(entryId, today, caption, imageId);
    case KVZDocument::SectionDirective:
        return doc->appendEntryDirective(entryId);
    case KVZDocument::SectionAuxiliaryservice:
        return doc->appendEntryAuxiliaryservice(entryId);
    case KVZDocument::SectionTelephoneNotice:
        return doc->appendEntryTelephoneNotice(entryId);
    case KVZDocument::SectionConcern:
        return doc->appendEntryConcern(entryId);
    case KVZDocument::SectionConstructionmeasure:
        return doc->appendEntryConstructionmeasure(entryId);
    case KVZDocument::SectionConstructionmaterial:
        return doc->appendEntryConstructionmaterial(entryId);
    case KVZDocument::SectionScheduleddelivery:
        return doc->appendEntryScheduleddelivery(entryId);
    case KVZDocument::SectionEquipment:
        return doc->appendEntryEquipment(entryId);
    case KVZDocument::EntrySectionCount:
        break;
    }
    return -1;
}

DiaryFixture::DiaryFixture()
{
    ok = document.createDocument(false);
    open = true;
}

DiaryFixture::~DiaryFixture()
{
    close();
}

int DiaryFixture::addReport()
{
    const int row = document.appendEntry();
    if (row < 0)
        return -1;
    const int id = document.modelEntryAll()->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    document.modelEntryAll()->submitAll();
    return id;
}

void DiaryFixture::fillSections(int entryId, int rowsPerSection)
{
    document.beginTransaction();
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section) {
        for (int i = 0; i < rowsPerSection; ++i)
            appendSectionRow(&document, KVZDocument::EntrySection(section), entryId);
    }
    submitSections(entryId);
    document.endTransaction();
}

void DiaryFixture::submitSections(int entryId)
{
    for (int section = 0; section < KVZDocument::EntrySectionCount; ++section)
        document.modelEntrySection(KVZDocument::EntrySection(section), entryId)->submitAll();
}

QList<int> DiaryFixture::buildDiary(int reports, int rowsPerSection)
{
    document.beginTransaction();
    QList<int> ids{1};
    for (int i = 0; i < reports; ++i)
        ids << addReport();
    for (int id : qAsConst(ids))
        fillSections(id, rowsPerSection);
    document.endTransaction();
    return ids;
}

QVariant DiaryFixture::scalar(const QString& sql) const
{
    QSqlQuery query(*KVZDocument::database());
    if (query.exec(sql) && query.next())
        return query.value(0);
    return QVariant();
}

void DiaryFixture::close()
{
    if (!open)
        return;
    open = false;
    const QString workingCopy = document.getFilepathWorkingCopy();
    const QString imageFolder = document.getImageTempFolder();
    releaseDocumentConnection(document);
    if (!workingCopy.isEmpty())
        QFile::remove(workingCopy);
    if (!imageFolder.isEmpty())
        QDir(imageFolder).removeRecursively();
}
} // namespace KvzTest
