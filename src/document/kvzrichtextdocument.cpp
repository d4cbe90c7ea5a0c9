#include "kvzrichtextdocument.h"

#include "kvzhtmlnesting.h"
#include "kvzimagereader.h"

#include <QFile>
#include <QImage>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {
// The payload of a "data:" URL ("data:[type][;base64],payload").
QByteArray dataPayload(const QUrl& name)
{
    const QByteArray encoded = name.toEncoded(QUrl::RemoveScheme);
    const int comma = encoded.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// The program's own resource named by ":/..." or "qrc:/...", empty for any other name.
QByteArray ownFile(const QUrl& name)
{
    const bool qrc = name.scheme().compare(QLatin1String("qrc"), Qt::CaseInsensitive) == 0;
    const bool colon = name.scheme().isEmpty() && name.path().startsWith(QLatin1String(":/"));
    if (!qrc && !colon)
        return QByteArray();
    QFile file(qrc ? QLatin1Char(':') + name.path() : name.path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray allowedContent(const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return dataPayload(name);
    return ownFile(name);
}
} // namespace

QVariant KVZRichTextDocument::ownResource(int type, const QUrl& name)
{
    const QByteArray content = allowedContent(name);
    if (type == ImageResource) {
        // Never a null image: the image handler would then read the named file itself.
        QImage image = KVZImageReader::fromData(content).image;
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        }
        return image;
    }
    // An empty text that is not null, so that no caller goes looking on its own.
    return content.isEmpty() ? QStringLiteral("") : QString::fromUtf8(content);
}

QString KVZRichTextDocument::plainText(const QString& html)
{
    const KVZRichTextDocument resources;
    return QTextDocumentFragment::fromHtml(KVZHtmlNesting::flatten(html), &resources).toPlainText();
}

QVariant KVZRichTextDocument::loadResource(int type, const QUrl& name)
{
    return ownResource(type, name);
}
