#include "kvzdocumentmarks.h"

#include "kvzchangemarks.h"
#include "kvzdocument.h"
#include "kvzidgenerator.h"
#include "kvzsqlitehandle.h"

namespace {
bool KVZDocument::*const DiaryMarks[] = {
    &KVZDocument::masterDataModified, &KVZDocument::companiesModified, &KVZDocument::companyOrderModified,
    &KVZDocument::companySnapshotModified, &KVZDocument::documentsDbModified};

QVector<bool> read()
{
    QVector<bool> marks{doc_modified};
    for (bool KVZDocument::*mark : DiaryMarks)
        marks << (KVZDocument::theDocument && KVZDocument::theDocument->*mark);
    return marks;
}

void write(const QVector<bool>& marks)
{
    KVZDocument::setModified(marks.value(0));
    KVZDocument* document = KVZDocument::theDocument;
    if (!document)
        return;
    int i = 1;
    for (bool KVZDocument::*mark : DiaryMarks)
        document->*mark = marks.value(i++);
}
} // namespace

void KVZDocumentMarks::lend()
{
    KVZChangeMarks::lend({read, write, writes});
}

qint64 KVZDocumentMarks::writes()
{
    return KVZSqliteHandle::totalChanges(KVZDocument::database()->driver()) - KVZIdGenerator::counterWrites();
}
