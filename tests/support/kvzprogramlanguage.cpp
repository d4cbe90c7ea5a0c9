#include "kvzprogramlanguage.h"

#include <QCoreApplication>

namespace KvzTest {

ProgramLanguage::ProgramLanguage(const QString& file)
{
    if (file.isEmpty())
        return;
    loaded = translator.load(file, QStringLiteral(KVZ_TRANSLATIONS_DIR)) &&
             QCoreApplication::installTranslator(&translator);
}

ProgramLanguage::~ProgramLanguage()
{
    QCoreApplication::removeTranslator(&translator);
}

} // namespace KvzTest
