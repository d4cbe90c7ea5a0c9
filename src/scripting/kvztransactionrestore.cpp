/*
 * Compares the document's transaction level at construction with the level at destruction and ends
 * the surplus one by one, so a transaction the caller had open before stays open.
 */
#include "kvztransactionrestore.h"

#include "kvzdocument.h"
#include "kvzlog.h"


KVZTransactionRestore::KVZTransactionRestore(KVZDocument* document)
    : document(document), depth(document ? document->transactionLevel() : 0)
{
}

KVZTransactionRestore::~KVZTransactionRestore()
{
    if (!document || document->transactionLevel() <= depth)
        return;
    qCDebug(kvzLog) << "script left" << document->transactionLevel() - depth << "transaction(s) open; ending them";
    while (document->transactionLevel() > depth)
        document->endTransaction();
}
