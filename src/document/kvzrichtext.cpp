/*
 * Turns plain text into HTML through a QTextDocument and strips pictures from HTML unless their
 * source is a data: URL. fromPlainText passes text that already looks like rich text to
 * withoutFileImages; other text only goes through the conversion.
 */
#include "kvzrichtext.h"

#include <QRegularExpression>
#include <QTextDocument>

QString KVZRichText::fromPlainText(const QString& text)
{
    if (Qt::mightBeRichText(text))
        return withoutFileImages(text);
    QTextDocument document;
    document.setDefaultStyleSheet(QStringLiteral("p {margin-top: 0px; margin-bottom: 0px;}"));
    document.setHtml(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal));
    return document.toHtml();
}

QString KVZRichText::withoutFileImages(const QString& html)
{
    // A tag with its attributes; quoted values may hold ">".
    static const QRegularExpression image(QStringLiteral("<img\\b(?:[^>\"']|\"[^\"]*\"|'[^']*')*>?"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Every attribute that ends in "src" must name a data: URL.
    static const QRegularExpression source(
        QStringLiteral("src\\s*=\\s*(?:\"\\s*([^\"]*)\"|'\\s*([^']*)'|([^\\s>]*))"),
        QRegularExpression::CaseInsensitiveOption);
    if (!html.contains(QLatin1String("<img"), Qt::CaseInsensitive))
        return html;
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator tags = image.globalMatch(html);
    while (tags.hasNext()) {
        const QRegularExpressionMatch tag = tags.next();
        bool onlyData = true;
        QRegularExpressionMatchIterator sources = source.globalMatch(tag.captured(0));
        while (sources.hasNext()) {
            const QRegularExpressionMatch src = sources.next();
            // Just one of the three groups matches, for double, single or no quotes, and the
            // others are empty, so joining them gives the URL.
            const QString url = src.captured(1) + src.captured(2) + src.captured(3);
            onlyData = onlyData && url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
        }
        // A kept tag is not copied here: last stays where it is, so the tag goes over with the
        // next stretch of text. A tag without any src is dropped too.
        if (onlyData && tag.captured(0).contains(QLatin1String("src"), Qt::CaseInsensitive))
            continue;
        result += html.midRef(last, tag.capturedStart() - last);
        last = tag.capturedEnd();
    }
    return result + html.midRef(last);
}
