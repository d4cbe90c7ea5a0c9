/*
 * Builds the SQL text that joins an entry's progress items of one type to their companies, ordered
 * by position.
 */
#include "ckzprogressstatement.h"

QString progressWithCompanyStatement(int type)
{
    // The type is written into the text as a number, so :entry_id is the only placeholder left for
    // the caller to bind.
    return QStringLiteral(
               "SELECT entry_progress.id, entry_progress.description, entry_progress.pos, company.type, "
               "company.firstname, company.lastname, company.company, company.street, company.plz, "
               "company.city, company.telephone, company.telefax, company.mobile, company.email, "
               "entry_progress.date FROM entry_progress,company ON "
               "company.id=entry_progress.company_id WHERE entry_progress.entry_id=:entry_id AND "
               "entry_progress.type=%1 ORDER BY entry_progress.pos ASC")
        .arg(type);
}
