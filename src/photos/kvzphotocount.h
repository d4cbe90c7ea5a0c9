#pragma once

class KVZDocument;

// The number of photos of all reports of the document, in all five categories. A
// report whose photo models exist is counted from them, so rows not yet written count;
// the others are counted in the database with one statement, without creating models.
class KVZPhotoCount
{
public:
    KVZPhotoCount() = delete;

    static int count(KVZDocument* document);
};
