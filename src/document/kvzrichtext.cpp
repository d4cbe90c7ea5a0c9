#include "kvzrichtext.h"

#include <QTextDocument>

QString KVZRichText::fromPlainText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setDefaultStyleSheet(QStringLiteral("p {margin-top: 0px; margin-bottom: 0px;}"));
    document.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    return document.toHtml();
}
