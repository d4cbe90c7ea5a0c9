#pragma once

class KVZDocument;

// Fills an open diary through the document's own operations: reports, rows in
// every section and photos, in one document transaction.
namespace KvzBench {
struct DiarySize
{
    int reports = 0;
    int rowsPerSection = 0;
    int photosPerReport = 0;
};

bool fillDiary(KVZDocument& doc, const DiarySize& size);
} // namespace KvzBench
