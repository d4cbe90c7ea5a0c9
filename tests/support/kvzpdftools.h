#pragma once

#include <QString>
#include <QStringList>

// Reading back printed PDF files with the poppler command-line tools.
namespace KvzTest {
// The standard output of a program run to its end.
QString runTool(const QString& program, const QStringList& arguments);
// The page count pdfinfo reports; -1 when it reports none.
int pdfPages(const QString& file);
// The text of one page (page 0: all pages) in its layout.
QString pdfPageText(const QString& file, int page);
} // namespace KvzTest
