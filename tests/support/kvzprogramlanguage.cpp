#include "kvzprogramlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace KvzTest {
namespace {
// The language of Qt's texts that the program loads with its own file.
QString qtLanguage(const QString& file)
{
    if (file.isEmpty())
        return QStringLiteral("de_DE");
    if (file == QLatin1String("kvz_es"))
        return QStringLiteral("es_ES");
    return file == QLatin1String("kvz_usa") ? QStringLiteral("en_US") : QStringLiteral("en_GB");
}
} // namespace

ProgramLanguage::ProgramLanguage(const QString& file, bool qtTexts)
{
    // Qt's own English texts are its source texts: no file of them is needed.
    if (qtTexts && !qtLanguage(file).startsWith(QLatin1String("en")))
        loaded = qtTranslator.load(QStringLiteral("qt_") + qtLanguage(file),
                                   QLibraryInfo::location(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&qtTranslator);
    if (file.isEmpty())
        return;
    loaded = loaded && translator.load(file, QStringLiteral(KVZ_TRANSLATIONS_DIR)) &&
             QCoreApplication::installTranslator(&translator);
}

ProgramLanguage::~ProgramLanguage()
{
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&qtTranslator);
}

} // namespace KvzTest
