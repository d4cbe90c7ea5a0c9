#pragma once

#include <QString>

// The rich-text form the report's long texts are stored in.
class KVZRichText
{
public:
    // A plain text as rich text without paragraph margins; rich text as it is.
    static QString fromPlainText(const QString& text);
};
