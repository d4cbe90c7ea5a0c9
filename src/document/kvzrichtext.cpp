#include "kvzrichtext.h"

#include "kvzrichtextdocument.h"

QString KVZRichText::fromPlainText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return text;
    KVZRichTextDocument document;
    document.setDefaultStyleSheet(QStringLiteral("p {margin-top: 0px; margin-bottom: 0px;}"));
    document.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    return document.toHtml();
}
