#pragma once

#include <QTextDocument>

class QUrl;

// The text document every parse of a report text goes through: a text from
// someone else's diary loads nothing from outside. Images and style sheets come
// only from "data:" URLs and the program's own resources (":/", "qrc:"); any
// other name gives an empty image or style sheet, without a look at the file.
class KVZRichTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

    // What a text edit's loadResource answers, so that its own document loads
    // nothing either.
    static QVariant ownResource(int type, const QUrl& name);
    // The plain text of a report text (empty for a text without any).
    static QString plainText(const QString& html);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
