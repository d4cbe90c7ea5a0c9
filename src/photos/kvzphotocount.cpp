#include "kvzphotocount.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include <QSqlQuery>

namespace {
const KVZDocument::EntrySection PhotoSections[] = {KVZDocument::SectionPhoto1, KVZDocument::SectionPhoto2,
                                                   KVZDocument::SectionPhoto3, KVZDocument::SectionPhoto4,
                                                   KVZDocument::SectionPhoto5};

// Stored photos of the five categories of every report but the given ones.
int storedPhotosExcept(const QList<int>& reportIds)
{
    QString statement = QStringLiteral("SELECT COUNT(*) FROM entry_photo JOIN entry ON entry.id = "
                                       "entry_photo.entry_id WHERE entry_photo.type BETWEEN 1 AND 5");
    if (!reportIds.isEmpty())
        statement += QStringLiteral(" AND entry_photo.entry_id NOT IN (%1)")
                         .arg(CKzShared::intlist2strlist(reportIds).join(QLatin1Char(',')));
    QSqlQuery query(*KVZDocument::database());
    if (!query.exec(statement) || !query.next())
        return 0;
    return query.value(0).toInt();
}
} // namespace

int KVZPhotoCount::count(KVZDocument* document)
{
    if (!document || !document->modelEntryAll())
        return 0;
    // The five photo models of a report are made together with its other section models;
    // a removed report's models are empty.
    const QList<int> withModels = document->m_modelEntrySections[KVZDocument::SectionPhoto1].keys();
    int total = storedPhotosExcept(withModels);
    for (int id : withModels) {
        for (KVZDocument::EntrySection section : PhotoSections) {
            KVZSqlTableModel* model = document->modelEntrySection(section, id);
            model->fetch_all();
            total += model->rowCount();
        }
    }
    return total;
}
