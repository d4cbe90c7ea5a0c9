#pragma once

#include <QApplication>

#include <memory>

class KVZDocument;

// Fills an open diary with reports, rows in every section and photos: the first
// 100 reports through the document's own operations, the rest as copies of them.
namespace KvzBench {
struct DiarySize
{
    int reports = 0;
    int rowsPerSection = 0;
    int photosPerReport = 0;
};

bool fillDiary(KVZDocument& doc, const DiarySize& size);

// The application a benchmark runs in: offscreen unless a platform is asked for, the
// program's own names, and settings kept apart from the user's (auto-text lists, author id).
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);
} // namespace KvzBench
