#pragma once

class KVZDocument;

// Ends, when it goes, every transaction begun on the document since it was
// made: a script that begins one and never ends it leaves the diary as it found it.
class KVZTransactionRestore
{
public:
    explicit KVZTransactionRestore(KVZDocument* document);
    ~KVZTransactionRestore();
    KVZTransactionRestore(const KVZTransactionRestore&) = delete;
    KVZTransactionRestore& operator=(const KVZTransactionRestore&) = delete;

private:
    KVZDocument* document;
    int depth;
};
