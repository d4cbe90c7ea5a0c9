#pragma once

#include <QString>

// The rich-text form the report's long texts are stored in.
class KVZRichText
{
public:
    // A plain text as rich text without paragraph margins; rich text as it is,
    // less its pictures that name files.
    static QString fromPlainText(const QString& text);

    // The rich text without its <img> elements whose source is no data: URL, so
    // that showing or printing the text never reads a file; unchanged otherwise.
    static QString withoutFileImages(const QString& html);
};
