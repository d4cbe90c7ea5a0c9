/*
 * Builds a throwaway diary for a test, adds reports and section rows through the document's own
 * models, and removes the files again. buildDiary joins addReport and fillSections under one outer
 * transaction, while scalar reads results back over the connection from KVZDocument::database().
 */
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
    return doc->appendSectionRow(section, entryId, imageId, QStringLiteral("Bild"));
}

DiaryFixture::DiaryFixture()
{
    ok = document.createDocument(false);
    // Set even when creation failed, so that close() still releases the connection and removes
    // what was left behind.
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
    // The list starts with id 1 for the report beside the added ones: buildDiary(2) returns three
    // ids when both are accepted.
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
    // A failed statement and an empty result look the same to the caller.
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
    // QDir takes an empty path as the current directory, which removeRecursively would then
    // delete.
    if (!imageFolder.isEmpty())
        QDir(imageFolder).removeRecursively();
}
} // namespace KvzTest
