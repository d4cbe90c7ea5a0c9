#include "kvzdictationnames.h"

#include "ckzshared.h"
#include "kvzreportnumbers.h"

#include <QCoreApplication>
#include <QFileInfo>

QString KVZDictationNames::withoutLeadingZeros(QString text)
{
    while (text.size() > 1 && text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

QString KVZDictationNames::padded(QString text, int width)
{
    for (int digits = KVZReportNumbers::digits(text); digits < width; ++digits)
        text.prepend(QLatin1Char('0'));
    return text;
}

bool KVZDictationNames::inRange(const QString& number, const QString& from, const QString& to)
{
    return !(number < from) && !(to < number);
}

QString KVZDictationNames::exportFileName(const QString& documentPath, const QString& numberText,
                                          const QString& userId)
{
    QString name;
    const QString base = QFileInfo(documentPath).completeBaseName();
    if (!base.isEmpty())
        name = base + QLatin1Char('_');
    name += QCoreApplication::translate("KVZEntrySelectorWidget4Audio", "Bericht") + QLatin1Char('_');
    QString number = KVZReportNumbers::numberPart(numberText);
    if (!userId.trimmed().isEmpty())
        number += QLatin1Char('-') + userId.trimmed();
    name += number + QLatin1Char('_') +
            QCoreApplication::translate("KVZEntrySelectorWidget4Audio", "Leistungsstand_Diktat") +
            QStringLiteral(".mp3");
    return CKzShared::safeFileName(name);
}
